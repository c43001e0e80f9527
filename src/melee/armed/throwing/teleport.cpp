/*
 * Takes the character to its thrown weapon by means of the teleport ability. The input handler
 * checks that a teleport is allowed, activateTeleport settles the destination and starts the
 * ability, and a routine then watches the distance until arrival, a timeout or the ability's own
 * end. teleportPosition carries the destination between them, with the zero vector meaning that
 * none has been chosen.
 */
#include "abilities/teleport/playerTeleportSystem.h"
#include "melee/armed/throwing/meleeCombatThrowReturnWeaponSystem.h"
#include "melee/surfaces/meleeAttackSurfaceInfo.h"

namespace Torvane {

namespace {

/// Seconds that the character may spend near the destination without reaching it before the teleport gives up.
constexpr float maxTimeNearDestination = 0.5f;

}

void meleeCombatThrowReturnWeaponSystem::inputActivateTeleport()
{
    const grabbedObjectMeleeAttackSystem* combat = mainGrabbedObjectMeleeAttackSystem.get();
    // These conditions belong to the input; activateTeleport does not repeat them, so code that
    // calls it directly gets none of these tests.
    if (!combat || !combat->grabbedObjectMeleeAttackActive || !combat->canUseWeaponsInput() || !objectThrown) return;
    if (combat->blockActive || combat->attackInProcess || !teleportPlayerOnThrowEnabled) return;
    activateTeleport();
}

void meleeCombatThrowReturnWeaponSystem::activateTeleport()
{
    stopTeleportCoroutine();
    if (!mainPlayerTeleportSystem) {
        Log::warning("WARNING: " + object()->name() +
                     " has no teleport ability to reach its thrown weapon; assign mainPlayerTeleportSystem");
        return;
    }
    if (!currentGrabbedObjectTransform) return;

    const Ref<SceneObject> surface = surfaceDetecetedOnObjectThrown;
    const Ref<meleeAttackSurfaceInfo> surfaceInfo = surface ? surface->getComponent<meleeAttackSurfaceInfo>() : nullptr;
    // The surface may give a point, a distance offset, both or neither; without a point the
    // weapon's own position is used below.
    if (surfaceInfo) {
        if (surfaceInfo->useOffsetTransformOnWeaponThrow && surfaceInfo->offsetTransformOnWeaponThrow)
            teleportPosition = surfaceInfo->offsetTransformOnWeaponThrow->position();
        if (surfaceInfo->useOffsetDistanceOnWeaponThrow)
            teleportDistanceOffset = surfaceInfo->offsetDistanceOnWeaponThrow;
    }
    if (teleportPosition == Vec3::zero) teleportPosition = currentGrabbedObjectTransform->position();

    mainPlayerTeleportSystem->teleportPlayer(character()->transform(), teleportPosition, false, true,
                                             cameraFovOnTeleport, cameraFovOnTeleportSpeed, teleportSpeed, true,
                                             teleportInstantlyToPosition, true, useSmoothCameraFollowStateOnTeleport,
                                             smoothCameraFollowDuration, teleportDistanceOffset);
    // The ability is started first, because the routine's loop runs only while a teleport is in
    // process. The offset has been handed over by then and is reset, so that it does not carry
    // over to the next teleport.
    restart(teleportCoroutine, teleportRoutine());
    teleportDistanceOffset = 0;
}

Routine meleeCombatThrowReturnWeaponSystem::teleportRoutine()
{
    eventOnStartTeleport();
    teleportInProcess = true;
    const Vec3 destination = teleportPosition == Vec3::zero && currentGrabbedObjectTransform
                                 ? currentGrabbedObjectTransform->position()
                                 : teleportPosition;
    // The destination is kept in a local copy and cleared here, so that the next teleport chooses
    // afresh.
    teleportPosition = Vec3::zero;
    const Ref<Transform> body = character()->transform();

    float timeNear = -1;  ///< When the character first came near; -1: not yet.
    bool arrived = false;
    while (mainPlayerTeleportSystem && mainPlayerTeleportSystem->isTeleportInProcess()) {
        co_await Wait::nextFrame();
        const float distance = Vec3::distance(destination, body->position());
        // With a stop distance of 2, the clock starts below 3 units and the character arrives
        // below 2. Still between the two after 0.5 s, it is stopped there; moving away again does
        // not reset the clock.
        if (timeNear < 0 && distance < minDistanceToStopTeleport + 1) timeNear = Time::now();
        if (timeNear >= 0 && Time::now() > timeNear + maxTimeNearDestination) {
            if (showDebugPrint) Log::info("too much time without moving");
            break;
        }
        if (distance < minDistanceToStopTeleport) {
            arrived = true;
            break;
        }
    }
    // Ended for any reason, the ability lets go of the character.
    if (mainPlayerTeleportSystem) mainPlayerTeleportSystem->resumeIfTeleportActive();
    if (showDebugPrint) Log::info(arrived ? "teleport to the weapon arrived" : "teleport to the weapon ended");

    teleportInProcess = false;
    // This happens however the teleport ended; arrived only changes the log.
    if (grabMeleeWeaponOnTeleportPositionReached) inputThrowOrReturnObject();
    eventOnEndTeleport();
}

}
