/*
 * Converts between the engine's vectors and quaternions and Bullet's, narrowing to float on the
 * way back and tidying what Bullet would leave slightly off.
 */
#pragma once
#include "platform/math/Quat.h"

#include <LinearMath/btTransform.h>

namespace Torvane {

inline btVector3 toBullet(Vec3 v)
{
    return {v.x, v.y, v.z};
}

inline btQuaternion toBullet(Quat q)
{
    // Rescaling takes out rounding drift in the length; a zero quaternion has no length to divide
    // by, so it must not come in.
    return btQuaternion(q.x, q.y, q.z, q.w).normalized();
}

inline btTransform toBullet(Vec3 position, Quat rotation)
{
    return btTransform(toBullet(rotation), toBullet(position));
}

inline Vec3 toVec3(const btVector3& v)
{
    return {static_cast<float>(v.x()), static_cast<float>(v.y()), static_cast<float>(v.z())};
}

inline Quat toQuat(const btQuaternion& q)
{
    return {static_cast<float>(q.x()), static_cast<float>(q.y()), static_cast<float>(q.z()), static_cast<float>(q.w())};
}

/// Drops rounding noise, so that a flat floor's normal is exactly up.
inline Vec3 toNormal(btVector3 normal)
{
    for (int axis = 0; axis < 3; ++axis) {
        // A normal of (3e-8, 1, 0) becomes (0, 1, 0). Nothing is renormalized afterwards, as so
        // small a change hardly alters the length.
        if (btFabs(normal[axis]) < 1e-7) normal[axis] = 0;
    }
    return toVec3(normal);
}

}
