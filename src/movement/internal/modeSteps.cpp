/*
 * Each function works on the controller, camera or body it is given and keeps no state of its own.
 * What has to last from a start to its end, such as the camera state to go back to or the turbo
 * flag, belongs to the caller and is passed by reference.
 */
#include "movement/internal/modeSteps.h"

#include "camera/rig/playerCamera.h"
#include "character/controller/playerController.h"

namespace Torvane::modeSteps {

void leaveGround(playerController& controller, bool state)
{
    // Both branches clear the ground state: ending a mode does not claim a landing, it only lets
    // the ground check run again.
    if (state) {
        controller.setPlayerOnGroundState(false);
        controller.setCheckOnGroungPausedState(true);
        controller.playerOnGroundAnimatorStateOnOverrideOnGroundWithTime = false;
        controller.overrideOnGroundAnimatorValue(0);
        controller.playerOnGroundAnimatorStateOnOverrideOnGround = false;
    } else {
        controller.setCheckOnGroungPausedState(false);
        controller.setPlayerOnGroundState(false);
        controller.playerOnGroundAnimatorStateOnOverrideOnGroundWithTime = true;
        controller.disableOverrideOnGroundAnimatorValue();
        controller.pauseResetAnimatorStateFOrGroundAnimator = true;
    }
    controller.setOnGroundAnimatorIDValue(false);
}

void switchCameraState(playerCamera& camera, bool state, const std::string& modeState, std::string& previousState)
{
    if (state) {
        previousState = camera.getCurrentStateName();
        camera.setCameraStateOnlyOnThirdPerson(modeState);
    } else if (!previousState.empty()) {
        // If the mode's state was already current at the start, there is nothing to switch back.
        // The name is cleared either way, so ending twice does nothing.
        if (previousState != modeState) camera.setCameraStateOnlyOnThirdPerson(previousState);
        previousState.clear();
    }
}

void push(playerController& controller, Rigidbody& body, Vec3 velocityChange)
{
    controller.setVelocityChangeValue(velocityChange);
    body.addForce(velocityChange, ForceMode::velocityChange);
}

bool switchTurbo(const turbo& mode, bool state)
{
    // A pause refuses only switching on, so a running turbo can still be ended while paused.
    if (state == mode.active || (state && mode.paused)) return false;
    mode.active = state;
    if (mode.useEvents) (state ? mode.onStart : mode.onEnd)();
    return true;
}

}
