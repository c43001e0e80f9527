#include "abilities/gravity/gravityWallRunSystem.h"
#include "abilities/gravity/removeGravityFromCharacterSystem.h"
#include "character/ragdoll/ragdollActivator.h"
#include "core/events/remoteEventSystem.h"
#include "grab_gravity/gravity/gravitySystem.h"
#include "support/PlaySession.h"
#include "support/testing.h"

namespace Torvane {
namespace {

/// A raider in the street ahead of the player, free to float.
struct Raider : PlaySession {
    Raider()
    {
        character = world.spawn("ai/brawler", player->transform()->position() + Vec3(0, 0, 6), Quat::euler(0, 180, 0))
                        ->getComponentInChildren<removeGravityFromCharacterSystem>();
        ragdoll = character->mainRagdollActivator;
        world.run(0.5s);
    }

    void sendTheShot()
    {
        character->getComponent<remoteEventSystem>()->callRemoteEvent("Remove Gravity From Character");
    }

    float hipsHeight() const { return ragdoll->getHipsRigidbody()->position().y; }

    bool weightless() const
    {
        return !ragdoll->getBodyRigidbodyList().any([](const Ref<Rigidbody>& part) { return part->useGravity(); });
    }

    Ref<removeGravityFromCharacterSystem> character;
    Ref<ragdollActivator> ragdoll;
};

TEST(GravityRemoval, TheShotFloatsACharacterUpForFiveSecondsAndThenLetsItFall)
{
    Raider raider;
    ASSERT_TRUE(raider.character);
    const float start = raider.hipsHeight();
    raider.sendTheShot();
    raider.world.run(1s);
    EXPECT_TRUE(raider.ragdoll->isRagdollActive());
    EXPECT_TRUE(raider.weightless());
    EXPECT_NEAR(raider.hipsHeight() - start, 5, 0.8f);

    // A second shot starts it again from the knock-down.
    raider.sendTheShot();
    raider.world.run(4.8s);
    EXPECT_TRUE(raider.weightless());
    raider.world.run(0.4s);
    EXPECT_FALSE(raider.weightless());
    const float top = raider.hipsHeight();
    raider.world.run(2s);
    EXPECT_LT(raider.hipsHeight(), top - 5);
    EXPECT_TRUE(raider.world.runUntil([&] { return raider.hipsHeight() < 1; }, 4s));
}

TEST(GravityRemoval, AFadingFloatStopsWithinTwoFramesOfItsStart)
{
    Raider raider;
    raider.character->pauseExtraForceAfterDelay = true;
    raider.character->pauseExtraForceDelay = 1;
    raider.sendTheShot();
    raider.world.run(1.05s);
    raider.world.step(2);
    EXPECT_LT(raider.ragdoll->getHipsRigidbody()->velocity().length(), 0.5f);
    EXPECT_TRUE(raider.weightless());
}

/// The player sprinting along the orange lane at the gravity lot's wall.
struct WallRun : PlaySession {
    WallRun()
    {
        goTo(5, {2.75f, 0, -2});
        world.run(0.3s);
        user.keyDown(KeyCode::LeftShift);
        user.keyDown(KeyCode::W);
    }

    Ref<gravityWallRunSystem> wallRun = player->getComponent<gravityWallRunSystem>();
    Ref<gravitySystem> gravity = player->getComponent<gravitySystem>();
    Vec3 wallNormal = -findObject("Lot 5")->transform()->forward();
};

TEST(GravityWallRun, StartsOnlyOnceTheSprintHasBeenHeldForHalfASecond)
{
    WallRun play;
    play.world.run(0.4s);
    EXPECT_FALSE(play.wallRun->isWallWalkActive());
    play.world.run(0.2s);
    EXPECT_TRUE(play.wallRun->isWallWalkActive());
}

// The front ray is 2 m long from a metre above the feet: the wall turns the gravity in the first pass that has it
// within 2 m, and not before, and hands the wall's normal to the controller in that pass. The turn moves the body at
// once, so the distance is the one measured before the frame.
TEST(GravityWallRun, TheWallTurnsTheGravityOnceItIsWithinTwoMetresAhead)
{
    WallRun play;
    const Ref<Transform> body = play.player->transform();
    const auto wallAhead = [&] {
        RaycastHit hit;
        const bool found =
            Physics::raycast(body->position() + body->up(), body->forward(), hit, Math::infinity, play.wallRun->layer);
        return found ? hit.distance : Math::infinity;
    };

    bool turned = false;
    for (int frame = 0; frame < 300 && !turned; ++frame) {
        const float before = wallAhead();
        play.world.step();
        turned = play.player->currentNormal != Vec3::up;
        if (turned) {
            EXPECT_TRUE(play.wallRun->isWallWalkActive());
            EXPECT_LT(before, 2.4f) << "a frame's run at most short of 2 m";
            EXPECT_EQ(play.player->currentNormal, play.wallNormal);
        } else if (play.wallRun->isWallWalkActive()) {
            EXPECT_GT(wallAhead(), 2) << "no turn with the wall in reach";
        }
    }
    EXPECT_TRUE(turned);
}

TEST(GravityWallRun, SwitchedOffOnTheWallItPutsTheBodysMaterialsBackAndTurnsTheGravityBack)
{
    WallRun play;
    const Ref<Material> runMaterial = Assets::load<Material>("materials/force_field");
    play.wallRun->changePlayerMaterialsOnWallRun = true;
    play.wallRun->runMat = runMaterial;
    play.wallRun->bodyObjectListWithChildren = {play.gravity->gravityCenter->object()};
    ASSERT_TRUE(play.world.runUntil([&] { return Vec3::angle(play.player->transform()->up(), play.wallNormal) < 5; }));
    ASSERT_FALSE(play.wallRun->rendererParts.empty());
    const Ref<Renderer> body = play.wallRun->rendererParts[0];
    EXPECT_EQ(body->sharedMaterial(), runMaterial);

    play.wallRun->setWalkWallEnabledState(false);
    EXPECT_NE(body->sharedMaterial(), runMaterial);
    EXPECT_EQ(play.wallRun->trailTimer, 2);
    EXPECT_TRUE(play.world.runUntil([&] { return play.gravity->isUsingRegularGravity() && !play.gravity->rotating; }));
    EXPECT_TRUE(play.world.runUntil([&] { return !play.wallRun->trails[0]->enabled(); }, 3s));
}

// Switched off mid-run, the routine lives on only while the trails fade: the pass that puts them out is its last.
TEST(GravityWallRun, SwitchedOffItsRoutineEndsInThePassThatPutsTheTrailsOut)
{
    WallRun play;
    ASSERT_TRUE(play.world.runUntil([&] { return play.wallRun->isWallWalkActive(); }, 2s));
    ASSERT_FALSE(play.wallRun->trails.empty());
    play.wallRun->setWalkWallEnabledState(false);
    EXPECT_TRUE(play.wallRun->updateCoroutineActive);

    ASSERT_TRUE(play.world.runUntil([&] { return !play.wallRun->trails[0]->enabled(); }, 3s));
    EXPECT_EQ(play.wallRun->trailTimer, -1);
    EXPECT_FALSE(play.wallRun->updateCoroutineActive);
}

}
}
