#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class grabbedObjectMeleeAttackSystem;

/// Gets the player up with the melee weapon or the bow that he fell with in his hands, as the guns' holder gets up
/// with his gun: the death slings what the hands held on his back, and only the roster's draw key, which the levels do
/// not name, would take it out again. `noteDeath` is called as he dies, before the death takes the weapon from the
/// hands, and `drawAgain` as he is got up.
class MeleeWeaponDrawnWhenUp : public Component {
public:
    Ref<grabbedObjectMeleeAttackSystem> hands;  ///< The player's; found on this object when left empty.

    /// Notes whether a weapon is in the hands.
    void noteDeath();
    /// Draws the weapon again if one was in the hands at the death and none is now.
    void drawAgain();

private:
    bool findHands();

    bool heldAtDeath = false;
};

}
