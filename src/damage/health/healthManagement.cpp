/*
 * Drains a receiver's separate pool with each hit and, once it reaches zero, raises its event and
 * applies the optional consequences.
 */
#include "damage/health/healthManagement.h"

namespace Torvane {

void healthManagement::checkHealthAmountOnSpot(float damageAmount)
{
    if (ignoreUseHealthAmountOnSpot || !useHealthAmountOnSpot || healthAmountOnSpotEmpty) return;

    healhtAmountOnSpot -= damageAmount;
    if (healhtAmountOnSpot > 0) return;

    eventOnEmtpyHealthAmountOnSpot();
    // Set before the kill, so damage arriving during it returns early.
    healthAmountOnSpotEmpty = true;
    if (killCharacterOnEmtpyHealthAmountOnSpot) killCharacterWithHealthManagement();
    if (removeComponentOnEmptyHealth) destroy(this);
}

}
