// The yard's guard fights the player: it goes round cover, draws, fires, reloads, and loses a player who hides.
#include "ai/brain/findObjectivesSystem.h"
#include "ai/combat/AIFireWeaponsSystemBrain.h"
#include "ai/navigation/AINavMesh.h"
#include "damage/health/health.h"
#include "damage/shields/shieldSystem.h"
#include "platform/rendering/Camera.h"
#include "play/campaign/crowding.h"
#include "support/PlaySession.h"
#include "support/testing.h"
#include "weapons/firearms/firing/firearm/playerWeaponSystem.h"
#include "weapons/firearms/manager/playerWeaponsManager.h"

namespace Torvane {

namespace {

constexpr int guardedYardLot = 9;

class PlayGunman : public testing::Test, public PlaySession {
protected:
    Ref<findObjectivesSystem> guard = findObject("Guard/Character")->getComponent<findObjectivesSystem>();
    Ref<AIFireWeaponsSystemBrain> fire = guard->getComponent<AIFireWeaponsSystemBrain>();
    Ref<playerWeaponSystem> rifle = guard->getComponent<playerWeaponsManager>()->getWeaponSystemByName("Rifle");
    Ref<health> ownHealth = player->getComponent<health>();
    Ref<Transform> lot = findObject("Lots/Lot 9")->transform();

    Vec3 guardInLot() const { return lot->inverseTransformPoint(guard->transform()->position()); }

    /// The guard, held a moment at the start of its rounds and turned to the yard, spots the player across it, over
    /// the low wall that stands in front of its post; then it is let go.
    bool spottedAcrossTheYard()
    {
        guard->AINavMeshManager->pauseAI(true);
        guard->transform()->setRotation(lot->rotation());
        guard->rayCastPosition->setRotation(lot->rotation());
        world.step();
        goTo(guardedYardLot, {0, 0, 5}, 180);
        const bool spotted = world.runUntil([&] { return guard->onSpotted; }, 2s);
        guard->AINavMeshManager->pauseAI(false);
        return spotted && guard->targetToAttack == player->object();
    }
};

TEST_F(PlayGunman, GoesRoundTheLowWallDrawsFiresRunsDryAndReloads)
{
    ASSERT_LT(guardInLot().z, -7.5f) << "behind the low wall";
    ASSERT_TRUE(spottedAcrossTheYard());

    // It walks round an end of the wall, not into it, and shoots once it is in range.
    bool wentRound = true;
    bool shotWithinRange = false;
    float previousZ = guardInLot().z;
    const int fullClip = rifle->getWeaponClipSize();
    const bool firing = world.runUntil(
        [&] {
            const Vec3 at = guardInLot();
            if (previousZ < -6.5f && at.z >= -6.5f && Math::abs(at.x) < 3.2f) wentRound = false;
            previousZ = at.z;
            if (rifle->getWeaponClipSize() < fullClip)
                shotWithinRange = fire->aimingWeapon && guard->currentPathDistanceToTarget <= guard->minDistanceToShoot;
            return rifle->getWeaponClipSize() < fullClip;
        },
        8s);
    ASSERT_TRUE(firing);
    EXPECT_TRUE(wentRound) << "it walked through the wall";
    EXPECT_GT(guardInLot().z, -6.5f);
    EXPECT_TRUE(shotWithinRange);
    EXPECT_TRUE(fire->weaponEquiped);
    TestUser::screenshot("gunman_firing.png");

    // The player's shield goes first, then their health.
    ASSERT_TRUE(world.runUntil([&] { return ownHealth->healthAmount < ownHealth->maxHealthAmount; }, 10s));
    EXPECT_FLOAT_EQ(ownHealth->mainShieldSystem->shieldAmount, 0);

    // A magazine runs dry, the guard reloads and fires on. The player is patched up as he stands: how many of the
    // rounds hit is the spread's luck, and a run of hits could end him before the magazine (some 13 s) is empty.
    ASSERT_TRUE(world.runUntil(
        [&] {
            ownHealth->healthAmount = ownHealth->maxHealthAmount;
            return rifle->isWeaponReloading();
        },
        20s));
    EXPECT_TRUE(world.runUntil([&] { return !rifle->isWeaponReloading(); }, 3s));
    const int reloaded = rifle->getWeaponClipSize();
    EXPECT_EQ(reloaded, fullClip);
    EXPECT_TRUE(world.runUntil([&] { return rifle->getWeaponClipSize() < reloaded; }, 2s));
}

// Hidden in the grass, the player has an eye over his head: just over it, as he crouches, and clear of the compass at
// the top of the screen, towards which the camera that comes down with him would lift one at a standing man's height.
TEST_F(PlayGunman, AHiddenPlayersEyeSitsJustOverHisHeadClearOfTheCompass)
{
    for (const auto [width, height] : {std::pair{1280, 720}, {2400, 1080}}) {
        SCOPED_TRACE(fmt::format("{}x{}", width, height));
        Screen::setResolution(width, height, false);
        goTo(guardedYardLot, {-8.5f, 0, 3.6f}, 180);
        user.press(KeyCode::C);
        user.hold(KeyCode::W, 1.6s);
        ASSERT_TRUE(player->crouching);
        ASSERT_FALSE(player->isCharacterVisibleToAI());
        world.run(0.5s);

        const Ref<SceneObject> eye = player->transform()->find("State Icons/Not Visible Icon")->object();
        ASSERT_TRUE(eye->activeInHierarchy()) << "no eye over the hidden player";
        const Bounds bounds = eye->getComponent<Renderer>()->bounds();
        const Ref<Camera> camera = Camera::main();
        float bottom = std::numeric_limits<float>::max(), top = std::numeric_limits<float>::lowest();
        for (const float dy : {-1.0f, 1.0f})
            for (const float dx : {-1.0f, 1.0f})
                for (const float dz : {-1.0f, 1.0f}) {
                    const Vec3 corner = bounds.center + Vec3::scale(Vec3(dx, dy, dz), bounds.extents);
                    const float y = camera->worldToScreenPoint(corner).y;
                    bottom = std::min(bottom, y);
                    top = std::max(top, y);
                }
        const campaign::Box compass = campaign::boxOf(findObject("Map/Compass"));
        EXPECT_LT(top, compass.min.y) << "the eye reaches up to the compass";
        // Over the crouching player's head, and not a man's height above it.
        const float head = camera->worldToScreenPoint(player->transform()->position() + Vec3(0, 1.3f, 0)).y;
        EXPECT_GT(bottom, head - 0.02f * height);
        EXPECT_LT(bottom, head + 0.15f * height) << "the eye stands high over the crouching player";

        user.press(KeyCode::C);
        world.run(1s);
    }
}

TEST_F(PlayGunman, LosesAPlayerWhoCrouchesInTheTallGrass)
{
    // By the grass, in the guard's sight; it spots the player and opens fire.
    goTo(guardedYardLot, {-8.5f, 0, 3.6f}, 180);
    ASSERT_TRUE(world.runUntil([&] { return guard->onSpotted; }, 2s));
    const int fullClip = rifle->getWeaponClipSize();
    ASSERT_TRUE(world.runUntil([&] { return rifle->getWeaponClipSize() < fullClip; }, 8s));

    // Down, and forward into the grass.
    user.press(KeyCode::C);
    user.hold(KeyCode::W, 1.6s);
    ASSERT_TRUE(player->crouching);
    EXPECT_FALSE(player->isCharacterVisibleToAI());
    EXPECT_TRUE(world.runUntil([&] { return !guard->onSpotted; }, 1s));
    EXPECT_FALSE(guard->enemies.contains(player->object()));
    TestUser::screenshot("hidden_in_grass.png");

    // It does not find the player again while they keep down, and goes back to its rounds.
    const float healthWhenHidden = ownHealth->healthAmount + ownHealth->getCurrentShieldAmount();
    bool spottedAgain = false;
    const bool backOnRounds = world.runUntil(
        [&] {
            spottedAgain = spottedAgain || guard->onSpotted;
            return guard->AINavMeshManager->patrolling;
        },
        6s);
    world.run(2s);
    EXPECT_TRUE(backOnRounds);
    EXPECT_FALSE(spottedAgain || guard->onSpotted);
    EXPECT_GE(ownHealth->healthAmount + ownHealth->getCurrentShieldAmount(), healthWhenHidden);
}

TEST_F(PlayGunman, HuntsAPlayerWhoSlipsBehindAPlatform)
{
    ASSERT_TRUE(spottedAcrossTheYard());

    // Back and sideways, behind the east platform, out of its sight.
    user.hold(KeyCode::S, 0.6s);
    user.hold(KeyCode::A, 1.2s);
    ASSERT_FALSE(guard->checkIfTargetVisible(0));
    const float whenHidden = Vec3::distance(guard->transform()->position(), player->transform()->position());

    // It keeps after the player it cannot see, round the platform, until it has them in sight again.
    bool keptTheTarget = true;
    const bool foundAgain = world.runUntil(
        [&] {
            keptTheTarget = keptTheTarget && guard->onSpotted && guard->targetToAttack == player->object();
            return guard->checkIfTargetVisible(0);
        },
        6s);
    EXPECT_TRUE(foundAgain);
    EXPECT_TRUE(keptTheTarget);
    world.run(0.5s);
    TestUser::screenshot("guard_found_again.png");
    EXPECT_LT(Vec3::distance(guard->transform()->position(), player->transform()->position()), whenHidden - 4);
}
}

}
