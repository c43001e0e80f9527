/*
 * Checks switches, a piston, vending machines and the slider for laser refractions through their
 * public calls. The devices are built from short inline descriptions or added as bare components,
 * and are judged by the events they fire, the clip they play, the copies they leave in the scene
 * or the values they pass on. Where a test runs through several cases, each case gets a fresh
 * world, except for the slider, whose cases follow one another on the same panel.
 */
#include "abilities/laser/laserPlayer.h"
#include "abilities/powers/playerShieldSystem.h"
#include "devices/interaction/simpleObject.h"
#include "devices/interaction/simpleSwitch.h"
#include "devices/lasers/setLaserRefractions.h"
#include "devices/stations/vendingMachine.h"
#include "support/EventCount.h"
#include "support/testing.h"

namespace Torvane {
namespace {

// Counts active root objects only. A template carries the same name as its copies but is inactive,
// so it is left out and the result is the number of copies given.
int copiesNamed(std::string_view name)
{
    int count = 0;
    for (const auto& root : rootObjects())
        if (root->name() == name && root->activeSelf()) count++;
    return count;
}

TEST(SmallDevices, ATwoStateSwitchTurnsOnAndOffOnceEachAndOneWithoutItsAnimationNeverReacts)
{
    TestWorld world;
    const auto lever = world.build<simpleSwitch>("{components: {simpleSwitch: {useSingleSwitch: false, "
                                                 "buttonUsesAnimation: false}}}");
    world.step();
    const EventCount on(lever->turnOnEvent);
    const EventCount off(lever->turnOffEvent);

    lever->turnSwitchOn();
    lever->turnSwitchOn();
    EXPECT_TRUE(lever->switchTurnedOn);
    EXPECT_EQ(on(), 1) << "already on: the second does nothing";
    lever->turnSwitchOff();
    lever->turnSwitchOff();
    EXPECT_FALSE(lever->switchTurnedOn);
    EXPECT_EQ(off(), 1);

    lever->setButtonEnabledState(false);
    // The lever is off at this point, so this use would turn it on and raise the count to 2 if the
    // disabled state did not stop it.
    lever->activateDevice();
    EXPECT_EQ(on(), 1) << "disabled";

    // A push button that should animate but has nothing to play with is never pressed.
    const auto button = world.build<simpleSwitch>("{components: {simpleSwitch: {}}}");
    world.step();
    const EventCount pressed(button->objectToCallFunctions);
    button->activateDevice();
    EXPECT_EQ(pressed(), 0);
    // Nothing but this flag changes between the two presses, so the missing animation alone held
    // the first one back.
    button->buttonUsesAnimation = false;
    button->activateDevice();
    EXPECT_EQ(pressed(), 1);
}

TEST(SmallDevices, APushButtonIgnoresPressesWhileItsAnimationPlaysUnlessToldToTakeThem)
{
    for (const bool notUsableWhilePlaying : {true, false}) {
        SCOPED_TRACE(notUsableWhilePlaying);
        TestWorld world;
        const auto button = world.build<simpleSwitch>(R"(
            components:
              ClipPlayer: {clips: ["clips/lid#open"]}
              simpleSwitch: {switchAnimationName: open, animationSpeed: 2}
            children: {Lid: {}}
        )");
        button->notUsableWhileAnimationIsPlaying = notUsableWhilePlaying;
        world.step();
        const EventCount pressed(button->objectToCallFunctions);

        button->activateDevice();
        world.step();
        button->activateDevice();
        // The second press falls into the running clip. If such presses are ignored the counts are
        // 1 and then 2 after the clip has ended, otherwise 2 and then 3.
        EXPECT_EQ(pressed(), notUsableWhilePlaying ? 1 : 2);
        // The switch hands its `animationSpeed` on to the state of the clip, so the press plays at
        // double speed.
        EXPECT_EQ(button->getComponent<ClipPlayer>()->state("open").speed, 2);

        ASSERT_TRUE(world.runUntil([&] { return !button->getComponent<ClipPlayer>()->isPlaying("open"); }));
        button->activateDevice();
        EXPECT_EQ(pressed(), notUsableWhilePlaying ? 2 : 3);
    }
}

// While working, the piston's clip is started again in the other direction each time it ends: backward from its end
// first, as its speed is not yet -1, then forward; switched off, the clip that runs ends and is not started again.
TEST(SmallDevices, APistonPlaysItsClipBackAndForthWhileItWorks)
{
    TestWorld world;
    const auto piston = world.build<simpleObject>(R"(
        components:
          ClipPlayer: {clips: ["clips/lid#open"]}
          simpleObject: {animationName: open}
        children: {Lid: {}}
    )");
    const auto clips = piston->getComponent<ClipPlayer>();
    // The height of the lid shows where the clip is: 1 at its end, and 0.5 half a second after a
    // start from either end. The height alone does not tell the direction, so the speed is checked
    // beside it.
    const auto height = [&] { return piston->transform()->child(0)->localPosition().y; };
    world.step();
    EXPECT_FALSE(clips->isPlaying("open"));

    piston->activate();
    world.step();
    EXPECT_EQ(clips->state("open").speed, -1);
    world.run(0.5s);
    EXPECT_NEAR(height(), 0.5f, 0.05f);

    ASSERT_TRUE(world.runUntil([&] { return clips->state("open").speed == 1; }, 2s));
    world.run(0.5s);
    EXPECT_NEAR(height(), 0.5f, 0.05f);

    // Switched off halfway through a forward run, the clip still plays to its end and leaves the
    // lid at 1. Another start would send it backward, and half a second later the lid would be
    // near 0.5.
    piston->changeState();
    ASSERT_TRUE(world.runUntil([&] { return !clips->isPlaying("open"); }, 2s));
    world.run(0.5s);
    EXPECT_FALSE(clips->isPlaying("open"));
    EXPECT_NEAR(height(), 1, 0.02f);
}

TEST(SmallDevices, AVendingMachineCountsEveryRequestAndStopsOneShortOfItsLimit)
{
    struct Case {
        bool useLimit;
        int limit;
        int requests;
        int copies;
    };
    // The count grows before it is checked, refused requests included: a limit of N gives N - 1.
    for (const auto& [useLimit, limit, requests, copies] : {
             Case{true, 3, 5, 2},
             Case{true, 1, 2, 0},
             Case{true, 2, 1, 1},
             Case{false, 1, 4, 4},
         }) {
        SCOPED_TRACE(testing::Message() << "limit " << limit << (useLimit ? "" : " unused"));
        TestWorld world;
        const auto machine = world.add<vendingMachine>("Machine");
        machine->objectToSpawn = world.build("{name: Soda Can, active: false}");
        machine->useSpawnLimitAmount = useLimit;
        machine->spawnLimitAmount = limit;

        // With a limit of 3 and five requests, the counts 1 and 2 give a copy while 3, 4 and 5 are
        // refused, which leaves two copies and a count of 5. With a limit of 1 the very first
        // request is refused.
        for (int request = 0; request < requests; request++) machine->getObject();
        EXPECT_EQ(copiesNamed("Soda Can"), copies);
        // Without a limit no count is kept at all, so it stays 0 after four copies.
        EXPECT_EQ(machine->currentSpawnAmount, useLimit ? requests : 0);
    }
}

TEST(SmallDevices, AVendingMachineListCountsEachTemplateAgainstTheLimit)
{
    TestWorld world;
    const auto machine = world.add<vendingMachine>("Machine");
    machine->spawnObjectList = true;
    // The order of the list decides who goes without: the pear comes second, so it is the one that
    // meets the limit.
    machine->objectListToSpawn = {world.build("{name: Apple, active: false}"),
                                  world.build("{name: Pear, active: false}")};
    machine->useSpawnLimitAmount = true;
    // One counter serves the whole list. A limit of 4 therefore gives three copies in total and
    // not three of each kind.
    machine->spawnLimitAmount = 4;

    machine->getObject();  // Counts 1 and 2: both given.
    machine->getObject();  // Counts 3 and 4: the apple only.
    EXPECT_EQ(copiesNamed("Apple"), 2);
    EXPECT_EQ(copiesNamed("Pear"), 1);
    EXPECT_EQ(machine->currentSpawnAmount, 4);
}

TEST(SmallDevices, TheRefractionSliderLimitsByTheWholePartAndShowsTheNearestWholeNumber)
{
    TestWorld world;
    const auto panel = world.add<setLaserRefractions>("Refractions");
    panel->textValue = world.add<Text>("Refractions Text");
    panel->currentPlayerShieldSystem = world.add<playerShieldSystem>("Shield");
    // The panel reaches the beam through the shield system, so both links have to be set before
    // the slider is read.
    panel->currentPlayerShieldSystem->laserPlayerManager = world.add<laserPlayer>("Beam");
    const auto slider = world.add<Slider>("Refractions Slider");
    slider->setMaxValue(10);

    struct Case {
        float value;
        int pointLimit;  ///< The whole part of the value, plus one.
        const char* label;
    };
    // The limit cuts the value off while the label rounds it: 2.5 gives 2 + 1 = 3 and the label 3,
    // whereas 2.4 gives the same limit but the label 2. A value that rounds to 0 shows no label.
    // As 0.4 follows 0.6 on the same panel, the label 1 has to be cleared and not just left alone.
    for (const auto& [value, pointLimit, label] : {
             Case{4, 5, "4"},
             Case{2.4f, 3, "2"},
             Case{2.5f, 3, "3"},
             Case{2.6f, 3, "3"},
             Case{0.6f, 1, "1"},
             Case{0.4f, 1, ""},
             Case{0, 1, ""},
         }) {
        SCOPED_TRACE(testing::Message() << "slider at " << value);
        slider->setValue(value);
        panel->getSliderValue(slider);
        EXPECT_EQ(panel->currentPlayerShieldSystem->laserPlayerManager->reflactionLimit, pointLimit);
        EXPECT_EQ(panel->textValue->text(), label);
    }
}

}
}
