// A character's body under a blow too strong to stand: it goes down, and gets up again.
#include "character/ragdoll/ragdollActivator.h"
#include "damage/applying/applyDamage.h"
#include "damage/health/health.h"
#include "support/PlaySession.h"
#include "support/testing.h"

namespace Torvane {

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
        applyDamage::checkHealth({.objectToDamage = life->object(),
                                  .damageAmount = amount,
                                  .direction = Vec3::forward,
                                  .position = life->transform()->position() + Vec3(0, 1, 0),
                                  .projectileOwner = session.player->object(),
                                  .damageConstant = true,
                                  .ignoreShield = true});
        ASSERT_FALSE(life->dead);
        session.world.run(0.3s);
        EXPECT_EQ(ragdoll->isRagdollActive(), floored);
    }
    EXPECT_TRUE(session.world.runUntil(
        [&] { return ragdoll->playerState == ragdollActivator::healthState::alive && !ragdoll->isRagdollActive(); },
        10s));
    EXPECT_TRUE(session.world.takeFaults().empty());
}

}
