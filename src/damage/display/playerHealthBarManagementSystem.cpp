/*
 * Keeps one player's health bars over their targets and copies the nearest eligible one into a
 * fixed panel. The registry passes requests and changes on by ID; changes to what a bar displays
 * go through `changeBar`, which also refreshes the panel, while offset and visibility flags only
 * alter the record for the next step. `onPhysicsStep` then projects each target, applies the show
 * rule, picks the panel's target and puts the drawing order right. It depends on
 * `isHiddenByLockedCamera` running first, since that sets the camera state which the later tests
 * read.
 */
#include "damage/display/playerHealthBarManagementSystem.h"

#include "ai/navigation/AIHealtSliderInfo.h"
#include "camera/rig/playerCamera.h"
#include "character/controller/playerController.h"
#include "damage/display/hudMarkers.h"
#include "ui/localization/languageCheckerUIElement.h"

namespace Torvane {

namespace {

void fillCircle(const healthSliderInfo& bar)
{
    // A circle takes a share from 0 to 1: health 30 of 120 fills 0.25 of it. The maximum must not
    // be zero.
    bar.circleHealthSlider->setFillAmount(bar.healthAmount / bar.maxHealthAmount);
}

void fillUp(Slider& slider, float amount)
{
    // The maximum goes first, so that the value is not set against an older, smaller range.
    slider.setMaxValue(amount);
    slider.setValue(amount);
}

void copyValues(const Slider& from, Slider& to)
{
    to.setMaxValue(from.maxValue());
    to.setValue(from.value());
}

/// A name text that keeps itself in the current language takes the name as its key, and so shows it translated now
/// and again after a change of language; the bar's record keeps the name as it was given.
void showName(const Ref<Text>& label, const std::string& name)
{
    // Set first, so that a label without the language component shows the name too.
    label->setText(name);
    const auto translated = label->getComponent<languageCheckerUIElement>();
    if (!translated) return;
    translated->localizationKey = name;
    translated->localizationKeyAssigned = true;
    translated->updateLanguageOnElement();
}

}

void playerHealthBarManagementSystem::onCreate()
{
    if (const auto registry = healthBarManagementSystem::findOrCreate(mainManagerName, true))
        registry->addNewPlayer(this);
    else
        showSlidersActive = false;
}

void playerHealthBarManagementSystem::addNewTargetSlider(const healthBarRequest& request, int objectID)
{
    // One search only, at the first bar: if the panel is not found then, later requests end at the
    // next test unless the parent has been set by other means.
    if (!std::exchange(mainPanelParentChecked, true) && !healtSlidersParent)
        healtSlidersParent = findHudPanel(playerGameObject, mainPanelName);
    if (!healtSlidersParent) return;

    const auto bar = share(healthSliderInfo{request.ownerName, request.sliderOwner->transform(), objectID});
    bar->sliderRectTransform = addMarker(request.sliderPrefab, healtSlidersParent);
    bar->sliderObject = bar->sliderRectTransform->object();
    bar->sliderObject->setName("Health Bar " + request.ownerName);
    // The template must carry this component, which is used unchecked from here on.
    bar->sliderInfo = bar->sliderObject->getComponent<AIHealtSliderInfo>();

    bar->useCircleHealthSlider = request.useCircleHealthSlider;
    if (bar->useCircleHealthSlider) {
        bar->circleHealthSlider = bar->sliderInfo->circleHealthSlider;
        bar->circleHealthSlider->setFillAmount(1);
        // The requested health serves as both amount and maximum, so a bar starts full: a request
        // of 80 gives 80 of 80. A target that is already hurt has to send its maximum or amount
        // afterwards.
        bar->healthAmount = bar->maxHealthAmount = request.healthAmount;
    } else {
        bar->healthSlider = bar->sliderInfo->healthSlider;
        fillUp(*bar->healthSlider, request.healthAmount);
    }
    bar->shieldSlider = bar->sliderInfo->shieldSlider;
    // The shield is optional, here and in each later use; a template without one simply shows
    // none.
    if (bar->shieldSlider) fillUp(*bar->shieldSlider, request.shieldAmount);

    bar->sliderOffset = request.sliderOffset;
    bar->useSliderOffset = bar->sliderOffset != Vec3::zero;
    bar->useHealthSlideInfoOnScreen = request.useHealthSlideInfoOnScreen;
    bar->iconCurrentlyEnabled = true;
    bar->sliderOwnerLocated = request.healthBarSliderActiveOnStart;
    if (useCanvasGroupOnIcons) {
        bar->mainCanvasGroup = bar->sliderObject->getComponent<CanvasGroup>();
        // With a group, showing and hiding change only the alpha, so the object itself has to be
        // on from the start.
        bar->sliderObject->setActive(true);
    }

    healthSliderInfoList.add(bar);
    // Room for every bar, so that `onPhysicsStep` can refill the list without allocating.
    shownBars.reserve(healthSliderInfoList.size());
    // Has to follow the adding, because it looks the bar up by its ID.
    udpateSliderInfo(objectID, request.ownerName, request.textColor, request.sliderColor);
}

void playerHealthBarManagementSystem::removeTargetSlider(int objectID)
{
    const Shared<healthSliderInfo> bar = findBar(objectID);
    if (!bar) return;

    destroy(bar->sliderObject);
    healthSliderInfoList.remove(bar);
    // If the panel was showing this bar it is emptied now, and the next step may choose another
    // target.
    if (objectID == currentTargetID) showInPanel(nullptr);
}

void playerHealthBarManagementSystem::removeElementFromListByPlayer(int objectID)
{
    if (const auto registry = healthBarManagementSystem::Instance())
        registry->removeElementFromObjectiveListCalledByPlayer(objectID, playerGameObject);
    // The registry leaves this player's display out, so the bar is removed here, which also works
    // when there is no registry.
    removeTargetSlider(objectID);
}

Shared<healthSliderInfo> playerHealthBarManagementSystem::findBar(int objectID) const
{
    return healthSliderInfoList.find([&](const auto& bar) { return bar->ID == objectID; });
}

// Applies a change to one bar and ignores an unknown ID. The panel is refreshed here because
// `showInPanel` copies nothing while its target stays the same; without this it would keep showing
// old values.
template <class Change> void playerHealthBarManagementSystem::changeBar(int objectID, Change change)
{
    const Shared<healthSliderInfo> bar = findBar(objectID);
    if (!bar) return;

    change(*bar);
    if (objectID == currentTargetID) copyIntoPanel(*bar);
}

void playerHealthBarManagementSystem::updateSliderAmount(int objectID, float value)
{
    changeBar(objectID, [&](healthSliderInfo& bar) {
        // A plain slider stores its own value. A circle knows only its filled share, so the amount
        // is kept in the record and the share worked out again.
        if (!bar.useCircleHealthSlider) return bar.healthSlider->setValue(value);
        bar.healthAmount = value;
        fillCircle(bar);
    });
}

void playerHealthBarManagementSystem::updateSliderMaxValue(int objectID, float value)
{
    changeBar(objectID, [&](healthSliderInfo& bar) {
        if (!bar.useCircleHealthSlider) return bar.healthSlider->setMaxValue(value);
        bar.maxHealthAmount = value;
        fillCircle(bar);
    });
}

void playerHealthBarManagementSystem::updateShieldSliderAmount(int objectID, float value)
{
    changeBar(objectID, [&](healthSliderInfo& bar) {
        if (bar.shieldSlider) bar.shieldSlider->setValue(value);
    });
}

void playerHealthBarManagementSystem::updateShieldSliderMaxValue(int objectID, float value)
{
    changeBar(objectID, [&](healthSliderInfo& bar) {
        if (bar.shieldSlider) bar.shieldSlider->setMaxValue(value);
    });
}

void playerHealthBarManagementSystem::udpateSliderInfo(int objectID, const std::string& newName, Color textColor,
                                                       Color backgroundColor)
{
    changeBar(objectID, [&](healthSliderInfo& bar) {
        bar.Name = newName;
        if (const Ref<Text> label = bar.sliderInfo->nameText) {
            showName(label, newName);
            label->setColor(textColor);
        }
        // Name and background are both optional parts of the template.
        if (bar.sliderInfo->sliderBackground) bar.sliderInfo->sliderBackground->setColor(backgroundColor);
    });
}

void playerHealthBarManagementSystem::updateSliderOffset(int objectID, float value)
{
    // The panel has a fixed place, so a new height needs no copy into it.
    if (const auto bar = findBar(objectID)) bar->sliderOffset.y = value;
}

void playerHealthBarManagementSystem::setSliderVisibleState(int objectID, bool state)
{
    if (const auto bar = findBar(objectID)) bar->sliderCanBeShown = state;
}

void playerHealthBarManagementSystem::setSliderLocatedState(int objectID, bool state)
{
    if (const auto bar = findBar(objectID)) bar->sliderOwnerLocated = state;
}

void playerHealthBarManagementSystem::enableOrDisableHealhtBars(bool state)
{
    for (const auto& bar : healthSliderInfoList) {
        // A bar whose target has gone is left for `onPhysicsStep` to remove.
        if (!bar->sliderObject || !bar->sliderOwner) continue;
        showMarker(*bar->sliderObject, bar->mainCanvasGroup, state);
        bar->iconCurrentlyEnabled = state;
    }
}

void playerHealthBarManagementSystem::pauseOrResumeShowHealthSliders(bool state)
{
    showSlidersPaused = state;
    // Switching the common parent hides all bars at once and leaves each bar's own state as it was
    // for the resumption.
    if (healtSlidersParent) healtSlidersParent->object()->setActive(!state);
}

void playerHealthBarManagementSystem::setCurrentHealthSliderState(healthSliderInfo& bar, bool state)
{
    // A bar meant for the panel keeps its own widget hidden, but still records the state, since
    // `iconCurrentlyEnabled` is what makes it a candidate for the panel.
    showMarker(*bar.sliderObject, bar.mainCanvasGroup, state && !bar.useHealthSlideInfoOnScreen);
    bar.iconCurrentlyEnabled = state;
}

void playerHealthBarManagementSystem::onPhysicsStep()
{
    // The camera test comes last because it has effects: it records the lock and may hide the
    // bars. It does not run while there are no bars or the display is paused.
    if (!showSlidersActive || showSlidersPaused || healthSliderInfoList.empty() || isHiddenByLockedCamera()) return;

    const HudProjection hud(*mainPlayerCamera, mainCamera);
    const Viewpoint view = viewpoint();
    Shared<healthSliderInfo> panelTarget;
    float minDistanceToTarget = Math::infinity;
    shownBars.clear();

    for (const auto& bar : healthSliderInfoList) {
        // The removal changes the list being walked, so the step ends here and the other bars wait
        // for the next one.
        if (!bar->sliderOwner) return removeElementFromListByPlayer(bar->ID);
        if (!bar->sliderCanBeShown) {
            setCurrentHealthSliderState(*bar, false);
            continue;
        }

        const HudProjection::Point point = hud.project(bar->sliderOwner->position() + bar->sliderOffset);
        // A bar needs its target both on screen and noticed; the show rule can then still hide it.
        const bool placed = point.onScreen && bar->sliderOwnerLocated;
        if (placed) hud.place(*bar->sliderRectTransform, point);
        setCurrentHealthSliderState(*bar, placed && passesShowRule(*bar, view));
        if (bar->iconCurrentlyEnabled && placed) shownBars.emplace_back(point.screen.z, bar->sliderRectTransform);

        // Mixes the offset from the screen's centre with the depth, so the panel favours targets
        // near the middle of the view. Offsets of 30 and 40 at depth 120 give 130, which loses to
        // a target dead centre at depth 100.
        const float distance = Vec3(point.fromCenter.x, point.fromCenter.y, point.screen.z).length();
        if (bar->iconCurrentlyEnabled && bar->useHealthSlideInfoOnScreen && distance < minDistanceToTarget) {
            panelTarget = bar;
            minDistanceToTarget = distance;
        }
        // Tested after the placing, so a target noticed now gets its bar in the next step. Nothing
        // in this loop takes the notice back; only `setSliderLocatedState` does.
        if (!bar->sliderOwnerLocated) bar->sliderOwnerLocated = isNoticed(*bar, view, point.onScreen);
    }
    // With no candidate this passes an empty pointer, which closes the panel.
    if (useHealthSlideInfoOnScreen) showInPanel(panelTarget);
    drawNearerBarsOverFartherOnes();
}

/// Bars are drawn in the order of their making, so that one far behind a target would hide the bar over it: the
/// nearest comes last, on top.
void playerHealthBarManagementSystem::drawNearerBarsOverFartherOnes()
{
    // Farthest first: depths 5, 30 and 12 become 30, 12 and 5.
    std::ranges::sort(shownBars, std::greater{}, [](const auto& bar) { return bar.first; });
    // If the sibling indices already rise in that order, the hierarchy is left untouched, which
    // spares moving every bar in each step.
    const bool inOrder =
        std::ranges::is_sorted(shownBars, std::less{}, [](const auto& bar) { return bar.second->siblingIndex(); });
    if (inOrder) return;
    // Each bar goes to the end in turn, so the last one moved, the nearest, finishes on top.
    for (const auto& [depth, bar] : shownBars) bar->setAsLastSibling();
}

bool playerHealthBarManagementSystem::isHiddenByLockedCamera()
{
    // Recorded even when locked cameras hide nothing, as `viewpoint` and `isNoticed` rely on it.
    isLockedCameraActive = !mainPlayerCamera->isCameraTypeFree();
    if (!disableHealthBarsOnLockedCamera) return false;

    // Hides the bars only in the step in which the lock begins. Nothing shows them again on
    // release, because the steps that resume then decide for each bar.
    if (isLockedCameraActive && !checkDisableHealthBars) disableHealhtBars();
    checkDisableHealthBars = isLockedCameraActive;
    return isLockedCameraActive;
}

playerHealthBarManagementSystem::Viewpoint playerHealthBarManagementSystem::viewpoint() const
{
    // Distances are measured from the locked camera when there is one, but the direction is the
    // main camera's in either case.
    const Ref<Transform> eye = isLockedCameraActive ? mainPlayerCamera->getCurrentLockedCameraTransform() : nullptr;
    return {(eye ? eye : mainCameraTransform)->position(), mainCameraTransform->forward(),
            playerControllerManager->isPlayerOnFirstPerson() ? layerForFirstPerson : layer};
}

bool playerHealthBarManagementSystem::passesShowRule(const healthSliderInfo& bar, const Viewpoint& view) const
{
    if (checkBarType == checkBarTypes::always_visible) return true;

    const float distance = Vec3::distance(view.position, bar.sliderOwner->position());
    // The distance limit holds for the line-of-sight rule as well, and sparing far targets the ray
    // is the cheaper order.
    if (distance >= distanceToShowSlider) return false;
    if (checkBarType == checkBarTypes::distance) return true;

    // A trigger, as a pickup's, hides nothing from the view.
    const Vec3 head = bar.sliderOwner->position() + Vec3::up;
    RaycastHit hit;
    // The ray runs from one unit above the target's position back to the viewer. The target is
    // visible if nothing is hit, or if the hit is its own collider.
    return !Physics::raycast(head, view.position - head, hit, distance, view.obstacles, Triggers::ignore) ||
           hit.collider->transform() == bar.sliderOwner;
}

bool playerHealthBarManagementSystem::isNoticed(const healthSliderInfo& bar, const Viewpoint& view, bool onScreen) const
{
    // Under a locked camera, being on screen is enough whatever the mode, since the player does
    // not aim that view.
    if (isLockedCameraActive || showSliderFirstTimeMode == showSliderModeFirstTime::inScreen) return onScreen;
    if (showSliderFirstTimeMode == showSliderModeFirstTime::distance)
        return Vec3::distance(view.position, bar.sliderOwner->position()) < distanceToShowSlider;

    RaycastHit hit;
    // In the remaining mode the player has to look straight at the target. The collider hit may
    // sit on a part below the owner, such as a limb.
    return Physics::raycast(view.position, view.forward, hit, distanceToShowSlider, view.obstacles) &&
           hit.collider->transform()->isChildOf(bar.sliderOwner);
}

void playerHealthBarManagementSystem::showInPanel(const Shared<healthSliderInfo>& bar)
{
    const int objectID = bar ? bar->ID : -1;
    // The same target again, or none again, ends here, so the panel is switched and filled only on
    // a change. The -1 for none matches no bar's ID.
    if (std::exchange(currentTargetID, objectID) == objectID) return;

    if (healthSliderInfoOnScreenPanel) healthSliderInfoOnScreenPanel->setActive(bar != nullptr);
    if (bar) copyIntoPanel(*bar);
}

void playerHealthBarManagementSystem::copyIntoPanel(const healthSliderInfo& bar)
{
    // The panel needs the same kind of health widget as the bar, a circle or a slider. Values are
    // read from the bar's widgets, so a change must reach those before this is called.
    const AIHealtSliderInfo& panel = *mainHealtSliderInfoOnScreen;
    if (bar.useCircleHealthSlider)
        panel.circleHealthSlider->setFillAmount(bar.circleHealthSlider->fillAmount());
    else
        copyValues(*bar.healthSlider, *panel.healthSlider);

    if (panel.nameText) showName(panel.nameText, bar.Name);
    // Hides the panel's shield for a target without one, which would otherwise show the previous
    // target's values.
    if (panel.shieldSlider) panel.shieldSlider->object()->setActive(bar.shieldSlider != nullptr);
    if (panel.shieldSlider && bar.shieldSlider) copyValues(*bar.shieldSlider, *panel.shieldSlider);
    if (panel.sliderBackground && bar.sliderInfo->sliderBackground)
        panel.sliderBackground->setColor(bar.sliderInfo->sliderBackground->color());
}

}
