/*
 * Tests vehicleGravityControl on a buggy that starts in the air over flat ground. Some tests let
 * the world run until the vehicle lands or finishes a turn; others set its public fields or call
 * its methods directly and read the result at once. The fields describe one shared state:
 * currentNormal decides whether gravity counts as regular, while powerActivated and
 * searchingSurface follow a flight from its start until a surface is found.
 */
#include "grab_gravity/gravity/gravityObjectManager.h"
#include "grab_gravity/vehicle/vehicleGravityControl.h"
#include "support/testing.h"

namespace Torvane {

namespace {

class VehicleGravity : public testing::Test {
protected:
    VehicleGravity()
    {
        world.spawn("city/ground");
        // The Rigidbody's own gravity is off, so what pulls the buggy down is the component's down
        // force.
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

// A vehicle's gravity answers the controller's base only with its normal: it searches no surface and has no centre.
TEST_F(VehicleGravity, ThroughTheGravityBaseItGivesOnlyItsNormal)
{
    const Ref<gravityObjectManager> base = gravity;
    // These fields are given values that would show through the base if it passed them on; of the
    // three, only the normal may.
    gravity->currentNormal = Vec3::right;
    gravity->searchingSurface = true;
    gravity->powerActivated = true;
    base->onGroundOrOnAir(true);

    EXPECT_EQ(base->getCurrentNormal(), Vec3::right);
    EXPECT_FALSE(base->isSearchingSurface());
    EXPECT_FALSE(base->isPlayerSearchingGravitySurface());
    EXPECT_FALSE(base->getGravityCenter());
    EXPECT_EQ(world.add<gravityObjectManager>("Plain")->getCurrentNormal(), Vec3::zero);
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
    // One second is enough both to finish the turn and to outlast the half second in which another
    // is refused.
    world.run(1s);
    EXPECT_FALSE(gravity->rotating);

    gravity->rotateVehicleToRaycastDirection(Vec3::down);
    EXPECT_TRUE(gravity->rotating);
    world.step();
    // Cleared by hand, so the flag could be true again only if the next call, one step after the
    // last, were accepted.
    gravity->rotating = false;
    gravity->rotateVehicleToRaycastDirection(Vec3::down);
    EXPECT_FALSE(gravity->rotating) << "within half a second of the last";
}

TEST_F(VehicleGravity, SteersInTheAirTowardATargetWhosePartAlongItsUpIsHeldToForty)
{
    struct Case {
        Vec3 target;
        Vec3 movementDirection;
        bool accelerating;
        Vec3 velocity;  ///< A thirtieth of the corrected target: 2 x frame time at 60 frames a second.
    };
    // What exceeds 40 along the up axis is taken back along the movement direction, not along up.
    // In the second row both are vertical, so -78.4 becomes -40. In the third, -50 is 10 too much:
    // y stays -50 and the 10 comes off z, as the movement is forward. The first row, at 30, is
    // under the limit.
    for (const Case& row : {
             Case{{0, -30, 0}, Vec3::down, false, {0, -1, 0}},
             Case{{0, -78.4f, 0}, Vec3::down, false, {0, -40.0f / 30, 0}},  // the flight's 10 x 9.8 x 800 / 1000
             Case{{0, -50, 0}, Vec3::forward, false, {0, -50.0f / 30, -10.0f / 30}},
             Case{{0, 0, 0}, Vec3::forward, true, {16.0f / 30, 0, 0}},  // 20 x 800 / 1000 along the flight
         }) {
        gravity->forwardAxisMovement = Vec3::right;
        gravity->accelerating = row.accelerating;
        // The call moves the velocity a thirtieth of the way to its target, so each row must start
        // from rest for the result to be the target over 30.
        gravity->mainRigidbody->setVelocity(Vec3::zero);
        gravity->moveInTheAir(row.target, 10, 0.8f, row.movementDirection);
        EXPECT_LT((gravity->mainRigidbody->velocity() - row.velocity).length(), 1e-4f)
            << fmt::format("{} {} {}", row.target.x, row.target.y, row.target.z);
    }
}

TEST_F(VehicleGravity, ThePowerFliesUntilTheSearchRayFindsASurface)
{
    gravity->activateGravityPower(Vec3::down, Vec3::right);
    EXPECT_TRUE(gravity->powerActivated);
    EXPECT_TRUE(gravity->isGravityPowerActive());
    // The flight ends when the search ray meets the ground: powerActivated goes off with the
    // search, while isGravityPowerActive stays true.
    EXPECT_TRUE(world.runUntil([&] { return !gravity->searchingSurface; }, 3s));
    EXPECT_FALSE(gravity->powerActivated);
    EXPECT_TRUE(gravity->isGravityPowerActive()) << "the power stays on after landing";
}

}

TEST_F(VehicleGravity, FallingFastSearchesBelowOnlyUnderChangedGravity)
{
    gravity->setCheckDownSpeedActiveState(false);
    gravity->mainRigidbody->setVelocity({0, -30, 0});
    world.step();
    EXPECT_FALSE(gravity->searchingNewSurfaceBelow) << "regular gravity never searches, however fast it falls";

    // Changing the normal alone is enough to leave regular gravity. The buggy itself is not
    // turned, so its fall is still along y.
    gravity->currentNormal = Vec3::right;
    gravity->mainRigidbody->setVelocity({0, -10, 0});
    world.step();
    EXPECT_FALSE(gravity->searchingNewSurfaceBelow) << "at the search speed, not below it";

    gravity->mainRigidbody->setVelocity({0, -10.5f, 0});
    world.step();
    EXPECT_TRUE(gravity->searchingNewSurfaceBelow);
    EXPECT_TRUE(gravity->searchingSurface);
}

TEST_F(VehicleGravity, AFlightTurnsOnceTowardTheFirstWallItGrazesAndNeverTowardThePlayer)
{
    const auto wall = world.build(R"({name: Wall, position: [6, 3, 0], components: {BoxCollider: {}}})");
    const auto player =
        world.build(R"({name: Rider, tag: Player, position: [0, 3, 6], components: {BoxCollider: {}}})");
    const auto graze = [](Ref<SceneObject> other, Vec3 point) {
        Collision collision;
        collision.collider = other->getComponent<Collider>();
        collision.contacts.add(ContactPoint{.point = point});
        return collision;
    };
    gravity->activateGravityPower(Vec3::forward, Vec3::right);

    // Touching the player must not use up the flight's single turn, so searchAround stays on for
    // the wall.
    gravity->setCollisionDetected(graze(player, {0, 3, 6}));
    EXPECT_EQ(gravity->forwardAxisMovement, Vec3::forward);
    EXPECT_TRUE(gravity->searchAround);

    // The contact lies along +x from the buggy, which has not moved since the setup, so the flight
    // axis becomes right.
    gravity->setCollisionDetected(graze(wall, {6, 3, 0}));
    EXPECT_EQ(gravity->forwardAxisMovement, Vec3::right);
    EXPECT_FALSE(gravity->searchAround);

    gravity->setCollisionDetected(graze(wall, {0, 9, 0}));
    EXPECT_EQ(gravity->forwardAxisMovement, Vec3::right) << "once per flight";
}

TEST_F(VehicleGravity, ALandingTurnPutsTheDownForceBackOn)
{
    gravity->pauseDownForce(true);
    EXPECT_FALSE(gravity->useGravity);
    gravity->rotateVehicleToLandSurface(Vec3::right);
    EXPECT_EQ(gravity->currentNormal, Vec3::right);
    // The down force is checked only once the turn is over, since it is the turn that restores it.
    EXPECT_TRUE(world.runUntil([&] { return !gravity->rotating; }, 1s));
    EXPECT_TRUE(gravity->useGravity);
}

}
