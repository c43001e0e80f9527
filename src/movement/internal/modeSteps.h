#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class playerCamera;
class playerController;

/// The steps that the rope and the rail take alike as they start and end, and as they push the body off.
namespace modeSteps {

/// Takes the character off the ground and out of the controller's ground check for the mode, or gives them back.
void leaveGround(playerController& controller, bool state);

/// In third person, switches the camera to the mode's own state on starting, and back to the one it had on ending.
void switchCameraState(playerCamera& camera, bool state, const std::string& modeState, std::string& previousState);

/// An instant velocity change of the body, which the controller also keeps as its last one.
void push(playerController& controller, Rigidbody& body, Vec3 velocityChange);

/// Turbo on or off, unless unchanged or paused; fires the mode's turbo events. Whether it changed.
struct turbo {
    bool& active;
    bool paused;
    bool useEvents;
    Event<>& onStart;
    Event<>& onEnd;
};
bool switchTurbo(const turbo& mode, bool state);

}

}
