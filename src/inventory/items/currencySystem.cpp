#include "inventory/items/currencySystem.h"
namespace Torvane {
void currencySystem::increaseTotalMoneyAmount(float extraValue) {}
void currencySystem::increaseTotalMoneyAmount(float extraValue, float customMoneyChangeSpeedValue) {}
bool currencySystem::useMoney(float amountToUse)
{
    return {};
}
bool currencySystem::canSpendMoneyAmount(float amountToSpend) const
{
    return {};
}
void currencySystem::initializeMoneyAmount(float newValue) {}
void currencySystem::updateMoneyAmountWithoutUpdatingStatManager(int statId, float amount) {}
void currencySystem::showTotalMoneyAmountPanel() {}
void currencySystem::stopShowTotalMoneyAmountPanelCoroutine() {}
}
