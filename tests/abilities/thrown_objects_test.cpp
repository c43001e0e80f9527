// A thrown object hurts what it hits by its speed as the hit is handled, on behalf of its thrower, and leaves after its
// first contact; after hitting what cannot be hurt it stays dangerous for a second more.
#include "abilities/powers/launchedObjects.h"
#include "damage/health/health.h"
#include "support/TestWorld.h"
#include "support/testing.h"

namespace Torvane {
namespace {

constexpr std::string_view crateYaml = R"(
name: Thrown Crate
position: [0, 1.2, 0]
components:
  BoxCollider: {size: [0.5, 0.5, 0.5]}
  Rigidbody: {mass: 10, useGravity: false}
  launchedObjects: {}
)";

struct Throw {
    Throw()
    {
        crate = world.build<launchedObjects>(crateYaml);
        body = crate->getComponent<Rigidbody>();
    }

    TestWorld world;
    Ref<launchedObjects> crate;
    Ref<Rigidbody> body;
};

}

TEST(ThrownObjects, ACrateHurtsWhatItHitsByItsSpeedAndLeaves)
{
    Throw thrown;
    const Ref<health> dummy = thrown.world.spawn<health>("melee/training_dummy", {0, 0, 4}, Quat::euler(0, 180, 0));
    thrown.world.step();
    const float full = dummy->getCurrentHealthAmount();
    thrown.body->setVelocity({0, 0, 12});
    ASSERT_TRUE(thrown.world.runUntil([&] { return dummy->getCurrentHealthAmount() < full; }, 1s));
    // The speed is read as the contact is handled, once the hit has slowed the crate: some of the 12 m/s, never more.
    const float dealt = full - dummy->getCurrentHealthAmount();
    EXPECT_GT(dealt, 3);
    EXPECT_LE(dealt, 12.01f);
    thrown.world.step(2);
    EXPECT_FALSE(thrown.crate) << "the first handled contact removes it";
    EXPECT_TRUE(thrown.world.takeFaults().empty());
}

TEST(ThrownObjects, AfterAWallThatCannotBeHurtItStaysDangerousForASecond)
{
    Throw thrown;
    thrown.world.build(R"(
name: Wall
position: [0, 1, 3]
components:
  BoxCollider: {size: [4, 2, 0.4]}
)");
    thrown.world.step();
    thrown.body->setVelocity({0, 0, 8});
    ASSERT_TRUE(thrown.world.runUntil([&] { return thrown.crate->timer > 0; }, 1s)) << "the wall cannot be hurt";
    thrown.world.run(0.8s);
    EXPECT_TRUE(thrown.crate) << "still dangerous within the second";
    thrown.world.run(0.4s);
    EXPECT_FALSE(thrown.crate) << "a second later it gives the thrower's contacts back and leaves";
    EXPECT_TRUE(thrown.world.takeFaults().empty());
}

TEST(ThrownObjects, ACustomAmountAndNoThrowerStillHurtOnTheMainPlayersBehalf)
{
    Throw thrown;
    thrown.crate->useCustomDamageAmount = true;
    thrown.crate->customDamageAmount = 30;
    thrown.crate->searchPlayerAsDamageAttacker = true;
    const Ref<health> dummy = thrown.world.spawn<health>("melee/training_dummy", {0, 0, 4}, Quat::euler(0, 180, 0));
    thrown.world.step();
    const float full = dummy->getCurrentHealthAmount();
    thrown.body->setVelocity({0, 0, 3});
    ASSERT_TRUE(thrown.world.runUntil([&] { return dummy->getCurrentHealthAmount() < full; }, 2s));
    EXPECT_FLOAT_EQ(full - dummy->getCurrentHealthAmount(), 30);
    EXPECT_TRUE(thrown.world.takeFaults().empty());
}

}
