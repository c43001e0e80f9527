/*
 * Keeps the inventory's slots in inventoryList and runs their life from set-up through pick-up and
 * stacking to removal and queries. onStart turns inventoryListManagerList into slots by looking up
 * records in the catalogue held by mainInventoryListManager, then links weapons to their slots and
 * equips or places what was marked. tryToPickUpObject is where the by-name pick-up methods end; it
 * adds the amount to a stack or to free slots and lets checkInventoryAmountPerSpace cut stacks
 * above their maximum. Removal goes through removeObjectAmountFromInventory, which then regroups
 * the list, so slot positions may change after each call. A slot counts as free when its amount is
 * 0 or less.
 */
#include "core/utilities/TVN_Utils.h"
#include "inventory/customization/armorClothPickup.h"
#include "inventory/items/inventoryListManager.h"
#include "inventory/items/inventoryListManagerData.h"
#include "inventory/items/inventoryWeightManager.h"
#include "inventory/manager/inventoryManager.h"
#include "inventory/places/useInventoryObject.h"
#include "inventory/quick_access/inventoryMenuIconElement.h"
#include "inventory/quick_access/inventoryQuickAccessSlotsSystem.h"
#include "melee/armed/meleeWeaponsGrabbedManager.h"
#include "weapons/firearms/manager/playerWeaponsManager.h"
#include "weapons/firearms/presentation/IKWeaponSystem.h"

namespace Torvane {

namespace {

/// Picking up stores at most this many further portions after the first; the initial list one more.
constexpr int maxFurtherPortions = 100;

/// Pixels on each side of the picture of the selected object.
constexpr int previewTextureSize = 512;

template <class Test> int countIf(const List<Shared<inventoryInfo>>& slots, Test test)
{
    int count = 0;
    for (const Shared<inventoryInfo>& slot : slots)
        if (test(slot)) ++count;
    return count;
}

// The amount is tested as well as the mesh, because a slot that has run empty may still carry the
// mesh of what it held; without that test new units could join a stack that no longer exists.
bool holds(const inventoryInfo& slot, Ref<SceneObject> inventoryObjectMesh)
{
    return slot.amount > 0 && slot.inventoryGameObject == inventoryObjectMesh;
}

}

// The save side

void inventoryManager::initializeInventoryValues()
{
    checkMainInventoryManager();
    if (!inventoryEnabled) {
        checkEventOnSystemDisabled();
        return;
    }
    // Stays set until onStart clears it near its end, after the slots are built, equipped and
    // linked.
    initializingInventory = true;
}

void inventoryManager::checkEventOnSystemDisabled()
{
    if (useEventIfSystemDisabled) eventIfSystemDisabled();
}

// The list is read when setInventoryFromInventoryListManager runs from onStart; setting it later
// does not by itself change slots that are already built.
void inventoryManager::setNewInventoryListManagerList(const List<Shared<inventoryListElement>>& newList)
{
    inventoryListManagerList = newList;
}

// The call to inventoryManagerInfo needs its class name in front, otherwise this method would call
// itself. Without a mainAudioSource the slots' audio elements keep the source they have.
void inventoryManager::InitializeAudioElements()
{
    inventoryManagerInfo::InitializeAudioElements();
    if (!mainAudioSource) return;
    for (const Shared<inventoryInfo>& slot : inventoryList)
        if (slot->onUseObjectAudioElement) slot->onUseObjectAudioElement->audioSource = mainAudioSource;
}

// Set-up

void inventoryManager::onStart()
{
    // Stands before the early return, so it also runs for an AI user or a disabled inventory, for
    // which nothing else in this method happens.
    InitializeAudioElements();
    if (!inventoryEnabled || usedByAI) return;

    checkMainInventoryManager();
    if (objectIcon) objectIcon->setActive(false);
    setInventoryFromInventoryListManager();
    setInventory(true);
    if (inventoryPanel) inventoryPanel->setActive(false);
    disableCurrentObjectInfo();
    if (inventoryCamera) {
        // Read before anything changes the camera's view, so that the starting value can be
        // restored.
        originalFov = inventoryCamera->fieldOfView;
        inventoryCamera->setEnabled(false);
        // The menu shows the selected object through the camera's own picture.
        if (objectImage) {
            // A target texture already set on the camera is used as it is. One created here is
            // also kept in previewTexture, which marks it as owned by this object and lets
            // onDestroy release it.
            if (!inventoryCamera->targetTexture)
                inventoryCamera->targetTexture = previewTexture =
                    RenderTexture::create(previewTextureSize, previewTextureSize);
            objectImage->setTexture(inventoryCamera->targetTexture);
        }
    }
    if (mainInventoryQuickAccessSlotsSystem) mainInventoryQuickAccessSlotsSystem->initializeQuickAccessSlots();

    if (storePickedWeaponsOnInventory) {
        // equipCurrentObject takes its object from currentInventoryObject, so each marked slot is
        // made current before the call and the member is cleared after the loop. A slot marked as
        // equipped that cannot be equipped loses the mark and is treated like an unequipped one.
        for (const Shared<inventoryInfo>& slot : inventoryList) {
            bool handledByEquipping = false;
            if (slot->isEquipped) {
                if (slot->canBeEquiped) {
                    currentInventoryObject = slot;
                    equipCurrentObject();
                    if (slot->isWeapon) currentNumberOfWeaponsEquipped++;
                    handledByEquipping = true;
                } else {
                    slot->isEquipped = false;
                }
            }
            // Reached by slots that did not go through equipCurrentObject, so an equipped object
            // is not placed on its quick access slot a second time from here. An index of -1 means
            // that no place was stored.
            if (!handledByEquipping && slot->canBePlaceOnQuickAccessSlot && slot->quickAccessSlotIndex != -1) {
                updateQuickAccessSlotInfo(slot->quickAccessSlotIndex, slot, nullptr, nullptr);
                updateQuickAccesSlotAmount(slot->quickAccessSlotIndex);
            }
        }
        currentInventoryObject = nullptr;
    }

    bool anySlotReset = false;
    for (const Shared<inventoryInfo>& slot : inventoryList) {
        if (!slot->isWeapon) continue;
        setWeaponLink(*slot);
        if (slot->isMeleeWeapon) continue;

        // A firearm slot is of use only with its weapon behind it. When setWeaponLink found none,
        // the slot is reset; a stored magazine count is handed on only when it is 0 or more, so a
        // negative one leaves the weapon's own magazine alone.
        const auto weapon = slot->mainWeaponObjectInfo.as<IKWeaponSystem>();
        if (!weapon) {
            slot->resetInventoryInfo();
            anySlotReset = true;
        } else if (slot->projectilesInMagazine >= 0) {
            weapon->setInitialProjectilesInMagazine(slot->projectilesInMagazine);
        }
    }
    // Regrouping waits until the loop is over, because checkEmptySlots replaces inventoryList and
    // would pull the list from under the iteration.
    if (anySlotReset) checkEmptySlots();

    // Needs the weapon links set in the loop above, since it skips firearm slots without one.
    checkIfWeaponUseAmmoFromInventory();
    initializingInventory = false;
    checkInventoryOptionsOnSlot(false);
    eventOnInventoryInitialized();
    updateAllQuickAccessSlotsAmount();
}

// Only a picture created in onStart is destroyed; one that the camera brought along never enters
// previewTexture.
void inventoryManager::onDestroy()
{
    if (previewTexture) destroy(previewTexture);
}

// Works in two stages: data assets, if used, first replace inventoryListManagerList, then each
// element of that list becomes one or more slots. Without a catalogue nothing is built, as the
// elements hold only positions into it.
void inventoryManager::setInventoryFromInventoryListManager()
{
    if (!mainInventoryListManager) return;
    const inventoryListManager& catalogue = *mainInventoryListManager;

    // While a game is being loaded the assets are passed over, otherwise they would overwrite the
    // loaded list with the starting equipment.
    if (useDataAssetForInitialInventoryList && !isLoadingGame) {
        const auto addEntries = [&](const initialinventoryListData& asset) {
            for (const auto& entry : asset.initialInventoryObjectInfoList) {
                // Assets name their objects, while the second stage works with category and
                // element positions, so the name is resolved here. An entry whose name the
                // catalogue does not know is dropped silently.
                const Shared<inventoryInfo> record = catalogue.getInventoryInfoFromName(entry->Name);
                if (!record) continue;
                inventoryListManagerList.add(
                    share(inventoryListElement{.Name = record->Name,
                                               .amount = entry->amount,
                                               .categoryIndex = record->categoryIndex,
                                               .elementIndex = record->elementIndex,
                                               .isEquipped = entry->isEquipped,
                                               .addInventoryObject = entry->addInventoryObject}));
            }
        };
        if (useMultipleDataAssetsForInitialInventoryList) {
            inventoryListManagerList.clear();
            for (const Ref<initialinventoryListData>& asset : mainMultipleInitialInventoryListData)
                if (asset) addEntries(*asset);
        } else if (mainInitialInventoryListData) {
            inventoryListManagerList.clear();
            addEntries(*mainInitialInventoryListData);
        }
    }

    for (const Shared<inventoryListElement>& element : inventoryListManagerList) {
        if (!element->addInventoryObject) continue;

        // Both ends are checked: a save file may hold any number.
        const auto& categories = catalogue.inventoryCategoryInfoList;
        if (!categories.hasIndex(element->categoryIndex) ||
            !categories[element->categoryIndex]->inventoryList.hasIndex(element->elementIndex)) {
            Log::warning("WARNING: The inventory system is trying to load an inventory object with an index higher "
                         "than the count of the inventory list for the object called {}. Make sure to configure the "
                         "initial inventory properly",
                         element->Name);
            continue;
        }

        // The catalogue gives the fixed properties; the element then overrides what differs for
        // this player, such as name, amount, equipped state, quick access place and magazine.
        Shared<inventoryInfo> copy =
            inventoryInfo::copyOf(*categories[element->categoryIndex]->inventoryList[element->elementIndex]);
        copy->Name = element->Name;
        if (copy->storeTotalAmountPerUnit && copy->amountPerUnit > 0) copy->amountPerUnit = 0;
        copy->amount = element->amount;
        copy->isEquipped = element->isEquipped;
        copy->quickAccessSlotIndex = element->quickAccessSlotIndex;
        copy->projectilesInMagazine = element->projectilesInMagazine;
        // Durability comes from the element only for a loaded game; at a fresh start the values of
        // the catalogue record stay.
        if (isLoadingGame) {
            copy->useDurability = element->useDurability;
            copy->durabilityAmount = element->durabilityAmount;
            copy->maxDurabilityAmount = element->maxDurabilityAmount;
            copy->objectIsBroken = element->objectIsBroken;
        }

        if (copy->setMaximumAmountPerSlot && copy->amount > copy->maximumAmountPerSlot) {
            // The record's own maximum, also with `infiniteAmountPerSlot`, whose lack of a limit would otherwise
            // make the first copy hold the largest number there is.
            const int maximum = std::max(1, copy->maximumAmountPerSlot);
            // With an amount of 25 and a maximum of 10, the first copy keeps 10 and 15 remain,
            // which become further slots of 10 and 5. With a maximum of 0, raised to 1, an amount
            // of 3 becomes three slots of 1.
            int rest = copy->amount - maximum;
            copy->amount = maximum;
            for (int portion = 0; portion <= maxFurtherPortions && rest > 0; ++portion) {
                Shared<inventoryInfo> further = inventoryInfo::copyOf(*copy);
                further->amount = std::min(rest, maximum);
                // The equipped mark, the quick access place and the magazine count belong to one
                // slot only. Left on the further portions, they would equip or place the same
                // object several times.
                further->isEquipped = false;
                further->quickAccessSlotIndex = -1;
                further->projectilesInMagazine = -1;
                rest -= further->amount;
                inventoryList.add(further);
            }
        }
        // The first copy is added after its further portions, so the slot with the equipped mark
        // and quick access place stands behind them in the list.
        inventoryList.add(copy);
    }

    inventoryListManagerList.removeIf(
        [](const Shared<inventoryListElement>& element) { return !element->addInventoryObject; });
}

// The order matters: splitting comes first, while the list may still be shorter than
// inventorySlotAmount, then empty slots fill it up, and icons come last so that they cover the
// slots from both steps.
void inventoryManager::setInventory(bool creatingInventoryIcons)
{
    checkInventoryAmountPerSpace();
    checkRemainigEmptyInventorySlots();
    if (creatingInventoryIcons) createInventoryIcons();
}

// Returns early only when the flag and the reference are both set, so a reference that has become
// null leads to a new search even though a manager was found before.
void inventoryManager::checkMainInventoryManager()
{
    if (mainInventoryManagerFound && mainInventoryListManager) return;
    instantiateMainInventoryManagerPrefab();
    getMainInventoryManager();
    if (!mainInventoryManagerFound)
        Log::warning("WARNING: No Main Inventory Manager Prefab found, make sure to drop it on the scene");
}

// Tries three sources in turn: the reference already held, a manager brought into the scene
// through TVN_Utils, and last the prefab. Without a prefab the reference can stay null, which
// checkMainInventoryManager reports.
void inventoryManager::instantiateMainInventoryManagerPrefab()
{
    if (mainInventoryListManager) {
        Log::info("Main Inventory Manager is already on the scene");
        return;
    }
    TVN_Utils::instantiateMainManagerOnSceneWithType(mainInventoryManagerName, classOf<inventoryListManager>());
    mainInventoryListManager = findInScene<inventoryListManager>();
    if (mainInventoryListManager || !mainInventoryManagerPrefab) return;

    const Ref<SceneObject> manager = instantiate(mainInventoryManagerPrefab, Vec3(), Quat::identity);
    manager->setName(mainInventoryManagerPrefab->name());
    // The component may sit on an inactive child of the new object, so inactive ones are searched
    // too.
    mainInventoryListManager = manager->getComponentInChildren<inventoryListManager>(Inactive::include);
}

// The flag is only ever raised here, never lowered, which is why checkMainInventoryManager tests
// the reference as well.
void inventoryManager::getMainInventoryManager()
{
    if (!mainInventoryListManager) mainInventoryListManager = findInScene<inventoryListManager>();
    if (mainInventoryListManager) mainInventoryManagerFound = true;
}

// Storing

int inventoryManager::tryToPickUpObject(Shared<inventoryInfo> inventoryObjectToPickup)
{
    // Returns how many units were stored, from 0 up to the amount offered. The steps below record
    // what did not fit in inventoryAmountNotTaken, and the result is the offered amount minus
    // that, so each path that refuses units has to add them there.
    lastInventoryObjectPickedName.clear();
    inventoryAmountNotTaken = 0;
    const Shared<inventoryInfo> copy = inventoryInfo::copyOf(*inventoryObjectToPickup);
    // reOrderInventoryList compares against this member to tell whether excess units come from the
    // object being picked up, so it must be set before the split pass and cleared only afterwards.
    currentPickUpObjectInfo = copy;
    int amountToTake = copy->amount;

    bool refused = false;
    if (checkWeightLimitToPickObjects && mainInventoryWeightManager) {
        std::string refusal;
        const int unitsThatFit = mainInventoryWeightManager->checkIfCanCarryObjectWeight(copy);
        if (unitsThatFit < 1) {
            refused = true;
            refusal = weightLimitReachedMessage;
        } else {
            // If 10 units are offered and 6 fit by weight, 6 are taken on and 4 are noted as not
            // taken. The single-object check can still refuse everything, in which case the whole
            // amount is noted below.
            amountToTake = unitsThatFit;
            inventoryAmountNotTaken = copy->amount - unitsThatFit;
            if (!mainInventoryWeightManager->checkIfCanCarrySingleObjectWeight(copy)) {
                refused = true;
                refusal = objectTooMuchHeavyToCarryMessage;
            }
        }
        if (refused) {
            inventoryAmountNotTaken = copy->amount;
            showObjectMessage(refusal, usedObjectMessageTime, usedObjectMessage);
        }
    }

    if (!refused) {
        if (infiniteAmountPerSlot) {
            // The -1 is not compared with anything, as addAmountToInventorySlot ignores the slot
            // amount when stacks are unlimited.
            addAmountToInventorySlot(copy, -1, amountToTake);
        } else if (freeSpaceInSlot(copy->inventoryGameObject) >= 0) {
            // The whole amount joins the stack; the split pass below moves what is above its maximum.
            int lastIndex = inventoryList.size() - 1;
            while (!holds(*inventoryList[lastIndex], copy->inventoryGameObject)) --lastIndex;
            // The backward search ends without a bounds test because freeSpaceInSlot has just
            // found such a stack. A full stack gives 0 and also comes this way, so its excess is
            // moved or refused by the split pass.
            addAmountToInventorySlot(copy, inventoryList[lastIndex]->amount, amountToTake);
        } else if (getNumberOfFreeSlots() < 1) {
            // Assigned, not added: nothing is stored at all, so units already refused for their
            // weight must not be counted twice.
            inventoryAmountNotTaken = copy->amount;
        } else if (copy->setMaximumAmountPerSlot) {
            const int maximum = getMaximumAmountPerSlot(*copy);
            int remaining = amountToTake;
            // With 25 units, a maximum of 10 and two free slots, two portions of 10 are stored and
            // 5 remain, so 20 are reported when weight sets no limit. Free slots are counted anew
            // for each portion, as the one before has used one up.
            for (int portion = 0; portion <= maxFurtherPortions && remaining > 0; ++portion) {
                const int portionAmount = std::min(remaining, maximum);
                if (!infiniteSlots && getRealAmountOfFreeSlots() < 1) break;
                addObjectToInventory(copy, portionAmount, -1);
                remaining -= portionAmount;
            }
            // Added to what the weight limit has already refused, so both shortages reduce the
            // result.
            inventoryAmountNotTaken += remaining;
        } else {
            addObjectToInventory(copy, amountToTake, -1);
        }
    }

    // Must run before the result is computed, because the split pass can still raise
    // inventoryAmountNotTaken. A stack of 8 with a maximum of 10 that receives 5 becomes 13;
    // without a free slot 3 are refused and the result is 2.
    checkInventoryAmountPerSpace();
    checkRemainigEmptyInventorySlots();

    const int result = copy->amount - inventoryAmountNotTaken;
    if (result > 0) lastInventoryObjectPickedName = inventoryObjectToPickup->Name;
    currentPickUpObjectInfo = nullptr;

    if (infiniteSlots) {
        const int withoutIcon =
            countIf(inventoryList, [](const Shared<inventoryInfo>& slot) { return !slot->menuIconElement; });
        for (int index = inventoryList.size() - withoutIcon; index < inventoryList.size(); ++index)
            createInventoryIcon(inventoryList[index], index);
        checkEmptySlots();
    }

    updateAmountsInventoryPanel();
    if (currentUseInventoryObject) currentUseInventoryObject->selectObjectOnInventory();

    // Receives the stored amount, not the offered one, so a weapon that found no room is not
    // equipped.
    equipPickedWeapon(inventoryObjectToPickup, result);

    if (examiningObject) examineCurrentObject(false);

    eventOnClickInventoryChange();
    checkIfWeaponUseAmmoFromInventory();
    if (isShowWeaponSlotsAlwaysActive()) updateAllQuickAccessSlotsAmount();
    eventOnInventoryListChange();
    return result;
}

void inventoryManager::equipPickedWeapon(const Shared<inventoryInfo>& picked, int amountStored)
{
    if (!equipWeaponsWhenPicked || equipWeaponsWhenPickedPaused) return;

    // True when the option is off or the object is no weapon. Otherwise the manager for that kind
    // of weapon has to exist and report nothing in use: a carried melee weapon stops only another
    // melee weapon, and a firearm in use only another firearm.
    const bool noPreviousWeaponInUse = !equipPickedWeaponOnlyItNotPreviousWeaponEquipped || !picked->isWeapon ||
                                       (picked->isMeleeWeapon && mainMeleeWeaponsGrabbedManager &&
                                        !mainMeleeWeaponsGrabbedManager->characterIsCarryingWeapon()) ||
                                       (!picked->isMeleeWeapon && weaponsManager && !weaponsManager->isUsingWeapons());
    if (!noPreviousWeaponInUse) return;
    if (amountStored <= 0 || !picked->canBeEquiped || !picked->isWeapon) return;

    if (picked->isMeleeWeapon) {
        currentInventoryObject = inventoryInfo::copyOf(*picked);
        equipCurrentObject();
    } else if (weaponsManager && weaponsManager->drawWeaponWhenPicked) {
        currentInventoryObject = inventoryInfo::copyOf(*picked);
        // Raised only around the call, so that the weapons manager can tell equipping after a
        // pick-up from equipping by other means.
        weaponsManager->equippingPickedWeaponActive = true;
        equipCurrentObject();
        weaponsManager->equippingPickedWeaponActive = false;
    }
}

void inventoryManager::tryToPickUpObjectByName(std::string_view objectName)
{
    const Shared<inventoryInfo> entry = getInventoryInfoByName(objectName);
    if (!entry) return;

    // The one place where the catalogue's own record is written: it is copied at once.
    entry->amount = customAmountToUse;
    tryToPickUpObject(entry);
    // The custom amount counts for one pick-up; the next one falls back to a single unit unless it
    // is set again. An unknown name returns earlier and leaves it as it is.
    customAmountToUse = 1;
}

// Returns -1 for a name the catalogue does not have, which differs from 0, where the object is
// known but no unit could be stored.
int inventoryManager::tryToPickUpObjectByName(std::string_view objectName, int amount)
{
    const Shared<inventoryInfo> entry = getInventoryInfoByName(objectName);
    if (!entry) return -1;

    entry->amount = amount;
    return tryToPickUpObject(entry);
}

void inventoryManager::addObjectAmountToInventoryByName(std::string_view objectName, int amount)
{
    const Shared<inventoryInfo> entry = getInventoryInfoByName(objectName);
    if (!entry) return;

    // The amount is set on a copy, so the record obtained by name keeps its own amount.
    const Shared<inventoryInfo> copy = inventoryInfo::copyOf(*entry);
    copy->amount = amount;
    tryToPickUpObject(copy);
}

// Fills one slot with an object. An index of 0 or more names the slot; a negative one asks for the
// first free slot. The amount comes from amountToTake, not from objectToMove.
void inventoryManager::addObjectToInventory(Shared<inventoryInfo> objectToMove, int amountToTake, int index)
{
    if (infiniteSlots) {
        // With unlimited slots there may be no free one left, so one is added before the search,
        // and slots without an icon get theirs before showSlot is called.
        addNewInventorySlot();
        for (int slotIndex = 0; slotIndex < inventoryList.size(); ++slotIndex)
            if (!inventoryList[slotIndex]->menuIconElement) createInventoryIcon(inventoryList[slotIndex], slotIndex);
    }

    const int targetIndex =
        index >= 0 ? index
                   : inventoryList.findIndex([](const Shared<inventoryInfo>& slot) { return slot->amount <= 0; });
    if (!inventoryList.hasIndex(targetIndex)) {
        Log::warning("WARNING: there is no free inventory slot to store {} in", objectToMove->Name);
        return;
    }
    const Shared<inventoryInfo>& target = inventoryList[targetIndex];

    const Shared<inventoryInfo> entry =
        mainInventoryListManager
            ? mainInventoryListManager->getInventoryInfoFromInventoryGameObject(objectToMove->inventoryGameObject)
            : nullptr;
    // The catalogue record is preferred as the source, so changes made to objectToMove are lost
    // except for the amount per unit and durability amount set below. An object the catalogue does
    // not know is copied from objectToMove itself.
    const Shared<inventoryInfo> source = inventoryInfo::copyOf(entry ? *entry : *objectToMove);
    target->copyInventoryObject(*target, *source);
    target->amount = amountToTake;
    // When the slot stores the total of all units, the amount per unit is set to 0. The same rule
    // applies when the initial list is built and when a stack grows.
    target->amountPerUnit =
        target->storeTotalAmountPerUnit && objectToMove->amountPerUnit > 0 ? 0 : objectToMove->amountPerUnit;
    target->durabilityAmount = objectToMove->durabilityAmount;

    setWeaponLink(*target);
    showSlot(*target);
}

// Finds the stack by mesh and by its present amount, which lets the caller point at one of several
// stacks. Two stacks of equal amount are interchangeable, so the first match will do. If no stack
// matches, the units go to a slot of their own.
void inventoryManager::addAmountToInventorySlot(Shared<inventoryInfo> objectInfo, int currentSlotAmount,
                                                int extraAmount)
{
    const Shared<inventoryInfo> stack = inventoryList.find([&](const Shared<inventoryInfo>& slot) {
        return holds(*slot, objectInfo->inventoryGameObject) &&
               (infiniteAmountPerSlot || slot->amount == currentSlotAmount);
    });
    if (!stack) {
        addObjectToInventory(objectInfo, extraAmount, -1);
        return;
    }
    stack->amount += extraAmount;
    stack->amountPerUnit =
        stack->storeTotalAmountPerUnit && objectInfo->amountPerUnit > 0 ? 0 : objectInfo->amountPerUnit;
    updateAmount(stack, stack->amount);
}

// Looks at the last stack of the object and returns the units it can still take: 3 for a stack of
// 7 with a maximum of 10, 0 for a full one. The -1 means that no stack exists, so callers must not
// read it as a full stack.
int inventoryManager::freeSpaceInSlot(Ref<SceneObject> inventoryObjectMesh) const
{
    for (int index = inventoryList.size() - 1; index >= 0; --index) {
        const inventoryInfo& slot = *inventoryList[index];
        if (holds(slot, inventoryObjectMesh)) return getMaximumAmountPerSlot(slot) - slot.amount;
    }
    return -1;
}

// The name and text are for display; the code here recognises a free slot by its amount.
void inventoryManager::addNewInventorySlot()
{
    Shared<inventoryInfo> slot = makeShared<inventoryInfo>();
    slot->Name = "Empty Slot";
    slot->objectInfo = "It is an empty slot";
    inventoryList.add(slot);
}

// Does nothing with unlimited slots, where slots are added on demand. Otherwise the list is filled
// up to the new size first, since the icons are created for slots that must already exist.
void inventoryManager::addInventoryExtraSpace(int amount)
{
    if (infiniteSlots) return;
    inventorySlotAmount += amount;
    checkRemainigEmptyInventorySlots();
    for (int index = 0; index < inventorySlotAmount && index < inventoryList.size(); ++index)
        if (!inventoryList[index]->menuIconElement) createInventoryIcon(inventoryList[index], index);
}

void inventoryManager::checkInventoryAmountPerSpace()
{
    if (infiniteAmountPerSlot) return;

    loop = 0;
    const int positionsToVisit = inventoryList.size();
    for (int position = 0; position < positionsToVisit && position < inventoryList.size(); ++position) {
        // Held by its own shared pointer, because reOrderInventoryList may insert into the list
        // and a reference to an element could then become invalid.
        const Shared<inventoryInfo> slot = inventoryList[position];
        const int maximum = getMaximumAmountPerSlot(*slot);
        if (slot->amount <= maximum) continue;

        // Limits the number of splits in one pass to inventorySlotAmount, so the pass ends even
        // when many stacks are too large.
        if (++loop > inventorySlotAmount) return;
        const int excess = slot->amount - maximum;
        slot->amount = maximum;
        updateAmount(slot, slot->amount);
        position = reOrderInventoryList(slot, excess, position);
    }
}

// Places the units cut from a stack: in a new slot while the list is below its limit, else in a
// free slot. The caller has already lowered the stack to its maximum, so units that find no place
// here are no longer in the inventory.
int inventoryManager::reOrderInventoryList(Shared<inventoryInfo> objectToMove, int extraAmount, int index)
{
    const int limit = infiniteSlots ? inventorySlotAmount * inventoryList.size() : inventorySlotAmount;
    if (inventoryList.size() < limit) {
        duplicateObject = inventoryInfo::copyOf(*objectToMove);
        duplicateObject->amount = extraAmount;
        inventoryList.insert(index + 1, duplicateObject);
        return index + 1;
    }

    const int freeIndex = inventoryList.findIndex([&](const Shared<inventoryInfo>& slot) {
        return slot->amount <= 0 && slot != objectToMove &&
               slot->inventoryGameObject != objectToMove->inventoryGameObject;
    });
    if (freeIndex >= 0) {
        addObjectToInventory(objectToMove, extraAmount, freeIndex);
        inventoryAmountNotTaken -= extraAmount;
    }
    // For the object being picked up, the two changes cancel out when the excess found a slot.
    // When it found none, only this one applies, and the excess is reported as not taken.
    if (currentPickUpObjectInfo && currentPickUpObjectInfo->inventoryGameObject == objectToMove->inventoryGameObject)
        inventoryAmountNotTaken += extraAmount;
    return index;
}

void inventoryManager::checkRemainigEmptyInventorySlots()
{
    // An unlimited inventory gets its slots as objects arrive, so it is not filled up with empty
    // ones.
    if (infiniteSlots) return;
    while (inventoryList.size() < inventorySlotAmount) addNewInventorySlot();
}

// Moves free slots behind the occupied ones and keeps the order within both groups: amounts 0, 5,
// 0, 3 become 5, 3, 0, 0. Positions taken before this call may point to other slots afterwards.
void inventoryManager::checkEmptySlots()
{
    List<Shared<inventoryInfo>> compacted;
    for (const Shared<inventoryInfo>& slot : inventoryList)
        if (slot->amount > 0) compacted.add(slot);
    for (const Shared<inventoryInfo>& slot : inventoryList)
        if (slot->amount <= 0) compacted.add(slot);
    inventoryList = compacted;
    updateFullInventorySlots();
}

// Replaces slots position by position and keeps the number of slots. Entries beyond the present
// size are ignored, and with a shorter list the remaining slots keep their content.
void inventoryManager::setNewInventoryList(const List<Shared<inventoryInfo>>& newInventoryList)
{
    for (int index = 0; index < inventoryList.size(); ++index) {
        if (!newInventoryList.hasIndex(index)) {
            Log::warning("WARNING: the new inventory list is shorter than the inventory");
            break;
        }
        inventoryList[index] = inventoryInfo::copyOf(*newInventoryList[index]);
    }
    checkEmptySlots();
}

// Regrouping comes last, so that slots added or filled by the first two steps also end up in their
// group.
void inventoryManager::refreshSlotsAfterChange()
{
    checkInventoryAmountPerSpace();
    checkRemainigEmptyInventorySlots();
    checkEmptySlots();
}

// Removing

void inventoryManager::removeObjectAmountFromInventory(int objectToMoveIndex, int amountToMove)
{
    if (!inventoryList.hasIndex(objectToMoveIndex)) {
        Log::warning("WARNING: there is no inventory slot at position {}", objectToMoveIndex);
        return;
    }
    // The shared pointer keeps the record alive while the list is rebuilt. It is also made
    // current, because unEquipCurrentObject takes no argument; this replaces an earlier selection,
    // and the member is null at the end.
    const Shared<inventoryInfo> slot = inventoryList[objectToMoveIndex];
    currentInventoryObject = slot;

    if (amountToMove <= 1 || slot->amount >= amountToMove || slot->infiniteAmount) {
        lowerAmount(*slot, amountToMove);
        updateAmount(slot, slot->amount);
        if (slot->amount <= 0) {
            // Unequipping comes before removeButton, while the slot is still the current object
            // and its icon has not been dealt with.
            if (slot->isEquipped && slot->canBeEquiped) unEquipCurrentObject();
            removeButton(slot);
        }
        refreshSlotsAfterChange();
    } else {
        showObjectMessage(nonNeededAmountAvaliable, usedObjectMessageTime, usedObjectMessage);
    }
    currentInventoryObject = nullptr;
}

// Returns true only when the whole amount could be taken, and otherwise removes nothing. If the
// first stack is large enough or infinite, it alone pays.
bool inventoryManager::removeObjectAmountFromInventoryByName(std::string_view objectName, int amountToMove)
{
    const int firstIndex = getInventoryObjectIndexByName(objectName);
    if (firstIndex < 0) return false;

    const inventoryInfo& first = *inventoryList[firstIndex];
    if (amountToMove <= 1 || first.amount >= amountToMove || first.infiniteAmount) {
        removeObjectAmountFromInventory(firstIndex, amountToMove);
        return true;
    }

    // The amount lies in several stacks: take it from them in order, or, when they do not hold it all, nothing.
    if (getInventoryObjectAmountByName(objectName) < amountToMove) {
        showObjectMessage(nonNeededAmountAvaliable, usedObjectMessageTime, usedObjectMessage);
        return false;
    }
    int remaining = amountToMove;
    while (remaining > 0) {
        // The position is searched again in each round, because removal regroups the list. With
        // stacks of 10 and 4 and a request for 12, the first round takes 10 and the second takes 2
        // from the other stack.
        const int index = inventoryList.findIndex(
            [&](const Shared<inventoryInfo>& slot) { return slot->Name == objectName && slot->amount > 0; });
        if (index < 0) break;
        const int taken = std::min(remaining, inventoryList[index]->amount);
        removeObjectAmountFromInventory(index, taken);
        remaining -= taken;
    }
    return true;
}

void inventoryManager::useAmmoFromInventory(std::string_view weaponName, int amountToUse)
{
    removeObjectAmountFromInventoryByName(weaponName, amountToUse);
}

void inventoryManager::moveObjectToBank(int index, int amount)
{
    removeObjectAmountFromInventory(index, amount);
    // The units moved may have been ammunition, so the reserve shown by the firearms and the quick
    // access amounts are brought up to date.
    checkIfWeaponUseAmmoFromInventory();
    updateAllQuickAccessSlotsAmount();
}

void inventoryManager::sellObjectOnVendorSystem(int index, int amount)
{
    removeObjectAmountFromInventory(index, amount);
    // As with the bank, sold units may have been ammunition of a firearm in the inventory.
    checkIfWeaponUseAmmoFromInventory();
    updateAllQuickAccessSlotsAmount();
}

// An infinite object never falls below 1, so it is never treated as used up: 3 minus 5 gives -2
// and is set to 1. Other objects may reach 0, which frees the slot.
void inventoryManager::lowerAmount(inventoryInfo& item, int amount) const
{
    item.amount -= amount;
    if (item.infiniteAmount && item.amount < 1) item.amount = 1;
}

// Queries

int inventoryManager::getInventoryObjectAmountByName(std::string_view objectName) const
{
    // Adds up all stacks with this name. A total of 0 is returned as -1, so callers that calculate
    // with the result have to allow for it, as checkIfWeaponUseAmmoFromInventory does.
    int total = 0;
    for (const Shared<inventoryInfo>& slot : inventoryList)
        if (slot->Name == objectName) total += slot->amount;
    return total > 0 ? total : -1;
}

bool inventoryManager::existInPlayerInventoryFromName(std::string_view objectName) const
{
    return inventoryList.indexOfName(objectName) >= 0;
}

bool inventoryManager::inventoryContainsObject(Ref<SceneObject> inventoryObjectMesh) const
{
    return inventoryList.any([&](const Shared<inventoryInfo>& slot) { return holds(*slot, inventoryObjectMesh); });
}

bool inventoryManager::checkIfInventoryObjectEquipped(std::string_view objectName) const
{
    return inventoryList.any(
        [&](const Shared<inventoryInfo>& slot) { return slot->Name == objectName && slot->isEquipped; });
}

bool inventoryManager::isAnyInventoryWeaponEquipped() const
{
    return inventoryList.any([](const Shared<inventoryInfo>& slot) { return slot->isEquipped && slot->isWeapon; });
}

bool inventoryManager::isInventoryEmpty() const
{
    return !inventoryList.any([](const Shared<inventoryInfo>& slot) { return slot->amount >= 1; });
}

// Full means that every slot has reached its maximum. One stack of 9 with a maximum of 10 is
// enough for false, even though a different object would find no slot.
bool inventoryManager::isInventoryFull() const
{
    if (infiniteSlots || infiniteAmountPerSlot) return false;
    return !inventoryList.any(
        [&](const Shared<inventoryInfo>& slot) { return slot->amount < getMaximumAmountPerSlot(*slot); });
}

// With unlimited slots the 1 only says that there is room; the true count comes from
// getRealAmountOfFreeSlots.
int inventoryManager::getNumberOfFreeSlots() const
{
    return infiniteSlots ? 1 : getRealAmountOfFreeSlots();
}

int inventoryManager::getRealAmountOfFreeSlots() const
{
    return countIf(inventoryList, [](const Shared<inventoryInfo>& slot) { return slot->amount <= 0; });
}

// An object that is not held has no slot to take its own maximum from, so the general
// amountPerSlot is returned.
int inventoryManager::getAmountPerSlotFromInventoryObject(Ref<SceneObject> inventoryObjectMesh) const
{
    const Shared<inventoryInfo> slot =
        inventoryList.find([&](const Shared<inventoryInfo>& entry) { return holds(*entry, inventoryObjectMesh); });
    return slot ? getMaximumAmountPerSlot(*slot) : amountPerSlot;
}

// The object's own maximum goes before the general one, and unlimited stacks go before both. The
// largest int stands for no limit, so adding to it or multiplying it would overflow.
int inventoryManager::getMaximumAmountPerSlot(const inventoryInfo& item) const
{
    if (infiniteAmountPerSlot) return std::numeric_limits<int>::max();
    // A maximum below 1 would split a stack into nothing.
    return std::max(1, item.setMaximumAmountPerSlot ? item.maximumAmountPerSlot : amountPerSlot);
}

// Compares the amount with the room in the object's last stack and in the free slots. Weight is
// not considered, so a pick-up can still take less than this promises.
bool inventoryManager::checkIfObjectCanBeStored(Ref<SceneObject> inventoryObjectMesh, int amountToStore) const
{
    if (infiniteSlots) return true;

    const int freeSlots = getRealAmountOfFreeSlots();
    const int room = freeSpaceInSlot(inventoryObjectMesh);
    const int maximum = getAmountPerSlotFromInventoryObject(inventoryObjectMesh);
    // Without a free slot only the existing stack can take units, so it has to have room for the
    // whole amount.
    if (freeSlots == 0 && !(room >= amountToStore && maximum >= amountToStore && room >= 1)) return false;

    if (infiniteAmountPerSlot) return room >= 1 || freeSlots >= 1;
    // With room for 3, two free slots and a maximum of 10, up to 23 units can be stored. The -1
    // for a missing stack is raised to 0, and the product is formed in 64 bits because a large
    // maximum times the slots could exceed an int.
    return amountToStore <= std::max(room, 0) + static_cast<int64_t>(freeSlots) * maximum;
}

int inventoryManager::getInventoryObjectIndexByName(std::string_view objectName) const
{
    return inventoryList.indexOfName(objectName);
}

int inventoryManager::getInventoryObjectIndexByInventoryInfo(Shared<inventoryInfo> objectToSearch) const
{
    return objectToSearch ? inventoryList.indexOf(objectToSearch) : -1;
}

Shared<inventoryInfo> inventoryManager::getInventoryInfoByIndex(int index) const
{
    return inventoryList.hasIndex(index) ? inventoryList[index] : nullptr;
}

// The catalogue

bool inventoryManager::existInventoryInfoFromName(std::string_view objectName) const
{
    return mainInventoryListManager && mainInventoryListManager->existInventoryInfoFromName(objectName);
}

Shared<inventoryInfo> inventoryManager::getInventoryInfoByName(std::string_view objectName) const
{
    return mainInventoryListManager ? mainInventoryListManager->getInventoryInfoFromName(objectName) : nullptr;
}

Ref<SceneObject> inventoryManager::getInventoryPrefab(Ref<SceneObject> inventoryObjectMesh) const
{
    return mainInventoryListManager ? mainInventoryListManager->getInventoryPrefab(inventoryObjectMesh) : nullptr;
}

Ref<SceneObject> inventoryManager::getInventoryPrefabByName(std::string_view objectName) const
{
    return mainInventoryListManager ? mainInventoryListManager->getInventoryPrefabByName(objectName) : nullptr;
}

Ref<SceneObject> inventoryManager::getInventoryMeshByName(std::string_view objectName) const
{
    return mainInventoryListManager ? mainInventoryListManager->getInventoryMeshByName(objectName) : nullptr;
}

Ref<Texture> inventoryManager::getInventoryObjectIconByName(std::string_view objectName) const
{
    return mainInventoryListManager ? mainInventoryListManager->getInventoryObjectIconByName(objectName) : nullptr;
}

int inventoryManager::getInventoryObjectAmountPerUnitByName(std::string_view objectName) const
{
    return mainInventoryListManager ? mainInventoryListManager->getInventoryObjectAmountPerUnitByName(objectName) : 0;
}

Ref<inventoryObject>
inventoryManager::getInventoryObjectComponentByInventoryGameObject(Ref<SceneObject> inventoryObjectMesh) const
{
    return mainInventoryListManager
               ? mainInventoryListManager->getInventoryObjectComponentByInventoryGameObject(inventoryObjectMesh)
               : nullptr;
}

std::string inventoryManager::getArmorClothPieceCategoryByName(std::string_view objectName) const
{
    // The category is read from the prefab's pick-up component, also on an inactive child. An
    // unknown object and one that is no armor or cloth piece both give an empty string.
    const Ref<SceneObject> prefab = getInventoryPrefabByName(objectName);
    const auto piece = prefab ? prefab->getComponentInChildren<armorClothPickup>(Inactive::include) : nullptr;
    return piece ? piece->categoryName : std::string();
}

// Copies the ammunition held in the inventory into the reserve of each linked firearm that draws
// on it. Slots without a weapon link are skipped, so setWeaponLink has to run first.
void inventoryManager::checkIfWeaponUseAmmoFromInventory()
{
    if (!storePickedWeaponsOnInventory) return;
    for (const Shared<inventoryInfo>& slot : inventoryList) {
        if (!slot->isWeapon || slot->isMeleeWeapon || !slot->mainWeaponObjectInfo) continue;
        weaponObjectInfo& weapon = *slot->mainWeaponObjectInfo;
        if (!weapon.isWeaponUseRemainAmmoFromInventoryActive()) continue;
        // The query returns -1 when there is no ammunition, which would otherwise reach the weapon
        // as a negative reserve.
        weapon.setWeaponRemainAmmoAmount(std::max(0, getInventoryObjectAmountByName(weapon.getWeaponAmmoName())));
    }
}

// Finds the weapon by the slot's name, so Name must be set before the call. A slot that holds no
// weapon has its link cleared, as a reused slot could still point to the weapon it held before.
void inventoryManager::setWeaponLink(inventoryInfo& slot) const
{
    if (!slot.isWeapon)
        slot.mainWeaponObjectInfo = nullptr;
    else if (slot.isMeleeWeapon)
        slot.mainWeaponObjectInfo = mainMeleeWeaponsGrabbedManager
                                        ? mainMeleeWeaponsGrabbedManager->getWeaponGrabbedByName(slot.Name)
                                        : nullptr;
    else
        slot.mainWeaponObjectInfo = weaponsManager ? weaponsManager->getIKWeaponSystem(slot.Name) : nullptr;
}

}
