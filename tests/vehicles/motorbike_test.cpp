// The motorbike on a flat ground: it stays upright, leans into a turn, and stands with a foot down when stopped.
#include "input/actions/inputActionManager.h"
#include "support/testing.h"
#include "vehicles/motorbike/motorBikeController.h"

namespace Torvane {
namespace {

class MotorbikeOnGround : public testing::Test {
protected:
    TestWorld world;
    Ref<SceneObject> ground = world.build("components: {BoxCollider: {center: [0, -0.5, 0], size: [400, 1, 400]}}");
    Ref<motorBikeController> bike = world.spawn<motorBikeController>("vehicles/motorbike", {0, 0.2f, 0});

    void drive(Vec2 input, float handBrake = 0)
    {
        if (!bike->driving) bike->driving = true;
        if (!bike->isTurnedOn) bike->turnOnOrOff(true, false);
        bike->mainInputActionManager->overrideInputValues(input, input.y, handBrake, true);
    }
    float uprightness() const { return Vec3::dot(bike->transform()->up(), Vec3::up); }
    float chassisRoll() const
    {
        float roll = bike->otherCarParts.chassis->transform()->localEulerAngles().z;
        return roll > 180 ? roll - 360 : roll;
    }
};

TEST_F(MotorbikeOnGround, StandsStillTiltedOnAFootAndRidesOffUpright)
{
    world.run(3s);
    EXPECT_GT(uprightness(), 0.95f);
    EXPECT_TRUE(bike->anyOnGround);
    bike->vehicleUpdate();
    world.run(2s);
    // Stopped: the body tilts to the right foot's side and the foot goes down to the ground.
    EXPECT_TRUE(bike->lowSpeedDetected);
    EXPECT_NEAR(chassisRoll(), -bike->lowSpeedChassisRotationAmount, 1);
    EXPECT_LT(bike->rightFootTransform->position().y, 0.2f);

    drive({0, 1});
    world.run(3s);
    EXPECT_GT(bike->currentSpeed, 15);
    EXPECT_GT(uprightness(), 0.9f);
    EXPECT_TRUE(bike->adjustChassisLean);
}

TEST_F(MotorbikeOnGround, LeansIntoATurnWithoutFallingOver)
{
    world.run(1s);
    drive({0, 1});
    world.run(3s);
    drive({1, 0.5f});
    float lowestUp = 1;
    float largestLean = 0;
    for (int frame = 0; frame < 180; frame++) {
        world.step();
        lowestUp = Math::min(lowestUp, uprightness());
        largestLean = Math::max(largestLean, Math::abs(bike->horizontalLean));
    }
    EXPECT_GT(lowestUp, 0.8f);
    EXPECT_GT(largestLean, 2);
    EXPECT_LE(largestLean, bike->settings.chassisLeanLimit.x + 1e-3f);
}

}
}
