// The driving course: a crash at speed dents the car, a wreck takes its driver with it, and the lose panel's "Try
// again" starts the course anew.
#include "damage/health/health.h"
#include "game/GamePlayManager.h"
#include "game/LevelHandler.h"
#include "play/campaign/steering.h"
#include "play/campaign/steps.h"
#include "support/testing.h"
#include "vehicles/hub/vehicleHUDManager.h"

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
    // The course cannot be driven on foot: only "Try again" is left, and the arrow keys find it.
    EXPECT_FALSE(Steps::continueOffered()) << "the death menu offers to go on without the car";

    world.run(1s);
    user.press(KeyCode::DownArrow);
    world.step(2);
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

}
}
