#pragma once
#include "platform/physics/joints/Joint.h"

namespace Torvane {

/// A joint whose six ways of moving are each locked, limited or free. Its x is `axis` and its y `secondaryAxis`.
/// A part that turns far should turn about x or y: about z it is good for 80 degrees either way.
class ConfigurableJoint : public Joint {
public:
    enum class Motion { locked, limited, free };

    Motion xMotion = Motion::free;
    Motion yMotion = Motion::free;
    Motion zMotion = Motion::free;
    float linearLimit = 0;  ///< Metres either way, along each limited axis.

    Motion angularXMotion = Motion::free;
    Motion angularYMotion = Motion::free;
    Motion angularZMotion = Motion::free;
    float lowAngularXLimit = 0;  ///< Degrees, clockwise seen from the tip of the axis.
    float highAngularXLimit = 0;
    float angularYLimit = 0;  ///< Degrees either way.
    float angularZLimit = 0;

    JointSpring linearDrive;  ///< Pulls toward `targetPosition`.
    Vec3 targetPosition;  ///< From the rest pose, along the joint's axes.
    JointSpring angularDrive;  ///< Pulls toward `targetAngles`.
    Vec3 targetAngles;  ///< Degrees from the rest pose, about the joint's axes.

    /// In the object's own space.
    Vec3 secondaryAxis() const { return secondaryAxis_; }
    void setSecondaryAxis(Vec3 axis);

protected:
    void describe(Simulation::Link& link) const override;
    Vec3 crossAxis() const override { return secondaryAxis_; }

private:
    friend Reflection;

    STORED Vec3 secondaryAxis_ = Vec3::up;
};

}
