/*
 * Starts the shipped set-up and checks what the game does with the preference keys it finds, then
 * how several players share the screen, the gamepads and control. The data goes from a
 * saveStationInfo into Preferences through leaveFor, and from there into the scene when start
 * builds it and runs the first frame, so leaveFor has to come first. Joining players need start as
 * well, because they register with the manager that it stores in players.
 */
#include "camera/rig/playerCamera.h"
#include "character/controller/playerController.h"
#include "core/startup/AddPlayerSpawned.h"
#include "core/startup/gameManager.h"
#include "core/startup/playerCharactersManager.h"
#include "core/startup/prefabsManager.h"
#include "core/startup/switchCompanionSystem.h"
#include "core/utilities/TVN_Utils.h"
#include "input/player/playerInputManager.h"
#include "save/records/saveStationInfo.h"
#include "support/EventCount.h"
#include "support/testing.h"
#include "ui/menus/menuPause.h"

namespace Torvane {
namespace {

/// The shipped set-up and player, on a floor whose top is at y = 0.
constexpr std::string_view scene = R"(
    children:
      Floor: {position: [0, -0.5, 0], components: {BoxCollider: {size: [200, 1, 200]}}}
      Door: {position: [-8, 0, 3], rotation: [0, 180, 0],
             components: {levelManagerIngame: {levelManagerID: 7, spawPlayerPositionTransform: .}}}
      Setup:
        extends: setup/scene_setup
        components:
          gameManager:
            mainPlayerGameObject: /Player/Character
            mainPlayerCameraGameObject: /Player/Camera Rig
            currentPlayerCamera: /Player/Camera Rig
      Player: {extends: player/player}
)";

class StartUp : public testing::Test {
protected:
    /// Writes the slot's hand-over keys, as the scene before would.
    void leaveFor(saveStationInfo slot)
    {
        // Overwrites the scene in the local copy, so a value that a test sets for it has no
        // effect.
        slot.saveStationScene = -1;
        const auto previous = world.add<gameManager>();
        previous->getPlayerPrefsInfo(share(slot));
        // Removed at once, without a frame of its own, so that the scene's gameManager is the only
        // one when start builds it.
        destroyNow(previous->object());
    }

    void start(bool placePlayer = true)
    {
        game = world.build<gameManager>(scene);
        // Must be set between building and the first frame, because loading happens in that frame.
        game->loadPlayerPositionEnabled = placePlayer;
        players = game->charactersManager;
        world.step();
    }

    // Leaves out the height, so a player still settling on the floor does not disturb the
    // comparison.
    Vec2 playerPlace() const { return players->getMainPlayerTransform()->position().xz(); }

    // The layout name counts the main player too: two joining players go with "3 Players". It is
    // set before they spawn, so it is in place when they register during the step. They stand 3
    // units apart, the first at x = 3, so that they do not overlap.
    void addPlayers(int count, std::string layout)
    {
        players->cameraStateNameToUse = std::move(layout);
        for (int index = 0; index < count; ++index)
            world.spawn("player/player", {3.0f * static_cast<float>(index + 1), 0, 0})
                ->addComponent<AddPlayerSpawned>();
        world.step();
    }

    TestWorld world;
    Ref<gameManager> game;
    Ref<playerCharactersManager> players;
};

// The settings are listed as a designer reads them, the slot to load last.
TEST(StartUpSettings, TheManagersSettingsComeInTheirOrder)
{
    const std::vector<std::string_view> settings{"limitFps",
                                                 "updateLimitFpsIfChangeDetected",
                                                 "targetFps",
                                                 "chapterInfo",
                                                 "loadEnabled",
                                                 "useRelativePath",
                                                 "loadPlayerPositionEnabled",
                                                 "loadPlayerPositionOnSceneChangeEnabled",
                                                 "deleteAllPlayerPrefsOnLoadEnabled",
                                                 "useLoadScreen",
                                                 "loadScreenScene",
                                                 "useLastSceneIndexAsLoadScreen",
                                                 "sceneToLoadAsyncPrefsName",
                                                 "checkLoadingScreenSceneConfigured",
                                                 "loadingScreenSceneName",
                                                 "versionNumber",
                                                 "saveGameFolderName",
                                                 "saveFileName",
                                                 "saveCaptureFolder",
                                                 "saveCaptureFileName",
                                                 "touchControlsPositionFolderName",
                                                 "touchControlsPositionFileName",
                                                 "saveInputFileFolderName",
                                                 "saveInputFileName",
                                                 "defaultInputSaveFileName",
                                                 "fileExtension",
                                                 "slotBySaveStation",
                                                 "saveCameraCapture",
                                                 "layer",
                                                 "saveNumberToLoad"};

    // After the component's own fields.
    std::vector<std::string_view> declared;
    // Skips fields until the first setting turns up, then takes each one after it. If that name
    // were missing, the list would stay empty and the comparison would fail.
    for (const Field& field : classOf<gameManager>().fields())
        if (!declared.empty() || field.name == settings.front()) declared.push_back(field.name);
    // Fields declared after the last listed setting do not matter and are cut off. The minimum
    // keeps a list that is too short from being padded with empty names.
    declared.resize(std::min(declared.size(), settings.size()));
    EXPECT_EQ(declared, settings);
}

TEST_F(StartUp, ALoadPlacesPlayerAndCameraAndClearsOnlyItsOwnKeys)
{
    // Belongs to no save slot, so it must outlive the clearing that follows a load.
    Preferences::setInt("LevelUnlock", 4);
    // The saved height is 9, but with useRaycastToPlacePlayer set the player has to end up on the
    // floor at y = 0.
    leaveFor({.saveStationPositionX = 5,
              .saveStationPositionY = 9,
              .saveStationRotationY = 90,
              .usePlayerCameraOrientation = true,
              .playerCameraRotationY = 30,
              .playerCameraPivotRotationX = 350,
              .saveNumber = 2,
              .useRaycastToPlacePlayer = true});
    start();

    EXPECT_EQ(game->lastSaveNumber, 2);
    EXPECT_LT(Vec3::distance(players->getMainPlayerTransform()->position(), {5, 0, 0}), 0.05f);
    EXPECT_NEAR(players->getMainPlayerTransform()->eulerAngles().y, 90, 0.5f);
    EXPECT_NEAR(players->getMainPlayerCamera()->transform()->eulerAngles().y, 30, 0.5f);
    // Look angles are signed: the saved pitch of 350 becomes 350 - 360 = -10. Left at 350, it
    // would fall outside a range that runs around zero.
    EXPECT_NEAR(players->getMainPlayerCamera()->lookAngle.y, -10, 0.5f);
    EXPECT_FALSE(Preferences::has("loadingGame"));
    EXPECT_FALSE(Preferences::has("saveStationPositionX"));
    EXPECT_EQ(Preferences::getInt("LevelUnlock"), 4);
}

// The slot's checkpointID of 7 matches the levelManagerID on Door, so the player arrives at Door's
// position. The camera takes Door's turn of 180, which wins over the saved 30.
TEST_F(StartUp, ALevelChangeArrivesAtItsTriggerFacingItsWay)
{
    leaveFor({.usePlayerCameraOrientation = true,
              .playerCameraRotationY = 30,
              .checkpointID = 7,
              .savingGameToChangeScene = true});
    start();

    EXPECT_LT(Vec2::distance(playerPlace(), {-8, 3}), 0.05f);
    EXPECT_NEAR(players->getMainPlayerCamera()->transform()->eulerAngles().y, 180, 0.5f);
}

// No trigger has the ID 99. The saved position and player turn are ignored as well, so the player
// stands unrotated at the origin, while the camera still takes its saved angles.
TEST_F(StartUp, ALevelChangeToNoTriggerArrivesAtTheOriginWithTheSavedCameraTurn)
{
    leaveFor({.saveStationPositionX = 5,
              .saveStationRotationY = 90,
              .usePlayerCameraOrientation = true,
              .playerCameraRotationY = 30,
              .playerCameraPivotRotationX = 350,
              .checkpointID = 99,
              .savingGameToChangeScene = true});
    start();

    EXPECT_LT(Vec2::distance(playerPlace(), {0, 0}), 0.05f);
    EXPECT_LT(Quat::angle(players->getMainPlayerTransform()->rotation(), Quat::identity), 0.5f);
    const auto camera = players->getMainPlayerCamera();
    EXPECT_NEAR(camera->transform()->eulerAngles().y, 30, 0.5f);
    EXPECT_NEAR(camera->lookAngle.x, 0, 1e-4f);
    EXPECT_NEAR(camera->lookAngle.y, -10, 1e-4f);
    // Compared as rotations, because 350 and -10 degrees are the same turn but differ as numbers.
    EXPECT_LT(Quat::angle(camera->pivotCameraTransform->localRotation(), Quat::euler(350, 0, 0)), 0.5f);
}

TEST_F(StartUp, ANewGameNeitherPlacesThePlayerNorClearsTheKeys)
{
    // The key is present but zero, so it is the value and not mere presence that marks a load. The
    // position key is there to show that it is neither used nor removed.
    Preferences::setInt("loadingGame", 0);
    Preferences::setFloat("saveStationPositionX", 5);
    start();

    EXPECT_GT(Vec2::distance(playerPlace(), {5, 0}), 1);
    EXPECT_TRUE(Preferences::has("loadingGame"));
    EXPECT_TRUE(Preferences::has("saveStationPositionX"));
}

TEST_F(StartUp, ASavedVehicleComesBackFromTheCatalogueBesideThePlayer)
{
    // The name is saved in lower case and looked up below as "Barrel"; both spellings must lead to
    // the same prefab.
    leaveFor({.saveStationPositionZ = 20, .isPlayerDriving = true, .currentVehicleName = "barrel"});
    start();

    const auto vehicle = findObject(findInScene<prefabsManager>()->getPrefabGameObject("Barrel")->name());
    ASSERT_TRUE(vehicle);
    EXPECT_LT(Vec2::distance(vehicle->transform()->position().xz(), {0, 20}), 0.1f);
    // The vehicle takes the saved place and the player is set 4 units beside it along x, so that
    // the two do not overlap.
    EXPECT_LT(Vec2::distance(playerPlace(), {4, 20}), 0.05f);
}

// Bringing back a vehicle moves the player even when loading the position is off: the vehicle
// stands at the saved x of -6 and the player at -6 + 4 = -2.
TEST_F(StartUp, WithPlacingOffTheVehicleStillComesBackAtTheSavedPlace)
{
    leaveFor({.saveStationPositionX = -6,
              .saveStationPositionZ = 15,
              .isPlayerDriving = true,
              .currentVehicleName = "barrel"});
    start(false);

    const auto vehicle = findObject(findInScene<prefabsManager>()->getPrefabGameObject("Barrel")->name());
    ASSERT_TRUE(vehicle);
    EXPECT_LT(Vec2::distance(vehicle->transform()->position().xz(), {-6, 15}), 0.1f);
    EXPECT_LT(Vec2::distance(playerPlace(), {-2, 15}), 0.05f);
}

TEST_F(StartUp, AChosenSlotIsForgottenShortlyAfterTheStart)
{
    Preferences::setInt("saveNumber", 3);
    Preferences::setInt("Delete Player Prefs Active", 1);
    start();
    // The key has to survive the first frame, so that whatever runs in it can still read the
    // chosen slot; it is removed within the next 0.4 s.
    EXPECT_TRUE(Preferences::has("saveNumber"));

    world.run(0.4s);
    EXPECT_FALSE(Preferences::has("saveNumber"));
}

TEST_F(StartUp, JoiningPlayersSplitTheScreenAndAreNumberedByGamepad)
{
    start();
    addPlayers(2, "3 Players");
    ASSERT_EQ(playerCharactersManager::playerListCount(), 3);

    const auto camera = players->playerList[2]->playerCameraManager->getMainCamera();
    // The third player gets a quarter of the screen: x from 0.5 to 1 and y from 0 to 0.5.
    EXPECT_EQ(camera->viewport, Rect(0.5f, 0, 0.5f, 0.5f));
    // A joined player's camera must not listen as well as the main one.
    EXPECT_FALSE(camera->getComponent<AudioListener>()->enabled());

    players->toogleUseOnlyKeyboardGamepad(1);
    List<int> ids;
    for (const auto& player : players->playerList) ids.add(player->playerControllerManager->playerID);
    // The first two players share the ID 1 and the third gets 2, so after this call an ID does not
    // identify a single player.
    EXPECT_TRUE(ids == List<int>({1, 1, 2}));
}

TEST_F(StartUp, CopiesOfTheMainPlayerStandInARowUntilTheyAreDismissed)
{
    start();
    // The copies are made from this object, so it has to be set before setNumberOfPlayers runs.
    players->mainCharacter = players->playerList.first()->playerParentGameObject;
    // This is the total wanted, main player included, so 3 leads to two copies.
    players->currentNumberOfPlayers = 3;
    players->setNumberOfPlayers(false);
    world.step(3);

    ASSERT_EQ(players->getPlayerListCount(), 3);
    // The third in the row stands at x = 4, which fits a spacing of 2 units a place.
    EXPECT_NEAR(players->playerList[2]->playerControllerGameObject->transform()->position().x, 4, 0.05f);

    players->currentNumberOfPlayers = 1;
    players->setNumberOfPlayers(false);
    world.step(3);
    // Counts controllers in the scene rather than list entries, so a copy that was dropped from
    // the list but left standing would still be noticed.
    EXPECT_EQ(findAllInScene<playerController>().size(), 1);
}

TEST_F(StartUp, TheDynamicSplitHidesTheFirstTwoPlayersElementsEvenWithoutASplitScreen)
{
    start();
    addPlayers(2, "3 Players");
    // Without a dynamic split system in the scene, hiding the elements must not depend on one
    // being there.
    ASSERT_FALSE(players->mainDynamicSplitScreenSystem);
    auto shown = [&](int index) {
        return players->playerList[index]->pauseManager->dynamicUIElementsParent->activeSelf();
    };
    // All three have to be visible first, or finding them hidden below would prove nothing.
    ASSERT_TRUE(shown(0) && shown(1) && shown(2));

    players->enableOrDisableDynamicSplitCameraState(true);
    EXPECT_FALSE(shown(0));
    EXPECT_FALSE(shown(1));
    EXPECT_TRUE(shown(2));

    players->enableOrDisableDynamicSplitCameraState(false);
    EXPECT_TRUE(shown(0) && shown(1));
}

TEST_F(StartUp, ControlPassesBetweenCompanionsNoFasterThanTheDelay)
{
    start();
    addPlayers(1, "2 Players Stacked");
    // Lets the switch delay run out after joining, so that the first request below is accepted.
    world.run(1.1s);

    players->inputSetNextCharacterToControl();
    // Comes at once and is refused because of the delay. With two characters an accepted second
    // switch would hand control straight back to the first, and the check for "Player 2" would
    // fail.
    players->inputSetNextCharacterToControl();
    players->setAsCurrentCharacterToControlByName("Nobody");
    EXPECT_EQ(players->currentPlayeraInfoActive->Name, "Player 2");
    // The flags change sides together with control: the character left behind goes to the AI and
    // the new one is taken from it.
    EXPECT_TRUE(players->playerList[0]->useByAI);
    EXPECT_FALSE(players->playerList[1]->useByAI);
}

TEST_F(StartUp, TheSwitchKeyHandsControlToTheNextCharacterAndTellsBoth)
{
    start();
    addPlayers(1, "2 Players Stacked");
    world.run(1.1s);
    const auto first = players->playerList[0]->mainSwitchCompanionSystem;
    const auto second = players->playerList[1]->mainSwitchCompanionSystem;
    ASSERT_TRUE(first && second);
    // Attached after joining and the wait, so events raised while the characters were set up are
    // not counted.
    const EventCount firstLeft(first->eventToSetCharacterAsAI);
    const EventCount secondTookOver(second->eventToSetCharacterAsPlayer);

    TestUser user(world);
    // Goes through the player's real key binding, unlike the direct calls in the test above.
    user.press(KeyCode::O);
    EXPECT_EQ(players->currentPlayeraInfoActive->Name, "Player 2");
    EXPECT_EQ(firstLeft(), 1);
    EXPECT_EQ(secondTookOver(), 1);

    // Not while the character is in a menu.
    world.run(1.1s);
    // The delay has run out by now, so the menu flag alone can hold the switch back. The call goes
    // straight to the active character's own switch system.
    players->currentPlayeraInfoActive->playerControllerManager->playerMenuActive = true;
    players->currentPlayeraInfoActive->mainSwitchCompanionSystem->inputSwitchToNextCharacter();
    EXPECT_EQ(players->currentPlayeraInfoActive->Name, "Player 2");
}

}
}
