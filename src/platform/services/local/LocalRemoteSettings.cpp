/*
 * Reads settings from a map of texts and converts them on each request, so a changed value counts
 * from the next call on.
 */
#include "platform/services/local/LocalRemoteSettings.h"

#include "platform/base/Strings.h"

namespace Torvane {

bool LocalRemoteSettings::getBool(std::string_view key, bool fallback) const
{
    if (Strings::equalIgnoringCase(textOf(key), "true")) return true;
    if (Strings::equalIgnoringCase(textOf(key), "false")) return false;
    return fallback;
}

int LocalRemoteSettings::getInt(std::string_view key, int fallback) const
{
    return Strings::toInt(textOf(key)).value_or(fallback);
}

std::string_view LocalRemoteSettings::textOf(std::string_view key) const
{
    const auto found = values.find(key);
    // An absent key reads as empty text, which is neither "true" nor "false", so getBool falls
    // back.
    return found == values.end() ? std::string_view() : found->second;
}

}
