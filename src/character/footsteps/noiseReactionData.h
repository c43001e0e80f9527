#pragma once
#include "character/footsteps/noiseReactionInfo.h"

namespace Torvane {

/// The table in which an AI looks up a kind of noise. The first entry of an ID is used.
class noiseReactionData : public Asset {
public:
    List<Shared<noiseReactionInfo>> noiseReactionInfoList;
};

}
