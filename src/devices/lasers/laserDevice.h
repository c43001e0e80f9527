#pragma once
#include "devices/lasers/laser.h"

namespace Torvane {

/// A fixed emitter of the laser puzzles.
class laserDevice : public laser {
public:
    enum class laserType { simple, refraction };

    Ref<SceneObject> laserConnector;  ///< Carries the beam on once a link is made; inactive until then.
    laserType lasertype = laserType::simple;

    // TODO(devices): let the connector carry the beam from now on
    void assignLaser() {}
};

}
