#include "platform/storage/Files.h"

#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "platform/scene/World.h"
#include "platform/storage/FileTransaction.h"
#include "platform/storage/internal/fileSystem.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>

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

struct FaultState {
    FaultPlan plan;
    int done = 0;
    int64_t bytesWritten = 0;
    bool killed = false;
};

FaultState& faults()
{
    static FaultState state;
    return state;
}

/// Counts the operation, and tells whether it is carried out: none is once the planned kill has come.
bool operationGoesAhead()
{
    FaultState& state = faults();
    if (state.plan.operationsBeforeKill >= 0 && state.done >= state.plan.operationsBeforeKill) state.killed = true;
    if (state.killed) return false;
    ++state.done;
    return true;
}

std::error_code killedError()
{
    return std::make_error_code(std::errc::operation_canceled);
}

/// How much of a write the plan lets reach the disk: a write that the kill cuts short leaves half its bytes.
size_t bytesThatFit(size_t wanted, bool cutShort)
{
    FaultState& state = faults();
    size_t fits = cutShort ? wanted / 2 : wanted;
    if (state.plan.bytesBeforeFull >= 0)
        fits = std::min<size_t>(
            fits, static_cast<size_t>(std::max<int64_t>(state.plan.bytesBeforeFull - state.bytesWritten, 0)));
    state.bytesWritten += static_cast<int64_t>(fits);
    return fits;
}

std::error_code writeThroughToDisk(const std::string& path, std::string_view bytes)
{
    // The write that the kill falls on is cut short; those after it do nothing.
    const bool killedBefore = faults().killed;
    const bool goesAhead = operationGoesAhead();
    if (!goesAhead && killedBefore) return killedError();
    const size_t fits = bytesThatFit(bytes.size(), !goesAhead);

    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "wb"), std::fclose);
    const bool written = file && std::fwrite(bytes.data(), 1, fits, file.get()) == fits &&
                         std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0;
    if (!goesAhead) return killedError();
    if (!written) return lastError();
    return fits < bytes.size() ? std::make_error_code(std::errc::no_space_on_device) : std::error_code();
}

/// A name that a run of this program gives its temporary files: "NAME.PID.unfinished".
std::optional<pid_t> writerOf(const fs::path& path)
{
    if (path.extension() != unfinishedExtension) return std::nullopt;
    const std::string pid = fs::path(path.stem()).extension().string();
    if (pid.size() < 2) return std::nullopt;
    const std::optional<int> number = Strings::toInt(std::string_view(pid).substr(1));
    return number && *number > 0 ? std::optional<pid_t>(*number) : std::nullopt;
}

/// Another run that shares the data folder may be writing its own temporary files right now.
bool isLeftOver(pid_t writer)
{
    return writer == getpid() || (kill(writer, 0) != 0 && errno == ESRCH);
}

}

namespace internal {

std::error_code replaceContents(const std::string& path, std::string_view bytes)
{
    const fs::path folder = (fs::path(".") / path).parent_path();
    const std::string temporary = fmt::format("{}.{}{}", path, getpid(), unfinishedExtension);

    std::error_code error;
    fs::create_directories(folder, error);
    if (!error) error = writeThroughToDisk(temporary, bytes);
    if (!error) error = rename(temporary, path);

    if (error && !faults().killed)
        std::remove(temporary.c_str());
    else if (!error)
        flushFolder(folder);
    return error;
}

std::error_code rename(const std::string& from, const std::string& to)
{
    if (!operationGoesAhead()) return killedError();
    std::error_code error;
    fs::rename(from, to, error);
    return error;
}

std::error_code remove(const std::string& path)
{
    if (!operationGoesAhead()) return killedError();
    std::error_code error;
    fs::remove(path, error);
    return error;
}

void flushFolder(const std::string& folder)
{
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (descriptor < 0) return;
    fsync(descriptor);
    close(descriptor);
}

bool isFile(const std::string& path)
{
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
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
    if (!staysInItsFolder(path)) return false;
    if (const FileTransaction* staging = FileTransaction::staging(path)) {
        const std::optional<std::string> staged = staging->readablePath(path);
        return staged && internal::isFile(*staged);
    }
    return internal::isFile(path);
}

bool folderExists(const std::string& path)
{
    std::error_code ignored;
    return staysInItsFolder(path) && fs::is_directory(path, ignored);
}

std::optional<std::string> read(const std::string& path, size_t maxSize)
{
    if (const FileTransaction* staging = FileTransaction::staging(path)) {
        const std::optional<std::string> staged = staging->readablePath(path);
        if (!staged || *staged != path) return staged ? read(*staged, maxSize) : std::nullopt;
    }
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
    if (!mayChange(path)) return false;
    if (FileTransaction* staging = FileTransaction::staging(path)) return staging->write(path, bytes);
    return succeeded(internal::replaceContents(path, bytes), "write", path);
}

bool copy(const std::string& from, const std::string& to)
{
    const std::optional<std::string> bytes = read(from);
    return bytes && write(to, *bytes);
}

bool remove(const std::string& path)
{
    if (!mayChange(path)) return false;
    if (FileTransaction* staging = FileTransaction::staging(path)) return staging->remove(path);
    return succeeded(internal::remove(path), "remove", path);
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
    if (mayChange(path)) succeeded(internal::rename(path, keptAs), "rename", path);
}

void tidyUp()
{
    const std::string root = dataFolder();
    std::set<std::string> transactionFolders;
    std::error_code error;
    for (fs::recursive_directory_iterator entry(root, error), end; !error && entry != end; entry.increment(error)) {
        const fs::path& path = entry->path();
        if (const std::optional<pid_t> writer = writerOf(path); writer && isLeftOver(*writer)) {
            Log::info("Removing {}, left by a write that was cut short", path.string());
            internal::remove(path);
        } else if (FileTransaction::isItsFile(path.filename().string())) {
            transactionFolders.insert(path.parent_path().string() + "/");
        }
    }
    for (const std::string& folder : transactionFolders) FileTransaction::finishInterrupted(folder);
}

void planFaults(FaultPlan plan)
{
    faults() = {.plan = plan};
}

int operationsDone()
{
    return faults().done;
}

bool killed()
{
    return faults().killed;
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
