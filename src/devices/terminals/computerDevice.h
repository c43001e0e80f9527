/*
 * Declares the password computer's settings, scene references and running state. The key names are
 * settings compared with lower-cased input, so they have to be lower case themselves. Two separate
 * flags describe the lock: locked says whether a password is asked for, and unlocked records that
 * access was given.
 */
#pragma once
#include "core/audio/AudioElement.h"

namespace Torvane {

class electronicDevice;
class inputManager;
class usingDevicesSystem;

/// A computer whose screen asks for a password, typed on its on-screen keyboard or, if allowed, on the keyboard;
/// the right one unlocks it.
class computerDevice : public Component {
public:
    // Not cleared by a right password, so it keeps telling how the computer was set up.
    bool locked = false;
    std::string code;  ///< Compared exactly, case and all.
    Color unlockedColor;
    // Typed characters the text may hold before it starts to shift.
    int numberLetterToStartToMovePasswordText = 0;
    float passwordTextMoveDistacePerLetter = 0;
    bool allowToUseKeyboard = false;
    bool disableUseDeviceActionButton = false;  ///< Typing cannot end the use.
    List<std::string> allowedKeysList;  ///< Lower-case key names.
    std::string passwordText = "Password";
    std::string unlockedText = "Unlocked";
    std::string leftShiftKey = "leftshift";
    // Looked for anywhere in a key's name, not only at its start.
    std::string numberKey = "alpha";
    std::string spaceKey = "space";
    std::string deleteKey = "delete";
    std::string backSpaceKey = "backspace";
    std::string enterKey = "enter";
    std::string returnKey = "return";
    std::string capsLockKey = "capslock";
    Ref<AudioClip> wrongPassSound;
    AudioElement wrongPassAudioElement;
    Ref<AudioClip> corretPassSound;
    AudioElement corretPassAudioElement;
    Ref<AudioClip> keyPressSound;
    AudioElement keyPressAudioElement;
    Ref<AudioSource> audioSource;
    bool useEventOnComputerUnlocked = false;
    Event<> eventOnComputerUnlocked;
    Ref<SceneObject> keyboard;  ///< Parent of the key images, named by key.
    Ref<Text> currentCode;
    Ref<Text> stateText;
    Ref<SceneObject> computerLockedContent;
    Ref<SceneObject> computerUnlockedContent;
    Ref<Image> wallPaper;
    bool showDebugPrint = false;
    bool printKeysPressed = false;
    Ref<electronicDevice> deviceManager;
    Ref<inputManager> input;

    // State
    bool usingDevice = false;
    bool unlocked = false;
    List<Ref<Image>> keysList;
    int totalKeysPressed = 0;
    bool letterAdded = false;
    // Shared by caps lock and left shift, so shift gives lower case while caps lock is on.
    bool capsLockActivated = false;
    // May be set before the unlock; it then waits until access is given and the fade is done.
    bool changeScreen = false;
    bool changedColor = false;
    bool touchPlatform = false;
    Ref<SceneObject> currentCaptured;
    std::string currentKeyPressed;
    std::string originalKeyPressed;
    Vec3 originalCurrentCodePosition;
    Ref<RectTransform> currentCodeRectTransform;
    Ref<SceneObject> currentPlayer;
    Ref<usingDevicesSystem> usingDevicesManager;
    // Time of the latest switch-on, not of the latest key.
    float lastTimeComputerActive = 0;

    void activateComputer();
    void checkKeyPressed(std::string keyPressed);
    void checkButton(Ref<SceneObject> button);
    void enableAccessToCompturer();
    // Gives no access by itself: without unlocked being set, onUpdate does not act on the request.
    void unlockComputer() { changeScreen = true; }
    void unlockComputerWithUsb();

protected:
    void onStart() override;
    void onUpdate() override;

private:
    void playSound(const AudioElement& clipToPlay);
    List<WidgetHit> captureRaycastResults;
};

}
