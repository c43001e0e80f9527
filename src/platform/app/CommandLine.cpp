/*
 * Turns the program's arguments into `Options`, or into an `EarlyExit` with a code and a message.
 * Two functions register the options with a CLI11 parser, which writes plain ones straight into
 * their fields and hands the others to lambdas that check the text. Rules that involve several
 * options are checked after parsing, when all of them are known. Mistakes are thrown as CLI11
 * errors and become a message in one place, `parseCommandLine`.
 */
#include "platform/app/CommandLine.h"

#include "platform/base/Strings.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

namespace Torvane {

namespace {

constexpr int usageErrorCode = 2;
constexpr int smallestSide = 16;
constexpr int largestSide = 8192;

// `least` itself is allowed. Text that is no number and a number that is too small end in the same
// error.
int wholeNumber(const char* option, const std::string& text, int least)
{
    const auto number = Strings::toInt(text);
    if (number && *number >= least) return *number;

    throw CLI::ValidationError(
        option, fmt::format("'{}' is not a whole number from {} to {}", text, least, std::numeric_limits<int>::max()));
}

void readSize(std::string_view text, Options& options)
{
    const auto cross = text.find('x');
    const int width = Strings::toInt(text.substr(0, cross)).value_or(0);
    // Unreadable or absent sides count as 0, which the check on the smallest side then refuses.
    // Without an 'x' the whole text is read as the width and the height is 0.
    const int height = cross == text.npos ? 0 : Strings::toInt(text.substr(cross + 1)).value_or(0);
    if (std::min(width, height) < smallestSide || std::max(width, height) > largestSide) {
        throw CLI::ValidationError("--size", fmt::format("'{}' is not a size like 1280x720, with sides from {} to {}",
                                                         text, smallestSide, largestSide));
    }
    options.width = width;
    options.height = height;
}

void readPreferences(const std::vector<std::string>& assignments, Options& options)
{
    for (const std::string& assignment : assignments) {
        // Splits at the first '=', so `a=b=c` sets `a` to `b=c`. An empty value is allowed, an
        // empty key is not.
        const auto equals = assignment.find('=');
        if (equals == 0 || equals == assignment.npos) {
            throw CLI::ValidationError("--pref", fmt::format("'{}' is not of the form KEY=VALUE", assignment));
        }
        // Order and repeated keys are kept; `GameRun` applies the assignments in this order.
        options.preferences.emplace_back(assignment.substr(0, equals), assignment.substr(equals + 1));
    }
}

void requireAnEnd(const Options& options)
{
    // A frame count or a script gives `GameRun::isOver` something to stop a headless run by.
    if (options.headless && !options.frames && options.script.empty() && !options.checkAssets) {
        throw CLI::ValidationError("--headless", "the run would never end; add --frames or --script");
    }
}

void requireCountedFrames(const Options& options)
{
    // With 60 frames, leaving out 60 counts none and leaving out 59 counts one. The default of 0
    // always passes, since `--frames` is at least 1.
    if (options.frames && options.statsAfter >= *options.frames) {
        throw CLI::ValidationError("--stats-after", "no frame would be counted; ask for more --frames");
    }
}

void addPlayingOptions(CLI::App& parser, Options& options)
{
    parser.add_option("--scene", options.scene, "Start in this scene instead of the first")->type_name("NAME");
    parser.add_option("--data", options.dataFolder, "Keep saves and preferences in this folder")->type_name("DIR");

    // Holds `options` by reference and runs during parsing, so `options` must outlive the parser's
    // work.
    const auto preferences = [&](const std::vector<std::string>& texts) { readPreferences(texts, options); };
    // Each `--pref` takes a single assignment; the option is repeated to give more.
    parser.add_option_function<std::vector<std::string>>("--pref", preferences, "Set a preference before starting")
        ->type_name("KEY=VALUE")
        ->allow_extra_args(false);

    parser.add_flag("--touch", options.touch, "Behave as a phone; the mouse is a finger");

    const auto size = [&](const std::string& text) { readSize(text, options); };
    parser.add_option_function<std::string>("--size", size, "The picture's size (1280x720)")->type_name("WxH");

    // Read as text so that `wholeNumber` sets the range and words the error.
    const auto seed = [&](const std::string& text) { options.seed = wholeNumber("--seed", text, 0); };
    parser.add_option_function<std::string>("--seed", seed, "Seed the random source")->type_name("N");

    parser.add_flag("--show-ads", options.showAds, "Draw placeholders where advertisements would be");
}

void addTestingOptions(CLI::App& parser, Options& options)
{
    parser.add_flag("--headless", options.headless, "No window or sound; 1/60 s a frame, as fast as possible");

    const auto frames = [&](const std::string& text) { options.frames = wholeNumber("--frames", text, 1); };
    parser.add_option_function<std::string>("--frames", frames, "Stop after this many frames")->type_name("N");

    parser.add_option("--script", options.script, "Run the commands in this file")->type_name("FILE");
    parser.add_option("--screenshot", options.screenshot, "Save the last frame")->type_name("FILE.png");
    auto* stats = parser.add_flag("--stats", options.stats, "End with timings and counts");
    const auto after = [&](const std::string& text) { options.statsAfter = wholeNumber("--stats-after", text, 0); };
    // Giving this without `--stats` is a usage error.
    parser.add_option_function<std::string>("--stats-after", after, "Count the frames' figures after the first N")
        ->type_name("N")
        ->needs(stats);
    parser.add_flag("--check-assets", options.checkAssets, "Load every asset, report what is wrong, and stop");
}

}

std::variant<Options, EarlyExit> parseCommandLine(int argc, const char* const* argv)
{
    Options options;
    CLI::App parser("Torvane, a third-person action game. See docs/running.md.", "torvane");
    addPlayingOptions(parser, options);
    addTestingOptions(parser, options);

    try {
        parser.parse(argc, argv);
        // Inside the `try`, so that these checks' errors are reported like those of the parser.
        requireAnEnd(options);
        requireCountedFrames(options);
    } catch (const CLI::CallForHelp&) {
        // Caught before `ParseError`, from which it derives; otherwise asking for help would be
        // reported as an error with code 2.
        return EarlyExit{0, parser.help()};
    } catch (const CLI::ParseError& error) {
        return EarlyExit{usageErrorCode, fmt::format("error: {} (try --help)\n", error.what())};
    }
    return options;
}

}
