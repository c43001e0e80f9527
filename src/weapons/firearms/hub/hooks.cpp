/*
 * Accepts changes to weapon values, ammo, attachments and durability and keeps none of them. Many
 * setters are paired with a setOriginal method, but no original value is saved here, so a pair can
 * be called in any order and any number of times. The two queries return constants, whatever was
 * set before.
 */
#include "weapons/firearms/hub/playerWeaponsManager.h"

namespace Torvane {

void playerWeaponsManager::setNumberKey(int newValue) {}
void playerWeaponsManager::setMagazineSize(int newValue) {}
void playerWeaponsManager::setOriginalMagazineSize() {}
void playerWeaponsManager::setSilencerState(bool state) {}
void playerWeaponsManager::setAutomaticFireMode(bool state) {}
void playerWeaponsManager::setOriginalAutomaticFireMode() {}
// No range check is made: zero, a negative number or NaN is accepted and not stored.
void playerWeaponsManager::setFireRate(float newValue) {}
void playerWeaponsManager::setOriginalFireRate() {}
void playerWeaponsManager::setProjectileDamage(float newValue) {}
void playerWeaponsManager::setOriginalProjectileDamage() {}
void playerWeaponsManager::setProjectileDamageMultiplier(float multiplier) {}
void playerWeaponsManager::setBurstModeState(bool state) {}
void playerWeaponsManager::setOriginalBurstMode() {}
void playerWeaponsManager::setUsingSightState(bool state) {}
void playerWeaponsManager::setSpreadState(bool state) {}
void playerWeaponsManager::setOriginalSpreadState() {}
void playerWeaponsManager::setExplosiveAmmoState(bool state) {}
void playerWeaponsManager::setOriginalExplosiveAmmoState() {}
void playerWeaponsManager::setDamageOverTimeAmmoState(bool state) {}
void playerWeaponsManager::setOriginalDamageOverTimeAmmoState() {}
void playerWeaponsManager::setRemoveDamageOverTimeAmmoState(bool state) {}
void playerWeaponsManager::setOriginalRemoveDamageOverTimeAmmoState() {}
void playerWeaponsManager::setSedateAmmoState(bool state) {}
void playerWeaponsManager::setOriginalSedateAmmoState() {}
void playerWeaponsManager::setPushCharacterState(bool state) {}
void playerWeaponsManager::setOriginalPushCharacterState() {}
void playerWeaponsManager::setNewWeaponProjectile(Ref<SceneObject> projectile) {}
void playerWeaponsManager::setOriginalWeaponProjectile() {}
void playerWeaponsManager::setProjectileWithAbilityState(bool state) {}
void playerWeaponsManager::setOriginalProjectileWithAbilityValue() {}
// The answer is the same for any two names, empty ones included, because neither string is
// compared with anything.
bool playerWeaponsManager::pickupAttachment(std::string weaponName, std::string attachmentName)
{
    return false;
}
void playerWeaponsManager::setAttachmentIcon(Ref<Texture> attachmentIcon) {}
void playerWeaponsManager::setAttachmentPanelAmmoText(std::string ammoText) {}
void playerWeaponsManager::enableOrDisableInfiniteAmmoOnAllWeapons(bool state) {}
void playerWeaponsManager::checkSniperSightUsedOnWeapon(bool state) {}
void playerWeaponsManager::setWeaponRemainAmmoFromInventory(Ref<playerWeaponSystem> weaponToCheck) {}
// amountToUse is not subtracted from a stock, so a call with 30 and a call with -30 both end
// without a change.
void playerWeaponsManager::useAmmoFromInventory(std::string weaponName, int amountToUse) {}
void playerWeaponsManager::updateDurabilityAmountStateOnAllObjects() {}
void playerWeaponsManager::updateDurabilityAmountStateOnObjectByName(std::string weaponName) {}
// The int literal 0 converts to 0.0f. A known, an unknown and an empty name all give it, so zero
// does not tell a worn-out weapon from a missing one.
float playerWeaponsManager::getDurabilityAmountStateOnObjectByName(std::string weaponName)
{
    return 0;
}
// The amount comes first and the index last. Float and int convert to each other implicitly, so
// swapping the two numbers at a call would still compile.
void playerWeaponsManager::initializeDurabilityValue(float newAmount, std::string weaponName, int inventoryObjectIndex)
{}
void playerWeaponsManager::setInventoryObjectIndex(std::string weaponName, int inventoryObjectIndex) {}
void playerWeaponsManager::repairObjectFully(std::string weaponName) {}
void playerWeaponsManager::breakFullDurabilityOnCurrentWeapon() {}
void playerWeaponsManager::checkEventOnEmptyDurability() {}

}
