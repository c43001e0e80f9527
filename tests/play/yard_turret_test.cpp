// The turret that watches the guarded yard, against the player.
#include "ai/brain/findObjectivesSystem.h"
#include "ai/navigation/AINavMesh.h"
#include "ai/turrets/AITurret.h"
#include "ai/turrets/enemyLaser.h"
#include "ai/turrets/manageAITarget.h"
#include "damage/health/health.h"
#include "damage/shields/shieldSystem.h"
#include "support/PlaySession.h"
#include "support/testing.h"

namespace Torvane {

namespace {

constexpr int guardedYardLot = 9;

TEST(YardTurret, ItsBeamBurnsThroughThePlayersShieldAndIntoTheirHealth)
{
    PlaySession session;
    const auto turret = findObject("Lots/Lot 9/Turret")->getComponent<AITurret>();
    const auto ownHealth = session.player->getComponent<health>();
    // The guard keeps still, so that only the beam hurts.
    findObject("Guard/Character")->getComponent<AINavMesh>()->pauseAI(true);
    session.world.step();

    // In its cone, seven metres in front of it.
    session.goTo(guardedYardLot, {2, 0, -3}, 90);
    ASSERT_TRUE(session.world.runUntil([&] { return turret->targetManager->onSpotted; }, 2s));

    // The shield takes the beam first, and while it lasts the health stays whole.
    ASSERT_TRUE(session.world.runUntil([&] { return ownHealth->getCurrentShieldAmount() < 40; }, 4s));
    EXPECT_FLOAT_EQ(ownHealth->healthAmount, ownHealth->maxHealthAmount);
    ASSERT_TRUE(session.world.runUntil([&] { return ownHealth->getCurrentShieldAmount() <= 0; }, 10s));

    // Then the health goes: the beam's damage in each frame, doubled where it meets the chest.
    const float perSecond = 60 * turret->laserBeam->getComponentInChildren<enemyLaser>()->laserDamage;
    const float before = ownHealth->healthAmount;
    session.world.run(1s);
    EXPECT_GE(before - ownHealth->healthAmount, perSecond * 0.9f);
    EXPECT_LE(before - ownHealth->healthAmount, perSecond * 2.1f);
    TestUser::screenshot("turret_beam.png");
}

}

}
