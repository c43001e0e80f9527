/*
 * Opens and closes a full-screen menu, and handles dragging and switching its panels. Both
 * directions go through `openOrCloseMenuPanel`, which updates the panel object, then the hub, then
 * the derived menu's hook and the events. A drag hangs the panel on a holder that a coroutine
 * moves to the pointer each frame, until `disableMovePanel` gives the panel back to its old
 * parent. Panel switching finds its entry by button.
 */
#include "ui/menus/ingameMenuPanel.h"

#include "input/touch/touchJoystick.h"
#include "ui/menus/menuPause.h"

namespace Torvane {

void ingameMenuPanel::closeMenuPanelIfOpened()
{
    if (menuPanelOpened) openOrCloseMenuPanel(false);
}

void ingameMenuPanel::openOrCloseMenuPanel(bool state)
{
    // Set before the hub and the hooks run, so a call to `closeMenuPanelIfOpened` from one of them
    // during closing does nothing.
    menuPanelOpened = state;
    menuPanelObject->setActive(state);

    // Without a hub the menu still shows, and its own hook and events still run.
    if (locatePauseManager()) {
        pauseManager->openOrClosePlayerMenu(state, menuPanelObject->transform(), useBlurUIPanel);
        pauseManager->setIngameMenuOpenedState(menuPanelName, state, activateEventsOnOpenState);
        const bool pausePlayerMovement = true, ignoreActionActiveCheck = false;
        pauseManager->enableOrDisablePlayerMenu(state, pausePlayerMovement, ignoreActionActiveCheck);
        pauseManager->checkUpdateReticleActiveState(state);
    }

    if (state)
        openMenuPanelState();
    else
        closeMenuPanelState();
    checkEventsOnStateChange(state);

    // Closing in mid-drag would otherwise leave the panel on the holder and the coroutine running.
    if (!state) disableMovePanel();
    if (setSortOrderOnOpenCloseMenu && mainCanvas)
        mainCanvas->sortingOrder = state ? sortOrderOnMenuOpened : sortOrderOnMenuClosed;
}

void ingameMenuPanel::openOrCloseMenuFromTouch()
{
    openOrCloseMenuPanel(!menuPanelOpened);
    // The flag has already been flipped: a menu that was closed passes true here.
    if (pauseManager) pauseManager->setIngameMenuOpenedState(menuPanelName, menuPanelOpened, true);
}

void ingameMenuPanel::setPauseManager(Ref<menuPause> newPauseManager)
{
    // Stored first, so that an override of `initializeMenuPanel` can already use the hub.
    pauseManager = newPauseManager;
    initializeMenuPanel();
}

bool ingameMenuPanel::locatePauseManager()
{
    // Worked out afresh on each call, so a hub that is set later counts at once.
    pauseManagerLocated = static_cast<bool>(pauseManager);
    return pauseManagerLocated;
}

void ingameMenuPanel::checkEventsOnStateChange(bool state)
{
    if (useEventsOnOpenClostMenu) (state ? eventOnOpenMenu : eventOnCloseMenu)();
}

void ingameMenuPanel::openNextPlayerOpenMenu()
{
    if (locatePauseManager()) pauseManager->openNextPlayerOpenMenu();
}

void ingameMenuPanel::openPreviousPlayerOpenMenu()
{
    if (locatePauseManager()) pauseManager->openPreviousPlayerOpenMenu();
}

void ingameMenuPanel::closePlayerMenuByName(std::string menuName)
{
    if (locatePauseManager()) pauseManager->closePlayerMenuByName(menuName);
}

void ingameMenuPanel::enableMovePanel(Ref<RectTransform> panelToMove)
{
    // One drag at a time: a second start would overwrite `previousParent`, which the first panel
    // needs to get home.
    if (!movePanelsEnabled || movingPanelActive) return;

    // The limits and the kind of pointer must be known before `updatePanelPosition` below reads
    // them.
    screenLimit = Screen::size();
    touchPlatform = touchJoystick::checkTouchPlatform();
    currentPanelToMove = panelToMove;

    // The holder goes to the pointer first, so the panel keeps the point by which it was grabbed.
    updatePanelPosition();
    previousParent = panelToMove->parent();
    panelToMove->setParent(mainPanelToMoveTransform);

    restart(updateCoroutine, followPointer());
    movingPanelActive = true;
}

void ingameMenuPanel::disableMovePanel()
{
    if (!movePanelsEnabled || !movingPanelActive) return;

    stopUpdateCoroutine();
    if (currentPanelToMove) currentPanelToMove->setParent(previousParent);
    currentPanelToMove = nullptr;
    movingPanelActive = false;
}

Routine ingameMenuPanel::followPointer()
{
    while (true) {
        // Waits first, because `enableMovePanel` has already placed the holder for this frame. The
        // loop has no end of its own; `stopUpdateCoroutine` ends it.
        co_await Wait::nextFrame();
        updateSystem();
    }
}

void ingameMenuPanel::updatePanelPosition()
{
    // Each touch in turn, the mouse read as one where there is no touch screen: the last one places the holder.
    const int touches = touchPlatform ? Input::touchCount() : 1;
    // With no finger down the loop body is skipped and the holder stays where it was.
    for (int index = 0; index < touches; index++) {
        currentTouch = touchPlatform ? Input::touch(index) : touchJoystick::convertMouseIntoFinger();
        moveHolderTo(currentTouch.position);
    }
}

void ingameMenuPanel::moveHolderTo(Vec2 pointer)
{
    Vec2 lowest(screenLimitOffset, screenLimitOffset);
    Vec2 highest = screenLimit - lowest;
    if (useScreenLimitOffsets) {
        // The edge margins add to the common one. On a 1920 wide screen with 20 all round, 30 left
        // and 10 right, x runs from 50 to 1890, so a pointer at 1910 puts the holder at 1890.
        lowest += Vec2(leftScreenLimitOffset, downScreenLimitOffset);
        highest -= Vec2(rightScreenLimitOffset, upScreenLimitOffset);
    } else {
        currentScreenLimitOffset = lowest;
    }

    newPosition = Vec2(Math::clamp(pointer.x, lowest.x, highest.x), Math::clamp(pointer.y, lowest.y, highest.y));
    mainPanelToMoveTransform->setPosition(Vec3(newPosition));
}

Shared<ingameMenuPanel::menuPanelInfo> ingameMenuPanel::findPanel(Ref<SceneObject> buttonObject) const
{
    // Null also when switching is turned off, which makes the callers do nothing.
    if (!enableDisablePanelsEnabled || !buttonObject) return nullptr;
    return menuPanelInfoList.find([&](const auto& panel) { return panel->mainPanelButton == buttonObject; });
}

void ingameMenuPanel::toggleMenuPanelActiveState(Ref<SceneObject> buttonObject)
{
    if (const auto panel = findPanel(buttonObject))
        setMenuPanelActiveState(!panel->mainPanel->activeSelf(), buttonObject);
}

void ingameMenuPanel::setMenuPanelActiveState(bool state, Ref<SceneObject> buttonObject)
{
    const auto panel = findPanel(buttonObject);
    if (!panel) return;

    // An entry needs its main panel; only the disabled one may be missing.
    panel->mainPanel->setActive(state);
    if (panel->disabledPanel) panel->disabledPanel->setActive(!state);
}

void ingameMenuPanel::openOrCloseAllMenuPanels(bool state)
{
    // Each entry is looked up again by its button, so one without a button is left as it is.
    for (const auto& panel : menuPanelInfoList) setMenuPanelActiveState(state, panel->mainPanelButton);
}

}
