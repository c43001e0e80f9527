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
