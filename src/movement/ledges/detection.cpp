/*
 * Catches a ledge in the air: a chain of ray casts decides whether the wall ahead has an edge
 * within reach, and further casts then place the hold point and the climb point. detectLedgeOnAir
 * hands over to activateGrabLedge once its tests pass; the character is paused before the points
 * are searched, and the glide starts after both searches. The casts share the member hit, so a
 * result has to be used or copied before the next cast.
 */
#include "abilities/powers/otherPowers.h"
#include "character/controller/playerController.h"
#include "grab_gravity/gravity/gravitySystem.h"
#include "movement/ledges/climbLedgeSystem.h"
#include "movement/ledges/internal/glides.h"
#include "movement/zones/ledgeZoneSystem.h"
#include "weapons/firearms/manager/playerWeaponsManager.h"

namespace Torvane {

namespace {

/// Seconds between a release and the next catch.
constexpr float waitAfterRelease = 0.6f;
/// Metres above the first forward ray of the second: a wall that still stands there has no edge to catch.
constexpr float wallAboveHeight = 0.3f;
/// Metres that each search cast moves on from the last.
constexpr float searchStep = 0.05f;
// The first cast is made before any step, so 101 casts span 100 steps of 0.05, or 5 metres.
constexpr int searchCasts = 101;
/// Degrees of slope past which a ledge's top is searched as a slope.
constexpr float slopedTopAngle = 4;

}

void climbLedgeSystem::checkAvailability()
{
    const playerController& controller = *playerControllerManager;
    if (controller.isPlayerDead() || controller.isPlayerDriving() || controller.isPlayerRotatingToSurface() ||
        controller.isPlayerOnFFOrZeroGravityModeOn()) {
        canUseClimbLedge = false;
        return;
    }
    // The gravity manager is optional; without one this last test passes.
    canUseClimbLedge = !(gravityManager && gravityManager->isPlayerSearchingGravitySurface());
}

void climbLedgeSystem::detectLedgeOnAir()
{
    const playerController& controller = *playerControllerManager;
    // Once a walk off an edge has set previouslyMovingTowardSurfaceToHang, movement no longer
    // blocks the catch here.
    if (onlyGrabLedgeIfMovingForward && !previouslyMovingTowardSurfaceToHang && controller.isPlayerMoving(0)) return;
    if (climbingLedge) return;
    if (Time::now() <= lastTimeLedgeChecked + waitAfterRelease) return;

    const Transform& ray = *climbLedgeRayPosition;
    if (!cast(ray.position(), ray.forward(), climbLedgeRayForwardDistance)) {
        if (checkLedgeZoneDetectedByRaycast) {
            // Forgetting the wall makes its zone be read again at the next hit, even if it is the
            // same wall.
            currentSurfaceFound = nullptr;
            previousSurfaceFound = nullptr;
            stopGrabLedge = false;
        }
        return;
    }
    // Loose physical objects are never caught.
    if (hit.rigidbody) return;

    if (checkLedgeZoneDetectedByRaycast) {
        currentSurfaceFound = hit.collider->object();
        readLedgeZoneOnSurface(currentSurfaceFound, previousSurfaceFound, stopGrabLedge);
        if (stopGrabLedge) return;
    }

    // Copied now, because the casts below can overwrite hit.
    surfaceFoundNormal = hit.normal;
    if (cast(ray.position() + ray.up() * wallAboveHeight, ray.forward(), climbLedgeRayForwardDistance)) return;

    const Transform& down = *climbLedgeRayDownPosition;
    Vec3 downOrigin = down.position();
    if (ledgeZoneFound) {
        const Transform& body = *playerTransform;
        downOrigin += body.right() * checkDownRaycastOffset.x + body.up() * checkDownRaycastOffset.y +
                      body.forward() * checkDownRaycastOffset.z;
    }
    if (!cast(downOrigin, -down.up(), climbLedgeRayDownDistance)) return;
    activateGrabLedge();
}

// Reads a surface's zone once, when the surface differs from the previous one, and returns whether
// it did. A surface without a zone allows everything. The air and ground searches pass their own
// previous and stopFlag, but both write the same two zone members.
bool climbLedgeSystem::readLedgeZoneOnSurface(Ref<SceneObject> surface, Ref<SceneObject>& previous, bool& stopFlag)
{
    if (surface == previous) return false;
    previous = surface;
    const Ref<ledgeZoneSystem> zone = surface->getComponent<ledgeZoneSystem>();
    stopFlag = zone ? zone->avoidPlayerGrabLedge : false;
    canClimbCurrentLedgeZone = zone ? zone->ledgeZoneCanBeClimbed : true;
    canCheckForHangFromLedgeOnGround = zone ? zone->canCheckForHangFromLedgeOnGround : true;
    return true;
}

void climbLedgeSystem::activateGrabLedge()
{
    climbingLedge = true;
    // Ends a walk off an edge that may have led here, so that its overridden input and camera
    // direction don't carry into the hang.
    stopHangFromLedge();
    setPlayerPauseState();

    // A search that hits nothing would glide the body to wherever the hold point was left, which may be far
    // across the map; the catch is let go instead, and the character falls on.
    if (!searchHoldPoint()) {
        resumePlayer();
        return;
    }
    searchClimbPoint();

    restart(adjustRoutine, adjustToHoldOnLedge());
    canStartToClimbLedge = false;
    lastTimeHoldOnEdge = Time::now();

    takeWeaponsAwayAndEndAim(keepWeaponsOnLedgeDetected && weaponsManager && weaponsManager->isUsingWeapons());
    if (useEvents) eventOnLedgeGrabbed();
}

// Moves holdLedgeZone to the edge and returns false, with the point unmoved, when no search cast
// hits.
bool climbLedgeSystem::searchHoldPoint()
{
    const Transform& ray = *climbLedgeRayPosition;
    const Transform& body = *playerTransform;
    const Vec3 up = body.up();

    // Is the top flat, or which way does it slope?
    float slope = 0;
    // A miss leaves slope at 0, so the top is searched as flat. So is a slope of 3 degrees, while
    // -10 and 10 go to the sloped search below.
    if (cast(ray.position() + ray.up() + ray.forward() * 1.2f, -ray.up(), climbLedgeRayDownDistance + 0.5f))
        slope = Vec3::signedAngle(hit.normal, up, body.right());
    const bool sloped = Math::abs(slope) > slopedTopAngle;

    if (!sloped) {
        // Up the wall's face until the rays pass over its edge: the last hit is the edge.
        Vec3 origin = ray.position();
        const Vec3 direction = ray.forward() + ray.up() * 0.05f;
        bool found = false;
        for (int casts = 0; casts < searchCasts; ++casts) {
            // Leaving the upward tilt aside, an edge 0.32 above the ray is hit from 0 up to 0.30
            // and missed at 0.35, so the hold point comes from the hit at 0.30.
            if (!cast(origin, direction, climbLedgeRayDownDistance)) break;
            holdLedgeZone->setPosition(hit.point + up * ledgeGlides::holdPointRise);
            found = true;
            origin += up * searchStep;
        }
        return found;
    }

    Vec3 origin;
    Vec3 direction;
    Vec3 step;
    if (slope < 0) {
        // Starts beyond the edge and above it, looks back towards the character and sinks with
        // each cast.
        origin = ray.position() + ray.up() + ray.forward() * 1.2f;
        direction = -ray.forward() - ray.up() * 0.1f;
        step = -up * searchStep;
    } else {
        // Starts a metre behind the ray, looks down and moves ahead, so the near side of the top
        // is met first.
        origin = ray.position() - ray.forward() + ray.up() * 0.7f;
        direction = -climbLedgeRayDownPosition->up();
        step = body.forward() * searchStep;
    }
    bool found = false;
    // Here the first hit ends the search, whereas on a flat top the last one counts.
    for (int casts = 0; casts < searchCasts && !found; ++casts) {
        found = cast(origin, direction, climbLedgeRayDownDistance);
        if (found) holdLedgeZone->setPosition(hit.point + up * ledgeGlides::holdPointRise);
        origin += step;
    }
    // Takes the wall's normal again from half a metre above the body's position; on a miss the one
    // from detection stays.
    if (cast(body.position() + up * 0.5f, ray.forward(), climbLedgeRayDownDistance + 0.5f))
        surfaceFoundNormal = hit.normal;
    return found;
}

void climbLedgeSystem::searchClimbPoint()
{
    const Transform& body = *playerTransform;
    Vec3 origin = climbLedgeRayPosition->position() + body.up() * 0.4f;
    const Vec3 direction = -climbLedgeRayDownPosition->up();
    for (int casts = 0; casts < searchCasts; ++casts) {
        // Moving ahead from the ray, the first downward hit is the nearest part of the top; the
        // offset for the current view is added to it.
        if (cast(origin, direction, climbLedgeRayDownDistance)) {
            const Vec3 offset = firstPersonActive ? climdLedgeTargetPositionOffsetFirstPerson
                                                  : climbLedgeTargetPositionOffsetThirdPerson;
            climbLedgZone->setPosition(hit.point + body.right() * offset.x + body.up() * offset.y +
                                       body.forward() * offset.z);
            return;
        }
        origin += body.forward() * searchStep;
    }
}

// Pass true for carrying only when weaponsManager is set, as it is used unchecked here. With
// keepWeaponsOnLedgeDetected off, the remembered carrying state is left alone.
void climbLedgeSystem::takeWeaponsAwayAndEndAim(bool carrying)
{
    if (keepWeaponsOnLedgeDetected) {
        carryingWeaponsPreviously = carrying;
        if (carrying) weaponsManager->checkIfDisableCurrentWeapon();
    }
    if (powersManager && powersManager->isAimingPower()) powersManager->useAimMode();
}

}
