/*
 * Switches a player's touch panels and action screens by name. Touch panels are grouped in
 * schemes, and enabling one sets every listed panel at once. Action screens come from the canvas,
 * which is looked up or created on first need, and each has a keyboard and a gamepad variant. Both
 * sides remember the current and previous choice, and which main game entry to return to. Most
 * screen requests go through canUseActionPanel, so they do nothing while touch controls are in
 * use.
 */
#include "input/touch/playerInputPanelSystem.h"

#include "core/utilities/TVN_Utils.h"
#include "input/player/playerInputManager.h"
#include "input/showing.h"
#include "input/touch/inputPanelUISystem.h"
#include "ui/menus/menuPause.h"

namespace Torvane {
namespace {

Ref<SceneObject> variantOf(const screenActionInfo& screen, bool gamepad)
{
    return gamepad ? screen.screenActionsGamepadGameObject : screen.mainScreenActionGameObject;
}

Ref<SceneObject> secondaryPanelOf(const screenActionInfo& screen, bool gamepad)
{
    return gamepad ? screen.secondaryActionPanelGamepadGameObject : screen.secondaryActionPanelGameObject;
}

void toggle(Ref<SceneObject> object)
{
    if (object) object->setActive(!object->activeSelf());
}

}

// Touch panels

void playerInputPanelSystem::enableOrDisableTouchPanelByName(std::string_view panelName, bool state)
{
    // The search does not stop at the first match, so all panels that share the name are switched.
    for (const auto& panel : touchPanelsInfoList)
        if (panel->Name == panelName) showIfPresent(panel->touchPanel, state);
}

void playerInputPanelSystem::enableTouchPanelSchemeByName(std::string_view panelName)
{
    bool mainSchemeEnabled = false;
    for (const auto& scheme : touchPanelsSchemesInfoList) {
        // Updated for every scheme, so an unknown name clears all these flags while the panels
        // stay as they were.
        scheme->currentTouchPanelScheme = scheme->Name == panelName;
        if (!scheme->currentTouchPanelScheme) continue;

        // What was current becomes previous, even if the same scheme is enabled again.
        previousTouchPanelsSchemesInfo = std::exchange(currentTouchPanelsSchemesInfo, scheme);
        for (const auto& panel : touchPanelsInfoList)
            showIfPresent(panel->touchPanel, scheme->enabledPanels.contains(panel->touchPanel));
        mainSchemeEnabled |= scheme->isMainGameTouchPanel;
    }

    // The main flags change only when a main scheme was enabled. If main scheme A is followed by a
    // menu scheme that is not main, A keeps its flag and enableCurrentMainTouchPanelScheme returns
    // to it.
    if (!mainSchemeEnabled) return;
    for (const auto& scheme : touchPanelsSchemesInfoList)
        if (scheme->isMainGameTouchPanel) scheme->mainGameTouchPanelActive = scheme->currentTouchPanelScheme;
}

void playerInputPanelSystem::enablePreviousTouchPanelScheme()
{
    // Enabling swaps the two: after A then B, the first call brings back A and the second B.
    if (previousTouchPanelsSchemesInfo) enableTouchPanelSchemeByName(previousTouchPanelsSchemesInfo->Name);
}

void playerInputPanelSystem::enableCurrentMainTouchPanelScheme()
{
    const auto scheme = touchPanelsSchemesInfoList.find(
        [](const auto& entry) { return entry->isMainGameTouchPanel && entry->mainGameTouchPanelActive; });
    if (scheme) enableTouchPanelSchemeByName(scheme->Name);
}

// Action screens

bool playerInputPanelSystem::canUseActionPanel() const
{
    return screenActionPanelsEnabled && screenActionPanelsActive && !playerInput->isUsingTouchControls();
}

Shared<screenActionInfo> playerInputPanelSystem::findScreen(std::string_view name)
{
    // The list is empty until the canvas has been found, so this must come before the search.
    checkInputPanelUISystem();
    return screenActionInfoList.find([&](const auto& screen) { return screen->screenActionName == name; });
}

Shared<screenActionInfo> playerInputPanelSystem::findMainGameScreen()
{
    if (!screenActionPanelsEnabled) return nullptr;

    checkInputPanelUISystem();
    return screenActionInfoList.find([](const auto& screen) {
        return screen->isMainGameScreenActionPanel && screen->mainGameScreenActionPanelActive;
    });
}

/// Makes the named screen the current one, if screens are allowed now.
Shared<screenActionInfo> playerInputPanelSystem::requestScreen(std::string_view name)
{
    // The screen becomes current even when the caller goes on to hide it, which moves the old one
    // to previous.
    const Shared<screenActionInfo> screen = canUseActionPanel() ? findScreen(name) : nullptr;
    if (screen) select(screen);
    return screen;
}

void playerInputPanelSystem::select(const Shared<screenActionInfo>& screen)
{
    previousScreenActionInfo = std::exchange(currentScreenActionInfo, screen);
}

// The variant for the other device is hidden whatever the state, so a change of device cannot
// leave both showing.
void playerInputPanelSystem::showScreen(const screenActionInfo& screen, bool state)
{
    const bool gamepad = playerInput->isUsingGamepad();
    showIfPresent(screen.screenActionsGameObject, state);
    showIfPresent(variantOf(screen, gamepad), state);
    showIfPresent(variantOf(screen, !gamepad), false);
}

void playerInputPanelSystem::toggleScreen(const screenActionInfo& screen)
{
    const bool gamepad = playerInput->isUsingGamepad();
    toggle(screen.screenActionsGameObject);
    toggle(variantOf(screen, gamepad));
    showIfPresent(variantOf(screen, !gamepad), false);
}

void playerInputPanelSystem::enableActionScreen(std::string_view actionScreenName)
{
    // Other screens are left as they are; enableSingleActionScreen is the one that hides them.
    if (const auto screen = requestScreen(actionScreenName)) showScreen(*screen, true);
}

void playerInputPanelSystem::enableOrDisableActionScreen(std::string_view actionScreenName)
{
    if (const auto screen = requestScreen(actionScreenName)) toggleScreen(*screen);
}

void playerInputPanelSystem::enableOrDisableActionScreen(std::string_view actionScreenName, bool state)
{
    const auto screen = requestScreen(actionScreenName);
    if (!screen) return;

    showScreen(*screen, state);
    if (state) {
        if (screenActionPanelsActive) showIfPresent(screenActionParent, true);
        // A screen opened this way takes the place of the main game screen, which is hidden but
        // keeps its flag. Closing the screen uses that flag to bring the main one back.
        checkDisableMainGameScreenActionPanel();
    } else {
        checkEnableMainGameScreenActionPanel();
    }
}

void playerInputPanelSystem::enableOrDisableActionScreenTemporally(std::string_view actionScreenName)
{
    if (!canUseActionPanel()) return;
    // Uses findScreen rather than requestScreen, so the current and previous screens are not
    // changed.
    if (const auto screen = findScreen(actionScreenName)) toggleScreen(*screen);
}

void playerInputPanelSystem::disableActionScreen(std::string_view actionScreenName)
{
    const auto screen = requestScreen(actionScreenName);
    if (!screen) return;

    showScreen(*screen, false);
    // Without its flag, checkEnableMainGameScreenActionPanel no longer brings this screen back.
    if (screen->isMainGameScreenActionPanel) screen->mainGameScreenActionPanelActive = false;
}

void playerInputPanelSystem::enableSingleActionScreen(std::string_view actionScreenName)
{
    if (!canUseActionPanel()) return;

    checkInputPanelUISystem();
    for (const auto& screen : screenActionInfoList) {
        const bool wanted = screen->screenActionName == actionScreenName;
        // Every screen is visited so that the rest are hidden. An unknown name therefore hides
        // them all, and the current screen stays recorded.
        showScreen(*screen, wanted);
        if (!wanted) continue;

        select(screen);
        if (screen->isMainGameScreenActionPanel) screen->mainGameScreenActionPanelActive = true;
    }
}

void playerInputPanelSystem::enablePreviousActionScreen()
{
    if (!canUseActionPanel()) return;

    if (previousScreenActionInfo && currentScreenActionInfo) {
        // Going back swaps the two, so a second call returns to where it began. If both are the
        // same screen, nothing changes.
        if (previousScreenActionInfo != currentScreenActionInfo)
            enableSingleActionScreen(previousScreenActionInfo->screenActionName);
        return;
    }
    if (currentScreenActionInfo) disableActionScreen(currentScreenActionInfo->screenActionName);
    // disableActionScreen has just made the hidden screen both previous and current, so the two
    // are cleared after it.
    previousScreenActionInfo = nullptr;
    currentScreenActionInfo = nullptr;
}

void playerInputPanelSystem::checkEnableMainGameScreenActionPanel()
{
    if (const auto screen = findMainGameScreen()) enableSingleActionScreen(screen->screenActionName);
}

void playerInputPanelSystem::checkDisableMainGameScreenActionPanel()
{
    if (const auto screen = findMainGameScreen()) showScreen(*screen, false);
}

void playerInputPanelSystem::enableOrDisableSecondaryActionPanel(std::string_view actionScreenName, bool state)
{
    // There is no canUseActionPanel check here, so a secondary panel can also be switched while
    // touch controls are in use. The current screen is not changed.
    const auto screen = findScreen(actionScreenName);
    if (!screen) return;

    const bool gamepad = playerInput->isUsingGamepad();
    showIfPresent(secondaryPanelOf(*screen, gamepad), state);
    showIfPresent(secondaryPanelOf(*screen, !gamepad), false);
}

void playerInputPanelSystem::checkPanelsActiveOnGamepadOrKeyboard(bool checkKeyboard)
{
    if (!screenActionPanelsEnabled) return;

    checkInputPanelUISystem();
    // The device is taken from the argument, not from playerInput as in showScreen.
    const bool gamepad = !checkKeyboard;
    for (const auto& screen : screenActionInfoList) {
        // Only screens that are showing are switched over; a hidden one picks its variant when it
        // is next shown.
        if (!screen->screenActionsGameObject || !screen->screenActionsGameObject->activeSelf()) continue;

        showIfPresent(variantOf(*screen, !gamepad), false);
        showIfPresent(secondaryPanelOf(*screen, !gamepad), false);
        showIfPresent(variantOf(*screen, gamepad), true);
        if (screen->hasSecondaryActionPanel) showIfPresent(secondaryPanelOf(*screen, gamepad), true);
    }
}

// For menus

void playerInputPanelSystem::enableOrDisableScreenActionParent(bool state)
{
    // Hiding works with touch controls too; only showing is refused.
    if (!screenActionPanelsActive || (state && playerInput->isUsingTouchControlsOnGameManager())) return;
    showIfPresent(screenActionParent, state);
}

void playerInputPanelSystem::setScreenActionPanelsActiveState(bool state)
{
    if (!screenActionParent) return;

    // Recorded only while the panels are active, so that turning them off twice does not record
    // the hidden state. If the parent is showing, off, off, on shows it again; if it was hidden
    // beforehand, it stays hidden.
    if (screenActionPanelsActive) panelParentActivePreviously = screenActionParent->activeSelf();
    screenActionPanelsActive = state;
    if (!state || (panelParentActivePreviously && !playerInput->isUsingTouchControlsOnGameManager()))
        screenActionParent->setActive(state);
}

void playerInputPanelSystem::setInputPanelGameObjectActiveState(bool state)
{
    if (mainInputPanelUISystemFound) mainInputPanelUISystem->setInputPanelGameObjectActiveState(state);
}

// The canvas

void playerInputPanelSystem::setInputPanelUISystem(Ref<inputPanelUISystem> newInputPanelUISystem)
{
    mainInputPanelUISystem = newInputPanelUISystem;
    // Passing null drops the canvas but keeps the last parent.
    if (mainInputPanelUISystem) screenActionParent = mainInputPanelUISystem->screenActionParent;
}

void playerInputPanelSystem::checkInputPanelUISystem()
{
    // The list is taken once; after that, later calls cost nothing.
    if (mainInputPanelUISystemFound) return;

    if (instantiateInputPanelUIIfNotFound) {
        instantiateInputPanel();
        // A canvas made from the prefab has normally linked itself by now, through
        // searchPlayerInputPanelSystem. The scene is searched only if that left no link.
        if (!mainInputPanelUISystem) mainInputPanelUISystem = findInScene<inputPanelUISystem>();
        mainInputPanelUISystemFound = mainInputPanelUISystem != nullptr;
    }
    if (mainInputPanelUISystemFound)
        screenActionInfoList = mainInputPanelUISystem->screenActionInfoList;
    else
        Log::warning("WARNING: No Input Panel UI system found, make sure to drop it on the scene");
}

void playerInputPanelSystem::instantiateInputPanel()
{
    if (mainInputPanelUISystem || !inputPanelPrefab) {
        Log::info("Player Input Panel is already on the scene");
        return;
    }

    const Ref<SceneObject> panel = instantiate(inputPanelPrefab, Vec3::zero, Quat::identity);
    // Gives the copy the prefab's own name.
    panel->setName(inputPanelPrefab->name());
    // Passing this panel system keeps the canvas from linking to the first one in the scene, which
    // may belong to another player.
    if (const auto canvas = panel->getComponentInChildren<inputPanelUISystem>())
        canvas->searchPlayerInputPanelSystem(this);
    TVN_Utils::updateCanvasValuesByPlayer(nullptr, pauseManager ? pauseManager->object() : nullptr, panel);
}

}
