#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class inputManager;
class playerInputManager;

/// Fires an event for each step of a two-finger pinch, unless a touch button or stick is held. With a mouse, a right
/// click plants the second finger and the left button is the first.
class touchScreenPinchSystem : public Component {
public:
    // Settings
    bool pinchEnabled = true;
    float minDistanceToUpdatePinch = 5;  ///< Pixels for one step.
    Event<> eventOnPinchIn;  ///< The fingers came closer.
    Event<> eventOnPinchOut;
    Ref<inputManager> input;  ///< Found in the scene when not set.
    Ref<playerInputManager> playerInput;

    // State
    bool touchPlatform = false;
    bool inputLocated = false;
    bool firstMouseTouchActive = false;
    bool secondaryMouseTouchActive = false;
    int currentNumberOfTouchButtonsPressed = 0;
    Touch firstTouch;
    Touch secondTouch;
    float initialDistance = 0;  ///< At the start of the pinch or at its last step; 0 for no pinch.
    float currentDistance = 0;
    float distanceDifference = 0;

    void updateTouchPinchScreen();

protected:
    void onStart() override;
    void onUpdate() override;

private:
    void toggleSecondMouseFinger();
    void readFingers();
    bool isPinching() const;
    float fingerDistance() const;
};

}
