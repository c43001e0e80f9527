/*
 * Keeps a catalogue of object records grouped by category, answers look-ups on it, spawns pickups
 * from it and edits it at design time. The categories are the source, and the flat list that the
 * name and mesh look-ups scan is rebuilt from them, which also renumbers the records. An edit to a
 * category is therefore followed by a rebuild before flat look-ups and positions can be relied on.
 * Baking goes one step further and copies each record into the inventory object on its pickup
 * template.
 */
#include "inventory/items/inventoryListManager.h"

#include "devices/interaction/deviceStringAction.h"
#include "inventory/crafting/craftingBlueprintInfoTemplateData.h"
#include "inventory/items/inventoryListManagerData.h"
#include "inventory/items/inventoryObject.h"
#include "inventory/pickups/pickUpObject.h"

namespace Torvane {

namespace {

/// Names a spawned pickup and its prompt after the object.
void nameSpawnedPickup(Ref<SceneObject> spawned, std::string_view objectName)
{
    // An object called "Rope" spawns as "Rope (inventory)", while the prompt below gets the bare
    // name, so the suffix stays out of it.
    spawned->setName(fmt::format("{} (inventory)", objectName));
    if (const auto prompt = spawned->getComponentInChildren<deviceStringAction>(Inactive::include))
        prompt->deviceName = std::string(objectName);
}

}

// Walks the flat list, so a record that sits in a category but has not been rebuilt into that list
// gets no audio set-up here.
void inventoryListManager::onStart()
{
    for (const Shared<inventoryInfo>& entry : inventoryList) entry->InitializeAudioElements();
}

// Look-ups

Shared<inventoryInfo> inventoryListManager::getInventoryInfoFromName(std::string_view objectName) const
{
    return inventoryList.findByName(objectName);
}

// Lowers both names before comparing, so "Rope" and "ROPE" count as the same object.
bool inventoryListManager::existInventoryInfoFromName(std::string_view objectName) const
{
    const std::string wanted = Strings::lower(objectName);
    return inventoryList.any([&](const Shared<inventoryInfo>& entry) { return Strings::lower(entry->Name) == wanted; });
}

// Matches on the scene object itself, not on its name. A null argument would match the first
// record that has no `inventoryGameObject`, such as a fresh copy, so pass a real object.
Shared<inventoryInfo>
inventoryListManager::getInventoryInfoFromInventoryGameObject(Ref<SceneObject> inventoryGameObject) const
{
    return inventoryList.find(
        [&](const Shared<inventoryInfo>& entry) { return entry->inventoryGameObject == inventoryGameObject; });
}

// An unknown object gives -1, unlike the look-up by name, which gives 0. Check for a negative
// result before calculating with it.
int inventoryListManager::getInventoryAmountPerUnitFromInventoryGameObject(Ref<SceneObject> inventoryGameObject) const
{
    const auto entry = getInventoryInfoFromInventoryGameObject(inventoryGameObject);
    return entry ? entry->amountPerUnit : -1;
}

Ref<SceneObject> inventoryListManager::getInventoryPrefab(Ref<SceneObject> inventoryGameObject) const
{
    const auto entry = getInventoryInfoFromInventoryGameObject(inventoryGameObject);
    return entry ? entry->inventoryObjectPrefab : nullptr;
}

// Goes from mesh object to record, to template, to the component in it, and gives null as soon as
// one step finds nothing. The component belongs to the template, so changing it affects later
// spawns, not a single pickup.
Ref<inventoryObject>
inventoryListManager::getInventoryObjectComponentByInventoryGameObject(Ref<SceneObject> inventoryGameObject) const
{
    const Ref<SceneObject> prefab = getInventoryPrefab(inventoryGameObject);
    return prefab ? prefab->getComponentInChildren<inventoryObject>(Inactive::include) : nullptr;
}

Ref<SceneObject> inventoryListManager::getInventoryPrefabByName(std::string_view objectName) const
{
    const auto entry = getInventoryInfoFromName(objectName);
    return entry ? entry->inventoryObjectPrefab : nullptr;
}

Ref<SceneObject> inventoryListManager::getInventoryMeshByName(std::string_view objectName) const
{
    const auto entry = getInventoryInfoFromName(objectName);
    return entry ? entry->inventoryGameObject : nullptr;
}

// Zero can mean an unknown name or a record that holds zero per unit; the caller can't tell them
// apart from the result.
int inventoryListManager::getInventoryObjectAmountPerUnitByName(std::string_view objectName) const
{
    const auto entry = getInventoryInfoFromName(objectName);
    return entry ? entry->amountPerUnit : 0;
}

Ref<Texture> inventoryListManager::getInventoryObjectIconByName(std::string_view objectName) const
{
    const auto entry = getInventoryInfoFromName(objectName);
    return entry ? entry->icon : nullptr;
}

// A record with `useDurability` off is passed over even if its name matches, so -1 stands for both
// an unknown object and one that does not wear.
float inventoryListManager::getMaxDurabilityValueOnObjectByName(std::string_view objectName) const
{
    const auto entry = inventoryList.find(
        [&](const Shared<inventoryInfo>& item) { return item->useDurability && item->Name == objectName; });
    return entry ? entry->maxDurabilityAmount : -1;
}

// Searches the categories rather than the flat list, so it also finds records that the flat list
// does not hold yet. With the same name in two categories, the earlier category wins.
Shared<inventoryInfo> inventoryListManager::getInventoryInfoFromCategoryListByName(std::string_view objectName) const
{
    for (const Shared<inventoryCategoryInfo>& category : inventoryCategoryInfoList)
        if (const auto entry = category->inventoryList.findByName(objectName)) return entry;
    return nullptr;
}

// A missing name gives a negative index, which `addObjectInfoIntoInventoryList` tests for.
int inventoryListManager::getInventoryCategoryIndexByName(std::string_view categoryName) const
{
    return inventoryCategoryInfoList.indexOfName(categoryName);
}

// The index counts from the start of the category that matched first, not through the flat list.
// With categories of 4 and 3 records, the second record of the second category gives 1, not 5.
int inventoryListManager::getInventoryInfoIndexByName(std::string_view objectName) const
{
    for (const Shared<inventoryCategoryInfo>& category : inventoryCategoryInfoList)
        if (const int index = category->inventoryList.indexOfName(objectName); index >= 0) return index;
    return -1;
}

// Pickups

Ref<SceneObject> inventoryListManager::spawnInventoryObject(Ref<SceneObject> pickupPrefab, Ref<Transform> place,
                                                            int amount, Shared<inventoryInfo> item)
{
    const Ref<SceneObject> spawned = instantiate(pickupPrefab, place->position(), place->rotation());
    const auto holder = spawned->getComponentInChildren<inventoryObject>(Inactive::include);
    if (!holder) return nullptr;

    // The pickup gets its own copy, so the change to `amountPerUnit` below does not reach the
    // catalogue's record.
    holder->inventoryObjectInfo = inventoryInfo::copyOf(*item);
    const bool storesTotals = holder->inventoryObjectInfo->storeTotalAmountPerUnit;
    // For a record with 30 per unit that stores totals, the holder's copy says 1 while the pickup
    // below still gets 30, and `useAmountPerUnit` keeps the template's setting. Without stored
    // totals both say 30 and the flag is switched on.
    if (storesTotals) holder->inventoryObjectInfo->amountPerUnit = 1;

    if (const auto pickup = spawned->getComponentInChildren<pickUpObject>(Inactive::include)) {
        pickup->amountPerUnit = item->amountPerUnit;
        if (item->amountPerUnit > 0 && !storesTotals) pickup->useAmountPerUnit = true;
        pickup->setPickUpAmount(amount);
    }
    nameSpawnedPickup(spawned, item->Name);
    return spawned;
}

// Copies no catalogue record into the pickup, unlike `spawnInventoryObject`. The pickup relies on
// what the template already holds, so `updateInventoryPrefab` has to have run since the record
// last changed.
Ref<SceneObject> inventoryListManager::spawnInventoryObjectByName(std::string_view objectName, int amount,
                                                                  Vec3 position, Quat rotation)
{
    const auto entry = getInventoryInfoFromName(objectName);
    if (!entry) return nullptr;

    const Ref<SceneObject> spawned = instantiate(entry->inventoryObjectPrefab, position, rotation);
    if (!spawned->getComponentInChildren<inventoryObject>(Inactive::include)) return nullptr;

    if (const auto pickup = spawned->getComponentInChildren<pickUpObject>(Inactive::include))
        pickup->setPickUpAmount(amount);
    nameSpawnedPickup(spawned, objectName);
    return spawned;
}

// No value means that no blueprint matched; an empty list means that one did, but none of its
// pieces has a template in the catalogue.
std::optional<List<Ref<SceneObject>>>
inventoryListManager::getDisassemblePiecesOfCraftingObjectByName(std::string_view objectName,
                                                                 List<int>& amountList) const
{
    if (!mainFullCraftingBlueprintInfoTemplateData ||
        mainFullCraftingBlueprintInfoTemplateData->craftingBlueprintInfoTemplateDataList.empty())
        return std::nullopt;

    Ref<craftingBlueprintInfoTemplate> blueprint;
    for (const auto& category : mainFullCraftingBlueprintInfoTemplateData->craftingBlueprintInfoTemplateDataList) {
        if (!category) continue;
        blueprint = category->craftingBlueprintInfoTemplateList.find(
            [&](const Ref<craftingBlueprintInfoTemplate>& entry) { return entry && entry->Name == objectName; });
        if (blueprint) break;
    }
    if (!blueprint) return std::nullopt;

    List<Ref<SceneObject>> pieces;
    for (const Shared<craftingIngredientObjectInfo>& piece : blueprint->disassembleIngredientObjectInfoList) {
        const Ref<SceneObject> prefab = getInventoryPrefabByName(piece->Name);
        // A piece without a template is skipped together with its amount, which keeps both lists
        // in step. Three ingredients with the second unknown give two pieces and two amounts.
        // `amountList` is not cleared, so pairing starts at the size it had on entry.
        if (!prefab) continue;
        pieces.add(prefab);
        amountList.add(piece->amountRequired);
    }
    return pieces;
}

// Design time

void inventoryListManager::addNewCategory()
{
    inventoryCategoryInfoList.add(makeShared<inventoryCategoryInfo>());
}

void inventoryListManager::removeCategory(int categoryIndex)
{
    if (!inventoryCategoryInfoList.hasIndex(categoryIndex)) {
        Log::warning("WARNING: there is no inventory category at position {}", categoryIndex);
        return;
    }
    // Held by value, so the category outlives its removal from the list below.
    const Shared<inventoryCategoryInfo> category = inventoryCategoryInfoList[categoryIndex];
    for (const Shared<inventoryInfo>& entry : category->inventoryList) inventoryList.remove(entry);
    inventoryCategoryInfoList.removeAt(categoryIndex);
    // Later categories move down by one, and the rebuild writes their new positions into the
    // records: after removing category 1 of four, the records of 2 and 3 say 1 and 2.
    updateSingleInventoryList();
    checkIfUpdateInventoryListDataAssetOnCreateEditRemove();
}

// Both lists are emptied together, since the flat list would otherwise go on handing out records
// that no category holds.
void inventoryListManager::removeAllCategories()
{
    inventoryCategoryInfoList.clear();
    inventoryList.clear();
}

void inventoryListManager::addNewInventoryObject(int categoryIndex)
{
    addNewInventoryObject(categoryIndex, makeShared<inventoryInfo>());
}

// Stamps the record with its category's name and position and then shares it between both lists.
// `entry` must not be null.
void inventoryListManager::addNewInventoryObject(int categoryIndex, Shared<inventoryInfo> entry)
{
    if (!inventoryCategoryInfoList.hasIndex(categoryIndex)) {
        Log::warning("WARNING: there is no inventory category at position {}", categoryIndex);
        return;
    }
    const Shared<inventoryCategoryInfo>& category = inventoryCategoryInfoList[categoryIndex];
    entry->categoryName = category->Name;
    entry->categoryIndex = categoryIndex;
    // Taken before the record is added, so the size equals the slot it will get: with three
    // records present, the new one is element 3.
    entry->elementIndex = category->inventoryList.size();
    category->inventoryList.add(entry);
    // Goes to the very end of the flat list, even if later categories hold records. Category order
    // returns with the next `updateSingleInventoryList`.
    inventoryList.add(entry);
}

void inventoryListManager::removeInventoryObject(int categoryIndex, int objectIndex)
{
    // The category has to be checked first: the second test indexes the category list and relies
    // on `||` stopping before it.
    if (!inventoryCategoryInfoList.hasIndex(categoryIndex) ||
        !inventoryCategoryInfoList[categoryIndex]->inventoryList.hasIndex(objectIndex)) {
        Log::warning("WARNING: there is no inventory object at position {} of category {}", objectIndex, categoryIndex);
        return;
    }
    List<Shared<inventoryInfo>>& records = inventoryCategoryInfoList[categoryIndex]->inventoryList;
    // Copied out before the removal, because the log line needs the name after the record may be
    // gone.
    const std::string name = records[objectIndex]->Name;
    records.removeAt(objectIndex);
    updateSingleInventoryList();
    Log::info("Object {} removed from inventory list", name);
    checkIfUpdateInventoryListDataAssetOnCreateEditRemove();
}

void inventoryListManager::addCopyOfInventoryObject(int categoryIndex, int objectIndex)
{
    if (!inventoryCategoryInfoList.hasIndex(categoryIndex) ||
        !inventoryCategoryInfoList[categoryIndex]->inventoryList.hasIndex(objectIndex)) {
        Log::warning("WARNING: there is no inventory object at position {} of category {}", objectIndex, categoryIndex);
        return;
    }
    List<Shared<inventoryInfo>>& records = inventoryCategoryInfoList[categoryIndex]->inventoryList;
    const Shared<inventoryInfo> source = records[objectIndex];
    Shared<inventoryInfo> copy = inventoryInfo::copyOf(*source);
    // Without a name or mesh of its own yet, the copy can't answer look-ups meant for its source.
    copy->Name.clear();
    copy->inventoryGameObject = nullptr;
    copy->emptyInventoryPrefab = source->emptyInventoryPrefab;
    // Placed right after its source: copying element 2 of five makes the copy element 3 and moves
    // the old 3 and 4 to 4 and 5, which the rebuild then records.
    records.insert(objectIndex + 1, copy);
    updateSingleInventoryList();
}

// Rebuilds the flat list in category order from the same shared records, so an edit to a record
// shows in both lists. With categories of 2 and 3 records, flat position 3 is category 1, element
// 1. `categoryName` is not refreshed here; `updateCategory` does that.
void inventoryListManager::updateSingleInventoryList()
{
    inventoryList.clear();
    for (int categoryIndex = 0; categoryIndex < inventoryCategoryInfoList.size(); ++categoryIndex) {
        const Shared<inventoryCategoryInfo>& category = inventoryCategoryInfoList[categoryIndex];
        for (int elementIndex = 0; elementIndex < category->inventoryList.size(); ++elementIndex) {
            const Shared<inventoryInfo>& entry = category->inventoryList[elementIndex];
            entry->categoryIndex = categoryIndex;
            entry->elementIndex = elementIndex;
            inventoryList.add(entry);
        }
    }
}

// Call this after renaming a category: it carries the new name into the records. An index out of
// range is ignored without a warning.
void inventoryListManager::updateCategory(int categoryIndex)
{
    if (!inventoryCategoryInfoList.hasIndex(categoryIndex)) return;
    const Shared<inventoryCategoryInfo>& category = inventoryCategoryInfoList[categoryIndex];
    for (int elementIndex = 0; elementIndex < category->inventoryList.size(); ++elementIndex) {
        const Shared<inventoryInfo>& entry = category->inventoryList[elementIndex];
        entry->categoryName = category->Name;
        entry->categoryIndex = categoryIndex;
        entry->elementIndex = elementIndex;
    }
}

void inventoryListManager::updateInventoryList()
{
    updateSingleInventoryList();
    updateInventoryPrefab();
}

void inventoryListManager::updateInventoryPrefab()
{
    // The loop below walks the flat list, so records added to or removed from a category must be
    // reflected there first.
    updateSingleInventoryList();
    for (const Shared<inventoryInfo>& entry : inventoryList) {
        const auto holder =
            entry->inventoryObjectPrefab
                ? entry->inventoryObjectPrefab->getComponentInChildren<inventoryObject>(Inactive::include)
                : nullptr;
        // One record without a usable template is reported and skipped; the others are still
        // baked.
        if (!holder) {
            Log::warning("WARNING: the object {} has no pickup template with an inventory object component",
                         entry->Name);
            continue;
        }
        // The pickup's own amount stays: a catalogue record holds none.
        const int pickupAmount = holder->inventoryObjectInfo ? holder->inventoryObjectInfo->amount : 0;
        // The amount had to be read before this line, which replaces the record it came from.
        holder->inventoryObjectInfo = inventoryInfo::copyOf(*entry);
        holder->inventoryObjectInfo->amount = pickupAmount;
        // While baking, a template's pickup is left to set itself up in each copy: set up here, it would show an
        // icon for the template and hand every copy its set-up as done.
        if (isPlaying())
            if (const auto pickup =
                    entry->inventoryObjectPrefab->getComponentInChildren<pickUpObject>(Inactive::include))
                pickup->getComponents();
        if (const auto prompt =
                entry->inventoryObjectPrefab->getComponentInChildren<deviceStringAction>(Inactive::include))
            prompt->deviceName = entry->Name;
    }
}

// Stores only the categories, as the flat list can be derived from them on loading.
void inventoryListManager::saveInventoryListToFile()
{
    if (!mainInventoryListManagerData) return;
    mainInventoryListManagerData->inventoryList = inventoryCategoryInfoList;
}

void inventoryListManager::loadInventoryListFromFile()
{
    if (!mainInventoryListManagerData) return;
    inventoryCategoryInfoList = mainInventoryListManagerData->inventoryList;
    // Until this runs, flat look-ups would still answer from the records held before loading.
    updateSingleInventoryList();
}

void inventoryListManager::checkIfUpdateInventoryListDataAssetOnCreateEditRemove()
{
    if (updateInventoryListDataAssetOnCreateEditRemove) saveInventoryListToFile();
}

void inventoryListManager::addObjectInfoIntoInventoryList(Ref<SceneObject> pickupPrefab)
{
    const auto holder =
        pickupPrefab ? pickupPrefab->getComponentInChildren<inventoryObject>(Inactive::include) : nullptr;
    if (!holder || !holder->inventoryObjectInfo) {
        Log::warning("WARNING: the template given has no inventory object component with a record");
        return;
    }
    // The override needs both the flag and a name that isn't empty; otherwise the template's own
    // category is used. Either way the category must already exist, as none is created here.
    const std::string categoryName = useNewCategoryToAddObject && !newCategoryToAddObject.empty()
                                         ? newCategoryToAddObject
                                         : holder->inventoryObjectInfo->categoryName;
    const int categoryIndex = getInventoryCategoryIndexByName(categoryName);
    if (categoryIndex < 0) {
        Log::warning("WARNING: there is no inventory category called {}", categoryName);
        return;
    }
    // Looks only in the target category, so the same name in another category does not stop the
    // addition.
    if (inventoryCategoryInfoList[categoryIndex]->inventoryList.indexOfName(holder->inventoryObjectInfo->Name) >= 0) {
        Log::warning("WARNING: the object {} is already in the category {}", holder->inventoryObjectInfo->Name,
                     categoryName);
        return;
    }
    Shared<inventoryInfo> entry = inventoryInfo::copyOf(*holder->inventoryObjectInfo);
    // Ties the new record to the template it came from, which is where the bake below will look
    // for the component to fill.
    entry->inventoryObjectPrefab = pickupPrefab;
    addNewInventoryObject(categoryIndex, entry);
    updateInventoryList();
    checkIfUpdateInventoryListDataAssetOnCreateEditRemove();
}

// A rejected template only ends its own call, so the rest of the list is still added.
void inventoryListManager::addObjectInfoIntoInventoryListThroughEditor()
{
    if (addNewInventoryObjectToAddThroughEditorList) {
        for (const Ref<SceneObject>& prefab : newInventoryObjectToAddThroughEditorList)
            addObjectInfoIntoInventoryList(prefab);
    } else {
        addObjectInfoIntoInventoryList(newInventoryObjectToAddThroughEditor);
    }
}

void inventoryListManager::setInventoryCaptureIcon(Shared<inventoryInfo> entry, Ref<Texture> capture)
{
    if (entry) entry->icon = capture;
}

}
