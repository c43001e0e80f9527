// The rolling sphere: rolling where the camera looks, jumping, floating, climbing.
#include "grab_gravity/vehicle/vehicleGravityControl.h"
#include "input/actions/inputActionManager.h"
#include "support/testing.h"
#include "vehicles/sphere/sphereController.h"

namespace Torvane {
namespace {

struct Green {
    TestWorld world;
    Ref<sphereController> ball;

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
    void drive(Vec2 axes) { ball->mainInputActionManager->overrideInputValues(axes, 0, 0, true); }
    Vec3 position() const { return ball->transform()->position(); }
};

TEST(RollingSphere, ItsLimitsBecomeCosinesAndItsJumpPowerIsGivenInHundreds)
{
    Green green;
    auto& ball = *green.ball;
    EXPECT_NEAR(ball.minGroundDotProduct, std::cos(25 * Math::degToRad), 1e-5f);
    EXPECT_NEAR(ball.minClimbDotProduct, std::cos(140 * Math::degToRad), 1e-5f);
    EXPECT_FLOAT_EQ(ball.getMinDot(0), ball.minStairsDotProduct) << "every layer is a stairs layer here";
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
    green.world.step(3);
    EXPECT_GT(ball.mainRigidbody->velocity().y, 4) << "sqrt(2 g h) for a jump of 2 m";
    green.world.run(0.3s);
    EXPECT_GT(green.position().y, ground + 0.8f);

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

    ball.inputSetClimbState(false);
    EXPECT_FALSE(ball.mainVehicleGravityControl->gravityForcePaused);
    EXPECT_TRUE(green.world.runUntil([&] { return green.position().y < 1.5f; }, 4s)) << "and falls off it";
}

}
}
