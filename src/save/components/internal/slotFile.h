#pragma once
#include "platform/gameplay.h"

/// The steps that every save component takes with its file: a root list of slot entries, each holding player entries.
namespace Torvane::slotFile {

/// Which of several matching entries wins. Only a damaged or hand-edited file holds more than one.
enum class Match { first, last };

/// The position of the matching entry, or -1. Empty entries are passed over.
template <class Entry, class Test> int find(const List<Shared<Entry>>& entries, Match match, Test test)
{
    int found = -1;
    for (int index = 0; index < entries.size(); ++index) {
        if (!entries[index] || !test(*entries[index])) continue;
        found = index;
        if (match == Match::first) break;
    }
    return found;
}

template <class Entry> int findSaveNumber(const List<Shared<Entry>>& entries, int saveNumber, Match match)
{
    return find(entries, match, [&](const Entry& entry) { return entry.saveNumber == saveNumber; });
}

template <class Entry> int findPlayer(const List<Shared<Entry>>& entries, int playerID, Match match)
{
    return find(entries, match, [&](const Entry& entry) { return entry.playerID == playerID; });
}

/// The file's slot entries; none when it is missing or damaged (a damaged one is logged and kept aside).
template <class Slot> List<Shared<Slot>> read(const std::string& path)
{
    List<Shared<Slot>> slots;
    if (Files::exists(path)) RecordFile::load(path, slots);
    return slots;
}

/// Replaces the file in one step, so that an interrupted write leaves the old one whole. False, and logged, on failure.
template <class Slot> bool write(const std::string& path, const List<Shared<Slot>>& slots)
{
    if (RecordFile::save(path, slots)) return true;
    Log::warning("WARNING: the save file {} could not be written; it keeps what it held before", path);
    return false;
}

inline const char* flag(bool value)
{
    return value ? "True" : "False";
}

}
