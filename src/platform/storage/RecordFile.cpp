/*
 * Saves values as a row of streams in one file and reads them back in the same order. Loading
 * falls back in steps: a file that fails to decode is set aside, then its ".previous" neighbour is
 * decoded and written back under the original name. The `Nrbf::Error` exceptions of encoding and
 * decoding end here, as a log message or a false result.
 */
#include "platform/storage/RecordFile.h"

#include "platform/base/Log.h"
#include "platform/storage/FileTransaction.h"
#include "platform/storage/Files.h"
#include "platform/storage/internal/fileSystem.h"
#include "platform/storage/internal/nrbfRecords.h"

namespace Torvane::RecordFile {

namespace {

constexpr size_t maxFileSize = 16 << 20;

std::string encode(Arguments values)
{
    std::string bytes;
    for (const Argument& value : values) bytes += Nrbf::write(Nrbf::toDocument(value), Nrbf::gameLibrary);
    // The same limit as for reading, so that a save cannot succeed and then be refused by
    // `loadValues`.
    if (bytes.size() > maxFileSize) throw Nrbf::Error("it would be too large to load again");
    return bytes;
}

/// Whatever follows the last stream is ignored.
void decode(std::string_view bytes, std::span<const Destination> destinations)
{
    // `parse` takes its stream off the front of `bytes`, so the next destination gets the next
    // stream. The destinations must therefore come in the order in which the values were saved.
    for (const auto& [type, address] : destinations) Nrbf::fromDocument(Nrbf::parse(bytes), *type, address);
}

/// Reads the generation of the file that its last save replaced, and makes it the file again, so that the records of
/// every slot that it held stay. Its own damage is not looked past.
bool loadLastGoodGeneration(const std::string& path, std::span<const Destination> destinations)
{
    const std::string previous = path + ".previous";
    if (!Files::exists(previous)) return false;
    try {
        const std::optional<std::string> bytes = Files::read(previous, maxFileSize);
        if (!bytes) return false;
        decode(*bytes, destinations);
        Log::warning("WARNING: {} holds what it held before its last save, from {}", path, Files::nameOf(previous));
        // At once, and not with a save under way, which may yet be abandoned.
        const std::error_code error = Files::internal::replaceContents(path, *bytes);
        // Only logged: the values are already in the destinations, so the load still counts as a
        // success.
        if (error) Log::error("Could not write {}: {}", path, error.message());
        return true;
    } catch (const Nrbf::Error& error) {
        Log::error("{} is damaged too ({})", previous, error.what());
        return false;
    }
}

}

bool saveValues(const std::string& path, Arguments values)
{
    try {
        // The encoding is complete before `write` begins, so a value that cannot be encoded leaves
        // the old file untouched.
        if (!Files::write(path, encode(values))) return false;
        if (FileTransaction* staging = FileTransaction::staging(path)) staging->noteRecords(path);
        return true;
    } catch (const Nrbf::Error& error) {
        Log::error("Could not save {}: {}", path, error.what());
        return false;
    }
}

bool loadValues(const std::string& path, std::span<const Destination> destinations)
{
    if (!Files::exists(path)) {
        if (Files::folderExists(path)) Log::warning("WARNING: {} is a folder, not a file, so it is not read", path);
        return false;
    }

    try {
        const std::optional<std::string> bytes = Files::read(path, maxFileSize);
        // A file that is there but cannot be read, or exceeds `maxFileSize`, goes the way of a
        // damaged one: set aside, then replaced by its previous generation.
        if (!bytes) throw Nrbf::Error("it cannot be read");
        decode(*bytes, destinations);
        return true;
    } catch (const Nrbf::Error& error) {
        // Comes first, because the fallback writes to the same path and would otherwise overwrite
        // the damaged file.
        Files::keepAside(path, error.what());
        return loadLastGoodGeneration(path, destinations);
    }
}

bool isWhole(const std::string& path)
{
    const std::optional<std::string> bytes = Files::exists(path) ? Files::read(path, maxFileSize) : std::nullopt;
    if (!bytes) return false;
    try {
        std::string_view rest = *bytes;
        // Runs at least once, so an empty file is put to the parser as well. Unlike in `decode`,
        // bytes after the last stream have to parse too.
        do Nrbf::parse(rest);
        while (!rest.empty());
        return true;
    } catch (const Nrbf::Error&) {
        return false;
    }
}

}
