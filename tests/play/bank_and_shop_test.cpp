// The storage box and the shop behind the grocer, played by mouse, by gamepad and by finger: storing and taking,
// buying, selling and being refused, and each kept by a save, a quit and a load.
#include "character/controller/playerController.h"
#include "core/utilities/TVN_Utils.h"
#include "inventory/items/currencySystem.h"
#include "inventory/manager/inventoryManager.h"
#include "inventory/trade/inventoryBankManager.h"
#include "inventory/trade/inventoryBankSystem.h"
#include "inventory/trade/inventoryBankUISystem.h"
#include "inventory/trade/vendorSystem.h"
#include "inventory/trade/vendorUISystem.h"
#include "platform/rendering/Camera.h"
#include "platform/ui/Widgets.h"
#include "support/PauseMenuPlay.h"
#include "support/TestUser.h"
#include "support/testing.h"

namespace Torvane {

namespace {

/// The Training Ground's bank and shop, with the player's parts at hand, on a desktop, a phone or a gamepad.
class BankAndShop : public testing::Test {
protected:
    enum class Device { mouse, finger, gamepad };

    void start(Device device = Device::mouse)
    {
        device_ = device;
        if (device == Device::finger) TestUser::usePhone();
        if (device == Device::gamepad) user.plugInGamepad();
        world.loadScene("Training Ground");
        world.run(0.6s);
        findParts();
    }

    void findParts()
    {
        player = TVN_Utils::findMainPlayerOnScene()->getComponent<playerController>();
        inventory = player->getComponent<inventoryManager>();
        bankMenu = player->getComponent<inventoryBankUISystem>();
        shopMenu = player->getComponent<vendorUISystem>();
        money = player->getComponent<currencySystem>();
    }

    void standAt(Vec3 position)
    {
        // The garden behind the grocer, which holds both.
        const Ref<Transform> frame = findObject("Storage Box")->transform()->parent();
        const Vec3 place = frame->transformPoint(position);
        player->playerTransform->setPose(place, frame->rotation());
        player->playerCameraTransform->setPose(place, frame->rotation());
        player->setPlayerVelocityToZero();
        world.run(0.5s);
    }

    /// The use input of the device in hand.
    void use()
    {
        switch (device_) {
        case Device::mouse: user.press(KeyCode::E); break;
        case Device::gamepad: user.press(GamepadButton::Y); break;
        case Device::finger: user.click("Touch Buttons/General/Use"); break;
        }
        world.run(0.8s);
    }

    void openBox()
    {
        standAt({-3, 0, 0.4f});
        use();
    }

    void openShop()
    {
        standAt({3.5f, 0, 1});
        use();
    }

    void click(std::string_view widget) { menus.click(widget); }

    int held(std::string_view name) const { return std::max(0, inventory->getInventoryObjectAmountByName(name)); }
    int banked(std::string_view name) const
    {
        return std::max(0, findInScene<inventoryBankManager>()->getInventoryObjectAmountByName(name));
    }
    Shared<inventoryInfo> stock(std::string_view name) const
    {
        return findInScene<vendorSystem>()->vendorInventoryList.findByName(name);
    }

    static std::string carriedSlot(int number)
    {
        return fmt::format("Bank Menu/Carried/Viewport/Content/Inventory Object-{}", number);
    }
    static std::string storedSlot(int number)
    {
        return fmt::format("Bank Menu/Stored/Viewport/Content/Inventory Object-{}", number);
    }
    /// The shop's slot of an object, by its name.
    std::string goodsSlot(std::string_view name) const
    {
        const int index = shopMenu->vendorInventoryList.indexOfName(name);
        return fmt::format("Shop Menu/Goods/Viewport/Content/Vendor Object-{}", index + 1);
    }

    // Saving through the pause menu, and loading after the game was quit

    void pause() { menus.pause(device_ == Device::finger); }
    void moveTo(std::string_view widget, Vec2 direction) { menus.moveTo(widget, direction); }
    void pressPad(GamepadButton button) { menus.pressPad(button); }

    void saveInSlot()
    {
        if (device_ == Device::gamepad) {
            menus.saveInFirstSlotByGamepad();
            device_ = Device::mouse;
            return;
        }
        pause();
        menus.saveInFirstSlot();
    }

    void quitAndLoad()
    {
        world.restart();
        if (device_ == Device::finger) TestUser::usePhone();
        world.loadScene("Training Ground");
        world.run(0.6s);
        pause();
        click("Game Buttons/Save And Load");
        click("Save Menu/Body/Slot List/Viewport/Content/Save Game Slot 1");
        click("Save Menu/Footer/Load");
        waitForLoad("Training Ground");
    }

    /// Through the loading screen into the scene.
    void waitForLoad(std::string_view scene)
    {
        ASSERT_TRUE(world.runUntil([] { return Scenes::activeName() == "Loading Screen Scene"; }));
        ASSERT_TRUE(world.runUntil([] {
            const auto status = findObject("Status");
            return status && status->getComponent<Text>()->text() == "Click anywhere to start.";
        }));
        user.press(KeyCode::Space);
        ASSERT_TRUE(world.runUntil([&] { return Scenes::activeName() == scene; }));
        world.run(1s);
        findParts();
    }

    TestWorld world;
    TestUser user{world};
    PauseMenuPlay menus{world, user};
    Ref<playerController> player;
    Ref<inventoryManager> inventory;
    Ref<inventoryBankUISystem> bankMenu;
    Ref<vendorUISystem> shopMenu;
    Ref<currencySystem> money;

private:
    Device device_ = Device::mouse;
};

}

TEST_F(BankAndShop, ByMouseAStackDraggedAcrossIsStoredTakenAndKeptBySaveQuitAndLoad)
{
    start();
    openBox();
    const auto box = findObject("Storage Box")->getComponent<inventoryBankSystem>();
    ASSERT_TRUE(box->usingInventoryBank);
    ASSERT_TRUE(bankMenu->menuOpened);
    EXPECT_EQ(bankMenu->playerIconElementList.size(), inventory->inventoryList.size());
    const int kits = held("Health Kit");
    ASSERT_GE(kits, 1);

    // A click only chooses; a drag onto the other grid moves the whole stack.
    click(carriedSlot(1));
    EXPECT_EQ(bankMenu->currentInventoryObject->Name, "Health Kit");
    EXPECT_TRUE(bankMenu->objectInCamera);
    EXPECT_EQ(held("Health Kit"), kits);
    user.drag(TestUser::centreOf(carriedSlot(1)), TestUser::centreOf("Bank Menu/Stored"), 40);
    world.step(2);
    EXPECT_EQ(banked("Health Kit"), kits);
    EXPECT_EQ(held("Health Kit"), 0);
    TestUser::screenshot("bank_menu_stored.png");

    // Taken back and stored again, so that the save has it in the bank.
    click("Bank Menu/Take All");
    EXPECT_EQ(held("Health Kit"), kits);
    EXPECT_EQ(banked("Health Kit"), 0);
    // It comes back into the first empty slot, after the guns.
    const int slot = inventory->getInventoryObjectIndexByName("Health Kit") + 1;
    user.drag(TestUser::centreOf(carriedSlot(slot)), TestUser::centreOf("Bank Menu/Stored"), 40);
    world.step(2);
    EXPECT_EQ(banked("Health Kit"), kits);

    use();
    EXPECT_FALSE(bankMenu->menuOpened);
    EXPECT_FALSE(box->usingInventoryBank);
    saveInSlot();
    quitAndLoad();
    EXPECT_EQ(banked("Health Kit"), kits);
    EXPECT_EQ(held("Health Kit"), 0);

    openBox();
    ASSERT_TRUE(bankMenu->menuOpened);
    user.drag(TestUser::centreOf(storedSlot(1)), TestUser::centreOf("Bank Menu/Carried"), 40);
    world.step(2);
    EXPECT_EQ(held("Health Kit"), kits);
    EXPECT_EQ(banked("Health Kit"), 0);
    click("Bank Menu/Close");
    EXPECT_FALSE(bankMenu->menuOpened);
}

TEST_F(BankAndShop, ByMouseAnEmptySlotDraggedAcrossMovesNothing)
{
    start();
    openBox();
    ASSERT_TRUE(bankMenu->menuOpened);
    // The first empty slot, which shows beside the filled ones.
    const int empty = inventory->inventoryList.findIndex([](const auto& slot) { return slot->amount < 1; }) + 1;
    ASSERT_GE(empty, 1);
    const int records = bankMenu->currentBankInventoryList->size();

    user.drag(TestUser::centreOf(carriedSlot(empty)), TestUser::centreOf("Bank Menu/Stored"), 40);
    world.step(2);
    EXPECT_EQ(bankMenu->currentBankInventoryList->size(), records);
    EXPECT_FALSE(bankMenu->slotToMoveFound);
    EXPECT_FALSE(bankMenu->currentSlotToMoveInventoryObject);
}

TEST_F(BankAndShop, ByGamepadEverythingInTheBankIsTakenAndTheTakingIsKept)
{
    start(Device::gamepad);
    findInScene<inventoryBankManager>()->addInventoryObjectByName("Battery", 4);
    openBox();
    ASSERT_TRUE(bankMenu->menuOpened);

    moveTo("Bank Menu/Take All", {0, -1});
    moveTo("Bank Menu/Take All", {1, 0});
    ASSERT_TRUE(Widgets::selected());
    ASSERT_EQ(Widgets::selected()->name(), "Take All");
    user.press(GamepadButton::A);
    world.step(2);
    EXPECT_EQ(held("Battery"), 4);
    EXPECT_EQ(banked("Battery"), 0);
    use();
    EXPECT_FALSE(bankMenu->menuOpened);

    saveInSlot();
    quitAndLoad();
    EXPECT_EQ(held("Battery"), 4);
    EXPECT_EQ(banked("Battery"), 0);
}

// A gamepad's player opens the box and the shop with a button already in focus, and A acts on it: he need not press
// the D-pad first to find where the menu starts.
TEST_F(BankAndShop, ByGamepadTheBoxAndTheShopOpenWithAButtonInFocus)
{
    start(Device::gamepad);
    const auto opensInFocus = [&](const std::function<void()>& open, const std::function<bool()>& opened,
                                  std::string_view menu) {
        SCOPED_TRACE(menu);
        open();
        ASSERT_TRUE(opened());
        ASSERT_TRUE(Widgets::selected()) << "nothing in the menu is in focus";
        EXPECT_TRUE(Widgets::selected()->transform()->isChildOf(findObject(menu)->transform()));
        TestUser::screenshot(fmt::format("{}_opened_by_gamepad.png", menu));
        use();
        EXPECT_FALSE(opened());
    };
    opensInFocus([&] { openBox(); }, [&] { return bankMenu->menuOpened; }, "Bank Menu");
    opensInFocus([&] { openShop(); }, [&] { return shopMenu->menuOpened; }, "Shop Menu");
}

TEST_F(BankAndShop, ByFingerAStackDraggedIntoTheBoxIsKept)
{
    start(Device::finger);
    openBox();
    ASSERT_TRUE(bankMenu->menuOpened);
    const int kits = held("Health Kit");
    user.drag(TestUser::centreOf(carriedSlot(1)), TestUser::centreOf("Bank Menu/Stored"), 40);
    world.step(2);
    EXPECT_EQ(banked("Health Kit"), kits);
    EXPECT_EQ(held("Health Kit"), 0);
    click("Bank Menu/Close");
    EXPECT_FALSE(bankMenu->menuOpened);
    EXPECT_FALSE(findObject("Storage Box")->getComponent<inventoryBankSystem>()->usingInventoryBank);
    EXPECT_FALSE(player->usingDevice);
    EXPECT_FALSE(player->playerMenuActive);
    world.run(0.5s);
    TestUser::screenshot("bank_closed_phone.png");

    saveInSlot();
    quitAndLoad();
    EXPECT_EQ(banked("Health Kit"), kits);
}

// Coins on the path pay for a health kit; the next is refused for want of money, a sale pays the catalogue's half,
// and a full inventory refuses a battery and keeps the money.
TEST_F(BankAndShop, ByMouseThePlayerBuysSellsIsRefusedAndTheShopIsKeptBySaveQuitAndLoad)
{
    start();
    for (const Vec3 coins : {Vec3(-1, 0, -4), Vec3(1, 0, -4), Vec3(0, 0, -2.5f)}) standAt(coins);
    ASSERT_EQ(money->currentMoneyAmount, 75);
    EXPECT_TRUE(findObject("Money Total")) << "the HUD shows the money picked up";
    TestUser::screenshot("shop_coins_money_total.png");
    const int kits = held("Health Kit");

    openShop();
    ASSERT_TRUE(shopMenu->menuOpened);
    EXPECT_TRUE(findObject("Shop Menu")->activeInHierarchy());
    ASSERT_TRUE(shopMenu->currentInventoryObject);
    EXPECT_EQ(shopMenu->currentInventoryObject->Name, "Health Kit");
    // The HUD's money, shown a moment after the coins, stays behind the menu, which shows the money itself.
    ASSERT_TRUE(findObject("Money Total")) << "shown still";
    const Ref<SceneObject> over = Widgets::objectAt(TestUser::centreOf("Money Total/Amount"));
    EXPECT_TRUE(over && over->transform()->isChildOf(findObject("Shop Menu")->transform()))
        << (over ? over->name() : "nothing") << " is over the HUD's money";
    EXPECT_EQ(findObject("Shop Menu/Money")->getComponent<Text>()->text(), "75 $");
    TestUser::screenshot("shop_menu_buy.png");

    // A sale made is said in light green, a refusal in red, in the same place.
    const auto said = [](std::string_view line) { return findObject(line)->getComponent<Text>(); };
    click("Shop Menu/Details/Buy");
    EXPECT_EQ(held("Health Kit"), kits + 1);
    EXPECT_EQ(money->currentMoneyAmount, 35);
    EXPECT_EQ(stock("Health Kit")->amount, 2);
    EXPECT_EQ(said("Shop Menu/Details/Message")->text(), "Bought");
    EXPECT_EQ(said("Shop Menu/Details/Warning")->text(), "");
    EXPECT_GT(said("Shop Menu/Details/Message")->color().g, said("Shop Menu/Details/Message")->color().r);
    TestUser::screenshot("shop_menu_bought.png");
    click("Shop Menu/Details/Buy");
    EXPECT_EQ(held("Health Kit"), kits + 1);
    EXPECT_EQ(money->currentMoneyAmount, 35);
    EXPECT_EQ(said("Shop Menu/Details/Warning")->text(), "Not enough money");
    EXPECT_EQ(said("Shop Menu/Details/Message")->text(), "");
    EXPECT_GT(said("Shop Menu/Details/Warning")->color().r, said("Shop Menu/Details/Warning")->color().g);
    TestUser::screenshot("shop_menu_refused.png");

    // Two herbs for 20, then sold back for 5 each.
    click(goodsSlot("Herb"));
    EXPECT_EQ(shopMenu->currentInventoryObject->Name, "Herb");
    click("Shop Menu/Details/Amount/More");
    click("Shop Menu/Details/Buy");
    EXPECT_EQ(held("Herb"), 2);
    EXPECT_EQ(money->currentMoneyAmount, 15);
    click("Shop Menu/Sell Mode");
    ASSERT_TRUE(shopMenu->sellingObjects);
    click(goodsSlot("Herb"));
    ASSERT_EQ(shopMenu->currentInventoryObject->Name, "Herb");
    click("Shop Menu/Details/Sell");
    EXPECT_EQ(held("Herb"), 1);
    EXPECT_EQ(money->currentMoneyAmount, 20);
    TestUser::screenshot("shop_menu_sell.png");

    // Back in buy mode the herb sold is in the stock again: 5 less the two bought, and the one sold.
    click("Shop Menu/Buy Mode");
    EXPECT_EQ(stock("Herb")->amount, 4);

    // Full, the inventory takes no battery, and nothing is paid.
    inventory->tryToPickUpObjectByName("Potion", 200);
    ASSERT_EQ(inventory->getNumberOfFreeSlots(), 0);
    click("Shop Menu/Categories/Viewport/Content/Vendor Category-2");
    click(goodsSlot("Battery"));
    click("Shop Menu/Details/Buy");
    EXPECT_EQ(held("Battery"), 0);
    EXPECT_EQ(money->currentMoneyAmount, 20);
    EXPECT_EQ(stock("Battery")->amount, 6);
    inventory->removeObjectAmountFromInventoryByName("Potion", held("Potion"));

    // Escape closes the shop, as it closes every menu of the game, and leaves the counter shut.
    user.press(KeyCode::Escape);
    world.run(0.5s);
    EXPECT_FALSE(shopMenu->menuOpened);
    EXPECT_FALSE(findObject("Shop/Counter")->getComponent<inventoryBankSystem>()->usingInventoryBank);
    EXPECT_FALSE(player->usingDevice);
    saveInSlot();
    quitAndLoad();
    EXPECT_EQ(money->currentMoneyAmount, 20);
    EXPECT_EQ(held("Health Kit"), kits + 1);
    EXPECT_EQ(held("Herb"), 1);
    EXPECT_EQ(stock("Health Kit")->amount, 2);
    EXPECT_EQ(stock("Herb")->amount, 4);
    EXPECT_TRUE(stock("Water Flask")->infiniteVendorAmountAvailable);
}

TEST_F(BankAndShop, ByGamepadAPurchaseIsMadeAndTheNextRefusedForWantOfMoney)
{
    start(Device::gamepad);
    money->increaseTotalMoneyAmount(50);
    openShop();
    ASSERT_TRUE(shopMenu->menuOpened);
    moveTo("Shop Menu/Details/Buy", {0, -1});
    moveTo("Shop Menu/Details/Buy", {1, 0});
    ASSERT_TRUE(Widgets::selected());
    ASSERT_EQ(Widgets::selected()->name(), "Buy");
    const int kits = held("Health Kit");
    user.press(GamepadButton::A);
    world.step(2);
    EXPECT_EQ(held("Health Kit"), kits + 1);
    EXPECT_EQ(money->currentMoneyAmount, 10);
    user.press(GamepadButton::A);
    world.step(2);
    EXPECT_EQ(held("Health Kit"), kits + 1);
    EXPECT_EQ(money->currentMoneyAmount, 10);
    use();
    EXPECT_FALSE(shopMenu->menuOpened);

    saveInSlot();
    quitAndLoad();
    EXPECT_EQ(money->currentMoneyAmount, 10);
    EXPECT_EQ(stock("Health Kit")->amount, 2);
}

TEST_F(BankAndShop, ByFingerAnObjectIsBoughtAndSold)
{
    start(Device::finger);
    money->increaseTotalMoneyAmount(30);
    openShop();
    ASSERT_TRUE(shopMenu->menuOpened);
    click("Shop Menu/Categories/Viewport/Content/Vendor Category-2");
    ASSERT_TRUE(shopMenu->currentInventoryObject);
    EXPECT_EQ(shopMenu->currentInventoryObject->Name, "Battery");
    click("Shop Menu/Details/Buy");
    EXPECT_EQ(held("Battery"), 1);
    EXPECT_EQ(money->currentMoneyAmount, 15);

    click("Shop Menu/Sell Mode");
    click("Shop Menu/Categories/Viewport/Content/Vendor Category-2");
    click(goodsSlot("Battery"));
    click("Shop Menu/Details/Sell");
    EXPECT_EQ(held("Battery"), 0);
    EXPECT_EQ(money->currentMoneyAmount, 23);
    click("Shop Menu/Close");

    saveInSlot();
    quitAndLoad();
    EXPECT_EQ(money->currentMoneyAmount, 23);
    EXPECT_EQ(stock("Battery")->amount, 6);
}

// The purple gate saves on the way to the Quiet Yard, whose box shows the same bank and whose shop sells the same
// stock.
TEST_F(BankAndShop, TheQuietYardsBoxAndShopHoldWhatTheTownsDid)
{
    start();
    money->increaseTotalMoneyAmount(40);
    openShop();
    click("Shop Menu/Details/Buy");
    ASSERT_EQ(stock("Health Kit")->amount, 2);
    click("Shop Menu/Close");
    openBox();
    const int kits = held("Health Kit");
    user.drag(TestUser::centreOf(carriedSlot(1)), TestUser::centreOf("Bank Menu/Stored"), 40);
    world.step(2);
    ASSERT_EQ(banked("Health Kit"), kits);
    use();

    const Ref<Transform> lot = findObject("Lot 10")->transform();
    player->playerTransform->setPose(lot->transformPoint({0, 0, 9}), lot->rotation());
    player->setPlayerVelocityToZero();
    waitForLoad("Quiet Yard");

    EXPECT_EQ(banked("Health Kit"), kits);
    EXPECT_EQ(stock("Health Kit")->amount, 2);
    const Ref<Transform> box = findObject("Storage Box")->transform();
    const Vec3 front = box->transformPoint({0, 0, 0.8f});
    player->playerTransform->setPose(front, box->rotation() * Quat::euler(0, 180, 0));
    player->playerCameraTransform->setPose(front, box->rotation() * Quat::euler(0, 180, 0));
    player->setPlayerVelocityToZero();
    world.run(0.5s);
    use();
    ASSERT_TRUE(bankMenu->menuOpened);
    click("Bank Menu/Take All");
    EXPECT_EQ(held("Health Kit"), kits);
    TestUser::screenshot("quiet_yard_bank.png");
}

}
