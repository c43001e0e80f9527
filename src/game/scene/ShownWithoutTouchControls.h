#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class menuPause;

/// Keeps an object that the touch controls have a button of their own for, such as the level's Pause button, off the
/// screen while they are in use, so that a phone shows one of each. Everything that would show or hide the object
/// calls `setShown` in place of activating it; while the touch controls are on, a call to show it leaves it hidden,
/// and a switch to them in play hides it. A switch back shows it at the next call, as the pause menu that makes the
/// switch closes.
class ShownWithoutTouchControls : public Component {
public:
    Ref<menuPause> pauseManager;  ///< The player's; found on the main player when left empty.

    void setShown(bool state);

protected:
    void onUpdate() override;

private:
    bool usingTouchControls();
};

}
