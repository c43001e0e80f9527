#pragma once

#include "platform/audio/AudioClip.h"

namespace Torvane {

/// A video in an Ogg file: Theora pictures, with or without a Vorbis sound track. Loading reads the whole file and
/// checks it; one that is damaged, cut short or larger than a video may be is refused with a message, and stands in
/// as a clip that `VideoPlayer` will not play.
class VideoClip : public Asset {
public:
    // What any clip may be, so that a hostile file cannot take the memory or the time of a frame.
    static constexpr std::int64_t largestFileBytes = 64 << 20;
    static constexpr int largestSide = 2048;
    static constexpr float longestSeconds = 600;

    VideoClip() = default;

    /// Reads a file from outside the assets; a missing `Ref` when it is refused, with the reason logged.
    static Ref<VideoClip> loadFile(const std::string& path);

    /// Why the clip cannot be played; empty when it can.
    const std::string& error() const { return error_; }

    const std::string& file() const { return file_; }
    int width() const { return width_; }
    int height() const { return height_; }
    /// Pictures a second.
    float frameRate() const { return frameRate_; }
    int frameCount() const { return frameCount_; }
    /// In seconds.
    float length() const { return frameRate_ > 0 ? static_cast<float>(frameCount_) / frameRate_ : 0; }
    /// The number of sound tracks: 0 or 1.
    int audioTrackCount() const { return audioTrackCount_; }

    /// Marks the clip as one that cannot be played, for that reason.
    void refuse(std::string reason);

    /// Checks a file's bytes and, when they hold a video that may be played, describes it; otherwise `error` says why.
    static std::unique_ptr<VideoClip> read(std::string file, std::span<const std::uint8_t> bytes);

private:
    friend class VideoPlayer;

    /// The file's bytes, kept: a clip is prepared again each time that it plays.
    std::shared_ptr<const std::vector<std::uint8_t>> bytes_;
    /// Decoded at the first preparation, and kept with the clip.
    Ref<AudioClip> soundTrack_;
    bool soundTrackDecoded_ = false;
    std::string file_;
    std::string error_ = "no file";
    int width_ = 0;
    int height_ = 0;
    float frameRate_ = 0;
    int frameCount_ = 0;
    int audioTrackCount_ = 0;
};

}
