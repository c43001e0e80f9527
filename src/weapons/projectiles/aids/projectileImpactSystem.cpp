/*
 * Places an impact object at a hit, plays its sound and times its removal for just after the sound
 * ends. activateImpactElements does this in one call, while the two setters pass the manner of
 * removal on to destroyGameObject. That component is looked up when first needed and kept; without
 * it the sound still plays.
 */
#include "weapons/projectiles/aids/projectileImpactSystem.h"

#include "core/audio/AudioPlayer.h"
#include "core/objects/destroyGameObject.h"
#include "core/utilities/TVN_Utils.h"
#include "damage/decals/decalManager.h"

namespace Torvane {

Ref<destroyGameObject> projectileImpactSystem::findDestroyGameObject()
{
    if (!mainDestroyGameObject) mainDestroyGameObject = getComponent<destroyGameObject>();
    return mainDestroyGameObject;
}

void projectileImpactSystem::activateImpactElements(Vec3 position, AudioElement& impactSoundEffect)
{
    transform()->setPosition(position);
    if (!mainAudioSource) mainAudioSource = getComponent<AudioSource>();
    if (mainAudioSource) impactSoundEffect.audioSource = mainAudioSource;

    // A little longer than the sound, so that it is not cut off.
    constexpr float tail = 0.2f;
    const auto remover = findDestroyGameObject();
    // A clip of 1.5 seconds sets the timer to 1.7. This comes before the object is activated or
    // its countdown started.
    if (remover && impactSoundEffect.clip) remover->setTimer(impactSoundEffect.clip->length() + tail);

    // An object that is already active gets no new activation, so its countdown is started
    // directly.
    if (object()->activeInHierarchy()) {
        if (remover) remover->checkToDestroyObjectInTime(false);
    } else {
        object()->setActive(true);
    }

    if (mainAudioSource) TVN_Utils::checkAudioSourcePitch(mainAudioSource);
    AudioPlayer::Play(impactSoundEffect, object());
    decalManager::setImpactSoundParent(transform());
}

void projectileImpactSystem::changeDestroyForSetActiveFunction(bool state)
{
    if (const auto remover = findDestroyGameObject()) remover->changeDestroyForSetActiveFunction(state);
}

void projectileImpactSystem::setSendObjectToPoolSystemToDisableState(bool state)
{
    if (const auto remover = findDestroyGameObject()) remover->setSendObjectToPoolSystemToDisableState(state);
}

}
