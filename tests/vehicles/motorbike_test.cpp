// The motorbike on a flat ground: it stays upright, leans into a turn, and stands with a foot down when stopped.
#include <utility>

#include "support/testing.h"
#include "vehicles/atTheWheel.h"
#include "vehicles/car/carController.h"
#include "vehicles/motorbike/motorBikeController.h"

namespace Torvane {
namespace {

class MotorbikeOnGround : public testing::Test {
protected:
    TestWorld world;
    Ref<SceneObject> ground = world.build("components: {BoxCollider: {center: [0, -0.5, 0], size: [400, 1, 400]}}");
    Ref<motorBikeController> bike = world.spawn<motorBikeController>("vehicles/motorbike", {0, 0.2f, 0});

    // Up to the speed, with the throttle held, then on at it for a second.
    void rideAt(float speed)
    {
        drive(*bike, {0, 1});
        ASSERT_TRUE(world.runUntil([&] { return forwardSpeed(*bike) > speed; }, 10s))
            << "at " << forwardSpeed(*bike) << " m/s";
        for (int frame = 0; frame < 60; frame++) steer(0, speed);
    }
    // One frame with the bars turned, holding the speed as a rider on keys does: throttle on below it, off above.
    void steer(float bars, float speed)
    {
        drive(*bike, {bars, forwardSpeed(*bike) < speed ? 1.0f : 0.0f});
        world.step();
    }
    // The angle between where the bike points and where it goes, on the ground.
    float slip() const
    {
        const Vec3 velocity = Vec3::projectOnPlane(bike->mainRigidbody->velocity(), Vec3::up);
        if (velocity.length() < 2) return 0;
        return Vec3::angle(Vec3::projectOnPlane(bike->transform()->forward(), Vec3::up), velocity);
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

    drive(*bike, {0, 1});
    world.run(3s);
    EXPECT_GT(bike->currentSpeed, 15);
    EXPECT_GT(uprightness(), 0.9f);
    EXPECT_TRUE(bike->adjustChassisLean);
}

TEST_F(MotorbikeOnGround, LeansIntoATurnWithoutFallingOver)
{
    world.run(1s);
    drive(*bike, {0, 1});
    world.run(3s);
    drive(*bike, {1, 0.5f});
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

// A steering key held at a speed, as round a corner: the bike carves the turn on its wheels' line and its tail does
// not come round. Slow, at full lock, it still turns tightly enough for a street corner.
TEST_F(MotorbikeOnGround, SteeringHeldCarvesATurnWithoutSpinning)
{
    struct Case {
        float speed;  // m/s
        float leastTurnRate;  // degrees a second
    };
    world.run(1s);
    for (const Case c : {Case{4, 60}, Case{8, 40}, Case{11, 30}, Case{14, 25}}) {
        SCOPED_TRACE(testing::Message() << "at " << c.speed << " m/s");
        rideAt(c.speed);
        Vec3 heading = bike->transform()->forward();
        float turned = 0;
        float worstSlip = 0;
        for (int frame = 0; frame < 180; frame++) {
            steer(1, c.speed);
            turned += Vec3::angle(heading, bike->transform()->forward());
            heading = bike->transform()->forward();
            worstSlip = Math::max(worstSlip, slip());
        }
        EXPECT_LT(worstSlip, 15) << "the tail came round";
        EXPECT_GT(turned / 3, c.leastTurnRate) << "it hardly turned";
        EXPECT_GT(forwardSpeed(*bike), c.speed * 0.7f) << "it lost its way";
        EXPECT_GT(uprightness(), 0.9f);
    }
}

// The bars flicked from one side to the other and back at town speeds, as a rider on keys weaves: the bike weaves
// and rides on, rather than spinning round. The quicker and slower flicks both once spun it.
TEST_F(MotorbikeOnGround, FlickingTheBarsAtSpeedDoesNotSpinIt)
{
    world.run(1s);
    for (const auto [speed, framesEachWay] : {std::pair{11.7f, 15}, {11.7f, 25}, {14.0f, 15}, {14.0f, 25}}) {
        SCOPED_TRACE(testing::Message() << "at " << speed << " m/s, " << framesEachWay << " frames each way");
        rideAt(speed);
        float worstSlip = 0;
        for (int frame = 0; frame < 4 * framesEachWay + 60; frame++) {
            const float bars = frame >= 4 * framesEachWay ? 0.0f : (frame / framesEachWay) % 2 ? -1.0f : 1.0f;
            steer(bars, speed);
            worstSlip = Math::max(worstSlip, slip());
        }
        EXPECT_LT(worstSlip, 20) << "it spun";
        EXPECT_GT(forwardSpeed(*bike), speed * 0.7f) << "it lost its way";
        EXPECT_GT(uprightness(), 0.9f);
    }
}

// The car and the bike change gear alike: half a second without drive, then the gear asked for, kept to those there
// are.
// A foot sent back to the place where it already rests is done at once and keeps its turn; with no speed to move
// with, it is put in its place, turn and all.
TEST_F(MotorbikeOnGround, AFootAlreadyAtItsRestIsLeftAsItIs)
{
    bike->placeDriverFeetOnGroundOnLowSpeed = false;
    world.run(0.1s);
    const auto foot = bike->lefFootTransform;
    const auto rest = bike->originalLeftFootPosition;
    ASSERT_TRUE(foot && rest);
    ASSERT_EQ(foot->parent(), rest->parent());
    const Quat turned = Quat::euler(0, 0, 30);
    for (const auto& [speed, expected] : {std::pair{4.0f, turned}, {0.0f, rest->localRotation()}}) {
        bike->adjustFeetToGroundSpeed = speed;
        bike->useRightFootForGround = false;
        foot->setLocalPosition(rest->localPosition());
        foot->setLocalRotation(turned);
        bike->adjustFeetToGround(false);
        EXPECT_LT(Quat::angle(foot->localRotation(), expected), 0.01f) << speed;
        EXPECT_LT(Vec3::distance(foot->localPosition(), rest->localPosition()), 1e-5f) << speed;
    }
}

TEST(GearChange, HoldsTheDriveForHalfASecondThenTakesTheGearWithinThoseThereAre)
{
    TestWorld world;
    world.build("components: {BoxCollider: {center: [0, -0.5, 0], size: [400, 1, 400]}}");
    auto shifts = [&world](auto vehicle) {
        // A parked vehicle's frame step would shift down at once.
        vehicle->callVehicleUpdateEachFrame = false;
        const int gears = vehicle->gearsList.size();
        ASSERT_GE(gears, 2);
        for (const auto& [asked, taken] : {std::pair{1, 1}, {-3, 0}, {99, gears - 1}}) {
            vehicle->changeGear(asked);
            EXPECT_TRUE(vehicle->changingGear);
            world.run(0.4s);
            EXPECT_TRUE(vehicle->changingGear);
            world.run(0.2s);
            EXPECT_FALSE(vehicle->changingGear);
            EXPECT_EQ(vehicle->currentGear, taken) << asked;
        }
    };
    auto car = world.spawn<carController>("vehicles/saloon", {0, 0.2f, 0});
    auto bike = world.spawn<motorBikeController>("vehicles/motorbike", {10, 0.2f, 0});
    world.step();
    shifts(car);
    shifts(bike);
}

// Full throttle from a standstill puts the power down through the rear tyre rather than spinning it, and once the
// throttle is shut the bike rolls on no faster: a wheel spun far faster than the road kept driving it on for a second
// or more, as if the throttle were still open.
// The engine's turns are both wheels' turns over the gear number, whatever gear it was put in.
TEST_F(MotorbikeOnGround, EngineTurnsFallWithTheGearNumber)
{
    world.run(1s);
    rideAt(8);
    for (const int gear : {0, 1, bike->gearListCount + 2}) {
        SCOPED_TRACE(gear);
        bike->currentGear = gear;
        bike->vehicleFixedUpdate();
        const float wheels = bike->frontWheel->wheelCollider->rpm() + bike->rearWheel->wheelCollider->rpm();
        ASSERT_GT(Math::abs(wheels) * bike->settings.gearShiftRate, 3 * bike->settings.minRPM);
        const auto& settings = bike->settings;
        EXPECT_FLOAT_EQ(bike->currentRPM,
                        Math::clamp((Math::abs(wheels) * settings.gearShiftRate + settings.minRPM) / (gear + 1),
                                    settings.minRPM, settings.maxRPM));
    }
}

TEST_F(MotorbikeOnGround, OpenThrottleGripsAndAShutOneStopsDriving)
{
    world.run(1s);
    const auto& rear = *bike->wheelsList[1];
    ASSERT_EQ(rear.wheelSide, motorBikeController::wheelType::rear);
    drive(*bike, {0, 1});
    float worstSpin = 0;
    // Past the change up to second gear, during which the torque stays as it was.
    for (int frame = 0; frame < 150 || bike->changingGear; frame++) {
        world.step();
        worstSpin = Math::max(worstSpin, rear.wheelSlipAmountForward);
    }
    EXPECT_LT(worstSpin, 0.4f) << "the rear wheel spun";
    EXPECT_EQ(bike->currentGear, 1);
    const float shutAt = forwardSpeed(*bike);
    EXPECT_GT(shutAt, 9);
    drive(*bike, {0, 0});
    float fastest = 0;
    for (int frame = 0; frame < 60; frame++) {
        world.step();
        fastest = Math::max(fastest, forwardSpeed(*bike));
    }
    EXPECT_LE(fastest, shutAt + 0.1f) << "it sped up with the throttle shut";
}
}
}
