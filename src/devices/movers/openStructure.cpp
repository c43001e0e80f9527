/*
 * Runs a fade by turning a sign round: a call flips the direction and wakes the frame update,
 * which steps the alpha of the listed renderers until one of them reaches an end, then settles
 * colliders and shaders and goes idle. A call in mid-fade reverses it from the alpha it has
 * reached.
 */
#include "devices/movers/openStructure.h"

namespace Torvane {

namespace {

/// Opacity a second: a full fade takes two seconds.
constexpr float fadeSpeed = 0.5f;

}

void openStructure::changeStructureState()
{
    activate = true;
    // Starts at +1, so the first call fades out.
    option = -option;
}

void openStructure::onUpdate()
{
    if (!activate) return;

    if (!changed) {
        if (option == -1)
            for (const auto& each : objectsToFade)
                if (const auto renderer = each ? each->getComponent<Renderer>() : nullptr)
                    renderer->material()->setShader(transparent);
        changed = true;
    }

    bool finished = false;
    for (const auto& each : objectsToFade) {
        const auto renderer = each ? each->getComponent<Renderer>() : nullptr;
        if (!renderer) continue;
        const auto material = renderer->material();
        Color color = material->color();
        color.a += Time::delta() * fadeSpeed * option;
        material->setColor(color);
        // One material at either end finishes the fade for the whole list.
        if (color.a <= 0 || color.a >= 1) finished = true;
    }
    if (finished) finishFade();
}

void openStructure::finishFade()
{
    activate = false;
    for (const auto& each : objectsToFade) {
        if (!each) continue;
        const auto collider = each->getComponent<Collider>();
        if (option == -1) {
            if (collider) collider->setEnabled(false);
            continue;
        }
        if (collider) collider->setEnabled(true);
        if (const auto renderer = each->getComponent<Renderer>()) {
            renderer->material()->setShader(normalShader);
            renderer->material()->setColor(Color::white);
        }
    }
    // Left set after a fade-out, as the transparent shader is still on; cleared here so that the
    // next fade-out puts it on again.
    if (option == 1) changed = false;
}

}
