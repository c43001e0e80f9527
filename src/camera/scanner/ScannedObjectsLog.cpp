/*
 * Turns the stored scan records into pages of rows. Opening the page rebuilds `entryList` from the
 * log file; paging and choosing rows then work on that copy, so records saved meanwhile appear at
 * the next opening. A row maps to an entry as `currentPage * entrySlots.size() + row`, which is
 * why `showPage` must set the page before a row is chosen.
 */
#include "camera/scanner/ScannedObjectsLog.h"

#include "ui/localization/languageCheckerUIElement.h"

namespace Torvane {

void ScannedObjectsLog::openOrCloseLog(bool state)
{
    logOpened = state;
    if (!state) return;

    // A scene loaded again scans its objects afresh and logs them again: the page names each once.
    List<scanElementInfo::elementInfo> records;
    // The result can be ignored: `readLog` clears the list first, so a failed read shows as an
    // empty log.
    scanElementInfo::readLog(records);
    entryList.clear();
    for (const scanElementInfo::elementInfo& record : records)
        if (!entryList.any([&](const scanElementInfo::elementInfo& listed) { return listed.name == record.name; }))
            entryList.add(record);

    if (emptyLogNotice) emptyLogNotice->setActive(entryList.empty());
    showPage(0);
    showEntryAt(entryList.empty() ? -1 : 0);
}

int ScannedObjectsLog::getPageCount() const
{
    if (entrySlots.empty() || entryList.empty()) return 1;
    // Rounds up: 7 entries on 3 rows give 9 / 3 = 3 pages.
    return (entryList.size() + entrySlots.size() - 1) / entrySlots.size();
}

void ScannedObjectsLog::showNextPage()
{
    showPage((currentPage + 1) % getPageCount());
    showEntry(0);
}

void ScannedObjectsLog::showPreviousPage()
{
    // Adding the count keeps the sum from going negative: page 0 of 3 gives 2.
    showPage((currentPage + getPageCount() - 1) % getPageCount());
    showEntry(0);
}

void ScannedObjectsLog::showEntry(int row)
{
    if (!entrySlots.hasIndex(row)) {
        Log::warning("WARNING: the scanned-objects log has no row {}", row);
        return;
    }
    const int index = currentPage * entrySlots.size() + row;
    // A row past the last entry leaves the shown entry unchanged.
    if (entryList.hasIndex(index)) showEntryAt(index);
}

void ScannedObjectsLog::showPage(int page)
{
    currentPage = page;
    for (int row = 0; row < entrySlots.size(); ++row) {
        const Ref<SceneObject> slot = entrySlots[row];
        if (!slot) continue;
        const int index = page * entrySlots.size() + row;
        slot->setActive(entryList.hasIndex(index));
        if (!entryList.hasIndex(index)) continue;
        if (const Ref<Text> label = slot->getComponentInChildren<Text>(Inactive::include))
            languageCheckerUIElement::showKeyed(label, entryList[index].name);
    }
    if (pageNumberText) pageNumberText->setText(fmt::format("{} / {}", page + 1, getPageCount()));
}

void ScannedObjectsLog::showEntryAt(int index)
{
    currentEntryIndex = index;
    const bool shown = entryList.hasIndex(index);
    if (entryNameText) languageCheckerUIElement::showKeyed(entryNameText, shown ? entryList[index].name : "");
    if (entryInfoText) languageCheckerUIElement::showKeyed(entryInfoText, shown ? entryList[index].info : "");
}

}
