/*
 * Saves the values of a menu's options and puts them back by option name. Each option has four
 * possible widgets; saving stores all four values, while loading applies only those the option
 * uses now. Both directions look up a slot and then a player, and either check can be relaxed by
 * an ignore flag. Loaded records wait in persistanceInfoList, which also feeds the debug log. If
 * saveInfoOnRegularTxtFile is set, both directions also write a readable text file.
 */
#include "save/components/savePlayerOptionsInfo.h"

#include "core/utilities/TVN_Utils.h"
#include "save/components/internal/slotFile.h"
#include "ui/menus/playerOptionsEditorSystem.h"

namespace Torvane {

namespace {

using Option = playerOptionsEditorSystem::optionInfo;

// The three overloads let forEachControl turn every widget's value into text in the same way; the
// type of the option's field decides which one runs.
std::string valueText(bool value)
{
    return slotFile::flag(value);
}

std::string valueText(float value)
{
    // Gives the short form, such as 0.5, where std::to_string would give 0.500000.
    return fmt::format("{}", value);
}

std::string valueText(int value)
{
    return std::to_string(value);
}

/// Calls `visit(uses, current value, saved value)` for each kind of widget, in the order scroll bar, slider, toggle,
/// drop-down.
template <class Visit> void forEachControl(const Option& option, const persistanceOptionsInfo& saved, Visit visit)
{
    // All four calls are made whether or not the option has the widget, so a visitor that wants
    // only the used ones must test its first argument.
    visit(option.useScrollBar, valueText(option.currentScrollBarValue), valueText(saved.currentScrollBarValue));
    visit(option.useSlider, valueText(option.currentSliderValue), valueText(saved.currentSliderValue));
    visit(option.useToggle, valueText(option.currentToggleValue), valueText(saved.currentToggleValue));
    visit(option.useDropDown, valueText(option.currentDropDownValue), valueText(saved.currentDropDownValue));
}

void writeText(const std::string& name, const std::string& text)
{
    // With no name or no data folder nothing is written. The name is joined straight to the
    // folder, with no separator put between: "data/" and "options" give "data/options.txt".
    if (name.empty()) return;
    const std::string folder = TVN_Utils::getMainDataPath();
    if (folder.empty()) return;
    Files::write(folder + name + ".txt", text);
}

}

bool savePlayerOptionsInfo::saveGame(int saveNumber, int playerID, std::string path, bool showDebugInfo)
{
    return saveGameContent(saveNumber, playerID, std::move(path), showDebugInfo);
}

void savePlayerOptionsInfo::loadGame(int saveNumber, int playerID, std::string path, bool showDebugInfo)
{
    loadGameContent(saveNumber, playerID, std::move(path), showDebugInfo);
}

void savePlayerOptionsInfo::initializeValuesOnComponent() {}

void savePlayerOptionsInfo::deleteGameInfo(int saveNumber, std::string path)
{
    slotFile::removeSlot<persistancePlayerOptionsListBySaveSlotInfo>(path, saveNumber);
}

void savePlayerOptionsInfo::getMainManager() {}

// Saving and loading share this rule. With ignoreSaveNumberOnSaveLoadInfo on, the first slot that
// isn't null is used: if the file holds saves 0 and 1, saving under number 1 then writes into slot
// 0.
int savePlayerOptionsInfo::findSlot(const List<Shared<persistancePlayerOptionsListBySaveSlotInfo>>& slots,
                                    int saveNumber) const
{
    if (ignoreSaveNumberOnSaveLoadInfo) return slots.findIndex([](const auto& slot) { return slot != nullptr; });
    return slotFile::findSaveNumber(slots, saveNumber, slotFile::Match::first);
}

// The same choice for players: the ignore flag takes the first entry that isn't null, whoever it
// belongs to.
int savePlayerOptionsInfo::findPlayer(const List<Shared<persistancePlayerOptionsInfo>>& players, int playerID) const
{
    if (ignorePlayerIDOnSaveLoadInfo) return players.findIndex([](const auto& player) { return player != nullptr; });
    return slotFile::findPlayer(players, playerID, slotFile::Match::first);
}

// Prints the records of the last load, even when called from a save, and needs
// mainPlayerOptionsEditorSystem to be set. Records whose option no longer exists are passed over.
void savePlayerOptionsInfo::showLoadedOptions() const
{
    for (const auto& saved : persistanceInfoList) {
        const auto option = mainPlayerOptionsEditorSystem->optionInfoList.findByName(saved->optionName);
        if (!option) continue;
        forEachControl(*option, *saved, [&](bool uses, const std::string&, const std::string& savedValue) {
            Log::info("{} {} {}", option->Name, slotFile::flag(uses), savedValue);
        });
    }
    Log::info("\n\n");
}

bool savePlayerOptionsInfo::saveGameContent(int saveNumber, int playerID, std::string path, bool showDebugInfo)
{
    // Each of these cases counts as success without writing. The last switch concerns saving
    // alone; loadGameContent doesn't test it.
    if (!mainPlayerOptionsEditorSystem || !mainPlayerOptionsEditorSystem->playerOptionsEditorEnabled ||
        !mainPlayerOptionsEditorSystem->saveCurrentPlayerOptionsToSaveFile)
        return true;

    if (showDebugInfo) Log::info("\n\nSaving player options");
    const auto entry = getPersistanceList(playerID, showDebugInfo);

    auto slots = slotFile::read<persistancePlayerOptionsListBySaveSlotInfo>(path);
    const int slotIndex = findSlot(slots, saveNumber);
    // Stays -1 without a slot, so slots is never indexed with a negative number.
    const int playerIndex = slotIndex >= 0 ? findPlayer(slots[slotIndex]->playerOptionsList, playerID) : -1;
    if (showDebugInfo) {
        Log::info("EXTRA INFO\n");
        Log::info("Number of options: {}", entry->optionsList.size());
        slotFile::logLocated(saveNumber, slotIndex >= 0, playerIndex >= 0);
        Log::info("Player ID {}", playerID);
        showLoadedOptions();
    }

    // Only the options are replaced, so the stored playerID remains. That matters when the player
    // check is ignored: if player 2 saves over the entry of player 1, the entry still carries ID
    // 1.
    if (playerIndex >= 0)
        slots[slotIndex]->playerOptionsList[playerIndex]->optionsList = entry->optionsList;
    else if (slotIndex >= 0)
        slots[slotIndex]->playerOptionsList.add(entry);
    else {
        auto slot = slotFile::newSlot<persistancePlayerOptionsListBySaveSlotInfo>(saveNumber);
        slot->playerOptionsList.add(entry);
        slots.add(slot);
    }
    // The result is kept so that the text file below, written either way, has no effect on what is
    // returned.
    const bool saved = slotFile::write(path, slots);

    if (saveInfoOnRegularTxtFile) {
        std::string text;
        for (const auto& option : mainPlayerOptionsEditorSystem->optionInfoList) {
            text += option->Name;
            // The empty record only fills the saved argument, which this visitor ignores. An
            // option "Volume" that uses just a slider at 0.5 becomes "Volume 0.5", followed by a
            // blank line.
            forEachControl(*option, persistanceOptionsInfo{},
                           [&](bool uses, const std::string& current, const std::string&) {
                               if (uses) text += " " + current;
                           });
            text += "\n\n";
        }
        writeText(saveInfoOnRegulaFileName, text);
    }
    return saved;
}

void savePlayerOptionsInfo::loadGameContent(int saveNumber, int playerID, std::string path, bool showDebugInfo)
{
    if (!mainPlayerOptionsEditorSystem || !mainPlayerOptionsEditorSystem->playerOptionsEditorEnabled) return;

    // Emptied first, so a negative save number or a missing entry leaves no records from an
    // earlier load to apply.
    persistanceInfoList.clear();
    if (showDebugInfo) Log::info("\n\nLoading player options");

    if (saveNumber >= 0) {
        const auto slots = slotFile::read<persistancePlayerOptionsListBySaveSlotInfo>(path);
        const int slotIndex = findSlot(slots, saveNumber);
        const int playerIndex = slotIndex >= 0 ? findPlayer(slots[slotIndex]->playerOptionsList, playerID) : -1;
        // The records are shared pointers, so those added to the list outlive slots, which ends
        // with this block.
        if (playerIndex >= 0)
            for (const auto& option : slots[slotIndex]->playerOptionsList[playerIndex]->optionsList)
                if (option) persistanceInfoList.add(option);
    }

    if (showDebugInfo) {
        Log::info("Player Options Loaded in Save Number {}", saveNumber);
        Log::info("Number of Player Options: {}", persistanceInfoList.size());
    }
    // Has to come before the text below, which prints the saved value and then the current one.
    // For a saved slider of 0.5 the line reads "Volume 0.5 0.5"; run afterwards, the second number
    // would be the value from before the load.
    loadInfoOnMainComponent();
    if (showDebugInfo) showLoadedOptions();

    if (saveInfoOnRegularTxtFile) {
        std::string text;
        for (const auto& saved : persistanceInfoList) {
            const auto option = mainPlayerOptionsEditorSystem->optionInfoList.findByName(saved->optionName);
            if (!option) continue;
            text += option->Name;
            forEachControl(*option, *saved, [&](bool uses, const std::string& current, const std::string& savedValue) {
                if (uses) text += " " + savedValue + " " + current;
            });
            text += "\n\n";
        }
        writeText(loadInfoOnRegulaFileName, text);
    }
}

// Needs mainPlayerOptionsEditorSystem to be set. All four values are stored without looking at the
// use flags, so the choice between them is left to loading.
Shared<persistancePlayerOptionsInfo> savePlayerOptionsInfo::getPersistanceList(int playerID, bool showDebugInfo)
{
    auto entry = makeShared<persistancePlayerOptionsInfo>();
    entry->playerID = playerID;
    for (const auto& option : mainPlayerOptionsEditorSystem->optionInfoList)
        entry->optionsList.add(share(persistanceOptionsInfo{
            .optionName = option->Name,
            .currentScrollBarValue = option->currentScrollBarValue,
            .currentSliderValue = option->currentSliderValue,
            .currentToggleValue = option->currentToggleValue,
            .currentDropDownValue = option->currentDropDownValue,
        }));
    return entry;
}

void savePlayerOptionsInfo::loadInfoOnMainComponent()
{
    if (!mainPlayerOptionsEditorSystem) return;

    // An option renamed since the save is passed over, and one that changed its widgets takes only what it uses now.
    for (const auto& saved : persistanceInfoList) {
        const auto option = mainPlayerOptionsEditorSystem->optionInfoList.findByName(saved->optionName);
        if (!option) continue;
        // The flags tested are those of the live option, not of the save. An option saved with a
        // slider and now using a toggle takes the saved toggle value and leaves its slider value
        // alone.
        if (option->useScrollBar) option->currentScrollBarValue = saved->currentScrollBarValue;
        if (option->useSlider) option->currentSliderValue = saved->currentSliderValue;
        if (option->useToggle) option->currentToggleValue = saved->currentToggleValue;
        if (option->useDropDown) option->currentDropDownValue = saved->currentDropDownValue;
    }
    // Raised whenever the load found records, even if none of their names matched an option; an
    // empty load leaves the flag as it was.
    if (!persistanceInfoList.empty()) mainPlayerOptionsEditorSystem->isLoadingGame = true;
}

}
