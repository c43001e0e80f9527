/*
 * Takes a password from touches on key images or from the keyboard and unlocks the computer when
 * it matches. Both sources end in checkKeyPressed, which edits the displayed text and, on enter or
 * return, compares it with the code. The displayed text is itself the typing buffer, so there is
 * no second copy to keep in step. Once enableAccessToCompturer sets unlocked, onUpdate stops
 * reading keys, fades the screen and then, if changeScreen was requested, swaps the locked content
 * for the unlocked one.
 */
#include "devices/terminals/computerDevice.h"

#include "character/playerComponentsManager.h"
#include "core/audio/AudioPlayer.h"
#include "devices/interaction/electronicDevice.h"
#include "devices/interaction/usingDevicesSystem.h"
#include "devices/internal/deviceScreens.h"
#include "input/actions/inputManager.h"
#include "input/touch/touchJoystick.h"

namespace Torvane {

void computerDevice::onStart()
{
    if (keyboard) keysList = keyboard->getComponentsInChildren<Image>(Inactive::include);
    if (!locked) {
        if (computerLockedContent) computerLockedContent->setActive(false);
        if (computerUnlockedContent) computerUnlockedContent->setActive(true);
    }
    if (!audioSource) audioSource = getComponent<AudioSource>();
    wrongPassAudioElement.adopt(wrongPassSound, audioSource);
    corretPassAudioElement.adopt(corretPassSound, audioSource);
    keyPressAudioElement.adopt(keyPressSound, audioSource);
    if (!deviceManager) deviceManager = getComponent<electronicDevice>();
    if (!input) input = findInScene<inputManager>();
    touchPlatform = touchJoystick::checkTouchPlatform();
    if (currentCode) {
        currentCodeRectTransform = currentCode->transform().as<RectTransform>();
        // Kept so that a wrong password can undo the shifts made while typing.
        if (currentCodeRectTransform) originalCurrentCodePosition = currentCodeRectTransform->localPosition();
    }
}

void computerDevice::activateComputer()
{
    usingDevice = !usingDevice;
    if (disableUseDeviceActionButton) {
        if (!usingDevicesManager && deviceManager) {
            currentPlayer = deviceManager->getCurrentPlayer();
            if (currentPlayer)
                if (const auto components = currentPlayer->getComponent<playerComponentsManager>())
                    usingDevicesManager = components->getUsingDevicesSystem();
        }
        if (usingDevicesManager) usingDevicesManager->setUseDeviceButtonEnabledState(!usingDevice);
    }
    if (usingDevice) lastTimeComputerActive = Time::now();
}

void computerDevice::onUpdate()
{
    if (!unlocked) {
        // A computer with locked off already shows its unlocked content from onStart, so it takes
        // no password.
        if (!usingDevice || !locked) return;
        const int fingers = touchJoystick::fingerCount();
        for (int i = 0; i < fingers; i++) {
            const Touch touch = touchJoystick::finger(i);
            Widgets::raycast(touch.position, captureRaycastResults);
            for (const WidgetHit& hit : captureRaycastResults) {
                currentCaptured = hit.object;
                if (touch.phase == TouchPhase::Began) checkButton(hit.object);
            }
        }
        // Keyboard input waits 0.3 seconds after activation, so a key pressed to start the use is
        // not typed into the password.
        if (Time::now() > lastTimeComputerActive + 0.3f && allowToUseKeyboard && input) {
            const std::string pressed = input->getKeyPressed(inputManager::buttonType::getKeyDown, false);
            if (!pressed.empty()) checkKeyPressed(pressed);
            const std::string released = input->getKeyPressed(inputManager::buttonType::getKeyUp, false);
            // Releasing left shift flips the case again. If the allowed list holds that key, its
            // press has flipped it in checkKeyPressed, so capitals last while it is held.
            if (!released.empty() && Strings::lower(released) == leftShiftKey) capsLockActivated = !capsLockActivated;
        }
        return;
    }

    if (!changedColor) {
        if (deviceScreens::fadeScreen(wallPaper, stateText, unlockedColor)) changedColor = true;
    } else if (changeScreen) {
        if (computerLockedContent) computerLockedContent->setActive(false);
        if (computerUnlockedContent) computerUnlockedContent->setActive(true);
        changeScreen = false;
    }
}

void computerDevice::checkButton(Ref<SceneObject> button)
{
    if (!button) return;
    if (const auto image = button->getComponent<Image>(); image && keysList.contains(image))
        checkKeyPressed(button->name());
}

void computerDevice::checkKeyPressed(std::string keyPressed)
{
    originalKeyPressed = keyPressed;
    currentKeyPressed = Strings::lower(keyPressed);
    if (!allowedKeysList.contains(currentKeyPressed) || !currentCode) return;

    letterAdded = true;
    if (showDebugPrint && printKeysPressed) Log::info("computerDevice: key {}", currentKeyPressed);
    // A count of 0 means the display may still hold the prompt, which must not become part of the
    // password.
    if (totalKeysPressed == 0) currentCode->setText("");

    std::string key = currentKeyPressed;
    // Number keys arrive by name, and only the last character is kept: "alpha7" becomes "7".
    if (key.find(numberKey) != std::string::npos && !key.empty()) key = key.substr(key.size() - 1);

    std::string typed = currentCode->text();
    bool submit = false;
    if (key == spaceKey) {
        typed += ' ';
    } else if (key == deleteKey || key == backSpaceKey) {
        if (!typed.empty()) typed.pop_back();
        letterAdded = false;
    } else if (key == enterKey || key == returnKey) {
        submit = true;
    } else if (key == capsLockKey || key == leftShiftKey) {
        capsLockActivated = !capsLockActivated;
        // Leaves before the key sound and the count, since a change of case types nothing.
        return;
    } else {
        typed += capsLockActivated ? Strings::upper(key) : Strings::lower(key);
    }
    currentCode->setText(typed);
    // Taken from the text instead of counted up, so deletions and key names of several letters
    // stay right.
    totalKeysPressed = static_cast<int>(typed.size());
    playSound(keyPressAudioElement);

    if (submit) {
        if (typed == code) {
            enableAccessToCompturer();
        } else {
            playSound(wrongPassAudioElement);
            currentCode->setText(passwordText);
            // Makes the next accepted key clear the prompt just put back.
            totalKeysPressed = 0;
            if (currentCodeRectTransform) currentCodeRectTransform->setLocalPosition(originalCurrentCodePosition);
        }
        return;
    }
    if (totalKeysPressed > numberLetterToStartToMovePasswordText && currentCodeRectTransform) {
        // With a threshold of 10 and a distance of 5, typing the 11th character moves the text by
        // -5 along x and the 12th by another -5.
        const float shift = letterAdded ? -passwordTextMoveDistacePerLetter : passwordTextMoveDistacePerLetter;
        currentCodeRectTransform->setLocalPosition(currentCodeRectTransform->localPosition() + Vec3(shift, 0, 0));
    }
}

void computerDevice::enableAccessToCompturer()
{
    playSound(corretPassAudioElement);
    if (stateText) stateText->setText(unlockedText);
    // From here on onUpdate takes its unlocked branch. The content swap is not requested here;
    // that is left to unlockComputer or unlockComputerWithUsb.
    unlocked = true;
    if (deviceManager) deviceManager->unlockObject();
    if (useEventOnComputerUnlocked) eventOnComputerUnlocked();
}

void computerDevice::unlockComputerWithUsb()
{
    changeScreen = true;
    enableAccessToCompturer();
}

void computerDevice::playSound(const AudioElement& clipToPlay)
{
    if (!clipToPlay.clip) return;
    AudioElement element = clipToPlay;
    AudioPlayer::PlayOneShot(element, object(), 1);
}

}
