/*
 * Runs the firearm side of an AI character from two entry points: updateAI handles pausing, the
 * walk to a found weapon and the jump, while updateMainFireWeaponsBehavior performs one combat
 * step. A step settles walking and rolling first, then draws and aims by distance, and leaves
 * firing and weapon changes to checkAttackState. The flags weaponEquiped and aimingWeapon record
 * what was asked of mainPlayerWeaponsManager, which may still be moving the weapon, so the manager
 * is asked again before a shot. Without weapons, the step turns to stealing one from the target or
 * walking to a pickup, and updateAI completes that walk.
 */
#include "ai/combat/AIFireWeaponsSystemBrain.h"

#include "ai/combat/internal/combatRoutines.h"
#include "character/playerComponentsManager.h"
#include "core/events/simpleActionButton.h"
#include "core/utilities/TVN_Utils.h"
#include "inventory/manager/inventoryManager.h"
#include "inventory/pickups/kinds/weaponPickup.h"
#include "weapons/firearms/manager/playerWeaponsManager.h"

namespace Torvane {

namespace {

/// Draws of a random weapon before giving up on finding another enabled one.
constexpr int maxWeaponDraws = 100;

}

void AIFireWeaponsSystemBrain::print(const std::string& text) const
{
    // The flag is tested after the caller has built its string, so a joined message costs its
    // allocation even with the output off.
    if (showDebugPrint) Log::info("{}", text);
}

void AIFireWeaponsSystemBrain::onStart()
{
    // Kept so that setOriginalUseRandomWalkEnabledState can undo later switches of the walk.
    originalRandomWalkEnabled = randomWalkEnabled;
    lastTimeWeaponEquippedChecked = Time::now();
}

// The combat events fire only when the state really changes, but the draw and the two clears below
// run on a repeated call as well. A disabled system ignores requests to switch off too.
void AIFireWeaponsSystemBrain::setWeaponsSystemActiveState(bool state)
{
    if (!weaponsSystemEnabled) return;
    const bool changed = weaponsSystemActive != state;
    weaponsSystemActive = state;
    if (changed) CombatRoutines::fireCombatEvents(*this, state);
    if (state && drawWeaponWhenAttackModeSelected && !mainPlayerWeaponsManager->isPlayerCarringWeapon())
        setDrawOrHolsterWeaponState(true);
    onSpotted = false;
    // Ends the lockout that follows a weapon change, so a fresh activation may aim and fire at
    // once.
    changeWeaponCheckActive = false;
}

void AIFireWeaponsSystemBrain::updateAI()
{
    if (!weaponsSystemActive) return;
    // The copy is what updateMainFireWeaponsBehavior and dropWeapon read, so they see the pause as
    // of the last update.
    AIPaused = mainFindObjectivesSystem->AIPaused;
    if (AIPaused) return;

    const float now = Time::now();
    // Runs once, at the first update more than 0.4 s after onStart: started at 2.0, it looks after
    // 2.4. It can only raise weaponEquiped; updateIfCarryingWeapon is the method that can also
    // clear it.
    if (!checkIfAICarryingWeapon && now > lastTimeWeaponEquippedChecked + 0.4f) {
        if (mainPlayerWeaponsManager->isPlayerCarringWeapon()) weaponEquiped = true;
        checkIfAICarryingWeapon = true;
    }

    CombatRoutines::checkEndOfWalk(*this, [&] { return mainAINavmeshManager->getRemainingDistanceToTarget(); });

    if (searchingWeapon) {
        Ref<weaponPickup> pickup;
        if (currentWeaponToGet) {
            pickup = currentWeaponToGet->getComponent<weaponPickup>();
            const float distance = TVN_Utils::distance(currentWeaponToGet->transform()->position(),
                                                       mainAINavmeshManager->transform()->position());
            // While the character is still on its way, this return leaves the search open for the
            // next update and skips the jump check below.
            if (distance > 1 || !pickup) return;
            print("picking weapon " + currentWeaponToGet->name());
            if (const auto button = currentWeaponToGet->getComponentInChildren<simpleActionButton>())
                mainFindObjectivesSystem->takeObject(button->object());
        }
        // Reached, or gone meanwhile: either way the search is over.
        characterHasWeapons = mainPlayerWeaponsManager->checkIfWeaponsAvailable() ||
                              (!ignoreCheckIfUsableWeaponsTemplateListActive &&
                               mainPlayerWeaponsManager->checkIfUsableWeaponsTemplateListActive());
        // The brain and this class each hold a searching flag, and both must drop together.
        // Clearing checkIfSearchWeapon lets checkNoFireWeaponsAvailableState scan the scene again
        // the next time weapons run out.
        mainFindObjectivesSystem->searchingWeapon = false;
        searchingWeapon = false;
        checkIfSearchWeapon = false;
        currentWeaponToGet = nullptr;
        // The flag is up only around the reset, so the targets are reset with the vision range
        // ignored and later checks use it again.
        mainFindObjectivesSystem->ignoreVisionRangeActive = true;
        mainFindObjectivesSystem->resetAITargets();
        mainFindObjectivesSystem->ignoreVisionRangeActive = false;
        // The name still belongs to the weapon walked to, because the scan stops at the first
        // pickup it accepts.
        mainPlayerWeaponsManager->repairObjectFully(currentWeaponNameToPick);
        lastTimeWeaponPicked = now;
        print("Weapon picked, resuming state on AI");
    }

    if (jumpToTargetOnRangeDistance) checkJumpState();
}

// With attackAlwaysOnPlace a false state is overridden, and the method goes on to the draw as if
// the target were in range. Otherwise leaving the range lowers the aim but keeps the weapon drawn.
void AIFireWeaponsSystemBrain::updateInsideMinDistance(bool state)
{
    insideMinDistanceToAttack = state;
    if (mainFindObjectivesSystem->attackAlwaysOnPlace) {
        insideMinDistanceToAttack = true;
    } else if (!state) {
        if (aimingWeapon) setAimWeaponState(false);
        return;
    }
    // resetBehaviorStates arms this flag, so the weapon comes out once per approach. It is cleared
    // even when the weapon was already in hand.
    if (checkIfDrawWeaponActive) {
        if (!mainPlayerWeaponsManager->isPlayerCarringWeapon()) setDrawOrHolsterWeaponState(true);
        checkIfDrawWeaponActive = false;
    }
}

// The common gate for a direct shot, a timed shot and a weapon change. It asks the manager whether
// a weapon is really carried, since weaponEquiped turns true as soon as a draw is requested.
bool AIFireWeaponsSystemBrain::fireConditionsHold()
{
    auto& weapons = *mainPlayerWeaponsManager;
    return !weapons.currentWeaponIsMoving() && weapons.reloadingActionNotActive() && weapons.isPlayerCarringWeapon() &&
           mainFindObjectivesSystem->checkIfMinimumAngleToAttack() && !weapons.isActionActiveInPlayer() &&
           weapons.canMove;
}

// Only reads, so a step may ask it several times. A change at 10.0 with a minimum of 1.8 s holds
// until 11.8.
bool AIFireWeaponsSystemBrain::weaponChangeInProgress() const
{
    return changeWeaponCheckActive && Time::now() < lastTimeChangeWeapon + currentMinTimeToUseNewWeaponAfterChange;
}

// Same question as weaponChangeInProgress, but it also clears the flag once the time is over.
// checkAttackState starts the next countdown only after that clearing.
bool AIFireWeaponsSystemBrain::waitingAfterWeaponChange()
{
    if (!changeWeaponCheckActive) return false;
    if (weaponChangeInProgress()) return true;
    changeWeaponCheckActive = false;
    return false;
}

void AIFireWeaponsSystemBrain::lookAtPlaceToShoot()
{
    CombatRoutines::lookAtPlaceToShoot(*this);
}

void AIFireWeaponsSystemBrain::updateMainFireWeaponsBehavior()
{
    if (!weaponsSystemActive || AIPaused) return;
    // While paused, the character still looks at its target but does not walk, roll, draw or fire
    // from here.
    if (behaviorStatesPaused) {
        updateLookAtTargetIfBehaviorPaused();
        return;
    }

    // A walk stops the step whoever started it: this routine, or the wait for a turn while it is off.
    CombatRoutines::checkWalkState(*this);
    if (walkActive) return;

    // The roll check runs before the time test, which therefore uses the value of
    // lastTimeRollActive it leaves. With 1.3 s, a roll at 5.0 holds back the rest of the step
    // until 6.3.
    checkRollState();
    if (rollEnabled && Time::now() < lastTimeRollActive + minWaitTimeAfterRollActive) return;

    if (!characterHasWeapons) {
        checkNoFireWeaponsAvailableState();
        return;
    }

    // Lowered at the start of each full step; stopAimingAndLooking raises it so that
    // checkAttackState does not aim again in the very step that lowered the weapon.
    cancelCheckAttackState = false;
    auto& weapons = *mainPlayerWeaponsManager;
    auto& objectives = *mainFindObjectivesSystem;

    // A direct attack ignores the aim, draw and shoot distances in this branch.
    if (objectives.attackTargetDirectly) {
        lookAtPlaceToShoot();
        if (waitingAfterWeaponChange()) return;
        if (weaponEquiped) {
            if (!aimingWeapon && weapons.currentWeaponWithHandsInPosition() && weapons.isPlayerCarringWeapon() &&
                !weapons.currentWeaponIsMoving())
                setAimWeaponState(true);
            // This press is not spaced by fireWeaponAttackRate; it is repeated in each step in
            // which the gate holds.
            if (aimingWeapon && fireConditionsHold()) setShootWeaponState(true);
        } else {
            // The request sets weaponEquiped at once, so the next step takes the branch above and
            // waits there until the manager reports the weapon in position.
            setDrawOrHolsterWeaponState(true);
        }
    } else {
        // Copied before anything is decided, because checkAttackState compares the members and not
        // the brain's values.
        currentPathDistanceToTarget = objectives.currentPathDistanceToTarget;
        minDistanceToAim = objectives.minDistanceToAim;
        minDistanceToDraw = objectives.minDistanceToDraw;
        minDistanceToShoot = objectives.minDistanceToShoot;
        const float distance = currentPathDistanceToTarget;
        // Uses the reading test, so that the flag stays up for waitingAfterWeaponChange at the end
        // of this branch.
        const bool changing = weaponChangeInProgress();
        bool checkDraw = true;

        const auto stopAimingAndLooking = [&] {
            // During a weapon change the aim is left alone, but looking stops and the aim in
            // checkAttackState is held off all the same.
            if (!changing && aimingWeapon) setAimWeaponState(false);
            objectives.lookingAtTargetPosition = false;
            cancelCheckAttackState = true;
        };

        // This case comes before the distances, so however near the target is, the character
        // neither aims nor draws here.
        if (mainAINavmeshManager->useHalfMinDistance) {
            stopAimingAndLooking();
            checkDraw = false;
        } else if (distance <= minDistanceToAim) {
            if (!changing && !aimingWeapon && weapons.currentWeaponWithHandsInPosition() &&
                weapons.isPlayerCarringWeapon() && !weapons.currentWeaponIsMoving())
                setAimWeaponState(true);
            lookAtPlaceToShoot();
        } else if (distance >= minDistanceToAim + CombatRoutines::aimBand) {
            // Aiming starts at minDistanceToAim but ends only a full aimBand beyond it. If the two
            // were 10 and 2, a target at 11 would keep whichever state it had, so one hovering
            // around 10 does not make the weapon go up and down.
            stopAimingAndLooking();
        } else if (objectives.lookingAtTargetPosition) {
            // Between the two limits the aim is not touched; the character only keeps facing the
            // place it was already looking at.
            objectives.lootAtTarget(objectives.placeToShoot);
        }

        if (checkDraw && !changing && !weaponEquiped && distance <= minDistanceToDraw)
            setDrawOrHolsterWeaponState(true);

        // Nothing below may fire while the new weapon settles in.
        if (waitingAfterWeaponChange()) return;
    }

    checkAttackState();
    CombatRoutines::checkWaitingTurnWalk(*this);
}

void AIFireWeaponsSystemBrain::updateLookAtTargetIfBehaviorPaused()
{
    cancelCheckAttackState = false;
    CombatRoutines::updateLookAtTargetIfBehaviorPaused(
        *this, [&] { minDistanceToDraw = mainFindObjectivesSystem->minDistanceToDraw; });
}

// Needs the attack setting, the range flag from updateInsideMinDistance and the permission given
// through updateMainFireWeaponsAttack.
void AIFireWeaponsSystemBrain::checkAttackState()
{
    if (!attackEnabled || !insideMinDistanceToAttack) return;
    if (CombatRoutines::attackPausedForTime(*this)) return;
    if (!canUseAttackActive) return;

    // Raising the aim also restarts the fire timer, so at 0.17 s a weapon aimed at 4.0 is first
    // tried after 4.17.
    if (!aimingWeapon && !cancelCheckAttackState) setAimWeaponState(true);

    if (mainFindObjectivesSystem->onSpotted) {
        onSpotted = true;
    } else if (onSpotted) {
        // When the spotted state ends, the running countdown is dropped, and the next sighting
        // draws a new one.
        onSpotted = false;
        checkingToChangeWeaponActive = false;
    }

    if (CombatRoutines::attackAirborne(*this)) return;

    const float now = Time::now();
    if (onSpotted && changeWeaponAfterTimeEnabled) {
        if (checkingToChangeWeaponActive) {
            // A countdown drawn as 12 s at 30.0 is due after 42.0. If the gate is closed at that
            // moment, the change stays due and is tried again in the following steps.
            if (now > lastTimeChangeWeapon + timeToChangeWeapon && fireConditionsHold()) {
                // Copied before setNextWeapon replaces the entry. Comparing names means that
                // choosing the same weapon again causes no change and no lockout.
                const std::string previousName = currentAIWeaponInfo ? currentAIWeaponInfo->Name : std::string();
                setNextWeapon();
                if (currentAIWeaponInfo && currentAIWeaponInfo->Name != previousName) {
                    // The trigger is released while the old weapon is still the current one.
                    setShootWeaponState(false);
                    // Cleared directly, without a request to stop aiming, so that the next
                    // setAimWeaponState(true) counts as a new aim for the new weapon.
                    aimingWeapon = false;
                    currentMinTimeToUseNewWeaponAfterChange = currentAIWeaponInfo->minTimeToUseNewWeaponAfterChange;
                    mainPlayerWeaponsManager->changeCurrentWeaponByName(currentAIWeaponInfo->Name);
                    changeWeaponCheckActive = true;
                    lastTimeChangeWeapon = now;
                }
            }
        } else if (!changeWeaponCheckActive) {
            // lastTimeChangeWeapon has two uses: the start of this countdown, and the moment of a
            // change while changeWeaponCheckActive is up. Starting only with that flag down keeps
            // the two from mixing.
            lastTimeChangeWeapon = now;
            checkingToChangeWeaponActive = true;
            timeToChangeWeapon = CombatRoutines::inRange(randomChangeWeaponRate);
        }
    }

    // Also catches a change made a few lines above, so the new weapon is not fired in the same
    // step.
    if (weaponChangeInProgress()) return;

    if (now > lastTimeFireWeaponAttackAtDistance + fireWeaponAttackRate) {
        if (weaponEquiped && aimingWeapon && currentPathDistanceToTarget <= minDistanceToShoot && fireConditionsHold())
            setShootWeaponState(true);
        // Stamped even when the conditions refused the press, so a refused attempt also uses up
        // its interval.
        lastTimeFireWeaponAttackAtDistance = now;
    }
}

// Chooses an entry and marks it as current; putting the weapon into the hands is left to
// checkAttackState.
void AIFireWeaponsSystemBrain::setNextWeapon()
{
    const int count = AIWeaponInfoList.size();
    int index = -1;
    if (count == 0) {
        Log::warning("{}: no weapons are listed to change to", object()->name());
    } else if (changeWeaponRandomly) {
        // The draws are limited because no other enabled entry may exist. The fallback is then
        // entry 0, which for a list of one is the current weapon, and the caller sees no change.
        for (int draw = 0; draw < maxWeaponDraws && index < 0; draw++) {
            const int candidate = Random::range(0, count);
            if (candidate != currentWeaponIndex && AIWeaponInfoList[candidate]->weaponEnabled) index = candidate;
        }
        if (index < 0) {
            print("COUNTER LOOP");
            index = 0;
        }
    } else {
        // One lap at most: with no enabled entry, nothing changes.
        for (int step = 1; step <= count && index < 0; step++) {
            // With three entries and index 2, the lap tries 0, 1 and then 2 itself. A negative
            // index counts as 0.
            const int candidate = (std::max(currentWeaponIndex, 0) + step) % count;
            if (AIWeaponInfoList[candidate]->weaponEnabled) index = candidate;
        }
        if (index < 0) Log::warning("{}: no enabled weapon to change to", object()->name());
    }

    if (index >= 0) {
        print("changing weapon to " + AIWeaponInfoList[index]->Name);
        setNewWeaponByName(AIWeaponInfoList[index]->Name);
    }
    // Cleared whatever the outcome, so a failed choice waits for a newly drawn countdown.
    checkingToChangeWeaponActive = false;
}

// Changes only the bookkeeping of the list. The first entry with the name wins, and an unknown
// name leaves the current weapon as it was.
void AIFireWeaponsSystemBrain::setNewWeaponByName(std::string weaponName)
{
    if (!weaponsSystemEnabled) return;
    for (int i = 0; i < AIWeaponInfoList.size(); i++) {
        if (AIWeaponInfoList[i]->Name != weaponName) continue;
        if (currentAIWeaponInfo) currentAIWeaponInfo->isCurrentWeapon = false;
        currentAIWeaponInfo = AIWeaponInfoList[i];
        currentAIWeaponInfo->isCurrentWeapon = true;
        currentWeaponIndex = i;
        return;
    }
}

void AIFireWeaponsSystemBrain::setDrawOrHolsterWeaponState(bool state)
{
    print("setting draw weapon state " + std::string(state ? "True" : "False"));
    if (state) {
        mainPlayerWeaponsManager->drawCurrentWeaponWhenItIsReady(true);
        weaponEquiped = true;
    } else {
        mainPlayerWeaponsManager->drawOrKeepWeapon(false);
        weaponEquiped = false;
        // Holstering ends the aim as well, without a separate request to stop aiming.
        aimingWeapon = false;
    }
}

// Talks to the manager only when the state changes, so calling it in each step does not repeat the
// request.
void AIFireWeaponsSystemBrain::setAimWeaponState(bool state)
{
    if (showDebugPrint) print(std::string("setting aim active state ") + (state ? "True" : "False"));
    if (state && !aimingWeapon) {
        mainPlayerWeaponsManager->aimCurrentWeaponWhenItIsReady(true);
        lastTimeFireWeaponAttackAtDistance = Time::now();
    } else if (!state && aimingWeapon) {
        mainPlayerWeaponsManager->stopAimCurrentWeaponWhenItIsReady(true);
    }
    aimingWeapon = state;
}

void AIFireWeaponsSystemBrain::setShootWeaponState(bool state)
{
    mainPlayerWeaponsManager->shootWeapon(state);
    shootingWeapon = state;
}

// Presses the trigger without testing activity, aim or distance; the caller decides when that is
// right.
void AIFireWeaponsSystemBrain::shootTarget()
{
    setShootWeaponState(true);
}

void AIFireWeaponsSystemBrain::inputWeaponMeleeAttack()
{
    if (!weaponsSystemActive) return;
    setShootWeaponState(false);
    mainPlayerWeaponsManager->inputWeaponMeleeAttack();
}

void AIFireWeaponsSystemBrain::dropWeapon()
{
    if (!weaponsSystemActive || AIPaused || behaviorStatesPaused || !canDropWeaponExternallyEnabled) return;
    // Released before the drop is tried, so the character stops firing even if the manager's delay
    // refuses the drop.
    if (shootingWeapon) setShootWeaponState(false);
    if (!mainPlayerWeaponsManager->dropWeaponCheckingMinDelay()) return;
    weaponEquiped = false;
    aimingWeapon = false;
    // The count must follow the drop; if something is left, it is drawn at once.
    updateWeaponsAvailableState();
    if (characterHasWeapons) setDrawOrHolsterWeaponState(true);
}

void AIFireWeaponsSystemBrain::updateWeaponsAvailableState()
{
    characterHasWeapons = mainPlayerWeaponsManager->checkIfWeaponsAvailable();
}

void AIFireWeaponsSystemBrain::updateIfCarryingWeapon()
{
    weaponEquiped = mainPlayerWeaponsManager->isPlayerCarringWeapon();
}

void AIFireWeaponsSystemBrain::resetBehaviorStates()
{
    resetRandomWalkState();
    CombatRoutines::resetRollState(*this);
    // Armed here so that updateInsideMinDistance draws again at the next approach.
    checkIfDrawWeaponActive = true;
    if (keepWeaponsIfNotTargetsToAttack)
        setDrawOrHolsterWeaponState(false);
    else
        stopAim();
    insideMinDistanceToAttack = false;
}

void AIFireWeaponsSystemBrain::stopAim()
{
    if (aimingWeapon) setAimWeaponState(false);
}

// Forgets the flags without telling the manager, so later steps request the draw and the aim anew.
void AIFireWeaponsSystemBrain::resetAttackState()
{
    weaponEquiped = false;
    aimingWeapon = false;
}

void AIFireWeaponsSystemBrain::setBehaviorStatesPausedState(bool state)
{
    behaviorStatesPaused = state;
    if (state) resetAttackState();
}

void AIFireWeaponsSystemBrain::checkIfDrawWeaponsWhenResumingAI()
{
    // Works together with the pause, which cleared weaponEquiped: after it, the draw is requested
    // even if a weapon is still in hand.
    if (drawWeaponsWhenResumingAI && !weaponEquiped) setDrawOrHolsterWeaponState(true);
}

void AIFireWeaponsSystemBrain::checkNoFireWeaponsAvailableState()
{
    // checkIfSearchWeapon stays up after a scan that found nothing, so the scene is not scanned in
    // each step.
    if (!weaponsSystemActive || searchingWeapon || checkIfSearchWeapon) return;

    const float now = Time::now();
    // The time of the last pick-up starts at 0, so the first 0.75 s of play wait too.
    if (now < lastTimeWeaponPicked + 0.75f) {
        print("NO; WAITING TO WEAPON PICKED\n\n");
        return;
    }
    // Zeroed so that the wait is served once per pick-up.
    lastTimeWeaponPicked = 0;

    auto& objectives = *mainFindObjectivesSystem;
    auto& weapons = *mainPlayerWeaponsManager;
    if (weapons.checkIfWeaponsAvailable()) {
        characterHasWeapons = true;
        objectives.lookingAtTargetPosition = false;
        return;
    }

    characterHasWeapons =
        !ignoreCheckIfUsableWeaponsTemplateListActive && weapons.checkIfUsableWeaponsTemplateListActive();
    if (characterHasWeapons) {
        objectives.lookingAtTargetPosition = false;
        return;
    }

    // Stealing comes either before the scene is scanned or, with
    // stealWeaponOnlyIfNotPickupsLocated, only after the scan brought nothing.
    if (!stealWeaponOnlyIfNotPickupsLocated && checkIfStealWeaponFromCurrentTarget()) return;

    if (!useEventsOnNoWeaponsAvailableAfterCheckWeaponsOnScene && useEventsOnNoWeaponsAvailable)
        eventOnNoWeaponsAvailable();

    if (searchWeaponsPickupsOnLevelIfNoWeaponsAvailable) {
        checkIfSearchWeapon = true;
        print("checking if weapons found on scene");
        const Vec3 position = mainAINavmeshManager->transform()->position();
        List<Ref<weaponPickup>> candidates;
        for (const auto& pickup : findAllInScene<weaponPickup>()) {
            if (!useMaxDistanceToGetPickupWeapon ||
                TVN_Utils::distance(pickup->transform()->position(), position) <= maxDistanceToGetPickupWeapon)
                candidates.add(pickup);
        }

        bool weaponTaken = false;
        if (candidates.empty()) {
            print("no pickups detected, searching for physical objects");
            print("no pickups or physical objects found");
        } else {
            print("weapons found on scene");
            for (const auto& pickup : candidates) {
                currentWeaponNameToPick = pickup->weaponName;
                print("checking if weapon with name " + currentWeaponNameToPick + " can be used");
                // The path is computed only for a weapon the character can use. The first match is
                // taken, in the order of the scan and not by distance.
                if (weapons.checkIfWeaponCanBePicked(currentWeaponNameToPick) &&
                    mainAINavmeshManager->updateCurrentNavMeshPath(pickup->transform()->position())) {
                    objectives.searchingWeapon = true;
                    // updateAI measures the distance to this object to tell when the walk is over.
                    currentWeaponToGet = pickup->object();
                    mainAINavmeshManager->setTarget(pickup->transform());
                    const bool isFriendly = false, isObject = true;
                    mainAINavmeshManager->setTargetType(isFriendly, isObject);
                    mainAINavmeshManager->lookAtTaget(false);
                    print("weapon to use located, setting searching weapon state on AI");
                    searchingWeapon = true;
                    weaponTaken = true;
                    break;
                }
                print("weapon " + currentWeaponNameToPick + " can't be used");
            }
        }

        if (weaponTaken) {
            objectives.lookingAtTargetPosition = false;
            return;
        }
        if (stealWeaponOnlyIfNotPickupsLocated && checkIfStealWeaponFromCurrentTarget()) return;
        if (useEventOnNoWeaponToPickFromScene) eventOnNoWeaponToPickFromScene();
    }

    // This attempt also serves characters whose scene search is switched off.
    if (stealWeaponOnlyIfNotPickupsLocated && checkIfStealWeaponFromCurrentTarget()) return;
    print("no weapons located or out of range, activating no weapons detected mode");
    if (useEventsOnNoWeaponsAvailableAfterCheckWeaponsOnScene && useEventsOnNoWeaponsAvailable)
        eventOnNoWeaponsAvailable();
    objectives.lookingAtTargetPosition = false;
}

bool AIFireWeaponsSystemBrain::checkIfStealWeaponFromCurrentTarget()
{
    const auto components = CombatRoutines::targetToStealFrom(*this, [this](const char* line) { print(line); });
    if (!components) return false;

    const auto targetController = components->getPlayerController();
    if (!targetController || !targetController->isPlayerUsingWeapons()) {
        print("target is not using fire weapons");
        return false;
    }
    print("target is using fire weapons, checking weapon it self");
    const auto targetWeapons = components->getPlayerWeaponsManager();
    if (!targetWeapons || !targetWeapons->weaponsCanBeStolenFromCharacter) return false;
    // Copied while the target still holds the weapon, since the removal below may change the name.
    const std::string weaponName = targetWeapons->currentWeaponName;
    print(weaponName + " is the weapon detected, checking if can be picked");
    if (!mainPlayerWeaponsManager->checkIfWeaponCanBePicked(weaponName)) {
        print("AI can't use weapon from target");
        return false;
    }

    // An AI target has its weapon destroyed, while for another target one unit leaves the
    // inventory.
    if (targetController->usedByAI) {
        targetWeapons->dropCurrentWeaponExternallyWithoutResultAndDestroyIt();
    } else if (const auto inventory = components->getInventoryManager()) {
        inventory->removeObjectAmountFromInventoryByName(weaponName, 1);
    }
    const bool initializingInventory = false, equippingDualWeapon = false;
    mainPlayerWeaponsManager->equipWeapon(weaponName, initializingInventory, equippingDualWeapon, "", "");
    mainPlayerWeaponsManager->repairObjectFully(weaponName);
    targetWeapons->checkEventOnWeaponStolen();
    print("weapon stolen from target");
    if (useEventOnSteal) eventOnStealWeapon();
    return true;
}

void AIFireWeaponsSystemBrain::setWaitToActivateAttackActiveState(bool state)
{
    CombatRoutines::setWaitToActivateAttackActiveState(*this, state);
}

void AIFireWeaponsSystemBrain::pauseAttackDuringXTime(float newDuration)
{
    CombatRoutines::pauseAttackDuringXTime(*this, newDuration);
}

void AIFireWeaponsSystemBrain::setUseRandomWalkEnabledState(bool state)
{
    randomWalkEnabled = state;
}

void AIFireWeaponsSystemBrain::setOriginalUseRandomWalkEnabledState()
{
    randomWalkEnabled = originalRandomWalkEnabled;
}

void AIFireWeaponsSystemBrain::resetRollState()
{
    CombatRoutines::resetRollState(*this);
}

void AIFireWeaponsSystemBrain::resetStates()
{
    CombatRoutines::resetStates(*this);
}

void AIFireWeaponsSystemBrain::checkIfResetStatsOnRandomWalk()
{
    CombatRoutines::checkIfResetStatsOnRandomWalk(*this);
}

void AIFireWeaponsSystemBrain::checkWalkState()
{
    CombatRoutines::checkWalkState(*this);
}

void AIFireWeaponsSystemBrain::resetRandomWalkState()
{
    CombatRoutines::resetRandomWalk(*this);
}

void AIFireWeaponsSystemBrain::checkRollState()
{
    CombatRoutines::checkRollState(*this, true);
}

void AIFireWeaponsSystemBrain::checkJumpState()
{
    CombatRoutines::checkJumpState(*this, searchingWeapon);
}

}
