#pragma once
#include "platform/gameplay.h"

// The records of the dialogs file. Members are stored in the order declared here.

namespace Torvane {

/// Which conversation a character plays next.
struct persistanceDialogContentInfo {
    int dialogContentID = 0;
    int dialogContentScene = 0;  ///< The scene number that the dialog manager gave.
    int currentDialogIndex = 0;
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
