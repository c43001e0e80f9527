#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// Makes whatever stands between the camera and a player see-through.
class setTransparentSurfaces : public Component {
public:
    bool lockedCameraActive = false;

    void setLockedCameraActiveState(bool state) { lockedCameraActive = state; }

    // TODO(camera): start or stop looking for surfaces in the way
    void setCheckSurfaceActiveState(bool state) {}
};

}
