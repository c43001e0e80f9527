// The map in level 1, played by the keyboard and the mouse and by a finger: the minimap follows and turns with the
// player and shows the gunmen, and the map menu opens, zooms, is dragged and closes.
#include "character/controller/playerController.h"
#include "damage/health/health.h"
#include "inventory/crafting/menu/craftingUISystem.h"
#include "inventory/manager/inventoryManager.h"
#include "play/campaign/steering.h"
#include "support/testing.h"
#include "ui/map/mapCreator.h"
#include "ui/map/mapTileBuilder.h"
#include "ui/map/mapUISystem.h"
#include "ui/map/quickTravelStationSystem.h"
#include "ui/map/system/mapSystem.h"
#include "ui/menus/menuPause.h"
#include "weapons/firearms/manager/playerWeaponsManager.h"
#include "weapons/firearms/wheel/weaponListManager.h"

namespace Torvane::campaign {
namespace {

class MapInPlay : public testing::Test {
protected:
    void start()
    {
        world.loadScene("AI to hide and get on vehicles Demo");
        world.step();
        map = findInScene<mapSystem>();
        ASSERT_TRUE(map);
        // The level's opening panel.
        world.run(0.5s);
        if (const auto ok = findObject("OK"); ok && ok->activeInHierarchy()) user.click("OK");
        world.run(0.5s);
    }

    Vec2 pictureCentre() const { return map->mapRender->screenCenter(); }
    float rigYaw() const { return map->mapCamera->transform()->eulerAngles().y; }
    float playerYaw() const { return map->player->transform()->eulerAngles().y; }

    TestWorld world;
    TestUser user{world};
    Ref<mapSystem> map;
};

TEST_F(MapInPlay, TheMinimapFollowsAndTurnsWithThePlayerAndShowsTheGunmen)
{
    start();
    ASSERT_TRUE(map->mapEnabled);
    EXPECT_TRUE(map->mapWindow->object()->activeInHierarchy());

    // The three gunmen are on the map, with icons.
    int gunmen = 0;
    for (const auto& record : map->mapObjects)
        if (record->typeName == "Enemy" && record->mapIcon) gunmen++;
    EXPECT_EQ(gunmen, 3);

    Keys keys(user);
    const Vec3 before = map->player->transform()->position();
    keys.turn(world, 300);
    keys.move({0, 1});
    world.run(1.5s);
    keys.move(Vec2::zero);
    world.run(1s);

    const Vec3 after = map->player->transform()->position();
    ASSERT_GT(Vec3::distance(before, after), 2);
    const Vec3 rig = map->mapCamera->transform()->position();
    EXPECT_NEAR(rig.x, after.x, 0.5f);
    EXPECT_NEAR(rig.z, after.z, 0.5f);
    EXPECT_NEAR(Math::deltaAngle(rigYaw(), playerYaw()), 0, 3);
    // The player's arrow stays in the middle of the minimap.
    EXPECT_LT(map->playerMapIcon->anchoredPosition().length(), 2);
}

TEST_F(MapInPlay, TheMenuOpensZoomsDragsAndClosesByKeyAndMouse)
{
    start();
    const Vec2 smallSize = map->mapWindow->sizeDelta();

    user.press(KeyCode::M);
    world.run(1.5s);
    ASSERT_TRUE(map->mapOpened);
    EXPECT_TRUE(map->mainMapUISystem->mapMenu->activeSelf());
    EXPECT_GT(map->mapWindow->sizeDelta().x, smallSize.x * 2);
    EXPECT_NEAR(map->currentOrthographicSize, map->zoomWhenOpen, 0.5f);

    // The wheel zooms in.
    const float opened = map->currentOrthographicSize;
    user.moveMouseTo(pictureCentre());
    for (int notch = 0; notch < 10; notch++) {
        user.scroll(1);
        world.step();
    }
    world.run(0.3s);
    EXPECT_LT(map->currentOrthographicSize, opened - 1);

    // Dragging the picture moves the camera the other way.
    const Vec3 rigBefore = map->mapCamera->transform()->position();
    user.drag(pictureCentre(), pictureCentre() + Vec2(150, 0), 20);
    world.step(2);
    const Vec3 rigAfter = map->mapCamera->transform()->position();
    EXPECT_GT(Vec3::distance(rigBefore, rigAfter), 2);

    user.press(KeyCode::M);
    world.run(1.5s);
    EXPECT_FALSE(map->mapOpened);
    EXPECT_FALSE(map->mainMapUISystem->mapMenu->activeSelf());
    EXPECT_NEAR(map->mapWindow->sizeDelta().x, smallSize.x, 1);
    EXPECT_NEAR(map->currentOrthographicSize, map->zoomWhenClose, 0.5f);
}

// Escape shuts the open map, as it shuts the inventory, and leaves the game running: the map's panel is closed once, by
// the pause menu's own step for it.
TEST_F(MapInPlay, EscapeShutsTheOpenMapAndLeavesTheGameRunning)
{
    start();
    user.press(KeyCode::M);
    world.run(1s);
    ASSERT_TRUE(map->mapOpened);

    user.press(KeyCode::Escape);
    world.run(1s);
    EXPECT_FALSE(map->mapOpened);
    EXPECT_FALSE(map->mainMapUISystem->mapMenu->activeSelf());
    EXPECT_FALSE(findInScene<menuPause>()->gamePaused);
    EXPECT_EQ(Time::scale(), 1);

    // And the map opens again by its key; a death shuts it too, before the death menu.
    user.press(KeyCode::M);
    world.run(1s);
    ASSERT_TRUE(map->mapOpened);
    map->player->getComponent<health>()->killByButton();
    ASSERT_TRUE(world.runUntil([] { return findObject("Die Menu") != nullptr; }, 5s));
    EXPECT_FALSE(map->mapOpened);
    EXPECT_FALSE(map->mainMapUISystem->mapMenu->activeSelf());
}

// A gamepad has no button of its own for the map: its bumpers turn from the open inventory to the map and back, and
// the start button shuts either. Out of the menus the right bumper still rolls, and the left one opens the weapons
// wheel, and nothing else.
TEST_F(MapInPlay, AGamepadsBumpersTurnBetweenTheInventoryAndTheMap)
{
    start();
    user.plugInGamepad();
    const auto inventory = findInScene<inventoryManager>();
    ASSERT_TRUE(inventory);

    user.press(GamepadButton::RightBumper);
    world.run(1.5s);
    EXPECT_FALSE(map->mapOpened);
    EXPECT_FALSE(inventory->inventoryOpened);
    // The left bumper opens the weapons wheel, which the bumpers do not turn from.
    user.buttonDown(GamepadButton::LeftBumper);
    world.run(0.5s);
    EXPECT_TRUE(findInScene<weaponListManager>()->selectingWeapon);
    EXPECT_FALSE(map->mapOpened);
    user.buttonUp(GamepadButton::LeftBumper);
    world.run(0.5s);
    EXPECT_FALSE(map->mapOpened);
    EXPECT_FALSE(inventory->inventoryOpened);

    user.press(GamepadButton::Back);
    world.run(1s);
    ASSERT_TRUE(inventory->inventoryOpened);

    user.press(GamepadButton::RightBumper);
    world.run(1s);
    EXPECT_FALSE(inventory->inventoryOpened);
    ASSERT_TRUE(map->mapOpened);
    EXPECT_TRUE(map->mainMapUISystem->mapMenu->activeSelf());
    // Its help names the bumpers, and not the mouse's wheel.
    EXPECT_TRUE(findObject("Map Menu/Frame/Gamepad Hint"));
    EXPECT_FALSE(findObject("Map Menu/Frame/Hint"));

    user.press(GamepadButton::LeftBumper);
    world.run(1s);
    EXPECT_FALSE(map->mapOpened);
    EXPECT_TRUE(inventory->inventoryOpened);

    // Left of the inventory is the last of the menus, crafting, and left of that the map.
    user.press(GamepadButton::LeftBumper);
    world.run(1s);
    EXPECT_TRUE(findInScene<craftingUISystem>(Inactive::include)->menuOpened);
    user.press(GamepadButton::LeftBumper);
    world.run(1s);
    ASSERT_TRUE(map->mapOpened);
    user.press(GamepadButton::Start);
    world.run(1s);
    EXPECT_FALSE(map->mapOpened);
    EXPECT_FALSE(inventory->inventoryOpened);
    EXPECT_FALSE(findInScene<menuPause>()->gamePaused);
    EXPECT_EQ(Time::scale(), 1);
}

// A gamepad's B shuts the inventory and the map, as it steps back out of the pause menu, and the press that shuts
// them does not crouch the player as well.
TEST_F(MapInPlay, AGamepadsBShutsTheInventoryAndTheMap)
{
    start();
    user.plugInGamepad();
    world.run(0.5s);
    const auto inventory = findInScene<inventoryManager>();
    ASSERT_TRUE(inventory);
    const Ref<playerController> player = map->player->getComponent<playerController>();
    ASSERT_TRUE(player);

    user.press(GamepadButton::Back);
    world.run(1s);
    ASSERT_TRUE(inventory->inventoryOpened);
    user.press(GamepadButton::B);
    world.run(1s);
    EXPECT_FALSE(inventory->inventoryOpened);

    user.press(GamepadButton::Back);
    world.run(1s);
    user.press(GamepadButton::RightBumper);
    world.run(1s);
    ASSERT_TRUE(map->mapOpened);
    user.press(GamepadButton::B);
    world.run(1s);
    EXPECT_FALSE(map->mapOpened);
    EXPECT_FALSE(map->mainMapUISystem->mapMenu->activeSelf());
    EXPECT_FALSE(findInScene<menuPause>()->gamePaused);
    EXPECT_EQ(Time::scale(), 1);
    EXPECT_FALSE(player->isCrouching());
    EXPECT_TRUE(player->canMove);
}

// A gamepad has no wheel: its D-pad zooms the open map, up in and down out, while held, and its help says so. Out of
// the map the D-pad draws the gun again, and the map's zoom is left as it was.
TEST_F(MapInPlay, AGamepadsDPadZoomsTheOpenMap)
{
    start();
    user.plugInGamepad();
    world.run(0.5s);
    const auto holdDPad = [&](float down, TestWorld::Seconds duration) {
        user.moveAxis(GamepadAxis::DPadY, down);
        world.run(duration);
        user.moveAxis(GamepadAxis::DPadY, 0);
        world.run(0.3s);
    };
    user.press(GamepadButton::Back);
    world.run(1s);
    user.press(GamepadButton::RightBumper);
    world.run(1.5s);
    ASSERT_TRUE(map->mapOpened);
    const Ref<Text> hint = findObject("Map Menu/Frame/Gamepad Hint")->getComponent<Text>();
    EXPECT_THAT(hint->text(), testing::HasSubstr("D-pad"));
    const float opened = map->currentOrthographicSize;

    holdDPad(-1, 0.3s);
    const float zoomedIn = map->currentOrthographicSize;
    EXPECT_LT(zoomedIn, opened - 5);
    EXPECT_GT(zoomedIn, map->minZoom);
    holdDPad(-1, 2s);
    EXPECT_NEAR(map->currentOrthographicSize, map->minZoom, 0.5f);
    holdDPad(1, 0.3s);
    EXPECT_GT(map->currentOrthographicSize, map->minZoom + 5);
    holdDPad(1, 2s);
    EXPECT_NEAR(map->currentOrthographicSize, map->maxZoom, 0.5f);
    world.run(1s);
    EXPECT_NEAR(map->currentOrthographicSize, map->maxZoom, 0.5f) << "the zoom stops with the D-pad";

    user.press(GamepadButton::B);
    world.run(1.5s);
    ASSERT_FALSE(map->mapOpened);
    const float closed = map->currentOrthographicSize;
    // Out of the map the D-pad's down is Draw Weapon again: it puts away the pistol that the level starts with.
    const Ref<playerWeaponsManager> weapons = map->player->getComponent<playerWeaponsManager>();
    const bool carried = weapons->isPlayerCarringWeapon();
    holdDPad(1, 0.2s);
    world.run(1.5s);
    EXPECT_NE(weapons->isPlayerCarringWeapon(), carried);
    EXPECT_EQ(map->currentOrthographicSize, closed);
}

TEST_F(MapInPlay, TheMapIsDrawnNoLargerThanItIsShown)
{
    start();
    const auto texture = map->mainMapCamera->targetTexture;
    ASSERT_TRUE(texture);
    // Every pixel of it is drawn each frame: the minimap's picture is the size of the minimap, within a step.
    const auto shownSide = [&] {
        const auto corners = map->mapRender->worldCorners();
        return Vec3::distance(corners[1], corners[2]);
    };
    const auto fits = [&] {
        return texture->width() >= shownSide() && texture->width() < shownSide() + 32 &&
               texture->height() == texture->width();
    };
    EXPECT_LT(shownSide(), 200);
    EXPECT_TRUE(fits()) << texture->width() << " for " << shownSide();

    user.press(KeyCode::M);
    world.run(1.5s);
    ASSERT_TRUE(map->mapOpened);
    EXPECT_GT(shownSide(), 400);
    EXPECT_TRUE(fits()) << texture->width() << " for " << shownSide();

    user.press(KeyCode::M);
    world.run(1.5s);
    EXPECT_TRUE(fits()) << texture->width() << " for " << shownSide();
}

TEST_F(MapInPlay, OnAPhoneTheMapButtonOpensItAndAFingerZoomsAndDragsIt)
{
    TestUser::usePhone();
    start();
    const Ref<SceneObject> button = findObject("Touch Buttons/General/Map");
    ASSERT_TRUE(button && button->activeInHierarchy());

    const Vec2 at = button->getComponent<RectTransform>()->screenCenter();
    user.fingerDown(1, at);
    world.step();
    user.fingerUp(1);
    world.run(1.5s);
    ASSERT_TRUE(map->mapOpened);

    // Holding the zoom-out button.
    const float opened = map->currentOrthographicSize;
    const Vec2 zoomOut = findObject("Zoom Out")->getComponent<RectTransform>()->screenCenter();
    user.fingerDown(2, zoomOut);
    world.run(0.5s);
    user.fingerUp(2);
    world.step();
    EXPECT_GT(map->currentOrthographicSize, opened + 1);

    const Vec3 rigBefore = map->mapCamera->transform()->position();
    const Vec2 from = pictureCentre();
    user.fingerDown(3, from);
    world.step();
    for (int frame = 1; frame <= 20; frame++) {
        user.fingerMove(3, from + Vec2(0, -8.f * frame));
        world.step();
    }
    user.fingerUp(3);
    world.step();
    EXPECT_GT(Vec3::distance(rigBefore, map->mapCamera->transform()->position()), 2);

    user.click("Map Menu/Frame/Close");
    world.run(1.5s);
    EXPECT_FALSE(map->mapOpened);
}

// The minimap turns with the player under an arrow that points up; the open map lies north up and its arrow keeps the
// turn that the minimap gave it, whatever his heading; shut again, the map turns back to his heading.
TEST_F(MapInPlay, TheOpenMapLiesNorthUpUnderTheArrowAsTheMinimapLeftIt)
{
    TestUser::usePhone();
    start();
    Keys keys(user);
    for (int slide = 0; slide < 4; slide++) keys.turn(world, 300);
    keys.move({0, 1});
    world.run(1s);
    keys.move(Vec2::zero);
    world.run(1s);
    const float heading = playerYaw();
    ASSERT_GT(Math::abs(Math::deltaAngle(heading, 0)), 45) << "the player did not turn";
    const auto arrowAngle = [&] { return map->playerMapIcon->eulerAngles().z; };
    EXPECT_NEAR(Math::deltaAngle(arrowAngle(), 0), 0, 1) << "on the minimap the map turns under the arrow";

    keys.releaseAll();
    user.click("Touch Buttons/General/Map");
    world.run(1.5s);
    ASSERT_TRUE(map->mapOpened);
    EXPECT_NEAR(Math::deltaAngle(rigYaw(), 0), 0, 1);
    EXPECT_NEAR(Math::deltaAngle(arrowAngle(), 0), 0, 1);

    user.click("Map Menu/Frame/Close");
    world.run(1.5s);
    ASSERT_FALSE(map->mapOpened);
    EXPECT_NEAR(Math::deltaAngle(arrowAngle(), 0), 0, 1);
    EXPECT_NEAR(Math::deltaAngle(rigYaw(), heading), 0, 3);
}

// The map will not open for a player who is using a device, as while driving, yet its panel is shown: the same key
// and the panel's close button must still take that panel away again, then or later.
TEST_F(MapInPlay, APanelShownWhileTheMapRefusedToOpenClosesByKeyAndByButton)
{
    start();
    const Ref<playerController> player = map->playerControllerManager;
    ASSERT_TRUE(player);
    const auto panelShown = [&] { return map->mainMapUISystem->mapMenu->activeSelf(); };

    player->usingDevice = true;
    user.press(KeyCode::M);
    world.run(0.5s);
    ASSERT_TRUE(panelShown());
    EXPECT_FALSE(map->mapOpened);
    user.press(KeyCode::M);
    world.run(0.5s);
    EXPECT_FALSE(panelShown());
    EXPECT_FALSE(player->isPlayerMenuActive());

    user.press(KeyCode::M);
    world.run(0.5s);
    ASSERT_TRUE(panelShown());
    player->usingDevice = false;
    user.click("Map Menu/Frame/Close");
    world.run(0.5s);
    EXPECT_FALSE(panelShown());
    EXPECT_FALSE(player->isPlayerMenuActive());

    // Once the player is free, the map opens as it should.
    user.press(KeyCode::M);
    world.run(0.5s);
    EXPECT_TRUE(panelShown());
    EXPECT_TRUE(map->mapOpened);
}

// What the map makes for itself at run time (the picture that its camera draws into, and each tile's mesh and
// material) lives as long as the world unless it is destroyed: starting the level again must not leave it behind.
TEST_F(MapInPlay, StartingTheLevelAgainFreesThePictureAndTheTilesThatTheMapMade)
{
    start();
    const Ref<RenderTexture> picture = map->mainMapCamera->targetTexture;
    const Ref<mapTileBuilder> tile = findInScene<mapTileBuilder>();
    ASSERT_TRUE(picture && tile && tile->mainMeshRenderer);
    const Ref<Mesh> tileMesh = tile->mapTileMeshFilter;
    const Ref<Material> tileMaterial = tile->mainMeshRenderer->sharedMaterial();
    ASSERT_TRUE(tileMesh && tileMaterial);

    start();
    EXPECT_FALSE(picture);
    EXPECT_FALSE(tileMesh);
    EXPECT_FALSE(tileMaterial);
    EXPECT_TRUE(map->mainMapCamera->targetTexture);
    EXPECT_TRUE(findInScene<mapTileBuilder>()->mapTileMeshFilter);
}

}
}

namespace Torvane::campaign {
namespace {

// The stick and the keys move the open map in the rig's own frame, turned as it may be.
TEST_F(MapInPlay, TheKeysPanTheOpenMapAlongTheRigsOwnAxes)
{
    start();
    user.press(KeyCode::M);
    world.run(1.5s);
    ASSERT_TRUE(map->mapOpened);

    map->rotateMap = false;
    const Ref<Transform> rig = map->mapCamera->transform();
    rig->setRotation(Quat::euler(0, 90, 0));
    const Vec3 wanted = (rig->rotation() * map->mainMapCamera->transform()->up()).normalized();
    const Vec3 before = rig->position();
    Keys keys(user);
    keys.move({0, 1});
    world.run(0.3s);
    keys.move(Vec2::zero);

    const Vec3 moved = rig->position() - before;
    ASSERT_GT(moved.length(), 1);
    EXPECT_GT(Vec3::dot(moved.normalized(), wanted), 0.95f);
}

}
}

namespace Torvane::campaign {
namespace {

Shared<mapSystem::mapObjectInfo> recordOf(const Ref<mapSystem>& map, std::string_view name)
{
    for (const auto& record : map->mapObjects)
        if (record->mapObject && record->mapObject->name() == name) return record;
    return nullptr;
}

// The city's map by the mouse: the map sheet by the yard uncovers the car park's part, a station walked onto comes onto
// the map, the glossary hides a type of icon, a mark is made at the map's centre and taken off, the park's station is
// chosen and travelled to, and the 3D view is turned to and back.
TEST_F(MapInPlay, TheStationsTheSheetTheGlossaryMarksAndThe3dViewArePlayedByTheMouse)
{
    start();
    const Ref<mapTileBuilder> carPark = findObject("Car Park and Tower")->getComponent<mapTileBuilder>();
    ASSERT_TRUE(carPark);
    EXPECT_FALSE(carPark->mapPartEnabled);
    ASSERT_TRUE(recordOf(map, "Park Station"));
    EXPECT_FALSE(recordOf(map, "Yard Station"));

    ASSERT_TRUE(walkThrough(world, user, {{5, 0, -8.2f}}));
    TestUser::screenshot("map_sheet.png");
    pressKey(user, KeyCode::E);
    world.run(0.5s);
    EXPECT_TRUE(carPark->mapPartEnabled);
    EXPECT_FALSE(findObject("Map Sheet"));

    ASSERT_TRUE(walkThrough(world, user, {{-9, 0, -9}}));
    world.run(0.5s);
    TestUser::screenshot("map_yard_station.png");
    const Ref<quickTravelStationSystem> yard = findObject("Yard Station")->getComponent<quickTravelStationSystem>();
    EXPECT_TRUE(yard->stationActivated);
    ASSERT_TRUE(recordOf(map, "Yard Station"));

    // Opened over the yard's station, the cross picks it.
    user.press(KeyCode::M);
    world.run(1.5s);
    ASSERT_TRUE(map->mapOpened);
    EXPECT_EQ(map->mainMapUISystem->mapObjectNameField->text(), "Yard Station");
    EXPECT_EQ(map->currentQuickTravelStation, yard->object());

    // The glossary has a line for each type; the gunmen's switch hides their icons and shows them again.
    EXPECT_EQ(map->glossaryList.size(), map->mapIconTypes.size());
    user.click("Map Menu/Frame/Icons");
    world.step(2);
    ASSERT_TRUE(map->mapIndexEnabled);
    const auto enemies = [&](bool shown) {
        for (const auto& record : map->mapObjects)
            if (record->typeName == "Enemy" && record->isActivated != shown) return false;
        return true;
    };
    TestUser::screenshot("map_glossary.png");
    const Vec2 enemySwitch = TestUser::centreOf("Glossary/List/Viewport/Content/Enemy/Shown");
    user.clickAt(enemySwitch - Vec2(18, 0));
    world.step(2);
    EXPECT_TRUE(enemies(false));
    user.clickAt(enemySwitch + Vec2(18, 0));
    world.step(2);
    EXPECT_TRUE(enemies(true));
    user.click("Map Menu/Frame/Icons");
    world.step(2);
    EXPECT_FALSE(map->mapIndexEnabled);

    // Off the station, a mark goes under the cross, which picks it for the Remove button.
    user.drag(pictureCentre(), pictureCentre() + Vec2(-200, 0), 12);
    world.step(2);
    user.click("Map Menu/Frame/Mark");
    world.step(3);
    ASSERT_EQ(map->markList.size(), 1);
    const auto mark = recordOf(map, "Mark_1");
    ASSERT_TRUE(mark && mark->mapIcon);
    EXPECT_EQ(map->currentMark, mark);
    TestUser::screenshot("map_mark.png");
    const Ref<SceneObject> markObject = mark->mapObject;
    user.click("Map Menu/Frame/Remove");
    world.step(2);
    EXPECT_TRUE(map->markList.empty());
    EXPECT_FALSE(recordOf(map, "Mark_1"));
    EXPECT_FALSE(markObject);

    // The park's flag, clicked, is the station to travel to; Travel takes the player there and shuts the map.
    const auto park = recordOf(map, "Park Station");
    ASSERT_TRUE(park->mapIcon);
    user.clickAt(park->mapIcon->screenCenter());
    world.step(2);
    EXPECT_EQ(map->mainMapUISystem->mapObjectNameField->text(), "Park Station");
    TestUser::screenshot("map_station_chosen.png");
    user.click("Map Menu/Frame/Travel");
    world.run(1s);
    TestUser::screenshot("map_travelled.png");
    EXPECT_FALSE(map->mapOpened);
    const Vec3 arrival = findObject("Park Station/Arrival")->transform()->position();
    EXPECT_LT(Vec3::distance(map->player->transform()->position(), arrival), 1);

    // The 3D view shows the parts as blocks, and the 2D button brings the flat map back.
    user.press(KeyCode::M);
    world.run(1.5s);
    user.click("Map Menu/Frame/View/3D");
    world.run(2.5s);
    EXPECT_FALSE(map->mapViewIn2dActive);
    const auto& street = findInScene<mapCreator>()->buildingList[0]->buildingFloorsList[0];
    ASSERT_TRUE(street->mapPart3dMeshesParent);
    EXPECT_TRUE(street->mapPart3dMeshesParent->object()->activeInHierarchy());
    EXPECT_FALSE(street->floor->activeSelf());
    TestUser::screenshot("map_3d.png");
    user.click("Map Menu/Frame/View/2D");
    world.run(2.5s);
    EXPECT_TRUE(map->mapViewIn2dActive);
    EXPECT_TRUE(street->floor->activeSelf());
    user.press(KeyCode::M);
    world.run(1.5s);
    EXPECT_FALSE(map->mapOpened);
}

}
}
