/*
 * Takes an Ogg file in memory apart into Theora and Vorbis packets, checks them, and decodes
 * pictures one by one and sound in one go. open runs the file through libogg and passes its
 * packets to take, which parses the headers and copies the data packets into lists. No picture or
 * sound is decoded before the whole file has passed. Pictures come in order: decodeNext steps
 * next_, writePicture converts the latest, and rewind starts over on the same packets with a new
 * Theora context. decodeSound has its own Vorbis state and leaves the picture position alone.
 */
#include "platform/video/internal/VideoDecoder.h"

#include <ogg/ogg.h>
#include <theora/theoradec.h>
#include <vorbis/codec.h>

#include <algorithm>
#include <cstring>
#include <map>

namespace Torvane {

namespace {

// Theora and Vorbis both start a track with three header packets; what follows them is data.
constexpr int headerPacketCount = 3;
/// Beyond these, a file is not one of ours but an attempt on the memory.
constexpr int mostStreams = 8;
constexpr float highestFrameRate = 120;
constexpr int lowestSampleRate = 8'000;
constexpr int highestSampleRate = 192'000;
/// Vorbis's shortest block: no sound track has more packets than its samples over this.
constexpr int shortestVorbisBlock = 64;

using Packet = std::vector<unsigned char>;

/// A packet of ours, as the libraries read it.
ogg_packet packetOf(const Packet& data, bool first)
{
    ogg_packet packet{};
    // The packet borrows the bytes, so data must outlive it. The cast is there because libogg's
    // field is not const.
    packet.packet = const_cast<unsigned char*>(data.data());
    packet.bytes = static_cast<long>(data.size());
    packet.b_o_s = first ? 1 : 0;
    // -1 tells the libraries that the position is not known.
    packet.granulepos = -1;
    return packet;
}

enum class Codec { unknown, theora, vorbis };

Codec codecOf(const ogg_packet& packet)
{
    const auto starts = [&](unsigned char kind, const char* name) {
        const size_t length = std::strlen(name);
        // The length is tested first, so a packet under 7 bytes (one kind byte and six letters) is
        // not read past its end.
        return packet.bytes >= static_cast<long>(length + 1) && packet.packet[0] == kind &&
               std::memcmp(packet.packet + 1, name, length) == 0;
    };
    if (starts(0x80, "theora")) return Codec::theora;
    if (starts(0x01, "vorbis")) return Codec::vorbis;
    return Codec::unknown;
}

std::uint8_t toByte(int value)
{
    // The colour sums overshoot at both ends: luma 235 with red chroma 255 gives 458, and luma 16
    // with red chroma 0 gives -204.
    return static_cast<std::uint8_t>(std::clamp(value, 0, 255));
}

}

/// The file's two streams, as they are taken apart, and the picture decoder.
struct VideoDecoder::Streams {
    struct Logical {
        ogg_stream_state state{};
        Codec codec = Codec::unknown;
        bool begun = false;  ///< Its first packet has been looked at.
        bool ended = false;  ///< Its last page came.
        int headers = 0;

        // The state starts zeroed, so clearing it also works before ogg_stream_init has run.
        ~Logical() { ogg_stream_clear(&state); }
    };

    ogg_sync_state sync{};
    // Held by pointer, because a Logical owns libogg's memory and a copy would free it twice.
    std::map<int, std::unique_ptr<Logical>> bySerial;
    bool hasTheora = false;
    bool hasVorbis = false;

    th_info info{};
    th_comment comment{};
    // Allocated while the headers are read and kept until the end, since a rewind builds a new
    // decoder from it.
    th_setup_info* setup = nullptr;
    th_dec_ctx* decoder = nullptr;
    // Its planes point into the decoder's own memory, so they are void once that decoder is freed.
    th_ycbcr_buffer picture{};
    bool hasPicture = false;
    // Copies, since the packets that libogg hands out point into buffers it reuses.
    std::vector<Packet> pictures;

    vorbis_info soundInfo{};
    vorbis_comment soundComment{};
    // The raw headers, kept so that decodeSound can parse them again.
    std::vector<Packet> soundHeaders;
    std::vector<Packet> sounds;

    Streams()
    {
        ogg_sync_init(&sync);
        th_info_init(&info);
        th_comment_init(&comment);
        vorbis_info_init(&soundInfo);
        vorbis_comment_init(&soundComment);
    }

    ~Streams()
    {
        bySerial.clear();
        ogg_sync_clear(&sync);
        if (decoder) th_decode_free(decoder);
        // Still null when the file was refused before its setup header; th_setup_free accepts
        // that.
        th_setup_free(setup);
        th_comment_clear(&comment);
        th_info_clear(&info);
        vorbis_comment_clear(&soundComment);
        vorbis_info_clear(&soundInfo);
    }

    /// Empty when the packet was taken, or the reason why the file is refused.
    std::string take(Logical& stream, ogg_packet& packet, const VideoLimits& limits);
    std::string takeTheora(Logical& stream, ogg_packet& packet, const VideoLimits& limits);
    std::string takeVorbis(Logical& stream, ogg_packet& packet, const VideoLimits& limits);
    std::string checkPictureHeader(const VideoLimits& limits) const;
};

std::string VideoDecoder::Streams::take(Logical& stream, ogg_packet& packet, const VideoLimits& limits)
{
    if (!stream.begun) {
        // The first packet settles the codec for the whole track; later ones go by stream.codec.
        stream.begun = true;
        stream.codec = codecOf(packet);
        // Tested before the flags are set, or a first track would count as its own double.
        if (stream.codec == Codec::theora && hasTheora) return "it has two picture tracks";
        if (stream.codec == Codec::vorbis && hasVorbis) return "it has two sound tracks";
        hasTheora = hasTheora || stream.codec == Codec::theora;
        hasVorbis = hasVorbis || stream.codec == Codec::vorbis;
    }
    switch (stream.codec) {
    case Codec::theora: return takeTheora(stream, packet, limits);
    case Codec::vorbis: return takeVorbis(stream, packet, limits);
    case Codec::unknown: return {};  // Another kind of track, which is passed over.
    }
    return {};
}

std::string VideoDecoder::Streams::takeTheora(Logical& stream, ogg_packet& packet, const VideoLimits& limits)
{
    if (stream.headers < headerPacketCount) {
        // 0 means that picture data came where a header was due, and below 0 that the header is
        // bad; both refuse the file.
        if (th_decode_headerin(&info, &comment, &setup, &packet) <= 0) return "its picture track's headers are damaged";
        // The values are checked as soon as the third header is in, before a data packet can make
        // use of them.
        if (++stream.headers == headerPacketCount) return checkPictureHeader(limits);
        return {};
    }

    const double frameRate = static_cast<double>(info.fps_numerator) / info.fps_denominator;
    // With a limit of 600 s at 25 pictures a second, 15,000 pictures are taken and the next is
    // refused. Testing before the copy keeps the list bounded.
    if (static_cast<double>(pictures.size()) >= limits.seconds * frameRate) return "it is longer than a video may be";
    pictures.emplace_back(packet.packet, packet.packet + packet.bytes);
    return {};
}

std::string VideoDecoder::Streams::checkPictureHeader(const VideoLimits& limits) const
{
    // The frame is the coded area and pic the visible rectangle in it. A side of 0 is refused too.
    const auto within = [&](std::uint32_t side) { return side > 0 && side <= static_cast<std::uint32_t>(limits.side); };
    if (!within(info.frame_width) || !within(info.frame_height) || !within(info.pic_width) || !within(info.pic_height))
        return fmt::format("its pictures, {} by {}, are larger than {} by {}", info.frame_width, info.frame_height,
                           limits.side, limits.side);
    // In a frame 640 wide, a picture 632 wide may start at column 8 but not at 9.
    if (info.pic_x + info.pic_width > info.frame_width || info.pic_y + info.pic_height > info.frame_height)
        return "its picture lies outside its frame";
    if (info.pixel_fmt == TH_PF_RSVD) return "its pictures are of no known colour layout";
    // Must come before the division below, and also guards the one in takeTheora.
    if (info.fps_numerator == 0 || info.fps_denominator == 0) return "it gives no frame rate";
    const double frameRate = static_cast<double>(info.fps_numerator) / info.fps_denominator;
    if (frameRate < 1 || frameRate > highestFrameRate)
        return fmt::format("its frame rate of {} is out of bounds", frameRate);
    return {};
}

std::string VideoDecoder::Streams::takeVorbis(Logical& stream, ogg_packet& packet, const VideoLimits& limits)
{
    if (stream.headers < headerPacketCount) {
        if (vorbis_synthesis_headerin(&soundInfo, &soundComment, &packet) != 0)
            return "its sound track's headers are damaged";
        // Channels and rate are known from the first header, so they are checked there, once.
        if (stream.headers == 0 && (soundInfo.channels < 1 || soundInfo.channels > 2 ||
                                    soundInfo.rate < lowestSampleRate || soundInfo.rate > highestSampleRate))
            return fmt::format("its sound, of {} channels at {} Hz, cannot be played", soundInfo.channels,
                               soundInfo.rate);
        soundHeaders.emplace_back(packet.packet, packet.packet + packet.bytes);
        ++stream.headers;
        return {};
    }

    // This bounds the list, not the exact length, which decodeSound measures. At 48,000 Hz and 600
    // s it allows 28,800,000 samples, and the list stops growing at 450,001 packets.
    if (static_cast<double>(sounds.size()) * shortestVorbisBlock > limits.seconds * soundInfo.rate)
        return "its sound track is longer than a video may be";
    sounds.emplace_back(packet.packet, packet.packet + packet.bytes);
    return {};
}

VideoDecoder::VideoDecoder() : streams_(std::make_unique<Streams>()) {}

VideoDecoder::~VideoDecoder() = default;

std::unique_ptr<VideoDecoder> VideoDecoder::open(std::span<const std::uint8_t> bytes, const VideoLimits& limits,
                                                 std::string& error)
{
    if (static_cast<std::int64_t>(bytes.size()) > limits.fileBytes) {
        error = fmt::format("it is larger than {} MB", limits.fileBytes >> 20);
        return nullptr;
    }

    if (bytes.empty()) {
        error = "it is empty";
        return nullptr;
    }

    std::unique_ptr<VideoDecoder> video(new VideoDecoder());
    video->limits_ = limits;
    Streams& streams = *video->streams_;

    // The file goes in as a single piece, so a result of 0 from ogg_sync_pageout means its end
    // rather than a wait for more bytes.
    char* buffer = ogg_sync_buffer(&streams.sync, static_cast<long>(bytes.size()));
    if (!buffer) {
        error = "it cannot be read";
        return nullptr;
    }
    std::copy(bytes.begin(), bytes.end(), buffer);
    ogg_sync_wrote(&streams.sync, static_cast<long>(bytes.size()));

    ogg_page page;
    for (int result; (result = ogg_sync_pageout(&streams.sync, &page)) != 0;) {
        // libogg would skip the bad bytes and look for the next page; here the file is refused
        // instead.
        if (result < 0) {
            error = "it is damaged: a page is broken";
            return nullptr;
        }

        const int serial = ogg_page_serialno(&page);
        auto found = streams.bySerial.find(serial);
        if (ogg_page_bos(&page)) {
            // A ninth track is refused here as well.
            if (found != streams.bySerial.end() || streams.bySerial.size() >= mostStreams) {
                error = "it is damaged: its tracks begin twice";
                return nullptr;
            }
            found = streams.bySerial.emplace(serial, std::make_unique<Streams::Logical>()).first;
            ogg_stream_init(&found->second->state, serial);
        } else if (found == streams.bySerial.end()) {
            error = "it is damaged: a page belongs to no track";
            return nullptr;
        }

        Streams::Logical& stream = *found->second;
        if (stream.ended || ogg_stream_pagein(&stream.state, &page) != 0) {
            error = "it is damaged: a track goes on after its end";
            return nullptr;
        }
        // Noted after the page was let in, so the last page itself counts and one after it is
        // refused.
        stream.ended = ogg_page_eos(&page) != 0;

        ogg_packet packet;
        // A page may complete several packets or none, as a long packet spans pages. A packet is
        // good until the next call on its stream, so take copies what it keeps.
        for (int taken; (taken = ogg_stream_packetout(&stream.state, &packet)) != 0;) {
            if (taken < 0) {
                error = "it is damaged: a track has a gap";
                return nullptr;
            }
            if (std::string refusal = streams.take(stream, packet, limits); !refusal.empty()) {
                error = std::move(refusal);
                return nullptr;
            }
        }
    }

    for (const auto& [serial, stream] : streams.bySerial) {
        // Tracks of an unknown codec may be incomplete, since nothing is taken from them.
        if (stream->codec != Codec::unknown && (!stream->ended || stream->headers < headerPacketCount)) {
            error = "it is cut short";
            return nullptr;
        }
    }
    if (!streams.hasTheora) {
        error = "it has no pictures";
        return nullptr;
    }
    // Reached when the headers are whole and the track ends without a picture.
    if (streams.pictures.empty()) {
        error = "it is cut short: it has no pictures";
        return nullptr;
    }

    VideoDescription& description = video->description_;
    // The visible size, not the coded one: Theora codes in blocks of 16, so a picture 1080 high
    // sits in a frame of 1088.
    description.width = static_cast<int>(streams.info.pic_width);
    description.height = static_cast<int>(streams.info.pic_height);
    description.frameRate = static_cast<float>(static_cast<double>(streams.info.fps_numerator) /
                                               static_cast<double>(streams.info.fps_denominator));
    description.frameCount = static_cast<int>(streams.pictures.size());
    description.audioTracks = streams.hasVorbis ? 1 : 0;

    // Leaves the decoder ready for picture 0, and refuses a file whose headers parse but give no
    // decoder.
    if (!video->startDecoding()) {
        error = video->error_;
        return nullptr;
    }
    return video;
}

bool VideoDecoder::startDecoding()
{
    Streams& streams = *streams_;
    // Pictures build on earlier ones kept in the context, so going back to the start takes a new
    // context.
    if (streams.decoder) th_decode_free(streams.decoder);
    streams.decoder = th_decode_alloc(&streams.info, streams.setup);
    // The old planes went with the old context, so writePicture must not read them.
    streams.hasPicture = false;
    next_ = 0;
    if (!streams.decoder) error_ = "its picture track cannot be decoded";
    return streams.decoder != nullptr;
}

void VideoDecoder::rewind()
{
    // If this fails the decoder is null, and the next decodeNext returns false with error_ set.
    startDecoding();
}

bool VideoDecoder::decodeNext()
{
    Streams& streams = *streams_;
    // At the end of the packets error_ stays empty, which is how a caller tells the end from
    // damage.
    if (!streams.decoder || next_ >= static_cast<int>(streams.pictures.size())) return false;

    ogg_packet packet = packetOf(streams.pictures[next_], false);
    // Numbering goes on from the headers, so picture 0 is packet 3.
    packet.packetno = next_ + headerPacketCount;
    // Moved on before decoding, hence the next_ - 1 in the messages.
    ++next_;

    const int result = th_decode_packetin(streams.decoder, &packet, nullptr);
    // The planes from the picture before still stand, so there is nothing to fetch.
    if (result == TH_DUPFRAME) return true;  // The same picture again.
    if (result != 0) {
        error_ = fmt::format("picture {} is damaged", next_ - 1);
        return false;
    }
    if (th_decode_ycbcr_out(streams.decoder, streams.picture) != 0) {
        error_ = fmt::format("picture {} cannot be read", next_ - 1);
        return false;
    }
    streams.hasPicture = true;
    return true;
}

void VideoDecoder::writePicture(std::vector<std::uint8_t>& rgba) const
{
    const Streams& streams = *streams_;
    const int width = description_.width;
    const int height = description_.height;
    // At an unchanged size the caller's buffer is reused without allocating.
    rgba.resize(static_cast<size_t>(width) * height * 4);
    // Before the first picture the result is transparent black.
    if (!streams.hasPicture) {
        std::fill(rgba.begin(), rgba.end(), std::uint8_t(0));
        return;
    }

    const th_img_plane& luma = streams.picture[0];
    const th_img_plane& blue = streams.picture[1];
    const th_img_plane& red = streams.picture[2];
    // Bit 0 of the format means chroma at full width, bit 1 at full height. So 4:2:0 (0) gives
    // shifts of 1 and 1, 4:2:2 (2) gives 1 and 0, and 4:4:4 (3) gives 0 and 0.
    const int shiftX = (streams.info.pixel_fmt & 1) ? 0 : 1;
    const int shiftY = (streams.info.pixel_fmt & 2) ? 0 : 1;
    const int left = static_cast<int>(streams.info.pic_x);
    const int top = static_cast<int>(streams.info.pic_y);

    for (int y = 0; y < height; ++y) {
        // The planes run from the top row down; a texture from the bottom up.
        const int row = std::min(top + y, luma.height - 1);
        // Taken from the row in the frame, not in the picture, so chroma stays in step when the
        // picture starts at an odd row.
        const int chromaRow = std::min(row >> shiftY, blue.height - 1);
        // A row is stride bytes long, which can differ from the width; the signed type also
        // carries a negative stride.
        const unsigned char* lumaRow = luma.data + static_cast<std::ptrdiff_t>(row) * luma.stride;
        const unsigned char* blueRow = blue.data + static_cast<std::ptrdiff_t>(chromaRow) * blue.stride;
        const unsigned char* redRow = red.data + static_cast<std::ptrdiff_t>(chromaRow) * red.stride;
        // With a height of 3, y = 0 writes row 2 and y = 2 writes row 0.
        std::uint8_t* out = rgba.data() + static_cast<size_t>(height - 1 - y) * width * 4;

        for (int x = 0; x < width; ++x) {
            const int column = std::min(left + x, luma.width - 1);
            const int chromaColumn = std::min(column >> shiftX, blue.width - 1);
            // BT.601 at studio range, in fixed point with 8 bits of fraction.
            const int c = 298 * (lumaRow[column] - 16);
            // Chroma is centred on 128, so grey gives d = e = 0. Luma 235 then has c = 298 * 219 =
            // 65262, and (65262 + 128) >> 8 is 255; luma 16 gives 0. Adding 128 rounds to the
            // nearest.
            const int d = blueRow[chromaColumn] - 128;
            const int e = redRow[chromaColumn] - 128;
            *out++ = toByte((c + 409 * e + 128) >> 8);
            *out++ = toByte((c - 100 * d - 208 * e + 128) >> 8);
            *out++ = toByte((c + 516 * d + 128) >> 8);
            *out++ = 255;
        }
    }
}

DecodedSound VideoDecoder::decodeSound(std::string& error) const
{
    Streams& streams = *streams_;
    DecodedSound sound;
    if (!streams.hasVorbis) return sound;

    // A reading of its own, so that the headers checked at opening are not changed.
    vorbis_info info;
    vorbis_comment comment;
    vorbis_info_init(&info);
    vorbis_comment_init(&comment);
    for (size_t index = 0; index < streams.soundHeaders.size(); ++index) {
        // The first header must be marked as the start of the stream, or Vorbis rejects it.
        ogg_packet header = packetOf(streams.soundHeaders[index], index == 0);
        vorbis_synthesis_headerin(&info, &comment, &header);
    }

    vorbis_dsp_state state;
    vorbis_block block;
    // The block is not set up yet, so a failure here clears just the comment and the info.
    if (vorbis_synthesis_init(&state, &info) != 0) {
        error = "its sound track cannot be decoded";
        vorbis_comment_clear(&comment);
        vorbis_info_clear(&info);
        return sound;
    }
    vorbis_block_init(&state, &block);

    sound.channels = info.channels;
    sound.sampleRate = static_cast<int>(info.rate);
    // Counts the samples of both channels: 600 s of stereo at 48,000 Hz is 57,600,000.
    const auto mostSamples = static_cast<size_t>(limits_.seconds * info.rate) * info.channels;

    // The break for length leaves just the inner loop, so the error is tested here too. It must be
    // empty on entry, or nothing is decoded.
    for (size_t index = 0; index < streams.sounds.size() && error.empty(); ++index) {
        ogg_packet packet = packetOf(streams.sounds[index], false);
        packet.packetno = static_cast<ogg_int64_t>(index + headerPacketCount);
        if (vorbis_synthesis(&block, &packet) != 0) {
            error = fmt::format("its sound track is damaged at packet {}", index);
            break;
        }
        vorbis_synthesis_blockin(&state, &block);

        float** channels = nullptr;
        // The first packet yields no samples, because Vorbis blocks overlap and a block needs its
        // neighbour.
        for (int frames; (frames = vorbis_synthesis_pcmout(&state, &channels)) > 0;) {
            if (sound.samples.size() + static_cast<size_t>(frames) * info.channels > mostSamples) {
                error = "its sound track is longer than a video may be";
                break;
            }
            // Vorbis gives one array per channel; the samples are stored interleaved, so stereo
            // alternates between its two channels. 1.0 becomes 32767, and louder values are
            // clipped to it.
            for (int frame = 0; frame < frames; ++frame)
                for (int channel = 0; channel < info.channels; ++channel)
                    sound.samples.push_back(
                        static_cast<std::int16_t>(std::clamp(channels[channel][frame], -1.0f, 1.0f) * 32767));
            // Marks these frames as used; without it the same ones would come back and the loop
            // would not end.
            vorbis_synthesis_read(&state, frames);
        }
    }

    // Cleared in reverse order of setup, since the block refers to the state and the state to the
    // info.
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&state);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    // A sound that failed part of the way is not handed out in part.
    if (!error.empty()) sound.samples.clear();
    return sound;
}

}
