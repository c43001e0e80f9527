#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// A character's named stats.
class playerStatsSystem : public Component {
public:
    // TODO(save): look up the stat
    float getStatValue(std::string_view statName) const { return -1; }
    // TODO(save): add to the stat
    void increasePlayerStat(std::string_view statName, float amount) {}
    // TODO(save): set the stat and fire its event
    void enableOrDisableBoolPlayerStat(std::string_view statName, bool state) {}
};

}
