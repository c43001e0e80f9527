/*
 * Registers the first manager created while `Instance` is empty.
 */
#include "core/audio/AudioManager.h"

namespace Torvane::inline Audio {

void AudioManager::onCreate()
{
    if (!Instance)
        Instance = this;
    else if (Instance != this)
        destroy(this);
}

}
