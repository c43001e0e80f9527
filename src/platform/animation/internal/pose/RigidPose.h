#pragma once
#include "platform/math/math.h"

namespace Torvane::Animation {

/// A place and a facing, or a move from one to another.
struct RigidPose {
    Vec3 position;
    Quat rotation;

    /// This pose followed by `move`, which is given in this pose's axes.
    RigidPose then(const RigidPose& move) const
    {
        return {position + rotation * move.position, rotation * move.rotation};
    }

    /// The move, in this pose's axes, that leads to `other`.
    RigidPose moveTo(const RigidPose& other) const
    {
        const Quat undo = rotation.inverse();
        return {undo * (other.position - position), undo * other.rotation};
    }
};

}
