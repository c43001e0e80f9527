#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// The base of weapons, firearms and melee alike, through which the inventory and the save game ask any weapon for its
/// name, its kind and its ammunition. The answers here are those of an object that is no weapon of the asked kind.
class weaponObjectInfo : public Component {
public:
    virtual std::string getWeaponName() { return {}; }
    virtual bool isMeleeWeapon() { return false; }
    virtual bool isFireWeapon() { return false; }
    virtual std::string getAmmoText() { return {}; }

    /// -1: no magazine.
    virtual int getProjectilesInWeaponMagazine() { return -1; }
    virtual std::string getWeaponAmmoName() { return {}; }
    virtual void setWeaponRemainAmmoAmount(int newRemainAmmoAmount) {}
    virtual bool isWeaponUseRemainAmmoFromInventoryActive() { return false; }
};

}
