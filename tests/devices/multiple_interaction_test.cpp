// One object with several named interactions, each on its own input: the first enabled interaction among the names
// passed fires, and only that one.
#include "core/events/remoteEventSystem.h"
#include "devices/interaction/interactionObjectMessage.h"
#include "devices/interaction/multipleInteractionSystem.h"
#include "support/EventCount.h"
#include "support/testing.h"

namespace Torvane {
namespace {

using interactionInfo = multipleInteractionSystem::interactionInfo;

// Gives each test its own world with a console that has no interactions yet and a character to use
// it. Tests add the interactions they need and then call the system directly, without simulating
// input.
class MultipleInteraction : public testing::Test {
protected:
    MultipleInteraction()
    {
        interactions = world.build<multipleInteractionSystem>(R"(
            name: Console
            tag: device
            components:
              BoxCollider: {size: 2, isTrigger: true}
              multipleInteractionSystem: {}
        )");
        character = world.build("{name: Player, tag: Player, components: {remoteEventSystem: {}}}");
    }

    // Appends an interaction, so the order of the calls is the order in which the system searches.
    // The returned pointer shares the object in the list, which lets a test change settings or add
    // listeners after adding it.
    Shared<interactionInfo> add(std::string name, bool enabled = true)
    {
        auto info = makeShared<interactionInfo>();
        info->Name = std::move(name);
        info->interactionEnabled = enabled;
        interactions->interactionInfoList.add(info);
        return info;
    }

    // Declared before the references into it, so it is built before them and destroyed after them.
    TestWorld world;
    Ref<multipleInteractionSystem> interactions;
    Ref<SceneObject> character;
};

TEST_F(MultipleInteraction, OnlyTheFirstEnabledInteractionAmongTheNamesFires)
{
    // Three interactions share one name and the first is disabled. The search must pass over it,
    // fire the next one and stop before the third.
    const auto off = add("Open", false);
    const auto first = add("Open");
    const auto second = add("Open");
    const auto other = add("Close");
    EventCount offFired(off->eventOnInteraction), firstFired(first->eventOnInteraction);
    EventCount secondFired(second->eventOnInteraction), otherFired(other->eventOnInteraction);
    Ref<SceneObject> sent;
    first->eventToSendCharacter.addListener(nullptr, [&](Ref<SceneObject> who) { sent = who; });

    // Lock matches nothing and must not end the search. The character passed in is the one handed
    // on to the listeners.
    interactions->activateInteraction({"Lock", "Open"}, character);
    EXPECT_EQ(offFired(), 0);
    EXPECT_EQ(firstFired(), 1);
    EXPECT_EQ(secondFired(), 0);
    EXPECT_EQ(otherFired(), 0);
    EXPECT_EQ(sent, character);

    interactions->activateInteraction({"Lock"}, character);
    interactions->setInteractionPauseActiveState(true);
    interactions->activateInteraction({"Open", "Close"}, character);
    // The pause is lifted before interaction is switched off, so each of the refused calls has a
    // single reason for being refused.
    interactions->setInteractionPauseActiveState(false);
    interactions->interactionEnabled = false;
    interactions->activateInteraction({"Open", "Close"}, character);
    EXPECT_EQ(firstFired() + otherFired(), 1) << "no name matched, then paused, then off";
}

TEST_F(MultipleInteraction, AnInteractionCanRetireTheTriggerAndCallTheCharactersRemoteEvents)
{
    const auto open = add("Open");
    open->disableDeviceTrigger = true;
    open->useRemoteEventsOnCharacter = true;
    open->remoteEventNameList = {"First", "Second"};
    List<std::string> called;
    const auto events = character->getComponent<remoteEventSystem>();
    // The character's events are registered in the opposite order to the interaction's names. The
    // result can therefore only be First, Second if the interaction's list sets the order.
    for (const char* name : {"Second", "First"}) {
        auto entry = makeShared<remoteEventSystem::eventInfo>();
        entry->Name = name;
        // The name is captured by value because the listener runs after the loop variable is gone;
        // the list is captured by reference and outlives the call.
        entry->eventToActive.addListener(nullptr, [&called, name] { called.add(name); });
        events->eventInfoList.add(entry);
    }

    interactions->activateInteraction({"Open"}, character);
    EXPECT_EQ(called, (List<std::string>{"First", "Second"})) << "in the interaction's order";
    // Retiring the trigger takes both steps: the collider is switched off and the device tag is
    // replaced.
    EXPECT_FALSE(interactions->mainCollider->enabled());
    EXPECT_EQ(interactions->object()->tag(), "Untagged");
}

TEST_F(MultipleInteraction, PausingThroughItsEventsOnlyWorksWhileInteractionIsOn)
{
    interactions->enableOrDisableInteraction(false);
    EXPECT_TRUE(interactions->interactionPauseActive);
    EXPECT_FALSE(interactions->mainCollider->enabled());
    interactions->enableOrDisableInteraction(true);
    EXPECT_FALSE(interactions->interactionPauseActive);
    EXPECT_TRUE(interactions->mainCollider->enabled());

    interactions->interactionEnabled = false;
    // With interaction off this call changes nothing: the pause flag and the collider keep the
    // values left by the call with true above.
    interactions->enableOrDisableInteraction(false);
    EXPECT_FALSE(interactions->interactionPauseActive);
    EXPECT_TRUE(interactions->mainCollider->enabled());
}

// Reading ends by itself once the game time is past the reading's start plus its time, 0 included, as by a use: a
// message of time 0 that needs no second press ignores that use and stays; a frozen reader who must press again stays.
TEST(MessageReading, EndsByItselfOncePastItsTimeUnlessTheEndingUseIsIgnoredOrAFrozenReaderMustPressAgain)
{
    struct Case {
        float showMessageTime;
        bool pressSecondTimeToStopReading;
        bool pausePlayerWhileReading;
        bool readingAfterHalfASecond;
        bool readingAfterThreeSeconds;
    };
    // A time of 0 should be over before the first check at 0.5 s, and a time of 2 between the
    // checks at 0.5 s and 3 s. The rows that keep reading at 3 s are the exceptions: the ignored
    // use, and the frozen reader.
    for (const Case& c :
         {Case{0, false, false, true, true}, Case{0, true, false, false, false}, Case{0, true, true, true, true},
          Case{2, false, false, true, false}, Case{2, true, false, true, false}, Case{2, true, true, true, true}}) {
        SCOPED_TRACE(fmt::format("time {}, second press {}, frozen {}", c.showMessageTime,
                                 c.pressSecondTimeToStopReading, c.pausePlayerWhileReading));
        TestWorld world;
        const auto note = world.build<interactionObjectMessage>(R"(
            components: {BoxCollider: {size: 1, isTrigger: true}, interactionObjectMessage: {message: Closed}}
        )");
        note->showMessageTime = c.showMessageTime;
        note->pressSecondTimeToStopReading = c.pressSecondTimeToStopReading;
        note->pausePlayerWhileReading = c.pausePlayerWhileReading;
        world.step();

        // This is the only use in the test. Any ending seen below is therefore the message's own
        // doing and not a second press.
        note->activateDevice();
        ASSERT_TRUE(note->usingDevice);
        world.run(0.5s);
        EXPECT_EQ(note->usingDevice, c.readingAfterHalfASecond);
        // Together with the first half second this makes 3 s, one second past the longer reading
        // time.
        world.run(2.5s);
        EXPECT_EQ(note->usingDevice, c.readingAfterThreeSeconds);
    }
}

}
}
