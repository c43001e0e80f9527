// Armed combat on the shipped character and sword: choosing attacks, timing the hit trigger, what a weapon type does
// while held, and the weapon's own buffs, extra actions and wear.
#include "character/actions/playerActionSystem.h"
#include "character/controller/playerController.h"
#include "core/events/remoteEventSystem.h"
#include "damage/health/health.h"
#include "damage/reactions/damageHitReactionSystem.h"
#include "grab_gravity/grab/grabObjects.h"
#include "inventory/durability/durabilityInfo.h"
#include "melee/armed/combat/grabbedObjectMeleeAttackSystem.h"
#include "melee/armed/meleeWeaponAttackInfo.h"
#include "melee/armed/meleeWeaponAttackListInfoSocket.h"
#include "melee/armed/meleeWeaponTransformInfoSystem.h"
#include "melee/armed/meleeWeaponsGrabbedManager.h"
#include "melee/armed/throwing/meleeCombatThrowReturnWeaponSystem.h"
#include "melee/hits/hitCombat.h"
#include "support/EventCount.h"
#include "support/testing.h"

namespace Torvane {

namespace {

using attackInfo = grabPhysicalObjectMeleeAttackSystem::attackInfo;
using triggerEntry = grabPhysicalObjectMeleeAttackSystem::damageTriggerActiveInfo;

// One switch of the hit trigger: it opens when `opens` is true and closes when false. The delay is
// in seconds or a share of the attack, as the weapon's switches tell, so the same entry can mean
// different times.
Shared<triggerEntry> entry(float delay, bool opens)
{
    auto made = makeShared<triggerEntry>();
    made->delayToActiveTrigger = delay;
    made->activateDamageTrigger = opens;
    return made;
}

/// An attack of that length with no action, whose trigger switches at the given times.
Shared<attackInfo> attackOf(std::string type, float duration, List<Shared<triggerEntry>> entries)
{
    auto made = makeShared<attackInfo>();
    // The name is put together before the type is moved into the attack; the other way round it
    // could lose the type. With the length in it, attacks of one type can be told apart when a
    // check fails.
    made->Name = type + " " + toText(duration);
    made->attackType = std::move(type);
    made->attackDuration = duration;
    made->damageTriggerActiveInfoList = std::move(entries);
    return made;
}

// Gives each test a world with a floor and one fighter who already holds a sword. Tests usually
// replace the sword's attack list with short attacks of known length, start one through the
// fighter and run the world until a state changes.
class ArmedCombat : public testing::Test {
protected:
    ArmedCombat()
    {
        // The box is one unit thick and centred half a unit down, so its top lies at height 0,
        // where the fighters are placed.
        world.build("components: {BoxCollider: {center: [0, -0.5, 0], size: [400, 1, 400]}}");
        melee = spawnFighter({0, 0, 0});
        world.run(0.5s);
    }

    /// A character that holds a sword of its own, its attack pacing out of the way.
    Ref<grabbedObjectMeleeAttackSystem> spawnFighter(Vec3 at, std::string weaponType = "Sword")
    {
        const auto fighter = world.spawn<grabbedObjectMeleeAttackSystem>("character/character", at);
        fighter->mainPlayerController->usedByAI = true;
        const auto sword = world.spawn<grabPhysicalObjectMeleeAttackSystem>("melee/sword", at + Vec3{0, 1, 0.5f});
        // Without this the weapon's own minimum delay would also refuse attacks, and the tests on
        // timing couldn't tell which rule had done so.
        sword->minDelayBetweenAttacks = 0;
        // The type's name has to be set before the grab, because the character looks its weapon
        // type up by this name as it takes the weapon.
        sword->weaponInfoName = weaponType;
        // The new objects get a tenth of a second to start before the grab, and the grab gets
        // another before the fighter is handed back.
        world.run(0.1s);
        fighter->mainGrabObjects->grabPhysicalObjectExternally(sword->object());
        world.run(0.1s);
        return fighter;
    }

    // Both helpers read the weapon now in hand. They can't be used once it has been taken off, so
    // tests that remove the weapon keep a reference of their own first.
    grabPhysicalObjectMeleeAttackSystem& sword() const { return *melee->currentMeleeWeapon; }
    hitCombat& trigger() const { return *melee->currentHitCombat; }

    /// The game time from now at which the trigger first opens, within `limit`; -1 if it stays closed.
    float openingAfter(TestWorld::Seconds limit)
    {
        const float start = Time::now();
        // The result counts from the call and not from the attack's start, so time run before it
        // has to be subtracted from what is expected. No real waiting time is negative, so -1
        // can't be mistaken for one.
        return world.runUntil([&] { return trigger().currentlyEnabled; }, limit) ? Time::now() - start : -1;
    }

    TestWorld world;
    Ref<grabbedObjectMeleeAttackSystem> melee;
};

}

TEST_F(ArmedCombat, TheSwordInHandSetsUpItsTypeTriggerAndOwner)
{
    ASSERT_TRUE(melee->carryingObject);
    EXPECT_EQ(melee->getCurrentMeleeWeaponTypeName(), "Sword");
    EXPECT_EQ(trigger().currentPlayer, melee->object());
    EXPECT_TRUE(melee->mainPlayerController->playerUsingMeleeWeapons);
    // The amounts are listed per attack type, in the order light, heavy.
    EXPECT_EQ(melee->getMeleeAttackTypesAmount(), (List<int>{3, 2})) << "three light attacks and two heavy";
    // The fighter lets go of its reference on removal, so the weapon is kept here to look at it
    // afterwards.
    const Ref<grabPhysicalObjectMeleeAttackSystem> held = melee->currentMeleeWeapon;
    EXPECT_EQ(held->currentCharacter, melee->object());

    melee->removeGrabPhysicalObjectMeleeAttackSystem();
    EXPECT_FALSE(melee->carryingObject);
    EXPECT_FALSE(melee->mainPlayerController->playerUsingMeleeWeapons);
    EXPECT_EQ(melee->mainPlayerController->currentStrafeID, 0);
    EXPECT_FALSE(held->isWeaponCarriedByCharacter());
    // With the weapon gone from the hand its collider must be off too, or a sword lying about
    // would still be able to touch things.
    EXPECT_FALSE(held->mainHitCombat->getMainCollider()->enabled());
}

// Every weapon type of the weapon's type name is applied in turn and the last stays current; taking it off gives back
// the strafe id and only the ids that the type had set.
TEST_F(ArmedCombat, EveryTypeOfTheNameIsAppliedAndTheLastIsTakenOff)
{
    using weaponType = grabbedObjectMeleeAttackSystem::grabbedWeaponInfo;
    const Ref<grabPhysicalObjectMeleeAttackSystem> held = melee->currentMeleeWeapon;
    melee->removeGrabPhysicalObjectMeleeAttackSystem();
    playerController& controller = *melee->mainPlayerController;
    // Values other than 0 are put in beforehand, so that an id reset to 0 and one left alone can
    // be told apart at the end.
    controller.currentIdleID = 2;
    controller.currentCrouchID = 4;

    List<Shared<weaponType>> twins;
    // The two types share a name and a strafe id and differ in the idle id, so the idle id tells
    // which was applied last.
    for (const int idle : {5, 7}) {
        auto made = makeShared<weaponType>();
        made->Name = "Twin";
        made->useEventsOnGrabDropObject = true;
        made->setNewIdleID = true;
        made->idleIDUsed = idle;
        made->strafeIDUsed = 3;
        twins.add(made);
        melee->grabbedWeaponInfoList.add(made);
    }
    EventCount firstTaken(twins[0]->eventOnGrabObject);
    EventCount secondTaken(twins[1]->eventOnGrabObject);
    EventCount secondDropped(twins[1]->eventOnDropObject);
    // The sword is given the twins' name while it is out of the hand; drawing it then looks the
    // types up by the new name.
    held->weaponInfoName = "Twin";

    melee->setNewGrabPhysicalObjectMeleeAttackSystem(held);
    EXPECT_EQ(firstTaken(), 1);
    EXPECT_EQ(secondTaken(), 1);
    EXPECT_EQ(melee->currentGrabbedWeaponInfo, twins[1]);
    // The first twin sets 5 and the second 7 over it. Both take events fire, but the second is
    // kept as the current one and is the one whose drop event is raised.
    EXPECT_EQ(controller.currentIdleID, 7);
    EXPECT_EQ(controller.currentStrafeID, 3);

    melee->removeGrabPhysicalObjectMeleeAttackSystem();
    EXPECT_EQ(secondDropped(), 1);
    EXPECT_FALSE(melee->currentGrabbedWeaponInfo);
    // The idle id goes to 0 and not back to the 2 from before the draw: ids are reset, not
    // remembered.
    EXPECT_EQ(controller.currentIdleID, 0);
    EXPECT_EQ(controller.currentStrafeID, 0);
    EXPECT_EQ(controller.currentCrouchID, 4) << "the type set no crouch id";
}

// A type that skips the parry on a perfect block is taken as the weapon is drawn: health skips it while the weapon is
// held, and is given the parry back as it goes, though the type was changed meanwhile.
TEST_F(ArmedCombat, TheParrySkippedForAPerfectBlockComesBackAsTheWeaponGoes)
{
    const Ref<grabPhysicalObjectMeleeAttackSystem> held = melee->currentMeleeWeapon;
    const auto reactions = melee->object()->getComponentInChildren<damageHitReactionSystem>();
    ASSERT_TRUE(reactions);
    // The weapon goes off before the type is changed, because the switch is read as the weapon is
    // drawn and a change in hand would come too late.
    melee->removeGrabPhysicalObjectMeleeAttackSystem();
    melee->grabbedWeaponInfoList.findByName("Sword")->ignoreParryOnPerfectBlock = true;

    melee->setNewGrabPhysicalObjectMeleeAttackSystem(held);
    EXPECT_TRUE(melee->ignoreParryOnPerfectBlock);
    EXPECT_TRUE(reactions->ignoreParryActive);

    // Turning the switch off while the weapon is held must not matter: the removal goes by what
    // was taken at the draw. Going by the type as it is now would leave health skipping the parry
    // for good.
    melee->grabbedWeaponInfoList.findByName("Sword")->ignoreParryOnPerfectBlock = false;
    melee->removeGrabPhysicalObjectMeleeAttackSystem();
    EXPECT_FALSE(melee->ignoreParryOnPerfectBlock);
    EXPECT_FALSE(reactions->ignoreParryActive);
}

// Without attack types the attacks play in list order and the trigger's id is the position before the chosen one.
TEST_F(ArmedCombat, WithoutAttackTypesThreeAttacksPlayInOrderWithTheIdsTwoZeroOne)
{
    melee->useAttackTypes = false;
    // Three attacks are needed to see the wrap: the first stands at position 0, whose predecessor
    // is the last, 2. The second then gives 0 and the third 1.
    sword().attackInfoList = {attackOf("A", 0.2f, {}), attackOf("B", 0.2f, {}), attackOf("C", 0.2f, {})};
    List<std::string> played;
    List<int> ids;
    for (int press = 0; press < 3; ++press) {
        melee->activateGrabbedObjectMeleeAttack("");
        played.add(melee->currentAttackInfo->attackType);
        ids.add(trigger().triggerId);
        // Longer than the 0.2 s of an attack, so each has ended before the next press.
        world.run(0.3s);
    }
    EXPECT_EQ(played, (List<std::string>{"A", "B", "C"}));
    EXPECT_EQ(ids, (List<int>{2, 0, 1}));
}

TEST_F(ArmedCombat, AnAttackTypeOfOneAttackIsNotPlayedAgainWithinFourTenthsOfItsEnd)
{
    // There is one heavy attack, so a second heavy request would have to repeat it; the light one
    // is there to make the list longer than the type.
    sword().attackInfoList = {attackOf("Light", 0.3f, {}), attackOf("Heavy", 0.3f, {})};
    melee->activateGrabbedObjectMeleeAttack("Heavy");
    ASSERT_TRUE(melee->attackInProcess);
    melee->activateGrabbedObjectMeleeAttack("Heavy");
    ASSERT_TRUE(world.runUntil([&] { return !melee->attackInProcess; }, 1s));

    // 0.2 s after the end the repeat is refused. The next wait brings it to 0.5 s, past the limit
    // of 0.4 s, and the same request is taken.
    world.run(0.2s);
    melee->activateGrabbedObjectMeleeAttack("Heavy");
    EXPECT_FALSE(melee->attackInProcess);
    world.run(0.3s);
    melee->activateGrabbedObjectMeleeAttack("Heavy");
    EXPECT_TRUE(melee->attackInProcess);
}

TEST_F(ArmedCombat, ATypeThatNoAttackHasPlaysNothingAfterAsManyTriesAsAttacksAndOne)
{
    sword().attackInfoList = {attackOf("Light", 0.3f, {}), attackOf("Light", 0.3f, {})};
    melee->activateGrabbedObjectMeleeAttack("Kick");
    EXPECT_FALSE(melee->attackInProcess);
    // From 0 the index goes to 1, back to 0 and to 1 again. One try more than there are attacks is
    // sure to meet each of them, and the bound ends the search when none fits.
    EXPECT_EQ(melee->currentAttackIndex, 1) << "three steps through two attacks";
}

// The trigger's timings worked from the damage-trigger routine: seconds after the start, or shares of the attack's
// length (duration / speed), written as percentages when asked to.
TEST_F(ArmedCombat, TheTriggerOpensAtItsDelayInSecondsOrAsAShareOfTheAttack)
{
    struct Case {
        const char* name;
        bool percentage;
        bool over100;
        float delay;
        float duration;
        float speed;
        float opensAt;
    };
    // The shares are worked out as 0.25 x 2 = 0.5 s, 50 / 100 x 2 = 1 s, and 0.5 x (2 / 2) = 0.5
    // s. In the last case the doubled speed halves the attack from 2 s to 1 s.
    const Case cases[] = {
        {"seconds", false, false, 0.4f, 2, 1, 0.4f},
        {"a share", true, false, 0.25f, 2, 1, 0.5f},
        {"a percentage", true, true, 50, 2, 1, 1},
        {"a share at double speed", true, false, 0.5f, 2, 2, 0.5f},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        sword().useAnimationPercentageDuration = test.percentage;
        sword().useAnimationPercentageOver100 = test.over100;
        // The closing entry comes later than the opening one in each case and isn't waited for;
        // the test cuts the attack short as soon as the opening has been timed.
        auto attack = attackOf("Light", test.duration, {entry(test.delay, true), entry(test.duration * 0.9f, false)});
        attack->attackAnimationSpeed = test.speed;
        sword().attackInfoList = {attack};
        melee->activateGrabbedObjectMeleeAttack("Light");
        EXPECT_NEAR(openingAfter(3s), test.opensAt, 0.03f);
        melee->disableCurrentAttackInProcess();
        // The list has one light attack, and such a type isn't played again within 0.4 s of its
        // end. Without this pause the next case's request would be refused.
        world.run(0.5s);
    }
}

TEST_F(ArmedCombat, AFrozenAnimatorHoldsBackTheTriggerByTheFrozenTime)
{
    sword().attackInfoList = {attackOf("Light", 2, {entry(0.6f, true), entry(1.5f, false)})};
    melee->activateGrabbedObjectMeleeAttack("Light");
    // The opening is due at 0.6 s and 0.2 s pass here, so 0.4 s are left. The freeze uses up none
    // of them, and the wait is timed from when the animator moves again.
    world.run(0.2s);
    melee->mainAnimator->setSpeed(0);
    world.run(0.5s);
    melee->mainAnimator->setSpeed(1);
    EXPECT_NEAR(openingAfter(2s), 0.4f, 0.04f) << "due at 0.6 s, and 0.5 s later for the freeze";
}

TEST_F(ArmedCombat, AnAttackWithNoTriggerEntriesOrASpeedOfZeroEndsWithItsDuration)
{
    for (const float speed : {1.0f, 0.0f}) {
        SCOPED_TRACE(speed);
        auto attack = attackOf("Light", 0.5f, {});
        // At speed 0 the length can't be had by dividing the duration by the speed. The attack
        // then lasts its plain duration, as it does at speed 1, and ends within the second
        // allowed.
        attack->attackAnimationSpeed = speed;
        sword().attackInfoList = {attack};
        melee->activateGrabbedObjectMeleeAttack("Light");
        EXPECT_TRUE(world.runUntil([&] { return !melee->attackInProcess; }, 1s));
        EXPECT_FALSE(melee->damageTriggerInProcess);
        // Runs out the 0.4 s in which a type with a single attack can't be repeated, so that the
        // second speed gets its turn.
        world.run(0.5s);
    }
}

// The routine ends the frame after the one in which its last entry fired, and in list mode waits one frame more.
TEST_F(ArmedCombat, TheTriggerRoutineEndsTwoFramesAfterItsLastEntryOrOneForASingleSlash)
{
    struct Case {
        const char* name;
        bool singleSlash;
        int framesToEnd;
    };
    const Case cases[] = {{"entries", false, 2}, {"a single slash", true, 1}};
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // The entries and the single slash below carry the same two times, 0.1 s and 0.2 s, so the
        // cases differ in nothing but the way the trigger is run.
        auto attack = attackOf("Light", 0.1f, {entry(0.1f, true), entry(0.2f, false)});
        attack->useSingleSlashDamageInfo = test.singleSlash;
        attack->delayToActivateSingleSlashDamageTrigger = 0.1f;
        attack->delayToDeactivateSingleSlashDamageTrigger = 0.2f;
        sword().attackInfoList = {attack};
        melee->activateGrabbedObjectMeleeAttack("Light");
        ASSERT_TRUE(world.runUntil([&] { return trigger().currentlyEnabled; }, 1s));
        ASSERT_TRUE(world.runUntil([&] { return !trigger().currentlyEnabled; }, 1s));
        int frames = 0;
        // Counting starts in the frame in which the trigger closed. The bound of 5 keeps a routine
        // that never ends from hanging the test, and would show up as a wrong count.
        while (melee->damageTriggerInProcess && frames < 5) {
            world.step();
            frames++;
        }
        EXPECT_EQ(frames, test.framesToEnd);
        EXPECT_TRUE(world.runUntil([&] { return !melee->attackInProcess; }, 1s));
        world.run(0.5s);
    }
}

// An entry that moves the trigger onto a body part and names none takes the first bone, the hips; the attack's end puts
// the trigger back under the weapon's pivot where it was.
TEST_F(ArmedCombat, ATriggerMovedOntoTheBodyGoesToTheHipsUnlessToldAndBackAtTheEnd)
{
    const Ref<Transform> pivot = trigger().transform()->parent();
    // The parent and place are noted before the attack, because the trigger is moved during it and
    // both are needed to check the return.
    const Vec3 restingPlace = trigger().transform()->localPosition();
    auto opens = entry(0.1f, true);
    opens->changeDamageTriggerToLimb = true;
    auto closes = entry(0.2f, false);
    // The closing entry asks for the body too, so closing alone doesn't send the trigger home; the
    // end of the attack does.
    closes->changeDamageTriggerToLimb = true;
    sword().attackInfoList = {attackOf("Light", 0.3f, {opens, closes})};

    melee->activateGrabbedObjectMeleeAttack("Light");
    ASSERT_TRUE(world.runUntil([&] { return trigger().currentlyEnabled; }, 1s));
    const Ref<Transform> hips = melee->getCharacterHumanBone(HumanBone::hips);
    ASSERT_TRUE(hips);
    EXPECT_EQ(trigger().transform()->parent(), hips);
    EXPECT_TRUE(melee->hitCombatParentChanged);

    ASSERT_TRUE(world.runUntil([&] { return !trigger().currentlyEnabled; }, 1s));
    EXPECT_EQ(trigger().transform()->parent(), hips) << "an entry that closes it on the body leaves it there";
    ASSERT_TRUE(world.runUntil([&] { return !melee->attackInProcess; }, 1s));
    EXPECT_EQ(trigger().transform()->parent(), pivot);
    // The place is compared with a small tolerance, since moving a transform under another parent
    // and back can round its numbers.
    EXPECT_LT(Vec3::distance(trigger().transform()->localPosition(), restingPlace), 0.001f);
    EXPECT_FALSE(melee->hitCombatParentChanged);
}

// A share of the attack above the whole of it is told in the log's own words; exactly the whole is not.
TEST_F(ArmedCombat, ADelayPastTheEndOfTheAttackIsReported)
{
    // The line is compared as a whole, so the text has to match letter for letter, spelling,
    // dashes and dots included.
    const std::string_view report =
        "ERRRORORORROOROROR: DELAY IS HIGHER THAN 1 FIXXXXXXXXXXX----------------------------------------"
        ".............................................";
    struct Case {
        const char* name;
        bool over100;
        float delay;
        bool reported;
    };
    // The limit is 1 after percentages are turned into shares: 150 / 100 = 1.5 is told, and 100 /
    // 100 = 1 isn't higher than 1.
    const Case cases[] = {
        {"a share of 1.5", false, 1.5f, true},
        {"150 percent", true, 150, true},
        {"100 percent", true, 100, false},
    };
    const auto lines = makeShared<List<std::string>>();
    // The listener holds its own share of the list and is registered under the fighter, which is
    // the key used to take it off again.
    Log::messageReceived().addListener(melee, [lines](const std::string& line, LogLevel) { lines->add(line); });
    sword().useAnimationPercentageDuration = true;
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        lines->clear();
        sword().useAnimationPercentageOver100 = test.over100;
        sword().attackInfoList = {attackOf("Light", 0.4f, {entry(test.delay, true)})};
        melee->activateGrabbedObjectMeleeAttack("Light");
        // No time has been run since the request, so the report has to come as the attack starts
        // and not when the delay would be over.
        EXPECT_EQ(lines->contains(std::string(report)), test.reported);
        melee->disableCurrentAttackInProcess();
        world.run(0.5s);
    }
    // The log is reached through a static call and isn't part of this world, so the listener is
    // taken off here and doesn't hear later tests.
    Log::messageReceived().removeListeners(melee);
}

// An entry that starts one ranged attack and stops another starts every one of its id before stopping any.
TEST_F(ArmedCombat, AnEntryStartsItsRangedAttacksBeforeItStopsTheOthers)
{
    using rangeAttack = grabbedObjectMeleeAttackSystem::rangeAttackInfo;
    List<std::string> order;
    List<Shared<rangeAttack>> ranges;
    // Each id is there twice and the two are interleaved. A pass that started and stopped range by
    // range would mix the words, and one that left off at the first match would list each word
    // once.
    for (const int id : {1, 2, 1, 2}) {
        auto range = makeShared<rangeAttack>();
        range->rangeAttackID = id;
        const std::string name = toText(id);
        // The name is captured by value because it ends with the loop's turn, while the order list
        // outlives the listeners' use and is shared by reference.
        range->eventOnRangeAttack.addListener(nullptr, [&order, name] { order.add("start " + name); });
        range->eventOnDisableRangeAttack.addListener(nullptr, [&order, name] { order.add("stop " + name); });
        ranges.add(range);
    }
    melee->currentGrabbedWeaponInfo->useRangeAttackID = true;
    melee->currentGrabbedWeaponInfo->rangeAttackInfoList = ranges;
    auto opens = entry(0.1f, true);
    opens->useRangeAttackID = true;
    opens->rangeAttackID = 2;
    opens->disableRangeAttackID = true;
    opens->rangeAttackIDToDisable = 1;
    // A single entry both starts id 2 and stops id 1, so the order seen comes from within that
    // entry and not from two entries' times.
    sword().attackInfoList = {attackOf("Light", 0.3f, {opens})};

    melee->activateGrabbedObjectMeleeAttack("Light");
    ASSERT_TRUE(world.runUntil([&] { return trigger().currentlyEnabled; }, 1s));
    EXPECT_EQ(order, (List<std::string>{"start 2", "start 2", "stop 1", "stop 1"}));
}

// Before the first frame the surfaces' clips become sound elements, and every element, built or set, takes the source.
TEST_F(ArmedCombat, EverySurfaceSoundPlaysThroughTheCharactersMeleeSource)
{
    using surface = grabbedObjectMeleeAttackSystem::surfaceInfoOnMeleeAttack;
    // This fighter is changed before its first step, since the surfaces are set up then; the one
    // from the fixture has already been through it.
    const auto fighter = world.spawn<grabbedObjectMeleeAttackSystem>("character/character", {4, 0, 0});
    const auto setByHand = makeShared<surface>();
    setByHand->surfaceName = "Glass";
    // This surface has an element and no clip, so it covers the path on which an element is set
    // rather than built.
    setByHand->soundsAudioElements.add(makeShared<AudioElement>());
    fighter->surfaceInfoOnMeleeAttackList.add(setByHand);
    world.step();

    ASSERT_TRUE(fighter->mainAudioSource);
    for (const auto& each : fighter->surfaceInfoOnMeleeAttackList) {
        SCOPED_TRACE(each->surfaceName);
        // A surface with clips gets one element for each. The one set by hand has none in its clip
        // list and keeps its single element, which is the 1 in the expected maximum.
        EXPECT_EQ(each->soundsAudioElements.size(), std::max(each->soundsList.size(), 1));
        for (const auto& element : each->soundsAudioElements) EXPECT_EQ(element->audioSource, fighter->mainAudioSource);
    }
}

TEST_F(ArmedCombat, TwoFightersSharingOneAttackListEachOpenTheirTrigger)
{
    const auto second = spawnFighter({4, 0, 0});
    // The two weapons hold the very same attack object and entries, not copies of them.
    const auto shared = attackOf("Light", 1, {entry(0.2f, true), entry(0.6f, false)});
    sword().attackInfoList = {shared};
    second->currentMeleeWeapon->attackInfoList = {shared};

    melee->activateGrabbedObjectMeleeAttack("Light");
    // At 0.3 s the first fighter's opening entry, due at 0.2 s, has fired. If that were marked on
    // the shared entry, the second fighter's trigger would find it spent and stay closed, so
    // progress has to be kept per fighter.
    world.run(0.3s);
    second->activateGrabbedObjectMeleeAttack("Light");
    EXPECT_TRUE(world.runUntil([&] { return second->currentHitCombat->currentlyEnabled; }, 1s));
}

TEST_F(ArmedCombat, AWeaponWithNoAttacksOrAnUnknownTypeIsHeldAndWarnedAbout)
{
    // An empty list refuses the request without starting an attack.
    sword().attackInfoList = {};
    melee->activateGrabbedObjectMeleeAttack("Light");
    EXPECT_FALSE(melee->attackInProcess);

    const auto halberdier = spawnFighter({4, 0, 0}, "Halberd");
    EXPECT_TRUE(halberdier->carryingObject);
    // The weapon is held though no type has the name, so the current type is empty. Code that runs
    // while a weapon is carried can't take the type for granted.
    EXPECT_FALSE(halberdier->currentGrabbedWeaponInfo);
    halberdier->activateGrabbedObjectMeleeAttack("Light");
    EXPECT_TRUE(world.runUntil([&] { return !halberdier->attackInProcess; }, 2s)) << "its attacks still end";
}

// With a weapon type whose attacks may be unblockable, an attack is unblockable only when the list names its id.
TEST_F(ArmedCombat, AnAttackCannotBeBlockedOnlyWhenItsIdIsListed)
{
    struct Case {
        const char* name;
        List<int> unblockable;
        bool canBeBlocked;
    };
    const Case cases[] = {
        {"an empty list", {}, true},
        {"its id listed", {0}, false},
        {"another id listed", {3}, true},
    };
    // The type's switch and its list work together: the switch lets the list count, and an id
    // missing from the list leaves the attack blockable.
    melee->currentGrabbedWeaponInfo->attacksCantBeBlocked = true;
    melee->useEventsOnAttackCantBeBlocked = true;
    EventCount unblockableAttacks(melee->eventOnAttackCantBeBlocked);
    sword().attackInfoList = {attackOf("Light", 0.3f, {})};
    // The event's count runs on over the cases, so the expected number does too: 0 after the
    // first, 1 after the second, and still 1 after the third.
    int expectedEvents = 0;
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        melee->currentGrabbedWeaponInfo->attackIDCantBeBlockedList = test.unblockable;
        melee->activateGrabbedObjectMeleeAttack("Light");
        ASSERT_TRUE(melee->attackInProcess);
        EXPECT_EQ(trigger().triggerId, 0) << "the one attack's id";
        EXPECT_EQ(melee->currentAttackCanBeBlocked, test.canBeBlocked);
        // The answer has to reach the trigger as well as the fighter, because the trigger is what
        // carries it to the blow.
        EXPECT_EQ(trigger().damageCanBeBlocked, test.canBeBlocked);
        if (!test.canBeBlocked) expectedEvents++;
        EXPECT_EQ(unblockableAttacks(), expectedEvents);
        melee->disableCurrentAttackInProcess();
        world.run(0.5s);
    }
}

// The in-order relay asks for the attack at its index and only then moves the index on, over what the request left.
TEST_F(ArmedCombat, TheInOrderRelayMovesItsIndexOnAfterTheRequest)
{
    sword().attackInfoList = {attackOf("Light", 0.2f, {}), attackOf("Heavy", 0.2f, {}), attackOf("Light", 0.2f, {})};
    // The index starts at 0: the first light attack is asked for, and the index is then 1.
    melee->activateGrabbedObjectMeleeAttackByIndex();
    EXPECT_EQ(melee->currentAttackByIndex, 1);
    // Past the attack's 0.2 s and the 0.4 s that the lone heavy attack might have to wait.
    world.run(0.7s);

    // A start event that sends the relay back to the first attack: the index moves on from there.
    melee->useEventsOnAttack = true;
    melee->eventOnAttackStart.addListener(nullptr, [this] { melee->resetCurrentAttackByIndex(); });
    melee->activateGrabbedObjectMeleeAttackByIndex();
    // The attack was picked at index 1 before its start event ran, so the reset doesn't change
    // which one plays.
    EXPECT_EQ(melee->currentAttackInfo->attackType, "Heavy");
    // The start event sets the index to 0 in the middle of the request, and the step after it
    // gives 1. Had the index been moved before the request, the reset would have left 0; had it
    // been remembered from before, it would be 2.
    EXPECT_EQ(melee->currentAttackByIndex, 1);
}

// Interrupting calls off a throw that has not left the hand, whether or not an attack runs.
TEST_F(ArmedCombat, AnInterruptionCallsOffAThrowThatHasNotLeftTheHand)
{
    const auto throwing = melee->object()->addComponent<meleeCombatThrowReturnWeaponSystem>();
    // The two components point at each other and both links are set by hand, as is the switch
    // without which the fighter wouldn't use the throwing one.
    throwing->mainGrabbedObjectMeleeAttackSystem = melee;
    melee->useThrowReturnMeleeWeaponSystemEnabled = true;
    melee->mainMeleeCombatThrowReturnWeaponSystem = throwing;
    world.step();

    throwing->setObjectThrownState(true);
    ASSERT_TRUE(melee->objectThrown);
    // No attack has been started in this test, so the throw is called off by the interruption
    // itself and not by the end of an attack. Both components have to drop the state, or they
    // would disagree about it.
    melee->disableCurrentAttackInProcess();
    EXPECT_FALSE(melee->objectThrown);
    EXPECT_FALSE(throwing->objectThrown);

    throwing->setObjectThrownState(true);
    // The state of travelling to the target is what tells a weapon in flight from one still in the
    // hand.
    throwing->setObjectThrownTravellingToTargetState(true);
    melee->disableCurrentAttackInProcess();
    EXPECT_TRUE(melee->objectThrown) << "a weapon on its way is left to fly";
}

TEST_F(ArmedCombat, ABlockPressDuringAnAttackComesUpThreeTenthsAfterIt)
{
    sword().attackInfoList = {attackOf("Light", 0.5f, {})};
    melee->activateGrabbedObjectMeleeAttack("Light");
    // The press isn't lost: it is kept while the attack runs and the block is raised later.
    melee->inputActivateBlock();
    EXPECT_FALSE(melee->blockActive);
    ASSERT_TRUE(world.runUntil([&] { return !melee->attackInProcess; }, 1s));
    // The block comes 0.3 s after the attack's end. It is looked at on both sides of that, 0.2 s
    // and then 0.35 s after the end.
    world.run(0.2s);
    EXPECT_FALSE(melee->blockActive);
    world.run(0.15s);
    EXPECT_TRUE(melee->blockActive);
}

// The block's return is the attack's last step: an attack started before it replaces it, and the block stays down.
TEST_F(ArmedCombat, ABlockHeldBackByAnAttackStaysDownWhenTheNextAttackStartsFirst)
{
    // Two light attacks are needed here: with one, the request 0.1 s after its end would be
    // refused and the block would come up as in the test before.
    sword().attackInfoList = {attackOf("Light", 0.5f, {}), attackOf("Light", 0.5f, {})};
    melee->activateGrabbedObjectMeleeAttack("Light");
    melee->inputActivateBlock();
    ASSERT_TRUE(world.runUntil([&] { return !melee->attackInProcess; }, 1s));
    world.run(0.1s);
    melee->activateGrabbedObjectMeleeAttack("Light");
    ASSERT_TRUE(melee->attackInProcess);
    // This is 0.45 s after the first attack's end, well past the 0.3 s at which the block would
    // have risen.
    world.run(0.35s);
    EXPECT_FALSE(melee->blockActive);
    ASSERT_TRUE(world.runUntil([&] { return !melee->attackInProcess; }, 1s));
    // The second attack's own end doesn't bring the block back either; the press belonged to the
    // first attack and went with it.
    world.run(0.4s);
    EXPECT_FALSE(melee->blockActive);
}

// Cutting a block reaction short is the attack's first step: the attack begins three tenths of a second later, and no
// other request is taken meanwhile.
TEST_F(ArmedCombat, CuttingABlockReactionShortHoldsTheAttackBackThreeTenths)
{
    // With two light attacks the second request could move on to another one, so a current attack
    // that hasn't changed shows that it was refused.
    sword().attackInfoList = {attackOf("Light", 0.5f, {}), attackOf("Light", 0.5f, {})};
    const std::string& cancelBlock = melee->cancelBlockReactionStateName;
    melee->setCanCancelBlockToStartAttackActiveState(true);
    const float start = Time::now();
    melee->activateGrabbedObjectMeleeAttack("Light");
    EXPECT_TRUE(melee->cancellingBlockStateToAttackInProcess);
    EXPECT_TRUE(melee->mainAnimator->getBool(cancelBlock));
    EXPECT_FALSE(melee->attackInProcess);
    // The attack is already chosen while it waits for the block reaction to end, though it isn't
    // yet in process.
    const Shared<attackInfo> first = melee->currentAttackInfo;
    melee->activateGrabbedObjectMeleeAttack("Light");
    EXPECT_EQ(melee->currentAttackInfo, first) << "refused while the block reaction is cut short";

    ASSERT_TRUE(world.runUntil([&] { return melee->attackInProcess; }, 1s));
    EXPECT_NEAR(Time::now() - start, 0.3f, 0.03f);
    // Everything raised for the wait is lowered as the attack begins: the waiting flag, the
    // permission to cancel and the animator's state. Left up, they would affect the next request.
    EXPECT_FALSE(melee->cancellingBlockStateToAttackInProcess);
    EXPECT_FALSE(melee->canCancelBlockToStartAttackActive);
    EXPECT_FALSE(melee->mainAnimator->getBool(cancelBlock));
    ASSERT_TRUE(world.runUntil([&] { return !melee->attackInProcess; }, 1s));
    // 0.3 s of holding back and the attack's 0.5 s make 0.8 s from the press; its duration counts
    // from the real beginning.
    EXPECT_NEAR(Time::now() - start, 0.8f, 0.03f);
}

TEST_F(ArmedCombat, TheParryEventFiresForAHitWithinHalfASecondOfAnAttack)
{
    melee->useEventToActivateParryStateIfAttackInProcess = true;
    EventCount parries(melee->eventToActivateParryStateIfAttackInProcess);
    sword().attackInfoList = {attackOf("Light", 0.3f, {})};
    melee->activateGrabbedObjectMeleeAttack("Light");
    ASSERT_TRUE(world.runUntil([&] { return !melee->attackInProcess; }, 1s));
    // The first hit comes 0.4 s after the attack's end and fires the event. The second, at 0.6 s,
    // is past the half second and leaves the count at 1.
    world.run(0.4s);
    melee->checkIfActivateParryStateIfAttackInProcess();
    world.run(0.2s);
    melee->checkIfActivateParryStateIfAttackInProcess();
    EXPECT_EQ(parries(), 1);
}

// A raised shield hands health its share of a blocked blow, times the general multiplier and never above the whole;
// the controller reads 1 while the shield is up and 2 while it also blocks.
TEST_F(ArmedCombat, AShieldBlockHandsHealthItsShareAtMostTheWhole)
{
    playerController& controller = *melee->mainPlayerController;
    const auto body = melee->getComponent<health>();
    // The character's own shield object and mount points are handed back to it, so what changes
    // here is that a shield is in use.
    melee->setShieldInfo("Shield", melee->currentShieldGameObject, melee->currentShieldHandMountPointTransformReference,
                         melee->currentShieldBackMountPointTransformReference, true);
    melee->setShieldActiveState(true);
    ASSERT_TRUE(melee->shieldActive);
    EXPECT_EQ(controller.currentShieldActive, 1);

    struct Case {
        const char* name;
        float multiplier;
        bool reduced;
        float protection;
    };
    // The three come out as 0.8 x 1 = 0.8, then 0.8 x 1.5 = 1.2 held down to 1, and 0.2 x 1.5 =
    // 0.3 with the reduced share.
    const Case cases[] = {
        {"the shield's share", 1, false, 0.8f},
        {"half again", 1.5f, false, 1},
        {"weakened", 1.5f, true, 0.3f},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        melee->generalBlockProtectionMultiplier = test.multiplier;
        // The first two numbers are the full and the reduced share, and the next call picks
        // between them. Both calls come before the block is raised, and health is checked once it
        // is up.
        melee->setShieldProtectionValues(0.8f, 0.2f, true, 150);
        melee->setBlockDamageProtectionValue(test.reduced);
        melee->inputActivateBlock();
        ASSERT_TRUE(melee->blockActive);
        EXPECT_FLOAT_EQ(body->blockDamageProtectionAmount, test.protection);
        EXPECT_EQ(controller.currentShieldActive, 2);
        melee->inputDeactivateBlock();
        EXPECT_FALSE(melee->blockActive);
        EXPECT_EQ(controller.currentShieldActive, 1);
    }
    melee->setShieldActiveState(false);
    EXPECT_EQ(controller.currentShieldActive, 0);
}

// Cutting mode is toggled only between attacks and blocks; the extra action waits for the throw input to be handed
// to it.
TEST_F(ArmedCombat, CuttingModeAndTheExtraActionWaitTheirTurn)
{
    sword().attackInfoList = {attackOf("Light", 0.4f, {})};
    melee->activateGrabbedObjectMeleeAttack("Light");
    ASSERT_TRUE(melee->attackInProcess);
    melee->inputEnableOrDisableCuttingMode();
    EXPECT_FALSE(melee->cuttingModeActive) << "while attacking";
    ASSERT_TRUE(world.runUntil([&] { return !melee->attackInProcess; }, 1s));
    melee->inputActivateBlock();
    // The block has to be up for the next check to mean anything; a cutting mode refused for some
    // other reason would pass it too.
    ASSERT_TRUE(melee->blockActive);
    melee->inputEnableOrDisableCuttingMode();
    EXPECT_FALSE(melee->cuttingModeActive) << "while blocking";
    melee->inputDeactivateBlock();
    melee->inputEnableOrDisableCuttingMode();
    EXPECT_TRUE(melee->cuttingModeActive);
    melee->inputEnableOrDisableCuttingMode();
    EXPECT_FALSE(melee->cuttingModeActive);

    using action = grabPhysicalObjectMeleeAttackSystem::extraActionMeleeWeaponInfo;
    const auto only = makeShared<action>();
    only->useEventOnActivateAction = true;
    sword().useExtraActions = true;
    sword().extraActionMeleeWeaponInfoList = {only};
    EventCount activated(only->eventOnActivateAction);
    // The input reaches the weapon once the throw action is paused. Until then the same press does
    // nothing, and the event's count stays at 0.
    melee->inputActivateCurrentExtraActionOnMeleeWeapon();
    EXPECT_EQ(activated(), 0);
    melee->setThrowWeaponActionPausedState(true);
    melee->inputActivateCurrentExtraActionOnMeleeWeapon();
    EXPECT_EQ(activated(), 1);
}

// ---- The weapon object ----

// Switched off while the weapon's component is off, the trail fades: each frame its time drops by a step that grows by
// the frame's time over the trail speed, and the frame after it reaches 0 the trail goes out. At speed 0 the first
// step takes it all.
TEST_F(ArmedCombat, ATrailFadesByAGrowingStepAndGoesOutTheFrameAfterItIsSpent)
{
    TrailRenderer& trail = *sword().mainTraileRenderer;
    // With the component off, its own update can't do the fading, so the fade has to go on without
    // it.
    sword().setEnabled(false);
    for (const float speed : {10.0f, 0.0f}) {
        SCOPED_TRACE(speed);
        sword().trailSpeed = speed;
        sword().setTrailActiveState(true);
        ASSERT_TRUE(trail.enabled());
        // Switching the trail on gives it its full time of 1, from which the expected values are
        // worked out for both speeds.
        ASSERT_FLOAT_EQ(trail.time, 1);

        sword().setTrailActiveState(false);
        float step = 0;
        float expected = 1;
        int frames = 0;
        // The first step is taken within the call that switches the trail off, so the values are
        // compared before the world moves. At frames of 1/60 s and speed 10, the step after n
        // frames is n/600 and the sum passes 1 at the 35th, since 35 x 36 / 2 = 630 is the first
        // sum over 600.
        while (expected > 0) {
            step += speed > 0 ? Time::delta() / speed : 1;
            expected -= step;
            // At speed 0 the time isn't compared; there the number of frames and the trail's going
            // out are what count.
            if (speed > 0) EXPECT_NEAR(trail.time, expected, 1e-4f) << "after " << frames << " frames";
            EXPECT_TRUE(trail.enabled());
            world.step();
            frames++;
        }
        EXPECT_FALSE(trail.enabled()) << "out the frame after its time is spent";
        if (speed > 0) EXPECT_GT(frames, 5);
    }
}

TEST_F(ArmedCombat, ABuffGivesTheWeaponItsDamageTypeAndReplacesTheOneBefore)
{
    using buff = grabPhysicalObjectMeleeAttackSystem::damageTypeAndReactionInfo;
    const auto fire = makeShared<buff>();
    fire->buffObjectName = "Fire Oil";
    fire->damageTypeID = 3;
    fire->useDamageTypeDuration = true;
    fire->damageTypeDuration = 1;
    fire->useEventToDeactivateDamageType = true;
    const auto frost = makeShared<buff>();
    frost->buffObjectName = "Frost Oil";
    frost->damageTypeID = 5;
    sword().damageTypeAndReactionInfoList = {fire, frost};
    EventCount fireEnded(fire->eventToDeactivateDamageType);

    // A name that no buff has is answered with false and leaves the weapon as it was.
    EXPECT_FALSE(melee->setDamageTypeAndReactionInfo("Water"));
    EXPECT_TRUE(melee->setDamageTypeAndReactionInfo("Fire Oil"));
    EXPECT_EQ(sword().generalDamageTypeID, 3);
    // The buff lasts a second, so after 1.1 s it has ended by itself and its end event has fired
    // once.
    world.run(1.1s);
    EXPECT_FALSE(fire->effectCurrentlyActive);
    EXPECT_EQ(sword().generalDamageTypeID, 3) << "the type stays after the buff ends";
    EXPECT_EQ(fireEnded(), 1);

    EXPECT_TRUE(melee->setDamageTypeAndReactionInfo("Fire Oil"));
    EXPECT_TRUE(melee->setDamageTypeAndReactionInfo("Frost Oil"));
    // Frost comes on while fire is still active, so fire is ended early and its event fires a
    // second time. Two buffs are never left active together here.
    EXPECT_EQ(fireEnded(), 2);
    EXPECT_EQ(sword().generalDamageTypeID, 5);
}

TEST_F(ArmedCombat, TheNextExtraActionSkipsDisabledOnesAndTellsTheCharacter)
{
    using action = grabPhysicalObjectMeleeAttackSystem::extraActionMeleeWeaponInfo;
    const auto events = melee->getComponent<remoteEventSystem>();
    List<Shared<action>> actions;
    for (const char* name : {"First", "Second", "Third"}) {
        auto made = makeShared<action>();
        made->Name = name;
        made->useRemoteEventToEnableAction = true;
        made->remoteEventToEnableAction = std::string("Enable ") + name;
        actions.add(made);
    }
    // The weapon starts at the first action, so with the second one disabled the next is the
    // third, at index 2.
    actions[1]->actionEnabled = false;
    sword().useExtraActions = true;
    sword().extraActionMeleeWeaponInfoList = actions;

    sword().setNextExtraActionOnMeleeWeapon(events);
    EXPECT_EQ(sword().currentExtraActionIndex, 2);
    EXPECT_TRUE(actions[2]->isCurrentAction);

    for (const auto& each : actions) each->actionEnabled = false;
    sword().setNextExtraActionOnMeleeWeapon(events);
    // From index 2 the next place wraps to 0. It is taken although it is disabled, so callers
    // can't read the current index as a sign that the action is enabled.
    EXPECT_EQ(sword().currentExtraActionIndex, 0) << "with none enabled, the entry after the current one";
}

TEST_F(ArmedCombat, AnAttackWearsTheWeaponByItsFullAmountWhenTheMultiplierIsZero)
{
    const auto durability = sword().object()->addComponent<durabilityInfo>();
    durability->maxDurabilityAmount = 10;
    durability->initializeDurabilityValue(10);
    sword().mainDurabilityInfo = durability;
    sword().useObjectDurabilityOnAttack = true;
    sword().durabilityUsedOnAttack = 2;
    melee->checkDurabilityOnAttackEnabled = true;
    // A multiplier of 0 is taken as no multiplier: the attack wears the full 2 and leaves 8 of 10.
    // It isn't a way to switch the wear off.
    melee->generalAttackDurabilityMultiplier = 0;

    melee->checkDurabilityOnAttackOnCurrentWeapon(false, 0);
    EXPECT_FLOAT_EQ(sword().getDurabilityAmount(), 8);
    EXPECT_FALSE(sword().checkDurabilityOnBlock(0)) << "a block wears nothing without durability on blocks";
    sword().useObjectDurabilityOnAttack = false;
    // With durability out of use the weapon answers -1, though the component is still attached and
    // still holds its 8.
    EXPECT_FLOAT_EQ(sword().getDurabilityAmount(), -1);
}

// What a blow met answers by its surface: its marker's, a character's "Regular" when it has none, and nothing at all
// for a plain object. The weapon wears by the marker's share of its wear, or by its whole wear on a character.
TEST_F(ArmedCombat, WhatABlowMeetsSoundsItsSurfaceAndWearsTheWeaponByTheSurfacesShare)
{
    const auto durability = sword().object()->addComponent<durabilityInfo>();
    durability->maxDurabilityAmount = 10;
    sword().mainDurabilityInfo = durability;
    sword().useObjectDurabilityOnAttack = true;
    sword().durabilityUsedOnAttack = 2;
    melee->checkDurabilityOnAttackEnabled = true;

    // The character's surfaces: 0 "Swing On Air", 1 "Regular", 2 "Body", 3 "Wood", 4 "Metal".
    struct Case {
        const char* name;
        const char* components;
        int surface;
        float durabilityLeft;
    };
    // The weapon starts each case at 10 and a blow wears 2. The post leaves 10 - 2 = 8, and the
    // plain crate isn't counted at all. A multiplier of 3 gives 10 - 2 x 3 = 4, even where the
    // surface is switched off and the sound falls back to index 0. The wooden crate sounds but
    // wears nothing.
    const Case cases[] = {
        {"a post with health and no surface", "{CapsuleCollider: {}, health: {}}", 1, 8},
        {"a plain crate", "{BoxCollider: {}}", -1, 10},
        {"a metal crate that wears thrice",
         "{BoxCollider: {}, meleeAttackSurfaceInfo: {surfaceName: Metal, "
         "extraDurabilityMultiplier: 3}}",
         4, 4},
        {"a crate whose surface is off",
         "{BoxCollider: {}, meleeAttackSurfaceInfo: {surfaceName: Metal, "
         "surfaceEnabled: false, extraDurabilityMultiplier: 3}}",
         0, 4},
        {"a wooden crate that spares the blade",
         "{BoxCollider: {}, meleeAttackSurfaceInfo: {surfaceName: Wood, "
         "ignoreDurability: true}}",
         3, 10},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        durability->initializeDurabilityValue(10);
        // The last surface and its time are cleared, or a case could be silenced as a repeat of
        // the one before. Starting at -1 also lets the plain crate show that nothing was set.
        melee->lastSurfaceDetecetedIndex = -1;
        melee->lastTimeSurfaceAudioPlayed = 0;
        const auto struck = world.build(std::string("{position: [20, 0.5, 0], components: ") + test.components + "}");
        trigger().setLastSurfaceDetected(struck);
        melee->checkSurfaceFoundOnAttack(true);
        EXPECT_EQ(melee->lastSurfaceDetecetedIndex, test.surface);
        EXPECT_FLOAT_EQ(durability->getDurabilityAmount(), test.durabilityLeft);
        // The struck object is used up by the check, so one blow can't be answered twice.
        EXPECT_FALSE(trigger().getLastSurfaceDetected());
        destroy(struck);
        // The step lets the destroyed object go before the next one is built at the same place.
        world.step();
    }
}

// A surface struck again within half a second makes no new sound; another surface sounds at once.
TEST_F(ArmedCombat, TheSameSurfaceSoundsAgainOnlyAfterHalfASecond)
{
    const auto metal = world.build("{position: [20, 0.5, 0], components: {BoxCollider: {}, meleeAttackSurfaceInfo: "
                                   "{surfaceName: Metal}}}");
    const auto wood = world.build("{position: [-20, 0.5, 0], components: {BoxCollider: {}, meleeAttackSurfaceInfo: "
                                  "{surfaceName: Wood}}}");
    // Gives the time of the last sound after the blow. An unchanged time means that the blow was
    // silent, a later one that it sounded.
    const auto strike = [&](Ref<SceneObject> struck) {
        trigger().setLastSurfaceDetected(struck);
        melee->checkSurfaceFoundOnAttack(true);
        return melee->lastTimeSurfaceAudioPlayed;
    };
    const float first = strike(metal);
    world.run(0.4s);
    EXPECT_EQ(strike(metal), first);
    EXPECT_EQ(melee->lastSurfaceDetecetedIndex, 4);
    // The metal sounded 0.4 s ago, so the half second isn't over, yet the wood is heard: the wait
    // applies to a surface struck twice running.
    const float woodTime = strike(wood);
    EXPECT_GT(woodTime, first);
    EXPECT_EQ(melee->lastSurfaceDetecetedIndex, 3);
    world.run(0.2s);
    EXPECT_EQ(strike(wood), woodTime);
    world.run(0.4s);
    // The silent blow at 0.2 s didn't restart the wait. It runs from the last sound, now 0.6 s
    // ago, so the wood is heard again.
    EXPECT_GT(strike(wood), woodTime);
}

// A weapon type's attack templates change the weapon's attacks only between attacks; the new list plays from its first
// attack, and a template with movement values gives the character its ids.
TEST_F(ArmedCombat, AnAttackTemplateTakesOverBetweenAttacksFromItsFirstAttack)
{
    // Makes a template in memory with just a name and attacks. Its other values keep their
    // defaults, so `quick` sets no movement ids.
    const auto templateOf = [](std::string name, List<Shared<attackInfo>> attacks) {
        const auto made = Assets::create<meleeWeaponAttackInfo>();
        made->Name = std::move(name);
        made->mainMeleeWeaponInfo.mainAttackInfoList = std::move(attacks);
        return made;
    };
    const auto quick = templateOf("Quick", {attackOf("Light", 0.3f, {}), attackOf("Light", 0.4f, {})});
    const auto slow = templateOf("Slow", {attackOf("Light", 0.5f, {}), attackOf("Light", 0.6f, {})});
    meleeWeaponInfo& slowValues = slow->mainMeleeWeaponInfo;
    slowValues.setNewMovementValues = true;
    slowValues.setNewIdleID = true;
    slowValues.idleIDUsed = 3;
    slowValues.strafeIDUsed = 2;
    // The crouch id is filled in but its switch isn't turned on, so the 5 must not reach the
    // character.
    slowValues.crouchIDUsed = 5;
    melee->currentGrabbedWeaponInfo->useMeleeWeaponAttackInfoList = true;
    melee->currentGrabbedWeaponInfo->meleeWeaponAttackInfoList = {quick, slow};
    sword().attackInfoList = {attackOf("Light", 0.3f, {}), attackOf("Light", 0.3f, {})};
    playerController& controller = *melee->mainPlayerController;
    // A crouch id of 4 is put in beforehand, so that the reset to 0 can be seen.
    controller.currentCrouchID = 4;

    melee->activateGrabbedObjectMeleeAttack("Light");
    ASSERT_TRUE(melee->attackInProcess);
    melee->setNewMeleeWeaponAttackInfoTemplate("Slow");
    // The refusal is silent and the request isn't kept for later, so the test has to ask again
    // once the attack is over.
    EXPECT_NE(sword().attackInfoList, slowValues.mainAttackInfoList) << "not during an attack";
    ASSERT_TRUE(world.runUntil([&] { return !melee->attackInProcess; }, 1s));

    melee->setNewMeleeWeaponAttackInfoTemplate("Slow");
    EXPECT_EQ(melee->currentAttackInfoTemplateIndex, 1);
    EXPECT_EQ(sword().attackInfoList, slowValues.mainAttackInfoList);
    // The fighter keeps its own count of the attacks, which has to follow the list it now plays
    // from.
    EXPECT_EQ(melee->attackListCount, 2);
    EXPECT_EQ(controller.currentIdleID, 3);
    EXPECT_EQ(controller.currentStrafeID, 2);
    EXPECT_EQ(controller.currentCrouchID, 0) << "a crouch id the template does not set goes back to 0";
    world.run(0.5s);
    melee->activateGrabbedObjectMeleeAttack("Light");
    // One attack of the old list had been played, so without a fresh start the new list would go
    // on from its second.
    EXPECT_EQ(melee->currentAttackInfo, slowValues.mainAttackInfoList[0]);
    ASSERT_TRUE(world.runUntil([&] { return !melee->attackInProcess; }, 1s));

    melee->setNextMeleeWeaponAttackInfoTemplate();
    // There are two templates, so the step after index 1 goes round to 0.
    EXPECT_EQ(melee->currentAttackInfoTemplateIndex, 0) << "after the last template, the first";
    EXPECT_EQ(sword().attackInfoList, quick->mainMeleeWeaponInfo.mainAttackInfoList);
}

TEST_F(ArmedCombat, PutAwayTheSwordHangsOnTheBackAndDrawnItPlaysTheDrawAction)
{
    sword().attackInfoList = {attackOf("Light", 0.3f, {})};
    // The weapon stays with the character and changes its mount: true puts it on the back, false
    // brings it to the right hand.
    melee->mainGrabObjects->keepOrCarryGrabbebObject(true);
    EXPECT_TRUE(sword().keepGrabbedObjectState);
    EXPECT_EQ(sword().transform()->parent()->object()->name(), "Back Mount Point");
    melee->activateGrabbedObjectMeleeAttack("Light");
    EXPECT_FALSE(melee->attackInProcess) << "a weapon on the back does not cut";

    melee->mainGrabObjects->keepOrCarryGrabbebObject(false);
    EXPECT_EQ(sword().transform()->parent(), melee->rightHandMountPoint);
    melee->activateStartDrawAnimation();
    world.run(0.05s);
    EXPECT_EQ(melee->getComponent<playerActionSystem>()->getCurrentActionName(), "Draw Weapon");
    // The weapon's mesh is hidden from the start of the draw until its end call, which shows it
    // again. A draw that never gets its end call leaves the weapon unseen.
    EXPECT_FALSE(sword().weaponMesh->activeSelf());
    melee->activateEndDrawAnimation();
    EXPECT_TRUE(sword().weaponMesh->activeSelf());
    // The end of the draw also remembers the weapon and the action for putting it away, which
    // later steps can use without looking them up.
    EXPECT_EQ(melee->lastMeleeWeaponSystemUsed, melee->currentMeleeWeapon);
    EXPECT_EQ(melee->lastKeepWeaponActionName, "Sheathe Weapon");
}

}

namespace Torvane {
namespace {

// The handle gizmo flips at each toggle, and each toggle ends a running edit: on it takes the selected weapon's body
// mesh, off it lets it go.
TEST(WeaponHoldTool, TheGizmoToggleFlipsTheGizmoAndStopsTheEdit)
{
    TestWorld world;
    const auto tool = world.build<meleeWeaponTransformInfoSystem>("{components: {meleeWeaponTransformInfoSystem: {}}}");
    const auto roster = world.build<meleeWeaponsGrabbedManager>("{components: {meleeWeaponsGrabbedManager: {}}}");
    const auto mesh = world.build("{name: Sword Mesh}");
    auto sword = makeShared<meleeWeaponsGrabbedManager::meleeWeaponGrabbedInfo>();
    sword->Name = "Sword";
    sword->weaponMesh = mesh;
    roster->meleeWeaponGrabbedInfoList = {sword};
    // The tool finds its weapon through the roster's current index, so the index has to point at
    // the one entry made here.
    roster->currentWeaponIndex = 0;
    tool->mainMeleeWeaponsGrabbedManager = roster;

    // The third turn shows that the gizmo takes the mesh again after it has let it go.
    for (const bool shown : {true, false, true}) {
        SCOPED_TRACE(shown);
        // The edit is started anew each turn, because the toggle before it ended the edit and the
        // check would otherwise pass by itself.
        tool->editWeaponTransformValuesIngame = true;
        tool->toggleShowHandleGizmo();
        EXPECT_EQ(tool->showGizmo, shown);
        EXPECT_FALSE(tool->editWeaponTransformValuesIngame);
        EXPECT_EQ(tool->currentWeaponMeshGameObject, shown ? mesh : Ref<SceneObject>{});
        EXPECT_EQ(tool->currentWeaponObjectTransform, shown ? mesh->transform() : Ref<Transform>{});
    }
}

}
}

namespace Torvane {
namespace {

// The socket between a weapon and an attack template: the baked twin blades hold the attacks of their template;
// copying a weapon into a template names the template after the weapon and hands it the weapon's attacks, and an empty
// template leaves the weapon's own. Without a weapon the socket does nothing.
TEST(MeleeAttackTemplates, TheSocketHandsAttacksBetweenAWeaponAndItsTemplateBothWays)
{
    TestWorld world;
    const Ref<SceneObject> pair = world.spawn("melee/twin_blades", Vec3::zero);
    const auto weapon = pair->getComponent<grabPhysicalObjectMeleeAttackSystem>();
    const auto socket = pair->getComponent<meleeWeaponAttackListInfoSocket>();
    // All three are used below without further checks, so a prefab that lacks one stops the test
    // here.
    ASSERT_TRUE(weapon && socket && socket->mainMeleeWeaponAttackInfo);
    EXPECT_EQ(weapon->mainMeleeWeaponAttackInfoTemplate, socket->mainMeleeWeaponAttackInfo);
    const auto& attacks = socket->mainMeleeWeaponAttackInfo->mainMeleeWeaponInfo.mainAttackInfoList;
    ASSERT_EQ(weapon->attackInfoList.size(), 3);
    ASSERT_EQ(attacks.size(), 3);
    // Attacks are matched by name and place. Each also has to have two entries in its dual wield
    // trigger list.
    for (int index = 0; index < attacks.size(); index++) {
        EXPECT_EQ(weapon->attackInfoList[index]->Name, attacks[index]->Name);
        EXPECT_EQ(weapon->attackInfoList[index]->dualWieldDamageTriggerActiveInfoList.size(), 2);
    }
    EXPECT_EQ(weapon->attackInfoList[0]->Name, "Twin Slash Right");

    const Ref<meleeWeaponAttackInfo> empty = Assets::create<meleeWeaponAttackInfo>();
    socket->mainMeleeWeaponAttackInfo = empty;
    // The weapon takes the empty template as its own even though it copies no attacks from it, so
    // the link and the attack list can differ after the call.
    socket->copyTemplateToWeaponAttackInfo(false);
    EXPECT_EQ(weapon->mainMeleeWeaponAttackInfoTemplate, empty);
    EXPECT_EQ(weapon->attackInfoList.size(), 3) << "an empty template leaves the weapon's attacks";

    // The other direction fills the same template: it now has the weapon's name and its three
    // attacks.
    socket->copyWeaponInfoToTemplate(false);
    EXPECT_EQ(empty->Name, "Twin Blades");
    EXPECT_EQ(empty->mainMeleeWeaponInfo.mainAttackInfoList, weapon->attackInfoList);

    const Ref<meleeWeaponAttackInfo> other = Assets::create<meleeWeaponAttackInfo>();
    // The weapon is taken from the socket, and a new template is put in. Had the call worked
    // through some older link, the weapon's template or the new one's name would have changed.
    socket->mainGrabPhysicalObjectMeleeAttackSystem = nullptr;
    socket->mainMeleeWeaponAttackInfo = other;
    socket->copyWeaponInfoToTemplate(false);
    EXPECT_EQ(weapon->mainMeleeWeaponAttackInfoTemplate, empty);
    EXPECT_TRUE(other->Name.empty());
}

}
}
