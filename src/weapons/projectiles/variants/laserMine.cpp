#include "weapons/projectiles/variants/laserMine.h"

#include "core/audio/AudioPlayer.h"

namespace Torvane {

void laserMine::checkObjectDetected(Ref<Collider> collider)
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
    if (currentProjectileInfo->adhereToSurface) attachProjectileToSurface();

    if (disableByTime)
        disableBullet(timeToDisable);
    else
        projectilePaused = true;  // Armed until its beam has been crossed often enough.
}

void laserMine::increaseNumberOfContacts()
{
    if (infiniteEnergy || !currentProjectileInfo) return;
    currentNumberOfContacts++;
    if (currentNumberOfContacts == numberOfContactsToDisable) {
        disableBullet(0);
        projectilePaused = false;
    }
}

void laserMine::resetProjectile()
{
    projectileSystem::resetProjectile();
    currentNumberOfContacts = 0;
}

}
