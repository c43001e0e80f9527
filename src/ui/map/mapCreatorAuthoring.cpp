// The map creator's design-time tools: they build and change the scene's map data.
#include "ui/map/mapCreator.h"
#include "ui/map/mapObjectInformation.h"
#include "ui/map/mapTileBuilder.h"

namespace Torvane {

namespace {

std::string threeDigits(int number)
{
    char text[16];
    std::snprintf(text, sizeof text, "%03d", number);
    return text;
}

Ref<SceneObject> childObject(const std::string& name, Ref<Transform> parent)
{
    const Ref<SceneObject> created = createObject(name);
    if (parent) created->transform()->setParent(parent);
    created->transform()->setLocalPosition(Vec3::zero);
    created->transform()->setLocalRotation(Quat::identity);
    return created;
}

}

template <class Visit> void mapCreator::forEachTileOfClosedFloors(Visit visit)
{
    for (const auto& building : buildingList)
        for (const auto& floor : building->buildingFloorsList)
            if (!floor->floorEnabled)
                for (const auto& tile : floor->mapTileBuilderList)
                    if (tile) visit(tile);
}

void mapCreator::addNewBuilding()
{
    auto building = makeShared<buildingInfo>();
    building->Name = "Building-" + threeDigits(buildingList.size() + 1);
    const Ref<SceneObject> root = childObject(building->Name, transform());
    building->buildingMapParent = root->transform();
    building->buildingFloorsParent = childObject("Building Content", root->transform())->transform();
    building->buildingMapEnabled = true;
    buildingList.add(building);
    addNewFloor(buildingList.size() - 1);
}

void mapCreator::renameBuilding(int buildingIndex)
{
    if (!buildingList.hasIndex(buildingIndex)) return;
    const auto& building = buildingList[buildingIndex];
    if (building->buildingMapParent) building->buildingMapParent->object()->setName(building->Name);
}

void mapCreator::removeBuilding(int buildingIndex)
{
    if (!buildingList.hasIndex(buildingIndex)) return;
    if (const auto& root = buildingList[buildingIndex]->buildingMapParent) destroy(root->object());
    buildingList.removeAt(buildingIndex);
}

void mapCreator::removeAllBuildings()
{
    while (!buildingList.empty()) removeBuilding(buildingList.size() - 1);
}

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

void mapCreator::addNewFloor(int buildingIndex)
{
    if (!buildingList.hasIndex(buildingIndex)) return;
    const auto& building = buildingList[buildingIndex];
    auto floor = makeShared<floorInfo>();
    floor->floorNumber = building->buildingFloorsList.size();
    floor->Name = "Floor-" + threeDigits(floor->floorNumber);
    floor->floorEnabled = true;
    floor->floor = childObject(floor->Name, building->buildingFloorsParent);
    floor->currentFloorParent = floor->floor->transform();
    building->buildingFloorsList.add(floor);
    addNewMapPart(buildingIndex, building->buildingFloorsList.size() - 1);
}

void mapCreator::renameFloor(int buildingIndex, int floorIndex)
{
    if (!buildingList.hasIndex(buildingIndex)) return;
    const auto& floors = buildingList[buildingIndex]->buildingFloorsList;
    if (floors.hasIndex(floorIndex) && floors[floorIndex]->floor)
        floors[floorIndex]->floor->setName(floors[floorIndex]->Name);
}

void mapCreator::removeFloor(int buildingIndex, int floorIndex)
{
    if (!buildingList.hasIndex(buildingIndex)) return;
    auto& floors = buildingList[buildingIndex]->buildingFloorsList;
    if (!floors.hasIndex(floorIndex)) return;
    if (floors[floorIndex]->floor) destroy(floors[floorIndex]->floor);
    for (const auto& trigger : floors[floorIndex]->triggerToChangeFloorList)
        if (trigger) destroy(trigger);
    floors.removeAt(floorIndex);
}

void mapCreator::removeAllFloors(int buildingIndex)
{
    if (!buildingList.hasIndex(buildingIndex)) return;
    while (!buildingList[buildingIndex]->buildingFloorsList.empty())
        removeFloor(buildingIndex, buildingList[buildingIndex]->buildingFloorsList.size() - 1);
}

void mapCreator::addNewMapPart(int buildingIndex, int floorIndex)
{
    if (!buildingList.hasIndex(buildingIndex)) return;
    const auto& floors = buildingList[buildingIndex]->buildingFloorsList;
    if (!floors.hasIndex(floorIndex) || !floors[floorIndex]->floor) return;
    const auto& floor = floors[floorIndex];

    const Ref<SceneObject> part = childObject(threeDigits(floor->mapPartsList.size() + 1), floor->floor->transform());
    part->transform()->setLocalRotation(Quat::euler(90, 0, 0));
    if (const int layer = Layers::indexOf(mapLayer); layer >= 0) part->setLayer(layer);
    const auto tile = part->addComponent<mapTileBuilder>();
    tile->mapManager = this;
    tile->mapPartParent = floor->floor->transform();
    tile->mapPartBuildingIndex = buildingIndex;
    tile->mapPartFloorIndex = floorIndex;
    tile->mapPartIndex = floor->mapPartsList.size();
    tile->setInternalName(part->name());
    floor->mapPartsList.add(part);
    floor->mapTileBuilderList.add(tile);
}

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

void mapCreator::removeMapPart(int buildingIndex, int floorIndex, int mapPartIndex)
{
    if (!buildingList.hasIndex(buildingIndex)) return;
    const auto& floors = buildingList[buildingIndex]->buildingFloorsList;
    if (!floors.hasIndex(floorIndex)) return;
    const auto& floor = floors[floorIndex];
    if (!floor->mapPartsList.hasIndex(mapPartIndex)) return;
    if (floor->mapPartsList[mapPartIndex]) destroy(floor->mapPartsList[mapPartIndex]);
    floor->mapPartsList.removeAt(mapPartIndex);
    if (floor->mapTileBuilderList.hasIndex(mapPartIndex)) floor->mapTileBuilderList.removeAt(mapPartIndex);
}

void mapCreator::removeMapPart(Ref<SceneObject> mapPart)
{
    for (int building = 0; building < buildingList.size(); building++)
        for (int floor = 0; floor < buildingList[building]->buildingFloorsList.size(); floor++) {
            const int index = buildingList[building]->buildingFloorsList[floor]->mapPartsList.indexOf(mapPart);
            if (index >= 0) return removeMapPart(building, floor, index);
        }
}

void mapCreator::removeAllMapParts(int buildingIndex, int floorIndex)
{
    if (!buildingList.hasIndex(buildingIndex)) return;
    const auto& floors = buildingList[buildingIndex]->buildingFloorsList;
    if (!floors.hasIndex(floorIndex)) return;
    while (!floors[floorIndex]->mapPartsList.empty())
        removeMapPart(buildingIndex, floorIndex, floors[floorIndex]->mapPartsList.size() - 1);
}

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

void mapCreator::enableOrDisableAllFloorParts(bool state, int buildingIndex, int floorIndex)
{
    if (!buildingList.hasIndex(buildingIndex)) return;
    const auto& floors = buildingList[buildingIndex]->buildingFloorsList;
    if (!floors.hasIndex(floorIndex)) return;
    for (const auto& tile : floors[floorIndex]->mapTileBuilderList)
        if (tile) tile->mapPartEnabled = state;
}

void mapCreator::enableOrDisableFloorPart(bool state, int buildingIndex, int floorIndex, int mapPartIndex)
{
    if (!buildingList.hasIndex(buildingIndex)) return;
    const auto& floors = buildingList[buildingIndex]->buildingFloorsList;
    if (!floors.hasIndex(floorIndex)) return;
    const auto& tiles = floors[floorIndex]->mapTileBuilderList;
    if (tiles.hasIndex(mapPartIndex) && tiles[mapPartIndex]) tiles[mapPartIndex]->mapPartEnabled = state;
}

void mapCreator::generateMapPart3dMesh()
{
    forEachTileOfClosedFloors([&](const Ref<mapTileBuilder>& tile) { tile->generateMapPart3dMesh(mapPart3dHeight); });
}

void mapCreator::removeMapPart3dMesh()
{
    forEachTileOfClosedFloors([](const Ref<mapTileBuilder>& tile) { tile->removeMapPart3dMesh(); });
}

void mapCreator::updateMapPart3dMeshPosition()
{
    forEachTileOfClosedFloors(
        [&](const Ref<mapTileBuilder>& tile) { tile->updateMapPart3dMeshPosition(mapPart3dOffset); });
}

void mapCreator::enableOrDisableMapPart3dMesh(bool state)
{
    forEachTileOfClosedFloors([&](const Ref<mapTileBuilder>& tile) { tile->enableOrDisableMapPart3dMesh(state); });
}

void mapCreator::setGenerate3dMapPartMeshState()
{
    generate3dMapPartMesh = !generate3dMapPartMesh;
    for (const auto& building : buildingList)
        for (const auto& floor : building->buildingFloorsList)
            for (const auto& tile : floor->mapTileBuilderList)
                if (tile) tile->setGenerate3dMapPartMeshState(generate3dMapPartMesh);
}

void mapCreator::setGenerate3dMapPartMeshStateToFloor(bool state, int buildingIndex, int floorIndex)
{
    if (!buildingList.hasIndex(buildingIndex)) return;
    const auto& floors = buildingList[buildingIndex]->buildingFloorsList;
    if (!floors.hasIndex(floorIndex)) return;
    for (const auto& tile : floors[floorIndex]->mapTileBuilderList)
        if (tile) tile->setGenerate3dMapPartMeshState(state);
}

void mapCreator::setMapIconTypes(Ref<mapSystem> playerMap)
{
    if (playerMap) mapIconTypes = playerMap->mapIconTypes;
}

void mapCreator::updateMapObjectInformationMapSystem()
{
    for (const auto& information : findAllInScene<mapObjectInformation>(Inactive::include)) {
        information->mapCreatorManager = nullptr;
        information->getCurrentMapManager();
    }
    Log::info("\n Map Object Information components in the level updated");
}

}
