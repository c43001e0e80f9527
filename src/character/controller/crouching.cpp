// Crouching, and the slides that a crouch starts during a sprint.
#include "character/controller/playerController.h"

#include "camera/rig/cameraControllerManager.h"
#include "damage/health/healthManagement.h"
#include "weapons/firearms/manager/playerWeaponsManager.h"

namespace Torvane {

// Toggles the crouch, with crouch() as the gate that input, setCrouchState and the automatic
// checks pass through. It either ends a third-person slide or goes on to the ground or air toggle,
// and setCrouchComponentsState then brings camera, shooting point and capsule into line. In first
// person a crouch can also start a slide. Jumping shrinks or restores the body at take-off, while
// settleCrouchOnLanding brings the flags up to date afterwards. A call may change nothing, since
// weapons, powers or a low ceiling can stand in the way.
void playerController::inputCrouch()
{
    if (!acceptsActionInput() || crouchInputPaused) return;
    if (usingSubMenu || playerMenuActive || usingGenericModelActive) return;

    const bool handlingWeapon =
        !firstPersonActive && isPlayerUsingWeapons() && weaponsManager->checkIfWeaponStateIsBusy();
    // A busy weapon blocks only going down; a crouching character may still ask to get up.
    if (crouching || !handlingWeapon) crouch();
}

void playerController::crouch()
{
    // During such a slide the call only ends it, and the crouching flag stays as it was.
    if (slidindOnThirdPersonActive && useCrouchSlidingOnThirdPersonEnabled) {
        slidindOnThirdPersonActive = false;
        eventOnCrouchSlidingThirdPersonEnd();
        return;
    }
    if (gravityPowerActive || !checkWeaponsStateToCrouch()) return;

    if (playerOnGround)
        toggleCrouchOnGround();
    else if (crouchSlidingOnAirEnabled && canSlideInFirstPerson())
        toggleCrouchInAir();
}

void playerController::toggleCrouchOnGround()
{
    // A sprint in third person turns the crouch into a slide run by events, so neither the flag
    // nor the capsule changes here.
    if (crouchSlidingEnabled && useCrouchSlidingOnThirdPersonEnabled && running && !firstPersonActive && !crouching) {
        slidindOnThirdPersonActive = true;
        eventOnCrouchSlidingThirdPersonStart();
        return;
    }

    // Standing gives true without a ceiling test. Crouching gives false if there is room above and
    // stays true if there is not.
    crouching = !crouching || !playerCanGetUpFromCrouch();
    setWeaponHandsIK(!crouching);
    setCrouchComponentsState(crouching);

    if (!canSlideInFirstPerson()) return;
    if (crouching)
        startCrouchSliding();
    else
        stopCrouchSliding();
}

void playerController::toggleCrouchInAir()
{
    if (crouchingOnAir) {
        // It clears the flag itself, and needs it to know that the capsule is to be restored.
        stopCrouchSliding();
        return;
    }

    // The crouching flag stays false in the air; settleCrouchOnLanding sets it on touching the
    // ground.
    crouchingOnAir = true;
    setCrouchComponentsState(true);
    crouchSlidingOnAirActive = true;
    startCrouchSliding();
}

void playerController::setCrouchState(bool state)
{
    // Asks for a toggle only when the state differs, and crouch() may still refuse it.
    if (state != crouching) crouch();
}

void playerController::checkIfActivateCrouchState()
{
    if (!crouching && !playerCanGetUpFromCrouch()) crouch();
}

bool playerController::playerCanGetUpFromCrouch() const
{
    // Half the radius keeps the sphere clear of nearby walls. With originalRadius 0.4 and
    // originalHeight 1.8, a sphere of 0.2 starts 0.2 above the body's position and travels 1.6, so
    // its top checks up to 2.0.
    const float radius = originalRadius * 0.5f;
    const Vec3 up = playerTransform->up();
    crouchRay = Ray{mainRigidbody->position() + up * radius, up};

    RaycastHit ceiling;
    return !Physics::sphereCast(crouchRay.origin, radius, crouchRay.direction, ceiling, originalHeight - radius, layer,
                                Triggers::ignore);
}

bool playerController::checkWeaponsStateToCrouch() const
{
    if (firstPersonActive || !weaponsManagerLocated) return true;
    if (weaponsManager->isAimingWeapons() && weaponsManager->ignoreCrouchWhileWeaponActive) return false;
    return canCrouchWhenUsingWeaponsOnThirdPerson || !playerUsingWeapons;
}

void playerController::setWeaponHandsIK(bool state)
{
    if (firstPersonActive || fullBodyAwarenessActive || !weaponsManagerLocated) return;
    // While weapons are aimed the hands' IK is left alone, unless ignoreCrouchWhileWeaponActive is
    // set.
    if (weaponsManager->ignoreCrouchWhileWeaponActive || !weaponsManager->isAimingWeapons())
        weaponsManager->enableOrDisableIKOnHands(state);
}

void playerController::setCrouchComponentsState(bool state)
{
    playerCameraManager->crouch(state);
    healthManager->changePlaceToShootPosition(state);
    scaleCapsule(state);
    setLastTimeMoved();
}

void playerController::checkAutoCrouch()
{
    const auto isBlockedFrom = [&](Vec3 origin) {
        return Physics::raycast(origin, playerTransformForward, raycastDistanceToAutoCrouch, layerToCrouch,
                                Triggers::ignore);
    };
    const Vec3 knee = autoCrouchRayPosition->position();
    // Crouches only for a gap: the first ray has to be clear and the offset one blocked. A full
    // wall stops the first ray, and open ground stops neither.
    if (!isBlockedFrom(knee) && isBlockedFrom(knee + secondRaycastOffset)) crouch();
}

// Jumping out of a crouch. In third person the capsule grows at take-off, but the pose lasts until the landing.

void playerController::getUpForJump()
{
    disableCrouchState = firstPersonActive ? getUpIfJumpOnCrouchInFirstPerson : getUpIfJumpOnCrouchInThirdPerson;
    if (!disableCrouchState || !crouching) return;

    setCrouchComponentsState(false);
    if (firstPersonActive) crouching = false;
}

void playerController::stopCrouchForJump()
{
    if (!crouching || !playerCanGetUpFromCrouch()) return;

    // Leaves crouching set for now; the flag tells settleCrouchOnLanding to clear it.
    stopCrouchFromAutoJumpActive = true;
    setWeaponHandsIK(true);
    setCrouchComponentsState(false);
    if (canSlideInFirstPerson()) stopCrouchSliding();
}

void playerController::settleCrouchOnLanding()
{
    // A crouch begun in the air becomes a normal one on landing. The capsule is already low, so
    // only flags change.
    if (crouchingOnAir && !crouching) {
        crouchingOnAir = false;
        crouchSlidingOnAirActive = false;
        crouching = true;
    } else if (disableCrouchState && !firstPersonActive) {
        crouching = false;
        disableCrouchState = false;
    }

    // Comes last, so it overrides a crouch set just above.
    if (stopCrouchFromAutoJumpActive) {
        crouching = false;
        stopCrouchFromAutoJumpActive = false;
    }
}

// The slide of first person. Its speed is in noAnimator.cpp.

void playerController::startCrouchSliding()
{
    crouchSlidingActive = true;
    lastTimeCrouchSlidingActive = Time::now();
    eventOnCrouchSlidingStart();
}

void playerController::stopCrouchSliding()
{
    // Without a slide or an air crouch to end, the end event is not raised.
    if (!crouchSlidingActive && !crouchingOnAir) return;

    eventOnCrouchSlidingEnd();
    crouchSlidingActive = false;
    // Has to run before crouchingOnAir is cleared, because it tests that flag. After a crouch on
    // the ground, the caller has already restored the capsule.
    if (crouchingOnAir && !crouching && playerCanGetUpFromCrouch()) setCrouchComponentsState(false);
    crouchingOnAir = false;
    crouchSlidingOnAirActive = false;
}

}
