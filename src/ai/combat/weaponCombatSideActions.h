#pragma once
#include "ai/combat/combatSideActions.h"

namespace Torvane {

/// What the brains that fight with a weapon in hand, a firearm or a melee weapon, share beside the side actions of
/// every combat brain: the search of the level for a weapon when the character has none, and stealing the target's.
class weaponCombatSideActions : public combatSideActions {
public:
    // Without weapons
    bool searchWeaponsPickupsOnLevelIfNoWeaponsAvailable = false;
    bool useMaxDistanceToGetPickupWeapon = false;
    float maxDistanceToGetPickupWeapon = 0;  ///< Metres from the character.
    bool ignoreCheckIfUsableWeaponsTemplateListActive = false;
    bool useEventOnNoWeaponToPickFromScene = false;
    Event<> eventOnNoWeaponToPickFromScene;
    bool useEventsOnNoWeaponsAvailable = false;
    bool useEventsOnNoWeaponsAvailableAfterCheckWeaponsOnScene = false;
    Event<> eventOnNoWeaponsAvailable;

    // Stealing the target's weapon
    bool stealWeaponFromCurrentTarget = false;
    float probabilityToStealWeapon = 0;  ///< 0 to 100.
    bool stealWeaponOnlyIfNotPickupsLocated = false;
    bool useMaxDistanceToStealWeapon = false;
    float maxDistanceToGetStealWeapon = 0;  ///< Metres from the character to the target.
    bool useEventOnSteal = false;
    Event<> eventOnStealWeapon;

    // Weapon search
    bool searchingWeapon = false;
    bool checkIfSearchWeapon = false;
    Ref<SceneObject> currentWeaponToGet;
    std::string currentWeaponNameToPick;
    float lastTimeWeaponPicked = 0;  ///< Game time.

protected:
    weaponCombatSideActions() = default;
};

}
