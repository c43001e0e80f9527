/*
 * Decides who holds the pointer and the camera: the game, a menu, or a pause on top of a menu.
 * Cursor and camera each keep a current and a previous flag in cursorState, which together count
 * up to two holders, so the first release changes only the flags and the second gives control
 * back. Gamepads take a further path: a screen either steers the cursor through
 * mouseCursorControllerManager or moves a UI selection with the real cursor hidden and locked.
 */
#include "camera/rig/playerCamera.h"
#include "character/controller/playerController.h"
#include "core/startup/gameManager.h"
#include "input/actions/inputManager.h"
#include "input/gamepad/mouseCursorController.h"
#include "input/player/playerInputManager.h"
#include "ui/menus/menuPause.h"

namespace Torvane {

namespace {

std::string_view nameOf(CursorLockMode mode)
{
    if (mode == CursorLockMode::None) return "None";
    return mode == CursorLockMode::Locked ? "Locked" : "Confined";
}

}

// From a hidden cursor, the first show leaves previousVisible false and currentVisible true, and a
// second show makes both true. The first hide then only clears previousVisible, and the second one
// really hides the cursor.
void menuPause::showOrHideCursor(bool value)
{
    // A cursor that two windows have asked for outlasts the first one's closing; under touch controls it always stays.
    if (cursorState.currentVisible && (cursorState.previousVisible || useTouchControls)) {
        cursorState.previousVisible = false;
        return;
    }

    // After a menu change the lock is taken only within timeToResetCursorAfterDisable of the last
    // change. With a limit of 0.5 and a last change at 10, a hide at 10.3 locks, while one at 11
    // leaves the lock mode alone, and a later click can take the lock through
    // clickShouldHideCursor.
    if (value)
        setCursorLockState(false);
    else if (!checkLockCursorBetweenMenus || getTimeTime() < lastTimeCursorDisabled + timeToResetCursorAfterDisable)
        setCursorLockState(true);
    checkLockCursorBetweenMenus = false;
    lastTimeCursorDisabled = getTimeTime();

    cursorState.previousVisible = isCursorVisible();
    setCursorVisibleState(value);
    cursorState.currentVisible = isCursorVisible();

    if (showDebugPrint)
        Log::info("show or hide cursor state: {} {} {}", toText(value), toText(isCursorVisible()),
                  nameOf(Cursor::lockMode()));
}

void menuPause::setCursorVisibleState(bool state)
{
    Cursor::setVisible(state);
}

void menuPause::setCursorLockState(bool state)
{
    if (state) Cursor::setLockMode(CursorLockMode::Confined);
    Cursor::setLockMode(state ? CursorLockMode::Locked : CursorLockMode::None);
}

bool menuPause::isCursorVisible()
{
    return Cursor::visible();
}

void menuPause::hideAndLockCursor()
{
    setCursorLockState(true);
    setCursorVisibleState(false);
}

bool menuPause::clickShouldHideCursor() const
{
    if (gamePaused || mouseButtonPressPaused || useTouchControls) return false;
    if (!Input::mouseButtonDown(0) && !Input::mouseButtonDown(1)) return false;
    if (dead || (mainGameManager && mainGameManager->anyCharacterDead())) return false;
    if (ignoreHideCursorOnClickActive || !inGameWindowOpened()) return false;
    if (Cursor::lockMode() != CursorLockMode::None && !isCursorVisible()) return false;

    // With a gamepad and a cursor controller, only the player whose ID matches the controller's
    // joystick reacts to the click.
    return !isUsingGamepad() || !mouseCursorControllerManager ||
           mouseCursorControllerManager->joystickNumber == playerInput->playerID;
}

// True when nothing in the game holds the cursor: no open in-game menu, no point and click, and no
// device in use. A device is tolerated while the character is driving and no player menu is
// active.
bool menuPause::inGameWindowOpened() const
{
    if (usingDevice && (!playerControllerManager->driving || playerMenuActive)) return false;
    if (usingPointAndClick) return false;
    return !ingameMenuInfoList.any([](const auto& menu) { return menu->menuOpened; });
}

void menuPause::changeCameraState(bool state)
{
    if (!playerCameraManager) return;

    // Stopped twice over, by a menu and by a pause on top of it: the first release only counts down.
    if (!cursorState.currentCameraEnabled && !cursorState.previousCameraEnabled) {
        cursorState.previousCameraEnabled = true;
        return;
    }
    // Both flags come from cameraCanBeUsed, read before and after the call, so they record what
    // the camera really did and not what was asked.
    cursorState.previousCameraEnabled = playerCameraManager->cameraCanBeUsed;
    playerCameraManager->pauseOrPlayCamera(state);
    cursorState.currentCameraEnabled = playerCameraManager->cameraCanBeUsed;
}

// Counts in the same two flags as changeCameraState but leaves the camera itself alone; here true
// means that the camera counts as stopped.
void menuPause::changeCursorState(bool state)
{
    if (!playerCameraManager) return;

    if (!cursorState.currentCameraEnabled && !cursorState.previousCameraEnabled) {
        cursorState.previousCameraEnabled = true;
        return;
    }
    cursorState.previousCameraEnabled = state;
    cursorState.currentCameraEnabled = !state;
}

bool menuPause::isUsingGamepad() const
{
    return input && input->usingGamepad;
}

void menuPause::showOrHideMouseCursorController(Ref<playerInputManager> newInput, bool state, bool pausingGame)
{
    if (mouseCursorControllerManager)
        mouseCursorControllerManager->showOrHideMouseController(newInput, state, playerInput->playerID, pausingGame);
}

void menuPause::showOrHideMouseCursorController(bool state)
{
    if (mouseCursorControllerManager) mouseCursorControllerManager->showOrHideMouseController(state, false);
}

void menuPause::showCursorControllerForPause(bool state)
{
    if (isUsingGamepad())
        showOrHideMouseCursorController(playerInput, state, true);
    else if (mouseCursorControllerManager)
        mouseCursorControllerManager->showOrHideMouseController(state, true);
}

void menuPause::setMouseCursorControllerSpeedOnGameValue(float newValue)
{
    if (mouseCursorControllerManager) mouseCursorControllerManager->setMouseCursorControllerSpeedOnGameValue(newValue);
}

void menuPause::setOriginalMouseCursorControllerSpeedOnGameValue()
{
    if (mouseCursorControllerManager) mouseCursorControllerManager->setOriginalMouseCursorControllerSpeedOnGameValue();
}

/// A gamepad works a screen either by moving a selection or by steering the cursor.
void menuPause::prepareGamepadForScreen(const submenuInfo& screen)
{
    // A screen with no selection of its own gets the steered cursor back, but only if an earlier
    // screen had replaced it. One that wants a selection yet names no widget changes nothing.
    if (!screen.setSelectedUIGameObjectOnOpenMenu) {
        if (previousMenuUsingUINavigationActive) {
            const bool state = true, pausingGame = true;
            showOrHideMouseCursorController(playerInput, state, pausingGame);
            setCursorLockState(false);
            setCursorVisibleState(true);
        }
        previousMenuUsingUINavigationActive = false;
    } else if (screen.UIGameObjectToSelectOnOpenMenu) {
        setSelectedUIGameObject(screen.UIGameObjectToSelectOnOpenMenu);
        ignoreSetSelectedGameObjectOnUIByGamepad = true;
        previousMenuUsingUINavigationActive = true;
        hideAndLockCursor();
    }
}

/// Keeps the gamepad's cursor from clearing the selection that the open screen has made.
void menuPause::handSelectionToOpenScreen()
{
    if (!ignoreSetSelectedGameObjectOnUIByGamepad) return;

    if (mouseCursorControllerManager) mouseCursorControllerManager->ignoreSetSelectedGameObjectOnUIByGamepad = true;
    ignoreSetSelectedGameObjectOnUIByGamepad = false;
    hideAndLockCursor();
}

void menuPause::setSelectedUIGameObject(Ref<SceneObject> widget)
{
    // The device is read now, at the request; a switch to or from the gamepad during the wait does
    // not count.
    restart(mainSetSelectedGameObjectOnUICoroutine, selectWidget(isUsingGamepad(), widget));
}

Routine menuPause::selectWidget(bool usingGamepad, Ref<SceneObject> widget)
{
    // The old selection goes at the end of one frame and the new one comes at the end of the next.
    // Clearing happens without a gamepad too.
    co_await Wait::endOfFrame();
    Widgets::select(nullptr);
    co_await Wait::endOfFrame();

    if (!usingGamepad) co_return;
    if (!widget) {
        if (showDebugPrint) Log::info("removing UI element as selected");
        co_return;
    }

    if (showDebugPrint) Log::info("enabling {}", widget->name());
    Widgets::select(widget);
    if (showDebugPrint) Log::info("setting new UI element as selected {}", widget->name());
}

}
