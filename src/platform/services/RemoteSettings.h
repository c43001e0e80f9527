#pragma once
#include "platform/standard.h"

namespace Torvane {

/// Values that the game's maker can change without an update.
class RemoteSettings {
public:
    virtual ~RemoteSettings() = default;

    virtual bool has(std::string_view key) const = 0;

    // The fallback stands in for a key that is absent or holds something else.
    virtual bool getBool(std::string_view key, bool fallback = false) const = 0;
    virtual int getInt(std::string_view key, int fallback = 0) const = 0;
};

}
