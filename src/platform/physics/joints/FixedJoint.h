#pragma once
#include "platform/physics/joints/Joint.h"

namespace Torvane {

/// Holds two bodies together as they are.
class FixedJoint : public Joint {
protected:
    void describe(Simulation::Link&) const override {}
};

}
