/*
 * Runs a jetpack in two layers: equipping makes it the controller's current behaviour, and thrust,
 * possible through input only while equipped, lifts the body and burns fuel. Each physics step
 * either applies thrust and drains the tank or lets the tank refill after a wait. Every change of
 * thrust goes through startOrStopJetpack, which keeps animation, particles, air ID and turbo in
 * line with usingJetpack. Aiming suspends turbo and remembers it for later. The behaviour that was
 * current before is kept, so that it can be asked to resume once the jetpack comes off.
 */
#include "movement/modes/jetpackSystem.h"

#include "camera/rig/playerCamera.h"
#include "character/controller/playerController.h"
#include "character/ik/IKSystem.h"

#include <charconv>
#include <cmath>

namespace Torvane {

void jetpackSystem::onStart()
{
    if (usedByAI) return;
    // Without a jetpack object the mode is switched off, so enableOrDisableJetpack refuses to
    // equip it.
    if (!jetpack) {
        jetpackEnabled = false;
        return;
    }

    for (const Ref<ParticleSystem>& particles : thrustsParticles)
        if (particles) particles->object()->setActive(false);
    // The starting fuel becomes the slider's maximum, which the fuel methods below treat as the
    // tank's capacity. hudEnabled does more than show the display: updateControllerBehavior burns
    // fuel only while it is set.
    if (jetpackFuelAmount > 0) {
        if (jetpackSlider) {
            jetpackSlider->setMaxValue(jetpackFuelAmount);
            jetpackSlider->setValue(jetpackFuelAmount);
        }
        hudEnabled = true;
        refreshFuelDisplay();
    }
    if ((!jetpackEnabled || disableJetpackMeshWhenNotEquipped) && jetpack->activeSelf()) jetpack->setActive(false);
    originalJetpackEnabled = jetpackEnabled;
}

// ---- Equipping ----

void jetpackSystem::enableOrDisableJetpack(bool state)
{
    if (state && !jetpackEnabled) return;
    if (state == jetPackEquiped) return;
    playerController& controller = *mainPlayerController;
    // A paused controller blocks both directions, but a paused jetpack mode blocks only equipping,
    // so it can still be taken off.
    if (controller.useExternalControllerBehaviorPaused || (state && jetpackModePaused)) return;
    if (state && !makeWayToStart(controller)) return;

    jetPackEquiped = state;
    controller.equipJetpack(state);
    setBehaviorCurrentlyActiveState(state);
    setCurrentPlayerActionSystemCustomActionCategoryID();

    const Ref<externalControllerBehavior> current = controller.currentExternalControllerBehavior;
    if (state) {
        // Remembered only if nothing is held yet, and never as this behaviour itself, which would
        // otherwise be asked to resume itself.
        if (!previousExternalControllerBehavior)
            previousExternalControllerBehavior = current == this ? nullptr : current;
        controller.setExternalControllerBehavior(this);
        if (hudEnabled && jetpackHUDInfo) jetpackHUDInfo->setActive(true);
        eventOnStateEnabled();
    } else {
        // If another behaviour has taken over in the meantime, it stays in place.
        if (!current || current == this) controller.setExternalControllerBehavior(nullptr);
        if (jetpackHUDInfo) jetpackHUDInfo->setActive(false);
        eventOnStateDisabled();
        if (usingJetpack && useJetpackAnimation && jetPackAnimation) {
            ClipPlayer& clip = *jetPackAnimation;
            clip.state(animationName).speed = -1;
            clip.state(animationName).time = 0;
            clip.rewind();
        }
        // jetPackEquiped is already false, so inputStartOrStopJetpack would ignore this;
        // startOrStopJetpack has no such check.
        startOrStopJetpack(false);
    }

    if (disableJetpackMeshWhenNotEquipped && jetpack) jetpack->setActive(jetPackEquiped);

    // Comes last, when the controller's slot has been given up and the thrust has stopped.
    if (!state && previousExternalControllerBehavior && previousExternalControllerBehavior != this)
        previousExternalControllerBehavior->checkIfResumeExternalControllerState();
}

void jetpackSystem::setCurrentPlayerActionSystemCustomActionCategoryID()
{
    applyActionCategory(*mainPlayerController);
}

// A worn jetpack comes off whichever value is set, even when the mode is being enabled.
void jetpackSystem::setJetpackEnabledState(bool state)
{
    if (jetPackEquiped) enableOrDisableJetpack(false);
    jetpackEnabled = state;
}

void jetpackSystem::setOriginalJetpackEnabledState()
{
    setJetpackEnabledState(originalJetpackEnabled);
}

void jetpackSystem::setJetpackModePausedState(bool state)
{
    // Pausing stops the thrust but leaves the jetpack equipped. Ending the pause does not restart
    // the thrust; that takes new input.
    if (state && usingJetpack) startOrStopJetpack(false);
    jetpackModePaused = state;
}

void jetpackSystem::enableOrDisableJetPackMesh(bool state)
{
    // Hiding is possible at any time, but showing needs the mode enabled and, if the mesh is
    // hidden when not equipped, the jetpack worn.
    if (!jetpack || (state && !jetpackEnabled)) return;
    if (disableJetpackMeshWhenNotEquipped)
        jetpack->setActive(state && jetPackEquiped);
    else
        jetpack->setActive(state);
}

void jetpackSystem::removeJetpackMesh()
{
    if (jetpack) destroyNow(jetpack);
}

// ---- Thrust ----

void jetpackSystem::inputStartOrStopJetpack(bool state)
{
    if (!jetPackEquiped || mainPlayerController->driving) return;
    // This drops a release as well as a press, but by then the thrust has been stopped elsewhere:
    // by updateControllerBehavior on an empty tank, or by setJetpackModePausedState.
    if (jetpackFuelAmount <= 0 || jetpackModePaused) return;
    startOrStopJetpack(state);
}

bool jetpackSystem::canUseJetpack() const
{
    return !jetpackModePaused && jetpackFuelAmount > 0;
}

void jetpackSystem::startOrStopJetpack(bool state)
{
    // Repeated requests end here, so the events, the animation and the refill clock react once to
    // each change.
    if (state == usingJetpack) return;
    usingJetpack = state;
    playerController& controller = *mainPlayerController;

    if (useJetpackAnimation && jetPackAnimation && !animationName.empty()) {
        ClipPlayer& clip = *jetPackAnimation;
        clip.state(animationName).speed = state ? 1.0f : -1.0f;
        // Played backwards, the clip has to start from its end; from time 0 there would be nothing
        // left to play.
        if (!state) clip.state(animationName).time = clip.state(animationName).length();
        clip.play(animationName);
    }

    // Thrust can start while another behaviour is current. This one then takes the slot, since the
    // controller's current behaviour is what unequipping compares against.
    if (state && controller.currentExternalControllerBehavior != this) {
        const Ref<externalControllerBehavior> current = controller.currentExternalControllerBehavior;
        if (!previousExternalControllerBehavior && current) previousExternalControllerBehavior = current;
        controller.setExternalControllerBehavior(this);
    }

    controller.setUsingJetpackState(usingJetpack);
    if (!state) {
        controller.setLastTimeFalling();
        // Starts the wait before the tank refills; see regainFuel.
        lastTimeUsed = Time::now();
    }

    for (const Ref<ParticleSystem>& particles : thrustsParticles) {
        if (!particles) continue;
        ParticleSystem& effect = *particles;
        if (state && !effect.isPlaying()) {
            effect.object()->setActive(true);
            effect.loop = true;
            effect.play();
        } else if (!state && effect.isPlaying()) {
            // Only the looping ends, so the effect runs out its current cycle instead of vanishing
            // at once.
            effect.loop = false;
        }
    }

    if (useIKJetpack && IKManager) IKManager->setIKBodyState(usingJetpack, jetpackModeName);

    if (state) {
        // An active free fall ends itself once the air ID is no longer its own, and it leaves this
        // new ID in place.
        controller.currentAirID = jetpackID;
        eventOnStartUsingJetpack();
    } else {
        controller.currentAirID = regularAirID;
        eventOnStopUsingJetpack();
        if (turboActive) enableOrDisableTurbo(false);
        // Without this, turbo suspended by aiming would come back by itself on the next thrust.
        turboActivePreviously = false;
    }
}

// ---- Turbo ----

void jetpackSystem::inputChangeTurboState(bool state)
{
    if (!jetPackEquiped || !usingJetpack || !turboEnabled) return;
    if (!state) {
        turboActivePreviously = false;
        enableOrDisableTurbo(false);
    } else if (playerIsAiming) {
        // Turbo asked for while aiming is only noted; updateThrust switches it on when the aim
        // ends.
        turboActivePreviously = true;
    } else {
        enableOrDisableTurbo(true);
    }
}

void jetpackSystem::enableOrDisableTurbo(bool state)
{
    turboActive = state;
    playerCamera& camera = *mainPlayerCamera;
    camera.changeCameraFov(state);
    if (state) {
        camera.setShakeCameraState(true, shakeCameraStateName);
    } else {
        camera.setShakeCameraState(false, "");
        camera.stopShakeCamera();
    }
    mainPlayerController->currentAirSpeed = state ? 2 : 1;
}

// ---- Each physics step ----

void jetpackSystem::updateControllerBehavior()
{
    if (usedByAI || !jetPackEquiped) return;
    if (usingJetpack) updateThrust();

    // Unequipped here, the step still goes on: the thrust has stopped, and a tank that was filling fills on.
    if (mainPlayerController->isPlayerOnFFOrZeroGravityModeOn()) enableOrDisableJetpack(false);

    if (usingJetpack) {
        mainPlayerController->playerOnGround = false;
        if (hudEnabled) {
            // At a rate of 2 and a step of 0.02 s this takes 0.04. The tank may end slightly below
            // zero, and the check below then stops the thrust in the same step.
            jetpackFuelAmount -= jetpackFuelRate * Time::delta();
            refreshFuelDisplay();
        }
        if (jetpackFuelAmount <= 0) startOrStopJetpack(false);
    } else {
        regainFuel();
    }
}

void jetpackSystem::updateThrust()
{
    playerController& controller = *mainPlayerController;
    playerIsAiming = !controller.firstPersonActive && controller.isPlayerAimingInThirdPerson();
    currentHorizontalAimSpeedMultipler = playerIsAiming ? jetpackHorizontalSpeedOnAimMultiplier : 1.0f;
    currentVerticalAimSpeedMultipler = playerIsAiming ? jetpackVerticalSpeedOnAimMultiplier : 1.0f;

    const Vec3 up = playerTransform->up();
    float across = jetpackAirSpeed * currentHorizontalAimSpeedMultipler;
    if (turboActive) across *= jetpackTurboHorizontalSpeed;
    // The character's own vertical speed goes back into the target, so the blend below steers
    // sideways movement and leaves rising and falling to the lift.
    const float verticalSpeed = playerTransform->inverseTransformDirection(controller.currentVelocity).y;
    airMove = controller.currentMoveInput * across + up * verticalSpeed;
    // Closes a share of the gap in each step: an air control of 2 with a step of 0.02 s gives 4
    // percent. The clamp keeps large values from overshooting the target.
    controller.currentVelocity =
        Vec3::lerp(controller.currentVelocity, airMove, Math::clamp01(jetpackAirControl * Time::delta()));

    Rigidbody& body = *mainRigidbody;
    // Scales the body's weight, with the sign turned because gravityForce is negative when it
    // pulls down. With gravity -10, mass 2 and a jetpackForce of 1.5 the lift is 30 against a
    // weight of 20; a factor of 1 would only hold the height.
    float lift = -controller.gravityForce * body.mass() * jetpackForce * currentVerticalAimSpeedMultipler;
    if (turboActive) lift *= jetpackTurboVerticalSpeed;
    totalForce = up * lift;
    body.addForce(totalForce, useForceMode ? forceMode : ForceMode::force);

    // Runs after the force is applied, so a change of turbo is felt from the next step on.
    if (playerIsAiming && turboActive) {
        turboActivePreviously = true;
        enableOrDisableTurbo(false);
    } else if (!playerIsAiming && turboActivePreviously) {
        enableOrDisableTurbo(true);
        turboActivePreviously = false;
    }
}

// ---- Fuel ----

void jetpackSystem::regainFuel()
{
    // A lastTimeUsed of 0 means that no refill is due. With thrust stopped at 10 s and a wait of 3
    // s, filling starts after 13 s.
    if (regenerativeSpeed <= 0 || lastTimeUsed == 0 || Time::now() <= lastTimeUsed + timeToRegenerate) return;
    const float capacity = jetpackSlider ? jetpackSlider->maxValue() : jetpackFuelAmount;
    jetpackFuelAmount += regenerativeSpeed * Time::delta();
    if (jetpackFuelAmount >= capacity) {
        jetpackFuelAmount = capacity;
        lastTimeUsed = 0;
    }
    refreshFuelDisplay();
}

void jetpackSystem::getJetpackFuel(float amount)
{
    // With a slider the pickup is cut at its maximum: 70 plus 50 in a tank of 100 gives 100.
    // Without one there is no upper limit.
    jetpackFuelAmount += amount;
    if (jetpackSlider) jetpackFuelAmount = Math::min(jetpackFuelAmount, jetpackSlider->maxValue());
    refreshFuelDisplay();
}

float jetpackSystem::getJetpackFuelAmountToPick() const
{
    // The room left in the tank, such as 30 at 70 of 100; without a slider no capacity is known
    // and the answer is 0.
    return jetpackSlider ? jetpackSlider->maxValue() - jetpackFuelAmount : 0.0f;
}

void jetpackSystem::refreshFuelDisplay()
{
    if (jetpackSlider) jetpackSlider->setValue(jetpackFuelAmount);
    if (!fuelAmountText) return;

    // Written into a buffer of its own: the display changes in every step of thrust.
    char digits[16];
    // Halves round away from zero, as the text's number format does: 2.5 reads 3.
    const auto written = std::to_chars(digits, digits + sizeof digits, Math::toInt(std::round(jetpackFuelAmount)));
    // to_chars writes no terminating null, so the length comes from the end pointer it returns.
    fuelAmountText->setText(std::string_view(digits, static_cast<size_t>(written.ptr - digits)));
}

}
