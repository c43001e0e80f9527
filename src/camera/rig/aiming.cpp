// Choosing the state for aiming, crouching and moving away.

#include "abilities/powers/otherPowers.h"
#include "camera/rig/playerCamera.h"
#include "character/controller/playerController.h"
#include "weapons/firearms/manager/playerWeaponsManager.h"

namespace Torvane {

namespace {

// Returns a view of one of its arguments, so the result must be copied, as the callers do by
// assigning it to a string, before either text goes away.
std::string_view orUsual(std::string_view name, std::string_view usual)
{
    return name.empty() ? usual : name;
}

}

// A locked camera keeps its single state while aiming, so a weapon's custom aim states are dropped
// there; a free camera picks by body view and shoulder.
void playerCamera::activateAiming()
{
    aimingInThirdPerson = true;
    if (isCameraTypeFree()) {
        setCameraState(fullBodyAwarenessActive ? fullBodyAimStateName() : shoulderStateName(aimSide));
    } else {
        setCameraState(defaultLockedCameraStateName);
        forgetCustomAimStates();
    }
    calibrateAccelerometer();
}

void playerCamera::deactivateAiming()
{
    aimingInThirdPerson = false;
    forgetCustomAimStates();
    setCameraState(isCameraTypeFree() ? visibleBodyStateName(crouching) : defaultLockedCameraStateName);
}

// Without a weapons manager the single-weapon states apply.
const std::string& playerCamera::fullBodyAimStateName() const
{
    if (weaponsManager && weaponsManager->usingDualWeapon)
        return crouching ? defaultFullBodyAwarenessCrouchDualAimStateName : defaultFullBodyAwarenessDualAimStateName;
    return crouching ? defaultFullBodyAwarenessCrouchAimStateName : defaultFullBodyAwarenessAimStateName;
}

// The stance is settled before the weapon's own names. When just the standing custom states are
// active, a crouching character gets the default crouch state, not the custom standing one.
const std::string& playerCamera::shoulderStateName(sideToAim side) const
{
    const bool right = side == sideToAim::Right;
    if (crouching && useCustomThirdPersonAimCrouchActive)
        return right ? customDefaultThirdPersonAimRightCrouchStateName : customDefaultThirdPersonAimLeftCrouchStateName;
    if (crouching) return right ? defaultThirdPersonAimRightCrouchStateName : defaultThirdPersonAimLeftCrouchStateName;
    if (useCustomThirdPersonAimActive)
        return right ? customDefaultThirdPersonAimRightStateName : customDefaultThirdPersonAimLeftStateName;
    return right ? defaultThirdPersonAimRightStateName : defaultThirdPersonAimLeftStateName;
}

void playerCamera::crouch(bool isCrouching)
{
    if (isCameraTypeFree()) {
        // In plain first person the body isn't shown, so the first-person states apply. The
        // parameter is passed on because the member still holds the old stance.
        const bool bodyHidden = firstPersonActive && !fullBodyAwarenessActive;
        setCameraState(bodyHidden ? firstPersonStateName(isCrouching) : visibleBodyStateName(isCrouching));
    }
    crouching = isCrouching;
    // Must follow the assignment above, since the aim state's name is chosen from `crouching`. It
    // replaces the state set a moment ago.
    if (!firstPersonActive && aimingInThirdPerson) activateAiming();
}

// Shoulders

void playerCamera::changeAimSide()
{
    // Aim that came from firing, or is being held after it, doesn't let the player swap shoulders.
    const bool aimingOnlyToFire = checkToKeepAfterAimingFromShooting || aimingFromShooting;
    if (changeCameraSideActive && playerControllerManager->aimingInThirdPerson && !aimingOnlyToFire &&
        !isInSecondView())
        setAimModeSide(true);
}

// True swaps the shoulder and moves the camera; false leaves the side alone and just passes the
// current one to the powers.
void playerCamera::setAimModeSide(bool state)
{
    if (state) {
        aimSide = aimSide == sideToAim::Right ? sideToAim::Left : sideToAim::Right;
        changeAimSide(static_cast<int>(aimSide));
    }
    if (powersManager) powersManager->setAimModeSide(aimSide == sideToAim::Right);
}

// Shows a shoulder without storing it in `aimSide`. 1 is right and any other value left, so the
// cast in setAimModeSide needs `sideToAim::Right` to equal 1.
void playerCamera::changeAimSide(int value)
{
    setCameraStateExternally(shoulderStateName(value == 1 ? sideToAim::Right : sideToAim::Left));
}

// A weapon's own states

void playerCamera::setUseCustomThirdPersonAimActiveState(bool state, std::string_view right, std::string_view left)
{
    // Only records the choice; the camera follows when a shoulder state is next chosen. Switching
    // off keeps the names, which shoulderStateName then ignores. An empty name falls back for its
    // own side alone.
    useCustomThirdPersonAimActive = state;
    if (!state) return;

    customDefaultThirdPersonAimRightStateName = orUsual(right, defaultThirdPersonAimRightStateName);
    customDefaultThirdPersonAimLeftStateName = orUsual(left, defaultThirdPersonAimLeftStateName);
}

void playerCamera::setUseCustomThirdPersonAimCrouchActiveState(bool state, std::string_view right,
                                                               std::string_view left)
{
    useCustomThirdPersonAimCrouchActive = state;
    if (!state) return;

    customDefaultThirdPersonAimRightCrouchStateName = orUsual(right, defaultThirdPersonAimRightCrouchStateName);
    customDefaultThirdPersonAimLeftCrouchStateName = orUsual(left, defaultThirdPersonAimLeftCrouchStateName);
}

void playerCamera::forgetCustomAimStates()
{
    // While paused, the weapon's states outlive the end of aiming and are there for the next aim.
    if (useCustomThirdPersonAimActivePaused) return;

    useCustomThirdPersonAimActive = false;
    useCustomThirdPersonAimCrouchActive = false;
}

// Moving away

void playerCamera::inputMoveCamerAway()
{
    if (settings.moveAwayCameraEnabled && acceptsFreeCameraAction()) moveAwayCamera();
}

void playerCamera::moveAwayCamera()
{
    playerController& controller = *playerControllerManager;
    if (!isCameraTypeFree() || aimingInThirdPerson || isInSecondView() || controller.zeroGravityModeOn) return;

    // The crouch call is a request to stand up. The stance is read again because the controller
    // may still be crouching afterwards, and then the camera stays where it is.
    if (controller.crouching) controller.crouch();
    if (controller.crouching) return;

    // The current state's name serves as the toggle's memory: a second call returns to the default
    // third-person state.
    const bool away = currentStateName == defaultMoveCameraAwayStateName;
    setCameraState(away ? defaultThirdPersonStateName : defaultMoveCameraAwayStateName);
}

}
