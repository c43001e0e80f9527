#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class weaponObjectInfo;

/// The melee weapons and shields that a character carries.
class meleeWeaponsGrabbedManager : public Component {
public:
    bool meleeWeaponsGrabbedManagerActive = false;

    // TODO(melee): search the roster
    bool checkIfCarryingWeaponByName(std::string_view weaponName) const { return false; }
    // TODO(melee): name the current weapon
    std::string getCurrentWeaponName() const { return {}; }
    // TODO(melee): name the first weapon that is not a bow
    std::string getFirstRegularMeleeWeaponTypeAvailableName() const { return {}; }
    // TODO(melee): name the first bow
    std::string getFirstBowMeleeWeaponTypeAvailableName() const { return {}; }
    // TODO(melee): recall, draw or put away the weapon
    void inputDrawOrKeepMeleeWeapon() {}
    // TODO(melee): restart the attack sequence
    void resetCurrentAttackByIndex() {}
    // TODO(melee): make the next attack
    void activateGrabbedObjectMeleeAttackByIndex() {}
    // TODO(melee): skip the draw animations
    void setIgnoreUseDrawKeepWeaponAnimationState(bool state) {}
    // TODO(melee): restore the scene's setting
    void setOriginalIgnoreUseDrawKeepWeaponAnimationState() {}
    // TODO(melee): search the roster for a weapon that has an instance
    Ref<weaponObjectInfo> getWeaponGrabbedByName(std::string_view weaponName) const { return {}; }
};

}
