#include "inventory/items/inventoryWeightManager.h"
namespace Torvane {
void inventoryWeightManager::updateInventoryWeight() {}
int inventoryWeightManager::checkIfCanCarryObjectWeight(Shared<inventoryInfo> inventoryInfoToCheck)
{
    return {};
}
bool inventoryWeightManager::checkIfCanCarrySingleObjectWeight(Shared<inventoryInfo> inventoryInfoToCheck)
{
    return {};
}
void inventoryWeightManager::updateCurrentInventoryObjectWeight() {}
void inventoryWeightManager::disableCurrentInventoryObjectWeight() {}
void inventoryWeightManager::increaseInventoryWeightLimitAmount(float newValue) {}
void inventoryWeightManager::increaseInventoryBagWeight(float newValue) {}
float inventoryWeightManager::getUnitWeight(const inventoryInfo& item) const
{
    return {};
}
void inventoryWeightManager::onStart() {}
}
