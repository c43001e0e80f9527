#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class meleeWeaponsGrabbedManager;

/// Shows a phone's Sheathe button only while it can do something: while the player's roster keeps a melee weapon to
/// draw or put away, or has one thrown to call back. A drawn gun, bow or tool does not want it, and says so by
/// `setShown`. It is shown by the roster's state each frame, since a weapon taken, dropped or stolen raises no event
/// here, and it sits on the button's panel, so that it goes on watching while the button is hidden.
class ShownWhileMeleeWeaponCarried : public Component {
public:
    Ref<SceneObject> button;  ///< What is shown and hidden.
    Ref<meleeWeaponsGrabbedManager> roster;  ///< The player's; found on the main player when left empty.

    /// Whether what is in the player's hands leaves room for the button; it shows only with a weapon kept as well.
    void setShown(bool state);
    bool isWanted() const { return wanted; }

protected:
    void onEnable() override { apply(); }
    void onUpdate() override { apply(); }

private:
    bool weaponKept();
    void apply();

    bool wanted = true;
};

}
