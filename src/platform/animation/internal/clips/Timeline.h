#pragma once

namespace Torvane::Animation {

/// A stretch of playback, counted in cycles: 2.5 is half way through the third. It may run backwards.
struct CycleSpan {
    double from = 0;
    double to = 0;
    bool includesStart = false;  ///< True for the first stretch, since no earlier one ended on `from`.

    /// Whether playback passes `phase` (0 to 1): in any cycle when it loops, else in the first.
    bool passes(double phase, bool loops) const;
};

/// Where in a clip (0 to 1) playback stands after so many cycles.
float phaseOf(double cycles, bool loops);

}
