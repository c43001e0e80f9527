/*
 * Changes and reads what characters and vehicles own, from health, energy and fuel to money, ammo
 * and inventory. A call reaches the component that holds the resource through the object's health,
 * through the character's registry of components, or directly on the object. When the component is
 * missing, amounts read as zero and changes are dropped. Apart from health, the functions that
 * tell how much can be picked up first measure the room left, then reserve the part of the offer
 * that fits and return it.
 */
#include "damage/applying/applyDamage.h"

#include "abilities/oxygenSystem.h"
#include "abilities/powers/otherPowers.h"
#include "abilities/stamina/staminaSystem.h"
#include "character/playerComponentsManager.h"
#include "damage/applying/internal/askHealth.h"
#include "damage/health/characterDamageReceiver.h"
#include "grab_gravity/grab/grabObjects.h"
#include "inventory/items/currencySystem.h"
#include "inventory/items/inventoryInfo.h"
#include "inventory/items/inventoryListManager.h"
#include "inventory/items/inventoryWeightManager.h"
#include "inventory/manager/inventoryManager.h"
#include "inventory/pickups/pickUpsScreenInfo.h"
#include "save/experience/playerExperienceSystem.h"
#include "vehicles/manager/vehicleHUDManager.h"
#include "vehicles/weapons/vehicleWeaponSystem.h"
#include "weapons/firearms/firing/firearm/playerWeaponSystem.h"
#include "weapons/firearms/manager/playerWeaponsManager.h"
#include "weapons/firearms/presentation/IKWeaponSystem.h"

namespace Torvane {

namespace {

using Target = applyDamage::Target;
using Registry = playerComponentsManager;

// The entry is a pointer to a member of the registry, so one lookup serves different component
// types. Null comes back both when the object has no registry and when the entry is empty, so
// callers need a single test.
template <class T> Ref<T> registered(Target character, Ref<T> Registry::*entry)
{
    const auto registry = componentOn<Registry>(character);
    return registry ? *registry.*entry : nullptr;
}

enum class Report { none, room };

/// Takes as much of the amount as there is room for, and has the pool reserve it. Oxygen and a vehicle's boost are
/// reserved without a word in the log.
template <class Amount, class Pool>
Amount reserve(Amount amount, Ref<Pool> pool, Amount (Pool::*roomOf)() const, void (Pool::*addAux)(Amount),
               Report report = Report::room)
{
    // A missing pool counts as no room, so the function returns before the pool is used.
    const Amount room = pool ? (*pool.*roomOf)() : 0;
    if (room <= 0) return 0;

    // With room for 30, an offer of 50 takes 30 and an offer of 20 takes 20.
    const Amount taken = std::min(room, amount);
    if (report == Report::room) Log::info("amount to refill {}\n{}", room, taken);
    (*pool.*addAux)(taken);
    return taken;
}

bool warnOfNoCharacter()
{
    Log::warning("WARNING: not character has being sent to the function to get inventory objects, make sure a player "
                 "has been assigned");
    return true;
}

void dropGift(inventoryManager& inventory, const Shared<inventoryInfo>& item, const inventoryGift& gift)
{
    const Ref<Transform> place = gift.positionToInstantiateInventoryObjectPickup;
    const Target pickup = inventoryListManager::spawnInventoryObject(
        inventory.getInventoryPrefab(item->inventoryGameObject), place, gift.inventoryObjectAmount, item);
    if (!pickup) return;

    // The pickup is moved before the force is applied. The force spreads from the place itself, so
    // this random offset, at most maxRadiusToInstantiate long, decides which way the pickup flies.
    pickup->transform()->translate(Random::insideUnitSphere() * gift.maxRadiusToInstantiate, Space::world);
    if (const auto body = pickup->getComponent<Rigidbody>())
        body->addExplosionForce(gift.forceAmount, place->position(), gift.forceRadius, 1,
                                gift.inventoryObjectForceMode);
}

}

void applyDamage::setHeal(float healAmount, Target target)
{
    askHealth(target, &healthManagement::setHealWithHealthManagement, healAmount);
}

void applyDamage::setShield(float shieldAmount, Target target)
{
    askHealth(target, &healthManagement::setShieldWithHealthManagement, shieldAmount);
}

void applyDamage::setFuel(float fuelAmount, Target vehicle)
{
    askHealth(vehicle, &healthManagement::setFuelWithHealthManagement, fuelAmount);
}

void applyDamage::removeFuel(float fuelAmount, Target vehicle)
{
    askHealth(vehicle, &healthManagement::removeFuelWithHealthManagement, fuelAmount);
}

// Zero is the answer for an empty tank and also for an object without health.
float applyDamage::getCurrentFuelAmount(Target vehicle)
{
    return askHealth(vehicle, &healthManagement::getCurrentFuelAmountWithHealthManagement);
}

// False is also the answer for an object without health, so it does not prove that there is a tank
// to fill.
bool applyDamage::checkIfMaxFuel(Target vehicle)
{
    return askHealth(vehicle, &healthManagement::checkIfMaxFuelWithHealthManagement);
}

float applyDamage::getHealthAmountToPick(Target character, float amount)
{
    // The health component works out the answer itself, so this does not pass through reserve as
    // the shield does.
    return askHealth(character, &healthManagement::getHealthAmountToPickWithHealthManagement, amount);
}

float applyDamage::getAuxHealthAmount(Target character)
{
    return askHealth(character, &healthManagement::getAuxHealthAmountWithHealthManagement);
}

void applyDamage::addAuxHealthAmount(Target character, float amount)
{
    askHealth(character, &healthManagement::addAuxHealthAmountWithHealthManagement, amount);
}

void applyDamage::setStamina(float staminaAmount, Target character, bool refillFullStamina)
{
    const auto stamina = registered(character, &Registry::mainStaminaSystem);
    if (!stamina) return;

    // A full refill ignores staminaAmount and asks for exactly what is missing: 30 when the
    // original amount is 100 and 70 is left. At full stamina it does nothing, while a plain call
    // passes its amount on in either case.
    const float missing = stamina->originalStaminaAmount - stamina->staminaAmount;
    if (!refillFullStamina || missing > 0) stamina->getStamina(refillFullStamina ? missing : staminaAmount);
}

void applyDamage::setOxygen(float oxygenAmount, Target character)
{
    if (const auto oxygen = registered(character, &Registry::mainOxygenSystem)) oxygen->getOxygen(oxygenAmount);
}

void applyDamage::refillFullOxygen(Target character)
{
    if (const auto oxygen = registered(character, &Registry::mainOxygenSystem)) oxygen->refillOxygen(0);
}

void applyDamage::setEnergy(float energyAmount, Target target)
{
    // An object with otherPowers does not reach the health component below. removeEnergy and
    // getCurrentEnergyAmount keep the same order, so changes and reads go to the same component.
    if (const auto powers = componentOn<otherPowers>(target)) return powers->getEnergy(energyAmount);
    askHealth(target, &healthManagement::setEnergyWithHealthManagement, energyAmount);
}

void applyDamage::removeEnergy(float energyAmount, Target target)
{
    if (const auto powers = componentOn<otherPowers>(target)) return powers->removeEnergy(energyAmount);
    askHealth(target, &healthManagement::removeEnergyWithHealthManagement, energyAmount);
}

float applyDamage::getCurrentEnergyAmount(Target target)
{
    if (const auto powers = componentOn<otherPowers>(target)) return powers->getCurrentEnergyAmount();
    return askHealth(target, &healthManagement::getCurrentEnergyAmountWithHealthManagement);
}

float applyDamage::getMaxEnergyAmount(Target target)
{
    if (const auto powers = componentOn<otherPowers>(target)) return powers->getMaxEnergyAmount();
    // A vehicle's energy is its boost, and the limit is read from vehicleHUDManager instead of
    // health. An object with neither component gives zero.
    const auto hub = componentOn<vehicleHUDManager>(target);
    return hub ? hub->maxBoostAmount : 0;
}

bool applyDamage::checkIfMaxEnergy(Target target)
{
    const auto powers = componentOn<otherPowers>(target);
    // Only a yes is final here. When the powers are below their maximum, the health component
    // still has its say.
    if (powers && powers->getCurrentEnergyAmount() >= powers->getMaxEnergyAmount()) return true;
    return askHealth(target, &healthManagement::checkIfMaxEnergyWithHealthManagement);
}

float applyDamage::getMaxFuelAmount(Target vehicle)
{
    const auto hub = componentOn<vehicleHUDManager>(vehicle);
    return hub ? hub->maxFuelAmount : 0;
}

void applyDamage::setMoney(float moneyAmount, Target character, bool useMoneyRandomRange, Vec2 moneyRandomRange)
{
    // The random amount replaces moneyAmount and is not added to it.
    if (const auto purse = registered(character, &Registry::mainCurrencySystem))
        purse->increaseTotalMoneyAmount(useMoneyRandomRange ? static_cast<float>(randomWholeAmount(moneyRandomRange))
                                                            : moneyAmount);
}

void applyDamage::setExperience(float experienceAmount, Target character, Ref<Transform> objectTransform,
                                bool useExperienceRandomRange, Vec2 experienceRandomRange)
{
    const auto experience = registered(character, &Registry::mainPlayerExperienceSystem);
    if (!experience) return;

    // Experience is handed on in whole points, and the cast drops the fraction: 12.9 becomes 12.
    // With the random range on, experienceAmount is ignored.
    const int amount =
        useExperienceRandomRange ? randomWholeAmount(experienceRandomRange) : static_cast<int>(experienceAmount);
    experience->getExperienceAmount(amount, objectTransform, true, "");
}

void applyDamage::setExperienceMultiplier(float experienceMultiplierAmount, Target character,
                                          float experienceMultiplierDuration)
{
    if (const auto experience = registered(character, &Registry::mainPlayerExperienceSystem))
        experience->setExperienceMultiplier(experienceMultiplierAmount, experienceMultiplierDuration);
}

void applyDamage::setSkillPoints(float skillPointsAmount, Target character)
{
    // The cast cuts towards zero, so 2.7 gives 2 points and 0.9 gives none.
    if (const auto experience = registered(character, &Registry::mainPlayerExperienceSystem))
        experience->getSkillPoints(static_cast<int>(skillPointsAmount));
}

void applyDamage::increaseInventoryBagWeight(float weightToIncrease, Target character)
{
    if (const auto bag = registered(character, &Registry::mainInventoryWeightManager))
        bag->increaseInventoryBagWeight(weightToIncrease);
}

void applyDamage::increaseStrengthAmountAndUpdateStat(float strengthToIncrease, Target character)
{
    if (const auto grabbing = registered(character, &Registry::mainGrabObjects))
        grabbing->increaseStrengthAmountAndUpdateStat(strengthToIncrease);
}

// A false result does not mean that nothing appeared, because a gift dropped into the world
// returns false too.
bool applyDamage::giveInventoryObjectToCharacter(Target character, const inventoryGift& gift)
{
    if (!character) return warnOfNoCharacter();

    const auto inventory = registered(character, &Registry::mainInventoryManager);
    if (!inventory) return false;

    const std::string& objectName = gift.inventoryObjectName;
    // The name is checked first, so an unknown one leaves a null entry and ends in the warning
    // below. An entry without inventoryGameObject is refused in the same way, since storing and
    // dropping both work from that object.
    const Shared<inventoryInfo> entry =
        inventory->existInventoryInfoFromName(objectName) ? inventory->getInventoryInfoByName(objectName) : nullptr;
    if (!entry || !entry->inventoryGameObject) {
        Log::warning(
            "WARNING: Inventory object called {} not found or is not configured properly in the inventory list manager",
            objectName);
        return false;
    }

    // The gift's amount is written to a copy, so the entry keeps the amount it came with.
    const Shared<inventoryInfo> item = inventoryInfo::copyOf(*entry);
    item->amount = gift.inventoryObjectAmount;
    // Read before anything is stored, so it describes the inventory as the gift found it.
    const bool full = inventory->isInventoryFull();

    // spawnAllInventoryObjects wins over free space: the gift is then dropped even if it would
    // fit.
    if (inventory->checkIfObjectCanBeStored(item->inventoryGameObject, item->amount) &&
        !gift.spawnAllInventoryObjects) {
        const int stored = inventory->tryToPickUpObject(item);
        // The message reports the count returned by the pick-up, not the count offered: 3 gives
        // the name followed by "x 3", and 1 gives the name followed by "Stored".
        if (const auto messages = registered(character, &Registry::mainPickUpsScreenInfo))
            messages->recieveInfo(stored >= 2 ? fmt::format("{} x {}", item->Name, stored) : item->Name + " Stored");
        return true;
    }

    if (!full || gift.spawnAllInventoryObjects) dropGift(*inventory, item, gift);
    return false;
}

bool applyDamage::addInventoryExtraSpace(Target character, int extraInventorySlotsAmount)
{
    if (!character) return warnOfNoCharacter();
    if (const auto inventory = registered(character, &Registry::mainInventoryManager))
        inventory->addInventoryExtraSpace(extraInventorySlotsAmount);
    return false;
}

float applyDamage::getShieldAmountToPick(Target character, float amount)
{
    // The shield is looked up on the object itself and not in the registry, so the object passed
    // in must carry the damage receiver to get more than zero.
    return reserve(amount, componentOn<characterDamageReceiver>(character),
                   &characterDamageReceiver::getShieldAmountToLimit, &characterDamageReceiver::addAuxShieldAmount);
}

float applyDamage::getStaminaAmountToPick(Target character, float amount)
{
    return reserve(amount, registered(character, &Registry::mainStaminaSystem), &staminaSystem::getStaminaAmountToLimit,
                   &staminaSystem::addAuxStaminaAmount);
}

float applyDamage::getOxygenAmountToPick(Target character, float amount)
{
    return reserve(amount, registered(character, &Registry::mainOxygenSystem), &oxygenSystem::getOxygenAmountToLimit,
                   &oxygenSystem::addAuxOxygenAmount, Report::none);
}

float applyDamage::getEnergyAmountToPick(Target target, float amount)
{
    // Powers come first, as in setEnergy, and a vehicle's boost is reached only without them.
    if (const auto powers = componentOn<otherPowers>(target))
        return reserve(amount, powers, &otherPowers::getEnergyAmountToLimit, &otherPowers::addAuxEnergyAmount);
    return reserve(amount, componentOn<vehicleHUDManager>(target), &vehicleHUDManager::getEnergyAmountToLimit,
                   &vehicleHUDManager::addAuxEnergyAmount, Report::none);
}

float applyDamage::getFuelAmountToPick(Target vehicle, float amount)
{
    return reserve(amount, componentOn<vehicleHUDManager>(vehicle), &vehicleHUDManager::getFuelAmountToLimit,
                   &vehicleHUDManager::addAuxFuelAmount);
}

int applyDamage::getPlayerWeaponAmmoAmountToPick(Ref<playerWeaponsManager> weapons, std::string_view weaponName,
                                                 int ammoAmuntToAdd)
{
    Ref<playerWeaponSystem> firing;
    // The loop runs to its end, so when two enabled weapons share the name, the later one is used.
    for (const Ref<IKWeaponSystem> weapon : weapons->weaponsList)
        if (weapon->weaponEnabled && weapon->getWeaponSystemName() == weaponName)
            firing = weapon->getWeaponSystemManager();

    if (!firing || !firing->canIncreaseRemainAmmo()) return 0;
    // The amount is an int here and a float for the other pools. The offer and both methods must
    // agree on one type, or the template does not match.
    return reserve(ammoAmuntToAdd, firing, &playerWeaponSystem::ammoAmountToMaximumLimit,
                   &playerWeaponSystem::addAuxRemainAmmo);
}

int applyDamage::getVehicleWeaponAmmoAmountToPick(Ref<vehicleWeaponSystem> weapons, std::string_view weaponName,
                                                  int ammoAmuntToAdd)
{
    Shared<vehicleWeaponSystem::vehicleWeapons> found;
    for (const auto& weapon : weapons->weapons)
        if (weapon->enabled && weapon->Name == weaponName) found = weapon;
    if (!found || !weapons->canIncreaseRemainAmmo(found)) return 0;

    // reserve does not fit here, because these two methods also need to be told which weapon is
    // meant. The sum is the same: room for 40 and an offer of 60 give 40.
    const int taken = std::min(weapons->ammoAmountToMaximumLimit(found), ammoAmuntToAdd);
    if (taken > 0) weapons->addAuxRemainAmmo(found, taken);
    return taken;
}

float applyDamage::getAuxEnergyAmount(Target target)
{
    // Keep the order the same as in addAuxEnergyAmount and getEnergyAmountToPick. Otherwise an
    // object with both components would reserve energy in one and have it read from the other.
    if (const auto powers = componentOn<otherPowers>(target)) return powers->auxPowerAmount;
    const auto hub = componentOn<vehicleHUDManager>(target);
    return hub ? hub->auxPowerAmount : 0;
}

void applyDamage::addAuxEnergyAmount(Target target, float amount)
{
    if (const auto powers = componentOn<otherPowers>(target)) return powers->addAuxEnergyAmount(amount);
    if (const auto hub = componentOn<vehicleHUDManager>(target)) hub->addAuxEnergyAmount(amount);
}

float applyDamage::getAuxFuelAmount(Target vehicle)
{
    const auto hub = componentOn<vehicleHUDManager>(vehicle);
    return hub ? hub->auxFuelAmount : 0;
}

void applyDamage::addAuxFuelAmount(Target vehicle, float amount)
{
    if (const auto hub = componentOn<vehicleHUDManager>(vehicle)) hub->addAuxFuelAmount(amount);
}

}
