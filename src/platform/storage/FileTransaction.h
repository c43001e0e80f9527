#pragma once
#include "platform/base/List.h"

namespace Torvane {

/// Files of one folder changed as one whole. While a transaction is open, the writes and removals that its thread
/// makes in the folder are staged beside their files ("<name>.staged"), and reads there see them; `commit` makes them
/// all live together. A kill or a failed write at any moment leaves the folder as it was before, or, once the commit
/// is under way, as it is after: the next start finishes a commit that was cut short.
///
/// Each file that a commit replaces or removes is kept as "<name>.previous", the last good generation to fall back to.
/// A commit is journalled in "transaction.journal" while it goes live, and is then kept as "transaction.last".
class FileTransaction {
public:
    explicit FileTransaction(std::string folder);
    /// Abandons whatever was not committed.
    ~FileTransaction();
    FileTransaction(const FileTransaction&) = delete;
    FileTransaction& operator=(const FileTransaction&) = delete;

    /// Tells whether every staged change is live. On failure, logged, the folder is as it was before and the staged
    /// changes are gone.
    bool commit();
    /// Drops the staged changes; the folder stays as it was. Nothing once committed.
    void abandon();

    /// Whether a write that the transaction staged failed: such a transaction can only be abandoned.
    bool failed() const { return failed_; }

    // The folder's own state

    /// Finishes a commit that was cut short, undoes an undo that was, and removes staged files that no commit names.
    /// Costs a look at the folder when there is nothing to do.
    static void finishInterrupted(const std::string& folder);

    /// The paths of the record files that the last commit made live, which `undoLast` can take back.
    static List<std::string> lastRecordFiles(const std::string& folder);

    /// Puts every file that the last commit changed back as it was before it, as when one of them is found damaged;
    /// `reason` is logged. False when the folder has no commit to undo.
    static bool undoLast(const std::string& folder, std::string_view reason);

    /// Whether a file of this name is one that transactions keep beside the files: journals and staged files.
    static bool isItsFile(std::string_view name);

    // For Files and RecordFile

    /// The open transaction that stages the path on this thread, or none.
    static FileTransaction* staging(const std::string& path);
    /// Where a read of the path finds the transaction's version: the staged file, nothing when it is removed, or the
    /// path itself when the transaction has not changed it.
    std::optional<std::string> readablePath(const std::string& path) const;
    bool write(const std::string& path, std::string_view bytes);
    bool remove(const std::string& path);
    /// The staged file holds record streams, which the start-up check reads.
    void noteRecords(const std::string& path);

private:
    /// What the commit does to one file.
    struct Change {
        enum class Kind { write, remove };
        std::string name;  ///< In the folder.
        Kind kind = Kind::write;
        bool records = false;  ///< The file holds record streams.
    };

    Change* find(const std::string& path);
    const Change* find(const std::string& path) const;
    std::string nameIn(const std::string& path) const;

    std::string folder_;  ///< Ends in a slash.
    std::vector<Change> changes_;
    bool failed_ = false;
    bool open_ = true;
    FileTransaction* outer_ = nullptr;  ///< One opened earlier on the same thread, which this one hides.
};

}
