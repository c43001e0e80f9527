#include "input/actions/keyNames.h"
#include "support/testing.h"

namespace Torvane {

// Each name of the map reads as the keyboard or the pad prints it, and the text read goes back to the same name, so
// that a row of the bindings menu, which is read back when the menu is applied, keeps its key.
TEST(KeyNames, EachKeyReadsAsItsCapPrintsItAndBackToTheSameName)
{
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"BackQuote", "`"},
        {"LeftShift", "Left Shift"},
        {"Space", "Space"},
        {"Alpha7", "7"},
        {"Keypad0", "Num 0"},
        {"KeypadDivide", "Num /"},
        {"LeftControl", "Left Ctrl"},
        {"Mouse2", "Middle Mouse"},
        {"RightBracket", "]"},
        {"UpArrow", "Up"},
        {"PageDown", "Page Down"},
        {"CapsLock", "Caps Lock"},
        {"Escape", "Esc"},
        {"F12", "F12"},
        {"E", "E"},
        {"LeftBumper", "LB"},
        {"RightStickClick", "RS"},
        {"BottomDPadY", "D-pad Down"},
        {"Back", "Back"},
        {"Y", "Y"},
    };
    for (const auto& [name, shown] : cases) {
        EXPECT_EQ(keyNameOnScreen(name), shown) << name;
        EXPECT_EQ(keyNameFromScreen(shown), name) << shown;
    }
}

// What is no name of the map, "..." while a key is awaited or an empty row, is shown and read as it is.
TEST(KeyNames, OtherTextsAreLeftAsTheyAre)
{
    for (const std::string_view text : {"", "...", "Press a key", "JoystickButton3"}) {
        EXPECT_EQ(keyNameOnScreen(text), text);
        EXPECT_EQ(keyNameFromScreen(text), text);
    }
}

// Every key code's screen name leads back to it.
TEST(KeyNames, EveryKeyCodeComesBackFromItsScreenName)
{
    for (const KeyCode key : allKeyCodes()) {
        const std::string_view name = keyCodeName(key);
        if (name.empty() || name.starts_with("Joystick")) continue;
        EXPECT_EQ(findKeyCode(keyNameFromScreen(keyNameOnScreen(name))), key) << name;
    }
}

}
