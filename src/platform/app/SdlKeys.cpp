/*
 * Turns SDL's description of a key into a `KeyCode`. `keyCodeOf` first tries the character that
 * the key types and falls back on `keyAtPlace`, which goes by the key's position on the board.
 * `keyAtPlace` looks through a table of runs, then through a switch for keys that stand alone.
 * Nothing here keeps state, and a key that neither step knows ends as `KeyCode::None`.
 */
#include "platform/app/SdlKeys.h"

namespace Torvane {

namespace {

/// Keys that follow one another in both numberings.
struct KeyRun {
    SDL_Scancode first;
    SDL_Scancode last;
    KeyCode firstCode;
};

// A row is right only while both enumerations count up in step from `first` to `last`. Zero is
// left to the switch, because SDL numbers it after 9 and not before 1.
constexpr KeyRun keyRuns[] = {
    {SDL_SCANCODE_A, SDL_SCANCODE_Z, KeyCode::A},
    {SDL_SCANCODE_1, SDL_SCANCODE_9, KeyCode::Alpha1},
    {SDL_SCANCODE_KP_1, SDL_SCANCODE_KP_9, KeyCode::Keypad1},
    {SDL_SCANCODE_F1, SDL_SCANCODE_F12, KeyCode::F1},
};

KeyCode keyAtPlace(SDL_Scancode place)
{
    for (const KeyRun& run : keyRuns) {
        if (place < run.first || place > run.last) continue;
        // The distance from the start of the run carries over: `SDL_SCANCODE_C` lies 2 past A, so
        // it gives the code 2 past `KeyCode::A`.
        return static_cast<KeyCode>(static_cast<int>(run.firstCode) + place - run.first);
    }

    // Return, Escape, Tab, Backspace and Space have no case here, since SDL gives them ASCII
    // characters, which `keyCodeOf` tries first.
    switch (place) {
    case SDL_SCANCODE_0: return KeyCode::Alpha0;
    case SDL_SCANCODE_GRAVE: return KeyCode::BackQuote;
    case SDL_SCANCODE_PAUSE: return KeyCode::Pause;
    case SDL_SCANCODE_AC_BACK: return KeyCode::Escape;
    case SDL_SCANCODE_KP_0: return KeyCode::Keypad0;
    case SDL_SCANCODE_KP_PERIOD: return KeyCode::KeypadPeriod;
    case SDL_SCANCODE_KP_DIVIDE: return KeyCode::KeypadDivide;
    case SDL_SCANCODE_KP_MULTIPLY: return KeyCode::KeypadMultiply;
    case SDL_SCANCODE_KP_MINUS: return KeyCode::KeypadMinus;
    case SDL_SCANCODE_KP_PLUS: return KeyCode::KeypadPlus;
    case SDL_SCANCODE_KP_ENTER: return KeyCode::KeypadEnter;
    case SDL_SCANCODE_KP_EQUALS: return KeyCode::KeypadEquals;
    case SDL_SCANCODE_UP: return KeyCode::UpArrow;
    case SDL_SCANCODE_DOWN: return KeyCode::DownArrow;
    case SDL_SCANCODE_RIGHT: return KeyCode::RightArrow;
    case SDL_SCANCODE_LEFT: return KeyCode::LeftArrow;
    case SDL_SCANCODE_INSERT: return KeyCode::Insert;
    case SDL_SCANCODE_HOME: return KeyCode::Home;
    case SDL_SCANCODE_END: return KeyCode::End;
    case SDL_SCANCODE_PAGEUP: return KeyCode::PageUp;
    case SDL_SCANCODE_PAGEDOWN: return KeyCode::PageDown;
    case SDL_SCANCODE_NUMLOCKCLEAR: return KeyCode::Numlock;
    case SDL_SCANCODE_CAPSLOCK: return KeyCode::CapsLock;
    case SDL_SCANCODE_SCROLLLOCK: return KeyCode::ScrollLock;
    case SDL_SCANCODE_RSHIFT: return KeyCode::RightShift;
    case SDL_SCANCODE_LSHIFT: return KeyCode::LeftShift;
    case SDL_SCANCODE_RCTRL: return KeyCode::RightControl;
    case SDL_SCANCODE_LCTRL: return KeyCode::LeftControl;
    case SDL_SCANCODE_RALT: return KeyCode::RightAlt;
    case SDL_SCANCODE_LALT: return KeyCode::LeftAlt;
    default: return KeyCode::None;
    }
}

}

KeyCode keyCodeOf(const SDL_Keysym& key)
{
    // A key is known by the character it types in the user's layout. When it types none that has a code (as in a
    // Cyrillic layout), it is known by its place; so is the digit row, which some layouts fill with punctuation.
    const bool inDigitRow = key.scancode >= SDL_SCANCODE_1 && key.scancode <= SDL_SCANCODE_0;
    // SDL sets a high bit in the symbols of keys without a character, such as the arrows, so they
    // lie far above `SDLK_DELETE` (127) and go by place.
    const bool typesAscii = key.sym > 0 && key.sym <= SDLK_DELETE;
    const auto character = static_cast<KeyCode>(key.sym);
    // The character's number is used directly as the code, so this relies on `KeyCode` numbering
    // such keys by their ASCII values.
    if (typesAscii && !inDigitRow && !keyCodeName(character).empty()) return character;
    return keyAtPlace(key.scancode);
}

}
