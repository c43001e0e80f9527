/*
 * Looks a power up by exact name and fires its enable or disable event; the first match ends the
 * search, so later duplicates are not reached, and an unknown name only logs a warning.
 */
#include "abilities/powers/powersAndAbilitiesSystem.h"

namespace Torvane {

void powersAndAbilitiesSystem::enableGeneralPower(std::string powerName)
{
    for (const auto& power : powerInfoList) {
        if (power->Name != powerName) continue;
        power->eventToEnable();
        return;
    }
    Log::warning("WARNING: there is no power called {} to enable", powerName);
}

void powersAndAbilitiesSystem::disableGeneralPower(std::string powerName)
{
    for (const auto& power : powerInfoList) {
        if (power->Name != powerName) continue;
        power->eventToDisable();
        return;
    }
    Log::warning("WARNING: there is no power called {} to disable", powerName);
}

}
