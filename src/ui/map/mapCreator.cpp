/*
 * Keeps track of the map's buildings, floors and tiles, passes icon operations on to the maps, and
 * switches building and floor objects on and off. onCreate() gathers the players' maps into
 * mapSystemList, which the icon calls go through. Changes of building, floor or map part go
 * through mapSystemInfoList instead, because they concern one player's map. The design-time
 * functions fill the part lists and give tiles and map objects their numbers, and the calls that
 * take indices rely on the order of those lists.
 */
#include "ui/map/mapCreator.h"

#include "ui/map/internal/mapShown.h"
#include "ui/map/mapObjectInformation.h"
#include "ui/map/mapTileBuilder.h"

namespace Torvane {

namespace {

using mapShown::setState;

}

void mapCreator::onCreate()
{
    for (const auto& entry : mapSystemInfoList) mapSystemList.add(entry->mainMapSystem);
    // Going backwards keeps removeAt() from shifting entries that are still to be checked: in [A,
    // null, null, B] index 2 goes first, then index 1, and A is still at 0.
    for (int index = mapSystemList.size() - 1; index >= 0; index--)
        if (!mapSystemList[index]) {
            Log::warning("WARNING: the map system list configured in Map Creator inspector contains some missing "
                         "element related to a player map system, make sure it is properly configured");
            mapSystemList.removeAt(index);
        }
    if (mapSystemInfoList.empty()) {
        Log::info("The Map System and the Map Creator are not configured correctly. If both objects are in the scene, "
                  "go to Map System inspector, Map Floor And Icons, and press Search Floor List, to assign the "
                  "created map floors to the map system");
        return;
    }
    // This is done at creation so that mapPartEnabled is already set when onStart() asks the tiles
    // to create their map elements.
    for (const auto& building : buildingList)
        for (const auto& floor : building->buildingFloorsList)
            if (!floor->floorEnabled)
                for (const auto& tile : floor->mapTileBuilderList)
                    if (tile) tile->mapPartEnabled = false;
}

void mapCreator::onStart()
{
    for (const auto& building : buildingList)
        for (const auto& floor : building->buildingFloorsList)
            for (int index = 0; index < floor->mapTileBuilderList.size(); index++) {
                // An empty slot is reported with its index and passed over, so the other tiles are
                // still created. It is not removed, because the list must stay in step with
                // mapPartsList.
                const auto& tile = floor->mapTileBuilderList[index];
                if (tile)
                    tile->createMapTileElement();
                else
                    Log::warning("Warning: there is a map tile builder element in the list which is not assigned "
                                 "correctly with index {}, use the button to get all floor parts",
                                 index);
            }
}

// ---------------------------------------------------------------------------------------------------------------------
// The icons of every map

void mapCreator::addMapObject(Ref<SceneObject> obj, const mapObjectSettings& settings)
{
    // The loop runs over a copy, so a map that changes mapSystemList during the call cannot upset
    // the iteration.
    for (const auto& map : List<Ref<mapSystem>>(mapSystemList))
        if (map)
            map->addMapObject(settings.visibleInAllBuildings, settings.visibleInAllFloors,
                              settings.calculateFloorAtStart, obj, settings.typeName, settings.offset, settings.ID,
                              settings.mapPartIndex, settings.buildingIndex, settings.extraIconSizeOnMap,
                              settings.followCameraRotation, settings.followObjectRotation,
                              settings.setCustomCompassSettings, settings.useCompassIcon, settings.compassIconPrefab,
                              settings.verticalOffset);
}

void mapCreator::removeMapObject(Ref<SceneObject> obj, bool isPathElement)
{
    // A copy is used here for the same reason as in addMapObject().
    for (const auto& map : List<Ref<mapSystem>>(mapSystemList))
        if (map) map->removeMapObject(obj, isPathElement);
}

void mapCreator::enableOrDisableSingleMapIconByID(int ID, bool value)
{
    // This loop and those of the icon functions below run over the list itself, so the calls made
    // from them must not add or remove maps.
    for (const auto& map : mapSystemList)
        if (map) map->enableOrDisableSingleMapIconByID(ID, value);
}

void mapCreator::changeMapObjectIconFloor(Ref<SceneObject> objectToSearch, int newFloorIndex)
{
    for (const auto& map : mapSystemList)
        if (map) map->changeMapObjectIconFloor(objectToSearch, newFloorIndex);
}

void mapCreator::changeMapObjectIconFloorByPosition(Ref<SceneObject> objectToSearch)
{
    for (const auto& map : mapSystemList)
        if (map) map->changeMapObjectIconFloorByPosition(objectToSearch);
}

void mapCreator::setnewBuilingAndFloorIndexToMapObject(Shared<mapSystem::mapObjectInfo> mapObjectInfoToModify,
                                                       int newBuildingIndex, int newFloorIndex)
{
    // Each map is given the same shared record, so what one map changes in it the next one sees.
    for (const auto& map : mapSystemList)
        if (map) map->setnewBuilingAndFloorIndexToMapObject(mapObjectInfoToModify, newBuildingIndex, newFloorIndex);
}

void mapCreator::enableOrDisableSingleMapIconByMapPartIndex(int mapPartBuildingIndex, int mapPartIndex,
                                                            int mapPartFloorIndex, bool value)
{
    for (const auto& map : mapSystemList)
        if (map)
            map->enableOrDisableSingleMapIconByMapPartIndex(mapPartBuildingIndex, mapPartIndex, mapPartFloorIndex,
                                                            value);
}

// ---------------------------------------------------------------------------------------------------------------------
// Buildings and floors

int mapCreator::getBuldingIndexByName(std::string_view buildingName) const
{
    // Names must match exactly and the first match wins. Without one the result is -1, which
    // setCurrentFloorByFloorNumber() rejects with a warning and the 2D and 3D switches ignore.
    for (int index = 0; index < buildingList.size(); index++)
        if (buildingList[index]->Name == buildingName) return index;
    return -1;
}

void mapCreator::setCurrentBuildingByBuildingIndex(int buildingIndex)
{
    // There is no range check: an index that matches no building, such as -1, switches off the
    // floors parent of every building that has one.
    for (int index = 0; index < buildingList.size(); index++)
        if (const auto& parent = buildingList[index]->buildingFloorsParent)
            setState(parent->object(), index == buildingIndex);
}

void mapCreator::setCurrentFloorByFloorNumber(int buildingIndex, int floorNumber)
{
    if (buildingIndex < 0 || buildingIndex >= buildingList.size()) {
        Log::warning("WARNING: building index {} is outside the map creator's list", buildingIndex);
        return;
    }
    // The floor is chosen by its number, not its place in the list. With floors numbered -1, 0 and
    // 1, the value 0 shows the second floor, while setCurrentFloorByFloorIndex() with 0 shows the
    // first. Floors that share a number are shown together, and an unknown number hides them all.
    for (const auto& floor : buildingList[buildingIndex]->buildingFloorsList)
        if (floor->floor) setState(floor->floor, floor->floorNumber == floorNumber);
}

void mapCreator::setCurrentFloorByFloorIndex(int buildingIndex, int floorIndex)
{
    // Negative indices are ignored without a warning; only a building index that is too large is
    // reported.
    if (buildingIndex < 0 || floorIndex < 0) return;
    if (buildingIndex >= buildingList.size()) {
        Log::warning("WARNING: building index {} is outside the map creator's list", buildingIndex);
        return;
    }
    const auto& floors = buildingList[buildingIndex]->buildingFloorsList;
    // A floor index past the end of the list matches nothing, so all floors of the building are
    // switched off.
    for (int index = 0; index < floors.size(); index++)
        if (floors[index]->floor) setState(floors[index]->floor, index == floorIndex);
}

void mapCreator::setFloorActiveState(int buildingIndex, int floorIndex, bool state)
{
    if (buildingIndex < 0 || floorIndex < 0) return;
    if (buildingIndex >= buildingList.size() || floorIndex >= buildingList[buildingIndex]->buildingFloorsList.size()) {
        Log::warning("WARNING: floor {} of building {} is outside the map creator's lists", floorIndex, buildingIndex);
        return;
    }
    // Only this floor changes; unlike the setCurrentFloor functions, this leaves the others as
    // they are. A floor without an object is passed over inside setState().
    setState(buildingList[buildingIndex]->buildingFloorsList[floorIndex]->floor, state);
}

void mapCreator::enableOrDisabled2dMap(bool state, int buildingIndex)
{
    if (buildingIndex < 0 || buildingIndex >= buildingList.size()) return;
    if (const auto& parent = buildingList[buildingIndex]->buildingFloorsParent) setState(parent->object(), state);
}

void mapCreator::enableOrDisabled3dMap(bool state, int buildingIndex)
{
    if (buildingIndex < 0 || buildingIndex >= buildingList.size()) return;
    // 3D blocks hang under a parent of their own for each floor, which exists only once a block
    // has been added, so the switch goes floor by floor and skips those without one.
    for (const auto& floor : buildingList[buildingIndex]->buildingFloorsList)
        if (floor->mapPart3dMeshesParent) setState(floor->mapPart3dMeshesParent->object(), state);
}

void mapCreator::set3dMapPartMeshColor(Color newColor, bool setOriginalColor, int currentBuildingIndex,
                                       int currentFloorIndex, int currentMapPartIndex)
{
    // Each index is checked before it is used to reach the next list, and the tile slot itself may
    // still be empty.
    if (currentBuildingIndex < 0 || currentBuildingIndex >= buildingList.size()) return;
    const auto& floors = buildingList[currentBuildingIndex]->buildingFloorsList;
    if (currentFloorIndex < 0 || currentFloorIndex >= floors.size()) return;
    const auto& tiles = floors[currentFloorIndex]->mapTileBuilderList;
    if (currentMapPartIndex < 0 || currentMapPartIndex >= tiles.size() || !tiles[currentMapPartIndex]) return;
    if (setOriginalColor)
        tiles[currentMapPartIndex]->setOriginal3dMapPartMaterialColor();
    else
        tiles[currentMapPartIndex]->set3dMapPartMaterialColor(newColor);
}

// Finds the floor by its object, shows it, and then updates the map of the player last passed to
// getPlayerGameObject(), which therefore has to be called first.
void mapCreator::changeCurrentFloor(Ref<SceneObject> currentTriggerFloor)
{
    int found = -1;
    for (int building = 0; building < buildingList.size(); building++) {
        const auto& floors = buildingList[building]->buildingFloorsList;
        // Testing the floor object first keeps an empty trigger from matching a floor that has no
        // object.
        for (int index = 0; index < floors.size(); index++)
            if (floors[index]->floor && floors[index]->floor == currentTriggerFloor) {
                // The display is switched by floor number, while the player's map gets the list
                // index. With floors numbered -1, 0 and 1, entering floor 0 passes 0 here and
                // stores 1 in currentFloorIndex.
                setCurrentFloorByFloorNumber(building, floors[index]->floorNumber);
                found = index;
            }
    }
    if (found < 0) return;
    for (const auto& entry : mapSystemInfoList)
        if (entry->playerGameObject == currentPlayerDetected && entry->mainMapSystem) {
            // The index is stored first so that updateCurrentFloorNumber() finds the new floor.
            entry->mainMapSystem->currentFloorIndex = found;
            entry->mainMapSystem->updateCurrentFloorNumber();
        }
}

void mapCreator::changeCurrentBuilding(Ref<SceneObject> currentTriggerBuilding)
{
    for (int building = 0; building < buildingList.size(); building++) {
        const auto& parent = buildingList[building]->buildingMapParent;
        // The trigger must send the building's root, buildingMapParent. What
        // setCurrentBuildingByBuildingIndex() then switches is another object,
        // buildingFloorsParent.
        if (!parent || parent->object() != currentTriggerBuilding) continue;
        setCurrentBuildingByBuildingIndex(building);
        for (const auto& entry : mapSystemInfoList)
            if (entry->playerGameObject == currentPlayerDetected && entry->mainMapSystem) {
                entry->mainMapSystem->updateCurrentBuilding(building);
                entry->mainMapSystem->updateCurrentFloorNumber();
            }
    }
}

// Does the same for a player the caller names, so currentPlayerDetected plays no part. The index
// goes on to the player's map unchecked and must belong to an existing building.
void mapCreator::changeCurrentBuilding(int newCurrentBuildingIndex, Ref<SceneObject> newCharacter)
{
    setCurrentBuildingByBuildingIndex(newCurrentBuildingIndex);
    for (const auto& entry : mapSystemInfoList)
        if (entry->playerGameObject == newCharacter && entry->mainMapSystem) {
            entry->mainMapSystem->updateCurrentBuilding(newCurrentBuildingIndex);
            entry->mainMapSystem->updateCurrentFloorNumber();
        }
}

void mapCreator::setCurrentMapPartIndex(int newValue)
{
    // The player here is currentCharacterToUse, set through
    // setCurrentObjectToChangeBuildingInfo(), and not currentPlayerDetected, which the floor and
    // building triggers use.
    for (const auto& entry : mapSystemInfoList)
        if (entry->playerGameObject == currentCharacterToUse && entry->mainMapSystem)
            entry->mainMapSystem->currentMapPartIndex = newValue;
}

// Finds the floor whose mapPartsList holds the part and hangs the block under that floor's 3D
// parent, which is made when the first block arrives. The first floor that lists the part ends the
// search.
void mapCreator::addMapPart3dMeshToFloorParent(Ref<SceneObject> mapPart3dMesh, Ref<SceneObject> mapPartGameObject)
{
    for (const auto& building : buildingList)
        for (const auto& floor : building->buildingFloorsList) {
            const int position = floor->mapPartsList.indexOf(mapPartGameObject);
            if (position < 0) continue;

            if (!floor->mapPart3dMeshesParent) {
                const Ref<SceneObject> parent = createObject("Map Part3d Meshes Parent " + floor->Name);
                if (building->buildingMapParent) parent->transform()->setParent(building->buildingMapParent);
                floor->mapPart3dMeshesParent = parent->transform();
            }
            // Keeping the world pose leaves the block where it was built, wherever the parent
            // stands.
            mapPart3dMesh->transform()->setParent(floor->mapPart3dMeshesParent, Keep::worldPose);
            // The parent is hidden when the block of the last listed part arrives: with three
            // parts, that is the one at position 2. Blocks added in list order are thus all in
            // place before it is switched off.
            if (position + 1 == floor->mapPartsList.size()) setState(floor->mapPart3dMeshesParent->object(), false);
            return;
        }
    Log::warning("Map floor or map part {} not found", mapPartGameObject ? mapPartGameObject->name() : "");
}

void mapCreator::setBuildingAndFloorInfoToObject(Ref<SceneObject> objectToCheck, Ref<Transform> buildingParent,
                                                 Ref<Transform> floorParent)
{
    if (!objectToCheck) return;
    const auto information = objectToCheck->getComponent<mapObjectInformation>();
    if (!information) return;
    for (int building = 0; building < buildingList.size(); building++) {
        // The building whose root matches decides alone. If none of its floors matches, the return
        // after the floor loop ends the search and the object keeps its indices.
        if (buildingList[building]->buildingMapParent != buildingParent) continue;
        const auto& floors = buildingList[building]->buildingFloorsList;
        for (int index = 0; index < floors.size(); index++)
            if (floors[index]->floor && floors[index]->floor->transform() == floorParent) {
                information->setNewBuildingAndFloorIndex(building, index);
                return;
            }
        return;
    }
}

// ---------------------------------------------------------------------------------------------------------------------
// The players' maps

void mapCreator::addNewPlayer(Ref<mapSystem> newMapSystem, Ref<SceneObject> newPlayer, bool callingFunctionOnEditor)
{
    // Entries whose player is gone are dropped first, so that neither the search nor the numbering
    // below counts them.
    mapSystemInfoList.removeIf([](const auto& entry) { return !entry->playerGameObject; });

    Shared<mapSystemInfo> existing;
    for (const auto& entry : mapSystemInfoList)
        if (entry->playerGameObject == newPlayer) existing = entry;
    // A player who is already listed keeps the entry and only has its map replaced, so adding the
    // same player twice does not make a second entry.
    if (existing) {
        existing->playerGameObject = newPlayer;
        existing->mainMapSystem = newMapSystem;
    } else {
        auto entry = makeShared<mapSystemInfo>();
        // The number counts the entries that are left, so a newcomer to two players becomes
        // "Player 3". The name is only a label; entries are looked up by playerGameObject.
        entry->Name = "Player " + std::to_string(mapSystemInfoList.size() + 1);
        entry->playerGameObject = newPlayer;
        entry->mainMapSystem = newMapSystem;
        mapSystemInfoList.add(entry);
    }
    Log::info("{} added to the Map Creator", newPlayer ? newPlayer->name() : "");
}

// ---------------------------------------------------------------------------------------------------------------------
// Design time

void mapCreator::getAllBuildings()
{
    for (int building = 0; building < buildingList.size(); building++)
        for (int floor = 0; floor < buildingList[building]->buildingFloorsList.size(); floor++)
            GetAllFloorParts(building, floor);
}

void mapCreator::GetAllFloorParts(int buildingIndex, int floorIndex)
{
    if (buildingIndex < 0 || buildingIndex >= buildingList.size()) return;
    const auto& building = buildingList[buildingIndex];
    if (floorIndex < 0 || floorIndex >= building->buildingFloorsList.size()) return;
    const auto& floor = building->buildingFloorsList[floorIndex];
    // A floor without an object keeps its old lists, because this return comes before they are
    // cleared.
    if (!floor->floor) return;

    Log::info("Updating info of building {} {}", buildingIndex, building->Name);
    // Both lists are emptied and then filled in the same pass, so one index means the same part in
    // each. Code that finds a position in one and uses it in the other depends on this.
    floor->mapPartsList.clear();
    floor->mapTileBuilderList.clear();
    const Ref<Transform> parent = floor->floor->transform();
    for (int index = 0; index < parent->childCount(); index++) {
        const Ref<SceneObject> part = parent->child(index)->object();
        const auto tile = part->getComponent<mapTileBuilder>();
        // Only direct children that carry a mapTileBuilder count as parts; other children are
        // skipped but still use up a child index.
        if (!tile) continue;
        floor->mapPartsList.add(part);
        floor->mapTileBuilderList.add(tile);
        char number[8];
        // The name follows the child index and mapPartIndex the list position. If the second of
        // three children is no tile, the third is named "003" but gets mapPartIndex 1. Three
        // digits are the minimum width, so 1000 stays "1000".
        std::snprintf(number, sizeof number, "%03d", index + 1);
        tile->setInternalName(number);
        tile->mapManager = this;
        tile->mapPartParent = parent;
        tile->mapPartBuildingIndex = buildingIndex;
        tile->mapPartFloorIndex = floorIndex;
        // Taken after the part was added, so it is the part's own position in the list.
        tile->mapPartIndex = floor->mapPartsList.size() - 1;
        tile->getVerticesFromChildren();
        Log::info("Updating info of floor {} {}", index + 1, floor->Name);
    }
}

void mapCreator::setMapObjectInformationID()
{
    // The counter ends one past the last ID given, and the first object added in play takes the one after that.
    lastMapObjectInformationIDAssigned = 1;
    // Inactive objects are numbered too, so they cannot later share an ID with an active one.
    // Three objects get 1, 2 and 3, the counter stops at 4, and the next object added in play gets
    // 5.
    for (const auto& information : findAllInScene<mapObjectInformation>(Inactive::include)) {
        information->assignID(lastMapObjectInformationIDAssigned);
        Log::info("{} with ID: {}", information->object()->name(), lastMapObjectInformationIDAssigned);
        lastMapObjectInformationIDAssigned++;
    }
    Log::info("\n Object ID assigned to every map object information component in the level");
}

void mapCreator::calculateAllMapTileMesh()
{
    // Works from the stored lists and not from the scene, so a tile that is missing from
    // mapTileBuilderList is left out.
    for (const auto& building : buildingList)
        for (const auto& floor : building->buildingFloorsList)
            for (const auto& tile : floor->mapTileBuilderList)
                if (tile) tile->calculateMapTileMesh();
}

void mapCreator::removeAllMapTileMesh()
{
    for (const auto& building : buildingList)
        for (const auto& floor : building->buildingFloorsList)
            for (const auto& tile : floor->mapTileBuilderList)
                if (tile) tile->removeMapTileRenderer();
}

void mapCreator::updateMapIconTypesOnMapSystem()
{
    // Uses mapSystemInfoList because mapSystemList is filled from it only in onCreate(), which may
    // not have run at design time.
    for (const auto& entry : mapSystemInfoList)
        if (entry->mainMapSystem) entry->mainMapSystem->updateMapIconTypes(mapIconTypes);
}

// ---------------------------------------------------------------------------------------------------------------------

void buildingAndFloorObjectInfoSystem::setBuildingFloorInfo(Ref<Transform> newBuildingParent,
                                                            Ref<Transform> newFloorParent,
                                                            Ref<mapCreator> newMapCreator)
{
    // These three must be set before setBuildingAndFloorInfoToObject() can do anything; the
    // creator compares both transforms with its own lists.
    buildingParent = newBuildingParent;
    floorParent = newFloorParent;
    mapCreatorManager = newMapCreator;
}

// Acts on the object last given to setCurrentObjectToChangeBuildingInfo(), so that call has to
// come first. The creator ignores an empty object or one without a mapObjectInformation component.
void buildingAndFloorObjectInfoSystem::setBuildingAndFloorInfoToObject()
{
    if (mapCreatorManager)
        mapCreatorManager->setBuildingAndFloorInfoToObject(currentObjectToChangeBuildingInfo, buildingParent,
                                                           floorParent);
}

}
