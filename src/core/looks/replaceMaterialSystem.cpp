/*
 * Writes one material into every slot of the stored renderers, or puts the stored ones back. The
 * first call that finds the list empty fills it, whichever way it switches, so the originals are
 * read before anything is overwritten.
 */
#include "core/looks/replaceMaterialSystem.h"

namespace Torvane {

void replaceMaterialSystem::setMaterialState(bool replaced)
{
    if (!replaceMaterialsEnabled) return;
    if (renderInfoList.empty()) storeMaterials();

    // A renderer stored with three materials gets the replacement in slots 0 to 2, and later its
    // own three in the same order.
    for (const auto& entry : renderInfoList) {
        if (!entry->mainRenderer) continue;
        for (int slot = 0; slot < entry->materialList.size(); ++slot)
            entry->mainRenderer->setMaterialAt(slot, replaced ? materialToReplace : entry->materialList[slot]);
    }
}

void replaceMaterialSystem::storeMaterials()
{
    if (!objectToUse) return;

    for (Ref<Renderer> renderer : objectToUse->getComponentsInChildren<Renderer>())
        if (!renderer->getComponent<ParticleSystem>())
            renderInfoList.add(share(renderInfo{renderer, renderer->sharedMaterials()}));
}

}
