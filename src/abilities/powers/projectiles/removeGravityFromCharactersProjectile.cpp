/*
 * Stops the shot where it lands and switches on its effect area, which works until the disable
 * timer ends the shot. Resetting switches the area off again, so a reused shot does not start with
 * it open. applyEffect is a separate entry point that handles one object by calling the named
 * remote event on its character.
 */
#include "abilities/powers/projectiles/removeGravityFromCharactersProjectile.h"

#include "character/playerComponentsManager.h"
#include "core/audio/AudioPlayer.h"
#include "core/events/remoteEventSystem.h"
#include "damage/sources/applyEffectOnArea.h"

namespace Torvane {

void removeGravityFromCharactersProjectile::checkObjectDetected(Ref<Collider> col)
{
    if (!canActivateEffect(col)) return;
    const auto& info = *currentProjectileInfo;
    if (info.impactSoundEffect && info.impactAudioElement) {
        // The settings are shared by the power's projectiles: the sound plays on this one's own source.
        info.impactAudioElement->audioSource = getComponent<AudioSource>();
        AudioPlayer::PlayOneShot(info.impactAudioElement, object());
    }
    projectileUsed = true;

    // The area is optional: without one the shot still stops, shows its particles and expires.
    if (mainAreaEffectOnArea) {
        mainAreaEffectOnArea->object()->setActive(true);
        mainAreaEffectOnArea->setEffectActiveState(true);
    }
    setKinematicState(true);
    creatImpactParticles();
    disableBullet(info.impactDisableTimer);
}

void removeGravityFromCharactersProjectile::resetProjectile()
{
    projectileSystem::resetProjectile();
    if (!mainAreaEffectOnArea) return;
    mainAreaEffectOnArea->object()->setActive(false);
    mainAreaEffectOnArea->setEffectActiveState(false);
}

void removeGravityFromCharactersProjectile::applyEffect(Ref<SceneObject> objectToAffect)
{
    // A missing link ends the call quietly, so objects without character components or an event
    // system are left unaffected.
    if (!objectToAffect) return;
    const auto components = objectToAffect->getComponent<playerComponentsManager>();
    if (!components) return;
    if (const auto events = components->getRemoteEventSystem()) events->callRemoteEvent(remoteEventName);
}

}
