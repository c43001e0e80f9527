/*
 * A start press counts the grenades and raises `canConfirmThrowGrenade`, and a confirm press fires
 * its event while that flag is up. Nothing here takes a grenade away; the count is only read.
 */
#include "weapons/firearms/firing/throwGrenadeSystem.h"

#include "inventory/manager/inventoryManager.h"

namespace Torvane {

void throwGrenadeSystem::onStart()
{
    checkGrenadesInfo();
}

int throwGrenadeSystem::grenadesInInventory() const
{
    // With no inventory linked the count is 0, so no throw can start while `checkInventoryInfo` is
    // on.
    if (!mainInventoryManager) return 0;
    return std::max(0, mainInventoryManager->getInventoryObjectAmountByName(grenadeInventoryObjectName));
}

void throwGrenadeSystem::checkGrenadesInfo()
{
    if (throwGrenadeEnabled) {
        updateGrenadeAmountText();
    } else if (grenadeInfoPanel && grenadeInfoPanel->activeSelf()) {
        grenadeInfoPanel->setActive(false);
    }
}

void throwGrenadeSystem::updateGrenadeAmountText()
{
    if (!throwGrenadeEnabled || !grenadeAmountText) return;
    currentGrenadeAmount = grenadesInInventory();
    grenadeAmountText->setText(std::to_string(currentGrenadeAmount));
}

void throwGrenadeSystem::inputStartThrowGrenade()
{
    if (!throwGrenadeEnabled) return;
    // Lowered before the count, so that a start that finds no grenade cannot leave an earlier
    // permission standing for the confirm.
    canConfirmThrowGrenade = false;

    if (checkInventoryInfo) {
        currentGrenadeAmount = grenadesInInventory();
        if (currentGrenadeAmount < 1) {
            if (showDebugPrint) Log::info("Amount found is 0");
            return;
        }
    } else {
        currentGrenadeAmount = 1;
    }

    canConfirmThrowGrenade = true;
    eventOnStartThrowGrenade();
    if (showDebugPrint) Log::info("Amount found higher than 0");
}

void throwGrenadeSystem::inputConfirmThrowGrenade()
{
    if (!throwGrenadeEnabled) return;
    if (canConfirmThrowGrenade) {
        // The event goes first, so that the recount sees what its listeners took out of the
        // inventory.
        eventOnConfirmThrowGrenade();
        updateGrenadeAmountText();
        if (showDebugPrint) Log::info("Confirm to throw grenade");
    } else if (showDebugPrint) {
        Log::info("Can't confirm to throw grenade");
    }
}

}
