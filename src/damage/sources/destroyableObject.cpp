/*
 * Breaks an object apart in a single call and lets the frame updates clear up what is left. The
 * call freezes the body, sets the meshes loose, takes the object off the map and sets off the
 * explosion between two optional events. It hands over to the updates through the `destroyed` flag
 * and the materials in `rendererParts`. Unless the object is set to stay, the updates then count
 * the delay down, lower the alpha of those materials and destroy the whole object when none can be
 * seen.
 */
#include "damage/sources/destroyableObject.h"

#include "core/audio/AudioPlayer.h"
#include "damage/applying/applyDamage.h"
#include "ui/map/mapObjectInformation.h"

namespace Torvane {

void destroyableObject::onStart()
{
    if (!mainRigidbody) mainRigidbody = getComponent<Rigidbody>();
    if (!mapInformationManager) mapInformationManager = getComponent<mapObjectInformation>();
    if (!destroyedSource) destroyedSource = getComponent<AudioSource>();
    destroyedAudioElement.adopt(destroyedSound, destroyedSource);
}

// While `explosionEnabled` is off, the test stops before the exchange, so `destroyed` stays false
// and a later call, with it on again, still works.
void destroyableObject::destroyObject()
{
    // Set first: the explosion may reach a neighbour whose own explosion comes back here.
    if (!explosionEnabled || std::exchange(destroyed, true)) return;

    if (destroyedParticles)
        instantiate(destroyedParticles, transform()->position(), transform()->rotation(), transform());
    AudioPlayer::PlayOneShot(destroyedAudioElement, object());
    // Freezing has to come before the pieces: when this object carries a mesh itself, `breakOff`
    // finds the same body and makes it movable again.
    if (mainRigidbody) {
        mainRigidbody->setVelocity(Vec3::zero);
        mainRigidbody->setKinematic(true);
    }

    if (storeRendererParts) breakIntoPieces();
    // Colliders that share an object with a renderer stay on, the boxes just added by `breakOff`
    // among them, so that the pieces can still land on something.
    if (disableColliders)
        for (const auto collider : getComponentsInChildren<Collider>())
            if (!collider->getComponent<Renderer>()) collider->setEnabled(false);
    if (mapInformationManager) mapInformationManager->removeMapObject();

    if (useEventOnObjectBeforeDestroyed) eventOnObjectBeforeDestroyed();
    if (useExplosionForceWhenDestroyed) explode();
    if (useEventOnObjectDestroyed) eventOnObjectDestroyed();
}

void destroyableObject::breakIntoPieces()
{
    if (fadePiecesEnabled && !transparentShader) transparentShader = Shader::find(defaultShaderName);

    List<Ref<MeshRenderer>> pieces = getComponentsInChildren<MeshRenderer>();
    if (useExtraParts)
        for (const auto part : extraParts)
            if (part) pieces.addAll(part->getComponentsInChildren<MeshRenderer>());

    const int scannerLayer = Layers::indexOf("Scanner");
    for (const auto piece : pieces)
        if (piece->enabled() && piece->object()->layer() != scannerLayer) breakOff(*piece);
}

void destroyableObject::breakOff(MeshRenderer& piece)
{
    constexpr float upwardsModifier = 3;

    if (fadePiecesEnabled) {
        // `fadePieces` lowers only the alpha, which shows only with a shader that blends by it.
        for (const auto material : piece.materials()) material->setShader(transparentShader);
        rendererParts.addAll(piece.materials());
    }

    SceneObject& holder = *piece.object();
    holder.setLayer(Layers::ignoreRaycast);
    const auto body = holder.getOrAddComponent<Rigidbody>();
    body->setKinematic(false);
    body->setUseGravity(true);
    // Without any shape the piece would fall through the floor.
    if (!holder.getComponent<Collider>()) holder.addComponent<BoxCollider>();
    body->addExplosionForce(meshesExplosionForce, transform()->position(), meshesExplosionRadius, upwardsModifier,
                            meshesExplosionForceMode);
}

void destroyableObject::explode()
{
    applyDamage::setExplosion({
        .explosionPosition = (explosionCenter ? explosionCenter : transform())->position(),
        .explosionRadius = explosionRadius,
        .userLayerMask = userLayerMask,
        .layerToSearch = layer,
        .explosionOwner = object(),
        .projectile = object(),
        .killObjectsInRadius = killObjectsInRadius,
        .isExplosive = true,
        .explosionDamage = explosionDamage,
        .pushCharacters = pushCharactersOnExplosion,
        .applyExplosionForceToVehicles = applyExplosionForceToVehicles,
        .explosionForceToVehiclesMultiplier = explosionForceToVehiclesMultiplier,
        .explosionForce = explosionForce,
        .forceMode = forceMode,
        .checkObjectsInsideExplosionOwner = true,
        .explosionOwnerTransform = transform(),
        .ignoreShield = ignoreShield,
        .checkForRemoteEventsOnObject = useRemoteEventOnObjectsFound,
        .remoteEventNameToActivate = removeEventName,
        .damageTypeID = damageTypeID,
        .damageTargetOverTime = damageTargetOverTime,
        .damageOverTimeDelay = damageOverTimeDelay,
        .damageOverTimeDuration = damageOverTimeDuration,
        .damageOverTimeAmount = damageOverTimeAmount,
        .damageOverTimeRate = damageOverTimeRate,
        .damageOverTimeToDeath = damageOverTimeToDeath,
        .removeDamageOverTimeState = removeDamageOverTimeState,
        .damageCanBeBlocked = damageCanBeBlocked,
    });
}

void destroyableObject::onUpdate()
{
    if (!destroyed || objectDisabled) return;
    if (!destroyObjectAfterFacePieces) {
        objectDisabled = true;
        return;
    }

    // With a delay of 3 seconds an opaque object goes about 8 seconds after its destruction, 3 of
    // waiting and 5 of fading; with 0 the fading starts at the next update.
    if (timeToFadePieces > 0) timeToFadePieces -= Time::delta();
    if (timeToFadePieces > 0) return;
    // Pieces that do not fade go with the rest as soon as their time is up.
    if (!storeRendererParts || !fadePiecesEnabled || fadePieces()) destroy(object());
}

/// Tells whether nothing is left to see.
bool destroyableObject::fadePieces()
{
    constexpr float fadeSeconds = 5;

    // An empty list counts as gone, so an object with no materials to fade is destroyed at once.
    bool gone = true;
    for (const auto material : rendererParts) {
        if (!material) continue;
        // At 0.02 seconds a frame, alpha drops by 0.02 / 5 = 0.004, so an opaque material takes
        // 250 frames. The step comes before the test, so one visible material does not hold up the
        // others.
        material->setColor(material->color().withAlpha(material->color().a - Time::delta() / fadeSeconds));
        gone = gone && material->color().a <= 0;
    }
    return gone;
}

}
