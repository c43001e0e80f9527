// The hook station behind Lot 10, played by the keyboard, a gamepad and a finger, in first and third person: pulled
// up to a ring, swung across the gap from the frame's ring and let go of mid-swing, and a crate pulled in.
#include "abilities/grappling_hook/grapplingHookEffect.h"
#include "abilities/grappling_hook/grapplingHookSystem.h"
#include "abilities/grappling_hook/grapplingHookTargetsSystem.h"
#include "abilities/grappling_hook/objectToAttractWithGrapplingHook.h"
#include "camera/rig/playerCamera.h"
#include "grab_gravity/grab/grabObjects.h"
#include "input/player/playerInputManager.h"
#include "platform/app/AllocationCounter.h"
#include "support/PlaySession.h"
#include "support/testing.h"

namespace Torvane {
namespace {

constexpr const char* station = "Hook Garden";

// In the station's frame: the platforms' tops are 3 m up, the south one over z -11 to -7 and the north one over z 0
// to 4; the frame's ring hangs 11.6 m up over the gap at z = -3.5, and the south post's ring 4.8 m up at z = -10.7.
constexpr float platformTop = 3;
constexpr Vec3 beforeTheSouthPlatform{-1, 0, -2};
constexpr Vec3 onTheSouthPlatform{-1, 3, -8};
constexpr Vec3 byTheCrates{-1, 0, 7};
constexpr float facingSouth = 180;
constexpr float facingWest = -90;

enum class View { third, first };

class HookStation : public testing::TestWithParam<View>, public PlaySession {
protected:
    HookStation()
    {
        hook = player->getComponent<grapplingHookSystem>();
        targets = player->getComponent<grapplingHookTargetsSystem>();
        if (GetParam() == View::first) {
            user.press(KeyCode::V);
            world.runUntil([&] { return player->isPlayerOnFirstPerson(); }, 3s);
        }
    }

    /// A ring of the station, or by a path from the root.
    Ref<Transform> ring(std::string_view path) const
    {
        if (path.starts_with("/")) return findObject(path)->transform();
        return findObject(std::string(station) + "/" + std::string(path))->transform();
    }

    /// Turns the view up until the ring is the marked one.
    bool lookAtRing(std::string_view path)
    {
        const Ref<Transform> wanted = ring(path);
        for (int step = 0; step < 40; ++step) {
            if (hook->currentGrapplingHookTarget == wanted) return true;
            user.moveMouseBy({0, 12});
            world.run(0.05s);
        }
        return hook->currentGrapplingHookTarget == wanted;
    }

    /// Throws a swing at the frame's ring from the south platform, the ring marked first.
    bool swingFromTheSouthPlatform()
    {
        goTo(station, onTheSouthPlatform);
        world.run(0.5s);
        if (!lookAtRing("Frame/Ring")) return false;
        user.press(KeyCode::F7);
        return hook->grapplingHookActive;
    }

    /// A picture of the present frame, named for the view, to look at.
    static void picture(std::string_view name)
    {
        TestUser::screenshot(fmt::format("hook_{}_{}.png", name, GetParam() == View::third ? "third" : "first"));
    }

    /// Aims the view's middle down at the crates from beside them and hooks one.
    bool hookACrate()
    {
        goTo(station, byTheCrates, facingWest);
        world.run(0.5s);
        for (int step = 0;
             step < 40 && !Physics::raycast(hook->mainCameraTransform->position(), hook->mainCameraTransform->forward(),
                                            hook->hit, 30, hook->layerToCheckSurfaces, Triggers::ignore);
             ++step) {
            user.moveMouseBy({0, -10});
            world.run(0.05s);
        }
        user.press(KeyCode::F6);
        return hook->grapplingHookActive && hook->attractingObjectActive;
    }

    Ref<grapplingHookSystem> hook;
    Ref<grapplingHookTargetsSystem> targets;
};

}

TEST_P(HookStation, HookPullsThePlayerUpToTheRingOnThePost)
{
    goTo(station, beforeTheSouthPlatform, facingSouth);
    world.run(0.5s);
    ASSERT_TRUE(lookAtRing("South Ring"));
    user.press(KeyCode::F6);
    EXPECT_TRUE(hook->grapplingHookActive);
    EXPECT_FALSE(hook->useSwingForcesActive);
    // Sprint, held, pulls him faster, and only while it is held.
    user.keyDown(KeyCode::LeftShift);
    world.step();
    EXPECT_TRUE(hook->increaseSpeedActive);
    user.keyUp(KeyCode::LeftShift);
    world.step();
    EXPECT_FALSE(hook->increaseSpeedActive);
    EXPECT_TRUE(world.runUntil([&] { return !hook->grapplingHookActive; }, 3s)) << "at " << toText(position());
    EXPECT_GT(position().y, platformTop - 0.5f) << "up by the ring";
    EXPECT_LT(position().z, -7);
}

TEST_P(HookStation, SwingCarriesThePlayerAcrossTheGapBelowTheFramesRing)
{
    ASSERT_TRUE(swingFromTheSouthPlatform());
    EXPECT_TRUE(hook->useSwingForcesActive);
    EXPECT_TRUE(hook->mainSwingRigidbody->object()->activeSelf());

    // Pushed on by the forward key, he swings out under the ring and past its low point.
    user.keyDown(KeyCode::W);
    float lowest = 100;
    const bool passed = world.runUntil(
        [&] {
            lowest = Math::min(lowest, position().y);
            return hook->swingPassCenterChecked || !hook->grapplingHookActive;
        },
        4s);
    user.keyUp(KeyCode::W);
    EXPECT_TRUE(passed);
    EXPECT_TRUE(hook->grapplingHookActive) << "still on the rope, at " << toText(position());
    EXPECT_GT(position().z, -6) << "out over the gap";
    EXPECT_GT(lowest, 0.3f) << "above the ground";

    // Pressed again, the key lets go: the swing body sleeps and the player falls on.
    user.press(KeyCode::F7);
    EXPECT_FALSE(hook->grapplingHookActive);
    EXPECT_FALSE(hook->mainSwingRigidbody->object()->activeSelf());
    EXPECT_FALSE(player->gravityForcePaused);
    EXPECT_TRUE(world.runUntil([&] { return player->isPlayerOnGround(); }, 4s));
}

TEST_P(HookStation, JumpLetsGoMidSwing)
{
    ASSERT_TRUE(swingFromTheSouthPlatform());
    user.hold(KeyCode::W, 0.6s);
    ASSERT_TRUE(hook->grapplingHookActive);
    user.press(KeyCode::Space);
    EXPECT_FALSE(hook->grapplingHookActive);
    EXPECT_FALSE(player->ignoreExternalActionsActiveState);
    // The body's animator plays in third person only.
    const Ref<Animator> animator = hook->mainAnimator;
    const auto tucking = [&] {
        return animator->nextStateInfo(0).isName("Double Jump") || animator->currentStateInfo(0).isName("Double Jump");
    };
    if (GetParam() == View::third) EXPECT_TRUE(world.runUntil(tucking, 0.5s)) << "the leap tucks as a second jump does";
    EXPECT_TRUE(world.runUntil([&] { return player->isPlayerOnGround(); }, 4s));
}

TEST_P(HookStation, AHookedCrateComesToThePlayerAndStopsShortOfHim)
{
    ASSERT_TRUE(hookACrate());
    const Ref<objectToAttractWithGrapplingHook> attractable = hook->currentobjectToAttractWithGrapplingHook;
    EXPECT_TRUE(attractable->attractingObjectActive);
    world.run(0.2s);
    picture("crate");
    const Vec3 start = player->playerTransform->position();
    EXPECT_TRUE(world.runUntil([&] { return !hook->grapplingHookActive; }, 3s));
    EXPECT_LT(Vec3::distance(player->playerTransform->position(), start), 0.3f) << "the player stayed";
    EXPECT_FALSE(hook->attractingObjectActive);
}

TEST_P(HookStation, TheGamepadsRightTriggerSwingsAndItsALeapsOff)
{
    goTo(station, onTheSouthPlatform);
    world.run(0.5s);
    ASSERT_TRUE(lookAtRing("Frame/Ring"));
    user.plugInGamepad();
    world.run(0.6s);
    user.moveAxis(GamepadAxis::RightTrigger, 1);
    world.run(0.1s);
    user.moveAxis(GamepadAxis::RightTrigger, 0);
    world.run(0.5s);
    ASSERT_TRUE(hook->grapplingHookActive);
    EXPECT_TRUE(hook->useSwingForcesActive);
    user.press(GamepadButton::A);
    EXPECT_FALSE(hook->grapplingHookActive) << "A leaps off the swing";
}

TEST_P(HookStation, TheGamepadsLeftTriggerHooksAndPulls)
{
    goTo(station, beforeTheSouthPlatform, facingSouth);
    world.run(0.5s);
    ASSERT_TRUE(lookAtRing("South Ring"));
    user.plugInGamepad();
    world.run(0.6s);
    user.moveAxis(GamepadAxis::LeftTrigger, 1);
    world.run(0.1s);
    user.moveAxis(GamepadAxis::LeftTrigger, 0);
    ASSERT_TRUE(hook->grapplingHookActive);
    EXPECT_FALSE(hook->useSwingForcesActive);
    const Vec3 tip = hook->grapplingHookTipTransform->position();
    const float start = Vec3::distance(player->playerTransform->position(), tip);
    world.run(0.3s);
    picture("pull");
    EXPECT_LT(Vec3::distance(player->playerTransform->position(), tip), start - 1.5f) << "pulled towards the tip";
}

// The rope is drawn from the hand out to the tip while it holds, and a steady frame of a swing allocates nothing.
TEST_P(HookStation, ASwingDrawsTheRopeToTheTipAndItsSteadyFramesAllocateNothing)
{
    ASSERT_TRUE(swingFromTheSouthPlatform());
    const Ref<grapplingHookEffect> rope = player->getComponentInChildren<grapplingHookEffect>();
    world.run(0.5s);
    picture("swing");
    ASSERT_TRUE(rope->grapplingHookEffectActive);
    const Ref<LineRenderer> line = rope->lineRenderer;
    EXPECT_TRUE(line->enabled());
    EXPECT_LT(Vec3::distance(line->position(0), rope->lineRendererOriginPositionTransform->position()), 0.3f);
    EXPECT_LT(Vec3::distance(line->position(line->positionCount() - 1), hook->grapplingHookTipTransform->position()),
              0.6f);

    const AllocationCounter allocations;
    world.run(0.4s);
    const std::int64_t counted = allocations.count();
    EXPECT_TRUE(hook->grapplingHookActive);
    EXPECT_EQ(counted, 0);

    user.press(KeyCode::F7);
    world.step();
    EXPECT_FALSE(rope->grapplingHookEffectActive);
    EXPECT_FALSE(line->enabled());
}

// What the tip bites may be destroyed under it: the hook lets go, and a new tip takes the old one's place.
TEST_P(HookStation, AHookWhoseSurfaceIsDestroyedLetsGoWithANewTip)
{
    ASSERT_TRUE(swingFromTheSouthPlatform());
    destroy(hook->grapplingHookTipTransform->parent()->object());
    world.run(0.2s);
    EXPECT_FALSE(hook->grapplingHookActive);
    ASSERT_TRUE(hook->grapplingHookTipTransform);
    EXPECT_EQ(hook->grapplingHookTipTransform->parent(), hook->transform());
    EXPECT_FALSE(player->gravityForcePaused);
    EXPECT_FALSE(hook->mainSwingRigidbody->object()->activeSelf());
}

// The crate to carry comes into the player's hands as it stops.
TEST_P(HookStation, TheCrateToCarryIsTakenUpAsItArrives)
{
    goTo(station, {-1, 0, 11.2f}, facingWest);
    world.run(0.5s);
    const Ref<SceneObject> crate = findObject(std::string(station) + "/Crate To Carry");
    for (int step = 0;
         step < 40 && !(Physics::raycast(hook->mainCameraTransform->position(), hook->mainCameraTransform->forward(),
                                         hook->hit, 30, hook->layerToCheckSurfaces, Triggers::ignore) &&
                        hook->hit.collider->object() == crate);
         ++step) {
        user.moveMouseBy({0, -10});
        world.run(0.05s);
    }
    user.press(KeyCode::F6);
    ASSERT_TRUE(hook->attractingObjectActive);
    ASSERT_EQ(hook->currentObjectToAttract, crate);
    EXPECT_TRUE(world.runUntil([&] { return !hook->grapplingHookActive; }, 3s));
    const Ref<grabObjects> hands = player->getComponent<grabObjects>();
    EXPECT_TRUE(world.runUntil([&] { return hands->isGrabbedObject(); }, 1s)) << "taken up";
    picture("carry");
}

// A crate destroyed on its way in takes the tip with it: the hook lets go at once, with a new tip, and the player
// is not pulled anywhere.
TEST_P(HookStation, ACrateDestroyedOnItsWayInLetsTheHookGoAndLeavesThePlayerWhereHeIs)
{
    ASSERT_TRUE(hookACrate());
    world.run(0.1s);
    const Vec3 start = player->playerTransform->position();
    destroy(hook->currentObjectToAttract);
    world.run(0.5s);
    EXPECT_FALSE(hook->grapplingHookActive);
    EXPECT_FALSE(hook->attractingObjectActive);
    ASSERT_TRUE(hook->grapplingHookTipTransform);
    EXPECT_EQ(hook->grapplingHookTipTransform->parent(), hook->transform());
    EXPECT_FALSE(player->gravityForcePaused);
    EXPECT_LT(Vec3::distance(player->playerTransform->position(), start), 0.3f) << "the player stayed";
}

// A marked ring destroyed while registered is taken off the list, and the hook no longer aims at it.
TEST_P(HookStation, ADestroyedRingIsForgotten)
{
    goTo(station, beforeTheSouthPlatform, facingSouth);
    world.run(0.5s);
    ASSERT_TRUE(lookAtRing("South Ring"));
    const int registered = targets->grapplingHookTargetInfoList.size();
    destroy(ring("South Ring")->object());
    world.run(0.2s);
    EXPECT_EQ(targets->grapplingHookTargetInfoList.size(), registered - 1);
    EXPECT_FALSE(hook->currentGrapplingHookTarget) << "no ring is marked in its place";
    EXPECT_FALSE(targets->closestTarget);
}

// The garden's grant reaches up to the terrace's roof, so a pull up to its ring keeps the hook's keys to the end; the
// ring's offset draws the player on over the edge, onto the roof.
TEST_P(HookStation, HookPullsThePlayerUpOntoTheTerracesRoofByItsRing)
{
    goTo(station, {2, 0, 6}, facingWest);
    world.run(0.5s);
    ASSERT_TRUE(lookAtRing("/Town/Buildings/Terrace Cool/Roof Ring"));
    user.press(KeyCode::F6);
    ASSERT_TRUE(hook->grapplingHookActive);
    EXPECT_TRUE(hook->attractPlayerActive) << "the ring draws the player, not itself";
    EXPECT_TRUE(world.runUntil([&] { return !hook->grapplingHookActive; }, 4s)) << "at " << toText(position());
    EXPECT_GT(position().y, 15) << "let go up by the ring, not on the way";
    EXPECT_TRUE(world.runUntil([&] { return player->isPlayerOnGround(); }, 3s));
    EXPECT_GT(position().y, 17) << "on the roof, 17.2 m up";
    // Looking back over the edge, down into the garden.
    user.moveMouseBy({900, -150});
    world.run(0.5s);
    picture("roof");
    EXPECT_TRUE(player->getComponent<playerInputManager>()->getPlayerInputMultiAxesState("Grappling Hook"))
        << "the hook's keys are still on up there";
}

// Swing pressed while pulled lets the pull go and throws a swing in its place, from where the player is.
TEST_P(HookStation, SwingPressedDuringAPullLetsItGoAndSwingsInstead)
{
    goTo(station, beforeTheSouthPlatform, facingSouth);
    world.run(0.5s);
    ASSERT_TRUE(lookAtRing("South Ring"));
    user.press(KeyCode::F6);
    ASSERT_TRUE(hook->grapplingHookActive);
    world.run(0.2s);
    const Vec3 before = player->playerTransform->position();
    user.press(KeyCode::F7);
    world.step();
    EXPECT_TRUE(hook->useSwingForcesActive);
    EXPECT_LT(Vec3::distance(player->playerTransform->position(), before), 1) << "not thrown elsewhere";
    if (hook->grapplingHookActive) EXPECT_TRUE(hook->mainSwingRigidbody->object()->activeSelf());
}

// A removal request after a throw made without its animation only arms the release; the next one lets go. A held
// swing input let go jumps off the rope or just lets go, by its chance.
TEST_P(HookStation, TheFirstRemovalRequestArmsTheReleaseAndALetGoSwingJumpsOffByItsChance)
{
    goTo(station, onTheSouthPlatform);
    world.run(0.5s);
    ASSERT_TRUE(lookAtRing("Frame/Ring"));
    hook->setUseSwingForcesActiveState(true);
    hook->inputThrowGrapplingHook();
    ASSERT_TRUE(hook->grapplingHookActive);
    hook->removeGrapplingHook();
    EXPECT_TRUE(hook->grapplingHookActive) << "armed only";
    hook->removeGrapplingHook();
    EXPECT_FALSE(hook->grapplingHookActive);

    hook->chainNextSwingIfInputHold = true;
    for (const float chance : {0.0f, 100.0f}) {
        goTo(station, onTheSouthPlatform);
        world.run(0.5s);
        hook->probabilityToUseJumpOnSwingEnd = chance;
        hook->lastTimeSwingHoldStopped = -1;
        hook->inputThrowGrapplingHook();
        ASSERT_TRUE(hook->grapplingHookActive) << chance;
        hook->removeGrapplingHook();
        hook->inputSetSwingHoldInputActive(false);
        EXPECT_FALSE(hook->grapplingHookActive) << chance;
        EXPECT_EQ(hook->lastTimeSwingHoldStopped > 0, chance == 100) << "jumped off at a chance of " << chance;
        world.run(1s);
    }
}

// With a throw animation, in third person, the tip bites only once the animation has played, and the first removal
// request then lets go; in first person the hook is thrown at once, as without one.
TEST_P(HookStation, AThrowAnimationInThirdPersonHoldsTheAttachBackAndArmsTheRelease)
{
    goTo(station, beforeTheSouthPlatform, facingSouth);
    world.run(0.5s);
    ASSERT_TRUE(lookAtRing("South Ring"));
    hook->useAnimationToThrowHook = true;
    hook->useAnimationToThrowHookOnlyOnGround = true;
    hook->checkIfSurfaceDetectedBeforeAnimation = true;
    hook->throwHookAnimationName = "Hook Start";
    hook->throwHookAnimationDuration = 0.3f;
    hook->setUseSwingForcesActiveState(false);
    hook->inputThrowGrapplingHook();
    if (GetParam() == View::first) {
        EXPECT_TRUE(hook->grapplingHookActive);
        return;
    }
    EXPECT_FALSE(hook->grapplingHookActive);
    EXPECT_TRUE(hook->throwAnimationInProcess);
    hook->inputThrowGrapplingHook();
    world.run(0.15s);
    EXPECT_FALSE(hook->grapplingHookActive) << "not before the animation's time";
    EXPECT_TRUE(world.runUntil([&] { return hook->grapplingHookActive; }, 0.4s));
    EXPECT_FALSE(hook->throwAnimationInProcess);
    hook->removeGrapplingHook();
    EXPECT_FALSE(hook->grapplingHookActive) << "the first request lets go";
}

TEST_P(HookStation, APullHandsOverItsSpeedPlusTheSteeringLessTheFallAndOneLastOnArrival)
{
    goTo(station, beforeTheSouthPlatform, facingSouth);
    world.run(0.5s);
    ASSERT_TRUE(lookAtRing("South Ring"));
    user.press(KeyCode::F6);
    ASSERT_TRUE(hook->grapplingHookActive);

    hook->regularMovementSpeed = 10;
    hook->inputMovementMultiplier = 2;
    hook->addVerticalFallingSpeed = true;
    hook->verticalFallingSpeed = 3;
    hook->checkIfObjectStuck = false;
    player->horizontalInput = 1;
    player->verticalInput = -0.5f;

    struct Case {
        bool ignoreBackwards;
        bool vertical;
        float forward;  // The share of the vertical input that counts.
    };
    const Ref<Transform> body = player->transform();
    for (const Case& row : {Case{false, false, -0.5f}, Case{true, false, 0}, Case{false, true, -0.5f}}) {
        hook->ignoreBackWardsMovementOnHook = row.ignoreBackwards;
        hook->useVerticalMovementOnHook = row.vertical;
        const Vec3 up = body->up();
        const Vec3 towardTip = (hook->grapplingHookTipTransform->position() - (body->position() + up)).normalized();
        hook->applyHookForces();

        const Vec3 forward = (row.vertical ? up : towardTip) * row.forward;
        const Vec3 expected = towardTip * 10 + (Vec3::cross(up, towardTip) + forward) * 2 - up * 3;
        EXPECT_TRUE(isNear(hook->lastVelocityAdded, expected, 1e-4f))
            << row.ignoreBackwards << row.vertical << ": " << toText(hook->lastVelocityAdded);
    }

    // At exactly the stop distance the hook lets go, and the last direction still hands over one more velocity.
    hook->ignoreBackWardsMovementOnHook = true;
    hook->useVerticalMovementOnHook = false;
    const Vec3 up = body->up();
    hook->minDistanceToAttract = Vec3::distance(body->position() + up, hook->grapplingHookTipTransform->position());
    const Vec3 right = body->right();
    hook->pullForceToApply = right;
    hook->applyHookForces();
    EXPECT_FALSE(hook->grapplingHookActive);
    const Vec3 last = right * 10 + Vec3::cross(up, right) * 2 - up * 3;
    EXPECT_TRUE(isNear(hook->lastVelocityAdded, last, 1e-4f)) << toText(hook->lastVelocityAdded);
}

// The stuck check compares distances that are `timeToStopHookIfStuck` apart: asked for more progress than a slow pull
// makes, it lets go in the first step after that time; asked for none, it holds on.
TEST_P(HookStation, AHookThatMakesTooLittleProgressInItsTimeLetsGo)
{
    struct Case {
        float minProgress;
        bool letsGo;
    };
    for (const Case& row : {Case{100, true}, Case{0, false}}) {
        goTo(station, beforeTheSouthPlatform, facingSouth);
        world.run(0.5s);
        ASSERT_TRUE(lookAtRing("South Ring"));
        hook->regularMovementSpeed = 2;
        hook->checkIfObjectStuck = true;
        hook->timeToStopHookIfStuck = 0.5f;
        hook->minDistanceToCheckStuck = row.minProgress;
        user.press(KeyCode::F6);
        ASSERT_TRUE(hook->grapplingHookActive);
        ASSERT_TRUE(world.runUntil([&] { return hook->lastTimeObjectMoving > 0; }, 0.1s));
        const float firstMeasure = hook->lastTimeObjectMoving;

        const bool letGo = world.runUntil([&] { return !hook->grapplingHookActive; }, 0.7s);
        EXPECT_EQ(letGo, row.letsGo) << row.minProgress;
        if (letGo) {
            EXPECT_GT(Time::now() - firstMeasure, 0.5f);
            EXPECT_LT(Time::now() - firstMeasure, 0.5f + 0.021f) << "in the first step after the time";
        } else {
            hook->removeHook();
        }
        world.run(0.5s);
    }
}

INSTANTIATE_TEST_SUITE_P(Views, HookStation, testing::Values(View::third, View::first),
                         [](const testing::TestParamInfo<View>& info) {
                             return info.param == View::third ? "ThirdPerson" : "FirstPerson";
                         });

// The sweep that looks for a swing point when the aim misses: to the right first, 5 degrees a ray, taking the nearest
// hit; to the left only when the right finds nothing, taking the first. Blocks are set high over the town, where
// nothing else stands, along the very rays of the sweep.
class HookSweep : public testing::Test, public PlaySession {
protected:
    HookSweep() { hook = player->getComponent<grapplingHookSystem>(); }

    static constexpr Vec3 from{0, 120, 0};
    static constexpr float tilt = -30;

    /// A block of a metre along the sweep's ray at that angle about the world's up, so far from the ray's start.
    void blockAt(float angle, float distance)
    {
        const Vec3 base = Quat::euler(tilt, 0, 0) * hook->mainPlayerCamera->transform()->forward();
        const Ref<SceneObject> block = createObject("Block");
        block->addComponent<BoxCollider>();
        block->transform()->setPosition(from + Quat::euler(0, angle, 0) * base * distance);
    }

    bool sweep()
    {
        world.step();  // Which puts the blocks into the physics world.
        hook->currentRaycastPosition = from;
        return hook->checkGetClosestSurfaceIfNotFoundOnMainRaycast(tilt);
    }

    Ref<grapplingHookSystem> hook;
};

TEST_F(HookSweep, TheRightSweepTakesItsNearestHitAndTheLeftOnlyRunsWhenTheRightFindsNothing)
{
    EXPECT_FALSE(sweep()) << "nothing up there";

    blockAt(-15, 15);
    blockAt(10, 30);
    blockAt(30, 20);
    ASSERT_TRUE(sweep());
    EXPECT_NEAR(hook->hit.distance, 19.5f, 0.6f) << "the nearer of the right's two";

    hook->swingClosestSurfaceAngleSearchRange = {-40, -1};
    ASSERT_TRUE(sweep());
    EXPECT_NEAR(hook->hit.distance, 14.5f, 0.6f) << "the left's, the right switched off";

    hook->swingClosestSurfaceAngleSearchRange = {-10, 40};
    ASSERT_TRUE(sweep()) << "the right still finds its own";
    EXPECT_NEAR(hook->hit.distance, 19.5f, 0.6f);
    hook->swingClosestSurfaceAngleSearchRange = {-10, -1};
    EXPECT_FALSE(sweep()) << "-15 degrees lies past the left's bound";
}

class PhoneHookStation : public testing::Test, public PlaySession {
protected:
    PhoneHookStation() : PlaySession(60, true) { hook = player->getComponent<grapplingHookSystem>(); }

    void tap(std::string_view button)
    {
        user.fingerDown(1, TestUser::centreOf(button));
        world.run(0.05s);
        user.fingerUp(1);
        world.step();
    }

    /// Slides a thumb up the camera pad until the ring is the marked one.
    bool lookUpByThumbAt(std::string_view ring)
    {
        const Ref<Transform> wanted = findObject(std::string(station) + "/" + std::string(ring))->transform();
        Vec2 at = Vec2(Screen::size()) * Vec2(0.62f, 0.45f);
        user.fingerDown(padFinger, at);
        for (int step = 0; step < 120 && hook->currentGrapplingHookTarget != wanted; ++step) {
            at.y += 6;
            user.fingerMove(padFinger, at);
            world.step(3);
        }
        user.fingerUp(padFinger);
        world.step();
        return hook->currentGrapplingHookTarget == wanted;
    }

    static constexpr int padFinger = 2;
    Ref<grapplingHookSystem> hook;
};

TEST_F(PhoneHookStation, TheHookAndSwingButtonsShowInTheGardenAndThrowTheHook)
{
    goTo(station, byTheCrates, facingWest);
    world.run(0.5s);
    const Ref<SceneObject> hookButton = findObject("Touch Buttons/On Foot/Hook");
    ASSERT_TRUE(hookButton);
    EXPECT_TRUE(hookButton->activeInHierarchy());
    EXPECT_TRUE(findObject("Touch Buttons/On Foot/Swing")->activeInHierarchy());

    tap("Touch Buttons/On Foot/Hook");
    EXPECT_TRUE(hook->grapplingHookActive) << "the view's middle finds the garden's far side";
    tap("Touch Buttons/On Foot/Hook");
    EXPECT_FALSE(hook->grapplingHookActive) << "a second tap lets go";
}

TEST_F(PhoneHookStation, AThumbMarksTheFramesRingAndTheSwingAndJumpButtonsSwingAndLeapOff)
{
    goTo(station, onTheSouthPlatform);
    world.run(0.5s);
    ASSERT_TRUE(lookUpByThumbAt("Frame/Ring"));
    tap("Touch Buttons/On Foot/Swing");
    ASSERT_TRUE(hook->grapplingHookActive);
    EXPECT_TRUE(hook->useSwingForcesActive);
    world.run(0.4s);
    TestUser::screenshot("hook_swing_phone.png");
    ASSERT_TRUE(hook->grapplingHookActive) << "a tap keeps hold";
    tap("Touch Buttons/On Foot/Jump");
    EXPECT_FALSE(hook->grapplingHookActive) << "Jump leaps off";
    EXPECT_TRUE(world.runUntil([&] { return player->isPlayerOnGround(); }, 4s));
}

}
