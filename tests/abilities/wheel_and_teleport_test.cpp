// The ability wheel's layout and the teleport's glide, on the Training Ground's player, in the abilities garden.
#include "abilities/abilityInfo.h"
#include "abilities/playerAbilitiesSystem.h"
#include "abilities/playerAbilitiesUISystem.h"
#include "abilities/teleport/playerTeleportSystem.h"
#include "abilities/time/timeBullet.h"
#include "support/EventCount.h"
#include "support/PlaySession.h"
#include "support/testing.h"

namespace Torvane {
namespace {

// Fixture for the tests on the full player. PlaySession is a base class, so its world and player
// exist before the members below are initialised from them; the constructor body runs last and
// moves the player to the garden.
class AbilitiesGarden : public testing::Test, public PlaySession {
protected:
    AbilitiesGarden()
    {
        goTo("Abilities Garden", {0, 0, -8});
        world.run(0.5s);
    }

    Ref<playerAbilitiesSystem> abilities = player->getComponent<playerAbilitiesSystem>();
    // Must stay declared after abilities: members are initialised in the order of their
    // declaration, and both this one and teleport read it.
    Ref<playerAbilitiesUISystem> wheel = abilities->mainPlayerAbilitiesUISystem;
    Ref<playerTeleportSystem> teleport = abilities->getAbilityByName("Teleport").as<playerTeleportSystem>();

    // Looks for NaN, the result of 0 / 0, in each component; infinity is not looked for.
    bool finite(Vec3 v) const { return !Math::isNaN(v.x) && !Math::isNaN(v.y) && !Math::isNaN(v.z); }

    // Fixes the other arguments so that the tests differ in target and speed alone. How long a
    // glide should take follows from these two, distance over speed.
    void glideTo(Vec3 target, float speed)
    {
        teleport->teleportPlayer(player->transform(), target, true, true, 80, 10, speed, true, false, true, true, 1, 0);
    }
};

TEST_F(AbilitiesGarden, WithNothingToShowTheWheelLaysOutNoSlotAndCloses)
{
    for (const auto& ability : abilities->abilityInfoList) ability->setAbilityCanBeShownOnWheelSelectionState(false);
    user.keyDown(KeyCode::F1);
    world.run(0.3s);
    // Read while F1 is still down, so it is the wheel itself that gave up opening, not the release
    // of the key that closed it.
    EXPECT_FLOAT_EQ(wheel->anglePerSlot, 0) << "no division by a count of 0";
    EXPECT_FALSE(wheel->selectingAbility);
    EXPECT_FLOAT_EQ(Time::scale(), 1) << "the slow motion of the opening is undone";
    user.keyUp(KeyCode::F1);
    EXPECT_TRUE(world.takeFaults().empty());
}

TEST_F(AbilitiesGarden, AWheelThatStopsTimeStartsItAgainAsItCloses)
{
    // The second round stops scaled time altogether. The release must still be noticed and the
    // scale set back to 1, so closing cannot depend on scaled time passing.
    for (const float scale : {0.2f, 0.0f}) {
        wheel->timeScaleWhenMenuActive = scale;
        user.keyDown(KeyCode::F1);
        world.run(0.3s);
        ASSERT_TRUE(wheel->selectingAbility) << scale;
        EXPECT_FLOAT_EQ(Time::scale(), scale);
        user.keyUp(KeyCode::F1);
        world.run(0.3s);
        EXPECT_FALSE(wheel->selectingAbility);
        EXPECT_FLOAT_EQ(Time::scale(), 1) << scale;
    }
}

// The expected sizes fit 1 - shown / slotScale, held at a floor of 0.3, once more slots are shown
// than slotsToChange. With four slots and a scale of 8 that is 1 - 4 / 8 = 0.5; with 2 it would be
// -1 and the floor takes over. With 10 as the threshold four slots keep their full size. A scale
// of 0 would divide by zero and has to end at the floor too.
TEST_F(AbilitiesGarden, ManySlotsShrinkToTheirFloorAndAScaleOfZeroTakesThemThere)
{
    struct Case {
        int slotsToChange;
        float slotScale;
        float expected;
    };
    // Four slots are shown.
    for (const Case& row : {Case{10, 8, 1}, Case{3, 8, 0.5f}, Case{3, 2, 0.3f}, Case{3, 0, 0.3f}}) {
        wheel->useSlotsChangeScale = true;
        wheel->numberOfSlotsToChangeScale = row.slotsToChange;
        wheel->slotScale = row.slotScale;
        wheel->updateSlotsInfo();
        const Vec3 scale = wheel->abilitySlotInfoList[0]->slotCenter->localScale();
        EXPECT_NEAR(scale.x, row.expected, 1e-4f) << row.slotsToChange << " / " << row.slotScale;
        EXPECT_TRUE(finite(Vec3(wheel->abilitySlotInfoList[0]->slotCenter->anchoredPosition(), 0)));
    }
}

TEST_F(AbilitiesGarden, AGlideAtNoSpeedOrToWhereItStandsArrivesAtOnce)
{
    // Kept from before either glide, as both targets are built from it. The first glide has no
    // distance to cover, the second has 3 m but no speed, so a duration of distance over speed
    // would be 0 in one case and endless in the other. Two steps are all either may take.
    const Vec3 here = player->transform()->position();
    glideTo(here, 10);
    world.step(2);
    EXPECT_FALSE(teleport->teleportInProcess);
    EXPECT_TRUE(finite(player->transform()->position()));

    const Vec3 ahead = here + Vec3(0, 0, 3);
    glideTo(ahead, 0);
    world.step(2);
    EXPECT_FALSE(teleport->teleportInProcess);
    EXPECT_TRUE(finite(player->transform()->position()));
    EXPECT_LT(Vec3::distance(player->transform()->position(), ahead), 0.1f);
    EXPECT_TRUE(world.takeFaults().empty());
}

TEST_F(AbilitiesGarden, AGlideOf25MetresAt10EndsWithinThreeSeconds)
{
    teleport->useCapsuleCastToCheckTargetReached = false;
    goTo("Abilities Garden", {0, 0, -11});
    const Vec3 target = player->transform()->position() + Vec3(0, 25, 0);
    glideTo(target, 10);
    world.step();
    // Without this check the wait below would succeed at once if the glide had never begun.
    EXPECT_TRUE(teleport->teleportInProcess);
    // 25 m at 10 m/s take 2.5 s; the rest of the limit is room for starting and arriving.
    EXPECT_TRUE(world.runUntil([&] { return !teleport->teleportInProcess; }, 3.05s));
    EXPECT_LT(Vec3::distance(player->transform()->position(), target), 1);
}

TEST_F(AbilitiesGarden, DisabledMidGlideTheTeleportEndsItsPoseAndGivesControlBack)
{
    // 20 m at 5 m/s take 4 s, while the test runs for only 0.8 s in all. The glide can therefore
    // not have ended by arriving, and whatever is found undone below was undone by disabling the
    // ability.
    const Vec3 far = player->transform()->position() + Vec3(0, 20, 0);
    glideTo(far, 5);
    world.run(0.3s);
    ASSERT_TRUE(teleport->teleportInProcess);
    ASSERT_TRUE(player->isActionActive());

    abilities->disableAbilityByName("Teleport");
    world.run(0.5s);
    EXPECT_FALSE(teleport->teleportInProcess);
    EXPECT_FALSE(player->isActionActive()) << "the pose is gone";
    EXPECT_TRUE(player->canMove);
    EXPECT_FALSE(player->isGravityForcePaused());
    EXPECT_TRUE(world.takeFaults().empty());
}

TEST_F(AbilitiesGarden, WithoutAMarkTheReleaseStillGoesWhereTheViewRests)
{
    teleport->useTeleportMark = false;
    ASSERT_TRUE(teleport->teleportMark);
    // The mark is switched on by hand so that hiding it would show: had it started switched off, a
    // mark wrongly hidden would look the same as one left alone.
    teleport->teleportMark->setActive(true);
    goTo("Abilities Garden", {0.6f, 0, -3});
    const Vec3 before = player->transform()->position();
    user.keyDown(KeyCode::F5);
    world.run(0.8s);
    ASSERT_TRUE(teleport->teleportCanBeExecuted);
    EXPECT_TRUE(teleport->teleportMark->activeSelf()) << "without its option the mark is neither shown nor hidden";
    // Taken while the key is still down, as the place the release should lead to.
    const Vec3 aimed = teleport->currentTeleportPosition;
    EXPECT_GT(Vec3::distance(aimed, before), 1) << "not the world's origin, nor where he stood";
    user.keyUp(KeyCode::F5);
    ASSERT_TRUE(world.runUntil([&] { return !teleport->teleportInProcess; }, 3s));
    EXPECT_LT(Vec3::distance(player->transform()->position(), aimed), 1.5f);
}

TEST_F(AbilitiesGarden, ACancelledTeleportEndsSlowMotionWhoeverStartedItAndForgetsItForAfterAPause)
{
    const Ref<timeBullet> slowMotion = teleport->mainTimeBullet;
    ASSERT_TRUE(slowMotion);
    // The teleport's own use of slow motion is off, so the slow motion in the rows below is not
    // its doing, and cancelling must end it all the same.
    teleport->useBulletTimeOnTeleport = false;

    struct Case {
        bool slowMotionOn;
        bool rememberedForAfterAPause;
    };
    // The three rows cover slow motion running, running and remembered, and only remembered. Each
    // row sets every flag anew, because the cancel of the row before has changed them.
    for (const Case& row : {Case{true, false}, Case{true, true}, Case{false, true}}) {
        slowMotion->setTimeValues(row.slowMotionOn, row.slowMotionOn ? 0.25f : 1);
        slowMotion->previouslyActivated = row.rememberedForAfterAPause;
        // Stands in for a held teleport key: the cancel finds a search under way without any input
        // being played.
        teleport->searchingForTeleport = true;

        teleport->stopTeleportInProcess();
        EXPECT_FALSE(teleport->searchingForTeleport);
        EXPECT_FALSE(slowMotion->timeBulletActivated) << row.slowMotionOn << row.rememberedForAfterAPause;
        EXPECT_FLOAT_EQ(Time::scale(), 1);
        EXPECT_FALSE(slowMotion->previouslyActivated) << "a resume does not bring it back";
    }
}

/// A selector switched off in the scene: no wheel slots, one quick slot.
TEST(DisabledAbilitySelector, StillEmptiesItsQuickSlotsOnTheFirstFrameAndLeavesNoCurrentAbility)
{
    TestWorld world;
    const auto manager = world.add<playerAbilitiesSystem>("Abilities");
    const auto dash = world.add<abilityInfo>("Dash");
    dash->Name = "Dash";
    dash->abilityEnabled = true;
    manager->abilityInfoList.add(dash);
    const auto selector = world.add<playerAbilitiesUISystem>("Selector");
    selector->mainPlayerAbilitiesSystem = manager;
    selector->abilityListManagerEnabled = false;
    selector->dpadIconInfoList.add(makeShared<playerAbilitiesUISystem::dpadIconInfo>());
    // The counters have to listen before the first step, since the event they wait for fires in
    // it.
    EventCount assigned(selector->eventOnAbilitiesAssignedOnDpad);
    EventCount notAssigned(selector->eventOnAbilitiesNotAssignedOnDpad);

    // Three frames instead of one, so that a check repeated every frame would raise the count
    // above 1.
    world.step(3);
    EXPECT_TRUE(selector->abilitySlotInfoList.empty());
    EXPECT_TRUE(selector->dpadDirectionsAssigned);
    // Dash is enabled and would fit the one quick slot, yet -1 marks it as empty: with the
    // selector off, nothing is kept there.
    EXPECT_EQ(selector->dpadIconInfoList[0]->dpadAbilityIndex, -1);
    EXPECT_EQ(notAssigned(), 1) << "once, at the first check";
    EXPECT_EQ(assigned(), 0);
    EXPECT_FALSE(manager->currentAbilityInfo);
    EXPECT_EQ(manager->currentAbilityIndex, -1);
}

/// Filling the quick slots tells only of a filled d-pad; without the d-pad panel nothing else tells of an empty one.
TEST(DisabledAbilitySelector, WithoutTheDpadPanelAnEmptyDpadFiresNeitherEvent)
{
    TestWorld world;
    const auto manager = world.add<playerAbilitiesSystem>("Abilities");
    const auto dash = world.add<abilityInfo>("Dash");
    dash->Name = "Dash";
    dash->abilityEnabled = true;
    manager->abilityInfoList.add(dash);
    const auto selector = world.add<playerAbilitiesUISystem>("Selector");
    selector->mainPlayerAbilitiesSystem = manager;
    selector->abilityListManagerEnabled = false;
    selector->useDpadPanel = false;
    selector->dpadIconInfoList.add(makeShared<playerAbilitiesUISystem::dpadIconInfo>());
    EventCount assigned(selector->eventOnAbilitiesAssignedOnDpad);
    EventCount notAssigned(selector->eventOnAbilitiesNotAssignedOnDpad);

    world.step(3);
    // The filling did run, so the two counts of 0 below do not come from a check that never took
    // place.
    EXPECT_TRUE(selector->dpadDirectionsAssigned);
    EXPECT_EQ(selector->dpadIconInfoList[0]->dpadAbilityIndex, -1);
    EXPECT_EQ(notAssigned(), 0);
    EXPECT_EQ(assigned(), 0);
    EXPECT_FALSE(manager->currentAbilityInfo) << "the current ability is still removed";
}

}
}

namespace Torvane {
namespace {

/// Twenty abilities, all switched off at first, and a slot widget for each; `enable` switches on the first few.
class AbilityWheelLayout : public testing::Test {
protected:
    static constexpr int abilityCount = 20;

    TestWorld world;
    Ref<playerAbilitiesSystem> manager = world.add<playerAbilitiesSystem>("Abilities");
    Ref<playerAbilitiesUISystem> selector = world.add<playerAbilitiesUISystem>("Selector");
    Ref<SceneObject> canvas = world.build(canvasYaml());

    // Static because it is called while the members are still being initialised. The widgets are
    // numbered from 1, while the list places and abilityIndex count from 0, so widget "Slot 1"
    // belongs to index 0.
    static std::string canvasYaml()
    {
        std::string yaml = "extends: ui/canvas\nchildren:\n";
        for (int i = 1; i <= abilityCount; i++) yaml += "  Slot " + toText(i) + ": {extends: ui/image}\n";
        return yaml;
    }

    // Wires abilities and slots by hand and runs no frame. The tests call updateSlotsInfo
    // themselves, so what they read is the outcome of that one call.
    AbilityWheelLayout()
    {
        for (int i = 0; i < abilityCount; i++) {
            const auto ability = world.add<abilityInfo>("Ability " + toText(i + 1));
            ability->Name = "Ability " + toText(i + 1);
            manager->abilityInfoList.add(ability);
            const auto slot = makeShared<playerAbilitiesUISystem::abilitySlotInfo>();
            slot->Name = ability->Name;
            slot->abilityIndex = i;
            slot->slotRectTransform = canvas->transform()->findDescendant("Slot " + toText(i + 1)).as<RectTransform>();
            // Centre and slot are the same widget here, so the turn, the scale and the offset all
            // end up on one transform.
            slot->slotCenter = slot->slotRectTransform;
            slot->slot = slot->slotRectTransform->object();
            selector->abilitySlotInfoList.add(slot);
        }
        selector->mainPlayerAbilitiesSystem = manager;
        selector->numberOfAbilitySlots = abilityCount;
    }

    // Sets all twenty flags, not just the first ones, so a test can go from many to few without
    // leftovers from its previous row.
    void enable(int count)
    {
        for (int i = 0; i < abilityCount; i++) manager->abilityInfoList[i]->abilityEnabled = i < count;
    }

    float turnOf(int slot) const { return selector->abilitySlotInfoList[slot]->slotRectTransform->eulerAngles().z; }
};

TEST_F(AbilityWheelLayout, EachShownSlotTurnsByItsShareOfTheRingInListOrder)
{
    struct Case {
        bool countOnlyEnabled;
        float step;
    };
    // Six are shown either way; unless told otherwise the ring is shared among all twenty that may be shown.
    enable(6);
    // Counting only the enabled ones gives 360 / 6 = 60 degrees, counting all gives 360 / 20 = 18.
    // In the second case the six shown slots fill only the stretch from 0 to 90 degrees and the
    // rest of the ring stays empty.
    for (const Case& row : {Case{true, 60}, Case{false, 18}}) {
        selector->showOnlyEnabledAbilitySlots = row.countOnlyEnabled;
        selector->updateSlotsInfo();
        EXPECT_FLOAT_EQ(selector->anglePerSlot, row.step);
        for (int i = 0; i < abilityCount; i++) {
            EXPECT_EQ(selector->abilitySlotInfoList[i]->slotActive, i < 6) << i;
            EXPECT_EQ(selector->abilitySlotInfoList[i]->slot->activeSelf(), i < 6) << i;
            // The turn is read back as an angle that may wrap at 360, so a slot at 0 could read
            // 359.999; the shortest difference treats both alike.
            if (i < 6) EXPECT_NEAR(Math::deltaAngle(turnOf(i), i * row.step), 0, 1e-3f) << i << " by " << row.step;
        }
    }
}

TEST_F(AbilityWheelLayout, PlacesAfterTheLastOneAllowedGetNoSlot)
{
    // With all twenty enabled, the limit on places is the only thing that can leave a slot out.
    enable(abilityCount);
    selector->numberOfAbilitySlots = 3;  // places 0 to 3
    selector->updateSlotsInfo();
    for (int i = 0; i < abilityCount; i++) EXPECT_EQ(selector->abilitySlotInfoList[i]->slotActive, i <= 3) << i;
}

TEST_F(AbilityWheelLayout, ManySlotsShrinkToTheirFloorAndMoveOutAsFarAsTheRadius)
{
    // Up to ten shown slots nothing changes. Beyond that the scale fits 1 - shown / slotScale, no
    // less than minSlotScale, and the offset fits wheelRadius * shown / slotHeightOffset, no more
    // than wheelRadius. Twelve give 1 - 12 / 24 = 0.5 and 880 * 12 / 20 = 528; twenty give 0.17,
    // raised to 0.3, and the full 880. A height offset of 0 would divide by zero and has to end at
    // the radius.
    struct Case {
        int shown;
        float heightOffset;
        float scale;
        float offset;
    };
    selector->useSlotsChangeScale = true;
    selector->numberOfSlotsToChangeScale = 10;
    selector->slotScale = 24;
    selector->minSlotScale = 0.3f;
    selector->wheelRadius = 880;
    for (const Case& row :
         {Case{9, 20, 1, 0}, Case{12, 20, 0.5f, 528}, Case{20, 20, 0.3f, 880}, Case{12, 0, 0.5f, 880}}) {
        enable(row.shown);
        selector->slotHeightOffset = row.heightOffset;
        selector->updateSlotsInfo();
        // Goes through all twenty slots, the hidden ones included, so each must carry the new size
        // and offset and none may keep those of the row before.
        for (const auto& slot : selector->abilitySlotInfoList) {
            EXPECT_NEAR(slot->slotCenter->localScale().x, row.scale, 1e-5f) << row.shown;
            EXPECT_NEAR(slot->slotCenter->anchoredPosition().y, row.offset, 1e-3f)
                << row.shown << " / " << row.heightOffset;
        }
    }
}

}
}

namespace Torvane {
namespace {

/// Three abilities on three wheel slots and four quick slots, the last of which the first frame leaves empty.
class AbilityDpad : public testing::Test {
protected:
    TestWorld world;
    Ref<playerAbilitiesSystem> manager = world.add<playerAbilitiesSystem>("Abilities");
    Ref<playerAbilitiesUISystem> selector = world.add<playerAbilitiesUISystem>("Selector");
    Ref<SceneObject> canvas = world.build("{extends: ui/canvas, children: {Countdown: {extends: ui/label}}}");
    // Declared after selector, whose events they attach to, and initialised before the constructor
    // body, so they already count what its first step fires.
    EventCount assigned{selector->eventOnAbilitiesAssignedOnDpad};
    EventCount notAssigned{selector->eventOnAbilitiesNotAssignedOnDpad};

    AbilityDpad()
    {
        const std::string names[] = {"Dash", "Shield", "Teleport"};
        for (int i = 0; i < 3; i++) {
            const auto ability = world.add<abilityInfo>(names[i]);
            ability->Name = names[i];
            ability->abilityEnabled = true;
            manager->abilityInfoList.add(ability);
            const auto slot = makeShared<playerAbilitiesUISystem::abilitySlotInfo>();
            slot->Name = names[i];
            slot->abilityIndex = i;
            slot->slotActive = true;
            selector->abilitySlotInfoList.add(slot);
        }
        for (int i = 0; i < 4; i++) {
            const auto quickSlot = makeShared<playerAbilitiesUISystem::dpadIconInfo>();
            // The position in the list doubles as the direction: quick slot 0 is up, and the tests
            // pass the same number to the press.
            quickSlot->currentDpadDirection = static_cast<playerAbilitiesUISystem::dpadDirection>(i);
            quickSlot->dpadIconGameObject = createObject("Quick Slot " + toText(i));
            selector->dpadIconInfoList.add(quickSlot);
        }
        // Only the first quick slot gets a label for its countdown, so the time limit can be read
        // only for the ability held there, which is Dash after the first frame.
        selector->dpadIconInfoList[0]->limitText =
            canvas->transform()->findDescendant("Countdown")->getComponent<Text>();
        selector->mainPlayerAbilitiesSystem = manager;
        selector->abilityListManagerEnabled = true;
        // Everything above has to be in place by now, because this first frame hands the abilities
        // to the quick slots.
        world.step();
    }

    std::string held(int quickSlot) const { return selector->dpadIconInfoList[quickSlot]->abilityName; }
    bool shown(int quickSlot) const { return selector->dpadIconInfoList[quickSlot]->dpadIconGameObject->activeSelf(); }
};

TEST_F(AbilityDpad, TheFirstFrameFillsTheQuickSlotsInListOrderAndHidesTheEmptyOne)
{
    EXPECT_EQ(held(0), "Dash");
    EXPECT_EQ(held(1), "Shield");
    EXPECT_EQ(held(2), "Teleport");
    EXPECT_EQ(selector->dpadIconInfoList[3]->dpadAbilityIndex, -1);
    EXPECT_FALSE(shown(3));
    EXPECT_EQ(assigned(), 1);
    EXPECT_EQ(notAssigned(), 0);
}

TEST_F(AbilityDpad, OnTheOpenWheelADirectionTakesTheHighlightedAbilityFromTheOneThatHeldIt)
{
    selector->selectingAbility = true;
    // The highlight is set directly, with no pointer moved. Teleport, index 2, sits in quick slot
    // 2 and is sent to slot 0, which held Dash; its old place must be emptied and hidden so that
    // it is not held twice.
    selector->closestSlot = selector->abilitySlotInfoList[2];
    selector->inputUseDpadDirectionPressDown(0);
    EXPECT_EQ(held(0), "Teleport");
    EXPECT_EQ(selector->dpadIconInfoList[0]->dpadAbilityIndex, 2);
    EXPECT_EQ(selector->dpadIconInfoList[2]->dpadAbilityIndex, -1);
    EXPECT_FALSE(shown(2));
    EXPECT_EQ(selector->abilitySlotInfoList[2]->currentDpadDirection, playerAbilitiesUISystem::dpadDirection::up);
    EXPECT_EQ(selector->currentAbilityPressedIndex, -1) << "an assignment is no press";
}

TEST_F(AbilityDpad, AnEmptyQuickSlotIgnoresPressesAndAHeldOneKeepsTheWheelShut)
{
    selector->inputUseDpadDirectionPressDown(3);
    EXPECT_EQ(selector->currentAbilityPressedIndex, -1);

    selector->inputUseDpadDirectionPressDown(1);
    EXPECT_EQ(selector->currentAbilityPressedIndex, 1);
    EXPECT_EQ(manager->currentAbilityName, "Shield");
    // Slot 1 has not been released yet, so this second press must leave both the index and the
    // ability being used as they are.
    selector->inputUseDpadDirectionPressDown(0);
    EXPECT_EQ(selector->currentAbilityPressedIndex, 1) << "one press at a time";
    selector->selectAbilitySlots(true);
    EXPECT_FALSE(selector->selectingAbility);

    // The release names no direction; it ends whichever press is under way.
    selector->inputUseDpadDirectionPressUp();
    EXPECT_EQ(selector->currentAbilityPressedIndex, -1);
}

TEST_F(AbilityDpad, TheEventsFireOnlyWhenTheDpadGoesFromHoldingSomethingToNothingAndBack)
{
    // Takes the abilities away one at a time. The d-pad is empty only after the third call, so the
    // event fires once and not three times; the single assigned event dates from the fixture's
    // first frame.
    for (int i = 0; i < 3; i++)
        selector->checkIfAssignActivatedAbilitiesToFreeDpadSlots(manager->abilityInfoList[i]->Name, i, false);
    EXPECT_EQ(assigned(), 1);
    EXPECT_EQ(notAssigned(), 1);
    EXPECT_FALSE(manager->currentAbilityInfo);

    selector->checkIfAssignActivatedAbilitiesToFreeDpadSlots("Shield", 1, true);
    // The repeat must change nothing: had Shield been given a second place, Dash would not land in
    // quick slot 1 below. The assigned event belongs to the first of the three calls, the only one
    // that finds the d-pad empty.
    selector->checkIfAssignActivatedAbilitiesToFreeDpadSlots("Shield", 1, true);
    selector->checkIfAssignActivatedAbilitiesToFreeDpadSlots("Dash", 0, true);
    EXPECT_EQ(assigned(), 2);
    EXPECT_EQ(notAssigned(), 1);
    EXPECT_EQ(held(0), "Shield") << "the first empty quick slot";
    EXPECT_EQ(held(1), "Dash");
    // Shield was the first to arrive on the empty d-pad and became the current ability; Dash,
    // added later, does not replace it.
    EXPECT_EQ(selector->currentAbilityIcon->abilityName, "Shield");
    EXPECT_EQ(manager->currentAbilityName, "Shield");
}

TEST_F(AbilityDpad, TheTimeLimitCountsDownWithOneDecimalAndNoLeadingZero)
{
    manager->abilityInfoList[0]->timeLimit = 2;
    selector->activateAbilityLimit("Dash");
    const auto text = selector->dpadIconInfoList[0]->limitText;
    EXPECT_EQ(text->text(), "2.0");
    world.run(1.5s);
    // After 1.5 of the 2 s half a second is left, written without the 0 before the point.
    EXPECT_EQ(text->text(), ".5");
}

}
}

namespace Torvane {

TEST(AbilityDpadSwitch, ASelectorMadeWithItsDpadSwitchedOffHidesThePanel)
{
    TestWorld world;
    const auto selector = world.build<playerAbilitiesUISystem>(R"(
components:
  playerAbilitiesUISystem: {abilityListManagerEnabled: true, dpadPanel: Pad}
children:
  Pad: {}
bake: [playerAbilitiesUISystem.setUseDpadPanelStateFromEditor: false]
)");
    // Checked before any frame, so the flag was already cleared by the bake entry while the object
    // was built. The panel itself is looked at after the first step.
    EXPECT_FALSE(selector->useDpadPanel);
    world.step();
    EXPECT_FALSE(selector->dpadPanel->activeSelf());
}

}
