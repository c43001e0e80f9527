#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// Brings a small device or object in front of the camera to be examined, turned and zoomed, and puts it back.
class moveDeviceToCamera : public Component {
public:
    // TODO(devices): bring the object to the camera, or put it back
    void moveCamera(bool state) {}
    // TODO(devices): take the player who examines it
    void setCurrentPlayer(Ref<SceneObject> player) {}
};

}
