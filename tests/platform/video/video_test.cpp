#include "support/testing.h"

#include "support/EventCount.h"

#include "platform/assets/loading.h"
#include "platform/audio/internal/AudioSystem.h"
#include "platform/video/VideoPlayer.h"

#include <fstream>

namespace Torvane {
namespace {

std::vector<std::uint8_t> bytesOf(const std::string& assetPath)
{
    const std::string text = Assets::readFile(assetPath);
    return {text.begin(), text.end()};
}

/// Ogg's page checksum, so that a test can change a header and still hand the reader a page that is whole.
std::uint32_t oggChecksum(std::span<const std::uint8_t> page)
{
    std::uint32_t crc = 0;
    for (const std::uint8_t byte : page) {
        crc ^= static_cast<std::uint32_t>(byte) << 24;
        for (int bit = 0; bit < 8; ++bit) crc = crc & 0x80000000u ? (crc << 1) ^ 0x04C11DB7u : crc << 1;
    }
    return crc;
}

/// The file with its first page, the picture track's first header, changed and sealed again.
std::vector<std::uint8_t> withFirstHeader(std::vector<std::uint8_t> file, void (*change)(std::uint8_t* header))
{
    const int segments = file[26];
    const int headerLength = 27 + segments;
    int bodyLength = 0;
    for (int segment = 0; segment < segments; ++segment) bodyLength += file[27 + segment];
    change(file.data() + headerLength);
    std::fill(file.begin() + 22, file.begin() + 26, std::uint8_t(0));
    const std::uint32_t crc = oggChecksum({file.data(), static_cast<size_t>(headerLength + bodyLength)});
    for (int byte = 0; byte < 4; ++byte) file[22 + byte] = static_cast<std::uint8_t>(crc >> (8 * byte));
    return file;
}

class Videos : public testing::Test {
protected:
    TestWorld world;
    Ref<VideoPlayer> player = world.add<VideoPlayer>("Screen");
    Ref<AudioSource> speaker = world.add<AudioSource>("Speaker");
};

}

TEST(VideoClips, TheTutorialsClipsHoldPicturesAndSound)
{
    TestWorld world;
    for (const char* path : {"videos/jump.ogv", "videos/use.ogv"}) {
        SCOPED_TRACE(path);
        const auto clip = Assets::load<VideoClip>(path);
        ASSERT_TRUE(clip);
        EXPECT_EQ(clip->error(), "");
        EXPECT_EQ(clip->width(), 320);
        EXPECT_EQ(clip->height(), 192);
        EXPECT_FLOAT_EQ(clip->frameRate(), 30);
        EXPECT_EQ(clip->frameCount(), 120);
        EXPECT_NEAR(clip->length(), 4, 0.01f);
        EXPECT_EQ(clip->audioTrackCount(), 1);
    }
}

// Whatever the bytes, the reader refuses them with a reason and nothing is made of them: a file cut short, one with a
// page spoiled, one of another kind, none at all, and headers that claim a picture larger than a video may be.
TEST(VideoClips, RefuseDamagedCutOrHostileFilesWithTheirReason)
{
    TestWorld world;
    const std::vector<std::uint8_t> good = bytesOf("videos/jump.ogv");
    std::vector<std::uint8_t> spoiled = good;
    spoiled[spoiled.size() / 2] ^= 0x5a;
    std::vector<std::uint8_t> random(4096);
    for (size_t index = 0; index < random.size(); ++index) random[index] = static_cast<std::uint8_t>(index * 7919 >> 3);

    const auto huge = withFirstHeader(good, [](std::uint8_t* header) {
        // The frame's width in blocks of 16, and the picture's width, big-endian.
        header[10] = 0x10, header[11] = 0x00;
        header[14] = 0x01, header[15] = 0x00, header[16] = 0x00;
    });
    const auto noRate = withFirstHeader(good, [](std::uint8_t* header) {
        std::fill(header + 26, header + 30, std::uint8_t(0));  // The frame rate's denominator.
    });

    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
        const char* reason;
    };
    const Case cases[] = {
        {"cut in half", {good.begin(), good.begin() + good.size() / 2}, "cut short"},
        {"cut after its headers", {good.begin(), good.begin() + 5000}, "cut short"},
        {"a page spoiled", spoiled, "damaged"},
        {"noise", random, "damaged"},
        {"empty", {}, "empty"},
        {"of a huge picture", huge, "larger than 2048 by 2048"},
        {"without a frame rate", noRate, ""},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        const auto clip = VideoClip::read(each.name, each.bytes);
        EXPECT_NE(clip->error(), "");
        EXPECT_THAT(clip->error(), testing::HasSubstr(each.reason));
        EXPECT_EQ(clip->frameCount(), 0);
    }
    const auto whole = VideoClip::read("whole", good);
    EXPECT_EQ(whole->error(), "");
}

TEST_F(Videos, PlayInRealTimeIntoATextureWithTheirSoundOnASource)
{
    player->setClip(Assets::load<VideoClip>("videos/jump.ogv"));
    player->setTargetAudioSource(0, speaker);
    ASSERT_TRUE(player->prepare());
    ASSERT_TRUE(player->texture());
    EXPECT_EQ(player->texture()->width(), 320);

    player->play();
    world.setTimeScale(0);
    world.run(1s);
    EXPECT_NEAR(player->frame(), 30, 2) << "a video runs on while the game stands still";
    EXPECT_TRUE(speaker->isPlaying());
    EXPECT_NEAR(speaker->clip()->length(), 4, 0.1f);

    // The sky at the top left, and the grass at the foot, in the picture drawn so far.
    const Color sky = player->texture()->pixel(10, 180);
    const Color grass = player->texture()->pixel(10, 10);
    EXPECT_GT(sky.b, sky.r);
    EXPECT_GT(grass.g, grass.b);

    EventCount ended(player->loopPointReached);
    world.run(3.2s);
    EXPECT_FALSE(player->isPlaying());
    EXPECT_EQ(ended(), 1);
    EXPECT_EQ(player->frame(), -1) << "played again, it starts from its first picture";
    world.setTimeScale(1);
}

TEST_F(Videos, LoopBackToTheirFirstPicture)
{
    player->setClip(Assets::load<VideoClip>("videos/use.ogv"));
    player->setLooping(true);
    player->play();
    EventCount ended(player->loopPointReached);
    world.run(4.5s);
    EXPECT_TRUE(player->isPlaying());
    EXPECT_EQ(ended(), 1);
    EXPECT_LT(player->frame(), 30);
}

TEST_F(Videos, ARefusedClipPreparesNothingAndSaysWhy)
{
    const std::vector<std::uint8_t> nothing;
    player->setClip(Assets::adopt(VideoClip::read("nothing", nothing)).as<VideoClip>());
    EXPECT_FALSE(player->prepare());
    EXPECT_THAT(player->error(), testing::HasSubstr("empty"));
    player->play();
    world.step();
    EXPECT_FALSE(player->isPlaying());
    EXPECT_FALSE(player->texture());
}

// The sound track is heard through the source, as the real mixer puts it out.
TEST_F(Videos, SoundThroughTheirSourceIsHeard)
{
    AudioSystem::current().setDevice(AudioDevice::openRecorder());
    ASSERT_TRUE(AudioSystem::current().device());
    world.add<AudioListener>();
    player->setClip(Assets::load<VideoClip>("videos/jump.ogv"));
    player->setTargetAudioSource(0, speaker);
    player->play();

    float loudest = 0;
    for (int frame = 0; frame < 90; ++frame) {
        world.step();
        for (const float sample : AudioSystem::current().device()->record(AudioDevice::recordingRate / 60))
            loudest = std::max(loudest, std::abs(sample));
    }
    EXPECT_GT(loudest, 0.05f);
}

}
