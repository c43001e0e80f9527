#pragma once
#include "platform/physics/joints/Joint.h"

namespace Torvane {

/// Lets a body turn about the joint's axis only. Angles are degrees from the rest pose, clockwise seen from the tip of
/// the axis.
class HingeJoint : public Joint {
public:
    bool useLimits = false;
    float minAngle = 0;
    float maxAngle = 0;

    JointSpring spring;  ///< Pulls toward `targetAngle`.
    float targetAngle = 0;

    float motorSpeed = 0;  ///< Degrees a second.
    float motorForce = 0;  ///< The most torque that the motor gives; 0 for no motor.

    float angle() const;

protected:
    void describe(Simulation::Link& link) const override;
};

}
