// The movement modes of water and air, driven directly on the player of "Training Ground": what they refuse, what
// they count, and what they give back.
#include "abilities/dash/dashSystem.h"
#include "camera/rig/playerCamera.h"
#include "grab_gravity/gravity/gravitySystem.h"
#include "movement/modes/flySystem.h"
#include "movement/modes/jetpackSystem.h"
#include "movement/modes/paragliderSystem.h"
#include "movement/modes/slideSystem.h"
#include "movement/modes/swimSystem.h"
#include "support/PlaySession.h"
#include "support/testing.h"

namespace Torvane {
namespace {

// Calls the movement modes of the player directly, often with a single `updateControllerBehavior`
// in place of a step of the world, so that the effect of one call can be measured. The modes share
// the player's one slot for an external controller behaviour, and a mode that enters has to take
// it from whichever holds it, or be refused. They also write to state that the player, the dash,
// gravity and the camera own, so several cases set values first, enter, leave, and compare. Forces
// are read from `totalForce` and `velocityMagnitude` rather than from the motion that follows.
class AirModes : public testing::Test, public PlaySession {
protected:
    Ref<swimSystem> swim = player->getComponent<swimSystem>();
    Ref<jetpackSystem> jetpack = player->getComponent<jetpackSystem>();
    Ref<slideSystem> slide = player->getComponent<slideSystem>();
    Ref<paragliderSystem> glider = player->getComponent<paragliderSystem>();
    Ref<flySystem> fly = player->getComponent<flySystem>();
};

}

TEST_F(AirModes, SlideDetectionLastsUntilTheLastOfTheZonesIsLeft)
{
    // Each entry counts one zone, so the count runs 2, 1, 0 over the two entries and the two
    // exits.
    slide->setCheckIfDetectSlideActiveState(true, true);
    slide->setCheckIfDetectSlideActiveState(true, true);
    // Detection alone takes the player's slot, before any sliding starts, and holds it until the
    // count is back at 0.
    EXPECT_EQ(player->currentExternalControllerBehaviorName, "Slide");

    slide->setCheckIfDetectSlideActiveState(false, false);
    EXPECT_TRUE(slide->checkIfDetectSlideActive) << "still inside the second";
    slide->setCheckIfDetectSlideActiveState(false, false);
    EXPECT_FALSE(slide->checkIfDetectSlideActive);
    EXPECT_TRUE(player->currentExternalControllerBehaviorName.empty());

    // Leaving more often than entering never counts below none.
    slide->setCheckIfDetectSlideActiveState(false, false);
    // At -1 the next entry would only bring the count to 0, as if no zone had been entered.
    EXPECT_EQ(slide->currentSlideZonesAmountDetected, 0);
}

TEST_F(AirModes, AJetpackWithoutFuelIsWornButDoesNotThrust)
{
    jetpack->jetpackFuelAmount = 0;
    jetpack->enableOrDisableJetpack(true);
    EXPECT_TRUE(jetpack->jetPackEquiped);

    // The input asks `canUseJetpack` first and is refused. `startOrStopJetpack` below does not
    // ask, so there the empty tank is noticed only by the physics step.
    jetpack->inputStartOrStopJetpack(true);
    EXPECT_FALSE(jetpack->usingJetpack);
    EXPECT_FALSE(jetpack->canUseJetpack());

    // Started by hand, the thrust stops in the next physics step.
    jetpack->startOrStopJetpack(true);
    EXPECT_TRUE(jetpack->usingJetpack);
    world.run(0.05s);
    EXPECT_FALSE(jetpack->usingJetpack);
}

TEST_F(AirModes, RefillsNeverOverfillTheTank)
{
    jetpack->jetpackFuelAmount = 40;
    // The room left in the tank: 100 - 40 = 60. The 500 that follow are cut to that.
    EXPECT_EQ(jetpack->getJetpackFuelAmountToPick(), 60);
    jetpack->getJetpackFuel(500);
    EXPECT_EQ(jetpack->jetpackFuelAmount, 100);
    EXPECT_EQ(jetpack->getJetpackFuelAmountToPick(), 0);
}

TEST_F(AirModes, ClosingTheGliderGivesBackTheGravityThatTheControllerHad)
{
    // Both values are set by hand to ones the glider does not bring, so that what comes back on
    // closing can only be what was saved.
    player->setGravityMultiplierValue(false, 1.5f);
    player->setGravityForceValue(false, -12);
    player->setPlayerOnGroundState(false);
    glider->enableOrDisableParagliderMode(true);
    ASSERT_TRUE(glider->paragliderModeActive);
    // Of the two multipliers, 1.5 and the glider's 1, the smaller rules; of the two forces, the
    // one that pulls harder.
    EXPECT_EQ(player->gravityMultiplier, 1) << "the glider's, the smaller";
    EXPECT_EQ(player->gravityForce, -12) << "the controller's is the stronger; the glider's weaker one is not taken";

    glider->enableOrDisableParagliderMode(false);
    EXPECT_EQ(player->gravityMultiplier, 1.5f);
    EXPECT_EQ(player->gravityForce, -12);
    // Once given back, the saved multiplier is cleared to -1000 rather than left at 1.5.
    EXPECT_EQ(glider->previousGravityMultiplier, -1000);
}

TEST_F(AirModes, SwimmingIsRefusedToTheDeadAndInsideAVehicle)
{
    player->setMovingInsideVehicleState(true);
    swim->setSwimSystemActivestate(true);
    EXPECT_FALSE(swim->swimSystemActive);
    // Lifted before the next obstacle is set, so that each refusal has a single cause.
    player->setMovingInsideVehicleState(false);

    player->isDead = true;
    swim->setSwimSystemActivestate(true);
    EXPECT_FALSE(swim->swimSystemActive);
    player->isDead = false;
}

TEST_F(AirModes, SwimmingRefusedBesideAModeItMayNotDisplaceSaysSoWithItsDebugPrint)
{
    // Puts the jetpack in the player's slot without wearing it, which is enough to stand in the
    // way of swimming.
    player->setExternalControllerBehavior(jetpack);
    swim->canBeActivatedIfOthersBehaviorsActive = false;
    swim->showDebugPrint = true;
    swim->setSwimSystemActivestate(true);
    EXPECT_FALSE(swim->swimSystemActive);
    // The refusal has to come before the slot is touched: the jetpack still holds it afterwards.
    EXPECT_EQ(player->currentExternalControllerBehavior, Ref<externalControllerBehavior>(jetpack));
    EXPECT_TRUE(world.logged("can't enable external controller, cancelling"));
    player->setExternalControllerBehavior(nullptr);
}

TEST_F(AirModes, TheFuelReadsInWholeUnitsWithHalvesRoundedAwayFromZero)
{
    ASSERT_TRUE(jetpack->fuelAmountText);
    const struct {
        float fuel;
        // The halves tell the ways of rounding apart: rounding to the nearest even number would
        // read 2.5 as 2 and 0.5 as 0, and cutting would read 99.5 as 99.
        const char* reads;
    } cases[] = {{2.5f, "3"}, {0.5f, "1"}, {1.5f, "2"}, {2.4f, "2"}, {99.5f, "100"}, {0, "0"}};
    for (const auto& [fuel, reads] : cases) {
        jetpack->jetpackFuelAmount = 0;
        // Filled through the method, not by setting the field, because the method is what rewrites
        // the text. The tank is emptied first, so the reading is of this amount alone.
        jetpack->getJetpackFuel(fuel);
        EXPECT_EQ(jetpack->fuelAmountText->text(), reads) << fuel;
    }
}

TEST_F(AirModes, TheBottomIsToldOfOnlyWithItsFlagAndItsIdleIDLastsIntoTheSwimOffIt)
{
    int toldOfTheBottom = 0;
    swim->eventOnWalkingOnWater.addListener(nullptr, [&] { toldOfTheBottom++; });
    const Ref<Transform> surface = createObject("Water Surface")->transform();
    // Four metres above the player's position, so that he is well under water while he stands.
    surface->setPosition(player->transform()->position() + Vec3(0, 4, 0));
    swim->setSwimZoneTransform(surface);
    // 7 differs from the swim's 3 set below and from the dive's 1, so the id found later shows
    // which of them was taken.
    swim->regularIdleID = 7;
    swim->swimStateID = 3;

    swim->setSwimSystemActivestate(true);
    ASSERT_TRUE(swim->walkingOnWater) << "he stands on the ground";
    EXPECT_FALSE(player->swimModeActive);
    EXPECT_EQ(toldOfTheBottom, 0) << "useEventOnWalkingOnWater is off";
    // The event belongs to the entry, so the flag is tried by leaving and entering again. The
    // total of 1 also shows that the first entry told nothing.
    swim->setSwimSystemActivestate(false);
    swim->useEventOnWalkingOnWater = true;
    swim->setSwimSystemActivestate(true);
    EXPECT_EQ(toldOfTheBottom, 1);

    // Off the bottom, 4 m under the surface and at rest: a deep, slow entry, so he dives; the sub-state starts while
    // he still counts as walking, so the idle id is the walk's, not the dive's 1.
    player->playerOnGround = false;
    swim->updateControllerBehavior();
    EXPECT_FALSE(swim->walkingOnWater);
    EXPECT_TRUE(swim->currentlyDiving);
    EXPECT_TRUE(player->swimModeActive);
    EXPECT_EQ(swim->currentStatID, 7);
    EXPECT_EQ(player->currentIdleID, 7);
    EXPECT_EQ(swim->lastTimeWalkingOnWaterActive, 0);
    swim->setSwimSystemActivestate(false);
}

TEST_F(AirModes, TheWaterBrakesAStrokeTooSoThatAHeldOneLevelsOff)
{
    const Ref<Transform> surface = createObject("Water Surface")->transform();
    surface->setPosition(player->transform()->position() + Vec3(0, 4, 0));
    swim->setSwimZoneTransform(surface);
    // No bottom to stand on: the entry is a deep, slow one; then he is put at the surface.
    swim->layerForGroundDetection = LayerMask();
    swim->swimForce = 30;
    swim->maxSwimVelocity = 24;
    swim->waterFriction = 3;
    swim->swimVerticalSpeedMultiplier = 1;
    swim->setSwimSystemActivestate(true);
    ASSERT_TRUE(player->swimModeActive);
    swim->setDivingState(false);
    // A stroke follows the camera, so pushes and velocities are all measured along its forward
    // direction.
    const Vec3 forward = swim->playerCameraTransform->forward();
    player->horizontalInput = 0;

    // A full stroke forward, cut from 30 to 24, against his drift: the faster he already goes forward, the less it
    // pushes, and at 8 m/s (24 / 3) it pushes no more.
    const struct {
        float moving;
        float push;
    } cases[] = {{-5, 39}, {0, 24}, {4, 12}, {8, 0}, {10, -6}};
    for (const auto& [moving, push] : cases) {
        swim->mainRigidbody->setVelocity(forward * moving);
        player->verticalInput = 1;
        swim->updateControllerBehavior();
        EXPECT_NEAR(Vec3::dot(swim->totalForce, forward), push, 1e-3f) << moving;
        // `velocityMagnitude` holds the stroke before the friction is taken off, so it stays at 24
        // whatever the speed.
        EXPECT_NEAR(swim->velocityMagnitude, 24, 1e-3f) << "the stroke's own force, " << moving;
    }

    // Without input the water brakes alone: minus the velocity times the friction.
    player->verticalInput = 0;
    swim->mainRigidbody->setVelocity(-forward * 5);
    swim->updateControllerBehavior();
    // Drifting backwards at 5 with a friction of 3 gives a push of 15 forward. `velocityMagnitude`
    // now holds the speed, 5, as there is no stroke.
    EXPECT_NEAR(Vec3::dot(swim->totalForce, forward), 15, 1e-3f);
    EXPECT_NEAR(swim->velocityMagnitude, 5, 1e-3f);
    swim->setSwimSystemActivestate(false);
}

TEST_F(AirModes, ZeroGravityTakesTheJetpackOffYetTheStepStillFillsTheTank)
{
    jetpack->jetpackEnabled = true;
    jetpack->jetpackFuelAmount = 50;
    jetpack->regenerativeSpeed = 10;
    jetpack->timeToRegenerate = 0;
    jetpack->enableOrDisableJetpack(true);
    ASSERT_TRUE(jetpack->jetPackEquiped);
    // The last use lies 5 seconds back, so the wait before refilling is surely over.
    jetpack->lastTimeUsed = Time::now() - 5;

    // Set around the one call only, so nothing else runs under zero gravity.
    player->zeroGravityModeOn = true;
    jetpack->updateControllerBehavior();
    player->zeroGravityModeOn = false;
    EXPECT_FALSE(jetpack->jetPackEquiped);
    // Taking the jetpack off does not end the step early: one step's refill, 10 per second times
    // the step's length, is still added.
    EXPECT_FLOAT_EQ(jetpack->jetpackFuelAmount, 50 + 10 * Time::delta());
}

TEST_F(AirModes, StickingToTheSurfaceHandsGravityTheBlendOfTheTwoNormalsAsItStands)
{
    const Ref<gravitySystem> gravity = slide->mainGravitySystem;
    ASSERT_TRUE(gravity);
    slide->adhereToSurfacesEnabled = true;
    slide->setAdhereToSurfacesActiveState(true);
    // The blend is this speed times the step's length, so dividing by that length makes it exactly
    // 0.5 whatever the step.
    slide->adhereToSurfacesRotationSpeed = 0.5f / Time::delta();
    slide->setSlideActiveState(true);
    ASSERT_TRUE(slide->slideActive);

    // Gravity leans (0.6, 0.8, 0), the ground is flat: half way, unnormalised, is (0.3, 0.9, 0).
    gravity->currentNormal = Vec3(0.6f, 0.8f, 0);
    slide->updateControllerBehavior();
    ASSERT_TRUE(slide->slideActive) << "the probe finds the ground";
    ASSERT_EQ(slide->currentSurfaceNormal, Vec3(0, 1, 0));
    // x goes from 0.6 half way to 0, which is 0.3, and y from 0.8 half way to 1, which is 0.9.
    // Brought to length 1, the blend would be about (0.316, 0.949, 0) and miss both.
    EXPECT_NEAR(gravity->currentNormal.x, 0.3f, 1e-5f);
    EXPECT_NEAR(gravity->currentNormal.y, 0.9f, 1e-5f);
    // The blend has to reach gravity's two normals and the player's alike.
    EXPECT_EQ(gravity->currentRotatingNormal, gravity->currentNormal);
    EXPECT_EQ(player->currentNormal, gravity->currentNormal);

    // Gravity is set upright again before sticking is switched off, so the tilted blend does not
    // stay behind.
    gravity->currentNormal = Vec3(0, 1, 0);
    gravity->currentRotatingNormal = Vec3(0, 1, 0);
    slide->setAdhereToSurfacesActiveState(false);
}

TEST_F(AirModes, AFlyerLeansWithThePitchPastTenDegreesUpToThirtyOrFiftyWithTurbo)
{
    ASSERT_TRUE(fly && fly->COM);
    fly->enableOrDisableFlyingMode(true);
    ASSERT_TRUE(fly->flyModeActive);
    // A rate this high blends the whole way in one step, so the pivot shows the lean itself.
    fly->flyRotationSpeedTowardCameraDirection = 1e6f;
    const Ref<Transform> rig = fly->playerCameraTransform;

    const struct {
        float pitch;
        bool turbo;
        float lean;
    } cases[] = {{5, false, 0},    {-9.5f, false, 0}, {20, false, 20}, {-25, false, 25}, {40, false, 30},
                 {-40, false, 30}, {40, true, 40},    {70, true, 50},  {-70, true, 50}};
    for (const auto& [pitch, turbo, lean] : cases) {
        fly->turboActive = turbo;
        // Every case starts level, so no lean is carried over from the one before.
        fly->COM->setLocalRotation(Quat::identity);
        // The camera is pitched relative to its rig, so `pitch` is the angle between the two
        // whichever way the rig faces.
        fly->mainCameraTransform->setRotation(rig->rotation() * Quat::euler(pitch, 0, 0));
        player->verticalInput = 1;
        player->horizontalInput = 0;
        fly->updateControllerBehavior();
        EXPECT_NEAR(Quat::angle(fly->COM->localRotation(), Quat::identity), lean, 0.05f) << pitch << " " << turbo;
    }
    fly->turboActive = false;

    // Without input the air brakes alone: minus the velocity times the friction, and the pivot comes level.
    player->verticalInput = 0;
    fly->mainRigidbody->setVelocity(Vec3(0, 0, 4));
    fly->updateControllerBehavior();
    EXPECT_NEAR((fly->totalForce - Vec3(0, 0, -4 * fly->airFriction)).length(), 0, 1e-4f);
    EXPECT_NEAR(fly->velocityMagnitude, 4, 1e-4f);
    // The camera is still pitched by the last case's -70; without input that no longer leans the
    // pivot.
    EXPECT_NEAR(Quat::angle(fly->COM->localRotation(), Quat::identity), 0, 0.05f);
    fly->enableOrDisableFlyingMode(false);
}

TEST_F(AirModes, FlyingRefusesWhatItMayNotDisplaceAndGivesBackTheAirIDAndTheDashEntry)
{
    const Ref<dashSystem> dash = fly->mainDashSystem;
    ASSERT_TRUE(dash);

    fly->flyModeEnabled = false;
    fly->enableOrDisableFlyingMode(true);
    EXPECT_FALSE(fly->flyModeActive) << "switched off";
    fly->flyModeEnabled = true;

    player->useExternalControllerBehaviorPaused = true;
    fly->enableOrDisableFlyingMode(true);
    EXPECT_FALSE(fly->flyModeActive) << "movement modes paused";
    player->useExternalControllerBehaviorPaused = false;

    // The slide may be displaced only while it is on the list.
    const auto displaceable = fly->listOfBehaviorToDisableOnActive;
    fly->listOfBehaviorToDisableOnActive = {};
    // Entering a slide zone is enough to occupy the slot; he need not be sliding.
    slide->setCheckIfDetectSlideActiveState(true, true);
    ASSERT_EQ(player->currentExternalControllerBehaviorName, "Slide");
    fly->enableOrDisableFlyingMode(true);
    EXPECT_FALSE(fly->flyModeActive) << "a mode it may not displace";
    fly->listOfBehaviorToDisableOnActive = displaceable;
    fly->enableOrDisableFlyingMode(true);
    ASSERT_TRUE(fly->flyModeActive);
    EXPECT_EQ(player->currentExternalControllerBehaviorName, "Fly");
    fly->enableOrDisableFlyingMode(false);
    slide->setCheckIfDetectSlideActiveState(false, false);

    dash->setCurrentDashID(1);
    fly->setNewDashID = true;
    fly->newDashID = 2;
    fly->enableOrDisableFlyingMode(true);
    EXPECT_TRUE(player->flyModeActive);
    EXPECT_EQ(player->currentAirID, 4);
    // The entry in use before, 1, is kept while the dash runs on 2, and is handed back when flying
    // ends.
    EXPECT_EQ(fly->previousDashID, 1);
    EXPECT_EQ(dash->currentDashID, 2);
    EXPECT_TRUE(dash->checkGroundPaused && dash->overrideStrafeModeActiveState);

    // Up and down shut each other out; turbo doubles the air speed and shakes the camera under its state's name.
    fly->inputMoveUp(true);
    fly->inputMoveDown(true);
    // The later input wins: moving down switches off the moving up asked for just before.
    EXPECT_TRUE(fly->movingDown && !fly->movingUp);
    fly->inputChangeTurboState(true);
    // Asked for twice on purpose: the air speed has to stay at 2, neither doubled again to 4 nor
    // switched back to 1.
    fly->inputChangeTurboState(true);
    EXPECT_EQ(player->currentAirSpeed, 2);
    EXPECT_TRUE(fly->mainPlayerCamera->isCameraShaking());
    EXPECT_EQ(fly->mainPlayerCamera->currentCameraShakeStateName, "Use Fly Turbo");

    fly->enableOrDisableFlyingMode(false);
    EXPECT_FALSE(player->flyModeActive);
    // Turbo and downward movement are still on when the mode is left, so leaving has to end them
    // itself, along with the camera's shaking.
    EXPECT_FALSE(fly->turboActive || fly->movingUp || fly->movingDown);
    EXPECT_FALSE(fly->mainPlayerCamera->isCameraShaking());
    EXPECT_EQ(player->currentAirID, -1);
    EXPECT_EQ(player->currentAirSpeed, 1);
    EXPECT_EQ(dash->currentDashID, 1);
    // The kept entry is cleared to -1 after it is handed back.
    EXPECT_EQ(fly->previousDashID, -1);
    EXPECT_FALSE(dash->checkGroundPaused || dash->overrideStrafeModeActiveState);
    EXPECT_TRUE(player->currentExternalControllerBehaviorName.empty());
}
}
