#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// An on-screen button of the action map, which reads its three flags.
class touchButtonListener : public Component {
public:
    // Settings
    Ref<Graphic> buttonIcon;
    bool changeColorOnPress = false;
    Color releaseColor;
    Color pressColor;
    /// A second, the share of the way that the icon's colour follows a press or release; 0 or less: no fade.
    float colorChangeSpeed = 0;
    bool useCurrentColorForRelease = false;  ///< Fade back to the colour that the icon started with.

    // State
    bool pressedDown = false;  ///< From a press until game time moves on.
    bool pressedUp = false;  ///< The same after a release.
    bool pressed = false;
    bool buttonColorVisible = true;
    int currentFingerId = 0;
    Color currentColorForRelease;
    bool touchPlatform = false;

    /// Fades to the press colour (true) or back.
    void changeColor(bool state);
    /// Records the finger that is just beginning.
    void checkTouchID();
    int getCurrentFingerId() const { return currentFingerId; }
    /// An invisible button goes on working.
    void setButtonColorVisibleState(bool state);
    /// Takes the graphic of its own object as the icon.
    void setButtonIconComponent();

protected:
    void onStart() override;
    void onDisable() override;
    void onPointerDown(const PointerEvent& event) override;
    void onPointerUp(const PointerEvent& event) override;

private:
    Routine clearSoon(bool touchButtonListener::*flag);
    Routine fadeTo(Color target);
    Color restingColor() const;

    RoutineHandle colorTransition;
};

}
