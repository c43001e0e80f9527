// The aeroplane: armed by its engine switch, its take-off, flight, landing and turn-off, both flight models, and its
// instrument panel.
#include "camera/vehicle/vehicleCameraController.h"
#include "grab_gravity/vehicle/vehicleGravityControl.h"
#include "input/actions/inputActionManager.h"
#include "platform/audio/AudioSource.h"
#include "support/testing.h"
#include "vehicles/aircraft/airCraftController.h"
#include "vehicles/manager/vehicleHUDManager.h"
#include "vehicles/panels/shipInterfaceInfo.h"
#include "vehicles/seats/IKDrivingSystem.h"

namespace Torvane {
namespace {

/// The town's aeroplane on a wide floor, with a pilot's input held at nothing.
struct Airstrip {
    // Members are destroyed in reverse order, so the reference to the plane goes before the world
    // it lives in; keep the world declared first.
    TestWorld world;
    Ref<airCraftController> plane;

    explicit Airstrip(Vec3 place = {0, 0.05f, 0})
    {
        // The box is 1 m thick and centred at -0.5, so its top lies at height 0 and a place's y is
        // the height over the floor.
        world.build("components: {BoxCollider: {center: [0, -0.5, 0], size: [800, 1, 800]}}");
        plane = world.spawn<airCraftController>("vehicles/aeroplane", place);
        world.run(0.5s);
        // The flag is written directly, without changeVehicleState(), so the instrument panel
        // stays hidden. Tests that need the panel set driving back to false and let
        // changeVehicleState() turn it on.
        plane->driving = true;
        plane->mainInputActionManager->overrideInputValues(Vec2::zero, 0, 0, true);
    }

    float height() const { return plane->transform()->position().y; }
    // The sign gives the direction a clip plays in: 1 forwards, -1 backwards. The part must exist
    // and carry a ClipPlayer, because each result is dereferenced without a check.
    float clipSpeed(const char* part, const char* clip) const
    {
        return plane->transform()->find(part)->object()->getComponent<ClipPlayer>()->state(clip).speed;
    }
};

// Follows one take-off from the ground in its order: armed, pushed up, legs and wings moved, and
// the engines started after a delay.
TEST(Aeroplane, ItsEngineSwitchOnlyArmsItAndItsButtonTakesItOffThenStartsItsEngines)
{
    Airstrip strip;
    auto& plane = *strip.plane;
    // The first argument is the new state and the calls in these tests pass its opposite as the
    // second: (true, false) arms the plane, (false, true) turns it off.
    plane.turnOnOrOff(true, false);
    // Two seconds leave room for a delayed start or a drift upwards to show, so the checks below
    // prove that arming alone does nothing.
    strip.world.run(2s);
    EXPECT_TRUE(plane.isTurnedOn);
    EXPECT_FALSE(plane.enginesOn);
    EXPECT_LT(strip.height(), 0.2f);

    plane.inputLandOrTakeOff();
    EXPECT_TRUE(plane.takeOff);
    EXPECT_FALSE(plane.landing);
    strip.world.step(2);
    // Being a change of velocity, the push gives the same speed whatever the body's mass. The 0.5
    // leaves room for what two steps of simulation take off it.
    EXPECT_NEAR(plane.mainRigidbody->velocity().y, plane.settings.extraTakeOffForce, 0.5f)
        << "a velocity change of its take-off force";
    EXPECT_EQ(strip.clipSpeed("Landing Gear", "gear_up"), 1) << "the legs fold";
    // There is no separate clip for spreading: the folding clip runs backwards.
    EXPECT_EQ(strip.clipSpeed("Wings", "wings_fold"), -1) << "the wings spread";

    // The two checks bracket the delay. With a wait of 1 s they would fall at 0.8 s and 1.1 s,
    // plus the two steps already run.
    const float wait = plane.settings.waitTimeToTakeOff;
    strip.world.run(TestWorld::Seconds(wait - 0.2f));
    EXPECT_FALSE(plane.enginesOn);
    strip.world.run(0.3s);
    EXPECT_TRUE(plane.enginesOn) << "the engines start after its wait";
    for (const auto& exhaust : plane.exhaustParticles) EXPECT_TRUE(exhaust->particlesActive);
    strip.world.run(2s);
    // In the plane's own axes z runs along the nose, so this measures forward flight and leaves
    // out the climb.
    EXPECT_GT(plane.transform()->inverseTransformDirection(plane.mainRigidbody->velocity()).z, 10) << "it flies on";
}

// In the air one button has three outcomes: with the engines off it starts them, with them on it
// lands if canLand is set, and otherwise it cuts them. This test covers the first and the last.
TEST(Aeroplane, WithoutGroundBelowItsButtonCutsTheEnginesAndPressedAgainStartsThemAtOnce)
{
    Airstrip strip({0, 200, 0});
    auto& plane = *strip.plane;
    plane.turnOnOrOff(true, false);
    strip.world.step(2);
    // The button chooses between take-off and an immediate start by this flag, so the rest means
    // nothing if the plane counts as grounded.
    ASSERT_FALSE(plane.mainVehicleGravityControl->OnGround);

    plane.inputLandOrTakeOff();
    EXPECT_TRUE(plane.enginesOn) << "in the air the engines start without a wait";
    EXPECT_FALSE(plane.takeOff);
    strip.world.run(1s);
    ASSERT_FALSE(plane.canLand);

    plane.inputLandOrTakeOff();
    EXPECT_FALSE(plane.enginesOn);
    EXPECT_FALSE(plane.landing) << "no ground within reach: no landing";
    // The cut leaves the plane armed, so the next press starts the engines without another
    // turnOnOrOff().
    plane.inputLandOrTakeOff();
    EXPECT_TRUE(plane.enginesOn);
}

/// Flies level at 12 m/s, 6 m over the floor, its engines on.
void cruiseLow(Airstrip& strip)
{
    auto& plane = *strip.plane;
    plane.turnOnOrOff(true, false);
    strip.world.step();
    plane.inputLandOrTakeOff();
    // A failed ASSERT returns from this helper only; the calling test runs on, so callers check
    // what they rely on again.
    ASSERT_TRUE(plane.enginesOn);
    const Vec3 cruising = plane.transform()->forward() * 12;
    // The controller keeps a flight velocity of its own beside the body's. Both get the same
    // value, so neither pulls the other away from 12 m/s in the next steps.
    plane.airCraftVelocity = cruising;
    plane.mainRigidbody->setVelocity(cruising);
    // These steps let the plane find the floor below and the panel refresh its texts, which the
    // landing test reads straight after.
    strip.world.step(3);
}

// The slowing multiplies the speed in each frame. With a frame of 0.02 s the factor is 0.96, so 12
// m/s becomes 11.52 after one frame.
TEST(Aeroplane, ALandingSlowsItEachFrameByTheFactorOneLessTwiceTheFrameTime)
{
    Airstrip strip({0, 6, 0});
    auto& plane = *strip.plane;
    // Without the turn onto the ground, which holds it still, and then gives it its weight back.
    plane.settings.rotateToSurfaceInLand = false;
    cruiseLow(strip);
    ASSERT_TRUE(plane.canLand);
    EXPECT_EQ(plane.interfaceInfo->canLand->text(), "YES");
    EXPECT_EQ(plane.interfaceInfo->enginesState->text(), "ON");

    plane.inputLandOrTakeOff();
    EXPECT_TRUE(plane.landing);
    EXPECT_FALSE(plane.enginesOn);
    EXPECT_EQ(strip.clipSpeed("Landing Gear", "gear_up"), -1) << "the legs come down";
    // Taken after the button press, so that only the one step below lies between the two speeds.
    const float before = plane.mainRigidbody->velocity().length();
    strip.world.step();
    EXPECT_NEAR(plane.mainRigidbody->velocity().length(), before * (1 - 2 * Time::delta()), 0.05f);
    // A repeated factor never reaches zero exactly, hence the limit of 0.1. The speed falls
    // roughly as e to the power of -2t, so going from 12 to 0.1 takes about 2.4 s, well within the
    // 6.
    EXPECT_TRUE(strip.world.runUntil([&] { return plane.mainRigidbody->velocity().length() <= 0.1f; }, 6s));
}

// Here the turn onto the ground keeps its own setting, so the whole landing runs down to the
// parked pose.
TEST(Aeroplane, LandedItComesToRestOnItsWheels)
{
    Airstrip strip({0, 6, 0});
    auto& plane = *strip.plane;
    cruiseLow(strip);
    plane.inputLandOrTakeOff();
    EXPECT_TRUE(strip.world.runUntil([&] { return strip.height() < 0.2f; }, 8s));
    strip.world.run(1s);
    EXPECT_LT(plane.mainRigidbody->velocity().length(), 0.2f);
    // A dot product of 0.98 allows a tilt of about 11 degrees from upright.
    EXPECT_GT(Vec3::dot(plane.transform()->up(), Vec3::up), 0.98f);
    EXPECT_EQ(plane.interfaceInfo->enginesState->text(), "OFF");
}

TEST(Aeroplane, TurnedOffInFlightItsEngineStopsSoundsItsEndAndItsLegsAndWingsComeBack)
{
    Airstrip strip({0, 200, 0});
    auto& plane = *strip.plane;
    plane.turnOnOrOff(true, false);
    strip.world.step(2);
    plane.inputLandOrTakeOff();
    strip.world.run(1s);
    ASSERT_TRUE(plane.enginesOn);

    // Turning off does more than cutting the engines with the button: it also brings legs, wings,
    // sounds and weight back to their parked state.
    plane.turnOnOrOff(false, true);
    EXPECT_FALSE(plane.enginesOn);
    EXPECT_FALSE(plane.takeOff);
    for (const auto& exhaust : plane.exhaustParticles) EXPECT_FALSE(exhaust->particlesActive);
    // Both signs are the reverse of those at take-off: the legs' clip runs backwards and the
    // wings' clip forwards.
    EXPECT_EQ(strip.clipSpeed("Landing Gear", "gear_up"), -1);
    EXPECT_EQ(strip.clipSpeed("Wings", "wings_fold"), 1);
    // A playing engine source therefore does not mean a running engine; enginesOn tells that.
    EXPECT_TRUE(plane.vehicleParts.engineAudio->isPlaying()) << "the stop sound plays on the engine's source";
    EXPECT_FALSE(plane.vehicleParts.windAudio->isPlaying());
    EXPECT_TRUE(plane.mainVehicleGravityControl->useGravity) << "it falls again";
}

// The throttle moves by 0.3 a second. It reads 0.3 after 1 s, would reach 1.2 after 4 s but is
// held at 1, and drops to 0.7 after 1 s of braking.
TEST(Aeroplane, RealisticallyItsThrottleClimbsByItselfAndFallsOnlyWhileBraking)
{
    Airstrip strip({0, 300, 0});
    auto& plane = *strip.plane;
    plane.realisticMovements = true;
    plane.turnOnOrOff(true, false);
    strip.world.step(2);
    plane.inputLandOrTakeOff();
    strip.world.run(1s);
    EXPECT_NEAR(plane.Throttle, 0.3f, 0.04f);
    strip.world.run(3s);
    // An exact comparison works because the throttle is clamped at 1 and does not just come near
    // it.
    EXPECT_EQ(plane.Throttle, 1);
    EXPECT_NEAR(plane.EnginePower, plane.maxEnginePower, 0.01f) << "no boost without the shared setting";

    plane.inputHoldOrReleaseBrake(true);
    strip.world.run(1s);
    EXPECT_NEAR(plane.Throttle, 0.7f, 0.04f);
    EXPECT_TRUE(std::isfinite(plane.mainRigidbody->velocity().length()));
}

TEST(Aeroplane, RealisticallyItsEnginePushesAlongTheNoseItTurnedToTheFlight)
{
    Airstrip strip({0, 300, 0});
    auto& plane = *strip.plane;
    plane.realisticMovements = true;
    // A large power makes a push in the wrong direction visible after a single step.
    plane.maxEnginePower = 1000;
    plane.stopLiftAtSpeed = 0;  // No lift, so that only the engine pushes across the flight.
    plane.turnOnOrOff(true, false);
    strip.world.step();
    plane.inputLandOrTakeOff();
    ASSERT_TRUE(plane.enginesOn);

    // Flying sideways to its nose, with a pull strong enough to turn the nose onto the flight within one step.
    plane.aeroDynamicForce = 1000;
    // The nose points along z and the flight along x. An engine force worked out before the nose
    // turns would leave a speed along z.
    plane.mainRigidbody->setVelocity(Vec3::right * 10);
    strip.world.step();
    EXPECT_GT(plane.transform()->forward().x, 0.99f);
    EXPECT_NEAR(plane.mainRigidbody->velocity().z, 0, 0.01f) << "no push along the nose it had before";
    strip.world.step(2);
    // More than the 10 m/s it was given, so the engine does push, and along the new nose.
    EXPECT_GT(plane.mainRigidbody->velocity().x, 10);
}

// Lift grows with the square of the speed and is scaled by the share left up to stopLiftAtSpeed.
// Past that speed it stays at 0 and does not turn negative.
TEST(Aeroplane, LiftIsNoneAtRestAndAtItsStopSpeedAndWithoutOne)
{
    Airstrip strip;
    auto& plane = *strip.plane;
    plane.stopLiftAtSpeed = 300;
    EXPECT_EQ(plane.liftForSpeed(0, 1), 0);
    EXPECT_EQ(plane.liftForSpeed(300, 1), 0);
    EXPECT_EQ(plane.liftForSpeed(400, 1), 0);
    // At 150 of 300 half the share is left: 0.5 × 22500 = 11250, times liftAmount.
    EXPECT_NEAR(plane.liftForSpeed(150, 1), 0.5f * 150 * 150 * plane.liftAmount, 0.001f);
    // A stop speed of 0 means no lift at all, not lift without a limit.
    plane.stopLiftAtSpeed = 0;
    EXPECT_EQ(plane.liftForSpeed(150, 1), 0);
}

TEST(Aeroplane, ArcadeWithoutBoostItKeepsTheSpeedItHasAndZeroSettingsGiveNoNaN)
{
    Airstrip strip({0, 300, 0});
    auto& plane = *strip.plane;
    plane.vehicleControllerSettings.canUseBoost = false;
    // The exhausts' speed is a share of this top speed and the engine's volume a share of
    // maxEnginePower. Both are set to zero here to test those divisions.
    plane.nonRealisticSettings.maxForwardSpeed = 0;
    plane.maxEnginePower = 0;
    plane.turnOnOrOff(true, false);
    strip.world.step(2);
    plane.inputLandOrTakeOff();
    // Flying at 7 m/s as the engines catch.
    plane.airCraftVelocity = plane.transform()->forward() * 7;
    plane.mainRigidbody->setVelocity(plane.airCraftVelocity);
    strip.world.run(2s);
    const float speed = plane.mainRigidbody->velocity().length();
    EXPECT_GT(speed, 6) << "it keeps its speed, less its drag";
    // The upper limit sits just above the 7 m/s given, so a slow pull towards some cruise speed
    // would fail the test.
    EXPECT_LT(speed, 7.1f) << "it never reaches a cruise speed";
    for (const auto& exhaust : plane.exhaustParticles) EXPECT_TRUE(std::isfinite(exhaust->currentSpeed));
    EXPECT_TRUE(std::isfinite(plane.vehicleParts.engineAudio->volume()));
}

// Sets the fields by hand and calls vehicleUpdate() directly, without a world step that could
// change them between the setting and the reading.
TEST(Aeroplane, ItsStickFollowsTheAxesWithinItsClampsAndItsSoundsFollowPowerAndSpeed)
{
    Airstrip strip;
    auto& plane = *strip.plane;
    plane.enginesOn = true;
    plane.moving = false;
    plane.EnginePower = 20;
    plane.ForwardSpeed = 50;
    plane.currentSpeed = 40;
    plane.horizontalAxis = 1;
    plane.verticalAxis = -10;
    plane.settings.joysticksSensitivity = 5;
    plane.vehicleUpdate();

    EXPECT_FLOAT_EQ(plane.rightJoystickAngle.x, 1 * 5);
    // The limits are crossed: the x of joystickClamps bounds the stick's y angle. The axis of -10
    // is far beyond normal input so that -10 × 5 is sure to pass it.
    EXPECT_FLOAT_EQ(plane.rightJoystickAngle.y, -plane.settings.joystickClamps.x) << "-50 held at the clamp";
    const auto& engine = *plane.vehicleParts.engineAudio;
    const auto& wind = *plane.vehicleParts.windAudio;
    // Pitch runs from 0.4 to 2 with the share of power, plus a little for speed: 0.4 + 0.5 × 1.6 +
    // 0.1 = 1.3.
    EXPECT_NEAR(engine.pitch(), 0.4f + 20.0f / 40 * (2 - 0.4f) + 50 * 0.002f, 1e-5f);
    // Volume is full from half the maximum power on, so 20 of 40 already gives 1, and the 5 set
    // below gives 0.25.
    EXPECT_NEAR(engine.volume(), 1, 1e-5f) << "20 / (40 x 0.5)";
    EXPECT_NEAR(wind.pitch(), 0.2f + 0.004f * 40, 1e-5f);
    EXPECT_NEAR(wind.volume(), 40.0f / 100 * 0.5f, 1e-5f);

    plane.EnginePower = 5;
    plane.vehicleUpdate();
    EXPECT_NEAR(engine.volume(), 5.0f / 20, 1e-5f);
    // The angle adds up from call to call, 5 and then 10, as the axis is still held.
    EXPECT_FLOAT_EQ(plane.rightJoystickAngle.x, 10);
}

TEST(ShipInstrumentPanel, PlacesTheCompassLettersTwoUnitsADegree)
{
    // The first row gives the places at heading 0. Entries 0 and 2 then move by -2 × aux, entries
    // 1 and 3 by -2 × heading. For 270 and -90: 0 + 180 = 180, 360 - 540 = -180, 180 + 180 = 360,
    // 540 - 540 = 0.
    const struct {
        int heading, aux;
        std::array<float, 4> places;
    } cases[] = {{0, 0, {0, 360, 180, 540}}, {90, 90, {-180, 180, 0, 360}}, {270, -90, {180, -180, 360, 0}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.heading);
        EXPECT_EQ(shipInterfaceInfo::compassLetterPositions(c.heading, c.aux), c.places);
    }
}

TEST(ShipInstrumentPanel, ShowsWhileFlownWithTheBodysSpeedAndHidesBarsThatDoNotApply)
{
    Airstrip strip;
    auto& plane = *strip.plane;
    const auto panel = plane.interfaceInfo;
    ASSERT_TRUE(panel);
    EXPECT_FALSE(panel->interfaceCanvas->activeSelf());
    EXPECT_TRUE(panel->showHealth);
    EXPECT_TRUE(panel->showFuel);

    plane.driving = false;
    // This call toggles: it turns driving on from false and shows the panel, and the second call
    // below hides it again.
    plane.changeVehicleState();
    EXPECT_TRUE(panel->interfaceActive);
    EXPECT_TRUE(panel->interfaceCanvas->activeSelf());
    plane.mainRigidbody->setVelocity({0, 0, 12.4f});
    strip.world.step();
    // Compared with the panel's own speed, since the step may alter the 12.4 given. It checks the
    // rounding and the unit, not the speed itself.
    EXPECT_EQ(panel->velocityValue->text(), fmt::format("{:.0f} m/s", panel->currentSpeed)) << "no unit conversion";

    plane.changeVehicleState();
    EXPECT_FALSE(panel->interfaceCanvas->activeSelf());

    // With this flag off, a request to show the panel is ignored. The panel is already hidden
    // here, so it must stay so.
    panel->vehicleInterfaceEnabled = false;
    panel->enableOrDisableInterface(true);
    EXPECT_FALSE(panel->interfaceActive);
    EXPECT_FALSE(panel->interfaceCanvas->activeSelf());
}

// Its angles read the body's Euler angles, 0 to 360, rounded to whole degrees: parked a hair nose-up and rolled a hair
// left, its pitch and roll round up to 360.
TEST(ShipInstrumentPanel, ItsAnglesReadTheBodysEulerAnglesRoundedSoAHairBelowLevelReads360)
{
    Airstrip strip;
    auto& plane = *strip.plane;
    const auto panel = plane.interfaceInfo;
    ASSERT_TRUE(panel);
    plane.driving = false;
    plane.changeVehicleState();
    // A kinematic body keeps the pose set below; weight and floor contact would otherwise tilt it
    // before the panel reads it.
    plane.mainRigidbody->setKinematic(true);

    // Rounding comes after the wrap to 0 to 360 and is not wrapped again: -0.3 becomes 359.7 and
    // shows 360, while -30 shows 330.
    const struct {
        Vec3 angles;
        const char *pitch, *heading, *roll;
    } cases[] = {{{-0.3f, 0, -0.4f}, "360 º", "0 º", "360 º"},
                 {{10.2f, 45.6f, -30}, "10 º", "46 º", "330 º"},
                 {{0, 359.6f, 0}, "0 º", "360 º", "0 º"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(toText(c.angles));
        plane.transform()->setEulerAngles(c.angles);
        strip.world.step();
        EXPECT_EQ(panel->pitchValue->text(), c.pitch);
        EXPECT_EQ(panel->yawValue->text(), c.heading);
        EXPECT_EQ(panel->rollValue->text(), c.roll);
    }
}

TEST(ShipInstrumentPanel, AnInvincibleVehicleWithEndlessBoostAndNoFuelHidesThoseBars)
{
    TestWorld world;
    // Spawned without Airstrip, whose constructor already runs half a second, too late for the
    // settings below.
    const auto plane = world.spawn<airCraftController>("vehicles/aeroplane");
    // Before its first frame, when the panel reads them.
    const auto hub = plane->mainVehicleHUDManager;
    hub->invincible = true;
    hub->infiniteBoost = true;
    hub->vehicleUseFuel = false;
    world.step(2);
    const auto panel = plane->interfaceInfo;
    EXPECT_FALSE(panel->showHealth);
    EXPECT_FALSE(panel->showEnergy);
    EXPECT_FALSE(panel->showFuel);
    EXPECT_FALSE(panel->healthContent->activeSelf());
    EXPECT_FALSE(panel->energyContet->activeSelf());
    EXPECT_FALSE(panel->fuelContent->activeSelf());
    EXPECT_FALSE(panel->weaponContent->activeSelf()) << "no weapons";
}

}
}

namespace Torvane {
namespace {

// What holds for every vehicle holds for the aeroplane: a hit after the one that wrecks it changes nothing, and the
// wreck hides its panel; a forced driver does not take the pilot's seat from under him.
TEST(AeroplaneAsAVehicle, AHitAfterItIsWreckedChangesNothingAndTheWreckHidesItsPanel)
{
    Airstrip strip;
    auto& plane = *strip.plane;
    const auto hub = plane.mainVehicleHUDManager;
    // The panel is opened first, so that its hiding by the wreck is a change the test can see.
    plane.driving = false;
    plane.changeVehicleState();
    ASSERT_TRUE(plane.interfaceInfo->interfaceActive);

    const auto hit = [&] {
        // Twice the full health, so a single hit wrecks the plane. The same hit is then repeated
        // on the wreck.
        hub->setDamage(hub->maxHealthAmount * 2, Vec3::forward, hub->transform()->position(), nullptr, nullptr, true,
                       false, false);
    };
    hit();
    strip.world.step();
    EXPECT_TRUE(hub->destroyed);
    EXPECT_FALSE(plane.enabled());
    EXPECT_FALSE(plane.interfaceInfo->interfaceActive);
    EXPECT_FALSE(plane.interfaceInfo->interfaceCanvas->activeSelf());
    // Read after the wreck, so the comparison catches a second hit that still takes health away.
    const float left = hub->healthAmount;
    hit();
    strip.world.step();
    EXPECT_EQ(hub->healthAmount, left);
    EXPECT_TRUE(hub->destroyed);
    EXPECT_TRUE(strip.world.takeFaults().empty());
}

TEST(AeroplaneAsAVehicle, AForcedDriverDoesNotTakeThePilotsSeat)
{
    Airstrip strip;
    const auto seats = strip.plane->mainVehicleHUDManager->IKDrivingManager;
    const auto first = createObject("First");
    const auto second = createObject("Second");
    seats->getDriverPosition = true;
    // Despite its name this call also seats the passenger: it records him in the seat and in the
    // passenger list.
    seats->getPassengerGetOffPosition(first);
    seats->IKVehiclePassengersList[0]->vehicleSeatInfo->seatIsFree = false;
    // A position of (-1, -1, -1) stands for no free seat, so callers must compare with it before
    // using the result as a place.
    EXPECT_EQ(seats->getPassengerGetOffPosition(second), (Vec3{-1, -1, -1})) << "a single seat, taken";
    EXPECT_EQ(seats->IKVehiclePassengersList[0]->vehicleSeatInfo->currentPassenger, first);
    EXPECT_EQ(seats->passengerGameObjectList.size(), 1);
}

}
}

namespace Torvane {
namespace {

// On the realistic model its engine pulls it on along its nose, and a roll banks it into a turn.
TEST(AeroplaneRealistic, ItsEnginePullsItOnAndABankTurnsIt)
{
    Airstrip strip({0, 300, 0});
    auto& plane = *strip.plane;
    plane.realisticMovements = true;
    plane.maxEnginePower = 8;
    // The realistic model's lift is measured on a body without its own weight, which the town's plane has for its
    // arcade flight to come down by.
    plane.mainRigidbody->setUseGravity(false);
    plane.turnOnOrOff(true, false);
    strip.world.step();
    plane.mainRigidbody->setVelocity(plane.transform()->forward() * 20);
    plane.inputLandOrTakeOff();
    ASSERT_TRUE(plane.enginesOn);
    strip.world.run(2s);
    const Vec3 velocity = plane.mainRigidbody->velocity();
    EXPECT_GT(plane.ForwardSpeed, 20) << "the engine pulls it on";
    // 0.7 allows about 45 degrees between the flight and the nose.
    EXPECT_GT(Vec3::dot(velocity.normalized(), plane.transform()->forward()), 0.7f) << "falling a little as it goes";
    EXPECT_GT(plane.m_AeroFactor, 0.5f);

    // The heading in degrees: 0 along z, 90 along x.
    const auto heading = [&] {
        const Vec3 ahead = plane.transform()->forward();
        return Math::atan2(ahead.x, ahead.z) * Math::radToDeg;
    };
    const float before = heading();
    plane.inputSetRotateToLeftState(true);
    strip.world.run(1.5s);
    // The button is released before the last second, so what turns the plane from here is the bank
    // it keeps.
    plane.inputSetRotateToLeftState(false);
    // RollAngle is in radians, so 0.1 is about 6 degrees.
    EXPECT_GT(Math::abs(plane.RollAngle), 0.1f) << "banked";
    strip.world.run(1s);
    // deltaAngle takes the shorter way round, so a turn across 180 degrees is not read as nearly a
    // full circle. The side of the turn is left open.
    EXPECT_GT(Math::abs(Math::deltaAngle(before, heading())), 5) << "the bank turns it";
    EXPECT_TRUE(std::isfinite(plane.transform()->position().y));
}

// Without input the realistic model levels itself: the pitch is worked out again in every step, while a roll once set
// stays, the roll buttons being off.
TEST(AeroplaneRealistic, WithoutInputItPullsItsNoseLevelEveryStepButSetsItsRollLevellingOnce)
{
    Airstrip strip({0, 300, 0});
    auto& plane = *strip.plane;
    plane.realisticMovements = true;
    plane.settings.canRoll = false;
    plane.mainRigidbody->setUseGravity(false);
    // Steering by the camera would feed inputs of its own and hide the levelling. A plane without
    // a camera or a current state skips this.
    if (const auto camera = plane.mainVehicleCameraController; camera && camera->currentState)
        camera->currentState->useCameraSteer = false;
    plane.turnOnOrOff(true, false);
    strip.world.step();
    plane.inputLandOrTakeOff();
    ASSERT_TRUE(plane.enginesOn);
    ASSERT_EQ(plane.rollInput, 0) << "the engines start with the inputs reset";

    // Reads the angles anew at each call, so it gives the expected pitch input for the present
    // pose. At a bank of 30 degrees the sine is 0.5 and its square takes off a quarter of
    // bankedTurnPitch, the same for either side.
    const auto levelling = [&] {
        const float bank = Math::sin(plane.RollAngle);
        return -plane.PitchAngle * plane.bankedPitchForce - Math::abs(bank * bank * plane.bankedTurnPitch);
    };
    // Banked 30 degrees with the nose 10 degrees down, then banked the other way with the nose up.
    plane.mainRigidbody->setVelocity(Vec3::zero);
    plane.mainRigidbody->setRotation(Quat::euler(10, 0, 30));
    strip.world.step();
    ASSERT_GT(Math::abs(plane.RollAngle), 0.3f);
    // Kept as a value, unlike levelling(), because the second pose must still show this first
    // result.
    const float rollLevelling = -plane.RollAngle * plane.bankedRollForce;
    EXPECT_NEAR(plane.rollInput, rollLevelling, 1e-5f);
    EXPECT_NEAR(plane.pitchInput, levelling(), 1e-5f);
    EXPECT_NE(plane.pitchInput, 0);

    const float firstPitch = plane.PitchAngle;
    // The bank changes sides, so a roll input worked out again would change its sign and fail the
    // last check.
    plane.mainRigidbody->setRotation(Quat::euler(-15, 0, -20));
    strip.world.step();
    EXPECT_NE(plane.PitchAngle, firstPitch);
    EXPECT_NEAR(plane.pitchInput, levelling(), 1e-5f) << "the pitch follows the nose";
    EXPECT_EQ(plane.rollInput, rollLevelling) << "the roll keeps its first levelling";
}

// The exhausts' speed is a share of the arcade model's top speed in either model; a body at rest leaves them as they
// are.
TEST(AeroplaneRealistic, ItsExhaustsFollowTheArcadeTopSpeedAndRestWithTheBody)
{
    Airstrip strip({0, 300, 0});
    auto& plane = *strip.plane;
    plane.realisticMovements = true;
    // Without power the engine adds no speed, and exhausts that followed the engine's power would
    // not reach the share expected below.
    plane.maxEnginePower = 0;
    plane.nonRealisticSettings.maxForwardSpeed = 40;
    plane.mainRigidbody->setUseGravity(false);
    plane.turnOnOrOff(true, false);
    strip.world.step();
    plane.inputLandOrTakeOff();
    ASSERT_TRUE(plane.enginesOn);
    ASSERT_FALSE(plane.exhaustParticles.empty());
    // With a start speed of 0, the comparison below would hold for exhausts that never change.
    ASSERT_GT(plane.exhaustParticles[0]->startSpeed, 0);

    // The speed is set again before each step, since drag would wear it down. Ninety frames give
    // the exhausts time to settle at 20 / 40 = 0.5 of their start speed.
    for (int frame = 0; frame < 90; ++frame) {
        plane.mainRigidbody->setVelocity(plane.transform()->forward() * 20);
        strip.world.step();
    }
    for (const auto& exhaust : plane.exhaustParticles)
        EXPECT_NEAR(exhaust->currentSpeed, 0.5f * exhaust->startSpeed, 0.02f * exhaust->startSpeed)
            << "half the arcade model's top speed";

    const float held = plane.exhaustParticles[0]->currentSpeed;
    plane.mainVehicleGravityControl->pauseDownForce(true);  // Its own weight, which would set it falling.
    plane.mainRigidbody->setVelocity(Vec3::zero);
    strip.world.run(1s);
    // The exhausts are held only for a body at rest, so the speed must be exactly zero for the
    // last check to mean something.
    ASSERT_EQ(plane.mainRigidbody->velocity(), Vec3::zero);
    EXPECT_EQ(plane.exhaustParticles[0]->currentSpeed, held) << "at rest they are left alone";
}

}
}
