/*
 * Counts key presses until there are enough to fire the event. Both setters first ask
 * acceptsPress, which drops an expired count, then change the count and end in finishPress, which
 * compares it with the target and stamps the time for the next expiry check.
 */
#include "input/components/pressMultipleKeysActionInputSystem.h"

namespace Torvane {

void pressMultipleKeysActionInputSystem::setPressedKeyState(bool state)
{
    if (!acceptsPress()) return;

    // Keys that are released after a reset must not leave a debt that makes the combination impossible.
    currentNumberOfKeysPressed = Math::max(currentNumberOfKeysPressed + (state ? 1 : -1), 0);
    debugPrint(state ? "increasing counter" : "decreasing counter");
    finishPress();
}

void pressMultipleKeysActionInputSystem::setPressedKeyStateInOrder(int pressedKeyID)
{
    if (!acceptsPress()) return;

    // The count doubles as the place expected next: after two correct presses it is 2, so only ID
    // 2 advances it.
    if (pressedKeyID == currentNumberOfKeysPressed) {
        ++currentNumberOfKeysPressed;
        debugPrint("increasing counter");
    } else if (resetNumberOfKeysPressedIfNotCorrectOrder) {
        currentNumberOfKeysPressed = 0;
    }
    finishPress();
}

bool pressMultipleKeysActionInputSystem::checkIfDelayComplete()
{
    // A time of 0 means that no attempt is running, so nothing can expire.
    if (!resetNumberOfKeysAfterDelay || lastTimeKeyPressed <= 0) return false;
    if (Time::now() <= lastTimeKeyPressed + maxDelayToPressKeys) return false;

    currentNumberOfKeysPressed = 0;
    lastTimeKeyPressed = 0;
    debugPrint("Pressed out of time, cancelling action");
    return true;
}

bool pressMultipleKeysActionInputSystem::acceptsPress()
{
    if (!checkPressKeysEnabled) return false;

    // The expiry check stands first because it also resets the count, which has to happen whether
    // or not the late press is then ignored.
    const bool cancelled = checkIfDelayComplete() && cancelActionIfMaxDelayReached;
    if (cancelled) debugPrint("cancelling action");
    return !cancelled;
}

void pressMultipleKeysActionInputSystem::finishPress()
{
    if (currentNumberOfKeysPressed >= numberOfKeysToPress) {
        eventToUseOnKeysPressed();
        if (resetNumberOfKeysPressedAtEnd) currentNumberOfKeysPressed = 0;
        debugPrint("Action activated, reseting");
    }
    lastTimeKeyPressed = Time::now();
}

void pressMultipleKeysActionInputSystem::debugPrint(std::string_view text) const
{
    if (showDebugPrint) Log::info(text);
}

}
