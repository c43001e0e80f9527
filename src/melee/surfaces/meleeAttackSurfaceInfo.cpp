/*
 * Runs the surface's own events for a detected blow, a thrown weapon and a returning weapon; each
 * check does nothing unless its use flag is set, and logs before firing when debug printing is on.
 */
#include "melee/surfaces/meleeAttackSurfaceInfo.h"

namespace Torvane {

void meleeAttackSurfaceInfo::checkEventOnSurfaceDetected()
{
    if (!useEventOnSurfaceDetected) return;
    if (showDebugPrint) Log::info("Surface {} detected by a blow", surfaceName);
    eventOnSurfaceDeteceted();
}

void meleeAttackSurfaceInfo::checkEventOnThrowWeapon()
{
    if (!useEventOnThrowWeapon) return;
    if (showDebugPrint) Log::info("Surface {} struck by a thrown weapon", surfaceName);
    eventOnThrowWeapon();
}

void meleeAttackSurfaceInfo::checkEventOnReturnWeapon()
{
    if (!useEventOnReturnWeapon) return;
    if (showDebugPrint) Log::info("Surface {} passed by a returning weapon", surfaceName);
    eventOnReturnWeapon();
}

}
