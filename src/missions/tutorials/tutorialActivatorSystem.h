#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// Asks for a tutorial by name from a designer's event: its name and a word after it, so that "Jump" asks for
/// "Jump Controls".
class tutorialActivatorSystem : public Component {
public:
    bool tutorialEnabled = true;
    std::string tutorialName;
    std::string extraString = "Controls";  ///< Left out when empty.
    Ref<SceneObject> currentPlayer;

    /// The scene's first player tutorial component takes the request, whoever is passed.
    void activateTutorial(Ref<SceneObject> newPlayer);
    void setTutorialEnabledState(bool state) { tutorialEnabled = state; }
};

}
