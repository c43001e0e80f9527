#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// Makes an object fall in a direction of its own.
class artificialObjectGravity : public Component {
public:
    bool active = true;  ///< Off: no force, no collision handling.
    bool useCenterPointActive = false;
    Ref<Transform> currentCenterPoint;

    void setUseCenterPointActiveState(bool state, Ref<Transform> centerPoint)
    {
        useCenterPointActive = state;
        currentCenterPoint = centerPoint;
    }
    void setActiveState(bool state) { active = state; }
    // TODO(grab_gravity): switch the body's own gravity off and pull along the normal
    void setCurrentGravity(Vec3 newNormal) {}
    // TODO(grab_gravity): float without gravity, or fall again
    void setZeroGravityActiveState(bool state) {}
    // TODO(grab_gravity): set the force, or restore the scene's
    void setGravityForceValue(bool setOriginal, float force) {}
};

}
