#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class grabbedObjectMeleeAttackSystem;

/// Shows a phone's Cut button, which starts and ends Cutting Mode, only while the weapon in the player's hand aims cuts
/// of its own, as the sword does: the axe, the shield and the bow are held by the same hands and aim none. It is shown
/// by the hands' state each frame, since the weapon changes by many ways that raise no event here, and it sits on the
/// button's panel, so that it goes on watching while the button is hidden.
class ShownWhileCutsAimable : public Component {
public:
    Ref<SceneObject> button;  ///< What is shown and hidden.
    Ref<grabbedObjectMeleeAttackSystem> hands;  ///< The player's; found on the main player when left empty.

protected:
    void onEnable() override { apply(); }
    void onUpdate() override { apply(); }

private:
    bool cutsAimable();
    void apply();
};

}
