/*
 * Draws the particles as one quad each and works out the bounds around them. submit picks the
 * texture and, for each particle, a pair of half axes: turned spins a square within a given plane,
 * while stretched lengthens it along the motion. sizeOf and colorOf apply the changes over a
 * particle's life, and bounds uses the same sizeOf, so both follow the size curve.
 */
#include "platform/rendering/RenderWorld.h"
#include "platform/rendering/internal/frame/RenderQueue.h"
#include "platform/rendering/particles/ParticleSystem.h"

namespace Torvane {

namespace {

/// From a quad's centre to the middles of its right and top edges.
struct HalfAxes {
    Vec3 right;
    Vec3 up;
};

// Turns both axes by the same angle within their plane and halves them: at 90 degrees and size 2,
// right becomes the old up and up the old right reversed.
HalfAxes turned(Vec3 right, Vec3 up, float degrees, float size)
{
    const float cosine = Math::cos(degrees * Math::degToRad) * size / 2;
    const float sine = Math::sin(degrees * Math::degToRad) * size / 2;
    return {right * cosine + up * sine, up * cosine - right * sine};
}

HalfAxes stretched(Vec3 travel, Vec3 sight, float size)
{
    // `across` is at right angles to both the line of sight and the travel; crossing it with the
    // sight again gives the travel's direction as seen on screen. The quad thus faces the eye
    // while its long side follows the motion.
    const Vec3 across = Vec3::cross(sight, travel).normalized();
    const Vec3 along = Vec3::cross(across, sight).normalized();
    // Seen from the side, size 0.3 and a travel of 0.5 give a length of 0.8, so a half axis of
    // 0.4; the width stays 0.3.
    return {(along * size + travel) / 2, across * (size / 2)};
}

}

Bounds ParticleSystem::bounds() const
{
    if (particles_.empty()) return {transform()->position(), Vec3::zero};

    Bounds centres(particles_.front().position, Vec3::zero);
    float largest = 0;
    for (const Particle& particle : particles_) {
        const float trail = facing == Facing::velocity ? particle.velocity.length() * stretch : 0;
        centres.encapsulate(particle.position);
        largest = Math::max(largest, sizeOf(particle) + trail);
    }
    Bounds whole = centres.transformed(simulationSpace());
    // The box so far holds only the centres. A square's corner lies about 0.71 of its size from
    // its centre, so the margin has to allow for more than half a size.
    whole.expand(largest * 1.5f);
    return whole;
}

Ref<Material> ParticleSystem::defaultMaterial() const
{
    return RenderWorld::current().stockMaterial(additive ? StockMaterial::additive : StockMaterial::sprite);
}

void ParticleSystem::submit(RenderQueue& queue)
{
    Ref<Texture> look = texture ? texture : sharedMaterial()->mainTexture();
    if (!look) look = RenderWorld::current().dotTexture();

    const Eye& eye = queue.eye();
    const Mat4& space = simulationSpace();
    const Vec3 right = facing == Facing::up ? Vec3::right : eye.rotation.right();
    const Vec3 up = facing == Facing::up ? Vec3::forward : eye.rotation.up();

    DrawList& list = queue.beginGeometry(look.get());
    for (const Particle& particle : particles_) {
        const Vec3 center = space.transformPoint(particle.position);
        const Color color = colorOf(particle);
        const HalfAxes axes =
            facing == Facing::velocity && particle.velocity != Vec3::zero
                ? stretched(space.transformVector(particle.velocity) * stretch, eye.sightTo(center), sizeOf(particle))
                : turned(right, up, particle.angle, sizeOf(particle));
        const auto corner = [&](float u, float v) {
            // Maps 0 to 1 onto -1 to 1, as the axes reach from the centre to the edges: u = 0 lies
            // one half axis to the left, u = 1 one to the right.
            return DrawVertex{center + axes.right * (2 * u - 1) + axes.up * (2 * v - 1), {u, v}, color};
        };
        list.addQuad(corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0));
    }
}

float ParticleSystem::sizeOf(const Particle& particle) const
{
    // The division relies on spawn, which keeps only particles with a lifetime above 0.
    return particle.size * (sizeOverLife.keys.empty() ? 1 : sizeOverLife.evaluate(particle.age / particle.lifetime));
}

Color ParticleSystem::colorOf(const Particle& particle) const
{
    const Color color = particle.color * tint;
    if (colorOverLife.empty()) return color;

    const int last = colorOverLife.size() - 1;
    // With three colours, `last` is 2: at 0.75 of its life a particle has place 1.5, halfway
    // between colours 1 and 2. At the very end `before` is already the last colour, so the index
    // after it is held back to `last`.
    const float place = Math::clamp01(particle.age / particle.lifetime) * last;
    const int before = int(place);
    return color * Color::lerp(colorOverLife[before], colorOverLife[std::min(before + 1, last)], place - before);
}

}
