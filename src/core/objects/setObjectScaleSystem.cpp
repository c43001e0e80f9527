/*
 * Looks up a size by name and eases the object to it over several frames, between a start and a
 * stop event.
 */
#include "core/objects/setObjectScaleSystem.h"

namespace Torvane {

namespace {

constexpr float closeEnough = 0.01f;

}

void setObjectScaleSystem::setScaleState(std::string stateName)
{
    for (const auto& state : scaleStateInfoList) {
        // The search goes on after a match, so among duplicate names the last one decides.
        if (state->Name != stateName) continue;
        currentScaleStateInfo = state;
        changeScale(state->objectScale);
    }
}

Routine setObjectScaleSystem::easeTo(Vec3 targetScale)
{
    if (currentScaleStateInfo) currentScaleStateInfo->eventOnStartChangeScale();

    float blend = 0;
    bool reached = false;
    while (!reached) {
        if (!objectToScale) co_return;

        blend += Time::delta() * changeScaleSpeed;
        objectToScale->setLocalScale(Vec3::lerp(objectToScale->localScale(), targetScale, blend));
        reached = Vec3::distance(objectToScale->localScale(), targetScale) < closeEnough;
        // Without speed the loop would never end; this way out skips the stop event.
        if (!reached && changeScaleSpeed <= 0) co_return;

        co_await Wait::nextFrame();
    }

    if (currentScaleStateInfo) currentScaleStateInfo->eventOnStopChangeScale();
}

}
