#pragma once
#include "platform/reflection/Type.h"

/// Files of records and lists, stored by their declared members as MS-NRBF object streams. Several values make
/// several streams, one after the other.
namespace Torvane::RecordFile {

bool saveValues(const std::string& path, Arguments values);

struct Destination {
    const Type* type = nullptr;
    void* address = nullptr;
};

/// May leave the destinations half filled; `load` does not.
bool loadValues(const std::string& path, std::span<const Destination> destinations);

/// Whether every stream in the file can be read, whatever its records are. A missing file is not.
bool isWhole(const std::string& path);

/// Replaces the file in one step. A failure is logged, and leaves the old file as it was.
template <class... T> bool save(const std::string& path, const T&... values)
{
    const Argument arguments[] = {Argument::of(values)...};
    return saveValues(path, arguments);
}

/// False, with the values unchanged, when the file is missing or damaged. A damaged file is also logged and renamed
/// (see `Files::keepAside`), so that the next save does not destroy it; its last good generation, "<path>.previous",
/// is then read in its place and made the file again, with a message that names it.
template <class... T> bool load(const std::string& path, T&... values)
{
    const auto loadThrough = [&](T... scratch) {
        const Destination destinations[] = {{&typeOf<T>, &scratch}...};
        if (!loadValues(path, destinations)) return false;
        ((values = std::move(scratch)), ...);
        return true;
    };
    return loadThrough(T{}...);
}

}
