#include "support/testing.h"

namespace Torvane {
namespace {

void describe(const Transform& node, std::string& state)
{
    const Vec3 place = node.position();
    const Quat turn = node.rotation();
    state += fmt::format("{} {:d} {:a} {:a} {:a} {:a} {:a} {:a} {:a}\n", node.object()->name(),
                         node.object()->activeInHierarchy(), place.x, place.y, place.z, turn.x, turn.y, turn.z, turn.w);
    for (const Ref<Transform>& child : node.children()) describe(*child, state);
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

    std::string state;
    for (const Ref<SceneObject>& root : rootObjects()) describe(*root->transform(), state);
    state += fmt::format("random {:a}\n", Random::value());
    return state;
}

TEST(TrainingGround, TheSameSeedAndInputGiveTheSameRunTwice)
{
    const std::string first = playTrainingGround(7);
    const std::string second = playTrainingGround(7);
    EXPECT_GT(std::count(first.begin(), first.end(), '\n'), 1000);
    EXPECT_EQ(first, second);
}

}
}
