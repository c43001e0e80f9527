// Unarmed combat on the shipped character: combos, limb triggers, the block and healing.
#include "character/controller/playerController.h"
#include "damage/applying/applyDamage.h"
#include "damage/health/health.h"
#include "damage/reactions/damageHitReactionSystem.h"
#include "damage/shields/shieldSystem.h"
#include "melee/hits/hitCombat.h"
#include "melee/unarmed/closeCombatSystem.h"
#include "support/EventCount.h"
#include "support/testing.h"

namespace Torvane {

namespace {

using combo = closeCombatSystem::combatTypeInfo;
using attack = closeCombatSystem::combatAttackInfo;
using place = closeCombatSystem::colliderPlace;

// Spawns the shipped character on a floor and drives its combat system by direct calls, so a test
// decides itself when an attack starts or reports its end. Time moves only when a test runs the
// world, which lets presses be placed to a fraction of a second on either side of a window.
class CloseCombat : public testing::Test {
protected:
    CloseCombat()
    {
        // The box is one metre thick and centred at -0.5, so its top lies at height 0.
        world.build("components: {BoxCollider: {center: [0, -0.5, 0], size: [400, 1, 400]}}");
        combat = world.spawn<closeCombatSystem>("character/character");
        combat->playerControllerManager->usedByAI = true;
        ownHealth = combat->getComponent<health>();
        // Attacks are refused off the ground, so the character gets half a second to settle before
        // the first press.
        world.run(0.5s);
    }

    /// A combo of attacks of these lengths, which select their animator state by id, each window opening halfway.
    Shared<combo> addCombo(std::string name, List<float> durations)
    {
        // The combo is shared with the system's list, so a flag that a test sets on the returned
        // pointer later still takes effect, even in the middle of a combo.
        auto newCombo = makeShared<combo>();
        newCombo->Name = std::move(name);
        for (int index = 0; index < durations.size(); ++index) {
            auto newAttack = makeShared<attack>();
            // Tests pass this name to setAttackEndState. The first attack of combo "Two" is "Two
            // 0".
            newAttack->Name = newCombo->Name + " " + toText(index);
            newAttack->useAttackID = true;
            // Ids start at 1 while list positions start at 0.
            newAttack->attackID = index + 1;
            newAttack->attackDuration = durations[index];
            // An attack of 1 s accepts the press for the next one from 0.5 s on.
            newAttack->minTimeToPlayNextAttack = durations[index] / 2;
            newAttack->limbForAttack = place::both_arms;
            newCombo->combatAttackInfoList.add(newAttack);
        }
        combat->combatTypeInfoList.add(newCombo);
        return newCombo;
    }

    // Indices 0 and 1 are the feet, 2 and 3 the hands. The index is not checked here, so it must
    // lie within the limb list.
    hitCombat& limbTrigger(int index) { return *combat->combatLimbList[index]->hitCombatManager; }

    /// A blow of 20 from an attacker standing two metres away in that direction.
    void hitFrom(Vec3 direction)
    {
        const Vec3 position = combat->transform()->position();
        const auto attacker = world.build("name: Attacker");
        // The direction points from the character to the attacker and is not normalised: {1, 0,
        // 0.2} puts the attacker about 2.04 m away.
        attacker->transform()->setPosition(position + direction * 2);
        // The blow travels against the given direction, towards the character, and lands 1.2 m up,
        // slightly on the attacker's side. It is blockable, so the outcome depends on the block
        // state the test has set.
        applyDamage::checkHealth({.objectToDamage = combat->object(),
                                  .damageAmount = 20,
                                  .direction = -direction,
                                  .position = position + Vec3{0, 1.2f, 0} + direction * 0.3f,
                                  .projectileOwner = attacker,
                                  .damageCanBeBlocked = true});
    }

    // Members are destroyed in reverse order, so both references go before the world that holds
    // their targets.
    TestWorld world;
    Ref<closeCombatSystem> combat;
    Ref<health> ownHealth;
};

}

// Without the strict timing flags, presses made at once are stored, and each end report moves the
// combo on to the next stored attack.
TEST_F(CloseCombat, EarlyPressesAreCountedAndPlayedAsEachAttackEnds)
{
    const auto two = addCombo("Two", {1, 1});
    // Out of the mode every press would be refused and the checks below would fail for the wrong
    // reason, so the test stops here.
    ASSERT_TRUE(combat->currentPlayerMode);

    for (int press = 0; press < 3; ++press) combat->inputAttack("Two");
    EXPECT_TRUE(combat->combatPlaying);
    EXPECT_TRUE(combat->playerControllerManager->closeCombatAttackInProcess);
    // Two attacks of 1 s give 2 s. The third press finds the combo full and adds neither time nor
    // index.
    EXPECT_FLOAT_EQ(combat->timerCombat, 2);
    EXPECT_EQ(two->currentAttackIndex, 2);
    EXPECT_EQ(two->comboCounter, 0);

    // Stands in for the report at the end of a clip. The counter moves from 0 to 1 and combat goes
    // on, because a second press was stored.
    combat->setAttackEndState("Two 0");
    EXPECT_EQ(two->comboCounter, 1);
    EXPECT_TRUE(combat->combatPlaying);

    // No attack is left after this one, so the index returns to 0 and the controller is told that
    // the attack is over.
    combat->setAttackEndState("Two 1");
    EXPECT_FALSE(combat->combatPlaying);
    EXPECT_FALSE(two->attackActive);
    EXPECT_EQ(two->currentAttackIndex, 0);
    EXPECT_FALSE(combat->playerControllerManager->closeCombatAttackInProcess);
}

// With strict timing, a press counts only once the running attack's window is open, and it is used
// up by the attack it starts.
TEST_F(CloseCombat, APressChainsOnlyAfterItsWindowOpensAndOnlyOnce)
{
    const auto three = addCombo("Three", {1, 1, 1});
    three->increaseAttackIndexOnlyOnAttackPerformedCorrectly = true;
    three->combatAttackInfoList[0]->resetComboIfIncorrectMinTime = true;

    combat->inputAttack("Three");
    // This press comes at 0 s, before the window opens at 0.5 s. It does not chain, and it marks
    // the combo for a reset.
    combat->inputAttack("Three");
    EXPECT_EQ(three->comboCounter, 0);
    EXPECT_TRUE(three->resetingCombo);
    // Cleared by hand, so that the early press does not spoil the correctly timed one that
    // follows.
    three->resetingCombo = false;

    // 0.55 s is just past the opening of the first attack's window at 0.5 s.
    world.run(0.55s);
    combat->inputAttack("Three");
    EXPECT_EQ(three->comboCounter, 1);
    // The wait now belongs to the second attack: half of its 1 s.
    EXPECT_FLOAT_EQ(combat->currentWaitTimeToNextAttack, 0.5f);
    EXPECT_FALSE(combat->canActivateAttack());

    // The next attack has started: a second press in the same window starts nothing more.
    combat->inputAttack("Three");
    EXPECT_EQ(three->comboCounter, 1);
    // The index counts the opening press and the one good chain. The early press and the repeated
    // one left it alone.
    EXPECT_EQ(three->currentAttackIndex, 2);
}

// Here the reset flag is left to act. The end report of the first attack stops the combat,
// although a second attack remains and was pressed for. Without the flag, the same presses would
// carry on into "Two 1".
TEST_F(CloseCombat, AMistimedPressEndsTheComboWhenTheAttackEnds)
{
    const auto two = addCombo("Two", {1, 1});
    two->combatAttackInfoList[0]->resetComboIfIncorrectMinTime = true;
    combat->inputAttack("Two");
    combat->inputAttack("Two");
    combat->setAttackEndState("Two 0");
    EXPECT_FALSE(combat->combatPlaying);
    EXPECT_TRUE(combat->canActivateAttack());
}

// The combat timer is the fallback when no clip reports its end. For an attack of 0.5 s it is
// still running at 0.4 s and has run out by 0.6 s.
TEST_F(CloseCombat, TheCombatEndsWhenItsTimeRunsOutWithoutAnEndReport)
{
    addCombo("One", {0.5f});
    combat->inputAttack("One");
    world.run(0.4s);
    EXPECT_TRUE(combat->combatPlaying);
    world.run(0.2s);
    EXPECT_FALSE(combat->combatPlaying);
}

// Length is normally divided by the speed, as 1.2 s at speed 2 lasts 0.6 s. Speed 0 must leave the
// written 0.5 s alone and still let the combat end.
TEST_F(CloseCombat, AnAttackOfSpeedZeroLastsItsWrittenLength)
{
    const auto one = addCombo("One", {0.5f});
    one->combatAttackInfoList[0]->animationSpeed = 0;
    combat->inputAttack("One");
    EXPECT_FLOAT_EQ(combat->timerCombat, 0.5f);
    world.run(0.6s);
    EXPECT_FALSE(combat->combatPlaying);
}

TEST_F(CloseCombat, AnUnfinishedComboThatForbidsAChangeKeepsItsName)
{
    const auto first = addCombo("First", {1, 1});
    // The flag is read from the combo in progress, not from the one being asked for.
    first->canChangeOfComboWhenPreviousNotComplete = false;
    const auto second = addCombo("Second", {1});

    combat->inputAttack("First");
    combat->inputAttack("Second");
    EXPECT_EQ(combat->currentComboInProcessName, "First");
    EXPECT_FALSE(second->attackActive);

    // The same press, repeated with the flag turned over while "First" is unfinished, now switches
    // combos and clears the old one's active state.
    first->canChangeOfComboWhenPreviousNotComplete = true;
    combat->inputAttack("Second");
    EXPECT_TRUE(second->attackActive);
    EXPECT_FALSE(first->attackActive);
}

// The wait starts when a press finds the combo complete. That press comes at 0.15 s, after the
// window opened at 0.1 s, and the delay is 1 s.
TEST_F(CloseCombat, AFullComboWaitsItsDelayBeforeItStartsAgain)
{
    const auto one = addCombo("One", {0.2f});
    one->useDelayToStartAttackAfterFullCombo = true;
    one->delayToStartAttackAfterFullCombo = 1;

    combat->inputAttack("One");
    world.run(0.15s);
    combat->inputAttack("One");
    EXPECT_TRUE(one->waitingToStartAttackActive);
    // Ends the attack, so that the refusal below can only come from the delay and not from an
    // attack still playing.
    combat->setAttackEndState("One 0");

    // About 0.5 s of the 1 s delay has passed at the next press, and about 1.1 s at the one after
    // it, which clears the waiting state and starts the combo.
    world.run(0.5s);
    combat->inputAttack("One");
    EXPECT_FALSE(combat->combatPlaying);

    world.run(0.6s);
    combat->inputAttack("One");
    EXPECT_TRUE(combat->combatPlaying);
    EXPECT_FALSE(one->waitingToStartAttackActive);
}

TEST_F(CloseCombat, NoAttackInTheAirOrOutOfTheModeOrWithAnEmptyCombo)
{
    addCombo("One", {1});
    addCombo("Empty", {});
    // A combo without attacks has no first entry to play, so the press is refused with a log
    // message.
    combat->inputAttack("Empty");
    EXPECT_FALSE(combat->combatPlaying);
    EXPECT_TRUE(world.logged("has no attacks"));

    combat->setCurrentPlayerMode(false);
    combat->inputAttack("One");
    EXPECT_FALSE(combat->combatPlaying);

    combat->setCurrentPlayerMode(true);
    combat->playerControllerManager->playerTransform->setPosition({0, 3, 0});
    // Moving the transform is not enough by itself. The press must wait until the controller has
    // noticed that it left the ground.
    ASSERT_TRUE(world.runUntil([&] { return !combat->playerControllerManager->playerOnGround; }));
    combat->inputAttack("One");
    EXPECT_FALSE(combat->combatPlaying);
}

TEST_F(CloseCombat, EachPlaceSelectsItsLimbs)
{
    // The bake built the feet first, then the hands.
    ASSERT_EQ(combat->combatLimbList.size(), 4);
    struct Case {
        place where;
        List<int> limbs;
    };
    // The expected lists hold positions in the limb list, in ascending order. In front selects
    // just the last hand, and the plain arm place matches no limb on this character.
    for (const Case& c : {Case{place::both_arms, {2, 3}}, Case{place::both_legs, {0, 1}}, Case{place::in_front, {3}},
                          Case{place::arm, {}}, Case{place::both, {0, 1, 2, 3}}, Case{place::right_leg, {1}}}) {
        combat->changeCollidersState(true, c.where, 0, 0);
        EXPECT_TRUE(combat->limbIndexListOnCurrentAttack == c.limbs) << static_cast<int>(c.where);
    }
    // Switches the limbs off again after the last case left one on.
    combat->changeCollidersState(false, place::both, -1, -1);
}

// Jab strikes with limb 2 and Cross with limb 3, so each check reads the trigger of the attack
// that was just started.
TEST_F(CloseCombat, AnUnblockableAttackIsUnblockableItselfAndNotTheOneAfterIt)
{
    const auto punch = combat->getCombatTypeInfoByName("Punch");
    punch->combatAttackInfoList[0]->attackCantBeBlocked = true;
    combat->setAttackStartState("Jab");
    EXPECT_FALSE(limbTrigger(2).damageCanBeBlocked);

    combat->setAttackStartState("Cross");
    EXPECT_TRUE(limbTrigger(3).damageCanBeBlocked);
    combat->disableCombat();
}

// Delays are shares of the real length: 1.2 s at speed 2 lasts 0.6 s, so half of it is 0.3 s. The
// checks at 0.27 s and 0.33 s stand on either side of that.
TEST_F(CloseCombat, TriggersSwitchAtTheirShareOfTheAttacksLength)
{
    const auto jab = combat->getCombatTypeInfoByName("Punch")->combatAttackInfoList[0];
    jab->attackDuration = 1.2f;
    jab->animationSpeed = 2;
    // Replaces the shipped switches with a single entry, so that no other switch can turn the limb
    // on or off during the checks.
    jab->damageTriggerActiveInfoList = {makeShared<closeCombatSystem::damageTriggerActiveInfo>()};

    struct Case {
        bool over100;
        float delay;
    };
    // The same share written on both scales: 0.5 of 1, and 50 of 100.
    for (const Case& c : {Case{false, 0.5f}, Case{true, 50}}) {
        combat->useAnimationPercentageOver100 = c.over100;
        jab->damageTriggerActiveInfoList[0]->delayToActiveTrigger = c.delay;
        combat->setAttackStartState("Jab");
        world.run(0.27s);
        EXPECT_FALSE(limbTrigger(2).currentlyEnabled) << c.delay;
        world.run(0.06s);
        EXPECT_TRUE(limbTrigger(2).currentlyEnabled) << c.delay;
        EXPECT_FALSE(limbTrigger(3).currentlyEnabled);
        // Ending the combat also turns the trigger off, so the second case starts from the same
        // state as the first.
        combat->disableCombat();
        EXPECT_FALSE(limbTrigger(2).currentlyEnabled);
    }
}

TEST_F(CloseCombat, ABlockStopsItsShareOfBlowsFromTheFrontOnly)
{
    // Otherwise the shield would take the blow and health would not show the loss.
    ownHealth->useShield = false;
    struct Case {
        Vec3 from;
        bool blocking;
        float loss;
    };
    // A blocked blow of 20 costs 5, so the block stops three quarters. The third direction lies
    // about 79 degrees off the front and is still blocked, while a blow from behind costs the full
    // 20.
    for (const Case& c : {Case{{0, 0, 1}, true, 5}, Case{{0, 0, -1}, true, 20}, Case{{1, 0, 0.2f}, true, 5},
                          Case{{0, 0, 1}, false, 20}}) {
        combat->inputSetBlockState(c.blocking);
        EXPECT_EQ(combat->blockActive, c.blocking);
        ownHealth->healthAmount = 100;
        hitFrom(c.from);
        EXPECT_FLOAT_EQ(100 - ownHealth->healthAmount, c.loss) << toText(c.from) << c.blocking;
        world.run(0.4s);
    }
}

// The shield stands in front of the health, and the block reduces a blow before the shield pays
// for it: the blocked 20 takes 5, from 30 down to 25.
TEST_F(CloseCombat, TheShieldTakesBlowsUntilItIsSpentAndTheBlockShrinksThem)
{
    const auto shield = ownHealth->mainShieldSystem;
    ASSERT_TRUE(shield);
    hitFrom({0, 0, 1});
    EXPECT_FLOAT_EQ(ownHealth->healthAmount, 100);
    EXPECT_FLOAT_EQ(shield->shieldAmount, 30);

    world.run(0.4s);
    combat->inputSetBlockState(true);
    hitFrom({0, 0, 1});
    EXPECT_FLOAT_EQ(shield->shieldAmount, 25);

    world.run(0.4s);
    combat->inputSetBlockState(false);
    // The first blow leaves 5 of the 25. The second spends those 5, and the remaining 15 passes on
    // to the health, from 100 to 85.
    for (int blow = 0; blow < 2; ++blow) {
        hitFrom({0, 0, 1});
        world.run(0.4s);
    }
    EXPECT_FLOAT_EQ(shield->shieldAmount, 0);
    EXPECT_FLOAT_EQ(ownHealth->healthAmount, 85);
}

TEST_F(CloseCombat, ABlowFlinchesTheCharacterByTheSideItCameFrom)
{
    ownHealth->useShield = false;
    const auto reactions = combat->getComponent<damageHitReactionSystem>();
    hitFrom({0, 0, 1});
    ASSERT_TRUE(reactions->currentHitReactionInfo);
    EXPECT_EQ(reactions->currentHitReactionInfo->Name, "Front");
    // The reaction is chosen at once, but the controller's action begins a little later, so the
    // test waits for it.
    EXPECT_TRUE(world.runUntil([&] { return combat->playerControllerManager->actionActive; }, 0.5s));

    world.run(1s);
    hitFrom({0, 0, -1});
    EXPECT_EQ(reactions->currentHitReactionInfo->Name, "Back");
}

// A block asked for in mid-attack is remembered, not dropped. With a length of 1 s the last switch
// comes at 0.6 s, and the block rises between 0.85 s and 0.95 s.
TEST_F(CloseCombat, ABlockAskedForDuringAnAttackStartsAfterItsLastSwitch)
{
    EventCount blocks(combat->eventOnBlockActivate);
    combat->useEventsOnBlockDamage = true;

    // A jab that lasts a second, with no clip to report its end; its switches come at 0.25 and 0.6 of it.
    const auto jab = combat->getCombatTypeInfoByName("Punch")->combatAttackInfoList[0];
    jab->attackDuration = 1;
    jab->useAttackID = true;
    combat->inputAttack("Punch");
    combat->setAttackStartState("Jab");
    combat->inputSetBlockState(true);
    EXPECT_FALSE(combat->blockActive);
    // The request is kept here until the block can start.
    EXPECT_TRUE(combat->blockActivePreviously);

    world.run(0.85s);
    EXPECT_FALSE(combat->blockActive);
    world.run(0.1s);
    EXPECT_TRUE(combat->blockActive);
    // The remembered block raises its event once, although the request was made long before.
    EXPECT_EQ(blocks(), 1);
}

TEST_F(CloseCombat, HealsByTheDamageDealtOnlyWhenNotFull)
{
    combat->ignoreGetHealthFromDamagingObjects = false;
    const auto jab = combat->getCombatTypeInfoByName("Punch")->combatAttackInfoList[0];
    jab->getHealthFromDamagingObjects = true;
    jab->healthFromDamagingObjectsMultiplier = 0.5f;
    const auto target = world.spawn("melee/training_dummy", {5, 0, 0});

    // At full health the hit must not push the amount above 100.
    combat->checkEventOnDamage(0, 0, target, 2);
    EXPECT_FLOAT_EQ(ownHealth->healthAmount, 100);

    ownHealth->healthAmount = 50;
    combat->checkEventOnDamage(0, 0, target, 2);
    // With the multiplier at 0.5, a gain of 5 means that 10 damage was counted.
    EXPECT_FLOAT_EQ(ownHealth->healthAmount, 55);

    // A bad index is passed over.
    combat->checkEventOnDamage(0, 9, target, 2);
    combat->setDamageDetectedOnTriggerById(9);
    EXPECT_FLOAT_EQ(ownHealth->healthAmount, 55);
}

// Leaving the mode tells the controller at once, but the running attack keeps its colliders until
// the combat itself is ended.
TEST_F(CloseCombat, LeavingTheModeMidAttackKeepsTheLimbsOnUntilTheAttackEnds)
{
    combat->inputAttack("Punch");
    combat->setCurrentPlayerMode(false);
    EXPECT_FALSE(combat->playerControllerManager->usingCloseCombatActive);
    EXPECT_TRUE(limbTrigger(2).getMainCollider()->enabled());

    combat->disableCombat();
    EXPECT_FALSE(limbTrigger(2).getMainCollider()->enabled());
}

TEST_F(CloseCombat, TriggersGoOntoACustomBodyAndBack)
{
    const Ref<Transform> hand = combat->combatLimbList[3]->limb->transform();
    const Ref<Transform> bone = hand->parent();
    // Restoring before anything was moved must leave the limb on its bone.
    combat->setOriginalParentForDamageTriggers();
    EXPECT_EQ(hand->parent(), bone);

    const auto body = world.build("name: Custom Body");
    combat->setNewParentForDamageTriggers(body->transform());
    EXPECT_EQ(hand->parent(), body->transform());
    // A kinematic body follows its new parent instead of being moved by gravity and forces.
    EXPECT_TRUE(hand->getComponent<Rigidbody>()->isKinematic());

    combat->setOriginalParentForDamageTriggers();
    EXPECT_EQ(hand->parent(), bone);
    // Clearing the custom parent marks the triggers as being back on their own bones.
    EXPECT_FALSE(combat->newDamageTriggerParent);
}

TEST_F(CloseCombat, TimedEventsCountFromTheStartOrFromTheEventBefore)
{
    const auto jab = combat->getCombatTypeInfoByName("Punch")->combatAttackInfoList[0];
    jab->useEventInfoList = true;
    // The later delay comes first in the list, which shows that without accumulation a waiting
    // entry does not hold up the one behind it.
    for (const float delay : {0.4f, 0.2f}) {
        auto entry = makeShared<closeCombatSystem::eventInfo>();
        entry->delayToActivate = delay;
        jab->eventInfoList.add(entry);
    }
    EventCount first(jab->eventInfoList[0]->eventToUse);
    EventCount second(jab->eventInfoList[1]->eventToUse);

    // From the start the second fires at 0.2 s and the first at 0.4 s; one after the other, at 0.4 s and 0.6 s.
    struct Case {
        bool accumulative;
        List<int> firstFired, secondFired;  // by 0.3 s, 0.5 s and 0.7 s
    };
    for (const Case& c : {Case{false, {0, 1, 1}, {1, 1, 1}}, Case{true, {0, 1, 1}, {0, 0, 1}}}) {
        jab->useAccumulativeDelay = c.accumulative;
        // The counters live through both cases, so each case compares against its own starting
        // values.
        const int firstBefore = first();
        const int secondBefore = second();
        combat->setAttackStartState("Jab");
        for (int check = 0; check < 3; ++check) {
            world.run(check == 0 ? 0.3s : 0.2s);
            EXPECT_EQ(first() - firstBefore, c.firstFired[check]) << c.accumulative << " check " << check;
            EXPECT_EQ(second() - secondBefore, c.secondFired[check]) << c.accumulative << " check " << check;
        }
        combat->disableCombat();
    }
}

TEST_F(CloseCombat, ASurfaceStruckAgainWithinHalfASecondMakesNoNewSound)
{
    // The shipped surfaces: Swing On Air, Body, Wood and Metal, in that order.
    const auto sound = [&](std::string surface) {
        const float before = combat->lastTimeSurfaceAudioPlayed;
        combat->checkSurfaceFoundOnAttackToProcess(surface, true, {}, {}, true);
        return combat->lastTimeSurfaceAudioPlayed != before;
    };
    world.run(0.1s);
    EXPECT_TRUE(sound("Body"));
    EXPECT_EQ(combat->lastSurfaceDetecetedIndex, 1);
    // Body is struck again 0.4 s after its last sound and stays silent, yet Wood sounds at the
    // same moment, because the limit concerns a repeat of the same surface.
    world.run(0.4s);
    EXPECT_FALSE(sound("Body"));
    EXPECT_TRUE(sound("Wood"));
    EXPECT_EQ(combat->lastSurfaceDetecetedIndex, 2);
    world.run(0.1s);
    EXPECT_TRUE(sound("Body"));
    // Now 0.55 s have passed since the last Body sound, so the repeat is heard again.
    world.run(0.55s);
    EXPECT_TRUE(sound("Body"));
    EXPECT_FALSE(sound("Stone"));

    // In order, the index moves on before it plays and wraps at the end of the three clips.
    const auto body = combat->surfaceInfoOnMeleeAttackList[1];
    body->useSoundsListOnOrder = true;
    List<int> played;
    // The index moves on at each blow, though no time passes between them: 1, 2, back to 0, then
    // 1.
    for (int blow = 0; blow < 4; ++blow) {
        combat->checkSurfaceFoundOnAttackToProcess("Body", true, {}, {}, true);
        played.add(body->currentSoundIndex);
    }
    EXPECT_TRUE(played == List<int>({1, 2, 0, 1}));
}

TEST_F(CloseCombat, AnUnblockableBlowNeverBouncesOffMetal)
{
    const auto metal = combat->surfaceInfoOnMeleeAttackList[3];
    ASSERT_EQ(metal->surfaceName, "Metal");
    EventCount bounces(metal->eventOnBounceCharacter);
    const auto plate = world.build("name: Plate\ncomponents: {meleeAttackSurfaceInfo: {surfaceName: Metal}}");
    const auto jab = combat->getCombatTypeInfoByName("Punch")->combatAttackInfoList[0];

    // The unblockable case has to come first. The counter is not reset, so it reads 0 and then 1.
    for (const bool unblockable : {true, false}) {
        jab->attackCantBeBlocked = unblockable;
        combat->inputAttack("Punch");
        combat->setAttackStartState("Jab");
        // Called in place of the trigger's own report that it touched something without dealing
        // damage.
        combat->setNoDamageDetectedOnTriggerById(plate);
        EXPECT_EQ(bounces(), unblockable ? 0 : 1);
        EXPECT_EQ(combat->combatPlaying, unblockable) << "a bounce off metal stops the attack";
        combat->disableCombat();
        world.run(0.6s);
    }
}

// The health receives the protection times the general multiplier: 0.75 * 0.5 = 0.375 for the
// regular value and 0.4 * 0.5 = 0.2 for the reduced one.
TEST_F(CloseCombat, TheBlockHandsTheHealthItsProtectionReducedOrNot)
{
    combat->blockDamageProtectionAmount = 0.75f;
    combat->reducedBlockDamageProtectionAmount = 0.4f;
    combat->generalBlockProtectionMultiplier = 0.5f;
    combat->setBlockStateWithoutInputCheck(true);
    ASSERT_TRUE(combat->blockActive);
    EXPECT_FLOAT_EQ(ownHealth->blockDamageProtectionAmount, 0.375f);
    combat->setBlockDamageProtectionValue(true);
    EXPECT_FLOAT_EQ(ownHealth->blockDamageProtectionAmount, 0.2f);

    combat->disableBlockState();
    combat->generalBlockProtectionMultiplier = 2;
    combat->setBlockActiveState(true);
    // The reduced amount with the new multiplier: 0.4 * 2 = 0.8.
    EXPECT_FLOAT_EQ(ownHealth->blockDamageProtectionAmount, 0.8f);
    combat->updateRegularBlockDamageProtectionValue();
    // The regular amount would be 0.75 * 2 = 1.5, so it is capped at 1, which is full protection.
    EXPECT_FLOAT_EQ(ownHealth->blockDamageProtectionAmount, 1);
    combat->disableBlockStateInProcess();
    EXPECT_FALSE(combat->blockActive);
}

TEST_F(CloseCombat, ABlockHeldBackByAPausedInputStartsJustAfterThePause)
{
    // Despite its name, this call starts the pause: the input stays paused until the second is
    // over.
    combat->disableBlockInputPausedStateWithDuration(1);
    combat->setBlockStateWithoutInputCheck(true);
    EXPECT_FALSE(combat->blockActive);
    // Set by hand to mark a block as wanted, so that the end of the pause has something to resume.
    combat->blockActivePreviously = true;

    world.run(0.95s);
    EXPECT_TRUE(combat->blockInputPaused);
    world.run(0.1s);
    EXPECT_FALSE(combat->blockInputPaused);
    // The end of the pause uses up the request before the block is up. The block itself follows
    // between 1.25 s and 1.35 s.
    EXPECT_FALSE(combat->blockActivePreviously);
    world.run(0.2s);
    EXPECT_FALSE(combat->blockActive);
    world.run(0.1s);
    EXPECT_TRUE(combat->blockActive);

    // Attack input has a pause of its own, which also ends by itself, here after 0.5 s.
    combat->disableMeleeAttackInputPausedStateWithDuration(0.5f);
    combat->inputAttack("Punch");
    EXPECT_FALSE(combat->combatPlaying);
    world.run(0.55s);
    EXPECT_FALSE(combat->attackInputPaused);
}

TEST_F(CloseCombat, AComboThatWaitsForItsWindowRefusesAnEarlierChange)
{
    const auto first = addCombo("First", {1, 1});
    // A change of combo must wait for the running attack's window, here at 0.5 s. The press at 0.2
    // s is refused and the one at 0.6 s goes through.
    first->useMinTimeToChangeCombo = true;
    const auto second = addCombo("Second", {1});

    combat->inputAttack("First");
    world.run(0.2s);
    combat->inputAttack("Second");
    EXPECT_EQ(combat->currentComboInProcessName, "First");
    EXPECT_FALSE(second->attackActive);
    // A refused change must not leave the new combo's wait behind. The wait becomes 0.5 s, half of
    // the second combo's attack, only once the change is accepted.
    EXPECT_FLOAT_EQ(combat->currentWaitTimeToNextAttack, 0);

    world.run(0.4s);
    combat->inputAttack("Second");
    EXPECT_TRUE(second->attackActive);
    EXPECT_FALSE(first->attackActive);
    EXPECT_FLOAT_EQ(combat->currentWaitTimeToNextAttack, 0.5f);
}

TEST_F(CloseCombat, AnAttackOutsideTheModeEndsTheModeWithIt)
{
    combat->setCurrentPlayerMode(false);
    combat->canUseAttacksWithoutCombatActiveEnabled = true;

    // An unknown combo starts no attack, so the mode switched on for it has to be taken back, or
    // the character would stay in combat.
    combat->activateAttackWithoutCombatActive("No Such Combo");
    EXPECT_TRUE(world.logged("attack wasn't able to be activated, cancelling temporal state"));
    EXPECT_FALSE(combat->currentPlayerMode);
    EXPECT_FALSE(combat->combatModeActivatedTemporally);

    combat->activateAttackWithoutCombatActive("Punch");
    EXPECT_TRUE(combat->combatPlaying);
    EXPECT_TRUE(combat->combatModeActivatedTemporally);
    EXPECT_TRUE(combat->playerControllerManager->usingCloseCombatActive);
    // A single press was made, so the end of Jab ends the whole combat, and the temporary mode
    // goes with it.
    combat->setAttackEndState("Jab");
    EXPECT_FALSE(combat->currentPlayerMode);
    EXPECT_FALSE(combat->combatModeActivatedTemporally);
    EXPECT_FALSE(combat->playerControllerManager->usingCloseCombatActive);
}

}
