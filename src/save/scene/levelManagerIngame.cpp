/*
 * Takes the player to another level by saving a checkpoint that names the destination and then
 * starting the load. The player is settled first, a driver standing in for a vehicle, and the save
 * system is taken from that player's components. If any of these is lacking, the call ends before
 * anything is saved.
 */
#include "save/scene/levelManagerIngame.h"

#include "character/controller/playerController.h"
#include "character/playerComponentsManager.h"
#include "core/utilities/TVN_Utils.h"
#include "damage/applying/applyDamage.h"
#include "save/slots/saveGameSystem.h"

namespace Torvane {

void levelManagerIngame::setCurrentPlayerAndActivateChangeOfLevel(Ref<SceneObject> newPlayer)
{
    setCurrentPlayer(newPlayer);
    activateChangeOfLevel();
}

void levelManagerIngame::activateChangeOfLevel()
{
    // The manual choice replaces a player handed in through setCurrentPlayer, even when it is
    // empty; the search below then fills the gap if allowed.
    if (setPlayerManually) currentPlayer = playerToConfigure;
    if (!currentPlayer && searchPlayerByTagIfNotAssigned) currentPlayer = TVN_Utils::findMainPlayerOnScene();
    if (!currentPlayer) return;

    // A vehicle takes its driver along, and an empty one goes nowhere.
    if (applyDamage::isVehicle(currentPlayer)) {
        const Ref<SceneObject> driver = applyDamage::getVehicleDriver(currentPlayer);
        const auto driverComponents = driver ? driver->getComponent<playerComponentsManager>() : nullptr;
        const auto controller = driverComponents ? driverComponents->getPlayerController() : nullptr;
        if (!controller || !controller->isPlayerDriving()) return;
        // From here on the driver is the player, so the components and the save system below are
        // the driver's, not the vehicle's.
        currentPlayer = driver;
    }

    const auto components = currentPlayer->getComponent<playerComponentsManager>();
    if (!components) return;
    currentSaveGameSystem = components->getSaveGameSystem();
    if (!currentSaveGameSystem) {
        Log::warning("WARNING: the player {} has no save system, so the level cannot be changed",
                     currentPlayer->name());
        return;
    }

    // The destination is handed over here, since activateAutoLoad takes no arguments; the save
    // therefore has to come before the load.
    currentSaveGameSystem->saveGameCheckpoint(spawPlayerPositionTransform, levelManagerIDToLoad, sceneNumberToLoad,
                                              true, true, autoSaveGameOnSceneChangeEnabled);
    if (!changeSceneEnabled) return;

    if (changeLevelWithDelay)
        startRoutine(loadAfterDelay());
    else
        currentSaveGameSystem->activateAutoLoad();
}

Routine levelManagerIngame::loadAfterDelay()
{
    // A negative delay counts as none.
    co_await Wait::seconds(std::max(delayToChangeLevel, 0.0f));
    // Tested again because the save system may have gone during the wait.
    if (currentSaveGameSystem) currentSaveGameSystem->activateAutoLoad();
}

void levelManagerIngame::openNextSceneOnEditor()
{
    const std::string path = sceneFolderPath + "/" + sceneToChangeName + ".yaml";
    if (!Files::exists(path))
        Log::warning(
            "WARNING: Scene called {} is not located in the path {}.\n Make sure to configure the path or place "
            "the scene file in the current path configured",
            sceneToChangeName, sceneFolderPath);
}

}
