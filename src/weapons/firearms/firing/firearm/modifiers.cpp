/*
 * Switches a firearm's settings between temporary values and its starting ones, runs its optional
 * action events and passes durability calls on to the linked component. Temporary setters write
 * straight into `weaponSettings`, and the restoring ones copy back from the `original...` fields,
 * so those must hold the starting values before a restore is called. The sedating and
 * damage-removing ammo modes share `resetAmmoState`, which clears or restores three damage
 * settings together. Actions and durability calls test their switches first and do nothing when
 * these are off.
 */
#include "inventory/durability/durabilityInfo.h"
#include "weapons/firearms/firing/firearm/playerWeaponSystem.h"
#include "weapons/firearms/manager/playerWeaponsManager.h"
#include "weapons/firearms/presentation/IKWeaponSystem.h"

// Settings that attachments, upgrades and the hub change for a while and restore, the secondary and step actions,
// durability, and the set-up tools.

namespace Torvane {

// Turning burst on also forces `automatic` on. Turning it off puts `automatic` back to its
// starting value, not to false, so a weapon that began automatic keeps firing that way.
void playerWeaponSystem::setBurstModeState(bool state)
{
    weaponSettings.useBurst = state;
    weaponSettings.automatic = state ? true : originalAutomaticMode;
}

void playerWeaponSystem::setOriginalBurstMode()
{
    weaponSettings.useBurst = orignalUseBurst;
    // A weapon that starts in burst gets `automatic` back as true even if `originalAutomaticMode`
    // is false, the same pairing that `setBurstModeState` keeps.
    weaponSettings.automatic = orignalUseBurst ? true : originalAutomaticMode;
}

void playerWeaponSystem::setOriginalDamageOverTimeAmmoState()
{
    weaponSettings.damageTargetOverTime = originalDamageTargetOverTimeState;
}

void playerWeaponSystem::setRemoveDamageOverTimeAmmoState(bool state)
{
    weaponSettings.removeDamageOverTimeState = state;
    // Overwrites `projectileDamage` whichever way `state` goes, so a damage value or multiplier
    // set before this call is lost and must be applied again afterwards.
    resetAmmoState(state);
}

void playerWeaponSystem::setOriginalRemoveDamageOverTimeAmmoState()
{
    weaponSettings.removeDamageOverTimeState = originalRemoveDamageTargetOverTimeState;
    // Passes the starting flag, not false: a weapon that begins in this mode goes back to zero
    // damage, not to `originalProjectileDamage`.
    resetAmmoState(originalRemoveDamageTargetOverTimeState);
}

void playerWeaponSystem::setSedateAmmoState(bool state)
{
    weaponSettings.sedateCharacters = state;
    resetAmmoState(state);
}

void playerWeaponSystem::setOriginalSedateAmmoState()
{
    weaponSettings.sedateCharacters = originalSedateCharactersState;
    resetAmmoState(originalSedateCharactersState);
}

// Clears or restores damage, explosion and damage over time as a set. For an explosive weapon with
// starting damage 25, true gives 0 and no explosion, and false gives 25 and the explosion again.
// The values in use before the call are not saved, so repeated calls with true cannot spoil the
// starting ones.
void playerWeaponSystem::resetAmmoState(bool state)
{
    auto& settings = weaponSettings;
    if (state) {
        settings.projectileDamage = 0;
        settings.isExplosive = false;
        settings.damageTargetOverTime = false;
    } else {
        settings.projectileDamage = originalProjectileDamage;
        settings.isExplosive = originalIsExplosiveState;
        settings.damageTargetOverTime = originalDamageTargetOverTimeState;
    }
}

void playerWeaponSystem::setOriginalProjectileWithAbilityValue()
{
    weaponSettings.projectileWithAbility = originalProjectileWithAbilityState;
}

void playerWeaponSystem::setNumberKey(int value)
{
    // Saves only the first key. With key 3, calls with 5 and then 7 leave `originalNumberKey` at 3
    // and `numberKey` at 7.
    if (originalNumberKey == -1) originalNumberKey = weaponSettings.numberKey;
    weaponSettings.numberKey = value;
}

// Secondary, step and activation actions

bool playerWeaponSystem::canUseSecondaryAction() const
{
    // Carrying in first person is enough by itself. Otherwise third-person aiming is needed, but
    // only if the setting asks for it; with the setting off the answer is true even for a weapon
    // nobody carries.
    return carryingWeaponInFirstPerson || !weaponSettings.useSecondaryActionsOnlyAimingThirdPerson ||
           aimingInThirdPerson;
}

void playerWeaponSystem::activateSecondaryAction()
{
    if (canUseSecondaryAction() && weaponSettings.useSecondaryAction) weaponSettings.secondaryAction();
}

void playerWeaponSystem::activateSecondaryActionOnDownPress()
{
    if (canUseSecondaryAction() && weaponSettings.useSecondaryActionOnDownPress) {
        weaponSettings.secondaryActionOnDownPress();
    }
}

void playerWeaponSystem::activateSecondaryActionOnUpPress()
{
    if (canUseSecondaryAction() && weaponSettings.useSecondaryActionOnUpPress) {
        weaponSettings.secondaryActionOnUpPress();
    }
}

void playerWeaponSystem::activateSecondaryActionOnUpHold()
{
    if (canUseSecondaryAction() && weaponSettings.useSecondaryActionOnHoldPress) {
        weaponSettings.secondaryActionOnHoldPress();
    }
}

void playerWeaponSystem::activateForwardAcion()
{
    if (!weaponSettings.useForwardActionEvent) return;
    weaponSettings.forwardActionEvent();
    // Reached only when the event is enabled, so a step without an event does not count as
    // movement here.
    if (IKWeaponManager) IKWeaponManager->setLastTimeMoved();
}

void playerWeaponSystem::activateBackwardAcion()
{
    if (!weaponSettings.useBackwardActionEvent) return;
    weaponSettings.backwardActionEvent();
    if (IKWeaponManager) IKWeaponManager->setLastTimeMoved();
}

void playerWeaponSystem::checkEventsOnWeaponActivatedOrDeactivated(bool state)
{
    auto& settings = weaponSettings;
    if (state) {
        if (settings.useEventOnWeaponActivated) settings.eventOnWeaponActivated();
    } else if (settings.useEventOnWeaponDeactivated) {
        settings.eventOnWeaponDeactivated();
    }
}

// Durability

void playerWeaponSystem::checkDurabilityOnAttack()
{
    if (!useObjectDurability || !mainDurabilityInfo || !weaponsManager) return;
    if (!weaponsManager->checkDurabilityOnObjectEnabled) return;
    // The call adds its amount, so the cost is negated: a cost of 1 goes in as -1. The empty test
    // has to follow it, so that the attack which uses up the last durability is the one reported
    // to the hub.
    mainDurabilityInfo->addOrRemoveDurabilityAmountToObjectByName(-durabilityUsedOnAttack, false);
    if (mainDurabilityInfo->isDurabilityEmpty()) weaponsManager->checkEventOnEmptyDurability();
}

void playerWeaponSystem::breakFullDurabilityOnCurrentWeapon()
{
    if (!useObjectDurability || !mainDurabilityInfo || !weaponsManager) return;
    if (!weaponsManager->checkDurabilityOnObjectEnabled) return;
    mainDurabilityInfo->breakFullDurability();
    // Needs no empty test, unlike `checkDurabilityOnAttack`: the hub is told on every call that
    // gets past the guards.
    weaponsManager->checkEventOnEmptyDurability();
}

void playerWeaponSystem::initializeDurabilityValue(float newAmount, int currentObjectIndex)
{
    if (!useObjectDurability || !mainDurabilityInfo) return;
    mainDurabilityInfo->initializeDurabilityValue(newAmount);
    mainDurabilityInfo->inventoryObjectIndex = currentObjectIndex;
}

void playerWeaponSystem::setInventoryObjectIndex(int index)
{
    if (useObjectDurability && mainDurabilityInfo) mainDurabilityInfo->inventoryObjectIndex = index;
}

void playerWeaponSystem::updateDurabilityAmountState()
{
    if (useObjectDurability && mainDurabilityInfo) mainDurabilityInfo->updateDurabilityAmountState();
}

void playerWeaponSystem::repairObjectFully()
{
    if (useObjectDurability && mainDurabilityInfo) mainDurabilityInfo->repairObjectFully();
}

float playerWeaponSystem::getDurabilityAmount() const
{
    // -1 means the weapon has no durability, so callers must rule it out before using the result
    // as an amount.
    if (!useObjectDurability || !mainDurabilityInfo) return -1;
    return mainDurabilityInfo->getDurabilityAmount();
}

// Icons

void playerWeaponSystem::setWeaponInventorySlotIcon(Ref<Texture> icon)
{
    // An unset icon leaves the present one in place, so this call cannot clear it.
    if (icon) weaponSettings.weaponInventorySlotIcon = icon;
}

// Set-up tools. Each writes one value; they change nothing else while the game runs.

void playerWeaponSystem::setWeaponSystemName(std::string value)
{
    weaponSettings.Name = std::move(value);
}

void playerWeaponSystem::setWeaponSystemAmmoName(std::string value)
{
    weaponSettings.ammoName = std::move(value);
}

void playerWeaponSystem::setMagazineSizeFromEditor(float value)
{
    // The cast drops the fraction, so 12.9 becomes 12. Only the loaded rounds change;
    // `ammoPerClip` stays as it was.
    weaponSettings.clipSize = static_cast<int>(value);
}

void playerWeaponSystem::setRemainAmmoAmountFromEditor(int value)
{
    weaponSettings.remainAmmo = value;
}

void playerWeaponSystem::setInfiniteAmmoValueFromEditor(bool state)
{
    weaponSettings.infiniteAmmo = state;
}

void playerWeaponSystem::setFireRateFromEditor(float value)
{
    weaponSettings.fireRate = value;
}

void playerWeaponSystem::setProjectileDamageFromEditor(float value)
{
    weaponSettings.projectileDamage = value;
}

void playerWeaponSystem::setDurabilityUsedOnAttackValueFromEditor(float value)
{
    // Written even when `useObjectDurability` is off, unlike in `setDurabilityUsedOnAttackValue`.
    durabilityUsedOnAttack = value;
}

void playerWeaponSystem::setObjectNameFromEditor(std::string value)
{
    if (useObjectDurability && mainDurabilityInfo) mainDurabilityInfo->setObjectNameFromEditor(std::move(value));
}

void playerWeaponSystem::setDurabilityAmountFromEditor(float value)
{
    if (useObjectDurability && mainDurabilityInfo) mainDurabilityInfo->setDurabilityAmountFromEditor(value);
}

void playerWeaponSystem::setMaxDurabilityAmountFromEditor(float value)
{
    if (useObjectDurability && mainDurabilityInfo) mainDurabilityInfo->setMaxDurabilityAmountFromEditor(value);
}

void playerWeaponSystem::setWeaponInventorySlotIconInEditor(Ref<Texture> icon)
{
    setWeaponInventorySlotIcon(icon);
}

void playerWeaponSystem::updateComponent()
{
    // Only marks the component as changed for an editor; a bake writes the values themselves.
}

}
