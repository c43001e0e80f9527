/*
 * Puts file access, the tidying at start, the preferences and the clock to the test through a
 * TestWorld and its data folder. The file tests write through Files and then look at what is on
 * the disk. The preference tests set values, often call world.restart(), and read them back, or
 * plant a file by hand and check what is made of it. Where a refusal is expected, both the value
 * returned and the logged line are checked, so rewording a message breaks tests here.
 */
#include "support/testing.h"

#include <sys/resource.h>

#include <csignal>
#include <filesystem>

namespace Torvane {
namespace {

/// While it lives, writing a file past that size fails, as on a full disk.
class FullDisk {
public:
    // The limit holds for the whole process, not for one file, so an instance should live only
    // around the write that has to fail.
    explicit FullDisk(rlim_t room)
    {
        getrlimit(RLIMIT_FSIZE, &usual_);
        // Only the soft limit is lowered. The hard one stays as it was, because a process without
        // privileges could not raise it again in the destructor.
        const rlimit limit{room, usual_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FullDisk()
    {
        // The limit goes back up before the signal gets its old handler, so there is no moment at
        // which a large write could end the process.
        setrlimit(RLIMIT_FSIZE, &usual_);
        std::signal(SIGXFSZ, usualHandler_);
    }

private:
    rlimit usual_{};
    // By default SIGXFSZ ends the process. While it is ignored, the write returns an error
    // instead, which is what the test wants to see. As a member initializer this runs before the
    // constructor body, so the signal is already ignored when the limit drops.
    void (*usualHandler_)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

TEST(Files, AWriteThatFailsHalfWayLeavesTheOldFileAndNoLitter)
{
    TestWorld world;
    const std::string folder = Files::dataFolder() + "/Save";
    ASSERT_TRUE(Files::write(folder + "/slot.txt", "old"));
    {
        const FullDisk disk(1 << 20);
        // The text is 2 MiB and the limit 1 MiB, so the write can begin and fails only on the way.
        EXPECT_FALSE(Files::write(folder + "/slot.txt", std::string(2 << 20, 'x')));
    }
    EXPECT_EQ(Files::read(folder + "/slot.txt"), "old");
    // One entry means slot.txt alone: no half-written file has stayed beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1);
    EXPECT_TRUE(world.logged("Could not write"));
}

TEST(Files, ANameFromDataCannotLeaveItsFolder)
{
    TestWorld world;
    const std::string data = Files::dataFolder();
    Files::write(data + "/other.txt", "kept");
    Files::createFolder(data + "/Save");

    // A C function would take this path to end at other.txt, while the whole string ends in .png.
    // The NUL is appended as a char because inside a literal it would cut the text short.
    const std::string withNul = data + "/other.txt" + '\0' + ".png";
    // Three ways out: a step up with "..", a sibling folder whose path begins with the same text
    // as the data folder, which a bare prefix comparison would let through, and an embedded NUL.
    for (const std::string& path : {data + "/Save/../other.txt", data + "-sibling/file.txt", withNul}) {
        EXPECT_FALSE(Files::write(path, "changed")) << path;
        EXPECT_FALSE(Files::remove(path)) << path;
        EXPECT_FALSE(Files::read(path)) << path;
    }
    EXPECT_EQ(Files::read(data + "/other.txt"), "kept");
    // Dots inside a name are no step upwards, so a check that merely searches for ".." would be
    // too strict.
    EXPECT_TRUE(Files::write(data + "/Save/wait...txt", ""));
}

TEST(Files, TheStartTidiesOnlyTheGamesOwnFilesAndFolders)
{
    namespace fs = std::filesystem;
    TestWorld world;
    const std::string data = Files::dataFolder();
    // A pid that no process has: the largest that Linux gives is below 2^22.
    const std::string stopped = ".4194304.unfinished";
    // The committed transaction marks Save as a folder of the game. The docs folder below has a
    // transaction.journal too, but with foreign text in it, and that does not make its contents
    // the game's.
    FileTransaction save(data + "/Save/");
    ASSERT_TRUE(Files::write(data + "/Save/Index.txt", "slots"));
    ASSERT_TRUE(save.commit());

    const std::vector<std::string> notTheGames{
        data + "/notes.txt" + stopped,
        data + "/docs/report.staged",
        data + "/docs/report.txt" + stopped,
        data + "/docs/transaction.journal",
        data + "/Input/Input File.txt" + stopped,
    };
    const std::vector<std::string> theGames{data + "/preferences.txt" + stopped, data + "/Save/Index.txt" + stopped,
                                            data + "/Save/Stats.txt.staged"};
    for (const std::string& path : notTheGames) ASSERT_TRUE(Files::write(path, "someone's"));
    for (const std::string& path : theGames) ASSERT_TRUE(Files::write(path, "left over"));

    world.restart();
    for (const std::string& path : notTheGames) EXPECT_TRUE(fs::exists(path)) << path;
    for (const std::string& path : theGames) EXPECT_FALSE(fs::exists(path)) << path;
    EXPECT_EQ(Files::read(data + "/Save/Index.txt"), "slots");

    // A folder without a journal is the game's once the game asks for it.
    ASSERT_TRUE(Files::createFolder(data + "/Input"));
    // Asking for the folder was enough to clear its leftover, with no further restart, while the
    // one in docs, which nobody asked for, stays.
    EXPECT_FALSE(fs::exists(data + "/Input/Input File.txt" + stopped));
    EXPECT_TRUE(fs::exists(data + "/docs/report.txt" + stopped));
}

TEST(Files, ListsAFoldersOwnFilesByNameAndExtension)
{
    TestWorld world;
    const std::string music = Files::dataFolder() + "/Music/";
    // The last name makes a folder called more.ogg. Neither that folder nor the file in it may
    // show up in the list.
    for (const char* name : {"b.ogg", "a.OGG", "c.wav", "more.ogg/d.ogg"}) Files::write(music + name, "");

    // The extension matches in either case, and the result is sorted by name although b.ogg was
    // written first.
    EXPECT_TRUE(Files::list(music, ".ogg") == (List<std::string>{music + "a.OGG", music + "b.ogg"}));
    EXPECT_TRUE(Files::list(music + "missing").empty());
    EXPECT_NEAR(DateTime::now().secondsSince(Files::creationTime(music + "c.wav")), 0, 60);
}

TEST(Preferences, KeepTheirValuesAndTypesThroughARestart)
{
    TestWorld world;
    // The preferences file holds one entry a line with its parts in quotes, so a line break, a
    // quote and a backslash are what would break it if keys and values were not escaped.
    const std::string awkward = "two\nlines \"quoted\" \\";
    Preferences::setInt("LevelUnlock", 3);
    Preferences::setFloat("volume", 0.1f);
    Preferences::setString(awkward, awkward);
    Preferences::setFromText("tutorial", "1");
    Preferences::setInt("loadingGame", 1);
    Preferences::remove("loadingGame");
    world.restart();

    EXPECT_EQ(Preferences::getInt("LevelUnlock"), 3);
    // The comparison is exact, so the file must hold enough digits to give back the same float.
    EXPECT_EQ(Preferences::getFloat("volume"), 0.1f);
    // A value stored as a float is not converted for an int read; the fallback comes back.
    EXPECT_EQ(Preferences::getInt("volume", -1), -1);
    EXPECT_EQ(Preferences::getString(awkward), awkward);
    EXPECT_EQ(Preferences::getInt("tutorial"), 1);
    EXPECT_FALSE(Preferences::has("loadingGame"));
}

TEST(Preferences, ReachTheDiskWithoutACleanExitEvenWhilePaused)
{
    TestWorld world;
    world.setTimeScale(0);
    for (int level : {1, 2}) {
        Preferences::setInt("LevelUnlock", level);
        world.step();
    }
    // Nothing here saves or restarts. With the time scale at 0, a save that waited for game time
    // would never come.
    world.run(1.1s);
    EXPECT_EQ(Files::read(Files::dataFolder() + "/preferences.txt"), "int \"LevelUnlock\" \"2\"\n");
}

TEST(Preferences, ADamagedFileIsKeptAndItsSoundEntriesAreRescued)
{
    TestWorld world;
    const std::string path = Files::dataFolder() + "/preferences.txt";
    // The first entry is no int and the last is cut off within its key; only the middle one can be
    // rescued.
    Files::write(path, "int \"a\" \"x\"\nint \"LevelUnlock\" \"4\"\nstring \"cut");

    EXPECT_EQ(Preferences::getInt("LevelUnlock"), 4);
    EXPECT_TRUE(Files::exists(path + ".damaged"));
    world.restart();
    // The rescued value has to last through a restart as well, not just in memory.
    EXPECT_EQ(Preferences::getInt("LevelUnlock"), 4);
}

TEST(Preferences, AFloatThatIsNoNumberIsRefusedFromTheFileTheCommandLineAndTheCode)
{
    TestWorld world;
    Preferences::setFloat("volume", 0.5f);
    for (const char* text : {"nan", "inf", "-inf", "infinity", "NaN"}) {
        SCOPED_TRACE(text);
        Preferences::setFromText("volume", text);
        EXPECT_EQ(Preferences::getFloat("volume"), 0.5f);
    }
    Preferences::setFloat("volume", std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(Preferences::getFloat("volume"), 0.5f);
    EXPECT_TRUE(world.logged("the preference volume cannot be NaN"));

    // Saving first leaves no pending change that could be written over the file planted below.
    Preferences::save();
    const std::string path = Files::dataFolder() + "/preferences.txt";
    Files::write(path, "float \"volume\" \"nan\"\nfloat \"speed\" \"inf\"\nint \"LevelUnlock\" \"4\"\n");
    world.restart();
    EXPECT_FALSE(Preferences::has("volume"));
    EXPECT_FALSE(Preferences::has("speed"));
    EXPECT_EQ(Preferences::getInt("LevelUnlock"), 4);
}

TEST(Preferences, ANumberOutsideItsRangeIsTakenAsTheFallbackWithTheFileNamed)
{
    TestWorld world;
    Preferences::setInt("crowd", 100000000);
    Preferences::setFloat("volume", 7);
    // The arguments after the name are the fallback, the lowest and the highest value. A number
    // out of range is not clamped: 100000000 gives 50, not 400.
    EXPECT_EQ(Preferences::getInt("crowd", 50, 0, 400), 50);
    EXPECT_EQ(Preferences::getFloat("volume", 1, 0, 1), 1);
    EXPECT_TRUE(world.logged("the preference crowd of " + Files::dataFolder() + "/preferences.txt is 100000000"));
    Preferences::setInt("crowd", 400);
    // The upper bound itself is allowed.
    EXPECT_EQ(Preferences::getInt("crowd", 50, 0, 400), 400);
    EXPECT_EQ(Preferences::getInt("missing", 50, 0, 400), 50);
}

TEST(Preferences, ARangedReadRefusesAnotherTypeAloudAndTheFileForgetsWhatWasRefused)
{
    TestWorld world;
    const std::string path = Files::dataFolder() + "/preferences.txt";
    for (const char* text : {"abc", "1e10", "", "2.5"}) {
        SCOPED_TRACE(text);
        Preferences::setFromText("crowd", text);
        EXPECT_EQ(Preferences::getInt("crowd", 50, 0, 400), 50);
        EXPECT_TRUE(world.logged("the preference crowd of " + path + " is"));
        EXPECT_TRUE(world.logged("not a whole number; it is taken as 50"));
        // The refused entry is dropped by the read, so later reads find nothing under that name.
        EXPECT_FALSE(Preferences::has("crowd"));
    }
    Preferences::setFromText("volume", "loud");
    EXPECT_EQ(Preferences::getFloat("volume", 1, 0, 1), 1);
    EXPECT_TRUE(world.logged("the preference volume of " + path + " is \"loud\", not a number"));

    Preferences::setInt("LevelSelected", 99);
    EXPECT_EQ(Preferences::getInt("LevelSelected", 0, 0, 19), 0);
    ASSERT_TRUE(Preferences::save());
    // crowd, volume and LevelSelected were each refused by a ranged read, so nothing is left to
    // save.
    EXPECT_EQ(Files::read(path), "");
}

TEST(Preferences, AWarningQuotesOnlyTheStartOfAHugeText)
{
    TestWorld world;
    // 10 << 20 is 10,485,760, the byte count that the warning must give in place of the rest of
    // the text.
    Preferences::setFromText("crowd", std::string(10 << 20, 'x'));
    EXPECT_EQ(Preferences::getInt("crowd", 50, 0, 400), 50);
    for (const std::string& line : world.loggedLines()) EXPECT_LT(line.size(), 500u);
    EXPECT_TRUE(world.logged("xxx\u2026 (10,485,760 bytes)\", not a whole number"));
}

TEST(Preferences, AFolderInPlaceOfTheirFileIsSaidToBeOne)
{
    TestWorld world;
    ASSERT_TRUE(Files::createFolder(Files::dataFolder() + "/preferences.txt"));
    world.restart();
    EXPECT_EQ(Preferences::getInt("LevelUnlock", 2), 2);
    EXPECT_TRUE(world.logged("preferences.txt is a folder, not a file"));
    world.takeFaults();
}

TEST(DateTime, FollowsTheCalendarAndTheSimulatedClock)
{
    EXPECT_EQ(toText(DateTime()), "0001-01-01 00:00:00");
    // 2024 is a leap year, so 45 seconds after 23:59:30 on 28 February is 00:00:15 on the 29th,
    // not on 1 March.
    EXPECT_EQ(DateTime::of(2024, 2, 28, 23, 59, 30).plusSeconds(45).format("dd/MM/yy HH:mm:ss"), "29/02/24 00:00:15");

    TestWorld world;
    const DateTime before = DateTime::utcNow();
    world.run(30s);
    EXPECT_NEAR(DateTime::utcNow().secondsSince(before), 30, 0.05);
}

}
}
