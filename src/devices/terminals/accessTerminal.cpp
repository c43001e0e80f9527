/*
 * Runs a keypad: a routine started when use begins polls touches and number keys, gathers digits
 * in the currectCode text and compares that text with the code once enough keys are in. A match
 * goes to setLockedState, which changes the terminal's flags, text and screens and raises the
 * events. Unless unlockThisTerminal is set, an unlock also reaches the device and schedules the
 * end of the use. The same routine fades the screen towards the colour of the current state.
 * Without currectCode no key is taken.
 */
#include "devices/terminals/accessTerminal.h"

#include "camera/rig/playerCamera.h"
#include "character/playerComponentsManager.h"
#include "core/audio/AudioPlayer.h"
#include "core/startup/gameManager.h"
#include "devices/hacking/hackTerminal.h"
#include "devices/interaction/electronicDevice.h"
#include "devices/internal/deviceScreens.h"
#include "input/touch/touchJoystick.h"

namespace Torvane {

namespace {

void playOnce(AudioElement& element, Ref<SceneObject> owner)
{
    if (element.clip) AudioPlayer::PlayOneShot(element, owner, 1);
}

std::string zeros(int count)
{
    // The clamp comes before the cast because a negative count turned into size_t would ask for an
    // enormous string.
    return std::string(static_cast<size_t>(std::max(count, 0)), '0');
}

}

void accessTerminal::onStart()
{
    if (!deviceManager) deviceManager = getComponent<electronicDevice>();
    if (!audioSource) audioSource = getComponent<AudioSource>();
    wrongPassAudioElement.adopt(wrongPassSound, audioSource);
    corretPassAudioElement.adopt(corretPassSound, audioSource);
    keyPressAudioElement.adopt(keyPressSound, audioSource);
    touchPlatform = touchJoystick::checkTouchPlatform();
    mainGameManager = findInScene<gameManager>();
    if (hackPanel) {
        hackTerminalManager = hackPanel->getComponent<hackTerminal>();
        if (hackTerminalManager && useMoveCameraToDevice) hackTerminalManager->hasMoveCameraToDevice();
    }
    length = static_cast<int>(code.size());
}

// ---- Use ----

void accessTerminal::activateTerminal()
{
    usingDevice = !usingDevice;
    // Stopping the old loop first matters when use is switched off and on before it wakes: it
    // would find usingDevice true again and run beside the new one.
    stopRoutine(updateRoutine);
    totalKeysPressed = 0;
    setUpKeys();
    if (usingDevice) {
        takeCurrentUser();
        updateRoutine = startRoutine(updateTerminal());
    } else if (hackingTerminal) {
        if (hackTerminalManager) hackTerminalManager->stopHacking();
        hackingTerminal = false;
    }
}

// Sets the state instead of toggling it, so calling this twice leaves the terminal on, where
// activateTerminal would turn it off.
void accessTerminal::enableTerminal()
{
    usingDevice = true;
    stopRoutine(updateRoutine);
    setUpKeys();
    totalKeysPressed = 0;
    takeCurrentUser();
    updateRoutine = startRoutine(updateTerminal());
}

void accessTerminal::disableTerminal()
{
    usingDevice = false;
    stopRoutine(updateRoutine);
    if (hackingTerminal && hackTerminalManager) hackTerminalManager->stopHacking();
    hackingTerminal = false;
}

void accessTerminal::setUpKeys()
{
    // The key images are gathered once, on first use; later uses keep the list and whatever text
    // the display shows.
    if (keysInitialized) return;
    if (keys)
        for (const Ref<Image>& image : keys->getComponentsInChildren<Image>(Inactive::include))
            if (Strings::toInt(image->object()->name())) keysList.add(image);
    if (currectCode) currectCode->setText(zeros(static_cast<int>(code.size())));
    length = static_cast<int>(code.size());
    keysInitialized = true;
}

void accessTerminal::takeCurrentUser()
{
    if (!deviceManager) return;
    currentPlayer = deviceManager->getCurrentPlayer();
    if (!currentPlayer) return;
    if (const auto components = currentPlayer->getComponent<playerComponentsManager>())
        if (const auto rig = components->getPlayerCamera()) mainCamera = rig->getMainCamera();
}

Routine accessTerminal::updateTerminal()
{
    while (usingDevice) {
        readInput();
        fadeColors();
        // The wait is in real time, so the loop keeps turning while game time stands still;
        // readInput tests for a pause itself.
        co_await Wait::realSeconds(0.00001f);
    }
}

// ---- Input ----

void accessTerminal::readInput()
{
    if (!usingDevice || (mainGameManager && mainGameManager->isGamePaused())) return;
    // Once unlocked, the terminal takes input only if the code may also lock it again.
    if (unlocked && !allowToToggleLockedState) return;

    const int fingers = touchJoystick::fingerCount();
    for (int i = 0; i < fingers; i++) {
        const Touch touch = touchJoystick::finger(i);
        Widgets::raycast(touch.position, captureRaycastResults);
        for (const WidgetHit& hit : captureRaycastResults) {
            currentCaptured = hit.object;
            if (hit.object->name() == backgroundPanelName && mainCamera && pointer) {
                RaycastHit worldHit;
                if (Physics::raycast(mainCamera->screenPointToRay(touch.position), worldHit, Math::infinity, layer) &&
                    !worldHit.collider->isTrigger())
                    pointer->setPosition(worldHit.point);
            }
            if (touch.phase == TouchPhase::Began) checkButton(hit.object);
            if (checkPressedButton) checkButton(hit.object);
        }
        checkPressedButton = false;
    }

    if (allowToUseKeyboard)
        for (int digit = 0; digit <= 9; digit++)
            if (Input::keyDown(static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + digit)))
                checkNumber(std::to_string(digit));
}

void accessTerminal::checkButton(Ref<SceneObject> button)
{
    if (!button) return;
    if (const auto image = button->getComponent<Image>(); image && keysList.contains(image)) {
        checkNumber(button->name());
        return;
    }
    if (button == hackActiveButton && hackTerminalManager) {
        hackTerminalManager->activeHack();
        hackingTerminal = true;
    }
}

void accessTerminal::checkNumber(std::string numberString)
{
    if (!currectCode) return;
    // The first key of an attempt clears what the display still holds, be it the zeros or the
    // previous attempt.
    if (totalKeysPressed == 0) currectCode->setText("");
    currectCode->setText(currectCode->text() + numberString);
    playOnce(keyPressAudioElement, object());
    totalKeysPressed++;

    // With the code "4071" length is 4: the keys 4, 0 and 7 return here, and the 1 brings the
    // count to 4 and goes on to the comparison.
    if (totalKeysPressed < length) return;
    if (currectCode->text() == code) {
        // Passes false, meaning lock, only when toggling is allowed and the terminal is unlocked
        // now; in the other cases a right code unlocks.
        setLockedState(!(allowToToggleLockedState && unlocked));
    } else {
        playOnce(wrongPassAudioElement, object());
    }
    // Only the count is reset, so the finished attempt stays readable until the next key.
    totalKeysPressed = 0;
}

void accessTerminal::fadeColors()
{
    // Until the first lock or unlock both flags are false and the screen keeps the colours it was
    // given.
    if (changedColor || (!unlocked && !locked)) return;
    if (deviceScreens::fadeScreen(wallPaper, stateText, unlocked ? unlockedColor : lockedColor)) changedColor = true;
}

// ---- Lock state ----

void accessTerminal::setLockedState(bool state)
{
    playOnce(corretPassAudioElement, object());
    // Starts the fade anew; fadeColors would otherwise take the colour of the previous state as
    // final.
    changedColor = false;
    if (state) {
        if (setLockedStateTextEnabled && stateText) stateText->setText(unlockedStateString);
        unlocked = true;
        locked = false;
        if (!unlockThisTerminal) {
            if (deviceManager) deviceManager->unlockObject();
            startRoutine(waitToStopUsing());
        }
        if (hackTerminalManager) {
            hackTerminalManager->moveHackTerminal(false);
            hackingTerminal = false;
        }
        if (disableCodeScreenAfterUnlock) {
            if (codeScreen) codeScreen->setActive(false);
            if (unlockedScreen) unlockedScreen->setActive(true);
        }
        if (useEventOnDeviceUnlocked) eventOnDeviceUnlocked();
    } else {
        if (setLockedStateTextEnabled && stateText) stateText->setText(lockedStateString);
        unlocked = false;
        locked = true;
        if (useEventOnDeviceLocked) eventOnDeviceLocked();
    }
}

Routine accessTerminal::waitToStopUsing()
{
    co_await Wait::seconds(waitDelayAfterUnlock);
    if (deviceManager) deviceManager->stopUsindDevice();
    // activateTerminal toggles, so it may run only while the terminal is still in use; otherwise
    // it would switch it back on.
    if (usingDevice) activateTerminal();
}

void accessTerminal::unlockAccessTerminal()
{
    if (currectCode) currectCode->setText("");
    // Poses as one key short of a full attempt, so that a single checkNumber call with the whole
    // code completes it. For "4071" the count goes from 3 to 4 and the cleared text becomes
    // "4071", which matches.
    totalKeysPressed = length - 1;
    checkNumber(code);
}

void accessTerminal::showPasswordOnHackPanel()
{
    if (hackTerminalManager) hackTerminalManager->setTextContent(code);
}

void accessTerminal::activateHackButton()
{
    if (hackActiveButton) hackActiveButton->setActive(true);
}

// Only the two ends of the scrollbar act, 0 locking and 1 unlocking the device; positions between
// do nothing. The terminal's own unlocked and locked flags are not changed here.
void accessTerminal::setLockState(Ref<Scrollbar> info)
{
    if (!info || !deviceManager) return;
    if (info->value() == 0) {
        deviceManager->lockObject();
        if (info->value() != 0) info->setValue(0);
    } else if (info->value() == 1) {
        deviceManager->unlockObject();
        if (info->value() != 1) info->setValue(1);
    }
}

void accessTerminal::setNewCode(std::string newCode)
{
    code = std::move(newCode);
    // length has to follow the code, because checkNumber uses it to tell when an attempt is
    // complete.
    length = static_cast<int>(code.size());
    if (currectCode) currectCode->setText(zeros(length));
}

}
