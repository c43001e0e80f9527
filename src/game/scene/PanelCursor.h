#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class menuPause;

/// Frees the cursor and holds the player and the camera while the panel that it sits on is shown, as the player's own
/// menus do, so that the panel's buttons can be pressed with the mouse or a gamepad's cursor. Panels shown together
/// give the cursor back only when the last one closes.
class PanelCursor : public Component {
public:
    Ref<menuPause> pauseManager;  ///< The player's; found on the main player when left empty.

protected:
    void onEnable() override;
    void onUpdate() override;
    void onDisable() override;

private:
    static bool anotherHolds(const PanelCursor& closing);
    void hold();

    bool waiting = false;  ///< Shown, and to be held at the next update.
    bool holding = false;
};

}
