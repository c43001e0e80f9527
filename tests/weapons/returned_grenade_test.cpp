// A grenade that lands by a player goes into the player's grenade-throwing ability as its next shot, and comes out of
// it again when the player leaves it.
#include "abilities/custom/customAbilitySystem.h"
#include "abilities/playerAbilitiesSystem.h"
#include "character/playerComponentsManager.h"
#include "inventory/places/getObjectFromInventorySystem.h"
#include "support/testing.h"
#include "weapons/firearms/firing/simpleWeaponSystem.h"
#include "weapons/projectiles/armor/addGrenadeToThrowAwayFromCharacter.h"

namespace Torvane {
namespace {

// Checks how a landed grenade hands itself to a player's throwing ability and takes itself back.
// The helper wires a player to an ability manager holding a single enabled ability, and returns
// the player with the two components the grenade is expected to change. The tests then call the
// grenade's add and remove methods directly and read the pouch's count and the firearm's
// projectile fields. Add comes before remove, since the second call undoes the first.
struct Thrower {
    Ref<playerComponentsManager> player;
    Ref<getObjectFromInventorySystem> pouch;
    Ref<simpleWeaponSystem> firearm;
};

/// A player whose ability manager holds an ability of that name, with its pouch and its light firearm.
Thrower playerWithAbility(TestWorld& world, std::string abilityName)
{
    const auto manager = world.add<playerAbilitiesSystem>("Abilities");
    const auto player = world.add<playerComponentsManager>("Player");
    player->mainPlayerAbilitiesSystem = manager;

    // The scene object takes its name from the string before the next line moves it into the
    // ability; after that move the parameter must not be read.
    const auto ability = world.add<customAbilitySystem>(abilityName);
    ability->Name = std::move(abilityName);
    ability->abilityEnabled = true;
    manager->abilityInfoList.add(ability);
    // Pouch and firearm go on the ability's object, not the player's, so the grenade has to reach
    // them through the manager's list.
    return {player, ability->object()->addComponent<getObjectFromInventorySystem>(),
            ability->object()->addComponent<simpleWeaponSystem>()};
}

TEST(ReturnedGrenade, IsTheThrowAbilitysNextShotWhilstThePlayerIsByIt)
{
    TestWorld world;
    const Thrower thrower = playerWithAbility(world, "Throw Grenade");
    const auto grenade = world.add<addGrenadeToThrowAwayFromCharacter>("Grenade");
    world.step();

    grenade->addGrenadeToCharacterSystem(thrower.player->object());
    EXPECT_EQ(grenade->currentPlayer, thrower.player->object());
    EXPECT_EQ(thrower.pouch->extraInventoryObjectAmount, 1);
    EXPECT_TRUE(thrower.firearm->externalProjectileToFireAssigned);
    // The shot is the landed grenade's own object, not a fresh projectile.
    EXPECT_EQ(thrower.firearm->externalProjectileToFire, grenade->object());

    grenade->removeGrenadeToCharacterSystem();
    EXPECT_FALSE(grenade->currentPlayer);
    EXPECT_EQ(thrower.pouch->extraInventoryObjectAmount, 0);
    EXPECT_FALSE(thrower.firearm->externalProjectileToFireAssigned);
    EXPECT_TRUE(world.takeFaults().empty());
}

TEST(ReturnedGrenade, LeavesAPlayerWithoutTheAbilityOrWhenSwitchedOffAsItFoundThem)
{
    TestWorld world;
    const Thrower other = playerWithAbility(world, "Shield");
    const auto grenade = world.add<addGrenadeToThrowAwayFromCharacter>("Grenade");
    world.step();

    grenade->addGrenadeToCharacterSystem(other.player->object());
    EXPECT_EQ(other.pouch->extraInventoryObjectAmount, 0);
    EXPECT_FALSE(other.firearm->externalProjectileToFireAssigned);
    // Nothing was added, so this removal must change nothing: a count lowered regardless would go
    // from 0 to -1.
    grenade->removeGrenadeToCharacterSystem();
    EXPECT_EQ(other.pouch->extraInventoryObjectAmount, 0);

    const Thrower thrower = playerWithAbility(world, "Throw Grenade");
    // This second player has the matching ability, so only the switch can account for its count
    // staying at 0.
    grenade->checkGrenadeOnCharacterEnabled = false;
    grenade->addGrenadeToCharacterSystem(thrower.player->object());
    EXPECT_EQ(thrower.pouch->extraInventoryObjectAmount, 0);
    EXPECT_FALSE(thrower.firearm->externalProjectileToFireAssigned);
    EXPECT_TRUE(world.takeFaults().empty());
}

}
}
