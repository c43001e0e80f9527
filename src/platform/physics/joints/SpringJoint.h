#pragma once
#include "platform/physics/joints/Joint.h"

namespace Torvane {

/// An elastic tether between the two anchors. It is slack while their distance is between the two limits.
class SpringJoint : public Joint {
public:
    float spring = 10;  ///< Newtons for each metre beyond a limit.
    float damper = 0.2f;  ///< Newtons for each metre a second at which the anchors part or close beyond a limit.
    float minDistance = 0;
    float maxDistance = 0;

protected:
    void describe(Simulation::Link& link) const override;
};

}
