#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class findObjectivesSystem;

/// Kept on a target: lists the AI characters engaging it and lets one of them attack at a time, handing the turn on
/// at a fixed interval, once no blow is under way, while the others wait, wander and steer round each other.
class AIAroundManager : public Component {
public:
    bool AIManagerEnabled = true;
    bool onlyStoreAIAndIgnoreToSetStates = false;  ///< Only keep the lists; never change the attackers' states.
    float timeToAssignAttackToNextAI = 0;  ///< Seconds between two turns.
    bool pauseAttacksOnAllAIAround = false;  ///< Nobody is released to attack.
    bool useRandomWalkEnabled = false;  ///< Waiting attackers wander.
    bool useDynamicObstacleDetection = false;
    float minObstacleRotation = 45;
    float mediumObstacleRotation = 65;
    float maximumObstacleRotation = 85;
    float maxDistanceToSetStateOnAI = 0;
    bool showDebugPrint = false;
    bool useEventsOnTargetsChange = false;
    Event<> eventOnTargetsDetected;
    Event<> eventOnTargetsRemoved;
    bool useEventOnFirstTargetDetected = false;
    Event<> eventOnFirstTargetDetected;
    bool useEventOnLastTargetRemoved = false;
    Event<> eventOnLastTargetRemoved;

    // State
    List<Ref<Transform>> charactersAround;
    /// One entry for each of `charactersAround`, at the same index; missing for a character without a brain.
    List<Ref<findObjectivesSystem>> findObjectivesSystemList;
    int currentTargetsAmount = 0;
    bool AIManagerActive = false;
    int lastAIAttackAssignedIndex = -1;
    float lastTimeAttackStateAssigned = 0;

    void addCharacterAround(Ref<Transform> newCharacter);
    void removeCharacterAround(Ref<Transform> newCharacter);
    const List<Ref<Transform>>& getCharactersAround() const { return charactersAround; }

private:
    bool anyAttackInProcess() const;
    void assignNextTurn();
    int chooseAttacker();
    void makeWait(findObjectivesSystem& brain);
    void switchAvoidanceOn(findObjectivesSystem& brain);
    void removeGoneCharacters();
    void stopTurnsBelowTwo();
    void fireRemovalEvents();
    Routine turns();
    RoutineHandle turnRoutine;
};

}
