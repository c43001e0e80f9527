/*
 * Checks the log of scanned objects from both ends: elements that add and remove their records,
 * and the menu page that lists them. The elements share one log file at logPath, so a record saved
 * through one element is visible through another. Saving gives an object an id and marks it
 * scanned; removing takes its record out and clears both. When the file exists but cannot be read,
 * a save must leave its bytes alone, and several tests compare them before and after. The last
 * test needs no log and covers the scan event.
 */
#include "camera/scanner/ScannedObjectsLog.h"
#include "camera/scanner/scanElementInfo.h"
#include "platform/storage/Files.h"
#include "support/testing.h"

#include <map>

namespace Torvane {

namespace {

// A world with helpers for making scannable objects and reading back the ids in the log. Tests
// that write the log make one of these first.
struct ScanLog {
    TestWorld world;

    // The info text is built from the name, so "Crate" gets "Crate info", which the printing test
    // looks for in the logged lines.
    Ref<scanElementInfo> scannable(const std::string& name)
    {
        const auto element = world.add<scanElementInfo>(name);
        element->dataObject.name = name;
        element->dataObject.info = name + " info";
        return element;
    }

    // Reads through a newly made element that has no record of its own, so the ids come from the
    // shared log, in stored order.
    List<int> ids() const
    {
        List<int> result;
        for (const auto& record : scanElementInfo().getList()) result.add(record.id);
        return result;
    }
};

}

TEST(ScanLog, AppendsEachObjectOnceWithIdsAboveTheLargest)
{
    ScanLog log;
    const auto first = log.scannable("Crate");
    const auto second = log.scannable("Lamp");
    const auto third = log.scannable("Statue");

    // The second save of the same object must add nothing: the four saves here leave three
    // records.
    first->saveElement();
    first->saveElement();
    second->saveElement();
    third->saveElement();
    EXPECT_EQ(log.ids(), (List<int>{1, 2, 3}));
    EXPECT_EQ(first->getList()[1].name, "Lamp");

    // A removal frees an id; the next one is still above every id kept, so no two records share one.
    second->removeELement();
    EXPECT_EQ(second->dataObject.id, 0);
    EXPECT_FALSE(second->objectScanned);
    EXPECT_EQ(log.ids(), (List<int>{1, 3}));
    const auto fourth = log.scannable("Bench");
    fourth->saveElement();
    // The largest id kept is 3, so the new one is 4. Counting the two records left and adding one
    // would give 3 again, a duplicate.
    EXPECT_EQ(log.ids(), (List<int>{1, 3, 4}));

    // Removing one object removes its own record, not another's.
    third->removeELement();
    EXPECT_EQ(log.ids(), (List<int>{1, 4}));

    // An id in no record changes nothing.
    third->removeELement();
    EXPECT_EQ(log.ids(), (List<int>{1, 4}));
}

TEST(ScanLog, ARemovalPrintsWhatIsLeftOnceForTheRewriteAndOnceForItself)
{
    std::map<std::string, int> lines;  // Outlives the world, whose log it hears.
    ScanLog log;
    const auto first = log.scannable("Crate");
    const auto second = log.scannable("Lamp");
    const auto third = log.scannable("Statue");
    for (const auto& element : {first, second, third}) element->saveElement();

    Log::messageReceived().addListener(nullptr, [&](std::string line, LogLevel) { ++lines[line]; });
    // Set only after the three saves and only on this element, so the lines counted come from its
    // removal.
    second->showDebugPrint = true;
    second->removeELement();
    // A printed line is the id, a space and the info. Each record left is expected twice, and the
    // removed one not at all.
    EXPECT_EQ(lines["1 Crate info"], 2);
    EXPECT_EQ(lines["3 Statue info"], 2);
    EXPECT_EQ(lines["2 Lamp info"], 0);

    // Without the print nothing is logged, and a record already gone prints nothing either.
    lines.clear();
    second->removeELement();
    // This removal does take out a record, but the element's showDebugPrint was never set, so the
    // Statue record that remains is not printed.
    first->removeELement();
    EXPECT_EQ(lines["3 Statue info"], 0);
}

TEST(ScanLog, HostileLogFilesAreLeftAsTheyAreWithAMessage)
{
    struct Case {
        const char* what;
        std::string bytes;
    };
    // The huge case is 20 MiB of one letter. The empty case is a file that exists with no bytes,
    // which is refused, unlike a missing file, where the first save starts a log.
    const Case cases[] = {
        {"not a stream", "hello, this is not a log"},
        {"huge", std::string(20 << 20, 'x')},
        {"empty", ""},
    };
    for (const Case& hostile : cases) {
        ScanLog log;
        const std::string path = scanElementInfo::logPath();
        ASSERT_TRUE(Files::write(path, hostile.bytes)) << hostile.what;
        const auto element = log.scannable("Crate");

        element->saveElement();
        EXPECT_FALSE(element->objectScanned) << hostile.what;
        EXPECT_EQ(element->dataObject.id, 0) << hostile.what;
        // The 32 MiB limit is above the 20 MiB of the largest case, so the whole file is compared.
        EXPECT_EQ(Files::read(path, 32 << 20), hostile.bytes) << hostile.what;
        EXPECT_TRUE(log.world.logged("scanned-objects log")) << hostile.what;
    }
}

// The pause menu's page shows nothing of a log that cannot be read, and says that nothing is scanned, while the log
// stays as it was; of one read, it names each thing once, in the order first logged.
TEST(ScanLog, ThePageNamesEachThingOnceAndNothingOfADamagedLog)
{
    ScanLog log;
    // One row slot means one entry to a page, so two entries later make two pages.
    const auto page = log.world.build<ScannedObjectsLog>(R"(
        components:
          ScannedObjectsLog: {entrySlots: [Row], emptyLogNotice: Nothing}
        children:
          Row: {}
          Nothing: {}
    )");
    const std::string path = scanElementInfo::logPath();
    ASSERT_TRUE(Files::write(path, "hello, this is not a log"));
    page->openOrCloseLog(true);
    EXPECT_TRUE(page->entryList.empty());
    EXPECT_TRUE(page->emptyLogNotice->activeSelf());
    // With no entries there is no current one, and the index is -1 rather than 0.
    EXPECT_EQ(page->currentEntryIndex, -1);
    EXPECT_EQ(Files::read(path), "hello, this is not a log");
    EXPECT_TRUE(log.world.logged("scanned-objects log"));

    // The damaged file has to go first, because saves refuse to write over it.
    ASSERT_TRUE(Files::remove(path));
    for (const char* name : {"Crate", "Lamp"}) log.scannable(name)->saveElement();
    // A separate object with a name already logged; the page must still list two entries.
    log.scannable("Crate")->saveElement();
    page->openOrCloseLog(true);
    ASSERT_EQ(page->entryList.size(), 2);
    EXPECT_EQ(page->entryList[0].name, "Crate");
    EXPECT_EQ(page->entryList[1].name, "Lamp");
    EXPECT_FALSE(page->emptyLogNotice->activeSelf());
    EXPECT_EQ(page->getPageCount(), 2);
    page->showNextPage();
    EXPECT_EQ(page->currentEntryIndex, 1);
    page->showNextPage();
    EXPECT_EQ(page->currentEntryIndex, 0) << "round from the last page to the first";
    // Only row 0 exists here, so asking for row 3 logs a message and leaves the current entry as
    // it was.
    page->showEntry(3);
    EXPECT_TRUE(log.world.logged("has no row 3"));
    EXPECT_EQ(page->currentEntryIndex, 0);
}

TEST(ScanLog, ATruncatedLogIsNotWrittenOver)
{
    ScanLog log;
    const auto first = log.scannable("Crate");
    first->saveElement();
    const std::string path = scanElementInfo::logPath();
    const std::string whole = *Files::read(path);
    // Half of a real log, so it begins like a valid one and only breaks off early.
    const std::string truncated = whole.substr(0, whole.size() / 2);
    ASSERT_TRUE(Files::write(path, truncated));

    const auto second = log.scannable("Lamp");
    second->saveElement();
    EXPECT_FALSE(second->objectScanned);
    EXPECT_EQ(Files::read(path), truncated);
}

TEST(ScanLog, AScanMarksTheObjectReadAndFiresOnlyAWiredEvent)
{
    TestWorld world;
    const auto wired = world.build<scanElementInfo>(R"(
        name: Wired
        components:
          scanElementInfo:
            useEventFunction: true
            eventFunction: [SceneObject.setActive: false]
    )");
    // The event is enabled but has no listeners, so the scan must still mark the object read and
    // leave it active.
    const auto unwired = world.build<scanElementInfo>(R"(
        name: Unwired
        components:
          scanElementInfo: {useEventFunction: true}
    )");
    world.step();

    wired->scanObject();
    unwired->scanObject();
    EXPECT_TRUE(wired->isScanned());
    EXPECT_TRUE(unwired->isScanned());
    EXPECT_FALSE(wired->object()->activeSelf());
    EXPECT_TRUE(unwired->object()->activeSelf());
}

}
