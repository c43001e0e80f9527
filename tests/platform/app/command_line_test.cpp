/*
 * Drives the program end to end through runGame, giving it argument lists and judging its exit
 * code and the text on two string streams. Each test gets a fresh temporary folder, which serves
 * as the data folder and as the place for scripts and screenshots, and is removed afterwards. A
 * test writes its script first if it needs one, calls run, and then reads the streams, which hold
 * the latest run alone.
 */
#include "support/testing.h"

#include "platform/app/runGame.h"
#include "platform/rendering/Picture.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace Torvane {
namespace {

using testing::HasSubstr;

/// Runs the whole program, which makes a world of its own.
class CommandLineTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(mkdtemp(folder.data())); }
    void TearDown() override { std::filesystem::remove_all(folder); }

    // The pointers in argv borrow from the arguments and the folder, both of which outlive the
    // call.
    int run(const std::vector<std::string>& arguments)
    {
        std::vector<const char*> argv{"torvane", "--data", folder.c_str()};
        for (const std::string& argument : arguments) argv.push_back(argument.c_str());
        output.str("");
        errors.str("");
        return runGame(static_cast<int>(argv.size()), argv.data(), output, errors);
    }

    std::string writeScript(const std::string& text)
    {
        // The unnamed stream closes at the end of this statement, so the text is written out
        // before the path is returned. A second call overwrites the first script.
        std::ofstream(folder + "/script.txt") << text;
        return folder + "/script.txt";
    }

    std::string folder = std::filesystem::temp_directory_path() / "torvane-run-XXXXXX";
    std::ostringstream output;
    std::ostringstream errors;
};

TEST_F(CommandLineTest, BadInputGivesOneMessageAndAFailure)
{
    // Three frames with the first three left out leave none to count, hence the error for
    // --stats-after 3.
    const std::pair<std::vector<std::string>, const char*> cases[] = {
        {{"--fullscreen"}, "--fullscreen"},
        {{"--frames", "0"}, "--frames: '0'"},
        {{"--frames", "99999999999"}, "--frames"},
        {{"--seed", "-4"}, "--seed"},
        {{"--size", "640"}, "1280x720"},
        {{"--size", "100000x10"}, "1280x720"},
        {{"--pref", "LevelUnlock"}, "KEY=VALUE"},
        {{"--headless"}, "--frames or --script"},
        {{"--headless", "--frames", "3", "--stats", "--stats-after", "3"}, "no frame would be counted"},
        {{"--headless", "--frames", "3", "--stats-after", "1"}, "--stats-after requires --stats"},
        {{"--headless", "--frames", "3", "--stats", "--stats-after", "-1"}, "--stats-after: '-1'"},
        {{"--scene", "Trainig Ground"}, "did you mean 'Training Ground'"},
        {{"--script", folder}, "cannot read"},
        {{"--script", writeScript("wait 1\njump")}, "script.txt:2:"},
        {{"--headless", "--frames", "1", "--size", "32x32", "--screenshot", folder + "/no/shot.png"}, "no/shot.png"},
    };
    for (const auto& [arguments, message] : cases) {
        EXPECT_NE(run(arguments), 0) << message;
        EXPECT_THAT(errors.str(), HasSubstr(message));
        EXPECT_EQ(std::ranges::count(errors.str(), '\n'), 1) << errors.str();
    }
}

TEST_F(CommandLineTest, AHeadlessRunSavesItsLastFrameAndReportsItsFigures)
{
    const std::string shot = folder + "/shot.png";
    ASSERT_EQ(run({"--headless", "--frames", "3", "--size", "96x64", "--screenshot", shot, "--stats"}), 0);
    EXPECT_THAT(output.str(), testing::StartsWith("frames 3\nfaults 0\n"));
    // MatchesRegex must match the whole text, so one stray line fails it.
    EXPECT_THAT(output.str(), testing::MatchesRegex("([a-z0-9_]+ [0-9.]+\n)+"));

    std::ifstream file(shot, std::ios::binary);
    const auto picture = Picture::decode(std::vector<uint8_t>(std::istreambuf_iterator<char>(file), {}));
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width, 96);
    EXPECT_EQ(picture->height, 64);
}

TEST_F(CommandLineTest, TheFiguresCanLeaveOutTheFirstFrames)
{
    // Five frames less the first three leave the two expected below.
    ASSERT_EQ(run({"--headless", "--frames", "5", "--size", "32x32", "--stats", "--stats-after", "3"}), 0);
    EXPECT_THAT(output.str(), testing::StartsWith("frames 2\nfaults 0\n"));
}

TEST_F(CommandLineTest, AHeadlessRunEndsWithItsScript)
{
    // No --frames is given: the script's 0.25 seconds set the length, which at 60 frames a second
    // makes 15 frames.
    ASSERT_EQ(run({"--headless", "--script", writeScript("wait 0.25"), "--size", "32x32", "--stats"}), 0);
    EXPECT_THAT(output.str(), testing::StartsWith("frames 15\n"));
}

}
}
