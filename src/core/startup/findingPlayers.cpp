/*
 * Keeps playerList in step with the player characters in the scene, and adds, removes, places and
 * numbers them. A search collects the controllers that are not run by AI and builds one playerInfo
 * record for each, and the later steps work from those records. Methods that create or register a
 * player first name it and parent it under this manager, then refresh the list, and only then
 * place or configure anyone. extraCharacterList holds the characters beside mainCharacter, and
 * setNumberOfPlayers brings it to the wanted length.
 */
#include "character/controller/playerController.h"
#include "character/playerComponentsManager.h"
#include "core/startup/playerCharactersManager.h"
#include "core/utilities/objects.h"
#include "input/player/playerInputManager.h"
#include "ui/map/mapCreator.h"
#include "ui/map/system/mapSystem.h"
#include "ui/menus/menuPause.h"

namespace Torvane {

namespace {

using playerInfo = playerCharactersManager::playerInfo;

std::string playerName(int number)
{
    return fmt::format("Player {}", number);
}

// The controller must not be null. Without a playerComponentsManager beside it, the record comes
// back with only its name, objects and controller filled in, so users of the other links have to
// expect null.
Shared<playerInfo> describePlayer(Ref<playerController> controller, int number)
{
    const auto player = makeShared<playerInfo>();
    player->Name = playerName(number);
    player->playerControllerGameObject = controller->object();
    player->playerCameraGameObject = controller->playerCameraGameObject;
    player->playerControllerManager = controller;

    const auto registry = controller->getComponent<playerComponentsManager>();
    if (!registry) return player;

    player->mainPlayerComponentsManager = registry;
    player->playerCameraManager = registry->mainPlayerCamera;
    player->playerInput = registry->mainPlayerInputManager;
    player->pauseManager = registry->mainPauseManager;
    player->mainFriendListManager = registry->mainFriendListManager;
    player->mainSwitchCompanionSystem = registry->mainSwitchCompanionSystem;
    player->mainSaveGameSystem = registry->mainSaveGameSystem;

    if (player->pauseManager) {
        // The player's top object is taken to be the parent of the pause manager's object; with no
        // pause manager or no parent it stays unset, and the player is then not renamed by a
        // search.
        if (const auto top = player->pauseManager->transform()->parent())
            player->playerParentGameObject = top->object();
    }
    return player;
}

/// Moves the character and its camera rig. Without a rotation, each keeps its own.
void movePlayer(const playerInfo& player, Vec3 position, std::optional<Quat> rotation = {})
{
    for (Ref<SceneObject> part : {player.playerControllerGameObject, player.playerCameraGameObject})
        if (part) part->transform()->setPose(position, rotation.value_or(part->transform()->rotation()));
}

}

// Searching

void playerCharactersManager::checkPlayerElementsOnScene()
{
    // The refresh is skipped while each record still has its character object, so repeated calls
    // cost little.
    if (playerList.empty() || playerList.any([](const auto& player) { return !player->playerControllerGameObject; }))
        updatePlayersInfoOnTheLevel();
}

void playerCharactersManager::searchPlayersOnTheLevel(bool creatingNewPlayers, bool callingFromEditor)
{
    const bool keepMainPlayer = creatingNewPlayers && callingFromEditor;
    const auto controllers = findPlayerControllers(keepMainPlayer ? getMainPlayerController() : nullptr);

    playerList.clear();
    auxPlayerList.clear();
    currentCharacterPosition = Vec3::zero;
    for (Ref<playerController> controller : controllers) auxPlayerList.add(controller->object());

    for (Ref<playerController> controller : controllers) {
        // The list grows at the end of each pass, so IDs run from 1 in the order found.
        controller->playerID = playerList.size() + 1;

        const auto player = describePlayer(controller, controller->playerID);
        if (player->playerParentGameObject) player->playerParentGameObject->setName(player->Name);

        // The first player found sets the start of the row. With an offset of 2 along x and the
        // main character first at x = 5, the next two are put at 7 and 9, and the main character
        // itself stays.
        if (playerList.empty()) currentCharacterPosition = controller->transform()->position();
        if (creatingNewPlayers && player->playerParentGameObject != mainCharacter) {
            currentCharacterPosition += newPlayerPositionOffset;
            movePlayer(*player, currentCharacterPosition);
        }
        playerList.add(player);
    }
}

List<Ref<playerController>> playerCharactersManager::findPlayerControllers(Ref<playerController> wantedFirst) const
{
    auto controllers = findAllInScene<playerController>();
    controllers.removeIf([](Ref<playerController> controller) { return controller->usedByAI; });

    // The removal succeeds only if the wanted controller survived the AI filter, so one that is
    // absent from the scene list is not slipped in.
    if (wantedFirst && controllers.remove(wantedFirst)) {
        controllers.insert(0, wantedFirst);
        Log::info("original player asssigned at start");
        for (Ref<playerController> controller : controllers) Log::info(controller->name());
    }
    return controllers;
}

// Adding and removing

void playerCharactersManager::setNumberOfPlayers(bool callingFromEditor)
{
    // The main character is not an extra. For 4 wanted players and 1 extra this gives 3 - 1 = 2
    // copies to make; for 1 wanted and 2 extras it gives -2, so two are destroyed.
    const int missing = Math::max(currentNumberOfPlayers - 1, 0) - extraCharacterList.size();

    if (missing <= 0) {
        destroyExtraPlayers(-missing);
    } else if (mainCharacter) {
        const Ref<Transform> original = mainCharacter->transform();
        for (int index = 0; index < missing; ++index) {
            // Copies start on top of the original; the search below spreads them out because it is
            // told that new players are being made.
            const Ref<SceneObject> copy = instantiate(mainCharacter, original->position(), original->rotation());
            adoptPlayer(copy, index + 2);
            extraCharacterList.add(copy);
        }
    }

    searchPlayersOnTheLevel(true, callingFromEditor);
    Log::info("Players configured: {}", playerList.size());
}

void playerCharactersManager::destroyExtraPlayers(int count)
{
    Log::info("{}", count);
    // Takes from the end, so the extras added last go first. A count of 0 destroys nothing but
    // still drops empty references.
    for (int index = 0; index < count; ++index) destroyNow(extraCharacterList.takeLast());
    extraCharacterList.removeIf([](Ref<SceneObject> copy) { return !copy; });
}

void playerCharactersManager::addExtraPlayerOnSceneForMultiplayer(int count)
{
    if (!extraPlayerPrefab) return;

    for (int index = 1; index <= count; ++index) {
        const Ref<SceneObject> copy = instantiate(extraPlayerPrefab, Vec3::zero, Quat::identity);
        if (!mainCharacter) mainCharacter = copy;
        // playerList does not change inside this loop, so index alone moves the number on: with 2
        // players listed, two copies become 3 and 4.
        adoptPlayer(copy, playerList.size() + index);
    }
    updatePlayersInfoOnTheLevel();

    const Ref<Transform> start = initialMultiplayerSpawnPosition;
    Vec3 position = start ? start->position() : Vec3::zero;
    // The whole list is laid out again, players who were already there included. The first stands
    // on the start itself and each later one a further offset away.
    for (const auto& player : playerList) {
        movePlayer(*player, position, start ? start->rotation() : Quat::identity);
        position += newPlayerPositionOffset;
    }
}

void playerCharactersManager::addNewPlayerSpawned(Ref<SceneObject> newPlayer)
{
    if (!newPlayer) return;
    if (!mainCharacter) mainCharacter = newPlayer;

    // The count is raised before use, so the new player takes the new total: a count of 1 yields
    // "Player 2".
    adoptPlayer(newPlayer, ++currentNumberOfPlayers);
    updatePlayersInfoOnTheLevel();
    // Works through playerList, and so has to follow the refresh.
    configurePlayers();
    publishPlayerList();
}

void playerCharactersManager::adoptPlayer(Ref<SceneObject> player, int number)
{
    player->setName(playerName(number));
    player->transform()->setParent(transform());
}

// Rebuilds the extras from the records; a player without a known top object is left out.
void playerCharactersManager::setExtraCharacterList()
{
    extraCharacterList.clear();
    for (const auto& player : playerList) {
        const auto top = player->playerParentGameObject;
        if (top && top != mainCharacter) extraCharacterList.add(top);
    }
}

void playerCharactersManager::setNewPositionToPlayersOnScene(const List<Ref<Transform>>& places)
{
    // Pairs players and places by index and stops at the shorter list. Unlike movePlayer, this
    // leaves the camera where it is.
    for (int index = 0; index < Math::min(playerList.size(), places.size()); ++index) {
        const Ref<SceneObject> character = playerList[index]->playerControllerGameObject;
        const Ref<Transform> place = places[index];
        if (character && place) character->transform()->setPose(place->position(), place->rotation());
    }
}

// Setting each player up

void playerCharactersManager::configurePlayers()
{
    setCameraConfiguration();
    updateHUD();
    setPlayerID();
    assignMapSystem();
}

// Counts the players who may use a gamepad; one limited to the keyboard does not raise the count
// and takes its current value. Gamepad, keyboard, gamepad gives 1, 1, 2, and a keyboard player at
// the head of the list gets 0. A player without an input manager counts as a gamepad player. These
// numbers replace the IDs given by the search.
void playerCharactersManager::setPlayerID()
{
    int gamepadPlayers = 0;
    for (const auto& player : playerList) {
        if (!player->playerInput || !player->playerInput->useOnlyKeyboard) ++gamepadPlayers;

        if (player->playerControllerManager) player->playerControllerManager->playerID = gamepadPlayers;
        if (player->playerInput) player->playerInput->playerID = gamepadPlayers;
    }
    Log::info("Player IDs configured");
}

void playerCharactersManager::toogleUseOnlyKeyboardGamepad(int index)
{
    if (!playerList.hasIndex(index)) return;

    const auto player = playerList[index];
    player->useOnlyKeyboard = !player->useOnlyKeyboard;
    // setPlayerID reads the flag from the input manager, not from the record, so it must be copied
    // before the renumbering.
    if (player->playerInput) player->playerInput->useOnlyKeyboard = player->useOnlyKeyboard;
    setPlayerID();
}

void playerCharactersManager::assignMapSystem()
{
    const auto map = findInScene<mapCreator>();
    for (const auto& player : playerList) {
        if (map) {
            map->addNewPlayer(componentOf<mapSystem>(player->pauseManager), player->playerControllerGameObject);
        } else {
            Log::warning("WARNING: There is no map creator in the scene, make sure to drag and drop the prefab "
                         "and configure as you need if you want to use the map system");
        }
    }
    Log::info("Map systems configured");
}

}
