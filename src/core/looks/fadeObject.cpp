/*
 * Makes the object vanish, after a delay or by lowering its alpha to 0, and then destroys it or
 * returns it to the pool. For pooled objects the first colour is remembered and put back at the
 * next use.
 */
#include "core/looks/fadeObject.h"

#include "core/pooling/TVN_PoolingSystem.h"

namespace Torvane {

void fadeObject::activeVanish(float newSpeed)
{
    if (!vanishEnabled) return;
    if (!meshRenderer) meshRenderer = getComponentInChildren<Renderer>();
    if (!meshRenderer) return;

    if (newSpeed > 0) vanishSpeed = newSpeed;
    // Has to come before the routine, which reads its starting alpha from the material: a reused
    // object still at 0 would skip the fade.
    if (sendObjectToPoolSystemToDisable) restoreColorForReuse();
    if (object()->activeInHierarchy()) restart(vanishRoutine, vanish());
}

void fadeObject::restoreColorForReuse()
{
    if (originalColorStored) {
        meshRenderer->material()->setColor(originalColor);
    } else {
        originalColor = meshRenderer->material()->color();
        originalColorStored = true;
    }
}

Routine fadeObject::vanish()
{
    if (vanishAtOnce) {
        co_await Wait::seconds(delayToVanishAtOnce);
        if (!sendObjectToPoolSystemToDisable) destroy(object());
    } else {
        Color color = meshRenderer->material()->color();
        while (color.a > 0 && meshRenderer) {
            // Without a positive speed the alpha would never fall, so the routine ends and the
            // object stays.
            if (vanishSpeed <= 0) co_return;

            color.a -= Time::delta() * vanishSpeed;
            meshRenderer->material()->setColor(color);
            if (color.a <= 0 && !sendObjectToPoolSystemToDisable) destroy(object());
            co_await Wait::nextFrame();
        }
        co_await Wait::nextFrame();
    }

    if (sendObjectToPoolSystemToDisable) TVN_PoolingSystem::Despawn(object());
}

}
