/*
 * Reads a video file whole, checks it by opening a decoder on it, and keeps its bytes with a
 * description. A refused file still yields a clip inside this code, with the reason in its error.
 * The asset loader logs that reason and hands the refused clip on, whereas loadFile logs it and
 * returns a missing Ref.
 */
#include "platform/video/VideoClip.h"

#include "platform/assets/loading.h"
#include "platform/video/internal/VideoDecoder.h"

#include <filesystem>
#include <fstream>

namespace Torvane {

namespace {

constexpr VideoLimits limits{
    .fileBytes = VideoClip::largestFileBytes, .side = VideoClip::largestSide, .seconds = VideoClip::longestSeconds};

/// The file's bytes, or the reason why they were not read: a file too large is not read at all.
std::vector<std::uint8_t> readBounded(const std::string& path, std::string& error)
{
    // With an error code, file_size reports a failure here instead of throwing.
    std::error_code failure;
    const auto size = std::filesystem::file_size(path, failure);
    if (failure) {
        error = "there is no such file";
        return {};
    }
    // A file of exactly 67,108,864 bytes passes; one byte more is refused before the buffer is
    // allocated.
    if (size > static_cast<std::uintmax_t>(VideoClip::largestFileBytes)) {
        error = fmt::format("it is larger than {} MB", VideoClip::largestFileBytes >> 20);
        return {};
    }

    std::vector<std::uint8_t> bytes(size);
    std::ifstream file(path, std::ios::binary);
    // A short read also lands here, as when the file shrank after it was measured.
    if (!file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size))) {
        error = "it cannot be read";
        return {};
    }
    return bytes;
}

std::unique_ptr<VideoClip> readClip(const std::string& path)
{
    std::string error;
    std::vector<std::uint8_t> bytes = readBounded(path, error);
    // The message decides, not the bytes: an empty file reads without error, and it is the decoder
    // that refuses it.
    if (!error.empty()) {
        auto refused = std::make_unique<VideoClip>();
        refused->refuse(error);
        return refused;
    }
    return VideoClip::read(path, bytes);
}

std::unique_ptr<Asset> loadVideoAsset(const std::string& assetPath)
{
    const std::string path = Assets::locate(assetPath);
    auto clip = path.empty() ? std::make_unique<VideoClip>() : readClip(path);
    if (path.empty()) clip->refuse("there is no such file");
    if (!clip->error().empty()) Log::error("{}: this video is refused: {}", assetPath, clip->error());
    return clip;
}

const AssetLoader videoLoader(&classOf<VideoClip>, AssetLoader::Lifetime::world, &loadVideoAsset);

}

std::unique_ptr<VideoClip> VideoClip::read(std::string file, std::span<const std::uint8_t> bytes)
{
    auto clip = std::make_unique<VideoClip>();
    std::string error;
    // This decoder serves as the check and is dropped on return; a player opens its own from the
    // kept bytes.
    const auto decoder = VideoDecoder::open(bytes, limits, error);
    if (!decoder) {
        clip->refuse(error);
        return clip;
    }

    const VideoDescription& description = decoder->description();
    clip->file_ = std::move(file);
    clip->width_ = description.width;
    clip->height_ = description.height;
    clip->frameRate_ = description.frameRate;
    clip->frameCount_ = description.frameCount;
    clip->audioTrackCount_ = description.audioTracks;
    // A copy, since the span does not own what it points to.
    clip->bytes_ = std::make_shared<const std::vector<std::uint8_t>>(bytes.begin(), bytes.end());
    // A new clip starts with an error set, so it counts as refused until this line.
    clip->error_.clear();
    return clip;
}

void VideoClip::refuse(std::string reason)
{
    error_ = std::move(reason);
    bytes_.reset();
}

Ref<VideoClip> VideoClip::loadFile(const std::string& path)
{
    auto clip = readClip(path);
    if (!clip->error().empty()) {
        Log::error("{}: this video is refused: {}", path, clip->error());
        return nullptr;
    }
    clip->setName(std::filesystem::path(path).stem());
    return Assets::adopt(std::move(clip)).as<VideoClip>();
}

}
