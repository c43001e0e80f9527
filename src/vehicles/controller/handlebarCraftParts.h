#pragma once
#include "core/audio/AudioElement.h"
#include "platform/gameplay.h"

namespace Torvane {

/// The handlebars, sounds, exhausts and boost effect of a craft that its rider steers by two handlebars: the
/// hovercraft's and the flying craft's.
struct handlebarCraftParts {
    Ref<Transform> rightHandLebar;
    Ref<Transform> leftHandLebar;
    Ref<Transform> COM;  ///< Not read.
    Ref<SceneObject> chassis;  ///< Not read.

    Ref<AudioClip> engineStartClip;
    AudioElement engineStartAudioElement;
    Ref<AudioClip> engineClip;
    AudioElement engineAudioElement;
    Ref<AudioClip> engineEndClip;
    AudioElement engineEndAudioElement;
    List<Ref<AudioClip>> crashClips;
    List<AudioElement> crashAudioElements;
    Ref<AudioClip> hornClip;
    AudioElement hornAudioElement;

    List<Ref<ParticleSystem>> normalExhaust;
    List<Ref<ParticleSystem>> heavyExhaust;

    Ref<AudioSource> engineStartAudio;
    Ref<AudioSource> engineAudio;
    Ref<AudioSource> crashAudio;
    Ref<AudioSource> hornAudio;

    List<Ref<ParticleSystem>> boostingParticles;
};

}
