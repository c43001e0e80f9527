// The driving course: a crash at speed dents the car, a wreck takes its driver with it, the lose panel's "Try
// again" starts the course anew, and a gate keeps its marker until the car has been driven through it.
#include "damage/health/health.h"
#include "game/GamePlayManager.h"
#include "game/LevelHandler.h"
#include "missions/markers/playerScreenObjectivesSystem.h"
#include "play/campaign/crowding.h"
#include "play/campaign/steering.h"
#include "play/campaign/steps.h"
#include "support/testing.h"
#include "vehicles/manager/vehicleHUDManager.h"

namespace Torvane::campaign {
namespace {

TEST(DrivingCourse, AWreckedCarLosesTheCourseAndTryAgainStartsItAnew)
{
    TestWorld world;
    TestUser user(world);
    Preferences::setInt("tutorial", 1);
    Preferences::setInt("LevelSelected", 2);
    world.loadScene("AI to hide and get on vehicles Demo");
    world.step();
    const Ref<GamePlayManager> game = GamePlayManager::Instance;
    ASSERT_EQ(game->levelno, 2);
    user.click("OK");
    world.run(0.5s);
    const Ref<vehicleHUDManager> car = game->lh->vhm;
    const Ref<health> own = playerBody()->object()->getComponent<health>();
    ASSERT_TRUE(getIn(world, user, car));
    world.run(1s);

    // As the crashes of a careless driver add up.
    car->damageVehicle(car->healthAmount + 1);
    EXPECT_TRUE(world.runUntil([&] { return own->dead; }, 5s)) << "the driver walked away from the wreck";
    ASSERT_TRUE(world.runUntil([] { return findObject("Die Menu") != nullptr; }, 8s)) << "no lose panel";
    EXPECT_FALSE(game->levelWon());
    // The course cannot be driven on foot: only "Try again" is left, where the menu starts, and Return presses it.
    EXPECT_FALSE(Steps::continueOffered()) << "the death menu offers to go on without the car";

    world.run(1s);
    user.press(KeyCode::Return);
    // The restart passes through the loading screen, which waits for a key.
    ASSERT_TRUE(world.runUntil([] { return Scenes::activeName() == "Loading Screen Scene"; }, 5s));
    world.run(1s);
    user.press(KeyCode::Space);
    ASSERT_TRUE(world.runUntil([&] { return !game && GamePlayManager::Instance; }, 5s));
    world.step();
    const Ref<GamePlayManager> again = GamePlayManager::Instance;
    EXPECT_EQ(again->levelno, 2);
    EXPECT_FALSE(again->levelWon());
    // A whole car by the start, and the first gate open.
    EXPECT_FALSE(again->lh->vhm->vehicleIsDestroyed());
    EXPECT_TRUE(again->lh->transform()->find("Gates/Gate 1")->object()->activeSelf());
    EXPECT_FALSE(again->lh->transform()->find("Gates/Gate 2")->object()->activeSelf());
}

}
}

namespace Torvane::campaign {
namespace {

/// The course started on its own, its objective seen, and the driver in the car by its door.
Ref<vehicleHUDManager> startInTheCar(TestWorld& world, TestUser& user)
{
    Preferences::setInt("tutorial", 1);
    Preferences::setInt("LevelSelected", 2);
    world.loadScene("AI to hide and get on vehicles Demo");
    world.step();
    user.click("OK");
    world.run(0.5s);
    const Ref<vehicleHUDManager> car = GamePlayManager::Instance->lh->vhm;
    if (!getIn(world, user, car)) return nullptr;
    world.run(1s);
    return car;
}

// A newcomer's first try: in, and straight off up the street with the throttle held, past the taxi parked ahead.
TEST(DrivingCourse, ACarDrivenStraightOffPassesTheParkedTaxi)
{
    TestWorld world;
    TestUser user(world);
    const Ref<vehicleHUDManager> car = startInTheCar(world, user);
    ASSERT_TRUE(car);
    const float whole = car->healthAmount;

    user.keyDown(KeyCode::W);
    world.run(3s);
    user.keyUp(KeyCode::W);
    EXPECT_GT(car->transform()->position().z, 18) << "the car stopped at " << toText(car->transform()->position());
    EXPECT_EQ(car->healthAmount, whole) << "the car hit something on its way up the street";
}

TEST(DrivingCourse, ACrashAtSpeedDentsTheCar)
{
    TestWorld world;
    TestUser user(world);
    const Ref<vehicleHUDManager> car = startInTheCar(world, user);
    ASSERT_TRUE(car);
    const float whole = car->healthAmount;

    // Flat out up Harbour Street, and on into the house at its far end.
    ASSERT_TRUE(driveThrough(world, user, car->transform(), {{18, 0, 12}}, {.within = 2, .speed = 6, .limit = 20s}));
    user.keyDown(KeyCode::W);
    world.runUntil([&] { return car->healthAmount < whole; }, 8s);
    user.keyUp(KeyCode::W);
    EXPECT_LT(car->healthAmount, whole) << "the car came through the crash unharmed";
}

// A driver who gets out and wanders through the next gate on foot has not passed it: it keeps its marker to be driven
// through, and loses it only to the car, as the gate after it comes on.
TEST(DrivingCourse, AGateKeepsItsMarkerUntilTheCarIsDrivenThroughIt)
{
    TestWorld world;
    TestUser user(world);
    Preferences::setInt("tutorial", 1);
    Preferences::setInt("LevelSelected", 2);
    world.loadScene("AI to hide and get on vehicles Demo");
    world.step();
    user.click("OK");
    world.run(0.5s);
    const Ref<LevelHandler> level = GamePlayManager::Instance->lh;
    const Ref<SceneObject> first = level->transform()->find("Gates/Gate 1")->object();
    const Ref<SceneObject> second = level->transform()->find("Gates/Gate 2")->object();
    const Ref<playerScreenObjectivesSystem> viewer = findInScene<playerScreenObjectivesSystem>();
    ASSERT_TRUE(viewer);
    const auto marked = [&](const Ref<SceneObject>& gate) {
        return static_cast<bool>(viewer->objectiveList.find([&](const auto& each) { return each->mapObject == gate; }));
    };
    ASSERT_TRUE(marked(first));

    ASSERT_TRUE(walkThrough(world, user, {{18.5f, 0, 12}, {18.5f, 0, 18.5f}, {18.5f, 0, 22}}, {.within = 1}));
    world.run(0.5s);
    EXPECT_TRUE(first->activeSelf());
    EXPECT_TRUE(marked(first)) << "the gate walked through lost its marker";

    ASSERT_TRUE(walkThrough(world, user, {{18.5f, 0, 8}}, {.within = 1}));
    const Ref<vehicleHUDManager> car = level->vhm;
    ASSERT_TRUE(getIn(world, user, car));
    world.run(1s);
    ASSERT_TRUE(
        driveThrough(world, user, car->transform(), {{18.5f, 0, 8}, {18, 0, 22}},
                     {.within = 3, .speed = 8, .limit = 30s, .stopWhen = [&] { return second->activeSelf(); }}));
    ASSERT_TRUE(world.runUntil([&] { return second->activeSelf(); }, 5s)) << "the car did not pass the first gate";
    world.step(2);
    EXPECT_FALSE(marked(first)) << "the gate driven through kept its marker";
    EXPECT_TRUE(marked(second)) << "the next gate has no marker";
}

// The next gate's marker and its distance stand in the gate's opening, where the car is to go, and leave the banner
// over it readable: over the banner, as the car came up the street, the distance lay across its lap and number.
TEST(DrivingCourse, TheNextGatesMarkerLeavesItsBannerClear)
{
    TestWorld world;
    TestUser user(world);
    const Ref<vehicleHUDManager> car = startInTheCar(world, user);
    ASSERT_TRUE(car);
    const Ref<GateMarkersOverBanners> watch = world.add<GateMarkersOverBanners>("Gate Markers");
    // The first lap: up Harbour Street, east along the quay road, down the lane by the water and behind the shops, and
    // west along the avenue.
    ASSERT_TRUE(driveThrough(world, user, car->transform(),
                             {{18.5f, 0, 8},
                              {18, 0, 26},
                              {19.5f, 0, 37},
                              {24, 0, 42},
                              {40, 0, 42},
                              {43.5f, 0, 40.5f},
                              {45, 0, 31},
                              {45, 0, 14},
                              {45, 0, -17},
                              {42, 0, -26},
                              {26, 0, -28},
                              {19, 0, -24}},
                             {.within = 3, .speed = 11, .limit = 90s}));
    EXPECT_GT(watch->seen, 600) << "frames with a gate's marker on the screen";
    EXPECT_THAT(watch->over, testing::IsEmpty());
}

}
}
