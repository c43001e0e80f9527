// The AI driver's caution and its remote override.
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
