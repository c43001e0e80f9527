// A long seeded run of random moves through the bank menu and purchases and sales through the shop menu, on the
// Training Ground's box and counter: nothing is made or lost but what the prices say.
#include <random>

#include "inventory/items/currencySystem.h"
#include "inventory/items/inventoryListManager.h"
#include "inventory/manager/inventoryManager.h"
#include "inventory/quick_access/inventoryMenuIconElement.h"
#include "inventory/trade/inventoryBankManager.h"
#include "inventory/trade/inventoryBankUISystem.h"
#include "inventory/trade/vendorSystem.h"
#include "inventory/trade/vendorUISystem.h"
#include "support/PlaySession.h"
#include "support/testing.h"

namespace Torvane {

namespace {

/// What is traded; the guns stay where they are.
const std::vector<std::string> goods = {"Health Kit", "Herb", "Water Flask", "Potion", "Battery", "Flashlight"};

class TradeConservation : public testing::Test, public PlaySession {
protected:
    void SetUp() override
    {
        inventory = player->getComponent<inventoryManager>();
        bankMenu = player->getComponent<inventoryBankUISystem>();
        shopMenu = player->getComponent<vendorUISystem>();
        money = player->getComponent<currencySystem>();
        bank = findInScene<inventoryBankManager>();
        stock = findInScene<vendorSystem>();
        // The box asks for every amount.
        bankMenu->dropFullObjectsAmount = false;
    }

    int held(const std::string& name) const { return std::max(0, inventory->getInventoryObjectAmountByName(name)); }
    int banked(const std::string& name) const { return std::max(0, bank->getInventoryObjectAmountByName(name)); }
    /// Units of the limited lines of the stock and those sold and not yet back on its shelves.
    int inShop(const std::string& name) const
    {
        int total = 0;
        for (const auto& item : stock->vendorInventoryList)
            if (item->Name == name && !item->infiniteVendorAmountAvailable) total += item->amount;
        for (const auto& item : shopMenu->soldObjectList)
            if (item->Name == name) total += item->amount;
        return total;
    }
    bool unlimited(const std::string& name) const
    {
        const auto line = stock->vendorInventoryList.findByName(name);
        return line && line->infiniteVendorAmountAvailable;
    }

    void openBox()
    {
        const Ref<SceneObject> box = findObject("Storage Box");
        bankMenu->setCurrentInventoryBankObject(box);
        bankMenu->setCurrentInventoryBankSystem(box);
        bankMenu->openOrCloseInventoryBankMenu(true);
    }

    void openShop()
    {
        const Ref<SceneObject> counter = findObject("Shop/Counter");
        shopMenu->setCurrentInventoryBankObject(counter);
        shopMenu->setCurrentInventoryBankSystem(counter);
        shopMenu->openOrCloseVendorMenu(true);
    }

    /// A move of a random part of a random stack, through the amount window, one way or the other.
    void moveThroughBank(std::mt19937& random, bool toBank)
    {
        const auto& list = toBank ? bankMenu->playerInventoryList : *bankMenu->currentBankInventoryList;
        std::vector<int> candidates;
        for (int index = 0; index < list.size(); ++index)
            if (list[index]->amount > 0 && std::ranges::count(goods, list[index]->Name)) candidates.push_back(index);
        if (candidates.empty()) return;
        const int index = candidates[random() % candidates.size()];

        bankMenu->currentSlotToMoveInventoryObject = list[index];
        bankMenu->objectToMoveIndex = index;
        bankMenu->draggedFromPlayerInventoryList = toBank;
        bankMenu->draggedFromBankInventoryList = !toBank;
        bankMenu->droppedInBankInventoryList = toBank;
        bankMenu->droppedInPlayerInventoryList = !toBank;
        if (toBank)
            bankMenu->moveObjectToBank();
        else
            bankMenu->moveObjectToPlayer();
        const int steps = static_cast<int>(random() % 12);
        for (int step = 0; step < steps; ++step) bankMenu->addObjectToUse();
        if (random() % 5 == 0)
            bankMenu->confirmMoveAllObjects();
        else
            bankMenu->confirmMoveObjects();
    }

    /// A purchase or a sale of a random number of a random object.
    void trade(std::mt19937& random, bool buying)
    {
        if (buying)
            shopMenu->setBuyMode();
        else
            shopMenu->setSellMode();
        std::vector<int> candidates;
        for (int index = 0; index < shopMenu->vendorInventoryList.size(); ++index)
            if (std::ranges::count(goods, shopMenu->vendorInventoryList[index]->Name)) candidates.push_back(index);
        if (candidates.empty() || (!buying && !shopMenu->sellingObjects)) return;
        const int index = candidates[random() % candidates.size()];
        shopMenu->getObjectPressedButton(shopMenu->vendorObjectSlotPanelInfoList[index]->button);
        if (!shopMenu->currentInventoryObject) return;
        const int steps = static_cast<int>(random() % 8);
        for (int step = 0; step < steps; ++step) shopMenu->addObjectToUse();
        if (buying)
            shopMenu->confirmBuyObject();
        else
            shopMenu->confirmSellObject();
    }

    Ref<inventoryManager> inventory;
    Ref<inventoryBankUISystem> bankMenu;
    Ref<vendorUISystem> shopMenu;
    Ref<currencySystem> money;
    Ref<inventoryBankManager> bank;
    Ref<vendorSystem> stock;
};

}

TEST_F(TradeConservation, ALongRandomRunOfBankAndShopOperationsMakesAndLosesOnlyWhatThePricesSay)
{
    money->increaseTotalMoneyAmount(3000);
    inventory->tryToPickUpObjectByName("Herb", 12);
    inventory->tryToPickUpObjectByName("Battery", 5);
    bank->addInventoryObjectByName("Potion", 4);
    bank->addInventoryObjectByName("Herb", 3);

    std::mt19937 random(20261230);
    int bankMoves = 0, purchases = 0, sales = 0;
    for (int operation = 0; operation < 400; ++operation) {
        std::map<std::string, int> before;
        for (const std::string& name : goods) before[name] = held(name) + banked(name) + inShop(name);
        std::map<std::string, int> heldBefore;
        for (const std::string& name : goods) heldBefore[name] = held(name);
        const int moneyBefore = money->currentMoneyAmount;

        const int kind = static_cast<int>(random() % 4);
        if (kind < 2) {
            openBox();
            moveThroughBank(random, kind == 0);
            bankMenu->openOrCloseInventoryBankMenu(false);
        } else {
            openShop();
            trade(random, kind == 2);
            shopMenu->openOrCloseVendorMenu(false);
        }
        if (operation % 20 == 0) world.step();

        // Money moves only by the price of what changed hands, whole units at a time.
        float value = 0;
        for (const std::string& name : goods) {
            const int change = held(name) - heldBefore[name];
            const auto record = inventory->mainInventoryListManager->getInventoryInfoFromName(name);
            if (kind == 2) value -= static_cast<float>(change) * record->vendorPrice;
            if (kind == 3) value -= static_cast<float>(change) * record->sellPrice;
            // Units are made or lost only by an unlimited line of the shop.
            if (!unlimited(name) || kind < 2)
                EXPECT_EQ(held(name) + banked(name) + inShop(name), before[name])
                    << name << " after operation " << operation << " of kind " << kind;
        }
        bool changed = false;
        for (const std::string& name : goods) changed = changed || held(name) != heldBefore[name];
        if (changed) ++(kind < 2 ? bankMoves : kind == 2 ? purchases : sales);
        if (kind < 2)
            EXPECT_EQ(money->currentMoneyAmount, moneyBefore) << "a move through the bank after " << operation;
        else
            EXPECT_EQ(money->currentMoneyAmount, moneyBefore + static_cast<int>(value))
                << "a trade of kind " << kind << " after operation " << operation;
        if (HasFailure()) break;
    }
    // The run did trade: most operations found something to move, buy or sell.
    EXPECT_GT(bankMoves, 100);
    EXPECT_GT(purchases, 30);
    EXPECT_GT(sales, 30);
}

}

namespace Torvane {

// The bank menu's grid is its own: opening and closing the box leaves every slot of the inventory's menu standing,
// and the player's side of the box holds copies that name no slot of the inventory.
TEST_F(TradeConservation, TheBoxsGridLeavesTheInventorysOwnSlotsStanding)
{
    inventory->tryToPickUpObjectByName("Herb", 3);
    const auto slots = inventory->menuIconElementList;
    ASSERT_FALSE(slots.empty());
    openBox();
    world.step(2);
    for (const auto& item : bankMenu->playerInventoryList)
        EXPECT_TRUE(!item->button ||
                    !slots.any([&](const auto& icon) { return icon && icon->button == item->button; }));
    bankMenu->openOrCloseInventoryBankMenu(false);
    world.step(2);
    for (const auto& icon : slots) EXPECT_TRUE(icon) << "an inventory slot was destroyed";
    EXPECT_EQ(inventory->menuIconElementList.size(), slots.size());
}

}
