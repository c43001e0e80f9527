/*
 * Exercises the map from its geometry to its use in play: outlines cut into triangles, parts built
 * into flat tiles and blocks, icons, compass, floors, the 3D view, marks, triggers, zones and
 * travel stations. Three fixtures share the work: `CityMap` loads a finished scene and finds its
 * creator and map, while `MapTriggers` and `MapZones` author a small building in an otherwise bare
 * world. The creator owns buildings, floors and parts, and objects registered with it turn up as
 * records in the map's `mapObjects`, which is where most checks look. Changes show only after the
 * world has stepped, so a step or a short run stands between an action and its check.
 */
#include "core/events/eventTriggerSystem.h"
#include "damage/applying/applyDamage.h"
#include "support/testing.h"
#include "ui/map/glossaryElement.h"
#include "ui/map/mapCreator.h"
#include "ui/map/mapObjectInformation.h"
#include "ui/map/mapTileBuilder.h"
#include "ui/map/mapUISystem.h"
#include "ui/map/mapZoneUnlocker.h"
#include "ui/map/quickTravelStationSystem.h"
#include "ui/map/setMapOrientationSystem.h"
#include "ui/map/system/mapSystem.h"

namespace Torvane {
namespace {

// An outline of n corners gives n - 2 triangles, three indices each: the square gives two, six
// indices in all. Both windings of the same shape are tried, and the result is clockwise for
// either: {1, 0, 2} runs (1, 0), (0, 0), (0, 1). Fewer than three corners, or corners in a line,
// give an empty list rather than an error.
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

// A part lies in its floor's plane, turned a quarter about x. Its block stands on the outline around `center`: bottom
// (each triangle turned over), the sides, then the top; an outline whose first corner looks forward the more is
// reversed first.
TEST(MapTiles, APartsBlockStandsOnItsOutlineWithBottomSidesAndTopInThatOrder)
{
    // With n corners, index i is a bottom corner and n + i the top corner above it. The edge from
    // i to j gives j, i, n+i, n+i, n+j, j, so for n = 4 the first side is 1, 0, 4, 4, 5, 1. The
    // square has 6 indices below, 24 for its sides and 6 on top. With two corners the closing edge
    // runs back over the first one, which is why the single quad faces both ways.
    const struct {
        List<Vec2> corners;  ///< In the part's plane.
        List<std::string> orderAfterwards;
        List<int> triangles;
    } cases[] = {
        {{{0, 0}, {2, 0}, {2, 2}, {0, 2}},
         {"001", "002", "003", "004"},
         {1, 2, 3, 3, 0, 1, 1, 0, 4, 4, 5, 1, 2, 1, 5, 5, 6, 2, 3, 2, 6, 6, 7, 3, 0, 3, 7, 7, 4, 0, 7, 6, 5, 5, 4, 7}},
        {{{0, 0}, {0, 2}, {2, 2}, {2, 0}},
         {"004", "003", "002", "001"},
         {1, 2, 3, 3, 0, 1, 1, 0, 4, 4, 5, 1, 2, 1, 5, 5, 6, 2, 3, 2, 6, 6, 7, 3, 0, 3, 7, 7, 4, 0, 7, 6, 5, 5, 4, 7}},
        // Two corners: one upright quad, seen from both sides, and no flat tile.
        {{{0, 0}, {2, 0}}, {"001", "002"}, {1, 0, 2, 2, 3, 1, 0, 1, 3, 3, 2, 0}},
    };
    for (const auto& part : cases) {
        TestWorld world;
        const auto creator = world.build<mapCreator>("components: {mapCreator: {generate3dMeshesActive: true}}");
        // The quarter turn lays the children's x and y flat on the ground, so the block's height
        // is measured along the world's y. That is what the top ring's offset of (0, 1, 0) checks
        // further down.
        std::string yaml = "rotation: [90, 0, 0]\n"
                           "components: {mapTileBuilder: {generate3dMapPartMesh: true, mapPart3dHeight: 1}}\n"
                           "children:\n";
        // Corners are named from one with three digits, index 0 becoming "001". The names stay
        // with the objects, so a reversed outline shows up as a reversed list of names.
        for (int index = 0; index < part.corners.size(); ++index)
            yaml += fmt::format("  \"{:03}\": {{position: [{}, {}, 0]}}\n", index + 1, part.corners[index].x,
                                part.corners[index].y);
        const auto tile = world.build<mapTileBuilder>(yaml);
        // The part is driven by hand here: it gets its creator, which has 3D meshes switched on,
        // then reads its corners from its children, and then builds its meshes from them. Building
        // before reading would leave it no outline to work on.
        tile->mapManager = creator;
        tile->getVerticesFromChildren();
        tile->createMapTileElement();

        List<std::string> order;
        for (const auto& corner : tile->verticesPosition) order.add(corner->object()->name());
        EXPECT_EQ(order, part.orderAfterwards);
        ASSERT_TRUE(tile->mapPart3dMeshCreated && tile->mapPart3dMeshRenderer);
        const auto block = tile->mapPart3dMeshRenderer->mesh();
        EXPECT_EQ(block->triangles(), part.triangles);

        // Bottom ring then top ring, each corner where it lies relative to the block's origin at the centre.
        const List<Vec3> vertices = block->vertices();
        const int n = tile->verticesPosition.size();
        ASSERT_EQ(vertices.size(), 2 * n);
        for (int index = 0; index < n; ++index) {
            // Expected positions are taken from the corner list as it is after the build, so the
            // comparison holds for a reversed outline too. Vertices are relative to `center`: a
            // corner at (2, 0, 2) around a centre of (1, 0, 1) is stored as (1, 0, 1), with its
            // top vertex at (1, 1, 1).
            const Vec3 corner = tile->verticesPosition[index]->position() - tile->center;
            EXPECT_TRUE(Vec3::distance(vertices[index], corner) < 1e-5f) << index;
            EXPECT_TRUE(Vec3::distance(vertices[n + index], corner + Vec3(0, 1, 0)) < 1e-5f) << index;
        }
        // The flat tile exists beside the block. Four corners give it two triangles, six indices,
        // and two corners leave its mesh empty.
        EXPECT_EQ(tile->mainMeshRenderer->mesh()->triangles().size(), n == 2 ? 0 : 6);
    }
}

class CityMap : public testing::Test {
protected:
    // The world runs before the lookups so that the creator has built its tiles and the map has
    // set itself up. Both references are asserted in the first test that uses this fixture; the
    // later ones use them straight away.
    CityMap()
    {
        world.loadScene("AI to hide and get on vehicles Demo");
        world.run(0.3s);
        creator = findInScene<mapCreator>();
        map = findInScene<mapSystem>();
    }

    // Gives the record found for the object, or an empty pointer when the map has none, so it
    // serves both as a lookup and as a test for being registered. It cannot show duplicates;
    // `recordsOf` counts those.
    Shared<mapSystem::mapObjectInfo> recordOf(Ref<SceneObject> object) const
    {
        return map->mapObjects.find([&](const auto& record) { return record->mapObject == object; });
    }

    // Each comparison adds 0 or 1, so a result of 2 would mean that the object was registered
    // twice without the records being merged.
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
        // A world for each scene keeps the log and the found objects apart: a warning from the
        // first scene cannot reach the check made for the second.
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
    // The lookup by name minds the case and gives the building's position in the list, or -1 when
    // no name matches. Callers have to test for -1 before they use the result as an index.
    EXPECT_EQ(creator->getBuldingIndexByName("City"), 0);
    EXPECT_EQ(creator->getBuldingIndexByName("city"), -1);

    const auto& floor = creator->buildingList[0]->buildingFloorsList[0];
    ASSERT_GT(floor->mapTileBuilderList.size(), 3);
    for (int index = 0; index < floor->mapTileBuilderList.size(); index++) {
        const auto& tile = floor->mapTileBuilderList[index];
        // A part knows its own place in its floor's list. The two have to agree, since other code
        // names parts by building, floor and position, as `MapZones` does.
        EXPECT_EQ(tile->mapPartIndex, index);
        EXPECT_TRUE(tile->mapTileCreated);
        ASSERT_TRUE(tile->mainMeshRenderer);
        EXPECT_EQ(tile->mapTileRenderer->layer(), Layers::indexOf("map"));
    }

    // Registered by the player registry and by the map itself: one entry, with the newer map.
    EXPECT_EQ(creator->mapSystemInfoList.size(), 1);
    // Adding the same map and player again must find the existing entry. The list would otherwise
    // grow to two for one player, and its first name is still counted from one.
    creator->addNewPlayer(map, map->player, false);
    EXPECT_EQ(creator->mapSystemInfoList.size(), 1);
    EXPECT_EQ(creator->mapSystemInfoList[0]->Name, "Player 1");
}

TEST_F(CityMap, AnObjectRegisteredTwiceKeepsOneRecordAndLeavesWithItsCompassIconWhenDestroyed)
{
    const Ref<SceneObject> crate = world.build("position: [5, 0, 5]");
    // The first registration sets the record's values, here an offset of zero. The second one
    // below passes (0, 3, 0): it replaces the icon but not the offset, and adds no second compass
    // icon.
    creator->addMapObject(crate, {.typeName = "Objective", .buildingIndex = 0});
    const auto first = recordOf(crate);
    ASSERT_TRUE(first && first->mapIcon && first->compassIcon);
    // A reference tests false once its object has been destroyed, so keeping this one shows that
    // the old icon was really taken out of the scene and not merely dropped from the record.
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

    // Nobody tells the map about this. It has to notice by itself that the target has gone, and
    // drop the record and the compass icon within two steps.
    destroy(crate);
    world.step(2);
    EXPECT_EQ(recordsOf(crate), 0);
    EXPECT_FALSE(map->compassIconList.any([](const auto& icon) { return !icon->iconTargetTransform; }));
}

// An icon moves only once the direction to its target differs from the last one seen by more than 0.01, and that
// last one starts at 0: a target straight ahead leaves its icon where it was until the direction changes.
TEST_F(CityMap, ACompassIconMovesOnlyOnceItsTargetsDirectionChanges)
{
    map->usePlayerTransformOrientationOnCompassOnThirdPerson = true;
    const Ref<Transform> player = map->player->transform();
    const Vec3 P = player->position();
    const struct {
        const char* where;
        Vec3 direction;
        bool placed;
        float x;  ///< In degrees of the strip, times `compassScale`.
    } cases[] = {
        {"straight ahead", player->forward(), false, 7},
        {"to the right", player->right(), true, 90},
        {"behind", -player->forward(), true, 180},
    };
    for (const auto& each : cases) {
        const Ref<SceneObject> target = world.build("name: Target");
        target->transform()->setPosition(P + each.direction * 20);
        const Ref<SceneObject> iconObject = world.build("components: {RectTransform: {}}");
        // The starting point of (7, 7) tells an icon that was left alone from one that was placed.
        // Straight ahead the difference from the initial 0 is not above 0.01, so x stays 7; to the
        // right it becomes 90 times `compassScale`, and behind 180 times.
        iconObject->getComponent<RectTransform>()->setAnchoredPosition({7, 7});
        const auto icon = map->addCompassIcon(target, iconObject, 0, false);
        world.step(3);

        EXPECT_EQ(icon->firstValueAssigned, each.placed) << each.where;
        // Only the distance along the strip is compared, not the side, because a target exactly
        // behind may come out as 180 or -180. The scale applies to placed icons alone, since the
        // untouched 7 was never a number of degrees.
        EXPECT_NEAR(std::abs(iconObject->getComponent<RectTransform>()->anchoredPosition().x),
                    each.x * (each.placed ? map->compassScale : 1), 0.5f)
            << each.where;
        // The icon is taken off the compass before its target goes, so that the next case starts
        // with neither of them on the strip.
        map->removeCompassIcon(iconObject);
        destroy(target);
    }
}

TEST_F(CityMap, AnUnknownIconTypeLeavesARecordWithoutIconThatIsReportedEachStep)
{
    const Ref<SceneObject> thing = world.build("name: Odd Thing");
    // Registration does not fail on a type that the map lacks: the record is kept and its
    // `mapIcon` is empty. Code that walks through the records must therefore test the icon before
    // using it, as the search for a station in the cursor test does.
    creator->addMapObject(thing, {.typeName = "No Such Type"});
    ASSERT_TRUE(recordOf(thing));
    EXPECT_FALSE(recordOf(thing)->mapIcon);
    world.step(2);
    EXPECT_TRUE(world.logged("Map Icon for object No Such Type wasn't found"));
}

TEST_F(CityMap, AGunmansIconGoesWhenHeFalls)
{
    // Any record of the type "Enemy" will do, so the test does not depend on the name of a
    // character in the scene. The kill goes through the damage code, and the half second leaves
    // time for the death to reach the map.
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
    // Sharing the first floor's object makes both distances to the player equal, so the answer
    // depends on the tie alone. Index 0 shows that a later floor must be strictly closer to win.
    upper->floor = map->floors[0]->floor;
    map->floors.add(upper);
    EXPECT_EQ(map->getClosestFloorToPlayer(), 0);

    // From index 0 a step back stays at 0 and a step forward reaches 1, where the next one stops
    // as well: browsing does not wrap round. The floor number is read from the entry reached, so
    // it follows the index to 1.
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

// An icon beyond the window is held on its border, inset by `borderOffScreen`, at the off-screen size plus its extra;
// on a circular minimap it sits on the rim; zoomed out past the threshold it hides.
TEST_F(CityMap, AFarIconIsHeldOnTheBorderOrTheRimAtTheOffScreenSize)
{
    map->showOffScreenIcons = true;
    map->usingCircleMap = false;
    map->borderOffScreen = 5;
    map->iconSize = 20;
    map->offScreenIconSize = 10;
    // The great speed lets an icon reach its wanted size within the few steps run here, and the
    // great threshold below keeps the zoom from hiding it. What remains to be checked is the
    // wanted size itself.
    map->changeIconSizeSpeed = 100000;
    map->zoomToActivateIcons = 100000;
    map->showIconsByFloor = false;
    const Ref<SceneObject> far = world.build("position: [5000, 0, 5000]");
    creator->addMapObject(far, {.typeName = "Objective", .buildingIndex = 0, .extraIconSizeOnMap = 3});
    world.step(3);
    const auto record = recordOf(far);
    ASSERT_TRUE(record && record->mapIcon);
    // The border is half the window less the inset of 5 on each side. A window border of 200 by
    // 100 would hold the icon at 95 and 45; the object lies so far out on both axes that the icon
    // ends in a corner.
    const Vec2 half = map->mapWindowBorder->size() / 2 - Vec2(5, 5);
    const Vec2 p = record->mapIcon->anchoredPosition();
    EXPECT_FLOAT_EQ(std::abs(p.x), half.x);
    EXPECT_FLOAT_EQ(std::abs(p.y), half.y);
    EXPECT_TRUE(record->mapIcon->object()->activeSelf());
    // The multiplier applies to the off-screen size and not to the extra: with a multiplier of 2
    // the icon is 2 * 10 + 3 = 23 wide. On the circular map below the multiplier is left out and
    // the width is 13.
    EXPECT_NEAR(record->mapIcon->sizeDelta().x, 10 * map->currentIconSizeMultiplier + 3, 1e-3f);

    map->usingCircleMap = true;
    map->circleMapRadius = 30;
    world.step(2);
    // The rim is measured from where the map's picture is anchored, not from the window's origin,
    // so the expected distance of 30 is taken from that point.
    const Vec2 centre = map->mapRender->anchoredPosition();
    EXPECT_NEAR(Vec2::distance(record->mapIcon->anchoredPosition(), centre), 30, 1e-3f);
    EXPECT_NEAR(record->mapIcon->sizeDelta().x, 10 + 3, 1e-3f);

    // With the threshold at 0 the current zoom lies past it. The icon is switched off rather than
    // removed, so the record and its `mapIcon` stay usable.
    map->zoomToActivateIcons = 0;
    world.step(2);
    EXPECT_FALSE(record->mapIcon->object()->activeSelf());
}

TEST_F(CityMap, The3dViewBlendsToItsPerspectiveAndBackToTheFlatMap)
{
    // The 3D settings come before the map opens, and the opening is given time to finish before
    // the view changes. The 60 then serves as the angle of the perspective that the blend must end
    // on.
    map->map3dEnabled = true;
    map->zoomWhenOpen3d = 60;
    map->openOrCloseMap(true);
    world.run(1.5s);

    map->set2dOr3ddMapView(false);
    EXPECT_FALSE(map->mapViewIn2dActive);
    world.run(2.5s);
    const Mat4 wanted = Mat4::perspective(60, map->aspect, map->near, map->far);
    EXPECT_NEAR(map->mainMapCamera->projectionMatrix()(0, 0), wanted(0, 0), 1e-4f);
    // The flag drops when the blend has finished. If it were still up, the matrix compared above
    // might only be passing through the wanted value.
    EXPECT_FALSE(map->changingCameraSize);

    // Closing the map while in 3D returns to the flat map at once, which then shrinks to the minimap's size.
    map->openOrCloseMap(false);
    EXPECT_TRUE(map->mapViewIn2dActive);
    world.run(1.5s);
    // `zoomWhenClose` is half the height that the flat camera sees. The first entry of such a
    // matrix is 1 / (aspect * zoom), so an aspect of 2 and a zoom of 10 give 0.05; a camera that
    // had stopped at another size would differ there.
    const Mat4 flat = Mat4::orthographic(-map->aspect * map->zoomWhenClose, map->aspect * map->zoomWhenClose,
                                         -map->zoomWhenClose, map->zoomWhenClose, map->near, map->far);
    EXPECT_NEAR(map->mainMapCamera->projectionMatrix()(0, 0), flat(0, 0), 1e-4f);

    // Entries are blended one by one: halfway from 1 to 3 is 2. The factor is held at 1 at most,
    // so 2 gives the target's 3 and not 5, which keeps a blend that overruns its time from
    // shooting past its end.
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
    // A new building already has a floor with one part, so a single `addNewFloor` makes two
    // floors. The added one is at index 1 and called "Floor-001": floors count from 0, unlike
    // buildings and parts, whose first names end in 001.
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
    // An argument of -1 appends a corner, and any other value inserts one after that position. Two
    // appends and an insert after 0 put the new corner at position 1, where it is called "002":
    // names follow the place in the list, not the order of creation.
    part->addNewVertex(-1);
    part->addNewVertex(-1);
    part->addNewVertex(0);
    ASSERT_EQ(part->verticesPosition.size(), 3);
    EXPECT_EQ(part->verticesPosition[1]->object()->name(), "002");
    EXPECT_EQ(part->verticesPosition[1]->localPosition(), Vec3(2, 2, 0));  // inserted after the first

    // Removing the building has to take its objects along with its entry. The step lets the
    // destruction take effect before the creator's children are counted.
    creator->removeBuilding(0);
    world.step();
    EXPECT_TRUE(creator->buildingList.empty());
    EXPECT_EQ(creator->transform()->childCount(), 0);
}

}
}

namespace Torvane {
namespace {

TEST_F(CityMap, AnUndiscoveredPartWithoutLabelsKeepsItsUndiscoveredColourWhenDiscovered)
{
    // Because another colour is set for the undiscovered state, this part is drawn in black from
    // the start. Without that option an undiscovered part's tile is switched off, as the discovery
    // trigger's test shows.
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

    // The colour changes with the labels' switch, which a part without labels leaves at once.
    tile->enableMapPart();
    EXPECT_TRUE(tile->mapPartEnabled);
    EXPECT_EQ(tile->mainMeshRenderer->material()->color(), Color::black);
}

TEST_F(CityMap, AFloorOrBuildingOutsideTheListsIsSkippedWithAWarning)
{
    // The positions 99 and 7 lie past the ends of the creator's lists. Such a call has to leave a
    // message and return, so that a wrong index set in a scene does not stop the game; the map's
    // own lookup of record 999 behaves alike.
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

TEST(MapAuthoring, NumberingTheMapObjectsLeavesTheCounterOnePastTheLastID)
{
    // IDs start at 1, so three objects get 1, 2 and 3 and leave the counter at 4, while an empty
    // scene leaves it at 1. The IDs are sorted before the check because the order in which the
    // objects are visited is not part of the rule.
    for (const int objects : {0, 3}) {
        SCOPED_TRACE(objects);
        TestWorld world;
        const auto creator = world.build<mapCreator>("components: {mapCreator: {}}");
        List<Ref<mapObjectInformation>> informations;
        for (int index = 0; index < objects; index++)
            informations.add(world.build<mapObjectInformation>("components: {mapObjectInformation: {}}"));

        creator->setMapObjectInformationID();
        List<int> ids;
        for (const auto& information : informations) ids.add(information->ID);
        ids.sort();
        for (int index = 0; index < objects; index++) EXPECT_EQ(ids[index], index + 1);
        EXPECT_EQ(creator->lastMapObjectInformationIDAssigned, objects + 1);
        // Despite its name the call gives the value after the increase: with the counter at 4 it
        // returns 5.
        EXPECT_EQ(creator->getAndIncreaselastMapObjectInformationIDAssigned(), objects + 2);
    }
}

TEST(MapAuthoring, AnObjectOnABuildingOrFloorTheCreatorLacksIsPutOnFloorZeroWithNoPartsToChoose)
{
    TestWorld world;
    const auto creator = world.build<mapCreator>("name: Map Creator\ncomponents: {mapCreator: {}}");
    creator->addNewBuilding();
    creator->addNewFloor(0);
    const auto information = world.build<mapObjectInformation>(
        "components: {mapObjectInformation: {activateAtStart: false, belongToMapPart: true}}");

    struct Case {
        int building, floor;
        int floorAfter;
        List<std::string> parts;
    };
    // The order of the cases counts. The first finds its building and fills the floor names, which
    // the second, with no such building, leaves alone. The third has a building but no floor 7:
    // the index falls back to 0, yet the parts stay empty although floor 0 has a part "001".
    for (const Case& each : {Case{0, 0, 0, {"001"}}, Case{5, 1, 0, {}}, Case{0, 7, 0, {}}}) {
        SCOPED_TRACE(fmt::format("building {}, floor {}", each.building, each.floor));
        information->buildingIndex = each.building;
        information->floorIndex = each.floor;
        // The planted entry shows that the list is rebuilt for each lookup, also for those that
        // find nothing. Left in place, it would offer a part of a building that is no longer
        // chosen.
        information->mapPartList = {"stale"};
        information->getMapObjectInformation();
        EXPECT_EQ(information->floorIndex, each.floorAfter);
        EXPECT_EQ(information->mapPartList, each.parts);
        EXPECT_EQ(information->floorList.size(), 2) << "the floor names stay those of the last building found";
    }
}

/// A map of one building with two floors, and a body tagged as the player that can walk into its triggers.
class MapTriggers : public testing::Test {
protected:
    MapTriggers()
    {
        // The scale is set on the creator before triggers are added. Each test that makes a floor
        // or discovery trigger expects it back as the trigger's local scale.
        creator->mapPartEnabledTriggerScale = {4, 4, 4};
        creator->addNewBuilding();
        creator->addNewFloor(0);
    }

    // Puts the body at the place in one jump and then runs the world, since a trigger answers only
    // when physics has seen the overlap. Nothing on the way between the two places is touched.
    void walkTo(Vec3 position)
    {
        walker->transform()->setPosition(position);
        world.run(0.2s);
    }

    // The reference points into the creator's list. It must not be kept across a call that adds or
    // removes buildings.
    const Shared<mapCreator::buildingInfo>& building() const { return creator->buildingList[0]; }
    Ref<SceneObject> floorObject(int index) const { return building()->buildingFloorsList[index]->floor; }

    // Members are initialised in the order of their declaration, and the two below are built by
    // this world, so it has to stay first. They exist by the time the constructor's body adds the
    // building.
    TestWorld world;
    Ref<mapCreator> creator = world.build<mapCreator>("name: Map Creator\ncomponents: {mapCreator: {mapLayer: map}}");
    // The body starts 30 units away so that it is not standing in a trigger before `walkTo` is
    // called, and without gravity it stays at the height where it was put.
    Ref<SceneObject> walker = world.build(R"(
        position: [30, 0, 0]
        tag: Player
        components: {BoxCollider: {}, Rigidbody: {useGravity: false}})");
};

TEST_F(MapTriggers, AFloorTriggerIsMadeFromItsTemplateAndShowsItsFloorToThePlayerWhoEntersIt)
{
    // The template is switched off so that it does not answer the player itself. Its copies come
    // switched off too, which is why the test turns one on before the walk; the second copy stays
    // off and plays no part in it.
    creator->triggerToChangeFloorPrefab = world.build(R"(
        active: false
        components:
          BoxCollider: {isTrigger: true}
          eventTriggerSystem:
            useTagToTrigger: true
            tagNeededToTrigger: Player
            callFunctionEveryTimeTriggered: true
            eventList: [{functionNameList: [changeCurrentFloor], sendObjectDetected: true,
                         sendObjectDetectedFunction: getPlayerGameObject}]
    )");
    creator->addTriggerToChangeFloor(0, 1);
    creator->addTriggerToChangeFloor(0, 1);

    const auto& floor = building()->buildingFloorsList[1];
    ASSERT_EQ(floor->triggerToChangeFloorList.size(), 2);
    const Ref<SceneObject> trigger = floor->triggerToChangeFloorList[0];
    trigger->setActive(true);
    // The name is made of the floor's number and the trigger's place in that floor's list, so the
    // second one added is "1-2".
    EXPECT_EQ(trigger->name(), "Trigger To Change Floor 1-1");
    EXPECT_EQ(floor->triggerToChangeFloorList[1]->name(), "Trigger To Change Floor 1-2");
    ASSERT_TRUE(floor->currentFloorParent);
    EXPECT_EQ(floor->currentFloorParent->object()->name(), "Trigger Parent Floor 1");
    EXPECT_EQ(floor->currentFloorParent->parent(), building()->buildingMapParent);
    EXPECT_EQ(trigger->transform()->localScale(), Vec3(4, 4, 4));
    // The creator completes the template's event: it enters itself as the object to call and the
    // floor's object as what to send. On entry `getPlayerGameObject` then receives the walker and
    // `changeCurrentFloor` the floor, which together lead to the state checked after the walk.
    const auto& first = trigger->getComponent<eventTriggerSystem>()->eventList.first();
    EXPECT_EQ(first->objectToCall, creator->object());
    EXPECT_TRUE(first->sendGameObject);
    EXPECT_EQ(first->objectToSend, floorObject(1));

    walkTo(Vec3::zero);
    EXPECT_EQ(creator->currentPlayerDetected, walker);
    // Showing a floor also hides the building's other one, so a player has one storey on the map
    // at a time.
    EXPECT_TRUE(floorObject(1)->activeSelf());
    EXPECT_FALSE(floorObject(0)->activeSelf());

    // The parent goes with the last trigger.
    const Ref<SceneObject> parent = floor->currentFloorParent->object();
    creator->removeTriggerToChangeFloorList(0, 1);
    world.step();
    EXPECT_TRUE(floor->triggerToChangeFloorList.empty());
    EXPECT_FALSE(parent);
    EXPECT_FALSE(floor->currentFloorParent);
}

TEST_F(MapTriggers, BuildingAndDynamicObjectTriggersAreNamedAfterTheirBuildingAndKnowWhatTheyStandFor)
{
    // The blank entry in the event list is needed: the creator fills in the first event it finds
    // there, here with the building's map parent as the object to send.
    creator->triggerToChangeBuildingPrefab = world.build(
        "active: false\ncomponents: {BoxCollider: {isTrigger: true}, eventTriggerSystem: {eventList: [{}]}}");
    creator->triggerToChangeDynamicObjectPrefab = world.build(
        "active: false\ncomponents: {BoxCollider: {isTrigger: true}, buildingAndFloorObjectInfoSystem: {}}");

    creator->addTriggerToChangeBuilding(0);
    ASSERT_EQ(building()->triggerToChangeBuildingList.size(), 1);
    const Ref<SceneObject> buildingTrigger = building()->triggerToChangeBuildingList[0];
    EXPECT_EQ(buildingTrigger->name(), "Trigger To Change Building-Building-001-1");
    EXPECT_EQ(buildingTrigger->transform()->parent()->object()->name(), "Trigger Parent Building Building-001");
    EXPECT_EQ(buildingTrigger->getComponent<eventTriggerSystem>()->eventList.first()->objectToSend,
              building()->buildingMapParent->object());

    // The arguments are building and floor, but the trigger is kept in the building's list, not in
    // the floor's. The floor shows in the name, "Floor-001", and in `floorParent`.
    creator->addTriggerToDynamicObject(0, 1);
    ASSERT_EQ(building()->triggerForDynamicObjectsList.size(), 1);
    const Ref<SceneObject> dynamicTrigger = building()->triggerForDynamicObjectsList[0];
    EXPECT_EQ(dynamicTrigger->name(), "Trigger Dynamic Object-Building-001-Floor-001 1");
    EXPECT_EQ(building()->triggerToChangeDynamicObjectsParent->object()->name(),
              "Trigger Dynamic Objects Building-001");
    // This trigger has no event to fill in. It carries a component that holds the building, the
    // floor and the creator, so that a moving object which meets it can be told where it is.
    const auto info = dynamicTrigger->getComponent<buildingAndFloorObjectInfoSystem>();
    EXPECT_EQ(info->buildingParent, building()->buildingMapParent);
    EXPECT_EQ(info->floorParent, floorObject(1)->transform());
    EXPECT_EQ(info->mapCreatorManager, creator);

    // Without a template nothing is added to the list, and the message gives the name that the
    // trigger would have had: floor 0, first trigger, hence "0-1".
    creator->triggerToChangeFloorPrefab = nullptr;
    creator->addTriggerToChangeFloor(0, 0);
    EXPECT_TRUE(building()->buildingFloorsList[0]->triggerToChangeFloorList.empty());
    EXPECT_TRUE(world.logged("has no template for the trigger Trigger To Change Floor 0-1"));
}

TEST_F(MapTriggers, ADiscoveryTriggerHidesItsPartUntilThePlayerWalksIntoIt)
{
    const auto& tile = building()->buildingFloorsList[0]->mapTileBuilderList[0];
    tile->addNewVertex(-1);
    tile->addNewVertex(-1);
    tile->addNewVertex(-1);
    tile->verticesPosition[2]->setLocalPosition({1, 3, 0});
    // Adding a trigger also marks the part as undiscovered, because a part that is already shown
    // would have nothing left to reveal. The flag must be down before the tile is built for the
    // tile to start hidden.
    tile->addEventTriggerToActive();
    EXPECT_FALSE(tile->mapPartEnabled);
    ASSERT_EQ(tile->eventTriggerList.size(), 1);
    const Ref<SceneObject> trigger = tile->eventTriggerList[0];
    EXPECT_EQ(trigger->name(), "Map Part Enabled Trigger 1");
    EXPECT_EQ(tile->eventTriggerParent->name(), "Triggers Parent");
    // On this layer the trigger stays out of the way of ordinary raycasts, which would otherwise
    // hit a large invisible box.
    EXPECT_EQ(trigger->layer(), Layers::indexOf("Ignore Raycast"));
    EXPECT_EQ(trigger->transform()->localScale(), Vec3(4, 4, 4));
    // The part is turned so that its outline lies on the ground. The trigger is set upright in the
    // world again, so that its scale of (4, 4, 4) runs along the world's axes.
    EXPECT_LT(Quat::angle(trigger->transform()->rotation(), Quat::identity), 0.01f);  // the part lies turned

    tile->createMapTileElement();
    EXPECT_FALSE(tile->mapTileRenderer->activeSelf());

    // Entering the trigger raises the part's flag, switches its tile on and switches the trigger
    // itself off, so the discovery happens once.
    walkTo(trigger->transform()->position());
    EXPECT_TRUE(tile->mapPartEnabled);
    EXPECT_TRUE(tile->mapTileRenderer->activeSelf());
    EXPECT_FALSE(trigger->activeSelf());

    tile->removeAllEventTriggers();
    world.step();
    EXPECT_TRUE(tile->eventTriggerList.empty());
    EXPECT_FALSE(tile->eventTriggerParent);
}

}
}

namespace Torvane {
namespace {

// The scene numbers its map objects as it is built, those of the levels that start switched off too.
TEST_F(CityMap, TheScenesMapObjectsHaveIDsOfTheirOwnUpToTheCounter)
{
    List<int> ids;
    int numbered = 0;
    // The search has to include inactive objects, since levels that start switched off are
    // numbered as well. An ID of 0 counts as not numbered and is passed over.
    for (const auto& information : findAllInScene<mapObjectInformation>(Inactive::include))
        if (information->ID > 0) {
            numbered++;
            // Only new values are added, so the two counts agree just when no ID occurs twice: IDs
            // of 1, 2 and 2 would leave two values for three objects.
            ids.addOnce(information->ID);
        }
    EXPECT_GT(numbered, 3);
    EXPECT_EQ(ids.size(), numbered);
    for (const int id : ids) EXPECT_LE(id, creator->lastMapObjectInformationIDAssigned);
}

}
}

namespace Torvane {
namespace {

TEST_F(MapTriggers, ALabelStandsOneUnitInFrontOfThePartsCentreAndIsNumberedInItsList)
{
    const auto& tile = building()->buildingFloorsList[0]->mapTileBuilderList[0];
    // The centre is set by hand, so the label's place can be checked without working one out from
    // the outline.
    tile->center = {3, 0, 2};
    tile->addNewVertex(-1);
    tile->addMapPartTextMesh();
    tile->addMapPartTextMesh();
    ASSERT_EQ(tile->textMeshList.size(), 2);
    const Ref<SceneObject> label = tile->textMeshList[1];
    EXPECT_EQ(label->name(), "Map Part Text Mesh 002");
    EXPECT_EQ(label->transform()->parent(), tile->textMeshParent->transform());
    EXPECT_EQ(tile->textMeshParent->name(), "Text Mesh Parent");
    // The unit is measured along the label's own forward direction, so the check holds whichever
    // way the part is turned.
    EXPECT_LT(Vec3::distance(label->transform()->position(), tile->center + label->transform()->forward()), 1e-4f);
    EXPECT_TRUE(label->getComponent<TextMesh>());

    // Hidden while the part is undiscovered, and shown with it.
    tile->mapPartEnabled = false;
    // The flag is lowered before the tile is built, and the build applies it to the labels as well
    // as to the tile. `enableMapPart` then switches the labels back on.
    tile->createMapTileElement();
    EXPECT_FALSE(label->activeSelf());
    tile->enableMapPart();
    EXPECT_TRUE(label->activeSelf());

    tile->removeAllTextMesh();
    world.step();
    EXPECT_TRUE(tile->textMeshList.empty());
    EXPECT_FALSE(label);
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

    // The type passed here is for this registration alone: the record becomes "Beacon" while the
    // component keeps "Objective". `createMapIconInfo` registers with the component's own type and
    // so brings the record back to it.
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
    // The map's own marks are given another type name to show that it does not matter here. The
    // record type "Mark" itself decides that the object is destroyed with its record; an
    // "Objective" loses its record and stays in the scene.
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
        // The record is looked up only while the object exists; for the mark, the object's
        // disappearance is the whole result.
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
        // The creator, the floors and the index are filled in before the step that follows,
        // because set-up must find them. With floors given, index 3 is left alone even if the
        // creator has fewer floors; without them the buildings come from the creator and 3 is
        // brought back to 0.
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
    // With this option the view goes to the building's own camera point instead of a place worked
    // out from elsewhere. The point lies far from the origin, so a pivot that was not moved would
    // fail the check.
    building->useCameraPositionOnMapMenu = true;
    building->cameraPositionOnMapMenu = viewPoint->transform();
    const Ref<SceneObject> floor = creator->buildingList[0]->buildingFloorsList[map->currentFloorIndex]->floor;
    const Ref<SceneObject> gate = world.build("position: [5, 0, 5]");
    creator->addMapObject(gate, {.typeName = "Objective", .buildingIndex = 0});

    // At the last building: the same one is shown again, as it is in 3D.
    map->checkNextBuilding();
    // In 3D the flat floor is off while the parents of the 3D blocks stay on. Showing the building
    // again must not bring back the flat picture, and the gate's icon still has to be allowed to
    // show.
    EXPECT_FALSE(floor->activeSelf());
    EXPECT_TRUE(recordOf(gate)->canBeShowTemporaly);
    EXPECT_EQ(pivot->transform()->position(), Vec3(40, 0, -30));
    // The pivot carries the position, and the camera keeps just the height of the offset above it:
    // an offset of (3, 20, -5) gives a local position of (0, 20, 0). Adding the rest as well would
    // shift the view off the chosen point.
    EXPECT_EQ(map->mapCamera->transform()->localPosition(), Vec3::up * map->cameraOffset.y);
    for (const auto& storey : creator->buildingList[0]->buildingFloorsList)
        if (storey->mapPart3dMeshesParent) EXPECT_TRUE(storey->mapPart3dMeshesParent->object()->activeSelf());
}

}
}

namespace Torvane {
namespace {

// In 3D the rig hangs above the pivot that is moved, so the re-centring runs its whole second and ends on the player.
// The open map's cursor selects the icon nearest to it, within `maxDistanceToMapIcon`, as a touch would: its name in
// the panel and the highlight on it. Taken away from every icon, it empties the panel once and leaves it alone after.
// A map starts with neither a nearest icon nor a distance of its own.
TEST_F(CityMap, TheCursorSelectsTheNearestIconAndLetsItGoOnceWhenItMovesAway)
{
    const Ref<mapSystem> fresh = world.build<mapSystem>("components: {mapSystem: {}}");
    EXPECT_EQ(fresh->currentMapObjectIndexOnMapCursor, 0);
    EXPECT_EQ(fresh->currentDistanceToMapCursor, 0);

    // The cursor does nothing for the panel unless both options are on in the scene, so they are
    // checked first. A failure here is one of the scene's settings, not of the selection.
    ASSERT_TRUE(map->useMapCursor && map->showInfoIconInsideCursor);
    map->openOrCloseMap(true);
    world.run(0.5s);
    Shared<mapSystem::mapObjectInfo> station;
    // The record has to have an icon that is shown, for the cursor to reach it, and an information
    // component, for its name to be compared with the panel. When several qualify the last one is
    // used.
    for (const auto& record : map->mapObjects)
        if (record->mapIcon && record->mapIcon->object()->activeInHierarchy() &&
            record->mapObject->getComponent<mapObjectInformation>())
            station = record;
    ASSERT_TRUE(station);
    const Ref<RectTransform> cursor = map->mainMapUISystem->mapCursorRectTransform;
    const Ref<Text> name = map->mainMapUISystem->mapObjectNameField;

    cursor->setPosition(station->mapIcon->position());
    world.step(2);
    EXPECT_EQ(map->currentIconOnMapCursor, station->mapIcon);
    EXPECT_EQ(name->text(), station->mapObject->getComponent<mapObjectInformation>()->getMapObjectName());

    // This puts the cursor far beyond the reach of `maxDistanceToMapIcon`. Letting go clears both
    // the current and the previous icon and empties the name.
    cursor->setPosition(station->mapIcon->position() + Vec3(5000, 5000, 0));
    world.step(2);
    EXPECT_FALSE(map->currentIconOnMapCursor);
    EXPECT_FALSE(map->previousIconOnMapCursor);
    EXPECT_EQ(name->text(), "");
    // The planted text shows that the emptying happens on the change and not on each step.
    // Otherwise a name put there by a touch would be wiped on the next step.
    name->setText("Shown by a touch");
    world.step(2);
    EXPECT_EQ(name->text(), "Shown by a touch");
}

TEST_F(CityMap, RecentringThe3dViewBringsThePivotRightOntoThePlayer)
{
    map->map3dEnabled = true;
    map->zoomWhenOpen3d = 60;
    // The rig has two levels: the pivot is moved across the map, and its child holds the camera
    // while the map is in 3D. The assertion on the camera's parent makes sure that the view has
    // really changed over before the re-centring is tried.
    const Ref<SceneObject> pivot = world.build("name: Pivot\nchildren: {Tilt: {}}");
    map->mapSystemPivotTransform = pivot->transform();
    map->mapSystemCameraTransform = pivot->transform()->child(0);
    map->openOrCloseMap(true);
    world.run(1.5s);
    map->set2dOr3ddMapView(false);
    world.run(2.5s);
    ASSERT_EQ(map->mapCamera->transform()->parent(), map->mapSystemCameraTransform);

    const Vec3 target = map->player->transform()->position();
    // The pivot starts 30 units to the side. The run of 1.2 seconds outlasts the one-second move,
    // so the small tolerance tests the end point and not a stage on the way.
    pivot->transform()->setPosition(target + Vec3(30, 0, 0));
    map->recenterCameraPosition();
    world.run(1.2s);
    EXPECT_LT(Vec3::distance(pivot->transform()->position(), target), 0.001f);
}

}
}

namespace Torvane {
namespace {

/// A building of two floors, with two parts on the first and one on the second, none of them discovered.
class MapZones : public testing::Test {
protected:
    // The building brings floor 0 with one part, the next call adds a second part there, and the
    // new floor brings one of its own. The unlocker copies this layout into its own lists, so
    // `searchBuildingList` has to come last.
    MapZones()
    {
        creator->addNewBuilding();
        creator->addNewMapPart(0, 0);
        creator->addNewFloor(0);
        for (const auto& floor : creator->buildingList[0]->buildingFloorsList)
            for (const auto& tile : floor->mapTileBuilderList) tile->mapPartEnabled = false;
        unlocker->searchBuildingList();
    }

    // Asks the creator's part, not the unlocker's record of it. In the unlocker `mapPartEnabled`
    // means that a part is to be revealed, and here that it has been.
    bool discovered(int floorIndex, int partIndex) const
    {
        return creator->buildingList[0]->buildingFloorsList[floorIndex]->mapTileBuilderList[partIndex]->mapPartEnabled;
    }

    TestWorld world;
    Ref<mapCreator> creator = world.build<mapCreator>("name: Map Creator\ncomponents: {mapCreator: {}}");
    Ref<mapZoneUnlocker> unlocker = world.build<mapZoneUnlocker>("name: Map Pickup\ncomponents: {mapZoneUnlocker: {}}");
};

// A zone reveals the creator's parts at the positions it names, on its enabled floors, and quietly passes over a
// record that the map does not have.
TEST_F(MapZones, AZoneRevealsThePartsAtItsPositionsOnItsEnabledFloorsWithoutAWord)
{
    const auto& floors = unlocker->buildingList[0]->buildingFloorsList;
    ASSERT_EQ(floors.size(), 2);
    ASSERT_EQ(floors[0]->mapPartsList.size(), 2);
    // Floor 0 asks for its second part and, through an extra record, for a third that the creator
    // does not have. Floor 1 asks for its part but is itself switched off. So only the part at
    // floor 0, position 1 is revealed.
    floors[0]->mapPartsList[1]->mapPartEnabled = true;
    floors[0]->mapPartsList.add(makeShared<mapZoneUnlocker::mapPartInfo>());
    floors[0]->mapPartsList.last()->mapPartEnabled = true;
    floors[1]->floorEnabled = false;
    floors[1]->mapPartsList[0]->mapPartEnabled = true;

    // The log is emptied first because building the map may have written to it; the check is about
    // the unlocking alone. It is emptied again before the second try, when the creator is gone and
    // the call must still return quietly.
    world.forgetLog();
    unlocker->unlockMapZone();
    EXPECT_FALSE(discovered(0, 0));
    EXPECT_TRUE(discovered(0, 1));
    EXPECT_FALSE(discovered(1, 0));
    EXPECT_FALSE(world.logged(""));

    destroy(creator->object());
    world.step();
    world.forgetLog();
    unlocker->unlockMapZone();
    EXPECT_FALSE(world.logged(""));
}

TEST(MapGlossary, TheGlossaryToggleKeepsItsStateWithoutAPanel)
{
    TestWorld world;
    const auto map = world.build<mapSystem>("components: {mapSystem: {}}");
    // The map has no window to show here, so the call must change its state and skip the panel.
    // Two calls bring it back to where it began.
    map->changeMapIndexWindowState();
    EXPECT_TRUE(map->mapIndexEnabled);
    map->changeMapIndexWindowState();
    EXPECT_FALSE(map->mapIndexEnabled);
}

}
}

namespace Torvane {
namespace {

// The traveller lands 0.3 above the ground found within reach below the arrival point, or on the point itself when
// there is none, facing the point's way; the arrival event fires on the first trip only.
TEST(QuickTravel, TheTravellerLandsAboveTheGroundBelowTheArrivalPointOrOnItAndTheEventFiresOnce)
{
    TestWorld world;
    const auto station = world.build<quickTravelStationSystem>(R"(
        name: Station
        components: {quickTravelStationSystem: {layer: [Default], callEventOnTeleport: true}}
        children: {Arrival: {position: [0, 5, 0], rotation: [0, 90, 0]}})");
    station->quickTravelTransform = station->transform()->child(0);
    world.build("name: Ground\nposition: [0, 1, 0]\ncomponents: {BoxCollider: {size: [4, 2, 4]}}");
    const auto traveller = world.build("name: Traveller\nposition: [20, 0, 0]");
    int arrivals = 0;
    station->eventOnTeleport.addListener(nullptr, [&] { arrivals++; });
    world.step();

    // The box is centred at height 1 and is 2 high, so its top is at 2 and the traveller lands at
    // 2.3. The arrival point's turn of 90 degrees about y is taken over as well.
    station->travelToThisStation(traveller->transform());
    EXPECT_LT(Vec3::distance(traveller->transform()->position(), Vec3(0, 2.3f, 0)), 0.001f);
    EXPECT_NEAR(traveller->transform()->eulerAngles().y, 90, 0.01f);

    // The arrival point is 3 above the box, so a reach of 2 finds no ground and the traveller is
    // put at the point's own height of 5, without the 0.3. This is the second trip, and the count
    // of arrivals stays 1.
    station->maxDistanceToCheck = 2;
    station->travelToThisStation(traveller->transform());
    EXPECT_LT(Vec3::distance(traveller->transform()->position(), Vec3(0, 5, 0)), 0.001f);
    EXPECT_EQ(arrivals, 1);
}

}
}

namespace Torvane {
namespace {

// A mark is numbered after the marks the player has, so one placed after a removal takes the removed one's number
// again; it lies under the map's centre on the shown floor, and none is placed while the map knows no floor.
TEST_F(CityMap, AMarkIsNumberedAfterTheMarksLeftAndLiesUnderTheMapsCentre)
{
    // Marks are copied from this template. It is switched off so that the template does not put an
    // icon on the map itself.
    map->markPrefab =
        world.build("name: Mark Template\nactive: false\ncomponents: {mapObjectInformation: {typeName: Mark}}");
    map->placeMark();
    map->placeMark();
    ASSERT_EQ(map->markList.size(), 2);
    EXPECT_EQ(map->markList[0]->name, "Mark_1");
    EXPECT_EQ(map->markList[1]->name, "Mark_2");
    // The index in a mark counts from 1, one more than its place in the list, and agrees with the
    // number in its name.
    EXPECT_EQ(map->markList[1]->index, 2);
    const Vec3 rig = map->mapCamera->transform()->position();
    const Vec3 placed = map->markList[1]->mapObject->transform()->position();
    // The mark takes x and z from the camera and its height from the shown floor: a camera at (12,
    // 80, -4) over a floor at height 0 puts it at (12, 0, -4).
    EXPECT_EQ(Vec2(placed.x, placed.z), Vec2(rig.x, rig.z));
    EXPECT_EQ(placed.y, map->floors[map->currentFloorIndex]->floor->position().y);

    const Ref<SceneObject> first = map->markList[0]->mapObject;
    // `removeMark` works on the current mark, so one has to be chosen first. It destroys the
    // object, takes it off the list and clears the choice. One mark is then left, and the next is
    // numbered 1 + 1 = 2.
    map->currentMark = recordOf(first);
    ASSERT_TRUE(map->currentMark);
    map->removeMark();
    world.step();
    EXPECT_FALSE(first);
    EXPECT_FALSE(map->currentMark);
    map->placeMark();
    ASSERT_EQ(map->markList.size(), 2);
    EXPECT_EQ(map->markList[1]->name, "Mark_2");

    // A mark needs a floor for its height. With the index at -1 the call returns before anything
    // is added, so the list keeps its size.
    map->currentFloorIndex = -1;
    map->placeMark();
    EXPECT_EQ(map->markList.size(), 2);
}

}
}

namespace Torvane {
namespace {

// Built at set-up from the first line under the glossary's content: a line a type, in the types' order, named and
// pictured after it; the template is hidden, and the menu and the glossary are shut again. A content without a line
// to copy builds nothing and still leaves them shut.
TEST_F(CityMap, TheGlossaryHasALineForEachIconTypeAndWithoutItsTemplateLeavesTheMenuShut)
{
    const auto& panel = map->mainMapUISystem;
    ASSERT_TRUE(panel && panel->mapIndexWindowContent);
    ASSERT_EQ(map->glossaryList.size(), map->mapIconTypes.size());
    for (int index = 0; index < map->mapIconTypes.size(); index++) {
        const auto& line = map->glossaryList[index];
        const auto& type = map->mapIconTypes[index];
        EXPECT_EQ(line->typeName, type->typeName);
        ASSERT_TRUE(line->textName && line->slider);
        EXPECT_EQ(line->textName->text(), type->typeName);
        // The slider sits directly under its line, which makes its parent the copied object. That
        // object's `glossaryElement` must point at the same entry as the list, or a switched line
        // would act on another type.
        const Ref<SceneObject> copy = line->slider->object()->transform()->parent()->object();
        EXPECT_EQ(copy->name(), type->typeName);
        EXPECT_EQ(copy->getComponent<glossaryElement>()->glossaryInfo, line);
        // The glossary is shut by now, so its pictures are inactive and would be missed by a
        // search among active objects alone.
        const Ref<RawImage> picture = copy->getComponentInChildren<RawImage>(Inactive::include);
        const Ref<RawImage> icon = type->icon->getComponentInChildren<RawImage>(Inactive::include);
        ASSERT_TRUE(picture) << type->typeName;
        ASSERT_TRUE(icon) << type->typeName;
        EXPECT_EQ(picture->texture(), icon->texture());
    }
    // The template stays as the content's first child, hidden, and the lines for the types are
    // copies of it. Code that counts the children has to allow for one more than there are types.
    EXPECT_FALSE(panel->mapIndexWindowContent->transform()->child(0)->object()->activeSelf());
    EXPECT_FALSE(panel->mapIndexWindow->activeSelf());
    EXPECT_FALSE(panel->mapMenu->activeSelf());

    // The content is emptied entirely, the template with it. The list and the initialised flag are
    // then reset so that the set-up runs afresh and meets a content with nothing to copy.
    const List<Ref<Transform>> lines = panel->mapIndexWindowContent->transform()->children();
    for (const auto& line : lines) destroy(line->object());
    world.step();
    map->glossaryList.clear();
    map->mapInitialized = false;
    map->initializeMapElements();
    EXPECT_TRUE(map->glossaryList.empty());
    EXPECT_FALSE(panel->mapIndexWindow->activeSelf());
    EXPECT_FALSE(panel->mapMenu->activeSelf());
}

}
}

namespace Torvane {
namespace {

// The city's two stations: the park's is on the map from the start, the yard's is not, and a body that is not the
// player does not activate it. A trip puts the traveller 0.3 above the ground under the arrival point, facing its way,
// or at the point itself with no ground within reach; the arrival event fires on the first trip only unless asked for
// every one.
TEST_F(CityMap, AStationIsActivatedByThePlayerAloneAndSetsTheTravellerDownAtItsArrivalPoint)
{
    const auto park = findObject("Park Station")->getComponent<quickTravelStationSystem>();
    const auto yard = findObject("Yard Station")->getComponent<quickTravelStationSystem>();
    ASSERT_TRUE(park && yard);
    EXPECT_TRUE(park->stationActivated);
    EXPECT_TRUE(recordOf(park->object()));
    EXPECT_FALSE(yard->stationActivated);
    EXPECT_FALSE(recordOf(yard->object()));

    const Ref<SceneObject> crate = world.build(R"(
        components:
          Rigidbody: {isKinematic: true}
          SphereCollider: {radius: 0.3}
    )");
    // The crate stands where a player would set the station off, with a body and a collider of its
    // own. That the station stays off shows that it looks at who enters and not just at whether
    // something does.
    crate->transform()->setPosition(yard->transform()->position() + Vec3{0, 1, 0});
    world.run(0.2s);
    EXPECT_FALSE(yard->stationActivated);

    int arrivals = 0;
    park->callEventOnTeleport = true;
    park->eventOnTeleport.addListener(nullptr, [&] { arrivals++; });
    const Ref<Transform> traveller = map->player->transform();
    const Ref<Transform> arrival = park->quickTravelTransform;
    park->travelToThisStation(traveller);
    // The ground is found here with the station's own reach and layers, so the expected landing
    // place follows the scene: ground at height 1.5 means a landing at 1.8.
    RaycastHit ground;
    ASSERT_TRUE(Physics::raycast(arrival->position(), Vec3::down, ground, park->maxDistanceToCheck, park->layer));
    EXPECT_NEAR(Vec3::distance(traveller->position(), ground.point + Vec3{0, 0.3f, 0}), 0, 0.01f);
    EXPECT_EQ(traveller->rotation(), arrival->rotation());

    // The reach is now too short for the ground, so the trip ends at the arrival point itself. It
    // is also the second trip, and the event count stays at 1 because the station remembers that
    // it has been called.
    park->maxDistanceToCheck = 0.2f;
    park->travelToThisStation(traveller);
    EXPECT_NEAR(Vec3::distance(traveller->position(), arrival->position()), 0, 0.01f);
    EXPECT_EQ(arrivals, 1);
    // With this option the remembered call no longer holds the event back, so the third trip
    // brings the count to 2. `eventCalled` stays set all the while.
    park->callEventOnEveryTeleport = true;
    park->travelToThisStation(traveller);
    EXPECT_EQ(arrivals, 2);
    EXPECT_TRUE(park->eventCalled);
}

// A change of the map's plane: the orientation's point becomes the camera offset, the rig moves onto the follow point
// of the new plane at once and the camera takes the point's turn; the same plane again changes nothing.
TEST_F(CityMap, AnOrientationChangeMovesTheRigOntoTheNewPlaneAndTheSamePlaneAgainIsIgnored)
{
    // The orientation point is the object itself, so its position of (0, 5, -30) is what the
    // camera offset must become, and its zero rotation is the turn that the camera must take.
    const Ref<setMapOrientationSystem> orientation = world.build<setMapOrientationSystem>(R"(
        position: [0, 5, -30]
        rotation: [0, 0, 0]
        components:
          setMapOrientationSystem: {mapCameraMovementType: XY, mapOrientationTransform: .}
    )");
    orientation->setMapOrientation();
    EXPECT_EQ(map->mapCameraMovementType, mapSystem::mapCameraMovement::XZ) << "no player yet";

    // The player leads the orientation to the map it has to change. Until one is set the call does
    // nothing, which is why the plane was still XZ above.
    orientation->setCurrentPlayer(map->player);
    orientation->setMapOrientation();
    EXPECT_EQ(map->mapCameraMovementType, mapSystem::mapCameraMovement::XY);
    EXPECT_EQ(map->cameraOffset, Vec3(0, 5, -30));
    const Vec3 player = map->player->transform()->position();
    // In the XY plane the camera follows the player's x and y and keeps the offset's z: a player
    // at (4, 1, 7) puts it at (4, 1, -30). The offset's y of 5 is not added.
    EXPECT_EQ(map->mapCamera->transform()->position(), Vec3(player.x, player.y, -30));
    EXPECT_LT(Vec3::distance(map->mainMapCameraTransform->eulerAngles(), Vec3::zero), 0.01f);

    // Moving the point shows whether a second call would read it again. As the plane is already XY
    // the call stops early, and the offset stays (0, 5, -30) instead of becoming (9, 9, 9).
    orientation->transform()->setPosition({9, 9, 9});
    orientation->setMapOrientation();
    EXPECT_EQ(map->cameraOffset, Vec3(0, 5, -30));
}

}
}
