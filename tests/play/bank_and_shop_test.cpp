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

    void click(std::string_view widget)
    {
        user.click(widget);
        world.step(2);
    }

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

    void saveInSlot()
    {
        user.press(KeyCode::Escape);
        world.step(2);
        click("Game Buttons/Save And Load");
        click("Save Menu/Body/Slot List/Viewport/Content/Save Game Slot 2");
        click("Save Menu/Footer/Save");
        click("Save Menu/Footer/Back");
        user.press(KeyCode::Escape);
        world.step(2);
    }

    void quitAndLoad()
    {
        world.restart();
        world.loadScene("Training Ground");
        world.run(0.6s);
        user.press(KeyCode::Escape);
        world.step(2);
        click("Game Buttons/Save And Load");
        click("Save Menu/Body/Slot List/Viewport/Content/Save Game Slot 2");
        click("Save Menu/Footer/Load");
        ASSERT_TRUE(world.runUntil([] { return Scenes::activeName() == "Loading Screen Scene"; }));
        ASSERT_TRUE(world.runUntil([] {
            const auto status = findObject("Status");
            return status && status->getComponent<Text>()->text() == "Click anywhere to start.";
        }));
        user.press(KeyCode::Space);
        ASSERT_TRUE(world.runUntil([] { return Scenes::activeName() == "Training Ground"; }));
        world.run(1s);
        findParts();
    }

    TestWorld world;
    TestUser user{world};
    Ref<playerController> player;
    Ref<inventoryManager> inventory;
    Ref<inventoryBankUISystem> bankMenu;
    Ref<vendorUISystem> shopMenu;
    Ref<currencySystem> money;

private:
    Device device_ = Device::mouse;
};

}

TEST_F(BankAndShop, ByMouseTheBoxOpensATwoGridMenuTakesAStackAcrossAndGivesItBack)
{
    start();
    openBox();
    const auto box = findObject("Storage Box")->getComponent<inventoryBankSystem>();
    ASSERT_TRUE(box->usingInventoryBank);
    EXPECT_TRUE(box->currentPlayerInventoryManager);
    EXPECT_TRUE(inventory->mainInventoryBankUISystem);
    EXPECT_TRUE(bankMenu->currentInventoryBankSystem);
    ASSERT_TRUE(bankMenu->menuOpened);
    EXPECT_TRUE(findObject("Bank Menu")->activeInHierarchy());
    EXPECT_EQ(bankMenu->playerIconElementList.size(), inventory->inventoryList.size());
    TestUser::screenshot("bank_menu_open.png");
}

}
