// The Training Ground's places by name: a plate or a sign where the player stands, and a label on the map, whose open
// window zooms out over the whole town and is dragged or panned across it in a few seconds.
#include "platform/assets/Asset.h"
#include "platform/physics/queries/queries.h"
#include "platform/rendering/Material.h"
#include "platform/rendering/Renderer.h"
#include "platform/scene/search.h"
#include "platform/ui/text/TextMesh.h"
#include "support/PlaySession.h"
#include "support/testing.h"
#include "ui/map/system/mapSystem.h"

namespace Torvane {
namespace {

/// The texts of the town: those drawn on the map's layer, and those that stand in the streets.
struct TownTexts {
    List<std::string> onTheMap;
    List<std::string> inTheStreets;

    TownTexts()
    {
        const int mapLayer = Layers::indexOf("map");
        for (const Ref<TextMesh>& text : findAllInScene<TextMesh>(Inactive::include))
            (text->object()->layer() == mapLayer ? onTheMap : inTheStreets).add(text->text());
    }
};

class TownMap : public testing::Test, public PlaySession {
protected:
    TownMap() { map = findInScene<mapSystem>(); }

    Vec3 rig() const { return map->mapCamera->transform()->position(); }

    Ref<mapSystem> map;
};

// The places that the README sends a player to, by the names it gives them.
TEST_F(TownMap, EachPlaceTheReadmeNamesHasItsNameInTheStreetsAndOnTheMap)
{
    const TownTexts texts;
    List<std::string> places{"Abilities Garden", "Airfield", "The Fields"};
    for (int lot = 1; lot <= 12; lot++) places.add(fmt::format("Lot {}", lot));
    for (int field = 1; field <= 6; field++) places.add(fmt::format("Field {}", field));
    for (const std::string& place : places) {
        EXPECT_TRUE(texts.inTheStreets.contains(place)) << place << " has no sign";
        EXPECT_TRUE(texts.onTheMap.contains(place)) << place << " is not on the map";
    }
    for (const char* place :
         {"Main Street", "Side Street", "Town Hall Square", "Spell Court", "Depot", "Diner", "Lane End", "Lake",
          "Missions", "Melee Weapons", "Grappling Hook", "Puzzles", "Pool", "Drop Tower", "Bank and Shop"})
        EXPECT_TRUE(texts.onTheMap.contains(place)) << place << " is not on the map";
}

// Where the README sends a player to a station by its lot, the station's board stands on that lot or in the garden
// behind it: on the lot's side of the main street, and within a lot's length of it along the street.
TEST_F(TownMap, EachBoardTheReadmePlacesByALotStandsByThatLot)
{
    struct Board {
        const char* words;
        int lot;
    };
    const int mapLayer = Layers::indexOf("map");
    for (const Board& board : {Board{"Saving", 10}, Board{"Shooting Range", 7}, Board{"Fly and Glide", 5},
                               Board{"Point and Click", 11}, Board{"Abilities Garden", 11}, Board{"Missions", 4}}) {
        SCOPED_TRACE(board.words);
        const Vec3 lot = findObject(fmt::format("Lots/Lot {}", board.lot))->transform()->position();
        int boards = 0, byTheLot = 0;
        for (const Ref<TextMesh>& text : findAllInScene<TextMesh>(Inactive::include)) {
            if (text->object()->layer() == mapLayer || text->text() != board.words) continue;
            const Vec3 place = text->transform()->position();
            boards++;
            if (place.x * lot.x > 0 && Math::abs(place.z - lot.z) < 16) byTheLot++;
        }
        EXPECT_GT(boards, 0) << "no board says so";
        EXPECT_GT(byTheLot, 0) << "its board stands away from Lot " << board.lot;
    }
}

// Walking up the main street to the carrying station, the player sees on past it towards the town hall's square: what
// the station stands across the road beside the way through its middle is glass, up to the grabbing station's open
// ground beyond it.
TEST_F(TownMap, TheCarryingStationsWallAcrossTheMainStreetLetsTheSquareShowThrough)
{
    const Ref<Material> glass = Assets::load<Material>("materials/glass");
    const Vec3 eye{-1.6f, 2.2f, 88}, square{-1.6f, 2.2f, 114};
    int crossed = 0;
    for (const RaycastHit& hit : Physics::raycastAll(eye, (square - eye).normalized(), Vec3::distance(eye, square))) {
        if (hit.collider->isTrigger()) continue;
        const Ref<Renderer> look = hit.collider->object()->getComponent<Renderer>();
        SCOPED_TRACE(hit.collider->object()->path());
        ASSERT_TRUE(look);
        EXPECT_TRUE(look->sharedMaterials().contains(glass)) << "hides the square";
        crossed++;
    }
    EXPECT_GE(crossed, 1) << "the station's wall stands across the road";
}

// The minimap turns with the player, and the names of the places on it turn back: walking south, each reads upright
// on the minimap, as it does walking north, and is not seen from behind.
TEST_F(TownMap, TheNamesOnTheMinimapStayUprightAsThePlayerTurnsSouth)
{
    ASSERT_TRUE(map->rotateMap);
    const auto labelsReadUpright = [&](const char* facing) {
        const Transform& eye = *map->mainMapCamera->transform();
        int seen = 0;
        for (const Ref<TextMesh>& text : findAllInScene<TextMesh>()) {
            if (text->object()->layer() != Layers::indexOf("map")) continue;
            seen++;
            EXPECT_GT(Vec3::dot(text->transform()->up(), eye.up()), 0.99f) << text->text() << " facing " << facing;
            EXPECT_TRUE(text->isReadableAlong(eye.forward())) << text->text() << " facing " << facing;
        }
        EXPECT_GT(seen, 20) << facing;
    };
    labelsReadUpright("north");

    for (int stroke = 0; stroke < 60 && std::abs(Math::deltaAngle(player->transform()->eulerAngles().y, 180)) > 10;
         stroke++) {
        user.moveMouseBy({40, 0});
        user.keyDown(KeyCode::W);
        world.run(0.1s);
    }
    user.keyUp(KeyCode::W);
    world.run(1s);
    ASSERT_LT(std::abs(Math::deltaAngle(player->transform()->eulerAngles().y, 180)), 15) << "he faces south";
    ASSERT_GT(std::abs(Math::deltaAngle(map->mapCamera->transform()->eulerAngles().y, 0)), 160) << "the map turned";
    labelsReadUpright("south");
    if (const char* folder = std::getenv("TORVANE_SCREENSHOTS"))
        TestUser::screenshot(std::string(folder) + "/town_minimap_south.png");
}

// The names of the places turn with the minimap to stay upright, and whichever way the player faces no two run into
// each other: facing east or west, "Bank and Shop" and "Remote Control", on the lots north of each other beside the
// main street, read as one line.
TEST_F(TownMap, TheNamesOnTheMinimapStayClearOfEachOtherWhicheverWayHeFaces)
{
    struct Name {
        std::string text;
        Vec2 at, size;  ///< On the ground, in metres.
    };
    std::vector<Name> names;
    for (const Ref<TextMesh>& text : findAllInScene<TextMesh>()) {
        if (text->object()->layer() != Layers::indexOf("map") || text->text().empty()) continue;
        const Vec3 at = text->transform()->position();
        names.push_back({text->text(), {at.x, at.z}, text->size() * text->transform()->worldScale().x});
    }
    ASSERT_GT(names.size(), 20u);
    for (size_t i = 0; i < names.size(); ++i)
        for (size_t j = i + 1; j < names.size(); ++j) {
            const Vec2 apart = names[j].at - names[i].at;
            const Vec2 room = (names[i].size + names[j].size) / 2;
            for (int heading = 0; heading < 360; heading += 5) {
                // Across and up the minimap, as it turns with him.
                const float radians = float(heading) * Math::degToRad;
                const Vec2 seen(apart.x * Math::cos(radians) - apart.y * Math::sin(radians),
                                apart.x * Math::sin(radians) + apart.y * Math::cos(radians));
                EXPECT_FALSE(Math::abs(seen.x) < room.x && Math::abs(seen.y) < room.y)
                    << names[i].text << " and " << names[j].text << " run into each other facing " << heading;
                if (Math::abs(seen.x) < room.x && Math::abs(seen.y) < room.y) break;
            }
        }
}

// By the mouse: the wheel takes the open map out to the whole town's length, and a drag carries it from the start to
// the lake's shore in a couple of seconds.
TEST_F(TownMap, TheOpenMapZoomsOutOverTheTownAndIsDraggedToTheLake)
{
    user.press(KeyCode::M);
    world.run(1.5s);
    ASSERT_TRUE(map->mapOpened);
    const Vec2 centre = map->mapRender->screenCenter();
    user.moveMouseTo(centre);
    for (int notch = 0; notch < 40; notch++) {
        user.scroll(-1);
        world.step();
    }
    world.run(0.5s);
    EXPECT_GT(map->currentOrthographicSize, 200) << "out to some 400 m from top to bottom";
    if (const char* folder = std::getenv("TORVANE_SCREENSHOTS"))
        TestUser::screenshot(std::string(folder) + "/town_map_zoomed_out.png");

    const float start = rig().z;
    for (int stroke = 0; stroke < 3 && rig().z < 330; stroke++) {
        user.drag(centre, centre - Vec2(0, 200), 30);
        world.step(2);
    }
    EXPECT_GT(rig().z, start + 300) << "dragged up to the lake";
    EXPECT_TRUE(world.takeFaults().empty());
}

// By the keys: W held pans the open map north, and in three seconds it has crossed from the start to the town hall.
TEST_F(TownMap, TheKeysPanTheOpenMapAcrossTheTown)
{
    user.press(KeyCode::M);
    world.run(1.5s);
    ASSERT_TRUE(map->mapOpened);
    const float start = rig().z;
    user.keyDown(KeyCode::W);
    world.run(3s);
    user.keyUp(KeyCode::W);
    EXPECT_GT(rig().z, start + 150);
}

}
}
