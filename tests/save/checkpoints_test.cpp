#include "character/ragdoll/ragdollActivator.h"
#include "save/scene/checkpointElement.h"
#include "save/scene/checkpointSystem.h"
#include "support/PlaySession.h"
#include "support/testing.h"

using namespace Torvane;

TEST(Checkpoints, ADeadPlayerContinuesAtTheLastGateWalkedThrough)
{
    PlaySession play;
    play.world.run(0.5s);  // The gates open a second after the start.
    play.goTo(10, {0, 0, 4});
    const auto checkpoints = findInScene<checkpointSystem>();
    ASSERT_TRUE(checkpoints->thereIsLastCheckpoint());
    EXPECT_EQ(checkpoints->currentCheckpointElement->object()->name(), "Checkpoint 2");

    play.goTo(10, {-6, 0, 8});
    play.player->getComponent<ragdollActivator>()->die(Vec3::zero);
    ASSERT_TRUE(play.world.runUntil([] { return static_cast<bool>(findObject("Die Menu")); }));
    play.user.click("Retry Buttons/Continue");
    play.world.run(1s);

    const Vec3 gate = findObject("Lots/Lot 10/Checkpoint 2")->transform()->position();
    EXPECT_TRUE(isNear(play.player->transform()->position(), gate, 0.3f));
}
