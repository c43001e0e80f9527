#pragma once

#include "platform/audio/AudioClip.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Torvane {

/// What an Ogg file holds, once its pages and headers have been checked.
struct VideoDescription {
    int width = 0;  ///< Of the picture shown, which may be smaller than the coded frame.
    int height = 0;
    float frameRate = 0;
    int frameCount = 0;
    int audioTracks = 0;
};

/// Limits that no file may pass, whatever its headers claim.
struct VideoLimits {
    std::int64_t fileBytes = 0;
    int side = 0;
    float seconds = 0;
};

/// Takes an Ogg file apart into its Theora pictures and its Vorbis sound, through libogg, libtheora and libvorbis.
/// Every count and size that the file gives is checked against the limits before anything is made of that size.
class VideoDecoder {
public:
    ~VideoDecoder();
    VideoDecoder(const VideoDecoder&) = delete;
    VideoDecoder& operator=(const VideoDecoder&) = delete;

    /// Checks the whole file. Null, with the reason in `error`, for a file that is damaged, cut short, of another
    /// kind or beyond the limits.
    static std::unique_ptr<VideoDecoder> open(std::span<const std::uint8_t> bytes, const VideoLimits& limits,
                                              std::string& error);

    const VideoDescription& description() const { return description_; }

    /// Decodes the next picture. False at the end, or when a picture cannot be decoded (with the reason in `error`).
    bool decodeNext();
    /// The last picture decoded as four bytes a pixel, bottom row first.
    void writePicture(std::vector<std::uint8_t>& rgba) const;
    /// Back to the first picture.
    void rewind();
    /// The pictures decoded so far.
    int decodedCount() const { return next_; }

    /// The whole sound track. Empty when there is none, or it is damaged (with the reason in `error`).
    DecodedSound decodeSound(std::string& error) const;

    const std::string& error() const { return error_; }

private:
    struct Streams;

    VideoDecoder();
    bool startDecoding();

    std::unique_ptr<Streams> streams_;
    VideoDescription description_;
    VideoLimits limits_;
    int next_ = 0;
    std::string error_;
};

}
