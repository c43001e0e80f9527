#pragma once
#include "platform/gameplay.h"

/// Sums that the camera rig does in many places.
namespace Torvane::RigMath {

/// `range` is least and greatest.
inline float clampToRange(float value, Vec2 range)
{
    return Math::clamp(value, range.x, range.y);
}

/// A yaw is read as the same heading within half a turn of the range's middle, so 350 lies inside -90 to 90.
inline float clampYaw(float yaw, Vec2 range)
{
    const float middle = (range.x + range.y) / 2;
    return clampToRange(middle + Math::deltaAngle(middle, yaw), range);
}

/// From -180 to 180, as look angles are kept.
inline float signedPitch(Quat rotation)
{
    return Math::deltaAngle(0, rotation.eulerAngles().x);
}

inline Quat pitchRotation(float degrees)
{
    return Quat::euler(degrees, 0, 0);
}

inline Quat yawRotation(float degrees)
{
    return Quat::euler(0, degrees, 0);
}

/// Seconds; a move without a speed takes none.
inline float travelTime(float distance, float speed)
{
    return speed > 0 ? distance / speed : 0;
}

/// How much of a move one frame covers; all of one that takes no time.
inline float progressStep(float deltaTime, float duration)
{
    return duration > 0 ? deltaTime / duration : 1;
}

/// Around those that still exist; nothing when none does.
inline std::optional<Bounds> boundsOf(const List<Ref<Transform>>& targets)
{
    std::optional<Bounds> box;
    for (Ref<Transform> target : targets) {
        if (!target) continue;
        if (!box) box = Bounds(target->position(), Vec3::zero);
        box->encapsulate(target->position());
    }
    return box;
}

/// The circle that an aim point keeps to grows as the camera zooms out. A range of zeros does not limit it.
inline float zoomedAimRadius(float radius, float zoom, Vec2 range)
{
    const float grown = radius + zoom / 2;
    return range == Vec2::zero ? grown : clampToRange(grown, range);
}

inline void copyLocalPose(Transform& to, const Transform& from)
{
    to.setLocalPose(from.localPosition(), from.localRotation());
}

}
