// Zooming, widening for speed, and the glides of the field of view.

#include "camera/rig/playerCamera.h"
#include "camera/scanner/scannerSystem.h"
#include "character/controller/playerController.h"
#include "weapons/firearms/manager/playerWeaponsManager.h"

namespace Torvane {

// A locked camera has a zoom of its own with its own flag, so a free zoom and a locked one do not
// switch each other off here.
void playerCamera::inputZoom()
{
    if (!cameraActionsInputEnabled) return;

    if (!isCameraTypeFree())
        toggleLockedZoom();
    else if (cameraCanBeUsed && settings.zoomEnabled)
        setZoom(!usingZoomOn);
}

void playerCamera::toggleLockedZoom()
{
    const cameraAxis& camera = *currentLockedCameraAxisInfo;
    // A camera that zooms by moving leaves the field of view alone.
    if (!camera.canUseZoom || camera.useZoomByMovingCamera) return;

    usingLockedZoomOn = !usingLockedZoomOn;
    setMainCameraFov(usingLockedZoomOn ? camera.zoomValue : currentState->initialFovValue, zoomSpeed);
}

void playerCamera::setZoom(bool state)
{
    if (playerControllerManager->aimingInFirstPerson) return;

    // Set before the calls below, because matchRotationSpeedToZoom reads it to choose between the
    // zoomed and the original speeds.
    usingZoomOn = state;
    const float target = state ? currentState->minFovValue : currentState->initialFovValue;
    setMainCameraFov(target, zoomSpeed);
    matchRotationSpeedToZoom();
    setScannerManagerState(state);
    zoomWeaponsCamera(state, target);
}

void playerCamera::matchRotationSpeedToZoom()
{
    // Only the view in use: a view left while zoomed keeps the zoom's speeds until it is zoomed and unzoomed again.
    if (firstPersonActive) {
        if (usingZoomOn)
            changeRotationSpeedValue(firstPersonVerticalRotationSpeedZoomIn, firstPersonHorizontalRotationSpeedZoomIn);
        else
            changeRotationSpeedValue(originalFirstPersonVerticalRotationSpeed,
                                     originalFirstPersonHorizontalRotationSpeed);
    } else if (usingZoomOn) {
        changeRotationSpeedValue(thirdPersonVerticalRotationSpeedZoomIn, thirdPersonHorizontalRotationSpeedZoomIn);
    } else {
        changeRotationSpeedValue(originalThirdPersonVerticalRotationSpeed, originalThirdPersonHorizontalRotationSpeed);
    }
}

void playerCamera::zoomWeaponsCamera(bool zoomed, float target)
{
    // The weapons camera gets the same target and speed as the main one, so that the two can
    // change together.
    if (weaponsManager && weaponsManager->carryingWeaponInFirstPerson)
        weaponsManager->changeWeaponsCameraFov(zoomed, target, zoomSpeed);
}

// Restores the speeds and tells the scanner, but leaves the field of view where it is: the caller
// moves it, as changeCameraFov does with its own glide.
void playerCamera::disableZoom()
{
    if (!usingZoomOn) return;

    setOriginalRotationSpeed();
    setUsingZoomOnValue(false);
}

void playerCamera::setUsingZoomOnValue(bool state)
{
    usingZoomOn = state;
    setScannerManagerState(state);
}

void playerCamera::setScannerManagerState(bool state)
{
    if (scannerLocated) scannerManager->enableOrDisableScannerZoom(state);
}

// The parameter currentState hides the member of that name here; it is the zoom permission during
// the wait, not a camera state.
void playerCamera::setZoomStateDuration(bool currentState, float duration, bool nextState)
{
    restart(zoomDurationRoutine, allowZoomFor(currentState, duration, nextState));
}

Routine playerCamera::allowZoomFor(bool meanwhile, float duration, bool afterwards)
{
    settings.zoomEnabled = meanwhile;
    co_await Wait::seconds(duration);
    // The zoom is ended whatever the permission during the wait was, and only then does the final
    // permission apply.
    setZoom(false);
    settings.zoomEnabled = afterwards;
}

// True widens the view to the state's largest value, false returns it to the initial one. Both end
// a zoom in progress, and neither happens during first-person aiming or while the weapons manager
// has its own running view.
void playerCamera::changeCameraFov(bool state)
{
    if (pauseChangeCameraFovActive || !settings.enableMoveAwayInAir) return;
    if (playerControllerManager->aimingInFirstPerson) return;
    if (weaponsManager && weaponsManager->playerRunningWithNewFov) return;

    usingZoomOff = state;
    const float target = state ? currentState->maxFovValue : currentState->initialFovValue;
    // This line and the next need to know whether a zoom is on, so disableZoom, which clears the
    // flag, has to come last. Leaving a zoom goes at zoomSpeed, other changes at fovChangeSpeed.
    if (usingZoomOn) zoomWeaponsCamera(false, target);
    setMainCameraFov(target, usingZoomOn ? zoomSpeed : fovChangeSpeed);
    disableZoom();
}

// Glides

void playerCamera::setMainCameraFov(float targetValue, float speed)
{
    // Outside play the value is set at once instead of through a routine.
    if (!isPlaying()) {
        quickChangeFovValue(targetValue);
        return;
    }
    // Both kinds of glide write the same field of view; left running, the other would pull it
    // toward its own target.
    stopCameraFovStartAndEndCoroutine();
    restart(fovRoutine, changeFovValue(targetValue, speed));
}

void playerCamera::setOriginalCameraFov()
{
    setMainCameraFov(currentState->initialFovValue, zoomSpeed);
}

void playerCamera::setMainCameraFovStartAndEnd(float startTargetValue, float endTargetValue, float speed)
{
    // Goes to the first value and, once that is reached, on to the second at the same speed.
    restart(fovStartAndEndRoutine, changeFovValueStartAndEnd(startTargetValue, endTargetValue, speed));
}

void playerCamera::quickChangeFovValue(float value)
{
    mainCamera->fieldOfView = value;
}

Routine playerCamera::changeFovValue(float targetValue, float speed)
{
    fieldOfViewChanging = true;
    while (stepFovTowards(targetValue, speed)) co_await Wait::nextFrame();
    fieldOfViewChanging = false;
}

Routine playerCamera::changeFovValueStartAndEnd(float start, float end, float speed)
{
    while (stepFovTowards(start, speed)) co_await Wait::nextFrame();
    while (stepFovTowards(end, speed)) co_await Wait::nextFrame();
}

/// False when it was there already.
bool playerCamera::stepFovTowards(float target, float speed)
{
    // A reference, so the assignment below changes the camera itself.
    float& fov = mainCamera->fieldOfView;
    // The exact comparison works because moveTowards stops on the target instead of passing it.
    if (fov == target) return false;

    // A speed of zero or less jumps straight to the target. From 60 to 40 at a speed of 50 with
    // steps of 0.1 seconds, the values are 55, 50, 45 and 40, and the fifth call returns false.
    fov = speed > 0 ? Math::moveTowards(fov, target, speed * getCurrentDeltaTime()) : target;
    return true;
}

}
