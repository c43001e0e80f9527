/*
 * Lends this object to a player's throw ability and takes it back again, both through
 * addOrRemoveGrenade and the same chain of component lookups. currentPlayer links the two calls:
 * it is set on adding and cleared at the end of a removal. confirmThrowAwayGrenade has to run
 * before the removal for its flag to count, since that flag decides whether the ability press is
 * cancelled.
 */
#include "weapons/projectiles/armor/addGrenadeToThrowAwayFromCharacter.h"

#include "abilities/abilityInfo.h"
#include "abilities/playerAbilitiesSystem.h"
#include "abilities/playerAbilitiesUISystem.h"
#include "character/playerComponentsManager.h"
#include "inventory/places/getObjectFromInventorySystem.h"
#include "missions/hud/showMessageOnHUDSystem.h"
#include "weapons/firearms/firing/simpleWeaponSystem.h"
#include "weapons/projectiles/projectileSystem.h"

namespace Torvane {

void addGrenadeToThrowAwayFromCharacter::addGrenadeToCharacterSystem(Ref<SceneObject> player)
{
    if (!checkGrenadeOnCharacterEnabled || !player) return;
    currentPlayer = player;
    addOrRemoveGrenade(true);
}

void addGrenadeToThrowAwayFromCharacter::removeGrenadeToCharacterSystem()
{
    if (!checkGrenadeOnCharacterEnabled || !currentPlayer) return;
    addOrRemoveGrenade(false);
    // Cleared after addOrRemoveGrenade has read it, so that a confirmed throw keeps its press and
    // the next pickup starts unconfirmed.
    confirmThrowGrenadeActive = false;
}

void addGrenadeToThrowAwayFromCharacter::addOrRemoveGrenade(bool adding)
{
    const auto components = currentPlayer->getComponent<playerComponentsManager>();
    const auto abilities = components ? components->getPlayerAbilitiesSystem() : nullptr;
    const auto ability = abilities ? abilities->getAbilityByName(throwGrenadeAbilityName) : nullptr;
    const auto inventory = ability ? ability->getComponentInChildren<getObjectFromInventorySystem>() : nullptr;
    // A missing manager, ability system or ability also ends up here as a null inventory, so below
    // this line abilities and ability can be used without a check.
    if (!inventory) return;

    const auto firearm = ability->getComponentInChildren<simpleWeaponSystem>();
    const auto messages = ability->getComponentInChildren<showMessageOnHUDSystem>();

    if (adding) {
        inventory->addExtraInventoryObjectAmount(1);
        if (setThrowGrenadeAbilityAutomatically)
            if (const auto abilitiesInterface = currentPlayer->getComponentInChildren<playerAbilitiesUISystem>())
                abilitiesInterface->selectAbilityByName(throwGrenadeAbilityName);
        if (firearm) firearm->addExternalProjectileToFire(object());
        if (messages) messages->showMessagePanel(messagePanelName);
        return;
    }

    if (messages) messages->hideMessagePanel(messagePanelName);
    inventory->addExtraInventoryObjectAmount(-1);
    if (firearm) firearm->removeExternalProjectileToFire(object());
    currentPlayer = nullptr;
    if (!confirmThrowGrenadeActive) abilities->cancelPressAbility();
}

void addGrenadeToThrowAwayFromCharacter::confirmThrowAwayGrenade()
{
    confirmThrowGrenadeActive = true;
    if (!mainProjectileSystem) mainProjectileSystem = getComponent<projectileSystem>();
    if (!mainProjectileSystem) return;

    // With projectileUsed still set, canActivateEffect would refuse each contact of the grenade
    // after the new throw.
    mainProjectileSystem->projectileInitialized = false;
    mainProjectileSystem->projectileUsed = false;

    const auto& info = mainProjectileSystem->currentProjectileInfo;
    if (!info || !info->owner) return;
    const auto ownerCollider = info->owner->getComponent<Collider>();
    const auto grenadeCollider =
        mainProjectileSystem->mainCollider ? mainProjectileSystem->mainCollider : getComponent<Collider>();
    // Passing false ends an ignored pairing, so the grenade can touch the owner on record again.
    if (ownerCollider && grenadeCollider) Physics::ignoreCollision(grenadeCollider, ownerCollider, false);
}

}
