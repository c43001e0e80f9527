#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// Moves an object to a target's position and rotation, easing in.
class simpleMoveObjectSystem : public Component {
public:
    // Settings
    bool movementEnabled = true;
    float movementSpeed = 5;  ///< Metres a second.
    Ref<Transform> targetPositionTransform;
    Ref<Transform> objectToMove;

    void activateMovement();
    void stopActivateMovement() { stopRoutine(movementRoutine); }

private:
    Routine moveToTarget();
    RoutineHandle movementRoutine;
};

}
