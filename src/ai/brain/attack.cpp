/*
 * Decides in each pass whether the AI may attack its target, where its eyes turn and whether it
 * strafes. checkTargetToAttack measures the straight and the path distance, tests sight and
 * stealth, then calls setAttackMode, which turns the distance into range flags and passes them to
 * the adapter of the current attack type. The range flags persist between passes, so a decision
 * depends on the one before. The pass needs AINavMeshManager, while the mode setters work without
 * it. checkStrafeMode comes last in a fight because it uses the path distance measured earlier.
 */
#include "ai/behavior/AIBehaviorInfo.h"
#include "ai/brain/findObjectivesSystem.h"
#include "ai/navigation/AINavMesh.h"
#include "character/controller/playerController.h"

namespace Torvane {

namespace {

constexpr float bandLeaveMargin = 2;  // Past the band by this much, the latch lets go.
constexpr float bandInsideMargin = 0.3f;  // Past the band by this much, the target no longer counts as inside.
// Seconds that must have passed since lastTimeSpotted before checkIfResumeAfterNoEnemiesFound may
// run.
constexpr float returnDelayAfterSpotted = 1;

}

// Attack types

void findObjectivesSystem::setWeaponsAttackMode()
{
    // All adapters are asked to reset, not just the one in use, so that no aim of the former type
    // outlives the switch.
    forEachAdapter([](AIBehaviorInfo& adapter) { adapter.resetAttackState(); });
    attackType = AIAttackType::weapons;
    if (AINavMeshManager) AINavMeshManager->setDistanceToEnemy(minDistanceToEnemyUsingWeapons);
    currentAIBehavior = mainWeaponAIBehavior;
    // Set even if the slot of this type is empty, which is why callers test currentAIBehavior as
    // well as this flag.
    currentAIBehaviorAssigned = true;
}

void findObjectivesSystem::setPowersAttackMode()
{
    forEachAdapter([](AIBehaviorInfo& adapter) { adapter.resetAttackState(); });
    attackType = AIAttackType::powers;
    if (AINavMeshManager) AINavMeshManager->setDistanceToEnemy(minDistanceToEnemyUsingPowers);
    currentAIBehavior = mainPowerAIBehavior;
    currentAIBehaviorAssigned = true;
}

void findObjectivesSystem::setCloseCombatAttackMode()
{
    forEachAdapter([](AIBehaviorInfo& adapter) { adapter.resetAttackState(); });
    attackType = AIAttackType::closeCombat;
    if (AINavMeshManager) AINavMeshManager->setDistanceToEnemy(minDistanceToEnemyUsingCloseCombat);
    currentAIBehavior = mainCloseCombatAIBehavior;
    currentAIBehaviorAssigned = true;
}

void findObjectivesSystem::setMeleeAttackMode()
{
    forEachAdapter([](AIBehaviorInfo& adapter) { adapter.resetAttackState(); });
    attackType = AIAttackType::melee;
    if (AINavMeshManager) AINavMeshManager->setDistanceToEnemy(minDistanceToEnemyUsingMelee);
    currentAIBehavior = mainMeleAIBehavior;
    currentAIBehaviorAssigned = true;
}

void findObjectivesSystem::disableAttackMode()
{
    forEachAdapter([](AIBehaviorInfo& adapter) { adapter.resetAttackState(); });
    // currentAIBehavior stays in place, so onUpdate goes on calling its updateAI. Only the attack
    // pass stops, and checkTargetToRunAway takes its turn if avoidEnemies is set.
    attackType = AIAttackType::none;
}

// Changes the distance navigation keeps and the band setAttackMode uses together. The band is
// written without any extra distance, so setExtraMinDistanceState has to be called again if one
// should still apply.
void findObjectivesSystem::setMeleeAttackModeAtDistanceState(bool state)
{
    currentMeleeWeaponAtDistance = state;
    if (state) {
        if (AINavMeshManager) AINavMeshManager->setDistanceToEnemy(minDistanceToEnemyUsingMeleeAtDistance);
        minDistanceToMelee = minDistanceToMeleeAtDistance;
    } else {
        if (AINavMeshManager) AINavMeshManager->setDistanceToEnemy(minDistanceToEnemyUsingMelee);
        minDistanceToMelee = originalMinDistanceToMelee;
    }
}

void findObjectivesSystem::setNewMinDistanceToCloseCombat(float value)
{
    minDistanceToCloseCombat = value;
    // The base value changes too; otherwise the next setExtraMinDistanceState call would bring the
    // old distance back.
    originalMinDistanceToCloseCombat = value;
}

void findObjectivesSystem::setNewMinDistanceToMelee(float value)
{
    minDistanceToMelee = value;
    originalMinDistanceToMelee = value;
}

// Computes each band from its stored original, so repeated calls do not add up. With an original
// draw distance of 10 and an extra of 5, the first and second call both give 15, and a call with
// state false gives 10 again. Melee starts from the at-distance value while such a weapon is in
// use.
void findObjectivesSystem::setExtraMinDistanceState(bool state, float extraDistance)
{
    const float extra = state ? extraDistance : 0;
    minDistanceToDraw = originalMinDistanceToDraw + extra;
    minDistanceToAim = originalMinDistanceToAim + extra;
    minDistanceToShoot = originalMinDistanceToShoot + extra;
    minDistanceToCloseCombat = originalMinDistanceToCloseCombat + extra;
    minDistanceToMelee =
        (currentMeleeWeaponAtDistance ? minDistanceToMeleeAtDistance : originalMinDistanceToMelee) + extra;
}

// The attack pass

void findObjectivesSystem::checkTargetToAttack()
{
    if (!onSpotted) {
        // A suspect under examination takes the whole pass, so the noise timer, the return and
        // strafing wait until that ends.
        if (checkingThreatVisible || checkingThreatNotVisible) {
            checkCurrentThreat();
            return;
        }
        // Both ways of resuming need the AI to have nowhere left to go. The time spent walking to
        // a noise is therefore not counted towards timeToCheckNoise.
        anyTargetToReach = AINavMeshManager->anyTargetToReach();
        if (!anyTargetToReach) {
            if (checkingNoiseActive) {
                currentTimeCheckingNoise += Time::delta();
                if (currentTimeCheckingNoise > timeToCheckNoise) checkIfResumeAfterCheckingNoise();
            } else if (returnToPositionAfterNoEnemiesFound && checkIfReturnCompleteActive &&
                       Time::now() > lastTimeSpotted + returnDelayAfterSpotted) {
                checkIfResumeAfterNoEnemiesFound();
            }
        }
        checkStrafeMode(false);
        return;
    }

    // Until the eyes are held on the target they follow the movement; a random walk leaves them
    // alone.
    if (!lookingAtTargetPosition && !randomWalkPositionActive)
        lootAtDirection(AINavMeshManager->currentMovementDirection);

    if (!targetToAttack) return;

    currentDistanceToTarget = Vec3::distance(targetToAttack->transform()->position(), AITransform->position());
    currentPathDistanceToTarget = AINavMeshManager->getRemainingDistanceToTarget();
    // A negative value means that no path length is known, so the straight distance stands in. A
    // remaining distance of -1 with the target 8 away gives 8.
    if (currentPathDistanceToTarget < 0) currentPathDistanceToTarget = currentDistanceToTarget;
    attackTargetDirectly = false;
    targetIsVisible = false;

    bool justFoundVisible = false;
    if (attackType == AIAttackType::weapons || attackType == AIAttackType::powers) {
        distanceDifference = std::abs(currentDistanceToTarget - currentPathDistanceToTarget);
        // Stays at -1 when attacking from the spot is not considered. Otherwise the path has to be
        // a detour within limits, or the target unreachable. With limits of 5 and 30, a target 6
        // away by line and 20 by path differs by 14, so a ray is tried; at 9 by path the
        // difference is 3 and the AI keeps walking.
        float rayLength = -1;
        if (attackAlwaysOnPlace)
            rayLength = maxRaycastDistanceToAlwaysAttackOnPlace;
        else if ((currentDistanceToTarget < currentPathDistanceToTarget &&
                  distanceDifference > minDistanceToAttackOnPlace && distanceDifference < maxDistanceToAttackOnPlace) ||
                 !AINavMeshManager->canReachCurrentTarget)
            rayLength = maxRaycastDistanceToAttackOnPlace;

        if (rayLength < 0) {
            AINavMeshManager->moveNavMeshPaused = false;
        } else {
            targetIsVisible = checkIfTargetVisible(rayLength);
            if (targetIsVisible) {
                // The target can be hit from here, so walking stops and the attack runs at once.
                // attackTargetDirectly keeps setAttackMode from running a second time further
                // down.
                justFoundVisible = true;
                AINavMeshManager->moveNavMeshPaused = true;
                attackTargetDirectly = true;
                setAttackMode(false, true);
            } else {
                AINavMeshManager->moveNavMeshPaused = false;
            }
        }
    }

    // A target the ray above has just found needs no second sight test.
    if ((justFoundVisible || checkIfTargetVisible(currentFovRadius)) && currentPlayerController) {
        // The target has been dropped, so the rest of the pass has nothing valid to work on.
        if (stealthTestOnVisibleTarget()) return;
    }

    if (!attackTargetDirectly) {
        if (currentPathDistanceToTarget < minDistanceToLookAtTarget) {
            setAttackMode(false, targetIsVisible || checkIfTargetVisible(0));
        } else {
            if (currentAIBehaviorAssigned && currentAIBehavior) currentAIBehavior->stopAim();
            // The flag is cleared along with the reset, so the adapters are reset once on leaving
            // the range and not in every pass spent far away.
            if (insideMinDistanceToAttack) {
                forEachAdapter([](AIBehaviorInfo& adapter) { adapter.resetBehaviorStates(); });
                insideMinDistanceToAttack = false;
            }
            lookingAtTargetPosition = false;
        }
    }

    checkStrafeMode(true);
}

// Returns true if the target was dropped because it is in stealth and this AI cannot see through
// that. Callers need currentPlayerController to be set.
bool findObjectivesSystem::stealthTestOnVisibleTarget()
{
    if (!currentPlayerController->isCharacterInStealthMode()) {
        AICanDetectCurrentTarget = true;
        return false;
    }
    AICanDetectCurrentTarget = canSeeTargetsOnStealthMode;
    if (AICanDetectCurrentTarget) return false;

    // Held in a local reference, because the suspect check below still needs the object after the
    // target has been removed.
    const Ref<SceneObject> lost = targetToAttack;
    removeEnemy(lost);
    if (enemies.empty()) {
        // The target vanished into stealth in sight: drop the chase and examine it as a suspect instead.
        removeTargetInfo();
        checkPossibleThreatValues(lost);
    }
    // Also true when other enemies remain; the choice among them is left to a later pass.
    return true;
}

// Turns the path distance into range flags with a gap between entering and leaving, so that a
// target moving around the limit does not switch the attack on and off. With a weapon band of 10,
// the attack starts at 10; at 10.2 the target still counts as inside, at 11 only the attack check
// goes on, and at 12.5 the latch lets go. Back at 11 nothing happens until the target is within 10
// again.
void findObjectivesSystem::setAttackMode(bool, bool targetCurrentlyVisible)
{
    if (AIDead) return;
    const float d = currentPathDistanceToTarget;

    // Once navigation reports the range as reached, its offset widens the entry limit: a band of 2
    // with an offset of 0.5 lets the attack start at 2.5.
    const auto entryLimitFor = [&](float band) {
        return AINavMeshManager->rangeToTargetReached ? band + AINavMeshManager->currentDistanceToTargetOffset : band;
    };

    bool runAttackCheck = false;
    switch (attackType) {
    case AIAttackType::weapons:
    case AIAttackType::powers:
    case AIAttackType::melee: {
        const bool melee = attackType == AIAttackType::melee;
        const float band = melee ? minDistanceToMelee : minDistanceToDraw;
        const float entryLimit = melee ? entryLimitFor(band) : band;
        if (d <= entryLimit) {
            insideMinDistanceToAttack = true;
            minRangeToActivateAttackBehaviorActive = true;
            runAttackCheck = true;
        } else if (!minRangeToActivateAttackBehaviorActive) {
            canUseAttackActive = false;
            if (melee) lookingAtTargetPosition = false;
        } else if (d > band + bandLeaveMargin) {
            minRangeToActivateAttackBehaviorActive = false;
            insideMinDistanceToAttack = false;
            canUseAttackActive = false;
        } else {
            // The flag is only lowered here. After going past the margin, the target has to come
            // back within the entry limit to count as inside again.
            if (d > band + bandInsideMargin) insideMinDistanceToAttack = false;
            runAttackCheck = true;
        }
        if (runAttackCheck && melee) {
            lookingAtTargetPosition = true;
            lootAtTarget(placeToShoot);
        }
        break;
    }
    case AIAttackType::closeCombat: {
        const float band = minDistanceToCloseCombat;
        if (d <= entryLimitFor(band)) {
            minRangeToActivateAttackBehaviorActive = true;
            insideMinDistanceToAttack = true;
            runAttackCheck = true;
        } else if (minRangeToActivateAttackBehaviorActive && d <= band + bandLeaveMargin) {
            // Unlike the other types, close combat has no inside margin: past the entry limit the
            // target stops counting as inside at once, while the attack check runs on up to 2 past
            // the band.
            insideMinDistanceToAttack = false;
            runAttackCheck = true;
        } else if (minRangeToActivateAttackBehaviorActive) {
            minRangeToActivateAttackBehaviorActive = false;
            canUseAttackActive = false;
            insideMinDistanceToAttack = false;
        } else {
            lookingAtTargetPosition = false;
            canUseAttackActive = false;
            insideMinDistanceToAttack = false;
        }
        if (runAttackCheck) {
            lookingAtTargetPosition = true;
            lootAtTarget(placeToShoot);
        }
        break;
    }
    case AIAttackType::none: return;
    }

    if (runAttackCheck) {
        // Without this check canUseAttackActive has already been set to false above, so the
        // adapters never receive an old permission.
        canUseAttackActive = checkIfMinimumAngleToAttack();
        if (!targetCurrentlyVisible) {
            // A target that cannot be seen blocks the attack, however good the angle.
            canUseAttackActive = false;
            AINavMeshManager->enableHalfMinDistance();
        }
    }

    // The behaviour update goes out first, so in that call a brain still works with the permission
    // and range of an earlier pass; the new ones follow.
    switch (attackType) {
    case AIAttackType::weapons:
        updateFireWeaponsBehavior();
        updateFireWeaponsAttack();
        updateFireWeaponsInsideMinRange();
        break;
    case AIAttackType::powers:
        updatePowersBehavior();
        updatePowersAttack();
        updatePowersInsideMinRange();
        break;
    case AIAttackType::closeCombat:
        updateCloseCombatBehavior();
        updateCloseCombatAttack();
        updateCloseCombatInsideMinRange();
        break;
    case AIAttackType::melee:
        updateMeleeBehavior();
        updateMeleeAttack();
        updateMeleeInsideMinRange();
        break;
    case AIAttackType::none: break;
    }
}

bool findObjectivesSystem::checkIfMinimumAngleToAttack()
{
    if (!targetToAttack) return false;
    if (!useMinAngleToTargetToAttack || targetIsVehicle) return true;
    // The height difference is projected away, so a target straight ahead but on a higher floor
    // still has an angle of 0.
    const Vec3 up = AITransform->up();
    targetDirectionAngle = Vec3::projectOnPlane(targetToAttack->transform()->position() - AITransform->position(), up);
    currentAngleWithTarget = Vec3::signedAngle(AITransform->forward(), targetDirectionAngle, up);
    // The setting is the full width of the cone: 60 allows less than 30 degrees to either side.
    canAttackOnMinimumAngle = std::abs(currentAngleWithTarget) < minAngleToTargetToAttack / 2;
    return canAttackOnMinimumAngle;
}

// Forwarding to the adapter of each type

void findObjectivesSystem::updateFireWeaponsBehavior()
{
    // Each forwarding method uses the slot of its own type and drops the call if that slot is
    // empty.
    if (mainWeaponAIBehavior) mainWeaponAIBehavior->updateAIBehaviorState();
}

void findObjectivesSystem::updatePowersBehavior()
{
    if (mainPowerAIBehavior) mainPowerAIBehavior->updateAIBehaviorState();
}

void findObjectivesSystem::updateCloseCombatBehavior()
{
    if (mainCloseCombatAIBehavior) mainCloseCombatAIBehavior->updateAIBehaviorState();
}

void findObjectivesSystem::updateMeleeBehavior()
{
    if (mainMeleAIBehavior) mainMeleAIBehavior->updateAIBehaviorState();
}

void findObjectivesSystem::updateFireWeaponsAttack()
{
    if (mainWeaponAIBehavior) mainWeaponAIBehavior->updateAIAttackState(canUseAttackActive);
}

void findObjectivesSystem::updatePowersAttack()
{
    if (mainPowerAIBehavior) mainPowerAIBehavior->updateAIAttackState(canUseAttackActive);
}

void findObjectivesSystem::updateCloseCombatAttack()
{
    if (mainCloseCombatAIBehavior) mainCloseCombatAIBehavior->updateAIAttackState(canUseAttackActive);
}

void findObjectivesSystem::updateMeleeAttack()
{
    if (mainMeleAIBehavior) mainMeleAIBehavior->updateAIAttackState(canUseAttackActive);
}

void findObjectivesSystem::updateFireWeaponsInsideMinRange()
{
    if (mainWeaponAIBehavior) mainWeaponAIBehavior->updateInsideRangeDistance(insideMinDistanceToAttack);
}

void findObjectivesSystem::updatePowersInsideMinRange()
{
    if (mainPowerAIBehavior) mainPowerAIBehavior->updateInsideRangeDistance(insideMinDistanceToAttack);
}

void findObjectivesSystem::updateCloseCombatInsideMinRange()
{
    if (mainCloseCombatAIBehavior) mainCloseCombatAIBehavior->updateInsideRangeDistance(insideMinDistanceToAttack);
}

void findObjectivesSystem::updateMeleeInsideMinRange()
{
    if (mainMeleAIBehavior) mainMeleAIBehavior->updateInsideRangeDistance(insideMinDistanceToAttack);
}

// Strafing and looking

void findObjectivesSystem::checkStrafeMode(bool state)
{
    // Read once at the start. If this call switches the controller to strafing, the branches that
    // need it run in the next pass.
    const bool controllerStrafing = playerControllerManager && playerControllerManager->isStrafeModeActive();
    const auto controllerStrafe = [&](bool on) {
        if (playerControllerManager) playerControllerManager->activateOrDeactivateStrafeMode(on);
    };

    if (AINavMeshManager->anyTargetToReach()) {
        if (strafeModeActive) {
            const bool following = AINavMeshManager->followingTarget;
            if (controllerStrafing && following) {
                if (state || randomWalkPositionActive)
                    lootAtTarget(placeToShoot);
                else
                    lootAtDirection(AINavMeshManager->currentMovementDirection);
                // Navigation is told only on the change, while the eyes are turned in every pass.
                if (!strafeCurrentlyActive) {
                    AINavMeshManager->lookAtTaget(true);
                    AINavMeshManager->setStrafeModeActiveState(true);
                    strafeCurrentlyActive = true;
                }
            } else if (!controllerStrafing && following && state && !strafeCurrentlyActive) {
                // First of two steps: the controller starts strafing now, and navigation joins in
                // the next pass, once the controller reports it.
                controllerStrafe(true);
                strafeModeOnControllerActiveState = true;
            }

            if (strafeCurrentlyActive) {
                // Out of a fight and with a partner, strafing ends for controller and navigation
                // alike.
                if (!state && partnerFound) {
                    if (strafeModeOnControllerActiveState) controllerStrafe(false);
                    AINavMeshManager->setStrafeModeActiveState(false);
                    AINavMeshManager->lookAtTaget(false);
                    strafeCurrentlyActive = false;
                    strafeModeOnControllerActiveState = false;
                } else if (state && !randomWalkPositionActive &&
                           currentPathDistanceToTarget >= minDistanceToTargetToUseStrafeMode) {
                    // Far from the target only the controller stops strafing.
                    // strafeCurrentlyActive stays set, so the last branch can switch the
                    // controller on again when the distance shrinks.
                    if (strafeModeOnControllerActiveState) {
                        controllerStrafe(false);
                        strafeModeOnControllerActiveState = false;
                    }
                } else if (!strafeModeOnControllerActiveState) {
                    controllerStrafe(true);
                    strafeModeOnControllerActiveState = true;
                }
            }
        } else if (strafeCurrentlyActive) {
            AINavMeshManager->setStrafeModeActiveState(false);
            strafeCurrentlyActive = false;
            strafeModeOnControllerActiveState = false;
        }
        return;
    }

    if (strafeModeActive && controllerStrafing) {
        if (strafeCurrentlyActive) {
            AINavMeshManager->lookAtTaget(false);
            strafeCurrentlyActive = false;
            // On the first pass after stopping, the body's rotation is stored. Later passes aim
            // the eyes at this fixed heading and not at one that moves with the body.
            emptyTargetPositionTransform->setRotation(AITransform->rotation());
        }
        lootAtDirection(emptyTargetPositionTransform->forward());
    } else if (!strafeModeActive && strafeCurrentlyActive) {
        AINavMeshManager->lookAtTaget(false);
        AINavMeshManager->setStrafeModeActiveState(false);
        strafeCurrentlyActive = false;
        strafeModeOnControllerActiveState = false;
    }
}

void findObjectivesSystem::lootAtTarget(Ref<Transform> objective)
{
    if (!objective || !rayCastPosition) return;
    lootAtDirection(objective->position() - rayCastPosition->position());
}

void findObjectivesSystem::lootAtDirection(Vec3 direction)
{
    // A direction with no length gives no rotation to look along, so the eyes stay as they are.
    if (direction == Vec3::zero || direction.lengthSquared() < 1e-12f || !rayCastPosition) return;
    const Quat wanted = Quat::lookRotation(direction, AITransform->up());
    // Turns by a share of what is left: a speed of 10 and a frame of 0.02 s cover a fifth of the
    // remaining angle.
    rayCastPosition->setRotation(Quat::slerp(rayCastPosition->rotation(), wanted, lookAtTargetSpeed * Time::delta()));
}

// One call makes one step, so the eyes need repeated calls to come to rest.
void findObjectivesSystem::resetLookAtDirection()
{
    if (rayCastPosition)
        rayCastPosition->setRotation(
            Quat::slerp(rayCastPosition->rotation(), Quat::identity, lookAtTargetSpeed * Time::delta()));
}

// Running away

void findObjectivesSystem::checkTargetToRunAway()
{
    if (onSpotted) {
        if (!lookingAtTargetPosition) lootAtDirection(AINavMeshManager->currentMovementDirection);
        if (!targetToAttack) return;
        targetIsVisible = checkIfTargetVisible(currentFovRadius);
        // The result can be ignored, since nothing here uses the target afterwards.
        if (targetIsVisible && currentPlayerController) stealthTestOnVisibleTarget();
        return;
    }
    if (checkingThreatVisible || checkingThreatNotVisible) checkCurrentThreat();
}

}
