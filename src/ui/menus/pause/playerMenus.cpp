/*
 * Opens, closes and cycles the player's in-game menus. Two lists work together: playerMenuInfoList
 * holds what the player can choose, found by index or name, and ingameMenuInfoList holds the open
 * state, panel and effects, matched by name. Choosing a menu fires its event and its panel, which
 * serve for both opening and closing. setIngameMenuOpenedState is where the result is recorded,
 * the panel faded and currentPlayerMenuInfoIndex moved along. enableOrDisablePlayerMenu hands the
 * cursor, camera, character and HUD to the menu or back to the game.
 */
#include "camera/rig/playerCamera.h"
#include "character/controller/playerController.h"
#include "core/utilities/TVN_Utils.h"
#include "input/player/playerInputManager.h"
#include "ui/menus/ingameMenuPanel.h"
#include "ui/menus/menuPause.h"
#include "ui/menus/menuTime.h"
#include "weapons/firearms/manager/playerWeaponsManager.h"

namespace Torvane {

namespace {

/// Ends the search for the next menu when none can be used.
constexpr int maxCycleSteps = 100;

}

void menuPause::openOrClosePlayerMenu(bool state, Ref<Transform> blurUIParent, bool useBlurUIPanel)
{
    // Pausing, cycling and opening by name all read this flag to learn whether a player menu is
    // open.
    playerMenuActive = state;
    playerControllerManager->setPlayerMenuActiveState(state);
    playerControllerManager->setLastTimeMoved();
    if (mainWeaponsManager) mainWeaponsManager->setLastTimeMoved();
    if (useBlurUIPanelOnPlayerMenu) changeBlurUIPanelValue(playerMenuActive, blurUIParent, useBlurUIPanel);
}

void menuPause::setIngameMenuOpenedState(std::string ingameMenuName, bool state, bool activateEvents)
{
    for (const auto& menu : ingameMenuInfoList)
        if (menu->Name == ingameMenuName) applyIngameMenuState(menu, state, activateEvents);

    const int index = playerMenuInfoList.indexOfName(ingameMenuName);
    // The next cycle or toggle starts from the menu that last changed, even if something else
    // opened it. A name missing from the player list leaves the index as it was.
    if (index >= 0) currentPlayerMenuInfoIndex = index;
}

void menuPause::applyIngameMenuState(Shared<ingameMenuInfo> menu, bool state, bool activateEvents)
{
    menu->menuOpened = state;
    if (activateEvents && menu->useEventOnOpenClose) {
        (state ? menu->eventOnOpen : menu->eventOnClose)();
        // The shared event depends on the menu's own settings too: a menu without
        // useEventOnOpenClose does not raise it.
        checkEventOnOpenCloseInGameMenu(state);
    }
    fadeInGameMenuPanel(menu, !state);

    // Closing goes to a scale of 1, not to the one in force before the menu opened.
    if (menu->setCustomTimeScale) setTimeScale(state ? menu->customTimeScale : 1);
    if (menu->pauseAIWhenOpenMenu) TVN_Utils::pauseOrResumeAIOnScene(state, menu->pauseCharacterPriority);
    if (!menu->setNewMouseCursorControllerSpeed) return;

    if (state)
        setMouseCursorControllerSpeedOnGameValue(menu->newMouseCursroControllerSpeed);
    else
        setOriginalMouseCursorControllerSpeedOnGameValue();
}

void menuPause::enableOrDisablePlayerMenu(bool state, bool pausePlayerMovement, bool ignoreActionActiveCheck)
{
    // Goes before showOrHideCursor, which uses this flag to decide on the lock and then clears it.
    checkLockCursorBetweenMenus = true;
    showOrHideCursor(state);
    checkTouchControlsWithoutDisableThem(!state);
    changeCameraState(!state);

    // While driving, the movement state is left untouched, so closing the menu does not free a
    // character that is still at the wheel.
    if (pausePlayerMovement && !playerControllerManager->driving) holdCharacterForMenu(state, ignoreActionActiveCheck);
    usingSubMenuState(state);

    if (!ignoreChangeHUDElements) {
        enableOrDisableDynamicElementsOnScreen(!state);
        playerInput->enableOrDisableScreenActionParent(!state);
    }
    checkEnableOrDisableTouchZoneList(!state);

    if (isUsingGamepad())
        showOrHideMouseCursorController(playerInput, state, false);
    else
        showOrHideMouseCursorController(state);
    playerInput->usingPlayerMenu = state;
}

/// A scripted action is left to finish; the controller then stops or frees the character itself.
void menuPause::holdCharacterForMenu(bool state, bool ignoreActionActiveCheck)
{
    playerController& character = *playerControllerManager;
    // Opening in the middle of an action defers the stop, and closing while the character cannot
    // move defers the release. Closing when it can still move, because the action outlasted the
    // menu, defers nothing: both flags go false, which withdraws the pending stop.
    const bool waitForAction = character.actionActive && !ignoreActionActiveCheck && (state || !character.canMove);

    character.disableChangeScriptStateAfterFinishActionState = waitForAction && state;
    character.enableChangeScriptStateAfterFinishActionState = waitForAction && !state;
    if (waitForAction) return;

    character.setCanMoveState(!state);
    // Input is cleared with the change, so values held from before the menu do not carry on.
    character.resetPlayerControllerInput();
    character.resetOtherInputFields();
}

void menuPause::checkEventOnOpenCloseInGameMenu(bool state)
{
    if (useEventOnOpenCloseIngameMenu) (state ? eventOnOpenIngameMenu : eventOnCloseIngameMenu)();
}

void menuPause::checkCloseIngameMenusIfOpened()
{
    if (playerMenuActive) closeOpenIngameMenus();
}

void menuPause::closeOpenIngameMenus()
{
    for (const auto& menu : ingameMenuInfoList) {
        if (!menu->menuOpened) continue;

        // Closing is left to the event and the panel; menuOpened is not cleared here.
        menu->closeMenuEvent();
        if (menu->mainIngameMenuPanelAssigned) menu->mainIngameMenuPanel->openOrCloseMenuFromTouch();
    }
}

void menuPause::inputOpenOrClosePlayerMenu()
{
    if (!changeBetweenIngameMenuPaused && defaultPlayerMenuInputEnabled) openOrClosePlayerMenu();
}

void menuPause::inputOpenNextPlayerOpenMenu()
{
    if (changeBetweenMenusInputEnabled) openNextPlayerOpenMenu();
}

void menuPause::inputOpenPreviousPlayerOpenMenu()
{
    if (changeBetweenMenusInputEnabled) openPreviousPlayerOpenMenu();
}

void menuPause::openOrClosePlayerMenu()
{
    if (!playerMenuActive) {
        // Only opening is refused at a device; a menu already open can still be closed.
        if (playerControllerManager->usingDevice) return;

        const int index = useDefaultPlayerMenuNameToOpen
                              ? findUsablePlayerMenu(defaultPlayerMenuNameToOpen)
                              : playerMenuInfoList.findIndex([](const auto& menu) { return menu->menuCanBeUsed; });
        if (index >= 0) currentPlayerMenuInfoIndex = index;
    }
    // With a menu open, the index still points at it, so the same event closes it.
    activatePlayerMenuInfoEvent(currentPlayerMenuInfoIndex);
}

void menuPause::openNextPlayerOpenMenu()
{
    cyclePlayerMenus(1);
}

void menuPause::openPreviousPlayerOpenMenu()
{
    cyclePlayerMenus(-1);
}

void menuPause::cyclePlayerMenus(int step)
{
    if (changeBetweenIngameMenuPaused || !playerMenuActive || playerControllerManager->driving) return;
    const auto forbidsCycling = [](const auto& menu) {
        return menu->menuOpened && !menu->canUsePreviousNextMenuButtons;
    };
    if (ingameMenuInfoList.any(forbidsCycling)) return;

    // Closes the open menu; the loop then opens the next usable one.
    activatePlayerMenuInfoEvent(currentPlayerMenuInfoIndex);

    const int count = playerMenuInfoList.size();
    for (int tries = 0; tries < maxCycleSteps && count > 0; ++tries) {
        // Adding count keeps the index from going negative: with 4 menus, a step of -1 from 0
        // gives (0 - 1 + 4) % 4 = 3. If the starting menu is the only usable one, the walk can
        // come round and open it again.
        currentPlayerMenuInfoIndex = (currentPlayerMenuInfoIndex + step + count) % count;
        if (!playerMenuInfoList[currentPlayerMenuInfoIndex]->menuCanBeUsed) continue;

        activatePlayerMenuInfoEvent(currentPlayerMenuInfoIndex);
        return;
    }
}

void menuPause::openPlayerOpenMenuByName(std::string menuName)
{
    if (openOrClosePlayerOpenMenuByNamePaused) return;
    if (showDebugPrint) Log::info("selecting menu {}", menuName);

    if (playerMenuActive && playerMenuInfoList.hasIndex(currentPlayerMenuInfoIndex)) {
        // A request for the open menu closes it and ends there, so the same call serves as a
        // toggle. For another name, the open menu closes first and the loop opens the named one.
        activatePlayerMenuInfoEvent(currentPlayerMenuInfoIndex);
        if (playerMenuInfoList[currentPlayerMenuInfoIndex]->Name == menuName) return;
    }

    for (int index = 0; index < playerMenuInfoList.size(); ++index) {
        if (playerMenuInfoList[index]->Name != menuName || !playerMenuInfoList[index]->menuCanBeUsed) continue;

        // Set before the event, so that code run by the event finds the index on the menu being
        // opened.
        currentPlayerMenuInfoIndex = index;
        activatePlayerMenuInfoEvent(index);
    }
}

void menuPause::closePlayerMenuByName(std::string menuName)
{
    if (openOrClosePlayerOpenMenuByNamePaused) return;

    const int index = findUsablePlayerMenu(menuName);
    // The event is the same one that opens the menu, so the caller must know that the menu is
    // open.
    if (index >= 0) activatePlayerMenuInfoEvent(index);
}

int menuPause::findUsablePlayerMenu(std::string_view menuName) const
{
    return playerMenuInfoList.findIndex(
        [&](const auto& menu) { return menu->menuCanBeUsed && menu->Name == menuName; });
}

void menuPause::activatePlayerMenuInfoEvent(int menuInfoIndex)
{
    if (!playerMenuInfoList.hasIndex(menuInfoIndex)) {
        Log::warning("WARNING: there is no player menu with the index {}", menuInfoIndex);
        return;
    }

    const auto menu = playerMenuInfoList[menuInfoIndex];
    menu->currentMenuEvent();
    if (menu->mainIngameMenuPanelAssigned) menu->mainIngameMenuPanel->openOrCloseMenuFromTouch();
}

void menuPause::setMenuCanBeUsedState(std::string menuNameToSearch, bool state)
{
    if (const auto menu = playerMenuInfoList.findByName(menuNameToSearch)) menu->menuCanBeUsed = state;
}

void menuPause::enableOrDisableCanUsePreviousNextMenuButtonsState(bool state, std::string menuName)
{
    if (const auto menu = ingameMenuInfoList.findByName(menuName)) menu->canUsePreviousNextMenuButtons = state;
}

void menuPause::enableCanUsePreviousNextMenuButtonsState(bool, std::string menuName)
{
    enableOrDisableCanUsePreviousNextMenuButtonsState(true, menuName);
}

void menuPause::disableCanUsePreviousNextMenuButtonsState(bool, std::string menuName)
{
    enableOrDisableCanUsePreviousNextMenuButtonsState(false, menuName);
}

void menuPause::createIngameMenuPanel(int menuInfoIndex)
{
    if (!ingameMenuInfoList.hasIndex(menuInfoIndex)) {
        Log::warning("WARNING: there is no in-game menu with the index {}", menuInfoIndex);
        return;
    }
    const auto menu = ingameMenuInfoList[menuInfoIndex];
    // Skipped when a panel is already in place or there is no prefab to make one from, so a later
    // call does not double an existing panel.
    if (menu->mainIngameMenuPanelAssigned || !menu->menuPanelPrefab || menu->menuPanelGameObject) return;

    const Ref<SceneObject> created = instantiate(menu->menuPanelPrefab, Vec3::zero, Quat::identity);
    created->setActive(true);

    if (const auto panel = created->getComponent<ingameMenuPanel>()) {
        menu->mainIngameMenuPanel = panel;
        menu->mainIngameMenuPanelAssigned = true;
        panel->setPauseManager(this);
        // Links the same panel to the player menu, which activatePlayerMenuInfoEvent needs in
        // order to work it.
        setIngameMenuPanelOnPlayerMenuInfoList(panel);
    }

    menu->menuCanvasGroup = created->getComponentInChildren<CanvasGroup>();
    if (!menu->menuCanvasGroup) return;

    menu->menuPanelGameObject = menu->menuCanvasGroup->object();
    // Only the object with the canvas group is switched off; if that is a child, the created root
    // and its panel component stay active.
    menu->menuPanelGameObject->setActive(false);
}

void menuPause::checkcreateIngameMenuPanel(std::string menuName)
{
    const int index = ingameMenuInfoList.indexOfName(menuName);
    if (index >= 0) createIngameMenuPanel(index);
}

Ref<ingameMenuPanel> menuPause::getIngameMenuPanelByName(std::string menueName) const
{
    // A menu found by name but not yet linked to a panel counts as not found.
    const auto menu = ingameMenuInfoList.find(
        [&](const auto& entry) { return entry->Name == menueName && entry->mainIngameMenuPanelAssigned; });
    return menu ? menu->mainIngameMenuPanel : nullptr;
}

void menuPause::setIngameMenuPanelOnPlayerMenuInfoList(Ref<ingameMenuPanel> panel)
{
    // The panel's own menuPanelName must equal the player menu's Name; without a match no link is
    // made.
    const auto menu = playerMenuInfoList.findByName(panel->menuPanelName);
    if (!menu) return;

    menu->mainIngameMenuPanel = panel;
    menu->mainIngameMenuPanelAssigned = true;
}

void menuPause::fadeInGameMenuPanel(Shared<ingameMenuInfo> menu, bool fadingPanel)
{
    // The routine belongs to the menu: a new fade replaces an older one of the same menu, while
    // other menus go on fading undisturbed.
    if (useCanvasGroup && menu->useMenuCanvasGroup && menu->menuCanvasGroup)
        restart(menu->canvasGroupCoroutine, fadeMenuPanel(menu, fadingPanel));
}

Routine menuPause::fadeMenuPanel(Shared<ingameMenuInfo> menu, bool fadingPanel)
{
    const Ref<CanvasGroup> group = menu->menuCanvasGroup;
    const Ref<SceneObject> panel = menu->menuPanelGameObject ? menu->menuPanelGameObject : group->object();
    const float target = fadingPanel ? 0 : 1;
    const float speed = fadingPanel ? fadeOnPanelSpeed : fadeOffPanelSpeed;

    // The menu's owner has hidden it already, but it must be seen to fade.
    if (fadingPanel && group->alpha() > 0) panel->setActive(true);
    // At full alpha the loop below would end at once, so a fade-in starts again from 0. A panel
    // caught halfway, at 0.4 say, goes on from 0.4.
    if (!fadingPanel && group->alpha() == 1) group->setAlpha(0);

    while (group->alpha() != target) {
        group->setAlpha(menuTime::approach(group->alpha(), target, speed));
        co_await Wait::nextFrame();
    }
    if (fadingPanel) panel->setActive(false);
}

void menuPause::usingSubMenuState(bool state)
{
    usingSubMenu = state;
    playerControllerManager->setUsingSubMenuState(state);
}

void menuPause::setHeadBobPausedState(bool state)
{
    playerControllerManager->setHeadBobPausedState(state);
}

void menuPause::setAnimatorUnscaledTimeState(bool state)
{
    playerControllerManager->setAnimatorUnscaledTimeState(state);
}

int menuPause::getCurrentIdleID() const
{
    return playerControllerManager->getCurrentIdleID();
}

void menuPause::setCurrentIdleIDValue(int animatorIdle)
{
    playerControllerManager->setCurrentIdleIDValue(animatorIdle);
}

void menuPause::updateIdleIDOnAnimator()
{
    playerControllerManager->updateIdleIDOnAnimator();
}

void menuPause::setUsingDeviceState(bool state)
{
    playerControllerManager->setUsingDeviceState(state);
}

void menuPause::checkUpdateReticleActiveState(bool state)
{
    if (playerCameraManager) playerCameraManager->checkUpdateReticleActiveState(state);
}

Ref<SceneObject> menuPause::getPlayerControllerGameObject() const
{
    return playerControllerManager->object();
}

Ref<Transform> menuPause::getMainCameraTransform() const
{
    // playerCameraManager must be assigned before this is called; there is no fallback.
    return playerCameraManager->getMainCamera()->transform();
}

}
