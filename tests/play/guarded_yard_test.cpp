#include "ai/hiding/hideCharacterFixedPlaceSystem.h"
#include "ai/hiding/hideCharacterFixedPlaceSystemPlayerManagement.h"
#include "ai/navigation/AINavMesh.h"
#include "ai/patrols/AIPatrolSystem.h"
#include "camera/rig/playerCamera.h"
#include "character/controller/playerController.h"
#include "character/playerComponentsManager.h"
#include "devices/interaction/moveCameraToDevice.h"
#include "devices/interaction/usingDevicesSystem.h"
#include "support/PlaySession.h"
#include "support/testing.h"

namespace Torvane {
namespace {

TEST(GuardedYard, TheGuardWalksItsRoundsAndJumpsTheGap)
{
    PlaySession session;
    const auto guard = findObject("Town/Lots/Lot 9/Guard/Character");
    ASSERT_TRUE(guard);
    const auto patrol = guard->getComponent<AIPatrolSystem>();
    const auto navigation = guard->getComponent<AINavMesh>();
    const auto legs = guard->getComponent<playerController>();
    const Ref<Transform> eastLanding = findObject("Town/Lots/Lot 9/Gap Jump/Landing")->transform();

    // It is on its rounds from the start, with nobody about.
    session.world.step();
    EXPECT_TRUE(patrol->patrolAssigned);
    EXPECT_FALSE(patrol->paused);

    // Up the west ramp, across the gap in one jump, and down the east ramp to the fourth waypoint.
    // Away from the jump, whose leap is at full stride, it walks: no step of its rounds is a run.
    bool jumped = false;
    float lowestWhileJumping = Math::infinity;
    float fastestPace = 0;
    float lastTimeJumping = -1;
    const bool reachedFarSide = session.world.runUntil(
        [&] {
            if (navigation->lookingPathAfterJump) {
                jumped = true;
                lastTimeJumping = Time::now();
                lowestWhileJumping = Math::min(lowestWhileJumping, guard->transform()->position().y);
            } else if (lastTimeJumping < 0 || Time::now() > lastTimeJumping + 1) {
                fastestPace = Math::max(fastestPace, legs->forwardAmount);
            }
            return patrol->currentWaypointIndex == 3 && !patrol->settingNextPoint;
        },
        40s);
    ASSERT_TRUE(reachedFarSide);
    EXPECT_TRUE(jumped);
    EXPECT_GT(lowestWhileJumping, 1.5f) << "the guard fell into the gap";
    EXPECT_GT(fastestPace, 0.1f);
    EXPECT_LE(fastestPace, 0.5f) << "the guard ran on its rounds";
    EXPECT_LT(Vec3::distance(guard->transform()->position(), eastLanding->position()), 3.5f);

    // And on round again, back to the first waypoint.
    EXPECT_TRUE(session.world.runUntil([&] { return patrol->currentWaypointIndex == 0; }, 40s));
    EXPECT_TRUE(session.world.takeFaults().empty());
}

TEST(GuardedYard, ThePlayerHidesInTheLockerLooksRoundAndZoomsAndComesOutAgain)
{
    PlaySession session;
    const Ref<SceneObject> locker = findObject("Town/Lots/Lot 9/Locker");
    ASSERT_TRUE(locker);
    const auto place = locker->getComponent<hideCharacterFixedPlaceSystem>();
    const auto mover = locker->getComponent<moveCameraToDevice>();
    const auto components = session.player->getComponent<playerComponentsManager>();
    const auto relay = components->getHideCharacterFixedPlaceSystemPlayerManagement();
    ASSERT_TRUE(relay);
    const auto devices = components->getUsingDevicesSystem();
    const Ref<Camera> camera = components->getPlayerCamera()->getMainCamera();
    const Ref<Transform> rigParent = camera->transform()->parent();
    const float fieldOfView = camera->fieldOfView;

    // The guard keeps to its post, out of sight of the locker, while the player walks up to it.
    findObject("Town/Lots/Lot 9/Guard/Character")->getComponent<AINavMesh>()->pauseAI(true);
    session.goTo(9, {-9.2f, 0, 8.5f}, -90);
    ASSERT_TRUE(session.world.runUntil([&] { return devices->objectToUse == locker; }, 2s));

    session.user.press(KeyCode::E);
    session.world.step();
    EXPECT_TRUE(place->hidingCharacter);
    EXPECT_TRUE(relay->playerHiding);
    EXPECT_EQ(relay->currentFixedHideSystem, place);
    EXPECT_FALSE(session.player->isCharacterVisibleToAI());
    EXPECT_EQ(camera->transform()->parent(), place->cameraTransform);
    ASSERT_TRUE(session.world.runUntil([&] { return !mover->isCameraMoving(); }, 3s));

    // The mouse turns the view to the right as far as the locker lets it, 60 degrees.
    for (int frame = 0; frame < 30; ++frame) session.user.moveMouseBy({200, 0});
    session.world.run(1.5s);
    EXPECT_FLOAT_EQ(place->currentLookAngle.x, 60);
    EXPECT_NEAR(Math::deltaAngle(0, place->pivotTransform->localEulerAngles().y), 60, 2);
    TestUser::screenshot("guarded_yard_locker_view.png");

    // The keypad's plus zooms in at 30 degrees a second down to the narrowest view, 20 degrees.
    session.user.hold(KeyCode::KeypadPlus, 0.5s);
    EXPECT_NEAR(camera->fieldOfView, fieldOfView - 15, 1);
    session.user.hold(KeyCode::KeypadPlus, 3s);
    EXPECT_FLOAT_EQ(camera->fieldOfView, 20);

    // Use again: out of the locker, seen by the guards again, with the view as it was.
    session.user.press(KeyCode::E);
    session.world.step();
    EXPECT_FALSE(place->hidingCharacter);
    EXPECT_FALSE(relay->playerHiding);
    EXPECT_TRUE(session.player->isCharacterVisibleToAI());
    EXPECT_EQ(camera->transform()->parent(), rigParent);
    session.world.run(2s);
    EXPECT_NEAR(camera->fieldOfView, fieldOfView, 0.5f);
    EXPECT_TRUE(session.player->getMainCollider()->enabled());
    EXPECT_TRUE(session.world.takeFaults().empty());
}

}
}
