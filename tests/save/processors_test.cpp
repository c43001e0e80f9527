#include "input/actions/inputManager.h"
#include "inventory/manager/inventoryManager.h"
#include "save/records/saveStationInfo.h"
#include "save/stats/playerStatsSystem.h"
#include "support/PlaySession.h"
#include "support/ProcessorFixtures.h"
#include "support/testing.h"

using namespace Torvane;

namespace {

/// What the game writes into its data folder, but the slot's picture, which the renderer draws.
const std::vector<std::string> keptFiles = {
    "preferences.txt",
    "Input/Input File 3-01.txt",
    "Save/Save State 3-01.txt",
    "Save/Elements On Scene 3-01.txt",
    "Save/Player Inventory 3-01.txt",
    "Save/Player Options 3-01.txt",
    "Save/Player Weapons 3-01.txt",
    "Save/Skills 3-01.txt",
    "Save/Stats 3-01.txt",
    "Save/Travel Stations 3-01.txt",
};
const std::string slotIndex = "Save/Save State 3-01.txt";

constexpr float savedVolume = 0.35f;
constexpr float savedExperience = 80;

/// The slot index as it would be written at another moment: a slot's date is the real one at the save.
std::string undated(const std::string& index)
{
    const std::string scratch = Files::dataFolder() + "/undated.txt";
    List<Shared<saveStationInfo>> slots;
    Files::write(scratch, index);
    if (!RecordFile::load(scratch, slots)) return "";
    for (const auto& slot : slots) slot->saveDate = DateTime();
    RecordFile::save(scratch, slots);
    return *Files::read(scratch);
}

void click(PlaySession& play, std::string_view widget)
{
    play.user.click(widget);
    play.world.step(3);
}

void openSlots(PlaySession& play)
{
    play.user.press(KeyCode::Escape);
    play.world.step(2);
    click(play, "Game Buttons/Save And Load");
}

constexpr std::string_view slot = "Save Menu/Body/Slot List/Viewport/Content/Save Game Slot 2";

/// Jump on J, a quieter game, two orbs taken and a rope carried, saved in the second slot through the pause menu.
void playAndSave(PlaySession& play)
{
    const auto map = findInScene<inputManager>();
    map->multiAxesList.first()->axes.findByName("Jump")->key = KeyCode::J;
    map->saveButtonsInputToSaveFile();
    Preferences::setFloat("volume", savedVolume);
    Preferences::save();

    play.goTo(10, {5, 0, -3});
    play.goTo(10, {6.5f, 0, -1});
    findInScene<inventoryManager>()->inventoryList.add(share(inventoryInfo{.Name = "Rope", .amount = 3}));
    play.goTo(10, {-2, 0, 0}, 30);

    openSlots(play);
    click(play, slot);
    click(play, "Save Menu/Footer/Save");
    click(play, "Save Menu/Footer/Back");
    play.user.press(KeyCode::Escape);
    play.world.step(2);
}

}

TEST(SavedFilesOnEveryProcessor, AreWrittenAlike)
{
    PlaySession play;
    playAndSave(play);

    const auto written = [&](const std::string& name) { return *Files::read(play.world.dataFolder() + "/" + name); };
    if (ProcessorFixtures::making())
        for (const std::string& name : keptFiles) ProcessorFixtures::keep(name, written(name));

    for (const std::string& processor : ProcessorFixtures::processors) {
        for (const std::string& name : keptFiles) {
            const std::string kept = ProcessorFixtures::read(ProcessorFixtures::path(processor, name));
            EXPECT_FALSE(kept.empty()) << name << " of " << processor;
            const bool dated = name == slotIndex;
            EXPECT_EQ(ProcessorFixtures::firstDifference(dated ? undated(written(name)) : written(name),
                                                         dated ? undated(kept) : kept),
                      -1)
                << name << " differs from " << processor << "'s from that byte";
        }
    }
}

TEST(SavedFilesOnEveryProcessor, LoadHere)
{
    for (const std::string& processor : ProcessorFixtures::processors) {
        SCOPED_TRACE(processor);
        PlaySession play;
        for (const std::string& name : keptFiles) {
            const std::string content = ProcessorFixtures::read(ProcessorFixtures::path(processor, name));
            ASSERT_FALSE(content.empty()) << name;
            ASSERT_TRUE(Files::write(play.world.dataFolder() + "/" + name, content)) << name;
        }
        play.world.restart();
        play.world.loadScene("Training Ground");
        play.world.run(0.6s);
        EXPECT_EQ(Preferences::getFloat("volume", 1), savedVolume);
        EXPECT_EQ(findInScene<inputManager>()->multiAxesList.first()->axes.findByName("Jump")->key, KeyCode::J);

        openSlots(play);
        click(play, slot);
        click(play, "Save Menu/Footer/Load");
        ASSERT_TRUE(play.world.runUntil([] { return Scenes::activeName() == "Loading Screen Scene"; }));
        ASSERT_TRUE(play.world.runUntil([] {
            const auto status = findObject("Status");
            return status && status->getComponent<Text>()->text() == "Click anywhere to start.";
        }));
        play.user.press(KeyCode::Space);
        ASSERT_TRUE(play.world.runUntil([] { return Scenes::activeName() == "Training Ground"; }));
        play.world.run(1s);

        const Vec3 lot = findObject("Lot 10")->transform()->inverseTransformPoint(
            findInScene<playerController>()->playerTransform->position());
        EXPECT_TRUE(isNear(lot, {-2, 0, 0}, 0.2f)) << lot.x << " " << lot.y << " " << lot.z;
        EXPECT_EQ(findInScene<playerStatsSystem>()->getStatValue("Experience"), savedExperience);
        const auto rope = findInScene<inventoryManager>()->inventoryListManagerList.findByName("Rope");
        ASSERT_TRUE(rope);
        EXPECT_EQ(rope->amount, 3);
    }
}
