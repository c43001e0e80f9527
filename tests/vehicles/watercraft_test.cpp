// The boat on the lake's water, motoring and sailing, and the hovercraft over land and water.
#include "devices/forces/windOnObjectState.h"
#include "devices/water/FloatingObject.h"
#include "input/actions/inputActionManager.h"
#include "support/testing.h"
#include "vehicles/boat/boatController.h"
#include "vehicles/hovercraft/hoverCraftController.h"
#include "vehicles/manager/vehicleHUDManager.h"

namespace Torvane {
namespace {

/// A floor, and a pond on it 3 m deep whose surface lies at y = 0.
constexpr std::string_view pond = R"(
children:
  Floor: {components: {BoxCollider: {center: [0, -3.5, 0], size: [300, 1, 300]}}}
  Water:
    layer: Water
    components:
      BoxCollider: {center: [0, -1.45, 0], size: [200, 3.1, 200], isTrigger: true}
      waterVolume: {waveHeight: 0}
)";

// A boat lying in the pond, switched on, with its throttle at rest. It floats undriven for two
// seconds first, so that the bobbing from its spawn does not count in what a test measures.
struct Harbour {
    TestWorld world;
    Ref<boatController> boat;

    Harbour()
    {
        world.build(pond);
        boat = world.spawn<boatController>("vehicles/boat", {0, -0.4f, 0});
        world.run(2s);
        boat->driving = true;
        boat->turnOnOrOff(true, false);
        drive({0, 0});
    }

    // The axes hold until the next call; x steers, y is the throttle.
    void drive(Vec2 axes) { boat->mainInputActionManager->overrideInputValues(axes, 0, 0, true); }
    Vec3 position() const { return boat->transform()->position(); }
};

TEST(Boat, TheSailCatchesTheWindAlongItsFacingAndFromAbeamButNotAtItsReferenceAngle)
{
    // One sail setting: the angle in degrees, the side the sail looks to, and the share of the
    // wind it should catch.
    struct Case {
        float angle;
        bool lookingRight;
        float efficiency;
    };
    // Below the reference angle the share falls in a straight line: at 20 degrees it is (45 - 20)
    // / 45, about 0.56, and at 45 it is 0. At 60 it stays 0 and does not go negative. At 90 the
    // side decides, 1 looking right and 0 otherwise.
    for (const Case& c : {Case{0, false, 1}, Case{45, false, 0}, Case{60, false, 0}, Case{20, false, 25.0f / 45},
                          Case{90, true, 1}, Case{90, false, 0}, Case{135, false, 1}, Case{170, true, 1}})
        EXPECT_FLOAT_EQ(boatController::sailEfficiency(c.angle, c.lookingRight, 45), c.efficiency) << c.angle;

    // A sail without a reference angle gives a number, not a division by zero.
    for (const float angle : {0.0f, 30.0f, 90.0f, 150.0f}) {
        // The reference angle is the divisor in the near range, so 0 is the value that could give
        // NaN. The range checks would fail on NaN too, but this one names the cause.
        const float efficiency = boatController::sailEfficiency(angle, false, 0);
        EXPECT_FALSE(std::isnan(efficiency)) << angle;
        EXPECT_GE(efficiency, 0);
        EXPECT_LE(efficiency, 1);
    }
}

TEST(Boat, FloatsMotorsAheadAndAsternAndTurnsOnTheSpotCreepingForward)
{
    Harbour harbour;
    auto& boat = *harbour.boat;
    ASSERT_TRUE(boat.anyOnGround) << "it lies in the water";
    EXPECT_NEAR(harbour.position().y, -0.4f, 0.5f) << "it floats";
    // A dot product of 0.95 allows a tilt of about 18 degrees.
    EXPECT_GT(Vec3::dot(boat.transform()->up(), Vec3::up), 0.95f);

    const Vec3 start = harbour.position();
    harbour.drive({0, 1});
    harbour.world.run(4s);
    // The boat has not been steered yet, so its bow still points along z and the world's z can
    // stand for "ahead".
    const Vec3 ahead = harbour.position() - start;
    EXPECT_GT(ahead.z, 8) << "full throttle drives it along its bow";
    EXPECT_GT(boat.mainRigidbody->velocity().z, 3);

    // The boat is still running ahead at more than 3 m/s, so the four seconds must cover both
    // losing that speed and gathering way astern.
    harbour.drive({0, -1});
    harbour.world.run(4s);
    EXPECT_LT(boat.mainRigidbody->velocity().z, -1) << "it goes astern";

    // The way astern has to die down first, so that the turn starts nearly on the spot.
    harbour.drive({0, 0});
    harbour.world.run(4s);
    const float heading = boat.transform()->eulerAngles().y;
    harbour.drive({1, 0});
    harbour.world.step(3);
    EXPECT_FLOAT_EQ(boat.forwardInput, boat.rotationExtraForwardMovement) << "turning on the spot creeps forward";
    harbour.world.run(2s);
    // The difference is wrapped: from 350 to 10 degrees counts as 20, not as 340.
    EXPECT_GT(std::abs(Math::deltaAngle(heading, boat.transform()->eulerAngles().y)), 20) << "it turns";
}

TEST(Boat, AJumpActsOnceInTheWaterAndTheBrakeDampsOnlyTheSidewaysMotion)
{
    Harbour harbour;
    auto& boat = *harbour.boat;
    boat.inputJump();
    EXPECT_TRUE(boat.desiredJump);
    harbour.world.step(2);
    EXPECT_FALSE(boat.desiredJump) << "the next physics step takes it";

    // No step runs between forcing the flag and the press, so the boat has no chance to find the
    // water again.
    boat.anyOnGround = false;
    boat.desiredJump = false;
    boat.inputJump();
    EXPECT_FALSE(boat.desiredJump) << "out of the water the jump is ignored";

    // Time for the first jump to fade before the velocity is set by hand.
    harbour.world.run(3s);
    // The 4 m/s lie across the bow, with nothing along it, so a single braked step has to show in
    // x.
    boat.mainRigidbody->setVelocity({4, 1, 0});
    boat.braking = true;
    boat.vehicleControllerSettings.jumpPower = 0;
    harbour.world.step();
    const Vec3 velocity = boat.mainRigidbody->velocity();
    EXPECT_LT(std::abs(velocity.x), 4) << "braked across the camera's up";
}

// Heeled past its limit, the boat is pushed along its own bow: astern while its roll, from its up to the surface's
// up about the bow, is positive, ahead while it is negative; nothing acts below the limit. The push is worked from
// one physics step of a boat held still with no throttle: 1200 N on 250 kg for 0.02 s is 0.096 m/s.
TEST(Boat, HeeledPastItsLimitItIsPushedAlongItsBowAgainstItsRoll)
{
    struct Case {
        float roll;  ///< Degrees about the bow.
        float along;  ///< Change of speed along the bow in one step, m/s.
    };
    // Two rolls beyond the limit of 12 degrees, one to each side, and one of 8 below it.
    for (const Case& c : {Case{20, 0.096f}, Case{-20, -0.096f}, Case{8, 0}}) {
        // A new boat for each case, so that no speed, heel or setting carries over.
        Harbour harbour;
        auto& boat = *harbour.boat;
        boat.autoOrientateUpOnWater = true;
        boat.minAngleToAutoOrientateUpOnWater = 12;
        boat.autoOrientateUpForceAmountOnWater = 1200;
        // The lerp speeds and both drags are set to zero so that neither throttle, steering nor
        // resistance mixes with the push being measured.
        boat.forwardMovementLerpSpeed = 0;
        boat.rotationLerpSpeed = 0;
        boat.mainObjectOnWater.as<FloatingObject>()->dragInWater = 0;
        boat.mainRigidbody->setDrag(0);
        boat.mainRigidbody->setMass(250);
        // Turned about its bow by `roll`, its roll from its up to the world's up is -`roll`.
        harbour.world.setFrameRate(50);
        boat.mainRigidbody->setRotation(Quat::euler(0, 0, c.roll));
        // Starting from rest makes the velocity after the step equal to the change in that step.
        boat.mainRigidbody->setVelocity(Vec3::zero);
        boat.mainRigidbody->setAngularVelocity(Vec3::zero);

        harbour.world.step();
        // The sign is opposite to the roll that was set: +20 reads as -20, and a negative angle
        // pushes ahead. If the angle were wrong the speed below would mean nothing, hence the
        // assertion.
        ASSERT_NEAR(boat.normalAngle, -c.roll, 1) << c.roll;
        const float along = Vec3::dot(boat.mainRigidbody->velocity(), boat.transform()->forward());
        EXPECT_NEAR(along, c.along, 0.01f) << c.roll;
    }
}

TEST(Boat, ItsDensityStepsStopAtTheirLimits)
{
    Harbour harbour;
    auto& boat = *harbour.boat;
    auto& floating = *boat.mainObjectOnWater;
    // A step is 0.05. The limit is tested before the step is added, so 0.68 still passes and
    // becomes 0.73; the second press finds the value beyond the limit and sets the limit itself.
    floating.setNewDensity(0.68f);
    boat.inputIncreaseDensity();
    EXPECT_NEAR(floating.getDensity(), 0.73f, 1e-5f) << "a press may pass the limit by less than a step";
    boat.inputIncreaseDensity();
    EXPECT_FLOAT_EQ(floating.getDensity(), boat.densityClampValues.y) << "the next one sets the limit";
    floating.setNewDensity(0.27f);
    boat.inputDecreaseDensity();
    boat.inputDecreaseDensity();
    EXPECT_FLOAT_EQ(floating.getDensity(), boat.densityClampValues.x);

    // The density rests on the lower limit, where an accepted press would raise it, so an
    // unchanged value shows that the press was refused.
    boat.driving = false;
    boat.inputIncreaseDensity();
    EXPECT_FLOAT_EQ(floating.getDensity(), boat.densityClampValues.x) << "only its driver changes it";
}

TEST(Boat, UnderSailTheWindPushesItAndTheThrottleTrimsTheSail)
{
    Harbour harbour;
    auto& boat = *harbour.boat;
    auto& wind = *boat.mainWindOnObjectState;
    // The wind is set up before sailing is switched on, and it blows along z, the way the bow
    // points.
    wind.setWindDetectedState(true);
    wind.setWindDirectionValues(Vec3::forward);
    wind.setWindForceValue(10);

    boat.inputToggleWindCheckState();
    EXPECT_TRUE(boat.checkWindState);
    EXPECT_TRUE(boat.sailActive) << "the sail goes up with sailing";
    EXPECT_TRUE(boat.sailTransform->object()->activeSelf());

    harbour.drive({0, 1});
    harbour.world.step(10);
    // The sail turns by one fixed amount in each step at full throttle, so ten steps give ten
    // amounts.
    EXPECT_FLOAT_EQ(boat.currentSailYAxisAngle, 10 * boat.sailRotationAmount) << "the throttle trims the sail";
    // Ten steps the other way bring the sail back to the middle. The tolerance covers rounding in
    // the repeated sums.
    harbour.drive({0, -1});
    harbour.world.step(10);
    // Under sail a held throttle would go on turning the sail, so it is released before the run is
    // measured.
    harbour.drive({0, 0});
    EXPECT_NEAR(boat.currentSailYAxisAngle, 0, 1e-4f);
    harbour.world.run(1s);

    const Vec3 start = harbour.position();
    harbour.world.run(4s);
    EXPECT_GT(harbour.position().z - start.z, 3) << "the wind astern fills the sail";
    // With wind, bow and sail in line the angle is near 0, where the sail catches nearly all of
    // the wind.
    EXPECT_GT(boat.windAirSpeedMultiplier, 0.9f);

    boat.inputToggleWindCheckState();
    EXPECT_FALSE(boat.sailActive);
    EXPECT_FALSE(boat.sailTransform->object()->activeSelf()) << "and comes down with it";
}

// Hovercraft

struct Slipway {
    TestWorld world;
    Ref<hoverCraftController> craft;

    // Builds land unless a test passes other ground. The craft is left parked and switched off, so
    // a test can look at its hovering first and has to turn it on before driving.
    explicit Slipway(std::string_view ground = "components: {BoxCollider: {center: [0, -0.5, 0], size: [400, 1, 400]}}")
    {
        world.build(ground);
        craft = world.spawn<hoverCraftController>("vehicles/hovercraft", {0, 0.1f, 0});
        world.run(2s);
    }
    void drive(Vec2 axes) { craft->mainInputActionManager->overrideInputValues(axes, 0, 0, true); }
    float height() const { return craft->transform()->position().y; }
};

TEST(Hovercraft, ALiftingEngineLiftsMostAtNoGapAndNothingAtTheEndOfItsRay)
{
    EXPECT_FLOAT_EQ(hoverCraftController::liftPower(0, 2, 2), 1);
    // The free share of the ray raised to the power: (1 - 1 / 2) squared is 0.25.
    EXPECT_FLOAT_EQ(hoverCraftController::liftPower(1, 2, 2), 0.25f);
    EXPECT_FLOAT_EQ(hoverCraftController::liftPower(2, 2, 2), 0);
    EXPECT_FLOAT_EQ(hoverCraftController::liftPower(1, 0, 2), 0) << "a ray of no length lifts nothing";
}

TEST(Hovercraft, HoversParkedDrivesAheadAndSlowsByItselfWhenTheThrottleIsReleased)
{
    Slipway slipway;
    auto& craft = *slipway.craft;
    // It was spawned at 0.1, so it must have lifted itself to pass 0.2.
    EXPECT_GT(slipway.height(), 0.2f) << "a parked hovercraft keeps hovering";
    EXPECT_LT(slipway.height(), 1.3f);
    EXPECT_TRUE(craft.anyOnGround);
    EXPECT_FALSE(craft.mainVehicleHUDManager->isVehicleOnGround())
        << "a hovercraft answers the hub as any vehicle does, whatever its rays find";

    craft.driving = true;
    craft.turnOnOrOff(true, false);
    slipway.drive({0, 1});
    slipway.world.run(4s);
    const float speed = Vec3::dot(craft.mainRigidbody->velocity(), craft.transform()->forward());
    EXPECT_GT(speed, 8) << "its fan drives it";
    EXPECT_LT(speed, craft.maxSpeed + 1);

    slipway.drive({0, 0});
    slipway.world.run(3s);
    EXPECT_LT(Vec3::dot(craft.mainRigidbody->velocity(), craft.transform()->forward()), speed - 4)
        << "its automatic brake slows it";

    slipway.drive({1, 0});
    // Read after the steering is set but before a step runs, so it is still the heading before the
    // turn.
    const float heading = craft.transform()->eulerAngles().y;
    slipway.world.run(1.5s);
    EXPECT_GT(std::abs(Math::deltaAngle(heading, craft.transform()->eulerAngles().y)), 15);
    // A dot product of 0.9 allows a bank of about 26 degrees.
    EXPECT_GT(Vec3::dot(craft.transform()->up(), Vec3::up), 0.9f) << "it banks but stays up";
}

TEST(Hovercraft, CrossesWaterAndJumpsOnlyFromTheGroundOutsideAJumpWindow)
{
    Slipway slipway(pond);
    auto& craft = *slipway.craft;
    EXPECT_GT(slipway.height(), 0.1f) << "it hovers over the water";
    // Over the pond the water counts as ground, and the jump below depends on that.
    ASSERT_TRUE(craft.anyOnGround);

    craft.driving = true;
    craft.turnOnOrOff(true, false);
    slipway.drive({0, 0});
    slipway.world.step();
    craft.inputJump();
    EXPECT_TRUE(craft.jumpInputPressed);
    // Hovering already moves the craft up and down, so the jump is judged by the change over one
    // step.
    const float before = craft.mainRigidbody->velocity().y;
    slipway.world.step();
    EXPECT_GT(craft.mainRigidbody->velocity().y, before + 2) << "an impulse along the normal";

    // Stopped by hand, since the speed left from the first jump would hide whether a second
    // impulse came.
    craft.mainRigidbody->setVelocity(Vec3::zero);
    craft.inputJump();
    slipway.world.step();
    EXPECT_LT(craft.mainRigidbody->velocity().y, 1) << "not a second time inside the window";
    slipway.world.run(0.6s);
    EXPECT_FALSE(craft.jumpInputPressed) << "the window closes after half a second";
}

}
}
