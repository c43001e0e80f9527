/*
 * Borrows the main camera for a free flight and afterwards glides it home. Switching on notes the
 * camera's parent and position, lines the photo root and its pivot up with the camera and hangs
 * the camera under the pivot. From then on one routine reads the axes at each step and turns, then
 * moves, that pair. The roll and height inputs just raise flags, which the next step consumes.
 * Switching off stops that routine and starts a second one for the glide, during which further
 * switches are ignored.
 */
#include "camera/photos/photoModeSystem.h"

#include "abilities/time/timeBullet.h"
#include "camera/rig/playerCamera.h"
#include "core/utilities/TVN_Utils.h"
#include "input/player/playerInputManager.h"
#include "ui/menus/menuPause.h"

namespace Torvane {

namespace {

/// The routine's wait between steps, in game time: one step a frame while game time runs.
constexpr float stepWait = 0.00001f;

// Brings angles above 180 into the negative half, so that an upward tilt read as 350 becomes -10
// and can be clamped between -60 and 60. 180 itself stays.
float signedAngle(float degrees)
{
    return degrees > 180 ? degrees - 360 : degrees;
}

bool atRest(Ref<Transform> camera)
{
    return Vec3::distance(camera->localPosition(), Vec3::zero) <= 0.00001f &&
           Quat::dot(camera->localRotation(), Quat::identity) > 0.999999f;
}

}

void photoModeSystem::setPhotoModeActiveState(bool state)
{
    // A switch during the glide is dropped, because the returning routine is still writing the
    // camera's local pose and would fight the flight over it.
    if (state == photoModeActive || resetingCamera) return;

    photoModeActive = state;
    stopRoutine(photoModeCoroutine);
    if (state) photoModeCoroutine = startRoutine(flyCamera());

    if (setCustomTimeScale) setTimeScale(state);
    if (freezeAllCharactersOnScene) TVN_Utils::pauseOrResumeAllCharactersScene(state);

    // Cleared before entering, since enterPhotoMode stores the camera's present tilt in y;
    // clearing later would make the view swing to level.
    currentLookAngle = Vec2::zero;
    if (state) {
        enterPhotoMode();
    } else {
        photoModeInputActive = false;
        resetCameraPosition();
    }
    turboActive = false;
}

void photoModeSystem::setTimeScale(bool state)
{
    if (state) {
        // Read before the custom scale is applied; afterwards it would return the photo mode's own
        // value.
        previosScaleTime = Time::scale();
        if (mainTimeBullet) mainTimeBullet->setTimeValues(true, customTimeScale);
        if (pauseManager) pauseManager->setTimeScale(customTimeScale);
        return;
    }

    // A slow motion that was already running is resumed: a saved 0.5 is set again, while a saved 1
    // ends the time bullet.
    if (previosScaleTime < 1) {
        if (mainTimeBullet) mainTimeBullet->setTimeValues(true, previosScaleTime);
        if (pauseManager) pauseManager->setTimeScale(previosScaleTime);
    } else {
        if (mainTimeBullet) mainTimeBullet->disableTimeBullet();
        if (pauseManager) pauseManager->setTimeScale(1);
    }
}

void photoModeSystem::enterPhotoMode()
{
    eventOnPhotoModeActive();
    movementAxisValues = Vec2::zero;
    mouseAxisValues = Vec2::zero;

    if (!mainCameraTransform && mainPlayerCamera && mainPlayerCamera->getMainCamera())
        mainCameraTransform = mainPlayerCamera->getMainCamera()->transform();
    // Returning here leaves photoModeInputActive false, so the routine idles and never touches the
    // missing transforms. The activation event has already fired by then.
    if (!mainCameraTransform || !mainTransform || !pivotTransform) {
        Log::warning("WARNING: Photo mode needs its main transform, its pivot and the main camera; assign them");
        return;
    }

    lastCameraPosition = mainCameraTransform->position();
    previousMainCameraParent = mainCameraTransform->parent();

    // The root goes first because the pivot is its child and would be carried along. The root
    // takes just the heading; giving the pivot the camera's full rotation then makes its local x
    // the tilt, and the other two angles are dropped.
    mainTransform->setPosition(mainCameraTransform->position());
    mainTransform->setRotation(Quat::euler(0, mainCameraTransform->eulerAngles().y, 0));
    pivotTransform->setRotation(mainCameraTransform->rotation());
    const float tilt = pivotTransform->localEulerAngles().x;
    pivotTransform->setLocalRotation(Quat::euler(tilt, 0, 0));
    currentLookAngle.y = signedAngle(tilt);
    currentPivotRotation = pivotTransform->localRotation();

    mainCameraTransform->setParent(pivotTransform);
    photoModeInputActive = true;
}

Routine photoModeSystem::flyCamera()
{
    while (true) {
        if (photoModeActive && photoModeInputActive) flyCameraStep();
        co_await Wait::seconds(stepWait);
    }
}

void photoModeSystem::flyCameraStep()
{
    if (playerInput) {
        movementAxisValues = playerInput->getPlayerRawMovementAxisWithoutCheckingEnabled();
        mouseAxisValues = playerInput->getPlayerMouseAxis();
    }
    turnCamera();
    moveCamera();
}

void photoModeSystem::turnCamera()
{
    if (cameraRotationActive) {
        // The turn is replaced at each step, as it is an amount to rotate by, while the tilt adds
        // up, as it is an angle to reach.
        currentLookAngle.x = mouseAxisValues.x * rotationSpeed;
        currentLookAngle.y -= mouseAxisValues.y * rotationSpeed;
    }
    // Both limits are given as positive sizes: {60, 60} allows -60 to 60.
    currentLookAngle.y = Math::clamp(currentLookAngle.y, -clampTiltX.x, clampTiltX.y);

    // Real time, so that a slowed game doesn't slow the camera.
    const float frame = Time::unscaledDelta();
    currentPivotRotation = Quat::euler(currentLookAngle.y, 0, 0);
    pivotTransform->setLocalRotation(
        Quat::slerp(pivotTransform->localRotation(), currentPivotRotation, smoothCameraRotationSpeedVertical * frame));

    // Closes a share of the gap to the wanted turn, held between 0 and 1 so that a long frame
    // can't overshoot. With a speed of 10 and a frame of 0.02 s the share is 0.2: a wanted turn of
    // 5 gives 1, then 1.8.
    currentCameraUpRotation += (currentLookAngle.x - currentCameraUpRotation) *
                               Math::min(1.f, Math::max(0.f, smoothCameraRotationSpeedHorizontal * frame));
    mainTransform->rotate(Vec3::up, currentCameraUpRotation);

    if (rotatingCameraToRight) {
        mainTransform->rotate(Vec3::forward, -sidesRotationSpeed);
        rotatingCameraToRight = false;
    }
    if (rotatingCameraToLeft) {
        mainTransform->rotate(Vec3::forward, sidesRotationSpeed);
        rotatingCameraToLeft = false;
    }
}

void photoModeSystem::moveCamera()
{
    const float speed = movementSpeed * (turboActive ? turboSpeedMultiplier : 1);

    // Follows the pivot, so that forward also climbs or dives with the tilt; the raise and lower
    // inputs below use the fixed up axis instead.
    moveInput =
        (pivotTransform->forward() * movementAxisValues.y + pivotTransform->right() * movementAxisValues.x) * speed;
    if (movingCameraUp) {
        moveInput += Vec3::up * speed;
        movingCameraUp = false;
    }
    if (movingCameraDown) {
        moveInput -= Vec3::up * speed;
        movingCameraDown = false;
    }

    mainTransform->setPosition(mainTransform->position() + moveInput * Time::unscaledDelta());

    if (!clampCameraDistance) return;
    // Keeps the root inside a sphere around the entry position: 8 units out with a radius of 5, it
    // is put back to 5 in the same direction.
    const Vec3 fromStart = mainTransform->position() - lastCameraPosition;
    if (fromStart.length() > maxCameraRadius)
        mainTransform->setPosition(lastCameraPosition + fromStart.normalized() * maxCameraRadius);
}

void photoModeSystem::inputTakePhoto()
{
    if (photoModeActive) takePhoto();
}

void photoModeSystem::inputToogleCameraRotation()
{
    if (photoModeActive) cameraRotationActive = !cameraRotationActive;
}

void photoModeSystem::inputSetTurboMode(bool state)
{
    if (photoModeActive && canUseTurboEnabled) turboActive = state;
}

void photoModeSystem::inputMoveCameraUp()
{
    movingCameraUp = true;
}

void photoModeSystem::inputMoveCameraDown()
{
    movingCameraDown = true;
}

void photoModeSystem::inputRotategCameraToRight()
{
    rotatingCameraToRight = true;
}

void photoModeSystem::inputRotateCameraToLeft()
{
    rotatingCameraToLeft = true;
}

void photoModeSystem::resetCameraPosition()
{
    restart(resetCameraCoroutine, returnCamera());
}

// Turns the player's rig to the photo camera's heading and copies its tilt, both to the rig's
// pivot and, as a signed angle, to its look value.
void photoModeSystem::setCameraDirection()
{
    if (!mainPlayerCamera || !mainTransform || !pivotTransform) return;

    const Ref<Transform> rig = mainPlayerCamera->transform();
    rig->setEulerAngles(rig->up() * mainTransform->eulerAngles().y);
    if (const auto pivot = mainPlayerCamera->getPivotCameraTransform())
        pivot->setLocalRotation(pivotTransform->localRotation());
    mainPlayerCamera->setLookAngleValue({0, signedAngle(pivotTransform->localEulerAngles().x)});
}

Routine photoModeSystem::returnCamera()
{
    // Done before the glide, so that the camera heads for the rig's final pose and not for one
    // that turns under it.
    setCameraDirection();

    if (previousMainCameraParent && mainCameraTransform) {
        resetingCamera = true;
        mainCameraTransform->setParent(previousMainCameraParent);

        // A speed of 0 or less would never bring the camera home: it is put back at once.
        const float distance = Vec3::distance(mainCameraTransform->position(), previousMainCameraParent->position());
        const float duration = movementSpeed > 0 ? distance / movementSpeed : 0;
        // This also keeps the division below from meeting a zero duration: after the reset the
        // camera is at rest and the loop doesn't run.
        if (duration <= 0) mainCameraTransform->resetLocalPose();

        float t = 0;
        while (t < 1 && !atRest(mainCameraTransform)) {
            t += Time::unscaledDelta() / duration;
            const float fraction = Math::clamp01(t);
            // Each step starts from the current pose, not the first one, so the camera covers more
            // than an even share. With quarter steps of t, the distance left is 75%, 37.5%, about
            // 9%, then 0.
            mainCameraTransform->setLocalPose(
                Vec3::lerp(mainCameraTransform->localPosition(), Vec3::zero, fraction),
                Quat::lerp(mainCameraTransform->localRotation(), Quat::identity, fraction));
            co_await Wait::nextFrame();
        }
        resetingCamera = false;
    }

    // Fires even when there was nothing to glide.
    eventOnPhotoModeDeactive();
}

}
