/*
 * Turns a trigger contact into a timed slowdown. The contact is first traced from the collider to
 * its character, then to a slow component through findSlowObject, and the slowdown starts on the
 * object that component names. A target with no slow component still uses up the shot.
 */
#include "abilities/powers/projectiles/slowDownTarget.h"

#include "abilities/slow/slowObject.h"
#include "abilities/slow/slowObjectsColor.h"
#include "character/effects/characterPropertiesSystem.h"
#include "character/playerComponentsManager.h"
#include "core/audio/AudioPlayer.h"
#include "damage/health/characterDamageReceiver.h"

namespace Torvane {

Ref<slowObject> slowDownTarget::findSlowObject(Ref<SceneObject> target, const std::string& stateName)
{
    if (!target) return {};
    // The object's own component wins over the character's status effect. An effect that is not a
    // slowObject comes out of the cast as an empty reference, which callers treat as nothing to
    // slow.
    if (const auto own = target->getComponent<slowObject>()) return own;
    const auto components = target->getComponent<playerComponentsManager>();
    if (!components || !components->getCharacterPropertiesSystem()) return {};
    const auto effect = components->getCharacterPropertiesSystem()->getCharacterStateAffectedInfoByName(stateName);
    return effect ? effect.as<slowObject>() : Ref<slowObject>();
}

void slowDownTarget::onTriggerEnter(Ref<Collider> other)
{
    if (!currentProjectileInfo || !canActivateEffect(other)) return;
    const auto& info = *currentProjectileInfo;
    if (info.impactSoundEffect && info.impactAudioElement) {
        info.impactAudioElement->audioSource = getComponent<AudioSource>();
        AudioPlayer::PlayOneShot(info.impactAudioElement, object());
    }
    projectileUsed = true;

    auto target = other->object();
    // A hit on a damage receiver counts for the character it belongs to, since the slow component
    // is looked up there and not on the part that was struck.
    if (const auto receiver = target->getComponent<characterDamageReceiver>(); receiver && receiver->character)
        target = receiver->character;

    if (const auto slowComponent = findSlowObject(target, characterStateAffectedName)) {
        const auto receiving = slowComponent->getObjectToCallFunction() ? slowComponent->getObjectToCallFunction()
                                                                        : slowComponent->object();
        // The namespace is spelled out because the member slowObjectsColor, a colour, hides the
        // class of the same name inside this method.
        Torvane::slowObjectsColor::slowDown(receiving, useSlowObjectColor, slowObjectsColor, slowValue,
                                            slowDownDuration, slowComponent);
    }
    disableBullet(info.impactDisableTimer);
}

void slowDownTarget::resetProjectile()
{
    projectileSystem::resetProjectile();
}

}
