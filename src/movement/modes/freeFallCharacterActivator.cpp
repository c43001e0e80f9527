#include "movement/modes/freeFallCharacterActivator.h"

#include "camera/rig/playerCamera.h"
#include "character/controller/playerController.h"

namespace Torvane {

namespace {

/// The capsule's axis, as the controller counts them.
constexpr int capsuleAlongY = 1;
constexpr int capsuleAlongZ = 2;

}

// ---- Each frame ----

void freeFallCharacterActivator::onUpdate()
{
    if (!checkCharacterFallEnabled || freeFallPaused) return;
    const playerController& controller = *mainPlayerController;

    if (!checkingFreeFall) {
        if (!controller.playerOnGround && controller.currentAirID == regularAirID &&
            !controller.externalControlBehaviorForAirTypeActive && !controller.driving) {
            checkingFreeFall = true;
            lastTimeFalling = Time::now();
        }
        return;
    }

    if (!freeFallActive) {
        if (Time::now() > lastTimeFalling + minTimeOnAirToActivateFreeFall && checkFallSpeed()) {
            if (controller.currentAirID == regularAirID)
                setFreeFallState(true);
            else
                checkingFreeFall = false;
        } else if (!fallCanGoOn()) {
            setFreeFallState(false);
        }
        return;
    }

    const bool ended = controller.playerOnGround || controller.isPlayerAiming() ||
                       controller.lastDoubleJumpTime != lastTimeJump ||
                       controller.externalControlBehaviorForAirTypeActive || resetCheckOnFreeFallActive ||
                       controller.currentAirID != freeFallID;
    if (ended) endFreeFall();
}

bool freeFallCharacterActivator::fallCanGoOn() const
{
    const playerController& controller = *mainPlayerController;
    return !controller.playerOnGround && !controller.actionActive && !controller.gravityPowerActive &&
           !controller.isPlayerOnFFOrZeroGravityModeOn() && !controller.choosingGravityDirection &&
           !controller.gravityForcePaused && !controller.wallRunningActive && !controller.swimModeActive &&
           !controller.sphereModeActive && !controller.externalControlBehaviorForAirTypeActive && !controller.driving &&
           !controller.slowFallExternallyActive;
}

// The capsule is stood up again however free fall ends: the glider or the jetpack take the air id over, and the
// character would otherwise glide or fly on lying down.
void freeFallCharacterActivator::endFreeFall()
{
    resetRegularPlayerValues();
    resetCheckOnFreeFallActive = false;
    setFreeFallState(false);
}

bool freeFallCharacterActivator::checkFallSpeed() const
{
    if (!useMinFallSpeedToActivateState) return true;
    const playerController& controller = *mainPlayerController;
    const Transform& body = *controller.transform();
    const float verticalSpeed = body.inverseTransformDirection(controller.mainRigidbody->velocity()).y;
    return Math::abs(verticalSpeed) > minFallSpeedToActivateState;
}

// ---- The free-fall state ----

void freeFallCharacterActivator::resetRegularPlayerValues()
{
    playerController& controller = *mainPlayerController;
    const bool inFreeFallPose = freeFallActive || controller.currentAirID == freeFallID;
    if (controller.currentAirID == freeFallID) {
        controller.currentAirID = regularAirID;
        // Ended in the air, by a ledge caught or another mode, the animator's air id is set at once: eased back from
        // the free fall's, it would pass the bands of the glider and the swim on the way, and their states would
        // take over whatever the body does next, such as the hands' hold on a ledge.
        if (!controller.playerOnGround) controller.updateAirIDOnAnimator();
    }
    if (!inFreeFallPose) return;
    controller.setPlayerCapsuleColliderDirection(capsuleAlongY);
    controller.setOriginalPlayerColliderCapsuleScale();
}

void freeFallCharacterActivator::setFreeFallState(bool state)
{
    playerController& controller = *mainPlayerController;
    if (state) {
        freeFallActive = true;
        controller.currentAirID = freeFallID;
        controller.setPlayerCapsuleColliderDirection(capsuleAlongZ);
        controller.setPlayerColliderCapsuleCenter(capsuleColliderCenter);
        lastTimeJump = controller.lastDoubleJumpTime;
        if (setNewCameraStateOnFreeFallActive && mainPlayerCamera) {
            previousCameraState = mainPlayerCamera->getCurrentStateName();
            mainPlayerCamera->setCameraStateOnlyOnThirdPerson(newCameraStateOnFreeFall);
        }
        if (avoidFallDamageOnFreeFall && !avoidFallDamageOnFreeFallOnlyOnTurbo)
            controller.setFallDamageCheckOnHealthPausedState(true);
        return;
    }

    if (avoidFallDamageOnFreeFall) controller.setFallDamageCheckOnHealthPausedState(false);
    if (fallTurboActive) {
        if (useEventOnLandingWithTurbo && (controller.checkIfPlayerOnGroundWithRaycast() || controller.playerOnGround))
            eventOnLandingWithTurbo();
        setTurboState(false);
    }
    checkingFreeFall = false;
    freeFallActive = false;
    if (!previousCameraState.empty() && mainPlayerCamera) {
        mainPlayerCamera->setCameraStateOnlyOnThirdPerson(previousCameraState);
        previousCameraState.clear();
    }
    if (useMaxFallSpeed) {
        controller.setUseMaxFallSpeedExternallyActiveState(false);
        controller.setCustomMaxFallSpeedExternally(0);
    }
}

void freeFallCharacterActivator::setTurboState(bool state)
{
    if (state == fallTurboActive) return;
    fallTurboActive = state;
    playerController& controller = *mainPlayerController;
    if (state) {
        controller.currentAirSpeed = 2;
        controller.gravityMultiplier = fallTurboMultiplier;
        if (useCameraShake && mainPlayerCamera) mainPlayerCamera->setShakeCameraState(true, regularCameraShakeName);
    } else {
        controller.setGravityMultiplierValue(true, 0);
        controller.currentAirSpeed = 1;
        if (useCameraShake && mainPlayerCamera) mainPlayerCamera->setShakeCameraState(false, "");
    }
    if (avoidFallDamageOnFreeFall && avoidFallDamageOnFreeFallOnlyOnTurbo)
        controller.setFallDamageCheckOnHealthPausedState(state);
    if (useMaxFallSpeed) {
        controller.setUseMaxFallSpeedExternallyActiveState(state);
        controller.setCustomMaxFallSpeedExternally(state ? maxFallSpeed : 0);
    }
}

// ---- Input and outside calls ----

void freeFallCharacterActivator::inputEnableOrDisableFallTurbo(bool state)
{
    if (fallTurboEnabled && freeFallActive) setTurboState(state);
}

void freeFallCharacterActivator::disableFreeFallActiveState()
{
    resetCheckOnFreeFallActive = false;
    setFreeFallState(false);
}

void freeFallCharacterActivator::setFreeFallPausedState(bool state)
{
    if (!state && freeFallActive) endFreeFall();
    // The paused time is no time in the air: hands held on a ledge for two seconds would otherwise start a free fall
    // the moment they let go. The fall's clock starts again once the pause is over.
    if (state) checkingFreeFall = false;
    freeFallPaused = state;
}

void freeFallCharacterActivator::stopFreeFallStateIfActive()
{
    if (freeFallActive) endFreeFall();
}

}
