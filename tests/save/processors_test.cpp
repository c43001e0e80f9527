/*
 * Checks that saved files come out the same byte for byte on every listed processor, and that
 * files made on each of them load here. The fixtures hold two sets: small known records, bindings
 * and preferences, and the files of a whole game that was played and saved. In a making run the
 * tests first keep the files just written as fixtures, then compare or load as usual. The same
 * helpers supply the values written and those expected, so a change to one calls for fixtures made
 * anew on each processor.
 */
#include "input/actions/inputManager.h"
#include "inventory/manager/inventoryManager.h"
#include "save/records/saveStationInfo.h"
#include "save/stats/playerStatsSystem.h"
#include "support/PlaySession.h"
#include "support/ProcessorFixtures.h"
#include "support/testing.h"

using namespace Torvane;

namespace {

using Slots = List<Shared<saveStationInfo>>;
using Bindings = List<Shared<inputManager::multiAxes>>;

/// Figures whose bits a careless writer would change: a fraction, a negative zero, the smallest float, and text
/// beyond ASCII, whose bytes are negative as a signed char.
Slots someSlots()
{
    // -0.0f equals 0.0f in a comparison, and denorm_min becomes zero where such floats are
    // flushed, so the loading test looks at their bits. The second slot has empty text and leaves
    // most members at their defaults.
    return {
        share(saveStationInfo{.chapterNumberAndName = "Campo de práctica",
                              .saveStationPositionX = 0.1f,
                              .saveStationPositionY = -0.0f,
                              .saveStationPositionZ = std::numeric_limits<float>::denorm_min(),
                              .saveStationRotationY = -179.99f,
                              .saveStationScene = -3,
                              .saveNumber = 2,
                              .playTime = 1e30f,
                              .saveDate = DateTime::of(2026, 12, 30, 18, 5, 9),
                              .showSaveSlot = true}),
        share(saveStationInfo{.chapterNumberAndName = "", .saveNumber = 7, .isCheckpointSave = true}),
    };
}

// The second action has no key and the button number -1, so a negative enum value goes through the
// file too.
Bindings someBindings()
{
    const auto action = [](std::string name, KeyCode key, inputManager::joystickButtons button) {
        return share(inputManager::Axes{
            .Name = name, .keyButton = std::string(keyCodeName(key)), .joystickButton = button, .key = key});
    };
    return {share(inputManager::multiAxes{
        .axesName = "Movimiento",
        .axes = {action("Saltar ñ", KeyCode::J, inputManager::joystickButtons::A),
                 action("Agacharse", KeyCode::None, static_cast<inputManager::joystickButtons>(-1))},
    })};
}

constexpr std::string_view slotsFile = "slots.bin";
constexpr std::string_view bindingsFile = "bindings.bin";
// This name is not free to choose: Preferences::save writes it in the data folder, where the tests
// look for it.
constexpr std::string_view preferencesFile = "preferences.txt";

void setSomePreferences()
{
    Preferences::setFloat("volume", 0.35f);
    Preferences::setInt("LevelUnlock", -12);
    Preferences::setString("Language", "Español");
}

// The fallbacks passed here (1, 0 and empty text) differ from the stored values, so a missing key
// fails the check.
void expectSomePreferences()
{
    EXPECT_EQ(Preferences::getFloat("volume", 1), 0.35f);
    EXPECT_EQ(Preferences::getInt("LevelUnlock", 0), -12);
    EXPECT_EQ(Preferences::getString("Language", ""), "Español");
}

std::string fixture(const std::string& processor, std::string_view name)
{
    return ProcessorFixtures::read(ProcessorFixtures::path(processor, std::string(name)));
}

}

TEST(SavedFilesOnEveryProcessor, AreWrittenAlike)
{
    TestWorld world;
    const std::string folder = world.dataFolder() + "/";
    ASSERT_TRUE(RecordFile::save(folder + std::string(slotsFile), someSlots()));
    ASSERT_TRUE(RecordFile::save(folder + std::string(bindingsFile), someBindings()));
    setSomePreferences();
    ASSERT_TRUE(Preferences::save());

    for (const std::string_view name : {slotsFile, bindingsFile, preferencesFile}) {
        const std::string written = *Files::read(folder + std::string(name));
        // Keeping comes before comparing, so a run that makes fixtures already has its new ones in
        // place when the loop reads them.
        if (ProcessorFixtures::making()) ProcessorFixtures::keep(std::string(name), written);
        for (const std::string& processor : ProcessorFixtures::processors) {
            // firstDifference gives -1 for equal content, otherwise the place of the first
            // differing byte, which the message refers to.
            EXPECT_EQ(ProcessorFixtures::firstDifference(written, fixture(processor, name)), -1)
                << name << " differs from " << processor << "'s from that byte";
        }
    }
}

TEST(SavedFilesOnEveryProcessor, LoadHere)
{
    for (const std::string& processor : ProcessorFixtures::processors) {
        SCOPED_TRACE(processor);
        TestWorld world;
        const std::string folder = world.dataFolder() + "/";
        for (const std::string_view name : {slotsFile, bindingsFile, preferencesFile})
            ASSERT_TRUE(Files::write(folder + std::string(name), fixture(processor, name))) << name;

        Slots slots;
        ASSERT_TRUE(RecordFile::load(folder + std::string(slotsFile), slots));
        const Slots expected = someSlots();
        ASSERT_EQ(slots.size(), expected.size());
        for (size_t index = 0; index < slots.size(); ++index) {
            const saveStationInfo& slot = *slots[index];
            const saveStationInfo& wanted = *expected[index];
            EXPECT_EQ(slot.chapterNumberAndName, wanted.chapterNumberAndName);
            // Bits are compared because == would accept 0.0f for the saved -0.0f. The rotation and
            // play time are not zero, so plain equality is enough for them.
            EXPECT_EQ(std::bit_cast<uint32_t>(slot.saveStationPositionX),
                      std::bit_cast<uint32_t>(wanted.saveStationPositionX));
            EXPECT_EQ(std::bit_cast<uint32_t>(slot.saveStationPositionY),
                      std::bit_cast<uint32_t>(wanted.saveStationPositionY));
            EXPECT_EQ(std::bit_cast<uint32_t>(slot.saveStationPositionZ),
                      std::bit_cast<uint32_t>(wanted.saveStationPositionZ));
            EXPECT_EQ(slot.saveStationRotationY, wanted.saveStationRotationY);
            EXPECT_EQ(slot.saveStationScene, wanted.saveStationScene);
            EXPECT_EQ(slot.saveNumber, wanted.saveNumber);
            EXPECT_EQ(slot.playTime, wanted.playTime);
            EXPECT_EQ(slot.saveDate, wanted.saveDate);
            EXPECT_EQ(slot.showSaveSlot, wanted.showSaveSlot);
            EXPECT_EQ(slot.isCheckpointSave, wanted.isCheckpointSave);
        }

        Bindings bindings;
        ASSERT_TRUE(RecordFile::load(folder + std::string(bindingsFile), bindings));
        ASSERT_EQ(bindings.size(), 1);
        EXPECT_EQ(bindings[0]->axesName, "Movimiento");
        ASSERT_EQ(bindings[0]->axes.size(), 2);
        EXPECT_EQ(bindings[0]->axes[0]->Name, "Saltar ñ");
        EXPECT_EQ(bindings[0]->axes[0]->key, KeyCode::J);
        EXPECT_EQ(bindings[0]->axes[1]->key, KeyCode::None);
        EXPECT_EQ(static_cast<int>(bindings[0]->axes[1]->joystickButton), -1);

        // The preferences file was put in the folder after this world began, so a restart comes
        // before its values are checked.
        world.restart();
        expectSomePreferences();
    }
}

// The Training Ground's save, its bindings and its preferences, made by each processor, and loaded here through the
// pause menu.
namespace {

// Paths under the data folder, used both to keep the fixtures and to put them back. A file the
// save comes to need must be added here, or the load runs without it.
const std::vector<std::string> gameFiles = {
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
constexpr std::string_view slot = "Save Menu/Body/Slot List/Viewport/Content/Save Game Slot 2";
// The Experience expected after the load, which depends on the orbs taken along playAndSave's
// route; changing the route can change this figure.
constexpr float savedExperience = 80;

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

/// Jump on J, a quieter game, two orbs taken and a rope carried, saved in the second slot.
void playAndSave(PlaySession& play)
{
    const auto map = findInScene<inputManager>();
    map->multiAxesList.first()->axes.findByName("Jump")->key = KeyCode::J;
    map->saveButtonsInputToSaveFile();
    Preferences::setFloat("volume", 0.35f);
    Preferences::save();

    play.goTo(10, {5, 0, -3});
    play.goTo(10, {6.5f, 0, -1});
    // Put straight into the list rather than picked up; the load test looks for three of it by
    // name.
    findInScene<inventoryManager>()->inventoryList.add(share(inventoryInfo{.Name = "Rope", .amount = 3}));
    // The last stop is the place the load test expects, in the lot's own coordinates. Moving it
    // here means changing the check there.
    play.goTo(10, {-2, 0, 0}, 30);

    openSlots(play);
    click(play, slot);
    click(play, "Save Menu/Footer/Save");
    click(play, "Save Menu/Footer/Back");
    play.user.press(KeyCode::Escape);
    play.world.step(2);
}

}

TEST(SavedGamesOnEveryProcessor, LoadHere)
{
    // In a making run the game is played in a world of its own, gone before the loads below begin.
    if (ProcessorFixtures::making()) {
        PlaySession play;
        playAndSave(play);
        for (const std::string& name : gameFiles)
            ProcessorFixtures::keep("game/" + name, *Files::read(play.world.dataFolder() + "/" + name));
    }

    for (const std::string& processor : ProcessorFixtures::processors) {
        SCOPED_TRACE(processor);
        PlaySession play;
        for (const std::string& name : gameFiles) {
            const std::string content = fixture(processor, "game/" + name);
            ASSERT_FALSE(content.empty()) << name;
            ASSERT_TRUE(Files::write(play.world.dataFolder() + "/" + name, content)) << name;
        }
        // The restart makes the game start from the files just put in place. The volume and the
        // Jump key are then checked before the slot is loaded, so they come from the preferences
        // and bindings files alone.
        play.world.restart();
        play.world.loadScene("Training Ground");
        play.world.run(0.6s);
        EXPECT_EQ(Preferences::getFloat("volume", 1), 0.35f);
        EXPECT_EQ(findInScene<inputManager>()->multiAxesList.first()->axes.findByName("Jump")->key, KeyCode::J);

        openSlots(play);
        click(play, slot);
        click(play, "Save Menu/Footer/Load");
        ASSERT_TRUE(play.world.runUntil([] { return Scenes::activeName() == "Loading Screen Scene"; }));
        // The status object may not exist yet when the loading screen has just opened, hence the
        // check before its text is read. Space is pressed only once the prompt shows.
        ASSERT_TRUE(play.world.runUntil([] {
            const auto status = findObject("Status");
            return status && status->getComponent<Text>()->text() == "Click anywhere to start.";
        }));
        play.user.press(KeyCode::Space);
        ASSERT_TRUE(play.world.runUntil([] { return Scenes::activeName() == "Training Ground"; }));
        play.world.run(1s);

        // goTo took its positions relative to the lot, so the player's world position is turned
        // back into the lot's coordinates before comparing.
        const Vec3 place = findObject("Lot 10")->transform()->inverseTransformPoint(
            findInScene<playerController>()->playerTransform->position());
        EXPECT_TRUE(isNear(place, {-2, 0, 0}, 0.2f)) << place.x << " " << place.y << " " << place.z;
        EXPECT_EQ(findInScene<playerStatsSystem>()->getStatValue("Experience"), savedExperience);
        const auto rope = findInScene<inventoryManager>()->inventoryListManagerList.findByName("Rope");
        ASSERT_TRUE(rope);
        EXPECT_EQ(rope->amount, 3);
    }
}
