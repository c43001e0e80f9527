/*
 * Reads sound files through libsndfile and hands out 16-bit samples. A file that fails a check in
 * the constructor keeps its error and a frame count of 0, after which `seek` does nothing and
 * `read` returns an empty span.
 */
#include "platform/audio/internal/SoundFile.h"

#include <sndfile.h>

#include <algorithm>

namespace Torvane {

namespace {

constexpr int highestSampleRate = 384'000;

}

SoundFile::SoundFile(const std::string& path) : file_(nullptr, sf_close)
{
    SF_INFO info{};
    file_.reset(sf_open(path.c_str(), SFM_READ, &info));
    if (!file_) {
        error_ = sf_strerror(nullptr);
    } else if (info.channels > 2) {
        error_ = "only mono and stereo sounds can be played";
    } else if (info.frames <= 0 || info.frames == SF_COUNT_MAX || info.samplerate > highestSampleRate) {
        error_ = "it is empty or damaged";
    } else {
        channels_ = info.channels;
        sampleRate_ = info.samplerate;
        frameCount_ = info.frames;
    }
}

void SoundFile::seek(std::int64_t frame)
{
    // Seeking to `frameCount_` itself is allowed; the next read then finds nothing.
    if (error_.empty()) sf_seek(file_.get(), std::clamp<std::int64_t>(frame, 0, frameCount_), SEEK_SET);
}

std::span<const std::int16_t> SoundFile::read(std::int64_t frames)
{
    if (!error_.empty()) return {};

    // By way of floats, because a loud Ogg file overshoots the 16-bit range and would wrap around.
    decoded_.resize(frames * channels_);
    // Trims to what was decoded: 300 stereo frames out of 1000 asked for leave 600 samples.
    decoded_.resize(sf_readf_float(file_.get(), decoded_.data(), frames) * channels_);

    samples_.resize(decoded_.size());
    std::transform(decoded_.begin(), decoded_.end(), samples_.begin(), [](float sample) {
        // A sample of 1.2 is held at 1 and becomes 32767.
        return static_cast<std::int16_t>(std::min(1.0f, std::max(-1.0f, sample)) * INT16_MAX);
    });
    return samples_;
}

}
