#include "weapons/firearms/firing/weaponInfo.h"

namespace Torvane {

namespace {

/// A clip that is set becomes the sound's clip; the sound is made for it when there is none yet.
void adoptClip(Ref<AudioClip> clip, Shared<AudioElement>& element)
{
    if (!clip) return;
    if (!element) element = makeShared<AudioElement>();
    element->clip = clip;
}

}

void weaponInfo::InitializeAudioElements()
{
    adoptClip(drawWeaponSound, drawWeaponAudioElement);
    adoptClip(keepWeaponSound, keepWeaponAudioElement);
    adoptClip(reloadSoundEffect, reloadAudioElement);
    adoptClip(cockSound, cockSoundAudioElement);
    adoptClip(shootSoundEffect, shootAudioElement);
    adoptClip(impactSoundEffect, impactAudioElement);
    adoptClip(silencerShootEffect, silencerShootAudioElement);

    for (auto& clip : shellDropSoundList) {
        auto element = makeShared<AudioElement>();
        element->clip = clip;
        shellDropAudioElements.add(element);
    }
}

}
