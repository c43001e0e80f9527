#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class GamePlayManager;
class menuPause;

/// Puts the level's pause panel up as the player leaves the app, so that he comes back to a stopped game and not to a
/// fight that went on without him, or to an advertisement over one. A phone's app gets no time in the background in
/// any case; the panel keeps it stopped until he resumes. Only a level in play is paused: not one whose time stands
/// still already (a menu, a tutorial step, the panel itself), nor one won, being left, or lost behind the death menu.
class PausedWhileAway : public Component {
public:
    Ref<GamePlayManager> game;  ///< The level controller; the running one when left empty.
    Ref<menuPause> pauseManager;  ///< The player's; found on the main player when left empty.
    Event<> eventOnPause;  ///< What the level's own Pause button does.

    /// Whether leaving now would pause the level.
    bool levelInPlay();

protected:
    void onApplicationFocus(bool focused) override;
};

}
