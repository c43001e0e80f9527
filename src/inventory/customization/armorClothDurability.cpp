/*
 * Changes, reports and repairs the durability of pieces while they are worn. A change arrives by
 * category, is resolved to the piece worn there and edits that piece's entry in
 * currentPiecesDurabilityList; pushDurability is the one way from here to the inventory. The
 * public methods do nothing, or return -1, unless storing is enabled, and none of them gives a
 * value to a piece marked -1.
 */
#include "inventory/customization/characterCustomizationManager.h"
#include "inventory/customization/inventoryCharacterCustomizationSystem.h"
#include "inventory/manager/inventoryManager.h"

namespace Torvane {

// Each worn piece keeps its durability here, by name: -1 when it keeps none. A value above 0 waits here until the
// inventory asks for it (before a save, or when it shows the piece); an empty one is handed over at once.

void inventoryCharacterCustomizationSystem::pushDurability(const std::string& pieceName, float value)
{
    if (!useInventoryManager || !mainInventoryManager) return;
    const int noIndex = -1;
    // The value is sent as the new total and not as a difference, so pushing 40 twice still means
    // 40.
    const bool setAmountAsCurrentValue = true;
    mainInventoryManager->addOrRemoveDurabilityAmountToObjectByName(pieceName, noIndex, value, setAmountAsCurrentValue);
}

void inventoryCharacterCustomizationSystem::addOrRemoveDurabilityAmountToObjectByCategoryName(
    std::string categoryName, float amount, bool setAmountAsCurrentValue)
{
    if (!storeDurabilityValuesOfPiecesEnabled) return;

    // Comes before the lookups, so the event check also runs for a category with no piece worn or
    // a piece that keeps no durability.
    if (useEventOnDurabilityAffectedEnabled && mainCharacterCustomizationManagerAssigned &&
        mainCharacterCustomizationManager)
        mainCharacterCustomizationManager->checkEventOnDurabilityAffected(categoryName);

    const auto held = currentPiecesDictionaryList.find(categoryName);
    if (held == currentPiecesDictionaryList.end()) return;
    // Copied because pushDurability takes the name by reference and an empty piece may be
    // unequipped during the push, which could remove the entry it came from.
    const std::string pieceName = held->second;
    const auto entry = currentPiecesDurabilityList.find(pieceName);
    if (entry == currentPiecesDurabilityList.end() || entry->second == -1) return;

    // With 10 left, an amount of -4 gives 6 and the method ends below; -15 gives -5, which becomes
    // 0 and is pushed. With setAmountAsCurrentValue, an amount of 4 gives 4 whatever was left.
    entry->second = setAmountAsCurrentValue ? amount : entry->second + amount;
    if (showDebugPrint) Log::info("Durability of {} is now {}", pieceName, entry->second);
    if (entry->second > 0) return;

    // Clamping also keeps a result such as 3 - 4 = -1 from being read later as a piece that keeps
    // no durability.
    entry->second = 0;
    pushDurability(pieceName, 0);
}

void inventoryCharacterCustomizationSystem::updateDurabilityAmountStateOnAllObjects()
{
    if (!storeDurabilityValuesOfPiecesEnabled) return;

    // A copy: an empty piece may be unequipped by the inventory on the way.
    const List<std::string> worn = currentPiecesList;
    for (const std::string& pieceName : worn) {
        // Searched again for each name, since an earlier push may have changed the entries; a name
        // without one is skipped.
        const auto entry = currentPiecesDurabilityList.find(pieceName);
        if (entry != currentPiecesDurabilityList.end() && entry->second != -1) pushDurability(pieceName, entry->second);
    }
}

void inventoryCharacterCustomizationSystem::updateDurabilityAmountStateOnObjectByName(std::string objectName)
{
    if (!storeDurabilityValuesOfPiecesEnabled || !currentPiecesList.contains(objectName)) return;
    const auto entry = currentPiecesDurabilityList.find(objectName);
    if (entry != currentPiecesDurabilityList.end() && entry->second != -1) pushDurability(objectName, entry->second);
}

float inventoryCharacterCustomizationSystem::getDurabilityAmountStateOnObjectByName(std::string objectName) const
{
    if (!storeDurabilityValuesOfPiecesEnabled || !currentPiecesList.contains(objectName)) return -1;
    const auto entry = currentPiecesDurabilityList.find(objectName);
    return entry != currentPiecesDurabilityList.end() ? entry->second : -1;
}

void inventoryCharacterCustomizationSystem::initializeDurabilityValue(float newAmount, std::string objectName,
                                                                      int currentObjectIndex)
{
    if (!storeDurabilityValuesOfPiecesEnabled || !currentPiecesList.contains(objectName)) return;
    const auto entry = currentPiecesDurabilityList.find(objectName);
    // Replaces an existing value only: a missing entry is not created.
    if (entry != currentPiecesDurabilityList.end() && entry->second != -1) entry->second = newAmount;
}

void inventoryCharacterCustomizationSystem::repairObjectFully(std::string objectName)
{
    if (!storeDurabilityValuesOfPiecesEnabled || !currentPiecesList.contains(objectName)) return;
    const auto entry = currentPiecesDurabilityList.find(objectName);
    if (entry == currentPiecesDurabilityList.end() || entry->second == -1) return;

    entry->second = mainInventoryManager ? mainInventoryManager->getMaxDurabilityValueOnObjectByName(objectName) : 0;
    // Pushed at once although the value may be above 0, so the inventory need not ask before it
    // has the repaired value.
    pushDurability(objectName, entry->second);
}

}
