#include "platform/storage/FileTransaction.h"

#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "platform/storage/Files.h"
#include "platform/storage/Journals.h"
#include "platform/storage/RecordFile.h"
#include "platform/storage/internal/fileSystem.h"

#include <filesystem>
#include <map>
#include <mutex>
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
/// Beside a journal that could not be made the undo journal: its commit was reported as failed, so it is taken back.
constexpr std::string_view failedName = "transaction.failed";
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

/// Where the entry's file is as it was before its commit, whether the commit is partly live or partly taken back:
/// the file itself, its previous generation, or nothing when it did not exist.
std::optional<std::string> pathBefore(const std::string& folder, const Entry& entry)
{
    const std::string path = folder + entry.name;
    const std::string previous = path + std::string(previousExtension);
    switch (entry.change) {
    case Entry::Change::create: return std::nullopt;
    case Entry::Change::replace:
        // While the staged file waits beside the file, the file has not been touched.
        if (internal::isFile(path + std::string(stagedExtension)) && internal::isFile(path)) return path;
        return internal::isFile(previous) ? previous : path;
    case Entry::Change::remove: return internal::isFile(path) || !internal::isFile(previous) ? path : previous;
    }
    return path;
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
            done &= done && succeeded(internal::rename(staged, path), "make live", staged);
            break;
        case Entry::Change::create:
            if (!internal::isFile(staged)) break;
            // A file that did not exist has no generation to fall back to; an older one would be of another save.
            done &= succeeded(internal::remove(previous), "remove", previous);
            done &= done && succeeded(internal::rename(staged, path), "make live", staged);
            break;
        case Entry::Change::remove:
            if (internal::isFile(path)) done &= succeeded(internal::rename(path, previous), "keep", path);
            break;
        }
        if (!done) return false;
    }
    return succeeded(internal::flushFolder(folder), "sync", folder);
}

/// Puts each file back as it was before the journal's commit, however much of it went live. It too can be run again
/// after a kill.
bool goBack(const std::string& folder, const std::vector<Entry>& entries)
{
    bool done = true;
    for (const Entry& entry : entries) {
        const std::string path = folder + entry.name;
        const std::string previous = path + std::string(previousExtension);
        if (entry.change == Entry::Change::create) {
            done &= succeeded(internal::remove(path), "remove", path);
        } else if (pathBefore(folder, entry) == previous) {
            done &= succeeded(internal::rename(previous, path), "put back", previous);
        }
        if (!done) return false;
    }
    return succeeded(internal::flushFolder(folder), "sync", folder);
}

void removeStaged(const std::string& folder, const std::vector<Entry>& entries)
{
    for (const Entry& entry : entries)
        if (entry.change != Entry::Change::remove) internal::remove(folder + entry.name + std::string(stagedExtension));
}

/// Puts the folder back as it was before a commit that went live in part, or not at all, and tells whether it is.
/// `marker` is the journal that names the commit. Once it is the undo journal, a kill on the way leaves the return
/// to be finished at the next start; where it cannot be made one, a kill leaves the commit to be finished instead.
bool takeBack(const std::string& folder, const std::vector<Entry>& entries, std::string marker)
{
    const std::string undo = folder + std::string(undoName);
    const std::string failed = folder + std::string(failedName);
    if (marker != undo) {
        // Without a journal on the disk, nothing went live and nothing needs a mark.
        if (!internal::rename(marker, undo))
            marker = undo;
        else if (internal::isFile(marker) && !internal::isFile(failed))
            internal::createEmpty(failed);
    }
    if (!goBack(folder, entries)) return false;
    // The mark goes first: left alone after a kill, it would take back the last commit, which is another save's.
    if (internal::isFile(failed)) internal::remove(failed);
    if (!succeeded(internal::remove(marker), "close", marker)) return false;
    removeStaged(folder, entries);
    return true;
}

/// A commit of this run that could neither go live nor be taken back: until it is settled, reads of its files see them
/// as they were before it.
struct HeldBack {
    std::vector<Entry> entries;
    /// The commit was reported as failed, so it is only ever taken back; one that a kill cut short may be finished.
    bool failed = false;
    /// The journal that names it: the commit's own, the last commit's once it closed, or the undo journal.
    std::string marker;
};

std::mutex heldBackLock;

std::map<std::string, HeldBack>& heldBack()
{
    static std::map<std::string, HeldBack> folders;
    return folders;
}

std::optional<HeldBack> heldBackIn(const std::string& folder)
{
    const std::scoped_lock lock(heldBackLock);
    const auto found = heldBack().find(folder);
    return found == heldBack().end() ? std::nullopt : std::optional(found->second);
}

void holdBack(const std::string& folder, std::vector<Entry> entries, bool failed, std::string marker)
{
    const std::scoped_lock lock(heldBackLock);
    heldBack()[folder] = {.entries = std::move(entries), .failed = failed, .marker = std::move(marker)};
}

void release(const std::string& folder)
{
    const std::scoped_lock lock(heldBackLock);
    heldBack().erase(folder);
}

void warnUnwritable(const std::string& folder)
{
    Log::warning("WARNING: the save folder {} cannot be written: a save there was cut short and can be neither "
                 "finished nor taken back, so the slots that it touched are read as they were before it",
                 folder);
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

/// Finishes or takes back what an earlier commit left in the folder, and tells whether nothing is left unfinished.
bool settle(const std::string& folder)
{
    const std::string journal = folder + std::string(journalName);
    const std::string undo = folder + std::string(undoName);
    std::optional<HeldBack> held = heldBackIn(folder);
    if (!held) {
        // Left by a run that this one has not tidied after.
        if (internal::isFile(journal)) {
            const bool failed = internal::isFile(folder + std::string(failedName));
            if (const auto entries = readJournal(journal))
                held = HeldBack{.entries = *entries, .failed = failed, .marker = journal};
        } else if (internal::isFile(undo)) {
            if (const auto entries = readJournal(undo))
                held = HeldBack{.entries = *entries, .failed = true, .marker = undo};
        }
    }
    if (!held) {
        // A journal that cannot be read names nothing that can be put right.
        for (const std::string& path : {journal, undo})
            if (internal::isFile(path)) Files::keepAside(path, "it is not a whole journal");
        // A mark of a failed commit that no journal names any more would take the next one back after a kill.
        const std::string failed = folder + std::string(failedName);
        if (!internal::isFile(journal) && internal::isFile(failed)) internal::remove(failed);
        return !internal::isFile(journal) && !internal::isFile(undo);
    }

    const std::string last = folder + std::string(lastName);
    // Once the taking back has begun, the undo journal names the commit, whatever did before.
    const std::string marker = internal::isFile(undo) ? undo : held->marker;
    if (marker == last && !held->failed) {
        release(folder);
        return true;
    }
    const bool finished = !held->failed && marker == journal && goLive(folder, held->entries) &&
                          succeeded(internal::rename(journal, last), "close", journal);
    if (finished || takeBack(folder, held->entries, marker)) {
        release(folder);
        Log::info("The save in {} that was left unfinished is {} now", folder, finished ? "finished" : "taken back");
        return true;
    }
    holdBack(folder, std::move(held->entries), held->failed, marker);
    return false;
}

/// At the start: finishes or takes back the commit that a journal names, and tells whether nothing is held back.
bool finishJournals(const std::string& folder)
{
    const std::string journal = folder + std::string(journalName);
    if (const auto entries = readJournal(journal); entries && internal::isFile(folder + std::string(failedName))) {
        Log::info("Taking back the save in {} that could not be made live", folder);
        if (takeBack(folder, *entries, journal)) return true;
        holdBack(folder, *entries, true, journal);
        return false;
    } else if (entries) {
        Log::info("Finishing the save in {} that was cut short", folder);
        if (goLive(folder, *entries) &&
            succeeded(internal::rename(journal, folder + std::string(lastName)), "close", journal))
            return true;
        if (takeBack(folder, *entries, journal)) {
            Log::warning("WARNING: the save in {} that was cut short could not be finished, so it is taken back",
                         folder);
            return true;
        }
        holdBack(folder, *entries, false, journal);
        return false;
    }

    // A commit that failed at the sync after its close is the last one, marked to be taken back.
    const std::string undo = folder + std::string(undoName);
    const std::string failed = folder + std::string(failedName);
    if (internal::isFile(failed) && !internal::isFile(undo)) {
        const std::string last = folder + std::string(lastName);
        if (const auto entries = readJournal(last)) {
            Log::info("Taking back the save in {} that could not be made live", folder);
            if (takeBack(folder, *entries, last)) return true;
            holdBack(folder, *entries, true, last);
            return false;
        }
        internal::remove(failed);
    }

    if (const auto entries = readJournal(undo)) {
        Log::info("Finishing the return of the save in {} to its earlier state", folder);
        if (goBack(folder, *entries) && succeeded(internal::remove(undo), "close", undo)) return true;
        holdBack(folder, *entries, true, undo);
        return false;
    }
    return true;
}

}

FileTransaction::FileTransaction(std::string folder) : folder_(std::move(folder)), outer_(current)
{
    if (!folder_.empty() && !folder_.ends_with('/')) folder_ += '/';
    current = this;
    // An unfinished journal is all that can put its own save right, so it is settled before anything is staged over
    // the files that it names.
    if (!folder_.empty() && !settle(folder_)) {
        Log::error("Could not save in {}: an earlier save there can be neither finished nor taken back", folder_);
        failed_ = true;
    }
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
    changes_.clear();
    if (entries.empty()) return true;

    // The commit holds once the journal is kept as the last: a failure before, or at the sync after, takes it back.
    const std::string journal = folder_ + std::string(journalName);
    const std::string last = folder_ + std::string(lastName);
    if (internal::isFile(journal) || internal::isFile(folder_ + std::string(undoName))) {
        Log::error("Could not save in {}: an earlier save there is not finished", folder_);
        removeStaged(folder_, entries);
        return false;
    }
    std::string marker = journal;
    bool live =
        succeeded(internal::replaceContents(journal, encode(entries)), "write", journal) && goLive(folder_, entries);
    if (live) {
        live = succeeded(internal::rename(journal, last), "close", journal);
        if (live) marker = last;
        live = live && succeeded(internal::flushFolder(folder_), "sync", folder_);
    }
    if (live) return true;

    if (takeBack(folder_, entries, marker)) {
        Log::error("The save in {} could not be made live, so it is taken back: every file there is as it was",
                   folder_);
    } else {
        const std::string undo = folder_ + std::string(undoName);
        holdBack(folder_, std::move(entries), true, internal::isFile(undo) ? undo : marker);
        Log::error("The save in {} could not be made live, nor taken back; until the folder can be written, its "
                   "files are read as they were before it",
                   folder_);
    }
    return false;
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
    if (heldBackIn(folder)) {
        if (!settle(folder)) return;
    } else if (!finishJournals(folder)) {
        warnUnwritable(folder);
        return;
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
    if (goBack(folder, *entries) && succeeded(internal::remove(undo), "close", undo)) return true;
    holdBack(folder, *entries, true, undo);
    return false;
}

bool FileTransaction::isItsFile(std::string_view name)
{
    return name == journalName || name == lastName || name == undoName || name == failedName ||
           name.ends_with(stagedExtension);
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
    // Nothing is staged once the commit cannot succeed: the staged files may be an unfinished journal's.
    if (failed_) return false;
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

namespace Journals {

bool keptIn(const std::string& folderPath)
{
    const std::string folder = folderPath.ends_with('/') ? folderPath : folderPath + "/";
    // By its heading, so that a file of the same name that is not the game's is not taken for one.
    return std::ranges::any_of(std::array{journalName, lastName, undoName}, [&](std::string_view name) {
        const std::string path = folder + std::string(name);
        const std::optional<std::string> text = internal::isFile(path) ? Files::read(path, 1 << 20) : std::nullopt;
        return text && text->starts_with(std::string(journalHeading) + "\n");
    });
}

bool isHeldBack(const std::string& folderPath)
{
    return heldBackIn(folderPath.ends_with('/') ? folderPath : folderPath + "/").has_value();
}

std::optional<std::string> heldBackPath(const std::string& path)
{
    const std::scoped_lock lock(heldBackLock);
    for (const auto& [folder, held] : heldBack()) {
        if (!path.starts_with(folder)) continue;
        const std::string name = path.substr(folder.size());
        const auto entry = std::ranges::find(held.entries, name, &Entry::name);
        if (entry != held.entries.end()) return pathBefore(folder, *entry);
    }
    return path;
}

void forgetHeldBack()
{
    const std::scoped_lock lock(heldBackLock);
    heldBack().clear();
}

}

}
