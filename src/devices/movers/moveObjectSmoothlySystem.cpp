/*
 * Looks up a position by name, marks it as the current one, waits out its delay and then moves the
 * object there in local space. One routine handle serves all calls, so a new request ends the move
 * before it, even during the delay.
 */
#include "devices/movers/moveObjectSmoothlySystem.h"

namespace Torvane {

namespace {

/// Metres from the named position at which the move ends.
constexpr float arrivalDistance = 0.03f;
/// Seconds past the move's duration after which it ends wherever the object is.
constexpr float moveGrace = 1;

}

void moveObjectSmoothlySystem::onCreate()
{
    if (!transformToMove) transformToMove = transform();
}

void moveObjectSmoothlySystem::moveObjectToPosition(std::string positionName)
{
    if (moveObjectSystemEnabled) restart(movementRoutine, moveToPosition(std::move(positionName)));
}

void moveObjectSmoothlySystem::stopMoveObjectToPosition()
{
    stopRoutine(movementRoutine);
}

Routine moveObjectSmoothlySystem::moveToPosition(std::string positionName)
{
    if (objectPositionStateInfoList.empty()) co_return;

    Shared<objectPositionStateInfo> named;
    bool alreadyThere = false;
    for (const auto& state : objectPositionStateInfoList) {
        if (state->Name == positionName) {
            // Read before the flag is overwritten in the next line. An unknown name clears all
            // flags and moves nothing.
            alreadyThere = state->isCurrentPosition;
            state->isCurrentPosition = true;
            named = state;
        } else {
            state->isCurrentPosition = false;
        }
    }
    if (!named) co_return;
    currentObjectPositionStateInfo = named;
    if (alreadyThere) co_return;

    if (named->useDelayToMoveObject) co_await Wait::seconds(named->delayToMoveObject);

    const Vec3 target = named->targetPosition;
    // Measured after the delay, as the object may have been moved in the meantime.
    const float distance = Vec3::distance(transformToMove->localPosition(), target);
    // A move of no speed or no distance arrives in its first step.
    const float duration = named->movementSpeed > 0 ? distance / named->movementSpeed : 0;
    float t = 0;
    float timer = 0;
    bool arrived = false;
    while (!arrived) {
        t = duration > 0 ? t + Time::delta() / duration : 1;
        // Each step covers a growing share of what is left: 1 m at 1 m/s in 0.1 s steps leaves
        // 0.9, then 0.72, and a `t` of 1 lands exactly on the target.
        transformToMove->setLocalPosition(Vec3::lerp(transformToMove->localPosition(), target, Math::clamp01(t)));
        timer += Time::delta();
        arrived =
            Vec3::distance(transformToMove->localPosition(), target) < arrivalDistance || timer > duration + moveGrace;
        co_await Wait::nextFrame();
    }
}

}
