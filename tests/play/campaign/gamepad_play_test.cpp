// The first minutes of the first job, the driving course and the finale played by a gamepad alone, as a new player
// plays them: the objective read and closed by A, the gun in the hands, the car got into by Y and driven by the stick,
// the friends on their feet. With TORVANE_SCREENSHOTS the moments are pictured, and each picture says which of the
// HUD's widgets lie over others in it.
#include "damage/health/health.h"
#include "game/GamePlayManager.h"
#include "game/LevelHandler.h"
#include "platform/ui/text/Text.h"
#include "play/campaign/crowding.h"
#include "play/campaign/steps.h"
#include "support/testing.h"
#include "vehicles/manager/vehicleHUDManager.h"
#include "weapons/firearms/manager/playerWeaponsManager.h"

namespace Torvane::campaign {
namespace {

class GamepadPlay : public testing::Test {
protected:
    GamepadPlay() { screenFromEnvironment(); }

    Ref<GamePlayManager> start(int level, int tutorial)
    {
        user.plugInGamepad();
        Preferences::setInt("tutorial", tutorial);
        Preferences::setInt("LevelSelected", level);
        world.loadScene("AI to hide and get on vehicles Demo");
        world.step();
        crowding = world.add<HudCrowding>("Hud Crowding");
        return GamePlayManager::Instance;
    }

    /// The HUD's widgets that lie over one another now; with TORVANE_SCREENSHOTS, the picture too.
    std::vector<std::string> picture(const std::string& name)
    {
        const std::vector<std::string> overlaps = crowding->overlapsNow();
        if (const char* folder = std::getenv("TORVANE_SCREENSHOTS")) {
            TestUser::screenshot(fmt::format("{}/gamepad_{}.png", folder, name));
            fmt::print("gamepad_{}.png: {}\n", name, overlaps.empty() ? "no widget over another" : "");
            for (const std::string& overlap : overlaps) fmt::print("  {}\n", overlap);
        }
        return overlaps;
    }

    void dpadDown()
    {
        user.moveAxis(GamepadAxis::DPadY, 1);
        world.step(2);
        user.moveAxis(GamepadAxis::DPadY, 0);
    }

    Ref<playerWeaponsManager> weapons() const
    {
        return GamePlayManager::Instance->playercontroller->getComponent<playerWeaponsManager>();
    }
    bool gunInTheHands() const { return weapons()->isPlayerCarringWeapon() && !weapons()->currentWeaponIsMoving(); }

    TestWorld world;
    TestUser user{world};
    Ref<HudCrowding> crowding;
};

// The first job as one who has never played: A closes the objective, the pistol comes into the hands, the stick walks
// to the hints' zones, and the triggers aim and shoot.
TEST_F(GamepadPlay, TheFirstJobsYardIsTaughtByThePad)
{
    const Ref<GamePlayManager> game = start(0, 0);
    ASSERT_TRUE(world.runUntil([&] { return game->objectivescreen->activeSelf(); }, 5s));
    world.run(1s);
    picture("level_01_objective");
    user.press(GamepadButton::A);
    ASSERT_FALSE(game->objectivescreen->activeSelf());
    EXPECT_TRUE(world.runUntil([&] { return gunInTheHands(); }, 3s)) << "the first job started with empty hands";
    world.run(0.5s);
    EXPECT_THAT(picture("level_01_first_hint"), testing::IsEmpty());
    // The hint names the pad's stick alone, as A was the last pressed: the keys' line is hidden.
    EXPECT_TRUE(findObject("Tutorial Hints/Move/Pad Line")->activeInHierarchy());
    EXPECT_FALSE(findObject("Tutorial Hints/Move/Line", Inactive::include)->activeInHierarchy());

    // The stick walks on to the next stop: with the pistol in the hands, the draw is taught only to one who has put it
    // away, and the walk goes on to the aim's zone.
    const auto walkToTheNextStop = [&] {
        user.moveLeftStick({0, 1});
        world.runUntil([] { return Time::scale() == 0; }, 8s);
        user.moveLeftStick({0, 0});
        world.run(0.3s);
    };
    walkToTheNextStop();
    if (game->tutorialCount == 1) {
        picture("level_01_draw_hint");
        dpadDown();
        world.run(0.5s);
        walkToTheNextStop();
    }
    ASSERT_EQ(Time::scale(), 0) << "the walk never reached the aim's zone";
    EXPECT_THAT(picture("level_01_aim_hint"), testing::IsEmpty());
    EXPECT_EQ(findObject("Tutorial Hints/Aim/Pad Line")->getComponent<Text>()->text(), "Aim: hold the left trigger");
    user.moveAxis(GamepadAxis::LeftTrigger, 1);
    world.run(0.6s);
    EXPECT_TRUE(weapons()->isAimingWeapons());
    EXPECT_THAT(picture("level_01_aiming"), testing::IsEmpty());
    user.moveAxis(GamepadAxis::RightTrigger, 1);
    world.step(3);
    user.moveAxis(GamepadAxis::RightTrigger, 0);
    user.moveAxis(GamepadAxis::LeftTrigger, 0);
    world.run(1s);
    EXPECT_EQ(Preferences::getInt("tutorial", 0), 1) << "the lesson did not end";
    EXPECT_TRUE(world.takeFaults().empty());
}

// The driving course: the objective closed by A, the car got into by Y from where the player starts, and driven off by
// the stick; the vehicle's panel names its speed and bars.
TEST_F(GamepadPlay, TheDrivingCoursesCarIsGotIntoByYAndDrivenByTheStick)
{
    const Ref<GamePlayManager> game = start(2, 1);
    ASSERT_TRUE(world.runUntil([&] { return game->objectivescreen->activeSelf(); }, 5s));
    world.run(1s);
    picture("level_03_objective");
    user.press(GamepadButton::A);
    world.run(0.5s);
    // Once the pad is what was last pressed, the objective that the pause menu keeps names its buttons alone.
    EXPECT_THAT(game->lh->objective, testing::HasSubstr("(Y)"));
    for (const char* other : {"W A S D", "Space", "Use button", "Brake button"})
        EXPECT_THAT(game->lh->objective, testing::Not(testing::HasSubstr(other)));
    // A move of the mouse brings the desktop's back, and the next press of the pad the pad's.
    user.moveMouseBy({2, 0});
    world.step(2);
    EXPECT_THAT(game->lh->objective, testing::HasSubstr("(E)"));
    user.press(GamepadButton::X);
    world.step(2);
    EXPECT_THAT(game->lh->objective, testing::HasSubstr("(Y)"));
    EXPECT_THAT(picture("level_03_at_the_door"), testing::IsEmpty());
    user.press(GamepadButton::Y);
    ASSERT_TRUE(world.runUntil([&] { return game->lh->vhm->isVehicleBeingDriven(); }, 4s)) << "Y did not get in";
    world.run(1.5s);
    const Vec3 from = game->lh->vhm->transform()->position();
    user.moveLeftStick({0, 1});
    world.run(3s);
    EXPECT_THAT(picture("level_03_driving"), testing::IsEmpty());
    user.moveLeftStick({0, 0});
    EXPECT_GT(Vec3::distance(game->lh->vhm->transform()->position(), from), 8) << "the stick did not drive the car";
    EXPECT_TRUE(world.takeFaults().empty());
}

// The finale: after its opening the objective waits for A; the rifle comes into the hands, the friends stand beside
// the player, and the triggers aim and fire.
TEST_F(GamepadPlay, TheFinaleStartsArmedWithBothFriendsStanding)
{
    const Ref<GamePlayManager> game = start(11, 1);
    ASSERT_TRUE(world.runUntil([&] { return game->objectivescreen->activeSelf(); }, 12s));
    world.run(1s);
    picture("level_12_objective");
    user.press(GamepadButton::A);
    ASSERT_FALSE(game->objectivescreen->activeSelf());
    EXPECT_TRUE(world.runUntil([&] { return gunInTheHands(); }, 3s)) << "the finale started with empty hands";
    world.run(2s);
    EXPECT_THAT(picture("level_12_armed"), testing::IsEmpty());
    user.moveAxis(GamepadAxis::LeftTrigger, 1);
    world.run(0.6s);
    user.moveAxis(GamepadAxis::RightTrigger, 1);
    world.run(0.5s);
    picture("level_12_firing");
    user.moveAxis(GamepadAxis::RightTrigger, 0);
    user.moveAxis(GamepadAxis::LeftTrigger, 0);
    for (const char* name : {"Friends/Friend 1/Character", "Friends/Friend 2/Character"}) {
        const Ref<SceneObject> friend_ = game->lh->transform()->find(name)->object();
        EXPECT_FALSE(friend_->getComponent<health>()->dead) << name;
    }
    EXPECT_TRUE(world.takeFaults().empty());
}

}
}
