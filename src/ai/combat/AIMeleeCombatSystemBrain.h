#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// Makes a computer-controlled character fight with a carried melee weapon.
class AIMeleeCombatSystemBrain : public Component {
public:
    bool randomWalkEnabled = false;
    bool originalRandomWalkEnabled = false;
    bool canUseAttackActive = false;
    bool behaviorStatesPaused = false;
    bool weaponEquiped = false;

    // TODO(ai): the frame update of the melee brain
    void updateAI() {}
    // TODO(ai): the melee combat step
    void updateMainMeleeBehavior() {}
    // TODO(ai): enter or leave the attack distance
    void updateInsideMinDistance(bool state) {}
    // TODO(ai): draw or put away the melee weapon
    void setDrawOrHolsterWeaponState(bool state) {}
    // TODO(ai): drop the melee weapon
    void dropWeapon() {}
    // TODO(ai): reset the walk, block and combo state
    void resetBehaviorStates() {}
    // TODO(ai): switch the melee brain on or off
    void setCombatSystemActiveState(bool state) {}
    // TODO(ai): wait for a turn to attack
    void setWaitToActivateAttackActiveState(bool state) {}
    // TODO(ai): whether a melee attack is playing
    bool isAttackInProcess() const { return false; }
    // TODO(ai): look for melee weapons when none is carried
    void checkNoMeleeWeaponsAvailableState() {}
};

}
