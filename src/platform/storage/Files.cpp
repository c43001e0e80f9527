#include "platform/storage/Files.h"

#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "platform/scene/World.h"
#include "platform/storage/FileFaults.h"
#include "platform/storage/FileTransaction.h"
#include "platform/storage/Journals.h"
#include "platform/storage/internal/fileSystem.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <span>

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
    StepFaults stepPlan;
    int done = 0;
    int steps = 0;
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

std::error_code readOnlyError()
{
    return std::make_error_code(std::errc::read_only_file_system);
}

bool readOnly()
{
    return faults().stepPlan.readOnly;
}

/// Counts a rename or a sync, and gives the error that the plan has it fail with, if any.
std::error_code stepFault()
{
    FaultState& state = faults();
    const int step = state.steps++;
    if (step == state.stepPlan.killAtStep) state.killed = true;
    if (state.killed) return killedError();
    const int failing = state.stepPlan.failingStep;
    if (failing >= 0 && step >= failing && step - failing < state.stepPlan.failingSteps)
        return std::make_error_code(std::errc::io_error);
    return {};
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
    if (readOnly()) return readOnlyError();
    // The write that the kill falls on is cut short; those after it do nothing.
    const bool killedBefore = faults().killed;
    const bool goesAhead = operationGoesAhead();
    if (!goesAhead && killedBefore) return killedError();
    const size_t fits = bytesThatFit(bytes.size(), !goesAhead);

    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "wb"), std::fclose);
    const bool written = file && std::fwrite(bytes.data(), 1, fits, file.get()) == fits && std::fflush(file.get()) == 0;
    if (!goesAhead) return killedError();
    if (!written) return lastError();
    if (fits < bytes.size()) return std::make_error_code(std::errc::no_space_on_device);
    if (const std::error_code fault = stepFault()) return fault;
    return fsync(fileno(file.get())) == 0 ? std::error_code() : lastError();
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

/// Another run that shares the data folder may be writing its own temporary files right now, and so may this one
/// once it has started.
bool isLeftOver(pid_t writer, bool starting)
{
    return (starting && writer == getpid()) || (kill(writer, 0) != 0 && errno == ESRCH);
}

/// The files that the game keeps directly in the data folder, whose temporary files the start may remove there.
constexpr std::array<std::string_view, 2> dataFolderFiles{"preferences.txt", "dataBase.txt"};

/// Removes what stopped runs left of their writes directly in the folder; when `onlyOf` names files, only theirs.
void removeLeftovers(const std::string& folder, bool starting, std::span<const std::string_view> onlyOf = {})
{
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        const fs::path& path = entry->path();
        const std::optional<pid_t> writer = writerOf(path);
        if (!writer || !isLeftOver(*writer, starting) || !entry->is_regular_file()) continue;
        const std::string writtenFile = fs::path(path.stem()).stem().string();
        if (!onlyOf.empty() && std::ranges::find(onlyOf, writtenFile) == onlyOf.end()) continue;
        Log::info("Removing {}, left by a write that was cut short", path.string());
        internal::remove(path);
    }
}

/// The folders that `createFolder` has tidied in this run.
std::set<std::string>& tidiedFolders()
{
    static std::set<std::string> folders;
    return folders;
}

/// Where a read of the path finds what the game is to see: an open transaction's staged file, the file as it was
/// before a commit held back, or the path itself; nothing when the file is removed or was not there.
std::optional<std::string> whereToRead(const std::string& path)
{
    if (const FileTransaction* staging = FileTransaction::staging(path)) {
        const std::optional<std::string> staged = staging->readablePath(path);
        if (!staged || *staged != path) return staged;
    }
    return Journals::heldBackPath(path);
}

}

namespace internal {

std::error_code replaceContents(const std::string& path, std::string_view bytes)
{
    const fs::path folder = (fs::path(".") / path).parent_path();
    const std::string temporary = fmt::format("{}.{}{}", path, getpid(), unfinishedExtension);

    std::error_code error;
    if (!fs::is_directory(folder, error)) {
        if (readOnly()) return readOnlyError();
        fs::create_directories(folder, error);
    }
    if (!error) error = writeThroughToDisk(temporary, bytes);
    if (!error) error = rename(temporary, path);

    if (error && !faults().killed)
        std::remove(temporary.c_str());
    else if (!error)
        error = flushFolder(folder);
    return error;
}

std::error_code rename(const std::string& from, const std::string& to)
{
    if (readOnly()) return readOnlyError();
    if (!operationGoesAhead()) return killedError();
    if (const std::error_code fault = stepFault()) return fault;
    std::error_code error;
    fs::rename(from, to, error);
    return error;
}

std::error_code remove(const std::string& path)
{
    if (readOnly()) return isFile(path) ? readOnlyError() : std::error_code();
    if (!operationGoesAhead()) return killedError();
    std::error_code error;
    fs::remove(path, error);
    return error;
}

std::error_code createEmpty(const std::string& path)
{
    if (readOnly()) return readOnlyError();
    if (!operationGoesAhead()) return killedError();
    const int descriptor = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (descriptor < 0) return lastError();
    close(descriptor);
    return flushFolder(fs::path(path).parent_path());
}

std::error_code flushFolder(const std::string& folder)
{
    if (const std::error_code fault = stepFault()) return fault;
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (descriptor < 0) return {};
    // A file system that has nothing to sync for its folders says so, and that is no failure.
    const bool synced = fsync(descriptor) == 0 || errno == EINVAL || errno == EROFS;
    const std::error_code error = synced ? std::error_code() : lastError();
    close(descriptor);
    return error;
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
    const std::optional<std::string> found = whereToRead(path);
    return found && internal::isFile(*found);
}

bool folderExists(const std::string& path)
{
    std::error_code ignored;
    return staysInItsFolder(path) && fs::is_directory(path, ignored);
}

std::optional<std::string> read(const std::string& path, size_t maxSize)
{
    if (!staysInItsFolder(path)) return std::nullopt;
    const std::optional<std::string> found = whereToRead(path);
    if (!found || !internal::isFile(*found)) return std::nullopt;

    std::error_code error;
    const uintmax_t size = fs::file_size(*found, error);
    if (!error && size > maxSize) error = std::make_error_code(std::errc::file_too_large);
    if (!succeeded(error, "read", path)) return std::nullopt;

    std::string bytes(size, '\0');
    if (std::ifstream(*found, std::ios::binary).read(bytes.data(), std::ssize(bytes))) return bytes;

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
    if (!fs::is_directory(path, error)) {
        if (readOnly()) return succeeded(readOnlyError(), "create", path);
        fs::create_directories(path, error);
    }
    if (!succeeded(error, "create", path)) return false;

    const std::string folder = (fs::absolute(path) / "").lexically_normal().parent_path();
    if (tidiedFolders().insert(folder).second) removeLeftovers(folder, false);
    return true;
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
    tidiedFolders().clear();
    Journals::forgetHeldBack();
    removeLeftovers(root, true, dataFolderFiles);

    // A folder is the game's to tidy when it holds the game's journal; those of the game's folders that do not are
    // tidied as the game asks for them.
    std::error_code error;
    for (fs::directory_iterator entry(root, error), end; !error && entry != end; entry.increment(error)) {
        const std::string folder = entry->path().string() + "/";
        std::error_code ignored;
        if (entry->is_symlink(ignored) || !entry->is_directory(ignored) || !Journals::keptIn(folder)) continue;
        removeLeftovers(folder, true);
        tidiedFolders().insert(entry->path().string());
        FileTransaction::finishInterrupted(folder);
    }
}

void planFaults(FaultPlan plan)
{
    faults() = {.plan = plan};
}

void planStepFaults(StepFaults stepFaults)
{
    faults().stepPlan = stepFaults;
}

int operationsDone()
{
    return faults().done;
}

int stepsDone()
{
    return faults().steps;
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
