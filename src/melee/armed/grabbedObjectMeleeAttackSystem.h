#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// Fights with the melee weapon that a character carries.
class grabbedObjectMeleeAttackSystem : public Component {
public:
    bool carryingObject = false;

    // TODO(melee): draw or sheathe the weapon
    void drawOrKeepMeleeWeapon() {}
    // TODO(melee): draw or sheathe the weapon even while input is off
    void drawOrKeepMeleeWeaponWithoutCheckingInputActive() {}
    // TODO(melee): draw the weapon after its animation's delay
    void drawMeleeWeaponGrabbedCheckingAnimationDelay() {}
    // TODO(melee): show or hide the weapon
    void enableOrDisableWeaponMeshActiveState(bool state) {}
};

}
