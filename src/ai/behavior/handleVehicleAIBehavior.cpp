/*
 * Walks a character to the nearest reachable vehicle without a driver, seats it, and gets it out
 * once the vehicle stops following its target. activateAIBehavior starts a routine that repeats
 * updateSystem, and characterOnVehicle, searchingVehicle and currentVehicleToGet carry the stage
 * from one pass to the next. The navigation manager does the walking. Flags changed on the
 * objectives brain when the walk begins are put back when it ends.
 */
#include "ai/behavior/handleVehicleAIBehavior.h"

#include "ai/brain/findObjectivesSystem.h"
#include "ai/navigation/AINavMesh.h"
#include "core/utilities/TVN_Utils.h"
#include "vehicles/ai/vehicleAINavMesh.h"
#include "vehicles/manager/vehicleHUDManager.h"
#include "vehicles/seats/IKDrivingSystem.h"
#include "vehicles/seats/TVNSimpleRiderSystem.h"

namespace Torvane {

namespace {

/// Seconds after the scene starts before a character set to start searching looks for a vehicle.
constexpr float delayedStart = 0.3f;

// One free vehicle found by a search; the name serves the debug log alone.
struct vehicleCandidate {
    Ref<Transform> vehicle;
    std::string name;
    float distance = 0;
};

}

void handleVehicleAIBehavior::onStart()
{
    if (searchVehicleEnabled && startGameSearchingForVehicle) restart(delayedStartRoutine, startSearchAfterDelay());
}

Routine handleVehicleAIBehavior::startSearchAfterDelay()
{
    co_await Wait::seconds(delayedStart);
    activateAIBehavior();
}

void handleVehicleAIBehavior::activateAIBehavior()
{
    if (!searchVehicleEnabled) return;
    // Taken from the brain, so a character already seated does not start a search.
    characterOnVehicle = mainFindObjectivesSystem->characterOnVehicle;
    // Each activation starts a routine of its own, beside any still running; the handle, written before the first
    // step runs, names the newest, which is the one a stop ends.
    updateRoutine = {};
    restart(updateRoutine, updateSystemCoroutine());
}

void handleVehicleAIBehavior::deactivateAIBehavior()
{
    if (searchVehicleEnabled) stopUpdateRoutine();
}

void handleVehicleAIBehavior::stopUpdateRoutine()
{
    if (updateRoutine) stopRoutine(updateRoutine);
}

void handleVehicleAIBehavior::getOffFromVehicle()
{
    mainFindObjectivesSystem->getOffFromVehicle();
}

Routine handleVehicleAIBehavior::updateSystemCoroutine()
{
    while (true) {
        updateSystem();
        // Counted in real time, so the passes go on while game time is slowed or stopped.
        co_await Wait::realSeconds(0.0001f);
    }
}

void handleVehicleAIBehavior::updateSystem()
{
    // A search that succeeds sets searchingVehicle, so the distance test below runs in the same
    // pass and a character already close enough boards at once.
    if (!characterOnVehicle && !searchingVehicle) checkToFindVehicle();

    auto& brain = *mainFindObjectivesSystem;
    if (searchingVehicle) {
        if (currentVehicleToGet) {
            const float distance =
                TVN_Utils::distance(currentVehicleToGet->position(), mainAINavmeshManager->transform()->position());
            // Still walking: the next pass measures again.
            if (distance > minDistanceToGetOnCurrentVehicle) return;
            if (showDebugPrint) Log::info("picking vehicle {}", currentVehicleToGet->object()->name());
            // Vehicles carry their manager on the object itself, while a mount's rider system may
            // sit on a child.
            if (const auto hub = currentVehicleToGet->object()->getComponent<vehicleHUDManager>()) {
                if (hub->IKDrivingManager) {
                    if (showDebugPrint) Log::info("sending character to vehicle");
                    hub->IKDrivingManager->setDriverExternally(brain.object());
                }
                mainAINavmeshManager->removeTarget();
            } else if (const auto mount =
                           currentVehicleToGet->object()->getComponentInChildren<TVNSimpleRiderSystem>()) {
                if (showDebugPrint) Log::info("sending character to vehicle");
                mount->setDriverExternally(brain.object());
            }
        }
        // Reached, or gone on the way: either way the walk ends as if the vehicle had been boarded.
        characterOnVehicle = true;

        brain.searchingObject = false;
        searchingVehicle = false;
        currentVehicleToGet = nullptr;
        // Raised just for the reset below and lowered straight after it.
        brain.ignoreVisionRangeActive = true;
        brain.resetAITargets();
        brain.ignoreVisionRangeActive = false;
        brain.wanderEnabled = brain.originalWanderEnabled;
        if (showDebugPrint) Log::info("vehicle picked, resuming state on AI");
        // Ending the routine here also ends the watch for getting off, until the behavior is
        // activated again.
        if (stopBehaviorUpdateOnVehicleReached) stopUpdateRoutine();
    }

    // Stays false for mounts, which have no vehicle navigation recorded, so they are not left
    // automatically here.
    if (characterOnVehicle && currentVehicleAINavmeshLocated && currentVehicleAINavMesh) {
        // Waits for following to begin and then end. A vehicle that has not yet been given a
        // target therefore does not put its new driver out.
        if (currentVehicleAINavMesh->followingTarget) {
            followingTargetPreviously = true;
        } else if (followingTargetPreviously) {
            brain.getOffFromVehicle();
            if (stopBehaviorUpdateOnGetOffFromVehicle) stopUpdateRoutine();
            // If the routine is still running, its next pass may look for a vehicle again.
            characterOnVehicle = false;
        }
    }
}

void handleVehicleAIBehavior::checkToFindVehicle()
{
    auto& brain = *mainFindObjectivesSystem;
    // The character may have been seated by something other than this search.
    if (brain.characterOnVehicle) {
        characterOnVehicle = true;
        return;
    }
    // Leaves the routine running, so the search is tried again on later passes once the enemy is
    // no longer spotted.
    if (ignoreCheckVehicleIfTargetToAttackFound && brain.onSpotted) return;
    characterOnVehicle = false;

    const auto from = AITransform ? AITransform : brain.transform();
    const Vec3 position = from->position();
    std::vector<vehicleCandidate> candidates;
    const auto consider = [&](Ref<Transform> vehicle, const std::string& name) {
        const float distance = TVN_Utils::distance(vehicle->position(), position);
        if (!useMaxDistanceToGetVehicle || distance <= maxDistanceToGetVehicle)
            candidates.push_back({vehicle, name, distance});
    };
    for (const auto& hub : findAllInScene<vehicleHUDManager>())
        if (!hub->getCurrentDriver()) consider(hub->transform(), hub->vehicleName);
    for (const auto& mount : findAllInScene<TVNSimpleRiderSystem>())
        if (!mount->getCurrentDriver()) consider(mount->transform(), mount->vehicleName);

    if (candidates.empty()) {
        if (showDebugPrint) Log::info("no vehicles detected");
        if (showDebugPrint) Log::info("no vehicles found");
    } else {
        // Nearest first, so the first one with a path is the nearest reachable. With vehicles at
        // 8, 15 and 40 m and no path to the first, the one at 15 m is taken and the last is never
        // tested.
        std::sort(candidates.begin(), candidates.end(),
                  [](const vehicleCandidate& a, const vehicleCandidate& b) { return a.distance < b.distance; });
        if (showDebugPrint) Log::info("vehicles found on scene {}", candidates.size());
        for (const auto& candidate : candidates) {
            if (showDebugPrint) Log::info("checking if vehicle with name {} can be used", candidate.name);
            if (!mainAINavmeshManager->updateCurrentNavMeshPath(candidate.vehicle->position())) continue;

            brain.setDrawOrHolsterWeaponState(false);
            brain.searchingObject = true;
            // Keeps wandering from competing with the walk; boarding restores the original
            // setting.
            brain.wanderEnabled = false;
            currentVehicleToGet = candidate.vehicle;
            // Cleared first, so that a mount does not inherit the navigation of an earlier
            // vehicle.
            currentVehicleAINavMesh = nullptr;
            currentVehicleAINavmeshLocated = false;
            if (const auto hub = candidate.vehicle->object()->getComponent<vehicleHUDManager>()) {
                currentVehicleAINavMesh = hub->mainVehicleAINavMesh;
                currentVehicleAINavmeshLocated = currentVehicleAINavMesh != nullptr;
            }
            mainAINavmeshManager->setTarget(candidate.vehicle);
            const bool isFriendly = false, isObject = true;
            mainAINavmeshManager->setTargetType(isFriendly, isObject);
            // Left over from an earlier ride, this would make the character get off as soon as it
            // boards.
            followingTargetPreviously = false;
            mainAINavmeshManager->lookAtTaget(false);
            if (showDebugPrint) Log::info("vehicle to use located, setting searching vehicle state on AI");
            searchingVehicle = true;
            return;
        }
    }

    // Reached both when no candidate was found and when none had a path. The routine stops, so
    // nothing more is searched until the next activation.
    if (showDebugPrint) Log::info("vehicles found can't be reached, cancelling search");
    stopUpdateRoutine();
    if (useEventOnNoVehicleToPickFromScene) eventOnNoVehicleToPickFromScene();
}

}
