/*
 * Moves particles by one time step, bounces or ends those that strike a collider, and tells the
 * objects involved. moveParticles calls hitsSomething for a particle when collisions are on, and
 * the hits gather in collisions_. getCollisionEvents and reportCollisions read that list, so they
 * have news only after a move.
 */
#include "platform/physics/physics.h"
#include "platform/rendering/particles/ParticleSystem.h"

namespace Torvane {

namespace {

/// Keeps a bounced particle clear of the surface, in metres.
constexpr float surfaceGap = 0.01f;

}

int ParticleSystem::getCollisionEvents(Ref<SceneObject> other, List<ParticleCollision>& events) const
{
    events.clear();
    for (const ParticleCollision& collision : collisions_)
        if (collision.object == other) events.add(collision);
    return events.size();
}

void ParticleSystem::moveParticles(float step)
{
    const Vec3 push = (worldSpace ? acceleration : transform()->inverseTransformDirection(acceleration)) * step;
    // Exponential decay costs the same speed however time is cut: with drag 1, two steps of 0.5
    // each leave 0.61 of it, and 0.61 * 0.61 is 0.37, as for one step of 1.
    const float damping = Math::exp(-drag * step);

    for (Particle& particle : particles_) {
        particle.age += step;
        particle.angle += particle.spin * step;
        particle.velocity = (particle.velocity + push) * damping;
        if (!collide || !hitsSomething(particle, step)) particle.position += particle.velocity * step;
    }
    // Comparing with >= also drops, in this same pass, a particle whose age hitsSomething has just
    // raised to its lifetime.
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

bool ParticleSystem::hitsSomething(Particle& particle, float step)
{
    const Vec3 position = simulationSpace().transformPoint(particle.position);
    const Vec3 velocity = simulationSpace().transformVector(particle.velocity);
    RaycastHit hit;
    if (!Physics::raycast(position, velocity, hit, velocity.length() * step, collidesWith, Triggers::ignore))
        return false;

    collisions_.push_back({hit.collider->object(), hit.point, hit.normal, velocity});
    if (dieOnCollision) particle.age = particle.lifetime;

    // The ray and its hit are in world space, so the bounce is worked out there and brought back
    // only for local simulation.
    particle.position = hit.point + hit.normal * surfaceGap;
    particle.velocity = Vec3::reflect(velocity, hit.normal) * bounce;
    if (!worldSpace) {
        particle.position = transform()->inverseTransformPoint(particle.position);
        particle.velocity = transform()->inverseTransformVector(particle.velocity);
    }
    return true;
}

void ParticleSystem::reportCollisions()
{
    const auto report = [](Ref<SceneObject> receiver, Ref<SceneObject> other) {
        if (receiver && other)
            receiver->send(Callback::onParticleCollision, Disabled::include, &Component::onParticleCollision, other);
    };
    for (auto collision = collisions_.begin(); collision != collisions_.end(); ++collision) {
        const Ref<SceneObject> struck = collision->object;
        // The search returns the first entry for the object, so later ones are passed over: hits
        // on A, B, A report A and B once each.
        if (std::ranges::find(collisions_, struck, &ParticleCollision::object) != collision) continue;

        report(object(), struck);
        report(struck, object());
    }
}

}
