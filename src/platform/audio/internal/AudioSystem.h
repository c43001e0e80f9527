#pragma once

#include "platform/audio/audio.h"
#include "platform/audio/internal/AudioDevice.h"

namespace Torvane {

/// A clip that a source is playing.
struct Voice {
    Ref<AudioSource> source;
    Ref<AudioClip> clip;
    bool isOneShot = false;
    float volumeScale = 1;

    double time = 0;  ///< Seconds into the clip.
    bool paused = false;
    bool begun = false;  ///< Its first frame is over, so its time runs.
    AudioChannel* channel = nullptr;  ///< Only while it can be heard.

    bool loops() const { return !isOneShot && source->loop(); }

    /// Lets go of the channel. The voice takes a new one, at its own time, when it can next be heard.
    void silence();
};

/// Keeps every voice's time by the world's clock, so that play is the same with and without a sound device, and
/// lends the device's channels to the voices that can be heard.
class AudioSystem : public System {
public:
    static AudioSystem& current() { return World::current().system<AudioSystem>(); }

    std::vector<Voice> voices;
    List<Ref<AudioListener>> listeners;  ///< The enabled ones; the last one hears.
    bool paused = false;
    float volume = 1;

    /// Without a device, everything runs in silence.
    void setDevice(std::unique_ptr<AudioDevice> device);
    AudioDevice* device() const { return device_.get(); }

    /// The voice of a source's own clip; null when that is neither playing nor paused.
    Voice* mainVoice(Ref<AudioSource> source);

    template <class Test> void stopVoices(Test test)
    {
        for (Voice& voice : voices) {
            if (test(voice)) voice.silence();
        }
        std::erase_if(voices, test);
    }

    void afterLateUpdate() override;

private:
    bool isRunning(const Voice& voice) const;
    void advance(Voice& voice) const;
    void removeEndedVoices();
    void makeHeard(Voice& voice) const;
    AudioMix mixOf(const Voice& voice) const;

    std::unique_ptr<AudioDevice> device_;
};

}
