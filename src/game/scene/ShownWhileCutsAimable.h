#pragma once
#include "game/scene/ShownWhile.h"

namespace Torvane {

class grabbedObjectMeleeAttackSystem;

/// Shows a phone's Cut button, which starts and ends Cutting Mode, only while the weapon in the player's hand aims cuts
/// of its own, as the sword does: the axe, the shield and the bow are held by the same hands and aim none.
class ShownWhileCutsAimable : public ShownWhile {
public:
    Ref<grabbedObjectMeleeAttackSystem> hands;  ///< The player's; found on the main player when left empty.

protected:
    bool shownNow() override;
};

}
