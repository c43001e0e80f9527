#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// The base of a body other than the humanoid, such as an animal's. The character controller goes on moving it, but it
/// animates itself.
class customCharacterControllerBase : public Component {
public:
    Ref<AnimatorController> originalAnimatorController;
    Ref<Avatar> originalAvatar;

    // The character's capsule while in this body
    bool setCapsuleColliderValues = false;
    Vec3 capsuleColliderCenter;
    float capsuleColliderRadius = 0;
    float capsuleColliderHeight = 0;
    int capsuleColliderDirection = 0;  ///< 0 is x, 1 is y and 2 is z.

    // Which values the controller passes on in each physics step
    bool updateForwardAmountInputValueFromPlayerController = false;
    bool updateTurnAmountInputValueFromPlayerController = false;
    bool updateUsingInputValueFromPlayerController = false;

    bool onGround = false;
    bool canMove = false;
    bool ragdollCurrentlyActive = false;

    virtual void updateCharacterControllerState() {}
    virtual void updateCharacterControllerAnimator() {}
    virtual void updateForwardAmountInputValue(float value) {}
    virtual void updateTurnAmountInputValue(float value) {}
    virtual void updatePlayerUsingInputValue(bool state) {}
    virtual void updateOnGroundValue(bool state) { onGround = state; }
    virtual void activateJumpAnimatorState() {}
    virtual void updateCanMoveState(bool state) { canMove = state; }
    virtual void setRagdollCurrentlyActiveState(bool state) { ragdollCurrentlyActive = state; }

    // TODO(movement): record the state, fire its events and show or hide the body
    virtual void setCharacterControllerActiveState(bool state) {}
};

}
