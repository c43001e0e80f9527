#include "platform/storage/Files.h"

#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "platform/scene/World.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace Torvane::Files {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view unfinishedExtension = ".unfinished";

fs::path defaultDataFolder()
{
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && fs::path(dataHome).is_absolute()) return fs::path(dataHome) / "torvane";

    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / ".local/share/torvane";
}

bool staysInItsFolder(const std::string& path)
{
    const bool hasNul = path.find('\0') != std::string::npos;
    return !hasNul && !Strings::split(path, '/').contains("..");
}

bool mayChange(const std::string& path)
{
    const bool isOurs = fs::path(path).is_relative() || (path + "/").starts_with(dataFolder() + "/");
    if (isOurs && staysInItsFolder(path)) return true;

    Log::error("Refused to change {}: the path leaves its folder", path);
    return false;
}

bool succeeded(std::error_code error, std::string_view action, const std::string& path)
{
    if (error) Log::error("Could not {} {}: {}", action, path, error.message());
    return !error;
}

std::error_code lastError()
{
    return {errno, std::generic_category()};
}

std::error_code writeThroughToDisk(const std::string& path, std::string_view bytes)
{
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "wb"), std::fclose);
    const bool written = file && std::fwrite(bytes.data(), 1, bytes.size(), file.get()) == bytes.size() &&
                         std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0;
    return written ? std::error_code() : lastError();
}

/// Makes a rename outlast a power cut. Not every file system can, and the rename stands either way.
void flushFolder(const fs::path& folder)
{
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (descriptor < 0) return;
    fsync(descriptor);
    close(descriptor);
}

std::error_code replaceContents(const std::string& path, std::string_view bytes)
{
    const fs::path folder = (fs::path(".") / path).parent_path();
    const std::string temporary = fmt::format("{}.{}{}", path, getpid(), unfinishedExtension);

    std::error_code error;
    fs::create_directories(folder, error);
    if (!error) error = writeThroughToDisk(temporary, bytes);
    if (!error) fs::rename(temporary, path, error);

    if (error)
        std::remove(temporary.c_str());
    else
        flushFolder(folder);
    return error;
}

}

std::string dataFolder()
{
    const std::string& chosen = World::current().options().dataFolder;
    const fs::path folder = fs::absolute(chosen.empty() ? defaultDataFolder() : fs::path(chosen));
    return (folder / "").lexically_normal().parent_path();
}

bool exists(const std::string& path)
{
    std::error_code ignored;
    return staysInItsFolder(path) && fs::is_regular_file(path, ignored);
}

bool folderExists(const std::string& path)
{
    std::error_code ignored;
    return staysInItsFolder(path) && fs::is_directory(path, ignored);
}

std::optional<std::string> read(const std::string& path, size_t maxSize)
{
    if (!exists(path)) return std::nullopt;

    std::error_code error;
    const uintmax_t size = fs::file_size(path, error);
    if (!error && size > maxSize) error = std::make_error_code(std::errc::file_too_large);
    if (!succeeded(error, "read", path)) return std::nullopt;

    std::string bytes(size, '\0');
    if (std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes))) return bytes;

    Log::error("Could not read {}", path);
    return std::nullopt;
}

List<std::string> list(const std::string& folder, std::string_view extension)
{
    List<std::string> paths;
    if (!folderExists(folder)) return paths;

    std::error_code error;
    for (fs::directory_iterator entry(folder, error); entry != fs::directory_iterator(); entry.increment(error)) {
        const std::string path = entry->path();
        const bool wanted = extension.empty() || Strings::equalIgnoringCase(extensionOf(path), extension);
        if (wanted && exists(path) && !path.ends_with(unfinishedExtension)) paths.add(path);
    }
    succeeded(error, "list", folder);
    paths.sort();
    return paths;
}

DateTime creationTime(const std::string& path)
{
    // Every write makes a new file, so the last change is also its creation.
    struct stat status {};
    if (!exists(path) || stat(path.c_str(), &status) != 0) return {};
    return DateTime::fromUnixTime(static_cast<double>(status.st_mtim.tv_sec) + status.st_mtim.tv_nsec * 1e-9);
}

bool write(const std::string& path, std::string_view bytes)
{
    return mayChange(path) && succeeded(replaceContents(path, bytes), "write", path);
}

bool copy(const std::string& from, const std::string& to)
{
    const std::optional<std::string> bytes = read(from);
    return bytes && write(to, *bytes);
}

bool remove(const std::string& path)
{
    if (!mayChange(path)) return false;

    std::error_code error;
    fs::remove(path, error);
    return succeeded(error, "remove", path);
}

bool createFolder(const std::string& path)
{
    if (!mayChange(path)) return false;

    std::error_code error;
    fs::create_directories(path, error);
    return succeeded(error, "create", path);
}

void keepAside(const std::string& path, std::string_view reason)
{
    std::string keptAs = path + ".damaged";
    for (int number = 2; exists(keptAs); ++number) keptAs = fmt::format("{}.damaged{}", path, number);

    Log::error("{} is damaged ({}); keeping it as {}", path, reason, nameOf(keptAs));
    if (!mayChange(path)) return;

    std::error_code error;
    fs::rename(path, keptAs, error);
    succeeded(error, "rename", path);
}

std::string nameOf(const std::string& path)
{
    return fs::path(path).filename();
}

std::string stemOf(const std::string& path)
{
    return fs::path(path).stem();
}

std::string extensionOf(const std::string& path)
{
    return fs::path(path).extension();
}

}
