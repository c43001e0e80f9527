#pragma once

#include <iosfwd>

namespace Torvane {

/// The whole program: reads the command line, plays or checks the assets, and gives the exit code.
/// Results go to `output` and complaints to `errors`. docs/running.md describes it from outside.
int runGame(int argc, const char* const* argv, std::ostream& output, std::ostream& errors);

}
