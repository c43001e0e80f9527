#include "platform/assets/loading.h"
#include "platform/base/Strings.h"
#include "platform/rendering/ModelData.h"
#include "platform/rendering/Picture.h"
#include "support/testing.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>

// The inputs that made the readers slow, kept among the fuzzers' seeds: each is read, and refused, within a time.

namespace Torvane {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

/// Far above what each takes now, and far below what each took before its bound; as many times longer as the test
/// runner says the program runs slower here (under an emulator).
std::chrono::seconds timeToRead()
{
    const char* slower = std::getenv("TORVANE_TESTS_SLOWER");
    const int times = slower ? std::max(1, std::atoi(slower)) : 1;
    return std::chrono::seconds{2 * times};
}

std::vector<uint8_t> seed(std::string_view reader, std::string_view name)
{
    const std::optional<std::string> file =
        Files::read(fmt::format("{}/fuzz/corpus/{}/{}", TORVANE_TEST_FOLDER, reader, name));
    if (!file) throw std::runtime_error(fmt::format("no seed {}/{}", reader, name));
    return {file->begin(), file->end()};
}

/// Runs `read`, and fails unless it took less than `timeToRead`.
template <class Read> void expectQuick(std::string_view what, Read read)
{
    const auto began = std::chrono::steady_clock::now();
    read();
    EXPECT_LT(std::chrono::steady_clock::now() - began, timeToRead()) << what;
}

TEST(SlowInputs, PicturesWhoseChunksRunPastTheEndOrWhoseDataInflatesPastTheRowsAreRefused)
{
    // The first three say that their image data is hundreds of megabytes long; the last, of one pixel, inflates to a
    // megabyte.
    for (const char* name : {"palette_data_said_of_2_gb.png", "palette_data_said_of_855_mb.png",
                             "grey_alpha_data_said_of_512_mb.png", "inflates_past_its_rows.png"}) {
        const std::vector<uint8_t> file = seed("png", name);
        expectQuick(name, [&] { EXPECT_FALSE(Picture::decode(file)) << name; });
        EXPECT_TRUE(Picture::readSize(file)) << name << ": the header alone is sound";
    }
}

TEST(SlowInputs, PicturesWithinTheirLimitsAreDecodedWhateverTheirLayout)
{
    // Five by three, of 16-bit samples in seven passes: red is 40 a column and green 60 a row, top first.
    const std::optional<Picture> interlaced = Picture::decode(seed("png", "interlaced_16bit.png"));
    ASSERT_TRUE(interlaced);
    ASSERT_EQ(interlaced->width, 5);
    ASSERT_EQ(interlaced->height, 3);
    for (int x = 0; x < 5; ++x)
        for (int row = 0; row < 3; ++row) {
            const uint8_t* pixel = interlaced->pixel(x, 2 - row);
            EXPECT_EQ(std::vector<uint8_t>(pixel, pixel + 4),
                      (std::vector<uint8_t>{uint8_t(x * 40), uint8_t(row * 60), 100, 255}))
                << x << ", " << row;
        }

    // Sixteen bytes more than its rows, as some encoders write.
    const std::optional<Picture> trailing = Picture::decode(seed("png", "grey_with_trailing_data.png"));
    ASSERT_TRUE(trailing);
    EXPECT_EQ(trailing->pixel(1, 0)[0], 0x40);

    for (const char* name : {"grey_alpha.png", "palette.png", "reticle_lock.png", "save.png", "tiny.jpg"})
        EXPECT_TRUE(Picture::decode(seed("png", name))) << name;
}

TEST(SlowInputs, ATemplateOfAnUnknownNameIsRefusedQuicklyWithANearNameOnlyForAMistyping)
{
    for (const char* name : {"mistyped_templates.yaml", "unknown_template_of_240_letters.yaml",
                             "unknown_template_of_170_letters.yaml", "unknown_template_of_170_letters_too.yaml"}) {
        // A world each, since a mistake in a template is told once a world.
        TestWorld world;
        const std::vector<uint8_t> file = seed("scene", name);
        expectQuick(name, [&] { Assets::build(std::string(file.begin(), file.end())); });
        EXPECT_THAT(world.takeFaults(), Contains(HasSubstr("unknown asset"))) << name;
    }

    TestWorld world;
    // Before its bound, a name of this length took seconds in the release build.
    expectQuick("a long name", [&] { Assets::build("extends: " + std::string(20'000, 'q')); });
    const std::vector<std::string> faults = world.takeFaults();
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_TRUE(faults[0].find("unknown asset") != std::string::npos &&
                faults[0].find("did you mean") == std::string::npos)
        << faults[0].substr(0, 100);

    Assets::build("extends: city/passer_ry");
    EXPECT_THAT(world.takeFaults(), ElementsAre(HasSubstr("did you mean 'templates/city/passer_by.yaml'?")));
}

TEST(SlowInputs, TheNearestNameIsTheFirstOfTheLeastDistance)
{
    struct Case {
        std::string unknown;
        std::vector<std::string> known;
        std::string suggested;
    };
    const Case cases[] = {
        {"abc", {"abcdefgh", "abd", "ab"}, "abd"},
        {"abc", {"xyz", "abcd", "abc"}, "abcd"},
        {"Crowd", {"clouds", "crowds"}, "crowds"},
        {"abcdefgh", {"ab", "abcdefgX"}, "abcdefgX"},
        {"abcd", {"ab"}, "ab"},
        {"abcde", {"ab"}, ""},
        {"x", {}, ""},
    };
    for (const Case& each : cases)
        EXPECT_EQ(Strings::suggestion(each.unknown, each.known),
                  each.suggested.empty() ? "" : fmt::format("; did you mean '{}'?", each.suggested))
            << each.unknown;
}

TEST(SlowInputs, AModelWhoseTextIsNoJsonIsRefusedQuickly)
{
    TestWorld world;
    const std::vector<uint8_t> file = seed("gltf", "comma_before_a_brace.glb");
    expectQuick("comma_before_a_brace.glb", [&] {
        EXPECT_THROW((void)ModelData::readGltf(file, "/nonexistent-torvane-test-folder"), std::exception);
    });
}

}
}
