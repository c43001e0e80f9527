/*
 * Turns the changing distance between two fingers into pinch events. Each update handles the
 * mouse's second finger, checks that two fingers are present, reads their positions and compares
 * their distance with a stored base. The platform and the input manager are looked up once at the
 * start, and updates do nothing without that manager.
 */
#include "input/components/touchScreenPinchSystem.h"

#include "input/player/playerInputManager.h"
#include "input/touch/touchJoystick.h"

namespace Torvane {

void touchScreenPinchSystem::onStart()
{
    touchPlatform = touchJoystick::checkTouchPlatform();
    if (!input) input = findInScene<inputManager>();
    inputLocated = input != nullptr;
}

void touchScreenPinchSystem::onUpdate()
{
    if (pinchEnabled && inputLocated && input->isUsingTouchControls()) updateTouchPinchScreen();
}

void touchScreenPinchSystem::updateTouchPinchScreen()
{
    currentNumberOfTouchButtonsPressed = input->getCurrentNumberOfTouchButtonsPressed();
    if (!touchPlatform && Input::mouseButtonDown(1)) {
        toggleSecondMouseFinger();
        return;
    }
    // The finger planted by the mouse is added to the count. Below two, the base returns to 0, so
    // the next pinch is measured afresh.
    if (touchJoystick::fingerCount() + (secondaryMouseTouchActive ? 1 : 0) < 2) {
        initialDistance = 0;
        return;
    }

    // Whichever finger came last: a distance measured from 0 would always read as a pinch outwards.
    readFingers();
    // With a mouse, the base waits for the left button, since firstTouch holds no current position
    // before that.
    if (initialDistance == 0 && (touchPlatform || firstMouseTouchActive)) {
        initialDistance = fingerDistance();
        distanceDifference = 0;
    }
    if (!isPinching()) return;

    currentDistance = fingerDistance();
    distanceDifference = currentDistance - initialDistance;
    if (Math::abs(distanceDifference) <= minDistanceToUpdatePinch) return;

    // The base moves with each step: at a minimum of 5, going from 100 to 106 fires once, and the
    // next outward step needs more than 111.
    initialDistance = currentDistance;
    if (distanceDifference < 0)
        eventOnPinchIn();
    else
        eventOnPinchOut();
}

void touchScreenPinchSystem::toggleSecondMouseFinger()
{
    secondaryMouseTouchActive = !secondaryMouseTouchActive;
    // The second finger stays where this click put it, because readFingers updates only the first
    // one for a mouse.
    if (secondaryMouseTouchActive)
        secondTouch = touchJoystick::convertMouseIntoFinger();
    else
        firstMouseTouchActive = false;
}

void touchScreenPinchSystem::readFingers()
{
    if (touchPlatform) {
        firstTouch = Input::touch(0);
        secondTouch = Input::touch(1);
        return;
    }
    // Kept as state between updates, because the button calls tell of the press and the release,
    // not of the time between.
    if (Input::mouseButtonDown(0)) firstMouseTouchActive = true;
    if (Input::mouseButtonUp(0)) firstMouseTouchActive = false;
    if (firstMouseTouchActive) firstTouch = touchJoystick::convertMouseIntoFinger();
}

bool touchScreenPinchSystem::isPinching() const
{
    if (currentNumberOfTouchButtonsPressed > 0 || (playerInput && playerInput->areTouchJoysticksPressed()))
        return false;
    if (!touchPlatform && !(firstMouseTouchActive && secondaryMouseTouchActive)) return false;
    return firstTouch.phase == TouchPhase::Moved || secondTouch.phase == TouchPhase::Moved;
}

float touchScreenPinchSystem::fingerDistance() const
{
    return Vec2::distance(firstTouch.position, secondTouch.position);
}

}
