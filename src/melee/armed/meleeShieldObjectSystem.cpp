/*
 * Wears a shield down as it blocks, passing the durability work on to the record in
 * mainDurabilityInfo. The calls used in play act only while useObjectDurabilityOnBlock is on and
 * that record is set; otherwise they do nothing or return a neutral answer. The editor setters for
 * the name and the amounts need only the record.
 */
#include "melee/armed/meleeShieldObjectSystem.h"

#include "inventory/durability/durabilityInfo.h"

namespace Torvane {

bool meleeShieldObjectSystem::checkDurabilityOnBlockWithShield(float extraMultiplier)
{
    // False means "not broken", so a shield that takes no wear never reports a break.
    if (!useObjectDurabilityOnBlock || !mainDurabilityInfo) return false;
    // The minus sign turns the cost into a loss: with durabilityUsedOnBlock 2 and extraMultiplier
    // 1.5, -3 is passed. The amount is read back only after this, so the block that uses up the
    // last points already returns true.
    mainDurabilityInfo->addOrRemoveDurabilityAmountToObjectByName(-durabilityUsedOnBlock * extraMultiplier, false);
    return mainDurabilityInfo->getDurabilityAmount() <= 0;
}

void meleeShieldObjectSystem::updateDurabilityAmountState()
{
    if (useObjectDurabilityOnBlock && mainDurabilityInfo) mainDurabilityInfo->updateDurabilityAmountState();
}

float meleeShieldObjectSystem::getDurabilityAmount()
{
    // Negative, so that callers can tell a shield without durability from a used-up one at 0.
    if (!useObjectDurabilityOnBlock || !mainDurabilityInfo) return -1;
    return mainDurabilityInfo->getDurabilityAmount();
}

void meleeShieldObjectSystem::initializeDurabilityValue(float newAmount, int currentObjectIndex)
{
    // With the switch off, both values are dropped rather than kept, so turn it on before calling
    // this.
    if (!useObjectDurabilityOnBlock || !mainDurabilityInfo) return;
    mainDurabilityInfo->initializeDurabilityValue(newAmount);
    mainDurabilityInfo->setInventoryObjectIndex(currentObjectIndex);
}

void meleeShieldObjectSystem::setInventoryObjectIndex(int currentObjectIndex)
{
    if (useObjectDurabilityOnBlock && mainDurabilityInfo)
        mainDurabilityInfo->setInventoryObjectIndex(currentObjectIndex);
}

void meleeShieldObjectSystem::repairObjectFully()
{
    if (useObjectDurabilityOnBlock && mainDurabilityInfo) mainDurabilityInfo->repairObjectFully();
}

void meleeShieldObjectSystem::breakFullDurabilityOnCurrentWeapon()
{
    if (useObjectDurabilityOnBlock && mainDurabilityInfo) mainDurabilityInfo->breakFullDurability();
}

void meleeShieldObjectSystem::setUseObjectDurabilityOnBlockValueFromEditor(bool state)
{
    useObjectDurabilityOnBlock = state;
    updateComponent();
}

void meleeShieldObjectSystem::setDurabilityUsedOnBlockValueFromEditor(float newValue)
{
    durabilityUsedOnBlock = newValue;
    updateComponent();
}

void meleeShieldObjectSystem::setObjectNameFromEditor(std::string newName)
{
    // The switch isn't checked here, so the record can be set up before wear is turned on.
    if (mainDurabilityInfo) mainDurabilityInfo->setObjectNameFromEditor(newName);
}

void meleeShieldObjectSystem::setDurabilityAmountFromEditor(float newValue)
{
    if (mainDurabilityInfo) mainDurabilityInfo->setDurabilityAmountFromEditor(newValue);
}

void meleeShieldObjectSystem::setMaxDurabilityAmountFromEditor(float newValue)
{
    if (mainDurabilityInfo) mainDurabilityInfo->setMaxDurabilityAmountFromEditor(newValue);
}

void meleeShieldObjectSystem::updateComponent()
{
    // Only an editor's view would show the record; outside one it is just the name.
    if (!isPlaying()) Log::info("Updating melee shield object info {}", object()->name());
}

}
