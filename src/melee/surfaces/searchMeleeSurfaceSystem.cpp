/*
 * Looks for a surface by ray, either straight down or toward each nearby hidden surface, and
 * reports the result to the armed combat system. A search first clears the last result, then
 * stores the object, point and normal in members that `checkSurface` reads, so these must be
 * filled before it is called. The surface's marker decides the reported name and which events
 * fire. Both searches end with a pass over nearby material zones, which has its own switch and
 * does not depend on a surface being found.
 */
#include "melee/surfaces/searchMeleeSurfaceSystem.h"

#include "core/events/remoteEventSystem.h"
#include "damage/applying/applyDamage.h"
#include "inventory/materials/materialsZoneSystem.h"
#include "melee/armed/combat/grabbedObjectMeleeAttackSystem.h"
#include "melee/armed/grabPhysicalObjectMeleeAttackSystem.h"
#include "melee/surfaces/hiddenMeleeSurface.h"
#include "melee/surfaces/meleeAttackSurfaceInfo.h"

namespace Torvane {

void searchMeleeSurfaceSystem::clearLastSurface()
{
    lastSurfaceDetected = nullptr;
    attackPosition = Vec3{};
    attackNormal = Vec3{};
}

Vec3 searchMeleeSurfaceSystem::rayOrigin() const
{
    // Starts one unit above the character's position, so with the default `raycastDistance` of 2 a
    // downward ray ends one unit below that position.
    return playerTransform->position() + playerTransform->up();
}

void searchMeleeSurfaceSystem::checkSurfaceDown()
{
    // Without this, a ray that misses would leave the previous object and contact point in place
    // to be reported again.
    clearLastSurface();
    if (!playerTransform) {
        Log::warning("WARNING: {} has no player transform to search the surface under it; assign one.", path());
        return;
    }

    const Vec3 down = -playerTransform->up();
    bool found = Physics::raycast(rayOrigin(), down, hit, raycastDistance, layerToCheck);
    // The character's own body may stand in the way; look on from where the ray met it.
    if (found && hit.transform() == playerTransform)
        found = Physics::raycast(hit.point, down, hit, raycastDistance, layerToCheck);
    // On a miss the members stay cleared, and `checkSurface` still runs below, so an attack over
    // nothing is reported under the swing-on-air name with a zero position and normal.
    if (found && hit.collider) {
        lastSurfaceDetected = hit.collider->object();
        attackPosition = hit.point;
        attackNormal = hit.normal;
    }
    if (showDebugPrint) Log::info(lastSurfaceDetected ? "Surface found under the character" : "No surface found");

    checkSurface();
    checkMaterialsZonesToExtract();
}

void searchMeleeSurfaceSystem::checkHiddenSurfacesDown()
{
    clearLastSurface();
    if (!playerTransform) {
        Log::warning("WARNING: {} has no player transform to search hidden surfaces around it; assign one.", path());
        return;
    }

    const Vec3 characterPosition = playerTransform->position();
    for (const auto& surface : findAllInScene<hiddenMeleeSurface>()) {
        if (!surface->isSurfaceEnabled()) continue;
        const Vec3 surfacePosition = surface->transform()->position();
        // A surface at exactly the maximum distance is left out. The ray below has its own limit,
        // `raycastDistance`, measured from the raised origin, so raising this distance alone may
        // not bring farther surfaces in.
        if (Vec3::distance(characterPosition, surfacePosition) >= maxDistanceToHiddenSurfaces) continue;

        lastSurfaceDetected = surface->object();
        const Vec3 origin = rayOrigin();
        // The ray supplies only the contact point and normal; the object reported is the hidden
        // surface itself. When nothing is hit within range, this surface is skipped without a
        // report.
        if (!Physics::raycast(origin, surfacePosition - origin, hit, raycastDistance, layerToCheck)) continue;
        attackPosition = hit.point;
        attackNormal = hit.normal;
        if (showDebugPrint) Log::info("Hidden surface {} found", surface->name());
        // Called once for each surface reached, so one search can send several reports, and none
        // at all when no hidden surface is near.
        checkSurface();
    }

    checkMaterialsZonesToExtract();
}

void searchMeleeSurfaceSystem::checkSurface()
{
    // Nothing is reported, and no surface event fires, unless a weapon attack system is linked and
    // active.
    if (!searchSurfaceEnabled || !mainGrabbedObjectMeleeAttackSystem ||
        !mainGrabbedObjectMeleeAttackSystem->grabbedObjectMeleeAttackActive)
        return;

    // The air name stands until an enabled marker replaces it.
    std::string surfaceName = surfaceInfoOnMeleeAttackNameForSwingOnAir;
    bool surfaceLocated = true;

    if (lastSurfaceDetected) {
        if (const auto marker = lastSurfaceDetected->getComponent<meleeAttackSurfaceInfo>()) {
            // A disabled marker still leads to a report, but with `surfaceLocated` false and the
            // air name.
            surfaceLocated = false;
            if (marker->isSurfaceEnabled()) {
                surfaceName = marker->surfaceName;
                const auto weapon = mainGrabbedObjectMeleeAttackSystem->currentMeleeWeapon;
                // Events for the weapon are sent without asking which names it includes, unlike
                // those for the surface below.
                if (marker->useRemoteEventOnWeapon && weapon) {
                    if (const auto weaponEvents = weapon->getComponent<remoteEventSystem>())
                        for (const auto& eventName : marker->remoteEventOnWeaponNameList)
                            weaponEvents->callRemoteEvent(eventName);
                }
                // Both sides must agree here: the weapon and the marker each have a flag, and a
                // name is sent only if the weapon includes it.
                if (weapon && weapon->useRemoteEventOnSurfacesDetected && marker->useRemoteEvent) {
                    if (const auto surfaceEvents = lastSurfaceDetected->getComponent<remoteEventSystem>())
                        for (const auto& eventName : marker->remoteEventNameList)
                            if (weapon->isRemoteEventIncluded(eventName)) surfaceEvents->callRemoteEvent(eventName);
                }
                marker->checkEventOnSurfaceDetected();
                surfaceLocated = true;
            }
        } else {
            // A part of a character or vehicle speaks through its owner's marker.
            const Ref<SceneObject> owner = applyDamage::getCharacterOrVehicle(lastSurfaceDetected);
            // An object with neither a marker nor a character or vehicle as owner ends the search
            // silently. An owner without a marker is still reported, under the air name.
            if (!owner) return;
            if (const auto ownerMarker = owner->getComponent<meleeAttackSurfaceInfo>()) {
                // Unlike a disabled marker on the object itself, a disabled one on the owner stops
                // the report altogether.
                if (!ownerMarker->isSurfaceEnabled()) return;
                surfaceName = ownerMarker->surfaceName;
                ownerMarker->checkEventOnSurfaceDetected();
            }
        }
    }

    if (showDebugPrint) Log::info("Surface located {}, named {}", surfaceLocated, surfaceName);
    const bool ignoreBounceEvent = false, ignoreSoundOnSurface = false;
    mainGrabbedObjectMeleeAttackSystem->checkSurfaceFoundOnAttackToProcess(
        surfaceName, surfaceLocated, attackPosition, attackNormal, ignoreBounceEvent, ignoreSoundOnSurface);
}

void searchMeleeSurfaceSystem::checkMaterialsZonesToExtract()
{
    if (!checkForMaterialsZoneToExtract || !playerTransform) return;

    materialsZoneSystemLocatedList.clear();
    const Vec3 characterPosition = playerTransform->position();
    for (const auto& zone : findAllInScene<materialsZoneSystem>()) {
        // Zones are taken in the order the scene search returns them, not nearest first. Once the
        // limit is on, a limit of 0 gathers none. Disabled or distant zones use up no place, but
        // empty ones do: with a limit of 2 and two empty zones gathered first, a full third one is
        // not tried.
        if (useMaxMaterialZonesToExtractAtSameTime &&
            materialsZoneSystemLocatedList.size() >= maxMaterialZonesToExtractAtSameTime)
            break;
        if (!zone->materialsZoneEnabled) continue;
        if (Vec3::distance(characterPosition, zone->transform()->position()) < maxDetectionDistanceToExtract)
            materialsZoneSystemLocatedList.add(zone);
    }

    for (const auto& zone : materialsZoneSystemLocatedList) {
        if (!zone->canBeExtractedByExternalElementsEnabled || zone->materialsZoneEmpty) continue;
        zone->checkMaterialZoneToExtractExternally();
        // The zone loses its full state right after giving up its materials.
        zone->setMaterialsZoneFullState(false);
    }
}

}
