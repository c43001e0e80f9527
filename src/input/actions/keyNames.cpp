#include "input/actions/keyNames.h"

#include <cctype>

namespace Torvane {
namespace {

struct Naming {
    std::string_view name;
    std::string_view shown;
};

// The names that do not read as they are spelled in the map. Others are split into their words: "ScrollLock" reads
// "Scroll Lock".
constexpr Naming namings[] = {
    // Keys that type a character show it.
    {"BackQuote", "`"},
    {"Quote", "'"},
    {"Comma", ","},
    {"Period", "."},
    {"Slash", "/"},
    {"Backslash", "\\"},
    {"Semicolon", ";"},
    {"Equals", "="},
    {"Minus", "-"},
    {"LeftBracket", "["},
    {"RightBracket", "]"},
    // As their caps print them.
    {"Return", "Enter"},
    {"Escape", "Esc"},
    {"LeftControl", "Left Ctrl"},
    {"RightControl", "Right Ctrl"},
    {"Numlock", "Num Lock"},
    {"UpArrow", "Up"},
    {"DownArrow", "Down"},
    {"LeftArrow", "Left"},
    {"RightArrow", "Right"},
    {"KeypadPeriod", "Num ."},
    {"KeypadDivide", "Num /"},
    {"KeypadMultiply", "Num *"},
    {"KeypadMinus", "Num -"},
    {"KeypadPlus", "Num +"},
    {"KeypadEnter", "Num Enter"},
    {"KeypadEquals", "Num ="},
    {"Mouse0", "Left Mouse"},
    {"Mouse1", "Right Mouse"},
    {"Mouse2", "Middle Mouse"},
    {"Mouse3", "Mouse Back"},
    {"Mouse4", "Mouse Forward"},
    // A gamepad's buttons, as a pad prints them.
    {"LeftBumper", "LB"},
    {"RightBumper", "RB"},
    {"LeftTrigger", "LT"},
    {"RightTrigger", "RT"},
    {"LeftStickClick", "LS"},
    {"RightStickClick", "RS"},
    {"LeftDPadX", "D-pad Left"},
    {"RightDPadX", "D-pad Right"},
    {"TopDPadY", "D-pad Up"},
    {"BottomDPadY", "D-pad Down"},
};

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

/// "Alpha7" reads "7" and "Keypad7" "Num 7"; empty for any other name.
std::string digitKey(std::string_view name)
{
    for (const auto& [prefix, shown] : {Naming{"Alpha", ""}, Naming{"Keypad", "Num "}})
        if (name.size() == prefix.size() + 1 && name.starts_with(prefix) && isDigit(name.back()))
            return std::string(shown) + name.back();
    return {};
}

/// "ScrollLock" reads "Scroll Lock"; "F12" and "A" are kept whole.
std::string splitWords(std::string_view name)
{
    std::string words;
    for (size_t i = 0; i < name.size(); ++i) {
        const bool startsWord = i > 0 && std::isupper(static_cast<unsigned char>(name[i])) &&
                                std::islower(static_cast<unsigned char>(name[i - 1]));
        if (startsWord) words += ' ';
        words += name[i];
    }
    return words;
}

bool isKeyOrButtonName(std::string_view name)
{
    if (findKeyCode(name)) return true;
    for (const Naming& naming : namings)
        if (naming.name == name) return true;
    return name == "Back" || name == "Start";
}

}

std::string keyNameOnScreen(std::string_view name)
{
    for (const Naming& naming : namings)
        if (naming.name == name) return std::string(naming.shown);
    if (std::string digit = digitKey(name); !digit.empty()) return digit;
    // Only a name of the map is split: a text of the player's own is shown as it is.
    return isKeyOrButtonName(name) && !name.starts_with("Joystick") ? splitWords(name) : std::string(name);
}

std::string keyNameFromScreen(std::string_view shown)
{
    for (const KeyCode key : allKeyCodes())
        if (const std::string_view name = keyCodeName(key); !name.empty() && keyNameOnScreen(name) == shown)
            return std::string(name);
    for (const Naming& naming : namings)
        if (naming.shown == shown) return std::string(naming.name);
    return std::string(shown);
}

}
