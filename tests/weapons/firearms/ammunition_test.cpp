/*
 * Checks how a firearm's rounds move between magazine and reserve, how reloads are timed or
 * refused, and how modifiers, displays and durability follow. The fixture builds a weapon with no
 * player around it; a test then adjusts weaponSettings, calls the weapon's methods and reads the
 * settings back. In them clipSize is the count of loaded rounds, ammoPerClip the capacity and
 * remainAmmo the reserve. Timed reloads need the world to run, so those tests advance it between
 * checks.
 */
#include "inventory/durability/durabilityInfo.h"
#include "support/testing.h"
#include "weapons/firearms/firing/firearm/playerWeaponSystem.h"
#include "weapons/firearms/manager/playerWeaponsManager.h"

using namespace Torvane;

namespace {

/// A firing component on an object of its own, with a hub beside it for the magazine's extra size.
class Ammunition : public testing::Test {
protected:
    // Each call adds a new hub and repoints `hub` at it, so a test that builds two weapons and
    // then changes the hub reaches only the later one.
    Ref<playerWeaponSystem> makeWeapon(int ammoPerClip, int clipSize, int remainAmmo, int extraSize = 0)
    {
        hub = world.add<playerWeaponsManager>("Hub");
        hub->magazineExtraSizeStat = extraSize;
        auto firing = world.add<playerWeaponSystem>("Rifle");
        firing->weaponsManager = hub;
        firing->weaponSettings.Name = "Rifle";
        firing->weaponSettings.ammoPerClip = ammoPerClip;
        firing->weaponSettings.clipSize = clipSize;
        firing->weaponSettings.remainAmmo = remainAmmo;
        return firing;
    }

    TestWorld world;
    Ref<playerWeaponsManager> hub;
};

TEST_F(Ammunition, TheSetUpTakesTheStartingMagazineAsCapacityOnlyWhenNoneIsGiven)
{
    // A capacity of 0 counts as not given, so the 30 loaded rounds become the capacity too. The
    // next weapon gives 30 and keeps its 10 loaded.
    auto implicit = makeWeapon(0, 30, 0);
    implicit->setAmmoValues();
    EXPECT_EQ(implicit->weaponSettings.ammoPerClip, 30);
    EXPECT_EQ(implicit->weaponSettings.clipSize, 30);

    auto partial = makeWeapon(30, 10, 0);
    partial->setAmmoValues();
    EXPECT_EQ(partial->weaponSettings.ammoPerClip, 30);
    EXPECT_EQ(partial->weaponSettings.clipSize, 10);

    auto empty = makeWeapon(30, 30, 0);
    empty->weaponSettings.startWithEmptyClip = true;
    empty->setAmmoValues();
    EXPECT_EQ(empty->weaponSettings.clipSize, 0);
}

// One refill: the state before it, and the rounds expected in magazine and reserve after it.
// extraSize is the hub's addition to the capacity, so 30 and 5 make a full load of 35.
struct RefillCase {
    const char* name;
    int ammoPerClip, extraSize, clipSize, remainAmmo;
    bool removePrevious, infinite;
    int expectedClip, expectedRemain;
};

class Refill : public Ammunition, public testing::WithParamInterface<RefillCase> {};

TEST_P(Refill, LoadsWhatTheReserveAllows)
{
    const auto& c = GetParam();
    auto firing = makeWeapon(c.ammoPerClip, c.clipSize, c.remainAmmo, c.extraSize);
    firing->weaponSettings.removePreviousAmmoOnClip = c.removePrevious;
    firing->weaponSettings.infiniteAmmo = c.infinite;

    firing->checkRemainAmmo();

    EXPECT_EQ(firing->weaponSettings.clipSize, c.expectedClip);
    EXPECT_EQ(firing->weaponSettings.remainAmmo, c.expectedRemain);
    // This second count has to agree with the reserve, even in the infinite case where nothing is
    // taken.
    EXPECT_EQ(firing->weaponSettings.auxRemainAmmo, c.expectedRemain);
}

// Topping up from 10 to 35 takes 25, so 100 becomes 75; throwing the loaded 10 away first takes
// the full 35 and leaves 65. A magazine at -1 needs 31 rounds to reach 30, hence 69. An overfull
// 40 gives 10 back, so 10 becomes 20. The case names become part of the test names, so GoogleTest
// needs them unique and without spaces.
INSTANTIATE_TEST_SUITE_P(Cases, Refill,
                         testing::Values(RefillCase{"TopsUpWithTheExtraSize", 30, 5, 10, 100, false, false, 35, 75},
                                         RefillCase{"ThrowsAwayWhatIsLoaded", 30, 5, 10, 100, true, false, 35, 65},
                                         RefillCase{"EmptiesASmallReserve", 30, 0, 0, 12, false, false, 12, 0},
                                         RefillCase{"RefillsAMagazineBelowZero", 30, 0, -1, 100, false, false, 30, 69},
                                         RefillCase{"GivesAnOverfullMagazinesExcessBack", 30, 0, 40, 10, false, false,
                                                    30, 20},
                                         RefillCase{"InfiniteLeavesTheReserve", 30, 0, 3, 7, false, true, 30, 7},
                                         RefillCase{"NothingFromNothing", 30, 0, 0, 0, false, false, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Ammunition, TheAmmunitionTextShowsInfFromAnInfiniteReserve)
{
    auto firing = makeWeapon(30, 10, 40);
    EXPECT_EQ(firing->getCurrentAmmoText(), "10/40");
    firing->weaponSettings.infiniteAmmo = true;
    EXPECT_EQ(firing->getCurrentAmmoText(), "10/Inf");
}

TEST_F(Ammunition, AReloadWaitsItsTimeAndAnImmediateOneDoesNot)
{
    auto firing = makeWeapon(30, 4, 100);
    firing->weaponSettings.reloadTimeThirdPerson = 1;
    firing->reloadWeapon();
    EXPECT_TRUE(firing->reloading);

    // Halfway through the 1 s reload the magazine still holds 4: the rounds go in at the end, not
    // bit by bit. By 1.2 s it is over.
    world.run(0.5s);
    EXPECT_EQ(firing->weaponSettings.clipSize, 4);
    world.run(0.7s);
    EXPECT_EQ(firing->weaponSettings.clipSize, 30);
    EXPECT_FALSE(firing->reloading);

    auto quick = makeWeapon(30, 4, 100);
    quick->weaponSettings.ignoreAnyWaitTimeOnReload = true;
    quick->reloadWeapon();
    EXPECT_EQ(quick->weaponSettings.clipSize, 30);
    EXPECT_FALSE(quick->reloading);
}

TEST_F(Ammunition, AReloadIsRefusedWithoutReserveOrWhileTheHubHoldsReloads)
{
    auto firing = makeWeapon(30, 4, 0);
    firing->reloadWeapon();
    EXPECT_FALSE(firing->reloading);
    EXPECT_EQ(firing->weaponSettings.clipSize, 4);

    auto held = makeWeapon(30, 4, 50);
    // Set after makeWeapon, which replaces the hub. The 2 s run gives a reload that slipped
    // through time to finish and show in the magazine.
    hub->pauseWeaponReloadActive = true;
    held->manualReload();
    world.run(2s);
    EXPECT_EQ(held->weaponSettings.clipSize, 4);
}

TEST_F(Ammunition, HandedInRoundsAfterStartUpAreLoadedWithoutRunningTheSetUpAgain)
{
    for (bool startEmpty : {false, true}) {
        auto firing = makeWeapon(30, 30, 0, 5);
        firing->weaponSettings.startWithEmptyClip = startEmpty;
        // Marks start-up as done, so the 12 rounds go straight into the magazine: the hub's extra
        // 5 is not added and startWithEmptyClip does not empty it.
        firing->componentsInitialized = true;
        firing->setInitialProjectilesInMagazine(12);
        EXPECT_EQ(firing->weaponSettings.clipSize, 12) << "starting empty: " << startEmpty;
        EXPECT_EQ(firing->weaponSettings.ammoPerClip, 30);
    }

    auto early = makeWeapon(30, 30, 0, 5);
    // Before start-up the count is a starting value that the set-up still works on: 12 plus the
    // extra 5 gives 17.
    early->setInitialProjectilesInMagazine(12);
    early->setAmmoValues();
    EXPECT_EQ(early->weaponSettings.clipSize, 17);
}

TEST_F(Ammunition, TheOriginalMagazineSizeSendsTheExcessBackToTheReserve)
{
    auto firing = makeWeapon(30, 30, 10);
    firing->setAmmoValues();
    firing->setMagazineSize(45);
    // 40 fits the enlarged 45 but not the original 30, so 10 rounds go back and the reserve rises
    // from 10 to 20.
    firing->weaponSettings.clipSize = 40;

    firing->setOriginalMagazineSize();

    EXPECT_EQ(firing->weaponSettings.ammoPerClip, 30);
    EXPECT_EQ(firing->weaponSettings.clipSize, 30);
    EXPECT_EQ(firing->weaponSettings.remainAmmo, 20);
}

TEST_F(Ammunition, SingleRoundsComeOutOfTheReserveAndNeverBelowIt)
{
    auto firing = makeWeapon(8, 5, 3);
    // The 5 loaded rounds are thrown away, not returned: one round goes in, leaving 1 loaded and 3
    // - 1 = 2 in reserve.
    firing->weaponSettings.removePreviousAmmoOnClip = true;
    firing->reloadSingleProjectile();
    EXPECT_EQ(firing->weaponSettings.clipSize, 1);
    EXPECT_EQ(firing->weaponSettings.remainAmmo, 2);

    auto dry = makeWeapon(8, 3, 0);
    dry->reloadSingleProjectile();
    EXPECT_EQ(dry->weaponSettings.clipSize, 3);
    EXPECT_EQ(dry->weaponSettings.remainAmmo, 0);

    auto infinite = makeWeapon(8, 8, 0);
    infinite->weaponSettings.infiniteAmmo = true;
    infinite->reloadSingleProjectile();
    EXPECT_EQ(infinite->weaponSettings.clipSize, 8);
}

TEST_F(Ammunition, PickupsAddToTheReserveOrLoadFromTheInventory)
{
    auto firing = makeWeapon(30, 10, 5);
    firing->getAmmo(20);
    EXPECT_EQ(firing->weaponSettings.remainAmmo, 25);
    EXPECT_EQ(firing->weaponSettings.auxRemainAmmo, 25);

    auto fromInventory = makeWeapon(30, 10, 5);
    // The 20 rounds replace the old reserve of 5 instead of adding to it: 10 + 20 fills the
    // magazine and leaves 0, where a sum would leave 5.
    fromInventory->weaponSettings.useRemainAmmoFromInventory = true;
    fromInventory->getAmmo(20);
    EXPECT_EQ(fromInventory->weaponSettings.clipSize, 30);
    EXPECT_EQ(fromInventory->weaponSettings.remainAmmo, 0);
}

TEST_F(Ammunition, AnEmptyAimedWeaponReloadsWhenRoundsArrive)
{
    auto firing = makeWeapon(30, 0, 0);
    // With the weapon aimed and nothing loaded, the pickup itself starts the reload. It still
    // takes its time before the 20 go in.
    firing->aimingInThirdPerson = true;
    firing->getAmmo(20);
    EXPECT_TRUE(firing->reloading);
    world.run(1.2s);
    EXPECT_EQ(firing->weaponSettings.clipSize, 20);
    EXPECT_EQ(firing->weaponSettings.remainAmmo, 0);
}

TEST_F(Ammunition, EnergyUseTakesNoMoreThanIsLoaded)
{
    auto firing = makeWeapon(30, 3, 0);
    firing->useAmmo(5);
    EXPECT_EQ(firing->weaponSettings.clipSize, 0);
}

TEST_F(Ammunition, ModifiersComeBackToTheStartingValues)
{
    auto firing = makeWeapon(30, 30, 0);
    auto& settings = firing->weaponSettings;
    settings.projectileDamage = 12;
    settings.isExplosive = true;
    // Comes after the damage and the explosive flag are set, because the values held at this point
    // are the ones the modifiers return to.
    firing->initializeComponents();

    firing->setBurstModeState(true);
    EXPECT_TRUE(settings.automatic);
    firing->setBurstModeState(false);
    EXPECT_FALSE(settings.automatic);

    // The 50 is temporary: leaving sedate ammunition goes back to the starting 12, not to the
    // damage set just before.
    firing->setProjectileDamage(50);
    firing->setSedateAmmoState(true);
    EXPECT_EQ(settings.projectileDamage, 0);
    EXPECT_FALSE(settings.isExplosive);
    firing->setSedateAmmoState(false);
    EXPECT_EQ(settings.projectileDamage, 12);
    EXPECT_TRUE(settings.isExplosive);

    firing->setNumberKey(4);
    firing->setNumberKey(7);
    // Two key changes in a row must not turn the first one, 4, into the original.
    EXPECT_EQ(firing->getOriginalWeaponNumberKey(), 0);
    EXPECT_EQ(settings.numberKey, 7);
}

}

namespace {

TEST_F(Ammunition, AReloadWithEveryWaitAtZeroStillEnds)
{
    auto firing = makeWeapon(30, 2, 100);
    auto& settings = firing->weaponSettings;
    // A zero reload time with the optional stages switched on. The eight frames below let the
    // stages follow one another, and the 30 - 2 = 28 rounds taken leave 72.
    settings.reloadTimeThirdPerson = 0;
    settings.usePreReloadDelayThirdPerson = true;
    settings.useReloadDelayThirdPerson = true;
    settings.dropClipWhenReload = true;
    settings.createShellsOnReload = true;

    firing->reloadWeapon();
    world.step(8);
    EXPECT_FALSE(firing->reloading);
    EXPECT_EQ(settings.clipSize, 30);
    EXPECT_EQ(settings.remainAmmo, 72);
}

}

namespace {

TEST_F(Ammunition, TheWeaponsOwnPanelShowsTheMagazineAndTheReserveOrInf)
{
    auto firing = makeWeapon(30, 12, 40);
    auto panel = world.build("{children: {Clip: {components: {Text: {}}}, Reserve: {components: {Text: {}}}}}");
    auto& settings = firing->weaponSettings;
    settings.HUD = panel;
    settings.useHUD = true;
    settings.clipSizeText = panel->transform()->find("Clip")->getComponent<Text>();
    settings.remainAmmoText = panel->transform()->find("Reserve")->getComponent<Text>();

    firing->enableHUD(true);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(settings.clipSizeText->text(), "12");
    EXPECT_EQ(settings.remainAmmoText->text(), "40");

    settings.infiniteAmmo = true;
    // Takes one round, 12 to 11, and refreshes both texts, so the infinite flag set above shows up
    // here.
    firing->useAmmo();
    EXPECT_EQ(settings.clipSizeText->text(), "11");
    EXPECT_EQ(settings.remainAmmoText->text(), "Inf");

    // Under full-body awareness the panel stays hidden.
    firing->setFullBodyAwarenessActiveState(true);
    firing->enableHUD(true);
    EXPECT_FALSE(panel->activeSelf());
}

}

namespace {

/// Durability spends only on a weapon that wears and under the hub's check; without wear even its rate stays put.
TEST_F(Ammunition, ShotsWearAWeaponOnlyWhenItWearsAndTheHubChecks)
{
    auto firing = makeWeapon(30, 30, 0);
    auto durability = firing->object()->addComponent<durabilityInfo>();
    durability->maxDurabilityAmount = 10;
    durability->initializeDurabilityValue(10);
    firing->mainDurabilityInfo = durability;

    firing->setDurabilityUsedOnAttackValue(3);
    EXPECT_FLOAT_EQ(firing->durabilityUsedOnAttack, 1) << "a weapon that does not wear keeps its rate";
    // -1 stands for no durability, although the attached durabilityInfo holds 10: it does not
    // count while useObjectDurability is off.
    EXPECT_FLOAT_EQ(firing->getDurabilityAmount(), -1);
    hub->checkDurabilityOnObjectEnabled = true;
    firing->checkDurabilityOnAttack();
    EXPECT_FLOAT_EQ(durability->durabilityAmount, 10);

    firing->useObjectDurability = true;
    firing->setDurabilityUsedOnAttackValue(3);
    EXPECT_FLOAT_EQ(firing->durabilityUsedOnAttack, 3);
    // Wear needs both switches. Here the weapon's is on and the hub's off, the reverse of the
    // check above.
    hub->checkDurabilityOnObjectEnabled = false;
    firing->checkDurabilityOnAttack();
    EXPECT_FLOAT_EQ(firing->getDurabilityAmount(), 10) << "the hub does not check durability";
    hub->checkDurabilityOnObjectEnabled = true;
    // With both on, two attacks at 3 each bring 10 down to 4.
    firing->checkDurabilityOnAttack();
    firing->checkDurabilityOnAttack();
    EXPECT_FLOAT_EQ(firing->getDurabilityAmount(), 4);
}

}
