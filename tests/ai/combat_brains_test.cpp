/*
 * Drives the combat brains of AI characters one decision at a time and reads the outcome from
 * their fields, events and debug log. Each case gets its own TestWorld, in which a brain is joined
 * by hand to the parts it works with, such as a findObjectivesSystem, an AINavMesh or a
 * closeCombatSystem. The tests then set the brain's switches, often run the world for a while so
 * that the clock is past zero, and call the method in question directly. Random ranges are given
 * equal ends, which makes waits, durations and radii predictable.
 */
#include "ai/behavior/closeCombatAIBehavior.h"
#include "ai/behavior/weaponsAIBehavior.h"
#include "ai/brain/findObjectivesSystem.h"
#include "ai/combat/AICloseCombatSystemBrain.h"
#include "ai/combat/AIFireWeaponsSystemBrain.h"
#include "ai/combat/AIMeleeCombatSystemBrain.h"
#include "ai/combat/AIPowersSystemBrain.h"
#include "ai/navigation/AINavMesh.h"
#include "inventory/pickups/kinds/weaponPickup.h"
#include "support/EventCount.h"
#include "support/testing.h"
#include "weapons/firearms/manager/playerWeaponsManager.h"

using namespace Torvane;

namespace {

// Builds a brain with one weapon entry per flag, named by position: {true, false} gives an enabled
// "Gun 0" and a disabled "Gun 1". An empty list gives a brain without weapon entries.
Ref<AIFireWeaponsSystemBrain> gunBrain(TestWorld& world, std::initializer_list<bool> enabled)
{
    const auto brain = world.add<AIFireWeaponsSystemBrain>("Gunman");
    int number = 0;
    for (const bool each : enabled) {
        auto entry = makeShared<AIFireWeaponsSystemBrain::AIWeaponInfo>();
        entry->Name = "Gun " + std::to_string(number++);
        entry->weaponEnabled = each;
        brain->AIWeaponInfoList.add(entry);
    }
    return brain;
}

// The ID is what ties a combo to a fighting set: the brain attacks only with combos whose
// combatTypeID equals that of its closeCombatSystem.
Shared<closeCombatSystem::combatTypeInfo> combo(std::string name, int combatTypeID)
{
    auto result = makeShared<closeCombatSystem::combatTypeInfo>();
    result->Name = std::move(name);
    result->combatTypeID = combatTypeID;
    return result;
}

}

// The search runs forward from the current gun, skips disabled entries and wraps at the end. With
// {true, true, false} and a start at 1, entry 2 is disabled, so the search comes round to 0.
TEST(FireWeaponsBrain, StepsToTheNextEnabledWeaponAndStopsWhenThereIsNone)
{
    struct Case {
        const char* what;
        std::initializer_list<bool> enabled;
        // Indices into the weapon list before and after the call. Where nothing can be chosen they
        // are equal, as the current index must then stay put.
        int from, to;
    };
    for (const Case each :
         {Case{"the next one", {true, true, true}, 0, 1}, Case{"past a disabled one", {true, false, true}, 0, 2},
          Case{"round to the start", {true, true, false}, 1, 0}, Case{"none enabled", {false, false, false}, 1, 1},
          Case{"an empty list", {}, 0, 0}}) {
        SCOPED_TRACE(each.what);
        TestWorld world;
        const auto brain = gunBrain(world, each.enabled);
        brain->currentWeaponIndex = each.from;
        // Raised beforehand so that the last check proves the call lowers it, even when no gun was
        // found.
        brain->checkingToChangeWeaponActive = true;
        brain->setNextWeapon();
        EXPECT_EQ(brain->currentWeaponIndex, each.to);
        EXPECT_FALSE(brain->checkingToChangeWeaponActive);
    }
}

// Entry 1 is the only enabled gun and is already current, so a random pick has no other to offer.
// The expected index is then 0 although that entry is disabled here: the fallback goes by
// position, not by the enabled flag.
TEST(FireWeaponsBrain, ARandomChangeWithOnlyOneEnabledWeaponFallsBackToTheFirst)
{
    TestWorld world;
    const auto brain = gunBrain(world, {false, true, false});
    brain->changeWeaponRandomly = true;
    brain->currentWeaponIndex = 1;
    brain->setNextWeapon();
    EXPECT_EQ(brain->currentWeaponIndex, 0);
    EXPECT_TRUE(brain->AIWeaponInfoList[0]->isCurrentWeapon);

    // An unknown name leaves the current gun as it was.
    brain->setNewWeaponByName("No Such Gun");
    EXPECT_EQ(brain->currentWeaponIndex, 0);
}

// A walk in progress outranks the rest of the combat step. The two cases differ in what might have
// made the step overlook it: the general random-walk switch being off, or a roll made a moment
// ago.
TEST(FireWeaponsBrain, AWalkStopsTheCombatStepWhoeverStartedIt)
{
    struct Case {
        const char* what;
        bool randomWalkEnabled;
        bool justRolled;
    };
    for (const Case each : {Case{"a walk while waiting for a turn, with random walks off", false, false},
                            Case{"a walk within the cool-down after a roll", true, true}}) {
        SCOPED_TRACE(each.what);
        TestWorld world;
        const auto fight = world.add<findObjectivesSystem>("Fight");
        fight->AINavMeshManager = world.add<AINavMesh>("Legs");
        const auto brain = gunBrain(world, {true});
        brain->mainFindObjectivesSystem = fight;
        brain->mainAINavmeshManager = fight->AINavMeshManager;
        world.run(1s);

        brain->weaponsSystemActive = true;
        brain->characterHasWeapons = true;
        brain->randomWalkEnabled = each.randomWalkEnabled;
        brain->activateRandomWalkIfWaitToActivateAttackActive = true;
        // Equal ends leave nothing to chance: the walk lasts 5 s within a radius of 3.
        brain->randomWalkDuration = {5, 5};
        brain->randomWalkRadius = {3, 3};
        // Entering the wait is what starts the walk, as the assertion right after it shows. This
        // holds with randomWalkEnabled off too, because the switch for walks during a wait is on.
        brain->setWaitToActivateAttackActiveState(true);
        ASSERT_TRUE(brain->walkActive);
        // Stamped only after the walk has begun, so the cool-down cannot affect its start, just
        // the step that follows.
        if (each.justRolled) brain->lastTimeRollActive = Time::now();

        // Walking, the step takes nothing from the brain: it neither aims, draws nor fires.
        fight->currentPathDistanceToTarget = 42;
        brain->updateMainFireWeaponsBehavior();
        // The brain keeps its own copy of the distance. Had the step gone on to read the
        // objectives, the copy would now be 42 instead of 0.
        EXPECT_FLOAT_EQ(brain->currentPathDistanceToTarget, 0);
        EXPECT_FALSE(brain->weaponEquiped);
    }
}

// Either condition ends the walk by itself, so each of the last two cases meets just one of them:
// 0.4 m left after only 1 s, and 5 m left after 6 s of a 5 s walk. The first case meets neither
// and keeps walking.
TEST(FireWeaponsBrain, AWalkEndsOnceItsPointIsReachedOrItsTimeIsUp)
{
    struct Case {
        const char* what;
        float pathLeft;
        float secondsWalked;
        bool walking;
    };
    for (const Case each : {Case{"5 m left, 1 s into 5", 5, 1, true}, Case{"0.4 m left", 0.4f, 1, false},
                            Case{"5 m left, its 5 s over", 5, 6, false}}) {
        SCOPED_TRACE(each.what);
        TestWorld world;
        const auto fight = world.add<findObjectivesSystem>("Fight");
        const auto legs = world.add<AINavMesh>("Legs");
        fight->AINavMeshManager = legs;
        const auto brain = gunBrain(world, {true});
        brain->mainFindObjectivesSystem = fight;
        brain->mainAINavmeshManager = legs;
        world.run(1s);

        brain->weaponsSystemActive = true;
        brain->checkIfAICarryingWeapon = true;
        brain->activateRandomWalkIfWaitToActivateAttackActive = true;
        brain->randomWalkDuration = {5, 5};
        brain->randomWalkRadius = {3, 3};
        brain->setWaitToActivateAttackActiveState(true);
        ASSERT_TRUE(brain->walkActive);

        // A path of one straight segment from where the character stands makes the distance left
        // exactly pathLeft.
        const Vec3 at = legs->AITransform->position();
        legs->setFollowingTargetState(true);
        legs->pathCorners = {at, at + Vec3{0, 0, each.pathLeft}};
        // Moving the start back stands in for waiting. No frame runs between laying the path and
        // the check, so the distance left is still the one set above. With the clock at 1 s, 6 s
        // walked means a start at -5 s.
        brain->lastTimeWalkActive = Time::now() - each.secondsWalked;
        brain->updateAI();
        EXPECT_EQ(brain->walkActive, each.walking);
    }
}

// The set in use is 1 while the combos on offer belong to 0 and 2, so each of the three ways of
// choosing has to end without a match instead of searching on forever.
TEST(CloseCombatBrain, GivesUpWithoutAttackingWhenNoComboIsOfTheCurrentSet)
{
    TestWorld world;
    const auto brain = world.add<AICloseCombatSystemBrain>("Brawler");
    brain->mainCloseCombatSystem = brain->object()->addComponent<closeCombatSystem>();
    brain->mainCloseCombatSystem->combatTypeID = 1;
    brain->mainCloseCombatSystem->combatTypeInfoList.add(combo("Punches", 0));
    brain->mainCloseCombatSystem->combatTypeInfoList.add(combo("Kicks", 2));
    brain->checkIfAttackInProcessBeforeCallingNextAttack = false;
    // The pause does not keep lastTimeAttack from being stamped, as the last part of the test
    // shows, so that time still tells whether a combo was chosen.
    brain->debugPauseAttackActivation = true;
    // Moves the clock off zero. An attack would now be stamped with about 1, which sets it apart
    // from the initial 0 that means no attack.
    world.run(1s);

    // Pointers to the three switches let one loop body turn on a different one in each pass.
    for (const auto choice :
         {&AICloseCombatSystemBrain::useRandomAttack, &AICloseCombatSystemBrain::alternateAttackTypes,
          &AICloseCombatSystemBrain::makeFullCombos}) {
        brain->useRandomAttack = brain->alternateAttackTypes = brain->makeFullCombos = false;
        (*brain).*choice = true;
        // Cleared in each pass so that waiting for a full combo to finish cannot be the reason why
        // no attack comes.
        brain->waitingForFullComboComplete = false;
        brain->AICloseCombatAttack();
        EXPECT_EQ(brain->lastTimeAttack, 0);
    }

    // With one of the set, alternation finds it and moves on past it.
    brain->mainCloseCombatSystem->combatTypeInfoList.add(combo("Elbows", 1));
    // The loop leaves its last choice, makeFullCombos, switched on.
    brain->makeFullCombos = false;
    brain->alternateAttackTypes = true;
    brain->AICloseCombatAttack();
    EXPECT_GT(brain->lastTimeAttack, 0);
    // "Elbows" is entry 2 of 3. Moving on gives 3, which is past the end and wraps to 0.
    EXPECT_EQ(brain->currentAttackTypeToAlternateIndex, 0);
}

// Switching a behaviour off blocks only the per-frame attack update. Pauses, waits and the
// random-walk setting still reach the brain, so its state is up to date when the behaviour is
// switched on again.
TEST(BehaviourAdapters, AnOffBehaviourIgnoresTheFrameButStillPassesPausesAndWaits)
{
    TestWorld world;
    const auto gunman = world.add<weaponsAIBehavior>("Gunman");
    gunman->mainAIFireWeaponsSystemBrain = gunman->object()->addComponent<AIFireWeaponsSystemBrain>();
    const auto brawler = gunman->object()->addComponent<closeCombatAIBehavior>();
    brawler->mainAICloseCombatSystemBrain = gunman->object()->addComponent<AICloseCombatSystemBrain>();

    // Both adapters are called through their common base, so the same sequence of calls exercises
    // each one's own overrides.
    for (AIBehaviorInfo* behaviour :
         {static_cast<AIBehaviorInfo*>(gunman.get()), static_cast<AIBehaviorInfo*>(brawler.get())}) {
        behaviour->behaviorEnabled = false;
        behaviour->updateAIAttackState(true);
        behaviour->setBehaviorStatesPausedState(true);
        behaviour->setWaitToActivateAttackActiveState(true);
        behaviour->setUseRandomWalkEnabledState(true);
    }
    EXPECT_FALSE(gunman->mainAIFireWeaponsSystemBrain->canUseAttackActive);
    EXPECT_TRUE(gunman->mainAIFireWeaponsSystemBrain->behaviorStatesPaused);
    EXPECT_TRUE(gunman->mainAIFireWeaponsSystemBrain->waitToActivateAttackActive);
    EXPECT_TRUE(gunman->mainAIFireWeaponsSystemBrain->randomWalkEnabled);
    EXPECT_FALSE(brawler->mainAICloseCombatSystemBrain->canUseAttackActive);
    EXPECT_TRUE(brawler->mainAICloseCombatSystemBrain->behaviorStatesPaused);
    EXPECT_TRUE(brawler->mainAICloseCombatSystemBrain->waitToActivateAttackActive);
    EXPECT_FALSE(brawler->carryingWeapon());
}

// The roll and block cycles keep separate waits: with waitingRollActive set throughout the setup,
// the block cycle must still start its own wait and then the block.
TEST(CloseCombatBrain, AWaitForARollDoesNotHoldTheBlockCycleBack)
{
    TestWorld world;
    const auto brain = world.add<AICloseCombatSystemBrain>("Boxer");
    brain->mainCloseCombatSystem = brain->object()->addComponent<closeCombatSystem>();
    brain->blockEnabled = true;
    brain->randomBlockWaitTime = {2, 2};
    brain->randomBlockDuration = {3, 3};
    brain->insideMinDistanceToAttack = true;
    brain->waitingRollActive = true;
    world.run(1s);

    // 1 > 0 + 0: a wait of 2 s for a block of 3 s starts at once.
    brain->updateBlockState();
    EXPECT_TRUE(brain->waitingBlockActive);
    EXPECT_FLOAT_EQ(brain->currentBlockWaitTime, 2);
    EXPECT_FLOAT_EQ(brain->currentBlockDuration, 3);
    // The wait began at 1 s and lasts 2 s, so it is over at 3 s. The clock now reads 3.5 s, which
    // is also well before a block of 3 s could have ended.
    world.run(2.5s);
    brain->updateBlockState();
    EXPECT_TRUE(brain->blockActive);
}

namespace {

/// A gunman with no gun at all, whose brain looks for guns lying in the level within 5 m of it.
Ref<AIFireWeaponsSystemBrain> unarmedGunman(TestWorld& world)
{
    const auto fight = world.add<findObjectivesSystem>("Fight");
    fight->AINavMeshManager = world.add<AINavMesh>("Legs");
    const auto brain = gunBrain(world, {});
    brain->mainFindObjectivesSystem = fight;
    brain->mainAINavmeshManager = fight->AINavMeshManager;
    brain->mainPlayerWeaponsManager = brain->object()->addComponent<playerWeaponsManager>();
    brain->weaponsSystemActive = true;
    brain->searchWeaponsPickupsOnLevelIfNoWeaponsAvailable = true;
    brain->useMaxDistanceToGetPickupWeapon = true;
    brain->maxDistanceToGetPickupWeapon = 5;
    brain->useEventsOnNoWeaponsAvailable = true;
    // The tests using this gunman look for its debug lines in the world's log, which needs
    // printing switched on.
    brain->showDebugPrint = true;
    return brain;
}

}

// The time of the last pick-up starts at 0: in the first 0.75 s of play the check waits as after any pick-up.
TEST(FireWeaponsBrain, WithoutGunsItWaitsThreeQuartersOfASecondAfterItsLastPickUp)
{
    TestWorld world;
    const auto brain = unarmedGunman(world);
    // Has to be attached before the first check, or an event fired there would be missed and the
    // expected 0 would prove nothing.
    EventCount noWeapons(brain->eventOnNoWeaponsAvailable);

    world.run(0.5s);
    brain->checkNoFireWeaponsAvailableState();
    EXPECT_EQ(noWeapons(), 0) << "0.5 s is within 0.75 s of a last pick-up at 0";
    EXPECT_FALSE(brain->checkIfSearchWeapon);
    EXPECT_TRUE(world.logged("NO; WAITING TO WEAPON PICKED"));

    // Brings the clock to 0.8 s, just past the 0.75 s. The event then fires once and the search
    // for a gun begins.
    world.run(0.3s);
    brain->checkNoFireWeaponsAvailableState();
    EXPECT_EQ(noWeapons(), 1);
    EXPECT_TRUE(brain->checkIfSearchWeapon);
}

// A gun lying just at the gunman's range is within it; one a hair beyond is not.
TEST(FireWeaponsBrain, LooksForGunsLyingUpToItsRangeTheEdgeIncluded)
{
    TestWorld world;
    const auto brain = unarmedGunman(world);
    for (const auto& [name, x] : {std::pair{"Rifle", 5.0f}, std::pair{"Shotgun", 5.01f}}) {
        const auto pickup = world.add<weaponPickup>(std::string(name) + " Pickup");
        pickup->weaponName = name;
        pickup->transform()->setPosition({x, 0, 0});
    }
    // One second outlasts the 0.75 s wait after a pick-up. Without it the check would stop early
    // and not look at the guns at all.
    world.run(1s);

    brain->checkNoFireWeaponsAvailableState();
    EXPECT_TRUE(world.logged("checking if weapon with name Rifle can be used")) << "5 m away: within 5 m";
    EXPECT_FALSE(world.logged("Shotgun"));
}

TEST(CombatBrains, TheirDebugLinesAreTheirTextsAsTheyStand)
{
    TestWorld world;
    const auto gunman = gunBrain(world, {true, true});
    gunman->showDebugPrint = true;
    gunman->setNextWeapon();

    const auto brawler = world.add<AICloseCombatSystemBrain>("Brawler");
    brawler->showDebugPrint = true;
    brawler->debugPauseAttackActivation = true;
    brawler->activateAttack("Punches");

    const auto swordsman = world.add<AIMeleeCombatSystemBrain>("Swordsman");
    swordsman->showAttackDebugPrint = true;
    swordsman->pauseAttackDuringXTime(1);

    const auto caster = world.add<AIPowersSystemBrain>("Caster");
    caster->showDebugPrint = true;
    caster->setAimState(false);

    const auto& lines = world.loggedLines();
    // The lines are compared whole, not by part, so the newline at the end of the attack text and
    // the capital in "False" both count.
    for (const std::string expected : {"changing weapon to Gun 1", "Attack to use from BRAIN Punches\n", "Pause attack",
                                       "setting aim active state False"})
        EXPECT_NE(std::ranges::find(lines, expected), lines.end()) << expected;
}
