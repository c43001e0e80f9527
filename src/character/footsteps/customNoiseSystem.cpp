/*
 * Finds noises by name and makes each match heard, shown or both, with an event at the end; every
 * part has its own switch.
 */
#include "character/footsteps/customNoiseSystem.h"

#include "character/footsteps/noiseMeshSystem.h"
#include "damage/applying/applyDamage.h"

namespace Torvane {

void customNoiseSystem::onStart()
{
    if (!noiseOriginTransform) noiseOriginTransform = transform();
}

void customNoiseSystem::setNoiseState(std::string stateName)
{
    for (const auto& state : noiseStateInfoList) {
        // The search goes on after a match, so entries that share a name all sound and the last
        // one stays in `currentNoiseState`. An unknown name leaves that field as it was.
        if (!state->stateEnabled || state->Name != stateName) continue;

        currentNoiseState = state;
        if (state->useNoise) makeNoise(*state);
    }
}

void customNoiseSystem::makeNoise(const noiseStateInfo& state)
{
    // The fallback covers a call that comes before `onStart` has filled in the origin.
    const Vec3 position = (noiseOriginTransform ? noiseOriginTransform : transform())->position();

    if (state.useNoiseDetection) {
        applyDamage::sendNoiseSignal(state.noiseRadius, position, state.noiseDetectionLayer, state.noiseDecibels,
                                     state.forceNoiseDetection, state.showNoiseDetectionGizmo, state.noiseID);
    }
    if (useNoiseMesh && noiseMeshSystem::locate(noiseMeshManager, noiseMeshManagerFound, mainNoiseMeshManagerName))
        noiseMeshManager->addNoiseMesh(state.noiseRadius, position + Vec3::up, state.noiseExpandSpeed);

    if (state.useNoiseEvent) state.noiseEvent();
}

}
