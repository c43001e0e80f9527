/*
 * Works out factors that offset the time scale, and vector sums for angles, clamped lengths and
 * throws; nothing is kept between calls.
 */
#include "core/utilities/TVN_Utils.h"

namespace Torvane {

namespace {

constexpr float normalPhysicsStep = 0.02f;
constexpr float throwSpeed = 20;  ///< Metres a second along the straight line to the target.
constexpr Vec3 noVelocity{-1, -1, -1};

}

float TVN_Utils::getCurrentDeltaTime()
{
    // The inverse of the time scale, not the length of a frame: 2 at a scale of 0.5. A stopped
    // clock gives 1 instead of a division by zero.
    return Time::scale() > 0 ? 1 / Time::scale() : 1;
}

float TVN_Utils::getCurrentScaleTime()
{
    if (Time::scale() == 1 || Time::physicsStep() <= 0) return 1;
    // A physics step of 0.01 gives 2.
    return 1 / Time::physicsStep() * normalPhysicsStep;
}

void TVN_Utils::checkAudioSourcePitch(Ref<AudioSource> audioSourceToCheck)
{
    if (audioSourceToCheck) audioSourceToCheck->setPitch(Time::scale());
}

float TVN_Utils::getAngle(Vec3 v1, Vec3 v2)
{
    // Rounding can take the sine of a right angle past 1.
    const float sine = Math::min(Vec3::cross(v1.normalized(), v2.normalized()).length(), 1);
    return Math::asin(sine) * Math::radToDeg;
}

Vec3 TVN_Utils::ClampMagnitude(Vec3 v, float max, float min)
{
    // Comparing squares spares a square root. The upper limit is tested first, so it wins if min
    // exceeds max.
    const double lengthSquared = v.lengthSquared();
    if (lengthSquared > double{max} * max) return v.normalized() * max;
    if (lengthSquared < double{min} * min) return v.normalized() * min;
    return v;
}

Vec3 TVN_Utils::getParableSpeed(Vec3 origin, Vec3 target, Vec3 cameraDirection, Ref<Transform> cameraDirectoinTransform,
                                bool objectiveFoundOnRaycast, bool useMaxDistanceWhenNoSurfaceFound,
                                float maxDistanceWhenNoSurfaceFound)
{
    if (!objectiveFoundOnRaycast) {
        // A marker, not a speed: callers must test for it.
        if (!useMaxDistanceWhenNoSurfaceFound) return noVelocity;
        target = origin + cameraDirection * maxDistanceWhenNoSurfaceFound;
    }
    // A zero distance would make the flight time zero, and the divisions below need it.
    if (target == origin) return Vec3::zero;

    const Ref<Transform> frame = cameraDirectoinTransform;
    const Vec3 up = frame->up();
    const Vec3 toTarget = target - origin;
    const float height = frame->inverseTransformDirection(toTarget).y;
    const Vec3 level = toTarget - up * height;
    const float flightTime = distance(origin, target) / throwSpeed;

    const float levelSpeed = level.length() / flightTime;
    // For a level target 40 m away the flight takes 2 s, so with gravity at 9.81 the rise starts
    // at 9.81 and the level speed is 20.
    const float risingSpeed = height / flightTime + flightTime * Physics::gravity().length() * 0.5f;

    Vec3 velocity = level.normalized() * levelSpeed;
    velocity -= up * frame->inverseTransformDirection(velocity).y;
    return velocity + up * risingSpeed;
}

Vec2 TVN_Utils::getScreenResolution()
{
    return Screen::size();
}

}
