#include "character/footsteps/noiseMeshSystem.h"

#include "core/utilities/TVN_Utils.h"

namespace Torvane {

Ref<Transform> findOrCreateHolder(const std::string& name)
{
    // A holder is made among the roots, where it is found without a search of every character's tree.
    Ref<SceneObject> existing = findObject("/" + name);
    if (!existing) existing = findObject(name);
    return (existing ? existing : createObject(name))->transform();
}

bool noiseMeshSystem::locate(Ref<noiseMeshSystem>& manager, const std::string& managerName)
{
    if (!manager) manager = TVN_Utils::findOrCreateMainManager<noiseMeshSystem>(managerName);
    return static_cast<bool>(manager);
}

bool noiseMeshSystem::locate(Ref<noiseMeshSystem>& manager, bool& managerFound, const std::string& managerName)
{
    if (!managerFound) managerFound = locate(manager, managerName);
    return managerFound && manager;
}

void noiseMeshSystem::onStart()
{
    findRingsParent();
}

// Not only at the start: the noise that has this manager made comes before its first frame.
void noiseMeshSystem::findRingsParent()
{
    if (!noiseMeshesParent) noiseMeshesParent = findOrCreateHolder(noiseMeshParentName);
}

void noiseMeshSystem::addNoiseMesh(float scaleMultiplier, Vec3 noisePosition, float noiseExpandSpeed)
{
    // A ring that does not grow stays where it is.
    if (!noiseMeshesEnabled || !noiseMeshPrefab) return;

    findRingsParent();
    const Ref<SceneObject> ring = instantiate(noiseMeshPrefab, noisePosition, Quat::identity, noiseMeshesParent);
    startRoutine(growRing(ring, scaleMultiplier, noiseExpandSpeed));
}

Routine noiseMeshSystem::growRing(Ref<SceneObject> ring, float scaleMultiplier, float noiseExpandSpeed)
{
    const Vec3 targetScale = Vec3::one * scaleMultiplier;

    while (ring && ring->transform()->localScale().length() < targetScale.length()) {
        const Vec3 scale = ring->transform()->localScale();
        ring->transform()->setLocalScale(Vec3::moveTowards(scale, targetScale, Time::delta() * noiseExpandSpeed));
        co_await Wait::nextFrame();
    }
    destroy(ring);
}

}
