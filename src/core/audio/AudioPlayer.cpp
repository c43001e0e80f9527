/*
 * Carries out playback for an element by one of two routes. Each operation first asks for an
 * external player and, failing that, for an engine audio source; when neither is found, nothing
 * happens. A source found on the owner is stored in the element, so later calls skip the search.
 * The overloads for shared elements only test the pointer and pass on to the plain ones.
 */
#include "core/audio/AudioPlayer.h"

#include "core/audio/AudioManager.h"

namespace Torvane::inline Audio::AudioPlayer {

namespace {

/// Missing unless the element is meant for an external player and there is one.
Ref<IExternalAudioPlayer> externalPlayerFor(const AudioElement& element)
{
    // An element meant for an external player gets no substitute: without a manager or a player
    // component this is empty, and `engineSourceFor` then refuses the element too, so the call is
    // silent.
    if (element.audioPlayMethod != AudioPlayMethod::External || !AudioManager::Instance) return nullptr;
    return AudioManager::Instance->GetExternalAudioPlayer();
}

/// Missing unless the element is meant for the engine and has a source.
Ref<AudioSource> engineSourceFor(AudioElement& element, Ref<SceneObject> owner)
{
    if (element.audioPlayMethod != AudioPlayMethod::EngineAudio) return nullptr;
    GetComponentAudioSourceIfNull(element, owner);
    return element.audioSource;
}

}

void GetComponentAudioSourceIfNull(AudioElement& element, Ref<SceneObject> owner)
{
    // Once the flag is up, `owner` is no longer looked at.
    if (element.audioSourceAssigned) return;

    if (!element.audioSource && owner) element.audioSource = owner->getComponent<AudioSource>();
    // If nothing was found the flag stays down, so the next call searches again, and a source
    // added to the owner later is still picked up.
    element.audioSourceAssigned = element.audioSource != nullptr;
}

void Play(AudioElement& element, Ref<SceneObject> owner)
{
    if (const auto external = externalPlayerFor(element)) {
        external->Play(element, owner);
    } else if (const auto source = engineSourceFor(element, owner)) {
        // The clip has to be in the source before it starts. A disabled source keeps the new clip
        // but is not started.
        if (element.clip) source->setClip(element.clip);
        if (source->enabled()) source->play();
    }
}

void PlayOneShot(AudioElement& element, Ref<SceneObject> owner, float volumeScale)
{
    if (const auto external = externalPlayerFor(element)) {
        external->PlayOneShot(element, owner, volumeScale);
    } else if (const auto source = engineSourceFor(element, owner)) {
        // Unlike `Play`, this leaves the source's own clip alone, and an element without a clip
        // makes no sound.
        if (element.clip && source->enabled()) source->playOneShot(element.clip, volumeScale);
    }
}

// Acts on the source as a whole, so elements that share a source are stopped together. The same
// goes for `Pause` and `UnPause`.
void Stop(AudioElement& element, Ref<SceneObject> owner)
{
    if (const auto external = externalPlayerFor(element))
        external->Stop(element, owner);
    else if (const auto source = engineSourceFor(element, owner))
        source->stop();
}

void Pause(AudioElement& element, Ref<SceneObject> owner)
{
    if (const auto external = externalPlayerFor(element))
        external->Pause(element, owner);
    else if (const auto source = engineSourceFor(element, owner))
        source->pause();
}

void UnPause(AudioElement& element, Ref<SceneObject> owner)
{
    if (const auto external = externalPlayerFor(element))
        external->UnPause(element, owner);
    else if (const auto source = engineSourceFor(element, owner))
        source->unPause();
}

// The element is passed by reference, so a source found during the call is remembered for its
// other holders too.
void Play(const Shared<AudioElement>& element, Ref<SceneObject> owner)
{
    if (element) Play(*element, owner);
}

void PlayOneShot(const Shared<AudioElement>& element, Ref<SceneObject> owner, float volumeScale)
{
    if (element) PlayOneShot(*element, owner, volumeScale);
}

void Stop(const Shared<AudioElement>& element, Ref<SceneObject> owner)
{
    if (element) Stop(*element, owner);
}

void Pause(const Shared<AudioElement>& element, Ref<SceneObject> owner)
{
    if (element) Pause(*element, owner);
}

void UnPause(const Shared<AudioElement>& element, Ref<SceneObject> owner)
{
    if (element) UnPause(*element, owner);
}

}
