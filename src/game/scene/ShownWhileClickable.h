#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class menuPause;

/// Shows a button, such as the level's Pause button, only while the player can press it: never under the touch
/// controls, which have a button of their own for it, so that a phone shows one of each, and on a desktop only while
/// the cursor is free for buttons, as it is not while the view turns with the mouse. Everything that would show or hide
/// the button calls `setShown` in place of activating it; the button then comes and goes with the cursor by itself. It
/// sits on the button's parent, so that it goes on watching while the button is hidden.
class ShownWhileClickable : public Component {
public:
    Ref<SceneObject> button;  ///< What is shown and hidden.
    Ref<menuPause> pauseManager;  ///< The player's; found on the main player when left empty.

    /// Whether the button is wanted on the screen; it shows only while it can be pressed as well.
    void setShown(bool state);
    bool isWanted() const { return wanted; }

protected:
    void onUpdate() override;
    /// Again after the timed calls, which run after the frame's updates: a panel that one of them closes, such as the
    /// objective popup that closes by itself, takes the cursor back before the frame is drawn.
    void onLateUpdate() override;

private:
    bool usingTouchControls();
    bool clickable();
    void apply();

    bool wanted = false;
};

}
