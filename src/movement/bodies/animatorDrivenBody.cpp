/*
 * Writes the controller's values to the animator and keeps a locomotion state beside them. The
 * names have to be hashed before the first write, as the identifiers are 0 until then. Floats and
 * bools go out on each parameter update, while the state integer is written just at a jump or when
 * ground contact calls for another state.
 */
#include "movement/bodies/animatorDrivenBody.h"

namespace Torvane {

namespace {

// The locomotion states that the ground logic moves between, whatever `movementState` and `fallState` say.
constexpr int groundedState = 1;
constexpr int fallingState = 3;

}

void animatorDrivenBody::initializeAnimatorIDs()
{
    // Later calls end here, so a parameter name changed after the first one has no effect.
    if (valuesInitialized) return;
    valuesInitialized = true;
    horizontalAnimatorID = Animator::stringToHash(horizontalAnimatorName);
    verticalAnimatorID = Animator::stringToHash(verticalAnimatorName);
    stateAnimatorID = Animator::stringToHash(stateAnimatorName);
    groundedStateAnimatorID = Animator::stringToHash(groundedStateAnimatorName);
    movementAnimatorID = Animator::stringToHash(movementAnimatorName);
}

void animatorDrivenBody::updateAnimatorParameters()
{
    const float deltaTime = Time::delta();
    updateAnimatorFloatValueLerping(horizontalAnimatorID, turnAmount, animatorTurnInputLerpSpeed, deltaTime);
    updateAnimatorFloatValueLerping(verticalAnimatorID, forwardAmount, animatorForwardInputLerpSpeed, deltaTime);
    updateAnimatorBoolValue(groundedStateAnimatorID, onGround);
    updateAnimatorBoolValue(movementAnimatorID, playerUsingInput);
}

void animatorDrivenBody::activateJumpAnimatorState()
{
    updateAnimatorIntegerValue(stateAnimatorID, jumpState);
    currentState = jumpState;
}

void animatorDrivenBody::updateOnGroundValue(bool state)
{
    onGround = state;
    // A jump's state stays while the body is in the air; only a walk off an edge falls.
    if (currentState == groundedState && !state) {
        updateAnimatorIntegerValue(stateAnimatorID, fallingState);
        currentState = fallingState;
    } else if (currentState != groundedState && state) {
        // From the initial 0, the first contact with the ground writes 1; a body that begins in
        // the air stays at 0 until it lands or jumps.
        updateAnimatorIntegerValue(stateAnimatorID, groundedState);
        currentState = groundedState;
    }
}

}
