/*
 * Exercises the components that pass events between objects: tables of named events, activators,
 * searchers, triggers, rays, buttons, counters and animator hooks. Many tests aim at one shared
 * target whose event table pays into its own coin pocket, so the coin total tells which entries
 * fired and how often. The others build a separate object and attach an EventCount or a listener
 * before acting. Delays and physical contacts need world time, so those tests run the world
 * between the action and the check.
 */
#include "core/coins/coinPocketSystem.h"
#include "core/events/UIMouseHoverEvent.h"
#include "core/events/eventInfoSystem.h"
#include "core/events/eventObjectFoundOnCaptureSystem.h"
#include "core/events/eventObjectFoundOnRaycastSystem.h"
#include "core/events/eventTriggerSystem.h"
#include "core/events/randomEventSystem.h"
#include "core/events/remoteAnimatorEventTriggerSystem.h"
#include "core/events/remoteEventActivator.h"
#include "core/events/remoteEventSearcher.h"
#include "core/events/simpleActionButton.h"
#include "core/events/simpleEventSystem.h"
#include "core/events/taskCounterSystem.h"
#include "core/objects/checkCollisionType.h"
#include "support/EventCount.h"
#include "support/TestUser.h"
#include "support/testing.h"

namespace Torvane {
namespace {

/// A solid object whose remote events count into its coin pocket.
constexpr std::string_view receiver = R"(
    tag: Player
    components:
      BoxCollider: {}
      Rigidbody: {useGravity: false}
      coinPocketSystem: {}
      remoteEventSystem:
        eventInfoList:
          - {Name: Pay, disableEventAfterActivation: true, eventToActive: [coinPocketSystem.addCoinAmount: 100]}
          - {Name: Pay, eventToActive: [coinPocketSystem.addCoinAmount: 1]}
          - {Name: Tip, eventToActive: [coinPocketSystem.addCoinAmount: 1]}
)";

class CoreEvents : public testing::Test {
protected:
    // The amounts identify the entry: 100 comes from the one-shot Pay, while 1 comes from the
    // second Pay or from Tip.
    int coins() const { return target->getComponent<coinPocketSystem>()->getCoinAmount(); }

    void moveTarget(Vec3 position)
    {
        target->transform()->setPosition(position);
        // The contact or ray that a test waits for is noticed as the world runs, not when the
        // position is set, so callers can check straight after this returns.
        world.run(0.1s);
    }

    // Members are initialised in the order of declaration: the target is built in the world and
    // the table is read from the target, so these three lines must keep their order.
    TestWorld world;
    Ref<SceneObject> target = world.build(receiver);
    Ref<remoteEventSystem> table = target->getComponent<remoteEventSystem>();
};

TEST_F(CoreEvents, AOneShotRemoteEventGivesWayToTheNextOfItsName)
{
    // Names are compared with their case, so "pay" finds neither Pay entry.
    table->callRemoteEvent("pay");
    EXPECT_EQ(coins(), 0);

    for (int call = 0; call < 3; ++call) table->callRemoteEvent("Pay");
    // The first call pays 100 and disables its entry; the other two fall through to the second
    // Pay: 100 + 1 + 1.
    EXPECT_EQ(coins(), 102);

    // A typed call fires nothing here, yet uses the entry up.
    table->setEnabledEventState("Pay");
    table->callRemoteEventWithBool("Pay", true);
    // The one-shot entry was enabled again but spent by the call with a bool, so this one pays 1
    // and not 100: 102 + 1 = 103.
    table->callRemoteEvent("Pay");
    EXPECT_EQ(coins(), 103);
}

TEST_F(CoreEvents, ATableCountsItsEntriesOnceItHasAny)
{
    // Counted at the first call, three entries stay three: a fourth added later is not looked at.
    table->callRemoteEvent("Tip");
    table->eventInfoList.add(share(remoteEventSystem::eventInfo{.Name = "Late"}));
    EventCount late(table->eventInfoList.last()->eventToActive);
    table->callRemoteEvent("Late");
    EXPECT_EQ(late(), 0);
    EXPECT_EQ(table->eventInfoListCount, 3);
    // A name that is not found leaves the current entry alone, so it is still Tip from the first
    // call.
    EXPECT_EQ(table->currentEventInfo, table->eventInfoList[2]);

    // An empty table is counted again at every call, so an entry added to it answers.
    const auto empty = world.add<remoteEventSystem>();
    empty->callRemoteEvent("Late");
    EXPECT_EQ(empty->eventInfoListCount, 0);
    empty->eventInfoList.add(share(remoteEventSystem::eventInfo{.Name = "Late"}));
    EventCount answered(empty->eventInfoList.last()->eventToActive);
    empty->callRemoteEvent("Late");
    EXPECT_EQ(answered(), 1);
    EXPECT_EQ(empty->eventInfoListCount, 1);
}

TEST_F(CoreEvents, AnActivatorSendsTheFirstValueOfEachBatchEntry)
{
    const auto tip = table->eventInfoList.findByName("Tip");
    tip->useAmountOnEvent = true;
    float total = 0;
    // Summing the amounts, not just noting the last, would expose a value that was sent twice.
    tip->eventToActiveAmount.addListener(nullptr, [&](float amount) { total += amount; });

    const auto activator = world.build<remoteEventActivator>(R"(
        components:
          remoteEventActivator:
            remoteEventToCall: Tip
            useRemoveEventInfoList: true
            removeEventInfoList:
              - {remoteEventToCall: Pay, useAmount: true, amountValue: 2.5, useBool: true}
              - {remoteEventToCall: Pay}
    )");
    activator->callRemoteEvent(target);
    EXPECT_EQ(total, 2.5f);
    // The batch has two entries but pays one coin: the one with an amount reaches the listener
    // instead of the pocket.
    EXPECT_EQ(coins(), 1);

    activator->assignObjectManually = true;
    // With manual assignment on and no object given, the call logs a message and sends nothing, so
    // the coins stay at 1.
    activator->callEvent();
    EXPECT_TRUE(world.logged("no object has been assigned manually"));
    EXPECT_EQ(coins(), 1);
}

TEST_F(CoreEvents, ASearcherReachesEachColliderAndKeepsItsEntryForAnUnknownName)
{
    // A second collider on the same object makes the search find it twice, so one search is worth
    // two coins.
    target->addComponent<SphereCollider>();
    const auto searcher = world.build<remoteEventSearcher>(R"(
        components:
          remoteEventSearcher:
            remoteEventSearcherInfoList:
              - {Name: Others, remoteEventToCall: Tip, radiusToSearch: 3, radiusLayer: all, ignoreCharacters: true,
                 tagsToIgnore: [Player]}
              - {Name: All, remoteEventToCall: Tip, radiusToSearch: 3, radiusLayer: all}
    )");
    searcher->activateRemoteEventSearcher("Others");
    EXPECT_EQ(coins(), 0);

    searcher->activateRemoteEventSearcher("All");
    // An unknown name does not cancel the search: the entry chosen before, All, is used again. Two
    // colliders over two searches give the 4 coins below.
    searcher->activateRemoteEventSearcher("Unknown");
    EXPECT_EQ(coins(), 4);
    EXPECT_EQ(searcher->currentEventInfo, searcher->remoteEventSearcherInfoList[1]);
}

TEST_F(CoreEvents, DelaysCountFromTheStartOrFromEachOther)
{
    const auto list = world.build<eventInfoSystem>("components: {eventInfoSystem: {eventInfoList: [[1], [1], [2]]}}");
    List<int> seconds;
    float start = 0;
    // The listeners are added once and serve both passes. They hold start by reference, so
    // resetting it makes the second pass count from its own beginning; rounding absorbs the
    // fraction of a step by which an event comes late.
    for (const auto& entry : list->eventInfoList)
        entry->eventToUse.addListener(nullptr, [&] { seconds.add(Math::roundToInt(Time::now() - start)); });

    for (bool accumulate : {false, true}) {
        start = Time::now();
        list->useAccumulativeDelay = accumulate;
        list->activateActionEventInfoList();
        EXPECT_TRUE(world.runUntil([&] { return !list->eventInProcess; }));
    }
    // Delays of 1, 1 and 2 fire at 1, 1 and 2 s when counted from the start, and at 1, 1 + 1 = 2
    // and 2 + 2 = 4 s when each waits for the one before.
    EXPECT_TRUE(seconds == List<int>({1, 1, 2, 1, 2, 4}));

    // An empty list has nothing to finish, and waits until it is stopped.
    list->useAccumulativeDelay = false;
    list->eventInfoList.clear();
    list->activateActionEventInfoList();
    world.run(1s);
    EXPECT_TRUE(list->eventInProcess);
    list->stopCheckActionEventInfoList();
    EXPECT_FALSE(list->eventInProcess);
}

TEST_F(CoreEvents, ATriggerRunsTheListOfEachDirectionForItsTag)
{
    const auto trigger = world.build<eventTriggerSystem>(R"(
        position: [10, 0, 0]
        components:
          BoxCollider: {size: 2, isTrigger: true}
          eventTriggerSystem:
            triggerEventType: both
            callFunctionEveryTimeTriggered: true
            useTagToTrigger: true
            tagNeededToTrigger: Player
            enterEventList: [{useRemoteEvent: true, remoteEventNameList: [Pay]}]
            exitEventList: [{secondsDelay: 1, functionNameList: [dropAllCoins]}]
    )");
    // The target was built outside this description, so the exit entry gets its receiver here,
    // before anything can leave the trigger.
    trigger->exitEventList.first()->objectToCall = target;

    moveTarget({10, 0, 0});
    EXPECT_EQ(coins(), 100);
    moveTarget({});
    // Only 0.1 s has passed since the exit and the entry waits 1 s, so the coins are still there;
    // the next second empties the pocket.
    EXPECT_EQ(coins(), 100);
    world.run(1s);
    EXPECT_EQ(coins(), 0);

    // The one-shot Pay is spent by now, so an entry wrongly let through would show as 1 coin. With
    // another tag the total stays 0.
    target->setTag("enemy");
    moveTarget({10, 0, 0});
    EXPECT_EQ(coins(), 0);
}

TEST_F(CoreEvents, AButtonTriggerFiresOnlyWhenActivatedAndWarnsOfAMissingReceiver)
{
    const auto trigger = world.build<eventTriggerSystem>(R"(
        components:
          eventTriggerSystem:
            triggeredByButton: true
            justCallOnTrigger: true
            dontUseDelay: true
            eventList: [{functionNameList: [open]}]
    )");
    // Entering and the call by function are both tried directly, and neither may set off a trigger
    // that waits for its button.
    trigger->checkTriggerEventEnterType(target);
    trigger->checkTriggerEventTypeByFunction();
    EXPECT_FALSE(trigger->eventTriggered);

    trigger->activateEvent();
    EXPECT_TRUE(world.logged("no object to call has been configure"));
}

TEST_F(CoreEvents, AContactRelayFiltersEntriesButNotExits)
{
    const auto relay = world.build<checkCollisionType>(R"(
        position: [10, 0, 0]
        components:
          BoxCollider: {isTrigger: true}
          checkCollisionType: {onTriggerEnter: true, onTriggerExit: true, useEvents: true, objectToCollide: .}
    )");
    const EventCount entries(relay->onTriggerEnterEvent);
    const EventCount exits(relay->onTriggerExitEvent);

    moveTarget({10, 0, 0});
    moveTarget({});
    // The target is not the object the relay is set to wait for, so its entry is dropped, yet its
    // exit is reported. Once it is the awaited object, the same move counts.
    EXPECT_EQ(entries(), 0);
    EXPECT_EQ(exits(), 1);

    relay->objectToCollide = target;
    moveTarget({10, 0, 0});
    EXPECT_EQ(entries(), 1);
}

TEST_F(CoreEvents, ARayFiresOnceForEachNewSighting)
{
    const EventCount captures(target->addComponent<eventObjectFoundOnCaptureSystem>()->eventToCallOnCapture);
    const auto ray = world.build<eventObjectFoundOnRaycastSystem>(R"(
        position: [0, 0, -5]
        components:
          eventObjectFoundOnRaycastSystem:
            checkObjectsOnUpdate: true
            raycastTransform: .
            rayDistanceToCheckObjectFound: 10
            layerToCheckObjectFound: all
            checkEventsOnRemoteEventSystem: true
            remoteEventToCall: Tip
    )");
    world.run(0.2s);
    EXPECT_EQ(coins(), 1);
    EXPECT_TRUE(ray->hit.collider == target->getComponent<Collider>());
    // The ray starts at z = -5 and the unit box around the origin has its near face at z = -0.5,
    // which leaves 4.5.
    EXPECT_NEAR(ray->hit.distance, 4.5f, 0.01f);

    moveTarget({10, 0, 0});
    moveTarget({});
    // Staying in the ray for 0.2 s paid once; leaving and coming back is a new sighting and pays
    // again. The capture component has still answered just once over both.
    EXPECT_EQ(coins(), 2);
    EXPECT_EQ(captures(), 1);
}

TEST_F(CoreEvents, ARandomEventFollowsItsProbability)
{
    const auto random = world.build<randomEventSystem>(R"(
        components:
          randomEventSystem:
            randomEventInfoList: [{useProbabilityToActivateEvent: true, probabilityToActivateEvent: 49}, {}]
    )");
    const EventCount chancy(random->randomEventInfoList[0]->eventToActive);
    const EventCount certain(random->randomEventInfoList[1]->eventToActive);

    for (int call = 0; call < 1000; ++call) random->callRandomEvent();
    // Two entries share 1000 calls, about 500 each. The first then passes its chance of 49 in
    // about 500 × 0.49 = 245 cases, inside the band of 200 to 300.
    EXPECT_NEAR(chancy(), 250, 50);
    EXPECT_NEAR(certain(), 500, 50);

    random->useSameIndexValue = true;
    for (int index : {1, 0}) {
        random->sameIndexValueToUse = index;
        random->callRandomEvent();
        // The chosen entry is recorded even if its chance keeps it silent, so index 0 can be
        // checked after a single call.
        EXPECT_EQ(random->currentEventInfo, random->randomEventInfoList[index]);
    }
}

TEST_F(CoreEvents, ADelayedSwitchFiresOnceForTwoQuickUses)
{
    const auto button = world.build<simpleActionButton>(R"(
        components:
          simpleActionButton: {functionName: activateDevice, objectToActive: Switch}
        children:
          Switch: {components: {simpleEventSystem: {useDelayToEvent: true, delayToEvent: 2}}}
    )");
    const auto lever = button->getComponentInChildren<simpleEventSystem>();
    const EventCount switchedOn(lever->eventToCallOnActivate);
    const EventCount switchedOff(lever->eventToCallOnDisable);

    for (int use = 0; use < 2; ++use) {
        button->activateDevice();
        world.run(1.5s);
    }
    // The second use, at 1.5 s, starts the 2 s delay afresh. At 3 s nothing has fired; the event
    // is due at 3.5 s and has come once by 4 s.
    EXPECT_EQ(switchedOn(), 0);
    world.run(1s);
    EXPECT_EQ(switchedOn(), 1);

    button->activateDevice();
    world.run(2.1s);
    EXPECT_EQ(switchedOff(), 1);
}

TEST_F(CoreEvents, ATaskCountsOnceAndACompleteCounterStaysSo)
{
    const auto tasks = world.build<taskCounterSystem>("components: {taskCounterSystem: {taskInfoList: [Key, Fuse]}}");
    const EventCount completions(tasks->eventOnTaskCounterComplete);

    for (const char* task : {"Key", "Key", "Other"}) tasks->addTaskCompleteState(task);
    // Key counts once however often it is reported and Other is not in the list, so one of two
    // tasks is done.
    EXPECT_EQ(completions(), 0);

    tasks->addTaskCompleteState("Fuse");
    // Were a finished counter still open to change, going down and up again would complete it a
    // second time.
    tasks->decreaseTaskCounter();
    tasks->increaseTaskCounter();
    EXPECT_EQ(completions(), 1);
    EXPECT_EQ(tasks->currentTaskCounter, 2);
}

TEST_F(CoreEvents, AnimatorStatesCallMethodsAndRemoteEvents)
{
    const auto animator = world.build<Animator>(R"(
        components:
          Animator: {controller: animators/state_messages}
          taskCounterSystem: {taskInfoList: [Entered, Left, Remote]}
          remoteAnimatorEventTriggerSystem:
            eventInfoList: [{Name: Resting, eventToActive: [taskCounterSystem.addTaskCompleteState: Remote]}]
    )");
    const auto tasks = animator->getComponent<taskCounterSystem>();

    animator->play("Wave");
    world.step(2);
    EXPECT_EQ(tasks->currentTaskCounter, 1);

    animator->play("Rest");
    world.step(2);
    // Wave completed one of the three tasks, so the change to Rest has to bring the other two, one
    // of them through the Resting entry of the hooks.
    EXPECT_TRUE(tasks->taskComplete);
    const auto hooks = animator->getComponent<remoteAnimatorEventTriggerSystem>();
    EXPECT_EQ(hooks->currentEventInfo, hooks->eventInfoList[0]);
}

TEST_F(CoreEvents, HoveringOverAWidgetFiresItsEvents)
{
    TestUser user(world);
    const auto hover = world.build<UIMouseHoverEvent>(R"(
        extends: ui/canvas
        children:
          Play: {extends: ui/button, components: {UIMouseHoverEvent: {}}}
    )");
    const EventCount entries(hover->eventOnTriggerEnter);
    world.step();

    // No separate hover is played: the click takes the pointer onto the button, and that counts as
    // one entry.
    user.click("Play");
    EXPECT_EQ(entries(), 1);
}

}
}
