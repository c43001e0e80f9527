#pragma once

#include "platform/audio/internal/SoundFile.h"
#include "platform/math/Vec3.h"

#include <array>
#include <optional>

namespace Torvane {

/// How a sound reaches the listener.
struct AudioMix {
    float gain = 1;
    float pitch = 1;
    Vec3 direction;  ///< In the listener's space; zero for a sound that comes from all around.
    bool loop = false;
};

/// One of the sound device's few voices. It plays a short clip from a decoded buffer, and a long one from its file.
class AudioChannel {
public:
    AudioChannel();
    ~AudioChannel();
    AudioChannel(const AudioChannel&) = delete;
    AudioChannel& operator=(const AudioChannel&) = delete;

    bool isFree() const;

    // Either takes the channel.
    void playBuffer(unsigned buffer, double startSeconds, const AudioMix& mix);
    void playStream(const std::string& path, double startSeconds, const AudioMix& mix);

    /// Call it every frame while the channel is taken.
    void update(const AudioMix& mix);

    /// Gives the channel up and silences it.
    void stop();
    /// Gives the channel up and lets it play out: the device runs a little behind the game's clock.
    void release();

    /// Fills an OpenAL buffer with the file's next frames. False when there were none.
    static bool fillBuffer(unsigned buffer, SoundFile& file, std::int64_t frames);

private:
    static constexpr int streamBufferCount = 4;

    int state() const;
    void applyMix(const AudioMix& mix);
    void queueNextStretch(unsigned buffer, bool loop);

    unsigned source_ = 0;
    std::array<unsigned, streamBufferCount> streamBuffers_{};
    std::optional<SoundFile> stream_;
    bool taken_ = false;
};

}
