/*
 * Passes attachment changes, inventory ammunition and durability requests from the manager on to
 * the weapons concerned. The attachment setters act on one shared target,
 * currentWeaponSystemWithAttachment, which must be chosen before they are called; without a target
 * they do nothing. Ammunition is read from or spent through the inventory manager. The durability
 * methods depend on one switch, and those that take a weapon name refresh the weapon count and
 * then search weaponsList for the first match.
 */
#include "inventory/manager/inventoryManager.h"
#include "weapons/firearms/firing/firearm/playerWeaponSystem.h"
#include "weapons/firearms/firing/simpleSniperSightSystem.h"
#include "weapons/firearms/firing/weaponInfo.h"
#include "weapons/firearms/manager/playerWeaponsManager.h"
#include "weapons/firearms/presentation/IKWeaponSystem.h"

namespace Torvane {

// ---- Attachment setters: they change the weapon that the attachment named just before firing its event ----

void playerWeaponsManager::setNumberKey(int newValue)
{
    // The same guard stands in each setter of this group, so an event that arrives with no target
    // set is ignored. The target need not be the weapon in hand, which is why these setters do not
    // use currentWeaponSystem.
    if (currentWeaponSystemWithAttachment) currentWeaponSystemWithAttachment->setNumberKey(newValue);
}

void playerWeaponsManager::setMagazineSize(int newValue)
{
    if (currentWeaponSystemWithAttachment) currentWeaponSystemWithAttachment->setMagazineSize(newValue);
}

void playerWeaponsManager::setFireRate(float newValue)
{
    if (currentWeaponSystemWithAttachment) currentWeaponSystemWithAttachment->setFireRate(newValue);
}

void playerWeaponsManager::setProjectileDamage(float newValue)
{
    if (currentWeaponSystemWithAttachment) currentWeaponSystemWithAttachment->setProjectileDamage(newValue);
}

void playerWeaponsManager::setProjectileDamageMultiplier(float multiplier)
{
    // Goes to the weapon separately from setProjectileDamage, and there is no matching setOriginal
    // method in this group. An attachment that changes the multiplier has to set it back with
    // another call to this one.
    if (currentWeaponSystemWithAttachment) currentWeaponSystemWithAttachment->setProjectileDamageMultiplier(multiplier);
}

void playerWeaponsManager::setNewWeaponProjectile(Ref<SceneObject> projectile)
{
    if (currentWeaponSystemWithAttachment) currentWeaponSystemWithAttachment->setNewWeaponProjectile(projectile);
}

void playerWeaponsManager::setSilencerState(bool state)
{
    // There is no setOriginal counterpart for the silencer, nor for the sight below, so removing
    // such an attachment means calling the same setter with the other state.
    if (currentWeaponSystemWithAttachment) currentWeaponSystemWithAttachment->setSilencerState(state);
}

void playerWeaponsManager::setAutomaticFireMode(bool state)
{
    if (currentWeaponSystemWithAttachment) currentWeaponSystemWithAttachment->setAutomaticFireMode(state);
}

void playerWeaponsManager::setBurstModeState(bool state)
{
    if (currentWeaponSystemWithAttachment) currentWeaponSystemWithAttachment->setBurstModeState(state);
}

void playerWeaponsManager::setUsingSightState(bool state)
{
    if (currentWeaponSystemWithAttachment) currentWeaponSystemWithAttachment->setUsingSightState(state);
}

void playerWeaponsManager::setSpreadState(bool state)
{
    if (currentWeaponSystemWithAttachment) currentWeaponSystemWithAttachment->setSpreadState(state);
}

void playerWeaponsManager::setExplosiveAmmoState(bool state)
{
    if (currentWeaponSystemWithAttachment) currentWeaponSystemWithAttachment->setExplosiveAmmoState(state);
}

void playerWeaponsManager::setDamageOverTimeAmmoState(bool state)
{
    if (currentWeaponSystemWithAttachment) currentWeaponSystemWithAttachment->setDamageOverTimeAmmoState(state);
}

void playerWeaponsManager::setRemoveDamageOverTimeAmmoState(bool state)
{
    // A switch of its own, apart from setDamageOverTimeAmmoState: changing one sends nothing to
    // the other, and each has its own setOriginal method.
    if (currentWeaponSystemWithAttachment) currentWeaponSystemWithAttachment->setRemoveDamageOverTimeAmmoState(state);
}

void playerWeaponsManager::setSedateAmmoState(bool state)
{
    if (currentWeaponSystemWithAttachment) currentWeaponSystemWithAttachment->setSedateAmmoState(state);
}

void playerWeaponsManager::setPushCharacterState(bool state)
{
    if (currentWeaponSystemWithAttachment) currentWeaponSystemWithAttachment->setPushCharacterState(state);
}

void playerWeaponsManager::setProjectileWithAbilityState(bool state)
{
    if (currentWeaponSystemWithAttachment) currentWeaponSystemWithAttachment->setProjectileWithAbilityState(state);
}

void playerWeaponsManager::setOriginalMagazineSize()
{
    // The setOriginal methods take no value, because the manager keeps no copy of what an
    // attachment replaced. They rely on the weapon system for it, and the target must still be the
    // weapon that was changed.
    if (currentWeaponSystemWithAttachment) currentWeaponSystemWithAttachment->setOriginalMagazineSize();
}

void playerWeaponsManager::setOriginalAutomaticFireMode()
{
    if (currentWeaponSystemWithAttachment) currentWeaponSystemWithAttachment->setOriginalAutomaticFireMode();
}

void playerWeaponsManager::setOriginalFireRate()
{
    if (currentWeaponSystemWithAttachment) currentWeaponSystemWithAttachment->setOriginalFireRate();
}

void playerWeaponsManager::setOriginalProjectileDamage()
{
    if (currentWeaponSystemWithAttachment) currentWeaponSystemWithAttachment->setOriginalProjectileDamage();
}

void playerWeaponsManager::setOriginalBurstMode()
{
    if (currentWeaponSystemWithAttachment) currentWeaponSystemWithAttachment->setOriginalBurstMode();
}

void playerWeaponsManager::setOriginalSpreadState()
{
    if (currentWeaponSystemWithAttachment) currentWeaponSystemWithAttachment->setOriginalSpreadState();
}

void playerWeaponsManager::setOriginalExplosiveAmmoState()
{
    if (currentWeaponSystemWithAttachment) currentWeaponSystemWithAttachment->setOriginalExplosiveAmmoState();
}

void playerWeaponsManager::setOriginalDamageOverTimeAmmoState()
{
    if (currentWeaponSystemWithAttachment) currentWeaponSystemWithAttachment->setOriginalDamageOverTimeAmmoState();
}

void playerWeaponsManager::setOriginalRemoveDamageOverTimeAmmoState()
{
    if (currentWeaponSystemWithAttachment)
        currentWeaponSystemWithAttachment->setOriginalRemoveDamageOverTimeAmmoState();
}

void playerWeaponsManager::setOriginalSedateAmmoState()
{
    if (currentWeaponSystemWithAttachment) currentWeaponSystemWithAttachment->setOriginalSedateAmmoState();
}

void playerWeaponsManager::setOriginalPushCharacterState()
{
    if (currentWeaponSystemWithAttachment) currentWeaponSystemWithAttachment->setOriginalPushCharacterState();
}

void playerWeaponsManager::setOriginalWeaponProjectile()
{
    if (currentWeaponSystemWithAttachment) currentWeaponSystemWithAttachment->setOriginalWeaponProjectile();
}

void playerWeaponsManager::setOriginalProjectileWithAbilityValue()
{
    if (currentWeaponSystemWithAttachment) currentWeaponSystemWithAttachment->setOriginalProjectileWithAbilityValue();
}

// ---- Attachments, sights and infinite ammunition ----

bool playerWeaponsManager::pickupAttachment(std::string weaponName, std::string attachmentName)
{
    // A weapon found by name settles the matter, even when it refuses the attachment. The
    // universal route below is tried only when no weapon has that name.
    if (const Ref<IKWeaponSystem> weapon = weaponByName(weaponName)) return weapon->pickupAttachment(attachmentName);
    if (!useUniversalAttachments) return false;

    if (usingDualWeapon) {
        // The left weapon is asked only if the right one is absent or refuses, so a single pickup
        // is accepted by at most one weapon of the pair.
        if (currentRightIKWeapon && currentRightIKWeapon->pickupAttachment(attachmentName)) return true;
        return currentLeftIkWeapon && currentLeftIkWeapon->pickupAttachment(attachmentName);
    }
    return currentIKWeapon && currentIKWeapon->pickupAttachment(attachmentName);
}

void playerWeaponsManager::setAttachmentIcon(Ref<Texture> attachmentIcon)
{
    if (currentAttachmentIcon) currentAttachmentIcon->setTexture(attachmentIcon);
}

void playerWeaponsManager::setAttachmentPanelAmmoText(std::string ammoText)
{
    if (attachmentAmmoText) attachmentAmmoText->setText(ammoText);
}

void playerWeaponsManager::enableOrDisableInfiniteAmmoOnAllWeapons(bool state)
{
    // This covers the whole list, not just the enabled or drawn weapons. The flag is overwritten
    // without remembering its old value, so passing false also ends infinite ammunition on a
    // weapon that had it beforehand.
    for (const Ref<IKWeaponSystem>& weapon : weaponsList)
        if (const Ref<playerWeaponSystem> weaponSystem = weapon->getWeaponSystemManager())
            weaponSystem->weaponSettings.infiniteAmmo = state;
}

void playerWeaponsManager::checkSniperSightUsedOnWeapon(bool state)
{
    if (mainSimpleSniperSightSystem) mainSimpleSniperSightSystem->enableOrDisableSniperSight(state);
}

// ---- Ammunition from the inventory ----

void playerWeaponsManager::setWeaponRemainAmmoFromInventory(Ref<playerWeaponSystem> weaponToCheck)
{
    // Weapons that do not take their remaining ammunition from the inventory keep their own count,
    // and so does any weapon while there is no inventory manager.
    if (!weaponToCheck || !playerInventoryManager || !weaponToCheck->isUseRemainAmmoFromInventoryActive()) return;
    const int amount = playerInventoryManager->getInventoryObjectAmountByName(weaponToCheck->weaponSettings.ammoName);
    // The count is replaced, not added to, so repeated calls do not pile up. A negative amount
    // becomes zero: 30 stays 30, and -1 gives 0.
    weaponToCheck->weaponSettings.remainAmmo = std::max(amount, 0);
}

void playerWeaponsManager::useAmmoFromInventory(std::string weaponName, int amountToUse)
{
    if (playerInventoryManager) playerInventoryManager->useAmmoFromInventory(weaponName, amountToUse);
}

// ---- Durability ----

void playerWeaponsManager::updateDurabilityAmountStateOnAllObjects()
{
    if (!checkDurabilityOnObjectEnabled) return;
    // The count is refreshed before the walk, as in the methods below that search the list.
    // Weapons that are not enabled are passed over.
    updateWeaponListCount();
    for (const Ref<IKWeaponSystem>& weapon : weaponsList)
        if (weapon->weaponEnabled) weapon->updateDurabilityAmountState();
}

void playerWeaponsManager::updateDurabilityAmountStateOnObjectByName(std::string weaponName)
{
    if (!checkDurabilityOnObjectEnabled) return;
    updateWeaponListCount();
    for (const Ref<IKWeaponSystem>& weapon : weaponsList) {
        if (weapon->weaponEnabled && weapon->getWeaponName() == weaponName) {
            weapon->updateDurabilityAmountState();
            // Stopping at the first match means that a second enabled weapon of the same name,
            // further down the list, is not updated.
            return;
        }
    }
}

float playerWeaponsManager::getDurabilityAmountStateOnObjectByName(std::string weaponName)
{
    // A result of -1 means that there is no value, either because durability is switched off or
    // because no enabled weapon has the name. Callers must test for it before using the number as
    // an amount.
    if (!checkDurabilityOnObjectEnabled) return -1;
    updateWeaponListCount();
    for (const Ref<IKWeaponSystem>& weapon : weaponsList)
        if (weapon->weaponEnabled && weapon->getWeaponName() == weaponName) return weapon->getDurabilityAmount();
    return -1;
}

void playerWeaponsManager::initializeDurabilityValue(float newAmount, std::string weaponName, int inventoryObjectIndex)
{
    if (!checkDurabilityOnObjectEnabled) return;
    updateWeaponListCount();
    for (const Ref<IKWeaponSystem>& weapon : weaponsList) {
        if (weapon->weaponEnabled && weapon->getWeaponName() == weaponName) {
            // The inventory index travels with the amount, so the weapon receives both in one
            // call. A name that matches no enabled weapon leaves everything unchanged, and the
            // caller is not told.
            weapon->initializeDurabilityValue(newAmount, inventoryObjectIndex);
            return;
        }
    }
}

void playerWeaponsManager::setInventoryObjectIndex(std::string weaponName, int inventoryObjectIndex)
{
    if (!checkDurabilityOnObjectEnabled) return;
    updateWeaponListCount();
    for (const Ref<IKWeaponSystem>& weapon : weaponsList) {
        if (weapon->weaponEnabled && weapon->getWeaponName() == weaponName) {
            // Changes only the index and leaves the durability amount out of the call, unlike
            // initializeDurabilityValue.
            weapon->setInventoryObjectIndex(inventoryObjectIndex);
            return;
        }
    }
}

void playerWeaponsManager::repairObjectFully(std::string weaponName)
{
    if (!checkDurabilityOnObjectEnabled) return;
    updateWeaponListCount();
    for (const Ref<IKWeaponSystem>& weapon : weaponsList) {
        // Only the name is compared here, so a weapon that is not enabled can be repaired too,
        // unlike in the searches above.
        if (weapon->getWeaponName() == weaponName) {
            weapon->repairObjectFully();
            return;
        }
    }
}

void playerWeaponsManager::breakFullDurabilityOnCurrentWeapon()
{
    // Works on the weapon in hand instead of searching by name, so it needs weapons mode, a
    // carried weapon and a current one. With a pair, only currentIKWeapon is addressed.
    if (!checkDurabilityOnObjectEnabled || !weaponsModeActive || !isPlayerCarringWeapon() || !currentIKWeapon) return;
    currentIKWeapon->breakFullDurabilityOnCurrentWeapon();
}

void playerWeaponsManager::checkEventOnEmptyDurability()
{
    // The event needs both switches. No amount is checked here, so the caller must already know
    // that the durability has run out.
    if (checkDurabilityOnObjectEnabled && useEventOnDurabilityEmptyOnMeleeWeapon) eventOnDurabilityEmptyOnMeleeWeapon();
}

}
