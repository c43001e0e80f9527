/*
 * Saves a slider and a toggle for slot 0 and player 1, builds the scene again with other live
 * values, and checks which of them a load replaces. The file outlives the restart between the two
 * and alone carries the saved values across.
 */
#include "save/components/savePlayerOptionsInfo.h"
#include "support/testing.h"
#include "ui/menus/playerOptionsEditorSystem.h"

using namespace Torvane;

namespace {

Ref<savePlayerOptionsInfo> buildOptions(TestWorld& world)
{
    return world.build<savePlayerOptionsInfo>(R"(
        components:
          playerOptionsEditorSystem:
            optionInfoList:
              - {Name: Volume, useScrollBar: false, useSlider: true, currentSliderValue: 0.25}
              - {Name: Subtitles, useScrollBar: false, useToggle: true, currentToggleValue: true}
          savePlayerOptionsInfo: {mainPlayerOptionsEditorSystem: .}
    )");
}

}

TEST(SavedOptions, ALoadTakesOnlyWhatEachOptionStillUses)
{
    TestWorld world;
    const std::string path = world.dataFolder() + "/Options.txt";
    ASSERT_TRUE(buildOptions(world)->saveGame(0, 1, path, false));

    world.restart();
    const auto save = buildOptions(world);
    auto& options = save->mainPlayerOptionsEditorSystem->optionInfoList;
    // Differs from the saved 0.25, so the check below can't pass unless the load sets it.
    options[0]->currentSliderValue = 1;
    options[1]->Name = "Captions";  // Renamed since the save.
    options[1]->currentToggleValue = false;
    options[0]->useToggle = true;  // Now also a toggle, whose saved value is false.
    options[0]->currentToggleValue = true;
    save->loadGame(0, 1, path, false);

    EXPECT_EQ(options[0]->currentSliderValue, 0.25f);
    EXPECT_FALSE(options[0]->currentToggleValue);
    // The file holds true for Subtitles in this place. Staying false shows that options are
    // matched by name, not by position.
    EXPECT_FALSE(options[1]->currentToggleValue);
    EXPECT_TRUE(save->mainPlayerOptionsEditorSystem->isLoadingGame);
}

TEST(SavedOptions, IgnoringThePlayerLetsEveryPlayerReadTheFirstEntry)
{
    struct Case {
        bool ignorePlayer;
        float expected;
    };
    // The entry belongs to player 1 and the load asks for player 2. When the player counts,
    // nothing matches and the slider stays at 1; when ignored, it takes the saved 0.25.
    for (const Case test : {Case{false, 1}, Case{true, 0.25f}}) {
        TestWorld world;
        const std::string path = world.dataFolder() + "/Options.txt";
        ASSERT_TRUE(buildOptions(world)->saveGame(0, 1, path, false));

        world.restart();
        const auto save = buildOptions(world);
        save->ignorePlayerIDOnSaveLoadInfo = test.ignorePlayer;
        save->mainPlayerOptionsEditorSystem->optionInfoList[0]->currentSliderValue = 1;
        save->loadGame(0, 2, path, false);
        EXPECT_EQ(save->mainPlayerOptionsEditorSystem->optionInfoList[0]->currentSliderValue, test.expected);
    }
}
