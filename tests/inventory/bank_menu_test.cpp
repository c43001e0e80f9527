// The bank menu's moves on the Training Ground's storage box: whole and partial takings, trading places, a full
// inventory, the amount window's limits and a held + button.
#include "character/playerComponentsManager.h"
#include "core/startup/mainManagerAdministrator.h"
#include "devices/interaction/usingDevicesSystem.h"
#include "inventory/items/inventoryListManager.h"
#include "inventory/manager/inventoryManager.h"
#include "inventory/quick_access/inventoryMenuIconElement.h"
#include "inventory/trade/inventoryBankManager.h"
#include "inventory/trade/inventoryBankSystem.h"
#include "inventory/trade/inventoryBankUISystem.h"
#include "platform/rendering/Camera.h"
#include "support/EventCount.h"
#include "support/PlaySession.h"
#include "support/testing.h"

namespace Torvane {

namespace {

class BankMenuRules : public testing::Test, public PlaySession {
protected:
    void SetUp() override
    {
        inventory = player->getComponent<inventoryManager>();
        bankMenu = player->getComponent<inventoryBankUISystem>();
        bank = findInScene<inventoryBankManager>();
        ASSERT_TRUE(bank);
        // Whatever the scene's bank starts with is put aside, so that each test counts from nothing.
        bank->getBankInventoryList()->clear();
    }

    void openBox(std::string_view boxName = "Storage Box")
    {
        const Ref<SceneObject> box = findObject(boxName);
        ASSERT_TRUE(box);
        bankMenu->setCurrentInventoryBankObject(box);
        bankMenu->setCurrentInventoryBankSystem(box);
        bankMenu->openOrCloseInventoryBankMenu(true);
        world.step(2);
    }

    List<Shared<inventoryInfo>>& boxList() const { return *bankMenu->currentBankInventoryList; }

    int held(std::string_view name) const { return std::max(0, inventory->getInventoryObjectAmountByName(name)); }
    int stored(std::string_view name) const
    {
        const auto record = boxList().findByName(name);
        return record ? record->amount : 0;
    }

    /// What the box holds as it is opened; the menu's side of the player is copied as it opens, too.
    void putInBox(std::string_view name, int amount) { bank->addInventoryObjectByName(std::string(name), amount); }
    void carry(std::string_view name, int amount) { inventory->addObjectAmountToInventoryByName(name, amount); }

    int playerIndexOf(std::string_view name) const { return bankMenu->playerInventoryList.indexOfName(name); }

    /// A drag of the player's record of that name let go over the box's grid, or over one of its slots.
    void dragPlayerRecord(std::string_view name, bool ontoBoxArea, const Shared<inventoryInfo>& ontoSlot = nullptr)
    {
        const int index = playerIndexOf(name);
        ASSERT_GE(index, 0) << name;
        pick(bankMenu->playerInventoryList[index], index, true);
        bankMenu->droppedInBankInventoryList = ontoBoxArea;
        if (ontoSlot) bankMenu->slotFound = ontoSlot->menuIconElement->object();
        bankMenu->dropObject();
    }

    /// A drag of the box's record of that name let go over the player's grid, or over one of its slots.
    void dragBoxRecord(std::string_view name, bool ontoPlayerArea, const Shared<inventoryInfo>& ontoSlot = nullptr)
    {
        const int index = boxList().indexOfName(name);
        ASSERT_GE(index, 0) << name;
        pick(boxList()[index], index, false);
        bankMenu->droppedInPlayerInventoryList = ontoPlayerArea;
        if (ontoSlot) bankMenu->slotFound = ontoSlot->menuIconElement->object();
        bankMenu->dropObject();
    }

    void pick(const Shared<inventoryInfo>& record, int index, bool fromPlayer)
    {
        bankMenu->slotToMoveFound = true;
        bankMenu->currentSlotToMoveInventoryObject = record;
        bankMenu->objectToMoveIndex = index;
        bankMenu->draggedFromPlayerInventoryList = fromPlayer;
        bankMenu->draggedFromBankInventoryList = !fromPlayer;
    }

    /// Every slot filled: herbs in all but the last free one, which gets `lastHerbs`.
    void fillWithHerbsLeaving(int lastHerbs)
    {
        const int free = inventory->getNumberOfFreeSlots();
        inventory->tryToPickUpObjectByName("Herb", (free - 1) * 10 + lastHerbs);
        ASSERT_EQ(inventory->getNumberOfFreeSlots(), 0);
    }

    Ref<inventoryManager> inventory;
    Ref<inventoryBankUISystem> bankMenu;
    Ref<inventoryBankManager> bank;
};

}

TEST_F(BankMenuRules, AStoredNameRaisesItsRecordAndATakingEmptiesAndRemovesIt)
{
    carry("Battery", 5);
    putInBox("Herb", 2);
    openBox();
    const int heldBefore = held("Battery");
    dragPlayerRecord("Battery", true);
    EXPECT_EQ(stored("Battery"), heldBefore);
    EXPECT_EQ(held("Battery"), 0);
    const int slots = bankMenu->bankIconElementList.size();
    EXPECT_EQ(slots, boxList().size());

    // Three more, carried in after the menu was opened and shown as it opens again.
    carry("Battery", 3);
    bankMenu->openOrCloseInventoryBankMenu(false);
    bankMenu->openOrCloseInventoryBankMenu(true);
    dragPlayerRecord("Battery", true);
    EXPECT_EQ(stored("Battery"), heldBefore + 3);
    EXPECT_EQ(bankMenu->bankIconElementList.size(), slots);
    EXPECT_EQ(boxList().size(), slots);

    dragBoxRecord("Battery", true);
    EXPECT_EQ(held("Battery"), heldBefore + 3);
    EXPECT_FALSE(boxList().findByName("Battery"));
    EXPECT_EQ(bankMenu->bankIconElementList.size(), slots - 1);
}

// The inventory takes 3 of 5: 2 stay in the box.
TEST_F(BankMenuRules, APartialTakingLeavesTheRestAndAFullInventoryTakesNothing)
{
    putInBox("Herb", 5);
    putInBox("Battery", 4);
    fillWithHerbsLeaving(7);
    openBox();
    const int herbs = held("Herb");

    dragBoxRecord("Herb", true);
    EXPECT_EQ(held("Herb"), herbs + 3);
    EXPECT_EQ(stored("Herb"), 2);

    // No slot is free now: a pick-up that takes nothing moves nothing either.
    ASSERT_EQ(inventory->getNumberOfFreeSlots(), 0);
    dragBoxRecord("Battery", true);
    EXPECT_EQ(stored("Battery"), 4);
    EXPECT_EQ(held("Battery"), 0);
    dragBoxRecord("Herb", true);
    EXPECT_EQ(stored("Herb"), 2);
}

// A box record dropped on a player slot: the slot's object goes into the box, and the box's into the inventory.
TEST_F(BankMenuRules, ABoxRecordDroppedOnAPlayerSlotTradesPlacesWithIt)
{
    putInBox("Herb", 4);
    carry("Battery", 2);
    openBox();
    const int batteries = held("Battery");
    const auto batterySlot = bankMenu->playerInventoryList[playerIndexOf("Battery")];

    dragBoxRecord("Herb", true, batterySlot);
    EXPECT_EQ(held("Herb"), 4);
    EXPECT_EQ(held("Battery"), 0);
    EXPECT_EQ(stored("Battery"), batteries);
    EXPECT_FALSE(boxList().findByName("Herb"));
    EXPECT_TRUE(bankMenu->resetDragDropElementsEnabled);
    EXPECT_FALSE(bankMenu->slotToMoveFound);
}

TEST_F(BankMenuRules, InATakeOnlyBoxOnlyTheTakingHalfOfATradeHappens)
{
    world.build(R"(
name: Own Box
position: [0, 200, 0]
components:
  inventoryBankSystem: {useInventoryFromThisBank: true}
)");
    world.step(1);
    const auto own = findObject("Own Box")->getComponent<inventoryBankSystem>();
    own->addInventoryObjectByName("Herb", 6);
    carry("Battery", 2);
    openBox("Own Box");
    ASSERT_FALSE(bankMenu->canDropObjectsToInventoryBank);
    const int batteries = held("Battery");
    const auto batterySlot = bankMenu->playerInventoryList[playerIndexOf("Battery")];

    dragBoxRecord("Herb", true, batterySlot);
    EXPECT_EQ(held("Herb"), 6);
    EXPECT_EQ(held("Battery"), batteries);
    EXPECT_EQ(boxList().size(), 0);
}

TEST_F(BankMenuRules, WithoutWholeAmountsTheWindowCountsFromOneUpToTheRecordsAmount)
{
    bankMenu->dropFullObjectsAmount = false;
    carry("Battery", 3);
    openBox();
    const int batteries = held("Battery");
    dragPlayerRecord("Battery", true);
    ASSERT_TRUE(bankMenu->settingAmountObjectsToMove);
    EXPECT_EQ(bankMenu->numberOfObjectsToUse, 1);
    EXPECT_EQ(stored("Battery"), 0);

    for (int i = 0; i < batteries + 2; i++) bankMenu->addObjectToUse();
    EXPECT_EQ(bankMenu->numberOfObjectsToUse, batteries);
    for (int i = 0; i < batteries + 2; i++) bankMenu->removeObjectToUse();
    EXPECT_EQ(bankMenu->numberOfObjectsToUse, 1);
    bankMenu->addObjectToUse();
    bankMenu->confirmMoveObjects();
    EXPECT_EQ(stored("Battery"), 2);
    EXPECT_EQ(held("Battery"), batteries - 2);
    EXPECT_FALSE(bankMenu->settingAmountObjectsToMove);
}

// Held +: a step on the first frame, then every 0.4 s, and every 0.1 s once it has been held for a second.
TEST_F(BankMenuRules, AHeldPlusStepsAtOnceThenSlowlyThenFast)
{
    putInBox("Herb", 40);
    openBox();
    bankMenu->dropFullObjectsAmount = false;
    dragBoxRecord("Herb", true);
    ASSERT_TRUE(bankMenu->settingAmountObjectsToMove);

    bankMenu->startToAddObjectToUse();
    world.run(0.1s);
    EXPECT_EQ(bankMenu->numberOfObjectsToUse, 2);
    world.run(0.4s);
    EXPECT_EQ(bankMenu->numberOfObjectsToUse, 3);
    world.run(0.4s);
    EXPECT_EQ(bankMenu->numberOfObjectsToUse, 4);
    // Past one second of holding the steps come every 0.1 s.
    world.run(0.6s);
    EXPECT_GE(bankMenu->numberOfObjectsToUse, 8);
    bankMenu->stopToAddObjectToUse();
    const int released = bankMenu->numberOfObjectsToUse;
    world.run(0.5s);
    EXPECT_EQ(bankMenu->numberOfObjectsToUse, released);
    EXPECT_EQ(bankMenu->lastTimeAddObjectToUse, 0);
}

TEST_F(BankMenuRules, OpeningMakesASlotPerRecordAndClosingRemovesThemAndALostBoxClosesTheMenu)
{
    putInBox("Herb", 3);
    putInBox("Battery", 2);
    bankMenu->useEventsOnOpenCloseInventoryBank = true;
    EventCount opened(bankMenu->eventOnOpenInventoryBank), closed(bankMenu->eventOnCloseInventoryBank);
    openBox();
    EXPECT_TRUE(bankMenu->inventoryMenu->activeSelf());
    EXPECT_EQ(opened(), 1);
    EXPECT_EQ(bankMenu->bankIconElementList.size(), 2);
    EXPECT_EQ(bankMenu->playerIconElementList.size(), inventory->inventoryList.size());
    EXPECT_EQ(bankMenu->bankIconElementList[1]->object()->name(), "Inventory Object-2");
    EXPECT_EQ(bankMenu->bankIconElementList[1]->amount->text(), "2");
    EXPECT_EQ(bankMenu->numberOfObjectsToUseText->text(), "1");
    EXPECT_TRUE(bankMenu->inventoryCamera->enabled());

    const Ref<SceneObject> slot = bankMenu->bankIconElementList[0]->object();
    bankMenu->openOrCloseInventoryBankMenu(false);
    world.step(1);
    EXPECT_FALSE(slot);
    EXPECT_FALSE(bankMenu->inventoryMenu->activeSelf());
    EXPECT_FALSE(bankMenu->inventoryCamera->enabled());
    EXPECT_EQ(closed(), 1);

    // A box that is gone while its menu is open closes it.
    openBox();
    destroy(findObject("Storage Box"));
    world.step(1);
    bankMenu->closeInventoryBankIfDestroyed();
    EXPECT_FALSE(bankMenu->menuOpened);
    EXPECT_EQ(closed(), 2);
}

// Storing everything does not look at the take-only state; taking everything empties the box from its last record.
TEST_F(BankMenuRules, EverythingIsStoredEvenInATakeOnlyBoxAndEverythingTakenEmptiesIt)
{
    world.build(R"(
name: Own Box
position: [0, 200, 0]
components:
  inventoryBankSystem: {useInventoryFromThisBank: true}
)");
    world.step(1);
    findObject("Own Box")->getComponent<inventoryBankSystem>()->addInventoryObjectByName("Herb", 6);
    carry("Battery", 2);
    const int batteries = held("Battery");
    int carried = 0;
    for (const auto& slot : inventory->inventoryList)
        if (slot->amount > 0) ++carried;
    openBox("Own Box");

    bankMenu->confirmMoveFullPlayerInventoryToBankInventory();
    EXPECT_EQ(stored("Battery"), batteries);
    EXPECT_EQ(held("Battery"), 0);
    EXPECT_EQ(boxList().size(), carried + 1);
    EXPECT_EQ(boxList()[0]->Name, "Herb");

    bankMenu->confirmMoveFullInventoryBankToPlayerInventory();
    EXPECT_EQ(boxList().size(), 0);
    EXPECT_EQ(held("Battery"), batteries);
    EXPECT_EQ(held("Herb"), 6);
    EXPECT_EQ(bankMenu->bankIconElementList.size(), 0);
}

}

namespace Torvane {

// The box is used as a device: it opens after its delay only if the player is still within its reach, and a box closed
// empty tells it once unless it is to repeat it.
TEST_F(BankMenuRules, ABoxLeftDuringItsDelayShutsAgainAndAnEmptyBoxTellsItOnceUnlessToRepeat)
{
    const Ref<inventoryBankSystem> box = findObject("Storage Box")->getComponent<inventoryBankSystem>();
    const Ref<usingDevicesSystem> devices = player->getComponent<playerComponentsManager>()->getUsingDevicesSystem();
    ASSERT_TRUE(box && devices);
    box->setCurrentPlayer(player->object());
    box->openBankDelay = 0.4f;
    box->useEventOnInventoryEmpty = true;
    bankMenu->useEventsOnOpenCloseInventoryBank = true;
    EventCount opened(bankMenu->eventOnOpenInventoryBank), closed(bankMenu->eventOnCloseInventoryBank),
        empty(box->eventOnInventoryEmpty);

    // Within reach when used, out of it before the delay ends.
    devices->addDeviceToList(box->object());
    box->activateInventoryBank();
    world.run(0.2s);
    devices->removeDeviceFromList(box->object());
    bool menuShown = false;
    world.runUntil([&] { return (menuShown |= bankMenu->menuOpened), false; }, 0.5s);
    EXPECT_FALSE(menuShown);
    EXPECT_FALSE(box->usingInventoryBank);
    EXPECT_EQ(opened(), 0);
    EXPECT_EQ(closed(), 1);
    EXPECT_EQ(empty(), 1);

    // Within reach throughout: it opens, and closing it empty again tells nothing more.
    devices->addDeviceToList(box->object());
    box->activateInventoryBank();
    world.run(0.5s);
    EXPECT_TRUE(bankMenu->menuOpened);
    box->activateInventoryBank();
    world.step(2);
    EXPECT_FALSE(bankMenu->menuOpened);
    EXPECT_EQ(empty(), 1);

    box->repeatEventOnInventoryEmpty = true;
    box->setUsingInventoryBankState(false);
    EXPECT_EQ(empty(), 2);
}

}

namespace Torvane {

// A box that fronts the scene's bank has the main inventory manager made when the scene has no catalogue. A scene with
// a catalogue but no bank gets no second catalogue: the menu warns and keeps the list it had.
TEST(BankMenuBank, TheMainManagerIsMadeOnlyWhenTheSceneHasNoCatalogue)
{
    for (const bool catalogueInScene : {false, true}) {
        SCOPED_TRACE(catalogueInScene ? "catalogue in the scene" : "nothing in the scene");
        TestWorld world;
        world.build(R"(
            components:
              mainManagerAdministrator:
                mainManagerInfoList: [[Main Inventory Manager, $managers/inventory]]
        )");
        if (catalogueInScene) world.add<inventoryListManager>("Catalogue");
        const auto box = world.add<inventoryBankSystem>("Box");
        box->useInventoryFromThisBank = false;
        const auto menu = world.add<inventoryBankUISystem>("Menu");
        const auto listBefore = menu->currentBankInventoryList;

        menu->setCurrentInventoryBankSystem(box->object());
        EXPECT_EQ(findAllInScene<inventoryListManager>().size(), 1);
        EXPECT_TRUE(menu->canDropObjectsToInventoryBank);
        const auto bank = findInScene<inventoryBankManager>();
        if (catalogueInScene) {
            EXPECT_FALSE(bank);
            EXPECT_TRUE(world.logged("WARNING: There is no Inventory Bank Manager in the scene. Make sure to add the "
                                     "Main Inventory Manager object to the scene"));
            EXPECT_TRUE(menu->currentBankInventoryList == listBefore);
        } else {
            ASSERT_TRUE(bank);
            EXPECT_TRUE(menu->currentBankInventoryList == bank->getBankInventoryList());
        }
    }
}

// The box asks for the main inventory manager to be made as the menu does, only where the scene has no catalogue, and
// takes the scene's bank: beside a catalogue without one it finds none, and makes no second catalogue looking for it.
TEST(BankMenuBank, TheBoxHasTheMainManagerMadeOnlyWhenTheSceneHasNoCatalogue)
{
    for (const bool catalogueInScene : {false, true}) {
        SCOPED_TRACE(catalogueInScene ? "catalogue in the scene" : "nothing in the scene");
        TestWorld world;
        world.build(R"(
            components:
              mainManagerAdministrator:
                mainManagerInfoList: [[Main Inventory Manager, $managers/inventory]]
        )");
        if (catalogueInScene) world.add<inventoryListManager>("Catalogue");
        const auto box = world.add<inventoryBankSystem>("Box");
        box->useInventoryFromThisBank = false;

        const auto list = box->getBankInventoryListFromFullBank();
        EXPECT_EQ(findAllInScene<inventoryListManager>().size(), 1);
        const auto bank = findInScene<inventoryBankManager>();
        if (catalogueInScene) {
            EXPECT_FALSE(bank);
            EXPECT_FALSE(list);
        } else {
            ASSERT_TRUE(bank);
            EXPECT_TRUE(list == bank->getBankInventoryList());
        }
    }
}

}
