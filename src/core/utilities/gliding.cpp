/*
 * Moves a transform to a pose in steps, one per frame, timed by a GlideClock. The eased glide
 * blends from the current pose, so it stops by tolerance or timeout; the even one blends from a
 * fixed start and stops at progress 1. Both end if the transform disappears.
 */
#include "core/utilities/gliding.h"

namespace Torvane {

namespace {

constexpr float arrivalDistance = 0.01f;
constexpr float arrivalAngle = 0.2f;

Vec3 positionIn(Space space, const Transform& transform)
{
    return space == Space::world ? transform.position() : transform.localPosition();
}

Quat rotationIn(Space space, const Transform& transform)
{
    return space == Space::world ? transform.rotation() : transform.localRotation();
}

/// Tells whether the transform has arrived.
bool blendTowardsGoal(Transform& moved, const EasedGlide& glide, float share)
{
    Vec3 position = positionIn(glide.space, moved);
    Quat rotation = rotationIn(glide.space, moved);
    // The share applies to what is left of the gap. With lerp, a planned second and frames of 0.25
    // seconds, shares of 0.25 and 0.5 leave 0.75 and then 0.375 of the way. Shares can exceed 1,
    // even reach infinity, so this relies on the blend clamping them.
    position = (glide.spherical ? Vec3::slerp : Vec3::lerp)(position, glide.position, share);
    rotation = (glide.spherical ? Quat::slerp : Quat::lerp)(rotation, glide.rotation, share);

    if (glide.space == Space::world)
        moved.setPose(position, rotation);
    else
        moved.setLocalPose(position, rotation);

    return Quat::angle(rotation, glide.rotation) < arrivalAngle &&
           Vec3::distance(position, glide.position) < arrivalDistance;
}

}

Routine glideEased(Ref<Transform> moved, EasedGlide glide)
{
    GlideClock clock(glide.distance, glide.speed);
    for (bool done = false; !done && moved;) {
        // Read again in each frame to follow a moving mark; if the mark vanishes, the last goal
        // read stays in force.
        if (glide.mark) {
            glide.position = positionIn(glide.space, *glide.mark);
            glide.rotation = rotationIn(glide.space, *glide.mark);
        }
        // With distance 2, speed 4 and overtime 1, the glide gives up once more than 1.5 seconds
        // have passed, wherever it is.
        done = blendTowardsGoal(*moved, glide, clock.advance()) || clock.isLateBy(glide.overtime);
        co_await Wait::nextFrame();
    }
}

Routine glideEvenly(Ref<Transform> moved, std::optional<Vec3> localPosition, Quat localRotation, float speed)
{
    // Read before any null check, so the transform must exist when the routine starts.
    const Vec3 startPosition = moved->localPosition();
    const Quat startRotation = moved->localRotation();

    GlideClock clock(1, speed);
    for (float progress = 0; progress < 1 && moved;) {
        progress = clock.advance();
        moved->setLocalRotation(Quat::lerp(startRotation, localRotation, progress));
        if (localPosition) moved->setLocalPosition(Vec3::lerp(startPosition, *localPosition, progress));
        co_await Wait::nextFrame();
    }
}

}
