#include "camera/rig/playerCamera.h"
#include "character/controller/playerController.h"
#include "character/playerComponentsManager.h"
#include "core/startup/gameManager.h"
#include "core/utilities/TVN_Utils.h"
#include "input/touch/touchButtonListener.h"
#include "input/touch/touchJoystick.h"
#include "inventory/manager/inventoryManager.h"
#include "play/campaign/crowding.h"
#include "save/experience/playerExperienceSystem.h"
#include "save/records/persistanceElementOnSceneInfo.h"
#include "save/scene/elementOnScene.h"
#include "save/scene/levelManagerIngame.h"
#include "save/scene/travelStationUISystem.h"
#include "save/skills/playerSkillsSystem.h"
#include "save/slots/saveGameSystem.h"
#include "save/stats/playerStatsSystem.h"
#include "support/PlaySession.h"
#include "support/testing.h"
#include "ui/menus/menuPause.h"
#include "vehicles/manager/vehicleHUDManager.h"
#include "weapons/firearms/firing/firearm/playerWeaponSystem.h"
#include "weapons/firearms/manager/playerWeaponsManager.h"
#include "weapons/firearms/presentation/IKWeaponSystem.h"

using namespace Torvane;

namespace {

/// The Training Ground, saved and loaded through the pause menu as a player does it.
class SaveSlots : public testing::Test {
protected:
    void SetUp() override { start(); }

    void start() { play = std::make_unique<PlaySession>(); }

    /// Quits the game and starts it again on the same data.
    void restart()
    {
        play->world.restart();
        play->world.loadScene("Training Ground");
        play->world.run(0.6s);
        play->player = findInScene<playerController>();
    }

    void click(std::string_view widget)
    {
        play->user.click(widget);
        play->world.step(3);
    }

    void openSlots()
    {
        play->user.press(KeyCode::Escape);
        play->world.step(2);
        click("Game Buttons/Save And Load");
    }

    void saveInSlot(std::string_view slot)
    {
        openSlots();
        click(std::string("Save Menu/Body/Slot List/Viewport/Content/") + std::string(slot));
        click("Save Menu/Footer/Save");
        click("Save Menu/Footer/Back");
        play->user.press(KeyCode::Escape);
        play->world.step(2);
    }

    /// Goes through the loading screen to the scene.
    void waitForLoad(std::string_view scene = "Training Ground")
    {
        ASSERT_TRUE(play->world.runUntil([] { return Scenes::activeName() == "Loading Screen Scene"; }));
        ASSERT_TRUE(play->world.runUntil([] {
            const auto status = findObject("Status");
            return status && status->getComponent<Text>()->text() == "Click anywhere to start.";
        }));
        play->user.press(KeyCode::Space);
        ASSERT_TRUE(play->world.runUntil([&] { return Scenes::activeName() == scene; }));
        play->world.run(1s);
        play->player = findInScene<playerController>();
    }

    void loadSlot(std::string_view slot)
    {
        openSlots();
        click(std::string("Save Menu/Body/Slot List/Viewport/Content/") + std::string(slot));
        click("Save Menu/Footer/Load");
        waitForLoad();
    }

    std::string saveFolder() const { return play->world.dataFolder() + "/Save/"; }
    static Ref<playerStatsSystem> stats() { return findInScene<playerStatsSystem>(); }
    static Ref<elementOnScene> element(std::string_view name)
    {
        return findObject(name)->getComponent<elementOnScene>();
    }

    List<Shared<saveStationInfo>> index() const
    {
        List<Shared<saveStationInfo>> slots;
        RecordFile::load(saveFolder() + "Save State 3-01.txt", slots);
        return slots;
    }

    std::unique_ptr<PlaySession> play;
};

}

TEST_F(SaveSlots, SavingWritesTheIndexThePictureAndTheComponentsFiles)
{
    saveInSlot("Save Game Slot 2");

    EXPECT_TRUE(Files::exists(saveFolder() + "Save State 3-01_1.png"));
    EXPECT_TRUE(Files::exists(saveFolder() + "Stats 3-01.txt"));
    EXPECT_TRUE(Files::exists(saveFolder() + "Skills 3-01.txt"));
    EXPECT_TRUE(Files::exists(saveFolder() + "Elements On Scene 3-01.txt"));

    const auto slots = index();
    ASSERT_EQ(slots.size(), 1);
    EXPECT_EQ(slots[0]->saveNumber, 1);
    EXPECT_EQ(slots[0]->chapterNumberAndName, "Training Ground");
    EXPECT_TRUE(slots[0]->showSaveSlot);
    EXPECT_FALSE(slots[0]->isCheckpointSave);
    EXPECT_EQ(findObject("Save Menu/Body/Slot List/Viewport/Content/Save Game Slot 2/Number", Inactive::include)
                  ->getComponent<Text>()
                  ->text(),
              "Save 2");
    EXPECT_TRUE(findObject("Save Menu/Body/Slot List/Viewport/Content/Save Game Slot 2/Picture", Inactive::include)
                    ->getComponent<RawImage>()
                    ->texture());
}

// A slot's picture sits as far in from the slot's left edge as from its top and bottom, and its texts follow it close.
// A slot may take a save unless it is a checkpoint's; the auto-load slot's button never shows, but chosen it allows
// one as a save slot does.
TEST_F(SaveSlots, EverySlotButACheckpointsAllowsASave)
{
    openSlots();
    const auto saves = findInScene<playerController>()->getComponent<playerComponentsManager>()->mainSaveGameSystem;
    ASSERT_TRUE(saves);
    int checkpoints = 0;
    int autoLoads = 0;
    for (const Shared<saveGameSystem::buttonInfo>& slot : List(saves->saveGameListElements)) {
        saves->getSaveButtonSelected(slot->button);
        EXPECT_EQ(saves->canSave, !slot->isCheckpointSave) << slot->slotGameObject->name();
        checkpoints += slot->isCheckpointSave;
        autoLoads += slot->usedForAutoLoadSave;
    }
    EXPECT_GT(checkpoints, 0);
    EXPECT_EQ(autoLoads, 1);
}

TEST_F(SaveSlots, ASlotsPictureSitsInItsCornerWithItsTextsBesideIt)
{
    saveInSlot("Save Game Slot 1");
    openSlots();
    const std::string slot = "Save Menu/Body/Slot List/Viewport/Content/Save Game Slot 1";
    const campaign::Box whole = campaign::boxOf(findObject(slot));
    const campaign::Box picture = campaign::boxOf(findObject(slot + "/Picture"));
    ASSERT_TRUE(findObject(slot + "/Picture")->getComponent<RawImage>()->texture());

    const float top = whole.max.y - picture.max.y;
    EXPECT_NEAR(picture.min.x - whole.min.x, top, 1);
    EXPECT_NEAR(picture.min.y - whole.min.y, top, 1);
    for (const char* text : {"/Number", "/Chapter"}) {
        const float gap = campaign::boxOf(findObject(slot + text)).min.x - picture.max.x;
        EXPECT_GE(gap, 8) << text;
        EXPECT_LE(gap, 24) << text;
    }
}

TEST_F(SaveSlots, QuittingAndLoadingBringsBackPoseCameraProgressAndTheLevelsElements)
{
    // Take two orbs, learn a skill and push a crate.
    play->goTo(10, {5, 0, -3});
    play->goTo(10, {6.5f, 0, -1});
    const float experience = stats()->getStatValue("Experience");
    ASSERT_EQ(experience, 80);
    findInScene<playerSkillsSystem>()->skillCategoryInfoList[0]->skillInfoList[0]->skillActive = true;
    findInScene<inventoryManager>()->inventoryList.add(share(inventoryInfo{.Name = "Rope", .amount = 3}));
    const auto weapons = findInScene<playerWeaponsManager>();
    // The guns live in the inventory: the shotgun is put away there, and the pistol's reserve is kept by the hub.
    const auto inventory = findInScene<inventoryManager>();
    inventory->currentInventoryObject = inventory->inventoryList.findByName("Shotgun");
    inventory->unEquipCurrentObject();
    ASSERT_FALSE(weapons->weaponsList[2]->weaponEnabled);
    weapons->weaponsList[0]->weaponSystemManager->weaponSettings.remainAmmo = 7;
    weapons->weaponsList[0]->weaponSystemManager->weaponSettings.clipSize = 5;
    const Ref<Transform> crate = findObject("Loose Crate 1")->transform();
    crate->setPosition(crate->position() + Vec3(0, 0, 3));
    const Vec3 cratePlace = crate->position();

    play->goTo(10, {-2, 0, 0}, 30);
    const Vec3 place = play->player->transform()->position();
    const float yaw = play->player->transform()->eulerAngles().y;
    saveInSlot("Save Game Slot 2");

    restart();
    EXPECT_EQ(stats()->getStatValue("Experience"), 0);
    loadSlot("Save Game Slot 2");

    EXPECT_TRUE(isNear(play->player->transform()->position(), place, 0.2f));
    EXPECT_NEAR(play->player->transform()->eulerAngles().y, yaw, 1);
    EXPECT_EQ(stats()->getStatValue("Experience"), experience);
    EXPECT_EQ(findInScene<playerExperienceSystem>()->totalExperienceAmount, 80);
    EXPECT_TRUE(findInScene<playerSkillsSystem>()->skillCategoryInfoList[0]->skillInfoList[0]->skillActive);
    EXPECT_FALSE(findObject("Orb 1", Inactive::include)->activeSelf());
    EXPECT_FALSE(findObject("Orb 2", Inactive::include)->activeSelf());
    EXPECT_TRUE(findObject("Orb 3")->activeSelf());
    EXPECT_TRUE(isNear(findObject("Loose Crate 1")->transform()->position(), cratePlace, 0.3f));
    const auto loadedWeapons = findInScene<playerWeaponsManager>();
    EXPECT_FALSE(loadedWeapons->weaponsList[2]->weaponEnabled);
    EXPECT_TRUE(loadedWeapons->weaponsList[1]->weaponEnabled);
    EXPECT_EQ(loadedWeapons->weaponsList[0]->weaponSystemManager->weaponSettings.remainAmmo, 7);
    EXPECT_EQ(loadedWeapons->weaponsList[0]->weaponSystemManager->weaponSettings.clipSize, 5);
    const auto carried = findInScene<inventoryManager>()->inventoryListManagerList.findByName("Rope");
    ASSERT_TRUE(carried);
    EXPECT_EQ(carried->amount, 3);
}

// A load left on the loading screen, the game quit there, is the Training Ground's: started again, it arrives where the
// slot was saved, as the load would have. Another scene started instead drops it, and starts as it is, with none of the
// slot's place or belongings.
TEST_F(SaveSlots, ALoadLeftOnTheLoadingScreenIsOnlyItsOwnScenesToFinish)
{
    const auto quitOnTheLoadingScreen = [&] {
        openSlots();
        click("Save Menu/Body/Slot List/Viewport/Content/Save Game Slot 2");
        click("Save Menu/Footer/Load");
        ASSERT_TRUE(play->world.runUntil([] { return Scenes::activeName() == "Loading Screen Scene"; }));
        play->world.restart();
    };
    play->goTo(10, {-2, 0, 0}, 30);
    const Vec3 saved = play->player->transform()->position();
    findInScene<inventoryManager>()->inventoryList.add(share(inventoryInfo{.Name = "Rope", .amount = 3}));
    saveInSlot("Save Game Slot 2");

    quitOnTheLoadingScreen();
    play->world.loadScene("Training Ground");
    play->world.run(1s);
    EXPECT_TRUE(isNear(findInScene<playerController>()->transform()->position(), saved, 0.2f));

    quitOnTheLoadingScreen();
    play->world.loadScene("Quiet Yard");
    play->world.run(1s);
    const Vec3 start(0, 0, -4);  // Where the yard puts its player.
    EXPECT_TRUE(isNear(findInScene<playerController>()->transform()->position(), start, 0.5f))
        << toText(findInScene<playerController>()->transform()->position());
    EXPECT_FALSE(findInScene<inventoryManager>()->inventoryListManagerList.findByName("Rope"));
    EXPECT_FALSE(Preferences::has("loadingGame"));
    EXPECT_FALSE(Preferences::has("saveNumber"));

    play->world.restart();
    play->world.loadScene("Training Ground");
    play->world.run(1s);
    EXPECT_FALSE(isNear(findInScene<playerController>()->transform()->position(), saved, 2)) << "the load came back";
}

TEST_F(SaveSlots, TheYardGateSavesIntoTheTravelSlotAndArrivesAtTheYardsGate)
{
    play->goTo(10, {0, 0, 9});
    waitForLoad("Quiet Yard");

    EXPECT_EQ(Scenes::activeName(), "Quiet Yard");
    const Vec3 arrival = findObject("Town Gate/Arrival")->transform()->position();
    EXPECT_TRUE(isNear(play->player->transform()->position(), arrival, 0.5f));

    const auto slots = index();
    ASSERT_EQ(slots.size(), 1);
    EXPECT_TRUE(slots[0]->usedForAutoLoadSave);
    EXPECT_EQ(slots[0]->checkpointID, 1);
    EXPECT_EQ(slots[0]->saveStationScene, Scenes::indexOf("Quiet Yard"));
}

// A car at the gate goes nowhere while it is empty, and takes its driver along; a gate that changes no scene only
// saves for the trip.
TEST_F(SaveSlots, TheYardGateTakesACarsDriverButNoEmptyCarAndWithoutItsSceneChangeOnlySaves)
{
    const auto gate = findObject("Lots/Lot 10/Yard Gate")->getComponent<levelManagerIngame>();
    ASSERT_TRUE(gate);
    gate->changeSceneEnabled = false;
    // Beside the gate, clear of the lot's checkpoint gates.
    const Ref<Transform> frame = gate->transform();
    const Ref<vehicleHUDManager> car =
        play->world.spawn<vehicleHUDManager>("vehicles/saloon", frame->transformPoint({8, 0.5f, -3}));
    play->world.run(0.3s);
    gate->setCurrentPlayerAndActivateChangeOfLevel(car->object());
    play->world.run(0.5s);
    EXPECT_TRUE(index().empty()) << "nobody drives it";

    play->player->playerTransform->setPosition(frame->transformPoint({6, 0, -3}));
    play->world.run(0.2s);
    car->currentPassenger = play->player->object();
    car->activateDevice();
    ASSERT_TRUE(play->world.runUntil([&] { return car->isBeingDriven; }, 6s));
    gate->setCurrentPlayerAndActivateChangeOfLevel(car->object());
    play->world.run(1s);
    EXPECT_EQ(Scenes::activeName(), "Training Ground");
    const auto slots = index();
    ASSERT_EQ(slots.size(), 1) << "the driver's game is saved for the trip";
    EXPECT_TRUE(slots[0]->usedForAutoLoadSave);
    EXPECT_EQ(slots[0]->checkpointID, 1);
    EXPECT_TRUE(slots[0]->isPlayerDriving);
}

TEST_F(SaveSlots, TheTravelPostListsThePostsFoundInEverySceneAndTravelsToOne)
{
    play->goTo(10, {7, 0, 7});
    EXPECT_TRUE(findObject("Travel Menu")->activeSelf());
    EXPECT_TRUE(play->world.logged("Training Ground Travel Station Found") ||
                findObject("Travel Station Found/Text", Inactive::include)->getComponent<Text>()->text() ==
                    "Training Ground Travel Station Found");
    play->goTo(10, {0, 0, 0});
    EXPECT_FALSE(findObject("Travel Menu", Inactive::include)->activeSelf());
    EXPECT_EQ(Time::scale(), 1);

    play->goTo(10, {0, 0, 9});
    waitForLoad("Quiet Yard");
    play->player->playerTransform->setPosition(findObject("Yard/Travel Post")->transform()->position());

    play->world.run(0.3s);

    const auto entries = findObject("Travel Menu/Stations/Viewport/Content")->transform();
    int shown = 0;
    for (const Ref<Transform> entry : entries->children())
        if (entry->object()->activeSelf()) ++shown;
    ASSERT_EQ(shown, 2);

    play->user.click("Travel Menu/Stations/Viewport/Content/Training Ground");
    play->world.step(2);

    play->user.click("Travel Menu/Footer/Travel");
    waitForLoad("Training Ground");
    const Vec3 arrival = findObject("Lot 10/Travel Post/Arrival")->transform()->position();
    EXPECT_TRUE(isNear(play->player->transform()->position(), arrival, 0.5f));
}

// The Training Ground holds two posts, the Fields' beside Lot 10's: each tells that it was found by its own name and
// opens its menu with its own entry chosen, and a trip from one arrives at the other.
TEST_F(SaveSlots, EachOfTheTrainingGroundsTwoPostsIsNamedAndChosenAsItselfAndLeadsToTheOther)
{
    const auto announced = [&](const std::string& name) {
        const std::string notice = name + " Travel Station Found";
        return play->world.logged(notice) ||
               findObject("Travel Station Found/Text", Inactive::include)->getComponent<Text>()->text() == notice;
    };
    const auto chosen = [] {
        const auto& entry = findInScene<travelStationUISystem>()->currentTravelStationPanelInfo;
        return entry && entry->panelGameObject ? entry->panelGameObject->name() : "(none)";
    };

    play->goTo("Fields Travel Post", {0, 0, 0});
    ASSERT_TRUE(findObject("Travel Menu")->activeSelf());
    EXPECT_TRUE(announced("The Fields"));
    EXPECT_FALSE(announced("Training Ground"));
    EXPECT_EQ(chosen(), "The Fields");
    play->goTo("Fields Travel Post", {0, 0, -4});
    EXPECT_FALSE(findObject("Travel Menu", Inactive::include)->activeSelf());

    play->goTo(10, {7, 0, 7});
    ASSERT_TRUE(findObject("Travel Menu")->activeSelf());
    EXPECT_TRUE(announced("Training Ground"));
    EXPECT_EQ(chosen(), "Training Ground");

    play->user.click("Travel Menu/Stations/Viewport/Content/The Fields");
    play->world.step(2);
    play->user.click("Travel Menu/Footer/Travel");
    waitForLoad("Training Ground");
    const Vec3 arrival = findObject("Fields Travel Post/Arrival")->transform()->position();
    EXPECT_TRUE(isNear(play->player->transform()->position(), arrival, 0.5f))
        << toText(play->player->transform()->position());
}

// A post is told of only on its first visit, and a trip to the post the player stands at goes nowhere.
TEST_F(SaveSlots, APostFoundAgainIsNotToldOfAndATripToItselfLoadsNothing)
{
    const Ref<Text> notice = findObject("Travel Station Found/Text", Inactive::include)->getComponent<Text>();
    play->goTo(10, {7, 0, 7});
    ASSERT_TRUE(findObject("Travel Menu")->activeSelf());
    EXPECT_EQ(notice->text(), "Training Ground Travel Station Found");
    play->goTo(10, {0, 0, 0});
    play->world.run(0.2s);
    notice->setText("");

    play->goTo(10, {7, 0, 7});
    ASSERT_TRUE(findObject("Travel Menu")->activeSelf());
    play->world.run(0.2s);
    EXPECT_EQ(notice->text(), "") << "found before";

    play->user.click("Travel Menu/Stations/Viewport/Content/Training Ground");
    play->world.step(2);
    const auto& chosen = findInScene<travelStationUISystem>()->currentTravelStationPanelInfo;
    ASSERT_TRUE(chosen && chosen->panelGameObject);
    ASSERT_EQ(chosen->panelGameObject->name(), "Training Ground");
    play->user.click("Travel Menu/Footer/Travel");
    play->world.run(1s);
    EXPECT_EQ(Scenes::activeName(), "Training Ground");
    EXPECT_TRUE(index().empty()) << "nothing saved for a trip";
}

TEST_F(SaveSlots, WithEveryPostUnlockedAllAreListedAndNoneIsToldOf)
{
    const auto menu = findInScene<travelStationUISystem>();
    menu->allStationsUnlocked = true;
    play->goTo(10, {7, 0, 7});
    ASSERT_TRUE(findObject("Travel Menu")->activeSelf());
    play->world.run(0.2s);

    int shown = 0;
    for (const Ref<Transform> entry : findObject("Travel Menu/Stations/Viewport/Content")->transform()->children())
        if (entry->object()->activeSelf()) ++shown;
    ASSERT_GT(menu->currentTravelStationInfoList.size(), 1);
    EXPECT_EQ(shown, menu->currentTravelStationInfoList.size());
    EXPECT_NE(findObject("Travel Station Found/Text", Inactive::include)->getComponent<Text>()->text(),
              "Training Ground Travel Station Found");
    EXPECT_FALSE(play->world.logged("Travel Station Found"));
}

// The first visit of a post tells that it was found, while its menu opens: the notice lies on the screen, clear of the
// menu and of the compass.
TEST_F(SaveSlots, TheNoticeOfAPostFoundLiesClearOfItsMenu)
{
    play->goTo(10, {7, 0, 7});
    const Ref<SceneObject> notice = findObject("Messages/Travel Station Found");
    ASSERT_TRUE(notice);
    ASSERT_TRUE(findObject("Travel Menu"));

    const campaign::Box box = campaign::boxOf(notice);
    EXPECT_GE(box.min.x, 0);
    EXPECT_LE(box.max.x, Screen::size().x);
    for (const std::string_view other : {"Travel Menu", "Compass", "Energy Bar", "Energy Bar/Label", "Map Window"})
        EXPECT_FALSE(box.overlaps(campaign::boxOf(findObject(other)))) << "the notice lies over " << other;
    // Nor does the menu cover the grenade counter under it.
    EXPECT_FALSE(
        campaign::boxOf(findObject("Travel Menu")).overlaps(campaign::boxOf(findObject("Player HUD/Grenades"))));
    TestUser::screenshot("travel_post_found.png");
}

namespace {

/// The Training Ground played with a gamepad or on a phone, which must be known before the scene starts.
class SaveSlotsByOtherHands : public testing::Test {
protected:
    void start()
    {
        world.loadScene("Training Ground");
        world.run(0.7s);
    }

    void moveTo(std::string_view widget, Vec2 direction)
    {
        for (int moves = 0; moves < 12 && Widgets::selected() != findObject(widget); ++moves) {
            user.moveLeftStick(direction);
            user.moveLeftStick({0, 0});
        }
    }

    void press(GamepadButton button)
    {
        user.press(button);
        world.step(4);
    }

    void tap(std::string_view widget)
    {
        user.click(widget);
        world.step(3);
    }

    int savedSlot() const
    {
        List<Shared<saveStationInfo>> slots;
        RecordFile::load(world.dataFolder() + "/Save/Save State 3-01.txt", slots);
        return slots.empty() ? -1 : slots[0]->saveNumber;
    }

    TestWorld world;
    TestUser user{world};
};

constexpr std::string_view slotList = "Save Menu/Body/Slot List/Viewport/Content/";

}

TEST_F(SaveSlotsByOtherHands, AGamepadChoosesASlotAndSavesInIt)
{
    user.plugInGamepad();
    start();
    press(GamepadButton::Start);
    moveTo("Game Buttons/Save And Load", {0, -1});
    press(GamepadButton::A);
    ASSERT_TRUE(findObject("Save Menu"));

    moveTo(std::string(slotList) + "Save Game Slot 1", {0, 1});
    press(GamepadButton::A);
    moveTo("Save Menu/Footer/Save", {0, -1});
    moveTo("Save Menu/Footer/Save", {-1, 0});
    press(GamepadButton::A);
    EXPECT_EQ(savedSlot(), 0);
}

// At a save point's pad, whose menu opens over the play, the menu starts on the first slot, in focus as it opens: A
// chooses it at once, and the D-pad finds the Save button that saves in it, with the player still on the pad.
TEST_F(SaveSlotsByOtherHands, AGamepadSavesAtASavePoint)
{
    user.plugInGamepad();
    start();
    const Ref<playerController> player = findInScene<playerController>();
    const Ref<Transform> pad = findObject("Lot 10/Save Point/Pad")->transform();
    player->playerTransform->setPose(pad->position(), pad->rotation());
    player->playerCameraTransform->setPose(pad->position(), pad->rotation());
    player->setPlayerVelocityToZero();
    world.run(0.5s);
    ASSERT_TRUE(findObject("Station Menu"));
    const auto pushDPad = [&](GamepadAxis axis, float value) {
        user.moveAxis(axis, value);
        world.step(2);
        user.moveAxis(axis, 0);
        world.step(2);
    };
    const Ref<Transform> footer = findObject("Station Menu/Footer")->transform();
    const auto inFooter = [&] { return Widgets::selected() && Widgets::selected()->transform()->isChildOf(footer); };

    const Ref<SceneObject> firstSlot = findObject("Station Menu/Station Slots/Viewport/Content/Save Game Slot 1");
    EXPECT_EQ(Widgets::selected(), firstSlot) << "no slot is in focus as the menu opens";
    press(GamepadButton::A);
    ASSERT_EQ(Widgets::selected(), firstSlot);
    for (int moves = 0; moves < 20 && !inFooter(); ++moves) pushDPad(GamepadAxis::DPadY, 1);
    for (int moves = 0; moves < 3 && Widgets::selected() != findObject("Station Menu/Footer/Save"); ++moves)
        pushDPad(GamepadAxis::DPadX, -1);
    ASSERT_EQ(Widgets::selected(), findObject("Station Menu/Footer/Save"));
    press(GamepadButton::A);
    EXPECT_EQ(savedSlot(), 0);
    EXPECT_TRUE(findObject("Station Menu")) << "the player left the pad";
}

// The post's menu opens with this post chosen: the stick finds Travel at once, and the list of posts above it.
TEST_F(SaveSlotsByOtherHands, AGamepadFindsTheTravelPostsButtonAndItsPosts)
{
    user.plugInGamepad();
    start();
    const Ref<playerController> player = findInScene<playerController>();
    const Ref<Transform> lot = findObject("Lot 10")->transform();
    player->playerTransform->setPose(lot->transformPoint({7, 0, 7}), lot->rotation());
    player->playerCameraTransform->setPose(lot->transformPoint({7, 0, 7}), lot->rotation());
    player->setPlayerVelocityToZero();
    world.run(0.5s);
    ASSERT_TRUE(findObject("Travel Menu"));

    user.moveLeftStick({0, -1});
    user.moveLeftStick({0, 0});
    EXPECT_EQ(Widgets::selected(), findObject("Travel Menu/Footer/Travel"));
    moveTo("Travel Menu/Stations/Viewport/Content/Training Ground", {0, 1});
    EXPECT_EQ(Widgets::selected(), findObject("Travel Menu/Stations/Viewport/Content/Training Ground"));
}

TEST_F(SaveSlotsByOtherHands, AFingerChoosesASlotAndSavesInIt)
{
    TestUser::usePhone();
    start();
    tap("General/Pause");
    tap("Game Buttons/Save And Load");
    tap(std::string(slotList) + "Save Game Slot 3");
    tap("Save Menu/Footer/Save");
    EXPECT_EQ(savedSlot(), 2);
}

// A travel post's menu holds the player and, on a phone, takes the touch controls away: at the first post found, the
// only one listed, its Back button is the way out, and the stick then takes him off the pad.
TEST(SaveSlotsOnAPhone, TheTravelPostsMenuLetsThePlayerGo)
{
    PlaySession play(60, true);
    play.goTo(10, {7, 0, 7}, 180);  // His back to the post.
    ASSERT_TRUE(findObject("Travel Menu"));
    EXPECT_FALSE(findObject("Touch Buttons/General/Pause"));

    play.user.click("Travel Menu/Footer/Back");
    play.world.run(0.5s);
    EXPECT_FALSE(findObject("Travel Menu"));
    EXPECT_TRUE(findObject("Touch Buttons/General/Pause"));

    // The thumb on the left of the screen, pushed up.
    const Vec3 before = play.player->transform()->position();
    const Vec2 thumb{Screen::width() * 0.15f, Screen::height() * 0.3f};
    play.user.fingerDown(0, thumb);
    for (int frame = 1; frame <= 10; frame++) {
        play.user.fingerMove(0, thumb + Vec2{0, 9.0f * frame});
        play.world.step();
    }
    play.world.run(1.5s);
    play.user.fingerUp(0);
    EXPECT_GT((play.player->transform()->position() - before).xz().length(), 2);
}

TEST_F(SaveSlots, TheSavePointSavesWhereItStandsAndDrivesThePlayersComponents)
{
    play->goTo(10, {-7, 0, -4});
    ASSERT_TRUE(findObject("Station Menu"));
    EXPECT_TRUE(Cursor::visible());
    click("Station Menu/Station Slots/Viewport/Content/Save Game Slot 2");
    click("Station Menu/Footer/Save");

    const auto slots = index();
    ASSERT_EQ(slots.size(), 1);
    EXPECT_EQ(slots[0]->saveNumber, 1);
    EXPECT_TRUE(slots[0]->useRaycastToPlacePlayer);
    const Vec3 point = findObject("Save Point/Save Spot")->transform()->position();
    EXPECT_NEAR(slots[0]->saveStationPositionX, point.x, 0.01f);
    EXPECT_NEAR(slots[0]->saveStationPositionZ, point.z, 0.01f);
    EXPECT_TRUE(Files::exists(saveFolder() + "Stats 3-01.txt"));

    play->goTo(10, {0, 0, 0});
    EXPECT_FALSE(findObject("Station Menu", Inactive::include)->activeSelf());
    EXPECT_FALSE(Cursor::visible());
}

// The save point's menu opens over the play: the HUD, which stays, lies around it. The grenade counter lay over the
// Save button's left half.
TEST_F(SaveSlots, TheSavePointsMenuLiesClearOfTheHud)
{
    play->goTo(10, {-7, 0, -4});
    const Ref<SceneObject> menu = findObject("Station Menu");
    ASSERT_TRUE(menu);
    const campaign::Box box = campaign::boxOf(menu);
    for (const std::string_view widget :
         {"Status Bars", "Energy Bar", "Energy Bar/Label", "Compass", "Map Window", "Player HUD/Grenades"}) {
        const Ref<SceneObject> shown = findObject(widget);
        ASSERT_TRUE(shown) << widget;
        EXPECT_FALSE(box.overlaps(campaign::boxOf(shown))) << "the menu lies over " << widget;
    }
    const Ref<SceneObject> slots = findObject("Quick Access Bar/Quick Access Slots");
    ASSERT_TRUE(slots);
    int shownSlots = 0;
    for (const Ref<Transform> slot : slots->transform()->children()) {
        if (!slot->object()->activeInHierarchy()) continue;
        ++shownSlots;
        EXPECT_FALSE(box.overlaps(campaign::boxOf(slot->object()))) << "the menu lies over " << slot->name();
    }
    EXPECT_GT(shownSlots, 0);
}

// Paused at the pad, the pause menu covers the save point's menu; once the game goes on, the menu answers again.
TEST_F(SaveSlots, ThePauseMenuCoversTheSavePointsMenu)
{
    play->goTo(10, {-7, 0, -4});
    const Ref<SceneObject> menu = findObject("Station Menu");
    ASSERT_TRUE(menu);
    const campaign::Box slot =
        campaign::boxOf(findObject("Station Menu/Station Slots/Viewport/Content/Save Game Slot 1"));
    const Vec2 middle = (slot.min + slot.max) / 2;
    const auto inMenu = [&] {
        const Ref<SceneObject> hit = Widgets::objectAt(middle);
        return hit && hit->transform()->isChildOf(menu->transform());
    };
    ASSERT_TRUE(inMenu());

    play->user.press(KeyCode::Escape);
    play->world.step(3);
    ASSERT_TRUE(findObject("Pause Menu"));
    EXPECT_FALSE(inMenu());

    click("Pause Menu/Pause Buttons/Game Buttons/Resume");
    play->world.run(0.5s);
    EXPECT_TRUE(findObject("Station Menu"));
    EXPECT_TRUE(inMenu());
}

// On a phone the save point's menu opens over the play as it does on a desktop: the player walks off the pad to close
// it, so the stick and the touch buttons stay shown, and it lies clear of them and of the grenade counter, on a
// phone's screen and on a long one, and a finger saves by its buttons.
class SaveSlotsOnAPhoneOfSize : public testing::TestWithParam<std::pair<int, int>> {};

TEST_P(SaveSlotsOnAPhoneOfSize, TheSavePointsMenuLiesClearOfTheTouchControls)
{
    PlaySession play(60, true);
    Screen::setResolution(GetParam().first, GetParam().second, false);
    play.world.run(0.5s);
    play.goTo(10, {-7, 0, -4});
    const Ref<SceneObject> menu = findObject("Station Menu");
    ASSERT_TRUE(menu);
    const campaign::Box box = campaign::boxOf(menu);
    TestUser::screenshot(fmt::format("save_point_phone_{}.png", GetParam().first));
    EXPECT_FALSE(box.overlaps(campaign::boxOf(findObject("Player HUD/Grenades")))) << "the menu lies under the counter";

    // The sticks' areas are unseen and lie under the whole screen: what shows of a stick is its base and its knob.
    std::vector<Ref<SceneObject>> controls;
    for (const Ref<touchButtonListener>& button : findAllInScene<touchButtonListener>())
        controls.push_back(button->object());
    for (const Ref<touchJoystick>& stick : findAllInScene<touchJoystick>())
        if (!stick->touchPad) controls.insert(controls.end(), {stick->stickBase, stick->stick});
    int shown = 0;
    for (const Ref<SceneObject>& control : controls) {
        if (!control || !control->activeInHierarchy()) continue;
        ++shown;
        EXPECT_FALSE(box.overlaps(campaign::boxOf(control))) << "the menu lies over " << control->path();
    }
    EXPECT_GT(shown, 10);

    play.user.click("Station Menu/Station Slots/Viewport/Content/Save Game Slot 2");
    play.world.step(3);
    play.user.click("Station Menu/Footer/Save");
    play.world.step(3);
    List<Shared<saveStationInfo>> slots;
    RecordFile::load(play.world.dataFolder() + "/Save/Save State 3-01.txt", slots);
    ASSERT_EQ(slots.size(), 1);
    EXPECT_EQ(slots[0]->saveNumber, 1);
}

INSTANTIATE_TEST_SUITE_P(, SaveSlotsOnAPhoneOfSize, testing::Values(std::pair{1280, 720}, std::pair{2340, 1080}),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.first, info.param.second); });

TEST_F(SaveSlots, TheSlotPageFollowsTheLanguage)
{
    saveInSlot("Save Game Slot 2");
    openSlots();
    click("Save Menu/Footer/Back");
    click("Settings Buttons/Language");
    click("Spanish");
    click("Language Menu/Footer/Back");
    click("Game Buttons/Save And Load");
    EXPECT_EQ(findObject("Save Menu/Heading")->getComponentInChildren<Text>()->text(), "Guardar y cargar");
    EXPECT_EQ(findObject("Save Menu/Footer/Load")->getComponentInChildren<Text>()->text(), "Cargar");
    // The slots' own texts too, which the save system writes.
    const auto slotText = [](std::string_view slot, std::string_view text) {
        return findObject(std::string("Save Menu/Body/Slot List/Viewport/Content/") + std::string(slot) + "/" +
                              std::string(text),
                          Inactive::include)
            ->getComponent<Text>()
            ->text();
    };
    EXPECT_EQ(slotText("Save Game Slot 1", "Number"), "Partida -");
    EXPECT_EQ(slotText("Save Game Slot 1", "Chapter"), "Capítulo -");
    EXPECT_EQ(slotText("Save Game Slot 2", "Number"), "Partida 2");
    // The place is named as its signs name it.
    EXPECT_EQ(slotText("Save Game Slot 2", "Chapter"), "Campo de práctica");

    // And the notice of a travel post found, and the menu's list of posts.
    click("Save Menu/Footer/Back");
    play->user.press(KeyCode::Escape);
    play->world.step(2);
    play->goTo(10, {7, 0, 7});
    EXPECT_EQ(findObject("Travel Station Found/Text")->getComponent<Text>()->text(),
              "Campo de práctica — puesto de viaje encontrado");
    EXPECT_EQ(
        findObject("Travel Menu/Stations/Viewport/Content/Training Ground")->getComponentInChildren<Text>()->text(),
        "Campo de práctica");
}

// A slot's place that is no place, from a damaged or edited index, is refused with the index named, and the player
// starts where the scene puts him rather than falling under it.
TEST_F(SaveSlots, ASlotsPlaceThatIsNoPlaceIsRefusedAndThePlayerStartsWhereTheSceneDoes)
{
    const Vec3 start = play->player->transform()->position();
    play->goTo(10, {-2, 0, 0}, 30);
    saveInSlot("Save Game Slot 2");

    for (const float bad : {std::numeric_limits<float>::quiet_NaN(), Math::infinity, 3e38f, -1e6f}) {
        SCOPED_TRACE(bad);
        auto slots = index();
        ASSERT_EQ(slots.size(), 1);
        slots[0]->saveStationPositionY = bad;
        ASSERT_TRUE(RecordFile::save(saveFolder() + "Save State 3-01.txt", slots));
        restart();
        play->world.forgetLog();

        loadSlot("Save Game Slot 2");
        const Vec3 arrived = play->player->transform()->position();
        EXPECT_TRUE(isNear(arrived, start, 0.5f)) << toText(arrived);
        EXPECT_TRUE(play->world.logged("Save State 3-01.txt"));
        EXPECT_TRUE(play->world.takeFaults().empty());
    }
}

TEST_F(SaveSlots, ADamagedPlayTimeStatOrPictureIsSaidAndTheSlotStillShowsAndLoads)
{
    saveInSlot("Save Game Slot 2");
    auto slots = index();
    ASSERT_EQ(slots.size(), 1);
    slots[0]->playTime = std::numeric_limits<float>::quiet_NaN();
    ASSERT_TRUE(RecordFile::save(saveFolder() + "Save State 3-01.txt", slots));
    List<Shared<persistancePlayerStatsListBySaveSlotInfo>> statSlots;
    ASSERT_TRUE(RecordFile::load(saveFolder() + "Stats 3-01.txt", statSlots));
    ASSERT_FALSE(statSlots[0]->playerStatsList[0]->statsList.empty());
    statSlots[0]->playerStatsList[0]->statsList[0]->currentValue = 1e30f;
    ASSERT_TRUE(RecordFile::save(saveFolder() + "Stats 3-01.txt", statSlots));
    const std::string picture = saveFolder() + "Save State 3-01_1.png";
    ASSERT_TRUE(Files::write(picture, Files::read(picture)->substr(0, 60)));
    restart();
    play->world.forgetLog();

    openSlots();
    EXPECT_TRUE(play->world.logged("the play time of slot 1 in " + saveFolder() + "Save State 3-01.txt is NaN"));
    EXPECT_TRUE(play->world.logged("the picture of slot 1 in " + picture + " cannot be read"));
    EXPECT_EQ(findObject("Save Menu/Body/Slot List/Viewport/Content/Save Game Slot 2/Play Time", Inactive::include)
                  ->getComponent<Text>()
                  ->text(),
              "00:00:00");
    click("Save Menu/Body/Slot List/Viewport/Content/Save Game Slot 2");
    click("Save Menu/Footer/Load");
    waitForLoad();
    EXPECT_TRUE(play->world.logged("stat 0 in " + saveFolder() + "Stats 3-01.txt is 1e+30, not an amount"));
    EXPECT_LT(stats()->getStatValueByIndex(0), 1e6f);
    EXPECT_TRUE(play->world.takeFaults().empty());
}

TEST_F(SaveSlots, ASlotOfNoSceneOrOfTheLoadingScreenIsRefusedAndTheGameStaysWhereItIs)
{
    saveInSlot("Save Game Slot 2");
    for (const int scene : {999, -1, Scenes::indexOf("Loading Screen Scene")}) {
        SCOPED_TRACE(scene);
        auto slots = index();
        slots[0]->saveStationScene = scene;
        ASSERT_TRUE(RecordFile::save(saveFolder() + "Save State 3-01.txt", slots));
        restart();
        play->world.forgetLog();

        openSlots();
        click("Save Menu/Body/Slot List/Viewport/Content/Save Game Slot 2");
        click("Save Menu/Footer/Load");
        play->world.run(1s);
        EXPECT_EQ(Scenes::activeName(), "Training Ground");
        EXPECT_TRUE(play->world.logged("Save State 3-01.txt"));
        EXPECT_TRUE(play->world.takeFaults().empty());
    }
}
