#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// A power that freezes every computer-controlled character of the scene, or only those hostile to the player's
/// faction, and lets them go again. A freeze of higher priority from elsewhere keeps its characters frozen.
class slowDownAllAIOnSceneSystem : public Component {
public:
    // Settings
    bool slowDownEnabled = true;
    std::string playerFactionName = "Player";  ///< Whose enemies the enemies-only freeze holds.
    bool slowDownOnlyEnemies = false;
    int pauseCharacterPriority = 1;  ///< The pause's priority: a request with a lower number cannot lift it.
    Event<> eventOnStart;
    Event<> eventOnEnd;

    // State
    bool slowDownActive = false;

    void setSlowDownState(bool state);
    void toggleSlowDownState() { setSlowDownState(!slowDownActive); }
};

}
