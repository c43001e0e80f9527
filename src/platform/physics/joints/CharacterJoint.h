#pragma once
#include "platform/physics/joints/Joint.h"

namespace Torvane {

/// A ragdoll's joint: it twists about `axis` and swings about the other two. Limits are degrees; 0 locks that way.
class CharacterJoint : public Joint {
public:
    /// Twist counts anticlockwise seen from the tip of the axis: about the character's right, a knee is -80 to 0.
    float lowTwistLimit = -20;
    float highTwistLimit = 70;
    float swing1Limit = 40;  ///< Either way about the swing axis.
    float swing2Limit = 40;  ///< Either way about the third axis; at most 80 is used.

    bool enableProjection = true;  ///< Puts a limb back by hand when a violent step tears the joint open.
    float projectionDistance = 0.1f;

    /// In the object's own space.
    Vec3 swingAxis() const { return swingAxis_; }
    void setSwingAxis(Vec3 axis);

protected:
    void describe(Simulation::Link& link) const override;
    Vec3 crossAxis() const override { return swingAxis_; }

private:
    friend Reflection;

    STORED Vec3 swingAxis_ = Vec3::up;
};

}
