/*
 * Turns a hit into a change of allegiance: once canActivateEffect accepts the collider, the
 * projectile plays its impact sound, freezes where it struck, passes its settings to the brainwash
 * helper for the character or vehicle that was hit, and is disabled after a delay.
 */
#include "abilities/powers/projectiles/brainwashAIProjectile.h"

#include "core/audio/AudioPlayer.h"
#include "core/utilities/TVN_Utils.h"
#include "damage/applying/applyDamage.h"

namespace Torvane {

void brainwashAIProjectile::checkObjectDetected(Ref<Collider> col)
{
    if (!canActivateEffect(col)) return;
    const auto& info = *currentProjectileInfo;
    if (info.impactSoundEffect && info.impactAudioElement) {
        // The settings are shared by the power's projectiles: the sound plays on this one's own source.
        info.impactAudioElement->audioSource = getComponent<AudioSource>();
        AudioPlayer::PlayOneShot(info.impactAudioElement, object());
    }
    projectileUsed = true;

    objectToDamage = col->object();
    setKinematicState(true);
    // The Rigidbody is looked for on the struck object itself, while the change is applied to its
    // root. If either is missing nobody is brainwashed, yet the projectile is used up all the
    // same.
    const auto targetBody = objectToDamage->getComponent<Rigidbody>();
    const auto root = applyDamage::getCharacterOrVehicle(objectToDamage);
    if (targetBody && root) {
        // The shooter goes along as the new partner and the event names come from the shared
        // settings; the rest comes from this projectile.
        TVN_Utils::activateBrainWashOnCharacter(root,
                                                {
                                                    .factionToConfigure = factionToConfigure,
                                                    .newTag = newTag,
                                                    .setNewName = setNewName,
                                                    .newName = newName,
                                                    .AIIsFriend = AIIsFriend,
                                                    .followPartnerOnTriggerEnabled = followPartnerOnTriggerEnabled,
                                                    .setPlayerAsPartner = setPlayerAsPartner,
                                                    .newPartner = info.owner,
                                                    .useRemoteEvents = useRemoteEvents,
                                                    .remoteEventNameList = info.remoteEventNameList,
                                                });
    }
    disableBullet(info.impactDisableTimer);
}

void brainwashAIProjectile::resetProjectile()
{
    projectileSystem::resetProjectile();
}

}
