/*
 * Plays clips from a YAML file on a small object through ClipPlayer and checks the pose, fields
 * and calls that result. The fixture registers the file before it builds the object, whose clip
 * list refers to it. World steps are frames of a sixtieth of a second, so 15 of them are 0.25 s.
 */
#include "platform/animation/animationProbes.h"
#include "platform/assets/loading.h"
#include "support/testing.h"

namespace Torvane {
namespace {

class ClipPlayback : public testing::Test {
protected:
    ClipPlayback()
    {
        Assets::addFile("clips/gate.yaml", R"(
open:
  tracks: {Leaf:position: {0: 0, 1: [4, 0, 0]}}
  events: [{time: 1, call: note, argument: open}]
jam: {wrap: loop, length: 1, tracks: {Leaf:position: {0: [-4, 0, 0]}}}
alarm:
  wrap: pingPong
  tracks:
    Leaf:rotation: {0: 0, 1: [0, 360, 0]}
    Leaf:active: {0: true, 0.5: false}
    CallJournal.level: {0: 0, 1: 8}
    CallJournal.tint.g: {0: 0, 1: 1}
)");
        player = world.build<ClipPlayer>(R"(
            components:
              ClipPlayer: {clips: [clips/gate#open, clips/gate#jam, clips/gate#alarm]}
              CallJournal: {}
            children: {Leaf: {}})");
        leaf = player->transform()->find("Leaf");
        journal = player->getComponent<CallJournal>();
    }

    TestWorld world;
    Ref<ClipPlayer> player;
    Ref<Transform> leaf;
    Ref<CallJournal> journal;
};

TEST_F(ClipPlayback, StopsExactlyAtEitherEnd)
{
    player->play();
    world.run(1.1s);
    EXPECT_FALSE(player->isPlaying());
    EXPECT_FLOAT_EQ(leaf->localPosition().x, 4);
    EXPECT_EQ(journal->calls.size(), 1);

    ClipState& open = player->state("open");
    open.speed = -2;
    // A negative speed runs towards 0, so playback has to begin at the end. After 15 steps the
    // time is 1 - 0.25 * 2 = 0.5, which puts x at 2.
    open.time = open.length();
    player->play("open");
    world.step(15);
    EXPECT_NEAR(leaf->localPosition().x, 2, 1e-3);

    world.run(0.3s);
    EXPECT_FALSE(player->isPlaying("open"));
    EXPECT_FLOAT_EQ(leaf->localPosition().x, 0);
}

TEST_F(ClipPlayback, CrossFadeHandsOverFromOneClipToTheNext)
{
    // Speed 0 holds this clip at x = 0, so the fade alone moves the leaf: 0.25 s of 0.5 s gives
    // half of -4.
    player->state("open").speed = 0;
    player->play("open");
    player->crossFade("jam", 0.5f);
    world.step(15);
    EXPECT_NEAR(leaf->localPosition().x, -2, 0.01);

    world.run(2s);
    EXPECT_FALSE(player->isPlaying("open"));
    EXPECT_TRUE(player->isPlaying("jam"));
    EXPECT_FLOAT_EQ(leaf->localPosition().x, -4);
}

TEST_F(ClipPlayback, MovesFieldsFlagsAndWholeTurnsThereAndBack)
{
    player->play("alarm");
    world.step(45);
    EXPECT_FALSE(leaf->object()->activeSelf());

    // After 105 steps 1.75 s have passed, and the way back has reached 2 - 1.75 = 0.25: a quarter
    // of 360 degrees, of 8 and of 1.
    world.step(60);
    EXPECT_TRUE(leaf->object()->activeSelf());
    EXPECT_TRUE(isNear(leaf->localRotation(), Quat::euler(0, 90, 0)));
    EXPECT_NEAR(journal->level, 2, 1e-3);
    EXPECT_NEAR(journal->tint.g, 0.25, 1e-3);
}

TEST_F(ClipPlayback, UnknownClipIsNamedAndChangesNothing)
{
    player->play("jam");
    EXPECT_FALSE(player->play("opn"));
    EXPECT_TRUE(player->isPlaying("jam"));
    EXPECT_TRUE(world.logged("did you mean 'open'"));
}

}
}
