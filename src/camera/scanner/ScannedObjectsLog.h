#pragma once
#include "camera/scanner/scanElementInfo.h"

namespace Torvane {

/// The pause menu's page of the scanned-objects log: the names of what was scanned, a page of rows at a time, oldest
/// first, each name once however often it was scanned; a row chosen shows its name and description beside the list.
/// The log is read each time the page opens, and names and descriptions show in the chosen language.
class ScannedObjectsLog : public Component {
public:
    // Settings
    List<Ref<SceneObject>> entrySlots;  ///< A page's rows, top to bottom; row N's button calls `showEntry(N)`.
    Ref<Text> pageNumberText;  ///< "2 / 3".
    Ref<Text> entryNameText;
    Ref<Text> entryInfoText;
    Ref<SceneObject> emptyLogNotice;  ///< Shown while nothing is logged.

    // State
    bool logOpened = false;
    List<scanElementInfo::elementInfo> entryList;
    int currentPage = 0;
    int currentEntryIndex = -1;  ///< In `entryList`; -1 while none is shown.

    void openOrCloseLog(bool state);
    void showNextPage();
    void showPreviousPage();
    /// Shows the entry on that row of the current page.
    void showEntry(int row);
    int getPageCount() const;

private:
    void showPage(int page);
    void showEntryAt(int index);
};

}
