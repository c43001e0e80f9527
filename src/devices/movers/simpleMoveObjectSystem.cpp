/*
 * Moves and turns an object together in a routine, towards a pose read once at the start, so a
 * target that moves later is not followed. A new activation replaces the running move.
 */
#include "devices/movers/simpleMoveObjectSystem.h"

namespace Torvane {

namespace {

constexpr float arrivalDistance = 0.01f;
constexpr float arrivalAngle = 0.2f;
/// Seconds past the move's duration after which it ends wherever the object is.
constexpr float moveGrace = 1;

}

void simpleMoveObjectSystem::activateMovement()
{
    if (movementEnabled && objectToMove && targetPositionTransform) restart(movementRoutine, moveToTarget());
}

Routine simpleMoveObjectSystem::moveToTarget()
{
    const Vec3 targetPosition = targetPositionTransform->position();
    const Quat targetRotation = targetPositionTransform->rotation();
    // Sets the duration: 10 metres at 5 metres a second take 2 seconds, and the move is given up
    // once 3 have passed.
    const float distance = Vec3::distance(targetPosition, objectToMove->position());
    // A move of no speed or no distance arrives in its first step.
    const float duration = movementSpeed > 0 ? distance / movementSpeed : 0;
    float t = 0;
    float timer = 0;
    bool arrived = false;
    while (!arrived) {
        t = duration > 0 ? t + Time::delta() / duration : 1;
        objectToMove->setPose(Vec3::lerp(objectToMove->position(), targetPosition, Math::clamp01(t)),
                              Quat::lerp(objectToMove->rotation(), targetRotation, t));
        timer += Time::delta();
        // Position and rotation must both be close; the time limit ends the move without a snap to
        // the target.
        arrived = (Quat::angle(objectToMove->rotation(), targetRotation) < arrivalAngle &&
                   Vec3::distance(objectToMove->position(), targetPosition) < arrivalDistance) ||
                  timer > duration + moveGrace;
        co_await Wait::nextFrame();
    }
}

}
