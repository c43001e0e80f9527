#pragma once
#include "platform/gameplay.h"

// The records of the dialogs file. Members are stored in the order declared here.

namespace Torvane {

/// Which conversation a character plays next, and the line of his that the dialog panel or the one-line panel showed
/// when the game was saved. Files written before the open line was kept lack its two members, and load with nothing
/// open.
struct persistanceDialogContentInfo {
    int dialogContentID = 0;
    int dialogContentScene = 0;  ///< The scene number that the dialog manager gave.
    int currentDialogIndex = 0;
    int openDialogIndex = -1;  ///< The conversation open on either panel; -1 when none was.
    int openLineIndex = -1;  ///< Its line shown; -1 when none was.
};

struct persistancePlayerDialogContentInfo {
    int playerID = 0;
    List<Shared<persistanceDialogContentInfo>> dialogContentList;
};

struct persistanceDialogContentListBySaveSlotInfo {
    int saveNumber = 0;
    List<Shared<persistancePlayerDialogContentInfo>> playerDialogContentList;
};

}
