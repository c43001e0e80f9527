/*
 * Lets the characters around a target attack one at a time. Unless the manager only stores them,
 * the second character added starts the `turns` routine, which releases one drawn attacker at a
 * time and makes the rest wait; it stops when fewer than two are left. `charactersAround` and
 * `findObjectivesSystemList` are parallel lists, so entries are added and removed in pairs.
 * `currentTargetsAmount` is a stored count that must be refreshed after the lists change and
 * before `stopTurnsBelowTwo` reads it.
 */
#include "ai/components/AIAroundManager.h"

#include "ai/brain/findObjectivesSystem.h"
#include "ai/navigation/AINavMesh.h"
#include "character/playerComponentsManager.h"
#include "damage/applying/applyDamage.h"

namespace Torvane {

namespace {

/// Refused draws of the same attacker again before the choice falls on the first one.
constexpr int maxRefusedDraws = 100;

// Null when the character has no registry component; the null is stored all the same, so loops
// over the brains test for it.
Ref<findObjectivesSystem> brainOf(Ref<Transform> character)
{
    const auto registry = character->getComponent<playerComponentsManager>();
    return registry ? registry->mainFindObjectivesSystem : nullptr;
}

}

Routine AIAroundManager::turns()
{
    // Loops until `stopTurnsBelowTwo` stops it. With 5 s per turn, a turn given at 20 s passes on
    // after 25 s, or later if a blow is still under way.
    while (true) {
        // A blow that is under way ends before the turn passes on: the next attacker is released at once and would
        // strike while it still lands.
        if (Time::now() > lastTimeAttackStateAssigned + timeToAssignAttackToNextAI && !anyAttackInProcess()) {
            assignNextTurn();
            lastTimeAttackStateAssigned = Time::now();
        }
        co_await Wait::physicsStep();
    }
}

bool AIAroundManager::anyAttackInProcess() const
{
    for (int i = 0; i < currentTargetsAmount && i < findObjectivesSystemList.size(); i++) {
        const auto& brain = findObjectivesSystemList[i];
        const auto& character = charactersAround[i];
        // The dead are skipped, so that one who fell in mid-attack can't hold up the turns.
        if (brain && character && !applyDamage::checkIfDead(character->object()) &&
            brain->isAIBehaviorAttackInProcess())
            return true;
    }
    return false;
}

int AIAroundManager::chooseAttacker()
{
    // Draws from 0 to the count less one. With three characters and 1 as the last attacker, 0 and
    // 2 are accepted and 1 is drawn again; a last index of -1 accepts any draw.
    for (int refused = 0; refused < maxRefusedDraws; refused++) {
        const int index = Random::range(0, currentTargetsAmount);
        if (lastAIAttackAssignedIndex == -1 || index != lastAIAttackAssignedIndex) return index;
    }
    // The draw after the last refused one ends the search, whatever it gives.
    Random::range(0, currentTargetsAmount);
    if (showDebugPrint) Log::info("COUNTER LOOP");
    return 0;
}

void AIAroundManager::makeWait(findObjectivesSystem& brain)
{
    brain.setWaitToActivateAttackActiveState(true);
    if (useRandomWalkEnabled) brain.setUseRandomWalkEnabledState(true);
}

void AIAroundManager::switchAvoidanceOn(findObjectivesSystem& brain)
{
    if (!useDynamicObstacleDetection) return;
    const auto navigation = brain.getAINavMesh();
    if (!navigation) return;
    navigation->setUseDynamicObstacleDetectionState(true);
    navigation->setMinObstacleRotation(minObstacleRotation);
    navigation->setMediumObstacleRotation(mediumObstacleRotation);
    navigation->setMaximumObstacleRotation(maximumObstacleRotation);
}

void AIAroundManager::assignNextTurn()
{
    if (currentTargetsAmount > 0) {
        const int chosen = chooseAttacker();
        lastAIAttackAssignedIndex = chosen;

        for (int i = 0; i < currentTargetsAmount && i < findObjectivesSystemList.size(); i++) {
            const auto brain = findObjectivesSystemList[i];
            if (!brain) continue;
            if (i == chosen) {
                // With `pauseAttacksOnAllAIAround` the chosen one is not released, though its
                // index is still recorded as the last attacker.
                if (!pauseAttacksOnAllAIAround) brain->setWaitToActivateAttackActiveState(false);
                if (useRandomWalkEnabled) brain->setOriginalUseRandomWalkEnabledState();
            } else {
                makeWait(*brain);
            }
            switchAvoidanceOn(*brain);
        }
    }

    // Runs backwards, because a removal moves the later entries down and a forward loop would skip
    // one. Unlike `removeGoneCharacters`, this drops the dead as well as empty references.
    for (int i = charactersAround.size() - 1; i >= 0; i--) {
        if (charactersAround[i] && !applyDamage::checkIfDead(charactersAround[i]->object())) continue;
        charactersAround.removeAt(i);
        findObjectivesSystemList.removeAt(i);
    }

    currentTargetsAmount = charactersAround.size();
    stopTurnsBelowTwo();
    if (charactersAround.empty()) {
        fireRemovalEvents();
        lastTimeAttackStateAssigned = 0;
        lastAIAttackAssignedIndex = -1;
    }
    if (showDebugPrint) Log::info("AI to attack selected {}", lastAIAttackAssignedIndex);
}

void AIAroundManager::removeGoneCharacters()
{
    for (int i = charactersAround.size() - 1; i >= 0; i--) {
        if (charactersAround[i]) continue;
        charactersAround.removeAt(i);
        findObjectivesSystemList.removeAt(i);
    }
}

/// With one attacker left there is nobody to take turns with: the turns stop, and that attacker keeps the state it
/// was last given.
void AIAroundManager::stopTurnsBelowTwo()
{
    if (currentTargetsAmount > 1 || !AIManagerActive) return;
    stopRoutine(turnRoutine);
    AIManagerActive = false;
}

void AIAroundManager::fireRemovalEvents()
{
    // Both callers come here only with the list empty, so `eventOnTargetsRemoved` marks the last
    // removal and not each one.
    if (useEventsOnTargetsChange) eventOnTargetsRemoved();
    if (useEventOnLastTargetRemoved) eventOnLastTargetRemoved();
}

void AIAroundManager::addCharacterAround(Ref<Transform> newCharacter)
{
    if (!AIManagerEnabled || !newCharacter || charactersAround.contains(newCharacter)) return;

    charactersAround.add(newCharacter);
    // Kept at the same index as its character, so that both lists are cut together.
    findObjectivesSystemList.add(brainOf(newCharacter));
    // Swept after the newcomer is added: its reference isn't empty, so it stays last in the list,
    // which the calls of `last()` below rely on.
    removeGoneCharacters();

    if (useEventOnFirstTargetDetected && charactersAround.size() == 1) eventOnFirstTargetDetected();
    if (useEventsOnTargetsChange) eventOnTargetsDetected();
    if (showDebugPrint) Log::info("Adding target {}", newCharacter->name());

    currentTargetsAmount = charactersAround.size();
    // Past this point the manager changes the characters' states; in store-only mode it keeps just
    // the lists, the count and the events.
    if (onlyStoreAIAndIgnoreToSetStates) return;

    if (!AIManagerActive) {
        if (currentTargetsAmount >= 2) {
            // The first turn waits for the blow of the one who fought alone until now, and the newcomer with it.
            if (anyAttackInProcess())
                if (const auto brain = findObjectivesSystemList.last()) makeWait(*brain);
            restart(turnRoutine, turns());
            AIManagerActive = true;
        }
        return;
    }
    if (const auto brain = findObjectivesSystemList.last()) {
        brain->setWaitToActivateAttackActiveState(true);
        switchAvoidanceOn(*brain);
        if (useRandomWalkEnabled) brain->setUseRandomWalkEnabledState(true);
    }
}

void AIAroundManager::removeCharacterAround(Ref<Transform> newCharacter)
{
    if (!AIManagerEnabled) return;

    const int index = charactersAround.indexOf(newCharacter);
    // Read from the character and not from the list, so that one the lists don't hold gets its own
    // settings back too.
    Ref<findObjectivesSystem> brain = newCharacter ? brainOf(newCharacter) : nullptr;
    if (index >= 0) {
        charactersAround.removeAt(index);
        findObjectivesSystemList.removeAt(index);
        if (showDebugPrint) Log::info("Removing target {}", newCharacter->name());
    }
    removeGoneCharacters();

    if (brain) {
        if (!onlyStoreAIAndIgnoreToSetStates) {
            if (!pauseAttacksOnAllAIAround) brain->setWaitToActivateAttackActiveState(false);
            if (useDynamicObstacleDetection)
                if (const auto navigation = brain->getAINavMesh()) navigation->setOriginalUseDynamicObstacleDetection();
            if (useRandomWalkEnabled) brain->setOriginalUseRandomWalkEnabledState();
        }
    }

    currentTargetsAmount = charactersAround.size();
    if (!onlyStoreAIAndIgnoreToSetStates) stopTurnsBelowTwo();
    // Makes the next turn due at once if the turns go on: at 60 s with 5 s per turn, 60 > 0 + 5
    // holds, where a turn given at 58 s would have lasted until 63 s.
    lastTimeAttackStateAssigned = 0;
    // The removal may have shifted the positions, so the old index could name someone else; -1
    // lets the next draw fall on anyone.
    lastAIAttackAssignedIndex = -1;
    if (charactersAround.empty()) fireRemovalEvents();
}

}
