#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class moveCameraToDevice;
class playerInputManager;

/// The hack mini-game on a panel that slides out of a terminal: enter the row of directions shown, by arrows, stick
/// or swipes, before the timer bar fills.
class hackTerminal : public Component {
public:
    bool resetAfterIncorrectHack = false;  ///< After a failure the camera returns at once.
    float timerSpeed = 10;  ///< Bar units a second that the time bar fills; when it is full the hack fails.
    float typeTime = 0;  ///< Seconds the typing effect takes for a whole message.
    float minSwipeDist = 50;
    std::string hackingAnimation;  ///< Played backward to open the HUD, forward to close it.
    Ref<SceneObject> electronicDeviceObject;  ///< Carries the device adapter whose user plays.
    Ref<Transform> hackTerminalTargetTransform;
    List<Ref<Texture>> icons;  ///< Left, right, up, down.
    Event<> correctHackedlyFunction;
    Event<> incorrectlyHackedFunction;
    Ref<SceneObject> hackHud;
    Ref<SceneObject> hackText;
    Ref<SceneObject> content;
    Ref<SceneObject> objectToHack;  ///< The access terminal, for the "#" of its code.
    Ref<Image> backGround;
    Ref<Text> currentPasswordText;
    Color hackedColor;
    Ref<Slider> timeSlider;
    bool showGizmo = false;

    // State
    List<int> order;
    List<Ref<RawImage>> iconsImage;
    int currentButtonIndex = 0;
    float hackTimer = 0;
    bool checkHackState = false;
    bool usingPanel = false;
    bool hacked = false;
    bool setSliderToZero = false;
    bool disableHud = false;
    bool changeColor = false;
    bool hackTextComplete = true;
    std::string finalText;
    int j = 0;
    float typeRate = 0;
    float time = 0;
    float characterTime = 0;
    float characterChangeRate = 0.1f;
    std::string randomCharacter;
    Color alpha;
    bool swiping = false;
    Vec2 swipeStartPos;
    Vec2 swipeFinalPos;
    bool keyPressed = false;
    bool touchPlatform = false;
    bool hackTerminalOpened = false;
    bool panelClosed = false;
    bool hackTerminalMoving = false;
    Vec3 originalHackTerminalPosition;
    Quat originalHackTerminalRotation;
    Vec3 hackTerminalTargetPosition;
    Quat hackTerminaTargetRotation;
    Ref<ClipPlayer> hackHudAnimation;
    Ref<moveCameraToDevice> cameraMovementManager;
    Ref<playerInputManager> playerInput;

    void activeHack();
    void stopHacking();
    void checkButton(int pressedButton);
    void moveHackTerminal(bool state);
    void disableHack(bool state);
    void setTextContent(std::string textContent);
    void hasMoveCameraToDevice();
    void setHackText(std::string text);

protected:
    void onStart() override;
    void onUpdate() override;

private:
    void resetHack(bool returnCameraLater);
    /// True when a direction was entered, which ends the frame's update.
    bool readInput();
    void typeText();
    Ref<Text> hackTextWidget() const;
    Routine slideHackTerminal(Vec3 targetPosition, Quat targetRotation);
    RoutineHandle slideRoutine;
    List<Touch> touches;
};

}
