#include "character/controller/playerController.h"
#include "core/startup/gameManager.h"
#include "save/slots/saveGameSystem.h"
#include "save/stats/playerStatsSystem.h"
#include "support/PlaySession.h"
#include "support/testing.h"

using namespace Torvane;

namespace {

/// The Training Ground, saved and loaded through the pause menu as a player does it.
class SaveSlots : public testing::Test {
protected:
    void click(std::string_view widget)
    {
        play->user.click(widget);
        play->world.step(3);
    }

    void openSlots()
    {
        play->user.press(KeyCode::Escape);
        play->world.step(2);
        click("Game Buttons/Save And Load");
    }

    void saveInSlot(std::string_view slot)
    {
        openSlots();
        click(slot);
        click("Save Menu/Footer/Save");
    }

    void loadSlot(std::string_view slot)
    {
        openSlots();
        click(slot);
        click("Save Menu/Footer/Load");
        const int scenesBefore = loads;
        ASSERT_TRUE(play->world.runUntil([&] { return loads > scenesBefore + 1; }, 20s));
        play->world.run(1s);
        play->player = findInScene<playerController>();
    }

    std::string saveFolder() const { return play->world.dataFolder() + "/Save/"; }
    Ref<saveGameSystem> saves() const { return findInScene<saveGameSystem>(); }

    void SetUp() override
    {
        play = std::make_unique<PlaySession>();
        Scenes::sceneLoaded().addListener(nullptr, [this](int) { ++loads; });
    }

    std::unique_ptr<PlaySession> play;
    int loads = 0;
};

}

TEST_F(SaveSlots, SavingWritesTheIndexThePictureAndTheComponentsFiles)
{
    saveInSlot("Save Game Slot 2");

    EXPECT_TRUE(Files::exists(saveFolder() + "Save State 3-01.txt"));
    EXPECT_TRUE(Files::exists(saveFolder() + "Save State 3-01_1.png"));
    EXPECT_TRUE(Files::exists(saveFolder() + "Stats 3-01.txt"));
    EXPECT_TRUE(Files::exists(saveFolder() + "Skills 3-01.txt"));

    List<Shared<saveStationInfo>> slots;
    ASSERT_TRUE(RecordFile::load(saveFolder() + "Save State 3-01.txt", slots));
    ASSERT_EQ(slots.size(), 1);
    EXPECT_EQ(slots[0]->saveNumber, 1);
    EXPECT_TRUE(slots[0]->showSaveSlot);
    EXPECT_FALSE(slots[0]->isCheckpointSave);
    EXPECT_EQ(findObject("Save Game Slot 2/Number")->getComponent<Text>()->text(), "Save 2");
}
