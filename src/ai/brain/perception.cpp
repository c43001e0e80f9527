/*
 * Sorts what one AI meets into enemies and others, and gathers the hints that lead it to a target:
 * view contacts, sight rays, shots, noises and suspects under watch. Contacts run through
 * checkTriggerInfo, which asks checkCharacterFaction and then changes the lists, while a suspect
 * watched for long enough is handed to addEnemy; the choice among enemies is left to
 * closestTarget. The faction test also leaves currentVehicleHUDManager and targetIsDriving behind
 * for its caller, so they must be read before the next test. Once onSpotted is set, new suspects,
 * noises, alerts and attack reports are ignored.
 */
#include "ai/brain/findObjectivesSystem.h"
#include "ai/factions/characterFactionManager.h"
#include "ai/navigation/AINavMesh.h"
#include "ai/patrols/AIPatrolSystem.h"
#include "character/controller/playerController.h"
#include "character/footsteps/noiseReactionData.h"
#include "core/utilities/TVN_Utils.h"
#include "damage/applying/applyDamage.h"
#include "damage/health/healthManagement.h"
#include "platform/scene/componentChanges.h"
#include "vehicles/manager/vehicleHUDManager.h"

namespace Torvane {

namespace {

/// The hit belongs to the target: its own object or anything under it.
bool hitBelongsTo(const RaycastHit& hit, Ref<SceneObject> target)
{
    if (!target || !hit.collider) return false;
    // The collider's own object is compared first, and the hierarchy is asked only if that fails.
    // Parentage counts one way: a hit on something above the target is not a hit on the target.
    if (hit.collider->object() == target) return true;
    const Ref<Transform> hitTransform = hit.transform();
    return hitTransform && (hitTransform == target->transform() || hitTransform->isChildOf(target->transform()));
}

constexpr float noiseGraceAfterSpotted = 2;  // Seconds after losing a target in which noises go unheard.

/// Each man in a crowd walks into many views; his side is asked of his object, among some sixty components.
PerWorld<ComponentsByObject<characterFactionManager>> sides;

}

// Entering adds to the lists and leaving takes away. checkObject and setObjectOutOfRange feed the
// same path, so the trigger, exit and layer filters hold for them too.
void findObjectivesSystem::checkTriggerInfo(Ref<Collider> col, bool isEnter)
{
    if (!col) return;
    if (ignoreTriggersOnTargetDetection && col->isTrigger()) return;
    // With this flag every exit is dropped, so an enemy then leaves the list by other ways, such
    // as death or being out of sight too long.
    if (avoidLoseTrackOfDetectedTargets && !isEnter) return;
    const Ref<SceneObject> detected = col->object();
    if (!layerToCheckTargets.contains(detected->layer())) return;

    if (!isEnter) {
        // The watch on lost enemies is for those who may still stand inside the view; one who has
        // really left it must not be brought back by a sight ray.
        enemiesOutOfSight.remove(detected);
        if (checkCharacterFaction(detected, false))
            removeEnemy(detected);
        else
            removeNotEnemy(detected);
        return;
    }

    // The pauses come after the exit branch, so the lists still shrink while nothing new may enter
    // them.
    if (checkTargetsOnTriggerPaused) return;
    if (partnerFound && ignoreAttackTargetsIfFollowingPartner) return;
    if (AIPaused && !targetDetectionActiveOnPausedAIState) return;

    const bool isEnemy = checkCharacterFaction(detected, false);
    if (isEnemy) {
        addEnemy(detected);
        return;
    }

    addNotEnemey(detected);
    // For a driven vehicle the question of partnership goes to its driver. The vehicle was found
    // by the faction test just above, which clears currentVehicleHUDManager first, so it cannot
    // stem from an earlier contact.
    objectToCheck = detected;
    if (currentVehicleHUDManager && currentVehicleHUDManager->isBeingDriven &&
        currentVehicleHUDManager->getCurrentDriver())
        objectToCheck = currentVehicleHUDManager->getCurrentDriver();

    const bool partnerFaction =
        factionManager && factionManager->checkIfCharacterBelongsToFaction(factionToFollowAsPartner, objectToCheck);
    if (showDebugPrint) {
        Log::info("checking target {}", objectToCheck->name());
        Log::info("{}", toText(partnerFaction));
        Log::info("{}", toText(isEnemy));
        Log::info("\n \n \n");
    }

    // The second test matters when objectToCheck has become the driver: the test of the vehicle
    // asked his faction, but not whether he himself already stands in fullEnemyList.
    if (partnerFaction && !partnerFound) {
        if (checkCharacterFaction(objectToCheck, false)) {
            removeNotEnemy(objectToCheck);
            enemyDetected(objectToCheck);
        } else if (followPartnerOnTrigger) {
            partnerFoundOnTrigger(objectToCheck);
        }
    }
}

// Remembers a character who is not hostile now, so that checkCharactersAroundAI can test him again
// later.
void findObjectivesSystem::addNotEnemey(Ref<SceneObject> notEnemy)
{
    if (!notEnemy || notEnemies.contains(notEnemy)) return;
    // Asked of the table of sides that the test for an enemy has just asked about this object: a limb, a crate or
    // anything else without a side comes into a crowded view again and again.
    if (sides->on(notEnemy)) notEnemies.add(notEnemy);
}

// For callers that hold an object instead of a collider. An object without a collider is passed
// over silently.
void findObjectivesSystem::checkObject(Ref<SceneObject> objectToCheck)
{
    if (const auto collider = objectToCheck ? objectToCheck->getComponent<Collider>() : nullptr)
        checkTriggerInfo(collider, true);
}

void findObjectivesSystem::setObjectOutOfRange(Ref<SceneObject> objectToCheck)
{
    if (const auto collider = objectToCheck ? objectToCheck->getComponent<Collider>() : nullptr)
        checkTriggerInfo(collider, false);
}

// Asks in a fixed order: known enemies, then the object's own faction, then the faction of whoever
// drives it. The first one that applies settles the answer. With damageReceived set, the faction
// manager is asked its question about attackers instead of the one about characters.
bool findObjectivesSystem::checkCharacterFaction(Ref<SceneObject> character, bool damageReceived)
{
    currentVehicleHUDManager = nullptr;
    if (!character) return false;
    // Membership outranks faction: whoever is on fullEnemyList counts as an enemy even if the
    // factions have since made peace, until he is taken off that list.
    if (fullEnemyList.contains(character)) return true;

    const auto askFaction = [&](characterFactionManager& other) {
        // An AI without a faction manager has no enemies by faction; only fullEnemyList can make
        // one for it.
        if (!factionManager) return false;
        return damageReceived ? factionManager->isAttackerEnemy(other.factionName)
                              : factionManager->isCharacterEnemy(other.factionName);
    };

    characterFactionToCheck = sides->on(character);
    if (characterFactionToCheck) return askFaction(*characterFactionToCheck);

    // Reached only by objects without a side of their own. A vehicle takes the side of its driver,
    // and one that nobody drives is no enemy.
    currentVehicleHUDManager = applyDamage::getVehicleHUDManager(character);
    if (currentVehicleHUDManager && currentVehicleHUDManager->isBeingDriven) {
        const Ref<SceneObject> driver = currentVehicleHUDManager->getCurrentDriver();
        const auto driverFaction = driver ? driver->getComponent<characterFactionManager>() : nullptr;
        if (driverFaction) {
            characterFactionToCheck = driverFaction;
            if (!askFaction(*driverFaction)) return false;
            // The question has a side effect here: the hostile driver is listed as an enemy
            // himself, and targetIsDriving tells checkPossibleThreatValues that the suspect is
            // really a vehicle.
            addEnemy(driver);
            targetIsDriving = true;
            return true;
        }
    }
    return false;
}

void findObjectivesSystem::enemyDetected(Ref<SceneObject> col)
{
    if (checkCharacterFaction(col, false)) addEnemy(col);
}

// While enemyAlertActive is up, watchTargetUntilSpotted counts the current target as seen and
// waives the vision cone.
void findObjectivesSystem::enemyAlert(Ref<SceneObject> target)
{
    if (onSpotted) return;
    enemyDetected(target);
    enemyAlertActive = true;
}

// Reports a hit taken from an attacker. One beyond the detection range, if that limit is in use,
// or one who is no enemy leaves no trace on the lists.
void findObjectivesSystem::checkShootOrigin(Ref<SceneObject> attacker)
{
    if (onSpotted || !enabled() || !attacker) return;
    if (useMaxDistanceRangeToDetectTargets &&
        Vec3::distance(attacker->transform()->position(), AITransform->position()) > maxDistanceRangeToDetectTargets) {
        if (showDebugPrint) Log::info("attacker too far to be detected");
        return;
    }
    if (!checkCharacterFaction(attacker, true)) return;
    addEnemy(attacker);
    if (factionManager) factionManager->addDetectedEnemyFromFaction(attacker);
    // Raised only after the faction test, so a stray shot from a friend does not count. It waives
    // the vision cone in watchTargetUntilSpotted, but not the need for a clear line of sight.
    hasBeenAttacked = true;
}

void findObjectivesSystem::checkSuspect(Ref<SceneObject> currentSuspect)
{
    if (checkThreatsEnabled) checkPossibleThreatValues(currentSuspect);
}

void findObjectivesSystem::cancelCheckSuspect(Ref<SceneObject> currentSuspect)
{
    if (checkThreatsEnabled) cancelCheckPossibleThreatValues(currentSuspect);
}

bool findObjectivesSystem::canCheckSuspect(int suspectLayer) const
{
    return layerToCheckTargets.contains(suspectLayer);
}

// Casts one ray from the eyes to an aim point and asks whether the first solid thing in the way
// belongs to the target. The two temporal members cache lookups between calls, so they must be
// emptied before a new suspect is checked, as checkPossibleThreatValues does.
bool findObjectivesSystem::checkIfTargetIsPhysicallyVisible(Ref<SceneObject> targetToCheck, bool checkingSuspect)
{
    if (!targetToCheck || !rayCastPosition) return false;

    Vec3 aimPoint;
    if (placeToShoot) {
        aimPoint = placeToShoot->position();
    } else {
        // Without a place to shoot the ray aims one unit along the target's up axis, since its
        // position may lie at its feet: an upright target standing at height 0 is aimed at in
        // height 1.
        if (!temporalPlaceToShoot) temporalPlaceToShoot = applyDamage::getPlaceToShoot(targetToCheck);
        aimPoint = temporalPlaceToShoot ? temporalPlaceToShoot->position()
                                        : targetToCheck->transform()->position() + targetToCheck->transform()->up();
    }
    targetToCheckDirection = aimPoint - rayCastPosition->position();

    Ref<healthManagement> vehicleHealth;
    // A vehicle that is already the target has its component stored in currentVehicleToAttack; for
    // a suspect it must be looked up first.
    if (targetIsVehicle) {
        if (!checkingSuspect) {
            vehicleHealth = currentVehicleToAttack;
        } else {
            if (!temporalHealthManagementToCheck)
                temporalHealthManagementToCheck = applyDamage::getHealthManagement(targetToCheck);
            vehicleHealth = temporalHealthManagementToCheck;
        }
    }

    // A sight line passes through trigger volumes (reach boxes, gates, zones): only solid things hide a target.
    RaycastHit rayHit;
    const bool found = Physics::raycast(rayCastPosition->position(), targetToCheckDirection, rayHit, longDistance,
                                        layerToCheckRaycastToViewTarget, Triggers::ignore);
    bool visible = false;
    if (found) {
        // Characters are judged by the object hierarchy, vehicles by their health component, which
        // knows the surfaces that belong to it. A vehicle without one stays unseen.
        if (!targetIsVehicle)
            visible = hitBelongsTo(rayHit, targetToCheck);
        else if (vehicleHealth)
            visible = vehicleHealth->checkIfDetectSurfaceBelongToVehicleWithHealthManagement(rayHit.collider) ||
                      (checkingSuspect && vehicleHealth->object() == targetToCheck);
    }
    return visible;
}

// Gives enemies dropped for being out of sight a way back without a new trigger contact.
// closestTarget calls it first, so one seen again can be chosen in the same call.
void findObjectivesSystem::lookForEnemiesOutOfSight()
{
    if (enemiesOutOfSight.empty() || !rayCastPosition) return;

    // Walks backwards because removeAt and addEnemy can both shorten the list: taking out index 2
    // of three leaves 1 and 0 where they were.
    for (int index = enemiesOutOfSight.size() - 1; index >= 0; --index) {
        const Ref<SceneObject> lost = enemiesOutOfSight[index];
        // An entry is given up when its object is gone, dead or no longer hostile. The test for a
        // missing object comes first, as the others need one.
        if (!lost || applyDamage::checkIfDead(lost) || !checkCharacterFaction(lost, false)) {
            enemiesOutOfSight.removeAt(index);
            continue;
        }
        const Ref<Transform> aim = applyDamage::getPlaceToShoot(lost);
        Vec3 aimPoint;
        if (aim) {
            aimPoint = aim->position();
        } else {
            const Ref<Transform> body = lost->transform();
            aimPoint = body->position() + body->up();
        }
        const Vec3 eyes = rayCastPosition->position();
        RaycastHit rayHit;
        // The ray has to end on the enemy itself. If it hits nothing or something else, the entry
        // stays for the next call.
        if (Physics::raycast(eyes, aimPoint - eyes, rayHit, longDistance, layerToCheckRaycastToViewTarget,
                             Triggers::ignore) &&
            hitBelongsTo(rayHit, lost))
            addEnemy(lost);
    }
}

// A distance of 0 stands for longDistance, while 5 looks only 5 units far, so a target at 8 is
// then not visible. The answer is also kept in checkingIfTargetVisibleResult, lowered first so
// that an early return leaves it false.
bool findObjectivesSystem::checkIfTargetVisible(float raycastDistance)
{
    checkingIfTargetVisibleResult = false;
    if (!rayCastPosition || !placeToShoot || !targetToAttack) return false;
    const float length = raycastDistance == 0 ? longDistance : raycastDistance;
    // The attack pass asks this two or three times an update at different lengths; while nothing has moved in
    // between, the physics answers the later ones from the first one's walk (`PhysicsWorld::LastRay`).
    // The eyes' world pose is asked for once: the ray's origin and its direction read the same point.
    const Vec3 eyes = rayCastPosition->position();
    RaycastHit rayHit;
    if (Physics::raycast(eyes, placeToShoot->position() - eyes, rayHit, length, layerMask))
        checkingIfTargetVisibleResult = hitBelongsTo(rayHit, targetToAttack);
    return checkingIfTargetVisibleResult;
}

void findObjectivesSystem::checkPossibleThreatValues(Ref<SceneObject> currentSuspect)
{
    if (!currentSuspect || !layerToCheckTargets.contains(currentSuspect->layer())) return;
    // One suspect is watched at a time; others are ignored until this one is confirmed or let go.
    if (onSpotted || possibleThreatDetected) return;
    if (!checkCharacterFaction(currentSuspect, false)) return;

    // targetIsDriving was set by the faction test just above and is used up here, so that it does
    // not colour the next suspect.
    if (targetIsDriving || applyDamage::isVehicle(currentSuspect)) {
        targetIsDriving = false;
        targetIsVehicle = true;
    }

    // Both caches may still belong to the last suspect, and the sight check below would aim at
    // him.
    temporalPlaceToShoot = nullptr;
    temporalHealthManagementToCheck = nullptr;
    if (checkRaycastToViewTarget && !checkIfTargetIsPhysicallyVisible(currentSuspect, true))
        checkingThreatNotVisible = true;
    else
        checkingThreatVisible = true;
    posibleThreat = currentSuspect;
    possibleThreatDetected = true;
    currentTimeCheckingNoise = 0;

    if (showDebugPrint) {
        Log::info("checking possible threat {}", currentSuspect->name());
        Log::info("{}  {}", toText(checkingThreatVisible), toText(checkingThreatNotVisible));
        Log::info("\n \n \n");
    }
}

// The layer and faction tests mirror those that began the watch, so a neutral object going out of
// range cannot end it.
void findObjectivesSystem::cancelCheckPossibleThreatValues(Ref<SceneObject> currentSuspect)
{
    if (onSpotted || !possibleThreatDetected || !currentSuspect) return;
    if (layerToCheckTargets.contains(currentSuspect->layer()) && checkCharacterFaction(currentSuspect, false))
        resetCheckThreatValues();
}

// Carries the watch on by one step, ending in addEnemy or in a reset. It adds the frame time to
// its timers, so it has to run once per update.
void findObjectivesSystem::checkCurrentThreat()
{
    if (partnerFound && ignoreAttackTargetsIfFollowingPartner) return;
    if (!posibleThreat) return;

    if (!placeToShoot) {
        if (applyDamage::checkIfDead(posibleThreat)) {
            resetCheckThreatValues();
            return;
        }
        placeToShoot = applyDamage::getPlaceToShoot(posibleThreat);
    }

    // A suspect without a player controller always counts as seen. A false answer therefore means
    // that there is a controller, and the branches after it use it untested.
    const auto suspectIsSeen = [&] {
        return !currentPlayerController || currentPlayerController->isCharacterVisibleToAI() || canSeeHiddenTargets ||
               canSeeTargetsOnStealthMode;
    };

    // Runs once per sighting, guarded by threatInfoStored. The controller must be fetched before
    // suspectIsSeen is called, because the lambda reads the member.
    if (checkingThreatVisible && !threatInfoStored) {
        currentPlayerController = applyDamage::getPlayerControllerComponent(posibleThreat);
        if (suspectIsSeen()) {
            setStateIcon(wonderingCharacterStateName);
        } else if (currentPlayerController->isCharacterInStealthMode()) {
            AICanDetectCurrentTarget = false;
            checkingThreatVisible = false;
            checkingThreatNotVisible = true;
            threatInfoStored = false;
            return;
        } else {
            AICanDetectCurrentTarget = true;
        }

        if (suspectIsSeen()) {
            // A patrolling AI has only its rounds held; one without a patrol, or wandering, has
            // its legs stopped, if the setting asks for it.
            if (AIPatrolManagerLocated && !wanderEnabled) {
                if (!AIPatrolManager->paused && !AINavMeshManager->patrollingPaused)
                    AINavMeshManager->patrollingPaused = true;
            } else if (pauseMovementWhenCheckingThreats) {
                AINavMeshManager->moveNavMeshPaused = true;
                checkIfInterruptWanderState();
            }
        }
        threatInfoStored = true;
    }

    if (placeToShoot) lootAtTarget(placeToShoot);

    seeingCurrentThreath = false;
    RaycastHit rayHit;
    // The ray follows the direction of the eyes, not the line to the suspect, so time counts only
    // while the AI really faces him. If it hits nothing at all, neither timer moves.
    if (rayCastPosition &&
        Physics::raycast(rayCastPosition->position(), rayCastPosition->forward(), rayHit, longDistance, layerMask)) {
        if (hitBelongsTo(rayHit, posibleThreat)) {
            // A suspect found again after hiding keeps the hidden flag, but is watched as a visible one from then on.
            if (checkingThreatVisible) {
                if (suspectIsSeen()) timeToCheckThreat += Time::delta() * speedMultiplier;
            } else if (checkingThreatNotVisible) {
                checkingThreatVisible = true;
            }
            seeingCurrentThreath = true;
        } else if (checkingThreatVisible) {
            timeWithoutThreatFound += Time::delta() * speedMultiplier;
        }

        // Seen and unseen time add up separately, and neither sets the other back. With a limit of
        // 2 seconds, 1.5 seen, 1 unseen and then a little over 0.5 seen confirm the suspect.
        if (timeToCheckThreat > timeToCheckSuspect) {
            const Ref<SceneObject> confirmed = posibleThreat;
            timeToCheckThreat = 0;
            checkingThreatNotVisible = false;
            threatInfoStored = false;
            addEnemy(confirmed);
            posibleThreat = nullptr;
            possibleThreatDetected = false;
            // The rounds stay held, because the suspect is an enemy now and closestTarget takes
            // over.
            AINavMeshManager->patrollingPaused = true;
            removeStateIcon();
            resetCheckingNoiseState();
            if (pauseMovementWhenCheckingThreats) AINavMeshManager->moveNavMeshPaused = false;
        }
        if (checkingThreatVisible && timeWithoutThreatFound > timeToCheckSuspect) resetCheckThreatValues();
    }

    // A suspect confirmed or dropped above has lowered possibleThreatDetected, so the stealth
    // rules below apply only to a watch still going on.
    if (!currentPlayerController || !possibleThreatDetected) return;
    // A hidden suspect who has left stealth ends this watch, and a later check can start a new one
    // with timers at zero.
    if (checkingThreatNotVisible && !checkingThreatVisible) {
        const bool inStealth = currentPlayerController->isCharacterInStealthMode();
        if (!inStealth || canSeeTargetsOnStealthMode) {
            resetCheckThreatValues();
            Log::info("target found again after being on stealth mode");
            AICanDetectCurrentTarget = true;
        } else {
            AICanDetectCurrentTarget = false;
        }
    } else if (checkingThreatVisible) {
        // Going into stealth turns a visible suspect into a hidden one. The timers keep their
        // values, and clearing threatInfoStored makes his details be gathered again once he is
        // seen.
        if (currentPlayerController->isCharacterInStealthMode() && !canSeeTargetsOnStealthMode) {
            checkingThreatVisible = false;
            checkingThreatNotVisible = true;
            threatInfoStored = false;
            removeStateIcon();
            Log::info("target lost after enter on stealth mode");
        } else {
            AICanDetectCurrentTarget = true;
        }
    }
}

// Ends the watch and frees what it held: the rounds, the legs and the icon. placeToShoot is shared
// with the current target, and takeClosestEnemyAsTarget fills it again when it finds it empty.
void findObjectivesSystem::resetCheckThreatValues()
{
    placeToShoot = nullptr;
    posibleThreat = nullptr;
    possibleThreatDetected = false;
    checkingThreatVisible = false;
    checkingThreatNotVisible = false;
    threatInfoStored = false;
    timeToCheckThreat = 0;
    timeWithoutThreatFound = 0;
    if (AINavMeshManager) {
        AINavMeshManager->patrollingPaused = false;
        if (pauseMovementWhenCheckingThreats) AINavMeshManager->moveNavMeshPaused = false;
    }
    removeStateIcon();
}

// Passes a noise through a row of filters and then sends the AI to its origin, or away from it if
// a custom reaction says so.
void findObjectivesSystem::checkNoisePosition(Vec3 noisePosition, float noiseDecibels, bool forceNoiseDetection,
                                              int noiseID)
{
    // A guard switched on during this frame starts only before its first update: until then it has no point of its
    // own to walk to, and a shot heard in that frame is let pass.
    if (!emptyTargetPositionTransform) return;
    // Forcing overrides deafness and the loudness limit only. A fight, a suspect under watch, a
    // partner or the grace time still make the noise go unheard.
    if (!canHearNoises && !forceNoiseDetection) return;
    if (checkNoiseDecibels && noiseDecibels < decibelsDetectionAmount && !forceNoiseDetection) return;
    if (onSpotted || checkingThreatVisible || checkingThreatNotVisible) return;
    if (partnerFound && !checkNoisesEvenIfPartnerFound) return;
    // A target lost at second 100 makes a noise at 101.5 go unheard, while one at 102 is heard.
    if (Time::now() < lastTimeSpotted + noiseGraceAfterSpotted) return;

    bool useLimit = useMaxHearDistance;
    float limit = maxHearDistance;

    if (useNoiseReactionInfo) {
        Shared<noiseReactionInfo> reaction;
        // A negative ID marks a noise without a reaction of its own. An ID that is not in the list
        // leaves reaction empty and gets the ordinary treatment below; among entries with the same
        // ID the first wins.
        if (noiseID < 0) {
            if (!checkRegularNoiseStateIfReactionInfoNotFound) return;
        } else if (mainNoiseReactionData) {
            for (const Shared<noiseReactionInfo>& entry : mainNoiseReactionData->noiseReactionInfoList)
                if (entry && entry->ID == noiseID) {
                    reaction = entry;
                    break;
                }
        }
        if (reaction && reaction->noiseReactionEnabled) {
            if (showDebugPrint) Log::info("custom noise reaction activated {}", reaction->Name);
            useLimit = reaction->useMaxNoiseDistance;
            limit = reaction->maxNoiseDistance;
            if (reaction->useRemoteEventOnNoise) TVN_Utils::activateRemoteEvent(reaction->remoteEventOnNoise, AIObject);
            if (reaction->runAwayFromNoiseOrigin) {
                Vec3 point = getPositionFromRaycastAll(noisePosition, useLimit, limit);
                // Vec3::zero means that no ground was found. For running away the raw position of
                // the noise will do, while walking to it needs a real point and is given up
                // further down.
                if (point == Vec3::zero) point = noisePosition;
                emptyTargetPositionTransform->setPosition(point);
                AINavMeshManager->avoidTarget(emptyTargetPositionTransform);
                AINavMeshManager->runFromTarget = true;
                AINavMeshManager->patrolling = false;
                runningAwayFromPosition = true;
                lastPositionBeforeRunningAwayFromPosition = AITransform->position();
                // Measured from where the AI stands now: with the noise 10 away, an extra radius
                // of 5 and a minimum run of 8, the flight ends more than 23 units from here, in
                // forgetTargetsWhenNoneLeft.
                distanceFromRunningAwayPosition = Vec3::distance(point, AITransform->position()) +
                                                  extraFieldOfViewRadiusOnSpot +
                                                  AINavMeshManager->minDistanceToRunFromTarget;
                checkIfInterruptWanderState();
            }
            if (showDebugPrint) Log::info("{}", reaction->Name);
            if (!reaction->checkNoiseOrigin) return;
        }
    }

    const Vec3 point = getPositionFromRaycastAll(noisePosition, useLimit, limit);
    if (point == Vec3::zero) return;

    if (useEventOnStartCheckNoise) eventOnStartCheckNoise();
    // The AI's own marker is moved to the noise and given to the navigation as an object, neither
    // friend nor enemy, so walking there needs no real target.
    emptyTargetPositionTransform->setPosition(point);
    AINavMeshManager->setTarget(emptyTargetPositionTransform);
    const bool isFriendly = false, isObject = true;
    AINavMeshManager->setTargetType(isFriendly, isObject);
    AINavMeshManager->patrolling = false;
    AINavMeshManager->patrollingPaused = true;
    currentTimeCheckingNoise = 0;
    checkingNoiseActive = true;
    setStateIcon(wonderingCharacterStateName);
}

// Looks straight down from one unit above the origin for a place to stand, and returns the first
// hit that passes, or Vec3::zero. noiseGroundHits is a shared buffer that each call fills anew.
Vec3 findObjectivesSystem::getPositionFromRaycastAll(Vec3 originPosition, bool useMaxDistance, float maxDistanceToCheck)
{
    Physics::raycastAll(originPosition + Vec3::up, Vec3::down, noiseGroundHits, raycastDistanceToCheckNoises,
                        layerToCheckNoises);
    for (const RaycastHit& found : noiseGroundHits) {
        // The limit is measured from the AI, not from the noise: with a limit of 20, ground 25
        // away from the AI is passed over.
        if (useMaxDistance && Vec3::distance(found.point, AITransform->position()) > maxDistanceToCheck) continue;
        if (found.collider && applyDamage::applyForce(found.collider->object())) continue;
        // Lifted off the surface along its normal: flat ground at height 0 gives a point at 0.3.
        return found.point + found.normal * 0.3f;
    }
    return Vec3::zero;
}

// Ends the look into a noise, also when a target is acquired or a suspect confirmed. The turn of
// the body is stopped only if one of the options that use it is on.
void findObjectivesSystem::resetCheckingNoiseState()
{
    checkingNoiseActive = false;
    if ((adjustPlayerRotationAfterNoiseChecked || adjustPlayerRotationAfterNoEnemiesFound ||
         adjustPlayerRotationAfterPlayerRemoved) &&
        playerControllerManager)
        playerControllerManager->stopRotateCharacterTowardDirectionCoroutine();
}

// The alert spreads from the AI's own position, not from the target's.
void findObjectivesSystem::alertAIFactionFromTargetToAttack(Ref<SceneObject> newTarget)
{
    if (factionManager) factionManager->alertFactionOnSpotted(alertFactionRadius, newTarget, AITransform->position());
}

void findObjectivesSystem::alertAIFactionToSearchAndAttackPlayer()
{
    alertAIFactionFromTargetToAttack(TVN_Utils::findMainPlayerOnScene());
}

void findObjectivesSystem::alertAIFactionToSearchAndAttackPlayerOnDeath()
{
    if (alertFactionFromPlayerOnDeath) alertAIFactionToSearchAndAttackPlayer();
}

}
