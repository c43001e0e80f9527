// The workshop in the grocer's garden, played by mouse, by gamepad and by finger: crafting from a blueprint in the
// menu and at the workbench, a timed craft kept by a save, a quit and a load, mending and taking apart, setting a
// crafted lantern down, drawing scrap from the heap, and being refused for want of ingredients.
#include <regex>

#include "character/controller/playerController.h"
#include "core/utilities/TVN_Utils.h"
#include "inventory/crafting/craftingSystem.h"
#include "inventory/crafting/craftingWorkbenchSystem.h"
#include "inventory/crafting/menu/craftingUISystem.h"
#include "inventory/crafting/placement/craftedObjectPlacedHelper.h"
#include "inventory/crafting/placement/craftingPlacementSystem.h"
#include "inventory/crafting/placement/craftingSocket.h"
#include "inventory/items/inventoryObject.h"
#include "inventory/manager/inventoryManager.h"
#include "inventory/materials/energyStationSystem.h"
#include "inventory/materials/materialExtractionStationSystem.h"
#include "inventory/materials/materialsZoneSystem.h"
#include "inventory/pickups/pickUpObject.h"
#include "support/TestUser.h"
#include "support/testing.h"

namespace Torvane {

namespace {

class CraftingPlay : public testing::Test {
protected:
    /// In the garden, clear of the bank and the shop, where nothing may be set down.
    static constexpr Vec3 workshopYard{7, 0, -4};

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
        crafting = player->getComponent<craftingSystem>();
        placement = player->getComponent<craftingPlacementSystem>();
        menu = findInScene<craftingUISystem>(Inactive::include);
    }

    /// Stands the player at a place of the grocer's garden, facing along its +z.
    void standAt(Vec3 position)
    {
        const Ref<Transform> frame = findObject("Workbench")->transform()->parent();
        const Vec3 place = frame->transformPoint(position);
        player->playerTransform->setPose(place, frame->rotation());
        player->playerCameraTransform->setPose(place, frame->rotation());
        player->setPlayerVelocityToZero();
        world.run(0.5s);
    }

    void give(std::string_view name, int amount)
    {
        inventory->addObjectAmountToInventoryByName(name, amount);
        world.step(1);
    }

    int held(std::string_view name) const { return std::max(0, inventory->getInventoryObjectAmountByName(name)); }

    void click(std::string_view widget)
    {
        user.click(widget);
        world.step(2);
    }

    /// The crafting menu's key, or on a phone its button.
    void toggleMenu()
    {
        if (device_ == Device::finger)
            click("Touch Buttons/General/Crafting");
        else
            user.press(KeyCode::F8);
        world.step(3);
    }

    /// Moves the gamepad's selection with the stick, one step at a time, until it reaches the widget.
    void moveTo(std::string_view widget, Vec2 direction)
    {
        for (int moves = 0; moves < 20 && Widgets::selected() != findObject(widget); ++moves) {
            user.moveLeftStick(direction);
            user.moveLeftStick({0, 0});
        }
    }

    void pressPad(GamepadButton button)
    {
        user.press(button);
        world.step(3);
    }

    std::string message() const
    {
        return findObject("Crafting Menu/Window/Frame/Message")->getComponent<Text>()->text();
    }

    /// The blueprint's button, by its place in the catalogue.
    static std::string blueprintButton(int number)
    {
        return fmt::format("Crafting Menu/Window/Frame/Blueprints/Viewport/Content/Object {}", number);
    }
    std::string carriedButton(std::string_view name) const
    {
        return fmt::format("Crafting Menu/Window/Frame/Carried/Viewport/Content/Object {}",
                           inventory->getInventoryObjectIndexByName(name) + 1);
    }

    /// Types on in the search field, then chooses the carried object that it brings up.
    void searchAndChooseCarried(std::string_view typed, std::string_view name)
    {
        click("Crafting Menu/Window/Frame/Search");
        user.type(std::string(typed));
        world.step(2);
        click(carriedButton(name));
    }

    void saveInSlot()
    {
        world.run(0.3s);
        user.press(KeyCode::Escape);
        world.step(2);
        click("Game Buttons/Save And Load");
        click("Save Menu/Body/Slot List/Viewport/Content/Save Game Slot 1");
        click("Save Menu/Footer/Save");
        click("Save Menu/Footer/Back");
    }

    void quitAndLoad()
    {
        world.restart();
        world.loadScene("Training Ground");
        world.run(0.6s);
        user.press(KeyCode::Escape);
        world.step(2);
        click("Game Buttons/Save And Load");
        click("Save Menu/Body/Slot List/Viewport/Content/Save Game Slot 1");
        click("Save Menu/Footer/Load");
        ASSERT_TRUE(world.runUntil([] { return Scenes::activeName() == "Loading Screen Scene"; }));
        ASSERT_TRUE(world.runUntil([] {
            const auto status = findObject("Status");
            return status && status->getComponent<Text>()->text() == "Click anywhere to start.";
        }));
        user.press(KeyCode::Space);
        ASSERT_TRUE(world.runUntil([] { return Scenes::activeName() == "Training Ground"; }));
        world.run(0.2s);
        findParts();
    }

    void mendAndTakeApartAtTheWorkbench(Device device);

    /// A generator and a signal lamp set down side by side before the player in the workshop's yard, and placement
    /// on without a preview, ready to link them.
    std::pair<Ref<SceneObject>, Ref<SceneObject>> setDownAGeneratorAndALamp()
    {
        give("Generator", 1);
        give("Signal Lamp", 1);
        standAt(workshopYard);
        const Ref<Transform> body = player->playerTransform;
        const Vec3 ahead = body->position() + body->forward() * 3;
        const auto generator = world.spawn("crafting/stations/generator", ahead + body->right() * -1);
        const auto lamp = world.spawn("crafting/stations/signal_lamp", ahead + body->right() * 1);
        for (const auto& station : {generator, lamp})
            station->getComponent<craftedObjectPlacedHelper>()->setObjectPlacedState(true);
        world.step(2);

        crafting->setPlacementActiveStateExternally(true);
        EXPECT_TRUE(placement->placementActive);
        user.press(KeyCode::Backspace);  // Leaves the preview, and placement stays on.
        world.step(2);
        EXPECT_TRUE(placement->placementActive);
        return {generator, lamp};
    }

    /// Turns the view onto the station's middle.
    void aimAt(const Ref<SceneObject>& station)
    {
        const Ref<Transform> view = placement->mainCameraTransform;
        view->setRotation(Quat::lookRotation(station->transform()->position() + Vec3(0, 0.5f, 0) - view->position()));
    }

    static Ref<SceneObject> glowOf(const Ref<SceneObject>& lamp)
    {
        return lamp->getComponentInChildren<Light>(Inactive::include)->object();
    }

    TestWorld world;
    TestUser user{world};
    Ref<playerController> player;
    Ref<inventoryManager> inventory;
    Ref<craftingSystem> crafting;
    Ref<craftingPlacementSystem> placement;
    Ref<craftingUISystem> menu;

private:
    Device device_ = Device::mouse;
};

}

TEST_F(CraftingPlay, ByMouseAPotionIsCraftedFromTheMenuAndRefusedOnceTheHerbsAreGone)
{
    start();
    give("Herb", 3 - held("Herb"));
    give("Water Flask", 1);
    const int potions = held("Potion");

    toggleMenu();
    ASSERT_TRUE(menu->menuOpened);
    ASSERT_TRUE(crafting->menuOpened);
    click(blueprintButton(1));
    EXPECT_EQ(menu->currentObjectSelectedName, "Potion");
    TestUser::screenshot("crafting_menu.png");

    click("Crafting Menu/Window/Frame/Details/Create");
    EXPECT_EQ(held("Potion"), potions + 1);
    EXPECT_EQ(held("Herb"), 1);
    EXPECT_EQ(message(), "Potion made");

    // One herb is not two: nothing is taken and the menu says why.
    click("Crafting Menu/Window/Frame/Details/Create");
    EXPECT_EQ(held("Potion"), potions + 1);
    EXPECT_EQ(held("Herb"), 1);
    EXPECT_EQ(message(), "Not enough to make Potion");

    // The amount cannot be raised beyond what the ingredients allow.
    click("Crafting Menu/Window/Frame/Details/Amount/More");
    EXPECT_EQ(menu->currentAmountToCreate, 1);

    // The search narrows the list to the matching names.
    click("Crafting Menu/Window/Frame/Search");
    user.type("lan");
    world.step(2);
    EXPECT_FALSE(findObject(blueprintButton(1), Inactive::include)->activeSelf());
    EXPECT_TRUE(findObject(blueprintButton(4))->activeSelf());

    toggleMenu();
    EXPECT_FALSE(menu->menuOpened);
    EXPECT_FALSE(crafting->menuOpened);
}

TEST_F(CraftingPlay, ByGamepadTheMenuOpensFromTheInventoryAndItsCreateButtonMakesThePotion)
{
    start(Device::gamepad);
    give("Herb", 2 - held("Herb"));
    give("Water Flask", 1);
    const int potions = held("Potion");
    user.press(GamepadButton::Back);
    world.step(3);
    for (int turns = 0; turns < 6 && !menu->menuOpened; ++turns) {
        user.press(GamepadButton::RightBumper);
        world.step(3);
    }
    ASSERT_TRUE(menu->menuOpened);
    // Create is the first widget chosen, and the first blueprint the first selected.
    EXPECT_EQ(menu->currentObjectSelectedName, "Potion");
    user.press(GamepadButton::A);
    world.step(3);
    EXPECT_EQ(held("Potion"), potions + 1);
    EXPECT_EQ(held("Herb"), 0);
}

TEST_F(CraftingPlay, ByFingerTheWorkbenchMakesABatteryFromScrap)
{
    start(Device::finger);
    give("Scrap Metal", 2);
    const int batteries = held("Battery");

    // Stepping onto the bench's mat opens the menu at the bench.
    standAt({8, 0, 2.9f});
    ASSERT_TRUE(menu->menuOpened);
    EXPECT_TRUE(crafting->menuOpenedFromWorkbench);
    EXPECT_EQ(menu->currentCraftingWorkbenchSystem, findObject("Workbench")->getComponent<craftingWorkbenchSystem>());

    click("Crafting Menu/Window/Frame/Tabs/Parts");
    EXPECT_EQ(menu->currentObjectSelectedName, "Battery");
    // The bench shows the chosen object on its top.
    EXPECT_TRUE(menu->currentObjectMesh);
    click("Crafting Menu/Window/Frame/Details/Create");
    TestUser::screenshot("crafting_at_workbench.png");
    EXPECT_EQ(held("Battery"), batteries + 1);
    EXPECT_EQ(held("Scrap Metal"), 0);

    // Stepping off closes the menu and ends the bench's use.
    standAt({8, 0, -2});
    EXPECT_FALSE(menu->menuOpened);
    EXPECT_FALSE(crafting->menuOpenedFromWorkbench);
    EXPECT_FALSE(menu->currentObjectMesh);
}

TEST_F(CraftingPlay, ByMouseATimedCraftGoesOnAfterASaveAQuitAndALoad)
{
    start();
    give("Potion", 1);
    give("Herb", 2);
    const int kits = held("Health Kit");
    const int potions = held("Potion"), herbs = held("Herb");

    toggleMenu();
    click(blueprintButton(2));
    ASSERT_EQ(menu->currentObjectSelectedName, "Health Kit");
    click("Crafting Menu/Window/Frame/Details/Create");
    EXPECT_EQ(message(), "Health Kit creation in process.");
    ASSERT_TRUE(crafting->anyObjectToCraftInTimeActive());
    // Nothing is taken while it runs; its row counts down from three seconds.
    EXPECT_EQ(held("Potion"), potions);
    EXPECT_TRUE(findObject("Crafting Menu/Window/Frame/In Progress/Rows/Craft 1")->activeSelf());
    toggleMenu();

    saveInSlot();
    quitAndLoad();
    EXPECT_EQ(held("Health Kit"), kits);
    // A restored craft runs its whole time again, half a second after the hand-over, even before the menu is opened.
    ASSERT_TRUE(crafting->anyObjectToCraftInTimeActive());
    world.run(2.5s);
    EXPECT_EQ(held("Health Kit"), kits);
    world.run(1.5s);
    EXPECT_EQ(held("Health Kit"), kits + 1);
    EXPECT_EQ(held("Potion"), potions - 1);
    EXPECT_EQ(held("Herb"), herbs - 2);
    EXPECT_FALSE(crafting->anyObjectToCraftInTimeActive());
}

/// At the workbench, by the mouse or by finger: a worn lantern from the carried list is mended for a plate of scrap,
/// then taken apart into its parts.
void CraftingPlay::mendAndTakeApartAtTheWorkbench(Device device)
{
    start(device);
    give("Lantern", 1);
    give("Scrap Metal", 1);
    inventory->addOrRemoveDurabilityAmountToObjectByName("Lantern", inventory->getInventoryObjectIndexByName("Lantern"),
                                                         0, true);
    ASSERT_TRUE(inventory->isObjectBroken(inventory->getInventoryObjectIndexByName("Lantern")));
    const int batteries = held("Battery");

    standAt({8, 0, 2.9f});
    ASSERT_TRUE(menu->menuOpened);
    click("Crafting Menu/Window/Frame/Lists/Carried");
    // The guns come first: the search brings the lantern to the top of the list.
    searchAndChooseCarried("lant", "Lantern");
    ASSERT_EQ(menu->currentObjectSelectedName, "Lantern");
    EXPECT_TRUE(menu->currentObjectIsBroken);
    EXPECT_TRUE(findObject("Crafting Menu/Window/Frame/Details/Repair Cost")->activeSelf());
    TestUser::screenshot(device == Device::finger ? "crafting_repair_phone.png" : "crafting_repair.png");
    click("Crafting Menu/Window/Frame/Details/Repair");
    EXPECT_EQ(message(), "Lantern mended");
    EXPECT_EQ(held("Scrap Metal"), 0);
    EXPECT_FALSE(inventory->isObjectBroken(inventory->getInventoryObjectIndexByName("Lantern")));

    // Intact, it comes apart into its full list: two plates and the battery. The mended list shows every category
    // again, so the search is typed on to bring the lantern up once more.
    searchAndChooseCarried("e", "Lantern");
    click("Crafting Menu/Window/Frame/Details/Take Apart");
    EXPECT_EQ(message(), "Lantern taken apart");
    EXPECT_EQ(held("Lantern"), 0);
    EXPECT_EQ(held("Scrap Metal"), 2);
    EXPECT_EQ(held("Battery"), batteries + 1);
}

TEST_F(CraftingPlay, ByMouseAWornLanternIsMendedAndTakenApartAtTheWorkbench)
{
    mendAndTakeApartAtTheWorkbench(Device::mouse);
}

TEST_F(CraftingPlay, ByFingerAWornLanternIsMendedAndTakenApartAtTheWorkbench)
{
    mendAndTakeApartAtTheWorkbench(Device::finger);
}

/// By mouse: a battery made at the workbench, a worn lantern mended there and a second taken apart, and scrap drawn
/// from the heap by the extraction station, each as it was after a save, a quit and a load.
TEST_F(CraftingPlay, ByMouseWhatTheWorkbenchAndTheExtractionStationMadeIsKeptBySaveQuitAndLoad)
{
    start();
    give("Scrap Metal", 2);
    const int batteries = held("Battery");
    standAt({8, 0, 2.9f});
    ASSERT_TRUE(menu->menuOpened);

    // Made at the bench, not in time: two plates become a battery.
    click("Crafting Menu/Window/Frame/Tabs/Parts");
    ASSERT_EQ(menu->currentObjectSelectedName, "Battery");
    click("Crafting Menu/Window/Frame/Details/Create");
    ASSERT_EQ(held("Battery"), batteries + 1);
    ASSERT_EQ(held("Scrap Metal"), 0);

    // Two lanterns, worn out; one plate mends them, then one is taken apart into two plates and a battery.
    give("Lantern", 2);
    give("Scrap Metal", 1);
    inventory->addOrRemoveDurabilityAmountToObjectByName("Lantern", inventory->getInventoryObjectIndexByName("Lantern"),
                                                         0, true);
    ASSERT_TRUE(inventory->isObjectBroken(inventory->getInventoryObjectIndexByName("Lantern")));
    click("Crafting Menu/Window/Frame/Lists/Carried");
    searchAndChooseCarried("lant", "Lantern");
    click("Crafting Menu/Window/Frame/Details/Repair");
    ASSERT_EQ(message(), "Lantern mended");
    searchAndChooseCarried("e", "Lantern");
    click("Crafting Menu/Window/Frame/Details/Take Apart");
    ASSERT_EQ(message(), "Lantern taken apart");
    ASSERT_EQ(held("Lantern"), 1);
    ASSERT_EQ(held("Scrap Metal"), 2);
    ASSERT_EQ(held("Battery"), batteries + 2);

    // The station draws plates from the heap until the player standing before it has taken at least one.
    const auto station = findObject("Extraction Station")->getComponent<materialExtractionStationSystem>();
    standAt({10, 0, -0.2f});
    ASSERT_FALSE(menu->menuOpened);
    user.press(KeyCode::E);
    world.step(2);
    ASSERT_TRUE(station->stationActive);
    ASSERT_TRUE(world.runUntil([&] { return held("Scrap Metal") > 2; }, 10s));
    user.press(KeyCode::E);
    world.step(2);
    ASSERT_FALSE(station->stationActive);
    world.run(1s);

    struct Kept {
        int scrap, batteries, lanterns, heap;
        float durability;
        bool broken;
    };
    const auto kept = [&] {
        const auto heap = findObject("Scrap Pile")->getComponent<materialsZoneSystem>();
        return Kept{held("Scrap Metal"),
                    held("Battery"),
                    held("Lantern"),
                    heap->getRemainMaterialsAmount(),
                    inventory->getDurabilityValueOnObjectByName("Lantern"),
                    inventory->isObjectBroken(inventory->getInventoryObjectIndexByName("Lantern"))};
    };
    const Kept before = kept();
    EXPECT_LT(before.heap, 12);
    EXPECT_FALSE(before.broken);
    EXPECT_EQ(before.durability, inventory->getMaxDurabilityValueOnObjectByName("Lantern"));

    saveInSlot();
    quitAndLoad();
    const Kept after = kept();
    TestUser::screenshot("crafting_kept_after_load.png");
    EXPECT_EQ(after.scrap, before.scrap);
    EXPECT_EQ(after.batteries, before.batteries);
    EXPECT_EQ(after.lanterns, before.lanterns);
    EXPECT_EQ(after.heap, before.heap) << "what was taken from the heap stays taken";
    EXPECT_EQ(after.durability, before.durability);
    EXPECT_EQ(after.broken, before.broken);
}

TEST_F(CraftingPlay, ByMouseAHeapSavedEmptyLoadsEmptyAndFillsAgainInTime)
{
    start();
    auto heap = findObject("Scrap Pile")->getComponent<materialsZoneSystem>();
    for (const auto& entry : heap->materialZoneInfoList)
        materialsZoneSystem::takeFromEntry(*entry, entry->materialAmount);
    heap->setMaterialsZoneEmptyState(true);
    ASSERT_TRUE(heap->isMaterialsZoneEmpty());

    saveInSlot();
    quitAndLoad();
    heap = findObject("Scrap Pile")->getComponent<materialsZoneSystem>();
    EXPECT_EQ(heap->getRemainMaterialsAmount(), 0);
    EXPECT_TRUE(heap->isMaterialsZoneEmpty());
    EXPECT_FALSE(heap->isMaterialsZoneEnabled()) << "no station or tool finds an empty heap";
    EXPECT_TRUE(heap->refillInProcess);
    world.run(TestWorld::Seconds(heap->delayToRefillMaterialsOnEmpty + 1));
    EXPECT_EQ(heap->getRemainMaterialsAmount(), 12);
    EXPECT_TRUE(heap->isMaterialsZoneEnabled());
}

TEST_F(CraftingPlay, ByMouseACraftedLanternIsSetDownKeptByASaveAndTakenBack)
{
    start();
    give("Lantern", 2);
    standAt(workshopYard);

    toggleMenu();
    click("Crafting Menu/Window/Frame/Lists/Carried");
    searchAndChooseCarried("lant", "Lantern");
    ASSERT_TRUE(findObject("Crafting Menu/Window/Frame/Details/Place", Inactive::include)->activeSelf());
    click("Crafting Menu/Window/Frame/Details/Place");
    EXPECT_FALSE(menu->menuOpened);
    ASSERT_TRUE(placement->placementActive);
    ASSERT_TRUE(placement->currentObjectAssigned);

    user.press(KeyCode::Mouse0);
    world.step(3);
    Ref<craftedObjectPlacedHelper> placed = findInScene<craftedObjectPlacedHelper>();
    ASSERT_TRUE(placed);
    EXPECT_TRUE(placed->objectPlaced);
    EXPECT_EQ(held("Lantern"), 1);
    const Vec3 where = placed->transform()->position();
    // The first press leaves the preview, the second placement itself.
    for (int press = 0; press < 2; ++press) {
        user.press(KeyCode::Backspace);
        world.step(2);
    }
    ASSERT_FALSE(placement->placementActive);

    // A save, a quit and a load set it down again where it stood.
    saveInSlot();
    quitAndLoad();
    EXPECT_EQ(held("Lantern"), 1);
    placed = findInScene<craftedObjectPlacedHelper>();
    ASSERT_TRUE(placed);
    EXPECT_TRUE(placed->objectPlaced);
    EXPECT_LT((placed->transform()->position() - where).length(), 0.01f);

    // The placement key shows the carried lantern; looking at the one set down, the take-back key puts it into the
    // inventory again.
    world.run(0.5s);  // The input waits a moment after a scene starts.
    user.press(KeyCode::F9);
    world.step(2);
    ASSERT_TRUE(placement->placementActive);
    const Ref<Transform> view = placement->mainCameraTransform;
    const Vec3 target = placed->transform()->position() + Vec3(0, 0.15f, 0);
    view->setRotation(Quat::lookRotation(target - view->position()));
    placement->maxRaycastDistance = 20;
    TestUser::screenshot("crafting_lantern_after_load.png");
    user.press(KeyCode::G);
    world.step(3);
    EXPECT_EQ(held("Lantern"), 2);
    EXPECT_FALSE(findInScene<craftedObjectPlacedHelper>());

    user.press(KeyCode::Backspace);
    world.step(2);
    user.press(KeyCode::Backspace);
    world.step(2);
    EXPECT_FALSE(placement->placementActive);
}

TEST_F(CraftingPlay, ByFingerALanternIsSetDownWithThePlacementButtons)
{
    start(Device::finger);
    give("Lantern", 1);
    standAt(workshopYard);
    toggleMenu();
    ASSERT_TRUE(menu->menuOpened);
    click("Crafting Menu/Window/Frame/Lists/Carried");
    searchAndChooseCarried("lant", "Lantern");
    click("Crafting Menu/Window/Frame/Details/Place");
    ASSERT_TRUE(placement->placementActive);

    click("Touch Buttons/Placement/Turn");
    EXPECT_EQ(placement->currentObjectRighRotation, 90);
    click("Touch Buttons/Placement/Place");
    ASSERT_TRUE(findInScene<craftedObjectPlacedHelper>());
    EXPECT_EQ(held("Lantern"), 0);
    click("Touch Buttons/Placement/Leave");
    EXPECT_FALSE(placement->placementActive);
    EXPECT_FALSE(findObject("Touch Buttons/Placement"));
}

TEST_F(CraftingPlay, ByGamepadALanternIsChosenFromTheCarriedListSetDownTurnedAndTakenBack)
{
    start(Device::gamepad);
    give("Lantern", 1);
    standAt(workshopYard);
    pressPad(GamepadButton::Back);
    for (int turns = 0; turns < 6 && !menu->menuOpened; ++turns) pressPad(GamepadButton::RightBumper);
    ASSERT_TRUE(menu->menuOpened);

    // Up from Create to the lists' buttons, over to Carried, and down its list to the lantern.
    moveTo("Crafting Menu/Window/Frame/Lists/Blueprints", {0, 1});
    moveTo("Crafting Menu/Window/Frame/Lists/Carried", {1, 0});
    pressPad(GamepadButton::A);
    ASSERT_TRUE(menu->showingInventoryList);
    moveTo(carriedButton("Lantern"), {0, -1});
    pressPad(GamepadButton::A);
    ASSERT_EQ(menu->currentObjectSelectedName, "Lantern");
    const std::string place = "Crafting Menu/Window/Frame/Details/Place";
    ASSERT_TRUE(findObject(place, Inactive::include)->activeSelf());
    moveTo(place, {1, 0});
    moveTo(place, {0, -1});
    ASSERT_EQ(Widgets::selected(), findObject(place));
    pressPad(GamepadButton::A);
    EXPECT_FALSE(menu->menuOpened);
    ASSERT_TRUE(placement->placementActive);
    ASSERT_TRUE(placement->currentObjectAssigned);

    // X turns the preview a quarter, the right trigger sets it down.
    pressPad(GamepadButton::X);
    EXPECT_EQ(placement->currentObjectRighRotation, 90);
    user.moveAxis(GamepadAxis::RightTrigger, 1);
    world.step(2);
    user.moveAxis(GamepadAxis::RightTrigger, 0);
    world.step(2);
    const auto placed = findInScene<craftedObjectPlacedHelper>();
    ASSERT_TRUE(placed);
    EXPECT_EQ(held("Lantern"), 0);
    EXPECT_NEAR(placed->transform()->eulerAngles().y, 90, 0.5f);

    // Down on the D-pad, looking at it, takes it back; the left bumper leaves placement.
    const Ref<Transform> view = placement->mainCameraTransform;
    view->setRotation(Quat::lookRotation(placed->transform()->position() + Vec3(0, 0.15f, 0) - view->position()));
    placement->maxRaycastDistance = 20;
    user.moveAxis(GamepadAxis::DPadY, 1);
    world.step(2);
    user.moveAxis(GamepadAxis::DPadY, 0);
    world.step(2);
    EXPECT_EQ(held("Lantern"), 1);
    EXPECT_FALSE(findInScene<craftedObjectPlacedHelper>());
    pressPad(GamepadButton::LeftBumper);
    EXPECT_FALSE(placement->placementActive);
}

TEST_F(CraftingPlay, ByGamepadAtTheWorkbenchAWornLanternIsMendedAndTakenApartAndAKitIsPackedInTime)
{
    start(Device::gamepad);
    give("Lantern", 1);
    give("Scrap Metal", 1);
    give("Potion", 1 - held("Potion"));
    give("Herb", 2 - held("Herb"));
    inventory->addOrRemoveDurabilityAmountToObjectByName("Lantern", inventory->getInventoryObjectIndexByName("Lantern"),
                                                         0, true);
    const int batteries = held("Battery"), kits = held("Health Kit");
    standAt({8, 0, 2.9f});
    ASSERT_TRUE(menu->menuOpened);
    ASSERT_TRUE(crafting->menuOpenedFromWorkbench);

    moveTo("Crafting Menu/Window/Frame/Lists/Blueprints", {0, 1});
    moveTo("Crafting Menu/Window/Frame/Lists/Carried", {1, 0});
    pressPad(GamepadButton::A);
    moveTo(carriedButton("Lantern"), {0, -1});
    pressPad(GamepadButton::A);
    ASSERT_TRUE(menu->currentObjectIsBroken);
    moveTo("Crafting Menu/Window/Frame/Details/Repair", {1, 0});
    moveTo("Crafting Menu/Window/Frame/Details/Repair", {0, -1});
    pressPad(GamepadButton::A);
    EXPECT_EQ(message(), "Lantern mended");
    EXPECT_EQ(held("Scrap Metal"), 0);

    // The mend opens the first tab again, and with it the first carried object, which needs no repair: Repair goes,
    // and the selection starts again from Carried.
    moveTo(carriedButton("Lantern"), {0, -1});
    pressPad(GamepadButton::A);
    ASSERT_EQ(menu->currentObjectSelectedName, "Lantern");
    moveTo("Crafting Menu/Window/Frame/Details/Take Apart", {1, 0});
    moveTo("Crafting Menu/Window/Frame/Details/Take Apart", {0, -1});
    pressPad(GamepadButton::A);
    EXPECT_EQ(message(), "Lantern taken apart");
    EXPECT_EQ(held("Lantern"), 0);
    EXPECT_EQ(held("Battery"), batteries + 1);

    // Back on the blueprints, the health kit is packed over three seconds.
    moveTo("Crafting Menu/Window/Frame/Lists/Blueprints", {0, 1});
    moveTo("Crafting Menu/Window/Frame/Lists/Blueprints", {-1, 0});
    pressPad(GamepadButton::A);
    ASSERT_FALSE(menu->showingInventoryList);
    moveTo(blueprintButton(2), {0, -1});
    pressPad(GamepadButton::A);
    ASSERT_EQ(menu->currentObjectSelectedName, "Health Kit");
    moveTo("Crafting Menu/Window/Frame/Details/Create", {1, 0});
    moveTo("Crafting Menu/Window/Frame/Details/Create", {0, -1});
    pressPad(GamepadButton::A);
    EXPECT_EQ(message(), "Health Kit creation in process.");
    world.run(1s);
    TestUser::screenshot("crafting_in_progress.png");
    const Ref<Text> countdown = menu->currentCraftObjectInTimeInfoList[0]->amountAvailableToCreateText;
    // Seconds with at most one decimal.
    EXPECT_TRUE(std::regex_match(countdown->text(), std::regex(R"(\d(\.\d)?)"))) << countdown->text();
    EXPECT_FLOAT_EQ(menu->currentCraftObjectInTimeInfoList[0]->objectSlider->maxValue(), 3);
    world.run(2.5s);
    EXPECT_EQ(held("Health Kit"), kits + 1);
    EXPECT_EQ(message(), "Health Kit made");
}

TEST_F(CraftingPlay, ByGamepadTheExtractionStationIsSwitchedOnAndOff)
{
    start(Device::gamepad);
    const auto station = findObject("Extraction Station")->getComponent<materialExtractionStationSystem>();
    standAt({10, 0, -0.2f});
    pressPad(GamepadButton::Y);
    ASSERT_TRUE(station->stationActive);
    world.run(2s);
    EXPECT_LT(findObject("Scrap Pile")->getComponent<materialsZoneSystem>()->getRemainMaterialsAmount(), 12);
    pressPad(GamepadButton::Y);
    EXPECT_FALSE(station->stationActive);
}

TEST_F(CraftingPlay, ByFingerTheExtractionStationIsSwitchedOnAndOffWithTheUseButton)
{
    start(Device::finger);
    const auto station = findObject("Extraction Station")->getComponent<materialExtractionStationSystem>();
    standAt({10, 0, -0.2f});
    click("Touch Buttons/General/Use");
    ASSERT_TRUE(station->stationActive);
    world.run(2s);
    EXPECT_LT(findObject("Scrap Pile")->getComponent<materialsZoneSystem>()->getRemainMaterialsAmount(), 12);
    click("Touch Buttons/General/Use");
    EXPECT_FALSE(station->stationActive);
}

TEST_F(CraftingPlay, ByMouseAGeneratorAndALampSetDownAreLinkedAndTheLampLights)
{
    start();
    const auto [generator, lamp] = setDownAGeneratorAndALamp();
    placement->maxRaycastDistance = 20;
    aimAt(generator);
    user.press(KeyCode::Q);
    world.step(2);
    EXPECT_TRUE(placement->connectingStationsActive);
    aimAt(lamp);
    user.press(KeyCode::Q);
    world.step(2);
    EXPECT_FALSE(placement->connectingStationsActive);
    EXPECT_TRUE(glowOf(lamp)->activeSelf());
    EXPECT_TRUE(generator->getComponent<energyStationSystem>()->outputSocket->mainLineRenderer->enabled());

    // Unlinked, it goes out.
    user.press(KeyCode::LeftBracket);
    world.step(2);
    EXPECT_FALSE(glowOf(lamp)->activeSelf());
}

TEST_F(CraftingPlay, ByMouseALookAtWhatIsNoPlacedObjectKeepsALinkPendingAndCancellingOneHidesTheOutputsLine)
{
    start();
    const auto [generator, lamp] = setDownAGeneratorAndALamp();
    placement->maxRaycastDistance = 20;
    const auto press = [&](KeyCode key) {
        user.press(key);
        world.step(2);
    };
    aimAt(generator);
    press(KeyCode::Q);
    ASSERT_TRUE(placement->connectingStationsActive);

    // A crate that nobody placed, in front of the generator: the link stays pending on the generator.
    const auto crate = world.build(R"(
name: Link Test Crate
layer: Default
components:
  BoxCollider: {center: [0, 0.5, 0], size: [0.6, 0.6, 0.6]}
)");
    crate->transform()->setPosition(generator->transform()->position() - player->playerTransform->forward() * 1.2f);
    world.step(2);
    aimAt(crate);
    press(KeyCode::Q);
    EXPECT_TRUE(placement->connectingStationsActive);
    EXPECT_EQ(placement->firstStationToConnectSelected, generator->getComponent<craftingStationSystem>());
    destroy(crate);
    world.step(2);

    aimAt(lamp);
    press(KeyCode::Q);
    EXPECT_FALSE(placement->connectingStationsActive);
    EXPECT_TRUE(glowOf(lamp)->activeSelf());
    const auto line = generator->getComponent<energyStationSystem>()->outputSocket->mainLineRenderer;
    EXPECT_TRUE(line->enabled());
    TestUser::screenshot("crafting_link_made.png");

    // A new link begun from the linked generator and given up: its line goes out, the lamp stays lit.
    aimAt(generator);
    press(KeyCode::Q);
    ASSERT_TRUE(placement->connectingStationsActive);
    press(KeyCode::LeftBracket);
    EXPECT_FALSE(placement->connectingStationsActive);
    EXPECT_FALSE(placement->outputSocket);
    EXPECT_FALSE(line->enabled());
    EXPECT_TRUE(glowOf(lamp)->activeSelf());
    TestUser::screenshot("crafting_link_given_up.png");
}

TEST_F(CraftingPlay, ByMouseTheLinkOfAGeneratorToALampIsKeptByASaveAQuitAndALoad)
{
    start();
    const auto [generator, lamp] = setDownAGeneratorAndALamp();
    placement->maxRaycastDistance = 20;
    for (const auto& station : {generator, lamp}) {
        aimAt(station);
        user.press(KeyCode::Q);
        world.step(2);
    }
    ASSERT_TRUE(glowOf(lamp)->activeSelf());
    const Vec3 lampAt = lamp->transform()->position();
    user.press(KeyCode::Backspace);
    world.step(2);
    ASSERT_FALSE(placement->placementActive);

    saveInSlot();
    quitAndLoad();
    world.run(0.5s);  // The links come back once every station stands again.
    Ref<SceneObject> loadedLamp;
    Ref<energyStationSystem> loadedGenerator;
    for (const auto& station : findAllInScene<craftingStationSystem>()) {
        if (station->stationName == "Signal Lamp") loadedLamp = station->object();
        if (station->stationName == "Generator") loadedGenerator = station->getComponent<energyStationSystem>();
    }
    ASSERT_TRUE(loadedLamp && loadedGenerator) << "both are set down again";
    EXPECT_LT(Vec3::distance(loadedLamp->transform()->position(), lampAt), 0.01f);
    EXPECT_TRUE(glowOf(loadedLamp)->activeSelf()) << "linked again, the lamp lights";
    ASSERT_TRUE(loadedGenerator->outputSocket);
    EXPECT_EQ(loadedGenerator->outputSocket->currentCraftingStationSystemAssigned->object(), loadedLamp);
    EXPECT_FALSE(loadedGenerator->outputSocket->mainLineRenderer->enabled()) << "the line shows in placement only";

    // Unlinked after the load, it goes out.
    crafting->setPlacementActiveStateExternally(true);
    user.press(KeyCode::Backspace);
    world.step(2);
    placement->maxRaycastDistance = 20;
    aimAt(loadedLamp);
    user.press(KeyCode::LeftBracket);
    world.step(2);
    EXPECT_FALSE(glowOf(loadedLamp)->activeSelf());
}

TEST_F(CraftingPlay, ByMouseTheExtractionStationDrawsScrapFromTheHeapInPacks)
{
    start();
    const auto station = findObject("Extraction Station")->getComponent<materialExtractionStationSystem>();
    const auto heap = findObject("Scrap Pile")->getComponent<materialsZoneSystem>();
    standAt({10, 0, -0.2f});
    user.press(KeyCode::E);
    world.step(2);
    ASSERT_TRUE(station->stationActive);
    EXPECT_EQ(station->numberOfZonesLocated, 1);

    world.run(4.5s);
    EXPECT_LE(heap->getRemainMaterialsAmount(), 10);
    // Its panel lists the pile and what is left in it.
    const std::string state =
        findObject("Extraction Station/Display Place/Display/State")->getComponent<Text>()->text();
    EXPECT_EQ(state, fmt::format("Material Zones Located Info\nStation 1 : {}\n", heap->getRemainMaterialsAmount()));
    EXPECT_EQ(findObject("Extraction Station/Display Place/Display/Count")->getComponent<Text>()->text(), "1");
    standAt({11.4f, 0, -1});
    TestUser::screenshot("crafting_extraction.png");
    standAt({10, 0, -0.2f});
    int pickups = 0;
    for (const auto& pickup : findAllInScene<pickUpObject>())
        if (const auto object = pickup->getComponentInChildren<inventoryObject>(Inactive::include))
            if (object->inventoryObjectInfo->Name == "Scrap Metal") ++pickups;
    // A pack comes out before the station, where the player standing there takes it.
    EXPECT_GE(pickups + held("Scrap Metal"), 2);

    user.press(KeyCode::E);
    world.step(2);
    EXPECT_FALSE(station->stationActive);
}

}
