#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

struct sf_private_tag;

namespace Torvane {

/// An open WAV or Ogg file. A frame is one sample of each channel.
class SoundFile {
public:
    explicit SoundFile(const std::string& path);

    /// Why the file cannot be played; empty when it can.
    const std::string& error() const { return error_; }

    int channels() const { return channels_; }
    int sampleRate() const { return sampleRate_; }
    std::int64_t frameCount() const { return frameCount_; }
    float seconds() const { return static_cast<float>(frameCount_) / static_cast<float>(sampleRate_); }

    void seek(std::int64_t frame);

    /// Decodes the next frames, interleaved. There are fewer than asked for at the end of the file.
    /// The result is valid until the next call.
    std::span<const std::int16_t> read(std::int64_t frames);

private:
    std::unique_ptr<sf_private_tag, int (*)(sf_private_tag*)> file_;
    std::string error_;
    int channels_ = 0;
    int sampleRate_ = 0;
    std::int64_t frameCount_ = 0;
    std::vector<float> decoded_;
    std::vector<std::int16_t> samples_;
};

}
