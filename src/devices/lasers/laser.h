#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// The base of every visible beam. It animates the look; a subclass decides where the beam starts and ends.
class laser : public Component {
public:
    Ref<LineRenderer> lRenderer;
    Ref<Renderer> mainRenderer;  ///< Its material carries the beam's colour.
    float laserDistance = 0;

    // TODO(devices): scroll and pulse the beam
    void animateLaser() {}
    // TODO(devices): vary the scroll direction and the width at random
    Routine laserAnimation() { co_return; }
};

}
