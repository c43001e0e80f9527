// The melee brain on the shipped sword-and-shield raider: its block cycle taking turns with the roll, the guard it
// raises as its target swings, whole combos, and the toggle of its weapon.
#include "ai/brain/findObjectivesSystem.h"
#include "ai/combat/AIMeleeCombatSystemBrain.h"
#include "ai/navigation/AINavMesh.h"
#include "grab_gravity/grab/grabObjects.h"
#include "inventory/pickups/kinds/meleeWeaponPickup.h"
#include "melee/armed/combat/grabbedObjectMeleeAttackSystem.h"
#include "support/EventCount.h"
#include "support/testing.h"

namespace Torvane {

namespace {

// Drives the brain by hand on a raider that already holds a sword. The brain and the weapon system
// are kept side by side, because the brain's decision and the weapon's state are checked
// separately.
class MeleeBrain : public testing::Test {
protected:
    MeleeBrain()
    {
        // The floor comes first, with its top at y = 0, so the raider has something to stand on
        // from its first frame.
        world.build("components: {BoxCollider: {center: [0, -0.5, 0], size: [400, 1, 400]}}");
        brain = spawnRaider({0, 0, 0});
        melee = brain->mainGrabbedObjectMeleeAttackSystem;
        world.run(0.2s);
        brain->rollEnabled = false;  // Each test that wants the roll says so.
        // Activated last, after the grab and the roll setting, so that combat does not start on a
        // raider that is still being prepared.
        brain->setCombatSystemActiveState(true);
    }

    /// A raider with a sword in its hand, its brain left to the test.
    Ref<AIMeleeCombatSystemBrain> spawnRaider(Vec3 at)
    {
        const auto raider = world.spawn<AIMeleeCombatSystemBrain>("ai/blade_raider", at);
        // The sword appears 1 up and 0.5 in front of the raider. Its own minimum delay is set to
        // 0, so that the spacing of attacks comes from the brain's settings.
        const auto sword = world.spawn<grabPhysicalObjectMeleeAttackSystem>("melee/sword", at + Vec3{0, 1, 0.5f});
        sword->minDelayBetweenAttacks = 0;
        world.run(0.1s);
        // The grab stands between two short runs: the first lets both new objects start up, the
        // second lets the grab take effect before a test uses the weapon.
        raider->getComponent<grabObjects>()->grabPhysicalObjectExternally(sword->object());
        world.run(0.1s);
        return raider;
    }

    /// The brain's frame and combat step for that long, inside its attack distance.
    void fight(TestWorld::Seconds duration)
    {
        // The end is a point in simulated time, and only the step at the bottom of the loop
        // advances it. A duration shorter than a frame therefore still runs one full pass.
        const float end = Time::now() + static_cast<float>(duration.count());
        while (Time::now() < end) {
            brain->updateInsideMinDistance(true);
            // Set anew in each pass, so that a pass which clears it does not hold back the attacks
            // of the next one.
            brain->canUseAttackActive = true;
            brain->updateAI();
            brain->updateMainMeleeBehavior();
            world.step();
        }
    }

    TestWorld world;
    Ref<AIMeleeCombatSystemBrain> brain;
    Ref<grabbedObjectMeleeAttackSystem> melee;
};

}

// A single update is enough to read the weapon. The first assertion makes sure that the fixture's
// grab worked, without which the comparison would say nothing about the brain.
TEST_F(MeleeBrain, TheDrawnWeaponGivesTheBrainItsComboLengths)
{
    ASSERT_TRUE(melee->carryingObject);
    brain->updateAI();
    EXPECT_TRUE(brain->weaponInfoStored);
    EXPECT_TRUE(brain->weaponEquiped);
    EXPECT_EQ(brain->meleeAttackTypesAmount, melee->meleeAttackTypesAmount);
}

TEST_F(MeleeBrain, AWalkEndsByWhatTheBrainsOwnNavigationHasLeft)
{
    const auto legs = brain->mainFindObjectivesSystem->AINavMeshManager;
    ASSERT_TRUE(legs);
    // A second navigation with no path of its own: were the walk measured there, it would end at once.
    brain->mainAINavmeshManager = world.add<AINavMesh>("Spare Legs");
    brain->activateRandomWalkIfWaitToActivateAttackActive = true;
    // Equal bounds take the chance out of the random range. Ten seconds is far longer than the
    // test lasts, so the walk can only end by distance.
    brain->randomWalkDuration = {10, 10};
    brain->randomWalkRadius = {3, 3};
    brain->setWaitToActivateAttackActiveState(true);
    ASSERT_TRUE(brain->walkActive);

    const Vec3 at = legs->AITransform->position();
    // A navigation that follows nothing reports -100 as its remaining distance, whatever its
    // corners are, so it has to be following before the path set by hand counts.
    legs->setFollowingTargetState(true);
    legs->pathCorners = {at, at + Vec3{0, 0, 5}};
    brain->updateAI();
    EXPECT_TRUE(brain->walkActive) << "5 m left";

    // The path is shortened to 0.4 m with no step in between: the distance left is the only thing
    // that changes between the two updates.
    legs->pathCorners = {at, at + Vec3{0, 0, 0.4f}};
    brain->updateAI();
    EXPECT_FALSE(brain->walkActive) << "under half a metre left";
}

TEST_F(MeleeBrain, ItsBlockCycleWaitsForItsTurnAndThenGuards)
{
    brain->attackEnabled = false;
    brain->rollEnabled = false;
    // Priority 2 gives the turn to the roll, which is disabled. Five seconds of fighting must not
    // even start the wait for a block.
    brain->currentActionPriority = 2;
    fight(5s);
    EXPECT_FALSE(brain->waitingBlockActive) << "the roll's turn, and no roll to take it";

    brain->resetStates();
    // With priority 1 the cycle waits 0.5 s and guards for 1 s, so the guard is up from about 0.5
    // to 1.5 s. It is checked at 1.2 s, when it is up, and at 2.4 s, when it is down.
    brain->currentActionPriority = 1;
    brain->randomBlockWaitTime = {0.5f, 0.5f};
    brain->randomBlockDuration = {1, 1};
    fight(1.2s);
    EXPECT_TRUE(brain->blockActive);
    EXPECT_TRUE(melee->blockActive);
    fight(1.2s);
    EXPECT_FALSE(melee->blockActive) << "the guard lasts its duration";
}

TEST_F(MeleeBrain, ItGuardsAsItsTargetSwingsEvenWithoutABlockCycle)
{
    const auto target = spawnRaider({0, 0, 1.5f});
    const auto targetMelee = target->mainGrabbedObjectMeleeAttackSystem;
    brain->mainFindObjectivesSystem->targetToAttack = targetMelee->object();
    // Attacks and the regular block cycle are both off, so any guard that is seen must be the
    // reaction to the target's swing.
    brain->attackEnabled = false;
    brain->blockEnabled = false;
    brain->probabilityToActiveBlockIfTargetAttack = 100;
    brain->reactionTimeToActiveBlockIfTargetAttack = 0.1f;
    // With a reaction of 0.1 s and a duration of 0.5 s the guard stands from about 0.1 to 0.6 s,
    // and the checks fall at 0.3 and 0.9 s. The wait of 3 s below keeps a second guard out of the
    // later check.
    brain->randomBlockDurationIfTargetAttack = {0.5f, 0.5f};
    brain->randomWaitTimeToActivateBlockIfTargetAttack = {3, 3};

    targetMelee->activateGrabbedObjectMeleeAttack("Light");
    // Without a swing under way there would be nothing to react to, and the guard expectations
    // would fail for the wrong reason.
    ASSERT_TRUE(targetMelee->attackInProcess);
    fight(0.3s);
    EXPECT_TRUE(brain->blockActive);
    EXPECT_TRUE(melee->blockActive);
    fight(0.6s);
    EXPECT_FALSE(brain->blockActive) << "the frame's update ends it after its duration";
}

TEST_F(MeleeBrain, NoGuardForASwingFromAfarOutsideItsReach)
{
    const auto target = spawnRaider({0, 0, 6});
    const auto targetMelee = target->mainGrabbedObjectMeleeAttackSystem;
    brain->mainFindObjectivesSystem->targetToAttack = targetMelee->object();
    brain->mainFindObjectivesSystem->onSpotted = true;
    brain->reactionTimeToActiveBlockIfTargetAttack = 0.1f;
    targetMelee->activateGrabbedObjectMeleeAttack("Light");
    // The frames are run by hand because fight reports the target as inside the attack distance,
    // and this case needs the opposite.
    for (int frame = 0; frame < 20; ++frame) {
        brain->updateInsideMinDistance(false);
        brain->updateAI();
        world.step();
    }
    EXPECT_FALSE(brain->blockActive);
}

TEST_F(MeleeBrain, AFullComboPlaysItsLengthAndThenRests)
{
    brain->blockEnabled = false;
    brain->activateBlockIfTargetAttack = false;
    brain->makeFullCombos = true;
    brain->meleeAttackTypes = {"Light"};
    brain->minTimeBetweenAttacks = 0.1f;
    brain->useRandomTimeBetweenAttacks = false;
    brain->useWaitTimeBetweenFullCombos = true;
    // Both bounds get the same value, so the rest after a combo is 3 s each time.
    brain->minRandomTimeBetweenFullCombos = brain->maxRandomTimeBetweenFullCombos = 3;
    // This update stores the weapon's details, the combo lengths among them. The length of 3 is
    // set after it, as it would otherwise be overwritten.
    brain->updateAI();
    brain->meleeAttackTypesAmount = {3};

    List<std::string> attacks;
    const float end = Time::now() + 4;
    while (Time::now() < end) {
        // Each pass runs one frame and compares the state before and after it, so an attack is
        // recorded once, when it begins, and not in each frame it lasts.
        const bool before = melee->attackInProcess;
        fight(1.0s / 60);
        if (!before && melee->attackInProcess) attacks.add(melee->currentAttackInfo->Name);
    }
    EXPECT_EQ(attacks, (List<std::string>{"Slash Right", "Slash Left", "Thrust"}));
    EXPECT_GT(brain->currentRandomTimeToFullCombo, 0) << "resting after the combo";
}

// The combo length is looked up by the index of the attack type. Index 1 lies past the end of a
// list that holds one length, and the brain must give up the combo instead of reading there or
// waiting without end.
TEST_F(MeleeBrain, AComboOfATypeTheWeaponGivesNoLengthForEndsWithAWarning)
{
    brain->makeFullCombos = true;
    brain->meleeAttackTypes = {"Light", "Heavy"};
    brain->updateAI();
    brain->meleeAttackTypesAmount = {3};  // The weapon counts only the first type.
    brain->currentAttackTypeIndex = 1;
    brain->waitingForFullComboComplete = true;
    brain->checkIfAttackInProcessBeforeCallingNextAttack = false;
    brain->useRandomTimeBetweenAttacks = false;
    brain->checkAttackState();
    EXPECT_FALSE(brain->waitingForFullComboComplete);
    EXPECT_TRUE(world.logged("gives no combo length"));
}

TEST_F(MeleeBrain, ARandomAttackFromAnEmptyListIsSkippedWithAWarningEvenWithTheSameTypeSet)
{
    // The random pick is tried first, so the same type set beside it does not stand in for the empty list.
    brain->blockEnabled = false;
    // The other settings clear the way to the choice itself: no guard gets in between, and with no
    // minimum time an attack is due after the short run.
    brain->activateBlockIfTargetAttack = false;
    brain->meleeAttackTypes = {};
    brain->useRandomAttack = true;
    brain->useAlwaysSameAttackType = true;
    brain->sameAttackTypeName = "Light";
    brain->useRandomTimeBetweenAttacks = false;
    brain->minTimeBetweenAttacks = 0;
    brain->lastTimeAttack = 0;
    world.run(0.1s);
    brain->checkAttackState();
    EXPECT_FALSE(melee->attackInProcess);
    // A skipped attack leaves the time of the last attack untouched, so it does not count as one
    // for the timing of the next.
    EXPECT_EQ(brain->lastTimeAttack, 0);
    EXPECT_TRUE(world.logged("no melee attack types to choose from"));
}

// The request says "drawn" to a weapon that is out already. Passing it on as a plain toggle would
// holster the sword, and the half second gives such a change time to show.
TEST_F(MeleeBrain, DrawingWhatIsAlreadyDrawnDoesNotPutItAway)
{
    ASSERT_TRUE(melee->carryingObject);
    brain->setDrawOrHolsterWeaponState(true);
    world.run(0.5s);
    EXPECT_TRUE(melee->carryingObject);
    EXPECT_TRUE(brain->weaponEquiped);
}

// A fighter with no melee weapon at all waits, as after a pick-up, in the first 0.75 s of play: the time of the last
// pick-up starts at 0.
namespace {

/// A fighter with no melee weapon, whose brain looks for weapons lying in the level within 5 m of it.
Ref<AIMeleeCombatSystemBrain> unarmedFighter(TestWorld& world)
{
    const auto brain = world.add<AIMeleeCombatSystemBrain>("Fighter");
    // The brain's references are set here because the fighter is built from bare components. The
    // melee system carries nothing, which is what makes the fighter unarmed.
    brain->mainFindObjectivesSystem = brain->object()->addComponent<findObjectivesSystem>();
    brain->mainAINavmeshManager = brain->object()->addComponent<AINavMesh>();
    brain->mainGrabbedObjectMeleeAttackSystem = brain->object()->addComponent<grabbedObjectMeleeAttackSystem>();
    brain->combatSystemActive = true;
    brain->useEventsOnNoWeaponsAvailable = true;
    brain->useMaxDistanceToGetPickupWeapon = true;
    brain->maxDistanceToGetPickupWeapon = 5;
    brain->showDebugPrint = true;
    return brain;
}

}

// The checks fall at 0.5 s and at 0.5 + 0.3 = 0.8 s, on either side of the 0.75 s limit. The event
// is counted after direct calls, so the first call must return without firing it.
TEST(MeleeBrainWithoutWeapons, WaitsThreeQuartersOfASecondAfterItsLastPickUp)
{
    TestWorld world;
    const auto brain = unarmedFighter(world);
    EventCount noWeapons(brain->eventOnNoWeaponsAvailable);

    world.run(0.5s);
    brain->checkNoMeleeWeaponsAvailableState();
    EXPECT_EQ(noWeapons(), 0) << "0.5 s is within 0.75 s of a last pick-up at 0";
    world.run(0.3s);
    brain->checkNoMeleeWeaponsAvailableState();
    EXPECT_EQ(noWeapons(), 1);
}

// A weapon lying just at the fighter's range is within it; one a hair beyond is not.
TEST(MeleeBrainWithoutWeapons, LooksForWeaponsLyingUpToItsRangeTheEdgeIncluded)
{
    TestWorld world;
    const auto brain = unarmedFighter(world);
    brain->searchWeaponsPickupsOnLevelIfNoWeaponsAvailable = true;
    // The value named x is used as the z position. The fighter stands at the origin, so it is also
    // the distance: 5 passes a limit of 5 only if the comparison includes equality, and 5.01 does
    // not pass.
    for (const auto& [name, x] : {std::pair{"Axe", 5.0f}, std::pair{"Mace", 5.01f}}) {
        const auto pickup = world.add<meleeWeaponPickup>(std::string(name) + " Pickup");
        pickup->weaponName = name;
        pickup->transform()->setPosition({0, 0, x});
    }
    // The run must outlast the 0.75 s wait after a pick-up, or the search would not start at all.
    world.run(1s);

    brain->checkNoMeleeWeaponsAvailableState();
    // The log line stands for "was considered": the Axe is found and then turned down, while the
    // Mace must not be mentioned anywhere.
    EXPECT_TRUE(world.logged("weapon Axe can't be used")) << "5 m away: within 5 m";
    EXPECT_FALSE(world.logged("Mace"));
}

}
