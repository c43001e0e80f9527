// A character's body under a blow too strong to stand: it goes down, and gets up again.
#include "ai/navigation/AINavMesh.h"
#include "character/actions/playerActionSystem.h"
#include "character/ragdoll/ragdollActivator.h"
#include "damage/applying/applyDamage.h"
#include "damage/health/health.h"
#include "support/PlaySession.h"
#include "support/testing.h"

namespace Torvane {
namespace {

/// A blow from the player, from in front, at chest height.
void strike(PlaySession& session, health& life, float amount)
{
    applyDamage::checkHealth({.objectToDamage = life.object(),
                              .damageAmount = amount,
                              .direction = Vec3::forward,
                              .position = life.transform()->position() + Vec3(0, 1, 0),
                              .projectileOwner = session.player->object(),
                              .damageConstant = true,
                              .ignoreShield = true});
}

}

// A blow of 40 or more that the character lives through floors it; a lighter one does not.
TEST(StrongBlow, FloorsACharacterWhoLivesThroughItAndHeGetsUpAgain)
{
    PlaySession session;
    const Ref<SceneObject> brawler = session.world.spawn(
        "ai/brawler", session.player->transform()->position() + Vec3(0, 0, 6), Quat::euler(0, 180, 0));
    const auto life = brawler->getComponentInChildren<health>();
    const auto ragdoll = brawler->getComponentInChildren<ragdollActivator>();
    ASSERT_TRUE(life && ragdoll);
    session.world.run(0.5s);

    for (const auto& [amount, floored] : {std::pair{20.0f, false}, {45.0f, true}}) {
        SCOPED_TRACE(amount);
        strike(session, *life, amount);
        ASSERT_FALSE(life->dead);
        session.world.run(0.3s);
        EXPECT_EQ(ragdoll->isRagdollActive(), floored);
    }
    EXPECT_TRUE(session.world.runUntil(
        [&] { return ragdoll->playerState == ragdollActivator::healthState::alive && !ragdoll->isRagdollActive(); },
        10s));
    EXPECT_TRUE(session.world.takeFaults().empty());
}

// A blow that floors or kills a character in the middle of a hit reaction stops the reaction, which asks his
// navigation to resume: the dead man's refuses with its warning and stays paused; one who gets up walks on.
TEST(StrongBlow, OneFlooredOrKilledInTheMiddleOfAnActionIsResumedOnlyIfHeLives)
{
    for (const auto& [amount, kills] : {std::pair{45.0f, false}, {500.0f, true}}) {
        SCOPED_TRACE(amount);
        PlaySession session;
        const Ref<SceneObject> brawler = session.world.spawn(
            "ai/brawler", session.player->transform()->position() + Vec3(0, 0, 6), Quat::euler(0, 180, 0));
        const auto life = brawler->getComponentInChildren<health>();
        const auto ragdoll = brawler->getComponentInChildren<ragdollActivator>();
        const auto actions = brawler->getComponentInChildren<playerActionSystem>();
        const auto navigation = brawler->getComponentInChildren<AINavMesh>();
        ASSERT_TRUE(life && ragdoll && actions && navigation);
        session.world.run(0.5s);

        actions->activateCustomAction("Hit Front");
        session.world.step();
        ASSERT_TRUE(actions->isActionActive());
        ASSERT_TRUE(navigation->navMeshPaused);

        strike(session, *life, amount);
        EXPECT_EQ(life->dead, kills);
        session.world.run(0.3s);
        EXPECT_TRUE(ragdoll->isRagdollActive());
        EXPECT_FALSE(actions->isActionActive());
        EXPECT_EQ(session.world.logged("WARNING: trying to resume a dead AI"), kills);
        if (kills) {
            EXPECT_TRUE(navigation->navMeshPaused);
            continue;
        }
        EXPECT_TRUE(session.world.runUntil(
            [&] { return ragdoll->playerState == ragdollActivator::healthState::alive && !ragdoll->isRagdollActive(); },
            10s));
        EXPECT_FALSE(navigation->navMeshPaused);
    }
}

}
