/*
 * Translates between key codes and their names through the enum's reflected enumerators, so a key
 * added to the enum needs no second table here.
 */
#include "platform/input/KeyCode.h"

#include "platform/core.h"

namespace Torvane {

namespace {

std::span<const Enumerator> enumerators()
{
    return typeOf<KeyCode>.enumInfo()->enumerators();
}

}

std::span<const KeyCode> allKeyCodes()
{
    // Built on the first call and kept, so the returned span stays valid.
    static const std::vector<KeyCode> codes = [] {
        std::vector<KeyCode> result;
        for (const Enumerator& key : enumerators()) result.push_back(static_cast<KeyCode>(key.value));
        return result;
    }();
    return codes;
}

std::string_view keyCodeName(KeyCode key)
{
    return enumName(key);
}

std::optional<KeyCode> findKeyCode(std::string_view name)
{
    // The digit row's codes are the characters' own: "7" is 55, which is `Alpha7`. No enumerator
    // is named by a lone digit.
    if (name.size() == 1 && name[0] >= '0' && name[0] <= '9') return static_cast<KeyCode>(name[0]);

    for (const Enumerator& key : enumerators()) {
        if (Strings::equalIgnoringCase(key.name, name)) return static_cast<KeyCode>(key.value);
    }
    return std::nullopt;
}

}
