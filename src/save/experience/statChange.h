#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class playerStatsSystem;

/// What a level or a reward does to one stat.
struct statChange {
    std::string Name;
    bool statIsAmount = true;
    float statExtraValue = 0;
    bool useRandomRange = false;
    Vec2 randomRange;  ///< The least and the most.
    bool newBoolState = false;

    void applyTo(playerStatsSystem& stats) const;
};

/// A random value between the range's two ends, rounded to a whole number.
int randomWholeAmount(Vec2 range);

}
