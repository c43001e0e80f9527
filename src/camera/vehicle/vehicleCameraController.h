#pragma once
#include "camera/rig/cameraControllerManager.h"
#include "platform/gameplay.h"

namespace Torvane {

/// The camera rig of a vehicle.
class vehicleCameraController : public cameraControllerManager {
public:
    bool cameraPaused = false;
};

}
