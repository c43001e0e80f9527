/*
 * Runs the life of a particle system: its controls, its state and the order of work in a frame.
 * play leads to State::playing, stop to State::draining, and finish or disabling to
 * State::stopped. onLateUpdate moves the living particles, emits new ones, reports hits and
 * finishes the system once nothing more can come and the last particle is gone.
 */
#include "platform/rendering/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>

namespace Torvane {

namespace {

/// As many as are alive at once in an ordinary cycle.
size_t expectedParticles(const ParticleSystem& system)
{
    // A rate of 10, a lifetime of 2 and a variation of 0.5 give 10 * 2 * 1.5 = 30; one burst of 10
    // makes it 40, unless maxParticles is lower.
    const float steady = Math::max(system.emissionRate, 0.0f) * system.startLifetime * (1 + system.variation);
    int count = static_cast<int>(std::ceil(steady));
    for (const ParticleSystem::Burst& burst : system.bursts) count += Math::max(burst.count, 0);
    return static_cast<size_t>(std::clamp(count, 0, Math::max(system.maxParticles, 0)));
}

PerWorld<uint32_t> systemsStarted;

}

// Goes through the whole tree below `parent`, including objects without a system of their own, so
// a system further down is still reached.
template <class Action> void ParticleSystem::withChildren(const Transform& parent, Action action)
{
    if (const Ref<ParticleSystem> system = parent.getComponent<ParticleSystem>()) action(*system);
    for (Ref<Transform> child : parent.children()) withChildren(*child, action);
}

void ParticleSystem::play()
{
    withChildren(*transform(), [](ParticleSystem& system) { system.start(); });
}

void ParticleSystem::stop()
{
    withChildren(*transform(), [](ParticleSystem& system) {
        if (system.state_ == State::playing) system.state_ = State::draining;
        // Lifting the pause lets the remaining particles live out their time; onLateUpdate does
        // nothing while paused, so a draining system would never finish.
        system.paused_ = false;
    });
}

void ParticleSystem::pause()
{
    withChildren(*transform(), [](ParticleSystem& system) { system.paused_ = true; });
}

void ParticleSystem::clear()
{
    withChildren(*transform(), [](ParticleSystem& system) { system.particles_.clear(); });
}

void ParticleSystem::onCreate()
{
    Renderer::onCreate();
    // The seed follows from how many systems were created before, not from a clock. The multiplier
    // is odd, so different counts give different seeds.
    randomState_ = ++*systemsStarted * 0x9e3779b9u;
}

void ParticleSystem::onEnable()
{
    Renderer::onEnable();
    // Room up front for a cycle's bursts and a lifetime of steady emission, which the particles keep when they are
    // cleared: an effect taken again from a pool, or its first showing after it was made, then allocates nothing.
    particles_.reserve(expectedParticles(*this));
    if (playOnEnable) start();
}

void ParticleSystem::onDisable()
{
    Renderer::onDisable();
    state_ = State::stopped;
    particles_.clear();
    previousPosition_.reset();
}

void ParticleSystem::onLateUpdate()
{
    const float step = useUnscaledTime ? Time::unscaledDelta() : Time::delta();
    if (paused_ || step <= 0 || hasFinished()) return;

    collisions_.clear();
    // Old particles move before new ones are emitted, since spawn already places a new one for its
    // share of this frame.
    moveParticles(step);
    if (state_ == State::playing && !cycleHasEnded()) advanceEmission(step);
    // Must follow the emission, which measures the object's travel from the previous position.
    previousPosition_ = transform()->position();
    reportCollisions();

    // Particles released by emit while stopped do not lead to finish, so they trigger no stop
    // action.
    const bool emitsNoMore = state_ == State::draining || (state_ == State::playing && cycleHasEnded());
    if (emitsNoMore && particles_.empty()) finish();
}

void ParticleSystem::start()
{
    if (!isActiveAndEnabled()) return;

    paused_ = false;
    if (state_ == State::playing && !cycleHasEnded()) return;

    state_ = State::playing;
    // A delay is a negative cycle time: with a delay of 2 the clock starts at -2, and
    // advanceEmission releases nothing until it passes 0.
    cycleTime_ = -startDelay;
    owedParticles_ = 0;
    // Forgets the old place, so that a move made between two runs does not count as travel and
    // release particles by the metre.
    previousPosition_.reset();
}

void ParticleSystem::finish()
{
    state_ = State::stopped;
    if (stopAction == StopAction::deactivate) object()->setActive(false);
    if (stopAction == StopAction::destroy) destroy(object());
}

}
