#include "platform/storage/RecordFile.h"

#include "platform/base/Log.h"
#include "platform/storage/Files.h"
#include "platform/storage/internal/nrbfRecords.h"

namespace Torvane::RecordFile {

namespace {

constexpr size_t maxFileSize = 16 << 20;

std::string encode(Arguments values)
{
    std::string bytes;
    for (const Argument& value : values) bytes += Nrbf::write(Nrbf::toDocument(value), Nrbf::gameLibrary);
    if (bytes.size() > maxFileSize) throw Nrbf::Error("it would be too large to load again");
    return bytes;
}

/// Whatever follows the last stream is ignored.
void decode(std::string_view bytes, std::span<const Destination> destinations)
{
    for (const auto& [type, address] : destinations) Nrbf::fromDocument(Nrbf::parse(bytes), *type, address);
}

}

bool saveValues(const std::string& path, Arguments values)
{
    try {
        return Files::write(path, encode(values));
    } catch (const Nrbf::Error& error) {
        Log::error("Could not save {}: {}", path, error.what());
        return false;
    }
}

bool loadValues(const std::string& path, std::span<const Destination> destinations)
{
    if (!Files::exists(path)) return false;

    try {
        const std::optional<std::string> bytes = Files::read(path, maxFileSize);
        if (!bytes) throw Nrbf::Error("it cannot be read");
        decode(*bytes, destinations);
        return true;
    } catch (const Nrbf::Error& error) {
        Files::keepAside(path, error.what());
        return false;
    }
}

}
