#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class playerStatsSystem;

/// Sets a character's stats on behalf of objects that know nothing else of the character.
class externalStatsManager : public Component {
public:
    // Settings
    Ref<playerStatsSystem> mainPlayerStatsSystem;
    bool statsManagerEnabled = true;

    // State
    std::string temporalStatName;

    void updateStatValueExternally(std::string_view statName, float newValue);
    void updateStatValueExternally(int statIndex, float newValue);

    // For events with one argument: name the stat with one listener, and give its new value with the next.
    void setTemporalStatName(std::string statName);
    void updatePlayerStateOfTemporalStat(float statExtraValue);
};

}
