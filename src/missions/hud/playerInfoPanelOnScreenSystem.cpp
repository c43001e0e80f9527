/*
 * Keeps the triggers a player is inside and shows the hint of one of them. getNewPanelInfo copies
 * the trigger's settings into the fields for the current hint, picks a panel kind by name and
 * starts a routine that repeats updateSystem, which moves the panel and shows it while its point
 * is on screen. disablePanelInfo drops a trigger, then either hands the first remaining one back
 * to getNewPanelInfo or calls hidePanel. Fades run in a separate routine for each panel. onStart
 * reads the canvas size that the placing relies on, so it has to come before the first hint.
 */
#include "missions/hud/playerInfoPanelOnScreenSystem.h"

#include "camera/rig/playerCamera.h"
#include "core/utilities/onScreen.h"
#include "input/actions/keyNames.h"
#include "input/player/playerInputManager.h"
#include "missions/hud/infoPanelOnScreenSystem.h"
#include "ui/localization/UIElementsLocalizationManager.h"
#include "ui/localization/gameLanguageSelector.h"

namespace Torvane {

namespace {

/// Runs once a rendered frame, also at time scale 0.
constexpr float realTimeStep = 0.0001f;

/// A designer's text, in the player's language while languages are checked.
std::string translated(const std::string& text)
{
    return gameLanguageSelector::isCheckLanguageActive() ? UIElementsLocalizationManager::GetLocalizedValue(text)
                                                         : text;
}

// Leaves an element alone when it is already in the wanted state, so updateSystem can call this on
// every pass without switching the object again. A null element is ignored.
void setShown(const Ref<SceneObject>& element, bool shown)
{
    if (element && element->activeSelf() != shown) element->setActive(shown);
}

std::string withActionKey(std::string text, std::string_view placeholder, const playerInputManager* input,
                          std::string_view actionName)
{
    // An empty placeholder would be found at every position, so it is refused here.
    if (placeholder.empty() || text.find(placeholder) == std::string::npos) return text;

    const std::string key = input ? keyNameOnScreen(input->getButtonKey(actionName)) : std::string(actionName);
    // The search resumes behind the inserted key, so a key name that held the placeholder itself
    // could not loop for ever. In "Press -ACTION NAME- to climb" the placeholder is found at 6;
    // with the key "E" the text becomes "Press E to climb" and the search goes on from 7. Without
    // an input manager the action's own name is put in.
    for (size_t at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at + key.size()))
        text.replace(at, placeholder.size(), key);
    return text;
}

}

void playerInfoPanelOnScreenSystem::onStart()
{
    if (!mainPlayerCamera) return;
    // Read once, so a canvas resized later is not noticed. Without a camera rig the panel is
    // placed by the plain screen point.
    mainCanvasSizeDelta = mainPlayerCamera->getMainCanvasSizeDelta();
    halfMainCanvasSizeDelta = mainCanvasSizeDelta / 2;
    usingScreenSpaceCamera = mainPlayerCamera->isUsingScreenSpaceCamera();
}

void playerInfoPanelOnScreenSystem::getNewPanelInfo(Ref<infoPanelOnScreenSystem> newInfoPanelOnScreenSystem)
{
    if (!panelOnScreenEnabled || !newInfoPanelOnScreenSystem) return;
    const infoPanelOnScreenSystem& trigger = *newInfoPanelOnScreenSystem;

    if (!mainCamera && mainPlayerCamera) mainCamera = mainPlayerCamera->getMainCamera();

    useSeparatedTransformForEveryView = trigger.useSeparatedTransformForEveryView;
    transformForThirdPerson = trigger.transformForThirdPerson;
    transformForFirstPerson = trigger.transformForFirstPerson;
    objectToFollow = trigger.objectToFollow;

    const std::string text = withActionKey(translated(trigger.panelOnScreenText), actionNameField, playerInput.get(),
                                           trigger.includedActionNameOnText);

    // The followed point is the key of an entry. When disablePanelInfo brings back an older hint,
    // its point is already here, so nothing is added twice. Both lists grow together, which keeps
    // their order the same.
    if (!panelTransformFoundList.contains(objectToFollow)) {
        panelTransformFoundList.add(objectToFollow);
        infoPanelOnScreenSystemList.add(newInfoPanelOnScreenSystem);
    }

    // The previous panel goes at once, without a fade, while panelGameObject still refers to it;
    // below, that field moves on to the new kind.
    setShown(panelGameObject, false);
    useFixedPanelPosition = trigger.useFixedPanelPosition;

    int kind = -1;
    for (int index = 0; index < panelGameObjectList.size(); ++index)
        if (panelGameObjectList[index]->Name == trigger.panelName) kind = index;  // The last of that name.
    if (kind < 0) {
        Log::warning("WARNING: No panel with the name {} has been found, make sure to configure a panel with that name",
                     trigger.panelName);
        return;
    }
    for (int index = 0; index < panelGameObjectList.size(); ++index)
        panelGameObjectList[index]->isActive = index == kind;
    currentInfoPanel = panelGameObjectList[kind];
    panelText = currentInfoPanel->panelText;
    panelGameObject = currentInfoPanel->panelGameObject;
    panelRectTransform = currentInfoPanel->panelRectTransform;
    fixedPanelPosition = currentInfoPanel->fixedPanelPosition;
    currentPanelImage = currentInfoPanel->panelImage;
    currentPanelNameText = currentInfoPanel->panelNameText;

    // The text and the offset go in before showPanelKind, which rebuilds the layout around the
    // text and works out the position with the offset.
    if (panelText) panelText->setText(text);
    panelOffset = trigger.panelOffset;
    showPanelKind(trigger);

    showPanelInfoActive = true;
    // The old loop ends before the new one starts, so that one hint has one loop and
    // updateCoroutine holds the handle of the one that runs.
    stopUpdateCoroutine();
    updateCoroutine = startRoutine(updateSystemCoroutine());
}

void playerInfoPanelOnScreenSystem::showPanelKind(const infoPanelOnScreenSystem& trigger)
{
    // Panels are shared between hints, so an image or a title left by the previous hint is
    // switched off here when this one has none.
    if (currentPanelImage) {
        setShown(currentPanelImage->object(), trigger.setImageOnPanel);
        if (trigger.setImageOnPanel) currentPanelImage->setTexture(trigger.imageOnPanel);
    }
    if (currentPanelNameText) {
        setShown(currentPanelNameText->object(), trigger.usePanelNameText);
        if (trigger.usePanelNameText) currentPanelNameText->setText(translated(trigger.panelNameText));
    }
    if (!panelGameObject) return;

    // A fixed panel is placed once and shown straight away, since it has no point to be on or off
    // the screen.
    if (useFixedPanelPosition) {
        if (fixedPanelPosition) panelGameObject->transform()->setPosition(fixedPanelPosition->position());
        if (useFadePanel) fadePanel(currentInfoPanel, false);
        enableOrDisablePanel(true);
        return;
    }

    // Laid out at once, so that the panel stands where it belongs in the frame that first shows it.
    calculatePanelPosition();
    Layout::rebuildNow(panelGameObject->transform());
    calculatePanelPosition();
    enableOrDisablePanel(true);
    // The panel is left switched off; updateSystem switches it on when the point is on the screen,
    // so a hint whose point is out of view does not flash up.
    enableOrDisablePanel(false);
    if (useFadePanel) fadePanel(currentInfoPanel, false);
}

void playerInfoPanelOnScreenSystem::disablePanelInfo(Ref<Transform> newObjectToFollow)
{
    // Points and triggers that no longer exist are cleared first. Going backwards keeps the
    // remaining indices valid while entries are removed.
    for (int index = panelTransformFoundList.size() - 1; index >= 0; --index)
        if (!panelTransformFoundList[index]) panelTransformFoundList.removeAt(index);
    for (int index = infoPanelOnScreenSystemList.size() - 1; index >= 0; --index)
        if (!infoPanelOnScreenSystemList[index]) infoPanelOnScreenSystemList.removeAt(index);

    if (newObjectToFollow && panelTransformFoundList.contains(newObjectToFollow)) {
        panelTransformFoundList.remove(newObjectToFollow);
        const int trigger = infoPanelOnScreenSystemList.findIndex(
            [&](const auto& entry) { return entry->objectToFollow == newObjectToFollow; });
        if (trigger >= 0) infoPanelOnScreenSystemList.removeAt(trigger);
    }

    // If he entered A and then B, leaving B leaves A first in the list and its hint returns. If he
    // leaves A instead, B is set up again from the start.
    if (!panelTransformFoundList.empty() && !infoPanelOnScreenSystemList.empty()) {
        getNewPanelInfo(infoPanelOnScreenSystemList.first());
        return;
    }
    hidePanel();
}

void playerInfoPanelOnScreenSystem::hidePanel()
{
    // The flag and the loop go first; otherwise updateSystem would switch the panel on again. With
    // fading the object stays active until its alpha reaches 0, and the fade routine then switches
    // it off.
    showPanelInfoActive = false;
    stopUpdateCoroutine();
    if (useFadePanel && currentInfoPanel)
        fadePanel(currentInfoPanel, true);
    else
        enableOrDisablePanel(false);
}

Routine playerInfoPanelOnScreenSystem::updateSystemCoroutine()
{
    while (true) {
        updateSystem();
        co_await Wait::realSeconds(realTimeStep);
    }
}

void playerInfoPanelOnScreenSystem::updateSystem()
{
    if (!panelOnScreenEnabled || !showPanelInfoActive) return;

    // A fixed panel needs no placing, only a check that its followed point still exists.
    if (useFixedPanelPosition) {
        if (!objectToFollow) disablePanelInfo(nullptr);
        return;
    }
    calculatePanelPosition();
    // Asked again because calculatePanelPosition hides the hint when its point has gone, and the
    // panel must not be switched back on after that.
    if (showPanelInfoActive) enableOrDisablePanel(targetOnScreen);
}

void playerInfoPanelOnScreenSystem::calculatePanelPosition()
{
    if (!objectToFollow) {
        disablePanelInfo(nullptr);
        return;
    }
    if (!mainCamera || !panelGameObject) return;

    currentPanelPosition = objectToFollow->position();
    if (useSeparatedTransformForEveryView) {
        const bool firstPerson = mainPlayerCamera && mainPlayerCamera->isFirstPersonActive();
        const Ref<Transform> view = firstPerson ? transformForFirstPerson : transformForThirdPerson;
        // A view without a point of its own falls back on objectToFollow.
        if (view) currentPanelPosition = view->position();
    }
    currentPanelPosition += panelOffset;

    // Read on every pass, so that a change of resolution is followed.
    if (!usingScreenSpaceCamera) {
        screenWidth = static_cast<float>(Screen::width());
        screenHeight = static_cast<float>(Screen::height());
    }
    const ScreenPlace place =
        placeOnScreen(*mainCamera, currentPanelPosition, usingScreenSpaceCamera, screenWidth, screenHeight);
    screenPoint = place.point;
    targetOnScreen = place.onScreen;

    if (usingScreenSpaceCamera) {
        // Takes a point given as a share of the screen from the lower left to canvas units from
        // the centre. On a canvas of 1920 by 1080, (0.75, 0.5) gives 0.75 * 1920 - 960 = 480 and
        // 0.5 * 1080 - 540 = 0.
        iconPosition2d = Vec2(screenPoint.x * mainCanvasSizeDelta.x - halfMainCanvasSizeDelta.x,
                              screenPoint.y * mainCanvasSizeDelta.y - halfMainCanvasSizeDelta.y);
        if (panelRectTransform) panelRectTransform->setAnchoredPosition(iconPosition2d);
        return;
    }
    panelGameObject->transform()->setPosition(Vec3(screenPoint.x, screenPoint.y, 0));
}

void playerInfoPanelOnScreenSystem::enableOrDisablePanel(bool state)
{
    setShown(panelGameObject, state);
}

void playerInfoPanelOnScreenSystem::fadePanel(Shared<infoPanel> newInfoPanel, bool fadingPanel)
{
    if (!newInfoPanel) return;
    // The handle belongs to the panel, so a new fade replaces the one on the same panel and leaves
    // other panels' fades running. Two at once would pull the alpha in opposite directions.
    stopRoutine(newInfoPanel->fadePanelCoroutine);
    newInfoPanel->fadePanelCoroutine = startRoutine(fadePanelCoroutine(newInfoPanel, fadingPanel));
}

Routine playerInfoPanelOnScreenSystem::fadePanelCoroutine(Shared<infoPanel> panel, bool fadingPanel)
{
    const Ref<CanvasGroup> group = panel->mainCanvasGroup;
    if (!group) co_return;

    const float target = fadingPanel ? 0 : 1;
    const float speed = fadingPanel ? fadeOnPanelSpeed : fadeOffPanelSpeed;
    // Only a fully opaque panel starts again from 0. One caught at 0.4 while fading out goes on
    // from there, and at a speed of 2 it needs (1 - 0.4) / 2 = 0.3 seconds.
    if (!fadingPanel && group->alpha() == 1) group->setAlpha(0);

    while (true) {
        // moveTowards stops exactly on the target, so comparing for equality is enough to end the
        // fade.
        if (group->alpha() == target) {
            if (fadingPanel) setShown(panel->panelGameObject, false);
            co_return;
        }
        // A speed left at 0 never arrives: the panel keeps its alpha until another fade replaces this one.
        group->setAlpha(Math::moveTowards(group->alpha(), target, Time::delta() * speed));
        co_await Wait::nextFrame();
    }
}

void playerInfoPanelOnScreenSystem::stopUpdateCoroutine()
{
    stopRoutine(updateCoroutine);
}

}
