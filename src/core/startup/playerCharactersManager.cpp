/*
 * Sets up the scene's list of local players, answers queries about it, and passes save, pause and
 * lock-on requests on to each player's own systems. Creation fills the list, extends it for local
 * multiplayer if configured, and publishes it last; the choice of the controlled character waits
 * for the start. Member functions read `playerList`, while static ones read the published list, so
 * a change to the list reaches them once it is published again. Entries may lack a system, which
 * is why the loops test each reference before using it.
 */
#include "core/startup/playerCharactersManager.h"

#include "camera/rig/playerCamera.h"
#include "character/controller/playerController.h"
#include "damage/applying/applyDamage.h"
#include "input/player/playerInputManager.h"
#include "save/slots/saveGameSystem.h"
#include "ui/menus/menuPause.h"

namespace Torvane {

namespace {

// Kept outside the component, so that static callers can read the players without a reference to
// the manager.
PerWorld<List<Shared<playerCharactersManager::playerInfo>>> publishedPlayers;

// A camera can be locked on to the target itself, its place to shoot or one of its weak spots, so
// all three count as the target. The weak spots need `target->object()`, hence the null test
// before them.
bool isPartOfTarget(Ref<Transform> lookedAt, Ref<Transform> target, Ref<Transform> placeToShoot)
{
    if (lookedAt == target || lookedAt == placeToShoot) return true;
    return target && applyDamage::checkIfWeakSpotListContainsTransform(target->object(), lookedAt);
}

}

void playerCharactersManager::onCreate()
{
    // These values must be in place before the players are made. With `numberOfPlayersOnAwake` at
    // 2, the steps below aim for two players, whatever `currentNumberOfPlayers` held before.
    if (configureLocalMultiplayerCharactersOnAwake) {
        cameraStateNameToUse = cameraStateNameOnAwake;
        currentNumberOfPlayers = numberOfPlayersOnAwake;
    }

    checkPlayerElementsOnScene();
    // The check above searches only when the list is empty or has lost a character; this forces a
    // search even when it is complete.
    if (searchPlayersAtStart) updatePlayersInfoOnTheLevel();

    if (configureLocalMultiplayerCharactersOnAwake) {
        // With a `mainCharacter` the extra players are copies of it. Without one, whole players
        // are made from `extraPlayerPrefab`, and the count is passed along.
        if (mainCharacter)
            setNumberOfPlayers(false);
        else
            addExtraPlayerOnSceneForMultiplayer(currentNumberOfPlayers);
        configurePlayers();
    }

    // Must stay last, so that static readers also get the players added above.
    publishPlayerList();
}

void playerCharactersManager::onStart()
{
    if (setCurrentCharacterToControlAndAIAtStart) startRoutine(chooseCharacterAtStart());
}

/// Also puts the main player in control.
void playerCharactersManager::publishPlayerList()
{
    // An empty list leaves the active player as it was, but is still published.
    if (!playerList.empty()) currentPlayeraInfoActive = playerList.first();
    *publishedPlayers = playerList;
}

const List<Shared<playerCharactersManager::playerInfo>>& playerCharactersManager::playerListValue()
{
    return *publishedPlayers;
}

// Queries

Ref<SceneObject> playerCharactersManager::getMainPlayerGameObject() const
{
    // The order of `playerList` matters: moving another entry to the front changes the main player
    // for all these getters. They answer null while the list is empty.
    return playerList.empty() ? nullptr : playerList.first()->playerControllerGameObject;
}

Ref<Transform> playerCharactersManager::getMainPlayerTransform() const
{
    const auto character = getMainPlayerGameObject();
    return character ? character->transform() : nullptr;
}

Ref<playerController> playerCharactersManager::getMainPlayerController() const
{
    return playerList.empty() ? nullptr : playerList.first()->playerControllerManager;
}

Ref<playerCamera> playerCharactersManager::getMainPlayerCamera() const
{
    return playerList.empty() ? nullptr : playerList.first()->playerCameraManager;
}

Ref<Camera> playerCharactersManager::getMainPlayerCameraComponent() const
{
    const auto rig = getMainPlayerCamera();
    return rig ? rig->getMainCamera() : nullptr;
}

Ref<Transform> playerCharactersManager::getMainPlayerCameraTransform() const
{
    // The chain runs from rig to camera to transform, and a null at any stage is handed on to the
    // caller.
    const auto camera = getMainPlayerCameraComponent();
    return camera ? camera->transform() : nullptr;
}

Shared<playerCharactersManager::playerInfo> playerCharactersManager::findPlayer(Ref<SceneObject> character) const
{
    return playerList.find([&](const auto& player) { return player->playerControllerGameObject == character; });
}

bool playerCharactersManager::isCharacterInList(Ref<SceneObject> character) const
{
    return findPlayer(character) != nullptr;
}

bool playerCharactersManager::anyCharacterDead() const
{
    // A player without a controller counts as not dead.
    return playerList.any(
        [](const auto& player) { return player->playerControllerManager && player->playerControllerManager->isDead; });
}

Ref<menuPause> playerCharactersManager::getPauseManagerFromPlayerByIndex(int index) const
{
    // Counts from 0, so 0 is the main player; an index outside the list gives null.
    return playerList.hasIndex(index) ? playerList[index]->pauseManager : nullptr;
}

// Passed on to every player

void playerCharactersManager::checkGameInfoToLoad(int saveNumber, std::string saveFolder, std::string fileSuffix)
{
    for (const auto& player : playerList)
        if (player->mainSaveGameSystem)
            player->mainSaveGameSystem->checkGameInfoToLoad(saveNumber, saveFolder, fileSuffix);
}

void playerCharactersManager::checkComponentsToInitialize()
{
    // Refreshes the list first, so that the loop reaches the save systems of the players found
    // now.
    checkPlayerElementsOnScene();
    for (const auto& player : playerList)
        if (player->mainSaveGameSystem) player->mainSaveGameSystem->checkComponentsToInitialize();
}

void playerCharactersManager::saveGameInfoFromEditor(int saveNumber, std::string infoTypeName, std::string fileSuffix)
{
    for (const auto& player : playerList)
        if (player->mainSaveGameSystem)
            player->mainSaveGameSystem->saveGameInfoFromEditor(saveNumber, infoTypeName, fileSuffix);
}

void playerCharactersManager::saveGameWhenReturningHomeMenu()
{
    for (const auto& player : playerList)
        if (player->mainSaveGameSystem) player->mainSaveGameSystem->saveGameWhenReturningHomeMenu();
}

void playerCharactersManager::setCharactersManagerPauseState(bool paused)
{
    for (const auto& player : playerList) {
        const auto menu = player->pauseManager;
        // Companions under AI are left out. Comparing the state first means that a menu already
        // paused is not paused a second time.
        if (!player->useByAI && menu && menu->gamePaused != paused) menu->setMenuPausedState(paused);
    }
}

void playerCharactersManager::checkIfPlayerIsLookingAtDeadTarget(Ref<Transform> deadTarget, Ref<Transform> placeToShoot)
{
    for (const auto& player : playerList) {
        const auto rig = player->playerCameraManager;
        // Only a camera with an active lock-on is examined, and a player locked on to something
        // else keeps that target.
        if (!rig || !rig->isPlayerLookingAtTarget()) continue;

        if (isPartOfTarget(rig->getCurrentTargetToLook(), deadTarget, placeToShoot)) {
            Log::info("target found, disabling look at target");
            rig->checkIfPlayerIsLookingAtDeadTarget(false);
            rig->checkEventOnLockOnEnd();
        } else {
            Log::info("TARGET NOT FOUND");
        }
    }
}

void playerCharactersManager::checkPanelsActiveOnGamepadOrKeyboard(bool keyboard, int playerID)
{
    // Matches the controller's `playerID`, not the position in the list. No match means that
    // nothing is done.
    const auto owner = playerListValue().find([&](const auto& player) {
        return player->playerControllerManager && player->playerControllerManager->playerID == playerID;
    });
    if (owner && owner->playerInput) owner->playerInput->checkPanelsActiveOnGamepadOrKeyboard(keyboard);
}

}
