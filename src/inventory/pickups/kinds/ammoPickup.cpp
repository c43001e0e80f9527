/*
 * Works out how much ammunition the finder can take, then hands it over. checkIfCanBePicked leaves
 * the result in amountTaken and lowers the pickup's own amount, and confirmTakePickup gives
 * amountTaken to the weapons or the vehicle, so the check comes first and once per taking.
 */
#include "inventory/pickups/kinds/ammoPickup.h"

#include "character/playerComponentsManager.h"
#include "damage/applying/applyDamage.h"
#include "inventory/manager/inventoryManager.h"
#include "inventory/pickups/kinds/limitedPickup.h"
#include "inventory/pickups/pickUpObject.h"
#include "vehicles/manager/vehicleHUDManager.h"
#include "vehicles/weapons/vehicleWeaponSystem.h"
#include "weapons/firearms/manager/playerWeaponsManager.h"

namespace Torvane {

bool ammoPickup::checkIfCanBePicked()
{
    // Storing bypasses the weapon and limit tests below.
    if (storePickupOnInventory) return storeInInventory();
    if (!mainPickupObject) return false;
    pickUpObject& owner = *mainPickupObject;

    if (finderIsPlayer || finderIsCharacter) {
        const Ref<SceneObject> character = finderIsPlayer ? player : npc;
        const auto registry = character ? character->getComponent<playerComponentsManager>() : nullptr;
        weaponsManager = registry ? registry->getPlayerWeaponsManager() : nullptr;
        if (!weaponsManager) return false;

        if (!weaponsManager->checkIfWeaponIsAvailable(ammoName)) {
            // A weapon kept only in the inventory reports no limit, and takes it all.
            const auto inventory = registry->getInventoryManager();
            // The weapon need not be carried ready for use: owning it in the inventory is enough.
            // Only when both lookups fail is the finder told and refused.
            if (!inventory || !inventory->existInPlayerInventoryFromName(ammoName)) {
                showPickupTakenMessage(unableToPickAmmoMessage);
                return false;
            }
        }
        if (!weaponsManager->hasAmmoLimit(ammoName)) {
            amountTaken = owner.amount;
            canPickCurrentObject = true;
        } else if (!weaponsManager->hasMaximumAmmoAmount(ammoName)) {
            // If 12 of 30 rounds can be taken, amountTaken becomes 12 and the subtraction at the
            // end leaves 18 in the pickup.
            amountTaken = applyDamage::getPlayerWeaponAmmoAmountToPick(weaponsManager, ammoName, owner.amount);
            canPickCurrentObject = amountTaken > 0;
        }
    } else if (finderIsVehicle && vehicle) {
        // Vehicles have no inventory fallback, so an unavailable weapon refuses the pickup without
        // a message.
        const auto weapons = vehicle->getComponentInChildren<vehicleWeaponSystem>();
        if (!weapons || !weapons->checkIfWeaponIsAvailable(ammoName)) return false;
        if (!weapons->hasAmmoLimit(ammoName)) {
            amountTaken = owner.amount;
            canPickCurrentObject = true;
        } else if (!weapons->hasMaximumAmmoAmount(ammoName)) {
            amountTaken = applyDamage::getVehicleWeaponAmmoAmountToPick(weapons, ammoName, owner.amount);
            canPickCurrentObject = amountTaken > 0;
        }
    }

    owner.amount -= amountTaken;
    return canPickCurrentObject;
}

void ammoPickup::confirmTakePickup()
{
    // A stored pickup skips the hand-over, as its ammunition must not also be loaded into a
    // weapon.
    if (!storePickupOnInventory) {
        if ((finderIsPlayer || finderIsCharacter) && weaponsManager) weaponsManager->AddAmmo(amountTaken, ammoName);
        // A vehicle receives its ammunition through its HUD manager, not through the weapon system
        // that was asked in the check.
        if (finderIsVehicle && mainPickupObject && mainPickupObject->vehicleHUD)
            mainPickupObject->vehicleHUD->getAmmo(ammoName, amountTaken);
    }
    limitedPickup::finish(*this, "Ammo " + ammoName + " x " + std::to_string(amountTaken) + storedSuffix());
}

}
