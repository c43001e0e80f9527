// The map creator's design-time tools: they build and change the scene's map data.
#include "core/events/eventTriggerSystem.h"
#include "ui/map/mapCreator.h"
#include "ui/map/mapObjectInformation.h"
#include "ui/map/mapTileBuilder.h"

namespace Torvane {

namespace {

// Pads with leading zeros to at least three digits and never cuts a number short: 7 gives "007",
// 42 gives "042" and 1234 stays "1234". Padding keeps names in numeric order when sorted as text,
// up to 999.
std::string threeDigits(int number)
{
    // The longest int, with sign and terminator, takes 12 characters, so 16 leaves room.
    char text[16];
    std::snprintf(text, sizeof text, "%03d", number);
    return text;
}

// Makes an empty object at its parent's origin and unrotated. The pose is reset after setParent,
// because local position and rotation are relative to the parent in force when they are set.
Ref<SceneObject> childObject(const std::string& name, Ref<Transform> parent)
{
    const Ref<SceneObject> created = createObject(name);
    if (parent) created->transform()->setParent(parent);
    created->transform()->setLocalPosition(Vec3::zero);
    created->transform()->setLocalRotation(Quat::identity);
    return created;
}

/// The parent goes with the last trigger.
void removeTrigger(List<Ref<SceneObject>>& triggers, int triggerIndex, Ref<Transform>& parent)
{
    // The parent is a reference to the field of the building or floor that owns the list. Clearing
    // it here is what lets placeTrigger notice that a new parent is needed for the next trigger.
    if (!triggers.hasIndex(triggerIndex)) return;
    // A slot whose object is already gone skips the destroy but is still taken out of the list, so
    // loops that remove until the list is empty come to an end.
    if (triggers[triggerIndex]) destroy(triggers[triggerIndex]);
    triggers.removeAt(triggerIndex);
    if (!triggers.empty() || !parent) return;
    destroy(parent->object());
    parent = nullptr;
}

}

// Calls visit for each live tile on floors whose floorEnabled is false. The four 3D mesh
// operations below go through here, so tiles of open floors are left as they are. Only the floor's
// flag decides: the building's buildingMapEnabled and the tile's own mapPartEnabled are not
// consulted.
template <class Visit> void mapCreator::forEachTileOfClosedFloors(Visit visit)
{
    for (const auto& building : buildingList)
        for (const auto& floor : building->buildingFloorsList)
            if (!floor->floorEnabled)
                for (const auto& tile : floor->mapTileBuilderList)
                    if (tile) visit(tile);
}

// Builds a root object under the creator with a "Building Content" child. Floors go under that
// child, while triggers and the map menu's camera position hang from the root itself. The new
// building comes with one floor, which in turn comes with one map part.
void mapCreator::addNewBuilding()
{
    auto building = makeShared<buildingInfo>();
    // Buildings are counted from 1 in their names, although their index starts at 0: with two
    // buildings in the list, the next is "Building-003" at index 2.
    building->Name = "Building-" + threeDigits(buildingList.size() + 1);
    const Ref<SceneObject> root = childObject(building->Name, transform());
    building->buildingMapParent = root->transform();
    building->buildingFloorsParent = childObject("Building Content", root->transform())->transform();
    building->buildingMapEnabled = true;
    // The building must be in the list before addNewFloor runs, since that method finds it by
    // index and returns without doing anything if the index is unknown.
    buildingList.add(building);
    addNewFloor(buildingList.size() - 1);
}

// Copies the Name held in the data to the scene object, so Name has to be changed first. Triggers
// and the camera position that were named after the building keep the old name.
void mapCreator::renameBuilding(int buildingIndex)
{
    if (!buildingList.hasIndex(buildingIndex)) return;
    const auto& building = buildingList[buildingIndex];
    if (building->buildingMapParent) building->buildingMapParent->object()->setName(building->Name);
}

// Only the root is destroyed explicitly, as the floors, parts, triggers and camera position were
// all created beneath it. Buildings after this one move down an index, so an index held by a
// caller may then mean another building.
void mapCreator::removeBuilding(int buildingIndex)
{
    if (!buildingList.hasIndex(buildingIndex)) return;
    if (const auto& root = buildingList[buildingIndex]->buildingMapParent) destroy(root->object());
    buildingList.removeAt(buildingIndex);
}

// Works from the last building back, so no remaining entry has to shift.
void mapCreator::removeAllBuildings()
{
    while (!buildingList.empty()) removeBuilding(buildingList.size() - 1);
}

// Writes the state to the building's tiles on open and closed floors alike. The flags
// buildingMapEnabled and floorEnabled keep their values, so this does not change which floors the
// 3D mesh methods visit.
void mapCreator::enableOrDisableBuilding(bool state, int buildingIndex)
{
    if (!buildingList.hasIndex(buildingIndex)) return;
    for (const auto& floor : buildingList[buildingIndex]->buildingFloorsList)
        for (const auto& tile : floor->mapTileBuilderList)
            if (tile) tile->mapPartEnabled = state;
}

void mapCreator::enableOrDisableAllBuildings(bool state)
{
    for (int index = 0; index < buildingList.size(); index++) enableOrDisableBuilding(state, index);
}

// Adds the floor's data and its scene object, then a first map part. An unknown building index is
// ignored.
void mapCreator::addNewFloor(int buildingIndex)
{
    if (!buildingList.hasIndex(buildingIndex)) return;
    const auto& building = buildingList[buildingIndex];
    auto floor = makeShared<floorInfo>();
    // Taken before the floor is added, so the first floor is number 0 and is called "Floor-000",
    // unlike buildings and map parts, whose names start at 1.
    floor->floorNumber = building->buildingFloorsList.size();
    floor->Name = "Floor-" + threeDigits(floor->floorNumber);
    floor->floorEnabled = true;
    floor->floor = childObject(floor->Name, building->buildingFloorsParent);
    // Added before the map part is made, because addNewMapPart looks the floor up by its index in
    // this list.
    building->buildingFloorsList.add(floor);
    addNewMapPart(buildingIndex, building->buildingFloorsList.size() - 1);
}

// Pushes the Name in the floor's data to its scene object. The name lists of mapObjectInformation
// read the scene object's name first, so they show a new name only after this call.
void mapCreator::renameFloor(int buildingIndex, int floorIndex)
{
    if (!buildingList.hasIndex(buildingIndex)) return;
    const auto& floors = buildingList[buildingIndex]->buildingFloorsList;
    if (floors.hasIndex(floorIndex) && floors[floorIndex]->floor)
        floors[floorIndex]->floor->setName(floors[floorIndex]->Name);
}

// Removes the floor's object, its floor triggers and their parent, then the data entry. Dynamic
// object triggers that were created for this floor belong to the building's list and stay.
void mapCreator::removeFloor(int buildingIndex, int floorIndex)
{
    if (!buildingList.hasIndex(buildingIndex)) return;
    auto& floors = buildingList[buildingIndex]->buildingFloorsList;
    if (!floors.hasIndex(floorIndex)) return;
    if (floors[floorIndex]->floor) destroy(floors[floorIndex]->floor);
    // These triggers hang from a parent under the building's root, not under the floor object, so
    // they have to be destroyed separately.
    for (const auto& trigger : floors[floorIndex]->triggerToChangeFloorList)
        if (trigger) destroy(trigger);
    if (floors[floorIndex]->currentFloorParent) destroy(floors[floorIndex]->currentFloorParent->object());
    floors.removeAt(floorIndex);
}

// Empties the list from its end; the building itself remains, with no floors.
void mapCreator::removeAllFloors(int buildingIndex)
{
    if (!buildingList.hasIndex(buildingIndex)) return;
    while (!buildingList[buildingIndex]->buildingFloorsList.empty())
        removeFloor(buildingIndex, buildingList[buildingIndex]->buildingFloorsList.size() - 1);
}

// Creates a tile object under the floor's object and tells its mapTileBuilder which creator,
// building, floor and slot it belongs to. Nothing is made if either index is unknown or the floor
// has lost its scene object.
void mapCreator::addNewMapPart(int buildingIndex, int floorIndex)
{
    if (!buildingList.hasIndex(buildingIndex)) return;
    const auto& floors = buildingList[buildingIndex]->buildingFloorsList;
    if (!floors.hasIndex(floorIndex) || !floors[floorIndex]->floor) return;
    const auto& floor = floors[floorIndex];

    // The name counts from 1 and mapPartIndex from 0: on a floor with two parts, the new one is
    // named "003" and has index 2.
    const Ref<SceneObject> part = childObject(threeDigits(floor->mapPartsList.size() + 1), floor->floor->transform());
    // childObject leaves the rotation at identity, so the quarter turn about x has to follow it.
    // The camera position for the map menu is given the same turn.
    part->transform()->setLocalRotation(Quat::euler(90, 0, 0));
    // If the project has no layer called mapLayer, the part stays on the layer it was created
    // with.
    if (const int layer = Layers::indexOf(mapLayer); layer >= 0) part->setLayer(layer);
    const auto tile = part->addComponent<mapTileBuilder>();
    tile->mapManager = this;
    tile->mapPartParent = floor->floor->transform();
    tile->mapPartBuildingIndex = buildingIndex;
    tile->mapPartFloorIndex = floorIndex;
    // Read before the part is added below; afterwards the size would be one too high.
    tile->mapPartIndex = floor->mapPartsList.size();
    tile->setInternalName(part->name());
    // Both lists grow together so that one index finds a part's object in the first and its tile
    // builder in the second. removeMapPart relies on this pairing.
    floor->mapPartsList.add(part);
    floor->mapTileBuilderList.add(tile);
}

// Instantiates a copy under the same floor object. Neither list is written here; GetAllFloorParts
// is called for the floor once the copy has its parent.
void mapCreator::duplicateMapPart(int buildingIndex, int floorIndex, int mapPartIndex)
{
    if (!buildingList.hasIndex(buildingIndex)) return;
    const auto& floors = buildingList[buildingIndex]->buildingFloorsList;
    if (!floors.hasIndex(floorIndex)) return;
    const auto& floor = floors[floorIndex];
    if (!floor->mapPartsList.hasIndex(mapPartIndex) || !floor->mapPartsList[mapPartIndex]) return;
    instantiate(floor->mapPartsList[mapPartIndex], {.parent = floor->floor->transform()});
    GetAllFloorParts(buildingIndex, floorIndex);
}

// Takes the part out of both parallel lists at the same index. A slot whose object has already
// been destroyed can still be cleared this way.
void mapCreator::removeMapPart(int buildingIndex, int floorIndex, int mapPartIndex)
{
    if (!buildingList.hasIndex(buildingIndex)) return;
    const auto& floors = buildingList[buildingIndex]->buildingFloorsList;
    if (!floors.hasIndex(floorIndex)) return;
    const auto& floor = floors[floorIndex];
    if (!floor->mapPartsList.hasIndex(mapPartIndex)) return;
    if (floor->mapPartsList[mapPartIndex]) destroy(floor->mapPartsList[mapPartIndex]);
    floor->mapPartsList.removeAt(mapPartIndex);
    // Checked on its own, as the tile list may be shorter than the part list.
    if (floor->mapTileBuilderList.hasIndex(mapPartIndex)) floor->mapTileBuilderList.removeAt(mapPartIndex);
}

// Finds the indices for a part known only by its object and hands over to the overload above. An
// object that is on no floor is ignored.
void mapCreator::removeMapPart(Ref<SceneObject> mapPart)
{
    for (int building = 0; building < buildingList.size(); building++)
        for (int floor = 0; floor < buildingList[building]->buildingFloorsList.size(); floor++) {
            const int index = buildingList[building]->buildingFloorsList[floor]->mapPartsList.indexOf(mapPart);
            // Returning at the first match matters, because the removal changes the list that was
            // just searched.
            if (index >= 0) return removeMapPart(building, floor, index);
        }
}

// Leaves the floor in place with both lists worked through from the end.
void mapCreator::removeAllMapParts(int buildingIndex, int floorIndex)
{
    if (!buildingList.hasIndex(buildingIndex)) return;
    const auto& floors = buildingList[buildingIndex]->buildingFloorsList;
    if (!floors.hasIndex(floorIndex)) return;
    while (!floors[floorIndex]->mapPartsList.empty())
        removeMapPart(buildingIndex, floorIndex, floors[floorIndex]->mapPartsList.size() - 1);
}

// Creates the object whose transform serves as the building's camera position on the map menu, and
// switches its use on at the same time. It hangs from the building's root, so it follows when the
// building is moved.
void mapCreator::addCameraPositionOnMapMenu(int buildingIndex)
{
    if (!buildingList.hasIndex(buildingIndex)) return;
    const auto& building = buildingList[buildingIndex];
    const Ref<SceneObject> place =
        childObject(building->Name + "-Camera Position On Map Menu", building->buildingMapParent);
    place->transform()->setLocalRotation(Quat::euler(90, 0, 0));
    building->cameraPositionOnMapMenu = place->transform();
    building->useCameraPositionOnMapMenu = true;
}

// Returns null if either index is unknown. A caller that gets a floor back may therefore use
// buildingList[buildingIndex] without another check, as the trigger methods below do.
Shared<mapCreator::floorInfo> mapCreator::floorAt(int buildingIndex, int floorIndex) const
{
    if (!buildingList.hasIndex(buildingIndex)) return nullptr;
    const auto& floors = buildingList[buildingIndex]->buildingFloorsList;
    return floors.hasIndex(floorIndex) ? floors[floorIndex] : nullptr;
}

// Shared by the three kinds of trigger. The parent argument refers to the caller's own field: the
// first trigger creates the parent under the building's root and stores it there, and later
// triggers reuse it. A null result means nothing was created, and callers then leave their lists
// alone.
Ref<SceneObject> mapCreator::placeTrigger(Ref<SceneObject> prefab, Ref<Transform>& parent,
                                          const std::string& parentName, const Shared<buildingInfo>& building,
                                          const std::string& name)
{
    // Tested before the parent is made, so a missing template does not leave an empty parent
    // object in the scene.
    if (!prefab) {
        Log::warning("WARNING: the map creator has no template for the trigger {}, assign one in its settings", name);
        return nullptr;
    }
    if (!parent) parent = childObject(parentName, building->buildingMapParent)->transform();

    const Ref<SceneObject> trigger = instantiate(prefab, {.parent = parent});
    trigger->setName(name);
    // There is no editor view to aim at here, so the trigger stands at its parent's origin.
    trigger->transform()->setLocalPosition(Vec3::zero);
    // Replaces whatever scale the template had, so triggers of all three kinds start out at the
    // same size.
    trigger->transform()->setLocalScale(mapPartEnabledTriggerScale);
    return trigger;
}

// Makes the trigger's first event call the creator's object and pass objectToSend along, which is
// the building's root or the floor's object. Further events in the list are not touched. A trigger
// without events only causes a warning: the callers still add it to their lists.
void mapCreator::aimTriggerAtCreator(Ref<SceneObject> trigger, Ref<SceneObject> objectToSend)
{
    const auto events = trigger->getComponent<eventTriggerSystem>();
    if (!events || events->eventList.empty()) {
        Log::warning("WARNING: the trigger {} has no event to call the map creator with", trigger->name());
        return;
    }
    const auto& first = events->eventList.first();
    first->objectToCall = object();
    first->sendGameObject = true;
    first->objectToSend = objectToSend;
}

// Adds a trigger that sends the building's root object to the creator.
void mapCreator::addTriggerToChangeBuilding(int buildingIndex)
{
    if (!buildingList.hasIndex(buildingIndex)) return;
    const auto& building = buildingList[buildingIndex];
    // For a building named "Building-001" with no triggers yet, this gives "Trigger To Change
    // Building-Building-001-1".
    const std::string name = "Trigger To Change Building-" + building->Name + "-" +
                             std::to_string(building->triggerToChangeBuildingList.size() + 1);
    const Ref<SceneObject> trigger =
        placeTrigger(triggerToChangeBuildingPrefab, building->triggerToChangeBuildingParent,
                     "Trigger Parent Building " + building->Name, building, name);
    if (!trigger) return;
    aimTriggerAtCreator(trigger, building->buildingMapParent ? building->buildingMapParent->object() : nullptr);
    building->triggerToChangeBuildingList.add(trigger);
}

// Hands over the building's own parent field, so that it is reset to null when the last trigger
// goes.
void mapCreator::removeTriggerToChangeBuilding(int buildingIndex, int triggerIndex)
{
    if (!buildingList.hasIndex(buildingIndex)) return;
    const auto& building = buildingList[buildingIndex];
    removeTrigger(building->triggerToChangeBuildingList, triggerIndex, building->triggerToChangeBuildingParent);
}

// Each pass removes exactly one entry, because the last index is valid while the list is not
// empty. The final pass also removes the shared parent.
void mapCreator::removeTriggerToChangeBuildingList(int buildingIndex)
{
    if (!buildingList.hasIndex(buildingIndex)) return;
    while (!buildingList[buildingIndex]->triggerToChangeBuildingList.empty())
        removeTriggerToChangeBuilding(buildingIndex,
                                      buildingList[buildingIndex]->triggerToChangeBuildingList.size() - 1);
}

// Adds a trigger that sends the floor's object to the creator. Its parent is kept per floor in
// currentFloorParent, though in the scene it sits under the building's root.
void mapCreator::addTriggerToChangeFloor(int buildingIndex, int floorIndex)
{
    const auto floor = floorAt(buildingIndex, floorIndex);
    if (!floor) return;
    // Names use the number stored in the floor, which counts from 0, and not the index passed in.
    const std::string number = std::to_string(floor->floorNumber);
    const std::string name =
        "Trigger To Change Floor " + number + "-" + std::to_string(floor->triggerToChangeFloorList.size() + 1);
    const Ref<SceneObject> trigger = placeTrigger(triggerToChangeFloorPrefab, floor->currentFloorParent,
                                                  "Trigger Parent Floor " + number, buildingList[buildingIndex], name);
    if (!trigger) return;
    aimTriggerAtCreator(trigger, floor->floor);
    floor->triggerToChangeFloorList.add(trigger);
}

void mapCreator::removeTriggerToChangeFloor(int buildingIndex, int floorIndex, int triggerIndex)
{
    if (const auto floor = floorAt(buildingIndex, floorIndex))
        removeTrigger(floor->triggerToChangeFloorList, triggerIndex, floor->currentFloorParent);
}

// The floor is held by a shared pointer throughout the loop, while each removal looks it up again
// by index.
void mapCreator::removeTriggerToChangeFloorList(int buildingIndex, int floorIndex)
{
    const auto floor = floorAt(buildingIndex, floorIndex);
    if (!floor) return;
    while (!floor->triggerToChangeFloorList.empty())
        removeTriggerToChangeFloor(buildingIndex, floorIndex, floor->triggerToChangeFloorList.size() - 1);
}

// Adds a trigger that carries its building and floor in a buildingAndFloorObjectInfoSystem
// component, rather than calling the creator through an event. Without that component the trigger
// is still placed and listed.
void mapCreator::addTriggerToDynamicObject(int buildingIndex, int floorIndex)
{
    const auto floor = floorAt(buildingIndex, floorIndex);
    if (!floor) return;
    const auto& building = buildingList[buildingIndex];
    // The closing number counts over the whole building, because the list belongs to the building:
    // if the first trigger is on Floor-000 and the next on Floor-001, they end in 1 and 2.
    const std::string name = "Trigger Dynamic Object-" + building->Name + "-" + floor->Name + " " +
                             std::to_string(building->triggerForDynamicObjectsList.size() + 1);
    const Ref<SceneObject> trigger =
        placeTrigger(triggerToChangeDynamicObjectPrefab, building->triggerToChangeDynamicObjectsParent,
                     "Trigger Dynamic Objects " + building->Name, building, name);
    if (!trigger) return;
    if (const auto info = trigger->getComponent<buildingAndFloorObjectInfoSystem>())
        info->setBuildingFloorInfo(building->buildingMapParent, floor->floor ? floor->floor->transform() : nullptr,
                                   this);
    building->triggerForDynamicObjectsList.add(trigger);
}

// Takes no floor index, since triggers of all floors share the building's list and one parent.
void mapCreator::removeTriggerToDynamicObject(int buildingIndex, int triggerIndex)
{
    if (!buildingList.hasIndex(buildingIndex)) return;
    const auto& building = buildingList[buildingIndex];
    removeTrigger(building->triggerForDynamicObjectsList, triggerIndex, building->triggerToChangeDynamicObjectsParent);
}

void mapCreator::removeTriggerToDynamicObjectList(int buildingIndex)
{
    if (!buildingList.hasIndex(buildingIndex)) return;
    while (!buildingList[buildingIndex]->triggerForDynamicObjectsList.empty())
        removeTriggerToDynamicObject(buildingIndex,
                                     buildingList[buildingIndex]->triggerForDynamicObjectsList.size() - 1);
}

// Does for one floor what enableOrDisableBuilding does for a whole building; floorEnabled is not
// changed.
void mapCreator::enableOrDisableAllFloorParts(bool state, int buildingIndex, int floorIndex)
{
    if (!buildingList.hasIndex(buildingIndex)) return;
    const auto& floors = buildingList[buildingIndex]->buildingFloorsList;
    if (!floors.hasIndex(floorIndex)) return;
    for (const auto& tile : floors[floorIndex]->mapTileBuilderList)
        if (tile) tile->mapPartEnabled = state;
}

// Looks the tile up in mapTileBuilderList, so mapPartIndex must be the slot that the part has in
// both lists.
void mapCreator::enableOrDisableFloorPart(bool state, int buildingIndex, int floorIndex, int mapPartIndex)
{
    if (!buildingList.hasIndex(buildingIndex)) return;
    const auto& floors = buildingList[buildingIndex]->buildingFloorsList;
    if (!floors.hasIndex(floorIndex)) return;
    const auto& tiles = floors[floorIndex]->mapTileBuilderList;
    if (tiles.hasIndex(mapPartIndex) && tiles[mapPartIndex]) tiles[mapPartIndex]->mapPartEnabled = state;
}

// Uses the creator's mapPart3dHeight for each tile it visits, so the generated meshes share one
// height.
void mapCreator::generateMapPart3dMesh()
{
    forEachTileOfClosedFloors([&](const Ref<mapTileBuilder>& tile) { tile->generateMapPart3dMesh(mapPart3dHeight); });
}

void mapCreator::removeMapPart3dMesh()
{
    forEachTileOfClosedFloors([](const Ref<mapTileBuilder>& tile) { tile->removeMapPart3dMesh(); });
}

// Applies the current mapPart3dOffset to tiles of closed floors; call it after changing the
// offset, as nothing else here passes it on.
void mapCreator::updateMapPart3dMeshPosition()
{
    forEachTileOfClosedFloors(
        [&](const Ref<mapTileBuilder>& tile) { tile->updateMapPart3dMeshPosition(mapPart3dOffset); });
}

void mapCreator::enableOrDisableMapPart3dMesh(bool state)
{
    forEachTileOfClosedFloors([&](const Ref<mapTileBuilder>& tile) { tile->enableOrDisableMapPart3dMesh(state); });
}

// Flips the creator's flag and then writes the result to tiles on all floors, open ones included.
// This overrides states set floor by floor: if the flag was false, a floor set to false by hand
// becomes true as well.
void mapCreator::setGenerate3dMapPartMeshState()
{
    generate3dMapPartMesh = !generate3dMapPartMesh;
    for (const auto& building : buildingList)
        for (const auto& floor : building->buildingFloorsList)
            for (const auto& tile : floor->mapTileBuilderList)
                if (tile) tile->setGenerate3dMapPartMeshState(generate3dMapPartMesh);
}

// Sets the tiles of one floor and leaves the creator's own generate3dMapPartMesh alone, so the
// next flip of that flag replaces this state.
void mapCreator::setGenerate3dMapPartMeshStateToFloor(bool state, int buildingIndex, int floorIndex)
{
    if (!buildingList.hasIndex(buildingIndex)) return;
    const auto& floors = buildingList[buildingIndex]->buildingFloorsList;
    if (!floors.hasIndex(floorIndex)) return;
    for (const auto& tile : floors[floorIndex]->mapTileBuilderList)
        if (tile) tile->setGenerate3dMapPartMeshState(state);
}

// Takes the icon types from the player's map; a null map keeps the current ones.
void mapCreator::setMapIconTypes(Ref<mapSystem> playerMap)
{
    if (playerMap) mapIconTypes = playerMap->mapIconTypes;
}

void mapCreator::updateMapObjectInformationMapSystem()
{
    for (const auto& information : findAllInScene<mapObjectInformation>(Inactive::include)) {
        // Cleared first because the lookup stops as soon as a creator is set, so without this line
        // the old reference would stay. The component's mapManager is not cleared and is searched
        // for only if it is unset.
        information->mapCreatorManager = nullptr;
        information->getCurrentMapManager();
    }
    Log::info("\n Map Object Information components in the level updated");
}

}
