/*
 * Fills and edits inventoryListManagerList, the entries an inventory starts with, from the
 * catalogue or from the slots held now. An entry points to its object by category and element
 * index, and catalogueRecordAt turns that pair into a record for the methods that need one. The
 * names stored beside the indices are copies, which setInventoryObjectListNames renews. Methods
 * that read the catalogue call checkMainInventoryManager first, because without a list manager no
 * record is found.
 */
#include "inventory/items/inventoryListManager.h"
#include "inventory/manager/inventoryManager.h"

namespace Torvane {

// Editing the initial list. These run from asset files as bake calls, and change nothing in play.

Shared<inventoryInfo> inventoryManager::catalogueRecordAt(const inventoryListElement& element) const
{
    // Null stands for no catalogue, no such category or no such element, so callers need a single
    // test. The category index is checked before it is used to reach the element list.
    if (!mainInventoryListManager) return nullptr;
    const auto& categories = mainInventoryListManager->inventoryCategoryInfoList;
    if (!categories.hasIndex(element.categoryIndex)) return nullptr;
    const auto& records = categories[element.categoryIndex]->inventoryList;
    return records.hasIndex(element.elementIndex) ? records[element.elementIndex] : nullptr;
}

// The entry keeps its default values until it is edited.
void inventoryManager::addNewInventoryObjectToInventoryListManagerList()
{
    inventoryListManagerList.add(makeShared<inventoryListElement>());
}

// Adds one unit of a catalogue object. Entries are not merged, so adding the same position twice
// gives two entries of 1.
void inventoryManager::addNewInventoryObject(int categoryIndex, int objectIndex)
{
    checkMainInventoryManager();
    const inventoryListElement place{.categoryIndex = categoryIndex, .elementIndex = objectIndex};
    const Shared<inventoryInfo> record = catalogueRecordAt(place);
    // A missing catalogue ends here too, with the same warning as a bad position.
    if (!record) {
        Log::warning("WARNING: the catalogue has no object at position {} of category {}", objectIndex, categoryIndex);
        return;
    }
    inventoryListManagerList.add(share(inventoryListElement{.Name = record->Name,
                                                            .amount = 1,
                                                            .inventoryCategoryName = record->categoryName,
                                                            .inventoryObjectName = record->Name,
                                                            .categoryIndex = categoryIndex,
                                                            .elementIndex = objectIndex}));
}

// Rebuilds two lists of names in step: position 2 of inventoryManagerListString and position 2 of
// inventoryManagerStringInfoList both belong to category 2, and the order inside it follows the
// element indices.
void inventoryManager::getInventoryListManagerList()
{
    checkMainInventoryManager();
    // Cleared before the catalogue is tested, so without one the lists end up empty instead of
    // keeping old names.
    inventoryManagerListString.clear();
    inventoryManagerStringInfoList.clear();
    if (!mainInventoryListManager) return;

    for (const Shared<inventoryCategoryInfo>& category : mainInventoryListManager->inventoryCategoryInfoList) {
        inventoryManagerListString.add(category->Name);
        const auto names = makeShared<inventoryManagerStringInfo>();
        names->Name = category->Name;
        for (const Shared<inventoryInfo>& record : category->inventoryList)
            names->inventoryManagerListString.add(record->Name);
        inventoryManagerStringInfoList.add(names);
    }
}

// The indices decide and the names follow. After a catalogue object is renamed, this brings the
// category and object names up to date, but the entry's own Name is left as it was.
void inventoryManager::setInventoryObjectListNames()
{
    checkMainInventoryManager();
    for (const Shared<inventoryListElement>& element : inventoryListManagerList) {
        const Shared<inventoryInfo> record = catalogueRecordAt(*element);
        // An entry whose position no longer exists keeps its last names.
        if (!record) continue;
        element->inventoryCategoryName = record->categoryName;
        element->inventoryObjectName = record->Name;
    }
}

// Replaces the whole initial list with the slots held now; earlier entries are lost even when
// every slot is empty. The result is left in inventoryListManagerList, and nothing is written to a
// file here.
void inventoryManager::saveCurrentInventoryListToFileFromEditor()
{
    inventoryListManagerList.clear();
    for (const Shared<inventoryInfo>& slot : inventoryList) {
        // Empty slots are passed over, including those marked infinite.
        if (slot->amount <= 0) continue;
        // Equipped state and bar position are taken along with the amount. addInventoryObject is
        // not set, so it has its default value.
        inventoryListManagerList.add(share(inventoryListElement{.Name = slot->Name,
                                                                .amount = slot->amount,
                                                                .infiniteAmount = slot->infiniteAmount,
                                                                .inventoryCategoryName = slot->categoryName,
                                                                .inventoryObjectName = slot->Name,
                                                                .categoryIndex = slot->categoryIndex,
                                                                .elementIndex = slot->elementIndex,
                                                                .isEquipped = slot->isEquipped,
                                                                .quickAccessSlotIndex = slot->quickAccessSlotIndex}));
    }
}

void inventoryManager::setAddAllObjectEnabledState(bool state)
{
    for (const Shared<inventoryListElement>& element : inventoryListManagerList) element->addInventoryObject = state;
}

void inventoryManager::setEquipAllObjectEnabledState(bool state)
{
    for (const Shared<inventoryListElement>& element : inventoryListManagerList) element->isEquipped = state;
}

void inventoryManager::removeAllWeaponsFromInitialInventoryList()
{
    checkMainInventoryManager();
    // Whether an entry is a weapon is read from its catalogue record, as the entry has no such
    // flag set here. One whose record cannot be found is kept.
    inventoryListManagerList.removeIf([&](const Shared<inventoryListElement>& element) {
        const Shared<inventoryInfo> record = catalogueRecordAt(*element);
        return record && record->isWeapon;
    });
}

// Flips the flag of one entry, so a second call restores it. An index outside the list is ignored.
void inventoryManager::setAddObjectEnabledState(int elementIndex)
{
    if (inventoryListManagerList.hasIndex(elementIndex))
        inventoryListManagerList[elementIndex]->addInventoryObject =
            !inventoryListManagerList[elementIndex]->addInventoryObject;
}

// Flips the equipped flag in the list only; nothing is put on or taken off.
void inventoryManager::setEquippedObjectState(int elementIndex)
{
    if (inventoryListManagerList.hasIndex(elementIndex))
        inventoryListManagerList[elementIndex]->isEquipped = !inventoryListManagerList[elementIndex]->isEquipped;
}

}
