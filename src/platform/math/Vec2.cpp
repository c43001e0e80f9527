/*
 * Lifts plane vectors to z 0, lets Vec3 do the work and drops z again, so both types share one set
 * of thresholds and edge cases.
 */
#include "platform/math/Vec2.h"

#include "platform/math/Vec3.h"

namespace Torvane {

Vec2 Vec2::normalized() const
{
    return Vec3(*this).normalized().xy();
}

float Vec2::angle(Vec2 from, Vec2 to)
{
    return Vec3::angle(Vec3(from), Vec3(to));
}

float Vec2::signedAngle(Vec2 from, Vec2 to)
{
    // The plane's cross product supplies the sign: from right to up it is 1, giving 90; the
    // reverse gives -90.
    return angle(from, to) * Math::sign(cross(from, to));
}

Vec2 Vec2::clampLength(Vec2 v, float maxLength)
{
    return Vec3::clampLength(Vec3(v), maxLength).xy();
}

Vec2 Vec2::moveTowards(Vec2 current, Vec2 target, float maxDistance)
{
    return Vec3::moveTowards(Vec3(current), Vec3(target), maxDistance).xy();
}

Vec2 Vec2::smoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float deltaTime, float maxSpeed)
{
    // The Vec3 version updates velocity through its reference, so a widened copy goes in and must
    // be copied back for the next call.
    Vec3 flatVelocity(velocity);
    const Vec3 next = Vec3::smoothDamp(Vec3(current), Vec3(target), flatVelocity, smoothTime, deltaTime, maxSpeed);
    velocity = flatVelocity.xy();
    return next.xy();
}

}
