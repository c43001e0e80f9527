#include "platform/rendering/particles/ParticleSystem.h"

namespace Torvane {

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
    const float damping = Math::exp(-drag * step);

    for (Particle& particle : particles_) {
        particle.age += step;
        particle.angle += particle.spin * step;
        particle.velocity = (particle.velocity + push) * damping;
        if (!collide || !hitsSomething(particle, step)) particle.position += particle.velocity * step;
    }
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

bool ParticleSystem::hitsSomething(Particle& particle, float step)
{
    // TODO(platform/rendering): cast the particle's step against the colliders.
    return false;
}

void ParticleSystem::reportCollisions()
{
    const auto report = [](Ref<SceneObject> receiver, Ref<SceneObject> other) {
        if (receiver && other)
            receiver->send(Callback::onParticleCollision, Disabled::include, &Component::onParticleCollision, other);
    };
    for (auto collision = collisions_.begin(); collision != collisions_.end(); ++collision) {
        const Ref<SceneObject> struck = collision->object;
        if (std::ranges::find(collisions_, struck, &ParticleCollision::object) != collision) continue;

        report(object(), struck);
        report(struck, object());
    }
}

}
