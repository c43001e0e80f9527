#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class playerInputManager;

/// A heavy object that a character takes hold of and pushes or pulls along the ground instead of lifting it. Taken
/// hold of, it first slides and turns into place in front of the character, squared to the nearest quarter turn; then,
/// after every physics step, it keeps its distance in front of the character and turns with it, while a trigger ahead
/// of it in the walking direction reports obstacles. Scene set-ups call it through their events.
class dragObjectSystem : public Component {
public:
    float distanceToPlayer = 0;  ///< Metres in front of the character.
    float checkObstacleRaycastDistance = 0;  ///< Metres ahead, along the walk, at which the obstacle trigger stands.
    float dragObjectSpeed = 36;  ///< Times the physics step: the share of the way covered per step, at most all of it.
    float minDistanceToDropObject = 1;  ///< Metres between the character and its drag spot that fire the event.
    float adjustObjectPositionSpeed = 5;  ///< Metres per second of the slide into place.
    bool showDebugPrint = false;
    Event<> eventOnFarFromObject;  ///< In every drag step while the character is that far from the spot.

    Ref<Rigidbody> mainRigidbody;
    Ref<Transform> playerDragPosition;  ///< Put where the character stands when the slide ends.
    Ref<Transform> rightIKHandPosition;  ///< Hand targets for the character's own set-up.
    Ref<Transform> leftIKHandPosition;
    Ref<Transform> mainTransform;  ///< This object's when empty at the grab.
    Ref<Collider> obstacleTrigger;  ///< Its own set-up calls `setObstacleFoundState`.

    // State
    bool objectGrabbed = false;
    bool obstacleFound = false;
    bool adjustingObjectPosition = false;  ///< The slide into place runs.
    float playerDistance = 0;
    Ref<Transform> currentPlayerTransform;
    Ref<playerInputManager> playerInput;
    Vec2 axisValues;
    float extraAngle = 0;  ///< Degrees the object stays turned from the character: a quarter turn or none.
    Vec3 objectPosition;
    Vec3 objectDirection;
    float objectXPosition = 0;
    float objectZPosition = 0;
    Vec3 currentPoint;
    Vec3 rigidbodyPosition;
    Quat objectRotation;

    void setCurrentPlayer(Ref<SceneObject> newPlayer);
    void grabObject();
    void dropObject();
    void setObstacleFoundState(bool state);

    void translateObjectToGrabPosition();
    void stopTranslateObjectToGrabPosition();
    void stopDragObjectCoroutine() { stopRoutine(dragRoutine); }

    /// One step of following the character.
    void dragObject();

    /// The quarter turn nearest to a signed angle, in degrees; the boundaries themselves are kept.
    static float snapToQuarterTurn(float angle);

private:
    Vec3 targetInFrontOfPlayer() const;
    Routine translateObjectToGrabPositionRoutine();
    Routine dragObjectRoutine();
    RoutineHandle adjustRoutine;
    RoutineHandle dragRoutine;
};

}
