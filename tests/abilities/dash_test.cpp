#include "abilities/dash/dashSystem.h"
#include "grab_gravity/gravity/gravitySystem.h"
#include "support/PlaySession.h"
#include "support/testing.h"

namespace Torvane {
namespace {

Vec3 flat(Vec3 v)
{
    return Vec3(v.x, 0, v.z);
}

// Left Ctrl rolls the player forward by a couple of metres, and a second press in the roll or just after it is not
// taken; after the pause between two, it rolls again.
TEST(Dash, RollKeyRollsThePlayerForwardOnceAtATime)
{
    PlaySession play;
    const auto dash = play.player->getComponent<dashSystem>();
    const Animator& animator = *play.player->animator;
    play.world.run(1.5s);  // The pause between two counts from the start of play too.

    const Vec3 start = flat(play.player->transform()->position());
    const Vec3 ahead = flat(play.player->transform()->forward());
    play.user.press(KeyCode::LeftControl);
    play.world.run(0.3s);
    EXPECT_TRUE(animator.currentStateInfo(animator.layerIndex("Actions")).isName("Roll"));
    play.user.press(KeyCode::LeftControl);
    play.world.run(1.2s);
    const Vec3 rolled = flat(play.player->transform()->position()) - start;
    EXPECT_NEAR(Vec3::dot(rolled, ahead), 2.3f, 0.4f) << toText(rolled);
    EXPECT_LT(Vec3::cross(rolled, ahead).length(), 0.3f) << "the roll went aside";
    EXPECT_FALSE(dash->dashActive);
    EXPECT_TRUE(play.player->canMove);

    play.world.run(0.5s);
    const Vec3 before = flat(play.player->transform()->position());
    play.user.press(KeyCode::LeftControl);
    play.world.run(1.2s);
    EXPECT_GT(Vec3::distance(flat(play.player->transform()->position()), before), 1.8f) << "no second roll";
}

// In first person the dash is a burst along the stick, faster than a sprint, and then the walk goes on as before.
TEST(Dash, InFirstPersonItIsABurstAlongTheStick)
{
    PlaySession play;
    play.user.press(KeyCode::V);
    play.world.run(1.5s);
    ASSERT_TRUE(play.player->isPlayerOnFirstPerson());

    play.user.keyDown(KeyCode::W);
    play.world.run(0.5s);
    const float walking = play.measureSpeed(0.25s);
    play.user.press(KeyCode::LeftControl);
    const float dashing = play.measureSpeed(0.25s);
    play.world.run(0.5s);
    const float after = play.measureSpeed(0.25s);
    play.user.keyUp(KeyCode::W);

    EXPECT_GT(dashing, walking * 1.4f) << walking << " then " << dashing;
    EXPECT_NEAR(after, walking, walking * 0.15f);
}

bool rolling(const PlaySession& play)
{
    const Animator& animator = *play.player->animator;
    return animator.currentStateInfo(animator.layerIndex("Actions")).isName("Roll");
}

// The gamepad's right bumper and the phone's Roll button roll the player as Left Ctrl does.
TEST(Dash, TheGamepadAndTheTouchButtonRollThePlayer)
{
    {
        SCOPED_TRACE("gamepad");
        PlaySession play;
        play.user.plugInGamepad();
        play.world.run(1s);
        play.user.press(GamepadButton::RightBumper);
        play.world.run(0.3s);
        EXPECT_TRUE(rolling(play));
    }
    {
        SCOPED_TRACE("phone");
        PlaySession play(60, true);
        play.world.run(1s);
        const Ref<SceneObject> button = findObject("Touch Buttons/On Foot/Roll");
        ASSERT_TRUE(button && button->activeInHierarchy());
        play.user.fingerDown(1, TestUser::centreOf("Touch Buttons/On Foot/Roll"));
        play.world.run(0.1s);
        play.user.fingerUp(1);
        play.world.run(0.2s);
        EXPECT_TRUE(rolling(play));
    }
}

// Where the gravity power is granted, the right bumper is the power's, and raises it without a roll.
TEST(Dash, TheRightBumperIsTheGravityPowersWhereItIsGranted)
{
    PlaySession play;
    play.goTo(5, {0, 0, -2});
    play.user.plugInGamepad();
    play.world.run(1s);
    play.user.press(GamepadButton::RightBumper);
    play.world.run(0.3s);
    EXPECT_TRUE(play.player->getComponent<gravitySystem>()->isGravityPowerActive());
    EXPECT_FALSE(rolling(play));
}

TEST(Dash, StrafeDirectionsSplitTheCircleWithExclusiveBounds)
{
    using enum dashSystem::thirdPersonStrafeDashDirection;
    const struct {
        float angle;
        bool diagonals;
        dashSystem::thirdPersonStrafeDashDirection expected;
    } cases[] = {
        {0, true, forward},         {34, true, forward},   {-50, true, forwardLeft}, {50, true, forwardRight},
        {80, true, backward},       {100, true, right},    {-100, true, left},       {150, true, backwardRight},
        {-150, true, backwardLeft}, {180, true, backward}, {79, false, forward},     {80, false, backward},
        {120, false, right},        {-120, false, left},   {175, false, backward},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(fmt::format("{} degrees, diagonals {}", each.angle, each.diagonals));
        EXPECT_EQ(dashSystem::strafeDirectionForAngle(each.angle, each.diagonals), each.expected);
    }
}

}
}
