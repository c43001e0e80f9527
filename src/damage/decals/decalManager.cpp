/*
 * Turns an impact into a sound, a scorch mark and particles, taken from the table entry of the
 * surface that was struck. `setImpactDecal` drives this: it looks up the entry, casts a ray for
 * the exact point, then lays the effects there and parents them so that they follow a moving
 * object. The static methods reach the table through `current`, which `onStart` sets, so an impact
 * that comes before any manager has started is answered with false. Effects with no better parent
 * gather under one shared transform that is created on demand.
 */
#include "damage/decals/decalManager.h"

#include "core/looks/fadeObject.h"
#include "core/pooling/TVN_PoolingSystem.h"
#include "damage/applying/applyDamage.h"
#include "damage/decals/decalTypeInformation.h"
#include "damage/health/characterDamageReceiver.h"
#include "grab_gravity/gravity/parentAssignedSystem.h"
#include "weapons/projectiles/projectileSystem.h"

namespace Torvane {

namespace {

// Keeps a mark out of the plane of the surface, where the two would flicker through each other. A
// hit on a floor at height 2 puts the mark at 2.03.
constexpr float liftOffSurface = 0.03f;

Ref<SceneObject> make(Ref<SceneObject> prefab, Vec3 position, Quat rotation, bool usePool)
{
    constexpr int poolCapacity = 30;
    return usePool ? TVN_PoolingSystem::Spawn(prefab, position, rotation, poolCapacity)
                   : instantiate(prefab, position, rotation);
}

// An empty list gives null even if `single` is set: with random choice on there is no fall back to
// the single prefab.
Ref<SceneObject> pick(bool atRandom, const List<Ref<SceneObject>>& variants, Ref<SceneObject> single)
{
    if (!atRandom) return single;
    return variants.empty() ? nullptr : variants[Random::range(0, variants.size())];
}

Vec3 justAbove(const RaycastHit& hit)
{
    return hit.point + hit.normal * liftOffSurface;
}

/// With its up axis along the normal, also when the other axis happens to lie along it too.
Quat lyingOn(const RaycastHit& hit, Vec3 across)
{
    // The cross product is at right angles to the normal, so the mark lies flat yet keeps a
    // heading from the projectile. With `across` (1,0,0) and a normal of (0,1,0), `along` is
    // (0,0,1). Parallel vectors give zero, which has no direction to look in, hence the other
    // branch.
    const Vec3 along = Vec3::cross(across, hit.normal);
    return along == Vec3::zero ? Quat::fromTo(Vec3::up, hit.normal) : Quat::lookRotation(along, hit.normal);
}

Ref<SceneObject> layMark(Quat rotation, Ref<SceneObject> scorch, const RaycastHit& hit, Ref<SceneObject> objectHit,
                         float scale, bool usePool)
{
    const Ref<SceneObject> mark = make(scorch, justAbove(hit), lyingOn(hit, rotation * Vec3::right), usePool);

    // From the template's scale: a pooled mark still has that of its last use, and its last parent.
    mark->transform()->setParent(nullptr);
    // Set while the mark has no parent, so that the local scale is also the world scale: a
    // template scale of 0.5 with `scale` 2 gives 1. Parenting has to come after this.
    mark->transform()->setLocalScale(scorch->transform()->localScale() * scale);
    decalManager::setScorchParent(objectHit->transform(), mark, hit.point);
    return mark;
}

void fade(Ref<SceneObject> mark, float speed)
{
    // A mark whose prefab has no `fadeObject` simply stays.
    if (const auto fader = mark->getComponent<fadeObject>()) fader->activeVanish(speed);
}

}

void decalManager::onStart()
{
    InitializeAudioElements();
    decalParent();
    // The static methods see the table from here on, with its audio elements already set up. A
    // manager that starts later takes over.
    current = this;
}

void decalManager::InitializeAudioElements()
{
    for (const auto& surface : impactListInfo) surface->impactAudioElement.adopt(surface->impactSound, nullptr);
}

Ref<Transform> decalManager::decalParent()
{
    // The transform is static, so it is shared between managers, and it can be made here even if
    // none has started.
    if (!sharedParent) {
        sharedParent = createObject("Decal Parent")->transform();
        // Marks and impact sounds gather under it as rounds land.
        constexpr int markRoom = 64;
        sharedParent->reserveChildren(markRoom);
    }
    return sharedParent;
}

bool decalManager::surfaceUseNoise(int surfaceIndex) const
{
    // The negative indices for no surface and for terrain are not places in the list, so both give
    // false.
    return impactListInfo.hasIndex(surfaceIndex) && impactListInfo[surfaceIndex]->useNoise;
}

List<std::string> decalManager::surfaceChoices() const
{
    List<std::string> names;
    for (const auto& surface : impactListInfo) names.add(surface->name);
    // Added last, so that the position of each real name still equals its surface index. With 3
    // surfaces the extra entry is index 3, which `findSurface` rejects as out of range.
    names.add("");
    return names;
}

int decalManager::checkIfHasDecalImpact(Ref<SceneObject> objectToCheck)
{
    // The order matters: a health component decides before a marker, and a marker before the
    // terrain. A marker that is switched off answers -1 and ends the search, even on a terrain.
    if (const auto receiver = objectToCheck->getComponent<healthManagement>())
        return receiver->getDecalImpactIndexWithHealthManagement();
    if (const auto marker = objectToCheck->getComponent<decalTypeInformation>()) return marker->getDecalImpactIndex();
    return objectToCheck->getComponent<Terrain>() ? terrainSurface : noSurface;
}

int decalManager::GetMainTexture(Vec3 position, Ref<Terrain> terrain)
{
    const Vec3 local = position - terrain->transform()->position();
    const auto cell = [](float offset, float extent, int cells) {
        // Maps an offset in world units to a weight map cell. On a terrain 200 wide with 512
        // cells, an offset of 50 gives cell 128. An offset of 200, the far edge, gives 512 and is
        // clamped to 511. An extent of zero gives cell 0 rather than a division by zero.
        return extent > 0 ? std::clamp(static_cast<int>(offset / extent * static_cast<float>(cells)), 0, cells - 1) : 0;
    };
    const int column = cell(local.x, terrain->size.x, terrain->weightMapWidth());
    const int row = cell(local.z, terrain->size.z, terrain->weightMapHeight());

    // Layer 0 leads until another is strictly stronger, so on a tie the lower layer wins.
    int strongest = 0;
    for (int layer = 1; layer < terrain->layerCount(); ++layer)
        if (terrain->layerWeight(column, row, layer) > terrain->layerWeight(column, row, strongest)) strongest = layer;
    return strongest;
}

// Relies on the caller having checked `current`. For `terrainSurface` the object hit must carry a
// `Terrain`, because `GetMainTexture` reads it unchecked. Null means that no enabled entry fits.
Shared<decalManager::impactInfo> decalManager::findSurface(int surfaceIndex, Vec3 position, Ref<SceneObject> objectHit)
{
    const List<Shared<impactInfo>>& surfaces = current->impactListInfo;
    if (surfaceIndex != terrainSurface)
        return surfaces.hasIndex(surfaceIndex) && surfaces[surfaceIndex]->decalEnabled ? surfaces[surfaceIndex]
                                                                                       : nullptr;

    const int layer = GetMainTexture(position, objectHit->getComponent<Terrain>());
    // The first matching entry wins if several name the same terrain layer.
    return surfaces.find([&](const auto& surface) {
        return surface->checkTerrain && surface->decalEnabled && surface->terrainTextureIndex == layer;
    });
}

bool decalManager::setImpactDecal(int surfaceIndex, Ref<Transform> projectile, Ref<SceneObject> objectHit,
                                  float rayLength, LayerMask layer, bool useScorch, bool usePool)
{
    constexpr float stepBack = 0.4f;
    if (!current || current->disableFullDecallSystem) return false;

    const Vec3 position = projectile->position();
    const Vec3 heading = projectile->forward();
    const Shared<impactInfo> surface = findSurface(surfaceIndex, position, objectHit);
    if (!surface) return false;

    // The sound does not depend on the ray below, so it is created even when no mark or particles
    // can be placed.
    if (current->soundsPlacedOnSurfaceEnabled && surface->impactSound)
        if (const auto shot = projectile->getComponent<projectileSystem>())
            shot->createImpactSound(surface->impactAudioElement);

    const Ref<SceneObject> mark =
        useScorch ? pick(surface->useRandomScorch, surface->randomScorchList, surface->scorch) : nullptr;
    const Ref<SceneObject> particles =
        pick(surface->useRandomImpactParticles, surface->randomImpactParticlesList, surface->impactParticles);
    RaycastHit hit;
    // The ray starts 0.4 behind the projectile, so that one already touching or slightly inside
    // the surface still finds its front. This uses up part of the length: a `rayLength` of 1
    // reaches 0.6 ahead of the projectile. A miss still returns true, since the surface is known
    // and the caller should not add effects of its own.
    if ((!mark && !particles) || !Physics::raycast(position - heading * stepBack, heading, hit, rayLength, layer))
        return true;

    if (mark && current->decalsPlacedOnSurfacesEnabled)
        setScorchFromList(projectile->rotation(), mark, hit, objectHit, surface->scorchScale, surface->fadeScorch,
                          surface->timeToFade, usePool);
    if (particles && current->particlesPlacedOnSurfaceEnabled)
        placeParticles(particles, hit, heading, objectHit, usePool);
    return true;
}

void decalManager::placeParticles(Ref<SceneObject> prefab, const RaycastHit& hit, Vec3 heading,
                                  Ref<SceneObject> objectHit, bool usePool)
{
    // Something that can be damaged takes precedence over a plain rigid body; whatever has neither
    // leaves the particles under the shared parent.
    Ref<Transform> parent = decalParent();
    if (applyDamage::objectCanBeDamaged(objectHit))
        parent = applyDamage::getPlaceToShoot(objectHit);
    else if (objectHit->getComponent<Rigidbody>())
        parent = objectHit->transform();

    // Here the forward axis follows the normal, so the effect faces out of the surface, whereas a
    // scorch mark has its up axis there.
    make(prefab, justAbove(hit), Quat::lookRotation(hit.normal, Vec3::cross(heading, hit.normal)), usePool)
        ->transform()
        ->setParent(parent);
}

void decalManager::setScorch(Quat rotation, Ref<SceneObject> scorch, const RaycastHit& hit, Ref<SceneObject> objectHit,
                             bool usePool)
{
    if (objectHit->getComponent<characterDamageReceiver>()) return;

    const Ref<SceneObject> mark = layMark(rotation, scorch, hit, objectHit, 1, usePool);
    // Without a manager the mark is still laid, but it does not fade.
    if (current && current->fadeDecals) fade(mark, current->fadeSpeed);
}

void decalManager::setScorchFromList(Quat rotation, Ref<SceneObject> scorch, const RaycastHit& hit,
                                     Ref<SceneObject> objectHit, float scorchScale, bool fadeScorch, float timeToFade,
                                     bool usePool)
{
    const Ref<SceneObject> mark = layMark(rotation, scorch, hit, objectHit, scorchScale, usePool);
    // Fading follows the surface's own entry here; the manager's `fadeDecals` and `fadeSpeed` play
    // no part.
    if (fadeScorch) fade(mark, timeToFade);
}

void decalManager::setScorchParent(Ref<Transform> transformHit, Ref<SceneObject> mark, Vec3 impactPosition)
{
    const auto marker = transformHit->getComponent<decalTypeInformation>();
    Ref<Transform> parent = decalParent();
    // The first match decides: the place named by the health component, then the object itself if
    // it has a body or its marker asks for it, then an assigned parent. Static scenery falls
    // through to the shared parent.
    if (const auto receiver = transformHit->getComponent<healthManagement>())
        parent = receiver->getPlaceToShootWithHealthManagement();
    else if (transformHit->getComponent<Rigidbody>() || (marker && marker->isParentScorchOnThisObjectEnabled()))
        parent = transformHit;
    else if (const auto assigned = transformHit->getComponent<parentAssignedSystem>())
        parent = assigned->getAssignedParentTransform();
    mark->transform()->setParent(parent);
}

bool decalManager::placeProjectileInSurface(Quat rotation, Ref<Transform> projectile, const RaycastHit& hit,
                                            Ref<SceneObject> objectHit, bool attachToLimbs, bool keepPosition)
{
    // A projectile that strikes head on has its forward axis along the normal, which is the case
    // where `lyingOn` falls back to turning up onto the normal.
    if (!keepPosition) projectile->setPose(justAbove(hit), lyingOn(hit, rotation * Vec3::forward));
    // The damage code tries to attach the projectile to what it struck; the shared parent takes it
    // only when that reports false.
    if (!applyDamage::setObjectParentOnDetectedSurface(projectile, attachToLimbs, objectHit->transform(), false))
        projectile->setParent(decalParent());
    return true;
}

}
