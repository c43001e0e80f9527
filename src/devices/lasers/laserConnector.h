#pragma once
#include "devices/lasers/laser.h"

namespace Torvane {

/// Carries an emitter's beam on to its target once a reflected beam has linked them.
class laserConnector : public laser {
public:
    LayerMask layer;
    Ref<SceneObject> currentLaser;  ///< The emitter whose beam it carries on.
    Ref<SceneObject> cubeRefractionLaser;  ///< The refraction cube it feeds, if any.

    // TODO(devices): take the emitter's beam colour
    void setColor() {}
};

}
