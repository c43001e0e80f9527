// The wardrobe and the armour by the grocer's garden, played by mouse, by gamepad and by finger: armour put on from
// the inventory, seen on the body and in the health bar, and worn down by a shot where it covers; clothes, hair and
// build changed in the wardrobe's menu; and each kept by a save, a quit and a load.
#include "character/controller/playerController.h"
#include "character/playerComponentsManager.h"
#include "core/utilities/TVN_Utils.h"
#include "damage/applying/applyDamage.h"
#include "damage/health/health.h"
#include "inventory/customization/characterAspectCustomizationUISystem.h"
#include "inventory/customization/characterCustomizationBlendshapesHelper.h"
#include "inventory/customization/characterCustomizationManager.h"
#include "inventory/customization/inventoryCharacterCustomizationSystem.h"
#include "inventory/manager/inventoryManager.h"
#include "platform/ui/Widgets.h"
#include "platform/ui/controls/Slider.h"
#include "save/stats/playerStatsSystem.h"
#include "support/PauseMenuPlay.h"
#include "support/TestUser.h"
#include "support/testing.h"

namespace Torvane {

namespace {

/// The Training Ground's wardrobe and armour table, with the player's parts at hand.
class Wardrobe : public testing::Test {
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
        wearing = player->getComponent<inventoryCharacterCustomizationSystem>();
        body = player->getComponentInChildren<characterCustomizationManager>(Inactive::include);
        menu = findInScene<characterAspectCustomizationUISystem>(Inactive::include);
        stats = player->getComponent<playerStatsSystem>();
        life = player->getComponent<health>();
    }

    /// Places the player in the garden, in its own axes.
    void standAt(Vec3 position, float turn = 0)
    {
        const Ref<Transform> frame = findObject("Dressing Wardrobe")->transform()->parent();
        const Vec3 place = frame->transformPoint(position);
        const Quat facing = frame->rotation() * Quat::euler(0, turn, 0);
        player->playerTransform->setPose(place, facing);
        player->playerCameraTransform->setPose(place, facing);
        player->setPlayerVelocityToZero();
        world.run(0.5s);
    }

    /// Before the wardrobe, facing its doors.
    void standAtWardrobe() { standAt({-10, 0, 2}, 0); }

    void use()
    {
        switch (device_) {
        case Device::mouse: user.press(KeyCode::E); break;
        case Device::gamepad: user.press(GamepadButton::Y); break;
        case Device::finger: user.click("Touch Buttons/General/Use"); break;
        }
        world.run(0.8s);
    }

    void click(std::string_view widget) { menus.click(widget); }

    bool shown(std::string_view part) const
    {
        const auto found = body->transform()->find(std::string("Body/") + std::string(part));
        return found && found->object()->activeSelf();
    }

    float weight(std::string_view shape) { return body->getBlendShapeValue(std::string(shape), 100); }

    static std::string slot(int number)
    {
        return fmt::format("Inventory Menu/Slots/Viewport/Content/Inventory Object-{}", number);
    }

    /// Steps the gamepad's selection with the d-pad towards the widget until it is there.
    void reach(std::string_view widget)
    {
        const Ref<SceneObject> target = findObject(widget);
        float downSign = 0;  // How a step down changes a widget's y, found on the first vertical step.
        for (int steps = 0; steps < 40 && Widgets::selected() != target; ++steps) {
            const Ref<SceneObject> from = Widgets::selected();
            const Vec2 at = from ? TestUser::centreOf(from->path()) : Vec2::zero;
            const Vec2 gap = TestUser::centreOf(widget) - at;
            const bool across = std::abs(gap.x) > std::abs(gap.y) || !from;
            if (across) {
                user.moveAxis(GamepadAxis::DPadX, gap.x >= 0 ? 1 : -1);
                user.moveAxis(GamepadAxis::DPadX, 0);
            } else {
                const float down = downSign == 0 ? -1 : (gap.y * downSign > 0 ? -1 : 1);
                user.moveAxis(GamepadAxis::DPadY, down);
                user.moveAxis(GamepadAxis::DPadY, 0);
                if (downSign == 0 && Widgets::selected() && Widgets::selected() != from) {
                    const float moved = TestUser::centreOf(Widgets::selected()->path()).y - at.y;
                    downSign = moved > 0 ? 1 : -1;
                }
            }
            world.step(1);
        }
        ASSERT_EQ(Widgets::selected(), target) << widget;
    }

    /// Equips the object from the inventory menu: its slot, then Equip.
    void equipFromMenu(std::string_view name)
    {
        const int number = inventory->getInventoryObjectIndexByName(name) + 1;
        ASSERT_GE(number, 1) << name;
        if (device_ == Device::gamepad) {
            reach(slot(number));
            pressPad(GamepadButton::A);
            reach("Inventory Menu/Actions/Equip");
            pressPad(GamepadButton::A);
            return;
        }
        click(slot(number));
        click("Inventory Menu/Actions/Equip");
    }

    void openInventory()
    {
        switch (device_) {
        case Device::mouse: user.press(KeyCode::I); break;
        case Device::gamepad: user.press(GamepadButton::Back); break;
        case Device::finger: user.click("Touch Buttons/General/Inventory"); break;
        }
        world.step(4);
    }

    void pressPad(GamepadButton button) { menus.pressPad(button); }
    void moveTo(std::string_view widget, Vec2 direction) { menus.moveTo(widget, direction); }

    void saveInSlot()
    {
        if (device_ == Device::gamepad) {
            menus.saveInFirstSlotByGamepad();
            device_ = Device::mouse;
            return;
        }
        menus.pause(device_ == Device::finger);
        menus.saveInFirstSlot();
    }

    void quitAndLoad()
    {
        menus.quitAndLoadFirstSlot("Training Ground", device_ == Device::finger);
        findParts();
    }

    TestWorld world;
    TestUser user{world};
    PauseMenuPlay menus{world, user};
    Ref<playerController> player;
    Ref<inventoryManager> inventory;
    Ref<inventoryCharacterCustomizationSystem> wearing;
    Ref<characterCustomizationManager> body;
    Ref<characterAspectCustomizationUISystem> menu;
    Ref<playerStatsSystem> stats;
    Ref<health> life;

private:
    Device device_ = Device::mouse;
};

}

TEST_F(Wardrobe, ByMouseArmourIsWornFromTheInventoryTheLooksChangedAndBothKeptBySaveQuitAndLoad)
{
    start();
    ASSERT_TRUE(menu);
    EXPECT_TRUE(shown("Base Head"));
    EXPECT_TRUE(shown("Tousled Hair"));
    EXPECT_FALSE(shown("Iron Helmet"));
    const float baseHealth = life->getMaxHealthAmount();

    // The helmet is taken from the table by hand; the rest of the set is given.
    standAt({-8.1f, 0, 2.8f});
    TestUser::screenshot("wardrobe_table.png");
    use();
    ASSERT_EQ(inventory->getInventoryObjectAmountByName("Iron Helmet"), 1);
    for (const char* piece : {"Iron Chestplate", "Iron Greaves", "Iron Boots"})
        ASSERT_EQ(inventory->tryToPickUpObjectByName(piece, 1), 1) << piece;

    openInventory();
    equipFromMenu("Iron Helmet");
    EXPECT_TRUE(shown("Iron Helmet"));
    EXPECT_FALSE(shown("Tousled Hair"));  // Under the helmet.
    EXPECT_TRUE(shown("Base Head"));
    EXPECT_EQ(life->getMaxHealthAmount(), baseHealth + 10);
    equipFromMenu("Iron Chestplate");
    equipFromMenu("Iron Greaves");
    equipFromMenu("Iron Boots");
    EXPECT_TRUE(shown("Iron Boots"));
    EXPECT_FALSE(shown("Base Feet"));
    EXPECT_TRUE(wearing->fullArmorClothActive);
    // 10 + 20 + 10 + 10, and 25 for the whole set.
    EXPECT_EQ(life->getMaxHealthAmount(), baseHealth + 75);
    click("Inventory Menu/Actions/Wear");
    EXPECT_TRUE(wearing->menuOpened);
    TestUser::screenshot("wardrobe_wear_view.png");
    click("Inventory Menu/Close");
    world.step(3);
    EXPECT_FALSE(wearing->menuOpened);
    TestUser::screenshot("wardrobe_armour_worn.png");

    // In the wardrobe: short hair, which the helmet still covers, and a heavier build.
    standAtWardrobe();
    use();
    ASSERT_TRUE(menu->menuOpened);
    click("Aspect Menu/Window/Frame/Tabs/Hair");
    click("Aspect Menu/Window/Frame/Hair/Short Hair");
    EXPECT_TRUE(body->currentAccessoriesList->contains("Short Hair"));
    EXPECT_FALSE(body->currentAccessoriesList->contains("Tousled Hair"));
    EXPECT_FALSE(shown("Short Hair"));
    click("Aspect Menu/Window/Frame/Tabs/Build");
    const std::string heavy = "Aspect Menu/Window/Frame/Build/Heavy/Control";
    const Ref<RectTransform> track = findObject(heavy)->getComponent<RectTransform>();
    user.drag(TestUser::centreOf(heavy) - Vec2(100, 0), TestUser::centreOf(heavy) + Vec2(110, 0), 20);
    world.step(2);
    const float heavier = weight("Heavy");
    EXPECT_GT(heavier, 50);
    // The slider runs to the shape's highest weight, so the head, the feet and the armour over them are built alike.
    const auto heavyOn = [&](std::string part) {
        return body->transform()->find("Body/" + part)->getComponent<SkinnedMeshRenderer>()->blendShapeWeight(0);
    };
    for (const char* part : {"Base Feet", "Iron Boots", "Iron Helmet", "Short Hair"})
        EXPECT_FLOAT_EQ(heavyOn(part), heavyOn("Base Head")) << part;
    TestUser::screenshot("wardrobe_build.png");
    // Glasses and a backpack, from the Looks page.
    click("Aspect Menu/Window/Frame/Tabs/Looks");
    click("Aspect Menu/Window/Frame/Looks/Dark Glasses");
    click("Aspect Menu/Window/Frame/Looks/Backpack");
    EXPECT_TRUE(shown("Dark Glasses"));
    EXPECT_TRUE(shown("Backpack"));
    TestUser::screenshot("wardrobe_extras.png");
    click("Aspect Menu/Window/Frame/Close");
    EXPECT_FALSE(menu->menuOpened);

    saveInSlot();
    quitAndLoad();
    EXPECT_TRUE(shown("Iron Helmet"));
    EXPECT_TRUE(shown("Iron Boots"));
    EXPECT_TRUE(wearing->fullArmorClothActive);
    EXPECT_EQ(life->getMaxHealthAmount(), baseHealth + 75);
    EXPECT_TRUE(body->currentAccessoriesList->contains("Short Hair"));
    EXPECT_FALSE(shown("Tousled Hair"));
    EXPECT_NEAR(weight("Heavy"), heavier, 0.5f);
    EXPECT_TRUE(shown("Dark Glasses"));
    EXPECT_TRUE(shown("Backpack"));
    TestUser::screenshot("wardrobe_after_load.png");

    // Taking the helmet off gives back its 10 and the set's 25, and shows the short hair.
    openInventory();
    click(slot(inventory->getInventoryObjectIndexByName("Iron Helmet") + 1));
    click("Inventory Menu/Actions/Unequip");
    EXPECT_FALSE(shown("Iron Helmet"));
    EXPECT_TRUE(shown("Short Hair"));
    EXPECT_FALSE(wearing->fullArmorClothActive);
    EXPECT_EQ(life->getMaxHealthAmount(), baseHealth + 40);
}

// A round at the head wears the helmet by its damage, and one at the chest, which no piece covers, wears nothing;
// the worn helmet's durability goes to the inventory as it does before a save.
TEST_F(Wardrobe, AShotAtTheHelmetWearsItDownAndOneElsewhereLeavesItAsItWas)
{
    start();
    standAt({-8.1f, 0, 2.8f});
    use();
    ASSERT_EQ(inventory->getInventoryObjectAmountByName("Iron Helmet"), 1);
    openInventory();
    equipFromMenu("Iron Helmet");
    click("Inventory Menu/Close");
    world.run(0.5s);
    ASSERT_TRUE(shown("Iron Helmet"));
    const float whole = wearing->getDurabilityAmountStateOnObjectByName("Iron Helmet");
    ASSERT_EQ(whole, 100);

    const Ref<Transform> figure = player->playerTransform;
    const auto shotAt = [&](float height) {
        applyDamage::checkHealth({.objectToDamage = player->object(),
                                  .damageAmount = 6,
                                  .direction = -figure->forward(),
                                  .position = figure->position() + figure->up() * height + figure->forward() * 0.15f,
                                  .searchClosestWeakSpot = true,
                                  .ignoreShield = true});
        world.run(0.3s);
    };
    shotAt(1.25f);  // The chest: no piece there.
    EXPECT_EQ(wearing->getDurabilityAmountStateOnObjectByName("Iron Helmet"), whole);
    shotAt(1.7f);  // The head.
    EXPECT_EQ(wearing->getDurabilityAmountStateOnObjectByName("Iron Helmet"), whole - 6);
    EXPECT_LT(life->getCurrentHealthAmount(), life->getMaxHealthAmount());
    wearing->updateDurabilityAmountStateOnAllObjects();
    EXPECT_EQ(inventory->getDurabilityValueOnObjectByName("Iron Helmet"), whole - 6);
}

TEST_F(Wardrobe, ByGamepadTheCoatIsWornTheHairChangedAndThePlayerTurnedByTheRightStick)
{
    start(Device::gamepad);
    ASSERT_EQ(inventory->tryToPickUpObjectByName("Leather Coat", 1), 1);
    pressPad(GamepadButton::Back);
    ASSERT_TRUE(inventory->inventoryOpened);
    equipFromMenu("Leather Coat");
    EXPECT_TRUE(shown("Leather Coat"));
    EXPECT_FALSE(shown("Base Torso"));  // The coat takes the jacket's place.
    pressPad(GamepadButton::Back);
    EXPECT_FALSE(inventory->inventoryOpened);

    standAtWardrobe();
    use();
    ASSERT_TRUE(menu->menuOpened);
    reach("Aspect Menu/Window/Frame/Tabs/Hair");
    pressPad(GamepadButton::A);
    reach("Aspect Menu/Window/Frame/Hair/Ponytail");
    pressPad(GamepadButton::A);
    EXPECT_TRUE(shown("Ponytail"));
    EXPECT_FALSE(shown("Tousled Hair"));
    reach("Aspect Menu/Window/Frame/Hair/Beard");
    pressPad(GamepadButton::A);
    EXPECT_TRUE(shown("Beard"));
    TestUser::screenshot("wardrobe_hair.png");

    // A click of the right stick lets it turn the player, and another stops it.
    const Quat facing = player->transform()->rotation();
    pressPad(GamepadButton::RightStickClick);
    EXPECT_TRUE(menu->rotationInputActive);
    user.moveRightStick({1, 0});
    world.run(0.5s);
    user.moveRightStick({0, 0});
    pressPad(GamepadButton::RightStickClick);
    EXPECT_FALSE(menu->rotationInputActive);
    EXPECT_GT(Quat::angle(facing, player->transform()->rotation()), 10.0f);

    // The pause button shuts the menu, as every menu of the pause menu.
    pressPad(GamepadButton::Start);
    world.step(4);
    EXPECT_FALSE(menu->menuOpened);
    saveInSlot();
    quitAndLoad();
    EXPECT_TRUE(shown("Leather Coat"));
    EXPECT_TRUE(shown("Ponytail"));
    EXPECT_TRUE(shown("Beard"));
    EXPECT_FALSE(shown("Tousled Hair"));
}

// A gamepad's player opens the wardrobe with a button already in focus, and the inventory too.
TEST_F(Wardrobe, ByGamepadItOpensWithAButtonInFocus)
{
    start(Device::gamepad);
    pressPad(GamepadButton::Back);
    ASSERT_TRUE(inventory->inventoryOpened);
    EXPECT_TRUE(Widgets::selected()) << "nothing in the inventory is in focus";
    pressPad(GamepadButton::Back);
    standAtWardrobe();
    use();
    ASSERT_TRUE(menu->menuOpened);
    ASSERT_TRUE(Widgets::selected()) << "nothing in the wardrobe is in focus";
    EXPECT_TRUE(Widgets::selected()->transform()->isChildOf(findObject("Aspect Menu")->transform()));
    TestUser::screenshot("wardrobe_opened_by_gamepad.png");
}

TEST_F(Wardrobe, ByFingerALookIsPutOnUnderTheHelmetTheFaceShownBareAndThePlayerTurnedByADrag)
{
    start(Device::finger);
    ASSERT_EQ(inventory->tryToPickUpObjectByName("Iron Helmet", 1), 1);
    click("Touch Buttons/General/Inventory");
    ASSERT_TRUE(inventory->inventoryOpened);
    equipFromMenu("Iron Helmet");
    EXPECT_TRUE(shown("Iron Helmet"));
    click("Inventory Menu/Close");
    EXPECT_FALSE(inventory->inventoryOpened);

    standAtWardrobe();
    use();
    ASSERT_TRUE(menu->menuOpened);
    click("Aspect Menu/Window/Frame/Looks/Workman");
    // The short hair is worn under the helmet, which the look leaves on; the beard shows below it.
    EXPECT_TRUE(body->currentAccessoriesList->contains("Short Hair"));
    EXPECT_FALSE(shown("Short Hair"));
    EXPECT_FALSE(shown("Tousled Hair"));
    EXPECT_TRUE(shown("Beard"));
    EXPECT_TRUE(shown("Iron Helmet"));
    EXPECT_NEAR(body->getBlendShapeValue("Heavy", 70), 40, 0.5f);  // The look sets the weight itself.

    // The face page lifts the helmet off the head while it is open, which shows the hair under it.
    click("Aspect Menu/Window/Frame/Tabs/Face");
    EXPECT_TRUE(body->headActiveTemporaly);
    EXPECT_FALSE(shown("Iron Helmet"));
    EXPECT_TRUE(shown("Short Hair"));
    const std::string smile = "Aspect Menu/Window/Frame/Face/Smile/Control";
    user.drag(TestUser::centreOf(smile) - Vec2(100, 0), TestUser::centreOf(smile) + Vec2(110, 0), 20);
    world.step(2);
    EXPECT_GT(weight("Smile"), 50);
    TestUser::screenshot("wardrobe_face.png");
    click("Aspect Menu/Window/Frame/Tabs/Looks");
    EXPECT_FALSE(body->headActiveTemporaly);
    EXPECT_TRUE(shown("Iron Helmet"));
    EXPECT_FALSE(shown("Short Hair"));

    const Quat facing = player->transform()->rotation();
    const Vec2 middle = TestUser::centreOf("Aspect Menu/Window/Turn Area");
    user.drag(middle - Vec2(150, 0), middle + Vec2(150, 0), 30);
    world.step(2);
    EXPECT_GT(Quat::angle(facing, player->transform()->rotation()), 10.0f);
    EXPECT_FALSE(menu->rotationInputActive);
    TestUser::screenshot("wardrobe_turned.png");

    click("Aspect Menu/Window/Frame/Close");
    EXPECT_FALSE(menu->menuOpened);
    saveInSlot();
    quitAndLoad();
    EXPECT_TRUE(shown("Iron Helmet"));
    EXPECT_TRUE(body->currentAccessoriesList->contains("Short Hair"));
    EXPECT_FALSE(shown("Short Hair"));
    EXPECT_TRUE(shown("Beard"));
    EXPECT_NEAR(body->getBlendShapeValue("Heavy", 70), 40, 0.5f);  // The look sets the weight itself.
    EXPECT_NEAR(weight("Smile"), 100, 1);
}

// A piece is kept by the inventory whether or not the body can wear it, and one that no inventory takes stays where it
// lies rather than vanishing.
TEST_F(Wardrobe, APieceTakenByHandIsStoredEvenByABodyThatCannotWearItAndLeftLyingWhenThereIsNoRoom)
{
    start();
    player->getComponent<playerComponentsManager>()->mainInventoryCharacterCustomizationSystem = nullptr;
    standAt({-8.1f, 0, 2.8f});
    use();
    EXPECT_EQ(inventory->getInventoryObjectAmountByName("Iron Helmet"), 1);
    EXPECT_FALSE(findObject("Iron Helmet"));

    // Batteries until no more fit, by slots or by weight.
    for (int loads = 0; loads < 40 && inventory->tryToPickUpObjectByName("Battery", 10) > 0; ++loads) {
    }
    standAt({-7.5f, 0, 2.8f});
    use();
    EXPECT_EQ(inventory->getInventoryObjectAmountByName("Iron Chestplate"), -1);
    EXPECT_TRUE(findObject("Iron Chestplate"));
}

TEST_F(Wardrobe, TheQuietYardsWardrobeOpensTheSameMenuOnThePlayer)
{
    world.loadScene("Quiet Yard");
    world.run(0.6s);
    findParts();
    standAt({-9.6f, 0, -1.5f}, -90);
    use();
    ASSERT_TRUE(menu->menuOpened);
    click("Aspect Menu/Window/Frame/Looks/Surprise");
    EXPECT_GE(body->currentAccessoriesList->size(), 1);  // A hairstyle drawn at random, and perhaps a beard.
    TestUser::screenshot("wardrobe_quiet_yard.png");
    click("Aspect Menu/Window/Frame/Close");
    EXPECT_FALSE(menu->menuOpened);
}

}
