/*
 * Plays actions on the player's character and checks what they take from it, how long they hold it
 * and whether everything comes back. An action arrives either as an offer, as from a trigger, or
 * by name through the catalogue of custom actions, where an entry may choose a variant, check a
 * movement mode or draw a chance. One that arrives during another waits or interrupts, depending
 * on its settings. Later tests cover the components that start catalogue actions for others: the
 * single trigger, the crowd trigger and the automatic checker. The fixture's action system is
 * shared within a test, so most loops wait for the character to be free before the next round.
 */
#include <functional>
#include <map>

#include "camera/rig/playerCamera.h"
#include "character/actions/activateActionOnCharactersOnScene.h"
#include "character/actions/characterActionSystemChecker.h"
#include "character/actions/customActionSystemTrigger.h"
#include "input/player/playerInputManager.h"
#include "support/PlayerActions.h"

namespace Torvane {

namespace {

class Actions : public PlayerActions {
protected:
    // Registers the action under its first step's name in the category Others, refreshes the lists
    // and returns the last entry there, which is the one just added. Callers change the returned
    // entry directly to set up variants, chances or interruptions.
    Shared<playerActionSystem::customActionStateInfo> addToCatalogue(Ref<actionSystem> action)
    {
        actions->addNewActionFromEditor(action->firstStepName(), action, "Others");
        actions->updateActionList(true);
        return actions->customActionStateCategoryInfoList.findByName("Others")->actionStateInfoList.last();
    }

    void offer(Ref<actionSystem> action) { action->setPlayerActionActive(controller->object()); }
    bool weaponsInputActive() const { return actions->mainPlayerInputManager->getPlayerInputMultiAxesState("Weapons"); }
    // Stricter than the end of the action: movement and weapon input must be back too, so a
    // clean-up that misses one of them shows up as a timeout.
    bool isFree() const { return !actions->actionActive && controller->canMove && weaponsInputActive(); }

    // Measured from the call, so an action already under way counts with its remaining time. On a
    // timeout the expectation fails and the elapsed time is still returned.
    float timeUntilFree()
    {
        const float start = Time::now();
        EXPECT_TRUE(world.runUntil([&] { return isFree(); }));
        return Time::now() - start;
    }
};

TEST_F(Actions, AStepPausesTheCharacterForItsLengthAndTwiceItsDelay)
{
    EXPECT_EQ(actions->actionsLayerIndex, actions->mainAnimator->layerIndex("Actions"));

    // The length is divided by the speed and the delay counts twice: 4 / 2 + 2 × 0.5 = 3 seconds
    // until the character is free.
    const auto action = makeAction("Slow");
    stepOf(action).animationDuration = 4;
    stepOf(action).animationSpeed = 2;
    stepOf(action).delayToPlayAnimation = 0.5f;
    offer(action);
    EXPECT_FALSE(controller->canMove);
    EXPECT_FALSE(weaponsInputActive());
    EXPECT_NEAR(timeUntilFree(), 3, 0.1);
    EXPECT_FALSE(actions->actionFound);
}

TEST_F(Actions, AWaitingActionOutlivesTheCleanUpOfTheOneBefore)
{
    // The second action has to start both when the first runs out and when it is stopped, since
    // the two endings clean up differently.
    for (const bool stopped : {false, true}) {
        offer(makeAction("First"));
        offer(makeAction("Second"));
        EXPECT_EQ(actions->currentActionName, "First");

        if (stopped) actions->stopAllActions();
        ASSERT_TRUE(world.runUntil([&] { return actions->currentActionName == "Second"; }));
        // Counted from the start of the second action. A much shorter time would mean that the
        // first one's clean-up had freed the character in the middle of it.
        EXPECT_NEAR(timeUntilFree(), 0.5, 0.3);
    }
}

TEST_F(Actions, AWaitingActionIsForgottenWhenWithdrawn)
{
    const auto second = makeAction("Second");
    offer(makeAction("First"));
    offer(second);
    second->setPlayerActionDeactivate(controller->object());
    // One action takes about half a second; had the second still followed, the total would be
    // about one second.
    EXPECT_LT(timeUntilFree(), 0.7f);
}

TEST_F(Actions, AnEndEventMayStartTheNextAction)
{
    const auto first = makeAction("First");
    first->useEventsOnStartEndAction = true;
    // The event starts a new action while the old one is still finishing, so the rest of that
    // clean-up must not release what the new action has just taken. The name is given in capitals
    // to show that its case does not matter.
    first->eventOnEndAction.addListener(nullptr, [&] { actions->activateCustomAction("PICK UP"); });
    offer(first);

    // Well past the end of the first action, so what holds the character now is the second.
    world.run(1.2s);
    EXPECT_EQ(actions->currentActionName, "Pick Up");
    EXPECT_FALSE(controller->canMove);
    timeUntilFree();
}

TEST_F(Actions, UnsoundStepsStillEnd)
{
    using Step = actionSystem::actionInfo;
    const Ref<Transform> mark = createObject("Mark")->transform();
    // Each entry spoils a fresh step in one way: a speed of zero, by which the length would be
    // divided; a hand-over to a next step that does not exist; a position to adjust to with
    // nothing else set; a move, a parent and a facing without targets; a walk without a target.
    // None of them may hold the character for a second or more.
    const std::vector<std::function<void(Step&)>> flaws{
        [](Step& step) { step.animationSpeed = 0; },
        [](Step& step) {
            step.resumePlayerAfterAction = false;
            step.increaseActionIndexAfterComplete = true;
        },
        [&](Step& step) {
            step.usePositionToAdjustPlayer = true;
            step.positionToAdjustPlayer = mark;
        },
        [](Step& step) { step.movePlayerOnDirection = step.setObjectParent = step.setPlayerFacingDirection = true; },
        [](Step& step) {
            step.usePlayerWalkTarget = step.useWalkAtTheEndOfAction = step.pausePlayerInputDuringWalk = true;
        },
    };
    for (const auto& flaw : flaws) {
        const auto action = makeAction("Flawed");
        flaw(stepOf(action));
        offer(action);
        EXPECT_LT(timeUntilFree(), 1);
    }
}

TEST_F(Actions, TheCharacterTurnsToFaceAndStopsShortOfAWall)
{
    // The wall stands at x = 3 and the action's yaw of 90 degrees points along +x, so turning to
    // face as the action does sends the dash straight at it.
    world.spawn("city/wall", {3, 0, 0}, Quat::euler(0, 90, 0));
    const auto action = makeAction("Dash");
    action->transform()->setEulerAngles({0, 90, 0});

    auto& step = stepOf(action);
    step.setPlayerFacingDirection = true;
    step.playerFacingDirectionTransform = action->transform();
    step.movePlayerOnDirection = true;
    step.movePlayerDirection = Vec3::forward;
    // The ray reaches 10, far beyond the wall, so it is the hit that shortens the dash: about 2.2
    // leaves some 0.8 between the character's position and the wall.
    step.movePlayerOnDirectionRaycastDistance = 10;
    step.movePlayerOnDirectionSpeed = 6;
    step.movePlayerOnDirectionLayermask = LayerMask::all();
    offer(action);
    timeUntilFree();
    EXPECT_NEAR(controller->transform()->position().x, 2.2f, 0.2f);
}

// A slope of 1 degree is too gentle to look for the ground, but the direction is still pitched by it: 10 units
// forward end 10 sin 1 = 0.1745 below and 10 cos 1 = 9.9985 ahead.
TEST_F(Actions, AMoveOnADirectionIsPitchedByAGentleSlopeWithoutLookingForGround)
{
    const auto action = makeAction("Lunge");
    auto& step = stepOf(action);
    step.movePlayerOnDirection = true;
    step.movePlayerDirection = Vec3::forward;
    step.movePlayerOnDirectionRaycastDistance = 10;
    step.movePlayerOnDirectionSpeed = 20;
    // The move takes 10 / 20 = 0.5 seconds, so it is complete long before the step ends and its
    // full length can be measured.
    step.animationDuration = 3;

    const Vec3 start = controller->transform()->position();
    // Set right before the offer, with no time run in between that could replace it.
    controller->hitAngle = 1;
    offer(action);
    ASSERT_TRUE(actions->movePlayerOnDirectionActive);
    ASSERT_TRUE(world.runUntil([&] { return !actions->movePlayerOnDirectionActive; }));

    const Vec3 moved = controller->transform()->position() - start;
    EXPECT_NEAR(moved.y, -0.1745f, 0.01f);
    // The height is left out and the length taken, so the result does not depend on which way the
    // character faces.
    EXPECT_NEAR(Vec3(moved.x, 0, moved.z).length(), 9.9985f, 0.01f);
    actions->stopAllActions();
}

// A step that asks to turn but names nothing to face goes straight on, and leaves no turn noted.
TEST_F(Actions, AFacingWithNothingToFaceLeavesNoTurnNoted)
{
    const auto action = makeAction("Blind Turn");
    stepOf(action).setPlayerFacingDirection = true;
    // Set beforehand, so that a false value afterwards proves the step cleared it and did not
    // merely leave it alone.
    actions->rotatingTowardFacingDirection = true;
    offer(action);
    EXPECT_FALSE(actions->rotatingTowardFacingDirection);
    EXPECT_LT(timeUntilFree(), 1);
}

// An action that took the camera out of first person gives it back only if it still asks for the change, or every
// action does.
TEST_F(Actions, TheFirstPersonViewComesBackOnlyFromAnActionThatAsksToLeaveIt)
{
    playerCamera& camera = *actions->mainPlayerCamera;
    struct Case {
        bool stillAsks, everyAction, firstPersonAfter;
    };
    // The flags are still asked, every action, first person afterwards. Neither request leaves the
    // camera in third person; either one brings first person back.
    for (const Case& view : {Case{true, false, true}, Case{false, false, false}, Case{false, true, true}}) {
        // Needed in every round, because the second one ends in third person.
        camera.changeCameraToThirdOrFirstView(true);
        ASSERT_TRUE(camera.isFirstPersonActive());
        actions->changeCameraViewToThirdPersonOnActionOnAnyAction = view.everyAction;

        const auto action = makeAction("Vault");
        action->changeCameraViewToThirdPersonOnAction = true;
        offer(action);
        EXPECT_FALSE(camera.isFirstPersonActive());
        // Changed while the action plays: leaving first person was decided at the start, but the
        // return reads the setting at the end.
        action->changeCameraViewToThirdPersonOnAction = view.stillAsks;
        timeUntilFree();
        EXPECT_EQ(camera.isFirstPersonActive(), view.firstPersonAfter) << view.stillAsks << view.everyAction;
    }
}

TEST_F(Actions, TimedEventsCountFromTheStartOrFromEachOther)
{
    for (const bool accumulative : {false, true}) {
        const auto action = makeAction("Timed");
        auto& step = stepOf(action);
        step.animationDuration = 3;
        step.useEventInfoList = true;
        step.useAccumulativeDelay = accumulative;

        int fired = 0;
        // Three events of 0.5 s each. Counted from the start they all fire at 0.5; counted from
        // each other they fire at 0.5, 1.0 and 1.5. So after 0.9 s it is three in one case and one
        // in the other.
        for (int index = 0; index < 3; ++index) {
            action->addNewEvent(0);
            step.eventInfoList.last()->delayToActivate = 0.5f;
            step.eventInfoList.last()->eventToUse.addListener(nullptr, [&] { ++fired; });
        }
        // This event fires once more when the action is stopped, even though it has already fired.
        step.eventInfoList.first()->callThisEventIfActionStopped = true;

        offer(action);
        world.run(0.9s);
        EXPECT_EQ(fired, accumulative ? 1 : 3);

        actions->stopAllActions();
        // Long enough for the later events, due at 1.0 and 1.5, to fire if the stop had not
        // cancelled them. The single addition, 1 to 2 or 3 to 4, is the first event's call on
        // stopping.
        world.run(1s);
        EXPECT_EQ(fired, accumulative ? 2 : 4);
    }
}

TEST_F(Actions, ACustomActionInterruptsByCategory)
{
    const auto flinch = addToCatalogue(makeAction("Flinch"));
    // Interrupting is allowed, but limited to actions of the listed categories, so Wave gives way
    // because of its category and not its name.
    flinch->canInterruptOtherActionActive = true;
    flinch->useCategoryToCheckInterrupt = true;
    flinch->actionCategoryListToInterrupt = {"Gestures"};

    actions->activateCustomAction("Wave");
    world.run(0.3s);
    actions->activateCustomAction("Flinch");
    EXPECT_EQ(actions->currentActionName, "Flinch");
    EXPECT_LT(timeUntilFree(), 0.7f);
    // The interrupted gesture must not leave its upper body state set in the animator once the
    // character is free.
    EXPECT_FALSE(actions->mainAnimator->getBool("Action Active Upper Body"));
}

// A blow taken, a step of the whole body that stops the character where he stands and silences his actions' keys, cut
// short by a swing of the arms alone, which stops nothing: once the swing is over, he walks and acts again. The swing
// gave back only what it took itself, and the blow's stop stayed for good.
TEST_F(Actions, AStepCutShortByOneThatStopsLessLeavesTheCharacterFreeAfterIt)
{
    const auto blow = makeAction("Blow");
    stepOf(blow).animationDuration = 2;
    const auto swing = world.spawn<actionSystem>("actions/upper_body");
    // Without this the swing would wait for the blow to end, as offers made during another action
    // do.
    swing->canStopPreviousAction = true;
    // Both lengths are set, so the swing takes half a second whichever of them applies to the
    // current view.
    stepOf(swing).animationDuration = stepOf(swing).actionDurationOnFirstPerson = 0.5f;

    offer(blow);
    world.run(0.3s);
    ASSERT_FALSE(controller->canMove);
    ASSERT_FALSE(controller->playerActionsInputEnabled);
    offer(swing);
    EXPECT_EQ(actions->currentActionName, stepOf(swing).Name);
    EXPECT_TRUE(controller->canMove) << "the swing leaves the legs free";

    ASSERT_TRUE(world.runUntil([&] { return !actions->actionActive; }, 2s));
    EXPECT_TRUE(controller->canMove);
    EXPECT_TRUE(controller->playerActionsInputEnabled);
    EXPECT_TRUE(isFree());
    // Nor does the blow's pose stay over the legs: it held the Actions layer, whose still clip gave the walk no way.
    EXPECT_FALSE(actions->mainAnimator->getBool("Action Active"));
    // Clearing the flag only lets the animator leave the pose; the layer needs time to get back to
    // its empty state.
    world.run(0.5s);
    EXPECT_TRUE(actions->mainAnimator->currentStateInfo(actions->actionsLayerIndex).isName("Empty"));
}

TEST_F(Actions, VariantsComeInTurnAndAStopStartsNone)
{
    const auto entry = addToCatalogue(makeAction("Taunt"));
    entry->useRandomActionSystemList = true;
    // With the order followed, the variants are taken in turn and wrap around: A, B, then A again.
    entry->followActionsOrder = true;
    entry->randomActionSystemList = {makeAction("A"), makeAction("B")};

    for (const char* expected : {"A", "B", "A"}) {
        actions->activateCustomAction("Taunt");
        EXPECT_EQ(actions->currentActionName, expected);
        timeUntilFree();
    }

    actions->activateCustomAction("Taunt");
    // Stopped before any time has run. Nothing may start later from the request, so the character
    // is still free 0.2 seconds on.
    actions->stopCustomAction("Taunt");
    world.run(0.2s);
    EXPECT_TRUE(isFree());
    EXPECT_FALSE(actions->playingAnimation);

    // The entry has no settings by movement mode, so a mode other than the default is refused with
    // a message.
    actions->setCurrentCustomActionCategoryID(3);
    actions->activateCustomAction("Taunt");
    EXPECT_TRUE(world.logged("no custom action category id configured for Taunt"));
}

TEST_F(Actions, TriggersFilterByFacingAndTag)
{
    const auto trigger = world.build<customActionSystemTrigger>(R"(
rotation: [0, 170, 0]
components:
  customActionSystemTrigger: {actionToActivateName: Wave, useMinAngleToActivateAction: true, minAngleToActivateAction: 30}
  activateActionOnCharactersOnScene:
    characterActionInfoList: [{Name: Wave, activateAction: true, ignoreCharacters: true, tagsToIgnore: [Player]}]
)");
    const auto crowd = trigger->getComponent<activateActionOnCharactersOnScene>();
    // The trigger is turned by 170 degrees, beyond the limit of 30, and the crowd trigger ignores
    // the Player tag, so neither call starts anything.
    trigger->activateCustomAction(controller->object());
    crowd->activateActionOnCharacters("Wave");
    EXPECT_FALSE(actions->actionActive);

    // Measured from the opposite direction, the angle is 180 - 170 = 10, which is within 30.
    trigger->checkOppositeAngle = true;
    trigger->activateCustomAction(controller->object());
    EXPECT_TRUE(actions->actionActive);
    timeUntilFree();

    // The tag list is still filled in, but it no longer counts once ignoring is switched off.
    crowd->characterActionInfoList.first()->ignoreCharacters = false;
    crowd->activateActionOnCharacters("Wave");
    EXPECT_TRUE(actions->actionActive);
}

TEST_F(Actions, TheCrowdTriggerKeepsItsEntryForAnUnknownNameAndItsIgnoreListOverridesTheDistance)
{
    const auto crowd = world.build<activateActionOnCharactersOnScene>(R"(
position: [0, 0, 500]
components:
  activateActionOnCharactersOnScene:
    characterActionInfoList:
      - {Name: Wave, activateAction: true, ignoreCharacters: true, useMaxDistance: true, maxDistance: 10000}
      - {Name: Bow}
      - {Name: Bow}
)");
    crowd->playerTransform = crowd->transform();
    const auto wave = crowd->characterActionInfoList.first();
    // With the player on the ignore list, the calls below choose entries without starting Wave on
    // him.
    wave->characterObjectToIgnoreList.add(controller->object());

    // The last entry of a name wins; a name that none has keeps the entry of the call before.
    const std::pair<const char*, int> calls[] = {{"Nothing", 0}, {"Bow", 2}, {"Nothing", 2}, {"Wave", 0}};
    for (const auto& [entryName, index] : calls) {
        crowd->activateActionOnCharacters(entryName);
        EXPECT_EQ(crowd->currentCharacterActionInfoIndex, index) << entryName;
    }

    struct Case {
        const char* what;
        bool ignored;
        float maxDistance;
        bool started;
    };
    // The trigger stands 500 along z, so a distance of 10 leaves the player out and 10000 takes
    // him in. The row that starts the action has to be last, because nothing ends the action
    // between rows.
    const Case cases[] = {
        {"ignored though near", true, 10000, false},
        {"farther than the distance", false, 10, false},
        {"near and not ignored", false, 10000, true},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        wave->characterObjectToIgnoreList.clear();
        if (each.ignored) wave->characterObjectToIgnoreList.add(controller->object());
        wave->maxDistance = each.maxDistance;
        crowd->activateActionOnCharacters("Wave");
        EXPECT_EQ(actions->actionActive, each.started);
    }
}

TEST_F(Actions, TheCheckerPlaysAListedActionFoundAndSaysWhatItSees)
{
    const auto checker = world.build<characterActionSystemChecker>(R"(
components:
  characterActionSystemChecker: {actionsToPlayAutomaticallyList: [Jump], showDebugPrint: true}
)");
    checker->mainPlayerActionSystem = actions;
    checker->checkToPlayActionAutomatically();
    EXPECT_TRUE(world.logged("Is action active False"));
    // No action has been found yet, so the message ends after its trailing space, with no name
    // behind it.
    EXPECT_TRUE(world.logged("checking action detected "));
    EXPECT_FALSE(world.logged("action detected, calling"));

    offer(makeAction("Jump"));
    EXPECT_TRUE(actions->actionActive);
    // Jump is now found and already playing, and the checker reports that state.
    checker->checkToPlayActionAutomatically();
    EXPECT_TRUE(world.logged("Is action active True"));
}

TEST_F(Actions, TheCanPlayTestSaysItsResultAsTrueOrFalse)
{
    actions->showDebugPrint = true;
    const auto far = makeAction("Far");
    far->useMinDistanceToActivateAction = true;
    far->minDistanceToActivateAction = 1;
    // Ten units away against a limit of 1, so the distance test refuses it and gives its reason.
    far->transform()->setPosition(controller->transform()->position() + Vec3(10, 0, 0));
    offer(far);
    EXPECT_TRUE(world.logged("can't play animation for distance"));
    EXPECT_TRUE(world.logged("Result of check if can play animation False"));
    EXPECT_FALSE(actions->actionActive);

    // The far action would otherwise still be found when the near one is offered.
    far->setPlayerActionDeactivate(controller->object());
    offer(makeAction("Near"));
    EXPECT_TRUE(world.logged("Result of check if can play animation True"));
    EXPECT_TRUE(actions->actionActive);
}

}

TEST_F(Actions, OnlyStartingAndStoppingLowerTheNameTheCatalogueIsAskedFor)
{
    const auto jump = makeAction("Jump");
    const auto entry = addToCatalogue(jump);
    const auto mark = world.build("name: Mark")->transform();

    for (const char* name : {"Jump", "JUMP", "jump"}) {
        actions->activateCustomAction(name);
        // The name kept is the one from the catalogue, not the spelling that was asked for.
        EXPECT_EQ(actions->currentCustomActionName, "Jump") << name;
        actions->stopCustomAction(name);
        EXPECT_FALSE(actions->actionActive) << name;
        timeUntilFree();
        // Cleared so that the next spelling has to set it again and cannot pass on the value of
        // the round before.
        actions->currentCustomActionName.clear();
    }

    // Here the name is compared as given, so the capital J finds no entry and neither the
    // transform nor the enabled state changes. The same calls in lower case do reach it.
    actions->setCustomActionTransform("Jump", mark);
    EXPECT_NE(jump->actionTransform, mark);
    actions->disableCustomActionByName("Jump");
    EXPECT_TRUE(entry->stateEnabled);

    actions->setCustomActionTransform("jump", mark);
    EXPECT_EQ(jump->actionTransform, mark);
    actions->disableCustomActionByName("jump");
    EXPECT_FALSE(entry->stateEnabled);
}

TEST_F(Actions, AMovementModesIDPicksTheEntrysActionForItOrRefusesIt)
{
    const auto entry = addToCatalogue(makeAction("Vault"));
    entry->useCustomActionCategoryIDInfoList = true;
    // Modes 1, 2 and 4 each get an action of their own; 3 is left out so that the refusal can be
    // tested.
    for (const int id : {1, 2, 4})
        entry->customActionCategoryIDInfoList.add(share(playerActionSystem::customActionCategoryIDInfo{
            .categoryID = id, .mainActionSystem = makeAction("Vault " + std::to_string(id))}));

    actions->setCurrentCustomActionCategoryID(3);
    actions->activateCustomAction("Vault");
    EXPECT_FALSE(actions->actionActive);
    EXPECT_TRUE(world.logged("custom action category is 3 action not found for Vault"));

    // Mode 4 has its own action, while 0 plays the one registered with the entry itself.
    for (const auto& [id, played] : {std::pair{4, "Vault 4"}, {0, "Vault"}}) {
        actions->setCurrentCustomActionCategoryID(id);
        actions->activateCustomAction("Vault");
        EXPECT_EQ(actions->currentActionName, played) << id;
        timeUntilFree();
    }

    // With this set, mode 3 falls back to the entry's own action and is no longer refused.
    entry->canBeUsedOnAnyCustomActionCategoryID = true;
    actions->setCurrentCustomActionCategoryID(3);
    actions->activateCustomAction("Vault");
    EXPECT_EQ(actions->currentActionName, "Vault");
}

TEST_F(Actions, AnEntrysProbabilityAndAChoiceByCategoryDrawFromAHundred)
{
    constexpr int tries = 400;
    // Runs the same start many times and counts the starts by name; attempts that start nothing
    // are skipped.
    const auto startsOf = [&](const std::function<void()>& start) {
        std::map<std::string, int> starts;
        for (int attempt = 0; attempt < tries; ++attempt) {
            // Reset by hand so that the check after the start speaks for this attempt alone, not
            // for one stopped just before.
            actions->customActionActive = false;
            start();
            if (!actions->customActionActive) continue;
            ++starts[actions->currentCustomActionName];
            actions->stopCustomAction(actions->currentCustomActionName);
        }
        return starts;
    };

    const auto coin = addToCatalogue(makeAction("Coin"));
    coin->useProbabilityToActivateAction = true;
    // A chance is compared with a whole number drawn from a hundred, and an equal draw passes. So
    // 0.5 gives 51 in 100, about 204 of 400, and 0 still gives about 4. The bounds leave room for
    // chance around these values.
    for (const auto& [probability, least, most] : {std::tuple{1.f, tries, tries}, {0.5f, 180, 230}, {0.f, 0, 12}}) {
        coin->probablityToActivateAction = probability;
        // Each bound is checked on its own 400 attempts. Asking the map for a name that never
        // started gives 0, so the lower bound of 0 holds even then.
        EXPECT_GE(startsOf([&] { actions->activateCustomAction("Coin"); })["Coin"], least) << probability;
        EXPECT_LE(startsOf([&] { actions->activateCustomAction("Coin"); })["Coin"], most) << probability;
    }

    for (const char* name : {"First", "Second", "Third"}) addToCatalogue(makeAction(name))->categoryName = "Taunts";
    const auto starts = startsOf([&] { actions->activateCustomActionByCategoryName("Taunts"); });
    // The first stays with 0.51 × 0.51, the last is taken with 0.49.
    EXPECT_NEAR(starts.at("First"), tries * 0.2601, 30);
    // The second replaces the first with 0.49 and then stays with 0.51, which gives 0.2499. The
    // three shares add up to 1, or about 104, 100 and 196 starts of 400, so the later entries are
    // not equally likely.
    EXPECT_NEAR(starts.at("Second"), tries * 0.2499, 30);
    EXPECT_NEAR(starts.at("Third"), tries * 0.49, 35);
}

}
