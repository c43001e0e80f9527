#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class playerCamera;
class playerController;
class playerInputManager;

/// When a melee attack starts, slides the character toward the best opponent around it and turns it to face that
/// opponent, so that the blow lands. Designer-wired events fill and empty the list of characters around (a detection
/// trigger, for instance); the target is chosen from it by the move input's direction, or else by distance.
class matchPlayerToTargetSystem : public Component {
public:
    bool matchSystemEnabled = true;
    float matchSpeed = 10;  ///< Units a second; it gives the move its duration.

    // Where to stop: this far in front of the target
    float positionOffset = 0;  ///< When the caller gives no offset.
    bool ignoreCustomPositionOffset = false;
    bool useDistancePercentageAsOffset = false;
    float positionOffsetPercentage = 0;  ///< Of the distance, in place of `positionOffset`.

    // When to move and when to turn: each range is open at both ends, and all-zero ranges never act
    float minDistanceToMatchPosition = 0;  ///< These two are metres from the target between which he moves to it.
    float maxDistanceToMatchPosition = 0;
    float minAngleToMatchRotation = 0;  ///< Degrees.
    float maxAngleToMatchRotation = 0;  ///< Degrees.
    bool adjustRotationEvenIfNotMoved = false;
    float minDistanceToMatchRotation = 0;  ///< These two are metres between which he turns without moving.
    float maxDistanceToMatchRotation = 0;

    // Choosing
    bool useMaxDistanceToCameraCenter = false;  ///< With a free camera only.
    float maxDistanceToCameraCenter = 0;  ///< Pixels.
    bool useMoveInputAsDirectionToClosestTarget = false;
    bool addMainPlayerOnListForAI = false;  ///< For computer-controlled fighters.

    bool showDebugPrint = false;

    // Events
    bool useEventsOnTargetsChange = false;
    Event<> eventOnTargetsDetected;
    Event<> eventOnTargetsRemoved;
    bool useEventOnFirstTargetDetected = false;
    Event<> eventOnFirstTargetDetected;
    bool useEventOnLastTargetRemoved = false;
    Event<> eventOnLastTargetRemoved;

    // Links
    Ref<Transform> playerTransform;  ///< The character that is moved.
    Ref<Transform> debugTargetToMatchTransform;  ///< When set, every match goes here.
    Ref<Camera> mainCamera;
    Ref<playerCamera> mainPlayerCamera;
    Ref<playerController> mainPlayerController;
    Ref<playerInputManager> mainPlayerInputManager;

    // State
    bool movementActive = false;
    List<Ref<Transform>> charactersAround;
    Vec3 screenPoint;
    Vec3 characterPosition;
    Vec3 centerScreen;
    Vec3 currentPlayerPosition;
    bool matchPositionPaused = false;
    bool playerCheckInitialized = false;

    /// Chooses a target among the characters around and starts the move toward it.
    void activateMatchPosition(float customOffset);
    void activateMatchPosition(Ref<Transform> targetToUse, float customOffset);
    void stopMovement();

    void addCharacterAround(Ref<Transform> newCharacter);
    void removeCharacterAround(Ref<Transform> newCharacter);
    void findPlayerOnScene();
    void setMatchPositionPausedState(bool state) { matchPositionPaused = state; }
    void setMatchSystemEnabledstate(bool state) { matchSystemEnabled = state; }

private:
    Vec3 stopShortOfTheWorld(Vec3 start, Vec3 end, Vec3 up, float radius) const;
    Routine movePlayerToTarget(Ref<Transform> targetToUse, float customOffset);
    RoutineHandle matchRoutine;

    void removeMissingCharacters();
    void checkEventsOnTargetsRemoved();
    Ref<Transform> chooseTarget();
};

}
