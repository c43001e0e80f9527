/*
 * Swaps the pane for a randomly picked broken copy, whose direct children get the shard material
 * and mass, and spawns a sound emitter. With no copies listed, the pane is still destroyed and the
 * emitter still spawned.
 */
#include "game/scene/BreakGlass.h"

namespace Torvane {

void BreakGlass::onPointerClick(const PointerEvent&)
{
    if (BreakByClick) BreakIt();
}

void BreakGlass::BreakIt()
{
    const Ref<Transform> pane = transform();
    if (!BrokenGlassGO.empty()) {
        const Ref<SceneObject> variant = BrokenGlassGO[Random::range(0, BrokenGlassGO.size())];
        BrokenGlassInstance = instantiate(variant, pane->position(), pane->rotation());
        // The copy is created without a parent, so the pane's world scale serves as its local
        // scale.
        BrokenGlassInstance->transform()->setLocalScale(pane->worldScale());
        for (const Ref<Transform>& shard : BrokenGlassInstance->transform()->children()) {
            if (const Ref<Renderer> renderer = shard->getComponent<Renderer>()) renderer->setMaterial(ShardMaterial);
            if (const Ref<Rigidbody> body = shard->getComponent<Rigidbody>()) body->setMass(ShardMass);
        }
    }
    if (BreakSound && SoundEmitter)
        destroy(instantiate(SoundEmitter, pane->position(), pane->rotation()), SoundEmitterLifetime);
    if (ShardsLifetime > 0 && BrokenGlassInstance) destroy(BrokenGlassInstance, ShardsLifetime);
    destroy(object());
}

}
