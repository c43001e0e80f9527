/*
 * Opens OpenAL, on the default output or as a recorder that renders into memory, and starts clips
 * on a fixed set of channels. Both ways of opening meet in `create`, which hands the device and
 * context to the object that will close them. `play` sends a clip down one of three paths: samples
 * already in memory, a stream from its file, or a file decoded whole. Buffers for the first and
 * last are made on first use and kept until the destructor, so later plays upload nothing.
 */
#include "platform/audio/internal/AudioDevice.h"

#include "platform/audio/AudioClip.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>

namespace Torvane {

namespace {

/// Anything longer is streamed: decoding a song at once would stall a frame and take tens of megabytes.
constexpr float longestDecodedSeconds = 10;

}

std::unique_ptr<AudioDevice> AudioDevice::open()
{
    return create(alcOpenDevice(nullptr), nullptr);
}

std::unique_ptr<AudioDevice> AudioDevice::openRecorder()
{
    // Must match `record`, which reads two floats for each frame.
    const int format[] = {ALC_FORMAT_CHANNELS_SOFT,
                          ALC_STEREO_SOFT,
                          ALC_FORMAT_TYPE_SOFT,
                          ALC_FLOAT_SOFT,
                          ALC_FREQUENCY,
                          recordingRate,
                          0};
    return create(alcLoopbackOpenDeviceSOFT(nullptr), format);
}

std::unique_ptr<AudioDevice> AudioDevice::create(ALCdevice* device, const int* attributes)
{
    if (!device) return nullptr;

    ALCcontext* context = alcCreateContext(device, attributes);
    if (!context) {
        alcCloseDevice(device);
        return nullptr;
    }
    return std::unique_ptr<AudioDevice>(new AudioDevice(device, context));
}

AudioDevice::AudioDevice(ALCdevice* device, ALCcontext* context) : device_(device), context_(context)
{
    // OpenAL calls act on the current context, so this comes before them.
    alcMakeContextCurrent(context_);
    // The mix's gain already allows for distance.
    alDistanceModel(AL_NONE);
    channels_.resize(channelCount);
}

AudioDevice::~AudioDevice()
{
    // OpenAL refuses to delete a buffer that a source still holds, so the channels go first, and
    // the context stays current until the buffers are gone.
    channels_.clear();
    for (const auto& [path, buffer] : buffersByPath_) alDeleteBuffers(1, &buffer);
    for (const auto& [sound, kept] : buffersBySound_) alDeleteBuffers(1, &kept.second);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
    alcCloseDevice(device_);
}

AudioChannel* AudioDevice::play(const AudioClip& clip, double startSeconds, const AudioMix& mix)
{
    const auto channel = std::ranges::find_if(channels_, &AudioChannel::isFree);
    if (channel == channels_.end()) return nullptr;

    if (clip.decoded()) {
        // Samples in memory win whatever their length; of the rest, a file of exactly 10 seconds
        // is still decoded whole.
        channel->playBuffer(memoryBuffer(clip.decoded()), startSeconds, mix);
    } else if (clip.length() > longestDecodedSeconds) {
        channel->playStream(clip.file(), startSeconds, mix);
    } else {
        channel->playBuffer(decodedBuffer(clip.file()), startSeconds, mix);
    }
    return &*channel;
}

std::vector<float> AudioDevice::record(int frames)
{
    std::vector<float> samples(2 * frames);
    alcRenderSamplesSOFT(device_, samples.data(), frames);
    return samples;
}

unsigned AudioDevice::memoryBuffer(const std::shared_ptr<const DecodedSound>& sound)
{
    // Holding the sound keeps its address from being reused by another, which would then find the
    // wrong buffer.
    const auto [entry, isNew] = buffersBySound_.try_emplace(sound.get(), sound, 0u);
    if (isNew) {
        alGenBuffers(1, &entry->second.second);
        const ALenum format = sound->channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16;
        alBufferData(entry->second.second, format, sound->samples.data(),
                     static_cast<ALsizei>(sound->samples.size() * sizeof(std::int16_t)), sound->sampleRate);
    }
    return entry->second.second;
}

unsigned AudioDevice::decodedBuffer(const std::string& path)
{
    // The path is entered before its file is opened, so a file that fails is not opened again on
    // the next play.
    const auto [entry, isNew] = buffersByPath_.try_emplace(path);
    if (isNew) {
        SoundFile file(path);
        alGenBuffers(1, &entry->second);
        AudioChannel::fillBuffer(entry->second, file, file.frameCount());
    }
    return entry->second;
}

}
