/*
 * Opens and closes the pause menu's screens by name and switches what goes with them: camera,
 * cursor, gamepad selection and the shade behind the menu. The shade and the fades share one image
 * and one stored opacity, so starting either takes over from the other. A fade is started once,
 * then moved on by repeated calls to updateFade(). The scene-changing methods hand this menu to
 * the loader along with the scene's number.
 */
#include "character/controller/playerController.h"
#include "core/startup/gameManager.h"
#include "core/utilities/TVN_Utils.h"
#include "input/rebinding/editControlPosition.h"
#include "ui/menus/menuPause.h"
#include "ui/menus/menuScreens.h"
#include "weapons/firearms/manager/playerWeaponsManager.h"

namespace Torvane {

namespace {

constexpr float pausedShadeOpacity = 0.5f;

}

// A name that is not in the list changes no screen, but the gamepad flag has been reset by then.
// The gamepad is prepared on opening only.
void menuPause::openOrClosePauseMenuByName(std::string menuName, bool state)
{
    ignoreSetSelectedGameObjectOnUIByGamepad = false;

    const auto screen = submeneInfoList.findByName(menuName);
    if (!screen) return;

    menuScreens::show(submeneInfoList, screen, state, subMenuActive);
    if (state && !ignoreSelectUIOnGamepadOnUINavigation && isUsingGamepad()) prepareGamepadForScreen(*screen);
}

// Ignored while openOrClosePauseMenuExternallyPaused is set. death() and getUp() call
// openOrClosePauseMenuByName() directly, so the flag does not hold them back.
void menuPause::openPauseMenuByName(std::string menuName)
{
    if (!openOrClosePauseMenuExternallyPaused) openOrClosePauseMenuByName(menuName, true);
}

void menuPause::closePauseMenuByName(std::string menuName)
{
    if (!openOrClosePauseMenuExternallyPaused) openOrClosePauseMenuByName(menuName, false);
}

void menuPause::disableMenuList()
{
    menuScreens::hideAll(submeneInfoList);
}

// The camera and the control-editing buttons get the inverse of `state`. playerControllerManager
// must be set, while the two other managers may be null.
void menuPause::setPauseScreenWithoutPausingGameState(bool state)
{
    mouseButtonPressPaused = state;
    changeCameraState(!state);
    if (!useTouchControls) showOrHideCursor(state);
    showShade(state);
    if (editControlPositionManager) editControlPositionManager->changeButtonsState(!state);

    playerControllerManager->setGamePausedState(state);
    if (mainWeaponsManager) mainWeaponsManager->setGamePausedState(state);
    showCursorControllerForPause(state);
}

void menuPause::death()
{
    dead = true;
    if (activateDeathMenuWhenPlayeDies) {
        openOrClosePauseMenuByName(mainDeathMenuName, true);
        showOrHideCursor(true);
    }
    changeCameraState(false);

    if (isUsingGamepad()) {
        handSelectionToOpenScreen();
        const bool state = true, pausingGame = false;
        showOrHideMouseCursorController(playerInput, state, pausingGame);
    } else {
        showOrHideMouseCursorController(true);
    }
}

void menuPause::getUp()
{
    dead = false;
    openOrClosePauseMenuByName(mainDeathMenuName, false);
    showOrHideMouseCursorController(false);
    if (!useTouchControls) showOrHideCursor(false);
    changeCameraState(true);
}

void menuPause::restart()
{
    pause();
    const int scene = useCustomSceneIndexOnRestartGame ? customSceneIndexOnRestartGame : getCurrentActiveSceneIndex();
    TVN_Utils::loadScene(scene, *this);
}

void menuPause::confirmGoToHomeMenu()
{
    // Saving comes before the load, while the game to be saved is still the current one.
    if (saveGameAutomaticallyOnReturnToHome) mainGameManager->saveGameWhenReturningHomeMenu();
    TVN_Utils::loadScene(sceneNumberForHomeMenu, *this);
}

void menuPause::confirmExit()
{
    stopEditorOrGame();
}

void menuPause::stopEditorOrGame()
{
    Application::quit();
}

std::string menuPause::getCurrentActiveScene()
{
    return Scenes::activeName();
}

int menuPause::getCurrentActiveSceneIndex()
{
    return Scenes::activeIndex();
}

void menuPause::activateFadePanelBackgroundIn()
{
    startFade(1, 0);
}

void menuPause::activateFadePanelBackgroundOut()
{
    startFade(0, 1);
}

void menuPause::startFade(float from, float to)
{
    setShade(from, true);
    fadeScreenTarget = to;
    fadeScreenDirection = to - from;
    fadeScreenActive = true;
}

void menuPause::updateFade()
{
    // fadeScreenSpeed is the fade's length in seconds: at 2, a frame of 0.02 s gives a step of
    // 0.01, so a fade from 1 goes to 0.99. At zero or less the fade ends in one step, with no
    // division by zero.
    const float step = fadeScreenSpeed > 0 ? getDeltaTime() / fadeScreenSpeed : 1;
    const float opacity = Math::clamp01(alpha.a + step * fadeScreenDirection);
    // The exact comparison works because clamp01 stops at exactly 0 or 1, the targets used here.
    fadeScreenActive = opacity != fadeScreenTarget;
    setShade(opacity, fadeScreenActive);
}

/// The darkening and the blur behind the pause menu. They take over from any fade.
void menuPause::showShade(bool state)
{
    setShade(state ? pausedShadeOpacity : 0, state);
    fadeScreenActive = false;
    if (useBlurUIPanelOnPause) changeBlurUIPanelValue(state, pauseMenuParent, true);
}

void menuPause::setShade(float opacity, bool visible)
{
    // Stored even without an image, so that a fade still advances and ends.
    alpha.a = opacity;
    if (!blackBottomImage) return;

    blackBottomImage->setColor(alpha);
    blackBottomImage->setEnabled(visible);
}

}
