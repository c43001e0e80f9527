/*
 * Turns the text of a script into a list of typed actions, each kept with its line number; nothing
 * is carried out here. `load` reads a file and hands its text to `parse`, which splits each line
 * into words, finds the first word in the `syntaxes` table, checks the number of words after it
 * and calls that row's reader. Readers know only their words, so they report a problem as
 * `BadLine`, and `parse` turns that into a `ScriptError` with file and line.
 */
#include "platform/app/Script.h"

#include "platform/base/Strings.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <span>
#include <sstream>

namespace Torvane {

namespace {

// A word without its quotes. The flag outlives them because `readCall` must still tell a quoted
// word from a bare one.
struct Word {
    std::string text;
    bool quoted = false;
};

using Words = std::span<const Word>;
using BadLine = std::invalid_argument;

// The carriage return is here so that lines ending in CR LF leave none on their last word.
constexpr const char* blanks = " \t\r";

/// Splits at blanks, except between double quotes. A word that starts with '#' begins a comment.
std::vector<Word> splitWords(std::string_view line)
{
    std::vector<Word> words;
    auto start = line.find_first_not_of(blanks);
    while (start != line.npos && line[start] != '#') {
        const bool quoted = line[start] == '"';
        if (quoted) ++start;

        // A quote counts only at the start of a word: `a"b c"` gives the two words `a"b` and `c"`.
        // Inside quotes, blanks and '#' are ordinary text.
        const auto end = line.find_first_of(quoted ? "\"" : blanks, start);
        if (quoted && end == line.npos) throw BadLine("a quote is not closed");

        words.push_back({std::string(line.substr(start, end - start)), quoted});
        // Skips the closing quote or the blank that ended the word. Without an end, the word ran
        // to the end of the line and the loop stops.
        start = end == line.npos ? end : line.find_first_not_of(blanks, end + 1);
    }
    return words;
}

std::string join(Words words)
{
    std::string text;
    for (const Word& word : words) text += (text.empty() ? "" : " ") + word.text;
    return text;
}

// Refuses infinities and NaN as well. A NaN would otherwise pass the check for negative waits,
// since it compares false with everything.
float number(const Word& word)
{
    const std::optional<float> value = Strings::toFloat(word.text);
    if (!value || !std::isfinite(*value)) throw BadLine(fmt::format("'{}' is not a number", word.text));
    return *value;
}

// Splits at the first dot, so `Door.state.open` names the component `Door` and the member
// `state.open`. Both sides must hold something.
Script::Member member(Words path, const Word& name)
{
    const auto dot = name.text.find('.');
    if (dot == 0 || dot == std::string::npos || name.text.ends_with('.')) {
        throw BadLine(fmt::format("'{}' is not of the form COMPONENT.MEMBER", name.text));
    }
    return {join(path), name.text.substr(0, dot), name.text.substr(dot + 1)};
}

Script::Action readWait(Words words)
{
    const float seconds = number(words[0]);
    if (seconds < 0) throw BadLine("a wait cannot be negative");
    return Script::Wait{seconds};
}

std::vector<std::string> keyNames()
{
    std::vector<std::string> names;
    for (KeyCode key : allKeyCodes()) names.emplace_back(keyCodeName(key));
    return names;
}

// The last word is the motion and all words before it are the name, so `key joystick 1 button 3
// press` needs no quotes. A press becomes one `Post` with both events, down before up.
Script::Action readKey(Words words)
{
    const std::string name = join(words.first(words.size() - 1));
    const auto down = namedButtonEvent(name, true);
    const auto up = namedButtonEvent(name, false);
    if (!down || !up) throw BadLine(fmt::format("unknown key '{}'{}", name, Strings::suggestion(name, keyNames())));

    const std::string& motion = words.back().text;
    if (motion == "down") return Script::Post{{*down}};
    if (motion == "up") return Script::Post{{*up}};
    if (motion == "press") return Script::Post{{*down, *up}};
    throw BadLine(fmt::format("'{}' is not down, up or press", motion));
}

// A name's index here is cast to `GamepadAxis` in `readAxis`, so the order must be that of the
// enum.
constexpr std::string_view gamepadAxisNames[] = {"LeftX",       "LeftY",        "RightX", "RightY",
                                                 "LeftTrigger", "RightTrigger", "DPadX",  "DPadY"};

/// "joystick N AXIS", as a key is "joystick N button B".
Script::Action readAxis(Words words)
{
    const std::string name = join(words.first(words.size() - 1));
    std::string_view rest = name;
    int gamepad = 0;
    if (rest.starts_with("joystick ")) {
        rest.remove_prefix(9);
        // Takes the digits off the front: `joystick 2 LeftX` leaves 2 and ` LeftX`. On failure
        // `gamepad` stays 0 or `rest` keeps its text, and the check below refuses the line.
        const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), gamepad);
        if (error == std::errc()) rest.remove_prefix(end - rest.data());
    }
    if (gamepad < 1 || gamepad > maxGamepads || !rest.starts_with(' ')) {
        throw BadLine(fmt::format("'{}' is not of the form joystick N AXIS, N from 1 to {}", name, maxGamepads));
    }
    rest.remove_prefix(1);

    const auto axis = std::ranges::find(gamepadAxisNames, rest);
    if (axis == std::end(gamepadAxisNames)) {
        const std::vector<std::string> known(std::begin(gamepadAxisNames), std::end(gamepadAxisNames));
        throw BadLine(fmt::format("unknown axis '{}'{}", rest, Strings::suggestion(std::string(rest), known)));
    }
    const float value = number(words.back());
    return Script::Post{
        {GamepadAxisEvent{gamepad, static_cast<GamepadAxis>(axis - std::begin(gamepadAxisNames)), value}}};
}

Script::Action readMouse(Words words)
{
    // A script gives only the movement; the pointer's position is left unset.
    return Script::Post{{MouseMoveEvent{{number(words[0]), number(words[1])}, std::nullopt}}};
}

TouchPhase touchPhase(const std::string& motion)
{
    if (motion == "down") return TouchPhase::Began;
    if (motion == "move") return TouchPhase::Moved;
    if (motion == "up") return TouchPhase::Ended;
    throw BadLine(fmt::format("'{}' is not down, move or up", motion));
}

Script::Action readTouch(Words words)
{
    // Text that is not an integer becomes -1, so it meets the same refusal as a negative id.
    const int finger = Strings::toInt(words[0].text).value_or(-1);
    if (finger < 0) throw BadLine(fmt::format("'{}' is not a finger's id (0, 1, 2...)", words[0].text));

    const Vec2 position(number(words[2]), number(words[3]));
    return Script::Post{{TouchEvent{finger, touchPhase(words[1].text), position}}};
}

Script::Action readClick(Words words)
{
    return Script::Click{join(words)};
}

Script::Action readPrint(Words words)
{
    return Script::Print{member(words.first(words.size() - 1), words.back())};
}

Script::Action readCall(Words words)
{
    // The path and the argument may both hold blanks: the method is the first word with a dot between them.
    const auto hasDot = [](const Word& word) { return !word.quoted && word.text.find('.') != std::string::npos; };
    // The search leaves out the first word, which belongs to the path, and the last. When it finds
    // nothing it returns the last word, which is then the method without an argument. `call Main
    // Camera Mover.go 1.5` gives the path `Main Camera`, the method `Mover.go` and the argument
    // `1.5`.
    const auto method = std::find_if(words.begin() + 1, words.end() - 1, hasDot);

    Script::Call call{member({words.begin(), method}, *method), std::nullopt};
    const Words argument(method + 1, words.end());
    // The argument is later parsed as YAML, so the quotes go back on to keep a quoted `"5"` a
    // string rather than a number.
    if (!argument.empty()) call.argument = argument[0].quoted ? '"' + join(argument) + '"' : join(argument);
    return call;
}

Script::Action readScreenshot(Words words)
{
    return Script::Screenshot{join(words)};
}

// The word limits leave out the command itself. Readers index their words unchecked, so
// `fewestWords` must cover every index that a reader uses.
struct Syntax {
    std::string_view command;
    std::string_view arguments;
    std::size_t fewestWords;
    std::size_t mostWords;
    Script::Action (*read)(Words);
};

constexpr std::size_t unlimited = SIZE_MAX;

// An axis may have as few as two words because its name can be quoted as one: `axis "joystick 1
// LeftX" 0.5`.
constexpr Syntax syntaxes[] = {
    {"wait", "SECONDS", 1, 1, readWait},
    {"key", "NAME down|up|press", 2, unlimited, readKey},
    {"axis", "joystick N AXIS VALUE", 2, 4, readAxis},
    {"mouse", "DX DY", 2, 2, readMouse},
    {"touch", "ID down|move|up X Y", 4, 4, readTouch},
    {"click", "WIDGET", 1, unlimited, readClick},
    {"print", "PATH COMPONENT.FIELD", 2, unlimited, readPrint},
    {"call", "PATH COMPONENT.METHOD [ARG]", 2, unlimited, readCall},
    {"screenshot", "FILE", 1, unlimited, readScreenshot},
};

Script::Action readAction(const std::string& command, Words arguments)
{
    const auto syntax = std::ranges::find(syntaxes, command, &Syntax::command);
    if (syntax == std::end(syntaxes)) {
        std::vector<std::string> known;
        for (const Syntax& other : syntaxes) known.emplace_back(other.command);
        throw BadLine(fmt::format("unknown command '{}'{}", command, Strings::suggestion(command, known)));
    }
    if (arguments.size() < syntax->fewestWords || arguments.size() > syntax->mostWords) {
        throw BadLine(fmt::format("expected: {} {}", syntax->command, syntax->arguments));
    }
    return syntax->read(arguments);
}

}

ScriptError::ScriptError(const std::string& file, int line, const std::string& problem)
    : std::runtime_error(fmt::format("{}:{}: {}", file, line, problem))
{}

Script Script::parse(const std::string& text, const std::string& file)
{
    Script script{file, {}};
    std::istringstream lines(text);
    std::string line;
    // The number goes up for blank and comment lines too, so it matches what an editor shows.
    for (int lineNumber = 1; std::getline(lines, line); ++lineNumber) {
        try {
            const std::vector<Word> words = splitWords(line);
            if (words.empty()) continue;
            script.commands.push_back({lineNumber, readAction(words[0].text, Words(words).subspan(1))});
        } catch (const BadLine& problem) {
            throw ScriptError(file, lineNumber, problem.what());
        }
    }
    return script;
}

Script Script::load(const std::string& file)
{
    std::ifstream stream(file);
    // Some systems let a directory be opened as a stream, so that case is tested by itself.
    if (!stream || std::filesystem::is_directory(file)) throw std::runtime_error(file + ": cannot read this script");

    std::ostringstream text;
    text << stream.rdbuf();
    return parse(text.str(), file);
}

}
