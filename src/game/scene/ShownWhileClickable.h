#pragma once
#include "game/scene/ShownWhile.h"

namespace Torvane {

class menuPause;

/// Shows a button, such as the level's Pause button, only while the player can press it: never under the touch
/// controls, which have a button of their own for it, so that a phone shows one of each, and on a desktop only while
/// the cursor is free for buttons, as it is not while the view turns with the mouse. Everything that would show or hide
/// the button calls `setShown` in place of activating it; the button then comes and goes with the cursor by itself.
/// The driver's list of his vehicle's controls covers it, on either device: it frees the cursor and takes a phone's
/// touch controls away, which would otherwise bring the button out over the list's corner.
class ShownWhileClickable : public ShownWhile {
public:
    Ref<menuPause> pauseManager;  ///< The player's; found on the main player when left empty.

    /// Whether the button is wanted on the screen; it shows only while it can be pressed as well.
    void setShown(bool state);
    bool isWanted() const { return wanted; }

protected:
    /// Again after the timed calls, which run after the frame's updates: a panel that one of them closes, such as the
    /// objective popup that closes by itself, takes the cursor back before the frame is drawn.
    void onLateUpdate() override { apply(); }
    bool shownNow() override { return wanted && clickable(); }

private:
    bool usingTouchControls();
    bool vehicleControlsOpen();
    bool clickable();

    bool wanted = false;
};

}
