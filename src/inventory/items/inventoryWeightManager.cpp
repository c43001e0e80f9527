/*
 * Adds up the weight of an inventory, compares it with a limit and shows the result, and answers
 * how much of an object still fits. The total comes from a short delayed recount that
 * `updateInventoryWeight` starts, and the carrying check uses the total of the last finished
 * recount. Both share one rule for the weight of a single unit.
 */
#include "inventory/items/inventoryWeightManager.h"

#include "inventory/manager/inventoryManager.h"
#include "save/stats/playerStatsSystem.h"

namespace Torvane {

void inventoryWeightManager::onStart()
{
    if (!useInventoryWeightEnabled && inventoryWeightPanel && inventoryWeightPanel->activeSelf())
        inventoryWeightPanel->setActive(false);
}

float inventoryWeightManager::getUnitWeight(const inventoryInfo& item) const
{
    // A slot that stores the total counts quantity, so each unit of it weighs a share of the object's weight.
    if (item.storeTotalAmountPerUnit && mainInventoryManager) {
        // An object of weight 3 with 30 per unit weighs 0.1 for each stored unit. If the amount
        // per unit isn't positive, the full weight applies, which also avoids dividing by zero.
        const int amountPerUnit = mainInventoryManager->getInventoryObjectAmountPerUnitByName(item.Name);
        if (amountPerUnit > 0) return item.weight / static_cast<float>(amountPerUnit);
    }
    return item.weight;
}

// The new total is not there on return: the recount waits first, so readers see the old one until
// it has run.
void inventoryWeightManager::updateInventoryWeight()
{
    if (useInventoryWeightEnabled) restart(updateFullInventoryWeightCoroutine, updateFullInventoryWeight());
}

// Gives the number of units that fit. With a limit of 50, a total of 42 and 5 units of 3 each, 57
// is too much, so 8 / 3 is cut to 2. A load that lands exactly on the limit also takes the
// division and still fits whole.
int inventoryWeightManager::checkIfCanCarryObjectWeight(Shared<inventoryInfo> inventoryInfoToCheck)
{
    const float unitWeight = getUnitWeight(*inventoryInfoToCheck);
    const int amount = inventoryInfoToCheck->amount;
    if (currentTotalWeight + unitWeight * static_cast<float>(amount) < inventoryWeightLimit) return amount;

    // Weightless objects fit whole below the limit and not at all once it is reached.
    if (unitWeight <= 0) return 0;
    // Over the limit already, the answer is below zero; the inventory refuses anything below one unit.
    return static_cast<int>(std::trunc((inventoryWeightLimit - currentTotalWeight) / unitWeight));
}

bool inventoryWeightManager::checkIfCanCarrySingleObjectWeight(Shared<inventoryInfo> inventoryInfoToCheck)
{
    if (!useMaxObjectWeightToPick) return true;
    const float unitWeight = getUnitWeight(*inventoryInfoToCheck);
    if (showDebugPrint) Log::info("object weight {}", unitWeight);
    return unitWeight <= maxObjectWeightToPick;
}

void inventoryWeightManager::updateCurrentInventoryObjectWeight()
{
    if (!useInventoryWeightEnabled) return;
    if (!mainInventoryManager || !mainInventoryManager->isCurrentObjectNotNull()) {
        disableCurrentInventoryObjectWeight();
        return;
    }

    const inventoryInfo& item = *mainInventoryManager->getCurrentInventoryObjectInfo();
    const float unitWeight = getUnitWeight(item);
    std::string text = toText(unitWeight * static_cast<float>(item.amount), 1) + " " + weightUnit;
    // Four units of 0.25 show their total of 1 followed by the share and count in brackets; a
    // single unit shows the total alone.
    if (item.amount >= 2) text += fmt::format(" ({} x {})", toText(unitWeight, 2), item.amount);
    if (currentObjectWeightText) currentObjectWeightText->setText(text);
    if (currentInventoryObjectWeightPanel) currentInventoryObjectWeightPanel->setActive(true);
}

void inventoryWeightManager::disableCurrentInventoryObjectWeight()
{
    if (currentInventoryObjectWeightPanel) currentInventoryObjectWeightPanel->setActive(false);
}

void inventoryWeightManager::increaseInventoryWeightLimitAmount(float newValue)
{
    inventoryWeightLimit += newValue;
    updateInventoryWeight();
}

void inventoryWeightManager::increaseInventoryBagWeight(float newValue)
{
    inventoryWeightLimit += newValue;
    updateInventoryWeight();
    if (playerStatsManager) hasPlayerStatsManager = true;
    // The stat receives the whole new limit, not the increase.
    if (hasPlayerStatsManager) playerStatsManager->updateStatValue(inventoryWeightLimitStatName, inventoryWeightLimit);
}

Routine inventoryWeightManager::updateFullInventoryWeight()
{
    co_await Wait::seconds(0.01f);

    currentTotalWeight = 0;
    if (mainInventoryManager)
        for (const Shared<inventoryInfo>& slot : mainInventoryManager->getInventoryList())
            if (slot->amount > 0) currentTotalWeight += getUnitWeight(*slot) * static_cast<float>(slot->amount);

    // Has to come before the next line overwrites the last result, or a return to regular weight
    // would go unnoticed.
    if (weightLimitReached) weightLimitReachedPreviously = true;
    // A total exactly at the limit does not count as reached.
    if (useInventoryWeightLimit) weightLimitReached = currentTotalWeight > inventoryWeightLimit;
    if (weightLimitReached)
        evenOnWeightLimitReached();
    else if (weightLimitReachedPreviously)
        eventOnRegularWeight();

    if (totalInventoryWeightText) {
        if (useInventoryWeightLimit)
            totalInventoryWeightText->setText(
                fmt::format("{} / {} {}", toText(currentTotalWeight, 1), inventoryWeightLimit, weightUnit));
        else
            totalInventoryWeightText->setText(toText(currentTotalWeight, 1));
    }
    if (useInventoryWeightLimit && totalInventoryWeightSlider) {
        totalInventoryWeightSlider->setMaxValue(inventoryWeightLimit);
        totalInventoryWeightSlider->setValue(currentTotalWeight);
    }
}

}
