/*
 * Stops the particle system on start and, if asked, also removes the particles already emitted,
 * which stopping alone would leave to fade.
 */
#include "core/looks/stopParticlesAtStart.h"

namespace Torvane {

void stopParticlesAtStart::onStart()
{
    if (!disableParticlesAtStartEnabled) return;

    if (!mainParticleSystem && checkIfParticlesComponentAssigned)
        mainParticleSystem = getComponentInChildren<ParticleSystem>();
    if (!mainParticleSystem) return;

    mainParticleSystem->stop();
    if (clearParticlesEnabled) mainParticleSystem->clear();
}

}
