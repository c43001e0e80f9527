#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// Takes photos and shows them in a gallery.
class cameraCaptureSystem : public Component {
public:
    // TODO(camera): save what the camera sees
    void takeCapture(Ref<Camera> camera) {}
};

}
