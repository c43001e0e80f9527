#pragma once

#include <condition_variable>
#include <exception>
#include <fstream>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace Torvane {

/// Reads and parses files on threads of their own before anyone asks for them, so that the first load of a scene
/// finds most of its files done. A parse must need nothing of the world: what it gives or throws is handed over as it
/// is, on the thread that takes it.
template <class Result> class FileReadAhead {
public:
    struct File {
        std::string assetPath;
        std::string location;  ///< On disk.
    };
    using Parse = Result (*)(const File& file, const std::string& bytes);

    explicit FileReadAhead(Parse parse) : parse_(parse) {}

    /// Once: later calls do nothing. The files are begun in their order. Going, it stops the threads once they have
    /// finished the file that they are at.
    void start(std::vector<File> files, int threadCount)
    {
        const std::scoped_lock lock(mutex_);
        if (started_) return;
        started_ = true;
        files_ = std::move(files);
        for (const File& file : files_) entries_.try_emplace(file.assetPath);
        for (int index = 0; index < threadCount; ++index)
            threads_.emplace_back([this](std::stop_token stop) { work(stop); });
    }

    /// What reading the file gave, waiting for it if a thread is at it; rethrows what the parse threw. Nothing when the
    /// file is not read ahead, was taken before, or was not begun yet, in which case no thread will begin it now.
    std::optional<Result> take(const std::string& assetPath)
    {
        std::unique_lock lock(mutex_);
        const auto found = entries_.find(assetPath);
        if (found == entries_.end()) return std::nullopt;

        Entry& entry = found->second;
        finished_.wait(lock, [&] { return entry.stage != Stage::reading; });
        const bool done = entry.stage == Stage::done;
        entry.stage = Stage::taken;
        if (!done) return std::nullopt;
        if (entry.error) std::rethrow_exception(std::exchange(entry.error, nullptr));
        return std::exchange(entry.result, std::nullopt);
    }

private:
    enum class Stage { waiting, reading, done, taken };

    struct Entry {
        Stage stage = Stage::waiting;
        std::optional<Result> result;
        std::exception_ptr error;
    };

    void work(std::stop_token stop)
    {
        while (!stop.stop_requested()) {
            std::unique_lock lock(mutex_);
            while (next_ < files_.size() && entries_[files_[next_].assetPath].stage != Stage::waiting) ++next_;
            if (next_ == files_.size()) return;
            const File& file = files_[next_++];
            Entry& entry = entries_[file.assetPath];
            entry.stage = Stage::reading;
            lock.unlock();

            // A file that cannot be read is left to the one who asks for it, to be reported as usual.
            std::optional<Result> result;
            std::exception_ptr error;
            std::optional<std::string> bytes = read(file.location);
            if (bytes) {
                try {
                    result = parse_(file, *bytes);
                } catch (...) {
                    error = std::current_exception();
                }
            }

            lock.lock();
            entry.stage = bytes ? Stage::done : Stage::taken;
            entry.result = std::move(result);
            entry.error = error;
            finished_.notify_all();
        }
    }

    static std::optional<std::string> read(const std::string& location)
    {
        std::ifstream stream(location, std::ios::binary | std::ios::ate);
        if (!stream) return std::nullopt;
        std::string bytes(size_t(stream.tellg()), '\0');
        stream.seekg(0);
        if (!stream.read(bytes.data(), std::streamsize(bytes.size()))) return std::nullopt;
        return bytes;
    }

    Parse parse_;
    std::mutex mutex_;
    std::condition_variable finished_;
    bool started_ = false;
    std::vector<File> files_;
    size_t next_ = 0;
    std::map<std::string, Entry, std::less<>> entries_;
    std::vector<std::jthread> threads_;  ///< Last, so that they stop and are joined before the rest goes.
};

}
