#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class Button;
class menuPause;

/// Frees the cursor and holds the player and the camera while the panel that it sits on is shown, as the player's own
/// menus do, so that the panel's buttons can be pressed with the mouse or a gamepad's cursor. Panels shown together
/// give the cursor back only when the last one closes.
class PanelCursor : public Component {
public:
    Ref<menuPause> pauseManager;  ///< The player's; found on the main player when left empty.
    /// The button that a gamepad's B presses while the panel is shown, as B steps back out of the player's menus:
    /// the pause panel's Resume. None leaves B to the player's menus alone.
    Ref<Button> backButton;
    /// The panel stops time while it is shown, as the pause panel does; the pause menu, opened over it, starts time
    /// again as it shuts, and `gameResumed` stops it again.
    bool stopsTime = false;

    /// The player's "Menu Back" action.
    void inputMenuBack();
    /// The pause menu let the game go on.
    void gameResumed();

protected:
    void onEnable() override;
    void onUpdate() override;
    void onDisable() override;

private:
    static bool anotherHolds(const PanelCursor& closing);
    void hold();

    bool waiting = false;  ///< Shown, and to be held at the next update.
    bool holding = false;
    /// The pause or the death menu, or another panel shown after this one, lay over the panel at the last update: the
    /// press that shuts it is not the panel's.
    bool covered = false;
    int heldFrame = -1;  ///< When it took the cursor: of two panels, the one shown later lies over the other.
    bool shownUnderAnother() const;
};

}
