// The guard of the guarded yard: how it looks, listens and picks its target.
#include "ai/brain/findObjectivesSystem.h"
#include "ai/navigation/AINavMesh.h"
#include "damage/applying/applyDamage.h"
#include "support/PlaySession.h"
#include "support/testing.h"
#include "weapons/firearms/firing/firearm/playerWeaponSystem.h"
#include "weapons/firearms/manager/playerWeaponsManager.h"

namespace Torvane {

namespace {

// Has to name the same lot as the path "Lots/Lot 9" below, because goTo is given coordinates
// worked out from that transform.
constexpr int guardedYardLot = 9;

class PlayGuardSenses : public testing::Test, public PlaySession {
protected:
    Ref<findObjectivesSystem> guard = findObject("Guard/Character")->getComponent<findObjectivesSystem>();
    Ref<Transform> lot = findObject("Lots/Lot 9")->transform();

    /// Stands the player this far in front of the guard, facing it.
    Vec3 standInFrontOfGuard(float distance)
    {
        const Vec3 spot = guard->transform()->position() + guard->transform()->forward() * distance;
        // goTo takes lot coordinates, so the world position is converted first. The heading is
        // fixed at 180, which faces the guard only while the guard looks along the lot's forward.
        goTo(guardedYardLot, lot->inverseTransformPoint(spot), 180);
        return spot;
    }
};

TEST_F(PlayGuardSenses, TheGuardSpotsThePlayerInFrontOfIt)
{
    ASSERT_TRUE(guard);
    // Paused so that the guard stays where the distance is measured from; its senses are still
    // expected to work.
    guard->AINavMeshManager->pauseAI(true);
    world.step();
    standInFrontOfGuard(6);

    ASSERT_TRUE(world.runUntil([&] { return guard->onSpotted; }, 3s));
    EXPECT_EQ(guard->targetToAttack, player->object());
    EXPECT_EQ(guard->AINavMeshManager->getCurrentTarget(), player->transform());
}

TEST_F(PlayGuardSenses, TheGuardDoesNotSeeThroughAWall)
{
    guard->AINavMeshManager->pauseAI(true);
    world.step();
    const Ref<Transform> body = guard->transform();
    const auto wall = createObject("Test Wall")->addComponent<BoxCollider>();
    wall->setSize({6, 4, 0.4f});
    // Halfway to the player, who will stand 6 m off. The box is 4 high and centred 1.5 up, so it
    // reaches from 0.5 below the guard's origin to 3.5 above. It is placed before the player
    // arrives, leaving no moment of clear sight.
    wall->transform()->setPosition(body->position() + body->forward() * 3 + Vec3(0, 1.5f, 0));
    wall->transform()->setRotation(body->rotation());
    standInFrontOfGuard(6);

    world.run(1.5s);
    EXPECT_FALSE(guard->onSpotted);
    EXPECT_TRUE(guard->enemies.contains(player->object())) << "in its view trigger, but hidden";

    // With nothing else moved, being spotted now shows that the wall alone was hiding the player.
    wall->object()->setActive(false);
    EXPECT_TRUE(world.runUntil([&] { return guard->onSpotted; }, 1s));
}

TEST_F(PlayGuardSenses, TheGuardGoesToLookWhereItHeardANoise)
{
    world.run(2.5s);
    const Vec3 noise = lot->transformPoint({2, 0, -10});
    applyDamage::sendNoiseSignal(10, noise, LayerMask::all(), 1, false, false, -1);

    // Checked without stepping the world, so the guard has to react within the call itself.
    EXPECT_TRUE(guard->checkingNoiseActive);
    // The guard walks to a marker of its own, moved to the noise, since a noise has no transform
    // to follow.
    EXPECT_EQ(guard->AINavMeshManager->getCurrentTarget(), guard->emptyTargetPositionTransform);
    EXPECT_TRUE(isNear(guard->emptyTargetPositionTransform->position(), noise + Vec3(0, 0.3f, 0), 0.05f));

    // Once there, it looks round for a while and goes back to its rounds.
    ASSERT_TRUE(world.runUntil([&] { return !guard->checkingNoiseActive; }, 12s));
    EXPECT_TRUE(guard->AINavMeshManager->patrolling);
}

}

TEST_F(PlayGuardSenses, TheGuardHearsAShotBehindIt)
{
    guard->AINavMeshManager->pauseAI(true);
    world.step();
    const Ref<Transform> body = guard->transform();
    goTo(guardedYardLot, lot->inverseTransformPoint(body->position() - body->forward() * 8), 90);
    world.run(2s);
    user.press(KeyCode::H);
    const auto hub = player->getComponent<playerWeaponsManager>();
    ASSERT_TRUE(world.runUntil([&] { return hub->isPlayerCarringWeapon() && !hub->currentWeaponIsMoving(); }, 3s));
    // Drawing the weapon must not have alerted the guard already, or the checks after the shot
    // would prove nothing.
    ASSERT_FALSE(guard->onSpotted);
    ASSERT_FALSE(guard->checkingNoiseActive);

    ASSERT_TRUE(world.runUntil([&] { return hub->currentIKWeapon->isWeaponHandsOnPositionToAim(); }, 2s));
    user.keyDown(KeyCode::Mouse1);
    ASSERT_TRUE(world.runUntil([&] { return hub->aimingInThirdPerson; }, 2s));
    world.run(0.3s);
    const auto pistol = hub->getWeaponSystemByName("Pistol");
    // A drop in this count is the proof that a shot was really fired.
    const int before = pistol->getWeaponClipSize();

    user.press(KeyCode::Mouse0);
    ASSERT_TRUE(world.runUntil([&] { return pistol->getWeaponClipSize() < before; }, 0.5s));
    EXPECT_TRUE(world.runUntil([&] { return guard->checkingNoiseActive; }, 0.5s));
    EXPECT_FALSE(guard->onSpotted) << "it heard, it did not see";
}

}
