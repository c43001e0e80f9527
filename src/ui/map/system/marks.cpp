// The open map's selection, the player's marks, the glossary of icon types and quick travel.
#include "character/controller/playerController.h"
#include "missions/markers/screenObjectivesSystem.h"
#include "ui/map/glossaryElement.h"
#include "ui/map/internal/mapShown.h"
#include "ui/map/mapObjectInformation.h"
#include "ui/map/mapUISystem.h"
#include "ui/map/quickTravelStationSystem.h"
#include "ui/map/system/mapSystem.h"

namespace Torvane {

namespace {

using mapShown::setState;

// Turns the icon under the map cursor, or one picked by index, into the open map's selection, and
// lets the player act on it. For each shown icon, checkIconInsideCursor keeps the nearest one.
// After the last icon, checkMapCursorSelection passes it to getMapObjectInfo, which fills the
// texts and remembers a mark or a beacon in currentMark or currentQuickTravelStation. removeMark
// and activateQuickTravel act on those two fields, not on the cursor. The glossary has one line
// per icon type, and its sliders switch isActivated on the matching records, which the placing of
// icons reads.
void setImageColor(Ref<Image> image, Color color)
{
    if (image) image->setColor(color);
}

}

void mapSystem::createGlossary()
{
    // The panel must already be assigned, as it is read here without the mainMapUISystemAssigned
    // check made elsewhere. Call this once: nothing here empties glossaryList, so a second call
    // would add each type again.
    const auto& panel = mainMapUISystem;
    setState(panel->mapMenu, true);
    setState(panel->mapIndexWindow, true);
    if (!panel->mapIndexWindowContent || panel->mapIndexWindowContent->transform()->childCount() == 0) {
        // No line to copy: no glossary, and the menu stays shut until the player opens it.
        setState(panel->mapIndexWindow, false);
        setState(panel->mapMenu, false);
        return;
    }

    // The first child serves as the pattern. Its copies go under the same parent, and it is hidden
    // at the end rather than destroyed.
    const Ref<Transform> lineTemplate = panel->mapIndexWindowContent->transform()->child(0);
    for (const auto& iconType : mapIconTypes) {
        const Ref<SceneObject> line = instantiate(
            lineTemplate->object(),
            {.position = lineTemplate->position(), .rotation = Quat::identity, .parent = lineTemplate->parent()});
        line->transform()->setLocalScale(Vec3::one);
        line->setName(iconType->typeName);
        auto record = makeShared<glossaryElementInfo>();
        record->textName = line->getComponentInChildren<Text>();
        if (record->textName) record->textName->setText(iconType->typeName);
        if (const auto picture = line->getComponentInChildren<RawImage>())
            if (iconType->icon)
                if (const auto source = iconType->icon->getComponentInChildren<RawImage>()) {
                    picture->setTexture(source->texture());
                    picture->setColor(source->color());
                }
        // The slider is the key by which enableOrDisableMapIconType finds its way back from a
        // moved slider to the type name.
        record->slider = line->getComponentInChildren<Slider>();
        record->typeName = iconType->typeName;
        if (const auto element = line->getComponent<glossaryElement>()) element->glossaryInfo = record;
        glossaryList.add(record);
    }

    lineTemplate->object()->setActive(false);
    if (panel->mapIndexWindowScroller) panel->mapIndexWindowScroller->setValue(1);
    setState(panel->mapIndexWindow, false);
    setState(panel->mapMenu, false);
}

// The index is a position in mapObjects at this moment, so it must not be kept across a removal
// from that list.
void mapSystem::getMapObjectInfo(int mapObjectIndex)
{
    if (mapObjectIndex < 0 || mapObjectIndex >= mapObjects.size()) {
        Log::warning("WARNING: no map icon at position {} of the map", mapObjectIndex);
        return;
    }
    const auto record = mapObjects[mapObjectIndex];
    const auto information = record->mapObject ? record->mapObject->getComponent<mapObjectInformation>() : nullptr;
    if (!information) return removeMapObjectInfo();

    if (mainMapUISystemAssigned) {
        if (mainMapUISystem->mapObjectInfoField) mainMapUISystem->mapObjectInfoField->setText(information->description);
        if (mainMapUISystem->mapObjectNameField)
            mainMapUISystem->mapObjectNameField->setText(information->getMapObjectName());
    }

    // The beacon test reads the type from the object's own information, while the mark test below
    // reads it from the record.
    if (information->typeName == beaconIconTypeName) {
        if (mainMapUISystemAssigned) setImageColor(quickTravelButtonImage, originalQuickTravelColor);
        currentQuickTravelStation = record->mapObject;
    } else {
        setImageColor(quickTravelButtonImage, disabledQuickTravelColor);
    }

    if (record->typeName == markIconTypeName) {
        currentMark = record;
        if (mainMapUISystemAssigned) setImageColor(removeMarkButtonImage, originalRemoveMarkColor);
    }
}

// Clears the texts only. currentMark and currentQuickTravelStation stay, so the buttons still act
// on the last selection after the cursor has moved off the icon.
void mapSystem::removeMapObjectInfo()
{
    if (!mainMapUISystemAssigned) return;
    mainMapUISystem->clearInfoTexts();
}

// One highlight object serves all icons: it is moved under the selected icon and centred there, so
// it follows that icon without being placed itself.
void mapSystem::checkCurrentIconPressed(bool state, Ref<RectTransform> mapIconTransform)
{
    if (!useCurrentMapIconPressed || !mainMapUISystemAssigned || !mainMapUISystem->currenMapIconPressed) return;
    const Ref<SceneObject> highlight = mainMapUISystem->currenMapIconPressed;
    if (state && mapIconTransform) {
        highlight->transform()->setParent(mapIconTransform, Keep::localPose);
        highlight->transform()->setLocalPosition(Vec3::zero);
    }
    setState(highlight, state);
}

// Hands the highlight back to the map window and hides it. This must come before the destruction
// of an icon that may be its parent, or the highlight could go with it.
void mapSystem::checkCurrentMapIconPressedParent()
{
    if (!useCurrentMapIconPressed || !mainMapUISystemAssigned || !mainMapUISystem->currenMapIconPressed) return;
    const Ref<SceneObject> highlight = mainMapUISystem->currenMapIconPressed;
    if (mapWindow) highlight->transform()->setParent(mapWindow, Keep::localPose);
    setState(highlight, false);
}

// Reads currentMapIcon, so it must be called while that field still points to the icon of the
// given index, and after that icon has been positioned.
void mapSystem::checkIconInsideCursor(int index)
{
    float distance = 0;
    if (mainMapUISystemAssigned && mainMapUISystem->mapCursorRectTransform && currentMapIcon)
        distance = Vec3::distance(mainMapUISystem->mapCursorRectTransform->position(), currentMapIcon->position());
    // The comparison is strict, so the earlier icon wins a tie: distances of 40, 12 and 12 for
    // indexes 0, 1 and 2 leave index 1 selected.
    if (distance < currentDistanceToMapCursor) {
        currentDistanceToMapCursor = distance;
        currentMapObjectIndexOnMapCursor = index;
    }
}

void mapSystem::checkMapCursorSelection()
{
    if (!mapOpened || !useMapCursor || !showInfoIconInsideCursor) return;

    if (currentDistanceToMapCursor < maxDistanceToMapIcon) {
        if (mapObjects.empty() || currentMapObjectIndexOnMapCursor < 0 ||
            currentMapObjectIndexOnMapCursor >= mapObjects.size())
            return;
        currentIconOnMapCursor = mapObjects[currentMapObjectIndexOnMapCursor]->mapIcon;
        // Selects only when the icon changes, so resting the cursor on one icon does not refill
        // the texts at each placing.
        if (currentIconOnMapCursor != previousIconOnMapCursor) {
            previousIconOnMapCursor = currentIconOnMapCursor;
            if (currentIconOnMapCursor) {
                getMapObjectInfo(currentMapObjectIndexOnMapCursor);
                checkCurrentIconPressed(true, currentIconOnMapCursor);
            }
        }
    } else if (currentIconOnMapCursor) {
        // Forgetting the previous icon as well lets the same icon be selected again when the
        // cursor returns to it.
        removeMapObjectInfo();
        currentIconOnMapCursor = nullptr;
        previousIconOnMapCursor = nullptr;
    }
}

void mapSystem::placeMark()
{
    if (currentFloorIndex < 0 || floors.empty() || currentFloorIndex >= floors.size() || !markPrefab) return;

    const Ref<SceneObject> mark = instantiate(markPrefab, Vec3::zero, Quat::identity);
    // The mark goes where the map camera stands, at the height of the current floor: a camera at
    // (12, 80, -5) over a floor at height 3 gives (12, 3, -5). Without a floor transform the
    // height is 0.
    const Vec3 rig = mapCamera ? mapCamera->transform()->position() : Vec3::zero;
    const float height = floors[currentFloorIndex]->floor ? floors[currentFloorIndex]->floor->position().y : 0;
    mark->transform()->setPosition({rig.x, height, rig.z});

    // Numbers count from 1: with two marks listed, the new one is Mark_3 with index 3.
    const int number = markList.size() + 1;
    mark->setName("Mark_" + std::to_string(number));
    auto record = makeShared<markInfo>();
    record->name = mark->name();
    record->mapObject = mark;
    record->index = number;
    markList.add(record);

    // Building and floor are set first, so that they are in place when createMapIconInfo runs.
    if (const auto information = mark->getComponent<mapObjectInformation>()) {
        if (setMarkOnCurrenBuilding) information->setNewBuildingIndex(currentBuildingIndex);
        if (setMarkOnCurrentFloor) information->setNewFloorIndex(currentFloorIndex);
        information->createMapIconInfo();
    }
}

void mapSystem::removeMark()
{
    if (!currentMark) return;
    const Ref<SceneObject> mark = currentMark->mapObject;

    // Matched by scene object, because markList holds markInfo records while currentMark is a
    // record from mapObjects.
    const int listed = markList.findIndex([&](const auto& entry) { return entry->mapObject == mark; });
    if (listed >= 0) markList.removeAt(listed);

    removeMapObject(mark, false);
    if (const auto screen = screenObjectivesSystem::Instance()) screen->removeGameObjectFromList(mark);
    // The highlight may be a child of this mark's icon, so it is taken back before the icon is
    // destroyed below.
    checkCurrentMapIconPressedParent();
    if (mark) destroy(mark);
    if (currentMark->mapIcon) destroy(currentMark->mapIcon->object());
    removeRecordCompassIcon(currentMark);
    mapObjects.remove(currentMark);

    // Cleared last, since the steps above still need the record for its icon, its compass icon and
    // its place in mapObjects.
    currentMark = nullptr;
    if (mainMapUISystemAssigned) setImageColor(removeMarkButtonImage, disabledRemoveMarkColor);
}

void mapSystem::activateQuickTravel()
{
    if (!currentQuickTravelStation) return;
    // A local copy, because the field is cleared below while the station is still needed for its
    // building and floor.
    const Ref<SceneObject> station = currentQuickTravelStation;

    if (const auto travel = station->getComponent<quickTravelStationSystem>()) {
        // While the player drives, the vehicle's transform is sent to the station instead of the
        // player's.
        Ref<Transform> traveller = player ? player->transform() : nullptr;
        if (playerControllerManager && playerControllerManager->isPlayerDriving() &&
            playerControllerManager->getCurrentVehicle())
            traveller = playerControllerManager->getCurrentVehicle()->transform();
        if (traveller) travel->travelToThisStation(traveller);
    }

    // A selection serves one journey: another call does nothing until a beacon is selected again.
    currentQuickTravelStation = nullptr;
    if (mainMapUISystemAssigned) {
        setImageColor(quickTravelButtonImage, disabledQuickTravelColor);
        mainMapUISystem->openOrCloseMenuPanel(false);
    }

    if (playerMapObjectInformation)
        if (const auto information = station->getComponent<mapObjectInformation>())
            playerMapObjectInformation->setNewBuildingAndFloorIndex(information->getBuildingIndex(),
                                                                    information->getFloorIndex());
}

// Changes the colours only; the selected mark and station are kept.
void mapSystem::disableButtons()
{
    if (!mainMapUISystemAssigned) return;
    setImageColor(removeMarkButtonImage, disabledRemoveMarkColor);
    setImageColor(quickTravelButtonImage, disabledQuickTravelColor);
}

// mapIndexEnabled follows the request even when no panel is assigned.
void mapSystem::showOrHideMapIndexWindow(bool state)
{
    if (mainMapUISystemAssigned) setState(mainMapUISystem->mapIndexWindow, state);
    mapIndexEnabled = state;
}

void mapSystem::enableOrDisableMapIconType(Ref<Slider> iconSlider)
{
    if (!iconSlider) return;
    const bool value = iconSlider->value() != 0;
    std::string type;
    for (const auto& line : glossaryList)
        if (line->slider == iconSlider) type = line->typeName;
    enableOrDisableMapIconTypeByName(value, type);
}

// One slider drives every type that has a glossary line. Records of a type without a line keep
// their state.
void mapSystem::enableOrDisableAllMapIconType(Ref<Slider> iconSlider)
{
    if (!iconSlider) return;
    const bool value = iconSlider->value() != 0;
    for (const auto& line : List<Shared<glossaryElementInfo>>(glossaryList))
        enableOrDisableMapIconTypeByName(value, line->typeName);
}

void mapSystem::enableOrDisableMapIconTypeByName(bool value, std::string typeName)
{
    // Switching off reaches each record of the type, but switching on skips those whose
    // mapPartOwnerFound is not set. A slider can therefore stand at 1 while some icons of its type
    // remain hidden.
    for (const auto& record : mapObjects)
        if (record->typeName == typeName && (!value || record->mapPartOwnerFound)) record->isActivated = value;
    // Set without notifying, so that this change does not come back as another toggle from the
    // slider.
    for (const auto& line : glossaryList)
        if (line->typeName == typeName && line->slider) line->slider->setValueWithoutNotify(value ? 1 : 0);
}

// Takes effect at the next placing, where placeIconText reads the flag.
void mapSystem::enableOrDisableTextInIcons(Ref<Slider> textInIconsSlider)
{
    if (textInIconsSlider) useTextInIcons = textInIconsSlider->value() != 0;
}

}
