/*
 * Drives a test bench with key presses, mouse sweeps and timed world steps, and checks which
 * target the camera rig locks on to, how well the view follows it and what ends the lock. Enemies
 * are placed before the lock is asked for, because the choice is made among those present at that
 * moment. The state is then read back from the rig itself: its current target, its icon and the
 * points it keeps. The last test covers the reticles, found by name in the scene.
 */
#include "camera/rig/CameraBench.h"
#include "core/events/remoteEventSystem.h"

namespace Torvane {

namespace {

// The counter goes up when the event is raised, long after this call has returned, so the caller's
// variable must still be alive then. The target must already carry a remoteEventSystem.
void countRemoteEvent(Ref<Transform> target, std::string name, int& count)
{
    const auto entry = share(remoteEventSystem::eventInfo{.Name = std::move(name)});
    countCalls(entry->eventToActive, count);
    target->getComponent<remoteEventSystem>()->eventInfoList.add(entry);
}

}

TEST(LockOn, KeepsTheTargetInTheMiddleUntilReleased)
{
    // The same limits hold at all three frame rates, so smoothing that depends on the length of a
    // frame would fail here.
    for (const double framesPerSecond : {30, 60, 144}) {
        SCOPED_TRACE(framesPerSecond);
        CameraBench bench(framesPerSecond);
        const Ref<Transform> enemy = bench.addEnemy({4, 2.5f, 8});

        bench.user.press(lockOnKey);
        bench.world.run(1.5s);
        EXPECT_EQ(bench.rig->targetToLook, enemy);
        EXPECT_LT(bench.angleToView(enemy->position()), 2);
        EXPECT_TRUE(bench.rig->lookAtTargetIcon->activeInHierarchy());
        EXPECT_LT(Vec2::distance(bench.rig->lookAtTargetIconRectTransform->screenCenter(), Screen::size() / 2), 30);

        // Walking sideways changes the direction to the enemy, so the view has to keep turning to
        // stay within 2 degrees.
        bench.user.hold(KeyCode::D, 1s);
        bench.world.run(1s);
        EXPECT_LT(bench.angleToView(enemy->position()), 2);

        bench.user.press(lockOnKey);
        EXPECT_FALSE(bench.rig->isPlayerLookingAtTarget());
        EXPECT_FALSE(bench.rig->istargetToLookLocated());
        EXPECT_FALSE(bench.rig->lookAtTargetIcon->activeInHierarchy());
    }
}

TEST(LockOn, KeepsThePointItLastPutOnTheScreen)
{
    CameraBench bench;
    playerCamera& rig = *bench.rig;
    rig.lookOnlyIfTargetOnScreen = true;
    const Ref<Transform> enemy = bench.addEnemy({4, 2.5f, 8});

    bench.user.press(lockOnKey);
    ASSERT_EQ(rig.targetToLook, enemy);
    EXPECT_EQ(rig.targetPosition, enemy->position());

    bench.world.step();
    EXPECT_TRUE(rig.targetOnScreen);
    const Vec3 projected = rig.mainCamera->worldToScreenPoint(rig.lookTargetPosition);
    EXPECT_NEAR(Vec3::distance(rig.screenPoint, projected), 0, 1e-3f);
}

TEST(LockOn, PassesOverWhatIsHiddenBehindOrTooFar)
{
    CameraBench bench;
    bench.addEnemy({0, 1, 10});
    bench.addBox({0, 2, 6}, {3, 4, 0.2f});
    bench.addEnemy({0, 1, -8});
    // About 42 metres away, so distance alone has to rule this one out; no box hides it.
    bench.addEnemy({12, 1, 40});

    bench.user.press(lockOnKey);
    EXPECT_FALSE(bench.rig->isPlayerLookingAtTarget());

    const Ref<Transform> inSight = bench.addEnemy({6, 1, 10});
    bench.user.press(lockOnKey);
    EXPECT_EQ(bench.rig->targetToLook, inSight);

    destroy(inSight->object());
    bench.world.step(2);
    EXPECT_FALSE(bench.rig->isPlayerLookingAtTarget());
}

TEST(LockOn, AFlickMovesItOnceAndTellsBothTargets)
{
    CameraBench bench;
    bench.rig->useRemoteEventsOnLockOn = true;
    bench.rig->remoteEventOnLockOnStart = {"Locked"};
    bench.rig->remoteEventOnLockOnEnd = {"Released"};

    const Ref<Transform> farRight = bench.addEnemy({7, 1, 10});
    bench.addEnemy({-2, 1, 10});
    // Only 0.4 metres off the middle, so it is picked first although farRight was added before it.
    // The small sweep of 60 leaves the lock alone, and each sweep of 400 moves it one enemy to the
    // right: x 0.4, then 4, then 7.
    const Ref<Transform> middle = bench.addEnemy({0.4f, 1, 10});
    const Ref<Transform> right = bench.addEnemy({4, 1, 10});
    int middleReleased = 0;
    int rightLocked = 0;
    countRemoteEvent(middle, "Released", middleReleased);
    countRemoteEvent(right, "Locked", rightLocked);

    bench.user.press(lockOnKey);
    bench.sweepMouse({60, 0});
    EXPECT_EQ(bench.rig->targetToLook, middle);

    bench.sweepMouse({400, 0}, 10);
    EXPECT_EQ(bench.rig->targetToLook, right);
    EXPECT_EQ(middleReleased, 1);
    EXPECT_EQ(rightLocked, 1);

    bench.sweepMouse({400, 0}, 10);
    EXPECT_EQ(bench.rig->targetToLook, farRight);
}

TEST(LockOn, AimAssistTimesOut)
{
    CameraBench bench;
    bench.addEnemy({2, 1, 10});

    // With no target given, the rig finds one itself. The lock still holds after 0.2 seconds and
    // is gone by 0.5.
    bench.rig->setLookAtTargetState(true, nullptr);
    bench.world.run(0.2s);
    EXPECT_TRUE(bench.rig->isPlayerLookingAtTarget());
    bench.world.run(0.3s);
    EXPECT_FALSE(bench.rig->isPlayerLookingAtTarget());
}

TEST(Reticles, ACustomOneStandsInForTheCameras)
{
    CameraBench bench;
    playerCamera& rig = *bench.rig;
    rig.changeCameraView();

    rig.enableCustomReticle("Circle");
    rig.enableCustomReticle("Cross");
    // An unknown name changes nothing: the cross enabled before it stays on show.
    rig.enableCustomReticle("No Such Reticle");
    EXPECT_FALSE(findObject("Circle Reticle"));
    EXPECT_TRUE(findObject("Cross Reticle"));
    EXPECT_FALSE(findObject("Camera Reticle"));

    rig.disableAllCustomReticle();
    EXPECT_FALSE(findObject("Cross Reticle"));
    EXPECT_TRUE(findObject("Camera Reticle"));
}

}
