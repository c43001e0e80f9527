// The saloon's driving model on a flat ground: rest, throttle, brakes and steering.
#include "camera/vehicle/vehicleCameraController.h"
#include "grab_gravity/vehicle/vehicleGravityControl.h"
#include "support/testing.h"
#include "vehicles/atTheWheel.h"
#include "vehicles/car/carController.h"
#include "vehicles/manager/vehicleHUDManager.h"
#include "vehicles/skids/skidsManager.h"

namespace Torvane {
namespace {

class SaloonOnGround : public testing::Test {
protected:
    TestWorld world;
    Ref<SceneObject> ground = world.build("components: {BoxCollider: {center: [0, -0.5, 0], size: [400, 1, 400]}}");
    Ref<carController> car = world.spawn<carController>("vehicles/saloon", {0, 0.2f, 0});
};

TEST_F(SaloonOnGround, SettlesAndStaysStillWithoutJitter)
{
    world.run(3s);
    const Vec3 rested = car->transform()->position();
    EXPECT_LT(rested.y, 0.6f);
    EXPECT_TRUE(car->anyOnGround);
    world.run(2s);
    EXPECT_LT(Vec3::distance(car->transform()->position(), rested), 0.02f);
    EXPECT_LT(car->mainRigidbody->velocity().length(), 0.05f);
    EXPECT_LT(car->mainRigidbody->angularVelocity().length(), 0.05f);
    // Parked, every wheel holds the parking brake.
    for (const auto& wheel : car->wheelsList)
        EXPECT_FLOAT_EQ(wheel->wheelCollider->brakeTorque, car->settings.brake / 10);
}

TEST_F(SaloonOnGround, DrivesForwardShiftsUpAndBrakesToAStop)
{
    world.run(1s);
    drive(*car, {0, 1});
    world.run(5s);
    EXPECT_GT(forwardSpeed(*car), 8);
    EXPECT_GT(car->currentGear, 0);
    EXPECT_FLOAT_EQ(car->settings.steerAngleLimit,
                    car->defSteerAngle +
                        (car->settings.highSpeedSteerAngle - car->defSteerAngle) *
                            Math::clamp01(car->currentSpeed / car->settings.highSpeedSteerAngleAtSpeed));

    drive(*car, {0, 0}, 1);
    EXPECT_TRUE(world.runUntil([&] { return car->mainRigidbody->velocity().length() < 0.3f; }, 6s));
}

TEST_F(SaloonOnGround, AnOrdinaryTurnKeepsItsWheelsDown)
{
    world.run(1s);
    drive(*car, {0, 1});
    world.run(3s);
    drive(*car, {1, 0.6f});
    float lowestUp = 1;
    for (int frame = 0; frame < 240; frame++) {
        world.step();
        lowestUp = Math::min(lowestUp, Vec3::dot(car->transform()->up(), Vec3::up));
    }
    EXPECT_GT(lowestUp, 0.9f);
    // It turned: the heading has moved well off +z.
    EXPECT_LT(Vec3::dot(car->transform()->forward(), Vec3::forward), 0.9f);
}

// Steering held at town speed, as a key is held round a corner: the saloon turns on its wheels' line, and its tail
// does not come round, with the throttle held or let go.
TEST_F(SaloonOnGround, SteeringHeldRoundACornerGripsRatherThanSpinning)
{
    world.run(1s);
    drive(*car, {0, 1});
    ASSERT_TRUE(world.runUntil([&] { return forwardSpeed(*car) > 8; }, 6s)) << "at " << forwardSpeed(*car) << " m/s";
    const auto round = [&](float throttle) {
        SCOPED_TRACE(throttle > 0 ? "on the throttle" : "coasting");
        const Vec3 before = car->transform()->forward();
        drive(*car, {-1, throttle});
        float worstSlip = 0;
        for (int frame = 0; frame < 90; frame++) {
            world.step();
            const Vec3 velocity = Vec3::projectOnPlane(car->mainRigidbody->velocity(), Vec3::up);
            if (velocity.length() > 2)
                worstSlip = Math::max(worstSlip, Vec3::angle(car->transform()->forward(), velocity));
        }
        EXPECT_LT(worstSlip, 15) << "the tail came round";
        EXPECT_GT(Vec3::angle(before, car->transform()->forward()), 60) << "it hardly turned";
    };
    round(1);
    // Straight again and back up to speed, then round with the throttle let go.
    drive(*car, {0, 1});
    ASSERT_TRUE(world.runUntil([&] { return forwardSpeed(*car) > 8; }, 6s)) << "at " << forwardSpeed(*car) << " m/s";
    round(0);
}

TEST_F(SaloonOnGround, ReversesOnlyOnceTheWheelsHaveStopped)
{
    world.run(1s);
    drive(*car, {0, -1});
    world.run(3s);
    EXPECT_LT(forwardSpeed(*car), -1);
    EXPECT_TRUE(car->reversing);
}

TEST_F(SaloonOnGround, TheEngineSoundRisesWithTheThrottleAndStopsWithTheEngine)
{
    const auto engine = car->otherCarParts.engineAudio;
    ASSERT_TRUE(engine);
    ASSERT_TRUE(car->otherCarParts.engineAudioElement.clip);
    world.run(1s);
    drive(*car, {0, 1});
    world.run(3s);
    EXPECT_TRUE(engine->isPlaying());
    EXPECT_GT(engine->volume(), 0.6f);
    EXPECT_GT(engine->pitch(), 1);
    EXPECT_LE(engine->pitch(), 2);

    // The running loop gives way to the stop sound, which shares its source and plays once.
    car->turnOnOrOff(false, true);
    EXPECT_EQ(engine->clip(), car->otherCarParts.engineEndClip);
    EXPECT_FALSE(engine->loop());
}

// Stopped in third gear, the car asks for first every frame, and is in it half a second after it first asked: each
// further request runs beside that change rather than putting it off.
TEST_F(SaloonOnGround, StoppedInAHighGearItIsInFirstHalfASecondLater)
{
    world.run(1s);
    ASSERT_LT(car->currentSpeed, 5);
    car->currentGear = 2;
    world.run(0.4s);
    EXPECT_EQ(car->currentGear, 2);
    EXPECT_TRUE(car->changingGear);
    world.run(0.2s);
    EXPECT_EQ(car->currentGear, 0);
    EXPECT_FALSE(car->changingGear);
}

// The engine's turns are the wheels' turns over the gear number, whatever gear it was put in: a gear past the last one
// is not read as the last.
TEST_F(SaloonOnGround, EngineTurnsFallWithTheGearNumber)
{
    world.run(1s);
    drive(*car, {0, 1});
    world.run(3s);
    // Fast enough that the last gear and one past it give different turns.
    ASSERT_GT(Math::abs(car->currentRearRPM) * car->settings.gearShiftRate, 3 * car->settings.minRPM);
    for (const int gear : {0, 1, car->gearListCount + 2}) {
        SCOPED_TRACE(gear);
        car->currentGear = gear;
        car->vehicleFixedUpdate();
        const auto& settings = car->settings;
        EXPECT_FLOAT_EQ(
            car->currentRPM,
            Math::clamp((Math::abs(car->currentRearRPM) * settings.gearShiftRate + settings.minRPM) / (gear + 1),
                        settings.minRPM, settings.maxRPM));
    }
}

TEST_F(SaloonOnGround, AnOverturnedSaloonRightsItself)
{
    car->transform()->setPose({0, 1.5f, 0}, Quat::euler(0, 0, 180));
    const float overturned = Time::now();
    EXPECT_TRUE(world.runUntil([&] { return Vec3::dot(car->transform()->up(), Vec3::up) > 0.95f; }, 8s));
    // It lay on its roof for the righting delay first: it did not simply roll back.
    EXPECT_GT(Time::now() - overturned, 1.5f);
    world.run(2s);
    EXPECT_TRUE(car->anyOnGround);
    EXPECT_FALSE(car->rotating);
}

TEST_F(SaloonOnGround, AHandBrakeTurnAtSpeedLaysSkidMarks)
{
    const auto marks = world.build<skidsManager>(R"(
        components: {skidsManager: {originalMesh: Marks}}
        children: {Marks: {components: {MeshRenderer: {}}}}
    )");
    car->skidMarksManager = marks;
    world.run(1s);
    drive(*car, {0, 1});
    world.run(5s);
    drive(*car, {1, 0}, 1);
    world.run(1s);
    EXPECT_GT(marks->numMarks, 0);
    EXPECT_GT(marks->currentMesh->vertexCount(), 0);
}

// The boost pool runs dry under a held boost: the boost ends, and the camera comes back in unless the gravity power
// holds it. The car's gravity component keeps its down force on either way.
TEST(Saloon, ABoostThatRunsDryGivesTheCameraBackUnlessTheGravityPowerHoldsIt)
{
    for (const bool gravityPower : {false, true}) {
        SCOPED_TRACE(gravityPower ? "under the gravity power" : "on the road");
        TestWorld world;
        world.build("components: {BoxCollider: {center: [0, -0.5, 0], size: [400, 1, 400]}}");
        const Ref<carController> car = world.spawn<carController>("vehicles/saloon", {0, 0.2f, 0});
        world.run(1s);
        const auto camera = car->mainVehicleCameraController;
        ASSERT_TRUE(camera && car->mainVehicleGravityControl);
        ASSERT_TRUE(car->mainVehicleGravityControl->useGravity);
        camera->setCheckCameraShakeActiveState(true);
        drive(*car, {0, 1});
        world.run(0.5s);

        car->mainVehicleHUDManager->boostAmount = 0.5f;
        car->mainVehicleGravityControl->gravityPowerActive = gravityPower;
        car->inputHoldOrReleaseTurbo(true);
        ASSERT_TRUE(car->usingBoost);
        ASSERT_TRUE(camera->releaseCamera);
        world.run(0.2s);

        EXPECT_FALSE(car->usingBoost);
        EXPECT_FLOAT_EQ(car->boostInput, 1);
        EXPECT_EQ(camera->pickCamera || !camera->boosting, !gravityPower);
    }
}

}
}
