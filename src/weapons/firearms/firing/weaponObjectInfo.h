#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// The base of weapons, firearms and melee alike, so that the inventory and the save game can ask any of them for
/// its name, kind and rounds. What the base answers is the answer of an object that is no weapon of the asked kind.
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
