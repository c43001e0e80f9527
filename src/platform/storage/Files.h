#pragma once
#include "platform/base/List.h"
#include "platform/storage/DateTime.h"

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

// The parts of "Captures/Photo.png"

std::string nameOf(const std::string& path);  ///< "Photo.png"
std::string stemOf(const std::string& path);  ///< "Photo"
std::string extensionOf(const std::string& path);  ///< ".png"

}
