#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// A named audio source, which a character or vehicle lends to other components.
struct audioSourceInfo {
    std::string audioSourceName;
    Ref<AudioSource> audioSource;
};

}
