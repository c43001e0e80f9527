/*
 * Decides how many particles a frame releases and gives each its start. advanceEmission moves the
 * cycle clock, adds up the bursts it passed and the steady stream, and calls spawn for each
 * particle; spawn takes a place and direction from randomStart. Random numbers come from the
 * system's own randomState_, so the order of the draws is part of the result.
 */
#include "platform/rendering/particles/ParticleSystem.h"

namespace Torvane {

void ParticleSystem::emit(int count)
{
    for (int index = 0; index < std::min(count, maxParticles); ++index) spawn(0, 0);
}

void ParticleSystem::advanceEmission(float step)
{
    const float before = cycleTime_;
    cycleTime_ += step;
    if (cycleTime_ <= 0) return;

    // Must use the time before wrapping. With a duration of 1, a step of 0.2 from 0.9 covers 0.9
    // to 1.1, then wraps to 0.1 and covers 0 to 0.1, so a burst at 0 fires again.
    int burst = burstCount(before, cycleTime_);
    if (loop && duration > 0 && cycleTime_ >= duration) {
        cycleTime_ = Math::repeat(cycleTime_, duration);
        burst += burstCount(0, cycleTime_);
    }
    // The clock has already moved on, so bursts that fall due while emission is off are lost, not
    // postponed.
    if (!emissionEnabled) return;
    emit(burst);

    const float metres = previousPosition_ ? Vec3::distance(*previousPosition_, transform()->position()) : 0;
    // Carries fractions from frame to frame: at 10 a second and steps of 0.016, each frame adds
    // 0.16, and the seventh reaches 1.12, releases one and keeps 0.12.
    owedParticles_ = Math::clamp(owedParticles_ + emissionRate * step + emissionPerMetre * metres, 0, maxParticles);
    const int count = Math::floorToInt(owedParticles_);
    owedParticles_ -= count;
    for (int index = 0; index < count; ++index) spawn(float(index) / count, step);
}

int ParticleSystem::burstCount(float from, float to) const
{
    int count = 0;
    // The start counts and the end does not, so a burst on the border of two frames fires once.
    for (const Burst& burst : bursts)
        if (burst.time >= from && burst.time < to) count += burst.count;
    return count;
}

void ParticleSystem::spawn(float lag, float step)
{
    if (particleCount() >= maxParticles) return;

    const Ray start = randomStart();
    Particle particle{
        .position = start.origin,
        .velocity = start.direction * varied(startSpeed),
        .color = startColor,
        .size = varied(startSize),
        .angle = spin != 0 ? random(0, 360) : 0,
        .spin = random(-spin, spin),
        .lifetime = varied(startLifetime),
    };
    if (worldSpace) {
        const Transform& pose = *transform();
        const Vec3 travelled = pose.position() - previousPosition_.value_or(pose.position());
        // Sets the particle back along the object's path: with four in a frame the lags are 0,
        // 0.25, 0.5 and 0.75, which fills the gap a fast object would leave.
        particle.position = pose.transformPoint(particle.position) - travelled * lag;
        particle.velocity = pose.transformDirection(particle.velocity);
    }

    // Spread over the frame, so that a fast stream does not come in clumps.
    if (!collide) particle.position += particle.velocity * (lag * step);
    if (particle.lifetime > 0) particles_.push_back(particle);
}

Ray ParticleSystem::randomStart()
{
    const float turn = random(0, 2 * Math::pi);
    const Vec3 outwards(Math::cos(turn), Math::sin(turn), 0);
    // The root evens out the density over a disc: half the radius holds a quarter of the area, and
    // a draw of 0.25 gives just 0.5.
    const float spread = Math::sqrt(random(0, 1));

    switch (shape) {
    case Shape::cone: {
        // The same spread sets place and tilt, so the middle goes straight ahead and the rim leans
        // by the full cone angle.
        const float tilt = coneAngle * spread * Math::degToRad;
        return {outwards * (radius * spread), outwards * Math::sin(tilt) + Vec3::forward * Math::cos(tilt)};
    }
    case Shape::sphere: {
        // An even draw of z, with the circle scaled to match, spreads directions evenly over the
        // sphere instead of crowding them at the poles.
        const float z = random(-1, 1);
        const Vec3 direction = (outwards * Math::sqrt(1 - z * z)).withZ(z);
        return {direction * (radius * spread), direction};
    }
    case Shape::box:
        return {Vec3::scale(boxSize, Vec3{random(-1, 1), random(-1, 1), random(-1, 1)}) / 2, Vec3::forward};
    case Shape::circle: return {outwards * radius, outwards};
    }
    return {};
}

float ParticleSystem::random(float low, float high)
{
    randomState_ = randomState_ * 1664525u + 1013904223u;
    // The upper 24 bits fit a float exactly, so the share runs from 0 to just below 1. The
    // multiplication wraps around, which is defined for unsigned numbers.
    return Math::lerp(low, high, float(randomState_ >> 8) / float(1 << 24));
}

}
