/*
 * Runs the save system of a play session's player and compares what it did with what is on disk
 * afterwards. A save writes an index of slots and, beside it, files for components such as Stats
 * and Skills, and the tests read those back. Failures are brought about by a folder in a file's
 * place, a damaged file or a planned full disk, and a failed save or delete has to leave the
 * earlier records usable. The last test works on the bank and shop savers alone, without a
 * session.
 */
#include "character/controller/playerController.h"
#include "character/playerComponentsManager.h"
#include "core/startup/gameManager.h"
#include "inventory/trade/inventoryBankManager.h"
#include "inventory/trade/vendorSystem.h"
#include "save/components/saveInventoryBankInfo.h"
#include "save/components/saveSkillsInfo.h"
#include "save/components/saveStatsInfo.h"
#include "save/components/saveVendorInfo.h"
#include "save/records/persistanceElementOnSceneInfo.h"
#include "save/scene/elementOnScene.h"
#include "save/scene/elementOnSceneHelper.h"
#include "save/slots/saveGameSystem.h"
#include "save/stats/playerStatsSystem.h"
#include "support/EventCount.h"
#include "support/PlaySession.h"
#include "support/testing.h"

using namespace Torvane;

namespace {

/// The player's own save system in the Training Ground, driven by its operations.
class SaveFaults : public testing::Test {
protected:
    // A failed assertion here keeps the test body from running, so the tests can use saves without
    // checking it again.
    void SetUp() override
    {
        saves = play.player->getComponent<playerComponentsManager>()->getSaveGameSystem();
        ASSERT_TRUE(saves);
    }

    std::string folder() const { return play.world.dataFolder() + "/Save/"; }

    // Reads the file anew at each call and returns separate records, so a list taken before a save
    // can be compared with one taken after it.
    List<Shared<saveStationInfo>> index() const
    {
        List<Shared<saveStationInfo>> slots;
        RecordFile::load(folder() + "Save State 3-01.txt", slots);
        return slots;
    }

    static Ref<playerStatsSystem> stats() { return findInScene<playerStatsSystem>(); }

    PlaySession play;
    Ref<saveGameSystem> saves;
};

}

TEST_F(SaveFaults, AFailedComponentWriteIsToldAndLeavesTheSlotAsItWas)
{
    stats()->updateStatValue("Coins", 5);
    saves->saveGameOnHiddenSlotIndex(0);
    ASSERT_EQ(index().size(), 1);
    const DateTime firstSave = index()[0]->saveDate;

    // A folder where the stats file goes: nothing can replace it, as on a full disk.
    ASSERT_TRUE(Files::remove(folder() + "Stats 3-01.txt"));
    // The file has to be removed first, since a folder cannot be created under a name that is
    // taken.
    ASSERT_TRUE(Files::createFolder(folder() + "Stats 3-01.txt"));
    EventCount saved(saves->eventOnSaveGame);
    // The event is switched on so that a count of 0 below means the failed save did not announce
    // itself, and not that events were off.
    saves->useEventOnSaveGame = true;
    stats()->updateStatValue("Coins", 9);
    // Moves the clock on, so a slot rewritten by mistake would show a later date than firstSave.
    play.world.run(1s);
    saves->saveGameOnHiddenSlotIndex(0);

    EXPECT_TRUE(play.world.logged("could not be saved in slot 0"));
    EXPECT_EQ(saved(), 0);
    ASSERT_EQ(index().size(), 1);
    EXPECT_EQ(index()[0]->saveDate, firstSave);
    play.world.takeFaults();
}

TEST_F(SaveFaults, AFailedSaveKeepsThePlayTimeForTheNextOne)
{
    const Ref<gameManager> manager = findInScene<gameManager>();
    manager->setPlayTimeValue(30);
    saves->saveGameOnHiddenSlotIndex(0);
    ASSERT_EQ(index()[0]->playTime, 30);

    // These 3 seconds have not been saved yet. The failed save must leave them in the counter;
    // with 2 more they make 5, and the next good save adds those to the slot's 30, giving 35, and
    // sets the counter back to 0.
    manager->setPlayTimeValue(3);
    Files::planFaults({.bytesBeforeFull = 0});
    saves->saveGameOnHiddenSlotIndex(0);
    // Lifts the planned fault again; otherwise the save further down would fail as well.
    Files::planFaults({});
    EXPECT_TRUE(play.world.logged("could not be saved in slot 0"));
    EXPECT_EQ(manager->getPlayTime(), 3);

    manager->setPlayTimeValue(manager->getPlayTime() + 2);
    saves->saveGameOnHiddenSlotIndex(0);
    EXPECT_EQ(index()[0]->playTime, 35);
    EXPECT_EQ(manager->getPlayTime(), 0);
    play.world.takeFaults();
}

TEST_F(SaveFaults, ADamagedFileIsKeptAsideAndTheOtherComponentsStillLoad)
{
    stats()->updateStatValue("Coins", 7);
    saves->saveGameOnHiddenSlotIndex(0);
    ASSERT_TRUE(Files::write(folder() + "Skills 3-01.txt", "not a save file"));

    // Changes the live value, so the 7 expected below can come from nowhere but the Stats file.
    stats()->updateStatValue("Coins", 0);
    saves->checkGameInfoToLoad(0, folder(), " 3-01.txt");

    EXPECT_EQ(stats()->getStatValue("Coins"), 7);
    EXPECT_TRUE(Files::exists(folder() + "Skills 3-01.txt.damaged"));
    play.world.takeFaults();
}

// Both returns happen with the player in the same place, where a repeated checkpoint save can be
// cancelled. The second one must go through all the same and replace the first entry, so the index
// stays at one slot with a later date.
TEST_F(SaveFaults, EveryReturnToTheHomeMenuIsSaved)
{
    saves->saveGameWhenReturningHomeMenu();
    const auto first = index();
    ASSERT_EQ(first.size(), 1);
    EXPECT_TRUE(first[0]->isCheckpointSave);

    play.world.run(2s);
    saves->saveGameWhenReturningHomeMenu();
    const auto second = index();
    ASSERT_EQ(second.size(), 1);
    EXPECT_GT(second[0]->saveDate, first[0]->saveDate);
    EXPECT_FALSE(play.world.logged("save canceled"));
}

TEST_F(SaveFaults, ACheckpointIsNotSavedAgainWhereTheGameStartedUnlessAskedTo)
{
    saves->saveGameCheckpoint(nullptr, 2, 0, false, false, true);
    const DateTime first = index()[0]->saveDate;
    play.world.run(1s);

    saves->saveGameCheckpoint(nullptr, 2, 0, false, false, true);
    EXPECT_TRUE(play.world.logged("save canceled"));
    // The cancelled save still switches the checkpoint object off, so the search has to include
    // inactive objects.
    EXPECT_FALSE(findObject("Checkpoint 2", Inactive::include)->activeSelf());
    EXPECT_EQ(index()[0]->saveDate, first);

    // The fourth argument is the one difference from the call before, and it makes the save go
    // ahead in the same place.
    saves->saveGameCheckpoint(nullptr, 2, 0, true, false, true);
    EXPECT_GT(index()[0]->saveDate, first);
}

TEST_F(SaveFaults, AnEmptyOrDeletedSlotLoadsNothing)
{
    saves->loadGameBySlotIndex(2);
    // Two steps give a scene change time to happen, if one had been asked for. The missing
    // loadingGame preference shows that no load is left pending either.
    play.world.step(2);
    EXPECT_EQ(Scenes::activeName(), "Training Ground");
    EXPECT_TRUE(play.world.logged("slot 2 holds no saved game"));
    EXPECT_FALSE(Preferences::has("loadingGame"));

    saves->continueGame();
    play.world.step(2);
    EXPECT_EQ(Scenes::activeName(), "Training Ground");
    EXPECT_TRUE(play.world.logged("no game to continue yet"));
}

TEST_F(SaveFaults, ADeletedSlotTakesItsComponentRecordsAlong)
{
    saves->saveGameOnHiddenSlotIndex(1);
    saves->saveGameOnHiddenSlotIndex(2);

    // Sets by hand what deleteGame goes by: the chosen slot and the permission to delete.
    saves->currentButtonIndex = 1;
    saves->canDelete = true;
    saves->deleteGame();

    ASSERT_EQ(index().size(), 1);
    EXPECT_EQ(index()[0]->saveNumber, 2);
    List<Shared<persistancePlayerStatsListBySaveSlotInfo>> statSlots;
    ASSERT_TRUE(RecordFile::load(folder() + "Stats 3-01.txt", statSlots));
    ASSERT_EQ(statSlots.size(), 1);
    EXPECT_EQ(statSlots[0]->saveNumber, 2);
    List<Shared<persistanceElementsOnSceneBySaveSlotInfo>> elementSlots;
    ASSERT_TRUE(RecordFile::load(folder() + "Elements On Scene 3-01.txt", elementSlots));
    // Looks just for records of slot 1, whatever else the file holds.
    EXPECT_FALSE(elementSlots.any([](const auto& slot) { return slot->saveNumber == 1; }));
}

TEST_F(SaveFaults, ADeleteOntoAFullDiskLeavesTheSlotWholeAndShownAndSaysSo)
{
    saves->saveGameOnHiddenSlotIndex(1);
    saves->saveGameOnHiddenSlotIndex(2);
    saves->currentButtonIndex = 1;
    saves->canDelete = true;
    ASSERT_TRUE(saves->saveGameListElements.hasIndex(1));
    // Marks the menu entry as filled, so a delete that cleared it in spite of the failure would be
    // noticed.
    saves->saveGameListElements[1]->infoAdded = true;
    Files::planFaults({.bytesBeforeFull = 0});
    saves->deleteGame();
    Files::planFaults({});

    EXPECT_TRUE(play.world.logged("slot 1 could not be deleted; it keeps its save"));
    ASSERT_EQ(index().size(), 2);
    List<Shared<persistancePlayerStatsListBySaveSlotInfo>> statSlots;
    ASSERT_TRUE(RecordFile::load(folder() + "Stats 3-01.txt", statSlots));
    EXPECT_EQ(statSlots.size(), 2);
    EXPECT_TRUE(saves->saveGameListElements[1]->infoAdded);
    play.world.takeFaults();
}

// The slot itself records the vehicle, by name and by its element id of 40. The element in the
// running level must still read as active after the save, both while driving and after getting
// out.
TEST_F(SaveFaults, TheDrivenVehicleIsSavedAsRemovedButStaysInTheLevel)
{
    const Ref<SceneObject> vehicle = play.world.build(R"(
        name: Test Car
        components:
          elementOnScene: {elementScene: 0, elementID: 40}
          elementOnSceneHelper: {mainElementOnScene: .}
    )");
    play.player->driving = true;
    play.player->currentVehicle = vehicle;
    play.player->currentVehicleName = "Test Car";

    saves->saveGameOnHiddenSlotIndex(0);
    const auto slot = index()[0];
    EXPECT_TRUE(slot->isPlayerDriving);
    EXPECT_EQ(slot->currentVehicleName, "Test Car");
    EXPECT_EQ(slot->currentVehicleElementID, 40);
    EXPECT_TRUE(vehicle->getComponent<elementOnScene>()->elementActiveState);

    play.player->driving = false;
    saves->saveGameOnHiddenSlotIndex(0);
    EXPECT_FALSE(index()[0]->isPlayerDriving);
    EXPECT_TRUE(vehicle->getComponent<elementOnScene>()->elementActiveState);
}

// The second save of slot 3 finds the existing entry and updates it in place: it stays first in
// the index and keeps id 7 although the station is now 8, and the 2 seconds played since are added
// to its time.
TEST_F(SaveFaults, SavingTwiceInASlotKeepsItsPlaceItsIdAndAddsUpThePlayTime)
{
    saves->setStationIde(7);
    saves->saveGameOnHiddenSlotIndex(3);
    saves->saveGameOnHiddenSlotIndex(1);
    saves->setStationIde(8);
    play.world.run(2s);
    ASSERT_FALSE(saves->showDebugInfo);
    EXPECT_FALSE(play.world.logged("Overwriting a previous slot"));
    saves->saveGameOnHiddenSlotIndex(3);
    // The two numbers are the slot, 3, and its place in the index, 0. The message appears although
    // showDebugInfo is off.
    EXPECT_TRUE(play.world.logged("Overwriting a previous slot 3 0"));

    const auto slots = index();
    ASSERT_EQ(slots.size(), 2);
    EXPECT_EQ(slots[0]->saveNumber, 3);
    EXPECT_EQ(slots[0]->id, 7);
    EXPECT_GE(slots[0]->playTime, 2);
}

// Both lists hold Rope before the save and are empty after the load, so an empty stock on record
// replaces the starting one and is not mistaken for a slot without a save.
TEST(SavedStock, ABankOrShopSavedEmptyStaysEmpty)
{
    TestWorld world;
    const std::string path = world.dataFolder() + "/Stock.txt";
    const auto bank =
        world.build<inventoryBankManager>("components: {inventoryBankManager: {saveCurrentBankInventoryToSaveFile: "
                                          "true, inventoryListManagerList: [{Name: Rope, amount: 2}]}}");
    const auto bankSave = world.build<saveInventoryBankInfo>("components: {saveInventoryBankInfo: {}}");
    bankSave->mainInventoryBankManager = bank;
    const auto shop = world.build<vendorSystem>("components: {vendorSystem: {saveCurrentVendorInventoryToSaveFile: "
                                                "true, inventoryListManagerList: [{Name: Rope, amount: 2}]}}");
    const auto shopSave = world.build<saveVendorInfo>("components: {saveVendorInfo: {}}");
    shopSave->mainVendorSystem = shop;

    ASSERT_TRUE(bankSave->saveGame(0, 1, path, false));
    bankSave->loadGame(0, 1, path, false);
    EXPECT_TRUE(bank->inventoryListManagerList.empty());

    // A second file keeps the shop's records apart from the bank's.
    ASSERT_TRUE(shopSave->saveGame(0, 1, path + "2", false));
    shopSave->loadGame(0, 1, path + "2", false);
    EXPECT_TRUE(shop->inventoryListManagerList.empty());

    // A slot never saved keeps the starting stock.
    shop->inventoryListManagerList.add(makeShared<inventoryListElement>());
    // Slot 5 has no record in the file, so the one element just added must survive the load.
    shopSave->loadGame(5, 1, path + "2", false);
    EXPECT_EQ(shop->inventoryListManagerList.size(), 1);
}
