#pragma once
#include "platform/core.h"

namespace Torvane::Animation {

/// A reflected field of a component: a flag, a number, or a record of up to four floats.
struct AnimatedField {
    const ClassInfo* component = nullptr;
    size_t offset = 0;
    const Type* type = nullptr;

    static bool canAnimate(const Type& type);

    Vec4 read(const void* value) const;
    void write(void* value, const Vec4& numbers) const;
    bool operator==(const AnimatedField&) const = default;
};

/// One thing that clips can move. Its value is up to four numbers: a vector, a quaternion, a colour.
struct Channel {
    enum class Property { position, rotation, scale, active, field };

    std::string object;  ///< A name or path below the animated object; empty for that object itself.
    Property property = Property::position;
    AnimatedField field;

    bool movesTransform() const { return property != Property::active && property != Property::field; }
    bool operator==(const Channel&) const = default;
};

enum class Easing { linear, smooth, step };

/// The keys of one channel in one clip.
struct Track {
    Channel channel;
    Easing easing = Easing::linear;
    bool eulerAngles = false;  ///< Rotation keys are angles, so that one key to the next can be a full turn.
    std::vector<float> times;  ///< Seconds, ascending; never empty.
    std::vector<Vec4> values;

    /// A rotation comes out as a quaternion that is not quite of unit length.
    Vec4 sample(float time) const;

private:
    Vec4 interpolate(float time) const;
};

inline Vec4 packed(const Quat& q)
{
    return {q.x, q.y, q.z, q.w};
}
inline Quat asRotation(const Vec4& v)
{
    return Quat(v.x, v.y, v.z, v.w).normalized();
}

/// The one of a quaternion's two signs that lies nearer `reference`, so that a blend goes the short way round.
inline Vec4 alignedWith(const Vec4& rotation, const Vec4& reference)
{
    return Vec4::dot(rotation, reference) < 0 ? -rotation : rotation;
}

}
