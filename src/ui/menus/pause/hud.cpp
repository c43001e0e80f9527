/*
 * Shows, hides and fades what lies around the menus: the on-screen game elements, the touch
 * controls, the blur panel and the list of canvases. For the blur, changeBlurUIPanelValue moves
 * the one panel under the menu that wants it, then restarts fadeBlur, which steps radius and tint
 * through showBlur until both arrive. Touch controls that were hidden for a menu come back only if
 * they were in use before.
 */
#include "camera/rig/playerCamera.h"
#include "character/controller/playerController.h"
#include "core/startup/gameManager.h"
#include "damage/display/playerHealthBarManagementSystem.h"
#include "input/actions/inputManager.h"
#include "input/player/playerInputManager.h"
#include "input/rebinding/editControlPosition.h"
#include "inventory/pickups/playerPickupIconManager.h"
#include "missions/markers/playerScreenObjectivesSystem.h"
#include "ui/menus/menuPause.h"
#include "ui/menus/menuTime.h"

namespace Torvane {

namespace {

constexpr float fullTint = 255;

}

void menuPause::enableOrDisableDynamicElementsOnScreen(bool state)
{
    // The three managers take a pause flag, the opposite of a visible flag, hence the negation.
    pauseOrResumeShowHealthSliders(!state);
    pauseOrResumeShowObjectives(!state);
    pauseOrResumeShowIcons(!state);
    enableOrDisableDynamicUIElementsParent(state);
}

void menuPause::enableOrDisableDynamicUIElementsParent(bool state)
{
    if (dynamicUIElementsParent) dynamicUIElementsParent->setActive(state);
}

void menuPause::pauseOrResumeShowHealthSliders(bool state)
{
    if (mainPlayerHealthBarManager) mainPlayerHealthBarManager->pauseOrResumeShowHealthSliders(state);
}

void menuPause::pauseOrResumeShowObjectives(bool state)
{
    if (playerScreenObjectivesManager) playerScreenObjectivesManager->pauseOrResumeShowObjectives(state);
}

void menuPause::pauseOrResumeShowIcons(bool state)
{
    if (mainPlayerPickupIconManager) mainPlayerPickupIconManager->pauseOrResumeShowIcons(state);
}

void menuPause::enableOrDisableTouchControls(bool state)
{
    if (input) input->setKeyboardControls(!state);
}

void menuPause::switchControls()
{
    // Flipped before pause(), which reads useTouchControls to decide whether the cursor or the
    // touch buttons follow the change.
    useTouchControls = !useTouchControls;
    enableOrDisableTouchControls(useTouchControls);
    pause();
    mainGameManager->setUseTouchControlsState(useTouchControls);
    if (input) input->setUseTouchControlsState(useTouchControls);
}

void menuPause::checkTouchControls(bool state)
{
    hideOrRestoreTouchControls(state, &menuPause::enableOrDisableTouchControls);
}

void menuPause::checkTouchControlsWithoutDisableThem(bool state)
{
    hideOrRestoreTouchControls(state, &menuPause::changeOwnControlsType);
}

void menuPause::hideOrRestoreTouchControls(bool state, void (menuPause::*switchTouch)(bool))
{
    // Hiding remembers the mode, and restoring goes by that memory: a player who had no touch
    // controls is left alone both times.
    if (!state) usingTouchControlsPreviously = useTouchControls;
    if (!usingTouchControlsPreviously) return;

    (this->*switchTouch)(state);
    if (state) showOrHideCursor(true);
}

void menuPause::changeOwnControlsType(bool state)
{
    playerInput->changeControlsType(state);
}

void menuPause::enableOrDisableTouchControlsExternally(bool state)
{
    playerInput->enableOrDisableTouchControls(state);
}

void menuPause::checkEnableOrDisableTouchZoneList(bool state)
{
    // ignoreDisableTouchZoneList blocks only the switching off; the zones can still be switched
    // on.
    if (!state && ignoreDisableTouchZoneList) return;

    for (Ref<SceneObject> zone : touchZoneList)
        if (zone) zone->setActive(state);
}

void menuPause::updateTouchButtonsComponents()
{
    if (editControlPositionManager) editControlPositionManager->getTouchButtonsComponents();
}

void menuPause::changeBlurUIPanelValue(bool state, Ref<Transform> blurUIParent, bool useBlurUIPanel)
{
    // While ignoreBlurPanelActive is set, requests are dropped in both directions, so neither the
    // fade nor the panel's parent changes.
    if (!blurPanelEnabled || ignoreBlurPanelActive || !useBlurUIPanel || !blurUIPanel || !blurUIPanelParent) return;

    const Ref<Transform> panel = blurUIPanel->transform();
    if (!state) {
        // The panel goes back to its own parent at once and fades out from there, so the fade does
        // not depend on the menu it leaves.
        panel->setParent(blurUIPanelParent, Keep::localPose);
    } else if (blurUIParent) {
        panel->setParent(blurUIParent, Keep::localPose);
        panel->setAsFirstSibling();
    }
    restart(blurUIPanelCoroutine, fadeBlur(state));
}

Routine menuPause::fadeBlur(bool state)
{
    blurUIPanelActive = state;
    if (state) blurUIPanel->setActive(true);

    const float targetRadius = state ? blurUIPanelValue : 0;
    const float targetTint = state ? blurUIPanelAlphaValue : 0;
    checkBlurSizeID();
    // The fade starts from what is on show, so one that was cut short goes on without a jump. Tint
    // runs from 0 to 255 here: an alpha of 0.5 counts as 127.5, and showBlur divides it back. A
    // missing material or image starts at its target and needs no wait.
    float radius = blurUIPanelMaterial ? blurUIPanelMaterial->getFloat(blurSizeID) : targetRadius;
    float tint = blurUIPanelImage ? blurUIPanelImage->color().a * fullTint : targetTint;

    // A paused world has no time to fade in: the blur is there at once, and gone on the next frame.
    if (Time::scale() <= 0) {
        radius = targetRadius;
        tint = targetTint;
        showBlur(radius, tint);
        co_await Wait::nextFrame();
    }
    // The exact comparison ends because moveTowards lands on its target and does not overshoot it;
    // a speed of zero or less gets there in one step.
    while (radius != targetRadius || tint != targetTint) {
        radius = menuTime::approach(radius, targetRadius, blurUIPanelSpeed);
        tint = menuTime::approach(tint, targetTint, blurUIPanelAlphaSpeed);
        showBlur(radius, tint);
        co_await Wait::nextFrame();
    }

    // Only a finished fade-out switches the panel off; doing it earlier would cut the fade short.
    if (!blurUIPanelActive) {
        setBlurRadius(0);
        blurUIPanel->setActive(false);
    }
}

void menuPause::showBlur(float radius, float tint)
{
    setBlurRadius(radius);
    if (blurUIPanelImage) blurUIPanelImage->setAlpha(tint / fullTint);
}

void menuPause::checkBlurSizeID()
{
    // -1 stands for an ID not looked up yet, so the name is resolved once and the result reused.
    if (blurSizeID == -1) blurSizeID = Shader::propertyId("_Size");
}

void menuPause::setBlurRadius(float radius)
{
    checkBlurSizeID();
    if (blurUIPanelMaterial) blurUIPanelMaterial->setFloat(blurSizeID, radius);
}

void menuPause::openPlayerMenuWithBlurPanel(Ref<Transform> blurUIParent)
{
    playerControllerManager->setLastTimeMoved();
    // The blur follows playerMenuActive, so that must hold the new state before this is called.
    if (useBlurUIPanelOnPlayerMenu) changeBlurUIPanelValue(playerMenuActive, blurUIParent, true);
}

void menuPause::resetPauseMenuBlurPanel()
{
    changeBlurUIPanelValue(true, pauseMenuParent, true);
}

// The material outlives the scene.
void menuPause::onDisable()
{
    if (blurUIPanelActive) setBlurRadius(0);
}

Vec2 menuPause::getMainCanvasSizeDelta() const
{
    return mainCanvasRectTransform->sizeDelta();
}

void menuPause::addNewCanvasToList(Ref<Canvas> canvas)
{
    if (!canvas || isCanvasAlreadyOnInfoList(canvas)) return;

    canvasInfoList.add(share(canvasInfo{canvas->name(), canvas, canvas->getComponent<CanvasScaler>()}));
}

bool menuPause::isCanvasAlreadyOnInfoList(Ref<Canvas> canvas) const
{
    return static_cast<bool>(getCanvasInfoListByCanvasObject(canvas));
}

Shared<menuPause::canvasInfo> menuPause::getCanvasInfoListByCanvasObject(Ref<Canvas> canvas) const
{
    // A null canvas matches nothing, not even an entry whose own canvas is null.
    return canvasInfoList.find([&](const auto& entry) { return canvas && entry->mainCanvas == canvas; });
}

bool menuPause::isUsingScreenSpaceCamera() const
{
    return mainCanvas->renderMode() == Canvas::RenderMode::camera;
}

void menuPause::setCanvasInfo(bool creatingCharactersOnEditor)
{
    playerCameraManager->setCanvasInfo(getMainCanvasSizeDelta(), isUsingScreenSpaceCamera(),
                                       creatingCharactersOnEditor);
}

}
