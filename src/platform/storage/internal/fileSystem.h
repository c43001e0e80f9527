#pragma once
#include "platform/standard.h"

#include <system_error>

// The steps that change the disk, shared by the files and their transactions. Each counts towards the fault plan,
// and none checks whether the path may be changed: their callers do.

namespace Torvane::Files::internal {

/// Replaces the file in one step through a temporary file beside it, creating its folder if need be. An error at the
/// sync of the folder, after the file is replaced, is given too.
std::error_code replaceContents(const std::string& path, std::string_view bytes);
std::error_code rename(const std::string& from, const std::string& to);
/// Also succeeds when there was no such file.
std::error_code remove(const std::string& path);
/// An empty file, made in one step without a rename, for a mark that must hold where renames fail.
std::error_code createEmpty(const std::string& path);
/// Makes the renames in the folder outlast a power cut, where the file system can.
std::error_code flushFolder(const std::string& folder);

bool isFile(const std::string& path);

}
