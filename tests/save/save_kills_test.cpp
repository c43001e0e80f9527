// A save cut short by a kill, a full disk or a failing disk at every point of it, in four slots of the Training Ground:
// each slot must load as its last complete save, and the log and the menu say which saves failed.
// TORVANE_SAVE_KILLS=N adds N kills at random points of random slots' saves, and TORVANE_SAVE_ERRORS=N as many
// input/output errors and as many kills followed by a start on a folder that cannot be written, in pairs of saves
// (tools/save_kills runs a thousand of each).
#include "character/playerComponentsManager.h"
#include "core/startup/gameManager.h"
#include "platform/storage/FileFaults.h"
#include "platform/storage/Journals.h"
#include "platform/ui/text/Text.h"
#include "save/records/persistanceElementOnSceneInfo.h"
#include "save/slots/saveGameSystem.h"
#include "save/stats/playerStatsSystem.h"
#include "support/PlaySession.h"
#include "support/testing.h"

#include <filesystem>
#include <fstream>
#include <random>

using namespace Torvane;

namespace {

namespace fs = std::filesystem;

/// What a slot loads as: its index record's place, time and date, its stats and its picture.
struct SlotContents {
    bool listed = false;
    Vec3 position;
    float playTime = 0;
    DateTime saveDate;
    std::vector<float> stats;
    std::string picture;

    bool operator==(const SlotContents&) const = default;
};

std::ostream& operator<<(std::ostream& out, const SlotContents& slot)
{
    out << (slot.listed ? "listed" : "not listed") << " at " << toText(slot.position) << ", stats";
    for (const float stat : slot.stats) out << ' ' << stat;
    return out << ", picture of " << slot.picture.size() << " bytes";
}

using Folder = std::map<std::string, std::string>;

class SaveKills : public testing::Test {
protected:
    static constexpr int slotCount = 4;

    void SetUp() override
    {
        saves = play.player->getComponent<playerComponentsManager>()->getSaveGameSystem();
        manager = findInScene<gameManager>();
        ASSERT_TRUE(saves && manager);
        for (int slot = 0; slot < slotCount; ++slot) save(slot, 10.0f * static_cast<float>(slot + 1));
        baseline = snapshot();
        for (int slot = 0; slot < slotCount; ++slot) before[slot] = contents(slot);
    }

    std::string folder() const { return play.world.dataFolder() + "/Save/"; }

    static Ref<playerStatsSystem> stats() { return findInScene<playerStatsSystem>(); }

    /// A save of the slot with that many coins, from a place of its own, at the same moment each time.
    bool save(int slot, float coins)
    {
        stats()->updateStatValue("Coins", coins);
        play.player->transform()->setPosition(Vec3(coins, 0.1f, 3));
        saves->setSaveGameTransformInfo(play.player->transform(), false);
        manager->setPlayTimeValue(coins);
        // The index is read again from the disk, as after a start.
        manager->setSaveList({});
        const int savedBefore = savedCount;
        saves->saveGameOnHiddenSlotIndex(slot);
        return savedCount > savedBefore;
    }

    SlotContents contents(int slot) const
    {
        SlotContents found;
        List<Shared<saveStationInfo>> index;
        RecordFile::load(folder() + "Save State 3-01.txt", index);
        for (const auto& record : index) {
            if (!record || record->saveNumber != slot) continue;
            found.listed = true;
            found.position = {record->saveStationPositionX, record->saveStationPositionY, record->saveStationPositionZ};
            found.playTime = record->playTime;
            found.saveDate = record->saveDate;
        }
        List<Shared<persistancePlayerStatsListBySaveSlotInfo>> statSlots;
        RecordFile::load(folder() + "Stats 3-01.txt", statSlots);
        for (const auto& statSlot : statSlots)
            if (statSlot && statSlot->saveNumber == slot)
                for (const auto& player : statSlot->playerStatsList)
                    for (const auto& stat : player->statsList) found.stats.push_back(stat->currentValue);
        found.picture = Files::read(folder() + "Save State 3-01_" + std::to_string(slot) + ".png").value_or("");
        return found;
    }

    Folder snapshot() const
    {
        Folder files;
        for (const auto& entry : fs::directory_iterator(folder()))
            if (entry.is_regular_file()) files[entry.path().filename()] = *Files::read(entry.path());
        return files;
    }

    void restore(const Folder& files) const
    {
        fs::remove_all(folder());
        fs::create_directories(folder());
        for (const auto& [name, bytes] : files) std::ofstream(folder() + name, std::ios::binary) << bytes;
    }

    /// Saves the slot with the faults planned, starts again, and holds every slot to its last complete save.
    void saveThrough(Files::FaultPlan plan, int slot, float coins, const std::string& what)
    {
        SCOPED_TRACE(what);
        restore(baseline);
        Files::planFaults(plan);
        const bool told = save(slot, coins);
        const bool killed = Files::killed();
        Files::planFaults({});
        Files::tidyUp();

        const SlotContents now = contents(slot);
        if (!killed) {
            // Without a kill the game knows how it went, and says so truly.
            EXPECT_EQ(now, told ? after.at({slot, coins}) : before[slot]);
            EXPECT_EQ(play.world.logged("keeps its earlier save"), !told);
        } else if (now != before[slot]) {
            EXPECT_EQ(now, after.at({slot, coins})) << "neither the slot's old save nor its new one";
        }
        for (int other = 0; other < slotCount; ++other)
            if (other != slot) EXPECT_EQ(contents(other), before[other]) << "slot " << other;
        for (const auto& [name, bytes] : snapshot())
            EXPECT_FALSE(name.ends_with(".unfinished") || name.ends_with(".staged") || name == "transaction.journal")
                << name << " is left over";
        play.world.forgetLog();
    }

    /// One save of a pair, and whether the game told that it held.
    struct PairedSave {
        int slot = 0;
        float coins = 0;
        bool told = false;
        std::string notice;  ///< What the save menu said just after it.
    };

    std::string notice() const
    {
        const Ref<Text> text = saves->saveNotice;
        return text && text->object()->activeSelf() ? std::string(text->text()) : std::string();
    }

    /// Saves the pair with the faults planned, each through the menu's notice.
    void savePair(std::array<PairedSave, 2>& pair, Files::StepFaults faults)
    {
        restore(baseline);
        Files::planFaults({});
        Files::planStepFaults(faults);
        for (PairedSave& paired : pair) {
            paired.told = save(paired.slot, paired.coins);
            paired.notice = notice();
        }
    }

    /// Each slot of the pair holds its new save or its old one; the others are as they were.
    void expectEverySlotWhole(const std::array<PairedSave, 2>& pair, bool toldTruly)
    {
        for (int slot = 0; slot < slotCount; ++slot) {
            const auto paired = std::ranges::find(pair, slot, &PairedSave::slot);
            const SlotContents now = contents(slot);
            if (paired == pair.end()) {
                EXPECT_EQ(now, before[slot]) << "slot " << slot << ", which no save touched";
            } else if (toldTruly) {
                EXPECT_EQ(now, paired->told ? after.at({slot, paired->coins}) : before[slot]) << "slot " << slot;
            } else if (now != before[slot]) {
                EXPECT_EQ(now, after.at({slot, paired->coins}))
                    << "slot " << slot << " is neither its old save nor its new one";
            }
        }
    }

    void expectNothingLeftOver() const
    {
        for (const auto& [name, bytes] : snapshot())
            EXPECT_FALSE(name.ends_with(".unfinished") || name.ends_with(".staged") || name == "transaction.journal" ||
                         name == "transaction.undo" || name == "transaction.failed")
                << name << " is left over";
    }

    /// A pair of saves onto a disk whose renames and syncs fail as planned, then a start: each save that the game
    /// said held holds, each that it said failed leaves its slot as it was, before the start and after it.
    void failThrough(std::array<PairedSave, 2> pair, Files::StepFaults faults, const std::string& what)
    {
        SCOPED_TRACE(what);
        savePair(pair, faults);
        Files::planFaults({});
        for (const PairedSave& paired : pair) {
            failedSaves += paired.told ? 0 : 1;
            EXPECT_EQ(play.world.logged(fmt::format("could not be saved in slot {}", paired.slot)), !paired.told)
                << "slot " << paired.slot;
            EXPECT_EQ(paired.notice.find(fmt::format("Save {}:", paired.slot + 1)) != std::string::npos, !paired.told)
                << "the menu said \"" << paired.notice << "\" after the save of slot " << paired.slot;
        }
        expectEverySlotWhole(pair, true);

        Files::tidyUp();
        manager->setSaveList({});
        expectEverySlotWhole(pair, true);
        expectNothingLeftOver();
        play.world.forgetLog();
    }

    /// A pair of saves that a kill cuts short, then a start on the folder when it cannot be written, and one when it
    /// can: each slot loads as one of its complete saves, and as it was before an unfinished save.
    void killThrough(std::array<PairedSave, 2> pair, Files::StepFaults faults, const std::string& what)
    {
        SCOPED_TRACE(what);
        savePair(pair, faults);
        const bool killed = Files::killed();
        Files::planFaults({});

        Files::planStepFaults({.readOnly = true});
        Files::tidyUp();
        manager->setSaveList({});
        const bool heldBack = Journals::isHeldBack(folder());
        heldBackStarts += heldBack ? 1 : 0;
        expectEverySlotWhole(pair, !killed || heldBack);
        saves->openSaveGameMenu();
        EXPECT_EQ(notice(), heldBack ? "The save folder cannot be written, so the game cannot be saved." : "");
        EXPECT_EQ(play.world.logged("cannot be written"), heldBack);

        Files::planFaults({});
        Files::tidyUp();
        manager->setSaveList({});
        expectEverySlotWhole(pair, !killed);
        expectNothingLeftOver();
        play.world.forgetLog();
    }

    /// The renames and syncs that the pair takes when nothing fails.
    int stepsOf(std::array<PairedSave, 2> pair)
    {
        savePair(pair, {});
        EXPECT_TRUE(pair[0].told && pair[1].told);
        const int steps = Files::stepsDone();
        Files::planFaults({});
        return steps;
    }

    /// Counts the saves that the game tells of. They take no pictures, whose renders take most of a save's time: the
    /// cases above keep them, and a picture is staged and made live as any other file.
    void countSaves()
    {
        manager->saveCameraCapture = false;
        saves->useEventOnSaveGame = true;
        saves->eventOnSaveGame.addListener(nullptr, [this](int) { ++savedCount; });
    }

    /// What each save to be cut short gives when it is not, and the operations it takes.
    int measure(int slot, float coins)
    {
        restore(baseline);
        Files::planFaults({});
        EXPECT_TRUE(save(slot, coins));
        after[std::pair(slot, coins)] = contents(slot);
        EXPECT_NE(after.at({slot, coins}), before[slot]);
        return Files::operationsDone();
    }

    PlaySession play;
    Ref<saveGameSystem> saves;
    Ref<gameManager> manager;
    int savedCount = 0;
    int failedSaves = 0;  ///< Of the pairs onto a failing disk, those that the game said failed.
    int heldBackStarts = 0;  ///< Starts that could neither finish nor take back a save that a kill cut short.
    Folder baseline;
    std::array<SlotContents, slotCount> before;
    std::map<std::pair<int, float>, SlotContents> after;

    void TearDown() override { Files::planFaults({}); }

public:
    SaveKills() { play.world.step(1); }
};

}

TEST_F(SaveKills, AKillAtAnyPointOfASaveLeavesEachSlotItsOldSaveOrItsNewOne)
{
    saves->useEventOnSaveGame = true;
    saves->eventOnSaveGame.addListener(nullptr, [this](int) { ++savedCount; });
    const int operations = measure(1, 99);
    ASSERT_GT(operations, 10);

    for (int kill = 0; kill <= operations; ++kill)
        saveThrough({.operationsBeforeKill = kill}, 1, 99, fmt::format("killed after {} operations", kill));
    play.world.takeFaults();
}

TEST_F(SaveKills, ADiskThatFillsAtAnyPointOfASaveLeavesTheSlotAsItWasAndSaysSo)
{
    saves->useEventOnSaveGame = true;
    saves->eventOnSaveGame.addListener(nullptr, [this](int) { ++savedCount; });
    measure(2, 77);

    int room = 0;
    for (bool savedWhole = false; !savedWhole; room += 2048) {
        saveThrough({.bytesBeforeFull = room}, 2, 77, fmt::format("{} bytes of room", room));
        savedWhole = contents(2) == after.at({2, 77});
        ASSERT_LT(room, 16 << 20);
    }
    play.world.takeFaults();
}

TEST_F(SaveKills, RandomKillsDuringSavesOfSeveralSlots)
{
    const char* wanted = std::getenv("TORVANE_SAVE_KILLS");
    const int kills = wanted ? std::atoi(wanted) : 12;
    saves->useEventOnSaveGame = true;
    saves->eventOnSaveGame.addListener(nullptr, [this](int) { ++savedCount; });

    std::map<int, int> operations;
    for (int slot = 0; slot < slotCount; ++slot) operations[slot] = measure(slot, 50.0f + static_cast<float>(slot));

    std::mt19937 generator(45);
    for (int kill = 0; kill < kills; ++kill) {
        const int slot = std::uniform_int_distribution(0, slotCount - 1)(generator);
        const int point = std::uniform_int_distribution(0, operations[slot])(generator);
        const int64_t room = std::uniform_int_distribution<int64_t>(0, 1 << 20)(generator);
        const bool fillsToo = kill % 4 == 3;
        saveThrough({.operationsBeforeKill = point, .bytesBeforeFull = fillsToo ? room : -1}, slot,
                    50.0f + static_cast<float>(slot),
                    fmt::format("kill {}: slot {} after {} operations{}", kill, slot, point,
                                fillsToo ? fmt::format(", {} bytes of room", room) : ""));
        if (HasFailure()) break;
    }
    play.world.takeFaults();
}

TEST_F(SaveKills, AnInputOutputErrorAtAnyRenameOrSyncOfTwoSavesFailsOnlyTheSavesThatAreToldSo)
{
    countSaves();
    const std::array<PairedSave, 2> pair{{{.slot = 1, .coins = 99}, {.slot = 2, .coins = 77}}};
    for (const PairedSave& paired : pair) measure(paired.slot, paired.coins);
    const int steps = stepsOf(pair);
    ASSERT_GT(steps, 10);

    // A passing fault, and a disk that has gone bad for good.
    for (const int length : {1, 1000})
        for (int step = 0; step < steps; ++step)
            failThrough(pair, {.failingStep = step, .failingSteps = length},
                        fmt::format("{} steps failing from step {}", length, step));
    play.world.takeFaults();
}

TEST_F(SaveKills, AKillAtAnyRenameOrSyncOfTwoSavesThenAStartOnAFolderThatCannotBeWrittenLoadsEachSlotWhole)
{
    countSaves();
    const std::array<PairedSave, 2> pair{{{.slot = 3, .coins = 55}, {.slot = 0, .coins = 66}}};
    for (const PairedSave& paired : pair) measure(paired.slot, paired.coins);
    const int steps = stepsOf(pair);

    for (int step = 0; step <= steps; ++step)
        killThrough(pair, {.killAtStep = step}, fmt::format("killed at step {}", step));
    play.world.takeFaults();
}

TEST_F(SaveKills, RandomDiskErrorsAndKillsDuringPairsOfSaves)
{
    const char* wanted = std::getenv("TORVANE_SAVE_ERRORS");
    const int count = wanted ? std::atoi(wanted) : 12;
    countSaves();
    std::map<int, float> coinsOf;
    for (int slot = 0; slot < slotCount; ++slot) measure(slot, coinsOf[slot] = 40.0f + static_cast<float>(slot));

    std::mt19937 generator(62);
    int errors = 0;
    int kills = 0;
    for (int fault = 0; fault < 2 * count && !HasFailure(); ++fault) {
        const int first = std::uniform_int_distribution(0, slotCount - 1)(generator);
        const int second = (first + std::uniform_int_distribution(1, slotCount - 1)(generator)) % slotCount;
        const std::array<PairedSave, 2> pair{
            {{.slot = first, .coins = coinsOf[first]}, {.slot = second, .coins = coinsOf[second]}}};
        const int step = std::uniform_int_distribution(0, stepsOf(pair))(generator);
        const std::string what = fmt::format("fault {}: slots {} and {}, step {}", fault, first, second, step);
        if (fault % 2 == 0) {
            const int length = std::array{1, 2, 5, 1000}[std::uniform_int_distribution(0, 3)(generator)];
            failThrough(pair, {.failingStep = step, .failingSteps = length},
                        fmt::format("{}, {} failing", what, length));
            ++errors;
        } else {
            killThrough(pair, {.killAtStep = step}, what + ", killed");
            ++kills;
        }
    }
    fmt::print("{} input/output errors, failing {} of their {} saves, and {} kills, each followed by a start on a "
               "folder that cannot be written, {} of which held a save back, during pairs of saves\n",
               errors, failedSaves, 2 * errors, kills, heldBackStarts);
    play.world.takeFaults();
}
