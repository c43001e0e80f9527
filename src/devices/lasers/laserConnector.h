#pragma once
#include "devices/lasers/laser.h"

namespace Torvane {

/// Carries an emitter's beam on to its target once a reflected beam has linked them, until something else is hit.
class laserConnector : public laser {
public:
    LayerMask layer;
    Ref<SceneObject> currentLaser;  ///< The emitter whose beam it carries on.
    Ref<SceneObject> cubeRefractionLaser;  ///< The refraction cube it feeds, if any.
    Ref<SceneObject> laser2;  ///< The cube's out-going beam while it is fed.
    RaycastHit hit;
    Ref<SceneObject> receiver;  ///< The target its beam rests on.

    /// Takes the emitter's beam colour.
    void setColor();
    void setCurrentLaser(Ref<SceneObject> emitter) { currentLaser = emitter; }
    void setCubeRefractionLaser(Ref<SceneObject> cube) { cubeRefractionLaser = cube; }
    /// Breaks the link.
    void disableRefractionState();

protected:
    void onStart() override;
    void onUpdate() override;
};

}
