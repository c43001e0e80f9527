// Photos and the scanner in Field 5 of the Fields, walked into through its gap: the scanner visor put on with the
// keypad's 1 (the gamepad's D-pad left, the eye button), a street lamp scanned by holding it, and the visor put off
// again away from anything to scan; the phone taken from the table, a photo taken into the gallery, the photo puzzle
// solved from its spot, and the photo paged through and deleted on the pause menu's Photos page.
#include "camera/photos/cameraCaptureSystem.h"
#include "camera/photos/cameraPerspectiveSystem.h"
#include "camera/rig/playerCamera.h"
#include "camera/scanner/scanElementInfo.h"
#include "camera/scanner/scannerSystem.h"
#include "devices/remote/overrideElementControlSystem.h"
#include "inventory/manager/inventoryManager.h"
#include "platform/storage/Files.h"
#include "support/FieldEntry.h"
#include "support/PauseMenuPlay.h"
#include "support/PlaySession.h"
#include "support/testing.h"
#include "weapons/firearms/firing/firearm/playerWeaponSystem.h"
#include "weapons/firearms/manager/playerWeaponsManager.h"
#include "weapons/tools/smartphoneDevice.h"

namespace Torvane {

namespace {

constexpr std::string_view field = "Fields/Field 5";

class PhotosStation : public PlaySession {
protected:
    explicit PhotosStation(bool phone = false) : PlaySession(60, phone) { walkIntoField(*this, 5); }

    Ref<scannerSystem> visor = player->playerCameraManager->object()->getComponent<scannerSystem>();
    Ref<playerWeaponsManager> hub = player->getComponent<playerWeaponsManager>();
    Ref<inventoryManager> inventory = player->getComponent<inventoryManager>();

    Vec3 fieldPoint(std::string_view name) const
    {
        return findObject(field)->transform()->inverseTransformPoint(
            findObject(fmt::format("{}/{}", field, name))->transform()->position());
    }

    Vec3 worldPoint(std::string_view name) const
    {
        return findObject(fmt::format("{}/{}", field, name))->transform()->position();
    }

    std::string status() const { return visor->scanStatus->text(); }

    List<std::string> photos() const { return Files::list(world.dataFolder() + "/Captures", ".png"); }

    void takePhone(const std::function<void()>& pressUse)
    {
        goTo(field, {11.9f, 0, -2.2f}, -90);
        world.run(0.5s);
        pressUse();
        ASSERT_TRUE(world.runUntil([&] { return inventory->getInventoryObjectAmountByName("Smartphone") == 1; }, 2s));
        ASSERT_TRUE(world.runUntil(
            [&] { return hub->isPlayerCarringWeapon() && hub->getCurrentWeaponName() == "Smartphone"; }, 4s))
            << hub->getCurrentWeaponName();
    }

    Ref<smartphoneDevice> phone() const
    {
        return hub->getWeaponSystemByName("Smartphone")->object()->getComponentInChildren<smartphoneDevice>();
    }
};

class PlayPhotosStation : public testing::Test, public PhotosStation {};

class PhonePhotosStation : public testing::Test, public PhotosStation {
protected:
    PhonePhotosStation() : PhotosStation(true) {}

    void tap(const std::string& button)
    {
        user.fingerDown(2, TestUser::centreOf(button));
        world.run(0.05s);
        user.fingerUp(2);
    }
};

}

TEST_F(PlayPhotosStation, TheVisorScansTheLampWhileHeldAndGoesOffAwayFromAnythingToScan)
{
    const Vec3 lamp = fieldPoint("Scan Lamp");
    goTo(field, {lamp.x + 6, 0, lamp.z}, -90);
    world.run(0.5s);
    user.press(KeyCode::Keypad1);
    ASSERT_TRUE(world.runUntil([&] { return visor->isScannerActivated(); }, 1s));
    // In first person now, the view's middle on the lamp's post.
    ASSERT_TRUE(world.runUntil([&] { return visor->objectToScanLocated; }, 2s));
    EXPECT_EQ(visor->currentObjectToScan->dataObject.name, "Street Lamp");

    user.keyDown(KeyCode::Keypad1);
    world.run(0.5s);
    EXPECT_EQ(status(), "SCANNING...");
    ASSERT_TRUE(world.runUntil([&] { return visor->objectName->text() == "Street Lamp"; }, 3s));
    EXPECT_EQ(status(), "SCAN COMPLETED");
    EXPECT_TRUE(visor->currentObjectToScan->isScanned());
    TestUser::screenshot("photos_visor_scanned.png");

    // Let go on the lamp: the visor stays on, the scan starts again.
    user.keyUp(KeyCode::Keypad1);
    world.run(0.2s);
    EXPECT_TRUE(visor->isScannerActivated());

    // Up into the sky, where the ray meets nothing: a press and release puts it off.
    user.moveMouseBy({0, -400});
    world.run(0.5s);
    EXPECT_FALSE(visor->lookingObject);
    user.press(KeyCode::Keypad1);
    EXPECT_TRUE(world.runUntil([&] { return !visor->isScannerActivated(); }, 1s));
}

TEST_F(PlayPhotosStation, ThePhoneTakesAPhotoThatSolvesThePuzzleAndTheGalleryShowsAndDeletesIt)
{
    takePhone([&] { user.press(KeyCode::E); });
    EXPECT_TRUE(world.runUntil([&] { return phone()->isActivated; }, 2s));

    const Ref<cameraPerspectiveSystem> puzzle =
        findObject(fmt::format("{}/Photo Puzzle", field))->getComponent<cameraPerspectiveSystem>();
    const Vec3 spot = fieldPoint("Photo Spot");
    goTo(field, {spot.x, 0, spot.z}, -90);
    world.run(1s);
    ASSERT_TRUE(world.runUntil([&] { return puzzle->playerInside; }, 2s));
    EXPECT_EQ(phone()->currentPerspectiveSystem, puzzle);
    // The phone raised with the right button, as a gun is aimed, and the board framed through the hoop.
    user.keyDown(KeyCode::Mouse1);
    ASSERT_TRUE(world.runUntil([&] { return hub->aimingInThirdPerson; }, 2s));
    world.run(0.5s);
    ASSERT_TRUE(aimAt(worldPoint("Framed Board/Face")));
    world.run(0.5s);
    TestUser::screenshot("photos_phone_framing.png");

    user.hold(KeyCode::Mouse0, 0.15s);
    user.keyUp(KeyCode::Mouse1);
    ASSERT_TRUE(world.runUntil([&] { return puzzle->captureTakenCorrectly; }, 2s));
    EXPECT_TRUE(findObject(fmt::format("{}/Framed Board/Lamp", field))->activeSelf());
    EXPECT_FALSE(phone()->perspectiveSystemLocated);
    ASSERT_EQ(photos().size(), 1);
    world.run(0.5s);
    TestUser::screenshot("photos_puzzle_solved.png");

    user.press(KeyCode::Escape);
    world.run(0.5s);
    user.click("Photos");
    world.run(0.5s);
    const Ref<cameraCaptureSystem> gallery = findInScene<cameraCaptureSystem>();
    ASSERT_EQ(gallery->captureList.size(), 1);
    TestUser::screenshot("photos_gallery_page.png");
    user.click("Capture Slot 1");
    world.run(0.2s);
    user.click("Photos Menu/Footer/View");
    world.run(0.5s);
    EXPECT_TRUE(gallery->expandedCaptureMenu->activeSelf());
    TestUser::screenshot("photos_gallery_enlarged.png");
    user.click("Enlarged Photo/Buttons/Delete Shown");
    world.run(0.3s);
    EXPECT_TRUE(gallery->captureList.empty());
    EXPECT_TRUE(photos().empty());
}

TEST_F(PlayPhotosStation, APhotoOfTheRobotTakesControlOfItAndUseGivesItBack)
{
    takePhone([&] { user.press(KeyCode::E); });
    const auto control = player->getComponent<overrideElementControlSystem>();
    const Vec3 robot = fieldPoint("Photo Robot");
    goTo(field, {robot.x + 4, 0, robot.z}, -90);
    world.run(0.5s);
    user.keyDown(KeyCode::Mouse1);
    ASSERT_TRUE(world.runUntil([&] { return hub->aimingInThirdPerson; }, 2s));
    world.run(0.5s);
    ASSERT_TRUE(aimAt(worldPoint("Photo Robot")));
    user.hold(KeyCode::Mouse0, 0.15s);
    user.keyUp(KeyCode::Mouse1);
    ASSERT_TRUE(world.runUntil([&] { return control->usingOverride; }, 3s));
    world.run(1.5s);
    TestUser::screenshot("photos_robot_taken.png");
    user.press(KeyCode::E);
    EXPECT_TRUE(world.runUntil([&] { return !control->usingOverride; }, 4s));
}

TEST_F(PlayPhotosStation, TheGamepadPutsTheVisorOnAndTakesAPhoto)
{
    user.plugInGamepad();
    takePhone([&] { user.press(GamepadButton::Y); });

    const Vec3 crate = fieldPoint("Scan Crate");
    goTo(field, {crate.x + 5, 0, crate.z}, -90);
    world.run(0.5s);
    ASSERT_TRUE(aimAt(worldPoint("Scan Crate")));
    const auto dpadLeft = [&](bool down) {
        user.moveAxis(GamepadAxis::DPadX, down ? -1 : 0);
        world.step();
    };
    dpadLeft(true);
    dpadLeft(false);
    ASSERT_TRUE(world.runUntil([&] { return visor->isScannerActivated(); }, 1s));
    dpadLeft(true);
    EXPECT_TRUE(world.runUntil([&] { return visor->objectName->text() == "Light Crate"; }, 2s));
    dpadLeft(false);
    world.run(0.2s);

    user.moveAxis(GamepadAxis::RightTrigger, 1);
    world.run(0.15s);
    user.moveAxis(GamepadAxis::RightTrigger, 0);
    EXPECT_TRUE(world.runUntil([&] { return photos().size() == 1; }, 2s));
}

TEST_F(PlayPhotosStation, TheGamepadOpensTheGalleryAndDeletesTheSelectedPhoto)
{
    user.plugInGamepad();
    takePhone([&] { user.press(GamepadButton::Y); });
    world.run(1s);
    // The phone raised with the left trigger, as a gun is aimed; two photos with the right.
    user.moveAxis(GamepadAxis::LeftTrigger, 1);
    ASSERT_TRUE(world.runUntil([&] { return hub->aimingInThirdPerson; }, 2s));
    world.run(0.5s);
    for (int photo = 0; photo < 2; ++photo) {
        user.moveAxis(GamepadAxis::RightTrigger, 1);
        world.run(0.15s);
        user.moveAxis(GamepadAxis::RightTrigger, 0);
        world.run(0.5s);
    }
    user.moveAxis(GamepadAxis::LeftTrigger, 0);
    ASSERT_EQ(photos().size(), 2);

    PauseMenuPlay menus{world, user};
    const auto pad = [&](GamepadButton button) {
        user.press(button);
        world.step(4);
    };
    pad(GamepadButton::Start);
    menus.moveTo("Game Buttons/Photos", {0, -1});
    pad(GamepadButton::A);
    const Ref<cameraCaptureSystem> gallery = findInScene<cameraCaptureSystem>();
    ASSERT_EQ(gallery->captureList.size(), 2);

    menus.moveTo("Capture Slot 1", {0, 1});
    pad(GamepadButton::A);
    EXPECT_EQ(gallery->currentCaptureIndex, 0);
    menus.moveTo("Photos Menu/Footer/Back", {0, -1});
    menus.moveTo("Photos Menu/Footer/Delete", {1, 0});
    pad(GamepadButton::A);
    EXPECT_EQ(gallery->captureList.size(), 1);
    EXPECT_EQ(photos().size(), 1);
    TestUser::screenshot("photos_gallery_gamepad.png");
}

TEST_F(PhonePhotosStation, TheEyeButtonScansTheHydrantAndTheShootButtonTakesAPhoto)
{
    takePhone([&] { tap("Touch Buttons/General/Use"); });
    const Vec3 hydrant = fieldPoint("Scan Hydrant");
    // Far enough that the view's middle, a little below the level, falls on the low hydrant.
    goTo(field, {hydrant.x + 8.5f, 0, hydrant.z}, -90);
    world.run(0.5s);

    tap("Touch Buttons/On Foot/Scanner");
    ASSERT_TRUE(world.runUntil([&] { return visor->isScannerActivated(); }, 1s));
    world.run(1s);
    ASSERT_TRUE(world.runUntil([&] { return visor->objectToScanLocated; }, 2s));
    const Vec2 eye = TestUser::centreOf("Touch Buttons/On Foot/Scanner");
    user.fingerDown(2, eye);
    EXPECT_TRUE(world.runUntil([&] { return visor->objectName->text() == "Hydrant"; }, 3s));
    TestUser::screenshot("photos_touch_visor.png");
    user.fingerUp(2);
    world.run(0.2s);
    EXPECT_TRUE(visor->isScannerActivated()) << "let go on the hydrant, the scan starts again";

    // Turned away to the open field, a tap puts the visor off.
    goTo(field, {hydrant.x + 8.5f, 0, hydrant.z}, 0);
    world.run(0.5s);
    EXPECT_FALSE(visor->lookingObject);
    tap("Touch Buttons/On Foot/Scanner");
    EXPECT_TRUE(world.runUntil([&] { return !visor->isScannerActivated(); }, 1s));
    world.run(1s);

    user.fingerDown(1, TestUser::centreOf("Touch Buttons/Weapons/Aim"));
    world.run(0.8s);
    tap("Touch Buttons/Weapons/Shoot");
    EXPECT_TRUE(world.runUntil([&] { return photos().size() == 1; }, 2s));
    user.fingerUp(1);
}

}
