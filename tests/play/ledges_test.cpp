// The ledge station behind Lot 9, played by the keyboard in first and third person: the wall's top caught from a
// jump, climbed onto, let go of and jumped off, and the walk off its top's edge into a hang.
#include "camera/rig/playerCamera.h"
#include "input/player/playerInputManager.h"
#include "movement/ledges/climbLedgeSystem.h"
#include "platform/app/AllocationCounter.h"
#include "support/PlaySession.h"
#include "support/testing.h"

namespace Torvane {
namespace {

constexpr const char* station = "Ledges";

// In the station's frame: the wall's face is at z = 0, its top 3 m up; the upper wall's face at z = 2.5.
constexpr Vec3 beforeTheWall{0, 0, -0.6f};
constexpr float wallHeight = 3;
constexpr float upperFace = 2.5f;
// The body is held this far below a top and out from its wall; the glide onto that point ends within 0.2 m of it.
constexpr float hangDepth = 1.82f;
constexpr float hangOut = 0.22f;
constexpr float glideReach = 0.2f;

enum class View { third, first };

class LedgeStation : public testing::TestWithParam<View>, public PlaySession {
protected:
    LedgeStation()
    {
        ledges = player->getComponent<climbLedgeSystem>();
        if (GetParam() == View::first) {
            user.press(KeyCode::V);
            world.runUntil([&] { return player->isPlayerOnFirstPerson(); }, 3s);
        }
    }

    /// Jumps at the wall from just before it, and waits for the hands to settle on its top.
    bool jumpAndCatch(Vec3 from = beforeTheWall)
    {
        goTo(station, from);
        user.press(KeyCode::Space);
        if (!world.runUntil([&] { return ledges->climbingLedge; }, 2s)) return false;
        world.run(0.8s);
        return true;
    }

    /// Whether the body is held from the front edge of a top at that height: the hold point just under the top, and
    /// the body near it.
    testing::AssertionResult hangsBelow(float top) const
    {
        // The hold point has been moved by the hold offset onto where the body is to hang.
        const Vec3 hold = findObject(station)->transform()->inverseTransformPoint(ledges->holdLedgeZone->position());
        const Vec3 held{0, top - hangDepth, -hangOut};
        if (Vec3::distance(hold, held) > 0.06f) return testing::AssertionFailure() << "held at " << toText(hold);
        if (Vec3::distance(position(), hold) > glideReach)
            return testing::AssertionFailure() << "the body at " << toText(position()) << ", held at " << toText(hold);
        return testing::AssertionSuccess();
    }

    /// The player's forward axis, in the station's frame.
    Vec3 facing() const
    {
        return findObject(station)->transform()->inverseTransformDirection(player->playerTransform->forward());
    }

    /// The key that moves away from the wall's face, as the camera looks.
    KeyCode awayFromTheWall() const
    {
        const Vec3 view =
            findObject(station)->transform()->inverseTransformDirection(player->playerCameraTransform->forward());
        return view.z > 0 ? KeyCode::S : KeyCode::W;
    }

    bool standing() const { return player->isPlayerOnGround() && !ledges->climbingLedge; }

    Ref<climbLedgeSystem> ledges;
};

}

TEST_P(LedgeStation, AJumpAtTheWallCatchesItsTopAndHangsFromIt)
{
    ASSERT_TRUE(jumpAndCatch());
    // Hanging below the edge, facing the wall, still.
    const Vec3 hanging = position();
    EXPECT_TRUE(hangsBelow(wallHeight));
    EXPECT_GT(facing().z, 0.99f);
    world.run(1s);
    EXPECT_LT(Vec3::distance(position(), hanging), 0.01f);
    if (GetParam() == View::third) TestUser::screenshot("ledge_hang.png");
}

TEST_P(LedgeStation, ForwardClimbsOntoTheTopAndBackLetsGo)
{
    ASSERT_TRUE(jumpAndCatch());
    user.hold(KeyCode::W, 0.3s);
    EXPECT_TRUE(ledges->activateClimbAction);
    ASSERT_TRUE(world.runUntil([&] { return !ledges->climbingLedge; }, 3s));
    EXPECT_TRUE(world.runUntil([&] { return standing(); }, 1s));
    world.run(0.5s);
    EXPECT_NEAR(position().y, wallHeight, 0.05f) << "on the top";
    EXPECT_GT(position().z, 0.3f);
    EXPECT_LT(position().z, upperFace);
    if (GetParam() == View::third) TestUser::screenshot("ledge_climbed.png");

    // Caught again from the top's edge? No: he stands there. Now hang again and let go with S.
    ASSERT_TRUE(jumpAndCatch());
    user.hold(KeyCode::S, 0.2s);
    EXPECT_FALSE(ledges->climbingLedge);
    EXPECT_TRUE(world.runUntil([&] { return standing() && position().y < 0.05f; }, 2s)) << "back on the ground";
    EXPECT_LT(position().z, 0);
}

TEST_P(LedgeStation, JumpLeapsUpOffTheLedgeAndTheSameLedgeWaitsBeforeCatchingAgain)
{
    ASSERT_TRUE(jumpAndCatch());
    const float hangHeight = position().y;
    user.press(KeyCode::Space);
    EXPECT_FALSE(ledges->climbingLedge);
    world.run(0.2s);
    EXPECT_GT(position().y, hangHeight + 0.5f);
    EXPECT_GT(player->getRigidbody()->velocity().y, 0);
}

TEST_P(LedgeStation, ATapTowardsTheTopsEdgeWalksOffItIntoAHang)
{
    // On the top, a couple of metres in from its front edge, walking towards it.
    goTo(station, {0, wallHeight, 2}, 180);
    user.keyDown(KeyCode::W);
    const bool marked = world.runUntil([&] { return ledges->surfaceToHangOnGroundFound; }, 3s);
    user.keyUp(KeyCode::W);
    ASSERT_TRUE(marked);
    world.run(0.6s);
    EXPECT_GT(position().z, 0.2f) << "stopped short of the edge";
    // The third person's view has the marked edge in sight, and an arrow over it; the first person's looks ahead.
    if (GetParam() == View::third) {
        EXPECT_TRUE(ledges->hangFromLedgeIcon->activeSelf()) << "the marked edge is shown";
        TestUser::screenshot("ledge_edge_marked.png");
    }
    EXPECT_TRUE(player->isPlayerOnGround());

    // The stick's axis eases in and out: a tap of 0.15 s reads as a press of some 0.3 s.
    user.hold(KeyCode::W, 0.15s);
    EXPECT_TRUE(world.runUntil([&] { return ledges->movingTowardSurfaceToHang; }, 0.3s));
    EXPECT_FALSE(ledges->hangFromLedgeIcon->activeSelf());
    ASSERT_TRUE(world.runUntil([&] { return ledges->climbingLedge; }, 3s));
    world.run(0.8s);
    EXPECT_FALSE(ledges->movingTowardSurfaceToHang);
    EXPECT_TRUE(hangsBelow(wallHeight)) << "hanging from the front";
    EXPECT_GT(facing().z, 0.99f) << "facing the wall";
    if (GetParam() == View::third) TestUser::screenshot("ledge_hang_from_top.png");

    // The controls are his again: away from the wall, as the view sees it, lets go.
    user.hold(awayFromTheWall(), 0.2s);
    EXPECT_TRUE(world.runUntil([&] { return standing() && position().y < 0.05f; }, 2s));
}

// Walked off the edge towards a hang that nothing catches, he gets the controls back as he lands, long before the
// steering would time out.
TEST_P(LedgeStation, ASteeredFallThatCatchesNothingEndsOnLanding)
{
    goTo(station, {0, wallHeight, 2}, 180);
    user.keyDown(KeyCode::W);
    const bool marked = world.runUntil([&] { return ledges->surfaceToHangOnGroundFound; }, 3s);
    user.keyUp(KeyCode::W);
    ASSERT_TRUE(marked);
    world.run(0.6s);

    user.hold(KeyCode::W, 0.15s);
    ASSERT_TRUE(world.runUntil([&] { return ledges->movingTowardSurfaceToHang; }, 0.3s));
    const float steered = Time::now();
    ledges->climbLedgeRayForwardDistance = 0;  // No ray reaches the wall: nothing is caught.
    ASSERT_TRUE(world.runUntil([&] { return !ledges->movingTowardSurfaceToHang; }, 3s));
    EXPECT_LT(Time::now() - steered, ledges->timeToCancelHangFromLedgeIfNotFound - 0.5f);
    EXPECT_TRUE(player->isPlayerOnGround());
    EXPECT_LT(position().y, 0.3f) << "at the foot of the wall";
    EXPECT_FALSE(ledges->climbingLedge);
    EXPECT_FALSE(player->getComponent<playerInputManager>()->overrideInputValuesActive) << "his controls again";
}

TEST_P(LedgeStation, AHoldLongerThanATapLetsTheMarkedEdgeGo)
{
    goTo(station, {0, wallHeight, 2}, 180);
    user.keyDown(KeyCode::W);
    const bool marked = world.runUntil([&] { return ledges->surfaceToHangOnGroundFound; }, 3s);
    user.keyUp(KeyCode::W);
    ASSERT_TRUE(marked);
    world.run(0.6s);

    user.hold(KeyCode::A, 0.6s);
    world.run(0.4s);
    EXPECT_FALSE(ledges->surfaceToHangOnGroundFound);
    EXPECT_FALSE(ledges->movingTowardSurfaceToHang);
    EXPECT_NEAR(position().y, wallHeight, 0.05f) << "still on the top";
}

TEST_P(LedgeStation, AFallPastTheTopCatchesItToo)
{
    goTo(station, {0, wallHeight + 1.5f, -0.45f});
    ASSERT_TRUE(world.runUntil([&] { return ledges->climbingLedge; }, 2s));
    world.run(0.8s);
    EXPECT_TRUE(hangsBelow(wallHeight));
}

TEST_P(LedgeStation, TheUpperWallIsCaughtAndClimbedFromTheLowerWallsTop)
{
    ASSERT_TRUE(jumpAndCatch());
    user.hold(KeyCode::W, 0.3s);
    ASSERT_TRUE(world.runUntil([&] { return standing() && !ledges->activateClimbAction; }, 3s));
    world.run(0.3s);

    ASSERT_TRUE(jumpAndCatch({0, wallHeight, upperFace - 0.6f}));
    user.hold(KeyCode::W, 0.3s);
    ASSERT_TRUE(world.runUntil([&] { return !ledges->climbingLedge; }, 3s));
    world.run(0.5s);
    EXPECT_NEAR(position().y, wallHeight + 2.6f, 0.05f) << "on the upper wall";
}

TEST_P(LedgeStation, TheGamepadsStickClimbsAndItsAJumpsOff)
{
    user.plugInGamepad();
    world.run(0.6s);
    goTo(station, beforeTheWall);
    user.press(GamepadButton::A);
    ASSERT_TRUE(world.runUntil([&] { return ledges->climbingLedge; }, 2s));
    world.run(0.8s);

    // Pushed away from the wall, as the view looks, the stick lets go.
    user.moveLeftStick({0, awayFromTheWall() == KeyCode::S ? -1.0f : 1.0f});
    world.run(0.2s);
    user.moveLeftStick(Vec2::zero);
    EXPECT_FALSE(ledges->climbingLedge);
    ASSERT_TRUE(world.runUntil([&] { return standing() && position().y < 0.05f; }, 2s));

    goTo(station, beforeTheWall);
    user.press(GamepadButton::A);
    ASSERT_TRUE(world.runUntil([&] { return ledges->climbingLedge; }, 2s));
    world.run(0.8s);
    user.press(GamepadButton::A);
    EXPECT_FALSE(ledges->climbingLedge) << "jumped off";
}

TEST_P(LedgeStation, ASteadyFrameOfTheHangAllocatesNothing)
{
    ASSERT_TRUE(jumpAndCatch());
    world.run(0.3s);
    const AllocationCounter hanging;
    world.run(0.5s);
    EXPECT_EQ(hanging.count(), 0);
}

// A speed of 0 for the glides onto the hold point and onto the top is a glide with no length: the body is there at
// once, where a length of distance over speed made it a division by zero.
TEST_P(LedgeStation, GlidesWithASpeedOfZeroArriveAtOnce)
{
    ledges->adjustToHoldOnLedgePositionSpeed = 0;
    ledges->climbLedgeSpeedFirstPerson = 0;
    ASSERT_TRUE(jumpAndCatch());
    EXPECT_TRUE(position().isFinite());
    EXPECT_LT(Vec3::distance(player->playerTransform->position(), ledges->holdLedgeZone->position()), 0.001f);

    user.hold(KeyCode::W, 0.3s);
    ASSERT_TRUE(world.runUntil([&] { return !ledges->climbingLedge; }, 3s));
    world.run(0.5s);
    EXPECT_TRUE(position().isFinite());
    EXPECT_NEAR(position().y, wallHeight, 0.05f) << "on the top";
}

// The drop below the edge must be 2 m at least: a step at its foot 1.5 m down keeps the edge from being marked, one
// 2.5 m down does not.
TEST_P(LedgeStation, AnEdgeWithGroundLessThanTwoMetresBelowItIsNeverMarked)
{
    struct Case {
        float stepTop;
        bool marked;
    };
    const Ref<Transform> frame = findObject(station)->transform();
    // The unmarked case first: a marked edge would go on to steer the body off it.
    for (const Case& row : {Case{1.5f, false}, Case{0.5f, true}}) {
        const Vec3 at = frame->transformPoint({0, 0, 0});
        const Vec3 turn = frame->eulerAngles();
        const Ref<SceneObject> step =
            world.build(fmt::format(R"(
            name: Step
            position: [{}, {}, {}]
            rotation: [{}, {}, {}]
            components:
              BoxCollider: {{center: [0, {}, -0.5], size: [4, {}, 1]}}
        )",
                                    at.x, at.y, at.z, turn.x, turn.y, turn.z, row.stepTop / 2, row.stepTop));
        goTo(station, {0, wallHeight, 2}, 180);
        world.run(0.3s);
        user.keyDown(KeyCode::W);
        world.runUntil([&] { return ledges->surfaceToHangOnGroundFound || position().y < wallHeight - 0.5f; }, 4s);
        user.keyUp(KeyCode::W);
        EXPECT_EQ(ledges->surfaceToHangOnGroundFound, row.marked) << row.stepTop;

        destroy(step);
        world.run(1.1s);
    }
}

// The grab of any wall in the air is left unbound in the shipped controls; a scene wires it to an action of its own.
TEST_P(LedgeStation, AGrabInTheAirHoldsAnyWallAndTheSameCallLetsGo)
{
    // A wall 10 m high beside the station's, with no top in reach.
    const Ref<Transform> frame = findObject(station)->transform();
    const Vec3 wallAt = frame->transformPoint({8, 0, 0});
    world.build(fmt::format(R"(
        name: Tall Wall
        position: [{}, {}, {}]
        rotation: [0, 90, 0]
        components:
          BoxCollider: {{center: [0, 5, 0.5], size: [3, 10, 1]}}
    )",
                            wallAt.x, wallAt.y, wallAt.z));
    ledges->canGrabAnySurfaceOnAir = true;
    ledges->useGrabSurfaceAmountLimit = true;
    ledges->grabSurfaceAmountLimit = 2;
    goTo(station, {8, 0, -0.4f});
    world.run(0.2s);

    user.press(KeyCode::Space);
    world.run(0.3s);
    ledges->inputGrabSurface();
    EXPECT_FALSE(ledges->grabbingSurface) << "too soon after leaving the ground";
    world.run(0.25s);
    ledges->inputGrabSurface();
    ASSERT_TRUE(ledges->grabbingSurface);
    const float height = player->playerTransform->position().y;
    world.run(1s);
    EXPECT_NEAR(player->playerTransform->position().y, height, 0.3f) << "held up against the wall";
    EXPECT_TRUE(ledges->grabbingSurface);

    EXPECT_EQ(ledges->currentGrabSurfaceAmount, 1);

    // Pressed again, it lets go; landing starts the count again.
    ledges->inputGrabSurface();
    EXPECT_FALSE(ledges->grabbingSurface);
    ASSERT_TRUE(world.runUntil([&] { return player->isPlayerOnGround(); }, 3s));
    world.run(0.2s);
    EXPECT_EQ(ledges->currentGrabSurfaceAmount, 0);

    // Over the limit, a press counts and holds nothing.
    ledges->grabSurfaceAmountLimit = 0;
    goTo(station, {8, 0, -0.4f});
    user.press(KeyCode::Space);
    world.run(0.55s);
    ledges->inputGrabSurface();
    EXPECT_FALSE(ledges->grabbingSurface);
    EXPECT_EQ(ledges->currentGrabSurfaceAmount, 1);
}

// A loose body is never caught, by a jump at it or by the grab in the air; the same block fixed in place is.
TEST_P(LedgeStation, ABlockWithABodyOfItsOwnIsNeverCaught)
{
    const Ref<Transform> frame = findObject(station)->transform();
    const Vec3 at = frame->transformPoint({8, 0, 0});
    const Vec3 turn = frame->eulerAngles();
    ledges->canGrabAnySurfaceOnAir = true;
    for (const bool loose : {true, false}) {
        const Ref<SceneObject> block = world.build(fmt::format(R"(
            name: Block
            position: [{}, {}, {}]
            rotation: [{}, {}, {}]
            components:
              BoxCollider: {{center: [0, 1.5, 0.5], size: [3, 3, 1]}}
              {}
        )",
                                                               at.x, at.y, at.z, turn.x, turn.y, turn.z,
                                                               loose ? "Rigidbody: {isKinematic: true}" : ""));
        goTo(station, {8, 0, -0.6f});
        world.run(0.2s);
        user.press(KeyCode::Space);
        EXPECT_EQ(world.runUntil([&] { return ledges->climbingLedge; }, 1.5s), !loose) << "loose " << loose;
        if (loose) {
            goTo(station, {8, 0, -0.4f});
            world.run(0.2s);
            user.press(KeyCode::Space);
            world.run(0.55s);
            ledges->inputGrabSurface();
            EXPECT_FALSE(ledges->grabbingSurface) << "nor by the grab";
        }
        ledges->loseAnyGrabbedSurface();
        if (ledges->climbingLedge) {
            world.run(0.8s);
            user.hold(awayFromTheWall(), 0.2s);
        }
        destroy(block);
        world.run(1s);
    }
}

INSTANTIATE_TEST_SUITE_P(Views, LedgeStation, testing::Values(View::third, View::first),
                         [](const auto& info) { return info.param == View::third ? "ThirdPerson" : "FirstPerson"; });

}
