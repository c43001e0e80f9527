/*
 * Plays a clip by turning elapsed time into a picture number, decoding up to it and copying the
 * result into a texture. prepare opens a decoder on the clip's bytes, play starts the clock and
 * the sound, and onUpdate advances time_ and asks for the pictures due. frame_ is the number of
 * the last picture taken from the decoder since its rewind, so the two are reset together. A
 * decoding failure drops the decoder and leaves the player unprepared.
 */
#include "platform/video/VideoPlayer.h"

#include "platform/audio/AudioSource.h"
#include "platform/rendering/Texture.h"
#include "platform/video/internal/VideoDecoder.h"

namespace Torvane {

namespace {

constexpr VideoLimits limits{
    .fileBytes = VideoClip::largestFileBytes, .side = VideoClip::largestSide, .seconds = VideoClip::longestSeconds};

/// However long a frame took, a player decodes at most this many pictures in it, so that a stall costs no more: each
/// picture depends on the one before, so none can be skipped.
constexpr int mostPicturesAFrame = 8;

}

VideoPlayer::VideoPlayer() = default;

VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::setClip(Ref<VideoClip> clip)
{
    if (clip == clip_) return;
    stop();
    clip_ = clip;
    // The decoder holds the old clip's packets, so it goes, and the next play opens the new clip.
    decoder_.reset();
    prepared_ = false;
}

Ref<AudioSource> VideoPlayer::targetAudioSource(int track) const
{
    return track == 0 ? targetAudioSource_ : nullptr;
}

void VideoPlayer::setTargetAudioSource(int track, Ref<AudioSource> source)
{
    if (track == 0) targetAudioSource_ = source;
}

bool VideoPlayer::isAudioTrackEnabled(int track) const
{
    return track == 0 && audioTrackEnabled_;
}

void VideoPlayer::enableAudioTrack(int track, bool enabled)
{
    if (track == 0) audioTrackEnabled_ = enabled;
}

void VideoPlayer::fail(std::string reason)
{
    error_ = std::move(reason);
    Log::error("{}: the video {} cannot be played: {}", object()->name(), clip_ ? clip_->name() : "", error_);
    decoder_.reset();
    prepared_ = false;
    playing_ = false;
}

bool VideoPlayer::prepare()
{
    if (prepared_) return true;
    error_.clear();
    if (!clip_) {
        error_ = "it has no clip";
        return false;
    }
    if (!clip_->error().empty() || !clip_->bytes_) {
        error_ = clip_->error().empty() ? "its clip holds no video" : clip_->error();
        return false;
    }

    std::string reason;
    decoder_ = VideoDecoder::open(*clip_->bytes_, limits, reason);
    if (!decoder_) {
        fail(reason);
        return false;
    }

    // The decoded sound is kept on the clip, so players that share the clip share the sound.
    if (!clip_->soundTrackDecoded_ && clip_->audioTrackCount() > 0) {
        clip_->soundTrackDecoded_ = true;
        DecodedSound sound = decoder_->decodeSound(reason);
        if (!reason.empty()) {
            fail(reason);
            return false;
        }
        clip_->soundTrack_ = AudioClip::create(std::move(sound), clip_->name());
    }
    sound_ = clip_->soundTrack_;

    // A texture of the right size is kept, so references to it outlast a new preparation.
    if (!texture_ || texture_->width() != clip_->width() || texture_->height() != clip_->height()) {
        if (texture_) destroy(texture_);
        texture_ = Texture::create(clip_->width(), clip_->height());
    }
    time_ = 0;
    frame_ = -1;
    prepared_ = true;
    return true;
}

void VideoPlayer::play()
{
    if (!isActiveAndEnabled() || (!prepared_ && !prepare())) return;
    if (playing_) return;
    playing_ = true;
    startSound();
    // After a pause frame_ is 0 or more, and onUpdate carries on from there.
    if (frame_ < 0) showFramesUpTo(0);
}

void VideoPlayer::startSound()
{
    if (!audioTrackEnabled_ || !targetAudioSource_ || !sound_) return;
    if (targetAudioSource_->clip() != sound_) targetAudioSource_->setClip(sound_);
    targetAudioSource_->setLoop(false);
    // The player's clock leads: after a pause the sound starts again at time_.
    targetAudioSource_->setTime(static_cast<float>(time_));
    targetAudioSource_->play();
}

void VideoPlayer::pause()
{
    if (!playing_) return;
    playing_ = false;
    // A source that has been given another clip is left alone.
    if (targetAudioSource_ && targetAudioSource_->clip() == sound_) targetAudioSource_->pause();
}

void VideoPlayer::stop()
{
    const bool wasPlaying = playing_;
    playing_ = false;
    time_ = 0;
    frame_ = -1;
    // The decoder stays open and prepared_ stays true, so playing again needs no new preparation.
    if (decoder_) decoder_->rewind();
    if (wasPlaying && targetAudioSource_ && sound_ && targetAudioSource_->clip() == sound_) targetAudioSource_->stop();
}

void VideoPlayer::onEnable()
{
    if (playOnAwake_) play();
}

void VideoPlayer::onDisable()
{
    stop();
}

void VideoPlayer::onDestroy()
{
    if (texture_) destroy(texture_);
}

void VideoPlayer::onUpdate()
{
    if (!playing_ || !decoder_) return;

    time_ += Time::unscaledDelta();
    const double length = clip_->length();
    if (time_ < length) {
        showFramesUpTo(time_);
        return;
    }

    showFramesUpTo(length);
    loopPointReached();
    if (!isLooping_) {
        // Played again, it starts from the beginning; the texture keeps the last picture until then.
        playing_ = false;
        time_ = 0;
        frame_ = -1;
        decoder_->rewind();
        return;
    }
    // The overshoot carries over: a 10 s clip at 10.3 s goes on at 0.3 s.
    time_ = length > 0 ? std::fmod(time_, length) : 0;
    decoder_->rewind();
    frame_ = -1;
    showFramesUpTo(time_);
    startSound();
}

/// Decodes the pictures that come before that time, and shows the last of them.
void VideoPlayer::showFramesUpTo(double seconds)
{
    // At 25 pictures a second, 0.5 s asks for picture 12. The end of a 10 s clip would ask for
    // picture 250, which the cap turns into 249, the last.
    const int wanted = std::min(static_cast<int>(seconds * clip_->frameRate()), clip_->frameCount() - 1);
    if (wanted <= frame_) return;

    // With frame_ at 10 and picture 30 wanted, this call stops at 18 and later ones catch up.
    const int until = std::min(wanted, frame_ + mostPicturesAFrame);
    bool decoded = false;
    while (frame_ < until) {
        if (!decoder_->decodeNext()) {
            // An empty error means that the packets ran out, which ends playback without a reason.
            if (!decoder_->error().empty())
                fail(decoder_->error());
            else
                playing_ = false;
            return;
        }
        ++frame_;
        decoded = true;
    }
    if (!decoded) return;

    // However many pictures were decoded, one is converted and uploaded.
    decoder_->writePicture(pixels_);
    texture_->setPixels(0, 0, clip_->width(), clip_->height(), pixels_.data());
}

}
