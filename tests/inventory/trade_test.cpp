// The bank, the vendor's stock and the shop's rules, on the shipped main inventory manager and the Training Ground's
// player.
#include "inventory/items/currencySystem.h"
#include "inventory/items/inventoryListManager.h"
#include "inventory/manager/inventoryManager.h"
#include "inventory/trade/inventoryBankManager.h"
#include "inventory/trade/inventoryBankSystem.h"
#include "inventory/trade/vendorSystem.h"
#include "inventory/trade/vendorUISystem.h"
#include "save/components/saveVendorInfo.h"
#include "save/records/persistanceInventoryInfo.h"
#include "support/EventCount.h"
#include "support/PlaySession.h"
#include "support/testing.h"

namespace Torvane {

namespace {

// Builds one pick of the catalogue by category and element index. Fields not named here keep their
// defaults, so a test that wants its own price or switch sets it on the returned element before
// handing it over.
Shared<inventoryListElement> reference(std::string name, int amount, int category, int element)
{
    return share(inventoryListElement{
        .Name = std::move(name), .amount = amount, .categoryIndex = category, .elementIndex = element});
}

}

TEST(InventoryBank, SavedReferencesOutsideTheCatalogueAreToldAndSkippedAtEitherEnd)
{
    TestWorld world;
    const auto bank = world.spawn<inventoryBankManager>("managers/inventory");
    // The list must be in place before the first step, which makes the bank's records from it.
    // Each of the three ghosts points outside the catalogue in its own way: a category below zero,
    // an element past its category's end, and a category past the last.
    bank->setNewInventoryListManagerList({
        reference("Herb", 3, 0, 1),
        reference("Ghost", 1, -1, 0),
        reference("Ghost", 1, 0, 99),
        reference("Ghost", 1, 99, 0),
        reference("Battery", 2, 1, 0),
    });
    world.step();

    EXPECT_TRUE(world.logged("which the inventory list doesn't have"));
    // Of five references two survive, in their given order, so a skipped one leaves no empty
    // record between them.
    ASSERT_EQ(bank->bankInventoryList->size(), 2);
    EXPECT_EQ((*bank->bankInventoryList)[0]->Name, "Herb");
    EXPECT_EQ((*bank->bankInventoryList)[0]->amount, 3);
    EXPECT_EQ((*bank->bankInventoryList)[1]->Name, "Battery");
}

TEST(InventoryBank, ByNameItAddsToTheFirstRecordCountsAllAndDropsARecordBelowOne)
{
    TestWorld world;
    const auto bank = world.spawn<inventoryBankManager>("managers/inventory");
    world.step();
    // A name with no record counts as -1, which differs from a record that is there with an amount
    // of 0.
    EXPECT_EQ(bank->getInventoryObjectAmountByName("Herb"), -1);

    bank->addInventoryObjectByName("Herb", 3);
    bank->addInventoryObjectByName("Herb", 2);
    // An unknown name makes no record: the size stays at 1, and the two herb calls are summed into
    // that one record as 3 + 2 = 5.
    bank->addInventoryObjectByName("Nothing Such", 4);
    ASSERT_EQ(bank->bankInventoryList->size(), 1);
    EXPECT_EQ(bank->getInventoryObjectAmountByName("Herb"), 5);

    // A second record of the name counts too; a negative amount lowers without dropping.
    bank->bankInventoryList->add(share(inventoryInfo{.Name = "Herb", .amount = 4}));
    // The count sums over the records of the name: 5 in the first and 4 in the one just added by
    // hand.
    EXPECT_EQ(bank->getInventoryObjectAmountByName("Herb"), 9);
    // The first record goes from 5 to 0 and stays in the list, since the adding call doesn't look
    // for spent records.
    bank->addInventoryObjectByName("Herb", -5);
    EXPECT_EQ((*bank->bankInventoryList)[0]->amount, 0);
    EXPECT_EQ(bank->bankInventoryList->size(), 2);

    // The removal also works on the first record: 0 - 1 is below one, so it is dropped and the
    // record of 4 remains. Taken from the second instead, 4 - 1 = 3 would have left both in the
    // list.
    bank->removeObjectAmountFromInventory("Herb", 1);
    EXPECT_EQ(bank->bankInventoryList->size(), 1);
    // Asking for more than is held is no error: 4 - 10 is below one, so the last record goes too
    // and the count is -1 again.
    bank->removeObjectAmountFromInventory("Herb", 10);
    EXPECT_TRUE(bank->bankInventoryList->empty());
    EXPECT_EQ(bank->getInventoryObjectAmountByName("Herb"), -1);
}

TEST(VendorStock, PricesFollowTheSwitchesAndFactorsAndUnusablePicksAreSkipped)
{
    struct Case {
        bool buySwitch, sellSwitch;
        float factor;
        float buyPrice, sellPrice;  // Of the herb, whose catalogue prices are 10 and 5 and pick's 7 and 3.
    };
    // With a switch off, the pick's own price stands whatever the factor: 7 and 3. With it on, the
    // catalogue's price is multiplied: 10 x 2 = 20 to buy, 5 x 2 = 10 to sell. A factor of 0 is
    // applied like the others and makes both prices 0.
    for (const Case& c : {Case{false, false, 2, 7, 3}, Case{true, false, 2, 20, 3}, Case{false, true, 2, 7, 10},
                          Case{true, true, 0, 0, 0}}) {
        // The stock is made at the vendor's first step, so each case needs a fresh world and sets
        // its switches before that step.
        TestWorld world;
        const auto shop = world.spawn<vendorSystem>("managers/inventory");
        shop->useGeneralBuyPriceMultiplier = c.buySwitch;
        shop->useGeneralSellPriceMultiplier = c.sellSwitch;
        shop->generalBuyPriceMultiplayerPercentage = c.factor;
        shop->generalSellPriceMultiplayerPercentage = c.factor;
        auto herb = reference("Herb", 4, 0, 1);
        herb->vendorPrice = 7;
        herb->sellPrice = 3;
        auto unused = reference("Potion", 1, 0, 3);
        // This reference is inside the catalogue, so its switch alone keeps the potion out of the
        // stock.
        unused->addObjectToList = false;
        // The two unusable picks stand before the herb, so finding it at index 0 shows that
        // skipping them leaves no gap.
        shop->setNewInventoryListManagerList(
            {reference("Ghost", 1, 0, 42), unused, herb, reference("Battery", 1, 1, 0)});
        world.step();

        ASSERT_EQ(shop->vendorInventoryList.size(), 2);
        const inventoryInfo& stocked = *shop->vendorInventoryList[0];
        EXPECT_EQ(stocked.Name, "Herb");
        EXPECT_EQ(stocked.amount, 4);
        EXPECT_FLOAT_EQ(stocked.vendorPrice, c.buyPrice);
        EXPECT_FLOAT_EQ(stocked.sellPrice, c.sellPrice);
        EXPECT_FALSE(stocked.infiniteVendorAmountAvailable);
    }
}

TEST(VendorStock, ALineUnlimitedByItsPickIsUnlimitedAgainAfterASaveAndALoad)
{
    TestWorld world;
    const auto shop = world.spawn<vendorSystem>("managers/inventory");
    world.step();
    // The flask is one of the vendor's shipped lines. Both assertions check the starting point,
    // without which the comparison after the load would prove nothing.
    const auto water = shop->vendorInventoryList.findByName("Water Flask");
    ASSERT_TRUE(water);
    ASSERT_TRUE(water->infiniteVendorAmountAvailable);

    const auto saver = world.build<saveVendorInfo>("components: {saveVendorInfo: {}}");
    saver->mainVendorSystem = shop;
    const std::string path = world.dataFolder() + "/Vendor Test.txt";
    ASSERT_TRUE(saver->saveGameContent(0, 1, path, false));

    // A second vendor takes the load, so nothing can be left over from the first one's memory. The
    // load comes before its first step, and the stock is looked at after that step.
    const auto loaded = world.spawn<vendorSystem>("managers/inventory");
    saver->mainVendorSystem = loaded;
    saver->loadGameContent(0, 1, path, false);
    world.step();
    const auto reloaded = loaded->vendorInventoryList.findByName("Water Flask");
    ASSERT_TRUE(reloaded);
    EXPECT_TRUE(reloaded->infiniteVendorAmountAvailable);
    // The herb shows that the flag belongs to the line and isn't given to the whole stock by the
    // load.
    EXPECT_FALSE(loaded->vendorInventoryList.findByName("Herb")->infiniteVendorAmountAvailable);
}

TEST(VendorStock, ANewSlotIsStampedWithTheHomeMenuFlagAndAnOldOneKeepsItsOwn)
{
    TestWorld world;
    const auto shop = world.spawn<vendorSystem>("managers/inventory");
    world.step();
    // The first argument of the save picks the slot. Slot 0 is first written with the flag on,
    // then again with it off and must keep true; slot 1 is first written with it off and gets
    // false.
    const auto saver = world.build<saveVendorInfo>("components: {saveVendorInfo: {gameSavedOnHomeMenu: true}}");
    saver->mainVendorSystem = shop;
    const std::string path = world.dataFolder() + "/Vendor Test.txt";
    ASSERT_TRUE(saver->saveGameContent(0, 1, path, false));
    saver->gameSavedOnHomeMenu = false;
    ASSERT_TRUE(saver->saveGameContent(0, 1, path, false));
    ASSERT_TRUE(saver->saveGameContent(1, 1, path, false));

    List<Shared<persistanceInventoryListBySaveSlotInfo>> slots;
    // The records are read straight from the file, without the saver, so the check is on what was
    // stored rather than on what a load makes of it.
    ASSERT_TRUE(RecordFile::load(path, slots));
    ASSERT_EQ(slots.size(), 2);
    EXPECT_TRUE(slots[0]->gameSavedOnHomeMenu);
    EXPECT_FALSE(slots[1]->gameSavedOnHomeMenu);
}

TEST(StorageBox, ItsOwnListGetsShopPricesOnlyAsACounterAndTellsOfBadReferences)
{
    for (const bool counter : {false, true}) {
        TestWorld world;
        world.spawn("managers/inventory");
        const auto box = world.build<inventoryBankSystem>("components: {inventoryBankSystem: {}}");
        // The box is told to use its own list, and that list is filled before the first step like
        // the bank's and the vendor's.
        box->useInventoryFromThisBank = true;
        box->useAsVendorSystem = counter;
        auto herb = reference("Herb", 2, 0, 1);
        herb->vendorPrice = 3;
        auto unused = reference("Potion", 1, 0, 3);
        unused->addObjectToList = false;
        // Three references give one record: the potion is switched off and the ghost's category 12
        // lies outside the catalogue. The ghost is what the logged line tells of.
        box->inventoryListManagerList = {herb, unused, reference("Ghost", 1, 12, 0)};
        world.step();

        EXPECT_TRUE(world.logged("hasn't the proper inventory objects to pick by the player properly configured"));
        ASSERT_EQ(box->bankInventoryList->size(), 1);
        // As a counter the box keeps the reference's price of 3; as plain storage it takes the
        // catalogue's 10. The amount of 2 is the same either way.
        EXPECT_FLOAT_EQ((*box->bankInventoryList)[0]->vendorPrice, counter ? 3 : 10);
        EXPECT_EQ(box->getInventoryObjectAmountByName("Herb"), 2);
    }
}

namespace {

/// The Training Ground's shop menu, opened on the counter behind the grocer by calls, with money to spend.
class ShopRules : public testing::Test, public PlaySession {
protected:
    // The menu is given the counter both as object and as system before it opens, because it shows
    // the stock of the bank it has been told of. A counter missing from the scene stops the set-up
    // at the assertion.
    void SetUp() override
    {
        inventory = player->getComponent<inventoryManager>();
        shopMenu = player->getComponent<vendorUISystem>();
        money = player->getComponent<currencySystem>();
        counter = findObject("Shop/Counter");
        ASSERT_TRUE(counter);
        shopMenu->setCurrentInventoryBankObject(counter);
        shopMenu->setCurrentInventoryBankSystem(counter);
        shopMenu->openOrCloseVendorMenu(true);
    }

    void choose(std::string_view name)
    {
        // The index found in the stock list is used on the slot list as well, so the two must run
        // in the same order. The assertion guards the subscript, but it ends just this helper: the
        // calling test goes on after a failure.
        const int index = shopMenu->vendorInventoryList.indexOfName(name);
        ASSERT_GE(index, 0) << name;
        shopMenu->getObjectPressedButton(shopMenu->vendorObjectSlotPanelInfoList[index]->button);
    }

    void chooseNumber(int number)
    {
        // The number stands at 1 once an object is chosen, so 5 takes four presses. Call it right
        // after choosing, since the presses add to whatever number is there; 1 or less presses
        // nothing.
        for (int step = 1; step < number; ++step) shopMenu->addObjectToUse();
    }

    // A negative count, which means that nothing is held, is read as 0, so that tests can add to
    // the result and compare it.
    int held(std::string_view name) const { return std::max(0, inventory->getInventoryObjectAmountByName(name)); }

    /// Every slot filled: herbs in all but the last free one, which gets `lastHerbs`.
    void fillWithHerbsLeaving(int lastHerbs)
    {
        // A slot holds ten herbs. With five free slots and 7 asked for the last, 4 x 10 + 7 = 47
        // are picked up. Pass 1 to 10: at 0 the last slot would stay free and the assertion would
        // fail.
        const int free = inventory->getNumberOfFreeSlots();
        inventory->tryToPickUpObjectByName("Herb", (free - 1) * 10 + lastHerbs);
        ASSERT_EQ(inventory->getNumberOfFreeSlots(), 0);
    }

    Ref<inventoryManager> inventory;
    Ref<vendorUISystem> shopMenu;
    Ref<currencySystem> money;
    Ref<SceneObject> counter;
};

}

TEST_F(ShopRules, APurchaseThatTheInventoryTakesOnlyInPartChargesForThePartTaken)
{
    money->increaseTotalMoneyAmount(100);
    // The last stack of 7 has room for three more herbs, and no slot is free for the other two of
    // the five asked for.
    fillWithHerbsLeaving(7);
    const int herbs = held("Herb");
    choose("Herb");
    chooseNumber(5);
    ASSERT_EQ(shopMenu->numberOfObjectsToUse, 5);
    shopMenu->confirmBuyObject();

    EXPECT_EQ(held("Herb"), herbs + 3);
    // Three herbs at 10 each cost 30 of the 100. The two not taken stay in the stock line, which
    // held five.
    EXPECT_EQ(money->currentMoneyAmount, 70);
    EXPECT_EQ(shopMenu->currentInventoryObject->amount, 2);
}

TEST_F(ShopRules, ASaleOfMoreThanTheFirstStackHoldsSellsNothingAndPaysNothing)
{
    // Fourteen herbs fill a stack of ten and one of four. The menu shows them as a single line of
    // 14, but the sale is measured against the first stack.
    inventory->tryToPickUpObjectByName("Herb", 14);
    shopMenu->setSellMode();
    choose("Herb");
    ASSERT_EQ(shopMenu->currentInventoryObject->amount, 14) << "the two stacks are joined";
    chooseNumber(14);
    shopMenu->confirmSellObject();
    EXPECT_EQ(held("Herb"), 14);
    EXPECT_EQ(money->currentMoneyAmount, 0);

    // Ten, the first stack, sell.
    for (int step = 0; step < 4; ++step) shopMenu->removeObjectToUse();
    shopMenu->confirmSellObject();
    EXPECT_EQ(held("Herb"), 4);
    EXPECT_EQ(money->currentMoneyAmount, 50);
}

TEST_F(ShopRules, AnUnlimitedLineSellsAtMost99AtATimeAndStaysUnlimited)
{
    money->increaseTotalMoneyAmount(2000);
    choose("Water Flask");
    // An unlimited line has no stock to stop the number, so the cap of 99 does. The 97 presses of
    // minus then leave 2, bought at 8 each for 16.
    chooseNumber(150);
    EXPECT_EQ(shopMenu->numberOfObjectsToUse, 99);
    for (int step = 0; step < 97; ++step) shopMenu->removeObjectToUse();
    shopMenu->confirmBuyObject();
    EXPECT_EQ(held("Water Flask"), 2);
    EXPECT_EQ(money->currentMoneyAmount, 2000 - 16);
    EXPECT_TRUE(shopMenu->currentInventoryObject->infiniteVendorAmountAvailable);
    // Slot objects are named by their place counted from 1, hence the index plus one.
    EXPECT_EQ(findObject(fmt::format("Vendor Object-{}", shopMenu->vendorInventoryList.indexOfName("Water Flask") + 1))
                  ->getComponent<vendorObjectSlotPanel>()
                  ->mainVendorObjectSlotPanelInfo->objectAmountAvailableText->text(),
              "Available: Inf");
}

// Held, + steps at once, then every 0.4 s, and every 0.1 s once the hold has lasted a second.
TEST_F(ShopRules, AHeldPlusStepsAtOnceThenSlowlyThenFast)
{
    // The flask is unlimited, so no stock holds the number back while the button is down.
    choose("Water Flask");
    shopMenu->startToAddObjectToUse();
    world.run(0.1s);
    EXPECT_EQ(shopMenu->numberOfObjectsToUse, 2);
    world.run(0.4s);
    EXPECT_EQ(shopMenu->numberOfObjectsToUse, 3);
    world.run(1.5s);
    // At that pace the number is 4 after 0.8 s, 5 after 1.2 s, and then grows by one each 0.1 s to
    // about 13 at 2 s. The bound of 12 leaves room for the frames' rounding.
    EXPECT_GE(shopMenu->numberOfObjectsToUse, 12);
    shopMenu->stopToAddObjectToUse();
    const int released = shopMenu->numberOfObjectsToUse;
    world.run(0.5s);
    EXPECT_EQ(shopMenu->numberOfObjectsToUse, released);
}

TEST_F(ShopRules, MoneyAndLevelDecideAPurchaseAndABrokenObjectCostsItsMultiplier)
{
    EventCount outOfMoney(shopMenu->eventOnNotEnoughMoney);
    EventCount tooLow(shopMenu->eventOnNotEnoughLevel);

    // The kit costs 40, so 39 is refused with the event and one more lets the same choice through
    // without choosing again.
    money->increaseTotalMoneyAmount(39);
    choose("Health Kit");
    shopMenu->confirmBuyObject();
    EXPECT_EQ(outOfMoney(), 1);
    money->increaseTotalMoneyAmount(1);
    shopMenu->confirmBuyObject();
    EXPECT_EQ(money->currentMoneyAmount, 0) << "exactly the price is enough";

    // The flashlight waits for level 2.
    money->increaseTotalMoneyAmount(60);
    choose("Flashlight");
    shopMenu->confirmBuyObject();
    EXPECT_EQ(tooLow(), 1);
    // The gate is lowered on the chosen record itself; the player's level stays as it was, and
    // equals the new gate of 1.
    shopMenu->currentInventoryObject->minLevelToBuy = 1;
    shopMenu->confirmBuyObject();
    EXPECT_EQ(held("Flashlight"), 1) << "a gate equal to the level lets the purchase through";

    // Three broken herbs at half price.
    choose("Herb");
    shopMenu->currentInventoryObject->objectIsBroken = true;
    shopMenu->currentInventoryObject->sellMultiplierIfObjectIsBroken = 0.5f;
    money->increaseTotalMoneyAmount(15);
    // 3 x 10 x 0.5 = 15, just what was added. The final 0 also counts on the flashlight having
    // taken all of the 60 given before it.
    chooseNumber(3);
    shopMenu->confirmBuyObject();
    EXPECT_EQ(held("Herb"), 3);
    EXPECT_EQ(money->currentMoneyAmount, 0);
}

// A broken object's factor applies to the price of the whole number: 18 x 5 = 90, x 0.7 = 63, where 18 x 0.7 = 12.6
// taken five times falls short of 63 and would be paid as 62.
TEST_F(ShopRules, ABrokenObjectsFactorIsTakenOnThePriceOfTheWholeNumber)
{
    EventCount outOfMoney(shopMenu->eventOnNotEnoughMoney);
    // Breaks the herb in whichever list is shown, so it serves buying and selling alike. It must
    // be run again after a change of mode, because the sell list has its own record of the herb.
    // The reference edits the menu's current record in place.
    const auto breakHerb = [&] {
        choose("Herb");
        inventoryInfo& herb = *shopMenu->currentInventoryObject;
        herb.vendorPrice = herb.sellPrice = 18;
        herb.objectIsBroken = true;
        herb.sellMultiplierIfObjectIsBroken = 0.7f;
        chooseNumber(5);
        ASSERT_EQ(shopMenu->numberOfObjectsToUse, 5);
    };

    money->increaseTotalMoneyAmount(62);
    breakHerb();
    shopMenu->confirmBuyObject();
    EXPECT_EQ(outOfMoney(), 1);
    EXPECT_EQ(held("Herb"), 0);
    money->increaseTotalMoneyAmount(1);
    shopMenu->confirmBuyObject();
    EXPECT_EQ(held("Herb"), 5);
    EXPECT_EQ(money->currentMoneyAmount, 0);

    shopMenu->setSellMode();
    breakHerb();
    shopMenu->confirmSellObject();
    EXPECT_EQ(held("Herb"), 0);
    EXPECT_EQ(money->currentMoneyAmount, 63);
}

// A press that matches no category slot leaves no category: its text is emptied, no object is chosen or shown.
TEST_F(ShopRules, APressOfNoCategoryEmptiesTheCategoryTextAndHidesEveryObject)
{
    // The text has to hold something first, or its being empty after the press would show nothing.
    ASSERT_FALSE(shopMenu->currentCategoryNameText->text().empty());
    shopMenu->getCategoryPressedButton(nullptr);
    EXPECT_EQ(shopMenu->currentCategoryNameText->text(), "");
    EXPECT_FALSE(shopMenu->currentInventoryObject);
    for (const auto& slot : shopMenu->vendorObjectSlotPanelInfoList) EXPECT_FALSE(slot->button->object()->activeSelf());
}

TEST_F(ShopRules, SellingTheLastOfACategoryRemovesItsSlotAndThenTheCategory)
{
    // Only the health kit and the guns can be sold: sold, the kit's category goes, and the guns' is chosen.
    shopMenu->setSellMode();
    ASSERT_TRUE(shopMenu->sellingObjects);
    // Choosing sets the number to 1, and the player holds a single kit, so one sale empties the
    // category.
    choose("Health Kit");
    const int categories = shopMenu->vendorCategorySlotPanelInfoList.size();
    shopMenu->confirmSellObject();
    EXPECT_EQ(held("Health Kit"), 0);
    EXPECT_EQ(shopMenu->vendorCategorySlotPanelInfoList.size(), categories - 1);
    ASSERT_TRUE(shopMenu->currentVendorCategorySlotPanelInfo);
    EXPECT_EQ(shopMenu->currentVendorCategorySlotPanelInfo->Name, "Weapons");

    // Back in buy mode the kit sold joins the stock's kits.
    shopMenu->setBuyMode();
    EXPECT_EQ(shopMenu->vendorInventoryList.findByName("Health Kit")->amount, 4);
    // The menu's list and the vendor's own stock are checked apart, since both have to count the
    // sold kit.
    EXPECT_EQ(findInScene<vendorSystem>()->vendorInventoryList.findByName("Health Kit")->amount, 4);
}

}
