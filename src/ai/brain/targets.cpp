/*
 * Keeps the enemy list of one AI and takes its current target from first sight to chase and
 * release. closestTarget is the recurring step: it picks the nearest enemy, drops it if it no
 * longer counts, watches it until it is spotted and then sets the legs in motion. enemies and
 * enemyInfoList are parallel, one index naming one enemy in both, so they must change together.
 * targetAdquired raises onSpotted and removeTargetInfo lowers it, while currentEnemyInfoStored
 * tells whether the current target has been set up, so that one-time steps are not repeated each
 * call.
 */
#include "ai/behavior/AIBehaviorInfo.h"
#include "ai/brain/findObjectivesSystem.h"
#include "ai/factions/characterFactionManager.h"
#include "ai/navigation/AINavMesh.h"
#include "ai/navigation/AIViewTriggerSystem.h"
#include "ai/patrols/AIPatrolSystem.h"
#include "character/controller/playerController.h"
#include "damage/applying/applyDamage.h"
#include "damage/health/healthManagement.h"
#include "vehicles/manager/vehicleHUDManager.h"

namespace Torvane {

namespace {

int indexOfRecord(const List<Shared<findObjectivesSystem::enemyInfo>>& records, Ref<SceneObject> enemy)
{
    for (int i = 0; i < records.size(); i++)
        if (records[i] && records[i]->enemyObject == enemy) return i;
    return -1;
}

}

// Takes a used record from spareEnemyInfo before making a new one, so that enemies coming and
// going do not cost an allocation each time.
Shared<findObjectivesSystem::enemyInfo> findObjectivesSystem::newEnemyInfo()
{
    if (spareEnemyInfo.empty()) {
        auto record = makeShared<enemyInfo>();
        record->vehicleParts.reserve(expectedVehicleParts);
        return record;
    }
    const Shared<enemyInfo> record = spareEnemyInfo.takeLast();
    // A fresh record, but with the memory of the old one's name and parts.
    std::string name = std::move(record->Name);
    List<Ref<SceneObject>> parts = std::move(record->vehicleParts);
    *record = enemyInfo{};
    // What was moved out still holds the old enemy's name and parts; both are emptied before they
    // go back, so only their storage is used again.
    name.clear();
    parts.clear();
    record->Name = std::move(name);
    record->vehicleParts = std::move(parts);
    return record;
}

/// Only a record that nothing else holds, as the current target's may still be.
void findObjectivesSystem::keepEnemyInfo(const Shared<enemyInfo>& record)
{
    // The caller's own reference is the one owner allowed, so a record must be taken off
    // enemyInfoList before it is offered here.
    if (record && record.ownerCount() == 1) spareEnemyInfo.add(record);
}

// Lists an enemy under its root, the character or vehicle that the given object belongs to. A limb
// and its body thus make one entry, and repeated calls change nothing.
void findObjectivesSystem::addEnemy(Ref<SceneObject> enemyToAdd)
{
    if (!enemyToAdd || enemies.contains(enemyToAdd)) return;
    enemiesOutOfSight.remove(enemyToAdd);

    // Must be asked before the entry is added: the event marks the step from no enemies to the
    // first one.
    if (enemies.empty() && useEventOnAnyTargetDetected) eventOnAnyTargetDetected();

    Ref<SceneObject> root = applyDamage::getCharacterOrVehicle(enemyToAdd);
    // Something that is part of neither a character nor a vehicle is its own root, and ends up as
    // the other type.
    if (!root) {
        root = enemyToAdd;
    } else if (enemies.contains(root)) {
        // Another piece of a listed root only joins its parts. removeEnemy counts them down again,
        // so a vehicle stays listed while a piece of it is in view.
        const int index = indexOfRecord(enemyInfoList, root);
        if (index >= 0 && !enemyInfoList[index]->vehicleParts.contains(enemyToAdd))
            enemyInfoList[index]->vehicleParts.add(enemyToAdd);
        return;
    }

    const Shared<enemyInfo> record = newEnemyInfo();
    record->enemyObject = root;
    record->enemyTransform = root->transform();
    record->Name = root->name();
    record->enemeyHealthManagement = applyDamage::getHealthManagement(root);
    record->placeToShoot = applyDamage::getPlaceToShoot(root);
    record->isCharacter = applyDamage::isCharacter(root);
    record->isVehicle = applyDamage::isVehicle(root);
    record->isOtherType = !record->isCharacter && !record->isVehicle;
    // The time out of sight is counted from now, so a newly listed enemy has the full time before
    // it can be given up.
    record->lastTimeEnemyVisible = Time::now();
    if (record->isVehicle) record->vehicleParts.add(enemyToAdd);
    if (record->isCharacter) {
        record->enemyPlayerController = applyDamage::getPlayerControllerComponent(root);
        if (record->enemyPlayerController) {
            // The radius is kept for applyTargetExtraDistances, which keeps the AI further away
            // from bulky characters.
            record->characterRadius = record->enemyPlayerController->characterRadius;
            if (addAndRemoveEnemyAroundToDetectedPlayers)
                applyDamage::sendCharacterAroundToAdd(root, AITransform, sendCharacterAroundToAddName);
        }
    }
    // Both lists grow in the same step, which keeps their indexes matched.
    enemies.add(root);
    enemyInfoList.add(record);

    // Unlike enemies, this list is not shortened by removeEnemy, so checkCharacterFaction still
    // knows him when he comes back.
    if (!fullEnemyList.contains(root)) fullEnemyList.add(root);

    // A partner who has become an enemy can no longer be followed, nor ridden with.
    if (partnerFound && partner && fullEnemyList.contains(partner)) {
        removePartner();
        getOffFromVehicle();
    }
}

// Accepts a root or one of its parts. A root goes at once with all its parts, while a vehicle's
// part only takes itself off until none is left.
void findObjectivesSystem::removeEnemy(Ref<SceneObject> enemyToRemove)
{
    const int index = indexOfRecord(enemyInfoList, enemyToRemove);
    if (index >= 0) {
        const Shared<enemyInfo> record = enemyInfoList[index];
        if (factionManager) factionManager->removeDetectedEnemyFromFaction(enemyToRemove);
        if (addAndRemoveEnemyAroundToDetectedPlayers && record->isCharacter && record->enemyPlayerController)
            applyDamage::sendCharacterAroundToRemove(record->enemyObject, AITransform, sendCharacterAroundToRemoveName);
        enemies.remove(enemyToRemove);
        enemyInfoList.removeAt(index);
        // Comes after removeAt, since keepEnemyInfo takes only a record that the list no longer
        // holds.
        keepEnemyInfo(record);
        return;
    }

    const Ref<SceneObject> root = enemyToRemove ? applyDamage::getCharacterOrVehicle(enemyToRemove) : nullptr;
    if (!root) return;
    const int rootIndex = indexOfRecord(enemyInfoList, root);
    if (rootIndex < 0) return;
    const Shared<enemyInfo> record = enemyInfoList[rootIndex];
    if (record->isVehicle) {
        if (!record->vehicleParts.remove(enemyToRemove)) return;
        // With body and door of a car in view, the door leaving keeps the car listed; when the
        // body leaves too, the entry goes.
        if (!record->vehicleParts.empty()) return;
        if (factionManager) factionManager->removeDetectedEnemyFromFaction(root);
        enemies.remove(root);
        enemyInfoList.removeAt(rootIndex);
        keepEnemyInfo(record);
        return;
    }
    if (addAndRemoveEnemyAroundToDetectedPlayers && record->isCharacter && record->enemyPlayerController)
        applyDamage::sendCharacterAroundToRemove(record->enemyObject, AITransform, sendCharacterAroundToRemoveName);
}

void findObjectivesSystem::removeNotEnemy(Ref<SceneObject> notEnemy)
{
    notEnemies.remove(notEnemy);
}

// One step of the targeting, each stage ending the call if the next has nothing to work on. A
// target dropped here is replaced in the next call at the earliest.
void findObjectivesSystem::closestTarget()
{
    lookForEnemiesOutOfSight();
    // Counted after the search for lost enemies, which may have added some.
    currentEnemiesCount = enemies.size();

    if (currentEnemiesCount == 0) return forgetTargetsWhenNoneLeft();
    if (!findClosestEnemy()) return;
    takeClosestEnemyAsTarget();
    if (dropTargetThatNoLongerCounts()) return;
    // Runs once per target while it is watched, as watchTargetUntilSpotted then marks it as set
    // up. targetAdquired clears the mark again, so the chase below is ordered once after spotting.
    if (!currentEnemyInfoStored) applyTargetExtraDistances();
    if (!onSpotted && watchTargetUntilSpotted()) return;
    if (!currentEnemyInfoStored) chaseOrAvoidTarget();
}

/// With no enemy left, a target still chased or fled from is let go of, and a run away from a place ends once far
/// enough from it.
void findObjectivesSystem::forgetTargetsWhenNoneLeft()
{
    if (onSpotted || runningAway) {
        removeTargetInfo();
        return;
    }
    previousEnemy = nullptr;
    previousEnemyAssigned = false;
    // Fleeing from a noise has no enemy to forget, so distance ends it: with a limit of 23, the AI
    // stops once it is 24 from where it began.
    if (runningAwayFromPosition && Vec3::distance(AITransform->position(), lastPositionBeforeRunningAwayFromPosition) >
                                       distanceFromRunningAwayPosition) {
        removeTargetInfo();
        runningAwayFromPosition = false;
        // The legs would otherwise run from whatever they are given next.
        AINavMeshManager->runFromTarget = false;
        if (showDebugPrint) Log::info("finishing running away from position state ");
    }
}

/// The nearest enemy, passing over entries that were destroyed. False when none has a record to go with it.
bool findObjectivesSystem::findClosestEnemy()
{
    currentPosition = AITransform->position();
    // The comparison is strict, so an enemy at longDistance or beyond is not chosen. In a tie the
    // earlier entry stays: distances of 12, 7 and 7 give index 1.
    minimumDistance = longDistance;
    currentTargetIndex = -1;
    for (int i = 0; i < currentEnemiesCount; i++) {
        if (!enemies[i]) {
            // The entry that moves into this place is looked at next frame.
            enemies.removeAt(i);
            // The record at the same index goes as well, or every later enemy would be paired with
            // the wrong record.
            if (i < enemyInfoList.size()) enemyInfoList.removeAt(i);
            currentEnemiesCount = enemies.size();
            i = 0;
            continue;
        }
        currentDistance = Vec3::distance(currentPosition, enemies[i]->transform()->position());
        if (currentDistance < minimumDistance) {
            minimumDistance = currentDistance;
            currentTargetIndex = i;
        }
    }

    // The second half guards takeClosestEnemyAsTarget, which reads enemyInfoList at this index
    // without a test.
    return currentTargetIndex >= 0 && currentTargetIndex < enemyInfoList.size();
}

void findObjectivesSystem::takeClosestEnemyAsTarget()
{
    targetToAttack = enemies[currentTargetIndex];
    // A new target has to be set up again. onSpotted is left as it is, so an AI already fighting
    // turns on a nearer enemy without having to spot it first.
    if (targetToAttack != previousEnemy) {
        previousEnemy = targetToAttack;
        previousEnemyAssigned = true;
        currentEnemyInfoStored = false;
        lastTimeEnemyVisible = enemyInfoList[currentTargetIndex]->lastTimeEnemyVisible;
    }

    // placeToShoot is tested as well because resetCheckThreatValues empties it when a watch on a
    // suspect ends.
    if (!currentEnemyInfoStored || !placeToShoot) {
        // The record that this one replaces may have left the list while it was the current one; it is kept then.
        const Shared<enemyInfo> previous = std::exchange(currentEnemyInfo, enemyInfoList[currentTargetIndex]);
        // A record still on the list belongs to a living entry and must not be handed out again.
        if (previous && previous != currentEnemyInfo && !enemyInfoList.contains(previous)) keepEnemyInfo(previous);
        currentEnemyTransform = currentEnemyInfo->enemyTransform;
        placeToShoot = currentEnemyInfo->placeToShoot;
    }
}

/// A dead target, a character who now drives (his vehicle is the target then, if spotted) and a vehicle nobody
/// drives are taken off the list. True when the target was dropped.
bool findObjectivesSystem::dropTargetThatNoLongerCounts()
{
    // Read anew in each call, as watchTargetUntilSpotted measures angle and distance with it.
    currentEnemyPosition = targetToAttack->transform()->position();
    if (currentEnemyInfo->enemeyHealthManagement &&
        currentEnemyInfo->enemeyHealthManagement->checkIfDeadWithHealthManagement()) {
        removeEnemy(targetToAttack);
        return true;
    }

    if (!currentEnemyInfoStored) {
        targetIsCharacter = currentEnemyInfo->isCharacter;
        targetIsVehicle = currentEnemyInfo->isVehicle;
        targetIsOtherType = currentEnemyInfo->isOtherType;
        if (targetIsCharacter) currentPlayerController = currentEnemyInfo->enemyPlayerController;
        // The health component is taken as a vehicle manager. If it is none, the member is empty
        // and the check on vehicles below drops the target.
        if (targetIsVehicle) currentVehicleToAttack = currentEnemyInfo->enemeyHealthManagement.as<vehicleHUDManager>();
    }

    if (targetIsCharacter && currentPlayerController && currentPlayerController->driving) {
        const Ref<SceneObject> driver = targetToAttack;
        removeEnemy(driver);
        // The vehicle goes through checkTriggerInfo as if it had just come into view, so the
        // filters and the faction test apply to it. An AI that has not spotted the driver does not
        // get this hint.
        if (onSpotted) {
            const Ref<SceneObject> vehicle = currentPlayerController->currentVehicle;
            const auto hub = vehicle ? vehicle->getComponent<vehicleHUDManager>() : nullptr;
            if (vehicle && !enemies.contains(vehicle) && hub) checkTriggerInfo(hub->getVehicleCollider(), true);
        }
        return true;
    }

    if (targetIsVehicle && (!currentVehicleToAttack || !currentVehicleToAttack->isBeingDriven)) {
        removeEnemy(targetToAttack);
        return true;
    }

    return false;
}

/// Until the target is spotted: whether it is seen, inside the vision cone or close enough, and given up once out of
/// sight too long. True when this frame's look is over, and the chase must wait.
bool findObjectivesSystem::watchTargetUntilSpotted()
{
    // An alert counts as sight, whatever the ray says.
    seeingCurrentTarget =
        (checkRaycastToViewTarget ? checkIfTargetIsPhysicallyVisible(targetToAttack, false) : true) || enemyAlertActive;

    if (seeingCurrentTarget) {
        lastTimeEnemyVisible = Time::now();
        targetDirection = currentEnemyPosition - currentPosition;
        const Vec3 forward = AITransform->forward();
        float angle = 0;
        // Standing at the same point as the target gives no direction to measure. The angle then
        // stays 0, which counts as straight ahead.
        if (forward.length() * targetDirection.length() >= 1e-15f) angle = Vec3::angle(forward, targetDirection);
        // visionRange is the full width of the cone: with 120 degrees, a target 59 degrees off is
        // inside and one at 60 is not.
        const bool insideCone = !useVisionRange || angle < visionRange / 2;

        // Uses the controller without a test, so it may be called only where
        // currentPlayerController is known to be set.
        const auto canBeSeen = [&] {
            AICanSeeCurrentTarget = currentPlayerController->isCharacterVisibleToAI() || canSeeHiddenTargets
                                        ? true
                                        : canSeeTargetsOnStealthMode;
            return AICanSeeCurrentTarget;
        };

        if (insideCone || hasBeenAttacked || enemyAlertActive || ignoreVisionRangeActive) {
            // Something without a controller cannot hide and is acquired at once. A character is
            // left alone while a suspect is still watched as hidden, unless an attack or an alert
            // overrides that.
            if (!currentPlayerController) {
                targetAdquired();
            } else if ((possibleThreatDetected && checkingThreatVisible) || !possibleThreatDetected ||
                       hasBeenAttacked || enemyAlertActive) {
                if (canBeSeen()) {
                    hasBeenAttacked = false;
                    enemyAlertActive = false;
                    targetAdquired();
                }
            }
        } else if (Vec3::distance(currentEnemyPosition, currentPosition) < minDistanceToAdquireTarget) {
            // Outside the cone, closeness alone can be enough: with a minimum of 3, a target 2
            // units behind the AI is noticed. Stealth can still hide a character, depending on the
            // settings.
            if (!currentPlayerController) {
                targetAdquired();
            } else {
                const bool seen = canBeSeen();
                AICanDetectCurrentTarget =
                    currentPlayerController->isCharacterInStealthMode() ? canSeeTargetsOnStealthMode : true;
                if (seen || (allowDetectionWhenTooCloseEvenNotVisible && AICanDetectCurrentTarget)) targetAdquired();
            }
        }
    } else if (useMaxTimeToLoseTargetIfNotVisible && lastTimeEnemyVisible > 0 &&
               Time::now() > lastTimeEnemyVisible + maxTimeToLoseTargetIfNotVisible) {
        // It may still stand in the view trigger, which would not tell of it again.
        if (!targetIsVehicle) enemiesOutOfSight.addOnce(targetToAttack);
        // With a limit of 5 seconds and the last sight at second 50, this happens in the first
        // call after 55. lookForEnemiesOutOfSight lists a non-vehicle again once a ray reaches it.
        removeEnemy(targetToAttack);
        lastTimeEnemyVisible = 0;
        return true;
    }

    if (!onSpotted) {
        // Marks the watched target as set up, so that its distances are not applied again in each
        // call before it is spotted.
        currentEnemyInfoStored = true;
        return true;
    }
    return false;
}

/// Spotted at last: the legs go after the target, or run from it.
void findObjectivesSystem::chaseOrAvoidTarget()
{
    if (avoidEnemies) {
        AINavMeshManager->avoidTarget(currentEnemyTransform);
        AINavMeshManager->runFromTarget = true;
        runningAway = true;
        if (useEventOnSpotted) eventOnSpotted();
    } else {
        // Spotted while still fleeing a noise: the chase goes at the target, not away from it.
        AINavMeshManager->runFromTarget = false;
        AINavMeshManager->setTarget(currentEnemyTransform);
        const bool isFriendly = false, isObject = false;
        AINavMeshManager->setTargetType(isFriendly, isObject);
    }
    AINavMeshManager->patrolling = false;
    // The rounds wait while it fights; otherwise the next waypoint would take the legs off the target.
    // Resuming releases them.
    if (AIPatrolManagerLocated) AINavMeshManager->patrollingPaused = true;
    // The order has been given; until the target changes or is acquired anew, it is not repeated.
    currentEnemyInfoStored = true;
}

// Widens the distance kept from the target by its size. The brain and the navigation must get the
// same value, or one would think it close enough while the other still walks.
void findObjectivesSystem::applyTargetExtraDistances()
{
    if (targetIsCharacter || targetIsOtherType) {
        const float radius = currentEnemyInfo->characterRadius;
        if (radius > 0) {
            setExtraMinDistanceState(true, radius);
            AINavMeshManager->setExtraMinDistanceState(true, radius);
        } else {
            setExtraMinDistanceState(false, 0);
            AINavMeshManager->setExtraMinDistanceState(false, 0);
        }
        return;
    }
    if (!targetIsVehicle || !currentVehicleToAttack) return;

    const float vehicleRadius = currentVehicleToAttack->vehicleRadius;
    const bool atRange = attackType == AIAttackType::weapons || attackType == AIAttackType::powers;
    // A vehicle of radius 4 adds 4 for weapons and powers, but only 2 for other attacks, which
    // have to get nearer.
    const float extra = atRange ? vehicleRadius : vehicleRadius / 2;
    setExtraMinDistanceState(true, extra);
    AINavMeshManager->setExtraMinDistanceState(true, extra);
    // The reach of an attack may not be shorter than the distance at which the legs halt: with a
    // halt at 3 and close combat at 2, the latter becomes 3.1. Melee follows the same rule.
    if (minDistanceToCloseCombat < AINavMeshManager->minDistanceToEnemy)
        minDistanceToCloseCombat = AINavMeshManager->minDistanceToEnemy + 0.1f;
    if (minDistanceToMelee < AINavMeshManager->minDistanceToEnemy)
        minDistanceToMelee = AINavMeshManager->minDistanceToEnemy + 0.1f;
}

// Switches from watching to fighting. It only raises the state and its alarms; the legs are sent
// off by chaseOrAvoidTarget, later in closestTarget.
void findObjectivesSystem::targetAdquired()
{
    if (showDebugPrint) Log::info("Target acquired");

    // A return to regular activity may still be waiting from the last fight, and would take the
    // legs off the new target.
    stopResumeRegularActivityRoutine();
    resetVerticalCameraRotationActive = false;
    onSpotted = true;
    if (useEventOnSpotted) eventOnSpotted();

    // The view grows to hold the target: at a distance of 12 with 5 extra it becomes 17, and an
    // avoiding AI with a minimum run of 8 gets 25.
    float radius =
        (targetToAttack ? Vec3::distance(targetToAttack->transform()->position(), AITransform->position()) : 0) +
        extraFieldOfViewRadiusOnSpot;
    if (avoidEnemies) radius += AINavMeshManager->minDistanceToRunFromTarget;
    if (fovTrigger) fovTrigger->setRadius(radius);
    currentFovRadius = radius;

    // A pending routine would switch the view trigger on again in the middle of the fight, so it
    // is stopped before the trigger is switched off.
    stopEnableViewTriggerRoutine();
    if (mainAIViewTriggerSystem && mainAIViewTriggerSystem->object()->activeSelf())
        mainAIViewTriggerSystem->object()->setActive(false);

    AINavMeshManager->lookAtTaget(true);
    if (factionManager) factionManager->addDetectedEnemyFromFaction(targetToAttack);
    setStateIcon(surprisedCharacterStateName);

    if (alertFactionOnSpotted) alertAIFactionFromTargetToAttack(targetToAttack);

    resetCheckingNoiseState();
    // Lets closestTarget order the chase, which it skips for a target already set up.
    currentEnemyInfoStored = false;
    checkIfReturnCompleteActive = false;
    runningAwayFromPosition = false;
    if (pauseMovementWhenCheckingThreats) AINavMeshManager->moveNavMeshPaused = false;
}

// Ends the fight and brings the AI back to what it did before. It forgets the target but leaves
// the enemy lists alone.
void findObjectivesSystem::removeTargetInfo()
{
    if (showDebugPrint) Log::info("remove target info");

    // Has to be read before onSpotted is lowered below: only after a real fight are the return and
    // the camera reset wanted.
    if (onSpotted) {
        checkIfReturnCompleteActive = true;
        resetVerticalCameraRotationActive = true;
    }

    placeToShoot = nullptr;
    targetToAttack = nullptr;
    previousEnemy = nullptr;
    previousEnemyAssigned = false;
    onSpotted = false;
    currentEnemyInfoStored = false;
    lookingAtTargetPosition = false;
    // Starts the grace time in which checkNoisePosition lets noises pass.
    lastTimeSpotted = Time::now();

    if (useEventOnNoEnemies) eventOnNoEnemies();
    forEachAdapter([](AIBehaviorInfo& adapter) { adapter.resetBehaviorStates(); });

    if (fovTrigger) fovTrigger->setRadius(originalFOVRadius);
    currentFovRadius = originalFOVRadius;

    // restart and the stop in targetAdquired work on the same handle, so a new fight within the
    // delay keeps the trigger off.
    restart(enableViewTriggerRoutine, enableViewTriggerAfterDelay());

    AINavMeshManager->removeTarget();
    // An attack from where it stood held the legs; with the fight over nothing else would free them.
    AINavMeshManager->moveNavMeshPaused = false;
    if (avoidEnemies) {
        AINavMeshManager->runFromTarget = false;
        runningAway = false;
    }

    if (useDelayToResumeActivityAfterOnSpottedDisable)
        restart(resumeRegularActivityRoutine, resumeRegularActivityAfterDelay());
    else
        resumeRegularActivity();
}

Routine findObjectivesSystem::enableViewTriggerAfterDelay()
{
    co_await Wait::seconds(delayToEnableViewTriggerAfterTargetLost);
    if (mainAIViewTriggerSystem && !mainAIViewTriggerSystem->object()->activeSelf())
        mainAIViewTriggerSystem->object()->setActive(true);
}

Routine findObjectivesSystem::resumeRegularActivityAfterDelay()
{
    co_await Wait::seconds(delayToResumeActivityAfterOnSpottedDisable);
    resumeRegularActivity();
}

// A partner comes before the patrol. With neither, the legs get no new goal here.
void findObjectivesSystem::resumeRegularActivity()
{
    AINavMeshManager->lookAtTaget(false);
    if (partnerFound && partner) {
        AINavMeshManager->setTarget(partner->transform());
        AINavMeshManager->patrolling = false;
        const bool isFriendly = true, isObject = false;
        AINavMeshManager->setTargetType(isFriendly, isObject);
    } else if (AIPatrolManagerLocated && AIPatrolManager && !AIPatrolManager->paused && !wanderEnabled) {
        AINavMeshManager->patrollingPaused = false;
        // The rounds go on at the nearest waypoint, as the fight may have led far from the one
        // left.
        AIPatrolManager->setClosestWayPoint();
        AIPatrolManager->setReturningToPatrolState(true);
    }
    resetCheckThreatValues();
}

void findObjectivesSystem::checkCharactersAroundAI()
{
    // Walks a copy, so that changes to notEnemies while enemies are being added cannot upset the
    // loop.
    for (const Ref<SceneObject> notEnemy : List(notEnemies))
        if (notEnemy) enemyDetected(notEnemy);
}

// Forgets the object more fully than removeEnemy: without its entry in fullEnemyList, the faction
// decides anew at the next contact.
void findObjectivesSystem::sendSignalToRemoveCharacterAsTarget(Ref<SceneObject> objectToRemove)
{
    removeEnemy(objectToRemove);
    fullEnemyList.remove(objectToRemove);
    enemiesOutOfSight.remove(objectToRemove);
    if (posibleThreat && posibleThreat == objectToRemove) resetCheckThreatValues();
}

void findObjectivesSystem::removeCharacterAsTargetOnSameFaction()
{
    if (factionManager) factionManager->removeCharacterAsTargetOnSameFaction(AIObject ? AIObject : object());
}

void findObjectivesSystem::searchEnemiesAround()
{
    enemies.clear();
    notEnemies.clear();
    enemyInfoList.clear();
    enemiesOutOfSight.clear();
    // With the lists just emptied, this call finds no enemy and so lets go of the old target
    // before the view is searched again.
    closestTarget();
    if (searchEnemiesAroundOnGetUpEnabled) forceFovTriggerToDetectAnythingAround();
}

// fullEnemyList is cleared before the new search; otherwise old enemies would be taken for hostile
// again without asking their faction.
void findObjectivesSystem::resetAITargets()
{
    if (onSpotted || runningAway || !enemies.empty()) removeTargetInfo();
    resetCheckThreatValues();
    clearFullEnemiesList();
    searchEnemiesAround();
}

// Returns -1 without a spotted target, since 0 is a real distance; callers must test for a
// negative value first.
float findObjectivesSystem::getDistanceToTarget() const
{
    if (!onSpotted || !targetToAttack) return -1;
    return Vec3::distance(targetToAttack->transform()->position(), AITransform->position());
}

void findObjectivesSystem::checkIfAIDetectsTargetOnRangeOutOfViewWithProbability(int probablityAmount)
{
    if (!targetToAttack) return;
    const int draw = Random::range(0, 100);
    if (showDebugPrint) Log::info("Obtained probability to detect targets {}  {}", draw, probablityAmount);
    // With an amount of 30, a draw of 29 succeeds and one of 30 does not. Success acquires the
    // target without asking for sight or cone, after closestTarget has brought the choice up to
    // date.
    if (draw < probablityAmount) {
        closestTarget();
        targetAdquired();
    }
}

void findObjectivesSystem::stopResumeRegularActivityRoutine()
{
    stopRoutine(resumeRegularActivityRoutine);
}

void findObjectivesSystem::stopEnableViewTriggerRoutine()
{
    stopRoutine(enableViewTriggerRoutine);
}

}
