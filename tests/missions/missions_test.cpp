// Missions, their log and their manager, on the Training Ground's player with missions made for each case.
#include "missions/hud/countdownText.h"
#include "missions/log/objectiveLogSystem.h"
#include "missions/log/objectiveMenuIconElement.h"
#include "missions/mission/objectiveEventSystem.h"
#include "missions/stations/objectiveManager.h"
#include "missions/stations/objectiveStationSystem.h"
#include "missions/stations/objectiveStationUISystem.h"
#include "missions/stations/setMissionSubObjectiveStateRemotelySystem.h"
#include "save/components/saveMissionsInfo.h"
#include "save/experience/playerExperienceSystem.h"
#include "support/EventCount.h"
#include "support/PlaySession.h"
#include "support/testing.h"

namespace Torvane {

namespace {

// Joins the googletest fixture to a PlaySession, which supplies the running world and the player.
// A fresh fixture is made for each test, so missions and log slots left by one case do not reach
// the next. Several cases count on that: they expect the log to hold exactly one slot, or address
// it as index 0.
class Missions : public testing::Test, public PlaySession {
protected:
    /// A mission numbered 40 of scene 9 with the given settings, and steps A, B and C unless others are given.
    Ref<objectiveEventSystem> make(std::string_view settings,
                                   std::string_view steps = "[{Name: A}, {Name: B}, {Name: C}]", int missionID = 40)
    {
        // Doubled braces are fmt's escape for a literal brace; the single pairs take the ID, the
        // steps, a separator and the settings. The comma is added when there are settings, so
        // "timerSpeed: 2" becomes "objectiveInfoList: [...], timerSpeed: 2" and an empty string
        // leaves no dangling comma. The object is called "Test Mission" but the mission "Test", a
        // difference that the test of the debug note relies on.
        return world.build<objectiveEventSystem>(
            fmt::format("{{name: Test Mission, components: {{objectiveEventSystem: {{missionID: {}, missionScene: 9, "
                        "generalObjectiveName: Test, objectiveInfoList: {}{}{}}}}}}}",
                        missionID, steps, settings.empty() ? "" : ", ", settings));
    }

    std::string hudText(std::string_view widget) const
    {
        // A widget that is absent and one hidden by itself or by a parent both read as "".
        // Comparing with a non-empty text therefore also proves that the widget is on show.
        const auto found = findObject(widget);
        return found && found->activeInHierarchy() ? found->getComponent<Text>()->text() : "";
    }

    // Base classes are constructed before members, so the player is already there when this
    // initialiser asks for its log.
    Ref<objectiveLogSystem> log = player->getComponent<objectiveLogSystem>();
};

}

// Completing has no guard of its own: told twice, it fires its events twice, while the reward is given once.
TEST_F(Missions, ACompletionToldTwiceFiresItsEventsTwiceButRewardsOnce)
{
    // The counters are attached before the start, so nothing fired by the start or the completions
    // is missed. The closing giveRewardToPlayer asks for the reward outright after two
    // completions, and the count must still be 1.
    const auto mission = make("giveRewardOnObjectiveComplete: true, useEventObjectiveCompleteReward: true");
    world.step();
    EventCount completed(mission->eventWhenObjectiveComplete);
    EventCount rewarded(mission->eventObjectiveCompleteReward);
    mission->startObjective();
    mission->setObjectiveComplete();
    mission->setObjectiveComplete();
    mission->giveRewardToPlayer();
    EXPECT_EQ(completed(), 2);
    EXPECT_EQ(rewarded(), 1);
    EXPECT_TRUE(mission->isObjectiveComplete());
    EXPECT_FALSE(mission->isObjectiveInProcess());
}

TEST_F(Missions, AOneStepMissionReportedBeforeAnyStartStartsQuietlyAndCompletesAtOnce)
{
    // Nothing here calls startObjective: the report of the single step has to start the mission,
    // log it and complete it. showObjectiveName is on, so the missing name text at the end comes
    // from the quiet start and not from a mission that shows no name.
    const auto mission = world.build<objectiveEventSystem>(
        "{components: {objectiveEventSystem: {generalObjectiveName: Quiet, showObjectiveName: true, "
        "addMissionToLogIfMissionStartsAndNotBeingInProcess: true, useEventOnObjectiveStart: true, "
        "objectiveInfoList: [{Name: Only}]}}}");
    world.step();
    EventCount started(mission->eventOnObjectiveStart);
    mission->addSubObjectiveComplete("Only");
    EXPECT_EQ(started(), 1);
    EXPECT_TRUE(mission->isObjectiveComplete());
    EXPECT_EQ(log->objectiveSlotInfoList.size(), 1);
    EXPECT_FALSE(mission->currentObjectiveNameText) << "a quiet start sets up no HUD";
}

TEST_F(Missions, AnOrderedMissionFailsOnAStepOutOfTurnOrOneTakenBack)
{
    // One row is a run: the steps reported in this order, then a step withdrawn (empty for none),
    // then whether the mission should still be in process.
    struct Case {
        std::vector<std::string> done;
        std::string takenBack;
        bool running;
    };
    // C comes while A and B are open, so the order is broken. Withdrawing B after A and B fails
    // the mission as well. A and B in turn leave it waiting for C, and a second report of A is not
    // counted as out of turn.
    for (const Case& c : {Case{{"C"}, "", false}, Case{{"A", "B"}, "B", false}, Case{{"A", "B"}, "", true},
                          Case{{"A", "A"}, "", true}}) {
        const auto mission = make("objectivesFollowsOrder: true");
        world.step();
        mission->startObjective();
        for (const std::string& step : c.done) mission->addSubObjectiveComplete(step);
        if (!c.takenBack.empty()) mission->removeSubObjectiveComplete(c.takenBack);
        EXPECT_EQ(mission->isObjectiveInProcess(), c.running) << c.done.size() << " " << c.takenBack;
        // Failing also wipes the progress: in the row that withdraws B, A was done as well, yet
        // the index returns to 0 and no step keeps its flag.
        if (!c.running) {
            EXPECT_EQ(mission->currentSubObjectiveIndex, 0);
            EXPECT_FALSE(mission->objectiveInfoList.any(
                [](const Shared<objectiveEventSystem::objectiveInfo>& step) { return step->subObjectiveComplete; }));
        }
        // Two rows end with the mission still running. It is cancelled and destroyed, and a frame
        // is run, before the next row builds another mission with the same identity, 40 of scene
        // 9.
        mission->cancelPreviousObjective();
        destroy(mission->object());
        world.step();
    }
}

TEST_F(Missions, ACounterCompletesOnItsTargetAndTheHudCountsIt)
{
    // With a counter, currentSubObjectiveIndex holds the count itself and not a position in the
    // step list, which is why it can reach 3 with one step listed.
    const auto mission = make("useObjectiveCounterInsteadOfList: true, objectiveCounterToComplete: 3, "
                              "showObjectiveDescription: true, generalObjectiveDescription: Count, "
                              "showAmountOfSubObjectivesComplete: true",
                              "[{Name: Counter}]");
    world.step();
    mission->startObjective();
    // Taking one away at 0 leaves 0. Had the count gone to -1, the increase that follows would
    // bring it to 0 and the HUD would read "Count (0/3)" instead of "Count (1/3)".
    mission->decreaseObjectiveCounter();
    mission->increaseObjectiveCounter();
    EXPECT_EQ(hudText("Objective Info/Description"), "Count (1/3)");
    // The second of three must not complete the mission; the check between the two increases pins
    // completion to the exact target.
    mission->increaseObjectiveCounter();
    EXPECT_FALSE(mission->isObjectiveComplete());
    mission->increaseObjectiveCounter();
    EXPECT_TRUE(mission->isObjectiveComplete());
    EXPECT_EQ(mission->currentSubObjectiveIndex, 3);
}

TEST_F(Missions, TheTimerCountsGameTimeAtItsSpeedAndTheMissionFailsWhenItRunsOut)
{
    // The limit is 1 minute 30 seconds, 90 in all. The speed divides the time it lasts: 90 / 1 =
    // 90 seconds of game time, 90 / 2 = 45.
    struct Case {
        float speed;
        float failsAfter;
        std::string firstFrame;
    };
    for (const Case& c : {Case{1, 90, "01:29"}, Case{2, 45, "01:29"}}) {
        const auto mission = make(fmt::format("useTimeLimit: true, timerSpeed: {}, minutesToComplete: 1, "
                                              "secondsToComplete: 30",
                                              c.speed));
        world.step();
        mission->startObjective();
        world.step();
        // One frame has already taken a little off the 90 seconds, and the display drops
        // fractions, so it shows 01:29 at either speed.
        EXPECT_EQ(hudText("Messages/Timer Text"), c.firstFrame);
        // The failure is caught in a one-second window around the expected moment. At speed 2 the
        // mission must still run after about 44.5 seconds, with 89 counted off, and be over about
        // a second later, with 91 counted off.
        world.run(TestWorld::Seconds(c.failsAfter - 0.5f));
        EXPECT_TRUE(mission->isObjectiveInProcess()) << c.speed;
        world.run(1s);
        EXPECT_FALSE(mission->isObjectiveInProcess()) << c.speed;
        destroy(mission->object());
        world.step();
    }
}

TEST_F(Missions, ATimedMissionWithoutATimerOnTheHudStillRunsOutAndAStepAddsItsExtraTime)
{
    // No panel goes by the name None, so the mission gets no timer text; the countdown must not
    // depend on having one.
    const auto mission = make("useTimeLimit: true, timerSpeed: 1, secondsToComplete: 10, timerTextPanelName: None",
                              "[{Name: A, giveExtraTime: true, extraTime: 10}, {Name: B}]");
    world.step();
    mission->startObjective();
    EXPECT_FALSE(mission->screenTimerText);
    mission->addSubObjectiveComplete("A");
    // Step A adds its 10 seconds to the 10 of the limit. Still running after 19 seconds proves
    // that the extra time really counts, since the limit alone would have ended the mission at 10;
    // at 20.5 it is over.
    EXPECT_NEAR(mission->totalSecondsTimer, 20, 0.1f);
    world.run(19s);
    EXPECT_TRUE(mission->isObjectiveInProcess());
    world.run(1.5s);
    EXPECT_FALSE(mission->isObjectiveInProcess());
}

TEST_F(Missions, TheTimerShowsMinutesAndSecondsWithTwoDigitsEach)
{
    // 2 minutes and 5.7 seconds are 125.7 seconds, shown as 02:05: the fraction is cut off, not
    // rounded up to 06. Speed 0 keeps the value exact, so the text does not depend on the length
    // of a frame.
    const auto mission = make("useTimeLimit: true, timerSpeed: 0, minutesToComplete: 2, secondsToComplete: 5.7");
    world.step();
    mission->startObjective();
    world.step();
    EXPECT_EQ(hudText("Messages/Timer Text"), "02:05");
    world.run(3s);
    EXPECT_TRUE(mission->isObjectiveInProcess()) << "a speed of 0 stands the clock still";
}

// The last frame of a countdown can leave it just below 0; its minutes keep their two digits after the sign, as the
// seconds do.
TEST(MissionTimer, WritesAtLeastTwoDigitsAfterTheSign)
{
    struct Case {
        float seconds;
        std::string_view text;
    };
    // Minutes have no upper bound and do not roll into hours: 6000 / 60 gives 100:00. Below zero
    // the minutes round down and the seconds stay between 0 and 59: -61 / 60 goes down to -2,
    // leaving -61 + 120 = 59, and -0.02 goes down to -1, leaving 59.98, cut to 59.
    for (const Case& c : {Case{125.7f, "02:05"}, Case{3600, "60:00"}, Case{75.4f, "01:15"}, Case{5, "00:05"},
                          Case{6000, "100:00"}, Case{-0.02f, "-01:59"}, Case{-61, "-02:59"}})
        EXPECT_EQ(countdownText(c.seconds), c.text) << c.seconds;
}

TEST_F(Missions, AReportForACompleteMissionNamesTheMissionInItsNote)
{
    // The notes are wanted here, so showDebugPrint is on. The mission is completed without being
    // started, which is enough to make the report of step A come too late.
    const auto mission = make("showDebugPrint: true");
    world.step();
    mission->setObjectiveComplete();
    mission->addSubObjectiveComplete("A");
    EXPECT_TRUE(world.logged("mission already complete, avoiding to set sub objective complete Test"));
    // The object's name begins with the mission's name, so this second check rules out a note that
    // goes on to "Test Mission".
    EXPECT_FALSE(world.logged("sub objective complete Test Mission")) << "the mission's name, not its object's";
}

// A save from another scene leaves a slot without its mission; the mission, met again, takes the slot with its own
// step flags, not the old ones and its own after them.
TEST_F(Missions, ASlotTakenUpAgainHoldsTheMissionsStepsOnly)
{
    // A slot with a null mission stands for the one a save leaves behind. Its ID and scene are
    // then set to those that make() gives, as this pair is what ties the mission to the slot.
    log->addObjective("Test", "", "", "", "", nullptr, true);
    const auto& slot = log->objectiveSlotInfoList.last();
    slot->missionID = 40;
    slot->missionScene = 9;
    // The old flags differ from those of a fresh mission, so a wrong result can be told apart:
    // keeping them would give true, true, false, and appending to them would give six flags
    // instead of three.
    log->updateSubObjectiveCompleteListSlotInfo(0, List<bool>{true, true, false});

    const auto mission = make("");
    world.step();
    mission->startObjective();
    // A size of 1 means that the mission was matched to the old slot; without a match it would
    // have added a second one. The test stops here if so, as the checks below are about that slot.
    ASSERT_EQ(log->objectiveSlotInfoList.size(), 1);
    EXPECT_EQ(slot->objectiveEventManager, mission);
    EXPECT_EQ(slot->subObjectiveCompleteList, (List<bool>{false, false, false}));
}

TEST_F(Missions, AFinishedSlotFromAnotherSceneKeepsItsMissionOutOfTheLog)
{
    // The set-up is that of a slot taken up again, except that the slot is marked complete. That
    // alone changes the outcome: the start neither attaches the mission to the slot nor adds
    // another for it.
    log->addObjective("Test", "", "", "", "", nullptr, true);
    log->objectiveSlotInfoList[0]->missionID = 40;
    log->objectiveSlotInfoList[0]->missionScene = 9;
    log->updateObjectiveCompleteSlotInfo(0);
    const auto mission = make("");
    world.step();
    mission->startObjective();
    EXPECT_EQ(log->objectiveSlotInfoList.size(), 1);
    EXPECT_FALSE(log->objectiveSlotInfoList[0]->objectiveEventManager);
}

TEST_F(Missions, ASlotIndexTheLogDoesNotHaveChangesNothingAndSaysNothing)
{
    // The one slot has index 0, so 3 lies past the end and -1 before the start. The messages are
    // cleared after the slot is added, so that a line from adding it cannot be taken for a
    // complaint about the index.
    log->addObjective("Test", "", "", "", "", nullptr, true);
    world.forgetLog();
    log->updateObjectiveCompleteSlotInfo(3);
    log->updateSubObjectiveCompleteListSlotInfo(-1, List<bool>{true});
    EXPECT_FALSE(log->objectiveSlotInfoList[0]->missionComplete);
    EXPECT_TRUE(log->objectiveSlotInfoList[0]->subObjectiveCompleteList.empty());
    EXPECT_FALSE(world.logged("mission log"));
}

TEST_F(Missions, TheMissionsSaveTellsWhatItWritesAndWhatItReads)
{
    // The slot is complete and not in process, which gives the two flags expected among the saved
    // lines below. The log must also be marked for saving.
    log->addObjective("Test", "", "", "", "", nullptr, true);
    log->objectiveSlotInfoList.last()->missionComplete = true;
    log->saveCurrentPlayerMissionsToSaveFile = true;
    const auto save = world.build<saveMissionsInfo>("{components: {saveMissionsInfo: {}}}");
    save->mainObjectiveLogSystem = log;
    const std::string path = world.dataFolder() + "/Missions Told.txt";
    const int missions = log->objectiveSlotInfoList.size();

    world.forgetLog();
    // Loading reads the same path, so there is no point in going on if the save fails. The 2 and
    // the 1 come back in the messages as the save number and the player ID.
    ASSERT_TRUE(save->saveGame(2, 1, path, true));
    for (const std::string& line :
         {fmt::format("Number of missions: {}", missions), std::string("Current Save Number 2"),
          std::string("Save Located False"), std::string("Player Located False"), std::string("Player ID 1"),
          std::string("Mission Complete True"), std::string("Mission In Process False")})
        EXPECT_TRUE(world.logged(line)) << line;

    // Saving and loading both write the number of missions. Without clearing the messages here,
    // the line from the save would satisfy the check on the load.
    world.forgetLog();
    save->loadGame(2, 1, path, true);
    EXPECT_TRUE(world.logged("Missions Loaded in Save Number 2"));
    EXPECT_TRUE(world.logged(fmt::format("Number of missions: {}", missions)));
}

TEST_F(Missions, TheManagerFindsAMissionByItsIdentityAndARemoteReportOfAnySceneReachesTheFirst)
{
    const auto manager = findInScene<objectiveManager>();
    // The look-up takes the mission's ID first and its scene second, and both must match: ID 1
    // exists in scene 3, but the same ID in scene 4 finds nothing.
    ASSERT_EQ(manager->getObjectiveEventSystem(1, 3),
              findObject("Long Way Round")->getComponent<objectiveEventSystem>());
    EXPECT_FALSE(manager->getObjectiveEventSystem(1, 4));

    // This manager is given no stations and has to gather them itself. The mission built next sets
    // no ID and is found as number 0 of scene 9.
    const auto other = world.build<objectiveManager>("{components: {objectiveManager: {}}}");
    const auto mission = world.build<objectiveEventSystem>(
        "{components: {objectiveStationSystem: {objectiveInfoList: [{Name: Test, mainObjectiveEventSystem: Test}]}}, "
        "children: {Test: {components: {objectiveEventSystem: {missionScene: 9, objectiveInfoList: [{Name: A}, "
        "{Name: B}]}}}}}");
    world.step();
    EXPECT_EQ(other->getObjectiveEventSystem(0, 9), mission) << "an empty list is filled from the scene";

    // The parcel's mission, the first numbered 0 in the stations' order, is waiting and takes no report.
    other->addSubObjectiveCompleteRemotely("Parcel", -1, 0);
    EXPECT_FALSE(
        findObject("Parcel Run")->getComponent<objectiveEventSystem>()->objectiveInfoList[0]->subObjectiveComplete);
    // Naming scene 9 passes over the parcel's mission, which shares ID 0, and reaches this one. It
    // is started first, as a waiting mission would ignore the report.
    mission->startObjective();
    other->addSubObjectiveCompleteRemotely("A", 9, 0);
    EXPECT_TRUE(mission->objectiveInfoList[0]->subObjectiveComplete);
}

TEST_F(Missions, AStationTellsWhetherMissionsRemainAndACharacterStopsAtItsLast)
{
    const auto mara = findObject("Mara")->getComponent<objectiveStationSystem>();
    EventCount available(mara->eventOnMissionAvailables);
    EventCount allDone(mara->eventOnAllMissionsComplete);
    // With both missions still open, the station announces that some are available.
    mara->checkMissionsState();
    EXPECT_EQ(available(), 1);
    // Both of Mara's missions are completed and rewarded, so the next check of the state finds
    // none left.
    for (const char* name : {"Parcel Run", "Long Way Round"}) {
        const auto mission = findObject(name)->getComponent<objectiveEventSystem>();
        mission->setObjectiveComplete();
        mission->giveRewardToPlayer();
    }
    mara->checkMissionsState();
    EXPECT_EQ(allDone(), 1);

    // The station has two missions, so 1 is the last index; increasing it stays at 1 and neither
    // wraps to 0 nor runs past the list.
    mara->setCurrentCharacterObjectiveIndex(1);
    mara->increaseCurrentCharacterObjectiveIndex();
    EXPECT_EQ(mara->getCurrentCharacterObjectiveIndex(), 1);
}

TEST_F(Missions, TheNumberingToolsWorkInABakeAndChangeNothingWhileTheGameRuns)
{
    // The mission starts as 40 of scene 9 and the bake calls renumber it to 12 of scene 5 while it
    // is being built. All the numbers differ, so a bake call that did nothing would show as 40 or
    // 9.
    const auto mission = world.build<objectiveEventSystem>(
        "{components: {objectiveEventSystem: {missionID: 40, missionScene: 9}}, "
        "bake: [{objectiveEventSystem.assignIDToMission: 12}, {objectiveEventSystem.assignMissionScene: 5}]}");
    world.step();
    EXPECT_EQ(mission->missionID, 12);
    EXPECT_EQ(mission->missionScene, 5);

    // The same two calls on a running world are ignored, so the identity by which the log and the
    // managers know a mission cannot shift during play.
    mission->assignIDToMission(30);
    mission->assignMissionScene(2);
    EXPECT_EQ(mission->missionID, 12);
    EXPECT_EQ(mission->missionScene, 5);
}

// A relay reports progress by identity through the scene's manager: a named step (its own or the caller's), or one
// more on a counter; switched off, it reports nothing.
TEST_F(Missions, ARelayReportsAStepOrACountByIdentityOnlyWhileItIsOn)
{
    const auto missions = world.build(R"(
        components:
          objectiveStationSystem:
            objectiveInfoList: [{Name: Steps, mainObjectiveEventSystem: Steps}, {Name: Count, mainObjectiveEventSystem: Count}]
        children:
          Steps: {components: {objectiveEventSystem: {missionID: 40, missionScene: 2, objectiveInfoList: [{Name: A}, {Name: B}, {Name: C}]}}}
          Count: {components: {objectiveEventSystem: {missionID: 41, missionScene: 2, useObjectiveCounterInsteadOfList: true, objectiveCounterToComplete: 3, objectiveInfoList: [{Name: Count}]}}}
    )");
    // The relay reports through the scene's own manager, which knows just the stations in its
    // list, so the new station has to be added before any report can arrive.
    findInScene<objectiveManager>()->objectiveStationSystemList.add(missions->getComponent<objectiveStationSystem>());
    const auto relay = world.add<setMissionSubObjectiveStateRemotelySystem>("Relay");
    relay->missionID = 40;
    relay->subObjectiveName = "A";
    world.step();
    const auto steps = missions->transform()->find("Steps")->getComponent<objectiveEventSystem>();
    const auto count = missions->transform()->find("Count")->getComponent<objectiveEventSystem>();
    steps->startObjective();
    count->startObjective();

    // The call without an argument uses the relay's own step, A; the other uses the name passed,
    // C. B staying open shows that a report touches nothing but its named step, and C being
    // accepted shows that this mission asks for no order.
    relay->addSubObjectiveCompleteRemotely();
    relay->addSubObjectiveCompleteRemotely("C");
    EXPECT_TRUE(steps->objectiveInfoList[0]->subObjectiveComplete);
    EXPECT_FALSE(steps->objectiveInfoList[1]->subObjectiveComplete);
    EXPECT_TRUE(steps->objectiveInfoList[2]->subObjectiveComplete);

    // B is still open, so a report that slipped through a switched-off relay would show.
    relay->setMissionInfoEnabledState(false);
    relay->addSubObjectiveCompleteRemotely("B");
    EXPECT_FALSE(steps->objectiveInfoList[1]->subObjectiveComplete);

    relay->setMissionInfoEnabledState(true);
    // The relay is pointed at the counter mission. With the counter flag set, the call without an
    // argument adds one to the count, though the relay still holds the step name A.
    relay->setMissionID(41);
    relay->useObjectiveCounterInsteadOfList = true;
    relay->addSubObjectiveCompleteRemotely();
    EXPECT_EQ(count->currentSubObjectiveIndex, 1);
    // Steps A and C were done before the relay was turned to the other mission, hence 2.
    EXPECT_EQ(steps->currentSubObjectiveIndex, 2) << "the other mission keeps its count";
}

}

namespace Torvane {

namespace {

/// A station of three missions, Alpha, Beta and Gamma, and a station panel with a board, a character panel and the
/// two pop-ups, for a player at level 1 whose log checks the missions' levels.
class StationPanel : public testing::Test {
protected:
    StationPanel()
    {
        // The template and its icons start switched off, so an icon seen active in a slot was
        // switched on by the panel. The template is assigned before the first frame runs.
        panel->objectiveSlotTemplate = world.build(R"(
            name: Slot
            active: false
            components:
              objectiveMenuIconElement: {objectiveNameText: Name:Text, objectiveLocationText: Place:Text,
                objectiveMinLevelText: Level:Text, currentObjectiveIcon: Current, objectiveCompletePanel: Complete,
                selectedObjectiveIcon: Selected, objectiveCompleteText: Done, objectiveAcceptedText: Accepted,
                getRewardsText: Reward}
            children:
              Name: {components: {Text: {}}}
              Place: {components: {Text: {}}}
              Level: {active: false, components: {Text: {}}}
              Current: {active: false}
              Complete: {active: false}
              Selected: {active: false}
              Done: {active: false}
              Accepted: {active: false}
              Reward: {active: false}
        )");
        world.step();
    }

    // Finds a mission by the name of its child object under the station: Alpha, Beta or Gamma. The
    // tests use it to set a mission's state directly, without playing it through.
    Ref<objectiveEventSystem> mission(std::string_view name) const
    {
        return station->transform()->find(name)->getComponent<objectiveEventSystem>();
    }

    void open()
    {
        // The station has to be set before the menu opens, since opening is what builds the list
        // from that station's missions.
        panel->setCurrentObjectiveStationSystem(station);
        panel->openOrCloseObjectiveStationMenu(true);
    }

    // Members are initialised in the order they are declared, and the panel and the station are
    // both built by the world, so it has to come first. It is also destroyed last.
    TestWorld world;
    // The log and the experience system sit on the panel's own object. Board, Character and
    // Complete start inactive, so finding one of them active means that the panel opened it.
    Ref<objectiveStationUISystem> panel = world.build<objectiveStationUISystem>(R"(
        name: Panel
        components:
          objectiveLogSystem: {checkMinLevelOnMissions: true}
          playerExperienceSystem: {}
          objectiveStationUISystem: {mainObjectiveLogSystem: .:objectiveLogSystem,
            mainPlayerExperienceSystem: .:playerExperienceSystem, objectiveListContent: Board/List,
            objectiveStationMenu: Board, characterObjectivePanelObject: Character,
            characterObjectiveNameText: Character/Name:Text, characterAcceptMissionButton: Character/Accept,
            chracterGetMissionRewardButton: Character/Reward, missionCompletePanel: Complete,
            missionCompleteNameText: Complete/Name:Text}
        children:
          Board: {active: false, children: {List: {}}}
          Character: {active: false, children: {Name: {components: {Text: {}}}, Accept: {}, Reward: {}}}
          Complete: {active: false, children: {Name: {components: {Text: {}}}}}
    )");
    // Gamma alone asks for a level, 4 against the player's 1, so it is the one mission affected by
    // the panel's setting for higher levels. The station names its entries A, B and C, while the
    // tests go by the names of the child objects.
    Ref<objectiveStationSystem> station = world.build<objectiveStationSystem>(R"(
        name: Station
        components:
          objectiveStationSystem:
            objectiveInfoList: [{Name: A, mainObjectiveEventSystem: Alpha}, {Name: B, mainObjectiveEventSystem: Beta},
                                {Name: C, mainObjectiveEventSystem: Gamma}]
        children:
          Alpha: {components: {objectiveEventSystem: {missionID: 1, generalObjectiveName: Alpha, objectiveInfoList: [{Name: A}]}}}
          Beta: {components: {objectiveEventSystem: {missionID: 2, generalObjectiveName: Beta, objectiveInfoList: [{Name: A}]}}}
          Gamma: {components: {objectiveEventSystem: {missionID: 3, generalObjectiveName: Gamma, useMinPlayerLevel: true,
                                                      minPlayerLevel: 4, objectiveInfoList: [{Name: A}]}}}
    )");
};

}

// The opening selects the board's first slot without collecting the reward that waits there; pressing the slot
// collects it once, with the mission-complete pop-up. A mission above the player's level is listed with its level
// while the panel shows such missions, and left out when it does not.
TEST_F(StationPanel, TheBoardsOpeningLeavesAWaitingRewardForThePressAndListsMissionsAboveTheLevel)
{
    // Setting the field instead of calling setObjectiveComplete leaves the mission done with its
    // reward still unclaimed.
    mission("Alpha")->objectiveComplete = true;
    open();
    ASSERT_EQ(panel->objectiveSlotInfoList.size(), 3);
    const auto first = panel->objectiveSlotInfoList[0];
    EXPECT_EQ(panel->currentObjectiveSlot, first);
    EXPECT_FALSE(mission("Alpha")->isRewardsObtained());
    EXPECT_FALSE(panel->missionCompletePanel->activeSelf());
    EXPECT_TRUE(first->objectiveMenuIconElementManager->getRewardsText->activeSelf());

    // A press is reported by the slot's scene object, and the panel finds the slot and its mission
    // from it.
    panel->checkPressedMission(first->objectiveSlotObject);
    EXPECT_TRUE(mission("Alpha")->isRewardsObtained());
    EXPECT_TRUE(panel->missionCompletePanel->activeSelf());
    EXPECT_EQ(panel->missionCompleteNameText->text(), "Alpha");
    EXPECT_FALSE(first->objectiveMenuIconElementManager->getRewardsText->activeSelf());

    // Slots follow the station's order, so index 2 is Gamma. Beta, at index 1, asks for no level,
    // and its level text must stay hidden.
    const Ref<Text> level = panel->objectiveSlotInfoList[2]->objectiveMenuIconElementManager->objectiveMinLevelText;
    EXPECT_TRUE(level->object()->activeSelf());
    EXPECT_EQ(level->text(), "Level: 4");
    EXPECT_FALSE(panel->objectiveSlotInfoList[1]
                     ->objectiveMenuIconElementManager->objectiveMinLevelText->object()
                     ->activeSelf());

    // The list is built on opening, so the changed setting needs a close and a new opening to take
    // effect. The count of 2 also proves that the old slots were dropped: kept, they would make 3
    // + 2 = 5.
    panel->openOrCloseObjectiveStationMenu(false);
    panel->showMissionsWithHigherLevel = false;
    open();
    EXPECT_EQ(panel->objectiveSlotInfoList.size(), 2);
}

// A board slot is made unrotated, whatever the template's turn, at the list's origin and its own size.
TEST_F(StationPanel, ABoardSlotIsMadeUnrotatedAtTheListsOrigin)
{
    // The template is turned by 30 degrees and doubled in size, so a slot that inherited either
    // would fail the checks below.
    panel->objectiveSlotTemplate->transform()->setRotation(Quat::euler(0, 0, 30));
    panel->objectiveSlotTemplate->transform()->setLocalScale(Vec3(2, 2, 2));
    open();
    ASSERT_EQ(panel->objectiveSlotInfoList.size(), 3);
    const auto slot = panel->objectiveSlotInfoList[0]->objectiveSlotObject->transform();
    EXPECT_EQ(slot->parent(), panel->objectiveListContent);
    EXPECT_LT(Quat::angle(slot->rotation(), Quat::identity), 0.01f);
    EXPECT_LT(Vec3::distance(slot->localPosition(), Vec3::zero), 1e-5f);
    EXPECT_LT(Vec3::distance(slot->localScale(), Vec3::one), 1e-5f);
}

// A character offers the mission at the station's index: nothing, with a warning, past the end of the list; "NO
// MISSIONS AVAILABLE" once that mission is done and rewarded.
TEST_F(StationPanel, ACharacterOffersTheMissionAtItsIndexOrSaysNoneRemain)
{
    station->useCharacterObjectivePanel = true;
    // Three missions give the indices 0 to 2, so 3 is the first one past the end.
    station->currentCharacterObjectiveIndex = 3;
    open();
    EXPECT_TRUE(world.logged("WARNING: index of the mission station is not correct, make sure the index of the current "
                             "mission index on the station system is managed properly"));
    panel->openOrCloseObjectiveStationMenu(false);

    station->currentCharacterObjectiveIndex = 0;
    open();
    EXPECT_EQ(panel->characterObjectiveNameText->text(), "Alpha");
    EXPECT_TRUE(panel->characterAcceptMissionButton->activeSelf());
    panel->openOrCloseObjectiveStationMenu(false);

    // The index stays at 0, so Alpha is judged again, now done and rewarded. Beta and Gamma are
    // still open, yet the panel says that none are available: the text speaks of the mission at
    // the index and not of the whole station.
    mission("Alpha")->objectiveComplete = true;
    mission("Alpha")->rewardsObtained = true;
    open();
    EXPECT_EQ(panel->characterObjectiveNameText->text(), "NO MISSIONS AVAILABLE");
    EXPECT_FALSE(panel->characterAcceptMissionButton->activeSelf());
    EXPECT_FALSE(panel->chracterGetMissionRewardButton->activeSelf());
}

}
