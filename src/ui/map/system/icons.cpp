// The map: the icons.
#include "ui/map/system/mapSystem.h"

#include "character/controller/playerController.h"
#include "character/playerComponentsManager.h"
#include "core/utilities/TVN_Utils.h"
#include "input/player/playerInputManager.h"
#include "input/touch/touchJoystick.h"
#include "missions/markers/screenObjectivesSystem.h"
#include "ui/localization/UIElementsLocalizationManager.h"
#include "ui/map/internal/mapShown.h"
#include "ui/map/mapCreator.h"
#include "ui/map/mapObjectInformation.h"
#include "ui/map/mapUISystem.h"
#include "ui/menus/menuPause.h"

namespace Torvane {

using mapShown::iconName;
using mapShown::setState;

// Gives an object its icon on the map and, if set up, one on the compass. The object identifies
// the record: a first call fills a new one and adds it to mapObjects, while a further call for the
// same object swaps the icons and returns early. Without a panel, a window or an object nothing
// happens.
void mapSystem::addMapObject(bool visibleInAllBuildings, bool visibleInAllFloors, bool calculateFloorAtStart,
                             Ref<SceneObject> obj, std::string type, Vec3 offset, int ID, int mapPartIndex,
                             int buildingIndex, float extraIconSizeOnMap, bool followCameraRotation,
                             bool followObjectRotation, bool setCustomCompassSettings, bool useCompassIcon,
                             Ref<SceneObject> compassIconPrefab, float verticalOffset)
{
    if (!mainMapUISystemAssigned || !mapWindow || !obj) return;

    auto record = makeShared<mapObjectInfo>();
    record->name = type;
    record->buildingIndex = buildingIndex;
    record->extraIconSizeOnMap = extraIconSizeOnMap;
    record->followCameraRotation = followCameraRotation;
    record->followObjectRotation = followObjectRotation;
    record->offset = offset;
    record->visibleAllBuildings = visibleInAllBuildings;
    record->visibleAllFloors = visibleInAllFloors;

    // An object registered again (a door that became locked, say) keeps its record and gets a new icon.
    bool reused = false;
    // The old icon is destroyed here because giveRecordIconOfType overwrites the reference to it.
    // The record filled above is dropped in favour of the existing one, which keeps its own
    // building, offset and visibility.
    for (const auto& existing : mapObjects)
        if (existing->mapObject == obj) {
            if (existing->mapIcon) destroy(existing->mapIcon->object());
            existing->mapIcon = nullptr;
            record = existing;
            reused = true;
        }

    bool matched = false;
    for (const auto& iconType : mapIconTypes) {
        // A type without an icon prefab is passed over, so it ends in the same warning as an
        // unknown type.
        if (iconType->typeName != type || !iconType->icon) continue;
        matched = true;
        giveRecordIconOfType(record, *iconType, obj, reused);

        Ref<SceneObject> compassTemplate;
        float compassOffsetValue = 0;
        // The caller's compass prefab and offset are taken when both flags are set; otherwise the
        // settings of the icon type decide.
        if (setCustomCompassSettings && useCompassIcon) {
            compassTemplate = compassIconPrefab;
            compassOffsetValue = verticalOffset;
        } else if (iconType->useCompassIcon) {
            compassTemplate = iconType->compassIconPrefab;
            compassOffsetValue = iconType->verticalOffset;
        }
        if (compassTemplate && mainMapUISystem->compassElementsParent)
            giveRecordCompassIcon(record, obj, compassTemplate, compassOffsetValue, reused);
    }
    if (!matched && showWarningMessages)
        Log::warning("WARNING: the icon type {} is not configured in the map icon manager, check the configuration in "
                     "the map system inspector",
                     type);

    // The kept record is in mapObjects already, and adding it again would list the object twice.
    // Its floor, name and ID stay as they were.
    if (reused) {
        placeIconsWhileShown();
        return;
    }

    record->mapObject = obj;
    const auto information = obj->getComponent<mapObjectInformation>();
    // Has to run before the label is made further down, because it replaces the type in
    // record->name with the object's own name, and the label shows that name.
    if (information) takeMapObjectInformation(record, *information, buildingIndex, calculateFloorAtStart);
    // Works out the floor by height for an object without settings of its own, or when the caller
    // asks for it. In the latter case takeMapObjectInformation leaves the floor alone, so the two
    // do not compete.
    if (!information || calculateFloorAtStart) assignClosestFloor(record, obj->transform(), buildingIndex);

    // The label hangs under the icon, so it needs a type that matched.
    if (useTextInIcons && matched) {
        const auto label = addMapTextIcon(record);
        record->textName = label ? label->getComponent<RectTransform>() : nullptr;
    }
    record->ID = ID;
    record->mapPartIndex = mapPartIndex;
    mapObjects.add(record);
    placeIconsWhileShown();
}

/// A new icon of the type under the map's window, named after its object; an icon made anew for a record kept
/// gets a new name label too.
void mapSystem::giveRecordIconOfType(const Shared<mapObjectInfo>& record, const mapIconType& iconType,
                                     Ref<SceneObject> obj, bool reused)
{
    const Ref<SceneObject> icon = instantiate(
        iconType.icon, {.position = mapWindow->position(), .rotation = Quat::identity, .parent = mapWindow});
    icon->transform()->setLocalScale(Vec3::one);
    icon->setName(iconName(iconType.icon->name(), obj->name()));
    record->typeName = iconType.typeName;
    record->mapIcon = icon->getComponent<RectTransform>();
    // Both flags start as true; the methods that switch single icons by ID or by map part later
    // set the two together.
    record->isActivated = true;
    record->mapPartOwnerFound = true;
    // Just a kept record gets its label here, as its name is already known. For a new record
    // addMapObject makes the label after reading the object's information.
    if (reused && useTextInIcons) {
        if (record->textName) destroy(record->textName->object());
        const auto label = addMapTextIcon(record);
        record->textName = label ? label->getComponent<RectTransform>() : nullptr;
    }
}

void mapSystem::giveRecordCompassIcon(const Shared<mapObjectInfo>& record, Ref<SceneObject> obj,
                                      Ref<SceneObject> compassTemplate, float verticalOffset, bool reused)
{
    // Otherwise the old compass icon would stay in compassIconList and on the strip with no record
    // left to remove it by.
    if (reused) removeRecordCompassIcon(record);
    const Ref<SceneObject> compassIcon = instantiate(
        compassTemplate,
        {.position = Vec3::zero, .rotation = Quat::identity, .parent = mainMapUISystem->compassElementsParent});
    compassIcon->transform()->setLocalScale(Vec3::one);
    // Unrotated on the strip: the HUD turns with the player as a level places him, until the frame squares it to the
    // screen again, and an icon made meanwhile unrotated in the world would keep that turn and be drawn edge on.
    compassIcon->transform()->setLocalRotation(Quat::identity);
    // Clamped, unlike the compass letters, so that the icon stays at the edge of the strip while
    // the object is out of view.
    record->compassIcon = addCompassIcon(obj, compassIcon, verticalOffset, true);
    // Placed at once, and not shown in the compass's middle until the next physics step.
    checkUpdateCompass();
}

/// The object's own map settings: the floor it stands on, unless it is worked out from where it stands, its name,
/// and whether it tells of changing floors.
void mapSystem::takeMapObjectInformation(const Shared<mapObjectInfo>& record, mapObjectInformation& information,
                                         int buildingIndex, bool calculateFloorAtStart)
{
    if (!calculateFloorAtStart && !record->visibleAllFloors) {
        const int floorPosition = information.getFloorIndex();
        // Both indices are checked before use. The floor index is a position in the list and the
        // floor number is the value configured for that floor: in a building with floors numbered
        // -1, 0 and 1, index 1 gives number 0.
        if (buildingIndex >= 0 && buildingIndex < buildingList.size() && floorPosition >= 0 &&
            floorPosition < buildingList[buildingIndex]->floors.size()) {
            record->floorNumber = buildingList[buildingIndex]->floors[floorPosition]->floorNumber;
            record->floorIndex = floorPosition;
            record->hasFloorAssigned = true;
        } else if (showWarningMessages) {
            Log::warning("WARNING: map object for {} hasn't been configured properly, please check its settings",
                         information.object()->name());
        }
    }
    record->name = information.getMapObjectName();
    // The component is remembered just when it has to hear of floor changes or may move the object
    // to another floor. In the second case it also receives the record, so that it can pass it
    // back for the change.
    if (information.useEventsOnChangeFloor || information.canChangeBuildingAndFloor) {
        record->mapObjectInformationManager = Ref<mapObjectInformation>(&information);
        record->hasMapObjectInformation = true;
        record->useEventsOnChangeFloor = information.useEventsOnChangeFloor;
        if (information.canChangeBuildingAndFloor) information.setCurrentMapObjectInfo(record);
    }
}

// Searches the floors of the given building, which need not be the one shown, and writes the
// result into the record. With floors at 0, 3 and 6 and an object at 4.4 the differences are 4.4,
// 1.4 and 1.6, so index 1 is taken. With a wrong building index, or no floor with a transform, the
// record stays unchanged.
void mapSystem::assignClosestFloor(const Shared<mapObjectInfo>& record, Ref<Transform> target, int building)
{
    if (building < 0 || building >= buildingList.size()) {
        if (showWarningMessages)
            Log::warning("WARNING: the building index found is bigger than the actual list of buildings, check the "
                         "settings on the map are correct");
        return;
    }
    const auto& buildingFloors = buildingList[building]->floors;
    int best = -1;
    float bestDifference = 0;
    for (int index = 0; index < buildingFloors.size(); index++) {
        if (!buildingFloors[index]->floor) continue;
        const float difference = std::abs(buildingFloors[index]->floor->position().y - target->position().y);
        if (best < 0 || difference < bestDifference) {
            best = index;
            bestDifference = difference;
        }
    }
    if (best < 0) return;
    record->floorIndex = best;
    record->floorNumber = buildingFloors[best]->floorNumber;
    record->hasFloorAssigned = true;
}

// Makes the name label as a child of the icon, so it moves and is destroyed with it. Returns null
// when there is no record, label prefab or icon, and the callers then store an empty reference.
Ref<SceneObject> mapSystem::addMapTextIcon(Shared<mapObjectInfo> newMapObject)
{
    if (!newMapObject) {
        Log::info("null");
        return nullptr;
    }
    if (!mapObjectTextIcon || !newMapObject->mapIcon) return nullptr;
    const Ref<SceneObject> label = instantiate(
        mapObjectTextIcon,
        {.position = newMapObject->mapIcon->position(), .rotation = Quat::identity, .parent = newMapObject->mapIcon});
    label->transform()->setLocalScale(Vec3::one);
    // The label starts hidden, and creating it does not by itself show the name.
    label->setActive(false);
    if (const auto text = label->getComponentInChildren<Text>()) {
        std::string lines = newMapObject->name;
        // One word goes on each line: "Old Mill" becomes two lines, which keeps the label narrow.
        std::replace(lines.begin(), lines.end(), ' ', '\n');
        text->setText(lines);
        // Lets a press go through the text to the icon, since dragMapByTouch compares the object
        // hit with the icon's own object.
        text->setRaycastTarget(false);
        text->setColor(mapObjectTextIconColor);
        text->setFontSize(mapObjectTextSize);
    }
    return label;
}

void mapSystem::removeRecordCompassIcon(const Shared<mapObjectInfo>& record)
{
    if (!record->compassIcon) return;
    // The icon is fetched first because the next lines clear the record's way to it. It is
    // destroyed last, when the list no longer holds it.
    const Ref<SceneObject> icon = record->compassIcon->iconGameObject;
    compassIconList.remove(record->compassIcon);
    record->compassIcon = nullptr;
    if (icon) destroy(icon);
}

// Removes the object's icons and record, and decides from its mapObjectInformation what happens to
// the marker on the screen. An object that is not registered is ignored.
void mapSystem::removeMapObject(Ref<SceneObject> obj, bool isPathElement)
{
    const int index = mapObjects.findIndex([&](const auto& record) { return record->mapObject == obj; });
    if (index < 0) return;
    // Held as a shared pointer, so that the record outlives its removal from the list.
    const auto record = mapObjects[index];

    bool removeScreenMarker = false;
    if (obj)
        if (const auto information = obj->getComponent<mapObjectInformation>()) {
            if (information->removeComponentWhenObjectiveReached) {
                checkCurrentMapIconPressedParent();
                // The map takes the icons and leaves the screen marker: the component goes as one already removed,
                // so that its own removal on destruction does not take the marker after all.
                information->mapObjectRemoved = true;
                destroy(information);
            } else if (!isPathElement) {
                // The marker goes too, unless the object is part of a path. An object without the
                // component keeps its marker.
                removeScreenMarker = true;
            }
        }

    // Deals with the pressed icon while the icon still exists, before it is destroyed below.
    checkCurrentMapIconPressedParent();
    if (record->mapIcon) destroy(record->mapIcon->object());
    // A "Mark" goes with its icon; removeMark destroys a mark of a type renamed in `markIconTypeName` itself.
    if (record->typeName == "Mark" && obj) destroy(obj);
    removeRecordCompassIcon(record);
    mapObjects.removeAt(index);

    // Left until the record is gone: a call back into removeMapObject for the same object would
    // find no record and return.
    if (removeScreenMarker && screenObjectivesManager) screenObjectivesManager->removeGameObjectFromList(obj);
}

// Removes by position and does not need the object, so it also serves a record whose object is
// gone. Unlike removeMapObject it touches neither the object nor its screen marker, and the index
// must be valid, as it is not checked.
void mapSystem::removeRecordAt(int index)
{
    const auto record = mapObjects[index];
    checkCurrentMapIconPressedParent();
    if (record->mapIcon) destroy(record->mapIcon->object());
    removeRecordCompassIcon(record);
    mapObjects.removeAt(index);
}

void mapSystem::enableOrDisableSingleMapIconByID(int ID, bool value)
{
    // Goes on after the first match, so records that share an ID are switched together.
    for (const auto& record : mapObjects)
        if (record->ID == ID) {
            record->isActivated = value;
            record->mapPartOwnerFound = value;
        }
}

void mapSystem::enableOrDisableSingleMapIconByMapPartIndex(int mapPartBuildingIndex, int mapPartIndex,
                                                           int mapFloorIndex, bool value)
{
    for (const auto& record : mapObjects)
        if (record->mapPartIndex == mapPartIndex && record->floorIndex == mapFloorIndex &&
            record->buildingIndex == mapPartBuildingIndex) {
            record->isActivated = value;
            record->mapPartOwnerFound = value;
        }
}

void mapSystem::changeMapObjectIconFloor(Ref<SceneObject> objectToSearch, int newFloorIndex)
{
    for (const auto& record : mapObjects)
        if (record->mapObject == objectToSearch) record->floorNumber = newFloorIndex;
}

void mapSystem::changeMapObjectIconFloorByPosition(Ref<SceneObject> objectToSearch)
{
    if (!mapEnabled || !objectToSearch) return;
    // Looks through the floors of the building now loaded, so the result suits objects that stand
    // in that building.
    const int floorPosition = getClosestFloorToMapObject(objectToSearch->transform());
    if (floorPosition < 0) return;
    for (const auto& record : mapObjects)
        if (record->mapObject == objectToSearch) record->floorNumber = floors[floorPosition]->floorNumber;
}

// The same search by height as getClosestFloorToPlayer, but without writing currentFloorNumber, so
// asking about an object does not change the floor shown for the player. Returns -1 for an empty
// list, a missing transform or floors without transforms.
int mapSystem::getClosestFloorToMapObject(Ref<Transform> mapObjectTransform)
{
    if (floors.empty()) return -1;
    if (!mapObjectTransform) {
        if (showWarningMessages)
            Log::warning("WARNING: floor to check sent to the map is empty, make sure the map system is properly "
                         "configured");
        return -1;
    }
    int best = -1;
    float bestDifference = 0;
    for (int index = 0; index < floors.size(); index++) {
        if (!floors[index]->floor) continue;
        const float difference = std::abs(floors[index]->floor->position().y - mapObjectTransform->position().y);
        if (best < 0 || difference < bestDifference) {
            best = index;
            bestDifference = difference;
        }
    }
    return best;
}

void mapSystem::setnewBuilingAndFloorIndexToMapObject(Shared<mapObjectInfo> mapObjectInfoToModify, int newBuildingIndex,
                                                      int newFloorIndex)
{
    if (!mapObjectInfoToModify) return;
    mapObjectInfoToModify->buildingIndex = newBuildingIndex;
    mapObjectInfoToModify->floorIndex = newFloorIndex;
    // The floor number follows the new indices when both are in range; otherwise the old number
    // stays beside the new indices.
    if (newBuildingIndex >= 0 && newBuildingIndex < buildingList.size() && newFloorIndex >= 0 &&
        newFloorIndex < buildingList[newBuildingIndex]->floors.size())
        mapObjectInfoToModify->floorNumber = buildingList[newBuildingIndex]->floors[newFloorIndex]->floorNumber;
    // Informed at once with the building and floor now shown, so that the object's reaction to its
    // new place does not wait for the next floor change.
    if (mapObjectInfoToModify->hasMapObjectInformation && mapObjectInfoToModify->mapObjectInformationManager)
        mapObjectInfoToModify->mapObjectInformationManager->checkEventOnChangeFloor(currentBuildingIndex,
                                                                                    currentFloorIndex);
}

// Returns the first type with that name, or -1 when there is none, so a caller must test the
// result before using it as an index.
int mapSystem::getIconTypeIndexByName(std::string_view iconTypeName) const
{
    for (int index = 0; index < mapIconTypes.size(); index++)
        if (mapIconTypes[index]->typeName == iconTypeName) return index;
    return -1;
}

void mapSystem::updateMapIconTypes(List<Shared<mapIconType>> newMapIconTypes)
{
    // Takes over the list passed in. Icons already on the map stay as they are; the new types
    // apply when an object is registered after this.
    mapIconTypes = std::move(newMapIconTypes);
}

// Marks the icons of discovered parts in the current building, whichever floor they are on, for
// the 3D view. As it goes by currentBuildingIndex, the icons have to be switched off before that
// index moves on.
void mapSystem::enableOrDisableAllFloorsFoundMapIcon(bool value)
{
    for (const auto& record : mapObjects)
        if (record->mapPartOwnerFound && record->buildingIndex == currentBuildingIndex)
            record->canBeShowTemporaly = value;
}

// Called after a floor change to tell the objects that asked for it. The object and its component
// are both tested, since a record can outlast either of them.
void mapSystem::checkEventOnChangeFloorForMapObjectInformation()
{
    for (const auto& record : mapObjects)
        if (record->useEventsOnChangeFloor && record->hasMapObjectInformation && record->mapObject &&
            record->mapObjectInformationManager)
            record->mapObjectInformationManager->checkEventOnChangeFloor(currentBuildingIndex, currentFloorIndex);
}

void mapSystem::setMapGameObjectState(Ref<SceneObject> mapObject, bool state)
{
    setState(mapObject, state);
}

}
