/*
 * Turns touches, digit keys, movement axes and the mouse wheel into number changes on the wheels.
 * They meet in checkNumber, which sets the number, starts the turning routine and compares the
 * joined numbers with the combination. A match goes to setLockedState, which opens the lock and
 * starts the routine that ends the use. The selected wheel (currentWheelIndex) serves keys and
 * axes, while currentWheelInfo holds the wheel last touched or stepped.
 */
#include "devices/padlock/padlockSystem.h"

#include "character/playerComponentsManager.h"
#include "core/audio/AudioPlayer.h"
#include "devices/examine/examineObjectSystem.h"
#include "devices/interaction/electronicDevice.h"
#include "devices/internal/deviceScreens.h"
#include "devices/padlock/padlockSystemPlayerManagement.h"
#include "input/player/playerInputManager.h"
#include "input/touch/touchJoystick.h"

namespace Torvane {

void padlockSystem::onStart()
{
    // Ten numbers give 36 degrees each; the test keeps a count of zero from being divided by.
    anglePerWheel = numbersPerWheel > 0 ? static_cast<float>(360 / numbersPerWheel) : 0;
    touchPlatform = touchJoystick::checkTouchPlatform();
    // Looked up before the two adopt calls, which are handed this source.
    if (!audioSource) audioSource = getComponent<AudioSource>();
    corretPassAudioElement.adopt(corretPassSound, audioSource);
    keyPressAudioElement.adopt(keyPressSound, audioSource);
    if (!deviceManager) deviceManager = getComponent<electronicDevice>();
    if (!examineObjectManager) examineObjectManager = getComponent<examineObjectSystem>();
}

void padlockSystem::activatePadlock()
{
    // One call starts the use and the next ends it. The player is looked up only at the start; the
    // components found then are kept, so that the end reaches the same player management.
    usingDevice = !usingDevice;
    if (usingDevice && deviceManager) {
        currentPlayer = deviceManager->getCurrentPlayer();
        if (currentPlayer)
            if (const auto components = currentPlayer->getComponent<playerComponentsManager>()) {
                playerInput = components->getPlayerInputManager();
                currentPadlockSystemPlayerManagement = components->getPadlockSystemPlayerManagement();
                // The padlock is handed over before the using state is set, so it is already in
                // place when the start event is raised.
                if (currentPadlockSystemPlayerManagement)
                    currentPadlockSystemPlayerManagement->setCurrentPadlockSystem(this);
            }
    }
    if (currentPadlockSystemPlayerManagement) currentPadlockSystemPlayerManagement->setUsingPadlockState(usingDevice);
}

// ---- Frame ----

void padlockSystem::onUpdate()
{
    // Without a player input there is no pause to ask about, and the touches and digit keys still
    // work.
    if (unlocked || !usingDevice || (playerInput && playerInput->isGameManagerPaused())) return;

    const int fingers = touchJoystick::fingerCount();
    for (int i = 0; i < fingers; i++) {
        const Touch touch = touchJoystick::finger(i);
        Widgets::raycast(touch.position, captureRaycastResults);
        if (!captureRaycastResults.empty()) {
            // The first widget of this lock under the finger; on a phone the touch controls lie in front of it.
            currentCaptured = captureRaycastResults[0].object;
            for (const WidgetHit& hit : captureRaycastResults)
                if (isPartOfLock(hit.object)) {
                    currentCaptured = hit.object;
                    break;
                }
            // Only the start of a touch picks a wheel or presses a button, so a finger that slides
            // onto one later does nothing to it.
            if (touch.phase == TouchPhase::Began) {
                for (const Shared<wheelInfo>& wheel : wheels)
                    if (wheel->wheelTransform && wheel->wheelTransform == currentCaptured->transform()) {
                        currentWheelInfo = wheel;
                        touching = true;
                        // Examining is switched off while a wheel is held, and on again when the
                        // touch ends.
                        changeExamineObjectState(false);
                        swipeStartPos = touch.position;
                    }
                if (resetButton && currentCaptured == resetButton) resetPadLock();
                if (resolveButton && currentCaptured == resolveButton) setCorrectCode();
            }
        }

        if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
            if (touching && useSwipeToRotateWheels && currentWheelInfo) {
                swipeFinalPos = touch.position;
                // Result 2 takes one from the number and 3 adds one; other results turn nothing
                // here.
                const int direction = deviceScreens::swipeDirection(swipeStartPos, swipeFinalPos, minSwipeDist);
                if (direction == 2)
                    stepWheel(-1, currentWheelInfo);
                else if (direction == 3)
                    stepWheel(1, currentWheelInfo);
                // Runs whatever the swipe gave, so a tap that was no swipe steps the wheel too.
                if (useSwipeAndClickForWheels) checkNumber(currentWheelInfo, -1);
            }
            // The touch state is shared by the fingers: whichever one lifts lets go of the wheel.
            // With currentWheelInfo empty, setNextNumber and setPreviousNumber go back to the
            // selected wheel.
            changeExamineObjectState(true);
            touching = false;
            currentWheelInfo = nullptr;
        } else if (touching && !useSwipeToRotateWheels && currentWheelInfo && !currentWheelInfo->wheelRotating &&
                   (touch.phase == TouchPhase::Moved || touch.phase == TouchPhase::Stationary)) {
            // Without swipes, a held finger steps the wheel again whenever its last turn is done.
            checkNumber(currentWheelInfo, -1);
        }
    }

    if (allowToUseKeyboard)
        for (int digit = 0; digit <= 9; digit++)
            if (Input::keyDown(static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + digit)))
                checkNumberByKeyboard(digit);

    if (allowKeyboardControls && playerInput && !wheels.empty()) {
        axisValues = playerInput->getPlayerMovementAxis();
        const Shared<wheelInfo>& selected = wheels[Math::clamp(currentWheelIndex, 0, wheels.size() - 1)];
        // A held vertical axis repeats, one number for each finished turn.
        if (!selected->wheelRotating) {
            if (axisValues.y < 0)
                stepWheel(-1, selected);
            else if (axisValues.y > 0)
                stepWheel(1, selected);
        }
        // The two flags make a held horizontal axis move the selection once; it must return to
        // zero, or change sides, before the same direction counts again.
        if (axisValues.x > 0) {
            if (!pressingHorizontalRight) setCurrentWheelIndex(1);
            pressingHorizontalRight = true;
        } else if (axisValues.x < 0) {
            if (!pressingHorizontalLeft) setCurrentWheelIndex(-1);
            pressingHorizontalLeft = true;
        } else {
            pressingHorizontalRight = false;
            pressingHorizontalLeft = false;
        }
    }
}

// ---- Turning the wheels ----

bool padlockSystem::isPartOfLock(Ref<SceneObject> widget) const
{
    if (widget == resetButton || widget == resolveButton) return true;
    for (const Shared<wheelInfo>& wheel : wheels)
        if (wheel->wheelTransform && wheel->wheelTransform == widget->transform()) return true;
    return false;
}

// Turns the wheel's transform alone: currentNumber stays as it was and no code is compared, so
// this cannot open the lock.
void padlockSystem::checkRotateWheel(int direction, Shared<wheelInfo> wheel, int number)
{
    if (!wheel) return;
    currentWheelRotationDirection = direction;
    startRoutine(rotateWheel(wheel, number));
}

void padlockSystem::stepWheel(int direction, Shared<wheelInfo> wheel)
{
    currentWheelRotationDirection = direction;
    currentWheelInfo = wheel;
    checkNumber(wheel, -1);
}

// Takes one from the number, the same direction that inputRotateWheel uses for an upward turn.
void padlockSystem::setNextNumber()
{
    stepSelectedWheel(-1);
}

void padlockSystem::setPreviousNumber()
{
    stepSelectedWheel(1);
}

void padlockSystem::stepSelectedWheel(int direction)
{
    // With no wheel touched or turned, the buttons work the selected one.
    if (!currentWheelInfo && !wheels.empty())
        currentWheelInfo = wheels[Math::clamp(currentWheelIndex, 0, wheels.size() - 1)];
    if (!currentWheelInfo) return;
    currentWheelRotationDirection = direction;
    checkNumber(currentWheelInfo, -1);
}

void padlockSystem::inputRotateWheel(bool directionUp)
{
    if (!useMouseWheelToRotateActive || wheels.empty()) return;
    currentWheelInfo = wheels[Math::clamp(currentWheelIndex, 0, wheels.size() - 1)];
    currentWheelRotationDirection = directionUp ? -1 : 1;
    checkNumber(currentWheelInfo, -1);
}

// A negative wheelNumber means one step in currentWheelRotationDirection; otherwise it is the
// number to set. Callers that step must set the direction first.
void padlockSystem::checkNumber(Shared<wheelInfo> wheel, int wheelNumber)
{
    if (!wheel || unlocked) return;
    // Outside a reset, a wheel in mid-turn takes no new number, so held input cannot run ahead of
    // what is seen.
    if (wheel->wheelRotating && !resetingPadlock) return;
    if (keyPressAudioElement.clip) AudioPlayer::PlayOneShot(keyPressAudioElement, object(), 1);

    if (wheelNumber < 0) {
        if (numbersPerWheel <= 0) return;
        wheel->currentNumber += currentWheelRotationDirection;
        // Wraps at both ends: with ten numbers, 9 + 1 gives 0 and 0 - 1 gives 9.
        if (wheel->currentNumber > numbersPerWheel - 1) wheel->currentNumber = 0;
        if (wheel->currentNumber < 0) wheel->currentNumber = numbersPerWheel - 1;
        startRoutine(rotateWheel(wheel, wheel->currentNumber));
    } else if (wheelNumber <= numbersPerWheel) {
        wheel->currentNumber = wheelNumber;
        startRoutine(rotateWheel(wheel, wheelNumber));
    }

    // Wheels at 1, 0 and 7 read "107", so their order in the list matters. The numbers are
    // compared as soon as they are set, without waiting for the turn to end.
    currentCodeOnWheels.clear();
    for (const Shared<wheelInfo>& each : wheels) currentCodeOnWheels += std::to_string(each->currentNumber);
    if (currentCodeOnWheels == correctCode) setLockedState(true);
}

Routine padlockSystem::rotateWheel(Shared<wheelInfo> wheel, int number)
{
    wheel->wheelRotating = true;
    if (const Ref<Transform> wheelTransform = wheel->wheelTransform) {
        const Quat start = wheelTransform->localRotation();
        const Vec3 angles = start.eulerAngles();
        // The angle comes from the number itself and not from the last angle, so turns add up no
        // error: number 3 at 36 degrees is -108 about z. The x and y angles are kept.
        const Quat target = Quat::euler(angles.x, angles.y, -(anglePerWheel * static_cast<float>(number)));
        float progress = 0;
        while (progress < 1) {
            // No speed: the wheel turns at once rather than never.
            progress += rotateWheelSpeed > 0 ? Time::delta() * rotateWheelSpeed : 1;
            // Blends from a fixed start, so the turn runs evenly; a speed of 4 takes a quarter of
            // a second.
            wheelTransform->setLocalRotation(Quat::slerp(start, target, progress));
            // Leaves without waiting one more frame, so the wheel is free as soon as it is in
            // place.
            if (progress >= 1) break;
            co_await Wait::nextFrame();
        }
    }
    wheel->wheelRotating = false;
    // Back to counting up, which is what a tap or a held finger gets, as neither sets a direction.
    currentWheelRotationDirection = 1;
    resetingPadlock = false;
}

// Works like typing: the digit goes to the selected wheel and the selection moves to the next.
// While that wheel turns, the key is dropped and the selection stays.
void padlockSystem::checkNumberByKeyboard(int number)
{
    if (wheels.empty()) return;
    const Shared<wheelInfo>& selected = wheels[Math::clamp(currentWheelIndex, 0, wheels.size() - 1)];
    if (selected->wheelRotating) return;
    checkNumber(selected, number);
    setCurrentWheelIndex(1);
}

// Wraps past either end. An amount of 0 changes no selection and only puts the mark in place.
void padlockSystem::setCurrentWheelIndex(int amount)
{
    if (wheels.empty()) return;
    currentWheelIndex += amount;
    if (currentWheelIndex > wheels.size() - 1) currentWheelIndex = 0;
    if (currentWheelIndex < 0) currentWheelIndex = wheels.size() - 1;
    if (currentWheelMark && wheels[currentWheelIndex]->wheelTransform)
        currentWheelMark->setLocalPosition(wheels[currentWheelIndex]->wheelTransform->localPosition() +
                                           currentWheelMarkOffset);
}

void padlockSystem::resetPadLock()
{
    resetingPadlock = true;
    for (int i = 0; i < wheels.size(); i++) {
        // Set again in each pass, as checkNumberByKeyboard moves the selection on or, for a wheel
        // that is turning, leaves it.
        currentWheelIndex = i;
        checkNumberByKeyboard(0);
    }
    currentWheelIndex = 0;
    // Brings the mark back to the first wheel.
    setCurrentWheelIndex(0);
}

void padlockSystem::setCorrectCode()
{
    resetingPadlock = true;
    for (int i = 0; i < wheels.size(); i++) {
        currentWheelIndex = i;
        // Reads one character for each wheel, and a missing or non-digit character counts as 0:
        // "42" on three wheels gives 4, 2 and 0, with a warning for wheel 2.
        const int digit =
            i < static_cast<int>(correctCode.size()) && std::isdigit(correctCode[i]) ? correctCode[i] - '0' : 0;
        if (i >= static_cast<int>(correctCode.size()))
            Log::warning("padlockSystem {}: the combination has no digit for wheel {}", object()->name(), i);
        checkNumberByKeyboard(digit);
    }
    currentWheelIndex = 0;
    setCurrentWheelIndex(0);
}

void padlockSystem::changeExamineObjectState(bool state)
{
    if (examineObjectManager) examineObjectManager->setExamineDeviceState(state);
}

// ---- Opening ----

void padlockSystem::setLockedState(bool state)
{
    // Only opening is handled; false changes nothing.
    if (!state) return;
    if (corretPassAudioElement.clip) AudioPlayer::PlayOneShot(corretPassAudioElement, object(), 1);
    // Stops onUpdate and checkNumber from here on, so what is left of a loop in setCorrectCode has
    // no effect.
    unlocked = true;
    if (const auto collider = getComponent<Collider>()) collider->setEnabled(false);

    // The setting decides whether the routine that ends the use is started before the event and
    // unlockObject, or after them.
    if (callEventsAfterActivateUnlock) startRoutine(waitToStopUsing());
    if (useEventsOnUnlock) eventOnUnlock();
    if (deviceManager) deviceManager->unlockObject();
    if (!callEventsAfterActivateUnlock) startRoutine(waitToStopUsing());
}

Routine padlockSystem::waitToStopUsing()
{
    // With no delay the routine does not wait at all.
    if (waitDelayAfterUnlock > 0) co_await Wait::seconds(waitDelayAfterUnlock);
    if (deviceManager) deviceManager->stopUsindDevice();
}

}
