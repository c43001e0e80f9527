/*
 * Fills a music folder on disk with good and bad files, has a songsManager load it, and checks
 * which songs reach its list and what is logged. The manager is given its folder and built-in
 * clips before the world's first step. ReloadSounds then starts a load, and allSongsLoaded tells
 * when the list is complete. The RadioTest fixture points the manager at a folder that it never
 * creates, so the radio works with two built-in songs alone. The radio reads the manager's own
 * list, and the tests follow its index, its playing and paused flags, and its buttons.
 */
#include "devices/radio/radioSystem.h"
#include "devices/radio/songsManager.h"
#include "platform/assets/loading.h"
#include "support/testing.h"

#include <filesystem>
#include <fstream>

namespace Torvane {
namespace {

namespace fs = std::filesystem;

/// A music folder in the world's data folder, filled with copies of the game's own sounds and whatever else a test
/// puts there.
class MusicFolder {
public:
    // Creating a folder that already exists is no error, so two objects with the same name in one
    // world share a folder.
    explicit MusicFolder(const TestWorld& world, std::string name = "Music") : path(world.dataFolder() + "/" + name)
    {
        fs::create_directories(path);
    }

    // The second name decides what the manager sees, extension included. Copying again under the
    // same name replaces the file instead of throwing.
    void copy(std::string_view sound, std::string_view as) const
    {
        fs::copy_file(Assets::locate(sound), path + "/" + std::string(as), fs::copy_options::overwrite_existing);
    }

    void write(std::string_view name, std::string_view bytes) const
    {
        // Binary mode keeps the bytes unchanged on every platform. The temporary stream closes at
        // the end of the statement, so the file is complete before the next line runs, and empty
        // bytes still create a file.
        std::ofstream(path + "/" + std::string(name), std::ios::binary) << bytes;
    }

    // Kept without a slash at the end; the manager adds its own to absolutePath.
    std::string path;
};

Ref<songsManager> managerFor(TestWorld& world, const MusicFolder& folder)
{
    const auto manager = world.add<songsManager>("Songs Manager");
    manager->absolutePathBuild = folder.path;
    world.step();
    manager->ReloadSounds();
    return manager;
}

// Names come from the clips. A song from the folder keeps its extension, as in "one.wav", while a
// built-in one has none, as in "piano_c4".
std::vector<std::string> songNames(const songsManager& manager)
{
    std::vector<std::string> names;
    for (const Shared<AudioElement>& song : *manager.getSongsList()) names.push_back(song->clip->name());
    return names;
}

TEST(SongsManager, TakesOnlyTheFilesWhoseExtensionIsExactlyOneOfItsOwn)
{
    TestWorld world;
    const auto manager = world.add<songsManager>();
    // Only the part after the last dot counts, so "many.dots.wav" passes while "song.wav.txt"
    // below does not. A bare "wav" has no dot and fails too.
    for (const char* name : {"song.ogg", "song.wav", "many.dots.wav"}) EXPECT_TRUE(manager->IsValidFileType(name));
    for (const char* name : {"song.WAV", "song.Ogg", "song.mp3", "wav", "song.wav.txt", ""})
        EXPECT_FALSE(manager->IsValidFileType(name)) << name;
}

TEST(SongsManager, RefusesEveryHostileFileWithAMessageAndStillFinishesWithTheRest)
{
    TestWorld world;
    const MusicFolder music(world);
    const MusicFolder elsewhere(world, "Elsewhere");
    music.copy("sounds/piano_c4.wav", "first.part.wav");
    music.copy("sounds/piano_g4.wav", "a song #1 100%.wav");  // What an address made of its name would mangle.
    music.copy("sounds/piano_d4.wav", "LOUD.WAV");  // Not taken: the extension is compared exactly.
    music.write("tune.mp3", "ID3");
    music.write("empty.wav", "");
    music.write("words.wav", "These are words, not a sound.");
    music.write("broken.ogg", "OggS and then nothing that makes sense");
    const std::string whole = [&] {
        std::ifstream file(Assets::locate("sounds/piano_e4.wav"), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), {});
    }();
    // The start is that of a real sound, so only the missing rest makes this file bad.
    music.write("truncated.wav", whole.substr(0, 40));
    elsewhere.copy("sounds/piano_f4.wav", "outside.wav");
    // The target is a whole sound, but it lies outside the music folder.
    fs::create_symlink(elsewhere.path + "/outside.wav", music.path + "/link.wav");
    // The name passes the extension check, so the manager has to notice that the entry is no file.
    fs::create_directory(music.path + "/folder.wav");
    music.copy("sounds/radio_song_morning.wav", "huge.wav");

    const auto manager = world.add<songsManager>("Songs Manager");
    manager->absolutePathBuild = music.path;
    // One byte more than first.part.wav needs. The test relies on piano_g4.wav fitting under this
    // limit too, and on radio_song_morning.wav exceeding it.
    manager->maxSongFileSize = static_cast<int64_t>(fs::file_size(music.path + "/first.part.wav")) + 1;
    world.step();
    manager->ReloadSounds();
    // A refused file must still count as dealt with, or the load would never finish and this wait
    // would run out.
    ASSERT_TRUE(world.runUntil([&] { return manager->allSongsLoaded(); }, 1s));

    // The order in which a directory lists its files is unspecified, so none is expected here.
    EXPECT_THAT(songNames(*manager), testing::UnorderedElementsAre("a song #1 100%.wav", "first.part.wav"));
    EXPECT_EQ(manager->absolutePath, music.path + "/");
    for (const char* refused :
         {"empty.wav", "words.wav", "broken.ogg", "truncated.wav", "link.wav", "folder.wav", "huge.wav"})
        EXPECT_TRUE(world.logged(refused)) << refused;
    // A file with another extension is passed over silently; only those with a fitting name and
    // bad content, size or kind are reported.
    EXPECT_FALSE(world.logged("LOUD.WAV"));
    EXPECT_FALSE(world.logged("tune.mp3"));

    // And the radio plays what is left.
    const auto radio = world.spawn<radioSystem>("puzzles/radio");
    world.step();
    radio->setRadioActiveState(true);
    world.step(2);
    radio->playCurrentSong();
    EXPECT_TRUE(radio->playingSong);
    // Either song may come first. The shown name ends at the first dot: "first.part.wav" becomes
    // "first", and "a song #1 100%.wav" loses only its extension.
    EXPECT_THAT(radio->currentSongNameText->text(), testing::AnyOf("first", "a song #1 100%"));
}

TEST(SongsManager, AFolderOfNothingButBadFilesStillFinishesWithTheBuiltInSongs)
{
    TestWorld world;
    const MusicFolder music(world);
    music.write("words.wav", "These are words, not a sound.");
    const auto manager = world.add<songsManager>("Songs Manager");
    manager->absolutePathBuild = music.path;
    manager->useInternalSongsList = true;
    manager->internalClips.add(Assets::load<AudioClip>("sounds/radio_song_evening.wav"));
    manager->clips.add(Assets::load<AudioClip>("sounds/piano_c4.wav"));  // Dropped once the folder is loaded.
    world.step();
    manager->ReloadSounds();
    // No file of the folder ever becomes a song here, so the end of the load must not depend on
    // one arriving.
    ASSERT_TRUE(world.runUntil([&] { return manager->allSongsLoaded(); }, 1s));
    EXPECT_THAT(songNames(*manager), testing::ElementsAre("radio_song_evening"));
}

TEST(SongsManager, AReloadWhileLoadingTakesEachSongOnce)
{
    TestWorld world;
    const MusicFolder music(world);
    music.copy("sounds/piano_c4.wav", "one.wav");
    music.copy("sounds/piano_d4.wav", "two.wav");
    const auto manager = world.add<songsManager>("Songs Manager");
    manager->absolutePathBuild = music.path;
    world.step();
    manager->ReloadSounds();
    // No frame passes between the two calls, so the second comes before a step could carry the
    // first further.
    manager->ReloadSounds();
    ASSERT_TRUE(world.runUntil([&] { return manager->allSongsLoaded(); }, 1s));
    // Extra frames after the load give a leftover of the first call time to add its songs again,
    // which would show as duplicates below.
    world.step(3);
    EXPECT_THAT(songNames(*manager), testing::UnorderedElementsAre("one.wav", "two.wav"));
    // The count is kept apart from the list, so it could be wrong even when the names are right.
    EXPECT_EQ(manager->numberOfSongs, 2);
}

TEST(SongsManager, AMissingFolderLeavesTheBuiltInSongsAndSaysSoWhenAsked)
{
    TestWorld world;
    const auto manager = world.add<songsManager>("Songs Manager");
    manager->absolutePathBuild = world.dataFolder() + "/No Such Folder";
    manager->showDebugPrint = true;
    manager->useInternalSongsList = true;
    manager->internalClips.add(Assets::load<AudioClip>("sounds/radio_song_evening.wav"));
    world.step();
    manager->ReloadSounds();
    // Nothing is stepped after ReloadSounds: without a folder the load must be complete when the
    // call returns.
    EXPECT_TRUE(manager->allSongsLoaded());
    EXPECT_EQ(manager->getSongsList()->size(), 1);
    EXPECT_TRUE(world.logged("Directory with song files doesn't exist. If you want to use the radio system, place some "
                             ".wav files on the folder Music inside the project folder."));
}

/// A radio and its manager, with two short built-in songs.
class RadioTest : public testing::Test {
protected:
    // The order matters: the manager is configured before the first step, its list is built before
    // the radio is switched on, and the radio then gets two frames to set songsLoaded. The tests
    // rely on piano_c4 being index 0 and piano_d4 index 1. A failed ASSERT here keeps the test
    // body from running.
    void SetUp() override
    {
        manager = world.add<songsManager>("Songs Manager");
        manager->absolutePathBuild = world.dataFolder() + "/No Music";
        manager->useInternalSongsList = true;
        for (const char* song : {"sounds/piano_c4.wav", "sounds/piano_d4.wav"})
            manager->internalClips.add(Assets::load<AudioClip>(song));
        radio = world.spawn<radioSystem>("puzzles/radio");
        world.step();
        manager->ReloadSounds();
        radio->setRadioActiveState(true);
        world.step(2);
        ASSERT_TRUE(radio->songsLoaded);
    }

    // Declared first and so destroyed last, after the references into it.
    TestWorld world;
    Ref<songsManager> manager;
    Ref<radioSystem> radio;
};

TEST_F(RadioTest, PlaysTheFirstSongThenTheSecondThenStopsAtTheFirstWithThePlayButtonShown)
{
    EXPECT_EQ(radio->songListElementParent->transform()->childCount(), 3);  // The template and a button for each.
    radio->playCurrentSong();
    EXPECT_EQ(radio->currentSongNameText->text(), "piano_c4");
    ASSERT_TRUE(world.runUntil([&] { return radio->currentIndex == 1; }, 3s));
    EXPECT_TRUE(radio->playingSong);
    EXPECT_EQ(radio->currentSongNameText->text(), "piano_d4");
    // Without repeat, the end of the last song stops the radio and moves the index from 1 back to
    // 0, ready for the next play.
    ASSERT_TRUE(world.runUntil([&] { return !radio->playingSong; }, 3s));
    EXPECT_EQ(radio->currentIndex, 0);
    EXPECT_TRUE(radio->playButton->activeSelf());
    EXPECT_FALSE(radio->pauseButton->activeSelf());
}

TEST_F(RadioTest, RepeatsTheListAndGoesBackFromTheFirstSongToTheLast)
{
    radio->setRepeatListState(true);
    // Going back from index 0 wraps to 1, the last of two, and starts it without a call to
    // playCurrentSong. When it ends, repeat takes the index to 0 and playing goes on.
    radio->setPreviousSong();
    EXPECT_EQ(radio->currentIndex, 1);
    ASSERT_TRUE(world.runUntil([&] { return radio->currentIndex == 0; }, 3s));
    EXPECT_TRUE(radio->playingSong);
}

TEST_F(RadioTest, APausedSongDoesNotEndAndTheSliderSetsWhereItPlays)
{
    radio->playCurrentSong();
    world.run(0.3s);
    radio->pauseCurrentSong();
    // Long enough for either song to end, as the other tests wait no longer for that. A pause
    // mistaken for an end would have moved the index to 1.
    world.run(3s);
    EXPECT_EQ(radio->currentIndex, 0);
    EXPECT_TRUE(radio->songPaused);

    radio->playCurrentSong();
    // The slider's value is a share of the song's length: 0.5 of a 2 s song would be 1 s.
    radio->songLenghtSlider->setValue(0.5f);
    EXPECT_NEAR(radio->source->time(), radio->currentSongLength * 0.5f, 0.05f);
}

TEST_F(RadioTest, ASongChosenWhilePausedPlaysOnToTheNext)
{
    radio->playCurrentSong();
    world.run(0.1s);
    radio->pauseCurrentSong();
    radio->setPreviousSong();
    EXPECT_EQ(radio->currentIndex, 1);
    EXPECT_FALSE(radio->songPaused);
    EXPECT_TRUE(radio->pauseButton->activeSelf());
    ASSERT_TRUE(world.runUntil([&] { return !radio->playingSong; }, 3s));  // The last song ends the list.
    EXPECT_EQ(radio->currentIndex, 0);
}

TEST_F(RadioTest, ASongPickedFromTheListPlaysAndLeavesThePlayAndPauseButtonsToThePanel)
{
    const auto list = radio->songListElementParent->transform();
    // Each button is found by its object's name, which holds the clip's name in brackets.
    const auto picked = list->find("Song List Element (piano_d4)");
    ASSERT_TRUE(picked);
    radio->selectSongOnList(picked->object());
    EXPECT_EQ(radio->currentIndex, 1);
    EXPECT_TRUE(radio->playingSong);
    EXPECT_EQ(radio->currentSongNameText->text(), "piano_d4");
    EXPECT_TRUE(radio->playButton->activeSelf());  // The operation alone; the panel's button shows the pause one.
    EXPECT_FALSE(radio->pauseButton->activeSelf());

    // The song button of the radio's own panel does both (its panel is shut here, so its event is fired directly).
    list->find("Song List Element (piano_c4)")->object()->getComponent<Button>()->eventOnClick();
    EXPECT_EQ(radio->currentIndex, 0);
    EXPECT_FALSE(radio->playButton->activeSelf());
    EXPECT_TRUE(radio->pauseButton->activeSelf());
}

TEST_F(RadioTest, WithOneSongARandomChoiceLogsItsLoopErrorAndKeepsTheSong)
{
    // The second song leaves both the clips and the elements made from them, so that the reload
    // yields piano_c4 alone.
    manager->internalClips.removeAt(1);
    manager->internalAudioElements.removeAt(1);
    manager->ReloadSounds();
    ASSERT_EQ(radio->audioElements->size(), 1);  // The radio shares the manager's list.
    // With one song there is no other index to draw, so the choice gives up with an error, yet
    // still plays index 0.
    radio->setRandomSong();
    EXPECT_TRUE(world.logged("loop error"));
    EXPECT_EQ(radio->currentIndex, 0);
    EXPECT_TRUE(radio->playingSong);
}

TEST_F(RadioTest, SwitchedOffItStopsAndHidesItsList)
{
    radio->playCurrentSong();
    radio->setRadioActiveState(false);
    EXPECT_FALSE(radio->playingSong);
    EXPECT_FALSE(radio->songListContent->activeSelf());
    EXPECT_TRUE(radio->playButton->activeSelf());
}

}
}
