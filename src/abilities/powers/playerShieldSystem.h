#pragma once
#include "abilities/abilityInfo.h"

namespace Torvane {

/// The shield ability: it catches enemy beams and reflects them with a beam of its own.
class playerShieldSystem : public abilityInfo {
public:
    // TODO(abilities): take the beam to reflect, of that emitter and kind
    void setLaser(Ref<SceneObject> laserEmitter, int laserType) {}
    // TODO(abilities): show the force field where the beam meets the shield
    void activateLaserForceField(Vec3 position) {}
    // TODO(abilities): hide the force field and the reflected beam
    void deactivateLaserForceField() {}
    // TODO(abilities): let the reflected beam bounce that many times
    void setLaserRefractionLimit(int value) {}
};

}
