/*
 * Checks the playing of sounds in two stages: what an AudioSource says of its time and state with
 * no device, then what the mixer puts out. AudioTest writes tones as sound files into the world's
 * data folder and loads them as clips. AudioOutput builds on it, sets a recording device before
 * each test, and steps the world and records a sixtieth of a second in turn, so that sound is
 * judged by the last frame of a stretch.
 */
#include "support/testing.h"

#include "platform/app/AllocationCounter.h"
#include "platform/audio/internal/AudioSystem.h"

#include <sndfile.h>

#include <fstream>

namespace Torvane {
namespace {

constexpr int wav = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
constexpr int ogg = SF_FORMAT_OGG | SF_FORMAT_VORBIS;

class AudioTest : public testing::Test {
protected:
    /// A tone that is silent until `silentSeconds`.
    Ref<AudioClip> tone(float seconds, float silentSeconds = 0, int format = wav)
    {
        constexpr int rate = 8000;
        std::vector<float> samples(static_cast<size_t>(seconds * rate));
        // The samples before this start stay at the zero that the vector gave them.
        for (auto index = static_cast<size_t>(silentSeconds * rate); index < samples.size(); ++index) {
            // Twenty samples a wave at 8000 a second make a tone of 400 Hz, with a peak of 0.5.
            samples[index] = 0.5f * Math::sin(2 * Math::pi * static_cast<float>(index % 20) / 20);
        }

        // Counting up gives each tone a file of its own, as a test may make several.
        const std::string path =
            fmt::format("{}/tone{}.{}", world.dataFolder(), ++tones, format == ogg ? "ogg" : "wav");
        SF_INFO info{.samplerate = rate, .channels = 1, .format = format};
        SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
        sf_write_float(file, samples.data(), static_cast<sf_count_t>(samples.size()));
        // The file must be closed, and so complete, before it is loaded.
        sf_close(file);
        return AudioClip::loadFile(path);
    }

    TestWorld world;
    // Declared after the world, which has to exist before the source can be added to it.
    Ref<AudioSource> source = world.add<AudioSource>();
    int tones = 0;
};

TEST_F(AudioTest, PlaybackFollowsUnscaledTimeAndPitchWithNoDevice)
{
    world.setTimeScale(0);
    source->setClip(tone(2));
    source->setPitch(2);
    source->play();
    // Half a second at pitch 2 is one second of the clip, although the time scale is 0.
    world.run(0.5s);
    EXPECT_NEAR(source->time(), 1, 0.05f);

    // 1.1 seconds at pitch 2 make 2.2, past the end of the two-second clip: it stops and its time
    // goes back to 0.
    world.run(0.6s);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->time(), 0);

    source->setLoop(true);
    source->play();
    // 2.5 seconds of the clip, which loops at 2, leave 0.5.
    world.run(1.25s);
    EXPECT_NEAR(source->time(), 0.5f, 0.05f);
}

TEST_F(AudioTest, PlayResumesAfterAPauseAndOtherwiseRestarts)
{
    source->setClip(tone(2));
    source->setTime(1);
    source->play();
    source->pause();
    world.run(5s);
    EXPECT_FALSE(source->isPlaying());

    source->play();
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(source->time(), 1);

    // Played while it is playing already, it starts again from 0 instead of resuming.
    source->play();
    EXPECT_EQ(source->time(), 0);
}

TEST_F(AudioTest, OneShotsOverlapCountAsPlayingAndEndWithTheirSource)
{
    // Looping does not reach one-shots: the longer one still ends after its second.
    source->setLoop(true);
    source->playOneShot(tone(1));
    source->playOneShot(tone(0.2f));
    world.run(0.9s);
    EXPECT_TRUE(source->isPlaying());
    world.run(0.2s);
    EXPECT_FALSE(source->isPlaying());

    source->playOneShot(tone(1));
    source->object()->setActive(false);
    // A source on an inactive object starts nothing new either.
    source->playOneShot(tone(1));
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioTest, TheListenersPauseHoldsAllButSourcesThatIgnoreIt)
{
    const auto menu = world.add<AudioSource>();
    menu->setIgnoreListenerPause(true);
    menu->playOneShot(tone(1));
    source->playOneShot(tone(1));

    AudioListener::setPaused(true);
    // Longer than both sounds, so only the one that is held can still be playing.
    world.run(2s);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FALSE(menu->isPlaying());
}

TEST_F(AudioTest, BadFilesAreNamedAndDoNoHarm)
{
    const std::string path = world.dataFolder() + "/broken.ogg";
    std::ofstream(path) << "OggS and then nothing that makes sense";
    EXPECT_FALSE(AudioClip::loadFile(path));
    EXPECT_TRUE(world.logged("broken.ogg"));

    const auto placeholder = Assets::load<AudioClip>("sounds/no_such_sound.wav");
    ASSERT_TRUE(placeholder);
    EXPECT_THAT(world.takeFaults(), testing::ElementsAre(testing::HasSubstr("no_such_sound.wav")));
    // The placeholder for a missing sound can be played like any clip, and is over within the
    // second.
    source->playOneShot(placeholder);
    world.run(1s);
    EXPECT_FALSE(source->isPlaying());
}

/// Listens to what the real mixer puts out.
class AudioOutput : public AudioTest {
protected:
    void SetUp() override
    {
        AudioSystem::current().setDevice(AudioDevice::openRecorder());
        ASSERT_TRUE(AudioSystem::current().device());
    }

    /// The left and right peaks in the last frame of that stretch.
    Vec2 peaksAfter(float seconds)
    {
        std::vector<float> samples;
        for (int frame = 0; frame < Math::roundToInt(seconds * 60); ++frame) {
            world.step();
            // Every frame is recorded to move the mixer on, but only the last one's samples are
            // kept: 0.2 seconds are 12 frames.
            samples = AudioSystem::current().device()->record(AudioDevice::recordingRate / 60);
        }

        Vec2 peaks;
        for (size_t index = 0; index < samples.size(); ++index) {
            // Left and right samples alternate, so even ones go to x and odd ones to y.
            peaks[index % 2] = Math::max(peaks[index % 2], Math::abs(samples[index]));
        }
        return peaks;
    }

    bool heardAfter(float seconds) { return peaksAfter(seconds).length() > 0.01f; }
};

TEST_F(AudioOutput, A3DSoundComesFromItsSideAndFadesWithDistance)
{
    const auto ears = world.add<AudioListener>()->transform();
    source->setClip(tone(1));
    source->setLoop(true);
    source->setSpatialBlend(1);
    source->setMaxDistance(50);
    source->transform()->setPosition({2, 0, 0});
    source->play();
    const Vec2 near = peaksAfter(0.2f);
    EXPECT_GT(near.y, 2 * near.x);

    ears->setPosition({-2, 0, 0});
    ears->setRotation(Quat::euler(0, 180, 0));
    // Now 4 away instead of 2, and on the left since the ears are turned round: half the level, on
    // the other side.
    EXPECT_NEAR(peaksAfter(0.2f).x, near.y / 2, 0.01f);

    // 58 away, beyond the maximum distance of 50.
    ears->setPosition({60, 0, 0});
    EXPECT_FALSE(heardAfter(0.2f));

    world.add<AudioListener>("Nearer ears");
    EXPECT_TRUE(heardAfter(0.2f));
}

TEST_F(AudioOutput, ShortAndStreamedClipsSeekPauseLoopAndStop)
{
    for (const auto& [length, format] : {std::pair(4.0f, wav), std::pair(12.0f, ogg)}) {
        SCOPED_TRACE(length);
        source->setClip(tone(length, 1, format));
        source->setLoop(true);
        source->play();
        EXPECT_FALSE(heardAfter(0.5f));
        EXPECT_TRUE(heardAfter(3));

        source->pause();
        EXPECT_FALSE(heardAfter(0.2f));
        // Half a second before the end, 0.2 seconds on is still tone; 0.8 more is 0.5 into the
        // next round, within its silent first second; one more is at 1.5, tone again.
        source->setTime(length - 0.5f);
        source->unPause();
        EXPECT_TRUE(heardAfter(0.2f));
        EXPECT_FALSE(heardAfter(0.8f));
        EXPECT_TRUE(heardAfter(1));

        source->stop();
        EXPECT_FALSE(heardAfter(0.2f));
    }
}

TEST_F(AudioOutput, MoreSoundsThanChannelsLeaveNoneTakenAndAllocateNothing)
{
    const auto clip = tone(0.2f);
    // Each shot peaks at 0.005, too faint for heardAfter alone, so what is heard is many together.
    for (int shot = 0; shot < 3 * AudioDevice::channelCount; ++shot) source->playOneShot(clip, 0.01f);
    EXPECT_TRUE(heardAfter(0.1f));
    EXPECT_FALSE(heardAfter(0.3f));

    const AllocationCounter allocations;
    source->playOneShot(clip);
    world.step();
    // Counted before heardAfter, whose vector of samples allocates.
    EXPECT_EQ(allocations.count(), 0);
    EXPECT_TRUE(heardAfter(0.1f));
}

}
}
