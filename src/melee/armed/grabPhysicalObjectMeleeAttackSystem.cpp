#include "melee/armed/grabPhysicalObjectMeleeAttackSystem.h"

namespace Torvane {

bool grabPhysicalObjectMeleeAttackSystem::isRemoteEventIncluded(std::string_view remoteEventName) const
{
    for (const auto& info : remoteEventNameListOnSurfaceDetected)
        if (info->remoteEventActive && info->remoteEventName == remoteEventName) return true;
    return false;
}

}
