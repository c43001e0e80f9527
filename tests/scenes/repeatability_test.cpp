/*
 * Plays the same place twice from one seed and the same input, and expects both runs to end alike.
 * Each run builds its own TestWorld, plays it and writes the world out as text, one line per
 * object and a last one for the random generator. The first test scripts its input and compares
 * only that text; the Repeatability tests use the soak's random player and also compare the last
 * picture pixel by pixel.
 */
#include "platform/rendering/Display.h"
#include "soak/soak.h"
#include "support/testing.h"

namespace Torvane {
namespace {

// Writes a node's line before its children's, depth first, so a changed order of siblings shows as
// a difference too. The {:a} format prints floats in hexadecimal, which loses no bits to rounding.
void describe(const Transform& node, std::string& state)
{
    const Vec3 place = node.position();
    const Quat turn = node.rotation();
    state += fmt::format("{} {:d} {:a} {:a} {:a} {:a} {:a} {:a} {:a}\n", node.object()->name(),
                         node.object()->activeInHierarchy(), place.x, place.y, place.z, turn.x, turn.y, turn.z, turn.w);
    for (const Ref<Transform>& child : node.children()) describe(*child, state);
}

std::string describeWorld()
{
    std::string state;
    for (const Ref<SceneObject>& root : rootObjects()) describe(*root->transform(), state);
    // Drawing the next random number shows whether both runs have left the generator in the same
    // state, even where every pose agrees.
    state += fmt::format("random {:a}\n", Random::value());
    return state;
}

/// Plays "Training Ground" for a few seconds and gives the pose of every object at the end, bit for bit.
std::string playTrainingGround(uint64_t seed)
{
    TestWorld world(seed);
    TestUser user(world);
    world.loadScene("Training Ground");
    world.run(0.6s);

    user.keyDown(KeyCode::W);
    user.keyDown(KeyCode::LeftShift);
    for (int frame = 0; frame < 20; ++frame) user.moveMouseBy({12, -3});
    user.press(KeyCode::Space);
    world.run(1s);
    user.keyUp(KeyCode::LeftShift);
    user.press(KeyCode::C);
    world.run(1s);
    user.keyUp(KeyCode::W);
    world.run(3s);
    return describeWorld();
}

TEST(TrainingGround, TheSameSeedAndInputGiveTheSameRunTwice)
{
    const std::string first = playTrainingGround(7);
    const std::string second = playTrainingGround(7);
    // Two nearly empty worlds would also be equal, so the text must first prove long enough.
    EXPECT_GT(std::count(first.begin(), first.end(), '\n'), 1000);
    EXPECT_EQ(first, second);
}

/// Every object's pose at the end of a run, and its last picture.
struct Run {
    std::string poses;
    Picture picture;
};

/// Plays the place afresh with the soak's random input from the seed, worker threads and all.
Run play(const soak::Place& place, uint64_t seed)
{
    constexpr int frames = 150;
    TestWorld world(seed);
    soak::start(world, place);
    soak::RandomPlayer player(world, seed);
    for (int frame = 0; frame < frames; ++frame) player.playFrame();
    return {.poses = describeWorld(), .picture = Display::capture()};
}

/// The first line in which the two differ, or nothing.
std::string firstDifference(const std::string& first, const std::string& second)
{
    const List<std::string> a = Strings::split(first, '\n');
    const List<std::string> b = Strings::split(second, '\n');
    // Runs to the longer list's end, so a line that only one text has is paired with "(nothing)"
    // and reported.
    for (int line = 0; line < std::max(a.size(), b.size()); ++line) {
        const std::string left = a.hasIndex(line) ? a[line] : "(nothing)";
        const std::string right = b.hasIndex(line) ? b[line] : "(nothing)";
        if (left != right) return fmt::format("line {}:\n  {}\n  {}", line + 1, left, right);
    }
    return {};
}

int differentPixels(const Picture& first, const Picture& second)
{
    // Pictures of unequal size count as wholly different; returning here also keeps the loop below
    // from reading past the end of a smaller second picture.
    if (first.width != second.width || first.height != second.height) return first.width * first.height;
    int count = 0;
    for (size_t pixel = 0; pixel < first.bytes.size(); pixel += Picture::bytesPerPixel)
        count += !std::equal(&first.bytes[pixel], &first.bytes[pixel] + Picture::bytesPerPixel, &second.bytes[pixel]);
    return count;
}

void expectRepeats(const soak::Place& place)
{
    constexpr uint64_t seed = 11;
    const Run first = play(place, seed);
    const Run second = play(place, seed);
    EXPECT_GT(std::count(first.poses.begin(), first.poses.end(), '\n'), 100) << place.name;
    EXPECT_EQ(firstDifference(first.poses, second.poses), "") << place.name;
    EXPECT_GT(first.picture.width, 0) << place.name;
    EXPECT_EQ(differentPixels(first.picture, second.picture), 0) << place.name;
}

TEST(Repeatability, EveryLevelOfTheCampaignPlaysAndDrawsTheSameTwiceFromOneSeedAndInput)
{
    List<soak::Place> levels;
    {
        // The block ends this world before expectRepeats builds its own.
        TestWorld world;
        levels = soak::campaignLevels(world);
    }
    ASSERT_FALSE(levels.empty());
    for (const soak::Place& level : levels) expectRepeats(level);
}

TEST(Repeatability, TheTrainingGroundTheQuietYardAndTheCrowdPlayAndDrawTheSameTwiceFromOneSeedAndInput)
{
    for (const std::string_view scene : {"Training Ground", "Quiet Yard", "Crowd"})
        expectRepeats({.name = std::string(scene), .scene = std::string(scene)});
}

}
}
