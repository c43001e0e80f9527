#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// The base of a body other than the humanoid, such as an animal's. The character controller goes on moving it, but it
/// animates itself.
class customCharacterControllerBase : public Component {
public:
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
};

}
