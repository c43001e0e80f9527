/*
 * Copies the state of each skill between the live playerSkillsSystem and one player's entry in a
 * save slot. The records hold no names: categories and the skills in them are matched by position
 * alone, so reordering either list gives saved states to other skills. A load fills
 * persistanceInfoList, writes it over the live skills and only then has the system initialise
 * itself. The flag valuesInitializedOnLoad stays set after that, which keeps a later
 * initializeValues call from initialising the skills a second time.
 */
#include "save/components/saveSkillsInfo.h"

#include "save/components/internal/slotFile.h"
#include "save/skills/playerSkillsSystem.h"

namespace Torvane {

using slotFile::Match;

bool saveSkillsInfo::saveGame(int saveNumber, int playerID, std::string path, bool showDebugInfo)
{
    return saveGameContent(saveNumber, playerID, std::move(path), showDebugInfo);
}

void saveSkillsInfo::loadGame(int saveNumber, int playerID, std::string path, bool showDebugInfo)
{
    loadGameContent(saveNumber, playerID, std::move(path), showDebugInfo);
}

void saveSkillsInfo::initializeValuesOnComponent()
{
    initializeValues();
}

void saveSkillsInfo::deleteGameInfo(int saveNumber, std::string path)
{
    slotFile::removeSlot<persistancePlayerSkillsListBySaveSlotInfo>(path, saveNumber);
}

void saveSkillsInfo::getMainManager()
{
    // The scene is searched only while the reference is unset, so callers can run this at every
    // entry point. It may still be null afterwards, which is why they check it.
    if (!mainPlayerSkillsSystem) mainPlayerSkillsSystem = findInScene<playerSkillsSystem>();
}

bool saveSkillsInfo::saveGameContent(int saveNumber, int playerID, std::string path, bool showDebugInfo)
{
    getMainManager();
    // An absent or inactive system, or saving switched off, counts as success: nothing is written
    // and the file stays as it was.
    if (!mainPlayerSkillsSystem || !mainPlayerSkillsSystem->playerSkillsActive ||
        !mainPlayerSkillsSystem->saveCurrentPlayerSkillsToSaveFile)
        return true;

    if (showDebugInfo) Log::info("\n\nSaving skills");
    const auto entry = getPersistanceList(playerID, showDebugInfo);

    auto located =
        slotFile::locate(path, saveNumber, playerID, &persistancePlayerSkillsListBySaveSlotInfo::playerSkillsList,
                         Match::last, Match::last);
    if (showDebugInfo) {
        Log::info("EXTRA INFO\n");
        Log::info("Number of skills: {}", entry->categorySkillsList.size());
        slotFile::logLocated(saveNumber, located.slotFound(), located.playerFound());
        Log::info("Player ID {}", playerID);
    }
    // An old entry has its category list replaced as a whole, not merged skill by skill, so
    // categories no longer in the scene leave the save too.
    slotFile::store(
        located, saveNumber, &persistancePlayerSkillsListBySaveSlotInfo::playerSkillsList, entry,
        [](Shared<persistancePlayerCategorySkillInfo>& old, const Shared<persistancePlayerCategorySkillInfo>& next) {
            old->categorySkillsList = next->categorySkillsList;
        },
        slotFile::newSlot<persistancePlayerSkillsListBySaveSlotInfo>);
    return slotFile::write(path, located.slots);
}

void saveSkillsInfo::loadGameContent(int saveNumber, int playerID, std::string path, bool showDebugInfo)
{
    getMainManager();
    if (!mainPlayerSkillsSystem || !mainPlayerSkillsSystem->playerSkillsActive) return;
    // The save setting governs loading as well: with it off the file is not read, and the skills
    // get their initial values unless an earlier load was already applied.
    if (!mainPlayerSkillsSystem->saveCurrentPlayerSkillsToSaveFile) {
        initializeValues();
        return;
    }

    // Cleared before the file is read, so a negative slot number or a missing entry ends in a
    // plain initialisation, not in the skills of the previous load.
    persistanceInfoList.clear();
    if (showDebugInfo) Log::info("\n\nLoading skills");

    if (saveNumber >= 0) {
        const auto located =
            slotFile::locate(path, saveNumber, playerID, &persistancePlayerSkillsListBySaveSlotInfo::playerSkillsList,
                             Match::last, Match::last);
        if (located.playerFound())
            persistanceInfoList =
                located.slots[located.slotIndex]->playerSkillsList[located.playerIndex]->categorySkillsList;
    }

    if (showDebugInfo) Log::info("Skills Loaded in Save Number {}", saveNumber);
    loadInfoOnMainComponent();
}

Shared<persistancePlayerCategorySkillInfo> saveSkillsInfo::getPersistanceList(int playerID, bool showDebugInfo)
{
    auto entry = makeShared<persistancePlayerCategorySkillInfo>();
    entry->playerID = playerID;
    // List order is the only key that loading has, so each category gets a record even when it
    // holds no skills; leaving one out would shift those after it.
    for (const auto& category : mainPlayerSkillsSystem->skillCategoryInfoList) {
        auto savedCategory = makeShared<persistanceCategorySkillInfo>();
        for (const auto& skill : category->skillInfoList) {
            savedCategory->skillsList.add(share(persistanceSkillInfo{
                .skillUnlocked = skill->skillUnlocked,
                .skillActive = skill->skillActive,
                .skillComplete = skill->skillComplete,
                .currentValue = skill->currentValue,
                .currentBoolState = skill->currentBoolState,
                .currentSkillLevel = skill->currentSkillLevel,
            }));
        }
        entry->categorySkillsList.add(savedCategory);
    }
    return entry;
}

void saveSkillsInfo::loadInfoOnMainComponent()
{
    // Set before initializeValues, which then only finds the system and lowers isLoadingGame. In
    // the other order the skills would be initialised there and again at the end of this method.
    valuesInitializedOnLoad = true;
    initializeValues();
    if (!mainPlayerSkillsSystem) return;

    if (!persistanceInfoList.empty()) {
        const auto& categories = mainPlayerSkillsSystem->skillCategoryInfoList;
        // The shorter list sets the limit. With three categories in the scene and two in the save,
        // the third keeps its scene values; surplus saved categories are ignored. The skills
        // inside follow the same rule.
        for (int i = 0; i < categories.size() && i < persistanceInfoList.size(); ++i) {
            if (!persistanceInfoList[i]) continue;
            const auto& skills = categories[i]->skillInfoList;
            const auto& saved = persistanceInfoList[i]->skillsList;
            for (int j = 0; j < skills.size() && j < saved.size(); ++j) {
                if (!saved[j]) continue;
                playerSkillsSystem::skillInfo& skill = *skills[j];
                skill.skillUnlocked = saved[j]->skillUnlocked;
                skill.skillActive = saved[j]->skillActive;
                skill.skillComplete = saved[j]->skillComplete;
                skill.currentValue = saved[j]->currentValue;
                skill.currentBoolState = saved[j]->currentBoolState;
                skill.currentSkillLevel = saved[j]->currentSkillLevel;
            }
        }
        // Raised only when there were records to apply, and before initializeSkillsValues, so the
        // system can tell restored values from a fresh start.
        mainPlayerSkillsSystem->isLoadingGame = true;
    }
    mainPlayerSkillsSystem->initializeSkillsValues();
}

void saveSkillsInfo::initializeValues()
{
    getMainManager();
    if (!mainPlayerSkillsSystem) return;
    mainPlayerSkillsSystem->isLoadingGame = false;
    if (!valuesInitializedOnLoad) mainPlayerSkillsSystem->initializeSkillsValues();
}

}
