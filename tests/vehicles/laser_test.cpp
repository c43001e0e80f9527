// A vehicle's laser beam: where it runs, what it burns and how often, and its effects.
#include "camera/vehicle/vehicleCameraController.h"
#include "damage/health/health.h"
#include "support/testing.h"
#include "vehicles/weapons/vehicleLaser.h"
#include "vehicles/weapons/vehicleWeaponSystem.h"

namespace Torvane {

namespace {

/// A beam 10 m east of the origin, along a camera 1 m above it that looks down +z.
class VehicleLaser : public testing::Test {
protected:
    VehicleLaser()
    {
        camera = world.build<vehicleCameraController>(R"(
name: Vehicle Camera
components: {vehicleCameraController: {}}
children:
  Eye: {position: [10, 1, 0]}
)");
        // The camera's current state is pointed at the Eye child by hand. The beam is aimed along
        // this transform, not along the beam's own place half a metre lower and further on.
        camera->currentState->cameraTransform = camera->transform()->find("Eye");
        beam = world.build<vehicleLaser>(R"(
name: Beam
position: [10, 0.5, 0.5]
components:
  LineRenderer: {}
  vehicleLaser: {layer: [Default, npc]}
children:
  Sparks: {}
  Burn: {}
)");
        beam->vehicleCameraManager = camera;
        beam->hitSparks = beam->transform()->find("Sparks")->object();
        beam->hitParticles = beam->transform()->find("Burn")->object();
        world.run(1s);  // past the first rate
    }

    // Builds a 1 m cube at the height of the eye, so its near face is half a metre before the
    // given z. It lies on a layer in the beam's mask and does not regenerate, so each loss of
    // health can be put down to the beam.
    Ref<health> targetAt(float z)
    {
        return world.build<health>("layer: npc\nposition: [10, 1, " + std::to_string(z) +
                                   "]\ncomponents: {BoxCollider: {size: 1}, health: {healthAmount: 100, "
                                   "regenerateHealth: false}}\n");
    }

    // The world comes first because members are destroyed in reverse order, so the references
    // below go before it does.
    TestWorld world;
    Ref<vehicleCameraController> camera;
    Ref<vehicleLaser> beam;
};

}

TEST_F(VehicleLaser, StartsOffWithItsEffectsHidden)
{
    EXPECT_FALSE(beam->laserActive);
    EXPECT_FALSE(beam->lRenderer->enabled());
    EXPECT_FALSE(beam->hitSparks->activeSelf());
    EXPECT_FALSE(beam->hitParticles->activeSelf());
}

TEST_F(VehicleLaser, OnItBurnsWhatTheViewRestsOnAtOnceAndThenAtItsRate)
{
    // The near face is at 8 - 0.5 = 7.5. From the eye at z = 0 that is 7.5 m, while from the beam
    // at z = 0.5 it would be 7 m along z, so the distance checked below tells which of the two it
    // is measured from.
    const auto target = targetAt(8);
    beam->changeLaserState(true);
    EXPECT_TRUE(beam->lRenderer->enabled());
    world.step();
    EXPECT_FLOAT_EQ(target->healthAmount, 100 - 0.3f) << "the first hit lands at once";
    EXPECT_NEAR(beam->laserDistance, 7.5f, 0.01f) << "measured from the camera";
    EXPECT_TRUE(isNear(beam->laserPosition, {10, 1, 7.5f}));
    EXPECT_TRUE(isNear(beam->lRenderer->positions[0], beam->transform()->position()));
    EXPECT_TRUE(isNear(beam->lRenderer->positions[1], {10, 1, 7.5f}));
    EXPECT_TRUE(beam->hitSparks->activeSelf());
    EXPECT_TRUE(beam->hitParticles->activeSelf());
    // From the beam at (10, 0.5, 0.5) to the hit at (10, 1, 7.5) is (0, 0.5, 7): the beam tilts up
    // slightly to meet the line of view.
    EXPECT_GT(Vec3::dot(beam->transform()->forward(), Vec3(0, 0.5f, 7).normalized()), 0.999f) << "it looks at the hit";

    // Default rate 0.5 s: in 1.2 s two more hits, no more.
    world.run(1.2s);
    // Three hits in all, the first and two more at 0.5 and 1.0 s: 100 - 0.9 = 99.1.
    EXPECT_NEAR(target->healthAmount, 100 - 3 * 0.3f, 0.001f);

    // Off and on again: the next hit is at once.
    beam->changeLaserState(false);
    EXPECT_FALSE(beam->hitSparks->activeSelf()) << "off hides the effects even when shown";
    EXPECT_FALSE(beam->hitParticles->activeSelf());
    const float before = target->healthAmount;
    world.run(0.3s);
    EXPECT_FLOAT_EQ(target->healthAmount, before) << "off, it burns nothing";
    beam->changeLaserState(true);
    world.step();
    EXPECT_NEAR(target->healthAmount, before - 0.3f, 0.001f);
}

TEST_F(VehicleLaser, WithNothingInViewItsFarEndIsItsDirectionTimesItsReachAndItHidesItsEffects)
{
    // Both effects are shown by hand first, as they start hidden and the checks below would
    // otherwise pass without the beam doing anything.
    beam->hitSparks->setActive(true);
    beam->hitParticles->setActive(true);
    beam->laserActive = true;  // on without the start-up, so that the effects stay as set
    world.step();
    EXPECT_FLOAT_EQ(beam->laserDistance, 1000);
    EXPECT_FALSE(beam->hitSparks->activeSelf());
    EXPECT_FALSE(beam->hitParticles->activeSelf());
    // The direction scaled by the reach, not added to the beam's place (10, 0.5, 0.5).
    EXPECT_TRUE(isNear(beam->laserPosition, Vec3(0, 0, 1000)));
    // The line's far end follows laserPosition, so it too lacks the beam's own place; with that
    // added it would be (10, 0.5, 1000.5).
    EXPECT_TRUE(isNear(beam->lRenderer->positions[1], Vec3(0, 0, 1000)));
    EXPECT_TRUE(isNear(beam->transform()->forward(), Vec3::forward));
}

TEST(VehicleLaserWeapon, TheBeamGoesOffWhenTheClipRunsDryWithNoReloadComing)
{
    TestWorld world;
    const auto weapons = world.build<vehicleWeaponSystem>(R"(
name: Laser Turret
components:
  vehicleWeaponSystem:
    hasBaseRotation: false
    weaponsSlotsAmount: 1
    weapons:
      - {Name: Laser, numberKey: 1, enabled: true, isLaser: true, clipSize: 2, ammoPerClip: 2, fireRate: 0.1, autoReloadWhenClipEmpty: false, weapon: Emitter}
children:
  Emitter:
    children:
      Beam: {components: {LineRenderer: {}, vehicleLaser: {}}}
)");
    world.run(0.5s);
    weapons->changeWeaponState(true);
    // The trigger is held and not released in this test, so the beam going off later is due to the
    // empty clip.
    weapons->inputHoldOrReleaseShootWeapon(true);
    ASSERT_TRUE(weapons->usingLaser);
    // The beam is kept in a local, so its state can still be checked once the weapon has stopped
    // using it.
    const auto beam = weapons->currentVehicleLaser;
    ASSERT_TRUE(beam);
    EXPECT_TRUE(beam->laserActive);
    // A clip of 2 at one shot each 0.1 s is gone after a few tenths of a second, and with
    // automatic reload off nothing refills it.
    world.run(0.5s);
    EXPECT_EQ(weapons->currentWeapon->clipSize, 0);
    EXPECT_FALSE(weapons->usingLaser);
    EXPECT_FALSE(beam->laserActive);
    EXPECT_TRUE(world.takeFaults().empty());
}

}
