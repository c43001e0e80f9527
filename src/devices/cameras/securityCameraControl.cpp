/*
 * Turns presses, drags and movement keys into an axis for the security camera, and moves the
 * desk's lever and buttons to match. While control is on, each update goes through the pointers: a
 * press is matched to the lever or a button by a ray, a drag sets the axis, and a release lets go.
 * With no drag going on, the player's movement axis is used instead. The result is written to the
 * camera, which does its own turning, so the lever angle kept here is only for show.
 */
#include "devices/cameras/securityCameraControl.h"

#include "camera/rig/playerCamera.h"
#include "character/playerComponentsManager.h"
#include "devices/cameras/securityCamera.h"
#include "devices/interaction/electronicDevice.h"
#include "input/player/playerInputManager.h"
#include "input/touch/touchJoystick.h"

namespace Torvane {

void securityCameraControl::onEnable()
{
    setSecurityCameraControlState(true);
}

void securityCameraControl::onDisable()
{
    setSecurityCameraControlState(false);
}

void securityCameraControl::setSecurityCameraControlState(bool state)
{
    // The camera is searched for only until it is found; a failed search is tried again at the
    // next switch.
    if (!securityCameraManagerLocated && securityCameraObject) {
        securityCameraManager = securityCameraObject->getComponentInChildren<securityCamera>(Inactive::include);
        securityCameraManagerLocated = static_cast<bool>(securityCameraManager);
    }
    touchPlatform = touchJoystick::checkTouchPlatform();
    controlEnabled = state;
    // Looked up at each switch-on, as another player may be at the desk by then.
    if (state) getMainComponents();
    if (securityCameraManager) securityCameraManager->changeCameraState(controlEnabled);
}

void securityCameraControl::getMainComponents()
{
    // Any missing link ends the search early. `onUpdate` therefore tests `mainCamera` before
    // casting a ray and `playerInput` before reading the keys.
    if (!deviceManager) return;
    currentPlayer = deviceManager->getCurrentPlayer();
    if (!currentPlayer) return;
    mainPlayerComponentsManager = currentPlayer->getComponent<playerComponentsManager>();
    if (!mainPlayerComponentsManager) return;
    if (const Ref<playerCamera> camera = mainPlayerComponentsManager->getPlayerCamera())
        mainCamera = camera->getMainCamera();
    playerInput = mainPlayerComponentsManager->getPlayerInputManager();
}

// ---- Frame ----

void securityCameraControl::onUpdate()
{
    if (controlEnabled) {
        const int pointers = touchJoystick::fingerCount();
        for (i = 0; i < pointers; i++) {
            currentTouch = touchJoystick::finger(i);
            currentTouchPosition = currentTouch.position;
            // While the lever is held, new presses are ignored, those on the zoom buttons
            // included.
            if (currentTouch.phase == TouchPhase::Began && !touching) {
                if (mainCamera &&
                    Physics::raycast(mainCamera->screenPointToRay(currentTouch.position), hit, Math::infinity, layer)) {
                    const Ref<SceneObject> pressed = hit.collider->object();
                    if (joystick && pressed == joystick) {
                        touching = true;
                        beginTouchPosition = Vec3(currentTouch.position.x, currentTouch.position.y, 0);
                    }
                    if (zoomInButton && pressed == zoomInButton) {
                        zoomIn = true;
                        checkButtonTranslation(true, zoomInButton, true);
                    }
                    if (zoomOutButton && pressed == zoomOutButton) {
                        zoomOut = true;
                        checkButtonTranslation(false, zoomOutButton, true);
                    }
                }
            }
            if ((currentTouch.phase == TouchPhase::Moved || currentTouch.phase == TouchPhase::Stationary) && touching) {
                Vec2 drag = currentTouchPosition - Vec2(beginTouchPosition.x, beginTouchPosition.y);
                // With `dragDistance` at 1, a drag of (30, 40) pixels is 50 long and becomes (0.6,
                // 0.8), while (0.5, 0) stays as it is. The check for a tiny length prevents a
                // division by zero when `dragDistance` is set to almost nothing.
                if (drag.length() > dragDistance) drag = drag.length() < 0.00001f ? Vec2() : drag / drag.length();
                currentAxisValue = drag;
                rotateCamera(drag.x, drag.y);
            }
            if (currentTouch.phase == TouchPhase::Ended || currentTouch.phase == TouchPhase::Canceled) {
                touching = false;
                currentAxisValue = Vec2();
                // Only the lever goes back to the centre. The camera keeps its own angle, so the
                // view stays where it was turned.
                lookAngle = Vec2();
                restart(leverRoutine, resetJoystickRotation());
                // The flag shows that the button was lowered; raising one that was not would lift
                // it above its resting place.
                if (zoomIn) {
                    zoomIn = false;
                    checkButtonTranslation(true, zoomInButton, false);
                }
                if (zoomOut) {
                    zoomOut = false;
                    checkButtonTranslation(false, zoomOutButton, false);
                }
            }
        }

        if (!touching && playerInput) {
            currentAxisValue = playerInput->getPlayerMovementAxis();
            rotateCamera(currentAxisValue.x, currentAxisValue.y);
        }
        // Written even when it is zero, because the camera goes on turning by the last axis it was
        // given.
        if (securityCameraManager) securityCameraManager->axisValues = currentAxisValue;
    }

    if (securityCameraManager) {
        // With both buttons held the two steps cancel out, except at the limits of the zoom.
        if (zoomIn) securityCameraManager->setZoom(-1);
        if (zoomOut) securityCameraManager->setZoom(1);
    }
}

// ---- The lever and the buttons ----

void securityCameraControl::rotateCamera(float x, float y)
{
    // The lever adds up the same steps as the camera but has limits of its own, so it can reach
    // its stop while the camera still turns, or the other way round.
    if (securityCameraManager) {
        lookAngle.x += x * securityCameraManager->sensitivity;
        lookAngle.y += y * securityCameraManager->sensitivity;
    }
    lookAngle.y = Math::clamp(lookAngle.y, -clampTiltX.x, clampTiltX.y);
    lookAngle.x = Math::clamp(lookAngle.x, -clampTiltZ.x, clampTiltZ.y);
    if (joystickAxisX) joystickAxisX->setLocalRotation(Quat::euler(0, 0, -lookAngle.x));
    if (joystickAxisZ) joystickAxisZ->setLocalRotation(Quat::euler(lookAngle.y, 0, 0));
}

Routine securityCameraControl::resetJoystickRotation()
{
    float t = 0;
    while (t < 1) {
        // At 3 a second, `t` reaches 1 after about a third of a second.
        t += Time::delta() * 3;
        if (joystickAxisX)
            joystickAxisX->setLocalRotation(Quat::slerp(joystickAxisX->localRotation(), Quat::identity, t));
        if (joystickAxisZ)
            joystickAxisZ->setLocalRotation(Quat::slerp(joystickAxisZ->localRotation(), Quat::identity, t));
        co_await Wait::nextFrame();
    }
}

void securityCameraControl::checkButtonTranslation(bool zoomInButtonPressed, Ref<SceneObject> button, bool pressed)
{
    if (!button) return;
    // Each button has its own handle, so that moving one does not cut short the movement of the
    // other.
    restart(zoomInButtonPressed ? zoomInRoutine : zoomOutRoutine, moveButton(button, pressed));
}

Routine securityCameraControl::moveButton(Ref<SceneObject> button, bool pressed)
{
    const Ref<Transform> buttonTransform = button->transform();
    const Vec3 start = buttonTransform->localPosition();
    // The target is relative to where the button is now, so each press has to be matched by one
    // release.
    const Vec3 target = start + Vec3::up * (pressed ? -0.03f : 0.03f);
    float t = 0;
    while (t < 1) {
        t += Time::delta() * 3;
        // Here `t` is the distance covered, not a fraction. At 60 frames a second it starts at
        // 0.05, more than the 0.03 to go, so the button arrives in the first pass.
        buttonTransform->setLocalPosition(Vec3::moveTowards(start, target, t));
        co_await Wait::nextFrame();
    }
}

}
