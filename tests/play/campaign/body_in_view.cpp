/*
 * Measures how much of the main camera's view the player's body fills, by capturing the view with
 * and without the body's renderers and counting the pixels that change. The per-frame update
 * samples that share at intervals of game time and keeps the largest, with its time and place.
 * Without a camera or a body the share is 0.
 */
#include "play/campaign/body_in_view.h"

#include "platform/rendering/Camera.h"
#include "platform/rendering/Renderer.h"
#include "play/campaign/steering.h"

namespace Torvane::campaign {

namespace {

constexpr int lookWidth = 192;
constexpr int lookHeight = 108;
/// Of the three channels' differences summed: more than the noise of shadows and the fade's dots at a distance.
constexpr int differentPixel = 40;

}

float BodyInView::shareNow()
{
    const Ref<Camera> camera = Camera::main();
    const Ref<Transform> body = playerBody();
    if (!camera || !body) return 0;
    const Picture seen = camera->capture(lookWidth, lookHeight);
    // Holds just the renderers found enabled, so that those already hidden stay hidden after the
    // restore.
    List<Ref<Renderer>> shown;
    for (const Ref<Renderer>& renderer : body->object()->getComponentsInChildren<Renderer>())
        if (renderer->enabled()) shown.add(renderer);
    for (const Ref<Renderer>& renderer : shown) renderer->setEnabled(false);
    const Picture without = camera->capture(lookWidth, lookHeight);
    for (const Ref<Renderer>& renderer : shown) renderer->setEnabled(true);
    if (seen.width == 0 || seen.width != without.width || seen.height != without.height) return 0;

    int differing = 0;
    for (int y = 0; y < seen.height; ++y)
        for (int x = 0; x < seen.width; ++x) {
            const uint8_t* a = seen.pixel(x, y);
            const uint8_t* b = without.pixel(x, y);
            // The bytes promote to int, so differences may be negative before abs. Changes of 20,
            // 15 and 5 sum to 40 and don't count; 41 does.
            if (std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]) > differentPixel) ++differing;
        }
    return float(differing) / float(seen.width * seen.height);
}

void BodyInView::onUpdate()
{
    if (Time::now() < next_) return;
    next_ = Time::now() + every;
    const float share = shareNow();
    // Strictly greater, so of equal peaks the first keeps its time and place.
    if (share > worst) {
        worst = share;
        worstAt = Time::now();
        if (const Ref<Transform> body = playerBody()) worstWhere = body->position();
    }
    if (!pictures.empty() && share > pictureAbove)
        TestUser::screenshot(fmt::format("{}_{:06.2f}s_{:02.0f}.png", pictures, Time::now(), share * 100));
}

}
