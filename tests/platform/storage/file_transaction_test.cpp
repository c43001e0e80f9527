/*
 * Checks that the files of one save change together or not at all, through failed writes, a kill
 * during the commit, damage and leftovers. Each save stamps its play time into both files, so
 * reading it back tells which save a file belongs to. Files::planFaults brings about the failures,
 * and world.restart() runs the repair that happens at a start.
 */
#include "platform/storage/sampleSave.h"
#include "support/testing.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace Torvane {
namespace {

using Slots = List<Shared<sampleSave::slotInfo>>;

Slots slotsNumbered(std::initializer_list<int> numbers, float playTime)
{
    Slots slots;
    for (const int number : numbers) slots.add(share(sampleSave::slotInfo{.saveNumber = number, .playTime = playTime}));
    return slots;
}

std::vector<int> numbersIn(const std::string& path)
{
    Slots slots;
    RecordFile::load(path, slots);
    std::vector<int> numbers;
    for (const auto& slot : slots) numbers.push_back(slot->saveNumber);
    return numbers;
}

/// Two files of a save folder, written together.
struct SaveFolder {
    std::string folder = Files::dataFolder() + "/Save/";
    std::string index = folder + "Index.txt";
    std::string stats = folder + "Stats.txt";

    // The transaction must exist before the first write, so that both writes are staged in it. If
    // a write fails, && skips the commit, and the destructor then abandons what was staged.
    bool save(std::initializer_list<int> numbers, float playTime) const
    {
        FileTransaction transaction(folder);
        return RecordFile::save(index, slotsNumbered(numbers, playTime)) &&
               RecordFile::save(stats, slotsNumbered(numbers, playTime)) && transaction.commit();
    }

    /// Both files hold the save of that play time.
    void expectSaveOf(float playTime) const
    {
        EXPECT_EQ(playTimeIn(index), playTime);
        EXPECT_EQ(playTimeIn(stats), playTime);
    }

    // Gives -1 for a file that cannot be read or holds no slots, which no save here uses as its
    // play time.
    float playTimeIn(const std::string& path) const
    {
        Slots slots;
        return RecordFile::load(path, slots) && !slots.empty() ? slots[0]->playTime : -1;
    }
};

}

TEST(FileTransaction, ItsWritesAreSeenInsideItAndGoLiveOnlyTogetherAtTheCommit)
{
    TestWorld world;
    const SaveFolder save;
    ASSERT_TRUE(save.save({0}, 1));
    {
        FileTransaction transaction(save.folder);
        ASSERT_TRUE(Files::write(save.index, "new"));
        ASSERT_TRUE(Files::remove(save.stats));
        EXPECT_EQ(Files::read(save.index), "new");
        EXPECT_FALSE(Files::exists(save.stats));
        // Nothing is live until the commit, and the destructor abandons it.
    }
    save.expectSaveOf(1);

    ASSERT_TRUE(save.save({0}, 2));
    save.expectSaveOf(2);
    // The previous generation is the last committed save, not the "new" of the abandoned
    // transaction.
    EXPECT_EQ(save.playTimeIn(save.index + ".previous"), 1);
    const List<std::string> left = Files::list(save.folder);
    EXPECT_FALSE(left.any([](const std::string& path) { return path.ends_with(".staged"); }));
}

TEST(FileTransaction, AWriteThatFailsMakesNoneOfTheOthersLive)
{
    TestWorld world;
    const SaveFolder save;
    ASSERT_TRUE(save.save({0}, 1));
    {
        FileTransaction transaction(save.folder);
        ASSERT_TRUE(RecordFile::save(save.index, slotsNumbered({0}, 2)));
        Files::planFaults({.bytesBeforeFull = 0});
        EXPECT_FALSE(RecordFile::save(save.stats, slotsNumbered({0}, 2)));
        // The disk has room again before the commit, so the commit is refused because of the
        // earlier failed write, not because of a new one.
        Files::planFaults({});
        EXPECT_FALSE(transaction.commit());
    }
    save.expectSaveOf(1);
    EXPECT_TRUE(world.logged("none of them is"));
}

TEST(FileTransaction, ACommitCutShortAfterItsJournalIsFinishedAtTheNextStart)
{
    TestWorld world;
    const SaveFolder save;
    ASSERT_TRUE(save.save({0}, 1));

    // Staging two files takes four operations, and the journal two more: the kill falls after it, on the renames.
    Files::planFaults({.operationsBeforeKill = 7});
    // The result is not checked, as the planned kill cuts the call short; Files::killed() confirms
    // that it did.
    save.save({0}, 2);
    ASSERT_TRUE(Files::killed());
    Files::planFaults({});
    ASSERT_TRUE(std::filesystem::exists(save.folder + "transaction.journal")) << "the kill fell after the journal";
    save.expectSaveOf(1);

    world.restart();
    // The journal is carried forward, not undone: both files now hold the second save.
    save.expectSaveOf(2);
    EXPECT_FALSE(Files::exists(save.folder + "transaction.journal"));
}

TEST(FileTransaction, ADamagedFileOfTheLastSaveTakesTheWholeSaveBackAtTheStart)
{
    TestWorld world;
    const SaveFolder save;
    ASSERT_TRUE(save.save({0, 1}, 1));
    ASSERT_TRUE(save.save({0, 1}, 2));

    std::string bytes = *Files::read(save.stats);
    bytes[bytes.size() / 2] ^= 0x40;
    bytes.resize(bytes.size() - 10);
    ASSERT_TRUE(Files::write(save.stats, bytes));

    world.restart();
    // Only Stats.txt was damaged, yet the intact Index.txt goes back to play time 1 as well, since
    // the two must not come from different saves.
    save.expectSaveOf(1);
    EXPECT_TRUE(world.logged("Stats.txt is damaged"));
}

TEST(FileTransaction, ADamagedFileIsReadFromItsLastGoodGenerationAndKeepsEverySlot)
{
    TestWorld world;
    const SaveFolder save;
    ASSERT_TRUE(save.save({0, 1, 2}, 1));
    ASSERT_TRUE(save.save({0, 1, 2}, 2));
    // Damaged after the start, past the check of the last save.
    ASSERT_TRUE(Files::write(save.index, "one flipped bit"));

    // No restart here: the load itself finds the damage, sets the bad file aside as .damaged and
    // restores the previous generation, which has the same three slots.
    EXPECT_EQ(numbersIn(save.index), (std::vector<int>{0, 1, 2}));
    EXPECT_TRUE(world.logged("Index.txt holds what it held before its last save, from Index.txt.previous"));
    EXPECT_TRUE(Files::exists(save.index + ".damaged"));
    EXPECT_EQ(numbersIn(save.index), (std::vector<int>{0, 1, 2})) << "the file itself is mended";
    world.takeFaults();
}

TEST(FileTransaction, TheStartRemovesWhatStoppedRunsLeftButNotWhatALiveOneWrites)
{
    TestWorld world;
    const SaveFolder save;
    ASSERT_TRUE(save.save({0}, 1));
    const std::string folder = save.folder;
    ASSERT_TRUE(Files::write(folder + "Notes.txt", "kept"));
    // A pid that no process has: the largest that Linux gives is below 2^22.
    const std::string stopped = folder + "Index.txt.4194304.unfinished";
    // The name carries the pid of its writer. After a restart our own pid can only mark a
    // leftover, so this file goes, while the parent process still runs and its file must stay.
    const std::string ours = fmt::format("{}Stats.txt.{}.unfinished", folder, getpid());
    const std::string live = fmt::format("{}Other.txt.{}.unfinished", folder, getppid());
    // Plain streams put these files straight on disk, and each temporary stream closes at the end
    // of its statement, so the text is written before the restart.
    for (const std::string& path : {stopped, ours, live}) std::ofstream(path) << "half";
    std::ofstream(folder + "Stats.txt.staged") << "staged by a save that no journal names";

    world.restart();
    EXPECT_FALSE(std::filesystem::exists(stopped));
    EXPECT_FALSE(std::filesystem::exists(ours));
    EXPECT_TRUE(std::filesystem::exists(live));
    EXPECT_FALSE(std::filesystem::exists(folder + "Stats.txt.staged"));
    EXPECT_EQ(Files::read(folder + "Notes.txt"), "kept");
}

TEST(FileTransaction, AFolderInPlaceOfAFileIsSaidToBeOne)
{
    TestWorld world;
    const SaveFolder save;
    ASSERT_TRUE(Files::createFolder(save.index));
    Slots slots;
    EXPECT_FALSE(RecordFile::load(save.index, slots));
    EXPECT_TRUE(world.logged("Index.txt is a folder, not a file"));

    // The folder blocks Index.txt alone, but the whole save fails with it, so Stats.txt must not
    // appear either.
    EXPECT_FALSE(save.save({0}, 1));
    EXPECT_TRUE(world.logged("a folder of that name is in the way"));
    EXPECT_FALSE(Files::exists(save.stats)) << "nothing of the save went live";
    world.takeFaults();
}

}
