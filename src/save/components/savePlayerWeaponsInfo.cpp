/*
 * Moves a character's firearms between the live playerWeaponsManager and one player's entry in a
 * slot of the save file. Saving builds a fresh entry from weaponsList, puts it in the slots read
 * from the file and writes them all back. Loading gathers the saved records in
 * persistanceInfoList, then loadInfoOnMainComponent initialises the manager and lays the records
 * over it. A record finds its gun by position in weaponsList, so that order must not change
 * between a save and its load. When picked weapons are stored in the inventory, only reserves and
 * attachments are restored here.
 */
#include "save/components/savePlayerWeaponsInfo.h"

#include "inventory/manager/inventoryManager.h"
#include "save/components/internal/slotFile.h"
#include "weapons/firearms/attachments/weaponAttachmentSystem.h"
#include "weapons/firearms/firing/firearm/playerWeaponSystem.h"
#include "weapons/firearms/manager/playerWeaponsManager.h"
#include "weapons/firearms/presentation/IKWeaponSystem.h"

namespace Torvane {

using slotFile::Match;

namespace {

/// The rounds that the inventory's own save puts back in a gun's magazine, or -1 when it keeps none. The inventory is
/// loaded first, so its saved list is there even before the inventory has started.
int magazineKeptByInventory(const playerWeaponsManager& hub, std::string_view weaponName)
{
    // With no inventory to ask, -1 makes the caller fall back on the gun's own clipSize.
    if (!hub.playerInventoryManager) return -1;
    const inventoryManager& inventory = *hub.playerInventoryManager;
    // The first entry with this name and a count of 0 or more wins. A negative count is passed
    // over, so a later entry, or the second list, can still answer. An empty magazine is a real
    // answer: it gives 0, not -1.
    for (const Shared<inventoryListElement>& saved : inventory.inventoryListManagerList)
        if (saved->Name == weaponName && saved->projectilesInMagazine >= 0) return saved->projectilesInMagazine;
    for (const Shared<inventoryInfo>& stored : inventory.inventoryList)
        if (stored->Name == weaponName && stored->projectilesInMagazine >= 0) return stored->projectilesInMagazine;
    return -1;
}

}

bool savePlayerWeaponsInfo::saveGame(int saveNumber, int playerID, std::string path, bool showDebugInfo)
{
    return saveGameContent(saveNumber, playerID, std::move(path), showDebugInfo);
}

void savePlayerWeaponsInfo::loadGame(int saveNumber, int playerID, std::string path, bool showDebugInfo)
{
    loadGameContent(saveNumber, playerID, std::move(path), showDebugInfo);
}

void savePlayerWeaponsInfo::initializeValuesOnComponent()
{
    if (mainPlayerWeaponsManager) mainPlayerWeaponsManager->initializePlayerWeaponsValues();
}

void savePlayerWeaponsInfo::deleteGameInfo(int saveNumber, std::string path)
{
    slotFile::removeSlot<persistanceWeaponListBySaveSlotInfo>(path, saveNumber);
}

// Looks nothing up, so mainPlayerWeaponsManager has to be set elsewhere. While it is null, a save
// reports success without writing and a load returns at once.
void savePlayerWeaponsInfo::getMainManager() {}

bool savePlayerWeaponsInfo::saveGameContent(int saveNumber, int playerID, std::string path, bool showDebugInfo)
{
    if (!mainPlayerWeaponsManager || !mainPlayerWeaponsManager->saveCurrentPlayerWeaponsToSaveFile) return true;

    if (showDebugInfo) Log::info("\n\nSaving player weapons");
    const auto entry = getPersistanceList(playerID, showDebugInfo);

    // Saving and loading pass the same Match choices, so that both settle on the same entry if a
    // slot or player occurs twice in the file. Change them together.
    auto located = slotFile::locate(path, saveNumber, playerID, &persistanceWeaponListBySaveSlotInfo::playerWeaponList,
                                    Match::last, Match::last);
    if (showDebugInfo) {
        Log::info("Number of weapons: {}", entry->weaponList.size());
        slotFile::logLocated(saveNumber, located.slotFound(), located.playerFound());
    }
    // Works on the slots held in located, so it has to run before they are written. For an old
    // entry the callback replaces the weapon list and nothing else.
    slotFile::store(
        located, saveNumber, &persistanceWeaponListBySaveSlotInfo::playerWeaponList, entry,
        [](Shared<persistanceWeaponListByPlayerInfo>& old, const Shared<persistanceWeaponListByPlayerInfo>& next) {
            old->weaponList = next->weaponList;
        },
        slotFile::newSlot<persistanceWeaponListBySaveSlotInfo>);
    return slotFile::write(path, located.slots);
}

Shared<persistanceWeaponListByPlayerInfo> savePlayerWeaponsInfo::getPersistanceList(int playerID, bool showDebugInfo)
{
    auto entry = makeShared<persistanceWeaponListByPlayerInfo>();
    entry->playerID = playerID;

    const auto& weapons = mainPlayerWeaponsManager->weaponsList;
    for (int index = 0; index < weapons.size(); ++index) {
        const Ref<IKWeaponSystem> weapon = weapons[index];
        // Empty places get no record but still count in index: with guns at 0 and 2 and a gap at
        // 1, the records carry 0 and 2, which is where loading looks for them.
        if (!weapon) continue;

        auto record = makeShared<persistanceWeaponInfo>();
        record->Name = weapon->getWeaponSystemName();
        record->index = index;
        record->isWeaponEnabled = weapon->weaponEnabled;
        record->isCurrentWeapon = weapon->currentWeapon;
        // Reserve and magazine are stored as one sum: remainAmmo 90 and clipSize 30 give 120.
        // Loading has to take the magazine off again, or its rounds would be counted twice.
        if (const auto firing = weapon->weaponSystemManager)
            record->remainingAmmo = firing->weaponSettings.remainAmmo + firing->weaponSettings.clipSize;

        // The weapons themselves are saved whatever the attachment setting says; only their attachments depend on it.
        if (mainPlayerWeaponsManager->saveWeaponAttachmentsInfoToSaveFile && weapon->weaponUsesAttachment &&
            weapon->mainWeaponAttachmentSystem) {
            record->weaponUsesAttachment = true;
            record->weaponAttachmentPlaceList =
                weapon->mainWeaponAttachmentSystem->getPersistanceAttachmentWeaponInfoList();
        }
        entry->weaponList.add(record);
    }
    return entry;
}

void savePlayerWeaponsInfo::loadGameContent(int saveNumber, int playerID, std::string path, bool showDebugInfo)
{
    if (!mainPlayerWeaponsManager) return;
    // With both load settings off the file is not read, but the manager still needs its initial
    // values.
    if (!mainPlayerWeaponsManager->loadWeaponAttachmentsInfoFromSaveFile &&
        !mainPlayerWeaponsManager->loadCurrentPlayerWeaponsFromSaveFile) {
        initializeValuesOnComponent();
        return;
    }

    // Emptied first, so that a negative slot number or a missing entry leaves nothing from an
    // earlier load to be applied again.
    persistanceInfoList.clear();
    if (showDebugInfo) Log::info("\n\nLoading player weapons");

    if (saveNumber >= 0) {
        const auto located =
            slotFile::locate(path, saveNumber, playerID, &persistanceWeaponListBySaveSlotInfo::playerWeaponList,
                             Match::last, Match::last);
        // Null records are dropped here, because the loops over persistanceInfoList use each
        // record without a check.
        if (located.playerFound())
            for (const auto& weapon :
                 located.slots[located.slotIndex]->playerWeaponList[located.playerIndex]->weaponList)
                if (weapon) persistanceInfoList.add(weapon);
    }

    if (showDebugInfo) {
        Log::info("Weapons Loaded in Save Number {}", saveNumber);
        Log::info("Weapons amount: {}", persistanceInfoList.size());
        for (const auto& weapon : persistanceInfoList)
            Log::info("Weapon Name: {} Is Enabled: {}Is Current Weapon: {} Remain Ammo: {}", weapon->Name,
                      slotFile::flag(weapon->isWeaponEnabled), slotFile::flag(weapon->isCurrentWeapon),
                      weapon->remainingAmmo);
    }
    loadInfoOnMainComponent();
}

void savePlayerWeaponsInfo::loadInfoOnMainComponent()
{
    if (!mainPlayerWeaponsManager) return;
    // Runs before the records are applied, so that saved values go on top of the initial ones.
    // With no records, these initial values are the whole result.
    mainPlayerWeaponsManager->initializePlayerWeaponsValues();
    if (persistanceInfoList.empty()) return;

    const auto& weapons = mainPlayerWeaponsManager->weaponsList;
    const bool loadAttachments = mainPlayerWeaponsManager->loadWeaponAttachmentsInfoFromSaveFile;
    const bool loadWeapons = mainPlayerWeaponsManager->loadCurrentPlayerWeaponsFromSaveFile;
    const auto restoreAttachments = [&](IKWeaponSystem& weapon, const persistanceWeaponInfo& saved) {
        if (loadAttachments && saved.weaponUsesAttachment && weapon.mainWeaponAttachmentSystem)
            weapon.mainWeaponAttachmentSystem->initializeAttachmentValues(saved.weaponAttachmentPlaceList);
    };

    if (mainPlayerWeaponsManager->storePickedWeaponsOnInventory) {
        // The inventory says which guns are owned and what their magazines hold; the reserve is kept only here, so
        // it comes back too, less the rounds that the inventory puts in the magazine.
        if (!loadWeapons) return;
        for (const auto& saved : persistanceInfoList) {
            if (!weapons.hasIndex(saved->index) || !weapons[saved->index]) continue;
            IKWeaponSystem& weapon = *weapons[saved->index];
            if (const auto firing = weapon.weaponSystemManager) {
                // The saved total is split by what the inventory holds: of 120 rounds with 12 kept
                // in the magazine, 108 go to the reserve. A kept count of 0 leaves all 120 there.
                const int kept = magazineKeptByInventory(*mainPlayerWeaponsManager, saved->Name);
                const int clip = kept >= 0 ? kept : firing->weaponSettings.clipSize;
                firing->weaponSettings.remainAmmo = std::max(saved->remainingAmmo - clip, 0);
            }
            if (loadAttachments) restoreAttachments(weapon, *saved);
        }
        return;
    }
    if (!loadWeapons) return;

    bool anyCurrent = false;
    for (const auto& saved : persistanceInfoList) {
        // Skipping comes before anyCurrent is updated, so if the drawn weapon is the one missing,
        // the fallback after the loop still picks another.
        if (!weapons.hasIndex(saved->index) || !weapons[saved->index]) {
            Log::warning("WARNING: the saved weapon {} at position {} is not in the weapons list; it is skipped",
                         saved->Name, saved->index);
            continue;
        }
        IKWeaponSystem& weapon = *weapons[saved->index];
        weapon.setWeaponEnabledState(saved->isWeaponEnabled);
        weapon.setCurrentWeaponState(saved->isCurrentWeapon);
        anyCurrent |= saved->isCurrentWeapon;
        // Undoes the sum made when saving: 120 less a clipSize of 30 gives 90 again. A total of 10
        // would give -20, so the reserve stops at 0.
        if (const auto firing = weapon.weaponSystemManager)
            firing->weaponSettings.remainAmmo = std::max(saved->remainingAmmo - firing->weaponSettings.clipSize, 0);
        restoreAttachments(weapon, *saved);
    }

    // If no restored weapon was the current one, the first enabled weapon in list order becomes
    // it: with gun 0 disabled and guns 1 and 2 enabled, gun 1 is chosen. If none is enabled, none
    // is made current.
    if (anyCurrent) return;
    for (const auto& weapon : weapons)
        if (weapon && weapon->weaponEnabled) {
            weapon->setCurrentWeaponState(true);
            break;
        }
}

}
