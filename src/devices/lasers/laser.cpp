/*
 * Scrolls a beam's texture and pulses its width on each animateLaser call, using a scroll rate and
 * a width floor that laserAnimation randomises once per run.
 */
#include "devices/lasers/laser.h"

namespace Torvane {

void laser::onCreate()
{
    if (!lRenderer) lRenderer = getComponent<LineRenderer>();
    if (!mainRenderer) mainRenderer = getComponent<Renderer>();
}

void laser::animateLaser()
{
    if (!animateLaserEnabled) return;

    const auto material = mainRenderer ? mainRenderer->material() : nullptr;
    if (material) {
        const Vec2 offset = material->textureOffset();
        material->setTextureOffset({offset.x + Time::delta() * aniDir * scrollSpeed, offset.y});
    }

    // With the default sizes the width swings between 0.02 and 0.1, the floor being 0.1 × 0.2.
    aniFactor = maxWidth * std::max(minWidth, Math::pingPong(Time::now() * pulseSpeed, 1));
    if (lRenderer) {
        lRenderer->startWidth = aniFactor;
        lRenderer->endWidth = aniFactor;
    }

    // One repeat of the texture every 10 units of beam.
    if (material) material->setTextureScale({laserDistance * 0.1f, material->textureScale().y});
}

Routine laser::laserAnimation()
{
    // From zero, one pass gives 0.05 to 0.15; until then the texture does not scroll.
    aniDir = aniDir * 0.9f + Random::range(0.5f, 1.5f) * 0.1f;
    co_await Wait::nextFrame();
    minWidth = minWidth * 0.8f + Random::range(0.1f, 1.f) * 0.2f;
    co_await Wait::seconds(Random::range(0.f, 1.f) * 2);
}

}
