// The stations for scripted actions and camera zones, played by keyboard.
#include "camera/rig/playerCamera.h"
#include "camera/shake/headBob.h"
#include "character/actions/playerActionSystem.h"
#include "character/ragdoll/ragdollActivator.h"
#include "support/PlaySession.h"
#include "support/testing.h"

namespace Torvane {

namespace {

// Plays scripted actions and camera zones through simulated key presses and checks what they do to
// the player, the camera rig and the HUD. A test places the player with goTo, then holds or
// presses keys while the world advances, and reads the outcome from the player, the rig or the
// view. Waits on a condition go through runUntil with a time limit, and positions are compared
// with tolerances, because the whole suite repeats at several frame rates.
constexpr int actionsLot = 3;
constexpr int zonesLot = 4;

class PlayActions : public testing::TestWithParam<int>, public PlaySession {
protected:
    PlayActions() : PlaySession(GetParam()) {}

    bool acting() const { return player->isActionActive(); }
    // Also true at once when no action is running, so a caller has to see acting() first for the
    // result to mean that an action ended.
    bool finishAction()
    {
        return world.runUntil([&] { return !acting(); }, 4s);
    }

    // The key is released on a timeout as well, so a failed wait leaves nothing held, and it is
    // already up when the caller checks the result.
    bool runInto(const std::function<bool()>& condition, KeyCode key = KeyCode::W)
    {
        user.keyDown(key);
        const bool reached = world.runUntil(condition, 8s);
        user.keyUp(key);
        return reached;
    }

    // Initialized after the PlaySession base, which supplies player, and before view, which is
    // read from it; keep this order.
    Ref<playerCamera> rig = player->playerCameraManager.as<playerCamera>();
    Ref<Transform> view = rig->getMainCamera()->transform();
};

TEST_P(PlayActions, VaultsTheWallAndClimbsTheBox)
{
    goTo(actionsLot, {0.6f, 0, -8});
    ASSERT_TRUE(runInto([&] { return acting(); }));
    world.run(0.4s);
    ASSERT_TRUE(finishAction());
    EXPECT_LT(Vec3::distance(position(), {0.6f, 0, -2.9f}), 0.3f) << toText(position());

    // No goTo in between: the climb starts from where the vault ended, near z = -2.9.
    ASSERT_TRUE(runInto([&] { return acting(); }));
    world.run(0.7s);
    ASSERT_TRUE(finishAction());
    world.run(0.5s);
    EXPECT_LT(Vec3::distance(position(), {0.6f, 1, 3.15f}), 0.3f) << toText(position());
    EXPECT_TRUE(player->isPlayerOnGround());
}

TEST_P(PlayActions, SitsUntilTheNextPressAndPressesTheButton)
{
    goTo(actionsLot, {-6.5f, 0, -3});
    user.hold(KeyCode::W, 0.9s);
    // The second round shows that he can sit down again from where standing up left him.
    for (int sitting = 0; sitting < 2; ++sitting) {
        user.press(KeyCode::E);
        // Three seconds of forward must neither end the action nor move him over 0.1 from the
        // seat.
        user.hold(KeyCode::W, 3s);
        EXPECT_TRUE(acting());
        EXPECT_LT(Vec3::distance(position(), {-6.5f, 0, -0.47f}), 0.1f) << toText(position());

        user.press(KeyCode::E);
        ASSERT_TRUE(finishAction());
        world.run(0.3s);
    }

    goTo(actionsLot, {6.3f, 0, -3});
    user.hold(KeyCode::W, 0.7s);
    user.press(KeyCode::E);
    // Awaited before finishAction, which would also pass if the press had started nothing.
    EXPECT_TRUE(world.runUntil([&] { return player->headBobManager->isExternalShakingActive(); }, 2s));
    EXPECT_TRUE(finishAction());
}

TEST_P(PlayActions, FirstPersonBobsAndIsLeftForAVault)
{
    goTo(actionsLot, {0, 0, -11});
    user.press(KeyCode::V);
    world.run(1s);
    ASSERT_TRUE(rig->isFirstPersonActive());
    // The local height leaves out the walk itself, so only movement relative to the view's parent
    // counts.
    EXPECT_TRUE(runInto([&] { return view->localPosition().y > 0.005f; }));

    ASSERT_TRUE(runInto([&] { return acting(); }));
    EXPECT_FALSE(rig->isFirstPersonActive());
    ASSERT_TRUE(finishAction());
    EXPECT_TRUE(rig->isFirstPersonActive());
    EXPECT_NEAR(position().z, -2.9f, 0.3f);
}

TEST_P(PlayActions, AKnockDownEndsTheAction)
{
    goTo(actionsLot, {-6.5f, 0, -1});
    user.press(KeyCode::E);
    world.run(3s);
    // Still seated after three seconds, so the push is what ends the action.
    ASSERT_TRUE(acting());

    player->getComponent<ragdollActivator>()->pushFullCharacter(Vec3::right);
    world.run(0.3s);
    EXPECT_FALSE(acting());
    EXPECT_FALSE(player->canMove);
    EXPECT_TRUE(world.runUntil([&] { return player->canMove; }));
}

TEST_P(PlayActions, WavesWithoutStopping)
{
    goTo(actionsLot, {6.5f, 0, -9.5f});
    ASSERT_TRUE(runInto([&] { return position().z > -5; }));
    // Read after walking from z = -9.5 past -5, so the action did not hold him in place.
    EXPECT_EQ(player->getCurrentActionName(), "Wave");
}

TEST_P(PlayActions, ZonesLockTheCameraAndGiveItBack)
{
    goTo(zonesLot, {-7, 0, -9});
    ASSERT_TRUE(runInto([&] { return position().z > -5; }));
    world.run(1s);
    EXPECT_FALSE(rig->isCameraTypeFree());
    EXPECT_NEAR(view->position().y, 4, 0.05f);

    goTo(zonesLot, {-7, 0, 1.7f});
    world.run(1s);
    EXPECT_TRUE(rig->isCameraTypeFree());

    ASSERT_TRUE(runInto([&] { return position().z > 4.5f; }));
    world.run(1s);
    EXPECT_TRUE(rig->isTopdownViewEnabled());
    // For a unit vector this means looking down more than about 64 degrees.
    EXPECT_LT(view->forward().y, -0.9f);
    EXPECT_TRUE(runInto([&] { return rig->isCameraTypeFree(); }, KeyCode::S));
}

TEST_P(PlayActions, TheSideViewKeepsThePlayerOnItsLine)
{
    goTo(zonesLot, {9.4f, 0, -10});
    ASSERT_TRUE(runInto([&] { return rig->is2_5ViewActive(); }));
    world.run(1.5s);
    EXPECT_NEAR(view->position().x, findObject("Side View")->transform()->position().x + 5, 0.1f) << "at the limit";

    ASSERT_TRUE(runInto([&] { return position().z > -4; }, KeyCode::A)) << toText(position());
    user.hold(KeyCode::W, 0.5s);
    // He entered at x = 9.4 and forward was held for half a second, yet he stays at 9.
    EXPECT_NEAR(position().x, 9, 0.05f);

    ASSERT_TRUE(runInto([&] { return rig->isCameraTypeFree(); }, KeyCode::D));
    world.run(0.5s);
    user.keyDown(KeyCode::S);
    EXPECT_GT(measureSpeed(), 2);
    EXPECT_LT(position().x, 8) << "no longer on the line";
}

TEST_P(PlayActions, TheTourTakesTheCameraAndReturnsIt)
{
    // Taken before the tour starts, to compare with the parent afterwards.
    const Ref<Transform> home = view->parent();
    goTo(zonesLot, {0, 0, 5});
    ASSERT_TRUE(runInto([&] { return !player->canMove; }));
    user.hold(KeyCode::W, 2.5s);
    EXPECT_GT(view->position().y, 4);
    EXPECT_LT(position().z, 9);

    ASSERT_TRUE(world.runUntil([&] { return player->canMove; }));
    EXPECT_EQ(view->parent(), home);
    EXPECT_LT(view->localPosition().length(), 0.05f);
}

// The tour puts the whole HUD away while it flies, the energy bar with the rest, which once stayed alone at the top of
// the screen, and brings it back with the controls.
TEST_P(PlayActions, TheTourPutsTheWholeHudAwayAndBringsItBack)
{
    // Inactive objects are included so that a hidden one is still found, and a hidden parent
    // counts as hidden too.
    const auto shown = [](std::string_view path) { return findObject(path, Inactive::include)->activeInHierarchy(); };
    ASSERT_TRUE(shown("HUD/Player HUD"));
    ASSERT_TRUE(shown("HUD/Secondary HUD/Energy Bar"));
    goTo(zonesLot, {0, 0, 5});
    ASSERT_TRUE(runInto([&] { return !player->canMove; }));
    world.run(1s);
    EXPECT_FALSE(shown("HUD/Player HUD"));
    EXPECT_FALSE(shown("HUD/Secondary HUD/Energy Bar")) << "the energy bar stayed";

    ASSERT_TRUE(world.runUntil([&] { return player->canMove; }));
    EXPECT_TRUE(shown("HUD/Player HUD"));
    EXPECT_TRUE(shown("HUD/Secondary HUD/Energy Bar"));
}

// Each value reaches PlaySession through GetParam(); nine tests at three rates make 27 cases.
INSTANTIATE_TEST_SUITE_P(FrameRates, PlayActions, testing::Values(30, 60, 144));

}

}
