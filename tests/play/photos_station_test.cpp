// Photos and the scanner in Field 5 of the Fields, walked into through its gap: the scanner visor put on with the
// keypad's 1 (the gamepad's D-pad left, the eye button), a street lamp scanned by holding it, and the visor put off
// again away from anything to scan, and its panel in Spanish; what was scanned read on the Scans page, from the
// Photos page, paged through; the phone taken from the table, its screen seen in both views, its zoom and its flash, a
// photo taken into the gallery, the photo puzzle solved from its spot, and the photos paged through, enlarged and
// deleted on the pause menu's Photos page, each deletion asked first, by the keyboard, the gamepad and a finger.
#include "abilities/dash/dashSystem.h"
#include "camera/photos/cameraCaptureSystem.h"
#include "camera/photos/cameraPerspectiveSystem.h"
#include "camera/rig/playerCamera.h"
#include "camera/scanner/ScannedObjectsLog.h"
#include "camera/scanner/scanElementInfo.h"
#include "camera/scanner/scannerSystem.h"
#include "devices/remote/overrideElementControlSystem.h"
#include "game/scene/CameraFeed.h"
#include "inventory/manager/inventoryManager.h"
#include "inventory/quick_access/inventoryQuickAccessSlotsSystem.h"
#include "platform/storage/Files.h"
#include "platform/storage/RecordFile.h"
#include "play/campaign/crowding.h"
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
        // The bar's first free slot, after the eight guns, takes it, and its digit draws it.
        const auto bar = player->getComponent<inventoryQuickAccessSlotsSystem>();
        EXPECT_EQ(bar->getCurrentQuickAccessList()[8]->Name, "Smartphone");
        EXPECT_EQ(hub->getWeaponSystemByName("Smartphone")->weaponSettings.numberKey, 9);
    }

    Ref<cameraCaptureSystem> gallery() const { return findInScene<cameraCaptureSystem>(Inactive::include); }

    /// Whether the enlarged view shows the photo of the slot.
    bool showsSlot(int slot) const
    {
        const auto shown = gallery()->expandedCaptureImage->texture();
        return gallery()->captureList.hasIndex(slot) && shown &&
               shown == gallery()->captureList[slot]->capture->texture();
    }

    Ref<smartphoneDevice> phone() const
    {
        return hub->getWeaponSystemByName("Smartphone")->object()->getComponentInChildren<smartphoneDevice>();
    }

    Ref<cameraPerspectiveSystem> puzzleZone() const
    {
        return findObject(fmt::format("{}/Photo Puzzle", field))->getComponent<cameraPerspectiveSystem>();
    }

    /// On the photo puzzle's spot, facing the board, inside its zone.
    void standOnThePhotoSpot()
    {
        const Vec3 spot = fieldPoint("Photo Spot");
        goTo(field, {spot.x, 0, spot.z}, -90);
        world.run(1s);
        ASSERT_TRUE(world.runUntil([&] { return puzzleZone()->playerInside; }, 2s));
    }

    /// From the game, by the pause menu's Language page, and back to the game.
    void chooseLanguage(std::string_view language)
    {
        user.press(KeyCode::Escape);
        world.run(0.5s);
        user.click("Settings Buttons/Language");
        user.click(fmt::format("Language Menu/Body/{}", language));
        user.click("Language Menu/Footer/Back");
        user.press(KeyCode::Escape);
        world.run(0.5s);
    }

    /// From the game, by the keyboard and the mouse: Escape, the pause menu's Photos, then its Scans.
    void openScansByKeys()
    {
        user.press(KeyCode::Escape);
        world.run(0.5s);
        menus.click("Game Buttons/Photos");
        menus.click("Photos Menu/Footer/Scans");
    }

    /// Six metres from the lamp, facing it: the visor put on with the keypad's 1, and the lamp scanned by holding it.
    void scanTheLampByKeys()
    {
        const Vec3 lamp = fieldPoint("Scan Lamp");
        goTo(field, {lamp.x + 6, 0, lamp.z}, -90);
        world.run(0.5s);
        user.press(KeyCode::Keypad1);
        ASSERT_TRUE(world.runUntil([&] { return visor->objectToScanLocated; }, 2s));
        user.keyDown(KeyCode::Keypad1);
        ASSERT_TRUE(world.runUntil([&] { return visor->currentObjectToScan->isScanned(); }, 3s));
        user.keyUp(KeyCode::Keypad1);
        world.run(0.2s);
    }

    /// Four metres from the robot, the phone raised and the robot framed and photographed, each by the device's own
    /// way: control of the robot is taken; given back the same way, it is let go.
    void takeTheRobotByAPhoto(const std::function<void()>& raise, const std::function<bool(Vec3)>& frame,
                              const std::function<void()>& shoot, const std::function<void()>& giveBack,
                              const std::string& screenshot)
    {
        const auto control = player->getComponent<overrideElementControlSystem>();
        const Vec3 robot = fieldPoint("Photo Robot");
        goTo(field, {robot.x + 4, 0, robot.z}, -90);
        world.run(0.5s);
        raise();
        ASSERT_TRUE(frame(worldPoint("Photo Robot")));
        shoot();
        ASSERT_TRUE(world.runUntil([&] { return control->usingOverride; }, 3s));
        world.run(1.5s);
        TestUser::screenshot(screenshot);
        giveBack();
        EXPECT_TRUE(world.runUntil([&] { return !control->usingOverride; }, 4s));
    }

    /// By the gamepad: the phone taken with Y, raised with the left trigger as a gun is aimed, that many photos taken
    /// with the right, and the pause menu's page opened with Start, the stick and A.
    void takePhotosAndOpenPageByGamepad(int count, std::string_view page)
    {
        user.plugInGamepad();
        takePhone([&] { user.press(GamepadButton::Y); });
        world.run(1s);
        user.moveAxis(GamepadAxis::LeftTrigger, 1);
        ASSERT_TRUE(world.runUntil([&] { return hub->aimingInThirdPerson; }, 2s));
        world.run(0.5s);
        for (int photo = 0; photo < count; ++photo) {
            user.moveAxis(GamepadAxis::RightTrigger, 1);
            world.run(0.15s);
            user.moveAxis(GamepadAxis::RightTrigger, 0);
            world.run(0.5s);
        }
        user.moveAxis(GamepadAxis::LeftTrigger, 0);
        ASSERT_EQ(photos().size(), count);

        menus.pressPad(GamepadButton::Start);
        menus.moveTo(page, {0, -1});
        ASSERT_EQ(Widgets::selected(), findObject(page));
        menus.pressPad(GamepadButton::A);
    }

    void pad(GamepadButton button) { menus.pressPad(button); }

    /// Five things scanned on an earlier day, in the town and the first levels: a page of the log's full.
    static void logEarlierScans()
    {
        List<scanElementInfo::elementInfo> earlier;
        int id = 0;
        for (const char* name : {"Town Fountain", "Square Bollard", "Square Bench", "Yard Bollard", "Knocked Bin"})
            earlier.add({.name = name, .info = "Seen before.", .read = true, .id = ++id});
        ASSERT_TRUE(RecordFile::save(scanElementInfo::logPath(), earlier));
    }

    Ref<ScannedObjectsLog> scanLog() const { return findInScene<ScannedObjectsLog>(Inactive::include); }

    static std::string textOf(std::string_view name)
    {
        return findObject(name)->getComponentInChildren<Text>()->text();
    }

    /// How far the view's middle is from the point, in degrees across and up.
    Vec2 offAim(Vec3 point) const
    {
        const Ref<Transform> view = player->mainCameraTransform;
        const Vec3 toPoint = view->inverseTransformDirection(point - view->position()).normalized();
        return {Math::atan2(toPoint.x, toPoint.z) * Math::radToDeg,
                Math::atan2(toPoint.y, Vec2(toPoint.x, toPoint.z).length()) * Math::radToDeg};
    }

    /// Turns the view to within a degree of the point by the right stick, in short pushes, gentler as it nears, each
    /// let settle, since the view follows the stick with a lag; false if it never gets there.
    bool aimByStickAt(Vec3 point)
    {
        constexpr float closeEnoughDegrees = 1;
        // Each axis of the stick has its dead zone: a push past it, however small the way left to go.
        const auto pushFor = [](float degrees) {
            if (Math::abs(degrees) < 0.3f) return 0.f;
            return Math::sign(degrees) * Math::clamp(Math::abs(degrees) / 30, 0.25f, 1);
        };
        for (int push = 0; push < 120 && offAim(point).length() > closeEnoughDegrees; ++push) {
            const Vec2 off = offAim(point);
            user.moveRightStick({pushFor(off.x), pushFor(off.y)});
            world.step(2);
            user.moveRightStick({0, 0});
            world.step(8);
        }
        return offAim(point).length() <= closeEnoughDegrees;
    }

    /// The camera's lens, whose field of view the zoom narrows and widens.
    Ref<Camera> lens() const { return phone()->smartphoneMainCamera; }
    bool flashing() const { return phone()->cameraFlash->activeSelf(); }

    /// The gamepad's selection is on the button, and the button shows it.
    static bool lit(std::string_view button)
    {
        const Ref<SceneObject> marker = findObject(fmt::format("{}/Selection", button));
        return Widgets::selected() == findObject(button) && marker;
    }

    static std::string selectedPath() { return Widgets::selected() ? Widgets::selected()->path() : "nothing"; }

    PauseMenuPlay menus{world, user};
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

    /// Turns the view onto the point by a finger dragged on the right of the screen, as a player steers it.
    bool aimByFingerAt(Vec3 point)
    {
        Vec2 at{Screen::width() * 0.7f, Screen::height() * 0.5f};
        user.fingerDown(3, at);
        for (int frame = 0; frame < 600 && offAim(point).length() > 0.5f; ++frame) {
            at += Vec2::clampLength(offAim(point), 6);
            user.fingerMove(3, at);
            world.step();
        }
        user.fingerUp(3);
        world.step();
        return offAim(point).length() < 1;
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

// The visor's words, and what it reads of the lamp, in the language chosen in the pause menu; the lamp's record keeps
// its English name.
TEST_F(PlayPhotosStation, TheVisorSpeaksTheLanguageChosen)
{
    chooseLanguage("Spanish");

    const Vec3 lamp = fieldPoint("Scan Lamp");
    goTo(field, {lamp.x + 6, 0, lamp.z}, -90);
    world.run(0.5s);
    user.press(KeyCode::Keypad1);
    ASSERT_TRUE(world.runUntil([&] { return visor->objectToScanLocated; }, 2s));
    EXPECT_EQ(status(), "VISOR DE ESCÁNER ACTIVO");
    EXPECT_EQ(visor->objectInfo->text(), "...");

    user.keyDown(KeyCode::Keypad1);
    world.run(0.5s);
    EXPECT_EQ(status(), "ESCANEANDO...");
    ASSERT_TRUE(world.runUntil([&] { return visor->objectName->text() == "Farola"; }, 3s)) << visor->objectName->text();
    EXPECT_EQ(status(), "ESCANEO COMPLETADO");
    EXPECT_EQ(visor->objectInfo->text(), "Alumbra el camino de noche. Su bombilla se cambió la primavera pasada.");
    EXPECT_EQ(visor->currentObjectToScan->dataObject.name, "Street Lamp");
    TestUser::screenshot("photos_visor_spanish.png");

    // Back in English with the lamp still read: the panel changes with the language.
    user.keyUp(KeyCode::Keypad1);
    user.keyDown(KeyCode::Keypad1);
    world.run(0.2s);
    chooseLanguage("English");
    EXPECT_TRUE(world.runUntil([&] { return visor->objectName->text() == "Street Lamp"; }, 2s))
        << visor->objectName->text();
    EXPECT_EQ(status(), "SCAN COMPLETED");
    user.keyUp(KeyCode::Keypad1);
}

TEST_F(PlayPhotosStation, ThePhoneTakesAPhotoThatSolvesThePuzzleAndTheGalleryShowsAndDeletesIt)
{
    const auto saysNoPhotos = [] {
        const Ref<SceneObject> line = findObject("Photos Menu/Body/No Photos", Inactive::include);
        return line && line->activeInHierarchy();
    };
    // Before the first photo the gallery says that there is none yet.
    user.press(KeyCode::Escape);
    world.run(0.5s);
    user.click("Photos");
    world.run(0.5s);
    EXPECT_TRUE(saysNoPhotos());
    user.click("Photos Menu/Footer/Back");
    user.click("Game Buttons/Resume");
    world.run(0.5s);

    takePhone([&] { user.press(KeyCode::E); });
    EXPECT_TRUE(world.runUntil([&] { return phone()->isActivated; }, 2s));

    const Ref<cameraPerspectiveSystem> puzzle = puzzleZone();
    ASSERT_NO_FATAL_FAILURE(standOnThePhotoSpot());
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
    EXPECT_FALSE(saysNoPhotos());
    TestUser::screenshot("photos_gallery_page.png");
    user.click("Capture Slot 1");
    world.run(0.2s);
    user.click("Photos Menu/Footer/View");
    world.run(0.5s);
    EXPECT_TRUE(gallery->expandedCaptureMenu->activeSelf());
    TestUser::screenshot("photos_gallery_enlarged.png");
    user.click("Enlarged Photo/Buttons/Delete Shown");
    world.run(0.3s);
    EXPECT_EQ(gallery->captureList.size(), 1) << "the photo went before the question was answered";
    TestUser::screenshot("photos_gallery_question.png");

    // Escape on the question leaves the page, which opens again on its list with the photo kept.
    user.press(KeyCode::Escape);
    world.run(0.3s);
    EXPECT_FALSE(findObject("Pause Screens/Photos Menu", Inactive::include)->activeSelf());
    user.click("Photos");
    world.run(0.5s);
    EXPECT_FALSE(gallery->expandedCaptureMenu->activeSelf());
    EXPECT_FALSE(findObject("Delete Shown Question", Inactive::include)->activeSelf());
    ASSERT_EQ(gallery->captureList.size(), 1);
    user.click("Capture Slot 1");
    world.run(0.2s);
    user.click("Photos Menu/Footer/View");
    world.run(0.5s);
    ASSERT_TRUE(findObject("Enlarged Photo/Buttons/Delete Shown"));
    user.click("Enlarged Photo/Buttons/Delete Shown");
    world.run(0.3s);
    user.click("Delete Shown Question/Footer/Confirm");
    world.run(0.3s);
    EXPECT_TRUE(gallery->captureList.empty());
    EXPECT_FALSE(gallery->expandedCaptureMenu->activeSelf());
    EXPECT_TRUE(photos().empty());
    world.run(0.2s);
    EXPECT_TRUE(saysNoPhotos()) << "the last photo deleted";
}

// The phone's screen shows what its lens sees over the whole of its face, raised in third person and held in first.
TEST_F(PlayPhotosStation, ThePhonesScreenShowsItsPictureInEitherView)
{
    takePhone([&] { user.press(KeyCode::E); });
    ASSERT_TRUE(world.runUntil([&] { return phone()->isActivated; }, 2s));
    // Over the middle of the face, which is 15 cm tall with its middle 10 cm up the model, and of the picture's shape.
    const Ref<Transform> screen = phone()->mainScreenCenter;
    EXPECT_NEAR(screen->localPosition().y, 0.1f, 1e-4f);
    EXPECT_NEAR(screen->localPosition().z, 0.0435f, 1e-4f);
    const auto picture = phone()->object()->getComponent<CameraFeed>();
    const Vec2 face = screen.as<RectTransform>()->size();
    EXPECT_NEAR(float(picture->width) / picture->height, face.x / face.y, 1e-3f);
    goTo(field, {0, 0, 0}, -90);
    world.run(1s);
    user.keyDown(KeyCode::Mouse1);
    ASSERT_TRUE(world.runUntil([&] { return hub->aimingInThirdPerson; }, 2s));
    world.run(1s);
    TestUser::screenshot("photos_phone_third_person.png");
    user.keyUp(KeyCode::Mouse1);
    world.run(0.5s);

    user.press(KeyCode::V);
    ASSERT_TRUE(world.runUntil([&] { return player->playerCameraManager->isFirstPersonActive(); }, 2s));
    world.run(1.5s);
    TestUser::screenshot("photos_phone_first_person.png");
    user.keyDown(KeyCode::Mouse1);
    world.run(1s);
    TestUser::screenshot("photos_phone_first_person_aimed.png");
    user.keyUp(KeyCode::Mouse1);
}

TEST_F(PlayPhotosStation, APhotoOfTheRobotTakesControlOfItAndUseGivesItBack)
{
    takePhone([&] { user.press(KeyCode::E); });
    takeTheRobotByAPhoto(
        [&] {
            user.keyDown(KeyCode::Mouse1);
            ASSERT_TRUE(world.runUntil([&] { return hub->aimingInThirdPerson; }, 2s));
            world.run(0.5s);
        },
        [&](Vec3 point) { return aimAt(point); },
        [&] {
            user.hold(KeyCode::Mouse0, 0.15s);
            user.keyUp(KeyCode::Mouse1);
        },
        [&] { user.press(KeyCode::E); }, "photos_robot_taken.png");
}

// The phone's zoom by P swings its lens from 60 degrees towards 20 at 30 a second, turns back there, and holds where P
// stops it; a photo lights the flash for a moment and stops the zoom. In first person, where the screen is large.
TEST_F(PlayPhotosStation, PZoomsThePhoneAndAPhotoFlashes)
{
    takePhone([&] { user.press(KeyCode::E); });
    ASSERT_TRUE(world.runUntil([&] { return phone()->isActivated; }, 2s));
    const Vec3 spot = fieldPoint("Photo Spot");
    goTo(field, {spot.x, 0, spot.z}, -90);
    world.run(0.5s);
    user.press(KeyCode::V);
    ASSERT_TRUE(world.runUntil([&] { return player->playerCameraManager->isFirstPersonActive(); }, 2s));
    world.run(1s);
    user.keyDown(KeyCode::Mouse1);
    ASSERT_TRUE(aimAt(worldPoint("Framed Board/Face")));
    world.run(1s);
    EXPECT_FLOAT_EQ(lens()->fieldOfView, 60);
    TestUser::screenshot("photos_phone_wide.png");

    user.press(KeyCode::P);
    world.run(1s);
    EXPECT_NEAR(lens()->fieldOfView, 30, 2);
    user.press(KeyCode::P);
    const float held = lens()->fieldOfView;
    world.run(0.5s);
    EXPECT_FLOAT_EQ(lens()->fieldOfView, held) << "P again stops the zoom";
    TestUser::screenshot("photos_phone_zoomed.png");

    user.press(KeyCode::P);
    float narrowest = held;
    for (int frame = 0; frame < 90; ++frame) {
        world.step();
        narrowest = std::min(narrowest, lens()->fieldOfView);
    }
    EXPECT_NEAR(narrowest, 20, 1);
    EXPECT_GT(lens()->fieldOfView, narrowest + 10) << "it turns back at its narrowest";

    user.keyDown(KeyCode::Mouse0);
    ASSERT_TRUE(world.runUntil([&] { return flashing(); }, 0.3s));
    TestUser::screenshot("photos_phone_flash.png");
    user.keyUp(KeyCode::Mouse0);
    EXPECT_TRUE(world.runUntil([&] { return !flashing(); }, 0.5s));
    EXPECT_FALSE(phone()->changingZoom) << "the photo stops the zoom";
    const float afterPhoto = lens()->fieldOfView;
    world.run(0.3s);
    EXPECT_FLOAT_EQ(lens()->fieldOfView, afterPhoto);
    EXPECT_EQ(photos().size(), 1);
    user.keyUp(KeyCode::Mouse1);
}

// The log by the keyboard and the mouse: the lamp scanned goes after five things scanned before, onto the log's second
// page, where its name, clicked, shows its description; Previous goes round to the first.
TEST_F(PlayPhotosStation, TheLampScannedIsReadOnTheLogsSecondPage)
{
    ASSERT_NO_FATAL_FAILURE(logEarlierScans());
    ASSERT_NO_FATAL_FAILURE(scanTheLampByKeys());

    openScansByKeys();
    world.run(0.3s);
    ASSERT_TRUE(findObject("Pause Screens/Scans Menu"));
    EXPECT_EQ(scanLog()->entryList.size(), 6);
    EXPECT_EQ(textOf("Scans Menu/Footer/Page"), "1 / 2");
    EXPECT_EQ(textOf("Scans Menu/Body/Entries/Entry 1"), "Town Fountain");
    EXPECT_EQ(textOf("Scans Menu/Body/Entry/Name"), "Town Fountain");
    TestUser::screenshot("photos_log_first_page.png");

    menus.click("Scans Menu/Footer/Next");
    EXPECT_EQ(textOf("Scans Menu/Footer/Page"), "2 / 2");
    EXPECT_FALSE(findObject("Scans Menu/Body/Entries/Entry 2"));
    menus.click("Scans Menu/Body/Entries/Entry 1");
    EXPECT_EQ(textOf("Scans Menu/Body/Entry/Name"), "Street Lamp");
    EXPECT_EQ(textOf("Scans Menu/Body/Entry/Info"), "It lights the lane at night. Its bulb was changed last spring.");
    TestUser::screenshot("photos_log_lamp.png");

    menus.click("Scans Menu/Footer/Next");
    EXPECT_EQ(textOf("Scans Menu/Footer/Page"), "1 / 2") << "on from the last page to the first";
    menus.click("Scans Menu/Footer/Previous");
    EXPECT_EQ(textOf("Scans Menu/Footer/Page"), "2 / 2");
    user.press(KeyCode::Escape);
    world.run(0.3s);
    EXPECT_FALSE(findObject("Pause Screens/Scans Menu"));
    EXPECT_TRUE(findObject("Game Buttons/Photos"));
}

// With nothing scanned yet the page says so; in Spanish it reads the names and descriptions in Spanish.
TEST_F(PlayPhotosStation, TheLogSaysWhenNothingIsScannedAndSpeaksTheLanguageChosen)
{
    openScansByKeys();
    EXPECT_TRUE(findObject("Scans Menu/Body/Nothing Scanned"));
    EXPECT_FALSE(findObject("Scans Menu/Body/Entries/Entry 1"));
    EXPECT_EQ(textOf("Scans Menu/Footer/Page"), "1 / 1");
    TestUser::screenshot("photos_log_empty.png");
    menus.click("Scans Menu/Footer/Back");
    ASSERT_TRUE(findObject("Pause Screens/Photos Menu")) << "back to the photos";
    menus.click("Photos Menu/Footer/Back");
    user.press(KeyCode::Escape);
    world.run(0.5s);

    chooseLanguage("Spanish");
    ASSERT_NO_FATAL_FAILURE(scanTheLampByKeys());

    openScansByKeys();
    EXPECT_FALSE(findObject("Scans Menu/Body/Nothing Scanned"));
    EXPECT_EQ(textOf("Scans Menu/Body/Entries/Entry 1"), "Farola");
    EXPECT_EQ(textOf("Scans Menu/Body/Entry/Info"),
              "Alumbra el camino de noche. Su bombilla se cambió la primavera pasada.");
    TestUser::screenshot("photos_log_spanish.png");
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
    EXPECT_TRUE(world.runUntil([&] { return flashing(); }, 0.15s)) << "the flash";
    TestUser::screenshot("photos_phone_flash_gamepad.png");
    world.run(0.15s);
    user.moveAxis(GamepadAxis::RightTrigger, 0);
    EXPECT_TRUE(world.runUntil([&] { return photos().size() == 1; }, 2s));
    EXPECT_FALSE(flashing());
}

// By the gamepad, in first person: the right bumper, the phone's zoom in the photo field, starts the zoom from 60
// degrees, stops it, and turns back at 20, as P does; the roll, whose button it is elsewhere, is off there and does not
// go off with it. Out of the field the bumper is the roll's again and leaves the zoom alone; the sign names it.
TEST_F(PlayPhotosStation, TheRightBumperZoomsThePhoneInTheFieldOnly)
{
    const auto roll = player->getComponent<dashSystem>();
    user.plugInGamepad();
    takePhone([&] { user.press(GamepadButton::Y); });
    ASSERT_TRUE(world.runUntil([&] { return phone()->isActivated; }, 2s));
    EXPECT_FALSE(roll->dashEnabled) << "the roll is off in the field";
    ASSERT_NO_FATAL_FAILURE(standOnThePhotoSpot());
    user.moveAxis(GamepadAxis::DPadY, -1);
    world.step(2);
    user.moveAxis(GamepadAxis::DPadY, 0);
    ASSERT_TRUE(world.runUntil([&] { return player->playerCameraManager->isFirstPersonActive(); }, 2s));
    world.run(1s);
    user.moveAxis(GamepadAxis::LeftTrigger, 1);
    world.run(0.5s);
    ASSERT_TRUE(aimByStickAt(worldPoint("Framed Board/Face"))) << toText(offAim(worldPoint("Framed Board/Face")));
    world.run(0.5s);
    EXPECT_FLOAT_EQ(lens()->fieldOfView, 60);

    const Vec3 standing = player->transform()->position();
    user.press(GamepadButton::RightBumper);
    world.run(1s);
    EXPECT_NEAR(lens()->fieldOfView, 30, 2);
    EXPECT_FALSE(roll->dashActive);
    EXPECT_LT(Vec3::distance(player->transform()->position(), standing), 0.3f) << "no roll nor burst of speed";
    user.press(GamepadButton::RightBumper);
    const float held = lens()->fieldOfView;
    world.run(0.5s);
    EXPECT_FLOAT_EQ(lens()->fieldOfView, held) << "the bumper again stops the zoom";
    TestUser::screenshot("photos_phone_zoomed_gamepad.png");

    user.press(GamepadButton::RightBumper);
    float narrowest = held;
    for (int frame = 0; frame < 90; ++frame) {
        world.step();
        narrowest = std::min(narrowest, lens()->fieldOfView);
    }
    EXPECT_NEAR(narrowest, 20, 1);
    EXPECT_GT(lens()->fieldOfView, narrowest + 10) << "it turns back at its narrowest";
    user.press(GamepadButton::RightBumper);
    user.moveAxis(GamepadAxis::LeftTrigger, 0);
    world.run(0.5s);

    // Out of the field, before the sign, which names the bumper.
    user.moveAxis(GamepadAxis::DPadY, -1);
    world.step(2);
    user.moveAxis(GamepadAxis::DPadY, 0);
    goTo(field, {21, 0, 10}, 180);
    world.run(1s);
    EXPECT_TRUE(roll->dashEnabled) << "the roll is back out of the field";
    const auto sign = findObject(fmt::format("{}/Photos Instructions/Gamepad Front Text", field));
    ASSERT_TRUE(sign && sign->activeInHierarchy());
    EXPECT_THAT(sign->getComponent<TextMesh>()->text(), testing::HasSubstr("RB: zoom"));
    TestUser::screenshot("photos_sign_gamepad.png");
    const float outside = lens()->fieldOfView;
    user.press(GamepadButton::RightBumper);
    world.run(0.5s);
    EXPECT_FALSE(phone()->changingZoom);
    EXPECT_FLOAT_EQ(lens()->fieldOfView, outside);
}

// By the gamepad: the phone raised with the left trigger at the photo spot, the board framed by the right stick and
// the puzzle solved by the right trigger; then a photo of the robot takes control of it, and Y gives it back.
TEST_F(PlayPhotosStation, TheGamepadSolvesThePuzzleAndTakesTheRobotByAPhoto)
{
    user.plugInGamepad();
    takePhone([&] { user.press(GamepadButton::Y); });
    const Ref<cameraPerspectiveSystem> puzzle = puzzleZone();
    ASSERT_NO_FATAL_FAILURE(standOnThePhotoSpot());
    user.moveAxis(GamepadAxis::LeftTrigger, 1);
    ASSERT_TRUE(world.runUntil([&] { return hub->aimingInThirdPerson; }, 2s));
    world.run(0.5s);
    ASSERT_TRUE(aimByStickAt(worldPoint("Framed Board/Face"))) << toText(offAim(worldPoint("Framed Board/Face")));
    user.moveAxis(GamepadAxis::RightTrigger, 1);
    world.run(0.15s);
    user.moveAxis(GamepadAxis::RightTrigger, 0);
    ASSERT_TRUE(world.runUntil([&] { return puzzle->captureTakenCorrectly; }, 2s));
    EXPECT_TRUE(findObject(fmt::format("{}/Framed Board/Lamp", field))->activeSelf());
    user.moveAxis(GamepadAxis::LeftTrigger, 0);
    world.run(0.5s);
    TestUser::screenshot("photos_puzzle_solved_gamepad.png");

    takeTheRobotByAPhoto(
        [&] {
            user.moveAxis(GamepadAxis::LeftTrigger, 1);
            ASSERT_TRUE(world.runUntil([&] { return hub->aimingInThirdPerson; }, 2s));
            world.run(0.5s);
        },
        [&](Vec3 point) { return aimByStickAt(point); },
        [&] {
            user.moveAxis(GamepadAxis::RightTrigger, 1);
            world.run(0.15s);
            user.moveAxis(GamepadAxis::RightTrigger, 0);
            user.moveAxis(GamepadAxis::LeftTrigger, 0);
        },
        [&] { user.press(GamepadButton::Y); }, "photos_robot_taken_gamepad.png");
}

// The log by the gamepad: the crate scanned with the D-pad's left goes onto the log's second page, which Start, the
// pause menu's Photos, its Scans, the stick and A reach; A on its name shows its description; B leaves for the pause
// menu.
TEST_F(PlayPhotosStation, TheGamepadReadsTheCrateScannedOnTheLog)
{
    ASSERT_NO_FATAL_FAILURE(logEarlierScans());
    user.plugInGamepad();
    const Vec3 crate = fieldPoint("Scan Crate");
    goTo(field, {crate.x + 5, 0, crate.z}, -90);
    world.run(0.5s);
    ASSERT_TRUE(aimAt(worldPoint("Scan Crate")));
    user.moveAxis(GamepadAxis::DPadX, -1);
    world.step();
    user.moveAxis(GamepadAxis::DPadX, 0);
    ASSERT_TRUE(world.runUntil([&] { return visor->isScannerActivated(); }, 1s));
    user.moveAxis(GamepadAxis::DPadX, -1);
    ASSERT_TRUE(world.runUntil([&] { return visor->objectName->text() == "Light Crate"; }, 2s));
    user.moveAxis(GamepadAxis::DPadX, 0);
    world.run(0.2s);

    pad(GamepadButton::Start);
    menus.moveTo("Game Buttons/Photos", {0, -1});
    pad(GamepadButton::A);
    menus.moveTo("Photos Menu/Footer/Scans", {1, 0});
    ASSERT_TRUE(lit("Photos Menu/Footer/Scans")) << selectedPath();
    pad(GamepadButton::A);
    ASSERT_TRUE(findObject("Pause Screens/Scans Menu"));
    world.run(0.2s);
    EXPECT_TRUE(lit("Scans Menu/Footer/Back")) << selectedPath();
    menus.moveTo("Scans Menu/Footer/Next", {1, 0});
    ASSERT_TRUE(lit("Scans Menu/Footer/Next")) << selectedPath();
    pad(GamepadButton::A);
    EXPECT_EQ(textOf("Scans Menu/Footer/Page"), "2 / 2");
    menus.moveTo("Scans Menu/Body/Entries/Entry 1", {0, 1});
    ASSERT_TRUE(lit("Scans Menu/Body/Entries/Entry 1")) << selectedPath();
    pad(GamepadButton::A);
    EXPECT_EQ(textOf("Scans Menu/Body/Entry/Name"), "Light Crate");
    EXPECT_EQ(textOf("Scans Menu/Body/Entry/Info"), "An empty crate: the scan reads it three times faster.");
    TestUser::screenshot("photos_log_gamepad.png");

    pad(GamepadButton::B);
    EXPECT_FALSE(findObject("Pause Screens/Scans Menu"));
    EXPECT_TRUE(findObject("Game Buttons/Photos"));
}

TEST_F(PlayPhotosStation, TheGamepadOpensTheGalleryAndDeletesTheSelectedPhoto)
{
    ASSERT_NO_FATAL_FAILURE(takePhotosAndOpenPageByGamepad(2, "Game Buttons/Photos"));
    const Ref<cameraCaptureSystem> gallery = findInScene<cameraCaptureSystem>();
    ASSERT_EQ(gallery->captureList.size(), 2);

    menus.moveTo("Capture Slot 1", {0, 1});
    pad(GamepadButton::A);
    EXPECT_EQ(gallery->currentCaptureIndex, 0);
    menus.moveTo("Photos Menu/Footer/Back", {0, -1});
    menus.moveTo("Photos Menu/Footer/Delete", {1, 0});
    pad(GamepadButton::A);
    ASSERT_TRUE(findObject("Photos Menu/Delete Question")->activeInHierarchy());
    EXPECT_EQ(gallery->captureList.size(), 2) << "the photo went before the question was answered";
    world.run(0.2s);
    EXPECT_TRUE(lit("Delete Question/Footer/Back")) << selectedPath();
    menus.moveTo("Delete Question/Footer/Confirm", {1, 0});
    pad(GamepadButton::A);
    EXPECT_FALSE(findObject("Photos Menu/Delete Question", Inactive::include)->activeSelf());
    EXPECT_EQ(gallery->captureList.size(), 1);
    EXPECT_EQ(photos().size(), 1);
    TestUser::screenshot("photos_gallery_gamepad.png");
}

// The enlarged photo by the gamepad: A on View shows the photo selected; Next and Previous page round the three; its
// Delete asks: Back keeps the photo and Delete removes it and shows its neighbour; B leaves the page for the pause
// menu, and the page opens again on its list.
TEST_F(PlayPhotosStation, TheGamepadPagesTheEnlargedPhotoDeletesTheOneShownAndBacksOutWithB)
{
    ASSERT_NO_FATAL_FAILURE(takePhotosAndOpenPageByGamepad(3, "Game Buttons/Photos"));
    ASSERT_EQ(gallery()->captureList.size(), 3);
    menus.moveTo("Capture Slot 1", {0, 1});
    pad(GamepadButton::A);
    menus.moveTo("Photos Menu/Footer/Delete", {0, -1});
    menus.moveTo("Photos Menu/Footer/View", {-1, 0});
    ASSERT_EQ(Widgets::selected(), findObject("Photos Menu/Footer/View")) << Widgets::selected()->path();
    pad(GamepadButton::A);
    ASSERT_TRUE(gallery()->expandedCaptureMenu->activeSelf());
    EXPECT_TRUE(showsSlot(0));

    // From View, under the enlarged photo, the pad's first move right reaches the photo's buttons.
    menus.moveTo("Enlarged Photo/Buttons/Delete Shown", {1, 0});
    menus.moveTo("Enlarged Photo/Buttons/Next", {-1, 0});
    ASSERT_EQ(Widgets::selected(), findObject("Enlarged Photo/Buttons/Next")) << Widgets::selected()->path();
    for (const int shown : {1, 2, 0}) {
        pad(GamepadButton::A);
        EXPECT_EQ(gallery()->currentCaptureIndex, shown);
        EXPECT_TRUE(showsSlot(shown)) << shown;
    }
    TestUser::screenshot("photos_enlarged_gamepad.png");
    menus.moveTo("Enlarged Photo/Buttons/Previous", {-1, 0});
    pad(GamepadButton::A);
    EXPECT_EQ(gallery()->currentCaptureIndex, 2) << "back from the first to the last";
    EXPECT_TRUE(showsSlot(2));

    // Delete asks; A on the question's Back, where the pad stands and which shows it, keeps the photo, and the
    // selection goes back to Next.
    menus.moveTo("Enlarged Photo/Buttons/Delete Shown", {1, 0});
    pad(GamepadButton::A);
    ASSERT_TRUE(findObject("Delete Shown Question")->activeInHierarchy());
    EXPECT_FALSE(findObject("Enlarged Photo/Buttons", Inactive::include)->activeSelf());
    world.run(0.2s);
    EXPECT_TRUE(lit("Delete Shown Question/Footer/Back")) << selectedPath();
    TestUser::screenshot("photos_enlarged_question_gamepad.png");
    pad(GamepadButton::A);
    EXPECT_FALSE(findObject("Delete Shown Question", Inactive::include)->activeSelf());
    world.run(0.2s);
    EXPECT_TRUE(lit("Enlarged Photo/Buttons/Next")) << selectedPath();
    EXPECT_EQ(gallery()->captureList.size(), 3);
    EXPECT_EQ(photos().size(), 3);

    // Asked again and confirmed: the last photo goes, and the one before it shows.
    menus.moveTo("Enlarged Photo/Buttons/Delete Shown", {1, 0});
    pad(GamepadButton::A);
    ASSERT_TRUE(findObject("Delete Shown Question")->activeInHierarchy());
    menus.moveTo("Delete Shown Question/Footer/Confirm", {1, 0});
    pad(GamepadButton::A);
    EXPECT_EQ(gallery()->captureList.size(), 2);
    EXPECT_EQ(photos().size(), 2);
    EXPECT_TRUE(gallery()->expandedCaptureMenu->activeSelf());
    EXPECT_EQ(gallery()->currentCaptureIndex, 1);
    EXPECT_TRUE(showsSlot(1));

    // B: out of the page, to the pause menu; once more, back to the game.
    pad(GamepadButton::B);
    EXPECT_FALSE(findObject("Pause Screens/Photos Menu", Inactive::include)->activeSelf());
    EXPECT_FALSE(gallery()->expandedCaptureMenu->activeSelf());
    EXPECT_TRUE(findObject("Game Buttons/Photos")->activeInHierarchy());
    pad(GamepadButton::B);
    EXPECT_FALSE(findObject("Game Buttons/Photos", Inactive::include)->activeInHierarchy());
    EXPECT_EQ(Time::scale(), 1);

    world.run(0.5s);

    pad(GamepadButton::Start);
    menus.moveTo("Game Buttons/Photos", {0, -1});
    pad(GamepadButton::A);
    ASSERT_TRUE(findObject("Pause Screens/Photos Menu", Inactive::include)->activeSelf());
    EXPECT_EQ(gallery()->captureList.size(), 2);
    EXPECT_FALSE(gallery()->expandedCaptureMenu->activeSelf());
    EXPECT_TRUE(findObject("Photos Menu/Footer", Inactive::include)->activeSelf());
}

// The same by finger: the photos taken with Aim and Shoot, the page opened from the pause button, and the enlarged
// photo paged, asked about and deleted by taps; Back leaves the page.
TEST_F(PhonePhotosStation, AFingerPagesTheEnlargedPhotoAndDeletesTheOneShown)
{
    takePhone([&] { tap("Touch Buttons/General/Use"); });
    world.run(1s);
    user.fingerDown(1, TestUser::centreOf("Touch Buttons/Weapons/Aim"));
    world.run(0.8s);
    for (int photo = 0; photo < 2; ++photo) {
        tap("Touch Buttons/Weapons/Shoot");
        world.run(0.5s);
    }
    user.fingerUp(1);
    ASSERT_EQ(photos().size(), 2);

    const auto tapAndWait = [&](const std::string& button) {
        tap(button);
        world.step(4);
    };
    tapAndWait("Touch Buttons/General/Pause");
    tapAndWait("Game Buttons/Photos");
    ASSERT_EQ(gallery()->captureList.size(), 2);
    tapAndWait("Capture Slot 2");
    EXPECT_EQ(gallery()->currentCaptureIndex, 1);
    tapAndWait("Photos Menu/Footer/View");
    ASSERT_TRUE(gallery()->expandedCaptureMenu->activeSelf());
    EXPECT_TRUE(showsSlot(1));
    tapAndWait("Enlarged Photo/Buttons/Next");
    EXPECT_TRUE(showsSlot(0)) << "on from the last to the first";
    tapAndWait("Enlarged Photo/Buttons/Previous");
    EXPECT_TRUE(showsSlot(1));
    TestUser::screenshot("photos_enlarged_touch.png");

    tapAndWait("Enlarged Photo/Buttons/Delete Shown");
    ASSERT_TRUE(findObject("Delete Shown Question")->activeInHierarchy());
    tapAndWait("Delete Shown Question/Footer/Back");
    EXPECT_EQ(photos().size(), 2);
    tapAndWait("Enlarged Photo/Buttons/Delete Shown");
    tapAndWait("Delete Shown Question/Footer/Confirm");
    EXPECT_EQ(photos().size(), 1);
    EXPECT_EQ(gallery()->captureList.size(), 1);
    EXPECT_TRUE(showsSlot(0));
    TestUser::screenshot("photos_enlarged_deleted_touch.png");

    tapAndWait("Enlarged Photo/Buttons/Close");
    EXPECT_FALSE(gallery()->expandedCaptureMenu->activeSelf());
    tapAndWait("Photos Menu/Footer/Back");
    EXPECT_FALSE(findObject("Pause Screens/Photos Menu", Inactive::include)->activeSelf());
    EXPECT_TRUE(findObject("Game Buttons/Photos")->activeInHierarchy());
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
    // What was scanned is told above the button, which the panel once half covered.
    EXPECT_FALSE(campaign::boxOf(findObject("Scanner Panel"))
                     .overlaps(campaign::boxOf(findObject("Touch Buttons/On Foot/Scanner"))));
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

// By finger: Secondary Action starts and stops the phone's zoom; Shoot flashes.
TEST_F(PhonePhotosStation, TheSecondaryActionButtonZoomsThePhoneAndShootFlashes)
{
    takePhone([&] { tap("Touch Buttons/General/Use"); });
    ASSERT_TRUE(world.runUntil([&] { return phone()->isActivated; }, 2s));
    world.run(1s);
    ASSERT_TRUE(findObject("Touch Buttons/Weapons/Secondary Action"));
    user.fingerDown(1, TestUser::centreOf("Touch Buttons/Weapons/Aim"));
    world.run(0.8s);
    EXPECT_FLOAT_EQ(lens()->fieldOfView, 60);
    tap("Touch Buttons/Weapons/Secondary Action");
    world.run(1s);
    EXPECT_NEAR(lens()->fieldOfView, 30, 3);
    tap("Touch Buttons/Weapons/Secondary Action");
    const float held = lens()->fieldOfView;
    world.run(0.5s);
    EXPECT_FLOAT_EQ(lens()->fieldOfView, held);
    TestUser::screenshot("photos_phone_zoomed_touch.png");

    user.fingerDown(2, TestUser::centreOf("Touch Buttons/Weapons/Shoot"));
    EXPECT_TRUE(world.runUntil([&] { return flashing(); }, 0.3s));
    TestUser::screenshot("photos_phone_flash_touch.png");
    user.fingerUp(2);
    EXPECT_TRUE(world.runUntil([&] { return photos().size() == 1; }, 2s));
    EXPECT_TRUE(world.runUntil([&] { return !flashing(); }, 0.5s));
    user.fingerUp(1);
}

// The log by finger: the hydrant scanned with the eye, read on the log's second page, reached by taps on the pause
// button, Photos and Scans; Back goes back to the photos.
TEST_F(PhonePhotosStation, AFingerReadsTheHydrantScannedOnTheLog)
{
    ASSERT_NO_FATAL_FAILURE(logEarlierScans());
    const Vec3 hydrant = fieldPoint("Scan Hydrant");
    goTo(field, {hydrant.x + 8.5f, 0, hydrant.z}, -90);
    world.run(0.5s);
    tap("Touch Buttons/On Foot/Scanner");
    ASSERT_TRUE(world.runUntil([&] { return visor->objectToScanLocated; }, 3s));
    user.fingerDown(2, TestUser::centreOf("Touch Buttons/On Foot/Scanner"));
    ASSERT_TRUE(world.runUntil([&] { return visor->objectName->text() == "Hydrant"; }, 3s));
    user.fingerUp(2);
    world.run(0.2s);

    const auto tapAndWait = [&](const std::string& button) {
        tap(button);
        world.step(4);
    };
    tapAndWait("Touch Buttons/General/Pause");
    tapAndWait("Game Buttons/Photos");
    tapAndWait("Photos Menu/Footer/Scans");
    ASSERT_TRUE(findObject("Pause Screens/Scans Menu"));
    tapAndWait("Scans Menu/Footer/Next");
    EXPECT_EQ(textOf("Scans Menu/Footer/Page"), "2 / 2");
    tapAndWait("Scans Menu/Body/Entries/Entry 1");
    EXPECT_EQ(textOf("Scans Menu/Body/Entry/Name"), "Hydrant");
    EXPECT_EQ(textOf("Scans Menu/Body/Entry/Info"), "A fire hydrant. Water for the fire brigade, never for the dogs.");
    TestUser::screenshot("photos_log_touch.png");
    tapAndWait("Scans Menu/Footer/Back");
    EXPECT_FALSE(findObject("Pause Screens/Scans Menu"));
    EXPECT_TRUE(findObject("Pause Screens/Photos Menu")) << "back to the photos";
}

// By finger: Aim tapped at the photo spot, the board framed by a finger dragged across the screen and the puzzle
// solved by Shoot; then a photo of the robot takes control of it, and the Activate Devices button gives it back.
TEST_F(PhonePhotosStation, AFingerSolvesThePuzzleAndTakesTheRobotByAPhoto)
{
    takePhone([&] { tap("Touch Buttons/General/Use"); });
    const Ref<cameraPerspectiveSystem> puzzle = puzzleZone();
    ASSERT_NO_FATAL_FAILURE(standOnThePhotoSpot());
    tap("Touch Buttons/Weapons/Aim");
    ASSERT_TRUE(world.runUntil([&] { return hub->aimingInThirdPerson; }, 2s));
    world.run(0.5s);
    ASSERT_TRUE(aimByFingerAt(worldPoint("Framed Board/Face"))) << toText(offAim(worldPoint("Framed Board/Face")));
    tap("Touch Buttons/Weapons/Shoot");
    ASSERT_TRUE(world.runUntil([&] { return puzzle->captureTakenCorrectly; }, 2s));
    EXPECT_TRUE(findObject(fmt::format("{}/Framed Board/Lamp", field))->activeSelf());
    world.run(0.5s);
    TestUser::screenshot("photos_puzzle_solved_touch.png");

    takeTheRobotByAPhoto([] {}, [&](Vec3 point) { return aimByFingerAt(point); },
                         [&] { tap("Touch Buttons/Weapons/Shoot"); },
                         [&] {
                             ASSERT_TRUE(findObject("Touch Buttons/General/Activate Devices"));
                             tap("Touch Buttons/General/Activate Devices");
                         },
                         "photos_robot_taken_touch.png");
}

}
