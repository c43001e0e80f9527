#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// An on-screen stick, whose value is the finger's offset from its base; or a pad, whose value is the finger's
/// movement in this frame. It works in pixels, so it belongs on an overlay canvas.
class touchJoystick : public Component {
public:
    // Settings
    float dragDistance = 1;  ///< The pixels that make a value of 1.
    bool snapsToFinger = true;  ///< The base jumps to where a touch begins.
    bool hideOnRelease = false;
    bool showJoystick = false;
    bool touchPad = false;
    float touchPadHorizontalExtraValue = 1;
    float touchPadVerticalExtraValue = 1;  ///< Times the pad's vertical value.

    // Settings: the two images
    Ref<SceneObject> stickBase;
    Ref<SceneObject> stick;
    Ref<RectTransform> baseRectTransform;
    Ref<RectTransform> stickRectTransform;
    Ref<Graphic> baseRenderer;
    Ref<Graphic> stickRenderer;
    bool useChaneColor = false;
    float changeColorSpeed = 0;  ///< A second, the share of the way that the images' colours follow a touch or release.
    Color regularBaseColor;
    Color regularStickColor;
    Color pressedBaseColor;
    Color pressedStickColor;

    // State
    Vec2 currentAxisValue;
    bool touching = false;
    bool hoveringJoystick = false;
    int currentFingerId = 0;  ///< -1 after a release.
    Vec2 currentTouchPosition;  ///< Where the touch began.
    Vec3 previousPosition;  ///< Where a pad's finger was in the last frame.
    Touch currentPressedTouch;  ///< The finger holding the stick this frame; id 666 when it was not found.
    Vec3 globalTouchPosition;  ///< Where that finger is this frame.
    Vec3 differenceVector;  ///< The stick's offset from the base, at most the radius.
    Vec3 difference;  ///< A pad's finger's move since the last frame.
    Vec2 originalStickPosition;
    Vec2 originalBasePosition;
    bool touchPlatform = false;

    // State: colours
    bool buttonColorVisible = true;
    bool touchingPreviously = false;
    bool adjustinColors = false;
    bool firstTouchActive = false;
    Color currentBaseColor;
    Color currentStickColor;

    /// Whether the game runs on a phone or tablet.
    static bool checkTouchPlatform();
    /// The mouse as finger 11. Its phase is `Moved` in every frame without a press or release, held or not.
    static Touch convertMouseIntoFinger();
    /// How many fingers there are to scan; off a touch platform the mouse is one.
    static int fingerCount();
    static Touch finger(int index);

    /// For the pointer events of the stick's area: with true, a finger that is just beginning takes the stick.
    void setHoverState(bool state);
    Vec2 GetAxis() const { return currentAxisValue; }
    /// -1, 0 or 1 on each side.
    Vec2 getRawAxis() const;
    bool touchJoystickIsPressed() const { return touching; }

    void setTouchPadState(bool state) { touchPad = state; }
    void setSnapsToFingerState(bool state) { snapsToFinger = state; }
    void setHideOnReleaseState(bool state) { hideOnRelease = state; }
    void setShowJoystickState(bool state);
    /// An invisible stick goes on working.
    void setJoystickColorVisibleState(bool state);
    void setSticksState(bool stickBaseState, bool stickState);

    void fingerTouching(bool state);
    void resetJoystickPosition();
    void moveJoystick();
    void setJoystickColors();

protected:
    void onStart() override;
    void onUpdate() override;
    void onDisable() override;

private:
    std::optional<Touch> findBeginningFinger() const;
    bool findHoldingFinger();
    Vec2 perRadius(Vec2 offset) const;
    void release();
};

}
