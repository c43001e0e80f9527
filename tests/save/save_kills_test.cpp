// A save cut short by a kill or a full disk at every point of it, in the Training Ground's three slots: each slot must
// load as its last complete save. TORVANE_SAVE_KILLS=N adds N kills at random points of random slots' saves
// (tools/save_kills runs a thousand).
#include "character/playerComponentsManager.h"
#include "core/startup/gameManager.h"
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
    static constexpr int slotCount = 3;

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
