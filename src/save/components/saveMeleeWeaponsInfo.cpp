/*
 * Saves the carried melee weapons as positions in the roster's list of usable weapons, and
 * rebuilds them from those positions on a load. Saving builds one player entry and stores it in
 * the slot file. Loading collects the saved records in persistanceInfoList;
 * loadInfoOnMainComponent then adds a roster entry for each usable one and, where grabbing objects
 * is enabled, creates the weapon objects. Once a load has been applied, valuesInitializedOnLoad
 * keeps initializeValues from setting the roster up afresh.
 */
#include "save/components/saveMeleeWeaponsInfo.h"

#include "melee/armed/meleeWeaponsGrabbedManager.h"
#include "save/components/internal/slotFile.h"

namespace Torvane {

using slotFile::Match;

namespace {

/// Where a created weapon waits until it is drawn, out of the way of the level.
const Vec3 storedWeaponPlace{0, 1000, 0};

}

bool saveMeleeWeaponsInfo::saveGame(int saveNumber, int playerID, std::string path, bool showDebugInfo)
{
    return saveGameContent(saveNumber, playerID, std::move(path), showDebugInfo);
}

void saveMeleeWeaponsInfo::loadGame(int saveNumber, int playerID, std::string path, bool showDebugInfo)
{
    loadGameContent(saveNumber, playerID, std::move(path), showDebugInfo);
}

void saveMeleeWeaponsInfo::initializeValuesOnComponent()
{
    initializeValues();
}

// Clears the loading mark each time, but runs the roster's own set-up only until a load has been
// applied. A later initializeValuesOnComponent call therefore does not run that set-up over the
// loaded weapons.
void saveMeleeWeaponsInfo::initializeValues()
{
    if (!mainMeleeWeaponsGrabbedManager) return;
    mainMeleeWeaponsGrabbedManager->isLoadingGame = false;
    if (!valuesInitializedOnLoad) mainMeleeWeaponsGrabbedManager->initializeMeleeManagerValues();
}

void saveMeleeWeaponsInfo::deleteGameInfo(int saveNumber, std::string path)
{
    slotFile::removeSlot<persistanceMeleeWeaponListBySaveSlotInfo>(path, saveNumber);
}

void saveMeleeWeaponsInfo::getMainManager() {}

bool saveMeleeWeaponsInfo::saveGameContent(int saveNumber, int playerID, std::string path, bool showDebugInfo)
{
    const auto roster = mainMeleeWeaponsGrabbedManager;
    // When picked weapons are stored in the inventory, this component leaves them alone;
    // loadGameContent makes the same test, so neither direction touches them.
    if (!roster || !roster->meleeWeaponsGrabbedManagerEnabled || !roster->saveCurrentMeleeWeaponListToSaveFile ||
        roster->storePickedWeaponsOnInventory)
        return true;

    if (showDebugInfo) Log::info("\n\nSaving melee weapons");
    const auto entry = getPersistanceList(playerID, showDebugInfo);

    auto located =
        slotFile::locate(path, saveNumber, playerID, &persistanceMeleeWeaponListBySaveSlotInfo::meleeWeaponList,
                         Match::last, Match::last);
    // A player already in the slot gets the whole list replaced, so a weapon no longer carried
    // drops out of the file.
    slotFile::store(
        located, saveNumber, &persistanceMeleeWeaponListBySaveSlotInfo::meleeWeaponList, entry,
        [](Shared<persistanceMeleeWeaponInfo>& old, const Shared<persistanceMeleeWeaponInfo>& next) {
            old->meleeList = next->meleeList;
        },
        slotFile::newSlot<persistanceMeleeWeaponListBySaveSlotInfo>);
    const bool saved = slotFile::write(path, located.slots);
    if (showDebugInfo) Log::info("Melee Weapons Saved in Save Number {}", saveNumber);
    return saved;
}

Shared<persistanceMeleeWeaponInfo> saveMeleeWeaponsInfo::getPersistanceList(int playerID, bool showDebugInfo)
{
    auto entry = makeShared<persistanceMeleeWeaponInfo>();
    entry->playerID = playerID;
    for (const auto& weapon : mainMeleeWeaponsGrabbedManager->meleeWeaponGrabbedInfoList) {
        // Only the position and the current mark are saved; the name is taken from the usable list
        // again on load. A position must therefore mean the same weapon in both sessions:
        // reordering that list changes what an existing save gives back.
        entry->meleeList.add(share(persistanceMeleeInfo{.weaponActiveIndex = weapon->weaponPrefabIndex,
                                                        .isCurrentWeapon = weapon->isCurrentWeapon}));
        if (showDebugInfo)
            Log::info("Weapon {} {} {}", weapon->Name, weapon->weaponPrefabIndex,
                      slotFile::flag(weapon->isCurrentWeapon));
    }
    return entry;
}

void saveMeleeWeaponsInfo::loadGameContent(int saveNumber, int playerID, std::string path, bool showDebugInfo)
{
    const auto roster = mainMeleeWeaponsGrabbedManager;
    if (!roster || !roster->meleeWeaponsGrabbedManagerEnabled || roster->storePickedWeaponsOnInventory) return;

    // Runs before anything is read. On the first load the flag is still false, so the roster is
    // set up here, ahead of the entries added later.
    initializeValues();
    persistanceInfoList.clear();
    debugOnLoad = showDebugInfo;
    if (showDebugInfo) Log::info("\n\nLoading melee weapons");

    // A negative number reads nothing, and the load goes on with an empty list.
    if (saveNumber >= 0) {
        const auto located =
            slotFile::locate(path, saveNumber, playerID, &persistanceMeleeWeaponListBySaveSlotInfo::meleeWeaponList,
                             Match::last, Match::last);
        if (located.playerFound())
            for (const auto& weapon : located.slots[located.slotIndex]->meleeWeaponList[located.playerIndex]->meleeList)
                if (weapon) persistanceInfoList.add(weapon);
    }

    if (showDebugInfo) {
        Log::info("Melee Weapons Loaded in Save Number {}", saveNumber);
        Log::info("Number of Melee Weapons: {}", persistanceInfoList.size());
    }
    loadInfoOnMainComponent();
}

void saveMeleeWeaponsInfo::loadInfoOnMainComponent()
{
    const auto roster = mainMeleeWeaponsGrabbedManager;
    if (!roster) return;
    // Set before the call below, which then only clears isLoadingGame and does not run the
    // roster's set-up.
    valuesInitializedOnLoad = true;
    initializeValues();

    for (const auto& saved : persistanceInfoList) {
        // The usable list may be shorter than when the game was saved. With three usable weapons,
        // positions 0 to 2 exist; a saved 3 is skipped with a warning and the remaining records
        // still load.
        if (!roster->meleeWeaponPrefabInfoList.hasIndex(saved->weaponActiveIndex)) {
            Log::warning("WARNING: there is no usable melee weapon at position {}; the saved weapon is skipped",
                         saved->weaponActiveIndex);
            continue;
        }
        const auto& usable = roster->meleeWeaponPrefabInfoList[saved->weaponActiveIndex];
        auto entry = makeShared<meleeWeaponsGrabbedManager::meleeWeaponGrabbedInfo>();
        entry->Name = usable->Name;
        entry->weaponPrefabIndex = usable->weaponPrefabIndex;
        // Every weapon saved was one the character owned, and is his again: a draw and the number keys count only
        // the weapons carried.
        entry->carryingWeapon = true;
        roster->meleeWeaponGrabbedInfoList.add(entry);
        // If several records are marked current, the last one wins.
        if (saved->isCurrentWeapon) roster->currentWeaponIndex = usable->weaponPrefabIndex;
    }

    // With grabbing disabled, only the list entries and the current index are restored; no weapon
    // object is created.
    if (!roster->isGrabObjectsEnabled()) return;

    for (const auto& entry : roster->meleeWeaponGrabbedInfoList) {
        entry->weaponInstantiated = true;
        const auto usable = roster->getWeaponPrefabByName(entry->Name);
        // An entry without a prefab stays on the list, but gets no stored object.
        if (!usable || !usable->weaponPrefab) continue;

        const Ref<SceneObject> weapon = instantiate(usable->weaponPrefab, storedWeaponPlace, Quat::identity);
        entry->weaponStored = weapon;
        entry->weaponPrefabIndex = usable->weaponPrefabIndex;
        roster->checkObjectMeshToEnableOrDisable(!entry->hideWeaponMeshWhenNotUsed, entry);
        weapon->setActive(false);
    }
    // The mark goes up before the set-up runs, so that it is already visible during that call.
    // Calling the set-up directly bypasses valuesInitializedOnLoad, which would block it in
    // initializeValues.
    roster->isLoadingGame = true;
    roster->initializeMeleeManagerValues();
}

}
