// The armed off-roader on a flat ground: at rest, in a turn, over the jump, and running dry.
#include "support/testing.h"
#include "vehicles/atTheWheel.h"
#include "vehicles/car/carController.h"
#include "vehicles/manager/vehicleHUDManager.h"

namespace Torvane {
namespace {

// Each member is built from those above it, so their order matters: the car needs the world, and
// the hub is read from the car. The floor box is 1 high around -0.5, so its top is at y = 0 and
// the car drops onto it from 0.2. It reaches 300 metres each way.
class OffRoaderOnGround : public testing::Test {
protected:
    TestWorld world;
    Ref<SceneObject> ground = world.build("components: {BoxCollider: {center: [0, -0.5, 0], size: [600, 1, 600]}}");
    Ref<carController> car = world.spawn<carController>("vehicles/offroader", {0, 0.2f, 0});
    Ref<vehicleHUDManager> hub = car->mainVehicleHUDManager;
    // The cosine of the body's tilt: 1 when level, 0.9 at about 26 degrees, 0 on its side and
    // below 0 on its roof.
    float upright() const { return Vec3::dot(car->transform()->up(), Vec3::up); }
};

TEST_F(OffRoaderOnGround, SettlesOnItsWheelsAndStaysStill)
{
    world.run(3s);
    // The place is noted once the car has settled, so that the drop from its spawn height does not
    // count as drift two seconds later.
    const Vec3 rested = car->transform()->position();
    EXPECT_TRUE(car->anyOnGround);
    EXPECT_GT(upright(), 0.999f);
    // The body rides on its springs: neither sunk onto the ground nor hanging on fully stretched ones.
    const Vec3 wheel = car->wheelsList[0]->wheelMesh->transform()->position();
    EXPECT_NEAR(wheel.y, 0.43f, 0.05f);
    world.run(2s);
    EXPECT_LT(Vec3::distance(car->transform()->position(), rested), 0.02f);
    EXPECT_LT(car->mainRigidbody->velocity().length(), 0.05f);
    EXPECT_LT(car->mainRigidbody->angularVelocity().length(), 0.05f);
}

TEST_F(OffRoaderOnGround, AcceleratesBrakesAndReverses)
{
    world.run(1s);
    drive(*car, {0, 1});
    world.run(4s);
    EXPECT_GT(forwardSpeed(*car), 12);
    EXPECT_GT(car->currentGear, 0);

    drive(*car, {0, 0}, 1);
    EXPECT_TRUE(world.runUntil([&] { return car->mainRigidbody->velocity().length() < 0.3f; }, 5s));

    // Reverse is tried once the brakes have all but stopped the car, so the speed after 3 seconds
    // comes from reversing alone.
    drive(*car, {0, -1});
    world.run(3s);
    EXPECT_LT(forwardSpeed(*car), -2);
    EXPECT_GT(forwardSpeed(*car), -10) << "reverse is slow";
}

TEST_F(OffRoaderOnGround, AnOrdinaryTurnKeepsItsWheelsDown)
{
    // Full lock at each speed that a driver would take a corner at.
    for (const float throttle : {0.5f, 1.0f}) {
        // Both rounds use the same car. Pose, speed and spin are all put back, or the second round
        // would begin with what the first one left.
        car->transform()->setPose({0, 0.2f, 0}, Quat::identity);
        car->mainRigidbody->setVelocity(Vec3::zero);
        car->mainRigidbody->setAngularVelocity(Vec3::zero);
        world.run(1s);
        drive(*car, {0, 1});
        // Both rounds gather speed at full throttle; they differ in the throttle held through the
        // turn.
        world.run(3s);
        const Vec3 heading = car->transform()->forward();
        drive(*car, {1, throttle});
        float lowestUp = 1;
        for (int frame = 0; frame < 300; frame++) {
            world.step();
            lowestUp = Math::min(lowestUp, upright());
        }
        EXPECT_GT(lowestUp, 0.9f) << "throttle " << throttle;
        // A dot product below 0.5 means that the nose ends more than 60 degrees away from where it
        // pointed before the turn.
        EXPECT_LT(Vec3::dot(car->transform()->forward(), heading), 0.5f) << "it turned";
        drive(*car, {0, 0}, 1);
        world.run(2s);
    }
}

TEST_F(OffRoaderOnGround, LeavesTheJumpAtSpeedAndLandsOnItsWheels)
{
    world.spawn("vehicles/jump_ramp", {0, 0, 40});
    world.run(1s);
    drive(*car, {0, 1});

    float airborne = 0;
    float highest = 0;
    float lowestUp = 1;
    float speedAtLip = 0;
    // The clock ends the loop for a car that never gets past the ramp, and the distance check
    // below then fails.
    while (car->transform()->position().z < 70 && Time::now() < 15) {
        world.step();
        const Vec3 at = car->transform()->position();
        // Overwritten each frame between 44 and 46, so the last reading in that stretch is kept.
        if (at.z > 44 && at.z < 46) speedAtLip = forwardSpeed(*car);
        // Counted from 41 on, so that the fall onto the ground at the spawn place is not taken for
        // flight.
        if (!car->anyOnGround && at.z > 41) airborne += Time::delta();
        highest = Math::max(highest, at.y);
        lowestUp = Math::min(lowestUp, upright());
    }
    EXPECT_GT(car->transform()->position().z, 70) << "it drove on after landing";
    EXPECT_GT(speedAtLip, 11);
    EXPECT_GT(airborne, 0.3f) << "it flew";
    EXPECT_GT(highest, 1.5f);
    EXPECT_GT(lowestUp, 0.8f) << "it never tipped far";
    EXPECT_TRUE(car->anyOnGround);
    EXPECT_GT(upright(), 0.95f);
}

TEST_F(OffRoaderOnGround, AnEmptyTankStopsTheEngineUntilItIsFilledAgain)
{
    world.run(1s);
    // One unit lasts through the first second of driving and runs out within the 4 seconds after
    // it.
    hub->fuelAmount = 1;
    drive(*car, {0, 1});
    world.run(1s);
    EXPECT_GT(forwardSpeed(*car), 3);

    // It coasts on with the engine dead, slowing down, and the throttle no longer pulls.
    ASSERT_TRUE(world.runUntil([&] { return hub->fuelAmount <= 0; }, 4s));
    world.step();
    EXPECT_FALSE(car->isTurnedOn);
    const float coasting = forwardSpeed(*car);
    world.run(2s);
    EXPECT_LT(forwardSpeed(*car), coasting - 0.3f);
    // Coasting could hide a weak pull, so the car is braked to a stop and the throttle opened
    // again: from standstill, a working engine would show at once.
    drive(*car, {0, 0}, 1);
    ASSERT_TRUE(world.runUntil([&] { return car->mainRigidbody->velocity().length() < 0.2f; }, 6s));
    drive(*car, {0, 1});
    world.run(2s);
    EXPECT_LT(car->mainRigidbody->velocity().length(), 0.3f);
    EXPECT_FALSE(car->isTurnedOn);

    // With fuel again the engine starts.
    hub->getFuel(20);
    // The engine is started by its own call after the fuel is in. The throttle is still held from
    // before, so the car pulls away with no new input.
    car->setEngineOnOrOffState();
    EXPECT_TRUE(car->isTurnedOn);
    world.run(2s);
    EXPECT_GT(forwardSpeed(*car), 3);
}

}
}
