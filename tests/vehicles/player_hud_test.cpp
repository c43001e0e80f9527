// The player's HUD switchboard: its named groups, the vehicle controls menu it builds and its commands on the vehicle.
#include "input/actions/inputActionManager.h"
#include "platform/ui/text/Text.h"
#include "support/testing.h"
#include "vehicles/hud/playerHUDManager.h"
#include "vehicles/manager/vehicleHUDManager.h"

namespace Torvane {
namespace {

// Entries are found by name, not by place in the list: the two called Player Bars switch together.
// The editor calls also mark the group as enabled or not, and the run-time calls respect that
// mark.
TEST(PlayerHUD, GroupsOfOneNameSwitchTogetherAndOneSwitchedOffInTheEditorStaysHidden)
{
    TestWorld world;
    const auto hud = world.build<playerHUDManager>(R"(
        children: {Bars A: {}, Bars B: {}, Mode: {}}
        components:
          playerHUDManager:
            HUDElementInfoList:
              - {Name: Player Bars, HUDElementGameObject: Bars A}
              - {Name: Player Bars, HUDElementGameObject: Bars B}
              - {Name: Player Mode, HUDElementGameObject: Mode}
    )");
    const auto& groups = hud->HUDElementInfoList;
    const auto shown = [&](int group) { return groups[group]->HUDElementGameObject->activeSelf(); };

    hud->enableOrDisablePlayerBars(false);
    EXPECT_FALSE(shown(0));
    EXPECT_FALSE(shown(1));
    EXPECT_TRUE(shown(2)) << "another name is left alone";

    // Hides the object and clears the group's mark in one call. The run-time call that follows
    // finds the mark cleared and leaves the object hidden.
    hud->enableOrDisablePlayerModeFromEditor(false);
    EXPECT_FALSE(shown(2));
    EXPECT_FALSE(hud->isHUDElementEnabled("Player Mode"));
    hud->enableOrDisablePlayerMode(true);
    EXPECT_FALSE(shown(2)) << "a group switched off in the editor is not shown at run time";
    // Shows the group at once as well as setting its mark, so no run-time call is needed after it.
    hud->enableHUDElementFromEditor("Player Mode");
    EXPECT_TRUE(shown(2));
    EXPECT_TRUE(hud->isHUDElementEnabled("Player Mode"));
}

// Rows are copied from a template that sits inside the menu itself, so a rebuild has to remove the
// earlier copies and keep the template.
TEST(PlayerHUD, TheControlsMenuIsRebuiltFromTheVehiclesMarkedActionsWithoutLeftoverRows)
{
    TestWorld world;
    const auto hud = world.build<playerHUDManager>(R"(
        children:
          Menu:
            children:
              Row:
                children:
                  Name: {components: {Text: {}}}
                  Key: {children: {Label: {components: {Text: {}}}}}
        components: {playerHUDManager: {vehicleControlsMenu: Menu, vehicleControlsMenuElement: Menu/Row}}
    )");
    // Two of the three actions are marked, in two different lists. Horn has no mark and must get
    // no row; the other two keep the order of the lists.
    const auto map = world.build<inputActionManager>(R"(
        components:
          inputActionManager:
            multiAxesList:
              - axesName: Vehicles
                axes:
                  - {Name: Brake, showInControlsMenu: true, keyButton: Space}
                  - {Name: Horn}
              - axesName: Weapons
                axes: [{Name: Vehicle Shoot, showInControlsMenu: true, keyButton: Mouse0}]
    )");
    world.step();

    // Built twice on purpose: if the second build added to the first, actionList would hold 4
    // entries and not 2.
    hud->setControlList(map);
    hud->setControlList(map);
    ASSERT_EQ(hud->actionList.size(), 2);
    EXPECT_EQ(hud->actionList[0]->name(), "Brake");
    EXPECT_EQ(hud->actionList[1]->name(), "Vehicle Shoot");
    const auto row = hud->actionList[1]->transform();
    EXPECT_EQ(row->child(0)->object()->getComponent<Text>()->text(), "Vehicle Shoot");
    // The menu is left switched off after the build, so the search for the label has to include
    // inactive objects. The key Mouse0 is shown by its readable name.
    EXPECT_EQ(row->child(1)->getComponentInChildren<Text>(Inactive::include)->text(), "Left Mouse");
    EXPECT_EQ(row->parent(), hud->vehicleControlsMenu->transform());
    // Until this step the first build's two rows may still hang under the menu, which makes 1 + 2
    // + 2 = 5 children in place of 3.
    world.step();  // Destroyed objects go at the end of the frame.
    EXPECT_EQ(hud->vehicleControlsMenu->transform()->childCount(), 3) << "the template and this build's two rows";
    EXPECT_FALSE(hud->vehicleControlsMenu->activeSelf());
    EXPECT_FALSE(hud->vehicleControlsMenuElement->activeSelf());
}

// The HUD passes its commands on to the vehicle's hub, and the hub's isBeingDriven decides whether
// they act. Having a current vehicle is not enough.
TEST(PlayerHUD, ItsVehicleCommandsActOnlyOnAVehicleThatIsBeingDriven)
{
    TestWorld world;
    const auto hud = world.build<playerHUDManager>("components: {playerHUDManager: {}}");
    const auto car = world.spawn("vehicles/base_vehicle", Vec3{0, 0, 10});
    const auto hub = car->getComponent<vehicleHUDManager>();
    world.step();
    hud->setCurrentVehicleHUD(car);
    ASSERT_EQ(hud->currentVehicleHUDManager, hub);
    // Noted before the first command and used for both checks: unchanged while nobody drives, then
    // exactly 10 less, so the damage refused earlier is not made up for later.
    const float health = hub->healthAmount;

    hud->damageCurrentVehicle(10);
    hud->setInfiniteStatCurrentVehicleState(true);
    EXPECT_FLOAT_EQ(hub->healthAmount, health) << "standing beside it";
    EXPECT_FALSE(hub->invincible);

    // Set by hand in place of a driver, so this flag is the one thing that differs between the two
    // rounds of commands.
    hub->isBeingDriven = true;
    hud->damageCurrentVehicle(10);
    EXPECT_FLOAT_EQ(hub->healthAmount, health - 10);
    // One call switches three things on the hub: invincibility, endless boost and endless fuel.
    hud->setInfiniteStatCurrentVehicleState(true);
    EXPECT_TRUE(hub->invincible);
    EXPECT_TRUE(hub->infiniteBoost);
    EXPECT_TRUE(hub->infiniteFuel);

    // Null takes the vehicle away and must clear the hub along with it, or later commands would
    // still reach the old one.
    hud->setCurrentVehicleHUD(nullptr);
    EXPECT_FALSE(hud->currentVehicle);
    EXPECT_FALSE(hud->currentVehicleHUDManager);
}

}
}
