/*
 * Checks that saves in .NET's binary format are read into game types, written back with the
 * expected bytes, and refused with an error when cut, altered or hostile. Nrbf::parse turns bytes
 * into a document of numbered objects, and fromDocument fills a typed value from it; decode joins
 * the two for tests that need no file. RecordFile is tested on whole files, including what it
 * leaves behind when one is damaged. Most input comes from fixtures, while doublingFolders builds
 * documents object by object for shapes such as cycles.
 */
#include "platform/storage/internal/nrbfRecords.h"
#include "platform/storage/sampleSave.h"
#include "support/testing.h"

namespace Torvane {
namespace {

using namespace std::string_literals;
using Slots = List<Shared<sampleSave::slotInfo>>;
using Folder = sampleSave::folderInfo;

std::string fixture(std::string_view name)
{
    // value() makes a missing fixture fail here instead of passing on as empty text.
    return Files::read(fmt::format("{}/fixtures/nrbf/{}", TORVANE_TEST_FOLDER, name)).value();
}

template <class T> T decode(std::string_view bytes)
{
    // The value starts with its defaults, so a member that the stream lacks keeps them. Errors
    // leave as Nrbf::Error for the caller to catch.
    T value{};
    Nrbf::fromDocument(Nrbf::parse(bytes), typeOf<T>, &value);
    return value;
}

void expectSampleSlots(const Slots& slots)
{
    using enum sampleSave::difficulty;
    // A failed ASSERT leaves only this function, not the test that called it.
    ASSERT_EQ(slots.size(), 2);
    const sampleSave::slotInfo& slot = *slots[0];
    EXPECT_EQ(slot.saveNumber, -3);
    // The text takes 210 bytes in UTF-8, which is more than a one-byte length prefix can express,
    // and its accented letter takes two of them.
    EXPECT_EQ(slot.chapter, "Capítulo " + std::string(200, 'x'));
    EXPECT_EQ(slot.playTime, 12.5f);
    EXPECT_TRUE(slot.showSaveSlot);
    EXPECT_EQ(toText(slot.saveDate), "2024-02-29 17:05:09");
    EXPECT_EQ(slot.saveDate.zone, DateTime::Zone::local);
    EXPECT_EQ(slot.level, hard);
    ASSERT_EQ(slot.items.size(), 3);
    EXPECT_FALSE(slot.items[1]);
    EXPECT_EQ(slot.items[2]->Name, "Rope");
    EXPECT_EQ(slot.items[2]->amount, 7);
    EXPECT_TRUE(slot.blueprints == (List<std::string>{"Rope", "", "Bow"}));
    EXPECT_TRUE(slot.flags == (List<bool>{true, false, true}));
    EXPECT_TRUE(slot.beaten == (List<sampleSave::difficulty>{normal, easy}));
    EXPECT_TRUE(slots[1]->items.empty());
}

/// Folders that each hold the next one twice, and lack the member `addedLater`. The last holds `innermost`.
std::string doublingFolders(int levels, Nrbf::Value innermost)
{
    using namespace Nrbf;
    // The layout names children alone; leaving addedLater out is what makes this look like an
    // older save.
    const auto folder =
        std::make_shared<ClassLayout>(ClassLayout{.name = "sampleSave+folderInfo", .members = {{"children"}}});
    const auto list = std::make_shared<ClassLayout>(
        ClassLayout{.name = std::string(listClassName), .members = {{"_items"}, {"_size", {BinaryType::primitive}}}});

    Document document{.root = 1};
    // Each level takes three ids: the folder, its list and the list's array. With two levels the
    // folders are 1 and 4; folder 1 holds 4 twice, and folder 4 holds innermost twice because 7 is
    // past the end.
    for (ObjectId id = 1; id < 3 * levels; id += 3) {
        const Nrbf::Value child = id + 3 < 3 * levels ? Nrbf::Value(id + 3) : innermost;
        document.objects[id] = Instance{folder, {id + 1}};
        document.objects[id + 1] = Instance{list, {id + 2, Primitive{.bits = 2}}};
        document.objects[id + 2] = Array{{}, {child, child}};
    }
    return write(document, gameLibrary);
}

TEST(RecordFile, ReadsWhatMonoWroteAndWritesWhatMonoHasRead)
{
    TestWorld world;
    const Slots slots = decode<Slots>(fixture("slots_mono.bin"));
    expectSampleSlots(slots);

    const std::string path = Files::dataFolder() + "/Save/slots.txt";
    ASSERT_TRUE(RecordFile::save(path, slots));
    // The bytes are compared with a fixed expected file, not with the one from Mono, so any change
    // in what the writer puts out shows here.
    EXPECT_TRUE(Files::read(path) == fixture("slots_ours.bin"));

    Slots reloaded;
    ASSERT_TRUE(RecordFile::load(path, reloaded));
    expectSampleSlots(reloaded);
}

TEST(RecordFile, StreamsFollowOneAnotherAndAnOldTailIsIgnored)
{
    TestWorld world;
    const std::string path = Files::dataFolder() + "/positions.txt";
    Files::write(path, fixture("two_lists_mono.bin") + "left over from a longer save");

    List<float> xs;
    List<float> ys;
    ASSERT_TRUE(RecordFile::load(path, xs, ys));
    // The lists are saved in swapped order, so after the next load each variable must hold what
    // the other held. Streams are matched to arguments by position.
    ASSERT_TRUE(RecordFile::save(path, ys, xs));
    ASSERT_TRUE(RecordFile::load(path, xs, ys));
    EXPECT_TRUE(xs == List<float>{300});
    EXPECT_TRUE(ys == (List<float>{1.5f, -2}));
}

TEST(RecordFile, MembersThatAnOlderSaveLacksKeepTheirDefaults)
{
    // Both children refer to the same object; the second must be filled like the first.
    EXPECT_EQ(decode<Folder>(doublingFolders(2, Nrbf::Null{})).children[1]->addedLater, 7);
}

TEST(RecordFile, ADamagedFileIsReportedAndKeptAndChangesNothing)
{
    TestWorld world;
    const std::string path = Files::dataFolder() + "/positions.txt";
    const std::string whole = fixture("two_lists_mono.bin");
    const std::string secondStreamCut = whole.substr(0, whole.size() - 3);
    // The 9 is there to be overwritten if a failed load stores anything.
    List<float> xs{9};
    List<float> ys;

    // The file does not exist yet. That is a failed load too, but not damage, so nothing of the
    // kind is logged.
    EXPECT_FALSE(RecordFile::load(path, xs, ys));
    EXPECT_FALSE(world.logged("damaged"));

    // In the first case the first stream is whole and only the second is cut, so a loader that
    // stored each list as it was read would already have changed xs. In the second case the
    // records are of another type.
    for (const std::string& contents : {secondStreamCut, fixture("slots_mono.bin")}) {
        Files::write(path, contents);
        EXPECT_FALSE(RecordFile::load(path, xs, ys));
    }
    EXPECT_TRUE(xs == List<float>{9});
    EXPECT_TRUE(world.logged("positions.txt is damaged"));
    EXPECT_TRUE(Files::read(path + ".damaged") == secondStreamCut);
    // The second damaged file gets a name of its own, so the first copy is not overwritten.
    EXPECT_TRUE(Files::exists(path + ".damaged2"));
}

TEST(RecordFile, EveryTruncationIsAnErrorAndNoMutationIsWorse)
{
    const std::string whole = fixture("slots_mono.bin");
    for (size_t index = 0; index < whole.size(); ++index) {
        EXPECT_THROW(decode<Slots>(whole.substr(0, index)), Nrbf::Error) << index;

        for (char replacement : {'\x01', '\x7F', '\xFF'}) {
            std::string mutated = whole;
            mutated[index] = replacement;
            try {
                decode<Slots>(mutated);
            } catch (const Nrbf::Error&) {
                // Either outcome is sound; any other exception, or a crash, is not.
            }
        }
    }
}

TEST(RecordFile, HostileStreamsAreRefusedInBoundedTimeAndMemory)
{
    // The s suffix keeps the NUL bytes; without it the string would end at the first one.
    const std::string header = "\0\1\0\0\0\xFF\xFF\xFF\xFF\1\0\0\0\0\0\0\0"s;
    const std::string idOne = "\1\0\0\0"s;
    const std::string huge = "\xFF\xFF\xFF\x7F"s;
    std::string nestedArrays = header;
    // A reader that called itself for each level without a limit would run out of stack on 100,000
    // of them.
    for (int level = 0; level < 100'000; ++level) nestedArrays += "\x10" + idOne + idOne;

    // Each stream is paired with a part of the message it must cause, so a refusal for another
    // reason does not pass. The single folder whose child is object 1 contains itself. Thirty
    // doubling levels are only 90 objects, yet following each reference would give 2^30 - 1
    // folders, which is why the amount of data is bounded as well as the depth.
    const std::pair<std::string, std::string_view> cases[] = {
        {header + "\x06" + idOne + "\xFF\xFF\xFF\xFF\x07", "ends early"},
        {header + "\x0F" + idOne + huge + "\x08", "ends early"},
        {header + "\x10" + idOne + huge + "\x0E" + huge, "too large"},
        {header + "\x05" + idOne + "\1A" + huge, "too many members"},
        {header + "\x15" + idOne, "unexpected record"},
        {header + "\x04" + idOne + "\7Process\0\0\0\0\x0B"s, "expected sampleSave+folderInfo"},
        {nestedArrays, "too deeply"},
        {doublingFolders(1, Nrbf::ObjectId{1}), "too deeply"},
        {doublingFolders(1, Nrbf::Null{}).replace(1, 1, "\x63"), "expected sampleSave+folderInfo"},
        {doublingFolders(30, Nrbf::Null{}), "too much data"},
    };
    for (const auto& hostile : cases) {
        EXPECT_THAT([&] { decode<Folder>(hostile.first); },
                    testing::ThrowsMessage<Nrbf::Error>(testing::HasSubstr(std::string(hostile.second))));
    }
}

}
}
