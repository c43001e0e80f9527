#pragma once

#include "platform/audio/internal/AudioChannel.h"

#include <deque>
#include <unordered_map>

struct ALCdevice_struct;
struct ALCcontext_struct;

namespace Torvane {

class AudioClip;
struct DecodedSound;

/// The loudspeakers, through OpenAL. Only one can be open at a time.
class AudioDevice {
public:
    static constexpr int channelCount = 48;
    static constexpr int recordingRate = 44'100;

    /// Null when the machine has no sound device.
    static std::unique_ptr<AudioDevice> open();
    /// A device that plays only into `record`.
    static std::unique_ptr<AudioDevice> openRecorder();

    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    /// Starts the clip on a free channel. Null when all are busy.
    AudioChannel* play(const AudioClip& clip, double startSeconds, const AudioMix& mix);

    /// A recorder's next frames: left and right samples in turn.
    std::vector<float> record(int frames);

private:
    static std::unique_ptr<AudioDevice> create(ALCdevice_struct* device, const int* attributes);
    AudioDevice(ALCdevice_struct* device, ALCcontext_struct* context);

    unsigned decodedBuffer(const std::string& path);
    /// Kept for as long as the device, with the sound, whose address is the key: a video's sound track is made once
    /// for each clip.
    unsigned memoryBuffer(const std::shared_ptr<const DecodedSound>& sound);

    ALCdevice_struct* device_;
    ALCcontext_struct* context_;
    std::deque<AudioChannel> channels_;
    std::unordered_map<std::string, unsigned> buffersByPath_;
    std::unordered_map<const DecodedSound*, std::pair<std::shared_ptr<const DecodedSound>, unsigned>> buffersBySound_;
};

}
