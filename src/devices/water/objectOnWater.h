#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// What floats: a driver (a boat's hull) sends it pushes and turns, and asks whether it is in water.
class objectOnWater : public Component {
public:
    virtual void updateExternalForces(Vec3 /*newValues*/, bool /*externalForcesActiveValue*/) {}
    virtual bool isObjectOnWaterActive() { return false; }
    virtual void updateExternalRotationForces(float /*rotationAmount*/, Vec3 /*rotationAxis*/,
                                              Vec3 /*externalRotationForcePoint*/)
    {}
    virtual float getDensity() { return -1; }
    virtual void setNewDensity(float /*newValue*/) {}
    virtual void addOrRemoveDensity(float /*amount*/) {}
};

}
