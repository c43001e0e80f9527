/*
 * Lends a character's climbLedgeSystem the ray lengths and permissions of an area while he is
 * inside it. Both trigger callbacks end in checkZone, whose flag tells entering from leaving. The
 * values are written straight into fields of the character's ledge system, so where zones overlap,
 * the last callback to run decides.
 */
#include "movement/zones/ledgeZoneSystem.h"

#include "character/playerComponentsManager.h"
#include "movement/ledges/climbLedgeSystem.h"

namespace Torvane {

void ledgeZoneSystem::onTriggerEnter(Ref<Collider> other)
{
    checkZone(other, true);
}

void ledgeZoneSystem::onTriggerExit(Ref<Collider> other)
{
    checkZone(other, false);
}

void ledgeZoneSystem::checkZone(Ref<Collider> other, bool entering)
{
    if (!ledgeZoneActive || !other || !other->object()->hasTag(tagToCheck)) return;
    currentPlayer = other->object();
    const Ref<playerComponentsManager> components = currentPlayer->getComponent<playerComponentsManager>();
    if (components) climbLedgeManager = components->mainClimbLedgeSystem;
    if (!climbLedgeManager) return;
    climbLedgeSystem& ledges = *climbLedgeManager;

    // A zone that only forbids the catch leaves the rays alone.
    if (avoidPlayerGrabLedge) {
        // One assignment serves both ways: true bans the catch on entry, false lifts the ban on
        // exit.
        ledges.avoidPlayerGrabLedge = entering;
        return;
    }

    if (entering) {
        // Only a ledge system that listens to zones takes the new ray lengths; the permissions
        // below reach it either way.
        if (ledges.checkForLedgeZonesActive) {
            ledges.ledgeZoneFound = true;
            ledges.climbLedgeRayForwardDistance = climbLedgeForwardRayDistance;
            ledges.climbLedgeRayDownDistance = climbLedgeDownRayDistance;
            ledges.checkDownRaycastOffset = checkDownRaycastOffset;
        }
        ledges.canClimbCurrentLedgeZone = ledgeZoneCanBeClimbed;
        ledges.canCheckForHangFromLedgeOnGround = canCheckForHangFromLedgeOnGround;
        ledges.onlyHangFromLedgeIfPlayerIsNotMoving = onlyHangFromLedgeIfPlayerIsNotMoving;
        ledges.canGrabAnySurfaceOnAirActive = canGrabAnySurfaceOnAirActive;
        return;
    }

    if (ledges.checkForLedgeZonesActive) ledges.ledgeZoneFound = false;
    // The zone keeps no copy of what it replaced. The ledge system's own reset calls deal with the
    // rays and the not-moving rule, and the other permissions simply become true.
    ledges.setOriginalRaycastDistance();
    ledges.canClimbCurrentLedgeZone = true;
    ledges.canCheckForHangFromLedgeOnGround = true;
    ledges.setOnlyHangFromLedgeIfPlayerIsNotMovingOriginalValue();
    ledges.canGrabAnySurfaceOnAirActive = true;
}

}
