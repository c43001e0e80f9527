/*
 * Runs the scene-wide side of a game session: frame rate, play time, save folder and the choice of
 * slot to load. Creation settles the platform and path settings first and then starts the load,
 * while each frame adds play time and checks the frame limit. Work on the players themselves is
 * passed to charactersManager; without one, those calls do nothing, or return null or false.
 */
#include "core/startup/gameManager.h"

#include "core/startup/handOverKeys.h"
#include "core/startup/playerCharactersManager.h"

namespace Torvane {

void gameManager::onCreate()
{
    if (limitFps) Application::setVerticalSyncCount(0);
    Application::setTargetFrameRate(limitFps ? targetFps : -1);

    touchPlatform = Application::isPhone();
    // Has to come before the load below, which builds its folder from this flag.
    if (touchPlatform) useRelativePath = false;

    checkGameInfoToLoad();
}

void gameManager::onUpdate()
{
    playTime += Time::unscaledDelta();

    // FPSLimitAdjusted ends the comparison after one pass, unless the limit is to be watched, in
    // which case it runs every frame.
    if (limitFps && (updateLimitFpsIfChangeDetected || !FPSLimitAdjusted)) {
        if (Application::targetFrameRate() != targetFps) Application::setTargetFrameRate(targetFps);
        if (!updateLimitFpsIfChangeDetected) FPSLimitAdjusted = true;
    }
}

std::string gameManager::getDataPath() const
{
    // With the folder name "Save" the relative form is "Save/"; otherwise the data folder and a
    // slash come in front.
    const std::string folder = (useRelativePath ? "" : Files::dataFolder() + "/") + saveGameFolderName + "/";
    Files::createFolder(folder);
    return folder;
}

// Runs during creation, while the slot number left by the last scene can still be read; onStart
// may clear it. A negative number means no slot, and the players' components are initialised
// instead.
void gameManager::checkGameInfoToLoad()
{
    // The slot of a hand-over that another scene was to take is not this scene's to load.
    lastSaveNumber = handOverIsForAnotherScene() ? saveNumberToLoad
                                                 : Preferences::getInt(handOverKeys::saveNumber, saveNumberToLoad);

    // A save that a kill cut short is finished, or one found damaged undone, before any of its files is read.
    FileTransaction::finishInterrupted(getDataPath());
    if (loadEnabled && lastSaveNumber >= 0) {
        currentSaveDataPath = getDataPath();
        if (charactersManager)
            charactersManager->checkGameInfoToLoad(lastSaveNumber, currentSaveDataPath, getFileSuffix());
    } else if (charactersManager) {
        charactersManager->checkComponentsToInitialize();
    }
}

void gameManager::saveGameInfoFromEditor(std::string infoTypeName)
{
    if (loadEnabled && saveNumberToLoad >= 0 && charactersManager)
        charactersManager->saveGameInfoFromEditor(saveNumberToLoad, std::move(infoTypeName), getFileSuffix());
}

void gameManager::saveGameWhenReturningHomeMenu()
{
    if (loadEnabled && charactersManager) charactersManager->saveGameWhenReturningHomeMenu();
}

void gameManager::deletePlayerPrefByName(std::string_view key)
{
    Preferences::remove(key);
}

void gameManager::deletePlayerPrefs()
{
    Preferences::removeAll();
    Log::info("Player Prefs Deleted");
}

void gameManager::setCharactersManagerPauseState(bool state)
{
    if (charactersManager) charactersManager->setCharactersManagerPauseState(state);
}

Ref<playerController> gameManager::getMainPlayerController() const
{
    return charactersManager ? charactersManager->getMainPlayerController() : nullptr;
}

bool gameManager::anyCharacterDead() const
{
    return charactersManager && charactersManager->anyCharacterDead();
}

}
