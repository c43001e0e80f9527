#include "platform/storage/FileTransaction.h"

#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "platform/storage/Files.h"
#include "platform/storage/RecordFile.h"
#include "platform/storage/internal/fileSystem.h"

#include <filesystem>
#include <sstream>
#include <thread>

namespace Torvane {

namespace {

namespace fs = std::filesystem;
namespace internal = Files::internal;

constexpr std::string_view stagedExtension = ".staged";
constexpr std::string_view previousExtension = ".previous";
/// A commit on its way live; it is finished at the next start if it is cut short.
constexpr std::string_view journalName = "transaction.journal";
/// The commit that is live, which can be undone.
constexpr std::string_view lastName = "transaction.last";
/// An undo on its way; it too is finished at the next start.
constexpr std::string_view undoName = "transaction.undo";
constexpr std::string_view journalHeading = "torvane transaction 1";

thread_local FileTransaction* current = nullptr;

/// One line of a journal: what became of a file, and what it holds.
struct Entry {
    enum class Change { replace, create, remove };
    Change change = Change::replace;
    bool records = false;
    std::string name;
};

constexpr std::array changeWords{"replace", "new", "remove"};

std::string encode(const std::vector<Entry>& entries)
{
    std::string text = std::string(journalHeading) + "\n";
    for (const Entry& entry : entries)
        text += fmt::format("{} {} {}\n", changeWords[static_cast<size_t>(entry.change)],
                            entry.records ? "records" : "bytes", entry.name);
    return text;
}

/// Nothing when the journal is not whole: it is written in one step, so only a damaged disk gives one that is not.
std::optional<std::vector<Entry>> decode(const std::string& text)
{
    std::istringstream lines(text);
    std::string line;
    if (!std::getline(lines, line) || line != journalHeading) return std::nullopt;

    std::vector<Entry> entries;
    while (std::getline(lines, line)) {
        const List<std::string> words = Strings::split(line, ' ');
        if (words.size() < 3) return std::nullopt;
        const auto change = std::ranges::find(changeWords, words[0]);
        const bool knownContent = words[1] == "records" || words[1] == "bytes";
        const std::string name = line.substr(words[0].size() + words[1].size() + 2);
        if (change == changeWords.end() || !knownContent || name.empty() || name.find("..") != name.npos)
            return std::nullopt;
        entries.push_back({.change = static_cast<Entry::Change>(change - changeWords.begin()),
                           .records = words[1] == "records",
                           .name = name});
    }
    return entries;
}

std::optional<std::vector<Entry>> readJournal(const std::string& path)
{
    if (!internal::isFile(path)) return std::nullopt;
    const std::optional<std::string> text = Files::read(path, 1 << 20);
    std::optional<std::vector<Entry>> entries = text ? decode(*text) : std::nullopt;
    if (!entries) Log::error("The save journal {} cannot be read; the saves that it named may be incomplete", path);
    return entries;
}

bool succeeded(std::error_code error, std::string_view action, const std::string& path)
{
    if (error) Log::error("Could not {} {}: {}", action, path, error.message());
    return !error;
}

/// Makes each change of the journal live. Each step can be taken again after a kill, so that a commit cut short at
/// any point is finished by running this once more.
bool goLive(const std::string& folder, const std::vector<Entry>& entries)
{
    bool done = true;
    for (const Entry& entry : entries) {
        const std::string path = folder + entry.name;
        const std::string staged = path + std::string(stagedExtension);
        const std::string previous = path + std::string(previousExtension);
        switch (entry.change) {
        case Entry::Change::replace:
            if (!internal::isFile(staged)) break;
            // Where the file is missing, it is already the previous generation and the staged one goes live next.
            if (internal::isFile(path)) done &= succeeded(internal::rename(path, previous), "keep", path);
            done &= succeeded(internal::rename(staged, path), "make live", staged);
            break;
        case Entry::Change::create:
            if (!internal::isFile(staged)) break;
            // A file that did not exist has no generation to fall back to; an older one would be of another save.
            done &= succeeded(internal::remove(previous), "remove", previous);
            done &= succeeded(internal::rename(staged, path), "make live", staged);
            break;
        case Entry::Change::remove:
            if (internal::isFile(path)) done &= succeeded(internal::rename(path, previous), "keep", path);
            break;
        }
        if (!done) return false;
    }
    internal::flushFolder(folder);
    return true;
}

/// Puts each file back as it was before the journal's commit. It too can be run again after a kill.
bool goBack(const std::string& folder, const std::vector<Entry>& entries)
{
    bool done = true;
    for (const Entry& entry : entries) {
        const std::string path = folder + entry.name;
        const std::string previous = path + std::string(previousExtension);
        if (entry.change == Entry::Change::create) {
            done &= succeeded(internal::remove(path), "remove", path);
        } else if (internal::isFile(previous)) {
            done &= succeeded(internal::rename(previous, path), "put back", previous);
        }
        if (!done) return false;
    }
    internal::flushFolder(folder);
    return true;
}

bool takenByAFolder(const std::string& path)
{
    std::error_code ignored;
    return fs::is_directory(path, ignored);
}

void removeStrayStagedFiles(const std::string& folder)
{
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        const std::string path = entry->path();
        if (!path.ends_with(stagedExtension) || !entry->is_regular_file()) continue;
        Log::info("Removing {}, staged by a save that was cut short", path);
        internal::remove(path);
    }
}

/// The first record file of the last commit that cannot be read, or nothing.
std::optional<std::string> firstDamaged(const std::string& folder)
{
    for (const std::string& path : FileTransaction::lastRecordFiles(folder))
        if (internal::isFile(path) && !RecordFile::isWhole(path)) return path;
    return std::nullopt;
}

}

FileTransaction::FileTransaction(std::string folder) : folder_(std::move(folder)), outer_(current)
{
    if (!folder_.empty() && !folder_.ends_with('/')) folder_ += '/';
    current = this;
}

FileTransaction::~FileTransaction()
{
    abandon();
    current = outer_;
}

bool FileTransaction::commit()
{
    if (!open_) return false;
    if (failed_) {
        Log::warning("WARNING: a file of the save in {} could not be written, so none of them is", folder_);
        abandon();
        return false;
    }

    std::vector<Entry> entries;
    for (const Change& change : changes_) {
        if (const std::string path = folder_ + change.name; takenByAFolder(path)) {
            Log::error("Could not save {}: a folder of that name is in the way", path);
            abandon();
            return false;
        }
        const bool existed = internal::isFile(folder_ + change.name);
        if (change.kind == Change::Kind::remove) {
            if (existed) entries.push_back({.change = Entry::Change::remove, .name = change.name});
        } else {
            entries.push_back({.change = existed ? Entry::Change::replace : Entry::Change::create,
                               .records = change.records,
                               .name = change.name});
        }
    }
    open_ = false;
    if (entries.empty()) return true;

    // Once the journal is on the disk the commit is as good as done: whatever stops it, the next start finishes it.
    const std::string journal = folder_ + std::string(journalName);
    if (!succeeded(internal::replaceContents(journal, encode(entries)), "write", journal)) {
        open_ = true;
        abandon();
        return false;
    }
    if (goLive(folder_, entries) &&
        succeeded(internal::rename(journal, folder_ + std::string(lastName)), "close", journal)) {
        internal::flushFolder(folder_);
    } else {
        Log::error("The save in {} is not all live yet; it will be at the next start", folder_);
    }
    return true;
}

void FileTransaction::abandon()
{
    // Once committed, the staged files belong to the journal, which the next start may need to finish.
    if (!open_) return;
    for (const Change& change : changes_)
        if (change.kind == Change::Kind::write) internal::remove(folder_ + change.name + std::string(stagedExtension));
    changes_.clear();
    open_ = false;
}

void FileTransaction::finishInterrupted(const std::string& folderPath)
{
    const std::string folder = folderPath.ends_with('/') ? folderPath : folderPath + "/";
    const std::string journal = folder + std::string(journalName);
    if (const auto entries = readJournal(journal)) {
        Log::info("Finishing the save in {} that was cut short", folder);
        if (goLive(folder, *entries)) internal::rename(journal, folder + std::string(lastName));
    }

    const std::string undo = folder + std::string(undoName);
    if (const auto entries = readJournal(undo)) {
        Log::info("Finishing the return of the save in {} to its earlier state", folder);
        if (goBack(folder, *entries)) internal::remove(undo);
    }
    removeStrayStagedFiles(folder);

    if (const std::optional<std::string> damaged = firstDamaged(folder))
        undoLast(folder, fmt::format("{} is damaged", *damaged));
}

List<std::string> FileTransaction::lastRecordFiles(const std::string& folderPath)
{
    const std::string folder = folderPath.ends_with('/') ? folderPath : folderPath + "/";
    List<std::string> paths;
    const std::string last = folder + std::string(lastName);
    if (!internal::isFile(last)) return paths;
    if (const auto entries = readJournal(last))
        for (const Entry& entry : *entries)
            if (entry.records && entry.change != Entry::Change::remove) paths.add(folder + entry.name);
    return paths;
}

bool FileTransaction::undoLast(const std::string& folderPath, std::string_view reason)
{
    const std::string folder = folderPath.ends_with('/') ? folderPath : folderPath + "/";
    const std::string last = folder + std::string(lastName);
    const std::string undo = folder + std::string(undoName);
    if (!internal::isFile(last)) return false;
    const auto entries = readJournal(last);
    if (!entries) return false;

    Log::warning("WARNING: {}; the saves in {} go back to what they were before the last one", reason, folder);
    if (!succeeded(internal::rename(last, undo), "open", last)) return false;
    if (!goBack(folder, *entries)) return false;
    return succeeded(internal::remove(undo), "close", undo);
}

bool FileTransaction::isItsFile(std::string_view name)
{
    return name == journalName || name == lastName || name == undoName || name.ends_with(stagedExtension);
}

FileTransaction* FileTransaction::staging(const std::string& path)
{
    for (FileTransaction* transaction = current; transaction; transaction = transaction->outer_)
        if (transaction->open_ && path.starts_with(transaction->folder_)) return transaction;
    return nullptr;
}

std::optional<std::string> FileTransaction::readablePath(const std::string& path) const
{
    const Change* change = find(path);
    if (!change) return path;
    if (change->kind == Change::Kind::remove) return std::nullopt;
    return path + std::string(stagedExtension);
}

bool FileTransaction::write(const std::string& path, std::string_view bytes)
{
    const std::string name = nameIn(path);
    if (name.empty() || name.find('\n') != name.npos || isItsFile(name)) {
        Log::error("Refused to save {}: its name cannot be journalled", path);
        failed_ = true;
        return false;
    }

    Change* change = find(path);
    if (!change) change = &changes_.emplace_back(Change{.name = name});
    change->kind = Change::Kind::write;
    change->records = false;
    if (succeeded(internal::replaceContents(path + std::string(stagedExtension), bytes), "write", path)) return true;
    failed_ = true;
    return false;
}

bool FileTransaction::remove(const std::string& path)
{
    Change* change = find(path);
    if (!change) change = &changes_.emplace_back(Change{.name = nameIn(path)});
    if (change->kind == Change::Kind::write) internal::remove(path + std::string(stagedExtension));
    change->kind = Change::Kind::remove;
    return true;
}

void FileTransaction::noteRecords(const std::string& path)
{
    if (Change* change = find(path)) change->records = true;
}

FileTransaction::Change* FileTransaction::find(const std::string& path)
{
    const std::string name = nameIn(path);
    const auto found = std::ranges::find(changes_, name, &Change::name);
    return found == changes_.end() ? nullptr : &*found;
}

const FileTransaction::Change* FileTransaction::find(const std::string& path) const
{
    return const_cast<FileTransaction*>(this)->find(path);
}

std::string FileTransaction::nameIn(const std::string& path) const
{
    return path.starts_with(folder_) ? path.substr(folder_.size()) : std::string();
}

}
