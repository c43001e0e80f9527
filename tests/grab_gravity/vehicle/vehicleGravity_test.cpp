#include "grab_gravity/vehicle/vehicleGravityControl.h"
#include "support/testing.h"

namespace Torvane {

namespace {

class VehicleGravity : public testing::Test {
protected:
    VehicleGravity()
    {
        world.spawn("city/ground");
        gravity = world.build<vehicleGravityControl>(R"(
name: Buggy
position: [0, 3, 0]
components:
  Rigidbody: {mass: 800, useGravity: false}
  BoxCollider: {size: [1.5, 1, 3]}
  vehicleGravityControl:
    mainRigidbody: .
    settings: {rayDistance: 1, vehicleRadius: 5, layer: [Default]}
)");
        world.step();
    }

    TestWorld world;
    Ref<vehicleGravityControl> gravity;
};

TEST_F(VehicleGravity, TheDownForceLandsTheVehicle)
{
    EXPECT_TRUE(world.runUntil([&] { return gravity->OnGround; }, 4s));
    EXPECT_TRUE(gravity->isUsingRegularGravity());
}

TEST_F(VehicleGravity, EndingThePowerUnderRegularGravityDoesNothing)
{
    gravity->deactivateGravityPower();
    EXPECT_FALSE(gravity->conservateSpeed);
}

TEST_F(VehicleGravity, TurningToARaycastDirectionIsAcceptedOnceInHalfASecond)
{
    gravity->rotateVehicleToRaycastDirection(Vec3::down);
    EXPECT_TRUE(gravity->rotating);
    world.run(1s);
    EXPECT_FALSE(gravity->rotating);

    gravity->rotateVehicleToRaycastDirection(Vec3::down);
    EXPECT_TRUE(gravity->rotating);
    world.step();
    gravity->rotating = false;
    gravity->rotateVehicleToRaycastDirection(Vec3::down);
    EXPECT_FALSE(gravity->rotating) << "within half a second of the last";
}

TEST_F(VehicleGravity, ThePowerFliesUntilTheSearchRayFindsASurface)
{
    gravity->activateGravityPower(Vec3::down, Vec3::right);
    EXPECT_TRUE(gravity->powerActivated);
    EXPECT_TRUE(gravity->isGravityPowerActive());
    EXPECT_TRUE(world.runUntil([&] { return !gravity->searchingSurface; }, 3s));
    EXPECT_FALSE(gravity->powerActivated);
    EXPECT_TRUE(gravity->isGravityPowerActive()) << "the power stays on after landing";
}

}

}
