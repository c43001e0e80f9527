// The powers hub's energy and its text, its choice of power, its fire gate and its kept aim, and the power wheel's
// layout and slow motion.
#include "abilities/powers/otherPowers.h"
#include "abilities/powers/wheel/powerSlotElement.h"
#include "abilities/powers/wheel/powersListManager.h"
#include "abilities/time/timeBullet.h"
#include "damage/decals/decalManager.h"
#include "platform/ui/text/Text.h"
#include "support/TestUser.h"
#include "support/TestWorld.h"
#include "support/testing.h"

namespace Torvane {
namespace {

/// A hub with three number keys in use and two powers, on keys 1 and 3.
constexpr std::string_view hubYaml = R"(
components:
  otherPowers:
    settings: {changePowersEnabled: true, shootEnabled: true, aimModeEnabled: true}
    powersModeActive: true
    shootsettings:
      powersSlotsAmount: 3
      powerAmount: 10
      maxPowerAmount: 100
      powersList:
        - {Name: Spark, numberKey: 1}
        - {Name: Blade, numberKey: 3}
)";

// A hub that has already run its first frame, starting with 10 of 100 energy and with Spark on key
// 1 as its current power. Key 2 is within the three slots but has no power.
class PowersHub : public testing::Test {
protected:
    TestWorld world;
    Ref<otherPowers> hub = world.build<otherPowers>(hubYaml);

    PowersHub() { world.step(); }
};

// With a wait of 2 s and steps of 5, the energy is 10 at 1.9 s, 15 at 2.1 s and 20 at 4.1 s.
TEST_F(PowersHub, StepRegenerationWaitsAfterTheLastUseThenAddsItsAmountUpToTheMaximum)
{
    hub->regeneratePower = true;
    hub->regenerateTime = 2;
    hub->regenerateAmount = 5;
    // Using nothing still counts as a use: it starts the wait and leaves the energy at 10.
    hub->usePowerBar(0);
    world.run(1.9s);
    EXPECT_FLOAT_EQ(hub->getCurrentEnergyAmount(), 10) << "nothing within the wait";
    world.run(0.2s);
    EXPECT_FLOAT_EQ(hub->getCurrentEnergyAmount(), 15);
    world.run(2s);
    EXPECT_FLOAT_EQ(hub->getCurrentEnergyAmount(), 20);
    // The missing 80 need 16 steps of 5, or 32 s. The rest of the minute shows that further steps
    // add nothing.
    world.run(60s);
    EXPECT_FLOAT_EQ(hub->getCurrentEnergyAmount(), 100) << "never above the maximum";
    EXPECT_FLOAT_EQ(hub->getAuxEnergyAmount(), 100);
}

// Spending 15 of 10 leaves a debt of -5, and a gain of 20 then brings 15. Removing 40 from that
// would give -25 but is held at 0.
TEST_F(PowersHub, UsingEnergyMayGoBelowZeroButRemovingStopsThere)
{
    hub->usePowerBar(15);
    EXPECT_FLOAT_EQ(hub->getCurrentEnergyAmount(), -5);
    hub->getEnergy(20);
    hub->removeEnergy(40);
    EXPECT_FLOAT_EQ(hub->getCurrentEnergyAmount(), 0);
    // After death a gain has to be ignored in both the energy and its auxiliary copy.
    hub->death(true);
    hub->getEnergy(30);
    EXPECT_FLOAT_EQ(hub->getCurrentEnergyAmount(), 0) << "the dead gain nothing";
    EXPECT_FLOAT_EQ(hub->getAuxEnergyAmount(), 0);
}

// The choice walks over key numbers and not over list positions, so it has to pass the unused key
// 2 and wrap at both ends of the range 1 to 3.
TEST_F(PowersHub, NextAndPreviousWrapOverTheKeysThatHaveNoPower)
{
    ASSERT_EQ(hub->currentPowerName, "Spark");
    hub->chooseNextPower();
    EXPECT_EQ(hub->currentPowerName, "Blade") << "key 2 has none";
    hub->chooseNextPower();
    EXPECT_EQ(hub->currentPowerName, "Spark") << "past key 3 it wraps to 1";
    hub->choosePreviousPower();
    EXPECT_EQ(hub->currentPowerName, "Blade") << "below key 1 it wraps to 3";
}

// Key 7 lies outside the three slots, so no key that the search tries can match. The search
// therefore needs a limit of its own, without which it would go round forever.
TEST_F(PowersHub, WithNoKeyMatchedTheSearchGivesUpAndChangesNothing)
{
    for (const auto& power : hub->shootsettings.powersList) power->numberKey = 7;
    hub->chooseNextPower();
    hub->choosePreviousPower();
    EXPECT_EQ(hub->currentPowerName, "Spark");
    EXPECT_TRUE(world.takeFaults().empty());
}

// Uses no fixture, because the fixture's step would already have run the hub's first frame.
TEST(PowersHubStart, BeforeTheFirstFrameItCannotMoveAndLeavingThePowersModeLeavesFreeFireAlone)
{
    TestWorld world;
    const auto hub = world.build<otherPowers>(hubYaml);
    EXPECT_FALSE(hub->canMove) << "nothing has told it yet";

    // The hub is built with its powers mode on, so the call below is a real change of state.
    // Before the first frame it must hide the panel and raise the event but leave free fire on.
    hub->usingFreeFireMode = true;
    hub->useEventsOnStateChange = true;
    hub->powersInfoPanel = createObject("Powers Info");
    int disabledEvents = 0;
    hub->eventOnStateDisabled.addListener(hub, [&] { disabledEvents++; });
    hub->setPowersModeState(false);
    EXPECT_TRUE(hub->usingFreeFireMode);
    EXPECT_EQ(disabledEvents, 1);
    EXPECT_FALSE(hub->powersInfoPanel->activeSelf());

    world.step();
    EXPECT_TRUE(hub->canMove);
    // Free fire is set after the mode comes back and before it is left again, so the last call is
    // the one that clears it.
    hub->setPowersModeState(true);
    hub->usingFreeFireMode = true;
    hub->setPowersModeState(false);
    EXPECT_FALSE(hub->usingFreeFireMode) << "once a frame has run, free fire ends with the mode";
    EXPECT_EQ(disabledEvents, 2);
}

// One hub has no powers at all and the other asks for index 4 in a list of one. Neither may raise
// a fault, and the second falls back to index 0.
TEST_F(PowersHub, AnEmptyListOrAStartOutsideItIsSkippedWithAWarning)
{
    const auto empty = world.build<otherPowers>("components: {otherPowers: {}}");
    const auto outside = world.build<otherPowers>(R"(
components:
  otherPowers:
    initialPowerIndex: 4
    shootsettings: {powersSlotsAmount: 2, powersList: [{Name: Spark, numberKey: 1}]}
)");
    world.step();
    // These calls all run without a current power, so each of them has to cope with there being
    // none.
    empty->chooseNextPower();
    empty->setCurrentPowerByName("Spark");
    empty->inputHoldOrReleaseShootPower(true);
    EXPECT_FALSE(empty->currentPower);
    EXPECT_EQ(outside->choosedPower, 0);
    EXPECT_TRUE(world.takeFaults().empty());
}

// The presses fall at 0, 0.05, 0.1, 0.15, 0.2 and 0.25 s. The first one fires and the next three
// come too early, the one at 0.2 s fires, and the last is again too early.
TEST_F(PowersHub, APowerWithoutAFireRateFiresAtMostEveryFifthOfASecond)
{
    int fired = 0;
    auto& spark = *hub->shootsettings.powersList[0];
    // The event stands in for a projectile, so shots can be counted without spawning anything.
    spark.useEventToCall = true;
    spark.eventToCall.addListener(hub, [&] { fired++; });
    hub->aimOrKeepPowerInThirdPerson(true);
    world.run(1s);
    for (int i = 0; i < 6; i++) {
        hub->shootPower(true);
        world.run(0.05s);
    }
    EXPECT_EQ(fired, 2) << "at 0 and after 0.2 s, of six presses over a quarter of a second";
    // Only about 0.1 s has passed since the shot at 0.2 s, so without the reset the next press
    // would still be refused.
    hub->resetLastShoot();
    hub->shootPower(true);
    EXPECT_EQ(fired, 3) << "a reset lets the next one through";
}

// Both rows leave no distance between muzzle and target, where scaling a direction by its length
// would divide by zero.
TEST_F(PowersHub, AThrowAtItsOwnMuzzleOrWithNothingAimedAtGivesNoNaN)
{
    auto& power = *hub->currentPower;
    power.useMaxDistanceWhenNoSurfaceFound = true;
    power.maxDistanceWhenNoSurfaceFound = 0;
    struct Case {
        bool found;
        Vec3 target;
    };
    const Vec3 origin{1, 2, 3};
    // In the first row the target is the muzzle itself. In the second nothing was found, so the
    // target is replaced by a point at the maximum distance along the forward, and as that
    // distance is 0 it is the muzzle again. The (9, 9, 9) must not be used.
    for (const Case& row : {Case{true, origin}, Case{false, {9, 9, 9}}}) {
        hub->objectiveFound = row.found;
        const Vec3 velocity = hub->getParableSpeed(origin, row.target, {0, 0, 1});
        EXPECT_TRUE(velocity.isFinite()) << row.found;
        EXPECT_EQ(velocity, Vec3::zero) << "nowhere to go, no throw";
    }
    power.useMaxDistanceWhenNoSurfaceFound = false;
    hub->objectiveFound = false;
    // With no surface found and no maximum distance to fall back on, (-1, -1, -1) is the answer
    // that stands for no throw. Callers have to tell it apart from a velocity.
    EXPECT_EQ(hub->getParableSpeed(origin, origin, {0, 0, 1}), Vec3(-1, -1, -1)) << "no target at all";
}

// The halves are the cases that matter. Rounding to the nearest even number would show 12 for
// 12.5, 0 for 0.5 and -2 for -2.5, where 13, 1 and -3 are wanted.
TEST_F(PowersHub, TheEnergyTextRoundsHalvesAwayFromZero)
{
    hub->settings.powerBar = world.add<Slider>("Energy Bar");
    hub->settings.powerBarText = world.add<Text>("Energy Text");
    struct Case {
        float energy;
        std::string_view text;
    };
    for (const Case& row :
         {Case{12.5f, "13"}, Case{12.4f, "12"}, Case{0.5f, "1"}, Case{99.5f, "100"}, Case{-2.5f, "-3"}, Case{7, "7"}}) {
        // Writes the energy straight into the hub and its display, so a row can use a fraction or
        // a negative amount without a chain of uses and gains.
        hub->updateEnergyAmountWithoutUpdatingStatManager(0, row.energy);
        EXPECT_EQ(hub->settings.powerBarText->text(), row.text) << row.energy;
    }
}

// The list is filled from the manager in its own order, and the empty entry at the end is part of
// the result, so it is one longer than the manager's list.
TEST_F(PowersHub, TheDecalChoicesAreTheSurfaceTypeNamesOfTheSceneManagerAndOneEmptyChoiceAfterThem)
{
    const auto decals = world.add<decalManager>("Decal Manager");
    for (const char* name : {"Metal", "Wood"}) {
        auto surface = makeShared<decalManager::impactInfo>();
        surface->name = name;
        // Different from the name on purpose: the expected list shows which of the two fields is
        // read.
        surface->surfaceName = std::string(name) + " surfaces";
        decals->impactListInfo.add(surface);
    }

    hub->getImpactListInfo();
    EXPECT_EQ(hub->impactDecalManager, decals) << "found in the scene without a link";
    EXPECT_EQ(hub->impactDecalList, (List<std::string>{"Metal", "Wood", ""}));
}

// The hub looks at the wheel's editingPowers through its link and stops its frame early while that
// is set, so the check that would end the aim is not reached.
TEST_F(PowersHub, WhileTheSlotEditorIsOpenAKeptAimOutlastsItsTime)
{
    const auto wheel = world.build<powersListManager>("components: {powersListManager: {}}");
    hub->powersManager = wheel;
    wheel->editingPowers = true;
    hub->aimOrKeepPowerInThirdPerson(true);
    hub->checkToKeepPowersAfterAimingPowerFromShooting = true;
    // The aim's time counts from here. The second that follows is longer than the 0.85 s, so the
    // open editor is the one thing that keeps the aim.
    hub->setLastTimeFired();
    world.run(1s);
    EXPECT_TRUE(hub->isAimingPowerInThirdPerson()) << "the editor holds the rest of the hub's frame";
    EXPECT_TRUE(hub->checkToKeepPowersAfterAimingPowerFromShooting);
    wheel->editingPowers = false;
    // One frame is enough, because the time ran out while the editor was open.
    world.step();
    EXPECT_FALSE(hub->isAimingPowerInThirdPerson()) << "closed, the aim ends 0.85 s after the last shot";
    EXPECT_FALSE(hub->checkToKeepPowersAfterAimingPowerFromShooting);
}

// Spark is the current power when it is taken off the wheel, so the choice has to pass to Blade,
// the one that is left.
TEST_F(PowersHub, WheelEditsMoveTheCurrentPowerOffARemovedOne)
{
    hub->changePowerState(hub->shootsettings.powersList[0], -1, false, -1);
    EXPECT_EQ(hub->currentPowerName, "Blade");
    EXPECT_EQ(hub->amountPowersEnabled, 1);
}

// A hub, a slow motion component and a wheel with four slots, linked before the first frame so
// that the wheel finds them all when it starts. The slots have no scene objects, icons or texts,
// so code that lays them out has to accept their absence.
class PowerWheel : public testing::Test {
protected:
    TestWorld world;
    Ref<otherPowers> hub = world.build<otherPowers>(hubYaml);
    Ref<timeBullet> slowMotion = world.build<timeBullet>("components: {timeBullet: {timeBulletEnabled: true}}");
    Ref<powersListManager> wheel = world.build<powersListManager>("components: {powersListManager: {}}");

    PowerWheel()
    {
        wheel->powersManager = hub;
        wheel->timeBulletManager = slowMotion;
        wheel->powerListManagerEnabled = true;
        wheel->slowDownTimeWhenMenuActive = true;
        for (int i = 0; i < 4; i++) wheel->powerSlotInfoList.add(makeShared<powersListManager::powerSlotInfo>());
        world.step();
    }
};

// Without adjusting, the turn is shared by all four slots: 360 / 4 = 90. With it, the two enabled
// powers get 360 / 2 = 180. No enabled power gives 0 and not a division by zero.
TEST_F(PowerWheel, TheRingSharesItsTurnAmongTheSlotsItShows)
{
    struct Case {
        bool adjust;
        int enabled;
        float angle;
    };
    for (const Case& row : {Case{false, 2, 90}, Case{true, 2, 180}, Case{true, 0, 0}}) {
        wheel->adjustSlotNumberToAmountOfPowers = row.adjust;
        wheel->numberOfPowerSlots = 4;
        wheel->numberOfEnabledPowers = row.enabled;
        wheel->updateSlotsInfo(true);
        EXPECT_FLOAT_EQ(wheel->anglePerSlot, row.angle) << row.adjust << " " << row.enabled;
    }
    EXPECT_EQ(wheel->powerSlotInfoList[0]->powerInfo->Name, "Spark");
}

// The same call opens the wheel and closes it. Closing must set the time scale to 1 and the
// physics step to 0.02 whatever scale was in force.
TEST_F(PowerWheel, OpenItRunsAtItsTimeScaleAndClosingAlwaysBringsBackOne)
{
    for (const float scale : {0.3f, 0.0f}) {
        wheel->timeScaleWhenMenuActive = scale;
        wheel->selectPowersSlots();
        ASSERT_TRUE(wheel->selectingPower) << scale;
        EXPECT_FLOAT_EQ(Time::scale(), scale);
        // The step must stay above 0 even when the scale is 0 and time stands still.
        EXPECT_GT(Time::physicsStep(), 0) << scale;

        // Stopped time gives a frame time of 0, which must not keep the wheel's own slow motion on.
        world.step();
        wheel->selectPowersSlots();
        EXPECT_FALSE(wheel->selectingPower);
        EXPECT_FLOAT_EQ(Time::scale(), 1) << scale;
        EXPECT_FLOAT_EQ(Time::physicsStep(), 0.02f) << scale;
        // Runs a frame at normal speed before the next scale opens the wheel again.
        world.step();
    }
}

// With the powers disabled and the slots emptied there is nothing to select. The wheel closes
// within the same call, and the slow motion of 0.3 must not outlast it.
TEST_F(PowerWheel, AWheelWithoutPowersOnItsSlotsClosesAgainAtOnce)
{
    for (const auto& power : hub->shootsettings.powersList) power->powerEnabled = false;
    for (const auto& slot : wheel->powerSlotInfoList) slot->powerInfo = nullptr;
    wheel->timeScaleWhenMenuActive = 0.3f;
    wheel->selectPowersSlots();
    EXPECT_FALSE(wheel->selectingPower);
    EXPECT_FLOAT_EQ(Time::scale(), 1);
}

// With adjusting, the three powers share the ring at 360 / 3 = 120 degrees and the other five
// slots are hidden. Without it, all eight stay visible at 360 / 8 = 45 degrees, and the last five
// have neither a power nor a key text.
TEST(PowerWheelRing, EightSlotsShowThreePowersAtThirdsOrAllEightAtEighthsWithTheEmptyOnesBlank)
{
    struct Case {
        bool adjust;
        int shown;
        float step;
    };
    for (const Case& row : {Case{true, 3, 120}, Case{false, 8, 45}}) {
        TestWorld world;
        const auto hub = world.build<otherPowers>(R"(
components:
  otherPowers:
    settings: {changePowersEnabled: true}
    powersModeActive: true
    shootsettings:
      powersSlotsAmount: 3
      powersList:
        - {Name: Spark, numberKey: 1}
        - {Name: Blade, numberKey: 2}
        - {Name: Lob, numberKey: 3}
)");
        // Each label starts as a question mark, so an empty text at the end proves that the wheel
        // blanked it and did not just leave it alone.
        std::string yaml = "extends: ui/canvas\nchildren:\n";
        for (int i = 1; i <= 8; i++) yaml += "  Key " + toText(i) + ": {extends: ui/label, with: {text: '?'}}\n";
        const auto canvas = world.build(yaml);
        const auto wheel = world.build<powersListManager>("components: {powersListManager: {}}");
        wheel->powersManager = hub;
        wheel->powerListManagerEnabled = true;
        wheel->adjustSlotNumberToAmountOfPowers = row.adjust;
        wheel->numberOfEnabledPowers = 3;  // what the list of powers counts as it is made
        // The slots are wired to their objects and labels before the step below, in which the
        // wheel lays them out.
        for (int i = 1; i <= 8; i++) {
            const auto slot = makeShared<powersListManager::powerSlotInfo>();
            slot->slot = createObject("Power Slot " + toText(i));
            slot->powerNumberKeyText = canvas->transform()->findDescendant("Key " + toText(i))->getComponent<Text>();
            wheel->powerSlotInfoList.add(slot);
        }
        world.step();

        EXPECT_FLOAT_EQ(wheel->anglePerSlot, row.step) << row.adjust;
        for (int i = 0; i < 8; i++) {
            const auto& slot = wheel->powerSlotInfoList[i];
            const bool shown = i < row.shown;
            EXPECT_EQ(slot->slotActive, shown) << row.adjust << " " << i;
            EXPECT_EQ(slot->slot->activeSelf(), shown) << row.adjust << " " << i;
            // A hidden slot's angle and text have no meaning, so they are not checked.
            if (!shown) continue;
            // Compares through the smallest difference between angles, because the third slot's
            // 240 degrees may also be read back as -120.
            EXPECT_NEAR(Math::deltaAngle(slot->slot->transform()->localEulerAngles().z, i * row.step), 0, 1e-3f) << i;
            EXPECT_EQ(slot->powerNumberKeyText->text(), i < 3 ? toText(i + 1) : "") << row.adjust << " " << i;
            EXPECT_EQ(static_cast<bool>(slot->powerInfo), i < 3) << i;
        }
        // Laying out the ring must leave the key numbers in the hub as they were.
        EXPECT_EQ(hub->shootsettings.powersList[2]->numberKey, 3);
    }
}

// Growing runs over several frames at the given speed, which is why it is waited for. With a speed
// of 0 an easing would not move at all, so the size has to be set directly.
TEST_F(PowerWheel, APointedSlotGrowsAndShrinksBackEvenAtASpeedOfZero)
{
    const auto slot = wheel->powerSlotInfoList[0];
    slot->slotCenter = world.add<Transform>("Slot Centre");
    wheel->changeCurrentSlotMultiplier = 1.5f;
    wheel->changeSlotSize(slot, false, 1.5f, true);
    ASSERT_TRUE(world.runUntil([&] { return slot->slotCenter->localScale() == Vec3::one * 1.5f; }, 2s));
    // From here on there is no speed, and the slot is still at 1.5 times its size when it is told
    // to shrink.
    wheel->changeCurrentSlotMultiplier = 0;
    wheel->changeSlotSize(slot, true, 0, true);
    world.step();
    EXPECT_EQ(slot->slotCenter->localScale(), Vec3::one) << "no speed to ease by, so it takes its size at once";
}

namespace {

/// Two power icons side by side, for the slot editor's drags.
constexpr std::string_view iconsYaml = R"(
extends: ui/canvas
children:
  Icon:
    extends: ui/image
    with: {anchors: center, at: [-150, 0], size: 100}
    components: {Image: remove, RawImage: {raycastTarget: true}}
  Other Icon:
    extends: ui/image
    with: {anchors: center, at: [150, 0], size: 100}
    components: {Image: remove, RawImage: {raycastTarget: true}}
)";

// Finds an icon by its name anywhere below the canvas. The result is used unchecked, so the name
// has to be one from iconsYaml.
Ref<RawImage> iconIn(Ref<SceneObject> canvas, std::string_view name)
{
    return canvas->transform()->findDescendant(name)->getComponent<RawImage>();
}

// The simulated finger takes screen positions, so the icon's centre is converted from its place on
// the canvas.
Vec2 centreOf(const Ref<RawImage>& icon)
{
    return icon->transform().as<RectTransform>()->screenCenter();
}

/// The two icons, a hub with three keys whose Spark and Blade sit on 1 and 2 and whose Lob sits on `lobKey`, and its
/// wheel, each knowing the other.
struct SlotEditorHub {
    Ref<SceneObject> canvas;
    Ref<otherPowers> hub;
    Ref<powersListManager> wheel;
};

// Builds the hub with Lob on the given key, where -1 leaves it off the wheel. The text goes
// through fmt::format, so braces that belong to the YAML are doubled and the single pair takes the
// key.
SlotEditorHub slotEditorHub(TestWorld& world, int lobKey)
{
    SlotEditorHub made;
    made.canvas = world.build(iconsYaml);
    made.hub = world.build<otherPowers>(fmt::format(R"(
components:
  otherPowers:
    settings: {{changePowersEnabled: true}}
    powersModeActive: true
    shootsettings:
      powersSlotsAmount: 3
      powersList:
        - {{Name: Spark, numberKey: 1}}
        - {{Name: Blade, numberKey: 2}}
        - {{Name: Lob, numberKey: {}}}
)",
                                                    lobKey));
    made.wheel = world.build<powersListManager>("components: {powersListManager: {}}");
    // The links go both ways: the wheel changes keys and the current power in the hub, and the hub
    // asks the wheel whether its editor is open.
    made.wheel->powersManager = made.hub;
    made.hub->powersManager = made.wheel;
    return made;
}

/// A wheel slot on `key` that shows `power` with `icon`.
Shared<powersListManager::powerSlotInfo> wheelSlot(const Shared<otherPowers::Powers>& power, int key,
                                                   Ref<RawImage> icon)
{
    // The slot shares the hub's own power object, so a key that a drag changes can be read from
    // the hub's list afterwards.
    const auto slot = makeShared<powersListManager::powerSlotInfo>();
    slot->Name = power->Name;
    slot->powerInfo = power;
    slot->numberKey = key;
    slot->slotActive = true;
    slot->powerIcon = std::move(icon);
    return slot;
}

}

// Drags one wheel slot onto another that is occupied. The dropped power takes over the key, the
// displaced one gets -1, and the slot that was dragged from ends up empty.
TEST(PowerSlotEditor, DisplacingTheCurrentPowerLeavesTheChoiceWhereTheHubPassedIt)
{
    TestWorld world;
    // The phone is chosen before the user is made, and the drags below are finger touches.
    TestUser::usePhone();
    TestUser user{world};
    const auto [canvas, hub, wheel] = slotEditorHub(world, 3);
    const auto& powers = hub->shootsettings.powersList;
    wheel->powerSlotInfoList.add(wheelSlot(powers[0], 1, iconIn(canvas, "Icon")));
    wheel->powerSlotInfoList.add(wheelSlot(powers[1], 2, iconIn(canvas, "Other Icon")));
    // Without the editor open, a finger on a slot would not start a drag.
    wheel->editingPowers = true;
    world.step();
    // Makes the power that is about to be displaced the current one, which is what forces the hub
    // to choose again.
    hub->setCurrentPowerByName("Blade");
    ASSERT_EQ(hub->currentPowerName, "Blade");

    // Spark from slot 1 onto slot 2, where the current Blade sits. The Blade leaves the wheel with the key -1, and the
    // hub steps back from that key, which wraps to 3: the Lob.
    user.fingerDown(0, centreOf(iconIn(canvas, "Icon")));
    user.fingerMove(0, centreOf(iconIn(canvas, "Other Icon")));
    user.fingerUp(0);
    world.step();
    EXPECT_EQ(wheel->powerSlotInfoList[1]->Name, "Spark");
    EXPECT_FALSE(wheel->powerSlotInfoList[0]->powerInfo);
    EXPECT_EQ(powers[0]->numberKey, 2);
    EXPECT_EQ(powers[1]->numberKey, -1);
    EXPECT_EQ(hub->currentPowerName, "Lob") << "the displaced power is not chosen again";
    // Spark on key 2 and Lob on key 3 remain, and Blade no longer counts.
    EXPECT_EQ(hub->amountPowersEnabled, 2);
}

// The pending tap shows how far the frame got. If the drag starts from the list, the frame goes on
// to its end and clears the expired tap, leaving 0. If it starts from the wheel, the frame stops
// before that point and the 1 stays.
TEST(PowerSlotEditor, APowerTakenFromTheListLetsTheRestOfTheFrameRunAndOneFromTheWheelEndsIt)
{
    struct Case {
        bool fromWheel;
        int tapsLeft;  ///< A pending tap is forgotten at the frame's end, 0.5 s after the last one.
    };
    for (const Case& row : {Case{false, 0}, Case{true, 1}}) {
        TestWorld world;
        TestUser::usePhone();
        TestUser user{world};
        const auto icon = iconIn(world.build(iconsYaml), "Icon");
        const auto wheel = world.build<powersListManager>("components: {powersListManager: {}}");
        const auto power = makeShared<otherPowers::Powers>();
        power->Name = "Spark";
        // The holder carries a slot's name or a power's name, matching the list of the wheel that
        // it is put into below.
        const auto holder = world.add<powerSlotElement>(row.fromWheel ? "Power Slot 1" : "Spark");
        holder->slotInfo->powerIcon = icon;
        holder->slotInfo->powerInfo = power;
        holder->slotInfo->slotActive = true;
        if (row.fromWheel)
            wheel->powerSlotInfoList.add(holder->slotInfo);
        else
            wheel->powersListElements.add(holder->object());
        wheel->editingPowers = true;
        // Takes the clock to 1 s, so that a last tap at time 0 is already older than the 0.5 s
        // allowed.
        world.run(1s);

        // Set directly, as a tap made by touch would bring effects of its own.
        wheel->tapCount = 1;
        wheel->lastButtonTime = 0;
        // The finger lands in the frame that this runs.
        user.fingerDown(0, centreOf(icon));
        EXPECT_TRUE(wheel->buttonToMove) << row.fromWheel;
        EXPECT_EQ(wheel->slotDraggedFromWheel, row.fromWheel);
        EXPECT_EQ(wheel->tapCount, row.tapsLeft) << row.fromWheel;
        user.fingerUp(0);
        world.step();
    }
}

}

// Lob starts without a key, so this drag brings a new power onto the wheel and does not move one
// around. It takes key 2 from Blade and also becomes the current power, unlike a power that is
// displaced.
TEST(PowerSlotEditor, AListPowerDroppedOnAnOccupiedSlotTakesItsKeyAndBecomesCurrent)
{
    TestWorld world;
    TestUser::usePhone();
    TestUser user{world};
    const auto [canvas, hub, wheel] = slotEditorHub(world, -1);
    const auto& powers = hub->shootsettings.powersList;
    const auto slot = wheelSlot(powers[1], 2, iconIn(canvas, "Other Icon"));
    wheel->powerSlotInfoList.add(slot);
    // An entry of the editor's power list. Its slot info points at the hub's own Lob, so the drop
    // changes that power and not a copy.
    const auto entry = world.add<powerSlotElement>("Lob");
    entry->slotInfo->Name = "Lob";
    entry->slotInfo->powerInfo = powers[2];
    entry->slotInfo->powerIcon = iconIn(canvas, "Icon");
    entry->slotInfo->slotActive = true;
    wheel->powersListElements.add(entry->object());
    wheel->editingPowers = true;
    world.step();
    // One power is assigned and one is taken off in the same drop, so the count has to come out
    // unchanged.
    const int assignedBefore = hub->amountPowersEnabled;

    user.fingerDown(0, centreOf(iconIn(canvas, "Icon")));
    user.fingerMove(0, centreOf(iconIn(canvas, "Other Icon")));
    user.fingerUp(0);
    world.step();
    EXPECT_EQ(slot->Name, "Lob");
    EXPECT_EQ(powers[2]->numberKey, 2);
    EXPECT_TRUE(powers[2]->powerAssigned);
    EXPECT_EQ(powers[1]->numberKey, -1);
    EXPECT_FALSE(powers[1]->powerAssigned);
    EXPECT_EQ(hub->amountPowersEnabled, assignedBefore);
    EXPECT_EQ(hub->currentPowerName, "Lob");
    EXPECT_FALSE(wheel->buttonToMove) << "the dragged copy is gone";
}

// The second tap is judged by the time since the first: 0.3 s is within the half second and opens
// the editor, and 0.6 s is not.
TEST(PowerWheelPanel, TwoTapsWithinHalfASecondOpenTheEditorAndTapsFurtherApartDoNot)
{
    struct Case {
        TestWorld::Seconds gap;
        bool opens;
    };
    for (const Case& row : {Case{0.3s, true}, Case{0.6s, false}}) {
        TestWorld world;
        const auto hub = world.build<otherPowers>(hubYaml);
        const auto wheel = world.build<powersListManager>("components: {powersListManager: {}}");
        wheel->powersManager = hub;
        wheel->powerListManagerEnabled = true;
        for (int i = 0; i < 4; i++) wheel->powerSlotInfoList.add(makeShared<powersListManager::powerSlotInfo>());
        world.run(1s);

        // A press and a release make the first tap. The second one is decided as soon as it is
        // pressed, so it needs no release here.
        wheel->setTouchingMenuPanelState(true);
        wheel->setTouchingMenuPanelState(false);
        EXPECT_FALSE(wheel->editingPowers) << "a single tap";
        world.run(row.gap);
        wheel->setTouchingMenuPanelState(true);
        EXPECT_EQ(wheel->editingPowers, row.opens) << row.gap.count();
        // The count returns to 0 in both rows, so a tap that came too late is not kept as the
        // first of a new pair.
        EXPECT_EQ(wheel->tapCount, 0) << "the second tap starts the count again";
    }
}

}
