#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// Asks for a tutorial by name, with a word appended, when its event is wired.
class tutorialActivatorSystem : public Component {
public:
    // Settings
    bool tutorialEnabled = true;  ///< Off on a vehicle that the character becomes, so that its tutorial stays away.
    std::string tutorialName;
    std::string extraString = "Controls";

    // State
    Ref<SceneObject> currentPlayer;
};

}
