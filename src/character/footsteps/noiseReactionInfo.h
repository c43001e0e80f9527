#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// How an AI reacts to one kind of noise.
struct noiseReactionInfo {
    std::string Name;
    int ID = 0;  ///< The `noiseID` that it answers.
    bool noiseReactionEnabled = true;
    bool checkNoiseOrigin = false;  ///< Goes to look, as for an ordinary noise.
    bool runAwayFromNoiseOrigin = false;
    bool useRemoteEventOnNoise = false;
    std::string remoteEventOnNoise;  ///< Fired on the listener.
    bool useMaxNoiseDistance = false;  ///< Replaces the listener's own limit.
    float maxNoiseDistance = 0;
};

}
