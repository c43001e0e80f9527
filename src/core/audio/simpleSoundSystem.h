#pragma once
#include "core/audio/AudioElement.h"

namespace Torvane {

/// Plays random sounds from named categories.
class simpleSoundSystem : public Component {
public:
    struct soundInfo {
        std::string Name;  ///< Only a label.
        Ref<AudioClip> soundClip;
        AudioElement soundClipAudioElement;
    };

    struct soundCategoryInfo {
        std::string categoryName;
        List<Shared<soundInfo>> soundInfoList;
    };

    bool soundsEnabled = true;  ///< Only `playRandomSound` heeds this.
    List<Shared<soundCategoryInfo>> soundCategoryInfoList;
    Ref<AudioSource> mainAudioSource;  ///< When set, every sound plays on it.

    /// From a random category.
    void playRandomSound();
    void playRandomSoundFromCategoryByName(std::string_view categoryName);

protected:
    void onStart() override;

private:
    void playFrom(const soundCategoryInfo& category);
};

}
