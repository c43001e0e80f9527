/*
 * Exercises a screen that splits in two once its players are far enough apart, and a switch that
 * shows the mouse cursor through the pause menu. SplitBench sets up two players and their camera
 * rigs; place() moves the players and lets the world run, after which a test reads the split flag,
 * the divider, the second camera and the offsets given to the rigs. Tests that need exact
 * positions replace the players with bare transforms, since bodies could push each other away.
 */
#include "camera/effects/dynamicSplitScreenSystem.h"
#include "camera/effects/simpleShowHideMouseCursor.h"
#include "camera/rig/playerCamera.h"
#include "character/controller/playerController.h"
#include "support/testing.h"
#include "ui/menus/menuPause.h"

namespace Torvane {
namespace {

/// Two shipped players on a floor, and a split screen that watches them.
struct SplitBench {
    TestWorld world;
    Ref<playerCamera> rig1;
    Ref<playerCamera> rig2;
    Ref<dynamicSplitScreenSystem> split;

    SplitBench()
    {
        // The box is one unit high and lowered by half a unit, so its top lies at y = 0, where
        // most tests place the players.
        const Ref<SceneObject> floor = world.build("components: {BoxCollider: {}}");
        floor->transform()->setPosition({0, -0.5f, 0});
        floor->transform()->setLocalScale({200, 1, 200});
        rig1 = world.spawn<playerCamera>("player/player");
        rig2 = world.spawn<playerCamera>("player/player", {3, 0, 0});
        split = world.build<dynamicSplitScreenSystem>(
            "{components: {dynamicSplitScreenSystem: {}}, children: {Splitter: {components: {MeshRenderer: {}}}}}");
        split->splitter = findObject("Splitter");
        // The divider starts hidden, so one seen later was shown by the split itself.
        split->splitter->setActive(false);
        split->setDynamicSplitScreenActiveState(true, rig1->playerControllerGameObject,
                                                rig2->playerControllerGameObject, false);
        world.step();
    }

    // Works through the player transforms held by the split, so it needs the activation done in
    // the constructor and follows any marks a test puts in their place. The three steps are part
    // of the expected numbers: the 2.5D height test counts on exactly that many.
    void place(Vec3 first, Vec3 second)
    {
        split->player1->setPosition(first);
        split->player2->setPosition(second);
        world.step(3);
    }

    // The offset is added to where the rig stands, which gives the point its view is centred on,
    // split or not.
    Vec3 followed(const Ref<playerCamera>& rig) const
    {
        return rig->transform()->position() + rig->extraPositionOffset;
    }
};

TEST(DynamicSplitScreen, SplitsBeyondItsDistanceWithEachViewShiftedTowardTheOther)
{
    SplitBench bench;
    EXPECT_TRUE(bench.world.logged("Setting dynamic split camera state as True"));
    EXPECT_EQ(bench.split->camera2, bench.rig2->getMainCamera());

    // Players 5 apart still share one view, while 12 apart, as below, is beyond the limit.
    bench.place({0, 0, 0}, {5, 0, 0});
    EXPECT_FALSE(bench.split->maxDistanceReached);
    EXPECT_FALSE(bench.split->splitter->activeSelf());

    bench.place({0, 0, 0}, {12, 0, 0});
    EXPECT_TRUE(bench.split->maxDistanceReached);
    EXPECT_TRUE(bench.split->splitter->activeSelf());
    EXPECT_TRUE(bench.split->camera2->enabled());
    // The players stand at x = 0 and x = 12, and each view moves 2.5 toward the other player: 0 +
    // 2.5 = 2.5 and 12 - 2.5 = 9.5.
    EXPECT_LT(Vec3::distance(bench.followed(bench.rig1), {2.5f, 0, 0}), 1e-3f);
    EXPECT_LT(Vec3::distance(bench.followed(bench.rig2), {9.5f, 0, 0}), 1e-3f);

    // Coming together undoes the whole split: the divider, the second camera and the offset go,
    // and the first rig follows both players again.
    bench.place({0, 0, 0}, {2, 0, 0});
    EXPECT_FALSE(bench.split->maxDistanceReached);
    EXPECT_FALSE(bench.split->splitter->activeSelf());
    EXPECT_FALSE(bench.split->camera2->enabled());
    EXPECT_EQ(bench.rig1->extraPositionOffset, Vec3::zero);
    EXPECT_TRUE(bench.rig1->followingMultipleTargets);
}

TEST(DynamicSplitScreen, SwitchedOffWhileSplitItLeavesTheViewsAsTheyAre)
{
    SplitBench bench;
    bench.place({0, 0, 0}, {12, 0, 0});
    bench.split->setDynamicSplitScreenActiveState(false);
    // At a distance of 1 an active split would join the views again. Nothing watches the distance
    // now, so the flag keeps its last value.
    bench.place({0, 0, 0}, {1, 0, 0});
    EXPECT_TRUE(bench.split->maxDistanceReached);
    EXPECT_FALSE(bench.rig1->followingMultipleTargets);
}

TEST(DynamicSplitScreen, TheDividerAngleFollowsTheViewsRule)
{
    SplitBench bench;
    bench.split->using2_5dView = true;
    bench.split->movingOnXAxis = true;
    // The first player has the smaller x and so counts as the left one, which gives a divider
    // angle of -90.
    bench.place({0, 0, 0}, {10, 0, 0});
    EXPECT_TRUE(bench.split->player1OnLeftSide);
    EXPECT_FLOAT_EQ(bench.split->currentScreenRotation, -90);

    bench.split->using2_5dView = false;
    bench.split->usingTopDownView = true;
    // Seen from above, players apart only along z give an angle of 0.
    bench.place({0, 0, 0}, {0, 0, -10});
    EXPECT_NEAR(bench.split->currentScreenRotation, 0, 1e-3f);
}

TEST(DynamicSplitScreen, PlayersInOnePlaceGiveNoBrokenAngle)
{
    // Every view rule divides by the players' distance, and the 2.5D height offset by its own distance.
    for (const bool topDown : {true, false}) {
        SCOPED_TRACE(topDown);
        SplitBench bench;
        bench.split->usingTopDownView = topDown;
        bench.split->using2_5dView = !topDown;
        bench.split->movingOnXAxis = true;
        // The distance between the players is 0 here, and a limit of -1 makes even that count as
        // too far, so the split code runs.
        bench.split->splitDistance = -1;
        bench.split->horizontaAxisOffset2_5d = 2;
        // Marks that no body pushes apart.
        bench.split->player1 = createObject("First Mark")->transform();
        bench.split->player2 = createObject("Second Mark")->transform();
        bench.place({4, 0, 4}, {4, 0, 4});
        EXPECT_EQ(bench.split->currentScreenRotation, 0);
        EXPECT_TRUE(bench.split->maxDistanceReached);
        // A NaN spreads to whatever is computed from it, so the offset, the divider's rotation and
        // the rig are each checked as well as the angle.
        EXPECT_FALSE(Math::isNaN(bench.split->currentExtraPositionOffset1.y));
        EXPECT_FALSE(Math::isNaN(bench.split->splitter->transform()->localRotation().w));
        EXPECT_FALSE(Math::isNaN(bench.rig1->extraPositionOffset.x));
    }
}

TEST(DynamicSplitScreen, InA2_5dViewAlongXTheViewsPartInHeightByTheHorizontalDistance)
{
    // k = offset x (1 - clamp01((x1 - x2) / fade distance)); level players both take k eased by 3 steps' worth,
    // otherwise the first view goes down when he is on the left and not lower, or on the right and lower.
    struct Case {
        float fadeDistance;
        Vec3 first, second;
        float firstHeight, secondHeight;
        // Says whether the height is expected to be eased over the steps, or to have its full
        // value at once.
        bool level;
    };
    // In the second case (8 - 0) / 10 = 0.8, so k = 2 x 0.2 = 0.4. In the fourth 6 / 10 = 0.6
    // gives k = 0.8, and the first player, on the right and higher, goes up by it. A negative
    // difference is clamped to 0 and leaves the whole offset of 2.
    const Case cases[] = {
        {10, {0, 0, 0}, {6, 0, 0}, 2, 2, true},
        {10, {8, 0, 0}, {0, 0, 0}, 0.4f, 0.4f, true},
        {10, {0, 2, 0}, {6, 0, 0}, -2, 2, false},
        {10, {6, 2, 0}, {0, 0, 0}, 0.8f, -0.8f, false},
        // A first player lower by any amount counts as level: the difference is signed.
        {10, {0, 0, 0}, {6, 2, 0}, 2, 2, true},
        // With no fade distance the ratio runs off to its limit: all of k behind the other player, none ahead.
        {0, {0, 2, 0}, {6, 0, 0}, -2, 2, false},
        {0, {6, 2, 0}, {0, 0, 0}, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.fadeDistance << " " << c.first.x << "," << c.first.y << " " << c.second.x);
        // A new bench for each case keeps the eased height of one from carrying over into the
        // next.
        SplitBench bench;
        bench.split->using2_5dView = true;
        bench.split->movingOnXAxis = true;
        bench.split->horizontaAxisOffset2_5d = 2;
        bench.split->minHorizontalAxisDistanceToOffset2_5d = c.fadeDistance;
        bench.split->player1 = createObject("First Mark")->transform();
        bench.split->player2 = createObject("Second Mark")->transform();
        bench.place(c.first, c.second);
        ASSERT_TRUE(bench.split->maxDistanceReached);
        // With a physics step of 0.02 this is 1 - 0.06 = 0.94, so a level height of 2 is expected
        // as 1.88.
        const float eased = c.level ? 1 - Math::min(1.f, 3 * Time::physicsStep()) : 1;
        EXPECT_NEAR(bench.split->currentExtraPositionOffset1.y, c.firstHeight * eased, 1e-4f);
        EXPECT_NEAR(bench.split->currentExtraPositionOffset2.y, c.secondHeight * eased, 1e-4f);
    }
}

TEST(MouseCursorSwitch, ShowsAndHidesTheCursorThroughThePauseMenuOnce)
{
    TestWorld world;
    const auto pause = world.spawn<menuPause>("player/player");
    const auto cursorSwitch = world.add<simpleShowHideMouseCursor>();
    world.step();

    // Without a pause menu nothing changes.
    cursorSwitch->showMouseCursor();
    // The flag stays off too, so it cannot claim a cursor that no menu has shown.
    EXPECT_FALSE(cursorSwitch->showMouseCursorActive);

    cursorSwitch->pauseManager = pause;
    cursorSwitch->showMouseCursor();
    EXPECT_TRUE(cursorSwitch->showMouseCursorActive);
    EXPECT_TRUE(pause->usingDevice);
    EXPECT_TRUE(pause->playerControllerManager->usingSubMenu);

    cursorSwitch->hideMouseCursor();
    EXPECT_FALSE(pause->usingDevice);
    EXPECT_FALSE(pause->playerControllerManager->usingSubMenu);
    // Shown once more, so that the hide call ignored below has a visible cursor to leave alone.
    cursorSwitch->showMouseCursor();

    cursorSwitch->showOrHideMouseCursorEnabled = false;
    cursorSwitch->hideMouseCursor();
    EXPECT_TRUE(cursorSwitch->showMouseCursorActive);
}

}
}
