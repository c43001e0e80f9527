#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// The base of every save component. Each keeps one file, shared by all slots and players, and rewrites only the part
/// of it that belongs to one slot and one player. The save system calls the four operations below in the order of its
/// `saveInfoList`.
class saveGameInfo : public Component {
public:
    bool gameSavedOnHomeMenu = false;  ///< Stamped on a new slot: a starting inventory saved from the home menu.
    bool ignorePlayerIDOnSaveLoadInfo = false;  ///< The first player of a slot matches whatever its number.
    bool ignoreSaveNumberOnSaveLoadInfo = false;  ///< The first slot of the file matches whatever its number.
    int saveNumberToIgnoreSaveLoadInfo = -1;  ///< Loading this slot relaxes the matching; -1 for never.
    bool saveInfoOnRegularTxtFile = false;  ///< Also write a plain-text dump, where the component has one.
    std::string saveInfoOnRegulaFileName;
    std::string loadInfoOnRegulaFileName;

    /// Writes this component's records for that slot and player into the file at `path`. False when the file could
    /// not be written; skipping the save by its own switches is no failure.
    virtual bool saveGame(int saveNumber, int playerID, std::string path, bool showDebugInfo) { return true; }

    /// Reads this component's records for that slot and player, and applies them.
    virtual void loadGame(int saveNumber, int playerID, std::string path, bool showDebugInfo) {}

    /// Writes a designer's starting list into the file. Nothing happens while the game runs.
    virtual void saveGameFromEditor(int saveNumber, int playerID, std::string path, bool showDebugInfo) {}

    /// Brings the saved component to its new-game state.
    virtual void initializeValuesOnComponent() {}

    /// Drops this component's records of a deleted slot, so that a later game saved there starts clean.
    virtual void deleteGameInfo(int saveNumber, std::string path) {}
};

/// One save component, as its save system lists it.
struct saveInfo {
    std::string Name;  ///< Partial saves and design-time saves choose the component by it.
    bool saveInfoEnabled = true;
    bool loadInfoEnabled = true;
    std::string saveFileName;  ///< The file's base name; the version and extension follow it.
    bool showDebugInfo = false;
    Ref<saveGameInfo> mainSaveGameInfo;
};

}
