/*
 * Sends presses and laser calls to two shields and checks when the field shows, what it costs and
 * what ends it. The fixture registers both shields with one manager, gives each a hidden field
 * object and sets the shared energy to 10. Presses go to the manager, which passes them to its
 * current ability, here the first one listed, while laser calls go straight to a shield. The world
 * steps once before any press is sent.
 */
#include "abilities/playerAbilitiesSystem.h"
#include "abilities/powers/playerShieldSystem.h"
#include "save/stats/playerStatsSystem.h"
#include "support/TestWorld.h"
#include "support/testing.h"

namespace Torvane {
namespace {

struct ShieldFixture {
    TestWorld world;
    Ref<playerAbilitiesSystem> manager = world.add<playerAbilitiesSystem>("Abilities");
    Ref<playerShieldSystem> shield = world.add<playerShieldSystem>("Shield");
    Ref<playerShieldSystem> other = world.add<playerShieldSystem>("Other");
    Ref<playerStatsSystem> stats = world.build<playerStatsSystem>(R"(
        components:
          playerStatsSystem:
            statInfoList:
              - {Name: Current Energy, currentValue: 10})");

    ShieldFixture()
    {
        for (const auto& ability : {shield, other}) {
            // disableAbilityByName("Shield") finds the ability by this name, so it has to match
            // the object's.
            ability->Name = ability->object()->name();
            ability->abilityEnabled = true;
            ability->useInputOnPressDown = true;
            ability->updateAbilityActive = true;
            ability->shield = createObject(ability->Name + " Field");
            ability->shield->setActive(false);
            manager->abilityInfoList.add(ability);
        }
        manager->mainPlayerStatsSystem = stats;
        world.step();
        manager->canMove = true;
    }
};

TEST(ShieldAbility, APressTogglesTheFieldAndARateDrainsItToNothing)
{
    ShieldFixture fixture;
    const auto shield = fixture.shield;
    shield->useEnergyOnAbility = true;
    shield->useEnergyWithRate = true;
    shield->energyAmountUsed = 0.5f;

    fixture.manager->pressDownUseCurrentAbility();
    EXPECT_TRUE(shield->shieldActive);
    EXPECT_TRUE(shield->shield->activeSelf());

    // At 0.5 a step this takes 5 of the 10; the margin of 0.6 allows for one step more or less.
    fixture.world.run(0.2s);  // Ten steps of 0.02 s.
    EXPECT_NEAR(fixture.stats->getStatValue("Current Energy"), 5, 0.6f);
    // Twenty more steps would ask for 10 with about 5 left, so the energy has to stop at 0 and the
    // shield has to switch itself off.
    fixture.world.run(0.4s);
    EXPECT_FLOAT_EQ(fixture.stats->getStatValue("Current Energy"), 0);
    EXPECT_FALSE(shield->shieldActive);
    EXPECT_FALSE(shield->shield->activeSelf());
}

TEST(ShieldAbility, OnlyTheCurrentShieldBecomesALaserFieldAndPressesCannotEndIt)
{
    ShieldFixture fixture;
    fixture.other->activateLaserForceField({});
    EXPECT_FALSE(fixture.other->laserActive);

    const auto shield = fixture.shield;
    fixture.manager->pressDownUseCurrentAbility();
    shield->activateLaserForceField({1, 2, 3});
    EXPECT_TRUE(shield->laserActive);
    EXPECT_FALSE(shield->shieldActive);
    EXPECT_FALSE(shield->abilityCurrentlyActiveFromPressDown);

    fixture.manager->pressDownUseCurrentAbility();
    EXPECT_FALSE(shield->shieldActive);
    EXPECT_TRUE(shield->shield->activeSelf());

    // Becoming a laser field cleared the pressed state, so one press is enough to raise the shield
    // again afterwards; a state left over would have made that press lower it.
    shield->deactivateLaserForceField();
    EXPECT_FALSE(shield->shield->activeSelf());
    fixture.manager->pressDownUseCurrentAbility();
    EXPECT_TRUE(shield->shieldActive);

    fixture.manager->disableAbilityByName("Shield");
    EXPECT_FALSE(shield->shieldActive);
    EXPECT_FALSE(shield->shieldEnabled);
}

}
}
