#pragma once
#include "camera/zones/lockedCameraSystem.h"

namespace Torvane {

/// On the template of a locked camera: tells `lockedCameraSystem` which of a new copy's objects are which.
class cameraAxisComponentsInfo : public Component {
public:
    lockedCameraSystem::cameraAxis cameraAxisInfo;
};

}
