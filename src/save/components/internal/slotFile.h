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

/// The file's slot entries; none when it is missing or damaged (a damaged one is logged and kept aside, and its last
/// good generation read in its place).
template <class Slot> List<Shared<Slot>> read(const std::string& path)
{
    List<Shared<Slot>> slots;
    RecordFile::load(path, slots);
    return slots;
}

/// Replaces the file in one step, so that an interrupted write leaves the old one whole. False, and logged, on failure.
template <class Slot> bool write(const std::string& path, const List<Shared<Slot>>& slots)
{
    if (RecordFile::save(path, slots)) return true;
    Log::warning("WARNING: the save file {} could not be written; it keeps what it held before", path);
    return false;
}

/// A file read for one slot and one player, and where they were found in it.
template <class Slot> struct Located {
    List<Shared<Slot>> slots;
    int slotIndex = -1;
    int playerIndex = -1;

    bool slotFound() const { return slotIndex >= 0; }
    bool playerFound() const { return playerIndex >= 0; }
};

/// Reads the file and finds the slot, and in it the player. A negative `playerID` matches no player.
template <class Slot, class Player>
Located<Slot> locate(const std::string& path, int saveNumber, int playerID, List<Shared<Player>> Slot::*players,
                     Match slotMatch, Match playerMatch)
{
    Located<Slot> located{.slots = read<Slot>(path)};
    located.slotIndex = findSaveNumber(located.slots, saveNumber, slotMatch);
    if (located.slotFound() && playerID >= 0)
        located.playerIndex = findPlayer((*located.slots[located.slotIndex]).*players, playerID, playerMatch);
    return located;
}

/// Puts the new player entry in place: `replace(old, new)` where the player was found, else appended to the slot, else
/// in a new slot that `makeSlot(saveNumber)` gives.
template <class Slot, class Player, class Replace, class MakeSlot>
void store(Located<Slot>& located, int saveNumber, List<Shared<Player>> Slot::*players, Shared<Player> entry,
           Replace replace, MakeSlot makeSlot)
{
    if (located.playerFound()) {
        replace(((*located.slots[located.slotIndex]).*players)[located.playerIndex], entry);
    } else if (located.slotFound()) {
        ((*located.slots[located.slotIndex]).*players).add(entry);
    } else {
        Shared<Slot> slot = makeSlot(saveNumber);
        ((*slot).*players).add(entry);
        located.slots.add(slot);
    }
}

template <class Slot> Shared<Slot> newSlot(int saveNumber)
{
    auto slot = makeShared<Slot>();
    slot->saveNumber = saveNumber;
    return slot;
}

/// Drops every entry of a slot from the file.
template <class Slot> void removeSlot(const std::string& path, int saveNumber)
{
    if (!Files::exists(path)) return;
    List<Shared<Slot>> slots = read<Slot>(path);
    if (slots.removeIf([&](const Shared<Slot>& slot) { return !slot || slot->saveNumber == saveNumber; }) > 0)
        write(path, slots);
}

/// The lines that say where a save went.
inline void logLocated(int saveNumber, bool slotFound, bool playerFound)
{
    Log::info("Current Save Number {}", saveNumber);
    Log::info("Save Located {}", slotFound ? "True" : "False");
    Log::info("Player Located {}", playerFound ? "True" : "False");
}

inline const char* flag(bool value)
{
    return value ? "True" : "False";
}

}
