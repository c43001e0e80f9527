#pragma once

#include "platform/core.h"

namespace Torvane {

/// A mono or stereo sound in a WAV or Ogg file. Nothing is decoded until a sound device plays it.
/// An asset that is missing or damaged is reported, and stands in as a moment of silence.
class AudioClip : public Asset {
public:
    AudioClip() = default;
    AudioClip(std::string file, float length) : file_(std::move(file)), length_(length) {}

    /// Loads a file from outside the assets, such as the player's own music, and names the clip after it (without
    /// the extension). One that cannot be played is logged as an error and gives a missing `Ref`.
    static Ref<AudioClip> loadFile(const std::string& path);

    /// In seconds.
    float length() const { return length_; }

    /// The file on disk; empty for silence.
    const std::string& file() const { return file_; }

private:
    std::string file_;
    float length_ = 0.1f;
};

}
