/*
 * Drives one OpenAL source, which plays either a whole buffer or a file streamed through a small
 * set of buffers. Both ways of starting clear the previous sound first. A stream then depends on
 * regular calls to `update`, which refills the buffers that have played out and applies the latest
 * mix.
 */
#include "platform/audio/internal/AudioChannel.h"

#include <AL/al.h>

namespace Torvane {

namespace {

/// Four such stretches outlast the loading of a scene.
constexpr double streamStretchSeconds = 0.5;

int sourceProperty(unsigned source, ALenum property)
{
    ALint value = 0;
    alGetSourcei(source, property, &value);
    return value;
}

}

AudioChannel::AudioChannel()
{
    alGenSources(1, &source_);
    alGenBuffers(streamBufferCount, streamBuffers_.data());
    // Positions count from the listener, so `applyMix` can pass a direction as it is, apart from
    // the sign of z.
    alSourcei(source_, AL_SOURCE_RELATIVE, AL_TRUE);
}

AudioChannel::~AudioChannel()
{
    // The source goes first, because OpenAL refuses to delete a buffer that is still attached to
    // one.
    alDeleteSources(1, &source_);
    alDeleteBuffers(streamBufferCount, streamBuffers_.data());
}

bool AudioChannel::isFree() const
{
    // A released channel may still be sounding, so it is free only once OpenAL has finished with
    // it too.
    return !taken_ && state() != AL_PLAYING;
}

void AudioChannel::playBuffer(unsigned buffer, double startSeconds, const AudioMix& mix)
{
    stop();
    taken_ = true;
    alSourcei(source_, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcef(source_, AL_SEC_OFFSET, static_cast<float>(startSeconds));
    applyMix(mix);
    alSourcePlay(source_);
}

void AudioChannel::playStream(const std::string& path, double startSeconds, const AudioMix& mix)
{
    stop();
    taken_ = true;
    stream_.emplace(path);
    // Seeks by frame: 1.5 s at 44,100 Hz is frame 66,150.
    stream_->seek(static_cast<std::int64_t>(startSeconds * stream_->sampleRate()));
    for (unsigned buffer : streamBuffers_) queueNextStretch(buffer, mix.loop);
    // Needs `stream_` to be set already, which keeps OpenAL's own looping off. A looping source
    // would never report its queued buffers as processed.
    applyMix(mix);
    alSourcePlay(source_);
}

void AudioChannel::update(const AudioMix& mix)
{
    applyMix(mix);
    if (!stream_) return;

    for (int played = sourceProperty(source_, AL_BUFFERS_PROCESSED); played > 0; --played) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(source_, 1, &buffer);
        queueNextStretch(buffer, mix.loop);
    }

    // If `update` comes too late, the source plays all it has and stops by itself, and newly
    // queued buffers do not restart it. At the end of a file that does not loop, nothing is
    // queued, so it stays stopped.
    const bool ranDry = state() == AL_STOPPED && sourceProperty(source_, AL_BUFFERS_QUEUED) > 0;
    if (ranDry) alSourcePlay(source_);
}

void AudioChannel::stop()
{
    // OpenAL does not let the buffer of a playing or paused source be changed, so the rewind comes
    // first. Setting buffer 0 then also empties a stream's queue.
    alSourceRewind(source_);
    alSourcei(source_, AL_BUFFER, 0);
    release();
}

// Gives up the channel without silencing it: what is already buffered plays out, and with looping
// off it comes to an end.
void AudioChannel::release()
{
    alSourcei(source_, AL_LOOPING, AL_FALSE);
    stream_.reset();
    taken_ = false;
}

bool AudioChannel::fillBuffer(unsigned buffer, SoundFile& file, std::int64_t frames)
{
    const auto samples = file.read(frames);
    if (samples.empty()) return false;

    const ALenum format = file.channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16;
    alBufferData(buffer, format, samples.data(), static_cast<ALsizei>(samples.size_bytes()), file.sampleRate());
    return true;
}

int AudioChannel::state() const
{
    return sourceProperty(source_, AL_SOURCE_STATE);
}

void AudioChannel::applyMix(const AudioMix& mix)
{
    alSourcef(source_, AL_GAIN, mix.gain);
    alSourcef(source_, AL_PITCH, mix.pitch);
    // OpenAL is right-handed: its listener looks along -z.
    alSource3f(source_, AL_POSITION, mix.direction.x, mix.direction.y, -mix.direction.z);
    // A stream loops by reading its file again.
    alSourcei(source_, AL_LOOPING, mix.loop && !stream_);
}

void AudioChannel::queueNextStretch(unsigned buffer, bool loop)
{
    const auto frames = static_cast<std::int64_t>(streamStretchSeconds * stream_->sampleRate());
    bool filled = fillBuffer(buffer, *stream_, frames);
    // Rewinds only once, so a file that yields no samples queues nothing instead of being retried
    // for ever.
    if (!filled && loop) {
        stream_->seek(0);
        filled = fillBuffer(buffer, *stream_, frames);
    }
    if (filled) alSourceQueueBuffers(source_, 1, &buffer);
}

}
