// Missions saved with the Training Ground's slots, through its pause menu, and loaded after a quit.
#include "character/controller/playerController.h"
#include "missions/log/objectiveLogSystem.h"
#include "missions/mission/objectiveEventSystem.h"
#include "save/records/persistanceMissionInfo.h"
#include "support/PlaySession.h"
#include "support/testing.h"

using namespace Torvane;

namespace {

// Plays missions through a whole session and checks what survives a quit: one test saves halfway,
// restarts, loads and finishes, the other reads the missions file after two completions. The
// fixture holds one PlaySession, and its helpers act on it as a player would, by keys, clicks and
// walking. Restarting and loading bring in a new scene, so objects are looked up again afterwards,
// which is why missions are found by name at each use.
Ref<objectiveEventSystem> mission(std::string_view name)
{
    return findObject(name)->getComponent<objectiveEventSystem>();
}

class SavedMissions : public testing::Test {
protected:
    void SetUp() override { play = std::make_unique<PlaySession>(); }

    /// Quits the game and starts it again on the same data.
    void restart()
    {
        play->world.restart();
        play->world.loadScene("Training Ground");
        play->world.run(0.6s);
        // The scene has just been loaded again, so the player found before it belongs to the scene
        // that is gone.
        play->player = findInScene<playerController>();
    }

    void click(std::string_view widget)
    {
        play->user.click(widget);
        play->world.step(3);
    }

    // Expects the pause menu to be closed, since the same Escape key closes it at the end of
    // saveInSlot.
    void openSlots()
    {
        play->user.press(KeyCode::Escape);
        play->world.step(2);
        click("Game Buttons/Save And Load");
    }

    void saveInSlot(std::string_view slot)
    {
        openSlots();
        click(std::string("Save Menu/Body/Slot List/Viewport/Content/") + std::string(slot));
        click("Save Menu/Footer/Save");
        // Back leaves the slots for the pause menu, and Escape then closes that, so that play goes
        // on and openSlots can be called again.
        click("Save Menu/Footer/Back");
        play->user.press(KeyCode::Escape);
        play->world.step(2);
    }

    void loadSlot(std::string_view slot)
    {
        openSlots();
        click(std::string("Save Menu/Body/Slot List/Viewport/Content/") + std::string(slot));
        click("Save Menu/Footer/Load");
        // The Training Ground is already active when Load is clicked, so without first waiting for
        // the loading screen the wait for that scene below would pass at once.
        ASSERT_TRUE(play->world.runUntil([] { return Scenes::activeName() == "Loading Screen Scene"; }));
        ASSERT_TRUE(play->world.runUntil([] {
            // The status object may not exist in the first frames, so it is tested before its text
            // is read.
            const auto status = findObject("Status");
            return status && status->getComponent<Text>()->text() == "Click anywhere to start.";
        }));
        play->user.press(KeyCode::Space);
        ASSERT_TRUE(play->world.runUntil([] { return Scenes::activeName() == "Training Ground"; }));
        play->world.run(1s);
        play->player = findInScene<playerController>();
    }

    void takeFromMara()
    {
        play->goTo("Mara", {0, 0, 1.4f}, 180);
        play->world.run(0.4s);
        play->user.press(KeyCode::E);
        play->world.run(0.6s);
        click("Mission Offer/Footer/Accept");
        play->world.run(2s);
    }

    void stepOnto(std::string_view place)
    {
        play->goTo(place, {0, 0, 0});
        play->world.run(0.3s);
        // Ends at a spot away from the place, so that the next call enters its own place from
        // outside.
        play->goTo("Missions", {-30, 0, 114});
        play->world.run(0.2s);
    }

    /// The missions of the slots in the file, by slot number.
    List<Shared<persistancePlayerMissionsListBySaveSlotInfo>> missionsFile() const
    {
        List<Shared<persistancePlayerMissionsListBySaveSlotInfo>> slots;
        RecordFile::load(play->world.dataFolder() + "/Save/Missions 3-01.txt", slots);
        return slots;
    }

    std::unique_ptr<PlaySession> play;
};

}

TEST_F(SavedMissions, AMissionSavedHalfwayIsLoadedWhereItWasAndFinishedFromThere)
{
    takeFromMara();
    stepOnto("Missions/Parcel");
    // Index 1 is the second step: the parcel is picked up and has still to be returned.
    ASSERT_EQ(mission("Parcel Run")->currentSubObjectiveIndex, 1);
    saveInSlot("Save Game Slot 2");

    restart();
    // Shows that the restart alone brings nothing back, so the progress seen below comes from the
    // slot.
    EXPECT_FALSE(mission("Parcel Run")->isObjectiveInProcess());
    loadSlot("Save Game Slot 2");

    const auto parcel = mission("Parcel Run");
    EXPECT_TRUE(parcel->isObjectiveInProcess());
    EXPECT_EQ(parcel->currentSubObjectiveIndex, 1);
    EXPECT_EQ(findObject("Objective Info/Description")->getComponent<Text>()->text(), "Bring the parcel back to Mara");
    EXPECT_FALSE(findObject("Missions/Parcel")) << "taken before the save";
    const auto log = play->player->getComponent<objectiveLogSystem>();
    ASSERT_EQ(log->objectiveSlotInfoList.size(), 1);
    // One entry for each step, in agreement with index 1: the first is done, the second is not.
    EXPECT_EQ(log->objectiveSlotInfoList[0]->subObjectiveCompleteList, (List<bool>{true, false}));

    stepOnto("Parcel Return");
    EXPECT_TRUE(parcel->isObjectiveComplete());
}

// Each completion saves into the checkpoint slot, over the save that the one before made there.
TEST_F(SavedMissions, EveryMissionCompletedIsSavedNotOnlyTheFirst)
{
    takeFromMara();
    stepOnto("Missions/Parcel");
    stepOnto("Parcel Return");
    ASSERT_TRUE(mission("Parcel Run")->isObjectiveComplete());

    // Started directly, with no offer to accept.
    mission("Long Way Round")->startObjective();
    for (const char* gate : {"Route/Gate 1", "Route/Gate 2", "Route/Gate 3", "Route/Gate 4"}) stepOnto(gate);
    ASSERT_TRUE(mission("Long Way Round")->isObjectiveComplete());

    const auto slots = missionsFile();
    // Still one slot with one player's list: the second save replaced the first, and both missions
    // stand inside it.
    ASSERT_EQ(slots.size(), 1);
    ASSERT_EQ(slots[0]->playerMissionsList.size(), 1);
    const auto& saved = slots[0]->playerMissionsList[0]->missionsList;
    ASSERT_EQ(saved.size(), 2);
    EXPECT_TRUE(saved[0]->missionComplete);
    EXPECT_EQ(saved[1]->objectiveName, "The long way round");
    EXPECT_TRUE(saved[1]->missionComplete);
}
