// The AI driver's caution and its remote override.
#include "input/actions/inputActionManager.h"
#include "support/testing.h"
#include "vehicles/ai/vehicleAINavMesh.h"

namespace Torvane {
namespace {

TEST(VehicleAIDriver, CautionSlowsItDownByDistance)
{
    TestWorld world;
    const auto driver = world.add<vehicleAINavMesh>();
    driver->maxSpeed = 100;
    EXPECT_FLOAT_EQ(driver->desiredSpeedFor(1), 5);
    EXPECT_FLOAT_EQ(driver->desiredSpeedFor(0), 100);
    EXPECT_FLOAT_EQ(driver->distanceCaution(100), 0);
    EXPECT_FLOAT_EQ(driver->distanceCaution(150), 0);
    EXPECT_FLOAT_EQ(driver->distanceCaution(50), 0.5f);
    // A distance of no reach gives no caution, rather than a division by zero.
    driver->m_CautiousMaxDistance = 0;
    EXPECT_FLOAT_EQ(driver->distanceCaution(0), 0);
}

TEST(VehicleAIDriver, SettingATargetDrivesAndClearsAReversingSpell)
{
    TestWorld world;
    const auto driver = world.add<vehicleAINavMesh>();
    const auto target = createObject("Target")->transform();
    driver->reversingActiveTemporaly = true;
    driver->lastSteerDirection = 0.5f;
    driver->SetTarget(target);
    EXPECT_TRUE(driver->driving);
    EXPECT_EQ(driver->m_Target, target);
    EXPECT_FALSE(driver->reversingActiveTemporaly);
    EXPECT_FLOAT_EQ(driver->lastSteerDirection, 0);
}

TEST(VehicleAIDriver, InTrackModeItStopsWhenThePointItSteersAtIsWithinReach)
{
    // The point steered at is the target moved sideways along its right by the avoidance offset; the threshold is 2.
    struct Case {
        Vec3 target;
        float offset;
        bool stillDriving;
    };
    for (const Case& each : {Case{{2.5f, 0, 0}, -2, false}, Case{{0, 0, 1.5f}, 3, true}, Case{{0, 0, 1.5f}, 0, false},
                             Case{{0, 0, 2}, 0, true}}) {
        TestWorld world;
        const auto driver = world.build<vehicleAINavMesh>(R"(
            name: Car
            components:
              Rigidbody: {isKinematic: true}
              vehicleAINavMesh: {m_StopWhenTargetReached: true, m_BrakeCondition: NeverBrake, maxSpeed: 10}
        )");
        const auto target = createObject("Target")->transform();
        target->setPosition(each.target);
        driver->SetTarget(target);
        driver->usingTrackActive = true;
        // Avoiding another car for a while: the offset is fixed instead of wandering.
        driver->m_AvoidOtherCarTime = Time::now() + 10;
        driver->m_AvoidOtherCarSlowdown = 1;
        driver->m_AvoidPathOffset = each.offset;
        world.step(2);
        EXPECT_EQ(driver->driving, each.stillDriving)
            << each.target.x << ", " << each.target.z << " by " << each.offset;
    }
}

/// A car standing still at the origin, facing +z, whose driver neither wanders nor varies its throttle.
constexpr std::string_view steadyCar = R"(
    name: Car
    components:
      Rigidbody: {isKinematic: true}
      inputActionManager: {}
      vehicleAINavMesh:
        mainInputActionManager: auto
        maxSpeed: 10
        m_LateralWanderDistance: 0
        m_AccelWanderAmount: 0
        obstacleInFrontLayermask: [Default]
        layermaskToStopIfDetected: [Default]
        capsuleCastRadiusToStopIfDetected: 0.5
        capsuleCastDistanceToStopIfDetected: 2
)";

// At rest (speed 0) the throttle is the desired speed × 0.04, and the steering 0.05 for each degree to the target.
TEST(VehicleAIDriver, InTrackModeItsThrottleAndSteeringFollowItsCautionAndTheTargetsBearing)
{
    using Brake = vehicleAINavMesh::BrakeCondition;
    struct Case {
        Brake condition;
        Vec3 target;
        float targetYaw;  ///< Degrees the target's forward is turned from the car's.
        float caution, throttle, steer;
    };
    // 50 away, or turned 25 degrees of 50: caution 0.5, desired speed 10 + 0.5 × (0.5 - 10) = 5.25.
    const float bearing = std::atan2(1.0f, 10.0f) * Math::radToDeg * 0.05f;
    for (const Case& c : {Case{Brake::NeverBrake, {1, 0, 10}, 0, 0, 0.4f, bearing},
                          Case{Brake::TargetDistance, {0, 0, 50}, 0, 0.5f, 0.21f, 0},
                          Case{Brake::TargetDirectionDifference, {0, 0, 50}, 25, 0.5f, 0.21f, 0},
                          Case{Brake::NeverBrake, {10, 0, 1}, 0, 0, 0.4f, 1}}) {
        TestWorld world;
        const auto driver = world.build<vehicleAINavMesh>(steadyCar);
        driver->m_BrakeCondition = c.condition;
        const auto target = createObject("Target")->transform();
        target->setPose(c.target, Quat::euler(0, c.targetYaw, 0));
        driver->SetTarget(target);
        driver->usingTrackActive = true;
        world.step(3);

        const auto& input = *driver->mainInputActionManager;
        EXPECT_NEAR(driver->cautiousnessRequired, c.caution, 1e-4f) << int(c.condition);
        EXPECT_NEAR(driver->currentInputValues.y, c.throttle, 1e-4f) << int(c.condition);
        EXPECT_NEAR(driver->currentInputValues.x, c.steer, 1e-4f) << int(c.condition);
        EXPECT_TRUE(input.overrideInputValuesActive);
        EXPECT_FLOAT_EQ(input.footBrake, c.throttle) << "the foot brake is the throttle";
        EXPECT_FLOAT_EQ(input.handBrake, 0);
    }
}

// Turning by the target's direction, a car that spins is as cautious as one whose target is turned by its spin × 30
// degrees: a spin of 1 radian a second reads as 30 of 50, a caution of 0.6, with the target straight ahead.
TEST(VehicleAIDriver, InTrackModeItsSpinCountsWithTheTurnToItsTarget)
{
    TestWorld world;
    const auto driver = world.build<vehicleAINavMesh>(R"(
        name: Car
        components:
          Rigidbody: {useGravity: false, angularDrag: 0}
          inputActionManager: {}
          vehicleAINavMesh:
            mainInputActionManager: auto
            maxSpeed: 10
            m_BrakeCondition: TargetDirectionDifference
            m_LateralWanderDistance: 0
            m_AccelWanderAmount: 0
    )");
    const auto target = createObject("Target")->transform();
    target->setPosition({0, 0, 50});
    driver->SetTarget(target);
    driver->usingTrackActive = true;
    const auto body = driver->getComponent<Rigidbody>();
    body->setAngularVelocity({0, 1, 0});
    world.step(3);

    const float spin = body->angularVelocity().length();
    EXPECT_NEAR(spin, 1, 0.01f);
    EXPECT_NEAR(driver->spinningAngle, spin * 30, 1e-3f);
    EXPECT_NEAR(driver->cautiousnessRequired, spin * 30 / 50, 1e-3f);
}

// Following its path on the navigation mesh, held by hand: the desired way is 75 degrees off, an obstacle stands
// 3 m ahead, and the path's next corner lies 45 degrees to the right, so that it steers at full lock.
struct ReversingCar {
    TestWorld world;
    Ref<vehicleAINavMesh> driver;
    Vec3 desired = Vec3(std::sin(75 * Math::degToRad), 0, std::cos(75 * Math::degToRad));

    ReversingCar()
    {
        world.build("components: {BoxCollider: {center: [0, 0, 3], size: [4, 2, 0.5]}}");
        driver = world.build<vehicleAINavMesh>(steadyCar);
        driver->m_Target = createObject("Target")->transform();
        driver->setNavmeshPausedState(true);
        driver->showVehicleDebugPrint = true;
        world.step();
    }
    /// One move handed over by the navigation: 20 m to go, so caution 0.8 and throttle (10 + 0.8 × -9.5) × 0.04.
    Vec2 move()
    {
        driver->setFollowingTargetState(true);
        driver->pathCorners = {{5, 0, 5}};
        driver->AIMoveInput.moveInput = {0, 0, 20};
        driver->desiredVelocity = desired;
        driver->updateAIControllerInputValues();
        return driver->currentInputValues;
    }
};

TEST(VehicleAIDriver, ANavigatingDriverFacingAnObstacleReversesForItsSpellAndThenWaits)
{
    ReversingCar car;
    auto& driver = *car.driver;
    const float throttle = 0.096f;

    EXPECT_NEAR(car.move().y, throttle, 1e-4f) << "the reversed throttle applies from the next step";
    ASSERT_TRUE(driver.reversingActiveTemporaly);
    EXPECT_FLOAT_EQ(driver.lastSteerDirection, 1);
    EXPECT_TRUE(car.world.logged("reversing direction from obstacle and direction too off"));

    car.world.step();
    Vec2 values = car.move();
    EXPECT_NEAR(values.y, -throttle, 1e-4f);
    EXPECT_FLOAT_EQ(values.x, -1) << "it steers against the side it steered to";

    car.world.run(2.9s);
    car.move();
    EXPECT_TRUE(driver.reversingActiveTemporaly);
    car.world.run(0.15s);
    values = car.move();
    EXPECT_FALSE(driver.reversingActiveTemporaly) << "a spell lasts 3 s";
    EXPECT_NEAR(values.y, -throttle, 1e-4f) << "its last step still reverses";
    EXPECT_TRUE(car.world.logged("disabling reversing direction after wait time"));

    car.world.run(1.9s);
    EXPECT_NEAR(car.move().y, throttle, 1e-4f);
    EXPECT_FALSE(driver.reversingActiveTemporaly) << "no new spell within 2 s";
    car.world.run(0.15s);
    car.move();
    EXPECT_TRUE(driver.reversingActiveTemporaly);

    car.world.step();
    car.desired = Vec3(std::sin(40 * Math::degToRad), 0, std::cos(40 * Math::degToRad));
    car.move();
    EXPECT_FALSE(driver.reversingActiveTemporaly) << "within 45 degrees it ends at once";
    EXPECT_TRUE(car.world.logged("disabling reversing direction from right angle"));
}

TEST(VehicleAIDriver, WithItsStopTestOnAnObjectInFrontHoldsItWithTheHandBrake)
{
    ReversingCar car;
    auto& driver = *car.driver;
    driver.stopIfCertainObstacleLayerDetected = true;
    driver.minWaitToActivateReversing = 100;
    driver.lastTimeReversingDisabled = Time::now();
    car.desired = Vec3::forward;

    const Vec2 values = car.move();
    EXPECT_TRUE(driver.obstacleToStopDetected);
    EXPECT_EQ(values, Vec2::zero);
    EXPECT_FLOAT_EQ(driver.mainInputActionManager->handBrake, 1);
}

TEST(VehicleAIDriver, TheRemoteOverrideGivesAndTakesItsTarget)
{
    TestWorld world;
    const auto driver = world.add<vehicleAINavMesh>("Driver");
    const auto remote = world.add<remoteVehicleNavmeshOverride>("Remote");
    remote->mainVehicleAINavMesh = driver;
    remote->setAutoBrakeOnRemoveTargetState = true;
    remote->autoBrakeOnRemoveTarget = true;

    remote->setVehicleNavMeshTargetPosition();
    EXPECT_EQ(driver->getCurrentTarget(), remote->transform());
    EXPECT_TRUE(driver->autoBrakeOnRemoveTarget);

    remote->removeVehicleNavmeshTarget();
    EXPECT_FALSE(driver->getCurrentTarget());
}

}
}
