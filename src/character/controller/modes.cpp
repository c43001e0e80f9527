// Handing the body to a movement mode or a custom body, and the flags through which the modes report themselves.
#include "character/controller/playerController.h"

#include "camera/rig/cameraControllerManager.h"
#include "movement/bodies/customCharacterControllerBase.h"
#include "movement/externalControllerBehavior.h"
#include "movement/externalControllerBehaviorManager.h"

namespace Torvane {

// Hands the character to a movement mode or a custom body, and keeps the flags that tell which
// modes are on. setExternalControllerBehavior changes the mode, its active flag and its name
// together, and a null mode ends the current one. Some of the flag setters also settle conflicts,
// as when a ladder ends a wall run. The wall running methods pass their call on to that mode, and
// do nothing when hasWallRunningMode is false.
void playerController::setExternalControllerBehavior(Ref<externalControllerBehavior> mode)
{
    currentExternalControllerBehavior = mode;
    externalControllBehaviorActive = mode != nullptr;

    const Ref<externalControllerBehaviorManager> manager = mainExternalControllerBehaviorManager;
    if (mode) {
        currentExternalControllerBehaviorName = mode->behaviorName;
        if (manager) manager->setExternalControllerActive(currentExternalControllerBehaviorName);
    } else {
        // The mode is already null here, so the stored name is what tells the manager which one
        // ended. It must be passed on before it is cleared.
        if (manager) manager->setExternalControllerDeactive(currentExternalControllerBehaviorName);
        currentExternalControllerBehaviorName.clear();
    }
}

Ref<externalControllerBehavior> playerController::getCurrentExternalControllerBehavior() const
{
    return currentExternalControllerBehavior;
}

const std::string& playerController::getCurrentExternalControllerBehaviorName() const
{
    return currentExternalControllerBehaviorName;
}

void playerController::setExternalControlBehaviorForAirTypeActiveState(bool state)
{
    externalControlBehaviorForAirTypeActive = state;
}

void playerController::setCustomCharacterControllerActiveState(bool state, Ref<customCharacterControllerBase> body)
{
    customCharacterControllerActive = state;
    currentCustomCharacterControllerBase = body;
    if (!body) return;

    // The new body gets the present state at once, since it may have changed before the body was
    // attached.
    body->updateCanMoveState(canMove);
    body->setRagdollCurrentlyActiveState(ragdollCurrentlyActive);
}

// The modes' flags

void playerController::enableOrDisableFlyingMode(bool state)
{
    flyModeActive = state;
    // Cleared on entering flight as well as on leaving it, but kept while swimming.
    if (!swimModeActive) enableExternalForceOnFlyMode = false;
}

void playerController::enableOrDisableSwimMode(bool state)
{
    swimModeActive = state;
    if (!state) enableExternalForceOnSwimMode = false;
}

void playerController::setFreeClimbActiveState(bool state)
{
    freeClimbActive = state;
    // The camera manager gets the opposite value: false while climbing, true afterwards.
    playerCameraManager->setHeadColliderStateOnFBA(!state);
}

void playerController::setLadderFoundState(bool state)
{
    ladderFound = state;
    // Leaving a ladder drops a waiting jump, which onGroundVelocity would otherwise carry out.
    if (!ladderFound)
        jumpInput = false;
    else if (wallRunningActive)
        setWallRunningActiveState(false);
}

void playerController::enableOrDisableSphereMode(bool state)
{
    // While sphere mode is not allowed, requests to switch it off are ignored as well.
    if (canUseSphereMode) sphereModeActive = state;
}

// Wall running

void playerController::setWallRunningActiveState(bool state)
{
    // Does not write wallRunningActive, but only tells the mode. land and setLadderFoundState end
    // a wall run through here.
    if (hasWallRunningMode()) wallRunningExternalControllerBehavior->setExternalForceActiveState(state);
}

void playerController::setWallRunningEnabledState(bool state)
{
    if (hasWallRunningMode()) wallRunningExternalControllerBehavior->setExternalForceEnabledState(state);
}

void playerController::setWallRunningImpulseForce(Vec3 force, bool useCameraDirection)
{
    if (hasWallRunningMode()) wallRunningExternalControllerBehavior->setExtraImpulseForce(force, useCameraDirection);
}

void playerController::updateWallRunningState()
{
    if (hasWallRunningMode()) wallRunningExternalControllerBehavior->updateControllerBehavior();
}

void playerController::checkIfActivateWallRunningState()
{
    if (hasWallRunningMode()) wallRunningExternalControllerBehavior->checkIfActivateExternalForce();
}

}
