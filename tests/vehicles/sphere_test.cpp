// The rolling sphere: rolling where the camera looks, jumping, floating, climbing.
#include "grab_gravity/vehicle/vehicleGravityControl.h"
#include "input/actions/inputActionManager.h"
#include "support/testing.h"
#include "vehicles/sphere/sphereController.h"

namespace Torvane {
namespace {

// A ball that has settled on its ground and been switched on. The ground is built before the ball
// is spawned, and a second passes before the driver takes over, so tests start from rest and not
// from the drop.
struct Green {
    TestWorld world;
    Ref<sphereController> ball;

    // The default floor has its top at y = 0 (centre -0.5, height 1), and the ball's origin starts
    // just over a metre above it.
    explicit Green(std::string_view ground = "components: {BoxCollider: {center: [0, -0.5, 0], size: [300, 1, 300]}}",
                   Vec3 place = {0, 1.02f, 0})
    {
        world.build(ground);
        ball = world.spawn<sphereController>("vehicles/rolling_sphere", place);
        world.run(1s);
        ball->driving = true;
        ball->turnOnOrOff(true, false);
        drive({0, 0});
    }
    // The axes stay in force until the next call, so one call covers seconds of running.
    void drive(Vec2 axes) { ball->mainInputActionManager->overrideInputValues(axes, 0, 0, true); }
    Vec3 position() const { return ball->transform()->position(); }
};

TEST(RollingSphere, ItsLimitsBecomeCosinesAndItsJumpPowerIsGivenInHundreds)
{
    Green green;
    auto& ball = *green.ball;
    // The cosine of 25 degrees is about 0.91 and that of 140 about -0.77: a limit beyond 90
    // degrees gives a negative threshold.
    EXPECT_NEAR(ball.minGroundDotProduct, std::cos(25 * Math::degToRad), 1e-5f);
    EXPECT_NEAR(ball.minClimbDotProduct, std::cos(140 * Math::degToRad), 1e-5f);
    EXPECT_FLOAT_EQ(ball.getMinDot(0), ball.minStairsDotProduct) << "every layer is a stairs layer here";
    // The setter multiplies by 100, while the original power comes back without that factor.
    ball.setNewJumpPower(1);
    EXPECT_FLOAT_EQ(ball.vehicleControllerSettings.jumpPower, 100);
    ball.setOriginalJumpPower();
    EXPECT_FLOAT_EQ(ball.vehicleControllerSettings.jumpPower, 2);
    EXPECT_EQ(sphereController::projectDirectionOnPlane(Vec3::up, Vec3::up), Vec3::zero) << "no direction, no NaN";
}

TEST(RollingSphere, RollsTheWayTheCameraLooksUpToItsTopSpeedAndTurnsItsBall)
{
    Green green;
    auto& ball = *green.ball;
    ASSERT_TRUE(ball.anyOnGround);
    const Quat before = ball.sphereTransform->localRotation();
    const Vec3 start = green.position();

    green.drive({0, 1});
    green.world.run(3s);
    const Vec3 velocity = ball.mainRigidbody->velocity();
    // The camera may look down at the ball, so its forward is flattened onto the ground and
    // normalized; a shortened vector would make the speed read too low.
    const Vec3 look = Vec3::projectOnPlane(ball.settings.vehicleCamera->transform()->forward(), Vec3::up).normalized();
    EXPECT_NEAR(Vec3::dot(velocity, look), ball.maxSpeed, 0.5f);
    EXPECT_NEAR(green.position().y, start.y, 0.1f) << "it rolls on the ground";
    EXPECT_GT(Quat::angle(before, ball.sphereTransform->localRotation()), 10) << "its ball turns as it rolls";

    green.drive({0, 0});
    ball.inputHoldOrReleaseBrake(true);
    green.world.run(1.5s);
    EXPECT_LT(ball.mainRigidbody->velocity().length(), 1) << "the brake stops it";
}

TEST(RollingSphere, JumpsFromTheGroundButNotInTheAir)
{
    Green green;
    auto& ball = *green.ball;
    const float ground = green.position().y;
    ball.inputJump();
    EXPECT_TRUE(ball.desiredJump);
    // Two metres need sqrt(2 * 9.81 * 2), about 6.3 m/s; the bound of 4 leaves room for what
    // gravity takes in three steps.
    green.world.step(3);
    EXPECT_GT(ball.mainRigidbody->velocity().y, 4) << "sqrt(2 g h) for a jump of 2 m";
    green.world.run(0.3s);
    EXPECT_GT(green.position().y, ground + 0.8f);

    // Cleared by hand so that a flag found set afterwards could come only from the second press.
    ball.desiredJump = false;
    ball.inputJump();
    EXPECT_FALSE(ball.desiredJump) << "no jump queued in the air";
    EXPECT_TRUE(green.world.runUntil([&] { return ball.anyOnGround; }, 3s));
}

TEST(RollingSphere, FloatsAndSwimsInWaterWhereItsClimbAndJumpAreRefused)
{
    Green green(R"(
children:
  Floor: {components: {BoxCollider: {center: [0, -4.5, 0], size: [300, 1, 300]}}}
  Water:
    layer: Water
    components:
      BoxCollider: {center: [0, -2, 0], size: [100, 4, 100], isTrigger: true}
)",
                {0, 0.5f, 0});
    auto& ball = *green.ball;
    green.world.run(3s);
    EXPECT_GT(green.position().y, -1.5f) << "it floats";
    EXPECT_LT(green.position().y, 1.5f);
    green.world.step();
    ASSERT_TRUE(ball.isSwimmingActive());

    ball.inputSetClimbState(true);
    EXPECT_FALSE(ball.desiresClimbing);
    ball.inputJump();
    EXPECT_FALSE(ball.desiredJump);
}

TEST(RollingSphere, HoldingTheClimbButtonItClimbsAWall)
{
    Green green(R"(
children:
  Floor: {components: {BoxCollider: {center: [0, -0.5, 0], size: [300, 1, 300]}}}
  Wall: {components: {BoxCollider: {center: [0, 10, 1.5], size: [20, 20, 1]}}}
)");
    auto& ball = *green.ball;
    ball.inputSetClimbState(true);
    EXPECT_TRUE(ball.desiresClimbing);
    EXPECT_TRUE(ball.mainVehicleGravityControl->gravityForcePaused);
    green.drive({0, 1});
    green.world.run(3s);
    EXPECT_GT(green.position().y, 4) << "up the wall";

    // Forward is still held here, so the fall comes from ending the climb and not from releasing
    // the axes.
    ball.inputSetClimbState(false);
    EXPECT_FALSE(ball.mainVehicleGravityControl->gravityForcePaused);
    EXPECT_TRUE(green.world.runUntil([&] { return green.position().y < 1.5f; }, 4s)) << "and falls off it";
}

// One frame of the visible ball rolling at (30, 0, 40) m/s on level ground, worked by hand: its roll axis is
// up × the distance rolled, (0.8, 0, -0.6), and it turns by the Euler angles of that axis times the angle rolled;
// then its up as it was leans toward that axis by 45 degrees for each metre rolled.
TEST(RollingSphere, ItsBallTurnsByTheEulerAnglesOfItsRollAxisAndLeansItsUpTowardIt)
{
    Green green;
    auto& ball = *green.ball;
    const Quat start = Quat::euler(0, 0, 30);
    // Puts back the state the roll depends on, so that both calls start alike: one level ground
    // contact, no water, no body underneath. It calls the update directly, because a world step
    // would let physics change the velocity first.
    auto rollOneFrame = [&](float alignSpeed) {
        ball.sphereAlignSpeed = alignSpeed;
        ball.transform()->setRotation(Quat::identity);
        ball.sphereTransform->setLocalRotation(start);
        ball.groundContactCount = 1;
        ball.steepContactCount = ball.climbContactCount = 0;
        ball.submergence = 0;
        ball.lastContactNormal = Vec3::up;
        ball.lastConnectionVelocity = Vec3::zero;
        ball.connectedBody = ball.previousConnectedBody = nullptr;
        ball.mainRigidbody->setVelocity({30, 0, 40});
        ball.vehicleUpdate();
        return ball.sphereTransform->localRotation();
    };

    const float dt = Time::delta();
    // With no frame time both expected rotations would equal the start and the comparisons would
    // prove nothing.
    ASSERT_GT(dt, 0);
    const float distance = 50 * dt;
    const Vec3 axis(0.8f, 0, -0.6f);
    // Arc length over radius, in degrees: 1 m on a radius of 0.5 m is about 115.
    const float angle = distance * 57.2957764f / ball.sphereRadius;
    // Euler angles of axis times angle are not the same rotation as a turn by that angle about the
    // axis, so an axis-angle call cannot replace this.
    const Quat rolled = Quat::euler(axis * angle) * start;
    EXPECT_LT(Quat::angle(rollOneFrame(0), rolled), 0.05f) << "no alignment at 0";

    const Vec3 up = start * Vec3::up;
    // The tilted up is (-0.5, 0.87, 0); its dot with the axis is -0.4, which makes about 114
    // degrees.
    const float between = std::acos(Vec3::dot(up, axis)) * Math::radToDeg;
    const float lean = 45 * distance;
    ASSERT_LT(lean, between);
    // The fraction of the full alignment: for 1 m rolled, 45 / 114 is about 0.4. The assertion
    // above keeps it below 1, so the unclamped slerp does not overshoot.
    const Quat aligned = Quat::slerpUnclamped(rolled, Quat::fromTo(up, axis) * rolled, lean / between);
    EXPECT_LT(Quat::angle(rollOneFrame(45), aligned), 0.05f);
}

}
}
