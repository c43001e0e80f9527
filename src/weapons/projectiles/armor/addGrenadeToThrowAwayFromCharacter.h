#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class projectileSystem;

/// Lets the player pick up a grenade that landed nearby and throw it away again, through the grenade ability.
class addGrenadeToThrowAwayFromCharacter : public Component {
public:
    bool checkGrenadeOnCharacterEnabled = true;
    std::string throwGrenadeAbilityName = "Throw Grenade";
    std::string messagePanelName = "Return Grenade";
    bool setThrowGrenadeAbilityAutomatically = true;
    Ref<projectileSystem> mainProjectileSystem;

    // State
    Ref<SceneObject> currentPlayer;
    bool confirmThrowGrenadeActive = false;

    void addGrenadeToCharacterSystem(Ref<SceneObject> player);
    void removeGrenadeToCharacterSystem();
    void confirmThrowAwayGrenade();

private:
    /// Raises or lowers the ability's extra grenades, shows or hides the message, and gives or takes the grenade.
    void addOrRemoveGrenade(bool adding);
};

}
