/*
 * Links one character to the switching of control: its input method sends requests to
 * playerCharactersManager, which in turn raises the events here as the character changes role.
 */
#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class friendListManager;
class playerCharactersManager;
class playerController;

/// A character's side of switching control between companions.
class switchCompanionSystem : public Component {
public:
    bool switchCompanionEnabled = true;
    Event<> eventToSetCharacterAsAI;
    Event<> eventToSetCharacterAsPlayer;
    // While this is empty, switch input is ignored.
    Ref<playerController> playerControllerManager;
    Ref<playerCharactersManager> mainPlayerCharactersManager;  ///< The scene's when empty.
    Ref<friendListManager> mainfriendListManager;

    void inputSwitchToNextCharacter();
    void activateEventToSetCharacterAsPlayer() { eventToSetCharacterAsPlayer(); }
    void activateEventToSetCharacterAsAI() { eventToSetCharacterAsAI(); }
};

}
