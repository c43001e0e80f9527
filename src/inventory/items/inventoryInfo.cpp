/*
 * Copies, refills and empties inventory records while keeping apart what describes the object and
 * what ties a record to its slot on screen. Refilling and resetting both overwrite the whole
 * record, so they carry the fields to keep across that assignment and then bring the icon in line.
 */
#include "inventory/items/inventoryInfo.h"

#include "inventory/quick_access/inventoryMenuIconElement.h"

namespace Torvane {

Shared<inventoryInfo> inventoryInfo::copyOf(const inventoryInfo& other)
{
    Shared<inventoryInfo> copy = share(other);
    // Cleared on the copy alone; the source keeps its references.
    copy->menuIconElement = nullptr;
    copy->inventoryObjectPrefab = nullptr;
    copy->currentVendorObjectSlotPanelInfo = nullptr;
    copy->emptyInventoryPrefab = nullptr;
    return copy;
}

// Works only on its two arguments and returns the first; the record it is called on is neither
// read nor changed.
inventoryInfo& inventoryInfo::copyInventoryObject(inventoryInfo& objectToStore, const inventoryInfo& objectToCopy)
{
    // What the target keeps of its own: its amounts, its weapon and its widgets.
    const int amount = objectToStore.amount;
    // Saved before the assignment below overwrites them. A slot holding 3 that is filled from a
    // record with amount 1 still holds 3.
    const int amountPerUnit = objectToStore.amountPerUnit;
    const int projectilesInMagazine = objectToStore.projectilesInMagazine;
    const Ref<weaponObjectInfo> mainWeaponObjectInfo = objectToStore.mainWeaponObjectInfo;
    const Ref<Button> button = objectToStore.button;
    const Ref<inventoryMenuIconElement> menuIconElement = objectToStore.menuIconElement;
    const Ref<SceneObject> inventoryObjectPrefab = objectToStore.inventoryObjectPrefab;
    const Shared<vendorObjectSlotPanelInfo> currentVendorObjectSlotPanelInfo =
        objectToStore.currentVendorObjectSlotPanelInfo;
    const Ref<SceneObject> emptyInventoryPrefab = objectToStore.emptyInventoryPrefab;

    objectToStore = objectToCopy;

    objectToStore.amount = amount;
    objectToStore.amountPerUnit = amountPerUnit;
    objectToStore.projectilesInMagazine = projectilesInMagazine;
    objectToStore.mainWeaponObjectInfo = mainWeaponObjectInfo;
    objectToStore.button = button;
    objectToStore.menuIconElement = menuIconElement;
    objectToStore.inventoryObjectPrefab = inventoryObjectPrefab;
    objectToStore.currentVendorObjectSlotPanelInfo = currentVendorObjectSlotPanelInfo;
    objectToStore.emptyInventoryPrefab = emptyInventoryPrefab;

    // The slot kept its own widget, which still shows the previous texture until it is set here.
    if (objectToStore.menuIconElement && objectToStore.menuIconElement->icon)
        objectToStore.menuIconElement->icon->setTexture(objectToCopy.icon);
    return objectToStore;
}

void inventoryInfo::resetInventoryInfo()
{
    inventoryInfo empty;
    empty.Name = "Empty Slot";
    empty.objectInfo = "It is an empty slot";
    // Set explicitly because a new record can be examined by default.
    empty.canBeExamined = false;
    // Carried over before the assignment, which would otherwise drop the slot's link to its
    // widgets.
    empty.button = button;
    empty.menuIconElement = menuIconElement;
    empty.inventoryObjectPrefab = inventoryObjectPrefab;
    empty.currentVendorObjectSlotPanelInfo = currentVendorObjectSlotPanelInfo;
    empty.emptyInventoryPrefab = emptyInventoryPrefab;
    *this = empty;

    // A record without a menu element has nothing on screen to clear.
    if (!menuIconElement) return;
    if (menuIconElement->icon) menuIconElement->icon->setTexture(nullptr);
    if (menuIconElement->iconName) menuIconElement->iconName->setText("Empty Slot");
    if (menuIconElement->amount) menuIconElement->amount->setText("0");
}

void inventoryInfo::InitializeAudioElements()
{
    if (!soundOnUseObject) return;
    // An existing element is reused and only its clip changes. After a reset there is none, so a
    // new one is made.
    if (!onUseObjectAudioElement) onUseObjectAudioElement = makeShared<AudioElement>();
    onUseObjectAudioElement->clip = soundOnUseObject;
}

}
