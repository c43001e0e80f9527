#pragma once
#include "platform/base/List.h"
#include "platform/storage/DateTime.h"

#include <cstdint>

/// The player's files. A path with a ".." step is refused, so a name from data cannot leave its folder. Only paths
/// under the data folder, or relative ones (under the working folder), can be changed. Failures are logged, not thrown.
namespace Torvane::Files {

/// Where saves, photos and preferences live: absolute, with no slash at the end.
std::string dataFolder();

bool exists(const std::string& path);
bool folderExists(const std::string& path);

/// Nothing when the file is missing, unreadable or larger than `maxSize`.
std::optional<std::string> read(const std::string& path, size_t maxSize = 256 << 20);

/// The paths of the files directly in a folder, sorted by name. An extension, such as ".ogg", matches in any case.
List<std::string> list(const std::string& folder, std::string_view extension = {});

/// Local time; the earliest date when there is no such file.
DateTime creationTime(const std::string& path);

// Each of these tells whether it succeeded.

/// Replaces the file in one step, creating its folder if need be: a crash leaves the old contents or the new.
bool write(const std::string& path, std::string_view bytes);
bool copy(const std::string& from, const std::string& to);
/// Also succeeds when there was no such file.
bool remove(const std::string& path);
/// With any missing parents. Also succeeds when it was there already.
bool createFolder(const std::string& path);

/// Reports a damaged file and renames it to "<path>.damaged", numbered if that is taken.
void keepAside(const std::string& path, std::string_view reason);

/// At start-up: removes the temporary files of writes that a stopped run left unfinished ("NAME.PID.unfinished") and
/// finishes the saves that it cut short, everywhere in the data folder.
void tidyUp();

/// Makes the file operations from some point on fail as a kill or a full disk would, for the tests of what survives.
struct FaultPlan {
    /// Writes, renames and removals that are carried out; the next and all after it do nothing, as after a kill. A
    /// write that is cut short leaves part of its bytes in its temporary file. Negative: no kill.
    int operationsBeforeKill = -1;
    /// What the disk has room for; a write that does not fit leaves what fits and fails. Negative: no limit.
    int64_t bytesBeforeFull = -1;
};
void planFaults(FaultPlan plan);
/// The operations carried out since the last plan.
int operationsDone();
/// Whether the planned kill has come.
bool killed();

// The parts of "Captures/Photo.png"

std::string nameOf(const std::string& path);  ///< "Photo.png"
std::string stemOf(const std::string& path);  ///< "Photo"
std::string extensionOf(const std::string& path);  ///< ".png"

}
