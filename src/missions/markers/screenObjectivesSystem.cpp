/*
 * Keeps the master list of objective markers and passes additions and removals on to the
 * registered players, whose copies are matched by ID. Adding runs from an icon type through
 * makeRecord, which may recolour the object, to addElementFromPlayerList, which files the record
 * and hands out copies. The usual removal has two stages: the map is told first, then a routine
 * blends the colours back and at the end drops the record and its copies. A player has to register
 * before a marker is added to get a copy, and adding and removing do nothing while
 * showObjectivesActive is off.
 */
#include "missions/markers/screenObjectivesSystem.h"

#include "missions/markers/playerScreenObjectivesSystem.h"
#include "ui/map/mapCreator.h"
#include "ui/map/mapObjectInformation.h"
#include "ui/map/objectiveIconInfo.h"

namespace Torvane {

namespace {

constexpr float colorRestoreSeconds = 1;
/// Each frame closes this share of what is left of the blend, for each second that has passed.
constexpr float colorRestoreRate = 1.0f / 3;

// Stores each material and its colour at the same index of two parallel lists, which
// blendColorsBack relies on. The colour has to be read before setColor, or the tint would be kept
// as the original.
void recolor(screenObjectivesSystem::objectiveInfo& record, Color color)
{
    for (Ref<Renderer> renderer : record.mapObject->getComponentsInChildren<Renderer>()) {
        // One material decides for the whole renderer: if it has the property, the renderer's full
        // set is tinted, otherwise none of it is.
        if (!renderer->material()->hasProperty("_Color")) continue;

        for (Ref<Material> material : renderer->materials()) {
            record.materials.add(material);
            record.originalColor.add(material->color());
            material->setColor(color);
        }
    }
}

// Moves each colour on from where it is now, so repeated calls close in on the original. A
// material that has gone is skipped, but its slot still counts, which keeps the indices paired.
void blendColorsBack(const screenObjectivesSystem::objectiveInfo& record, float fraction)
{
    for (int index = 0; index < record.materials.size(); ++index)
        if (const Ref<Material> material = record.materials[index])
            material->setColor(Color::lerp(material->color(), record.originalColor[index], fraction));
}

}

void screenObjectivesSystem::onCreate()
{
    // A second instance destroys its own object and returns before the assignment below, so the
    // first one stays registered.
    if (Instance() && Instance() != this) {
        destroy(object());
        return;
    }
    _screenObjectivesSystemInstance = this;
    instanceInitialized = true;

    if (showObjectivesActive && !mapCreatorManager) mapCreatorManager = findInScene<mapCreator>();
}

void screenObjectivesSystem::addNewPlayer(Ref<playerScreenObjectivesSystem> newPlayer)
{
    if (showObjectivesActive) playerScreenObjectivesList.add(newPlayer);
}

void screenObjectivesSystem::addElementToScreenObjectiveList(Ref<SceneObject> obj, const markerSettings& settings)
{
    if (!showObjectivesActive) return;

    // The ID is used up even when no icon type matches, which leaves a gap in the numbering and no
    // record.
    const int ID = currentID++;
    const auto type = findIconType(settings.objectiveIconName);
    // No player made this marker. The null passed as the player therefore excludes no viewer that
    // has its player set.
    if (type) addElementFromPlayerList(makeRecord(obj, ID, *type, settings), type, nullptr, true);
}

void screenObjectivesSystem::addElementFromPlayerList(Shared<objectiveInfo> newObjectiveInfo,
                                                      Shared<objectiveIconElement> currentObjectiveIconElement,
                                                      Ref<Transform> currentPlayer, bool addIconOnRestOfPlayers)
{
    if (!showObjectivesActive) return;

    objectiveList.add(newObjectiveInfo);
    // The icon type is read only past this point, so it has to be present only when the other
    // players are to get the marker.
    if (!addIconOnRestOfPlayers) return;

    const Ref<SceneObject> iconTemplate = currentObjectiveIconElement->iconInfoElement->object();
    for (const auto& viewer : playerScreenObjectivesList)
        if (viewer && viewer->player != currentPlayer)
            viewer->addElementToList(newObjectiveInfo, iconTemplate, newObjectiveInfo->ID);
}

Shared<screenObjectivesSystem::objectiveIconElement>
screenObjectivesSystem::findIconType(std::string_view objectiveIconName) const
{
    const auto type = objectiveIconList.find([&](const auto& entry) { return entry->name == objectiveIconName; });
    if (!type) Log::warning("Element not found in objective icon list");
    return type;
}

Shared<screenObjectivesSystem::objectiveInfo> screenObjectivesSystem::makeRecord(Ref<SceneObject> obj, int ID,
                                                                                 const objectiveIconElement& type,
                                                                                 const markerSettings& settings)
{
    // A negative radius selects the type's default: -1 with a default of 10 gives 10, while 0
    // stays 0.
    const auto record = share(objectiveInfo{
        .Name = obj->name(),
        .mapObject = obj,
        .ID = ID,
        .useCloseDistance = settings.useCloseDistance,
        .closeDistance = settings.radiusDistance < 0 ? type.minDefaultDistance : settings.radiusDistance,
        .showOffScreenIcon = settings.showOffScreen,
        .showDistance = settings.showDistanceInfo,
        .showDistanceOffScreen = settings.showDistanceOffScreen,
        .iconOffset = settings.iconOffset,
    });
    // Comes after the record is made, because recolor saves the original colours in it.
    // removeCustomObjectiveColor wins over a custom colour.
    if (type.changeObjectiveColors && !settings.removeCustomObjectiveColor)
        recolor(*record, settings.useCustomObjectiveColor ? settings.objectiveColor : type.objectiveColor);
    return record;
}

Shared<screenObjectivesSystem::objectiveInfo> screenObjectivesSystem::findRecord(int objectId) const
{
    return objectiveList.find([&](const auto& record) { return record->ID == objectId; });
}

void screenObjectivesSystem::removeGameObjectFromList(Ref<SceneObject> objectToSearch)
{
    for (const auto& record : objectiveList)
        if (record->mapObject == objectToSearch) removeElementFromList(record);
}

// Unlike removeElementFromList, this starts no colour blend and does not look at pointReached.
void screenObjectivesSystem::removeGameObjectListFromList(const List<Ref<SceneObject>>& list)
{
    if (!showObjectivesActive) return;

    for (Ref<SceneObject> point : list) {
        for (const auto& record : objectiveList) {
            if (record->mapObject != point) continue;

            if (mapCreatorManager) mapCreatorManager->removeMapObject(point, true);
            removeElementFromObjectiveList(record);
        }
    }
}

// iconRemoved turns away a second removal while the blend is still running. If the marked object
// is gone, the map step returns early, but the routine still drops the record.
void screenObjectivesSystem::removeElementFromList(Shared<objectiveInfo> objectiveListElement)
{
    if (!showObjectivesActive || objectiveListElement->iconRemoved) return;

    checkObjectiveInfoOnMapSystem(objectiveListElement);
    startRoutine(changeObjectColors(objectiveListElement, true));
}

void screenObjectivesSystem::removeElementFromObjectiveList(Shared<objectiveInfo> objectiveListElement)
{
    if (!showObjectivesActive) return;

    for (const auto& viewer : playerScreenObjectivesList)
        if (viewer) viewer->removeElementFromList(objectiveListElement->ID);
    objectiveList.remove(findRecord(objectiveListElement->ID));
}

// The record stays listed while its colours blend. A repeated call in that time still finds it,
// starts no second blend, and asks the other viewers again to drop their copies.
void screenObjectivesSystem::removeElementFromObjectiveListCalledByPlayer(int objectId, Ref<SceneObject> currentPlayer)
{
    const auto record = findRecord(objectId);
    if (!showObjectivesActive || !record) return;

    removeElementFromList(record);

    // The icons go now, even if the colours take a while.
    for (const auto& viewer : playerScreenObjectivesList)
        if (viewer && viewer->player->object() != currentPlayer) viewer->removeElementFromList(objectId);
}

// Has to come before the removal, because checkObjectiveInfoOnMapSystem reads the flag in a pass
// that iconRemoved keeps from running twice. An ID that is not listed is ignored.
void screenObjectivesSystem::setPointReached(int objectId)
{
    if (const auto record = findRecord(objectId)) record->pointReached = true;
}

void screenObjectivesSystem::checkObjectiveInfoOnMapSystem(Shared<objectiveInfo> objectiveListElement)
{
    const Ref<SceneObject> marked = objectiveListElement->mapObject;
    if (!showObjectivesActive || !marked || objectiveListElement->iconRemoved) return;

    // Set first: the event may ask for the same removal.
    objectiveListElement->iconRemoved = true;

    const auto onMap = marked->getComponent<mapObjectInformation>();
    const bool isPathElement = onMap && onMap->typeName == "Path Element";
    if (onMap && objectiveListElement->pointReached) onMap->checkPointReachedEvent();
    if (mapCreatorManager) mapCreatorManager->removeMapObject(marked, isPathElement);
}

// Without stored materials the loop is skipped and the record goes without waiting a frame.
// Otherwise the fraction grows with the elapsed time: at 60 frames per second it is 1/180 on the
// first frame and about 1/3 on the last, each taken of the difference still left.
Routine screenObjectivesSystem::changeObjectColors(Shared<objectiveInfo> objectiveListElement, bool removeElement)
{
    if (!objectiveListElement->materials.empty()) {
        for (float elapsed = 0; elapsed < colorRestoreSeconds;) {
            elapsed += Time::delta();
            blendColorsBack(*objectiveListElement, elapsed * colorRestoreRate);
            co_await Wait::nextFrame();
        }
    }
    if (removeElement) removeElementFromObjectiveList(objectiveListElement);
}

void screenObjectivesSystem::setScreenObjectiveVisibleState(bool state, Ref<SceneObject> mapObject)
{
    // Only the master records: each player's copy keeps the value it was made with.
    for (const auto& record : objectiveList)
        if (record->mapObject == mapObject) record->showIconPaused = state;
}

}
