#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// Glides the player's camera to a device while it is in use, and back afterwards.
class moveCameraToDevice : public Component {
public:
    // TODO(devices): glide the camera to the device, or back to the player
    void moveCamera(bool state) {}
    // TODO(devices): take the player whose camera moves
    void setCurrentPlayer(Ref<SceneObject> player) {}
};

}
