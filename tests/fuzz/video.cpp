#include "fuzz/fuzz.h"

#include "platform/video/internal/VideoDecoder.h"

namespace Torvane::Fuzz {

/// As a tutorial's video is read and played: the checks of the whole file, then every picture and the sound track.
void readVideo(Input input)
{
    constexpr VideoLimits limits{.fileBytes = 4 << 20, .side = 256, .seconds = 10};
    std::string error;
    const auto video = VideoDecoder::open(input, limits, error);
    if (!video) {
        if (error.empty()) std::abort();
        return;
    }
    const VideoDescription& description = video->description();
    if (description.width <= 0 || description.width > limits.side || description.frameCount <= 0) std::abort();

    std::vector<std::uint8_t> pixels;
    while (video->decodeNext()) video->writePicture(pixels);
    if (pixels.size() != size_t(description.width) * description.height * 4 && video->decodedCount() > 0) std::abort();
    const DecodedSound sound = video->decodeSound(error);
    if (sound.samples.size() > size_t(limits.seconds * 192'000) * 2) std::abort();
}

}
