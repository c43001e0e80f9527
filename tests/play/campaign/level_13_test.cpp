// Level 13, the depot's fuse: the shed opens to nothing but the fuse carried to its box. Its route, by keys and by
// thumbs, is played with the others' (levels_test.cpp).
#include "character/controller/playerController.h"
#include "devices/doors/doorSystem.h"
#include "grab_gravity/grab/grabObjects.h"
#include "grab_gravity/place/putObjectSystem.h"
#include "missions/markers/playerScreenObjectivesSystem.h"
#include "missions/markers/screenObjectivesSystem.h"
#include "play/campaign/routes.h"
#include "play/campaign/steps.h"
#include "support/testing.h"
#include "ui/map/quickTravelStationSystem.h"
#include "ui/map/system/mapSystem.h"

namespace Torvane::campaign {
namespace {

constexpr int depotFuse = 12;

/// Up to a step short of the fuse and Grab, as a player does it; a fuse nudged on the way rolls on and is followed, a
/// few times at the most. Whether it is in the hands.
bool grabFuse(TestWorld& world, Steps& steps, const Ref<SceneObject>& fuse, int tries = 3)
{
    const Ref<grabObjects> hands = steps.player()->getComponent<grabObjects>();
    for (int attempt = 0; attempt < tries && !hands->carryingPhysicalObject; ++attempt) {
        const Vec3 at = fuse->transform()->position();
        const Vec3 from = steps.position();
        const Vec3 way = Vec3(at.x - from.x, 0, at.z - from.z).normalized();
        if (!steps.walkTo({at.x - way.x, 0, at.z - way.z}, 0.4f)) continue;
        steps.lookAt(fuse->transform()->position());
        steps.press(KeyCode::B);
        world.runUntil([&] { return hands->carryingPhysicalObject; }, 2s);
    }
    return hands->carryingPhysicalObject;
}

/// The level started and its objective closed by its button. Whether it came up.
bool startAtTheYard(TestWorld& world, TestUser& user)
{
    if (!startLevel(world, depotFuse)) return false;
    world.run(1s);
    Steps(world, user).click("Objective/OK");
    return true;
}

/// With the fuse in the hands before the shed, up to its box, looking at it, and a tap of Grab there. Whether the box
/// took it and brought out the takings.
bool setFuseInBox(TestWorld& world, Steps& steps)
{
    if (!steps.walkThrough({{0, 0, 20}, {0, 0, 22.6f}}, 0.4f)) return false;
    steps.lookAt({0, 1.3f, 24});
    world.run(0.5s);
    steps.press(KeyCode::B);
    return world.runUntil([&] { return steps.find("Takings") && steps.find("Takings")->activeSelf(); }, 3s);
}

// Without the fuse the shed stays shut: a player who walks straight to the shutters meets them down, and the side
// doors boarded.
TEST(DepotFuse, WithoutTheFuseTheShedStaysShut)
{
    TestWorld world;
    TestUser user(world);
    ASSERT_TRUE(startLevel(world, depotFuse));
    Steps steps(world, user);
    world.run(1s);
    steps.click("Objective/OK");
    ASSERT_TRUE(steps.walkTo({5.5f, 0, 21}));
    ASSERT_TRUE(steps.lookAt({5.5f, 1.4f, 30}));
    steps.keyDown(KeyCode::W);
    world.run(3s);
    steps.keyUp(KeyCode::W);
    EXPECT_LT(steps.position().z, 24);
    EXPECT_TRUE(steps.find("Environment/East Shutter")->getComponent<doorSystem>()->isDoorClosed());
    EXPECT_FALSE(Steps::won());
}

// The fuse's pallet lies clear of the yard's quick-travel station: the station's post had stood through the pallet,
// and a player who fetched the fuse stood on the station's pad to grab it. Walked up to and grabbed from the yard's
// side, the fuse comes into the hands with the station not walked onto, and its post a body's width and more away.
TEST(DepotFuse, TheFusesPalletLiesClearOfTheYardsStation)
{
    TestWorld world;
    TestUser user(world);
    ASSERT_TRUE(startLevel(world, depotFuse));
    Steps steps(world, user);
    world.run(1s);
    steps.click("Objective/OK");
    const Ref<SceneObject> fuse = steps.find("Fuse");
    const Ref<SceneObject> station = findObject("Yard Station");
    ASSERT_TRUE(fuse && station);

    // Straight from the start to a step short of the fuse, wherever its pallet lies.
    ASSERT_TRUE(grabFuse(world, steps, fuse, 1)) << "the fuse was not grabbed";
    EXPECT_FALSE(station->getComponent<quickTravelStationSystem>()->stationActivated)
        << "the player stood on the station's pad to grab the fuse";

    const Vec3 post = station->transform()->find("Post")->position();
    const Vec3 pallet = steps.find("Environment/Pallet")->transform()->position();
    EXPECT_GT(Vec2(post.x - pallet.x, post.z - pallet.z).length(), 1.5f) << "the station's post stands by the pallet";
}

// A fuse let go short of the box is marked where it lies, and is not thrown out of the yard: the mark had gone for good
// once the player first came near it, and a throw, a press of Grab held a moment too long, sent it some 50 m, to the
// city's edge or onto a roof. Thrown, found by its mark, grabbed again and set down in the box, it is marked only while
// it lies loose.
TEST(DepotFuse, AThrownFuseIsMarkedWhereItLiesAndStaysAboutTheYard)
{
    TestWorld world;
    TestUser user(world);
    ASSERT_TRUE(startLevel(world, depotFuse));
    Steps steps(world, user);
    world.run(1s);
    steps.click("Objective/OK");
    const Ref<SceneObject> fuse = steps.find("Fuse");
    const Ref<grabObjects> hands = steps.player()->getComponent<grabObjects>();
    const Ref<screenObjectivesSystem> markers = screenObjectivesSystem::Instance();
    ASSERT_TRUE(fuse && markers);
    const auto marked = [&] {
        return markers->objectiveList.any([&](const auto& marker) { return marker->mapObject == fuse; });
    };
    EXPECT_TRUE(marked());

    ASSERT_TRUE(grabFuse(world, steps, fuse)) << "the fuse was not grabbed";
    world.run(0.5s);
    EXPECT_FALSE(marked()) << "the fuse in the hands is still marked";

    // Held and let go, toward the bank across the avenue, high.
    const Vec3 thrownFrom = steps.position();
    steps.lookAt(thrownFrom + Vec3{0, 8, -20}, 3);
    steps.keyDown(KeyCode::B);
    world.run(0.8s);
    steps.keyUp(KeyCode::B);
    ASSERT_TRUE(world.runUntil([&] { return !hands->carryingPhysicalObject; }, 1s));
    world.run(4s);
    const Vec3 landed = fuse->transform()->position();
    EXPECT_LT(Vec2(landed.x - thrownFrom.x, landed.z - thrownFrom.z).length(), 15) << "thrown to " << toText(landed);
    EXPECT_GT(Vec2(landed.x - thrownFrom.x, landed.z - thrownFrom.z).length(), 3)
        << "hardly thrown: " << toText(landed);
    EXPECT_TRUE(marked()) << "the thrown fuse is not marked where it lies";

    ASSERT_TRUE(grabFuse(world, steps, fuse)) << "the thrown fuse was not grabbed again";
    world.run(0.5s);
    EXPECT_FALSE(marked());
    ASSERT_TRUE(steps.walkTo({-4, 0, 4}, 0.4f));
    ASSERT_TRUE(setFuseInBox(world, steps)) << "the box took no fuse";
    world.run(1s);
    EXPECT_FALSE(marked()) << "the fuse in its box is marked";
}

// Carried across the yard, the fuse is taken to its box by the marker over the box, as every other goal is shown: the
// box was once marked on the compass and the minimap alone, and a player walking up to the shed saw nothing over it.
TEST(DepotFuse, TheFuseBoxIsMarkedOnTheScreenWhileTheFuseIsCarried)
{
    TestWorld world;
    TestUser user(world);
    ASSERT_TRUE(startAtTheYard(world, user));
    Steps steps(world, user);
    const Ref<SceneObject> fuse = steps.find("Fuse");
    const Ref<SceneObject> goal = steps.find("Environment/Fuse Box/Goal");
    const Ref<playerScreenObjectivesSystem> screen = findInScene<playerScreenObjectivesSystem>();
    ASSERT_TRUE(goal && screen);
    const auto boxMarkerShown = [&] {
        const auto marker = screen->objectiveList.find([&](const auto& each) { return each->mapObject == goal; });
        return marker && marker->onScreenIcon->activeInHierarchy();
    };
    EXPECT_FALSE(boxMarkerShown()) << "the box is marked before the fuse is in the hands";

    ASSERT_TRUE(fuse && grabFuse(world, steps, fuse));
    ASSERT_TRUE(steps.walkThrough({{-4, 0, 4}, {0, 0, 12}}, 0.4f));
    world.step();
    EXPECT_TRUE(boxMarkerShown()) << "walking up to the shed with the fuse, nothing marks its box";

    ASSERT_TRUE(setFuseInBox(world, steps)) << "the box took no fuse";
    world.run(0.5s);
    EXPECT_FALSE(boxMarkerShown()) << "the box is still marked with the fuse in it";
}

// Set down a step short of the box, the fuse was counted in it and the shutter rolled up while the fuse lay on the
// ground before the box. Set down within its reach of the box, it goes into the box.
TEST(DepotFuse, AFuseSetDownAStepShortOfTheBoxGoesIntoIt)
{
    TestWorld world;
    TestUser user(world);
    ASSERT_TRUE(startAtTheYard(world, user));
    Steps steps(world, user);
    const Ref<SceneObject> fuse = steps.find("Fuse");
    const Ref<putObjectSystem> box = steps.find("Environment/Fuse Box")->getComponent<putObjectSystem>();
    ASSERT_TRUE(fuse && grabFuse(world, steps, fuse));
    ASSERT_TRUE(steps.walkThrough({{-4, 0, 4}, {0, 0, 21.5f}}, 0.4f));
    world.run(0.5s);
    steps.press(KeyCode::B);
    if (const char* folder = std::getenv("TORVANE_SCREENSHOTS")) {
        world.run(1.5s);
        TestUser::screenshot(fmt::format("{}/level_13_set_down_short.png", folder));
    }
    ASSERT_TRUE(world.runUntil([&] { return box->objectAdjustedToPlacePosition; }, 4s)) << "the box took no fuse";
    EXPECT_EQ(box->currentObjectPlaced, fuse);
    EXPECT_TRUE(isNear(fuse->transform()->position(), box->placeToPutObject->position(), 0.05f))
        << "the fuse lies at " << toText(fuse->transform()->position());
    EXPECT_TRUE(world.runUntil([&] { return steps.find("Takings") != nullptr; }, 2s));
}

// The fuse set down in its box, the box is no longer a goal: the takings alone are marked, on the compass and the
// minimap too. The box's goal, switched off, had kept its marks on both, beside the takings'.
TEST(DepotFuse, OnceTheFuseIsInTheBoxOnlyTheTakingsAreMarked)
{
    TestWorld world;
    TestUser user(world);
    ASSERT_TRUE(startLevel(world, depotFuse));
    Steps steps(world, user);
    world.run(1s);
    steps.click("Objective/OK");
    const Ref<SceneObject> fuse = steps.find("Fuse");
    // Straight from the start to a step short of the fuse, wherever its pallet lies.
    const Vec3 at = fuse->transform()->position();
    const Vec3 from = steps.position();
    const Vec3 way = Vec3(at.x - from.x, 0, at.z - from.z).normalized();
    ASSERT_TRUE(steps.walkTo({at.x - way.x * 1.0f, 0, at.z - way.z * 1.0f}, 0.4f));
    steps.lookAt(at);
    steps.press(KeyCode::B);
    world.run(1s);
    ASSERT_TRUE(steps.walkThrough({{-4, 0, 4}, {0, 0, 20}, {0, 0, 22.6f}}, 0.4f));
    steps.lookAt({0, 1.3f, 24});
    world.run(0.5s);
    steps.press(KeyCode::B);
    ASSERT_TRUE(world.runUntil([&] { return steps.find("Takings")->activeSelf(); }, 3s)) << "the box took no fuse";
    world.run(1s);

    const Ref<mapSystem> map = findInScene<mapSystem>();
    ASSERT_TRUE(map);
    const Ref<SceneObject> goal = steps.find("Environment/Fuse Box/Goal");
    const Ref<SceneObject> takings = steps.find("Takings");
    const auto iconOf = [&](const Ref<SceneObject>& marked) {
        return map->mapObjects.find([&](const auto& record) { return record->mapObject == marked; });
    };
    const auto boxIcon = iconOf(goal);
    EXPECT_FALSE(boxIcon && boxIcon->compassIcon && boxIcon->compassIcon->iconGameObject &&
                 boxIcon->compassIcon->iconGameObject->activeInHierarchy())
        << "the fuse box is still marked on the compass";
    EXPECT_FALSE(boxIcon && boxIcon->mapIcon && boxIcon->mapIcon->object()->activeInHierarchy())
        << "the fuse box is still marked on the minimap";
    const auto takingsIcon = iconOf(takings);
    EXPECT_TRUE(takingsIcon && takingsIcon->compassIcon) << "the takings are not marked on the compass";
}

}
}
