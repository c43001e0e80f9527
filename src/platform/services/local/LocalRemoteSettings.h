/*
 * Keeps remote settings as plain text in a public map that can be filled by hand, and converts
 * them when asked.
 */
#pragma once
#include "platform/services/RemoteSettings.h"

namespace Torvane {

class LocalRemoteSettings : public RemoteSettings {
public:
    std::map<std::string, std::string, std::less<>> values;  ///< As text: "true", "130".

    bool has(std::string_view key) const override { return values.contains(key); }
    bool getBool(std::string_view key, bool fallback = false) const override;
    int getInt(std::string_view key, int fallback = 0) const override;

private:
    // The view points into the map, so it must not outlive its entry.
    std::string_view textOf(std::string_view key) const;
};

}
