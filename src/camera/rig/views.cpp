// Switching between third person and the second view, and telling everyone who cares.

#include "abilities/powers/otherPowers.h"
#include "camera/rig/playerCamera.h"
#include "camera/scanner/scannerSystem.h"
#include "camera/shake/headBob.h"
#include "character/body/characterStateIconSystem.h"
#include "character/controller/playerController.h"
#include "grab_gravity/grab/grabObjects.h"
#include "grab_gravity/gravity/gravitySystem.h"
#include "weapons/firearms/manager/playerWeaponsManager.h"

namespace Torvane {

// Each press leads to at most one of three outcomes, chosen by the camera's state. The player must
// be free to act and allowed to move, or the press is dropped.
void playerCamera::inputChangeCameraView()
{
    if (playerIsBusy() || !playerControllerManager->canMove) return;
    // Editing attachments blocks the press only while view changes are enabled; with them off, the
    // press still reaches the choice below.
    if (changeCameraViewEnabled && weaponsManager && weaponsManager->editingWeaponAttachments) return;

    // The second test sends a press back to `toggleTemporaryFreeView` even when the camera counts
    // as free, where the first test alone would let it fall through to the other branches.
    if (!isCameraTypeFree() || temporalCameraViewToLockedCameraActive)
        toggleTemporaryFreeView();
    else if (changeCameraViewEnabled)
        changeTypeView();
    else
        changeAimSide();
}

// The aim side changes first and without condition. The view change after it can be refused, so
// one press may change the side alone.
void playerCamera::changeTypeView()
{
    changeAimSide();
    changeCameraToThirdOrFirstView();
}

// Toggles only when `firstPersonActive` differs from the request. The toggle may still refuse, so
// a caller cannot take the requested view as reached.
void playerCamera::changeCameraToThirdOrFirstView(bool state)
{
    if (state != firstPersonActive) changeCameraToThirdOrFirstView();
}

void playerCamera::changeCameraToThirdOrFirstView()
{
    // `changeCameraView` makes neither check, which is why the scanner calls that one directly
    // when it switches the view for itself.
    if (playerControllerManager->aimingInThirdPerson || isScanning()) return;

    changeCameraView();
    // The visor was off on entry, so this acts only if something run by the change turned it on.
    if (!firstPersonActive && isScanning()) scannerManager->disableScanner();
}

bool playerCamera::isScanning() const
{
    return scannerLocated && scannerManager->scannerModeIsActivated;
}

/// First person or full-body awareness, whichever this rig has.
bool playerCamera::isInSecondView() const
{
    return firstPersonActive || fullBodyAwarenessActive;
}

void playerCamera::changeCameraView()
{
    // The flag flips before the view is entered because `visibleBodyStateName` reads it to pick
    // the camera state. With awareness enabled, the first branch below runs both ways and
    // `firstPersonActive` ends false: standing, one call leads to
    // `defaultFullBodyAwarenessStateName`, the next to `defaultThirdPersonStateName`.
    if (fullBodyAwarenessEnabled) fullBodyAwarenessActive = !fullBodyAwarenessActive;
    if (fullBodyAwarenessEnabled || firstPersonActive)
        deactivateFirstPersonCamera();
    else
        activateFirstPersonCamera();

    // By now `firstPersonActive` holds the new view. Moved above the switch, these calls would
    // pass on the old one.
    setFirstOrThirdHeadBobView(firstPersonActive);
    playerControllerManager->setLastTimeMoved();
    if (powersManager) powersManager->changeCameraToThirdOrFirstView(firstPersonActive);
    if (gravityManager) gravityManager->changeCameraView(firstPersonActive);
    seatCarriedThingsForView();

    // A glide would pass through the visible head.
    if (fullBodyAwarenessEnabled) jumpToChosenState();
}

void playerCamera::seatCarriedThingsForView()
{
    // With full-body awareness enabled, `firstPersonActive` is false after either change, so this
    // branch runs in both directions.
    if (!firstPersonActive)
        checkIfDropObjectIfNotPhysical(true);
    else if (grabObjectsManager)
        grabObjectsManager->setAimingState(true);

    if (!weaponsManager) return;
    if (fullBodyAwarenessEnabled)
        weaponsManager->setFullBodyAwarenessActiveState(fullBodyAwarenessActive, false, pivotCameraTransform);
    else
        weaponsManager->setCurrentWeaponsParent(firstPersonActive);
}

void playerCamera::activateFirstPersonCamera()
{
    enterView(true);
}

void playerCamera::deactivateFirstPersonCamera()
{
    enterView(false);
}

void playerCamera::enterView(bool firstPerson)
{
    // Stored first, since `updatePlayerStatesToView` hands this flag to the controller and the
    // managers.
    firstPersonActive = firstPerson;
    setCameraState(firstPerson ? firstPersonStateName(crouching) : visibleBodyStateName(crouching));
    updatePlayerStatesToView();
    updateReticleActive();
}

const std::string& playerCamera::firstPersonStateName(bool crouched) const
{
    return crouched ? defaultFirstPersonCrouchStateName : defaultFirstPersonStateName;
}

/// Of full-body awareness while that is on, otherwise of third person.
const std::string& playerCamera::visibleBodyStateName(bool crouched) const
{
    if (fullBodyAwarenessActive)
        return crouched ? defaultFullBodyAwarenessCrouchStateName : defaultFullBodyAwarenessStateName;
    return crouched ? defaultThirdPersonCrouchStateName : defaultThirdPersonStateName;
}

void playerCamera::updatePlayerStatesToView()
{
    playerController& controller = *playerControllerManager;
    // A change made in the editor skips the grabbed-object and ground checks, and leaves the
    // awareness flag in `fullBodyAwarenessActiveAtStart` instead of calling the controller's
    // setter.
    const bool playing = !changingCameraViewOnEditor;

    controller.checkAnimatorIsEnabled(firstPersonActive);
    checkCharacterStateIconForViewChange();
    controller.setFootStepManagerState(firstPersonActive);

    bool grounded = false;
    if (playing) {
        if (grabObjectsManager) grabObjectsManager->checkPhysicalObjectGrabbedPosition(firstPersonActive);
        // One raycast serves both reports of the ground, before and after the events, so the
        // second repeats the first result even if an event moved the player.
        grounded = controller.checkIfPlayerOnGroundWithRaycast();
        tellControllerOfGround(grounded);
    }

    controller.setFirstPersonViewActiveState(firstPersonActive);
    if (playing)
        controller.setFullBodyAwarenessActiveState(fullBodyAwarenessActive);
    else
        controller.fullBodyAwarenessActiveAtStart = fullBodyAwarenessActive;
    fireFullBodyAwarenessEvent();

    controller.setCharacterMeshGameObjectState(!firstPersonActive);
    if (useEventOnThirdFirstPersonViewChange) (firstPersonActive ? setFirstPersonEvent : setThirdPersonEvent)();
    forgetCustomAimStates();

    // Again, since the events may have restarted the animator.
    if (playing) tellControllerOfGround(grounded);
    if (headBobManager) headBobManager->firstPersonActive = firstPersonActive;
    if (weaponsManager) weaponsManager->firstPersonActive = firstPersonActive;
}

void playerCamera::tellControllerOfGround(bool grounded)
{
    playerControllerManager->setOnGroundState(grounded);
    playerControllerManager->setOnGroundAnimatorIDValueWithoutCheck(grounded);
}

void playerCamera::fireFullBodyAwarenessEvent()
{
    // Silent unless the rig has awareness and its events are switched on; the editor has its own
    // pair of events.
    if (!fullBodyAwarenessEnabled || !useEventOnFBAViewChange) return;

    if (changingCameraViewOnEditor)
        (fullBodyAwarenessActive ? eventOnEnableFBAInEditor : eventOnDisableFBAInEditor)();
    else
        (fullBodyAwarenessActive ? eventOnEnableFBA : eventOnDisableFBA)();
}

void playerCamera::checkIfDropObjectIfNotPhysical(bool disableAimState)
{
    if (grabObjectsManager) grabObjectsManager->checkIfDropObjectIfNotPhysical(disableAimState);
}

void playerCamera::checkCharacterStateIconForViewChange()
{
    if (characterStateIconManager) characterStateIconManager->checkCharacterStateIconForViewChange();
}

bool playerCamera::isCameraPlacedInFirstPerson() const
{
    // Measures where the camera is instead of reading `firstPersonActive`: 0.005 apart counts as
    // placed, exactly 0.01 does not.
    return Vec3::distance(mainCameraTransform->position(), pivotCameraTransform->position()) < 0.01f;
}

// Overwrites both switches with one value; `setOriginalAllChangeCameraViewEnabledState` is the
// counterpart that puts each back separately.
void playerCamera::enableOrDisableAllChangeCameraEnabledView(bool state)
{
    changeCameraViewEnabled = state;
    moveCameraPositionWithMouseWheelActive = state;
}

void playerCamera::setOriginalAllChangeCameraViewEnabledState()
{
    setOriginalchangeCameraViewEnabledValue();
    setOriginalMoveCameraPositionWithMouseWheelActiveState();
}

}
