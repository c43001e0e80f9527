#pragma once
#include "game/scene/ShownWhile.h"

namespace Torvane {

class menuPause;

/// Shows the on-screen sticks only while the player plays by touch: on a phone, or on a desktop once its controls are
/// switched to touch. The sticks come and go inside it as the player's input asks, and some of those calls, such as a
/// conversation's giving them back as it closes, wake them whatever the controls; on a desktop played by keys and mouse
/// they then stay unseen.
class ShownWhileTouchControls : public ShownWhile {
public:
    Ref<menuPause> pauseManager;  ///< The player's; found on the main player when left empty.

protected:
    bool shownNow() override;
};

}
