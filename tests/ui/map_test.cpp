#include "damage/applying/applyDamage.h"
#include "support/testing.h"
#include "ui/map/mapCreator.h"
#include "ui/map/mapObjectInformation.h"
#include "ui/map/mapTileBuilder.h"
#include "ui/map/system/mapSystem.h"

namespace Torvane {
namespace {

TEST(MapTiles, EarClippingGivesTheTrianglesInClockwiseOrderAndStopsOnABadOutline)
{
    const struct {
        List<Vec2> points;
        List<int> triangles;
    } cases[] = {
        {{{0, 0}, {1, 0}, {0, 1}}, {1, 0, 2}},
        {{{0, 0}, {0, 1}, {1, 0}}, {1, 2, 0}},
        {{{0, 0}, {1, 0}, {1, 1}, {0, 1}}, {3, 2, 1, 1, 0, 3}},
        {{{0, 0}, {0, 1}, {1, 1}, {1, 0}}, {0, 1, 2, 2, 3, 0}},
        {{{0, 0}, {1, 0}}, {}},
        {{{0, 0}, {1, 0}, {2, 0}}, {}},
        // A repeated vertex blocks every ear that touches it: the budget runs out, unreversed.
        {{{0, 0}, {1, 0}, {1, 0}, {1, 1}, {0, 1}}, {3, 4, 0}},
    };
    for (const auto& [points, triangles] : cases) EXPECT_EQ(TVN_Triangulator_Utils(points).Triangulate(), triangles);
}

class CityMap : public testing::Test {
protected:
    CityMap()
    {
        world.loadScene("AI to hide and get on vehicles Demo");
        world.run(0.3s);
        creator = findInScene<mapCreator>();
        map = findInScene<mapSystem>();
    }

    Shared<mapSystem::mapObjectInfo> recordOf(Ref<SceneObject> object) const
    {
        return map->mapObjects.find([&](const auto& record) { return record->mapObject == object; });
    }

    int recordsOf(Ref<SceneObject> object) const
    {
        int count = 0;
        for (const auto& record : map->mapObjects) count += record->mapObject == object;
        return count;
    }

    TestWorld world;
    Ref<mapCreator> creator;
    Ref<mapSystem> map;
};

// Every scene that the player walks in has a map: the minimap and the compass are up at the start, and nothing warns.
TEST(SceneMaps, EachPlayableSceneHasAMapWithItsMinimapAndCompass)
{
    for (const char* scene : {"Training Ground", "Quiet Yard"}) {
        SCOPED_TRACE(scene);
        TestWorld world;
        world.loadScene(scene);
        world.run(0.5s);
        const Ref<mapSystem> map = findInScene<mapSystem>();
        ASSERT_TRUE(map);
        EXPECT_TRUE(map->mapEnabled);
        EXPECT_TRUE(findInScene<mapCreator>());
        EXPECT_TRUE(findObject("Map/Map Window"));
        EXPECT_TRUE(findObject("Map/Compass"));
        EXPECT_FALSE(world.logged("no map creator was found"));
    }
}

TEST_F(CityMap, TheCreatorBuildsItsTilesAndRegistersThePlayersMapOnce)
{
    ASSERT_TRUE(creator && map);
    ASSERT_TRUE(map->mapEnabled);
    EXPECT_EQ(creator->getBuldingIndexByName("City"), 0);
    EXPECT_EQ(creator->getBuldingIndexByName("city"), -1);

    const auto& floor = creator->buildingList[0]->buildingFloorsList[0];
    ASSERT_GT(floor->mapTileBuilderList.size(), 3);
    for (int index = 0; index < floor->mapTileBuilderList.size(); index++) {
        const auto& tile = floor->mapTileBuilderList[index];
        EXPECT_EQ(tile->mapPartIndex, index);
        EXPECT_TRUE(tile->mapTileCreated);
        ASSERT_TRUE(tile->mainMeshRenderer);
        EXPECT_EQ(tile->mapTileRenderer->layer(), Layers::indexOf("map"));
    }

    // Registered by the player registry and by the map itself: one entry, with the newer map.
    EXPECT_EQ(creator->mapSystemInfoList.size(), 1);
    creator->addNewPlayer(map, map->player, false);
    EXPECT_EQ(creator->mapSystemInfoList.size(), 1);
    EXPECT_EQ(creator->mapSystemInfoList[0]->Name, "Player 1");
}

TEST_F(CityMap, AnObjectRegisteredTwiceKeepsOneRecordAndLeavesWithItsCompassIconWhenDestroyed)
{
    const Ref<SceneObject> crate = world.build("position: [5, 0, 5]");
    creator->addMapObject(crate, {.typeName = "Objective", .buildingIndex = 0});
    const auto first = recordOf(crate);
    ASSERT_TRUE(first && first->mapIcon && first->compassIcon);
    const Ref<RectTransform> firstIcon = first->mapIcon;

    creator->addMapObject(crate, {.typeName = "Objective", .offset = {0, 3, 0}, .buildingIndex = 0});
    world.step();
    EXPECT_EQ(recordsOf(crate), 1);
    EXPECT_FALSE(firstIcon);
    EXPECT_TRUE(recordOf(crate)->mapIcon);
    EXPECT_EQ(recordOf(crate)->offset, Vec3::zero);  // the first registration's values stay
    int compassIcons = 0;
    for (const auto& icon : map->compassIconList) compassIcons += icon->iconTargetTransform == crate->transform();
    EXPECT_EQ(compassIcons, 1);

    destroy(crate);
    world.step(2);
    EXPECT_EQ(recordsOf(crate), 0);
    EXPECT_FALSE(map->compassIconList.any([](const auto& icon) { return !icon->iconTargetTransform; }));
}

TEST_F(CityMap, AnUnknownIconTypeLeavesARecordWithoutIconThatIsReportedEachStep)
{
    const Ref<SceneObject> thing = world.build("name: Odd Thing");
    creator->addMapObject(thing, {.typeName = "No Such Type"});
    ASSERT_TRUE(recordOf(thing));
    EXPECT_FALSE(recordOf(thing)->mapIcon);
    world.step(2);
    EXPECT_TRUE(world.logged("Map Icon for object No Such Type wasn't found"));
}

TEST_F(CityMap, AGunmansIconGoesWhenHeFalls)
{
    const Ref<SceneObject> gunman =
        map->mapObjects.find([](const auto& record) { return record->typeName == "Enemy"; })->mapObject;
    ASSERT_TRUE(gunman);
    applyDamage::killCharacter(gunman);
    world.run(0.5s);
    EXPECT_EQ(recordsOf(gunman), 0);
}

TEST_F(CityMap, FloorsAreFoundByHeightAndBrowsingStopsAtTheEnds)
{
    // A second floor at the same height as the first: the earlier one wins the tie.
    auto upper = makeShared<mapSystem::floorInfo>();
    upper->Name = "Roof";
    upper->floorNumber = 1;
    upper->floor = map->floors[0]->floor;
    map->floors.add(upper);
    EXPECT_EQ(map->getClosestFloorToPlayer(), 0);

    map->currentFloorIndex = 0;
    map->checkPrevoiusFloor();
    EXPECT_EQ(map->currentFloorIndex, 0);
    map->checkNextFloor();
    EXPECT_EQ(map->currentFloorIndex, 1);
    EXPECT_EQ(map->currentFloorNumber, 1);
    map->checkNextFloor();
    EXPECT_EQ(map->currentFloorIndex, 1);
}

}
}

namespace Torvane {
namespace {

TEST_F(CityMap, The3dViewBlendsToItsPerspectiveAndBackToTheFlatMap)
{
    map->map3dEnabled = true;
    map->zoomWhenOpen3d = 60;
    map->openOrCloseMap(true);
    world.run(1.5s);

    map->set2dOr3ddMapView(false);
    EXPECT_FALSE(map->mapViewIn2dActive);
    world.run(2.5s);
    const Mat4 wanted = Mat4::perspective(60, map->aspect, map->near, map->far);
    EXPECT_NEAR(map->mainMapCamera->projectionMatrix()(0, 0), wanted(0, 0), 1e-4f);
    EXPECT_FALSE(map->changingCameraSize);

    // Closing the map while in 3D returns to the flat map at once, which then shrinks to the minimap's size.
    map->openOrCloseMap(false);
    EXPECT_TRUE(map->mapViewIn2dActive);
    world.run(1.5s);
    const Mat4 flat = Mat4::orthographic(-map->aspect * map->zoomWhenClose, map->aspect * map->zoomWhenClose,
                                         -map->zoomWhenClose, map->zoomWhenClose, map->near, map->far);
    EXPECT_NEAR(map->mainMapCamera->projectionMatrix()(0, 0), flat(0, 0), 1e-4f);

    const Mat4 half = mapSystem::MatrixLerp(Mat4::identity, Mat4::scale({3, 3, 3}), 0.5f);
    EXPECT_FLOAT_EQ(half(0, 0), 2);
    EXPECT_FLOAT_EQ(mapSystem::MatrixLerp(Mat4::identity, Mat4::scale({3, 3, 3}), 2)(1, 1), 3);
}

}
}

namespace Torvane {
namespace {

TEST(MapAuthoring, ANewBuildingComesWithItsContentAFirstFloorAndAFirstPartThatTakesVertices)
{
    TestWorld world;
    const auto creator = world.build<mapCreator>("name: Map Creator\ncomponents: {mapCreator: {mapLayer: map}}");
    creator->addNewBuilding();
    creator->addNewFloor(0);
    ASSERT_EQ(creator->buildingList.size(), 1);
    const auto& building = creator->buildingList[0];
    EXPECT_EQ(building->Name, "Building-001");
    EXPECT_EQ(building->buildingFloorsParent->object()->name(), "Building Content");
    ASSERT_EQ(building->buildingFloorsList.size(), 2);
    EXPECT_EQ(building->buildingFloorsList[1]->Name, "Floor-001");
    EXPECT_EQ(building->buildingFloorsList[1]->floorNumber, 1);

    const auto& part = building->buildingFloorsList[0]->mapTileBuilderList[0];
    EXPECT_EQ(part->object()->name(), "001");
    EXPECT_EQ(part->object()->layer(), Layers::indexOf("map"));
    part->addNewVertex(-1);
    part->addNewVertex(-1);
    part->addNewVertex(0);
    ASSERT_EQ(part->verticesPosition.size(), 3);
    EXPECT_EQ(part->verticesPosition[1]->object()->name(), "002");
    EXPECT_EQ(part->verticesPosition[1]->localPosition(), Vec3(2, 2, 0));  // inserted after the first

    creator->removeBuilding(0);
    world.step();
    EXPECT_TRUE(creator->buildingList.empty());
    EXPECT_EQ(creator->transform()->childCount(), 0);
}

}
}

namespace Torvane {
namespace {

TEST_F(CityMap, AnUndiscoveredPartWithoutLabelsTakesItsColourBackWhenDiscovered)
{
    const auto tile = world.build<mapTileBuilder>(R"(
        rotation: [90, 0, 0]
        components:
          mapTileBuilder: {mapPartEnabled: false, useOtherColorIfMapPartDisabled: true,
                           colorIfMapPartDisabled: "#000000", mapPartMaterialColor: "#ff0000"}
        children:
          "001": {position: [0, 0, 0]}
          "002": {position: [2, 0, 0]}
          "003": {position: [2, 2, 0]})");
    tile->mapManager = creator;
    tile->getVerticesFromChildren();
    tile->createMapTileElement();
    ASSERT_TRUE(tile->mainMeshRenderer);
    EXPECT_EQ(tile->mainMeshRenderer->material()->color(), Color::black);
    EXPECT_TRUE(tile->mapTileRenderer->activeSelf());

    tile->enableMapPart();
    EXPECT_TRUE(tile->mapPartEnabled);
    EXPECT_EQ(tile->mainMeshRenderer->material()->color(), Color(1, 0, 0, 1));
}

TEST_F(CityMap, AFloorOrBuildingOutsideTheListsIsSkippedWithAWarning)
{
    creator->setFloorActiveState(0, 99, true);
    creator->setCurrentFloorByFloorIndex(7, 0);
    creator->setCurrentFloorByFloorNumber(7, 0);
    EXPECT_TRUE(world.logged("is outside the map creator's list"));
    map->getMapObjectInfo(999);
    EXPECT_TRUE(world.logged("WARNING: no map icon at position 999 of the map"));
}

}
}

namespace Torvane {
namespace {

TEST_F(CityMap, ADoorShownUnderAnotherTypeKeepsItsOwnAndOneNeverRegisteredStaysOff)
{
    const Ref<SceneObject> gate = world.build(R"(
        name: Gate
        position: [5, 0, 5]
        components: {mapObjectInformation: {typeName: Objective}})");
    const Ref<SceneObject> shed = world.build(R"(
        name: Shed
        components: {mapObjectInformation: {typeName: Objective, activateAtStart: false}})");
    world.step(2);
    const Ref<mapObjectInformation> information = gate->getComponent<mapObjectInformation>();
    ASSERT_TRUE(information->mapCreatorManager);

    information->addMapObject("Beacon");
    EXPECT_EQ(recordOf(gate)->typeName, "Beacon");
    EXPECT_EQ(information->typeName, "Objective");
    information->createMapIconInfo();
    EXPECT_EQ(recordOf(gate)->typeName, "Objective");

    // Its map creator was never looked up.
    shed->getComponent<mapObjectInformation>()->addMapObject("Beacon");
    EXPECT_FALSE(recordOf(shed));
}

TEST_F(CityMap, RemovingAMarkRecordTakesItsObjectWhateverTypeTheMapsOwnMarksHave)
{
    map->markIconTypeName = "Flag";
    const struct {
        const char* type;
        bool objectStays;
    } cases[] = {{"Mark", false}, {"Objective", true}};
    for (const auto& [type, objectStays] : cases) {
        SCOPED_TRACE(type);
        const Ref<SceneObject> pin = world.build("name: Pin");
        creator->addMapObject(pin, {.typeName = type});
        ASSERT_TRUE(recordOf(pin));
        map->removeMapObject(pin, false);
        world.step();
        EXPECT_EQ(static_cast<bool>(pin), objectStays);
        if (pin) EXPECT_FALSE(recordOf(pin));
    }
}

// The map's floor index is brought inside the creator's lists only when the map took its buildings from the creator.
TEST_F(CityMap, AMapGivenItsFloorsKeepsItsFloorIndexAndOneThatSearchesForThemIsBroughtInside)
{
    const struct {
        bool floorsGiven;
        int floorIndexAfterSetUp;
    } cases[] = {{true, 3}, {false, 0}};
    for (const auto& [floorsGiven, floorIndexAfterSetUp] : cases) {
        SCOPED_TRACE(floorsGiven);
        const auto other = world.build<mapSystem>(R"(
            components:
              mapSystem: {mapEnabled: true, changeFloorWithTriggers: false, searchBuildingListIfNotAssigned: true})");
        other->mapCreatorManager = creator;
        if (floorsGiven) other->floors = map->floors;
        other->currentFloorIndex = 3;
        world.step();
        EXPECT_TRUE(other->mapInitialized);
        EXPECT_EQ(other->currentFloorIndex, floorIndexAfterSetUp);
    }
}

TEST_F(CityMap, BrowsingBuildingsIn3dKeepsTheBuildingIn3dAndPlacesThePivotAtItsCameraPoint)
{
    map->map3dEnabled = true;
    map->zoomWhenOpen3d = 60;
    map->openOrCloseMap(true);
    world.run(1.5s);
    map->set2dOr3ddMapView(false);
    world.run(2.5s);
    ASSERT_FALSE(map->mapViewIn2dActive);

    const Ref<SceneObject> pivot = world.build("name: Pivot");
    const Ref<SceneObject> viewPoint = world.build("name: View Point\nposition: [40, 0, -30]");
    map->mapSystemPivotTransform = pivot->transform();
    const auto& building = map->buildingList[map->currentBuildingIndex];
    building->useCameraPositionOnMapMenu = true;
    building->cameraPositionOnMapMenu = viewPoint->transform();
    const Ref<SceneObject> floor = creator->buildingList[0]->buildingFloorsList[map->currentFloorIndex]->floor;
    const Ref<SceneObject> gate = world.build("position: [5, 0, 5]");
    creator->addMapObject(gate, {.typeName = "Objective", .buildingIndex = 0});

    // At the last building: the same one is shown again, as it is in 3D.
    map->checkNextBuilding();
    EXPECT_FALSE(floor->activeSelf());
    EXPECT_TRUE(recordOf(gate)->canBeShowTemporaly);
    EXPECT_EQ(pivot->transform()->position(), Vec3(40, 0, -30));
    EXPECT_EQ(map->mapCamera->transform()->localPosition(), Vec3::up * map->cameraOffset.y);
    for (const auto& storey : creator->buildingList[0]->buildingFloorsList)
        if (storey->mapPart3dMeshesParent) EXPECT_TRUE(storey->mapPart3dMeshesParent->object()->activeSelf());
}

}
}

namespace Torvane {
namespace {

// In 3D the rig hangs above the pivot that is moved, so the re-centring runs its whole second and ends on the player.
TEST_F(CityMap, RecentringThe3dViewBringsThePivotRightOntoThePlayer)
{
    map->map3dEnabled = true;
    map->zoomWhenOpen3d = 60;
    const Ref<SceneObject> pivot = world.build("name: Pivot\nchildren: {Tilt: {}}");
    map->mapSystemPivotTransform = pivot->transform();
    map->mapSystemCameraTransform = pivot->transform()->child(0);
    map->openOrCloseMap(true);
    world.run(1.5s);
    map->set2dOr3ddMapView(false);
    world.run(2.5s);
    ASSERT_EQ(map->mapCamera->transform()->parent(), map->mapSystemCameraTransform);

    const Vec3 target = map->player->transform()->position();
    pivot->transform()->setPosition(target + Vec3(30, 0, 0));
    map->recenterCameraPosition();
    world.run(1.2s);
    EXPECT_LT(Vec3::distance(pivot->transform()->position(), target), 0.001f);
}

}
}
