/*
 * Parses the command line, then either checks the assets or plays the game, and turns the outcome
 * into an exit code. Exceptions derived from `std::exception` that escape either task are printed
 * and become a failure.
 */
#include "platform/app/runGame.h"

#include "platform/app/GameRun.h"
#include "platform/assets/loading.h"

#include <ostream>

namespace Torvane {

namespace {

int checkAssets(std::ostream& output)
{
    // The world stands until the function returns, and so throughout the check.
    const World world;
    const int mistakes = Assets::checkAll();
    if (mistakes == 0) {
        output << "The assets are sound.\n";
    } else {
        output << mistakes << (mistakes == 1 ? " mistake" : " mistakes") << " in the assets.\n";
    }
    return mistakes == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

int play(const Options& options, std::ostream& output)
{
    GameRun run(options, output);
    run.play();
    // A game that ran to its end still fails if any fault was logged on the way.
    return Log::faultCount() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

}

int runGame(int argc, const char* const* argv, std::ostream& output, std::ostream& errors)
{
    const auto parsed = parseCommandLine(argc, argv);
    // The parser may settle the matter itself; its message goes to the stream that fits its code.
    if (const auto* exit = std::get_if<EarlyExit>(&parsed)) {
        (exit->code == EXIT_SUCCESS ? output : errors) << exit->message;
        return exit->code;
    }

    try {
        const Options& options = std::get<Options>(parsed);
        return options.checkAssets ? checkAssets(output) : play(options, output);
    } catch (const std::exception& error) {
        errors << "error: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}

}
