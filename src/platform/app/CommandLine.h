#pragma once

#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace Torvane {

/// What the command line asks for. An empty text means that the option was not given.
struct Options {
    std::string scene;
    std::string dataFolder;
    std::vector<std::pair<std::string, std::string>> preferences;
    bool touch = false;
    int width = 1280;
    int height = 720;
    std::optional<int> seed;
    bool showAds = false;

    bool headless = false;
    std::optional<int> frames;
    std::string script;
    std::string screenshot;
    bool stats = false;
    /// The frame figures of `stats` leave out the frames before this one, such as a scene's settling in.
    int statsAfter = 0;
    bool checkAssets = false;
};

/// The command line is wrong, or asks only for help.
struct EarlyExit {
    int code = 0;
    std::string message;
};

std::variant<Options, EarlyExit> parseCommandLine(int argc, const char* const* argv);

}
