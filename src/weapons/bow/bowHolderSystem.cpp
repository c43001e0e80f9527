/*
 * Raises a bow object's own events one at a time for bowSystem, which decides their moment and
 * order. Each method calls the listeners first and logs afterwards, so a logged line means that
 * the event was already raised.
 */
#include "weapons/bow/bowHolderSystem.h"

namespace Torvane {

void bowHolderSystem::checkEventOnLoadArrow()
{
    eventOnLoadArrow();
    if (showDebugPrint) Log::info("Event On Load Arrow");
}

void bowHolderSystem::checkEventOnFireArrow()
{
    eventOnFireArrow();
    if (showDebugPrint) Log::info("Event On Fire Arrow");
}

void bowHolderSystem::checkEventOnStartAim()
{
    eventOnStartAim();
    if (showDebugPrint) Log::info("Event On Start Aim");
}

void bowHolderSystem::checkEventOnEndAim()
{
    eventOnEndAim();
    if (showDebugPrint) Log::info("Event On End Aim");
}

void bowHolderSystem::checkEventOnCancelBowAction()
{
    eventOnCancelBowAction();
    if (showDebugPrint) Log::info("Event On Cancel Bow Action");
}

}
