/*
 * Looks a rotation up by name and turns the object to it in a routine, one turn at a time: a new
 * request stops the running one, or is refused while it runs if so set. The list itself records
 * which state is current, and that mark decides whether a repeated request does anything.
 */
#include "devices/movers/rotateObjectSmoothlySystem.h"

namespace Torvane {

namespace {

/// Degrees from the target at which the turn ends.
constexpr float arrivalAngle = 0.001f;
/// Seconds after which a turn ends wherever it is, and snaps to its target.
constexpr float turnLimit = 5;

}

void rotateObjectSmoothlySystem::onCreate()
{
    if (!transformToRotate) transformToRotate = transform();
}

bool rotateObjectSmoothlySystem::refused() const
{
    return !rotateObjectSystemEnabled || (avoidRotationIfAlreadyInProcess && rotationInProcess);
}

void rotateObjectSmoothlySystem::rotateObjectToRotation(std::string rotationName)
{
    if (refused()) return;
    stopRotateObjectToRotation();
    rotationRoutine = startRoutine(rotateToRotation(std::move(rotationName)));
}

void rotateObjectSmoothlySystem::rotateObjectToRandomRotationState()
{
    if (refused() || objectRotationStateInfoList.empty()) return;
    // The last state is never drawn, unless it is the only one.
    const int index = Random::range(0, objectRotationStateInfoList.size() - 1);
    rotateObjectToRotation(objectRotationStateInfoList[index]->Name);
}

void rotateObjectSmoothlySystem::stopRotateObjectToRotation()
{
    stopRoutine(rotationRoutine);
    // A stopped routine never reaches its own clearing of this flag, and a flag left set could
    // make refused() turn down later requests.
    rotationInProcess = false;
}

Routine rotateObjectSmoothlySystem::rotateToRotation(std::string rotationName)
{
    rotationInProcess = true;
    Shared<objectRotationStateInfo> named;
    bool alreadyThere = false;
    // Goes through the whole list, so the other states lose their mark. The last of several states
    // with one name is used, and an unknown name leaves none marked.
    for (const auto& state : objectRotationStateInfoList) {
        if (state->Name == rotationName) {
            alreadyThere = state->isCurrentRotation;
            state->isCurrentRotation = true;
            named = state;
        } else {
            state->isCurrentRotation = false;
        }
    }
    if (!named || (alreadyThere && named->ignoreIfCurrentRotation)) {
        rotationInProcess = false;
        co_return;
    }
    currentObjectRotationStateInfo = named;

    const float duration = named->rotationSpeed;
    Quat target = Quat::euler(named->targetEuler);
    if (named->addRotationToCurrentValues) target = transformToRotate->rotation() * target;
    if (showDebugPrint) Log::info("target rotation {}", toText(named->targetEuler));

    float t = 0;
    float timer = 0;
    bool arrived = false;
    // Each step starts from the present rotation while t grows, so the turn closes in early: after
    // steps of t = 0.1 and 0.2, about 0.9 * 0.8 = 0.72 of it is left.
    while (!arrived) {
        // A turn of no duration is done in its first step.
        t = duration > 0 ? t + Time::delta() / duration : 1;
        transformToRotate->setRotation(Quat::lerp(transformToRotate->rotation(), target, t));
        timer += Time::delta();
        const Quat now = transformToRotate->rotation();
        // The absolute value is needed because a quaternion and its negative are the same
        // rotation. A dot of 0.999999 is about 0.16 degrees.
        arrived = Math::abs(Quat::dot(now, target)) > 0.999999f || Quat::angle(now, target) < arrivalAngle ||
                  timer > turnLimit;
        co_await Wait::nextFrame();
    }
    transformToRotate->setRotation(target);
    rotationInProcess = false;
}

}
