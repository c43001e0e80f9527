/*
 * Cuts, shatters, damages or pushes what the shot hits, depending on the surface found on it. A
 * hit goes through `processObject`, which stores that surface in `currentSurfaceToSlice` for the
 * slicing steps that follow. A living character is first dropped and killed, and then its nearest
 * body part is sent through the same path again. Pieces of a plain cut take over the pose and
 * surface settings of the object they came from. The cut count and the list of known pieces last
 * until the shot is reset.
 */
#include "weapons/projectiles/variants/plasmaCutterProjectile.h"

#include "core/audio/AudioPlayer.h"
#include "melee/slicing/internal/cutting.h"
#include "melee/slicing/simpleSliceSystem.h"
#include "melee/slicing/sliceSystemUtils.h"

namespace Torvane {

namespace {

/// The reach and lift of the explosion force that sends cut and shattered pieces apart.
constexpr float piecesForceRadius = 10;
constexpr float piecesForceUpwards = 1;
/// Farther than any body part that the box can find.
constexpr float farthestBodyPart = 1000;

}

// Centre and normal make the same test, so they come from the same source: with even one definer
// missing, both fall back to the shot's own transform.
Vec3 plasmaCutterProjectile::positionInWorldSpace() const
{
    if (!planeDefiner1 || !planeDefiner2 || !planeDefiner3) return transform()->position();
    return Cutting::planeCentre(planeDefiner1->position(), planeDefiner2->position(), planeDefiner3->position());
}

Vec3 plasmaCutterProjectile::normalInWorldSpace() const
{
    if (!planeDefiner1 || !planeDefiner2 || !planeDefiner3) return transform()->up();
    return Cutting::planeNormal(planeDefiner1->position(), planeDefiner2->position(), planeDefiner3->position());
}

void plasmaCutterProjectile::resetProjectile()
{
    projectileSystem::resetProjectile();
    // A count left over from the last flight would end the next one early: with a `cutLimit` of 3
    // and 3 cuts kept, the first hit would already stop the shot.
    currentNumberOfCuts = 0;
    objectsDetected.clear();
}

void plasmaCutterProjectile::checkObjectDetected(Ref<Collider> collider)
{
    if (!canActivateEffect(collider)) return;
    objectShattered = false;
    if (const Ref<AudioSource> source = getComponent<AudioSource>();
        currentProjectileInfo->impactAudioElement && source) {
        // The record is shared by the weapon's projectiles: the sound plays on this one's own source.
        currentProjectileInfo->impactAudioElement->audioSource = source;
        AudioPlayer::PlayOneShot(currentProjectileInfo->impactAudioElement, object(), 1);
    }

    objectToDamage = collider->object();
    const Vec3 cutPosition = cutPositionTransform ? cutPositionTransform->position() : transform()->position();
    processObject(objectToDamage, collider, cutPosition);

    // Without a limit in use, cuts never stop a shot that cuts on.
    if (cutMultipleTimesActive && (!useCutLimit || currentNumberOfCuts < cutLimit)) return;
    // Reached after one hit by a shot that cuts once, or when the limit is used up: with a limit
    // of 3, counts of 1 and 2 fly on and 3 ends here.
    projectileUsed = true;
    setKinematicState(true);
    projectilePaused = true;
    destroyProjectile();
}

void plasmaCutterProjectile::processObject(Ref<SceneObject> objectToProcess, Ref<Collider> objectCollider,
                                           Vec3 slicePosition)
{
    if (!objectToProcess) return;
    // Only `takeOverPieces` fills this list, so a shot that cuts on does not slice the halves it
    // has just made.
    if (cutMultipleTimesActive && objectsDetected.contains(objectToProcess)) return;

    currentSurfaceToSlice = objectToProcess->getComponent<surfaceToSlice>();
    if (!currentSurfaceToSlice) currentSurfaceToSlice = sliceSystemUtils::getSurfaceToSlice(objectToProcess);
    // The three callbacks slice, damage or push. They capture locals by reference, so they may be
    // called only while this call is running.
    Cutting::carryOut(
        Cutting::decide(currentSurfaceToSlice, minDelayToSliceSameObject, false, *objectToProcess),
        currentSurfaceToSlice, defaultSliceMaterial,
        [&](Ref<Material> material) { sliceCurrentObject(objectToProcess, objectCollider, material, slicePosition); },
        [&] { damageObject(objectToProcess, slicePosition); }, [&] { checkForceToApplyOnObject(objectToProcess); });
}

void plasmaCutterProjectile::damageObject(Ref<SceneObject> objectToDamage, Vec3 slicePosition)
{
    // The direction is turned round, pointing back from the target against the shot's heading. The
    // parameter hides the member of the same name here.
    const Vec3 direction = (cutPositionTransform ? cutPositionTransform : transform())->forward() * -1;
    Cutting::damage(*this, object(), objectToDamage, currentProjectileInfo ? currentProjectileInfo->owner : nullptr,
                    direction, slicePosition);
}

void plasmaCutterProjectile::checkForceToApplyOnObject(Ref<SceneObject> objectToPush)
{
    Cutting::push(*this, objectToPush, (cutDirectionTransform ? cutDirectionTransform : transform())->forward());
}

void plasmaCutterProjectile::sliceCurrentObject(Ref<SceneObject> objectToSlice, Ref<Collider> objectCollider,
                                                Ref<Material> material, Vec3 slicePosition)
{
    // Counted before anything is cut, so an attempt that yields no pieces uses up the limit too.
    if (useCutLimit) currentNumberOfCuts++;
    const Ref<surfaceToSlice> surface = currentSurfaceToSlice;
    if (!surface) return;

    if (surface->objectIsCharacter) {
        const Ref<SceneObject> character = applyDamage::getCharacterOrVehicle(objectToSlice);
        // A living character is not cut yet. `cutCharacter` kills it and comes back here, where
        // the test then lets the body through to the slice system.
        if (character && !applyDamage::checkIfDead(character)) {
            processCharacter(character);
            return;
        }
        if (surface->mainSimpleSliceSystem)
            surface->mainSimpleSliceSystem->activateSlice(objectCollider, positionInWorldSpace(), normalInWorldSpace(),
                                                          slicePosition, updateLastObjectSpeed,
                                                          Cutting::bodyVelocity(objectToSlice));
        surface->checkEventOnCut();
        surface->checkTimeBulletOnCut();
        return;
    }

    if (shatterObjectActive) {
        shatterObject(objectToSlice, material);
        return;
    }

    const Vec3 cutDirection = (cutDirectionTransform ? cutDirectionTransform : transform())->up();
    const sliceResult result =
        sliceSystemUtils::sliceObject(transform()->position(), objectToSlice, cutDirection, material);
    // Without two pieces the object is left as it is, with no cut events.
    if (result.objectSliced && result.firstPiece && result.secondPiece)
        takeOverPieces(objectToSlice, result.firstPiece, result.secondPiece);
}

void plasmaCutterProjectile::takeOverPieces(Ref<SceneObject> cutObject, Ref<SceneObject> firstPiece,
                                            Ref<SceneObject> secondPiece)
{
    const Ref<surfaceToSlice> surface = currentSurfaceToSlice;
    surface->checkEventOnCut();
    surface->checkTimeBulletOnCut();

    const Ref<Transform> cut = cutObject->transform();
    const float force = surface->useCustomForceAmount ? surface->customForceAmount : forceToApplyToCutPart;
    const bool cutHadBody = static_cast<bool>(cutObject->getComponent<Rigidbody>());
    const bool bothGetBodies = cutHadBody || activateRigidbodiesOnNewObjects || addRigidbodyToBothSlicedObjects;
    // Measured before the loop, which moves both pieces onto the cut object's position and would
    // make the distances equal.
    const float firstDistance = Vec3::distance(firstPiece->transform()->position(), cut->position());
    const float secondDistance = Vec3::distance(secondPiece->transform()->position(), cut->position());
    const Ref<SceneObject> fartherPiece = secondDistance > firstDistance ? secondPiece : firstPiece;

    for (const Ref<SceneObject>& piece : {firstPiece, secondPiece}) {
        const Ref<Transform> pose = piece->transform();
        pose->setPosition(cut->position());
        pose->setRotation(cut->rotation());
        if (cut->parent()) pose->setParent(cut->parent());
        surface->copySurfaceInfo(piece->getOrAddComponent<surfaceToSlice>());

        // When nothing asks for two bodies, only the farther piece breaks loose and the other
        // stays put. With distances of 0.2 and 1.1 the second one flies; a tie goes to the first.
        if (bothGetBodies || piece == fartherPiece)
            piece->getOrAddComponent<Rigidbody>()->addExplosionForce(force, transform()->position(), piecesForceRadius,
                                                                     piecesForceUpwards, forceMode);
        if (surface->useBoxCollider) {
            piece->getOrAddComponent<BoxCollider>();
        } else {
            // Physics engines commonly take a mesh on a moving body only as a convex hull, which
            // fills in its hollows.
            piece->getOrAddComponent<MeshCollider>()->setConvex(true);
        }
        if (surface->setNewLayerOnCut) piece->setLayer(Layers::indexOf(surface->newLayerOnCut));
        if (surface->setNewTagOnCut) piece->setTag(surface->newTagOnCut);
        if (cutMultipleTimesActive) objectsDetected.add(piece);
    }
    // The original is switched off, not destroyed; the pieces now stand in its place.
    cutObject->setActive(false);
}

void plasmaCutterProjectile::shatterObject(Ref<SceneObject> objectToShatter, Ref<Material> material)
{
    objectToShatter->transform()->setParent(nullptr);
    objectsToShatter.clear();
    objectsToShatter.add(objectToShatter);
    // Every pass breaks all the parts of the pass before, so the number grows quickly: if each
    // break gives 2 pieces, 3 passes make 8. With an amount of 0 the object is only detached and
    // flagged.
    for (int pass = 0; pass < shatterAmount; ++pass) randomShatter(material);
    objectShattered = true;
}

void plasmaCutterProjectile::randomShatter(Ref<Material> material)
{
    // The result goes into a new list, because adding to the one being looped over would upset the
    // loop.
    List<Ref<SceneObject>> remaining;
    for (const auto& part : objectsToShatter) {
        const List<Ref<SceneObject>> pieces = randomShatterSingle(part, material);
        if (pieces.empty()) {
            // A part that would not break is kept, so it gets another try in the next pass.
            remaining.add(part);
            continue;
        }
        for (const auto& piece : pieces) remaining.add(piece);
    }
    objectsToShatter = remaining;
}

List<Ref<SceneObject>> plasmaCutterProjectile::randomShatterSingle(Ref<SceneObject> objectToShatter,
                                                                   Ref<Material> material)
{
    if (!objectToShatter) return {};
    const Vec3 position = objectToShatter->transform()->position();
    const List<Ref<SceneObject>> pieces = sliceSystemUtils::shatterObject(objectToShatter, position, material, true);
    // An empty list tells `randomShatter` that the part is still whole, so it must stay active.
    if (pieces.empty()) return pieces;

    objectToShatter->setActive(false);
    for (const auto& piece : pieces) {
        if (!piece) continue;
        piece->getOrAddComponent<MeshCollider>()->setConvex(true);
        const auto body = piece->getOrAddComponent<Rigidbody>();
        // The blast starts at the part's own position, so its pieces fly away from each other and
        // not from the shot.
        if (applyForceOnShatter)
            body->addExplosionForce(forceToApplyToCutPart, position, piecesForceRadius, piecesForceUpwards, forceMode);
        // Carrying the surface component lets a later cut treat the piece as sliceable, with the
        // same material on its inner faces.
        if (addSliceComponentToPieces) piece->addComponent<surfaceToSlice>()->crossSectionMaterial = material;
    }
    return pieces;
}

void plasmaCutterProjectile::processCharacter(Ref<SceneObject> character)
{
    startRoutine(cutCharacter(character));
}

Routine plasmaCutterProjectile::cutCharacter(Ref<SceneObject> character)
{
    // The character is dropped before the search. Each path on which it stays alive must release
    // it again.
    applyDamage::pushCharacterWithoutForceAndPauseGetUp(character);

    const Vec3 centre = cutPositionTransform ? cutPositionTransform->position() : transform()->position();
    const Quat rotation = (cutDirectionTransform ? cutDirectionTransform : transform())->rotation();
    const LayerMask layers = currentProjectileInfo ? currentProjectileInfo->targetToDamageLayer : LayerMask::all();
    Ref<Collider> nearest;
    float nearestDistance = farthestBodyPart;
    for (const auto& collider : Physics::overlapBox(centre, cutOverlapBoxSize, rotation, layers)) {
        if (!collider || !applyDamage::isCharacter(collider->object())) continue;
        // The distance runs to the collider's pivot, not to its nearest surface point, and a tie
        // keeps the part found first.
        const float distance = Vec3::distance(collider->transform()->position(), centre);
        if (distance < nearestDistance) {
            nearest = collider;
            nearestDistance = distance;
        }
    }

    // With no body part in the box there is nothing to cut, so the character is let go without
    // being killed.
    if (!nearest) {
        Cutting::releaseDroppedCharacter(character);
    } else {
        applyDamage::killCharacter(character);
        // Cut again only what died: a character that survives the kill would be dropped and cut again, without end.
        if (applyDamage::checkIfDead(character))
            processObject(nearest->object(), nearest, centre);
        else
            Cutting::releaseDroppedCharacter(character);
    }
    // This wait makes the function a coroutine, as its return type needs. The work above is
    // finished before it pauses.
    co_await Wait::nextFrame();
}

}
