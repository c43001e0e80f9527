#pragma once
#include "core/audio/AudioElement.h"

namespace Torvane {

class electronicDevice;
class gameManager;
class hackTerminal;

/// A keypad terminal: while it is used, the keys on its screen (and the number keys, if allowed) type digits, and the
/// code unlocks it, or locks it again. A hack panel can stand in for the code.
class accessTerminal : public Component {
public:
    std::string code;  ///< Digits; its length makes an attempt.
    LayerMask layer;  ///< Of the pointer's ray over the screen.
    Color unlockedColor;
    Color lockedColor;
    bool allowToUseKeyboard = false;
    bool useMoveCameraToDevice = false;  ///< The hack panel's camera mover is a second one.
    bool unlockThisTerminal = false;  ///< An unlock changes only the terminal.
    bool disableCodeScreenAfterUnlock = false;
    float waitDelayAfterUnlock = 0;  ///< Seconds of game time before the use ends.
    bool setLockedStateTextEnabled = true;
    bool allowToToggleLockedState = false;  ///< The code locks an unlocked terminal again.
    std::string backgroundPanelName = "terminal";
    std::string unlockedStateString = "Unlocked";
    std::string lockedStateString = "Locked";
    Ref<AudioClip> wrongPassSound;
    AudioElement wrongPassAudioElement;
    Ref<AudioClip> corretPassSound;
    AudioElement corretPassAudioElement;
    Ref<AudioClip> keyPressSound;
    AudioElement keyPressAudioElement;
    Ref<AudioSource> audioSource;
    bool useEventOnDeviceUnlocked = false;
    Event<> eventOnDeviceUnlocked;
    bool useEventOnDeviceLocked = false;
    Event<> eventOnDeviceLocked;
    Ref<RectTransform> pointer;
    Ref<SceneObject> keys;  ///< Parent of the key images, named by digit.
    Ref<Text> currectCode;
    Ref<Text> stateText;
    Ref<Image> wallPaper;
    Ref<SceneObject> hackPanel;
    Ref<SceneObject> hackActiveButton;
    Ref<SceneObject> codeScreen;
    Ref<SceneObject> unlockedScreen;
    Ref<electronicDevice> deviceManager;

    // State
    bool usingDevice = false;
    bool unlocked = false;
    bool locked = false;
    List<Ref<Image>> keysList;
    bool keysInitialized = false;
    int totalKeysPressed = 0;
    int length = 0;
    bool changedColor = false;
    bool checkPressedButton = false;
    bool touchPlatform = false;
    Ref<SceneObject> currentCaptured;
    Ref<SceneObject> currentPlayer;
    Ref<Camera> mainCamera;
    Ref<gameManager> mainGameManager;
    bool hackingTerminal = false;
    Ref<hackTerminal> hackTerminalManager;

    void activateTerminal();
    void enableTerminal();
    void disableTerminal();
    void setLockedState(bool state);
    void unlockAccessTerminal();
    void showPasswordOnHackPanel();
    void activateHackButton();
    void pressButtonOnScreen() { checkPressedButton = true; }
    void setLockState(Ref<Scrollbar> info);
    void setNewCode(std::string newCode);
    void checkButton(Ref<SceneObject> button);
    void checkNumber(std::string numberString);

protected:
    void onStart() override;

private:
    void setUpKeys();
    void takeCurrentUser();
    void readInput();
    void fadeColors();
    Routine updateTerminal();
    Routine waitToStopUsing();
    RoutineHandle updateRoutine;
    List<WidgetHit> captureRaycastResults;
};

}
