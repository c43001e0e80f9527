#pragma once
#include "platform/standard.h"

// What the start-up and the save menus ask of the journals that `FileTransaction` keeps in a folder.

namespace Torvane::Journals {

/// Whether the folder holds a journal of the game's own, as its save folders do.
bool keptIn(const std::string& folder);

/// Whether a commit in the folder can be neither finished nor taken back, as on a folder that cannot be written: its
/// files are read as they were before it, and the folder takes no other commit until it is settled.
bool isHeldBack(const std::string& folder);

/// Where a read of the path finds the file while a commit in its folder is held back: the file itself or its previous
/// generation, as it was before the commit, or nothing when it was not there. The path itself otherwise.
std::optional<std::string> heldBackPath(const std::string& path);

/// At start-up, what this run knew of the folders is forgotten: their journals tell it again.
void forgetHeldBack();

}
