/*
 * Moves a character's inventory between the live manager and a save file, where each numbered slot
 * holds one entry per player. Saving builds that entry from the manager and the character's
 * blueprint and crafting state, then stores it and rewrites the file. Loading applies slot counts,
 * blueprints and crafts while it reads, but collects the items in persistanceInfoList, which
 * loadInfoOnMainComponent hands over after the manager is initialized. A slot flagged
 * gameSavedOnHomeMenu can stand in for a chosen save number and is deleted once used. Outside
 * play, saveGameFromEditor writes the manager's starting list by the same storing steps.
 */
#include "save/components/savePlayerInventoryInfo.h"

#include "character/playerComponentsManager.h"
#include "core/utilities/TVN_Utils.h"
#include "inventory/manager/inventoryManagerInfo.h"
#include "save/components/internal/slotFile.h"
#include "weapons/firearms/firing/weaponObjectInfo.h"

namespace Torvane {

namespace {

using Slot = persistanceInventoryListBySaveSlotInfo;
using Player = persistanceInventoryListByPlayerInfo;

/// The most slots that a save may give the inventory: each is a widget of the menu, made on load.
constexpr int largestSlotAmount = 1000;

// Melee weapons also have isWeapon set, so both flags are needed to pick out the items whose
// magazine count is worth reading.
bool isFirearm(const inventoryInfo& item)
{
    return item.isWeapon && !item.isMeleeWeapon;
}

void logSlots(int amount, bool blueprintsOnly, int blueprints)
{
    Log::info("\n\nNumber of inventory slots available: {}\n\n", amount);
    if (blueprintsOnly) Log::info("\n\nUse only blueprints unlocked active with the amount: {}\n\n", blueprints);
}

}

bool savePlayerInventoryInfo::saveGame(int saveNumber, int playerID, std::string path, bool showDebugInfo)
{
    return saveGameContent(saveNumber, playerID, std::move(path), showDebugInfo);
}

void savePlayerInventoryInfo::loadGame(int saveNumber, int playerID, std::string path, bool showDebugInfo)
{
    loadGameContent(saveNumber, playerID, std::move(path), showDebugInfo);
}

void savePlayerInventoryInfo::initializeValuesOnComponent()
{
    initializeValues();
}

// Used both by initializeValuesOnComponent and by loadGameContent when loading from the file is
// switched off, so the manager is initialized in that case too.
void savePlayerInventoryInfo::initializeValues()
{
    if (mainInventoryManager) mainInventoryManager->initializeInventoryValues();
}

void savePlayerInventoryInfo::deleteGameInfo(int saveNumber, std::string path)
{
    slotFile::removeSlot<Slot>(path, saveNumber);
}

void savePlayerInventoryInfo::getMainManager() {}

// Finds the object whose blueprint and crafting state belongs to this inventory. The search goes
// up through the parents and includes inactive ones; without a playerComponentsManager there, the
// manager's own object is used. The result is null only if no manager is set or the object found
// is itself null.
Ref<SceneObject> savePlayerInventoryInfo::character() const
{
    if (!mainInventoryManager) return nullptr;
    const auto components = mainInventoryManager->getComponentInParent<playerComponentsManager>(Inactive::include);
    return components ? components->object() : mainInventoryManager->object();
}

// Copies field by field into a new element, so changes to the inventory's list don't alter the
// saved record. A field added to the record has to be copied here as well as in
// getPersistanceList, or it is lost on the way.
Shared<inventoryListElement> savePlayerInventoryInfo::toListElement(const persistanceInventoryObjectInfo& saved)
{
    auto element = makeShared<inventoryListElement>();
    element->Name = saved.Name;
    element->amount = saved.amount;
    element->infiniteAmount = saved.infiniteAmount;
    element->inventoryObjectName = saved.inventoryObjectName;
    element->categoryIndex = saved.categoryIndex;
    element->elementIndex = saved.elementIndex;
    element->isEquipped = saved.isEquipped;
    element->quickAccessSlotIndex = saved.quickAccessSlotIndex;
    element->useDurability = saved.useDurability;
    element->durabilityAmount = saved.durabilityAmount;
    element->maxDurabilityAmount = saved.maxDurabilityAmount;
    element->objectIsBroken = saved.objectIsBroken;
    element->isWeapon = saved.isWeapon;
    element->isMeleeWeapon = saved.isMeleeWeapon;
    element->projectilesInMagazine = saved.projectilesInMagazine;
    return element;
}

bool savePlayerInventoryInfo::saveGameContent(int saveNumber, int playerID, std::string path, bool showDebugInfo)
{
    // A missing manager or a switched-off save is reported as success, and the file isn't touched.
    if (!mainInventoryManager || !mainInventoryManager->isSaveCurrentPlayerInventoryToSaveFileActive()) return true;

    if (showDebugInfo) Log::info("\n\nSaving player inventory");
    const auto entry = getPersistanceList(playerID, showDebugInfo);

    // The result carries the slots that were read together with the positions found in them, so
    // store and write below must work on this same object.
    auto located = slotFile::locate(path, saveNumber, playerID, &Slot::playerInventoryList, slotFile::Match::first,
                                    slotFile::Match::first);
    if (showDebugInfo) {
        Log::info("Number of save list for player inventory {}", located.slots.size());
        Log::info("EXTRA INFO\n");
        Log::info("PLAYER INVENTORY");
        Log::info("Number of objects: {}", entry->inventoryObjectList.size());
        slotFile::logLocated(saveNumber, located.slotFound(), located.playerFound());
        Log::info("Player ID {}", playerID);
        Log::info("Save List Index {}", located.playerIndex);
    }
    // The first callback swaps the player's old entry for the new one as a whole, so nothing is
    // merged: an item that is no longer held disappears from the save. The second builds a slot
    // for a number the file lacks, and it is here that the slot gets its home menu flag, which
    // loadGameContent later looks for.
    slotFile::store(
        located, saveNumber, &Slot::playerInventoryList, entry,
        [](Shared<Player>& old, const Shared<Player>& next) { old = next; },
        [this](int number) {
            auto slot = slotFile::newSlot<Slot>(number);
            slot->gameSavedOnHomeMenu = gameSavedOnHomeMenu;
            return slot;
        });
    return slotFile::write(path, located.slots);
}

// Requires mainInventoryManager to be set; saveGameContent checks this first.
Shared<persistanceInventoryListByPlayerInfo> savePlayerInventoryInfo::getPersistanceList(int playerID,
                                                                                         bool showDebugInfo)
{
    // Comes before the item loop because the loop copies each item's durability; run later, the
    // entry would hold the amounts from before the update.
    mainInventoryManager->updateDurabilityAmountStateOnAllInventoryObjects();

    auto entry = makeShared<Player>();
    entry->playerID = playerID;
    entry->inventorySlotAmount = mainInventoryManager->getInventorySlotAmount();
    entry->infiniteSlots = mainInventoryManager->isInfiniteSlotsActive();

    const Ref<SceneObject> player = character();
    // The blueprint and timed craft lists are fetched only when their flag is on. Otherwise they
    // stay as the new entry made them, and loadGameContent tests the same flags before it applies
    // them.
    entry->useOnlyBlueprintsUnlocked = TVN_Utils::isUseOnlyBlueprintsUnlockedActive(player);
    if (entry->useOnlyBlueprintsUnlocked)
        entry->blueprintsUnlockedList = TVN_Utils::getBlueprintsUnlockedListValue(player);
    entry->anyObjectToCraftInTimeActive = TVN_Utils::anyObjectToCraftInTimeActive(player);
    if (entry->anyObjectToCraftInTimeActive)
        entry->craftObjectInTimeSimpleInfoList = TVN_Utils::getCraftObjectInTimeInfoList(player);
    entry->objectCategoriesToCraftAvailableAtAnyMoment =
        TVN_Utils::getObjectCategoriesToCraftAvailableAtAnyMomentValue(player);

    if (showDebugInfo)
        logSlots(entry->inventorySlotAmount, entry->useOnlyBlueprintsUnlocked, entry->blueprintsUnlockedList.size());

    for (const auto& item : mainInventoryManager->getInventoryList()) {
        // Empty places and used-up items are left out: with amounts 3, 0 and 1 the entry gets two
        // records.
        if (!item || item->amount <= 0) continue;

        auto saved = makeShared<persistanceInventoryObjectInfo>();
        saved->Name = item->Name;
        saved->amount = item->amount;
        saved->infiniteAmount = item->infiniteAmount;
        saved->inventoryObjectName = item->Name;
        saved->categoryIndex = item->categoryIndex;
        saved->elementIndex = item->elementIndex;
        saved->isEquipped = item->isEquipped;
        saved->quickAccessSlotIndex = item->quickAccessSlotIndex;
        saved->useDurability = item->useDurability;
        saved->durabilityAmount = item->durabilityAmount;
        saved->maxDurabilityAmount = item->maxDurabilityAmount;
        saved->objectIsBroken = item->objectIsBroken;
        saved->isWeapon = item->isWeapon;
        saved->isMeleeWeapon = item->isMeleeWeapon;
        // The live count sits in the weapon object, not in the item. A firearm without such an
        // object keeps the record's initial count.
        if (isFirearm(*item) && item->mainWeaponObjectInfo)
            saved->projectilesInMagazine = item->mainWeaponObjectInfo->getProjectilesInWeaponMagazine();
        entry->inventoryObjectList.add(saved);

        if (showDebugInfo) {
            Log::info("Object Name: {} Amount: {} category index {} element index {}", saved->Name, saved->amount,
                      saved->categoryIndex, saved->elementIndex);
            if (isFirearm(*item))
                Log::info("Object is weapon with {} projectiles in the magazine", saved->projectilesInMagazine);
        }
    }
    return entry;
}

void savePlayerInventoryInfo::loadGameContent(int saveNumber, int playerID, std::string path, bool showDebugInfo)
{
    if (!mainInventoryManager) return;
    // When loading is switched off the manager still has to be initialized, which otherwise
    // happens in loadInfoOnMainComponent at the end.
    if (!mainInventoryManager->isLoadCurrentPlayerInventoryFromSaveFileActive()) {
        initializeValues();
        return;
    }

    // Both are reset before any lookup. A flag left from an earlier load would make
    // loadInfoOnMainComponent replace the inventory with a list this load didn't find.
    persistanceInfoList.clear();
    playerEntryFound = false;
    debugOnLoad = showDebugInfo;
    if (showDebugInfo) Log::info("\n\nLoading player inventory with PLAYER ID {}", playerID);

    if (saveNumber >= 0) {
        List<Shared<Slot>> slots = slotFile::read<Slot>(path);
        if (showDebugInfo) Log::info("{}", slots.size());

        // A starting inventory made on the home menu stands in for this slot once.
        const int relaxed = saveNumberToIgnoreSaveLoadInfo;
        // If saveNumberToIgnoreSaveLoadInfo is 2, loading save 2 accepts slot 2 or a slot flagged
        // as saved on the home menu, whichever comes first in the list. Loading save 3 accepts
        // only slot 3.
        const bool homeMenuSlot = relaxed >= 0 && relaxed == saveNumber;
        const int slotIndex = slotFile::find(slots, slotFile::Match::first, [&](const Slot& slot) {
            return slot.saveNumber == saveNumber || (homeMenuSlot && slot.gameSavedOnHomeMenu);
        });

        if (slotIndex >= 0) {
            const Slot& slot = *slots[slotIndex];
            // In the home menu case the first player entry is taken whatever its ID; otherwise the
            // ID has to match.
            const int playerIndex =
                homeMenuSlot ? slotFile::find(slot.playerInventoryList, slotFile::Match::first,
                                              [](const Player&) { return true; })
                             : slotFile::findPlayer(slot.playerInventoryList, playerID, slotFile::Match::first);

            if (playerIndex >= 0) {
                const Player& player = *slot.playerInventoryList[playerIndex];
                // Set before the items are read, so an entry with no items still counts as found.
                playerEntryFound = true;
                for (const auto& item : player.inventoryObjectList) {
                    if (!item) continue;
                    // Only negative amounts are refused. Zero passes, as saveGameFromEditor may
                    // write it, although getPersistanceList leaves such items out.
                    if (item->amount < 0) {
                        Log::warning("WARNING: {} in {} is held {} times; it is left out", item->Name, path,
                                     item->amount);
                        continue;
                    }
                    persistanceInfoList.add(toListElement(*item));
                }

                // Amounts from 0 to 1000 are applied. 1001 brings a warning and leaves the current
                // amount alone, and so does a negative number, but without a warning.
                if (player.inventorySlotAmount > largestSlotAmount)
                    Log::warning("WARNING: {} gives the inventory {} slots, more than {}; it keeps the scene's", path,
                                 player.inventorySlotAmount, largestSlotAmount);
                else if (player.inventorySlotAmount >= 0)
                    mainInventoryManager->setInventorySlotAmountValue(player.inventorySlotAmount);
                if (mainInventoryManager->isSetInfiniteSlotValuesOnSaveLoadActive())
                    mainInventoryManager->setInfiniteSlotsState(player.infiniteSlots);

                const Ref<SceneObject> character = this->character();
                // Only an entry saved with the restriction on changes the character. Otherwise
                // neither the state nor the unlocked list is touched here.
                if (player.useOnlyBlueprintsUnlocked) {
                    TVN_Utils::setUseOnlyBlueprintsUnlockedState(character, true);
                    TVN_Utils::setBlueprintsUnlockedListValue(character, player.blueprintsUnlockedList);
                }
                if (player.anyObjectToCraftInTimeActive)
                    TVN_Utils::setCraftObjectInTimeInfoList(character, player.craftObjectInTimeSimpleInfoList);
                // An empty list isn't passed on, so the categories the character already has
                // remain.
                if (!player.objectCategoriesToCraftAvailableAtAnyMoment.empty())
                    TVN_Utils::setObjectCategoriesToCraftAvailableAtAnyMomentValue(
                        character, player.objectCategoriesToCraftAvailableAtAnyMoment);

                if (showDebugInfo)
                    logSlots(player.inventorySlotAmount, player.useOnlyBlueprintsUnlocked,
                             player.blueprintsUnlockedList.size());
            }

            // Removing the slot and writing the file back is what limits it to one use; otherwise
            // the next load of this number could match it again. A slot matched by its number but
            // without the flag stays. The removal doesn't depend on a player entry having been
            // found.
            if (homeMenuSlot && slot.gameSavedOnHomeMenu) {
                // Slot and player refer to records owned through this list, so neither may be used
                // after this call, which can free them.
                slots.removeAt(slotIndex);
                slotFile::write(path, slots);
                Log::info("REMOVE SLOT FROM INITIAL INVENTORY ON NEW GAME");
            }
        }
    }

    // Reports what was collected, before the manager receives it.
    if (showDebugInfo) logLoadedItems(saveNumber);
    loadInfoOnMainComponent();
}

void savePlayerInventoryInfo::logLoadedItems(int saveNumber) const
{
    Log::info("\n\n");
    Log::info("PLAYER INVENTORY");
    Log::info("Inventory Loaded in Save Number {}", saveNumber);
    Log::info("Number of objects: {}", persistanceInfoList.size());
    for (const auto& item : persistanceInfoList) {
        Log::info("Object Name: {} Amount: {}", item->Name, item->amount);
        if (item->isWeapon && !item->isMeleeWeapon)
            Log::info("Object is weapon with {} projectiles in the magazine", item->projectilesInMagazine);
    }
}

void savePlayerInventoryInfo::loadInfoOnMainComponent()
{
    if (!mainInventoryManager) return;
    // Set ahead of the next call so that the manager can already tell during its initialization
    // that a load is under way. The saved list goes in last, after that initialization, and when
    // no entry was found the manager keeps what it set up itself.
    mainInventoryManager->isLoadingGame = true;
    mainInventoryManager->initializeInventoryValues();

    // An inventory saved empty is applied too, or its starting items would come back.
    if (playerEntryFound) mainInventoryManager->setNewInventoryListManagerList(persistanceInfoList);
}

// Works only while the game isn't playing, and reads the manager's configured list instead of its
// live items. The manager's switch for saving the inventory isn't consulted.
void savePlayerInventoryInfo::saveGameFromEditor(int saveNumber, int playerID, std::string path, bool showDebugInfo)
{
    if (isPlaying() || !mainInventoryManager) return;

    auto entry = makeShared<Player>();
    entry->playerID = playerID;
    entry->inventorySlotAmount = mainInventoryManager->getInventorySlotAmount();
    entry->infiniteSlots = mainInventoryManager->isInfiniteSlotsActive();
    // Copies only the name, amount and position fields. Equipment, durability, weapon and magazine
    // fields keep the record's initial values, and no amount is filtered out.
    for (const auto& element : mainInventoryManager->getCurrentInventoryListManagerList()) {
        auto saved = makeShared<persistanceInventoryObjectInfo>();
        saved->Name = element->Name;
        saved->amount = element->amount;
        saved->infiniteAmount = element->infiniteAmount;
        saved->inventoryObjectName = element->inventoryObjectName;
        saved->categoryIndex = element->categoryIndex;
        saved->elementIndex = element->elementIndex;
        entry->inventoryObjectList.add(saved);
        if (showDebugInfo) Log::info("{} {}", saved->Name, saved->amount);
    }

    // Same lookup and storing steps as in saveGameContent, so a save made in the editor replaces
    // this player's whole entry, including one written during play.
    auto located = slotFile::locate(path, saveNumber, playerID, &Slot::playerInventoryList, slotFile::Match::first,
                                    slotFile::Match::first);
    slotFile::store(
        located, saveNumber, &Slot::playerInventoryList, entry,
        [](Shared<Player>& old, const Shared<Player>& next) { old = next; },
        [this](int number) {
            auto slot = slotFile::newSlot<Slot>(number);
            slot->gameSavedOnHomeMenu = gameSavedOnHomeMenu;
            return slot;
        });
    slotFile::write(path, located.slots);
}

}
