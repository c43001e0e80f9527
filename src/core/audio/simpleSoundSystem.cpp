/*
 * Plays randomly picked sounds as one-shots. At start each sound's element is given its clip and
 * the common source; after that, both public methods choose a category and leave the choice of
 * sound to `playFrom`.
 */
#include "core/audio/simpleSoundSystem.h"

#include "core/audio/AudioPlayer.h"

namespace Torvane {

void simpleSoundSystem::onStart()
{
    for (const auto& category : soundCategoryInfoList)
        for (const auto& sound : category->soundInfoList)
            sound->soundClipAudioElement.adopt(sound->soundClip, mainAudioSource);
}

void simpleSoundSystem::playRandomSound()
{
    // The size is the excluded upper end: three categories give 0, 1 or 2.
    if (soundsEnabled && !soundCategoryInfoList.empty())
        playFrom(*soundCategoryInfoList[Random::range(0, soundCategoryInfoList.size())]);
}

void simpleSoundSystem::playRandomSoundFromCategoryByName(std::string_view categoryName)
{
    const auto category =
        soundCategoryInfoList.find([&](const auto& entry) { return entry->categoryName == categoryName; });
    if (category) playFrom(*category);
}

void simpleSoundSystem::playFrom(const soundCategoryInfo& category)
{
    // An empty category stays silent; no other is tried.
    if (category.soundInfoList.empty()) return;

    const auto sound = category.soundInfoList[Random::range(0, category.soundInfoList.size())];
    AudioPlayer::PlayOneShot(sound->soundClipAudioElement, object());
}

}
