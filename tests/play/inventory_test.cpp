// The inventory, played by mouse, by finger and by gamepad: pick up, stack, open the menu, select, combine, examine,
// drop and use.
#include "core/utilities/TVN_Utils.h"
#include "damage/health/health.h"
#include "inventory/manager/inventoryManager.h"
#include "inventory/pickups/pickUpObject.h"
#include "inventory/quick_access/inventoryQuickAccessSlotElement.h"
#include "platform/rendering/Camera.h"
#include "platform/rendering/Mesh.h"
#include "platform/rendering/MeshRenderer.h"
#include "platform/ui/RectTransform.h"
#include "support/PlaySession.h"
#include "support/testing.h"
#include "weapons/firearms/manager/playerWeaponsManager.h"

namespace Torvane {

namespace {

class PlayInventory : public testing::Test, public PlaySession {
protected:
    Ref<inventoryManager> inventory = player->getComponent<inventoryManager>();

    int held(std::string_view name) const { return std::max(0, inventory->getInventoryObjectAmountByName(name)); }

    /// Pickups of that object lying a step ahead, one after another, and the player walking through them.
    void walkThroughPickups(std::string_view pickup, int count)
    {
        for (int index = 0; index < count; ++index) {
            world.spawn(fmt::format("pickups/{}", pickup),
                        player->transform()->position() + player->transform()->forward() * 1.2f + Vec3(0, 0.2f, 0));
            user.hold(KeyCode::W, 0.5s);
            world.run(1s);
        }
    }

    std::string slot(int number) const
    {
        return fmt::format("Inventory Menu/Slots/Viewport/Content/Inventory Object-{}", number);
    }

    int droppedPickups(std::string_view name) const
    {
        int count = 0;
        for (const Ref<pickUpObject>& pickup : findAllInScene<pickUpObject>())
            if (pickup->object()->name() == fmt::format("{} (inventory)", name)) ++count;
        return count;
    }
};

TEST_F(PlayInventory, ByMouseThePlayerPicksUpStacksCombinesExaminesDropsAndUses)
{
    ASSERT_TRUE(inventory);
    goTo(1, {0, 0, 0});
    world.run(0.5s);
    const int medkits = held("Health Kit");

    walkThroughPickups("battery", 3);
    EXPECT_EQ(held("Battery"), 3);
    walkThroughPickups("herb", 1);
    walkThroughPickups("water_flask", 1);
    EXPECT_EQ(held("Herb"), 1);
    EXPECT_EQ(held("Water Flask"), 1);
    // The health kit and the eight start guns come first.
    EXPECT_EQ(inventory->inventoryList[9]->Name, "Battery");
    EXPECT_EQ(inventory->inventoryList[9]->amount, 3);

    user.press(KeyCode::I);
    ASSERT_TRUE(inventory->inventoryOpened);
    EXPECT_EQ(inventory->getCurrentInventoryObjectInfo(), inventory->inventoryList[0]);
    EXPECT_TRUE(inventory->objectInCamera);

    // Herb, then Combine, then the flask: a potion.
    user.click(slot(11));
    EXPECT_EQ(inventory->getCurrentInventoryObjectInfo()->Name, "Herb");
    user.click("Inventory Menu/Actions/Combine");
    EXPECT_TRUE(inventory->combiningObjects);
    user.click(slot(12));
    EXPECT_EQ(held("Potion"), 1);
    EXPECT_EQ(held("Herb"), 0);
    EXPECT_EQ(held("Water Flask"), 0);

    // Examining flies the object in and turns it; Back ends it.
    user.click(slot(10));
    user.click("Inventory Menu/Actions/Examine");
    EXPECT_TRUE(inventory->examiningObject);
    world.run(1.2s);
    EXPECT_TRUE(isNear(inventory->objectInCamera->transform()->localPosition(), {}));
    user.click("Inventory Menu/Examine/Back");
    EXPECT_FALSE(inventory->examiningObject);

    // One battery dropped falls in front of the player, where it is taken again.
    user.click(slot(10));
    user.click("Inventory Menu/Actions/Drop");
    ASSERT_TRUE(inventory->getLastObjectDropped());
    EXPECT_EQ(inventory->getLastObjectDropped()->name(), "Battery (inventory)");
    world.run(2s);
    EXPECT_EQ(held("Battery"), 3);
    EXPECT_EQ(droppedPickups("Battery"), 0);

    // Hurt, the player uses the health kit from the menu.
    const auto life = player->getComponent<health>();
    ASSERT_TRUE(life);
    life->healthAmount = 50;
    life->auxHealthAmount = 50;
    user.click(slot(1));
    EXPECT_EQ(inventory->getCurrentInventoryObjectInfo()->Name, "Health Kit");
    user.click("Inventory Menu/Actions/Use");
    world.step(2);
    EXPECT_EQ(held("Health Kit"), medkits - 1);
    EXPECT_GT(life->healthAmount, 50);

    user.press(KeyCode::I);
    EXPECT_FALSE(inventory->inventoryOpened);
}

// The menu's view of the selected object rides on the character. Whichever way he faces, it shows each gun whole and
// from its side, the muzzle to the right, and the health kit whole.
TEST_F(PlayInventory, TheMenuShowsEachGunWholeFromItsSideWhicheverWayThePlayerFaces)
{
    for (const float heading : {0.0f, 135.0f}) {
        SCOPED_TRACE(fmt::format("facing {}°", heading));
        goTo(1, {0, 0, 0}, heading);
        user.press(KeyCode::I);
        ASSERT_TRUE(inventory->inventoryOpened);
        const Camera& view = *inventory->inventoryCamera;
        // The health kit, then the eight guns.
        for (int number = 1; number <= 9; ++number) {
            user.click(slot(number));
            world.run(0.8s);
            const Ref<SceneObject> shown = inventory->objectInCamera;
            ASSERT_TRUE(shown);
            const std::string name = inventory->getCurrentInventoryObjectInfo()->Name;
            if (number > 1)
                EXPECT_GT(Vec3::dot(shown->transform()->forward(), view.transform()->right()), 0.99f)
                    << name << " is not seen from its side";
            // Each part's own box, corner by corner in the view's axes; the view is drawn into a square picture.
            const float reach = Math::tan(view.fieldOfView / 2 * Math::pi / 180);
            for (const Ref<MeshRenderer>& part : shown->getComponentsInChildren<MeshRenderer>()) {
                const Bounds box = part->mesh()->bounds();
                for (int corner = 0; corner < 8; ++corner) {
                    const Vec3 seen =
                        view.transform()->inverseTransformPoint(part->transform()->transformPoint(box.corner(corner)));
                    EXPECT_TRUE(seen.z > 0 && Math::abs(seen.x) < seen.z * reach && Math::abs(seen.y) < seen.z * reach)
                        << name << " runs out of the view at " << fmt::format("{} {} {}", seen.x, seen.y, seen.z);
                }
            }
        }
        user.press(KeyCode::I);
        ASSERT_FALSE(inventory->inventoryOpened);
    }
}

// The panel of an examined object lies over the grid of slots, clear of the menu's heading.
TEST_F(PlayInventory, TheExaminePanelLeavesTheMenusHeadingClear)
{
    user.press(KeyCode::I);
    user.click(slot(1));
    user.click("Inventory Menu/Actions/Examine");
    ASSERT_TRUE(inventory->examiningObject);
    world.run(0.5s);
    const auto box = [](std::string_view path) {
        const auto corners = findObject(path)->getComponent<RectTransform>()->worldCorners();
        return std::pair{Vec2(Math::min(corners[0].x, corners[2].x), Math::min(corners[0].y, corners[2].y)),
                         Vec2(Math::max(corners[0].x, corners[2].x), Math::max(corners[0].y, corners[2].y))};
    };
    const auto [panelMin, panelMax] = box("Inventory Menu/Examine");
    const auto [headingMin, headingMax] = box("Inventory Menu/Heading");
    const bool apart = panelMax.y <= headingMin.y || headingMax.y <= panelMin.y || panelMax.x <= headingMin.x ||
                       headingMax.x <= panelMin.x;
    EXPECT_TRUE(apart) << "the examine panel's top at " << panelMax.y << " lies over the heading, down to "
                       << headingMin.y;
}

// The chosen object's panel, its weight at its foot, lies clear of the buttons that act on it: the first row of them,
// Use, Equip and Combine, lay over the panel's foot and hid the weight under Use.
TEST_F(PlayInventory, TheChosenObjectsPanelLeavesItsButtonsClear)
{
    user.press(KeyCode::I);
    user.click(slot(1));
    world.run(0.3s);
    const auto box = [](const Ref<SceneObject>& object) {
        const auto corners = object->getComponent<RectTransform>()->worldCorners();
        return std::pair{Vec2(Math::min(corners[0].x, corners[2].x), Math::min(corners[0].y, corners[2].y)),
                         Vec2(Math::max(corners[0].x, corners[2].x), Math::max(corners[0].y, corners[2].y))};
    };
    const auto [panelMin, panelMax] = box(findObject("Inventory Menu/Details"));
    ASSERT_TRUE(findObject("Inventory Menu/Details/Weight")->activeInHierarchy());
    int buttons = 0;
    for (const Ref<Transform>& button : findObject("Inventory Menu/Actions")->transform()->children()) {
        if (!button->object()->activeInHierarchy()) continue;
        ++buttons;
        const auto [min, max] = box(button->object());
        const bool apart = panelMax.y <= min.y || max.y <= panelMin.y || panelMax.x <= min.x || max.x <= panelMin.x;
        EXPECT_TRUE(apart) << button->object()->name() << " reaches up to " << max.y << ", over the panel's foot at "
                           << panelMin.y;
    }
    EXPECT_GE(buttons, 6);
    TestUser::screenshot("inventory_details_and_buttons.png");
}

class PlayInventoryByDevice : public testing::Test {
protected:
    /// Training Ground, played as on a phone, or with a gamepad plugged in.
    void start(bool phone = true)
    {
        if (phone)
            TestUser::usePhone();
        else
            user.plugInGamepad();
        world.loadScene("Training Ground");
        world.run(0.6s);
        inventory = TVN_Utils::findMainPlayerOnScene()->getComponent<inventoryManager>();
    }

    int held(std::string_view name) const { return std::max(0, inventory->getInventoryObjectAmountByName(name)); }
    std::string slot(int number) const
    {
        return fmt::format("Inventory Menu/Slots/Viewport/Content/Inventory Object-{}", number);
    }

    TestWorld world;
    TestUser user{world};
    Ref<inventoryManager> inventory;
};

TEST_F(PlayInventoryByDevice, ByFingerTheMenuOpensSelectsAndDiscards)
{
    start();
    inventory->tryToPickUpObjectByName("Brass Key", 1);

    user.click("Touch Buttons/General/Inventory");
    ASSERT_TRUE(inventory->inventoryOpened);

    user.click(slot(10));
    EXPECT_EQ(inventory->getCurrentInventoryObjectInfo()->Name, "Brass Key");
    user.click("Inventory Menu/Actions/Discard");
    EXPECT_EQ(held("Brass Key"), 0);

    user.click("Inventory Menu/Close");
    EXPECT_FALSE(inventory->inventoryOpened);
}

}

TEST_F(PlayInventoryByDevice, ByGamepadTheMenuOpensItsButtonsAreReachedAndItCloses)
{
    start(false);
    user.press(GamepadButton::Back);
    world.step(2);
    ASSERT_TRUE(inventory->inventoryOpened);

    // The first direction selects the use button; right twice reaches Combine.
    user.moveAxis(GamepadAxis::DPadX, 1);
    user.moveAxis(GamepadAxis::DPadX, 0);
    user.moveAxis(GamepadAxis::DPadX, 1);
    user.moveAxis(GamepadAxis::DPadX, 0);
    user.moveAxis(GamepadAxis::DPadX, 1);
    user.moveAxis(GamepadAxis::DPadX, 0);
    ASSERT_TRUE(Widgets::selected());
    EXPECT_EQ(Widgets::selected()->name(), "Combine");

    user.press(GamepadButton::Back);
    world.step(2);
    EXPECT_FALSE(inventory->inventoryOpened);
}

// A on the button that the D-pad reached presses it alone: the gamepad's cursor, hidden under the menu, does not click
// as well, on whatever slot lies under it, which would take the object chosen and the pad's place away.
TEST_F(PlayInventoryByDevice, ByGamepadAOnAButtonLeavesTheObjectAndThePadsPlace)
{
    start(false);
    user.press(GamepadButton::Back);
    world.step(2);
    ASSERT_TRUE(inventory->inventoryOpened);
    world.run(0.5s);
    const Shared<inventoryInfo> chosen = inventory->currentInventoryObject;
    ASSERT_TRUE(chosen);

    // The first direction moves on from the use button, where the menu starts, and back to it.
    for (const float step : {1.0f, -1.0f}) {
        user.moveAxis(GamepadAxis::DPadX, step);
        user.moveAxis(GamepadAxis::DPadX, 0);
    }
    ASSERT_TRUE(Widgets::selected());
    ASSERT_EQ(Widgets::selected()->name(), "Use");
    user.press(GamepadButton::A);
    world.run(0.5s);
    EXPECT_EQ(inventory->currentInventoryObject, chosen);
    ASSERT_TRUE(Widgets::selected());
    EXPECT_EQ(Widgets::selected()->name(), "Use");
}

// The grid's slots are reached by the D-pad like the buttons beside them, and the one selected wears the amber ring
// that every other control wears, so that a gamepad's player sees where he is.
TEST_F(PlayInventoryByDevice, ByGamepadTheSlotReachedShowsItIsSelected)
{
    start(false);
    user.press(GamepadButton::Back);
    world.step(2);
    ASSERT_TRUE(inventory->inventoryOpened);

    const auto ringShown = [](const Ref<SceneObject>& control) {
        const Ref<Transform> ring = control->transform()->find("Selection");
        return ring && ring->object()->activeInHierarchy();
    };
    // The first direction moves on from the use button, where the menu starts: left from it reaches the grid.
    user.moveAxis(GamepadAxis::DPadX, -1);
    user.moveAxis(GamepadAxis::DPadX, 0);
    const Ref<SceneObject> reached = Widgets::selected();
    ASSERT_TRUE(reached);
    EXPECT_THAT(reached->name(), testing::StartsWith("Inventory Object-"));
    EXPECT_TRUE(ringShown(reached));
    EXPECT_FALSE(ringShown(findObject("Inventory Menu/Actions/Use")));

    user.moveAxis(GamepadAxis::DPadY, -1);
    user.moveAxis(GamepadAxis::DPadY, 0);
    ASSERT_NE(Widgets::selected(), reached);
    EXPECT_THAT(Widgets::selected()->name(), testing::StartsWith("Inventory Object-"));
    EXPECT_TRUE(ringShown(Widgets::selected()));
    EXPECT_FALSE(ringShown(reached));
}

// The bar's slots name their number keys to the keyboard's player; from a gamepad's press on, which has no number keys,
// they name none, and the next key pressed, or the gamepad unplugged, brings them back.
TEST_F(PlayInventoryByDevice, TheBarsNumberKeysHideWhileAGamepadIsPlayed)
{
    start(false);
    const List<Ref<inventoryQuickAccessSlotElement>> slots = findAllInScene<inventoryQuickAccessSlotElement>();
    ASSERT_FALSE(slots.empty());
    const auto keysShown = [&] {
        int shown = 0;
        for (const auto& slot : slots)
            if (const Ref<Transform> key = slot->transform()->find("Key"); key && key->object()->activeInHierarchy())
                shown++;
        return shown;
    };
    user.press(KeyCode::H);
    world.step(2);
    EXPECT_EQ(keysShown(), slots.size());

    user.moveAxis(GamepadAxis::DPadX, 1);
    world.step(2);
    user.moveAxis(GamepadAxis::DPadX, 0);
    world.step(2);
    EXPECT_EQ(keysShown(), 0);

    user.press(KeyCode::H);
    world.step(2);
    EXPECT_EQ(keysShown(), slots.size());

    // Unplugged, the gamepad takes its prompts with it.
    user.moveAxis(GamepadAxis::DPadX, 1);
    world.step(2);
    user.moveAxis(GamepadAxis::DPadX, 0);
    world.step(2);
    ASSERT_EQ(keysShown(), 0);
    user.unplugGamepad();
    world.step(2);
    EXPECT_EQ(keysShown(), slots.size());
}

// The D-pad's right steps to the next gun on the bar, as Q does: one gun a press, in the bar's order.
TEST_F(PlayInventoryByDevice, TheDPadsRightChangesToTheNextGunAsQDoes)
{
    start(false);
    const Ref<playerWeaponsManager> weapons = TVN_Utils::findMainPlayerOnScene()->getComponent<playerWeaponsManager>();
    const auto flickDPad = [&](GamepadAxis axis) {
        user.moveAxis(axis, 1);
        world.step(4);
        user.moveAxis(axis, 0);
        world.run(1.5s);
    };
    flickDPad(GamepadAxis::DPadY);
    ASSERT_EQ(weapons->getCurrentWeaponName(), "Pistol");

    flickDPad(GamepadAxis::DPadX);
    EXPECT_EQ(weapons->getCurrentWeaponName(), "Rifle");
    user.press(KeyCode::Q);
    world.run(1.5s);
    EXPECT_EQ(weapons->getCurrentWeaponName(), "Shotgun");
}

}
