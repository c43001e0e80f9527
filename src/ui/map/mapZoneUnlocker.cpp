/*
 * Keeps a copy of the map creator's tree of buildings, floors and parts, with a flag on each part
 * that tells whether it belongs to the zone. The copy is rebuilt from the scene, edited by the two
 * flag methods, and finally walked side by side with the creator to reveal the flagged parts.
 * Entries are matched by index and names are not compared, so the order must stay the same in both
 * after copying.
 */
#include "ui/map/mapZoneUnlocker.h"

#include "ui/map/mapCreator.h"
#include "ui/map/mapTileBuilder.h"

namespace Torvane {

void mapZoneUnlocker::unlockMapZone()
{
    // Quiet while the game runs: a zone that names parts the map does not have reveals the ones it has.
    const auto creator = findInScene<mapCreator>();
    if (!creator) return;
    for (int b = 0; b < buildingList.size() && b < creator->buildingList.size(); b++) {
        const auto& floors = buildingList[b]->buildingFloorsList;
        const auto& creatorFloors = creator->buildingList[b]->buildingFloorsList;
        for (int f = 0; f < floors.size() && f < creatorFloors.size(); f++) {
            // A disabled floor overrules its parts: their flags are kept but nothing on it is
            // revealed.
            if (!floors[f]->floorEnabled) continue;
            const auto& parts = floors[f]->mapPartsList;
            const auto& tiles = creatorFloors[f]->mapTileBuilderList;
            for (int p = 0; p < parts.size(); p++) {
                if (!parts[p]->mapPartEnabled) continue;
                // The tile is taken from the creator by index, not from the reference stored in
                // the part, and its slot may be empty.
                if (p < tiles.size() && tiles[p]) tiles[p]->enableMapPart();
            }
        }
    }
}

void mapZoneUnlocker::searchBuildingList()
{
    const auto creator = findInScene<mapCreator>();
    if (!creator) return;
    // Cleared only once a creator is found, so a scene without one keeps the old list. A rebuild
    // loses the zone's selection, because new parts start unflagged.
    buildingList.clear();
    for (const auto& sourceBuilding : creator->buildingList) {
        auto building = makeShared<buildingInfo>();
        building->Name = sourceBuilding->Name;
        for (const auto& sourceFloor : sourceBuilding->buildingFloorsList) {
            auto floor = makeShared<floorInfo>();
            floor->Name = sourceFloor->Name;
            floor->floorEnabled = sourceFloor->floorEnabled;
            for (const auto& tile : sourceFloor->mapTileBuilderList) {
                auto part = makeShared<mapPartInfo>();
                if (tile) {
                    part->mapPartName = tile->mapPartName;
                    part->mapTileBuilderManager = tile;
                } else {
                    Log::warning("Warning, map tile builder component not found, make sure to use the button Set All "
                                 "Buildings Info or Get All Floor parts in every building in the Map Creator "
                                 "inspector, too assign the elements needed to the map system");
                }
                // Added even when the tile is missing, to keep the indexes aligned: if tile 1 of 3
                // is empty, the last part must still be entry 2.
                floor->mapPartsList.add(part);
            }
            building->buildingFloorsList.add(floor);
        }
        buildingList.add(building);
    }
}

void mapZoneUnlocker::enableOrDisableAllFloorParts(bool state, int buildingIndex, int floorIndex)
{
    if (!buildingList.hasIndex(buildingIndex)) return;
    const auto& floors = buildingList[buildingIndex]->buildingFloorsList;
    if (!floors.hasIndex(floorIndex)) return;
    // Changes the flags only; the map itself stays as it is until the zone is unlocked.
    for (const auto& part : floors[floorIndex]->mapPartsList) part->mapPartEnabled = state;
}

void mapZoneUnlocker::enableOrDisableMapPartsRange(bool state, int buildingIndex, int floorIndex)
{
    if (!buildingList.hasIndex(buildingIndex)) return;
    const auto& floors = buildingList[buildingIndex]->buildingFloorsList;
    if (!floors.hasIndex(floorIndex)) return;
    // The bounds are floats and are rounded to the nearest whole number; in the default rounding
    // mode halves go to the even one, so 2.5 gives 2 and 3.5 gives 4.
    const int first = int(std::nearbyint(initialIndex));
    const int last = int(std::nearbyint(finalIndex));
    const auto& parts = floors[floorIndex]->mapPartsList;
    // The end is exclusive: bounds 2 and 5 select parts 2, 3 and 4. Parts outside the range are
    // cleared whatever the state, so ranges do not add up over several calls, and a false state
    // clears the whole floor.
    for (int index = 0; index < parts.size(); index++)
        parts[index]->mapPartEnabled = index >= first && index < last ? state : false;
}

}
