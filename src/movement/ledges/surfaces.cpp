/*
 * Lets a character in the air catch a wall in front of it with a press and let go with the next.
 * inputGrabSurface checks the state, casts for the wall, then hands over to the hang's own steps:
 * setPlayerPauseState, placing holdLedgeZone, and adjustToHoldOnLedge.
 */
#include "character/controller/playerController.h"
#include "devices/interaction/usingDevicesSystem.h"
#include "movement/ledges/climbLedgeSystem.h"
#include "movement/ledges/internal/glides.h"
#include "weapons/firearms/manager/playerWeaponsManager.h"

namespace Torvane {

namespace {

/// Seconds after leaving the ground before a wall can be caught by the press.
constexpr float waitAfterFalling = 0.5f;

}

bool climbLedgeSystem::canGrabToSurface() const
{
    const playerController& controller = *playerControllerManager;
    return canGrabAnySurfaceOnAir && !controller.isPlayerOnGround() && !climbingLedge &&
           !controller.isPauseAllPlayerDownForcesActive() && !controller.isWallRunningActive() &&
           !controller.isFreeClimbActive() && !controller.isSwimModeActive();
}

void climbLedgeSystem::loseAnyGrabbedSurface()
{
    if (grabbingSurface) resumePlayer();
}

void climbLedgeSystem::inputGrabSurface()
{
    if (!canGrabToSurface() || grabToSurfaceInputPaused || !canGrabAnySurfaceOnAirActive || climbLedgeActionPaused ||
        otherClimbActionActive)
        return;
    if (usingDevicesManager && usingDevicesManager->hasDeviceToUse()) return;

    // Letting go comes before the wait and the press limit, so neither can trap the character on
    // the wall.
    if (grabbingSurface) {
        resumePlayer();
        return;
    }
    if (Time::now() < playerControllerManager->getLastTimeFalling() + waitAfterFalling) return;

    // Every press counts, found wall or not.
    if (useGrabSurfaceAmountLimit && ++currentGrabSurfaceAmount > grabSurfaceAmountLimit) return;

    const Transform& ray = *climbLedgeRayPosition;
    if (!cast(ray.position(), ray.forward(), climbLedgeRayForwardDistance)) return;
    if (hit.collider->object()->getComponent<Rigidbody>()) return;

    // Kept now because the second cast below reuses hit, while the glide still needs this normal
    // to face the wall.
    surfaceFoundNormal = hit.normal;
    grabbingSurface = true;
    climbingLedge = false;
    stopHangFromLedge();
    setPlayerPauseState();

    if (cast(ray.position(), ray.forward(), 2 * climbLedgeRayDownDistance))
        holdLedgeZone->setPosition(hit.point + playerTransform->up() * ledgeGlides::holdPointRise);

    restart(adjustRoutine, adjustToHoldOnLedge());
    canStartToClimbLedge = false;
    lastTimeHoldOnEdge = Time::now();
    takeWeaponsAwayAndEndAim(keepWeaponsOnLedgeDetected && weaponsManager && weaponsManager->isPlayerCarringWeapon());
    if (useEvents) eventOnLedgeGrabbed();
}

}
