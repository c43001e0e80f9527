#pragma once

#include "platform/audio/AudioClip.h"

namespace Torvane {

/// How a 3D sound fades between its least and greatest distance.
enum class AudioRolloff {
    Logarithmic,  ///< Half as loud at twice the distance.
    Linear,
};

/// Plays one clip of its own, and any number of one-shots over it, from its object's position.
/// Sound runs in unscaled time. Disabling the source stops all of it.
class AudioSource : public Component {
public:
    // Settings. All but the clip also apply to the one-shots, also while they play.

    Ref<AudioClip> clip() const { return clip_; }
    /// Another clip stops the one that is playing.
    void setClip(Ref<AudioClip> clip);

    /// Whether the clip starts each time the source becomes active and enabled.
    bool playOnEnable() const { return playOnEnable_; }
    void setPlayOnEnable(bool playOnEnable) { playOnEnable_ = playOnEnable; }

    /// One-shots never loop.
    bool loop() const { return loop_; }
    void setLoop(bool loop) { loop_ = loop; }

    bool mute() const { return mute_; }
    void setMute(bool mute) { mute_ = mute; }

    /// 0 to 1.
    float volume() const { return volume_; }
    void setVolume(float volume) { volume_ = Math::clamp01(volume); }

    /// The speed of playback. At 0 or less the sound stands still.
    float pitch() const { return pitch_; }
    void setPitch(float pitch) { pitch_ = pitch; }

    /// 0 is heard alike everywhere; 1 has a direction and fades with distance.
    float spatialBlend() const { return spatialBlend_; }
    void setSpatialBlend(float blend) { spatialBlend_ = Math::clamp01(blend); }

    /// Metres within which a 3D sound is at full volume.
    float minDistance() const { return minDistance_; }
    void setMinDistance(float distance) { minDistance_ = distance; }

    /// Metres beyond which a 3D sound is not heard.
    float maxDistance() const { return maxDistance_; }
    void setMaxDistance(float distance) { maxDistance_ = distance; }

    AudioRolloff rolloff() const { return rolloff_; }
    void setRolloff(AudioRolloff rolloff) { rolloff_ = rolloff; }

    /// Plays on while the listener is paused, as a menu's sounds should.
    bool ignoreListenerPause() const { return ignoreListenerPause_; }
    void setIgnoreListenerPause(bool ignore) { ignoreListenerPause_ = ignore; }

    // Playback. A source that is disabled or inactive starts nothing.

    /// Starts the clip from its beginning. After `pause` it resumes, and after `setTime` it starts from there.
    void play();
    /// Plays a clip once, over whatever else is playing. A missing clip is ignored.
    void playOneShot(Ref<AudioClip> clip, float volumeScale);
    void playOneShot(Ref<AudioClip> clip) { playOneShot(clip, 1); }

    // These take in the one-shots.
    void stop();
    void pause();
    void unPause();
    bool isPlaying() const;

    /// Seconds into the clip; 0 once it has stopped or ended.
    float time() const;
    void setTime(float seconds);

protected:
    void onEnable() override;
    void onDisable() override;

private:
    friend Reflection;

    bool canPlay() const;

    STORED Ref<AudioClip> clip_;
    STORED bool playOnEnable_ = true;
    STORED bool loop_ = false;
    STORED bool mute_ = false;
    STORED float volume_ = 1;
    STORED float pitch_ = 1;
    STORED float spatialBlend_ = 0;
    STORED float minDistance_ = 1;
    STORED float maxDistance_ = 500;
    STORED AudioRolloff rolloff_ = AudioRolloff::Logarithmic;
    STORED bool ignoreListenerPause_ = false;

    float startTime_ = 0;  ///< Where the next `play` begins.
};

}
