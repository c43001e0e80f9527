#pragma once
#include "game/scene/ShownWhile.h"

namespace Torvane {

class meleeWeaponsGrabbedManager;

/// Shows a phone's Sheathe button only while it can do something: while the player's roster keeps a melee weapon to
/// draw or put away, or has one thrown to call back. A drawn gun, bow or tool does not want it, and says so by
/// `setShown`.
class ShownWhileMeleeWeaponCarried : public ShownWhile {
public:
    Ref<meleeWeaponsGrabbedManager> roster;  ///< The player's; found on the main player when left empty.

    /// Whether what is in the player's hands leaves room for the button; it shows only with a weapon kept as well.
    void setShown(bool state);
    bool isWanted() const { return wanted; }

protected:
    bool shownNow() override { return wanted && weaponKept(); }

private:
    bool weaponKept();

    bool wanted = true;
};

}
