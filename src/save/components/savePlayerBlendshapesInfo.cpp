/*
 * Stores and restores a character's blend shapes and accessories as one player entry inside a
 * numbered save slot. Saving copies the helper's lists into a new entry, reads the slots from the
 * file, puts the entry in its place and writes the list back. Loading gathers the matching entry
 * into persistanceInfoList and accessoriesList, from which loadInfoOnMainComponent feeds the
 * helper. With no helper set, saving and loading do nothing.
 */
#include "save/components/savePlayerBlendshapesInfo.h"

#include "inventory/customization/characterCustomizationBlendshapesHelper.h"
#include "save/components/internal/slotFile.h"

namespace Torvane {

using Slot = persistanceBlendshapesListBySaveSlotInfo;
using Player = persistancePlayerBlendshapesInfo;

bool savePlayerBlendshapesInfo::saveGame(int saveNumber, int playerID, std::string path, bool showDebugInfo)
{
    return saveGameContent(saveNumber, playerID, std::move(path), showDebugInfo);
}

void savePlayerBlendshapesInfo::loadGame(int saveNumber, int playerID, std::string path, bool showDebugInfo)
{
    loadGameContent(saveNumber, playerID, std::move(path), showDebugInfo);
}

void savePlayerBlendshapesInfo::initializeValuesOnComponent()
{
    if (mainCharacterCustomizationBlendshapesHelper)
        mainCharacterCustomizationBlendshapesHelper->checkMainCHaracterCustomizatationManager();
}

void savePlayerBlendshapesInfo::deleteGameInfo(int saveNumber, std::string path)
{
    slotFile::removeSlot<Slot>(path, saveNumber);
}

void savePlayerBlendshapesInfo::getMainManager() {}

/// On load the slot to ignore numbers by takes the first entry too.
int savePlayerBlendshapesInfo::findSlot(const List<Shared<Slot>>& slots, int saveNumber, bool loading) const
{
    // With saveNumberToIgnoreSaveLoadInfo at 3, loading save 3 accepts whichever slot comes first,
    // while loading save 4 still needs a slot numbered 4. A negative setting turns this off.
    // Saving passes loading as false, so only ignoreSaveNumberOnSaveLoadInfo can send a write to a
    // slot with another number.
    const bool relaxed = loading && saveNumberToIgnoreSaveLoadInfo >= 0 && saveNumberToIgnoreSaveLoadInfo == saveNumber;
    return slotFile::find(slots, slotFile::Match::first, [&](const Slot& slot) {
        return ignoreSaveNumberOnSaveLoadInfo || relaxed || slot.saveNumber == saveNumber;
    });
}

// Players are told apart by playerID alone; saveNumber is here just to repeat the relaxed test of
// findSlot, so that a load which accepts any slot also accepts any player in it.
int savePlayerBlendshapesInfo::findPlayer(const List<Shared<Player>>& players, int playerID, int saveNumber,
                                          bool loading) const
{
    const bool relaxed = loading && saveNumberToIgnoreSaveLoadInfo >= 0 && saveNumberToIgnoreSaveLoadInfo == saveNumber;
    return slotFile::find(players, slotFile::Match::first, [&](const Player& player) {
        return ignorePlayerIDOnSaveLoadInfo || relaxed || player.playerID == playerID;
    });
}

bool savePlayerBlendshapesInfo::saveGameContent(int saveNumber, int playerID, std::string path, bool showDebugInfo)
{
    // Having nothing to save counts as success, and the file stays as it was.
    if (!mainCharacterCustomizationBlendshapesHelper) return true;

    if (showDebugInfo) Log::info("\n\nSaving player blendshapes");
    const auto entry = getPersistanceList(playerID, showDebugInfo);

    List<Shared<Slot>> slots = slotFile::read<Slot>(path);
    const int slotIndex = findSlot(slots, saveNumber, false);
    // The index into slots is evaluated only once a slot is found, so -1 here means either no slot
    // or no entry for this player in it.
    const int playerIndex =
        slotIndex >= 0 ? findPlayer(slots[slotIndex]->playerBlendshapesList, playerID, saveNumber, false) : -1;
    if (showDebugInfo) {
        Log::info("Number of save list for player blendshapes {}", slots.size());
        Log::info("EXTRA INFO\n");
        Log::info("PLAYER BLENDSHAPES");
        Log::info("Number of blendshpaes: {}", entry->blendshapesList.size());
        slotFile::logLocated(saveNumber, slotIndex >= 0, playerIndex >= 0);
        Log::info("Save List Index {}", playerIndex);
    }

    // Three cases: a known player's entry is replaced whole, a new player joins the existing slot,
    // and an unknown save number gets a slot of its own. If the file holds only save 0 with player
    // 1, saving player 2 there adds a second entry, and saving under number 5 adds a second slot.
    if (playerIndex >= 0)
        slots[slotIndex]->playerBlendshapesList[playerIndex] = entry;
    else if (slotIndex >= 0)
        slots[slotIndex]->playerBlendshapesList.add(entry);
    else {
        auto slot = slotFile::newSlot<Slot>(saveNumber);
        slot->playerBlendshapesList.add(entry);
        slots.add(slot);
    }
    return slotFile::write(path, slots);
}

// Needs a helper that is set, which saveGameContent checks before calling. Values are copied into
// new records, so later edits to the helper's shapes don't reach the entry.
Shared<persistancePlayerBlendshapesInfo> savePlayerBlendshapesInfo::getPersistanceList(int playerID, bool showDebugInfo)
{
    auto entry = makeShared<Player>();
    entry->playerID = playerID;
    for (const auto& shape : *mainCharacterCustomizationBlendshapesHelper->temporalBlendshapeInfoList)
        entry->blendshapesList.add(
            share(persistanceBlendshapesInfo{.Name = shape->Name, .blendShapeValue = shape->blendShapeValue}));
    entry->accessoriesList = *mainCharacterCustomizationBlendshapesHelper->temporalCurrentAccessoriesList;
    return entry;
}

void savePlayerBlendshapesInfo::loadGameContent(int saveNumber, int playerID, std::string path, bool showDebugInfo)
{
    if (!mainCharacterCustomizationBlendshapesHelper) return;

    // Cleared before the save number is tested, so a load that finds nothing can't apply the
    // shapes of an earlier one.
    persistanceInfoList.clear();
    if (showDebugInfo) Log::info("\n\nLoading player blendshapes with PLAYER ID {}", playerID);

    // A negative number names no slot: the file isn't read, and the steps below run with an empty
    // shape list.
    if (saveNumber >= 0) {
        const List<Shared<Slot>> slots = slotFile::read<Slot>(path);
        if (showDebugInfo) Log::info("{}", slots.size());
        const int slotIndex = findSlot(slots, saveNumber, true);
        const int playerIndex =
            slotIndex >= 0 ? findPlayer(slots[slotIndex]->playerBlendshapesList, playerID, saveNumber, true) : -1;
        if (playerIndex >= 0) {
            // This reference is valid only while slots lives, that is, to the end of this block.
            // The shapes kept beyond it are shared pointers.
            const Player& player = *slots[slotIndex]->playerBlendshapesList[playerIndex];
            for (const auto& shape : player.blendshapesList)
                if (shape) persistanceInfoList.add(shape);
            accessoriesList.addAll(player.accessoriesList);
        }
    }

    if (showDebugInfo) {
        Log::info("\n\n");
        Log::info("PLAYER BLENDSHAPES");
        Log::info("Blendshapes Loaded in Save Number {}", saveNumber);
        Log::info("Number of objects: {}", persistanceInfoList.size());
        for (const auto& shape : persistanceInfoList) Log::info("{} {}", shape->Name, shape->blendShapeValue);
    }
    loadInfoOnMainComponent();
}

void savePlayerBlendshapesInfo::loadInfoOnMainComponent()
{
    const auto helper = mainCharacterCustomizationBlendshapesHelper;
    if (!helper) return;
    // Runs before the empty test, so the manager check takes place even when the load found no
    // shapes.
    helper->checkMainCHaracterCustomizatationManager();
    if (persistanceInfoList.empty()) return;

    // New objects are made for the helper, so it doesn't share records with persistanceInfoList.
    // setBlendshapeList is called only after both of the helper's lists have been filled.
    for (const auto& shape : persistanceInfoList)
        helper->temporalBlendshapeInfoList->add(share(characterCustomizationManager::temporalBlendshapeInfo{
            .Name = shape->Name, .blendShapeValue = shape->blendShapeValue}));
    helper->temporalCurrentAccessoriesList->addAll(accessoriesList);
    helper->setBlendshapeList();
}

}
