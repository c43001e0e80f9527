/*
 * Turns pause requests into one switch of the whole game, and sets the menu up at the start. Input
 * goes through interceptPauseInput, which may swallow it, then through pauseGame, which leaves a
 * nested screen before it will resume, and ends in pause. There gamePaused flips, and the new
 * value goes in turn to the game manager, screens, camera, cursor, time, character and events.
 * setMenuPausedState enters the same path with a chosen state.
 */
#include "abilities/time/timeBullet.h"
#include "character/controller/playerController.h"
#include "core/startup/gameManager.h"
#include "core/utilities/TVN_Utils.h"
#include "input/actions/inputManager.h"
#include "input/gamepad/mouseCursorController.h"
#include "input/player/playerInputManager.h"
#include "input/rebinding/editControlPosition.h"
#include "ui/menus/menuPause.h"
#include "ui/menus/openMenuSystem.h"
#include "weapons/firearms/manager/playerWeaponsManager.h"

namespace Torvane {

namespace {

constexpr float regularPhysicsStep = 0.02f;

void toggleHelpPanel(KeyCode key, Ref<SceneObject> panel, bool& shown)
{
    if (!panel || !Input::keyDown(key)) return;

    shown = !shown;
    panel->setActive(shown);
}

}

void menuPause::onCreate()
{
    // References already assigned are kept; the scene is searched only for the empty ones.
    if (!mainGameManager) mainGameManager = findInScene<gameManager>();
    if (!input) input = findInScene<inputManager>();
    if (!mouseCursorControllerManager) mouseCursorControllerManager = findInScene<mouseCursorController>();
    if (!blurUIPanelMaterial && blurUIPanelImage) blurUIPanelMaterial = blurUIPanelImage->material();
}

void menuPause::onStart()
{
    reloadStart();
}

void menuPause::reloadStart()
{
    AudioListener::setPaused(false);

    if (mainGameManager && mainGameManager->useTouchControls)
        enableOrDisableTouchControls(true);
    else
        showOrHideCursor(false);
    if (editControlPositionManager) editControlPositionManager->getTouchButtons();
    if (touchPanel) touchPanel->setActive(useTouchControls);

    if (Time::scale() != 1) setTimeScale(1);
    setShade(fadeScreenActive ? 1 : 0, fadeScreenActive);

    if (pauseMenu) pauseMenu->setActive(false);
    disableMenuList();
    // changeCameraState takes two false flags for a camera stopped twice and would only count
    // down, so the first stop of the game needs this to be true.
    cursorState.currentCameraEnabled = true;
    setBlurRadius(0);

    for (int index = 0; index < ingameMenuInfoList.size(); ++index) createIngameMenuPanel(index);
}

void menuPause::onUpdate()
{
    if (fadeScreenActive) updateFade();
    if (clickShouldHideCursor()) showOrHideCursor(false);
    if (inputHelpMenuEnabled) toggleHelpPanel(KeyCode::F1, inputHelpMenuGameObject, inputHelpMenuEnabledState);
    if (mechanicsHelpMenuEnabled)
        toggleHelpPanel(KeyCode::F2, mechanicsHelpMenuGameObject, mechanicsHelpMenuEnabledState);
}

void menuPause::inputPauseGame()
{
    if (!interceptPauseInput()) pauseGame();
}

void menuPause::inputReturnPauseGameFromGamepad()
{
    // This input does nothing unless the game is already paused.
    if (!interceptPauseInput() && gamePaused) pauseGame();
}

/// Tells whether the input was blocked, or spent on closing a menu that something in the world opened.
bool menuPause::interceptPauseInput()
{
    if (pauseGameInputPaused || pauseCalledFromGameManager) return true;
    if (!openMenuSystemAssigned || !currentOpenMenuSystem) return false;

    // The press is used up here, even though the menu may still wait out its closing delay.
    currentOpenMenuSystem->openOrCloseMenu(false);
    return true;
}

void menuPause::pauseGame()
{
    if (!subMenuActive) {
        pause();
        return;
    }

    // From a nested screen the press asks for the main screen instead, and the game stays paused.
    if (!dead) openOrClosePauseMenuByName(mainPauseMenuName, true);
    if (editControlPositionManager) editControlPositionManager->disableEdit();
    if (input && input->editingInput) input->cancelEditingInput();
}

void menuPause::pause()
{
    if (dead || !menuPauseEnabled) return;

    // Read before the menus close, since closing them can clear playerMenuActive. With
    // closeOnlySubMenuIfOpenOnEscape the same press then stops here and does not pause.
    const bool playerMenuWasActive = playerMenuActive;
    closeOpenIngameMenus();
    if (playerMenuWasActive && closeOnlySubMenuIfOpenOnEscape) return;

    gamePaused = !gamePaused;
    mainGameManager->gamePaused = gamePaused;
    if (!pauseCalledFromGameManager) mainGameManager->setCharactersManagerPauseState(gamePaused);
    if (pauseAudioListenerOnGamePaused) AudioListener::setPaused(gamePaused);

    openOrClosePauseMenuByName(mainPauseMenuName, gamePaused);
    changeCameraState(!gamePaused);
    if (!useTouchControls) showOrHideCursor(gamePaused);
    if (input) input->gameCurrentlyPaused = gamePaused;

    applyPauseToTime();
    showShade(gamePaused);
    if (useTouchControls && editControlPositionManager) editControlPositionManager->changeButtonsState(!gamePaused);
    applyPauseToCharacter();
    applyPauseToGamepadCursor();

    // Cleared only on resume: until then the flag makes interceptPauseInput block the player's
    // pause inputs.
    if (!gamePaused) pauseCalledFromGameManager = false;
    checkEventOnPauseResumeGame(gamePaused);
    if (pauseAIWhenPauseMenuOpened) TVN_Utils::pauseOrResumeAIOnScene(gamePaused, pauseCharacterPriority);
}

void menuPause::applyPauseToTime()
{
    // On resume the scale goes to 1 first, so that reActivateTime has the last word on it.
    if (gamePaused) {
        if (timeManager) timeManager->disableTimeBullet();
        setTimeScale(timeScaleOnGamePaused);
    } else {
        setTimeScale(1);
        if (timeManager) timeManager->reActivateTime();
    }
}

void menuPause::applyPauseToCharacter()
{
    playerControllerManager->setGamePausedState(gamePaused);

    // In a world that keeps moving, the character would walk on with its last input.
    if (timeScaleOnGamePaused > 0) {
        playerControllerManager->setCanMoveState(!gamePaused);
        playerControllerManager->resetPlayerControllerInput();
    }
    if (mainWeaponsManager) mainWeaponsManager->setGamePausedState(gamePaused);
}

void menuPause::applyPauseToGamepadCursor()
{
    if (!isUsingGamepad()) {
        showCursorControllerForPause(gamePaused);
        return;
    }

    if (gamePaused) {
        // Goes ahead of showCursorControllerForPause, so the controller already has the flag to
        // keep the selection when it is shown.
        handSelectionToOpenScreen();
    } else {
        // The press that chose "Resume" must not also reach the character.
        playerInput->setPlayerInputEnabledStateWithDelay(false);
        playerInput->setPlayerInputEnabledStateWithDelay(true);
    }
    showCursorControllerForPause(gamePaused);
}

void menuPause::setMenuPausedState(bool state)
{
    const Ref<Transform> owner = transform()->parent();
    if (owner && !owner->object()->activeSelf()) return;

    // pause() flips gamePaused, so it is first set to the opposite: for a state of true it becomes
    // false here and true there.
    gamePaused = !state;
    pauseCalledFromGameManager = true;
    pause();
}

void menuPause::checkEventOnPauseResumeGame(bool state)
{
    if (useEventsOnPauseResume) (state ? eventOnPauseGame : eventOnResumeGame)();
}

bool menuPause::isGamePaused() const
{
    return mainGameManager && mainGameManager->gamePaused;
}

bool menuPause::isLoadGameEnabled() const
{
    return mainGameManager && mainGameManager->loadEnabled;
}

void menuPause::setCurrentOpenMenuSystem(Ref<openMenuSystem> newOpenMenuSystem)
{
    currentOpenMenuSystem = newOpenMenuSystem;
    openMenuSystemAssigned = static_cast<bool>(newOpenMenuSystem);
}

void menuPause::setGameVolume(float volume)
{
    AudioListener::setVolume(volume);
}

void menuPause::setTimeScale(float newValue)
{
    Time::setScale(newValue);
    // The physics step shrinks with the scale: at 0.5 it is 0.02 * 0.5 = 0.01, which keeps the
    // number of steps per real second the same. At 0 the last step stays, since a step of zero
    // could not advance the world.
    if (newValue != 0 && !ignoreChangeFixedDeltaTime) Time::setPhysicsStep(regularPhysicsStep * newValue);
    regularTimeScaleActive = newValue == 1;
}

float menuPause::getDeltaTime() const
{
    // After setTimeScale with anything but 1, a full stop included, menu timing runs on the
    // unscaled clock and so goes on through a pause.
    return regularTimeScaleActive ? Time::delta() : Time::unscaledDelta();
}

float menuPause::getTimeTime() const
{
    return regularTimeScaleActive ? Time::now() : Time::realNow();
}

void menuPause::saveGameInfoFromEditor(std::string saveName)
{
    if (mainGameManager) mainGameManager->saveGameInfoFromEditor(saveName);
}

}
