#pragma once
#include "core/audio/AudioElement.h"

namespace Torvane {

class electronicDevice;
class examineObjectSystem;
class padlockSystemPlayerManagement;
class playerInputManager;

/// A combination lock with number wheels, turned while the lock is examined close up: when the wheels read the
/// combination it opens, stops being usable and ends the use.
class padlockSystem : public Component {
public:
    struct wheelInfo {
        std::string name;
        int currentNumber = 0;
        Ref<Transform> wheelTransform;  ///< Also the widget that is touched.
        bool wheelRotating = false;
    };

    List<Shared<wheelInfo>> wheels;  ///< Left to right.
    std::string correctCode;  ///< Every wheel's number in decimal, one after another.
    int numbersPerWheel = 0;  ///< Digits on each wheel, from 0; 360 degrees are shared among them.
    float rotateWheelSpeed = 0;  ///< A wheel's turn to the next number takes 1/this seconds; 0 or less: at once.
    float waitDelayAfterUnlock = 0;  ///< Seconds after it opens before the view goes back to the player.
    bool allowToUseKeyboard = false;
    bool allowKeyboardControls = false;
    bool useMouseWheelToRotateActive = true;
    bool useSwipeToRotateWheels = false;
    float minSwipeDist = 0;  ///< Pixels a swipe must cover to turn a wheel.
    bool useSwipeAndClickForWheels = false;
    bool useEventsOnUnlock = false;
    Event<> eventOnUnlock;
    bool callEventsAfterActivateUnlock = false;
    Ref<SceneObject> resetButton;
    Ref<SceneObject> resolveButton;
    Ref<AudioClip> corretPassSound;
    AudioElement corretPassAudioElement;
    Ref<AudioClip> keyPressSound;
    AudioElement keyPressAudioElement;
    Ref<AudioSource> audioSource;
    Ref<Transform> currentWheelMark;
    Vec3 currentWheelMarkOffset;  ///< Metres from the chosen wheel to the mark, in the mark's parent's space.
    Ref<electronicDevice> deviceManager;
    Ref<examineObjectSystem> examineObjectManager;

    // State
    bool usingDevice = false;
    bool unlocked = false;
    std::string currentCodeOnWheels;
    float anglePerWheel = 0;
    int currentWheelIndex = 0;
    Shared<wheelInfo> currentWheelInfo;
    int currentWheelRotationDirection = 1;
    bool touching = false;
    Vec2 swipeStartPos;
    Vec2 swipeFinalPos;
    bool resetingPadlock = false;
    bool pressingHorizontalRight = false;
    bool pressingHorizontalLeft = false;
    Vec2 axisValues;
    bool touchPlatform = false;
    Ref<SceneObject> currentCaptured;
    Ref<SceneObject> currentPlayer;
    Ref<playerInputManager> playerInput;
    Ref<padlockSystemPlayerManagement> currentPadlockSystemPlayerManagement;

    void activatePadlock();
    void setNextNumber();
    void setPreviousNumber();
    void resetPadLock();
    void setCorrectCode();
    void inputRotateWheel(bool directionUp);
    void checkNumber(Shared<wheelInfo> wheel, int wheelNumber);
    void checkNumberByKeyboard(int number);
    void setCurrentWheelIndex(int amount);
    void changeExamineObjectState(bool state);
    void checkRotateWheel(int direction, Shared<wheelInfo> wheel, int number);
    void setLockedState(bool state);

protected:
    void onStart() override;
    void onUpdate() override;

private:
    void stepSelectedWheel(int direction);
    void stepWheel(int direction, Shared<wheelInfo> wheel);
    bool isPartOfLock(Ref<SceneObject> widget) const;
    Routine rotateWheel(Shared<wheelInfo> wheel, int number);
    Routine waitToStopUsing();
    List<WidgetHit> captureRaycastResults;
};

}
