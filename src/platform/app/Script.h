#pragma once

#include "platform/input/internal/DeviceEvent.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace Torvane {

/// A script that cannot be read, or a command that cannot be carried out. The message names the file and line.
class ScriptError : public std::runtime_error {
public:
    ScriptError(const std::string& file, int line, const std::string& problem);
};

/// A list of commands that plays the game in a user's stead. docs/running.md describes them.
struct Script {
    /// A field or method of a component in the scene.
    struct Member {
        std::string path;
        std::string component;
        std::string name;
    };

    struct Wait {
        float seconds = 0;
    };
    struct Post {
        std::vector<DeviceEvent> events;
    };
    struct Click {
        std::string widget;
    };
    struct Print {
        Member field;
    };
    struct Call {
        Member method;
        std::optional<std::string> argument;  ///< As an asset file would give it.
    };
    struct Screenshot {
        std::string file;
    };
    using Action = std::variant<Wait, Post, Click, Print, Call, Screenshot>;

    struct Command {
        int line = 0;
        Action action;
    };

    std::string file;
    std::vector<Command> commands;

    /// Reads all of it, so that a slip on the last line shows before the game starts. Throws `ScriptError`.
    static Script parse(const std::string& text, const std::string& file);
    /// Throws `std::runtime_error` when the file cannot be read.
    static Script load(const std::string& file);
};

}
