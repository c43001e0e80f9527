#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class ladderSystem;
class playerCamera;
class playerController;

/// Climbs ladders in first person. While the character is on one, gravity is off and this moves his body up and
/// down the ladder (and sideways, where the ladder allows), steps him onto the platform at the top and backs him away
/// at the bottom, in its own physics step beside the running controller.
class playerLadderSystem : public Component {
public:
    // Settings
    float ladderMoovementSpeed = 5;  ///< m/s towards the step's target.
    float ladderVerticalMovementAmount = 0.3f;  ///< Metres along the ladder that full input aims ahead.
    float ladderHorizontalMovementAmount = 0.1f;  ///< Metres sideways.
    float minAngleToInverseDirection =
        100;  ///< Degrees between the view and the ladder past which forward climbs down.
    bool useAlwaysHorizontalMovementOnLadder = false;
    bool useAlwaysLocalMovementDirection = false;
    float minAngleVerticalDirection = 60;  ///< Degrees: a view between these two looks along the ladder...
    float maxAngleVerticalDirection = 120;  ///< ...and climbs with the sideways input, where that is on.
    LayerMask layerToCheckLadderEnd;  ///< What the top and bottom probes see.
    std::string climbLadderFootStepStateName = "Climb Ladders";
    bool useEventsOnThirdPerson = false;
    Event<> eventOnLocatedLadderOnThirdPerson;
    Event<> eventOnRemovedLadderOnThirdPerson;

    Ref<playerController> playerControllerManager;
    Ref<playerCamera> playerCameraManager;
    Ref<Transform> playerCameraTransform;
    Ref<Transform> playerPivotTransform;
    Ref<Rigidbody> mainRigidbody;

    // State
    bool ladderFound = false;
    bool ladderEndDetected = false;  ///< Nothing ahead any more: the top.
    bool ladderStartDetected = false;  ///< Ground just below: the bottom.
    int movementDirection = 1;
    float ladderVerticalInput = 0;
    float ladderHorizontalInput = 0;
    float ladderAngle = 0;
    float ladderSignedAngle = 0;
    float currentVerticalInput = 0;
    float currentHorizontalInput = 0;
    Vec3 ladderMovementDirection;  ///< The step's target.
    bool movingOnLadder = false;
    bool movingOnLadderPreviously = false;
    Ref<Transform> ladderDirectionTransform;
    Ref<Transform> ladderRaycastDirectionTransform;
    bool useLadderHorizontalMovement = false;
    bool moveInLadderCenter = false;
    bool useLocalMovementDirection = false;
    Ref<ladderSystem> currentLadderSystem;
    Ref<ladderSystem> previousLadderSystem;
    float verticalInput = 0;
    float horizontalInput = 0;
    Vec3 currentPlayerPosition;
    Vec3 currentPositionOffset;
    Vec3 lastPosition;

    /// Puts the character on the ladder, or takes him off.
    void setLadderFoundState(bool state, Ref<ladderSystem> newLadderSystem);
    void setLadderDirectionTransform(Ref<Transform> directionTransform, Ref<Transform> raycastDirectionTransform);
    void setLadderHorizontalMovementState(bool state) { useLadderHorizontalMovement = state; }
    void setMoveInLadderCenterState(bool state) { moveInLadderCenter = state; }
    void setUseLocalMovementDirectionState(bool state) { useLocalMovementDirection = state; }
    bool isLadderFound() const { return ladderFound; }
    void checkLadderEventsOnThirdPerson(bool state);

protected:
    void onPhysicsStep() override;

private:
    void readClimbingInput();
    Vec3 stepTarget();
    void checkMovingOnLadder();
};

}
