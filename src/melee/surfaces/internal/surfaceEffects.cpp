/*
 * Plays the sound, bounce and particles of the surface a blow has struck, found by name.
 * `buildSoundElements` has to run first, because `playSurfaceEffects` picks from the elements it
 * makes, not from the clips. The memory of the last sound belongs to the caller and is updated
 * through references.
 */
#include "melee/surfaces/internal/surfaceEffects.h"

#include "core/audio/AudioPlayer.h"

namespace Torvane::meleeSurfaces {

namespace {

constexpr float repeatedSoundInterval = 0.5f;

// Particles on a surface look this far out along its normal.
constexpr float particleLookDistance = 3;

}

void buildSoundElements(const surfaceList& surfaces, Ref<AudioSource> source)
{
    for (const auto& surface : surfaces) {
        if (surface->soundsList.empty()) continue;
        // Emptied first, so building again does not double the elements.
        surface->soundsAudioElements.clear();
        for (const auto& clip : surface->soundsList) {
            auto element = makeShared<AudioElement>();
            element->clip = clip;
            if (source) element->audioSource = source;
            surface->soundsAudioElements.add(element);
        }
    }
}

Shared<surfaceRecord> playSurfaceEffects(const surfaceList& surfaces, const surfaceHit& hit, soundMemory memory,
                                         const std::function<void(surfaceRecord&)>& onBounce)
{
    const int surfaceIndex = surfaces.findIndex(
        [&](const Shared<surfaceRecord>& surface) { return surface->surfaceName == hit.surfaceName; });
    if (surfaceIndex < 0) return {};
    const Shared<surfaceRecord> found = surfaces[surfaceIndex];
    surfaceRecord& surface = *found;

    const int soundCount = surface.soundsAudioElements.size();
    if (soundCount > 0) {
        int soundIndex = 0;
        if (surface.useSoundsListOnOrder) {
            // The index advances before it is used: from 0 with three clips, the order is 1, 2, 0.
            // It advances even when the sound is then held back.
            surface.currentSoundIndex = surface.currentSoundIndex + 1 >= soundCount ? 0 : surface.currentSoundIndex + 1;
            soundIndex = surface.currentSoundIndex;
        } else {
            soundIndex = Random::range(0, soundCount);
        }
        const bool repeated = memory.lastSurfaceDetecetedIndex == surfaceIndex &&
                              Time::now() <= memory.lastTimeSurfaceAudioPlayed + repeatedSoundInterval;
        // After a sound at 2.0 s, the same surface is silent at 2.4 s and sounds again at 2.6 s,
        // while another surface sounds at once. `ignoreSoundOnSurface` skips the sound but still
        // updates the memory; `soundsMuted` leaves the memory untouched.
        if (!hit.soundsMuted && (memory.lastSurfaceDetecetedIndex == -1 || !repeated)) {
            if (!hit.ignoreSoundOnSurface) AudioPlayer::PlayOneShot(surface.soundsAudioElements[soundIndex], hit.owner);
            memory.lastTimeSurfaceAudioPlayed = Time::now();
            memory.lastSurfaceDetecetedIndex = surfaceIndex;
        }
    }

    // The sound needs only the name; bounce and particles also need a located surface.
    if (!hit.surfaceLocated) return found;

    if (!hit.ignoreBounceEvent && surface.surfaceActivatesBounceOnCharacter) {
        surface.eventOnBounceCharacter();
        if (onBounce) onBounce(surface);
    }

    // An attack position of exactly zero counts as none and makes no particles.
    if (surface.useParticlesOnSurface && surface.particlesOnSurface && hit.attackPosition != Vec3{}) {
        const auto particles = instantiate(surface.particlesOnSurface, hit.attackPosition, Quat{});
        particles->transform()->lookAt(hit.attackPosition + hit.attackNormal * particleLookDistance);
    }
    return found;
}

}
