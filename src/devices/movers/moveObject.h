#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// Swings an object to and fro along a direction, in every physics step.
class moveObject : public Component {
public:
    // Settings
    bool movementEnabled = true;
    float speed = 0;  ///< Radians a second of the swing.
    float moveAmount = 0;  ///< Metres from one end to the other.
    Vec3 direction = Vec3::up;
    bool useLocalPosition = false;
    Vec3 vectorRight = Vec3::right;  ///< The axes in local mode.
    Vec3 vectorUp = Vec3::up;
    Vec3 vectorForward = Vec3::forward;

    // State
    Vec3 originalPosition;
    Ref<Transform> mainTransform;

    void enableMovement() { movementEnabled = true; }
    void disableMovement() { movementEnabled = false; }
    void setMovementEnabledState(bool state) { movementEnabled = state; }
    void changeMovementEnabledState() { movementEnabled = !movementEnabled; }

protected:
    void onStart() override;
    void onPhysicsStep() override;
};

}
