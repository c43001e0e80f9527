/*
 * Passes each entry's template and amount to the pools at start, unless preloading is switched
 * off.
 */
#include "core/pooling/TVN_SimplePoolPreloadSystem.h"

#include "core/pooling/TVN_PoolingSystem.h"

namespace Torvane {

void TVN_SimplePoolPreloadSystem::onStart()
{
    if (!preloadObjectsEnabled) return;

    for (const auto& entry : poolObjectPreloadInfoList)
        TVN_PoolingSystem::Preload(entry->prefabObject, entry->objectAmount);
}

}
