/*
 * Puts a dissolve component on what the shot hits, then removes the shot once the fade has gone
 * far enough. The hit picks the target: the whole character or vehicle, or else a single object
 * with a body. From then on each update reads the fade from that component, and a reset drops the
 * target so that the shot can be used again.
 */
#include "weapons/projectiles/variants/dissolveProjectile.h"

#include "core/audio/AudioPlayer.h"
#include "core/looks/dissolveObject.h"
#include "damage/applying/applyDamage.h"

namespace Torvane {

void dissolveProjectile::checkObjectDetected(Ref<Collider> collider)
{
    if (!canActivateEffect(collider)) return;
    if (currentProjectileInfo->impactAudioElement) {
        // The record is shared by the weapon's projectiles: the sound plays on this one's own source.
        currentProjectileInfo->impactAudioElement->audioSource = getComponent<AudioSource>();
        AudioPlayer::PlayOneShot(currentProjectileInfo->impactAudioElement, object(), 1);
    }

    projectileUsed = true;
    objectToDamage = collider->object();
    setKinematicState(true);

    if (layer.contains(objectToDamage->layer())) {
        // A body is asked of plain objects only; characters and vehicles replace this choice
        // below.
        if (objectToDamage->getComponent<Rigidbody>()) {
            objectToDissolve = objectToDamage;
            objectToDissolveFound = true;
        }

        // The ignore mask wins over `layer`: something in both gets the ordinary impact of
        // `checkSurface`, with the used flag taken back first.
        if (useLayerMaskToIgnore && layerMaskToIgnore.contains(objectToDamage->layer())) {
            objectToDissolveFound = false;
            projectileUsed = false;
            ignoreProjectileWithAbilityState = true;
            checkSurface(collider);
            return;
        }

        if (applyDamage::isCharacter(objectToDamage)) {
            objectToDissolve = applyDamage::getCharacter(objectToDamage);
            objectToDissolveFound = objectToDissolve != nullptr;
        } else if (applyDamage::isVehicle(objectToDamage)) {
            objectToDissolve = applyDamage::getVehicle(objectToDamage);
            objectToDissolveFound = objectToDissolve != nullptr;
        } else if (!objectToDissolveFound) {
            checkProjectilesParent();
            return;
        }

        // A target that is already dissolving gets no second component, and the shot just goes.
        if (objectToDissolve->getComponent<Torvane::dissolveObject>()) {
            objectToDissolveFound = false;
            destroyProjectile();
            return;
        }

        currentDissolveObject = objectToDissolve->addComponent<Torvane::dissolveObject>();
        currentDissolveObject->shaderToApply = shaderToApply;
        currentDissolveObject->dissolveTexture = dissolveTexture;
        currentDissolveObject->dissolveColor = dissolveColor;
        currentDissolveObject->dissolveColorAlpha = dissolveColorAlpha;
        currentDissolveObject->timeToDestroyObject = timeToDestroyObject;
        currentDissolveObject->dissolveSpeed = dissolveSpeed;
        // Started last, when all the settings are in place.
        currentDissolveObject->activateDissolve(objectToDissolve);
    }

    checkProjectilesParent();
}

void dissolveProjectile::dissolveObject(Ref<SceneObject> objectToCheck)
{
    if (!objectToCheck) return;
    // An object without a collider of its own is passed over.
    if (const auto collider = objectToCheck->getComponent<Collider>()) checkObjectDetected(collider);
}

void dissolveProjectile::onUpdate()
{
    projectileSystem::onUpdate();
    if (!objectToDissolveFound || !currentDissolveObject) return;

    currentFadeValue = currentDissolveObject->currentFadeValue;
    // The smaller limit decides: with 0.9 the shot goes just past 0.9, with 2 it goes at 1.
    if (currentFadeValue >= 1 || currentFadeValue > timeToDestroyObject) {
        objectToDissolveFound = false;
        destroyProjectile();
    }
}

void dissolveProjectile::resetProjectile()
{
    projectileSystem::resetProjectile();
    objectToDissolveFound = false;
    currentDissolveObject = nullptr;
    objectToDissolve = nullptr;
}

}
