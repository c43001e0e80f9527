#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class saveGameSystem;

/// On the home menu: tells whether there is a game to continue, and marks the slot that a new game takes its starting
/// state from.
class saveGameInfoHelper : public Component {
public:
    bool checkSaveStateOnStartEnabled = true;
    Ref<saveGameSystem> mainSaveGameSystem;
    Event<> eventOnHomeMenuOpened;
    Event<> eventOnGameSavesLocated;
    Event<> eventOnGameSavesNotLocated;

    // State
    int currentSaveNumberOnPlayerPrefs = -1;

    void storeSaveNumberOnPlayerPrefs(int value);
    void removeSaveNumberOnPlayerPrefs();

protected:
    void onStart() override;
};

}
