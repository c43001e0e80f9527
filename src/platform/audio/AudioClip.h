#pragma once

#include "platform/core.h"

namespace Torvane {

/// A sound held in memory: 16-bit samples, the channels of each frame side by side.
struct DecodedSound {
    std::vector<std::int16_t> samples;
    int channels = 1;
    int sampleRate = 44'100;
};

/// A mono or stereo sound in a WAV or Ogg file. Nothing is decoded until a sound device plays it.
/// An asset that is missing or damaged is reported, and stands in as a moment of silence.
class AudioClip : public Asset {
public:
    AudioClip() = default;
    AudioClip(std::string file, float length) : file_(std::move(file)), length_(length) {}

    /// Loads a file from outside the assets, such as the player's own music, and names the clip after it (without
    /// the extension). One that cannot be played is logged as an error and gives a missing `Ref`.
    static Ref<AudioClip> loadFile(const std::string& path);

    /// A sound made in memory, such as a video's sound track. `destroy` it when done.
    static Ref<AudioClip> create(DecodedSound sound, std::string name);

    /// In seconds.
    float length() const { return length_; }

    /// The file on disk; empty for silence, and for a sound in memory.
    const std::string& file() const { return file_; }
    /// The sound in memory, when it has no file.
    const std::shared_ptr<const DecodedSound>& decoded() const { return decoded_; }
    /// Whether there is anything to hear.
    bool hasSound() const { return !file_.empty() || decoded_; }

private:
    std::string file_;
    std::shared_ptr<const DecodedSound> decoded_;
    float length_ = 0.1f;
};

}
