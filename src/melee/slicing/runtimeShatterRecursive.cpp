/*
 * Detaches the listed objects from their parents, then makes the set number of passes, each
 * handing every object to `sliceSystemUtils::shatterObject`. The start hook and outside callers
 * share `activateShatterOnObject` as the way in.
 */
#include "melee/slicing/runtimeShatterRecursive.h"

#include "melee/slicing/sliceSystemUtils.h"

namespace Torvane {

void runtimeShatterRecursive::onStart()
{
    if (activateShatterAtStart) activateShatterOnObject();
}

void runtimeShatterRecursive::activateShatterOnObject()
{
    if (!shatterEnabled) return;
    for (const auto& part : objectsToShatter)
        if (part && part->transform()->parent()) part->transform()->setParent(nullptr);
    // At the default of 0 no pass runs and the objects are only detached; 2 passes over 3 set
    // objects make 6 calls.
    for (int pass = 0; pass < numberOfShatters; ++pass) randomShatter();
}

void runtimeShatterRecursive::randomShatter()
{
    // No object breaks into pieces, so the list stays as it is.
    for (const auto& part : objectsToShatter)
        if (part) randomShatterSingle(part);
}

List<Ref<SceneObject>> runtimeShatterRecursive::randomShatterSingle(Ref<SceneObject> objectToShatter)
{
    if (!objectToShatter) return {};
    const Vec3 position = useCustomShatterPosition && customShatterPosition ? customShatterPosition->position()
                                                                            : objectToShatter->transform()->position();
    return sliceSystemUtils::shatterObject(objectToShatter, position, crossSectionMaterial, true);
}

}
