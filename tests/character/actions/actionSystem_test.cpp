/*
 * Offers actions to a character by calling what their triggers would call, then checks whether the
 * character takes them, how long they last and what is given back at the end. An offer puts the
 * character on the action's player list and hands the action to the character's action system,
 * which notes it as found and starts it if its tests pass. A withdrawal undoes the listing and the
 * find. The tests share the world, the character and its action system through the fixture, so one
 * that plays several actions lets each end before the next.
 */
#include "abilities/powers/otherPowers.h"
#include "ai/brain/findObjectivesSystem.h"
#include "ai/navigation/AINavMesh.h"
#include "character/playerComponentsManager.h"
#include "devices/interaction/usingDevicesSystem.h"
#include "support/PlayerActions.h"

namespace Torvane {

namespace {

class ActionOffers : public PlayerActions {
protected:
    // Counts from the call, not from the start of the action, so time already played is not
    // included. On a timeout the expectation fails, but the elapsed time is still returned.
    float timeUntilResumed()
    {
        const float start = Time::now();
        EXPECT_TRUE(world.runUntil([&] { return !actions->actionActive; }));
        return Time::now() - start;
    }
};

TEST_F(ActionOffers, AnyCharacterWithComponentsGivesTheActionItsOwnTransform)
{
    const auto action = makeAction("Nobody Plays");
    const Ref<SceneObject> stranger = createObject("Stranger");
    action->setPlayerActionActive(stranger);
    // An object without the components is listed like any other, but the action's transform
    // reference stays unset.
    EXPECT_FALSE(action->actionTransform);
    EXPECT_EQ(action->playerList.size(), 1);

    // A character whose components know no action player still sets the reference for later offers.
    const Ref<SceneObject> dummy = createObject("Dummy");
    dummy->addComponent<playerComponentsManager>();
    action->setPlayerActionActive(dummy);
    EXPECT_EQ(action->actionTransform, action->transform());
    EXPECT_EQ(action->playerList.size(), 2);
}

// The distance and angle are measured from the action's transform; facing the other way within the same angle of 180
// passes with the opposite check, and leaves the distance from 180 degrees noted.
TEST_F(ActionOffers, DistanceAndAngleDecideWhetherAnOfferedActionStarts)
{
    // One placement of the action relative to the character, with the expected outcome. The noted
    // angle keeps its sign, while the limit applies to its size: -20 passes a limit of 30 and 40
    // does not. With the opposite check, a yaw of 150 is noted as 180 - 150 = 30 and passes, but
    // 140 leaves 40 and is refused.
    struct Case {
        float distance;
        float yaw;
        bool checkOpposite;
        bool starts;
        float notedAngle;
    };
    const Case cases[] = {
        {2.5f, 0, false, false, 0}, {1.5f, 0, false, true, 0}, {1, 40, false, false, 40},   {1, -20, false, true, -20},
        {1, 150, true, true, 30},   {1, 140, true, false, 40}, {1, 150, false, false, 150},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(testing::Message() << test.distance << " m, " << test.yaw << " degrees");
        const Ref<Transform> body = actions->playerTransform;
        const auto action = makeAction("Measured");
        action->useMinDistanceToActivateAction = true;
        action->minDistanceToActivateAction = 2;
        action->useMinAngleToActivateAction = true;
        action->minAngleToActivateAction = 30;
        action->checkOppositeAngle = test.checkOpposite;
        // Placing the action to the side changes the distance alone; the yaw set next is relative
        // to the body, so each row controls both values independently, wherever the character
        // stands.
        action->transform()->setPosition(body->position() + body->right() * test.distance);
        action->transform()->setRotation(body->rotation() * Quat::euler(0, test.yaw, 0));

        action->setPlayerActionActive(controller->object());
        // A refused action still counts as found, so being found and being started are checked
        // separately.
        EXPECT_TRUE(actions->actionFound);
        EXPECT_EQ(actions->actionActive, test.starts);
        EXPECT_NEAR(actions->currentDistanceToTarget, test.distance, 0.01f);
        // The first row, at 2.5 against a limit of 2, is refused for its distance, so its angle is
        // not checked.
        if (test.distance < 2) EXPECT_NEAR(actions->currentAngleWithTarget, test.notedAngle, 0.1f);

        // Stopping, withdrawing and waiting bring the character back to idle. Without this, the
        // next row's action would meet one that is still playing or still found.
        actions->stopAllActions();
        action->setPlayerActionDeactivate(controller->object());
        ASSERT_TRUE(world.runUntil([&] { return !actions->actionActive; }));
    }
}

// The animator's playback speed stretches a step below 1 and stops its clock at 0.
TEST_F(ActionOffers, AStepLastsLongerOnASlowAnimatorAndNeverEndsOnAFrozenOne)
{
    const auto slow = makeAction("Slow");
    stepOf(slow).animationDuration = 1;
    // At half speed, one second of animation takes 1 / 0.5 = 2 seconds of world time.
    actions->mainAnimator->setSpeed(0.5f);
    slow->setPlayerActionActive(controller->object());
    EXPECT_NEAR(timeUntilResumed(), 2, 0.15);

    const auto frozen = makeAction("Frozen");
    stepOf(frozen).animationDuration = 1;
    // The animator is shared by both halves of the test and would otherwise keep the 0.5 set
    // above.
    actions->mainAnimator->setSpeed(1);
    frozen->setPlayerActionActive(controller->object());
    // Half of the one-second step plays before the freeze. The three frozen seconds use up none of
    // the rest, so about 0.5 s remains once the speed is back at 1.
    world.run(0.5s);
    actions->mainAnimator->setSpeed(0);
    world.run(3s);
    EXPECT_TRUE(actions->actionActive);
    actions->mainAnimator->setSpeed(1);
    EXPECT_NEAR(timeUntilResumed(), 0.5, 0.15);
}

TEST_F(ActionOffers, TheInsideEventFiresForTheFirstCharacterAndTheOutsideEventForTheLast)
{
    const auto action = makeAction("Counted");
    // Waiting for the button keeps the action from starting on entry, so the list and its events
    // can be watched without anything playing.
    stepOf(action).useInteractionButtonToActivateAnimation = true;
    action->useEventsOnPlayerInsideOutside = true;
    int inside = 0;
    int outside = 0;
    action->eventOnPlayerInside.addListener(nullptr, [&] { ++inside; });
    action->eventOnPlayerOutside.addListener(nullptr, [&] { ++outside; });
    const Ref<SceneObject> player = controller->object();
    const Ref<SceneObject> stranger = createObject("Stranger");

    action->setPlayerActionActive(player);
    // A second entry by a listed character neither adds it again nor repeats the event: three
    // calls leave two characters and one event.
    action->setPlayerActionActive(player);
    action->setPlayerActionActive(stranger);
    EXPECT_EQ(action->playerList.size(), 2);
    EXPECT_EQ(inside, 1);
    EXPECT_TRUE(actions->actionFound);
    EXPECT_FALSE(actions->actionActive);

    action->setPlayerActionDeactivate(player);
    EXPECT_FALSE(actions->actionFound);
    // A repeated withdrawal changes nothing. The stranger is still listed, so the outside event
    // has to wait for him.
    action->setPlayerActionDeactivate(player);
    EXPECT_EQ(outside, 0);
    action->setPlayerActionDeactivate(stranger);
    EXPECT_EQ(outside, 1);
    // The list had become empty, so this entry counts as a first one again.
    action->setPlayerActionActive(player);
    EXPECT_EQ(inside, 2);

    // Unlisted, with the list ignored: the call reaches the character and no event fires.
    action->setPlayerActionDeactivate(player);
    // Set by hand so that its clearing shows the next withdrawal got through. The outside count of
    // 2 already includes the withdrawal just made, so the one with the list ignored adds nothing.
    actions->setActionFoundState(true);
    action->ignorePlayerList = true;
    action->setPlayerActionDeactivate(player);
    EXPECT_FALSE(actions->actionFound);
    EXPECT_EQ(outside, 2);
}

TEST_F(ActionOffers, ThreeChainedStepsPlayInTurnAndTheLastResumes)
{
    const auto action = makeAction("A");
    for (const char* name : {"B", "C"}) {
        // Each added step is a copy of the first with its own name; the first keeps the name A.
        action->actionInfoList.add(share(stepOf(action)));
        action->actionInfoList.last()->Name = name;
    }
    // The first two steps hand over to the next one: they neither resume the character nor drop
    // the action, and they move the index on. The last keeps its settings and so ends the chain.
    for (int index : {0, 1}) {
        actionSystem::actionInfo& step = *action->actionInfoList[index];
        step.resumePlayerAfterAction = false;
        step.removeActionOnEnd = false;
        step.increaseActionIndexAfterComplete = true;
    }

    std::string played;
    const float start = Time::now();
    action->setPlayerActionActive(controller->object());
    ASSERT_TRUE(world.runUntil([&] {
        // The condition is evaluated again and again while a step plays, so a name is added only
        // when its last letter differs from the last one noted. This works because each name is a
        // single, different letter.
        if (actions->actionActive && (played.empty() || played.back() != actions->currentActionName.back()))
            played += actions->currentActionName;
        return !actions->actionActive;
    }));
    EXPECT_EQ(played, "ABC");
    // Three steps of about half a second each, with no long gap between them.
    EXPECT_NEAR(Time::now() - start, 1.5, 0.3);
    EXPECT_FALSE(actions->actionFound);
}

TEST_F(ActionOffers, AStepThatDestroysItsActionLeavesTheCharacterIdleInsideItsTrigger)
{
    const auto action = makeAction("Once");
    stepOf(action).removeActionOnEnd = false;
    stepOf(action).destroyActionOnEnd = true;
    action->setPlayerActionActive(controller->object());
    EXPECT_TRUE(actions->actionActive);
    timeUntilResumed();
    world.run(0.1s);

    // The reference tests false once its object is destroyed. No withdrawal was made here, so the
    // character has to drop the found action by itself; otherwise it would keep pointing at
    // something that no longer exists.
    EXPECT_FALSE(action);
    EXPECT_FALSE(actions->actionFound);
    EXPECT_FALSE(actions->getCurrentActionSystem());
    EXPECT_EQ(actions->getCurrentActionName(), "");
}

TEST_F(ActionOffers, AStepCanSwitchOffThePlayersUseButtonWhileItPlays)
{
    const Ref<usingDevicesSystem> deviceUser = actions->mainUsingDevicesSystem;
    ASSERT_TRUE(deviceUser);
    const auto action = makeAction("Hands Full");
    stepOf(action).pauseInteractionButton = true;
    action->setPlayerActionActive(controller->object());
    // The button is off from the moment the action starts and comes back when the step ends,
    // without any call from the test.
    EXPECT_FALSE(deviceUser->useDeviceButtonEnabled);
    timeUntilResumed();
    EXPECT_TRUE(deviceUser->useDeviceButtonEnabled);
}

// The arms leave an aimed power for the action, and go back to it afterwards.
TEST_F(ActionOffers, AnActionTakesTheArmsOffAnAimedPowerUntilItEnds)
{
    const Ref<otherPowers> powers = actions->mainOtherPowers;
    ASSERT_TRUE(powers);
    // The aim has to be set before the offer, because the action notes at its start whether powers
    // were in use.
    powers->aimingInThirdPerson = true;
    makeAction("Aimed")->setPlayerActionActive(controller->object());
    EXPECT_TRUE(actions->usingPowersPreviosly);
    EXPECT_TRUE(powers->actionActive);
    timeUntilResumed();
    EXPECT_FALSE(powers->actionActive);
}

// A computer-controlled character is never asked to stand close enough, and its navigation waits for the action.
TEST_F(ActionOffers, AComputerControlledCharacterSkipsTheDistanceTestAndPausesItsNavigation)
{
    const auto brain = world.spawn<findObjectivesSystem>("ai/gunman", {0, 0, 10});
    world.run(0.5s);
    const Ref<playerActionSystem> aiActions = playerActionSystem::of(brain->playerControllerManager->object());
    ASSERT_TRUE(aiActions);
    EXPECT_TRUE(aiActions->usingAINavmesh);

    const auto action = makeAction("Far Away");
    action->useMinDistanceToActivateAction = true;
    action->minDistanceToActivateAction = 2;
    // The gunman was spawned at z = 10, so the action lies about 30 away, far beyond the limit of
    // 2 that would refuse the player.
    action->transform()->setPosition({0, 0, -20});
    action->setPlayerActionActive(brain->playerControllerManager->object());
    EXPECT_TRUE(aiActions->actionActive);
    EXPECT_TRUE(aiActions->mainAINavmesh->navMeshPaused);
}

TEST_F(ActionOffers, TheStepIndexStaysWithinTheSteps)
{
    const auto action = makeAction("Three Steps");
    // The action starts with one step, so two additions make three and the valid indices run from
    // 0 to 2.
    action->addNewAction();
    action->addNewAction();
    ASSERT_EQ(action->actionInfoList.size(), 3);
    EXPECT_EQ(action->actionInfoList.last()->Name, "New Action");

    // Values outside the range are clamped, not wrapped or refused: -3 gives 0 and 99 gives 2.
    // Stepping past either end stays there.
    action->setCurrentActionInfoIndex(-3);
    EXPECT_EQ(action->getCurrentActionInfoIndex(), 0);
    action->decreaseCurrentActionInfoIndex();
    EXPECT_EQ(action->getCurrentActionInfoIndex(), 0);
    action->setCurrentActionInfoIndex(99);
    EXPECT_EQ(action->getCurrentActionInfoIndex(), 2);
    action->increaseCurrentActionInfoIndex();
    EXPECT_EQ(action->getCurrentActionInfoIndex(), 2);
}

}

}
