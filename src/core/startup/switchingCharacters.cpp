/*
 * Decides which character the player controls and makes AI companions of the others. Requests by
 * object, transform, turn or input all end in setAsCurrentCharacterToControlByName, which hands
 * over the camera view, gives each entry its role and then ties the companions to the chosen
 * character. These steps share currentPlayeraInfoActive and previousCharacterInfoActive, so their
 * order matters. setAsCurrentPlayerActive is a separate path that puts one character in another's
 * place without raising role events.
 */
#include "ai/brain/findObjectivesSystem.h"
#include "ai/friends/friendListManager.h"
#include "camera/rig/playerCamera.h"
#include "character/controller/playerController.h"
#include "core/startup/playerCharactersManager.h"
#include "core/startup/switchCompanionSystem.h"
#include "input/player/playerInputManager.h"
#include "ui/menus/menuPause.h"

namespace Torvane {

namespace {

using playerInfo = playerCharactersManager::playerInfo;

constexpr float secondsBeforeFirstChoice = 0.1f;

bool usesTouchControls(const playerInfo& player)
{
    return player.playerInput && player.playerInput->isUsingTouchControls();
}

// Call this only after usesTouchControls has returned true, because playerInput is used here
// without a check.
void setTouchControls(const playerInfo& player, bool state)
{
    if (player.pauseManager) player.pauseManager->useTouchControls = state;
    player.playerInput->enableOrDisableTouchCameraControl(state);
    player.playerInput->enableOrDisableTouchMovementControl(state);
}

/// Gathers the character and its rig under its menus, and switches all of it off.
void putAway(const playerInfo& player)
{
    for (Ref<SceneObject> part : {player.playerCameraGameObject, player.playerControllerGameObject})
        if (part && player.pauseManager) part->transform()->setParent(player.pauseManager->transform());

    if (player.playerParentGameObject) player.playerParentGameObject->setActive(false);
}

// Both entries need a character object. The camera rig takes over only the rotation, and the new
// character is activated last, when it already stands in place.
void takePlaceOf(const playerInfo& next, const playerInfo& previous)
{
    const Ref<Transform> place = previous.playerControllerGameObject->transform();
    next.playerControllerGameObject->transform()->setPose(place->position(), place->rotation());

    if (next.playerCameraGameObject && previous.playerCameraGameObject)
        next.playerCameraGameObject->transform()->setRotation(previous.playerCameraGameObject->transform()->rotation());
    if (next.playerParentGameObject) next.playerParentGameObject->setActive(true);
}

}

Routine playerCharactersManager::chooseCharacterAtStart()
{
    co_await Wait::seconds(secondsBeforeFirstChoice);

    // The flag limits this to one run, so a later start of the routine can't undo a switch made
    // during play.
    if (setCurrentCharacterToControlAndAIAtStart && !characterToControlAtStartConfigured && playerList.size() > 1) {
        setAsCurrentCharacterToControlByName(currentCharacterToControlName);
        characterToControlAtStartConfigured = true;
    }
}

// Choosing

void playerCharactersManager::setAsCurrentCharacterToControlByPlayerGameObject(Ref<SceneObject> character)
{
    // Goes on by name, so entries need distinct names to be told apart.
    if (const auto player = findPlayer(character)) setAsCurrentCharacterToControlByName(player->Name);
}

void playerCharactersManager::setAsCurrentCharacterToControlByPlayerTransform(Ref<Transform> character)
{
    if (character) setAsCurrentCharacterToControlByPlayerGameObject(character->object());
}

void playerCharactersManager::setNextCharacterToControl()
{
    if (playerList.size() < 2) return;

    // Wraps round at the end: with 3 characters, index 1 leads to 2, and index 2 leads to 0
    // because there is no index 3.
    const int next = playerList.hasIndex(currentCharacterToControlIndex + 1) ? currentCharacterToControlIndex + 1 : 0;
    setAsCurrentCharacterToControlByName(playerList[next]->Name);
}

void playerCharactersManager::inputSetNextCharacterToControl()
{
    // The delay must have fully passed: after a change at 10 s with a delay of 0.5 s, input at
    // 10.5 s is still refused. A refused request doesn't restart the delay, as the time is stored
    // only at the end.
    if (Time::now() <= lastTimeCharacterChange + delayTimeToChangeBetweenCharacters) return;

    const auto controller = currentPlayeraInfoActive ? currentPlayeraInfoActive->playerControllerManager : nullptr;
    if (!controller || controller->playerIsBusy() || controller->isPlayerDriving()) return;

    setNextCharacterToControl();
    lastTimeCharacterChange = Time::now();
}

// Switching

void playerCharactersManager::setAsCurrentCharacterToControlByName(std::string entryName)
{
    // An unknown name would make companions of everyone, and leave nobody to play.
    if (!playerList.findByName(entryName)) return;

    // Saved before the loops, since the second one overwrites currentPlayeraInfoActive and
    // handOverCamera needs the old entry.
    previousCharacterInfoActive = currentPlayeraInfoActive;
    // A pass of its own, so that the old camera's pose is read before any role event can move or
    // disable it.
    for (const auto& player : playerList)
        if (player->Name == entryName) handOverCamera(*player);

    for (const auto& player : playerList) {
        // Every character loses its friends here, the chosen one included, before the new roles
        // are given.
        if (player->mainFriendListManager) player->mainFriendListManager->removeAllFriends();
        if (player->playerInput) player->playerInput->switchPlayerID(1);

        if (player->Name == entryName) {
            currentPlayeraInfoActive = player;
            currentCharacterToControlIndex = playerList.indexOf(player);
            setAsPlayer(*player);
        } else {
            setAsCompanion(*player);
        }
    }

    // Touch play needs a free pointer. A cursor that is already visible keeps its lock state.
    if (usesTouchControls(*currentPlayeraInfoActive) && !Cursor::visible()) {
        menuPause::setCursorVisibleState(true);
        menuPause::setCursorLockState(false);
    }
    // Has to follow the loop: companions listed ahead of the chosen character would otherwise be
    // tied to the previous one.
    assignCompanionsPartner();
}

void playerCharactersManager::handOverCamera(const playerInfo& next) const
{
    // The first choice has no previous character, so the new camera then starts from its own view.
    if (!previousCharacterInfoActive || !next.playerCameraManager) return;

    const auto previousRig = previousCharacterInfoActive->playerCameraManager;
    if (!previousRig || !previousRig->getMainCamera()) return;

    const Ref<Transform> view = previousRig->getMainCamera()->transform();
    next.playerCameraManager->setPreviousCharacterControl(previousCharacterInfoActive->playerControllerGameObject,
                                                          view->position(), view->rotation(),
                                                          previousRig->isFirstPersonActive());
}

void playerCharactersManager::setAsPlayer(playerInfo& player)
{
    // Read before the events, whose listeners could change the input settings.
    const bool touch = usesTouchControls(player);

    if (player.mainSwitchCompanionSystem) player.mainSwitchCompanionSystem->activateEventToSetCharacterAsPlayer();
    player.eventToSetCharacterAsPlayer();
    player.useByAI = false;
    if (touch) setTouchControls(player, true);
}

void playerCharactersManager::setAsCompanion(playerInfo& player)
{
    const bool touch = usesTouchControls(player);

    if (player.mainSwitchCompanionSystem) player.mainSwitchCompanionSystem->activateEventToSetCharacterAsAI();
    player.eventToSetCharacterAsAI();
    player.useByAI = true;
    if (touch) setTouchControls(player, false);
}

void playerCharactersManager::assignCompanionsPartner() const
{
    for (const auto& companion : playerList) {
        if (companion == currentPlayeraInfoActive || !companion->playerControllerGameObject) continue;

        const auto brain = companion->playerControllerGameObject->getComponentInChildren<findObjectivesSystem>();
        if (!brain) continue;

        // An old partner is dropped first, so that the companion doesn't stay tied to the
        // character played before.
        if (brain->partnerFound) brain->removePartner();
        if (companion->followMainPlayerOnSwitchCompanion)
            brain->addPlayerAsPartner(currentPlayeraInfoActive->playerControllerGameObject);
        else
            brain->removeCurrentPartner();
    }
}

void playerCharactersManager::setAsCurrentPlayerActive(std::string entryName)
{
    const auto previous = currentPlayeraInfoActive;
    if (!previous) return;

    // Comes before the choice: naming the current character switches its parent object off here
    // and on again in takePlaceOf.
    putAway(*previous);
    for (const auto& player : playerList)
        if (player->Name == entryName) currentPlayeraInfoActive = player;
    takePlaceOf(*currentPlayeraInfoActive, *previous);
}

}
