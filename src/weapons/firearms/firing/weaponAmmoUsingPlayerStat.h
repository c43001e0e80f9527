#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class playerStatsSystem;

/// Spends an amount of one of the character's stats each time it is called, wired to one of the weapon's events.
class weaponAmmoUsingPlayerStat : public Component {
public:
    Ref<playerStatsSystem> mainPlayerStatsSystem;
    std::string statToUseName;
    float amountToUsePerShoot = 0;

    void useWeaponAmmo();
};

}
