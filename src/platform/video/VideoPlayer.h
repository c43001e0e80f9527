#pragma once

#include "platform/video/VideoClip.h"

namespace Torvane {

class AudioSource;
class Texture;
class VideoDecoder;

/// Plays a `VideoClip` on its object: each picture lands in a texture that a widget or material shows, and the sound
/// track plays through an audio source. It runs in unscaled time, so a video goes on while the game stands still.
class VideoPlayer : public Component {
public:
    VideoPlayer();
    ~VideoPlayer() override;

    // Settings

    Ref<VideoClip> clip() const { return clip_; }
    /// Another clip stops the one that is playing and must be prepared again.
    void setClip(Ref<VideoClip> clip);

    /// Starts again at the end.
    bool isLooping() const { return isLooping_; }
    void setLooping(bool looping) { isLooping_ = looping; }

    /// Prepares and plays the clip each time the player becomes active and enabled.
    bool playOnAwake() const { return playOnAwake_; }
    void setPlayOnAwake(bool play) { playOnAwake_ = play; }

    /// The source through which a sound track plays; none plays it nowhere.
    Ref<AudioSource> targetAudioSource(int track) const;
    void setTargetAudioSource(int track, Ref<AudioSource> source);
    /// A track that is off is not decoded.
    bool isAudioTrackEnabled(int track) const;
    void enableAudioTrack(int track, bool enabled);

    // Playback

    /// Opens the clip and decodes what comes before its first picture. False, with the reason in `error`, when it
    /// cannot be played.
    bool prepare();
    bool isPrepared() const { return prepared_; }
    /// Prepares first if need be.
    void play();
    void pause();
    /// Back to the start; the texture keeps the last picture shown.
    void stop();
    bool isPlaying() const { return playing_; }

    /// Seconds into the clip.
    double time() const { return time_; }
    /// The picture shown now, counted from 0; -1 before the first.
    int frame() const { return frame_; }
    /// The picture shown now, at the clip's size. Missing until the player is prepared.
    Ref<Texture> texture() const { return texture_; }

    /// Why the last `prepare` failed, or why playback stopped short.
    const std::string& error() const { return error_; }

    /// Fires when the clip reaches its end, also when it loops.
    Event<> loopPointReached;

protected:
    void onEnable() override;
    void onDisable() override;
    void onUpdate() override;
    void onDestroy() override;

private:
    friend Reflection;

    void fail(std::string reason);
    void startSound();
    void showFramesUpTo(double seconds);

    STORED Ref<VideoClip> clip_;
    STORED bool isLooping_ = false;
    STORED bool playOnAwake_ = false;
    STORED Ref<AudioSource> targetAudioSource_;
    STORED bool audioTrackEnabled_ = true;

    std::unique_ptr<VideoDecoder> decoder_;
    std::vector<std::uint8_t> pixels_;  ///< Kept, so that a picture is converted without a new buffer.
    Ref<Texture> texture_;
    Ref<AudioClip> sound_;
    std::string error_;
    bool prepared_ = false;
    bool playing_ = false;
    double time_ = 0;
    int frame_ = -1;
};

}
