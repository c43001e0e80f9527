/*
 * Registers a scene object as an icon with the map creator and as a marker with the screen
 * objectives manager, and takes both down again. At the start it settles which object it stands
 * for, registers it if asked to, and shortly afterwards disables the icon if its map part is
 * disabled. The managers are looked up when first needed and then kept, while a few flags record
 * what has to be undone on removal. The second half fills lists of icon type, building, floor and
 * part names, where the floors depend on the chosen building and the parts on the chosen floor.
 */
#include "ui/map/mapObjectInformation.h"

#include "core/utilities/TVN_Utils.h"
#include "missions/markers/screenObjectivesSystem.h"
#include "ui/map/mapTileBuilder.h"

namespace Torvane {

namespace {

constexpr float mapPartCheckDelay = 0.01f;  ///< Seconds after the start, once every map has its icons.

}

// The object is assigned even when activateAtStart is false, so later calls have one to work with.
// The map part check is started in either case.
void mapObjectInformation::onStart()
{
    assignMapObject();
    if (activateAtStart) createMapIconInfo();
    startRoutine(checkMapPart());
}

void mapObjectInformation::onDestroy()
{
    // Taken down while time is stopped, the icon is left to the map's sweep of records whose object is gone.
    if (Time::delta() > 0 && !mapObjectRemoved) removeMapObject();
}

// An object set beforehand is kept; otherwise the component stands for the object it sits on. The
// flag alone is not trusted: if the assigned object has since gone, the component's own object
// takes its place.
void mapObjectInformation::assignMapObject()
{
    if (mapObjectAssigned && mapObject) return;
    if (!mapObject) mapObject = object();
    mapObjectAssigned = true;
}

// Searches only while no creator is held, so a failed search is repeated on the next call.
// mapCreatorManagerAssigned records the result, and removeMapObject wants both it and the
// reference before it contacts the creator.
void mapObjectInformation::findMapCreator()
{
    if (mapCreatorManager) return;
    mapCreatorManager = findInScene<mapCreator>();
    mapCreatorManagerAssigned = static_cast<bool>(mapCreatorManager);
}

void mapObjectInformation::warnNotConfigured() const
{
    Log::warning("WARNING: map object information not properly configured in object {}",
                 mapObject ? mapObject->name() : object()->name());
}

// Packs the settings for the creator's addMapObject. A goal is registered without identity or map
// part: an object with ID 12 and part 3 goes in as -1 and -1, and its floor is not calculated at
// the start. The icon type is an argument so that addMapObject can show another type without
// changing typeName.
mapCreator::mapObjectSettings mapObjectInformation::registration(bool asGoal, std::string iconType) const
{
    // Designated initializers must follow the order in which the struct declares its members, so a
    // new setting has to go in at its matching place.
    return {
        .visibleInAllBuildings = visibleInAllBuildings,
        .visibleInAllFloors = visibleInAllFloors,
        .calculateFloorAtStart = asGoal ? false : calculateFloorAtStart,
        .typeName = std::move(iconType),
        .offset = offset,
        .ID = asGoal ? -1 : ID,
        .mapPartIndex = asGoal ? -1 : mapPartIndex,
        .buildingIndex = buildingIndex,
        .extraIconSizeOnMap = extraIconSizeOnMap,
        .followCameraRotation = followCameraRotation,
        .followObjectRotation = followObjectRotation,
        .setCustomCompassSettings = setCustomCompassSettings,
        .useCompassIcon = useCompassIcon,
        .compassIconPrefab = compassIconPrefab,
        .verticalOffset = verticalOffset,
    };
}

// Uses the running instance if there is one; otherwise it has the manager created under the given
// name and asks again. The second answer can still be null, so callers check it.
Ref<screenObjectivesSystem> findOrCreateScreenObjectivesManager(std::string_view managerName)
{
    if (const Ref<screenObjectivesSystem> found = screenObjectivesSystem::Instance()) return found;
    TVN_Utils::instantiateMainManagerOnSceneWithTypeOnApplicationPlaying(managerName, classOf<screenObjectivesSystem>(),
                                                                         false);
    return screenObjectivesSystem::Instance();
}

// Looking the manager up may create it, so code that merely wants to undo something should first
// know that there is something to undo.
Ref<screenObjectivesSystem> mapObjectInformation::getScreenObjectivesManager()
{
    if (!screenObjectivesManager)
        screenObjectivesManager = findOrCreateScreenObjectivesManager(mainScreenObjectivesManagerName);
    return screenObjectivesManager;
}

// Icon name and offset are arguments because the two uses differ: a goal passes typeName with
// objectiveOffset, and custom values pass objectiveIconName with 0. Without a manager nothing is
// marked.
void mapObjectInformation::markOnScreen(std::string_view iconName, float iconOffset)
{
    const Ref<screenObjectivesSystem> screen = getScreenObjectivesManager();
    if (!screen) return;
    // Entered under mapObject, the same object that removeMapObject later passes to take the
    // marker off.
    screen->addElementToScreenObjectiveList(mapObject, {
                                                           .objectiveIconName = std::string(iconName),
                                                           .useCloseDistance = useCloseDistance,
                                                           .radiusDistance = triggerRadius,
                                                           .showOffScreen = showOffScreenIcon,
                                                           .showDistanceInfo = showDistance,
                                                           .showDistanceOffScreen = showDistanceOffScreen,
                                                           .useCustomObjectiveColor = useCustomObjectiveColor,
                                                           .objectiveColor = objectiveColor,
                                                           .removeCustomObjectiveColor = removeCustomObjectiveColor,
                                                           .iconOffset = iconOffset,
                                                       });
}

// Registers the object in one of two ways. A goal that is disabled once reached gets a screen
// marker, plus a map icon only if showMapWindowIcon is set. Any other object gets a map icon, plus
// a screen marker only if useCustomValues is set. Without a typeName it just warns.
void mapObjectInformation::createMapIconInfo()
{
    assignMapObject();
    // Overwrites the field itself, so an index left over from earlier settings is not sent to the
    // creator.
    if (!belongToMapPart) mapPartIndex = -1;
    if (typeName.empty()) return warnNotConfigured();

    if (disableWhenPlayerHasReached) {
        if (showMapWindowIcon) {
            findMapCreator();
            if (mapCreatorManager) {
                mapCreatorManager->addMapObject(mapObject, registration(true, typeName));
                // Cleared only after a registration with the creator, so that onDestroy knows
                // there is an icon to remove.
                mapObjectRemoved = false;
            }
        }
        screenObjectivesManagerChecked = true;
        markOnScreen(typeName, objectiveOffset);
        return;
    }

    findMapCreator();
    if (mapCreatorManager) {
        mapCreatorManager->addMapObject(mapObject, registration(false, typeName));
        mapObjectRemoved = false;
    }
    if (useCustomValues) markOnScreen(objectiveIconName, 0);
    // Set even if no marker was made, so removal will ask the screen manager in that case too.
    screenObjectivesManagerChecked = true;
}

// Does not search for the creator: one must already have been found by an earlier call, otherwise
// nothing happens. The settings are those of an ordinary object, with its own ID and map part.
void mapObjectInformation::addMapObject(std::string mapIconType)
{
    if (!mapCreatorManager) return;
    assignMapObject();
    // The object keeps its own type: a door shown locked for a while is still configured as it was.
    mapCreatorManager->addMapObject(mapObject, registration(false, std::move(mapIconType)));
    mapObjectRemoved = false;
}

void mapObjectInformation::removeMapObject()
{
    assignMapObject();
    // The flag is tested before the lookup, because getScreenObjectivesManager would create a
    // missing manager just to remove nothing from it.
    if (screenObjectivesManagerChecked)
        if (const Ref<screenObjectivesSystem> screen = getScreenObjectivesManager())
            screen->removeGameObjectFromList(mapObject);
    if (mapCreatorManagerAssigned && mapCreatorManager) mapCreatorManager->removeMapObject(mapObject, false);
    // Set even if neither manager was reached, which keeps onDestroy from running the removal a
    // second time.
    mapObjectRemoved = true;
}

// Passes the new floor to the creator only; the component's own floorIndex stays as it was.
void mapObjectInformation::changeMapObjectIconFloor(int newFloorIndex)
{
    findMapCreator();
    if (mapCreatorManager) mapCreatorManager->changeMapObjectIconFloor(mapObject, newFloorIndex);
}

void mapObjectInformation::changeMapObjectIconFloorByPosition()
{
    findMapCreator();
    if (mapCreatorManager) mapCreatorManager->changeMapObjectIconFloorByPosition(mapObject);
}

// Turns the icon on again by ID, the counterpart of the disabling done in checkMapPart.
void mapObjectInformation::enableSingleMapIconByID()
{
    findMapCreator();
    if (mapCreatorManager) mapCreatorManager->enableOrDisableSingleMapIconByID(ID, true);
}

void mapObjectInformation::checkPointReachedEvent()
{
    if (callEventWhenPointReached && pointReachedEvent.hasListeners()) pointReachedEvent();
}

// Both indices must match for the floor to count as enabled. For an object in building 1 on floor
// 2, the pair 1, 2 raises the enabled event, while 1, 0 and 0, 2 raise the disabled one. No
// earlier state is remembered, so the same event is raised again on each call with the same
// result.
void mapObjectInformation::checkEventOnChangeFloor(int currentBuildingIndex, int currentFloorIndex)
{
    if (!useEventsOnChangeFloor) return;
    if (currentBuildingIndex == buildingIndex && currentFloorIndex == floorIndex) {
        if (useEventOnEnabledFloor) evenOnEnabledFloor();
    } else if (useEventOnDisabledFloor) {
        evenOnDisabledFloor();
    }
}

// Fixed objects keep no record, so setNewBuildingAndFloorIndex has one to update only for objects
// that may move.
void mapObjectInformation::setCurrentMapObjectInfo(Shared<mapSystem::mapObjectInfo> newMapObjectInfo)
{
    if (canChangeBuildingAndFloor) currentMapObjectInfo = newMapObjectInfo;
}

// The component's own indices change first and keep the new values even when there is no creator
// or record to pass them on to.
void mapObjectInformation::setNewBuildingAndFloorIndex(int newBuildingIndex, int newFloorIndex)
{
    if (!canChangeBuildingAndFloor) return;
    buildingIndex = newBuildingIndex;
    floorIndex = newFloorIndex;
    findMapCreator();
    if (mapCreatorManager && currentMapObjectInfo)
        mapCreatorManager->setnewBuilingAndFloorIndexToMapObject(currentMapObjectInfo, buildingIndex, floorIndex);
}

std::string mapObjectInformation::getMapObjectName() const
{
    return mapObjectName.empty() ? object()->name() : mapObjectName;
}

// Only sets fields, so it has to run before createMapIconInfo to have an effect on the
// registration.
void mapObjectInformation::setPathElementInfo(bool showOffScreenIconInfo, bool showMapWindowIconInfo,
                                              bool showDistanceInfo)
{
    typeName = "Path Element";
    showOffScreenIcon = showOffScreenIconInfo;
    showMapWindowIcon = showMapWindowIconInfo;
    showDistance = showDistanceInfo;
    showGizmo = true;
}

void mapObjectInformation::setCustomValues(const customValues& values)
{
    visibleInAllBuildings = values.visibleInAllBuildings;
    visibleInAllFloors = values.visibleInAllFloors;
    calculateFloorAtStart = values.calculateFloorAtStart;
    useCloseDistance = values.useCloseDistance;
    triggerRadius = values.triggerRadius;
    showOffScreenIcon = values.showOffScreenIcon;
    showMapWindowIcon = values.showMapWindowIcon;
    showDistance = values.showDistance;
    showDistanceOffScreen = values.showDistanceOffScreen;
    objectiveIconName = values.objectiveIconName;
    useCustomObjectiveColor = values.useCustomObjectiveColor;
    objectiveColor = values.objectiveColor;
    removeCustomObjectiveColor = values.removeCustomObjectiveColor;
    // This switch makes createMapIconInfo add a screen marker to an ordinary object, so the values
    // must be set before that call.
    useCustomValues = true;
}

// Returns nothing: the result goes into typeName and typeIndex, which change together. A name
// unknown to the map leaves both as they were.
void mapObjectInformation::getIconTypeIndexByName(std::string_view iconTypeName)
{
    if (!mapManager) return;
    const int index = mapManager->getIconTypeIndexByName(iconTypeName);
    if (index == -1) return;
    typeName = std::string(iconTypeName);
    typeIndex = index;
}

// ---- The name lists ----

void mapObjectInformation::getCurrentMapManager()
{
    if (!mapManager) mapManager = findInScene<mapSystem>(Inactive::include);
    findMapCreator();
}

// Brings the chosen indices back into their lists after these have changed. With three entries, 5
// becomes 2 and -1 becomes 0; an empty list gives 0. mapPartIndex is adjusted only for objects on
// a map part, so the -1 that createMapIconInfo stores for others survives.
void mapObjectInformation::checkIfMapObjectInformationFound()
{
    // The count is tested first because an empty list would give the range 0 to -1, which has no
    // valid value to clamp to.
    const auto clampInto = [](int& index, int count) { index = count > 0 ? Math::clamp(index, 0, count - 1) : 0; };
    clampInto(typeIndex, typeNameList.size());
    clampInto(buildingIndex, buildingList.size());
    clampInto(floorIndex, floorList.size());
    if (belongToMapPart) clampInto(mapPartIndex, mapPartList.size());
}

// The managers come first, since the lists are read from them.
void mapObjectInformation::getMapObjectInformation()
{
    getCurrentMapManager();
    getBuildingList();
    getFloorList();
    getMapIconTypeList();
}

// Keeps the map's order, so a position in typeNameList is also the position of the type in
// mapIconTypes. Without a map the previous names stay.
void mapObjectInformation::getMapIconTypeList()
{
    if (!mapManager) return;
    typeNameList.clear();
    for (const Shared<mapIconType>& type : mapManager->mapIconTypes) typeNameList.add(type->typeName);
}

// With no creator or no buildings it logs a hint and returns before clearing, so names gathered
// earlier remain.
void mapObjectInformation::getBuildingList()
{
    if (!mapCreatorManager || mapCreatorManager->buildingList.empty()) {
        Log::info("Not buildings were found. To use the map object information component, first add and configure "
                  "different floors in the map creator component. Check the documentation of the asset related to "
                  "the Map System for a better explanation");
        return;
    }
    buildingList.clear();
    for (const auto& building : mapCreatorManager->buildingList) buildingList.add(building->Name);
}

// Reads the floors of the building at buildingIndex. The old names stay if that building is
// unknown or has no floors, and the part list is refreshed in either case for objects on a map
// part.
void mapObjectInformation::getFloorList()
{
    if (!mapCreatorManager || mapCreatorManager->buildingList.empty()) {
        Log::info("Not floors were found. To use the map object information component, first add and configure "
                  "different floors in the map creator component. Checkthe documentation of the asset related to "
                  "the Map System for a better explanation");
    } else if (mapCreatorManager->buildingList.hasIndex(buildingIndex)) {
        const auto& floors = mapCreatorManager->buildingList[buildingIndex]->buildingFloorsList;
        if (!floors.empty()) {
            floorList.clear();
            // Prefers the scene object's name and falls back to the name in the data when the
            // floor has no object.
            for (const auto& floor : floors) floorList.add(floor->floor ? floor->floor->name() : floor->Name);
        }
    }
    // A building or floor that the creator does not have leaves the object on floor 0, with no parts to choose from.
    if (belongToMapPart) getMapPartList();
}

// Cleared before the checks, so an unknown building or floor leaves no names from an earlier
// choice.
void mapObjectInformation::getMapPartList()
{
    mapPartList.clear();
    if (!mapCreatorManager || !mapCreatorManager->buildingList.hasIndex(buildingIndex)) {
        floorIndex = 0;
        return;
    }
    const auto& floors = mapCreatorManager->buildingList[buildingIndex]->buildingFloorsList;
    if (!floors.hasIndex(floorIndex)) {
        floorIndex = 0;
        return;
    }
    for (const Ref<SceneObject>& part : floors[floorIndex]->mapPartsList)
        if (part) mapPartList.add(part->name());
}

// Disables the object's icon when the map part it belongs to is disabled. The indices are checked
// from building to floor to part, each needed to reach the next, and the first one that does not
// exist ends the routine with a warning.
Routine mapObjectInformation::checkMapPart()
{
    co_await Wait::seconds(mapPartCheckDelay);
    if (!belongToMapPart) co_return;
    findMapCreator();
    if (!mapCreatorManager) co_return;

    // The routine does not wait again after this point, so these references are used before other
    // code can change the lists.
    const auto& buildings = mapCreatorManager->buildingList;
    if (!buildings.hasIndex(buildingIndex)) co_return warnNotConfigured();
    const auto& floors = buildings[buildingIndex]->buildingFloorsList;
    if (!floors.hasIndex(floorIndex)) co_return warnNotConfigured();
    const auto& parts = floors[floorIndex]->mapTileBuilderList;
    if (!parts.hasIndex(mapPartIndex)) co_return warnNotConfigured();
    // The icon is found by ID, not by object, so the ID must be the one the object was registered
    // with. A slot without a tile leaves the icon as it is.
    if (parts[mapPartIndex] && !parts[mapPartIndex]->mapPartEnabled)
        mapCreatorManager->enableOrDisableSingleMapIconByID(ID, false);
}

}
