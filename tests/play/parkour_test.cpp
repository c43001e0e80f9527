// The parkour station in Field 1, played by the keyboard, a gamepad and a finger, in first and third person: a run
// along one wall and a jump across to the other, a hang on the end wall, a slide down it and a jump off it, the beam
// walked from end to end, a roll on landing off the drop, and a dive-jump into slow motion. Each play starts on the
// verge before the field's gap and walks in from there.
#include "abilities/time/timeBullet.h"
#include "movement/modes/bulletTimeFiringSystem.h"
#include "movement/modes/rollOnLandingSystem.h"
#include "movement/modes/walkOnBalanceSystem.h"
#include "movement/walls/wallRunningSystem.h"
#include "movement/walls/wallSlideJumpSystem.h"
#include "platform/app/AllocationCounter.h"
#include "support/PlaySession.h"
#include "support/testing.h"
#include "weapons/firearms/firing/firearm/playerWeaponSystem.h"
#include "weapons/firearms/manager/playerWeaponsManager.h"

#include <functional>
#include <optional>
#include <span>

namespace Torvane {
namespace {

constexpr const char* station = "Parkour";

// In the station's frame, +z from the field's gap into the field: the verge on the lane's side of the gap, whose
// fence runs at z = -15.1, and routes from there, each leg along an axis and the last one ahead (+z), to the lane
// between the walls (inner faces at x = 2.15 and 4.25), the beam's south end, the foot of the drop's steps and the
// dive's mark.
constexpr Vec3 beforeTheGap{2.7f, 0, -16.5f};
constexpr Vec3 toTheLane[]{{2.7f, 0, -4.5f}};
constexpr Vec3 toTheBeam[]{{2.7f, 0, -9}, {-3, 0, -9}, {-3, 0, -5.6f}};
constexpr Vec3 toTheSteps[]{{2.7f, 0, -9}, {-9, 0, -9}, {-9, 0, -7.5f}};
constexpr Vec3 toTheDiveMark[]{{2.7f, 0, -9}, {9, 0, -9}, {9, 0, -4}};

/// Where a leg is let go before its end, for the run to come to rest on it.
constexpr float stoppingDistance = 0.3f;

/// Walks a route from where the player stands, by real input: `push` holds a direction, in the view's frame (x to the
/// right, y ahead), or lets go for a zero one. The view faces the station's +z throughout.
bool walk(PlaySession& session, std::span<const Vec3> route, const std::function<void(Vec2)>& push)
{
    for (const Vec3& to : route) {
        const Vec3 from = session.position();
        const bool alongX = std::abs(to.x - from.x) > std::abs(to.z - from.z);
        const float ahead = (alongX ? to.x - from.x : to.z - from.z) > 0 ? 1.0f : -1.0f;
        const auto left = [&] {
            const Vec3 at = session.position();
            return (alongX ? to.x - at.x : to.z - at.z) * ahead;
        };
        push(alongX ? Vec2{ahead, 0} : Vec2{0, ahead});
        const bool arrived = session.world.runUntil([&] { return left() < stoppingDistance; }, 8s);
        push({});
        session.world.run(0.4s);
        if (!arrived) return false;
    }
    return true;
}

enum class View { third, first };

class ParkourStation : public testing::TestWithParam<View>, public PlaySession {
protected:
    ParkourStation()
    {
        wallRun = player->getComponent<wallRunningSystem>();
        wallSlide = player->getComponent<wallSlideJumpSystem>();
        beam = player->getComponent<walkOnBalanceSystem>();
        roll = player->getComponent<rollOnLandingSystem>();
        dive = player->getComponent<bulletTimeFiringSystem>();
        if (GetParam() == View::first) {
            user.press(KeyCode::V);
            world.runUntil([&] { return player->isPlayerOnFirstPerson(); }, 3s);
        }
    }

    const std::string& mode() const { return player->currentExternalControllerBehaviorName; }

    /// Set down on the verge before the gap, he walks in along the route: by the keys, or with a gamepad plugged in
    /// by its left stick.
    bool walkIn(std::span<const Vec3> route, bool byGamepad = false)
    {
        goTo(station, beforeTheGap, 0);
        world.run(0.3s);
        return walk(*this, route, [&](Vec2 direction) {
            if (byGamepad) return user.moveLeftStick(direction);
            if (held) user.keyUp(*held);
            held.reset();
            if (direction.x > 0) held = KeyCode::D;
            if (direction.x < 0) held = KeyCode::A;
            if (direction.y > 0) held = KeyCode::W;
            if (direction.y < 0) held = KeyCode::S;
            if (held) user.keyDown(*held);
        });
    }

    void screenshot(const std::string& name) const
    {
        TestUser::screenshot("parkour_" + name + (GetParam() == View::first ? "_first.png" : "_third.png"));
    }

    std::int64_t allocationsOverSteadyFrames()
    {
        world.run(0.1s);
        const AllocationCounter allocations;
        world.run(0.3s);
        return allocations.count();
    }

    Ref<wallRunningSystem> wallRun;
    Ref<wallSlideJumpSystem> wallSlide;
    Ref<walkOnBalanceSystem> beam;
    Ref<rollOnLandingSystem> roll;
    Ref<bulletTimeFiringSystem> dive;
    std::optional<KeyCode> held;
};

}

TEST_P(ParkourStation, ARunAlongTheWallJumpsAcrossToTheOtherAndEndsOnLanding)
{
    ASSERT_TRUE(walkIn(toTheLane)) << "in through the gap, into the lane";
    world.run(0.5s);
    user.keyDown(KeyCode::W);
    world.run(0.2s);
    user.press(KeyCode::Space);
    ASSERT_TRUE(world.runUntil([&] { return wallRun->wallRunningActive; }, 1.5s)) << "on the south wall";
    EXPECT_TRUE(player->wallRunningActive);
    EXPECT_TRUE(wallRun->wallRunningOnLeftSide) << "the wall on his left as he runs west";
    EXPECT_EQ(player->jumpsAmount, 0);

    // Carried along the wall, well above the ground, as far as the jump took him.
    const Vec3 start = position();
    world.run(0.4s);
    EXPECT_TRUE(wallRun->wallRunningActive);
    EXPECT_GT(position().z - start.z, 1.5f);
    EXPECT_GT(position().y, 0.8f);
    EXPECT_NEAR(position().x, 2.45f, 0.2f) << "beside the wall";
    screenshot("wall_run");
    EXPECT_EQ(allocationsOverSteadyFrames(), 0) << "a steady frame of the run";
    ASSERT_TRUE(wallRun->wallRunningActive);

    // Jump pushes him off, and steered across the lane he runs on along the north wall.
    user.keyDown(KeyCode::D);
    user.press(KeyCode::Space);
    ASSERT_TRUE(world.runUntil([&] { return !wallRun->wallRunningActive; }, 0.3s));
    EXPECT_TRUE(world.runUntil([&] { return wallRun->wallRunningActive && wallRun->wallRunningOnRightSide; }, 1.5s))
        << "on the north wall";
    user.keyUp(KeyCode::D);
    user.keyUp(KeyCode::W);
    EXPECT_TRUE(world.runUntil([&] { return !wallRun->wallRunningActive; }, 0.5s)) << "forward let go";
    EXPECT_TRUE(world.runUntil([&] { return player->isPlayerOnGround(); }, 3s));
    EXPECT_FALSE(player->wallRunningActive);
}

TEST_P(ParkourStation, AtTheEndWallHeHangsSlidesDownAndJumpsOffWithAHalfTurn)
{
    // Along the south wall to the end, where the run meets the end wall and he sticks to it.
    auto runToTheEndWall = [&] {
        if (!walkIn(toTheLane)) return false;
        world.run(0.5s);
        user.keyDown(KeyCode::W);
        world.run(0.2s);
        user.press(KeyCode::Space);
        return world.runUntil([&] { return wallSlide->slideActive; }, 3s);
    };
    ASSERT_TRUE(runToTheEndWall()) << "stuck to the end wall";
    EXPECT_EQ(mode(), "Wall Slide");
    EXPECT_FALSE(wallRun->wallRunningActive);
    EXPECT_GT(position().y, 2);
    world.run(0.3s);
    screenshot("wall_hang");
    EXPECT_EQ(allocationsOverSteadyFrames(), 0) << "a steady frame of the hang";
    ASSERT_TRUE(wallSlide->slideActive);

    // Held towards the wall, he hangs; let go, he slides down it after a while, and off it near the ground.
    world.run(1s);
    EXPECT_FALSE(wallSlide->slideDownInProcess);
    const float hanging = position().y;
    user.keyUp(KeyCode::W);
    ASSERT_TRUE(world.runUntil([&] { return wallSlide->slideDownInProcess; }, 1.5s)) << "sliding down";
    world.run(0.2s);
    EXPECT_LT(position().y, hanging - 0.2f);
    EXPECT_TRUE(world.runUntil([&] { return !wallSlide->slideActive; }, 3s)) << "off near the ground";
    EXPECT_TRUE(world.runUntil([&] { return player->isPlayerOnGround(); }, 3s));

    // Stuck again, Jump leaps him away with a half turn, out of the mode. In third person the body turns, and the
    // stick pulled back steers him on away from the wall; in first person the view turns, and forward does.
    ASSERT_TRUE(runToTheEndWall()) << "stuck to the end wall again";
    world.run(0.3s);
    const Vec3 onTheWall = position();
    const bool firstPerson = GetParam() == View::first;
    const Ref<Transform> turned = firstPerson ? player->playerCameraTransform : player->playerTransform;
    const Vec3 facing = turned->forward();
    user.press(KeyCode::Space);
    if (!firstPerson) {
        user.keyUp(KeyCode::W);
        user.keyDown(KeyCode::S);
    }
    ASSERT_TRUE(world.runUntil([&] { return !wallSlide->slideActive; }, 0.3s));
    EXPECT_FALSE(wallSlide->checkIfDetectSlideActive) << "the mode is left";
    world.run(1s);
    EXPECT_LT(Vec3::dot(turned->forward(), facing), -0.9f) << "turned about";
    EXPECT_LT(position().z, onTheWall.z - 1) << "away from the wall";
    user.keyUp(firstPerson ? KeyCode::W : KeyCode::S);
    EXPECT_TRUE(world.runUntil([&] { return player->isPlayerOnGround(); }, 3s));
}

TEST_P(ParkourStation, TheBeamIsWalkedFromEndToEndAndSteppedOffWithAPush)
{
    ASSERT_TRUE(walkIn(toTheBeam)) << "in through the gap, before the beam";
    world.run(0.4s);
    user.keyDown(KeyCode::W);
    ASSERT_TRUE(world.runUntil([&] { return beam->movementSystemActive; }, 2s)) << "onto the beam";
    EXPECT_EQ(mode(), "Balance");
    EXPECT_TRUE(beam->movingOnForwardDirection);

    // On it, 1 m up, walking north at its pace.
    ASSERT_TRUE(world.runUntil([&] { return !beam->adjustingPlayerToMovement; }, 2s));
    world.run(0.5s);
    EXPECT_NEAR(position().y, 1, 0.1f);
    EXPECT_NEAR(position().x, -3, 0.15f);
    screenshot("beam");
    EXPECT_EQ(allocationsOverSteadyFrames(), 0) << "a steady frame on the beam";

    EXPECT_TRUE(world.runUntil([&] { return !beam->movementSystemActive; }, 8s)) << "to the north end";
    user.keyUp(KeyCode::W);
    EXPECT_GT(position().z, 4);
    EXPECT_TRUE(mode().empty());
    EXPECT_TRUE(world.runUntil([&] { return player->isPlayerOnGround(); }, 3s));
}

TEST_P(ParkourStation, CrouchInTheAirOffTheDropRollsAsHeLands)
{
    // Up the steps, across the platform and off its far edge.
    ASSERT_TRUE(walkIn(toTheSteps)) << "in through the gap, to the foot of the steps";
    world.run(0.3s);
    user.keyDown(KeyCode::W);
    ASSERT_TRUE(world.runUntil([&] { return position().y > 2.9f; }, 3s)) << "up on the platform";
    ASSERT_TRUE(world.runUntil([&] { return !player->isPlayerOnGround() && position().z > 3; }, 2s)) << "off the edge";
    user.keyUp(KeyCode::W);
    user.keyDown(KeyCode::C);
    ASSERT_TRUE(world.runUntil([&] { return roll->rollOnLandingCheckActive; }, 0.2s));
    EXPECT_TRUE(player->checkFallStatePaused);
    EXPECT_TRUE(world.runUntil([&] { return roll->eventsActivated; }, 2s)) << "the ground came near";
    user.keyUp(KeyCode::C);
    EXPECT_TRUE(world.runUntil([&] { return player->isActionActive(); }, 1s)) << "the roll";
    world.run(0.2s);
    screenshot("roll");
    EXPECT_TRUE(world.runUntil([&] { return !roll->rollOnLandingCheckActive; }, 2s));
    EXPECT_FALSE(player->checkFallStatePaused);
}

TEST_P(ParkourStation, TheDiveJumpLeapsIntoSlowMotionAndGetsUpAfterLanding)
{
    ASSERT_TRUE(walkIn(toTheDiveMark)) << "in through the gap, onto the dive's mark";
    world.run(0.5s);
    const Vec3 start = position();
    user.keyDown(KeyCode::D);
    world.run(0.1s);
    user.press(KeyCode::Mouse3);
    ASSERT_TRUE(world.runUntil([&] { return dive->movementActive; }, 0.3s));
    user.keyUp(KeyCode::D);
    EXPECT_TRUE(dive->timeBulletActive);
    EXPECT_LT(Time::scale(), 1) << "slow motion";
    EXPECT_FALSE(player->playerActionsInputEnabled);
    EXPECT_TRUE(player->useExternalControllerBehaviorPaused) << "no movement mode may start meanwhile";
    world.run(0.25s);
    screenshot("dive");
    {
        const AllocationCounter allocations;
        world.run(0.2s);
        EXPECT_EQ(allocations.count(), 0) << "a steady frame of the dive";
    }
    ASSERT_TRUE(dive->movementActive);

    EXPECT_TRUE(world.runUntil([&] { return dive->activateGetUp; }, 6s)) << "landed, and getting up";
    EXPECT_GT(Vec3::distance(position(), start), 1.5f) << "a leap, not a hop";
    EXPECT_TRUE(world.runUntil([&] { return !dive->movementActive; }, 8s)) << "up again";
    EXPECT_FALSE(dive->timeBulletActive);
    EXPECT_EQ(Time::scale(), 1);
    EXPECT_TRUE(player->playerActionsInputEnabled);
    EXPECT_FALSE(player->useExternalControllerBehaviorPaused);
}

TEST_P(ParkourStation, TheGunDrawnAndAimedFiresThroughTheDive)
{
    const Ref<playerWeaponsManager> weapons = player->getComponent<playerWeaponsManager>();
    ASSERT_TRUE(walkIn(toTheDiveMark)) << "in through the gap, onto the dive's mark";
    world.run(0.5s);
    user.press(KeyCode::H);
    ASSERT_TRUE(world.runUntil(
        [&] {
            return weapons->isPlayerCarringWeapon() && !weapons->weaponsAreMoving() &&
                   !weapons->currentWeaponIsMoving();
        },
        3s));
    world.run(0.5s);
    user.keyDown(KeyCode::Mouse1);
    world.run(0.5s);
    const int loaded = weapons->getCurrentWeaponSystem()->getWeaponClipSize();

    // Along the stick to the right, past the dummies, shooting as he flies.
    user.keyDown(KeyCode::D);
    world.run(0.1s);
    user.press(KeyCode::Mouse3);
    ASSERT_TRUE(world.runUntil([&] { return dive->movementActive; }, 0.3s));
    user.keyUp(KeyCode::D);
    EXPECT_TRUE(dive->timeBulletActive);
    for (int shot = 0; shot < 3; shot++) {
        world.run(0.15s);
        user.press(KeyCode::Mouse0);
    }
    world.run(0.05s);
    screenshot("dive_firing");
    world.run(0.05s);
    EXPECT_TRUE(dive->movementActive) << "still in the dive";
    EXPECT_LT(weapons->getCurrentWeaponSystem()->getWeaponClipSize(), loaded) << "shots in the dive";
    user.keyUp(KeyCode::Mouse1);
    EXPECT_TRUE(world.runUntil([&] { return !dive->movementActive; }, 8s)) << "up again";
    EXPECT_TRUE(weapons->isPlayerCarringWeapon()) << "the gun still in his hand";
}

TEST_P(ParkourStation, TheGamepadRunsAlongTheWallWalksTheBeamAndDives)
{
    user.plugInGamepad();
    world.run(0.6s);

    // The stick held up, A beside the wall: along it; A again jumps off.
    ASSERT_TRUE(walkIn(toTheLane, true)) << "in through the gap, into the lane";
    world.run(0.4s);
    user.moveLeftStick({0, 1});
    world.run(0.2s);
    user.press(GamepadButton::A);
    ASSERT_TRUE(world.runUntil([&] { return wallRun->wallRunningActive; }, 1.5s)) << "on the wall";
    user.press(GamepadButton::A);
    EXPECT_TRUE(world.runUntil([&] { return !wallRun->wallRunningActive; }, 0.3s)) << "off it";
    user.moveLeftStick({0, 0});
    ASSERT_TRUE(world.runUntil([&] { return player->isPlayerOnGround(); }, 3s));

    // Up the stick, onto the beam and along it to its end.
    ASSERT_TRUE(walkIn(toTheBeam, true)) << "in through the gap, before the beam";
    world.run(0.4s);
    user.moveLeftStick({0, 1});
    ASSERT_TRUE(world.runUntil([&] { return beam->movementSystemActive; }, 2s)) << "onto the beam";
    EXPECT_TRUE(world.runUntil([&] { return !beam->movementSystemActive; }, 10s)) << "to the end";
    user.moveLeftStick({0, 0});
    EXPECT_GT(position().z, 4);

    // Up the steps and off the drop, B held in the air rolls as he lands.
    ASSERT_TRUE(walkIn(toTheSteps, true)) << "in through the gap, to the foot of the steps";
    world.run(0.3s);
    user.moveLeftStick({0, 1});
    ASSERT_TRUE(world.runUntil([&] { return !player->isPlayerOnGround() && position().z > 3; }, 4s)) << "off the edge";
    user.moveLeftStick({0, 0});
    user.buttonDown(GamepadButton::B);
    EXPECT_TRUE(world.runUntil([&] { return roll->eventsActivated; }, 2s)) << "the roll";
    user.buttonUp(GamepadButton::B);
    ASSERT_TRUE(world.runUntil([&] { return !player->isActionActive(); }, 2s));

    // The right stick's click dives.
    ASSERT_TRUE(walkIn(toTheDiveMark, true)) << "in through the gap, onto the dive's mark";
    world.run(0.5s);
    user.press(GamepadButton::RightStickClick);
    ASSERT_TRUE(world.runUntil([&] { return dive->movementActive; }, 0.3s));
    EXPECT_TRUE(dive->timeBulletActive);
    EXPECT_TRUE(world.runUntil([&] { return !dive->movementActive; }, 8s)) << "up again";
}

INSTANTIATE_TEST_SUITE_P(Views, ParkourStation, testing::Values(View::third, View::first),
                         [](const testing::TestParamInfo<View>& info) {
                             return info.param == View::third ? "ThirdPerson" : "FirstPerson";
                         });

namespace {

class PhoneParkour : public testing::Test, public PlaySession {
protected:
    PhoneParkour() : PlaySession(60, true)
    {
        wallRun = player->getComponent<wallRunningSystem>();
        beam = player->getComponent<walkOnBalanceSystem>();
        roll = player->getComponent<rollOnLandingSystem>();
        dive = player->getComponent<bulletTimeFiringSystem>();
    }

    /// The thumb on the movement stick, pushed that many pixels that way: up by default.
    void pushStick(float pixels, Vec2 direction = {0, 1})
    {
        const Vec2 thumb{Screen::width() * 0.15f, Screen::height() * 0.3f};
        user.fingerDown(0, thumb);
        for (int frame = 1; frame <= 10; frame++) {
            user.fingerMove(0, thumb + direction * (pixels * frame / 10));
            world.step();
        }
    }
    void releaseStick()
    {
        user.fingerUp(0);
        world.step();
    }

    /// Set down on the verge before the gap, he walks in along the route by the stick.
    bool walkIn(std::span<const Vec3> route)
    {
        goTo(station, beforeTheGap, 0);
        world.run(0.3s);
        return walk(*this, route, [&](Vec2 direction) {
            if (direction == Vec2{}) return releaseStick();
            pushStick(90, direction);
        });
    }

    Ref<wallRunningSystem> wallRun;
    Ref<walkOnBalanceSystem> beam;
    Ref<rollOnLandingSystem> roll;
    Ref<bulletTimeFiringSystem> dive;
};

}

TEST_F(PhoneParkour, TheStickWalksTheBeamCrouchRollsOffTheDropAndTheButtonDives)
{
    // The stick up and the Jump button beside the wall: along it, and Jump again pushes him off.
    ASSERT_TRUE(walkIn(toTheLane)) << "in through the gap, into the lane";
    world.run(0.4s);
    pushStick(90);
    const Vec2 jump = TestUser::centreOf("Touch Buttons/On Foot/Jump");
    user.fingerDown(1, jump);
    world.step();
    user.fingerUp(1);
    ASSERT_TRUE(world.runUntil([&] { return wallRun->wallRunningActive; }, 1.5s)) << "on the wall";
    world.run(0.3s);
    EXPECT_TRUE(wallRun->wallRunningActive);
    TestUser::screenshot("parkour_phone_wall_run.png");
    user.fingerDown(1, jump);
    world.step();
    user.fingerUp(1);
    EXPECT_TRUE(world.runUntil([&] { return !wallRun->wallRunningActive; }, 0.3s)) << "off it";
    releaseStick();
    ASSERT_TRUE(world.runUntil([&] { return player->isPlayerOnGround(); }, 3s));

    ASSERT_TRUE(walkIn(toTheBeam)) << "in through the gap, before the beam";
    world.run(0.4s);
    pushStick(90);
    ASSERT_TRUE(world.runUntil([&] { return beam->movementSystemActive; }, 2s)) << "onto the beam";
    EXPECT_TRUE(world.runUntil([&] { return !beam->movementSystemActive; }, 10s)) << "to the end";
    releaseStick();

    // Up the steps and off the drop, Crouch held in the air rolls as he lands.
    ASSERT_TRUE(walkIn(toTheSteps)) << "in through the gap, to the foot of the steps";
    world.run(0.3s);
    pushStick(90);
    ASSERT_TRUE(world.runUntil([&] { return !player->isPlayerOnGround() && position().z > 3; }, 4s)) << "off the edge";
    releaseStick();
    user.fingerDown(1, TestUser::centreOf("Touch Buttons/On Foot/Crouch"));
    EXPECT_TRUE(world.runUntil([&] { return roll->eventsActivated; }, 2s)) << "the roll";
    user.fingerUp(1);
    world.step();

    // Once the roll is over, the stick held and the Dive Jump button under the other thumb: a leap along the stick.
    ASSERT_TRUE(world.runUntil([&] { return !player->isActionActive(); }, 2s));
    ASSERT_TRUE(walkIn(toTheDiveMark)) << "in through the gap, onto the dive's mark";
    world.run(0.5s);
    const Vec3 start = position();
    pushStick(90);
    user.fingerDown(1, TestUser::centreOf("Touch Buttons/On Foot/Dive Jump"));
    world.run(0.05s);
    user.fingerUp(1);
    ASSERT_TRUE(world.runUntil([&] { return dive->movementActive; }, 0.3s));
    releaseStick();
    EXPECT_TRUE(world.runUntil([&] { return dive->activateGetUp; }, 6s)) << "landed, and getting up";
    EXPECT_GT(position().z - start.z, 1.5f) << "along the stick";
    EXPECT_TRUE(world.runUntil([&] { return !dive->movementActive; }, 8s)) << "up again";
}

}
