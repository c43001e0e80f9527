/*
 * Keeps one record per icon in a list and moves the icons over their targets on the screen.
 * Creation registers with the pickup manager, start reads the camera and canvas values, and icons
 * are then added, removed or paused by ID or by index. Each physics step first drops the icons
 * whose target is gone, then hides, shows and places the rest. The index calls rely on the
 * manager's list and this one staying in the same order, so a removal made here by index or for a
 * missing target is also reported to the manager.
 */
#include "inventory/pickups/playerPickupIconManager.h"

#include "camera/rig/playerCamera.h"
#include "character/controller/playerController.h"
#include "core/utilities/TVN_Utils.h"
#include "core/utilities/onScreen.h"
#include "inventory/pickups/pickUpIcon.h"
#include "inventory/pickups/pickUpManager.h"

namespace Torvane {

void playerPickupIconManager::onCreate()
{
    mainPickupManager = TVN_Utils::findOrCreateMainManager<pickUpManager>(mainManagerName);
    // Without a manager the icons are switched off, which makes the placing return at once.
    if (mainPickupManager)
        mainPickupManager->addNewPlayer(this);
    else
        showIconsActive = false;
}

void playerPickupIconManager::onStart()
{
    // A camera set beforehand is kept; the player's camera is asked only when there is none.
    if (!mainCamera && mainPlayerCamera) mainCamera = mainPlayerCamera->getMainCamera();
    if (mainCamera) mainCameraTransform = mainCamera->transform();
    if (!mainPlayerCamera) return;
    mainCanvasSizeDelta = mainPlayerCamera->getMainCanvasSizeDelta();
    halfMainCanvasSizeDelta = mainCanvasSizeDelta * 0.5f;
    usingScreenSpaceCamera = mainPlayerCamera->isUsingScreenSpaceCamera();
}

void playerPickupIconManager::setPickUpIcon(Ref<SceneObject> target, Ref<Texture> iconTexture, int objectID,
                                            Ref<SceneObject> iconPrefab)
{
    if (checkIcontype == checkIconType::nothing) return;

    // The panel is searched for only once, and a failed search is remembered too: later calls then
    // stop at the check below without searching the HUD again.
    if (!mainPanelParentChecked) {
        mainPanelParentChecked = true;
        if (!pickupObjectIconParent && playerControllerManager) {
            const Ref<SceneObject> panel =
                TVN_Utils::getHudElementParent(playerControllerManager->object(), mainPanelName);
            if (panel) {
                pickupObjectIconParent = panel->transform();
                TVN_Utils::updateCanvasValuesByPlayer(playerControllerManager->object(), nullptr, panel);
            }
        }
        mainPanelParentLocated = static_cast<bool>(pickupObjectIconParent);
    }
    if (!mainPanelParentLocated) return;

    const Ref<SceneObject> prefab = iconPrefab ? iconPrefab : pickUpIconObject;
    if (!prefab) return;
    const Ref<SceneObject> iconObject =
        instantiate(prefab, {.position = Vec3::zero, .rotation = Quat::identity, .parent = pickupObjectIconParent});
    iconObject->transform()->setLocalScale(Vec3::one);
    iconObject->transform()->setLocalPosition(Vec3::zero);

    const auto iconComponent = iconObject->getComponent<pickUpIcon>();
    // Each icon gets a record of its own, started from the prefab's component or from defaults, so
    // the target and ID written below belong to this icon alone.
    const auto icon = makeShared<pickUpIconInfo>(iconComponent ? iconComponent->pickUpElementInfo : pickUpIconInfo{});
    if (!icon->iconObject) icon->iconObject = iconObject;
    icon->target = target;
    icon->targetTransform = target->transform();
    icon->ID = objectID;
    if (!iconObject->activeSelf()) iconObject->setActive(true);
    if (iconTexture && icon->pickupIconImage) icon->pickupIconImage->setTexture(iconTexture);
    icon->iconActive = true;
    pickUpIconList.add(icon);

    // Hidden by hand because the placing returns early while icons are switched off and would
    // never hide it.
    if (!showIconsActive) setIconShown(*icon, false);
}

void playerPickupIconManager::removeAtTargetByID(int objectID)
{
    for (int i = 0; i < pickUpIconList.size(); i++)
        if (pickUpIconList[i]->ID == objectID) {
            // The manager isn't told here, unlike in the removal by index. Only the first match
            // goes, and the return right after keeps the loop from running on over the shortened
            // list.
            if (pickUpIconList[i]->iconObject) destroy(pickUpIconList[i]->iconObject);
            pickUpIconList.removeAt(i);
            return;
        }
}

void playerPickupIconManager::removeAtTarget(int objectIndex)
{
    if (objectIndex < 0 || objectIndex >= pickUpIconList.size()) {
        Log::warning("WARNING: the index to remove in player pickup icon manager is not correct, check the object "
                     "picked to see if the icon is configured correctly");
        return;
    }
    // This shared copy keeps the record alive until the function ends, even after the list drops
    // it.
    const auto icon = pickUpIconList[objectIndex];
    if (icon->iconObject) destroy(icon->iconObject);
    if (mainPickupManager) mainPickupManager->removeElementFromPickupListCalledByPlayer(icon->ID);
    pickUpIconList.removeAt(objectIndex);
}

void playerPickupIconManager::setPauseState(bool state, int objectIndex)
{
    // The manager's index fits this list only while both hold the same icons in the same order.
    if (objectIndex < 0 || objectIndex >= pickUpIconList.size()) return;
    pickUpIconList[objectIndex]->paused = state;
}

void playerPickupIconManager::pauseOrResumeShowIcons(bool state)
{
    showIconsPaused = state;
    if (!pickupObjectIconParent) return;
    const Ref<SceneObject> panel = pickupObjectIconParent->object();
    // The panel's active state is the opposite of the pause. Pausing an active panel finds both
    // true and deactivates it; a panel already in the right state is left alone.
    if (panel->activeSelf() == state) panel->setActive(!state);
    // Shown again, the icons go where they belong before the frame is drawn: until the next physics step they would
    // stand where they were left, or at the middle of the screen where they were made.
    if (!state) placeIcons();
}

void playerPickupIconManager::updateScreenValues()
{
    screenWidth = static_cast<float>(Screen::width());
    screenHeight = static_cast<float>(Screen::height());
}

void playerPickupIconManager::enableOrDisableIcon(bool state, int objectIndex)
{
    if (objectIndex < 0 || objectIndex >= pickUpIconList.size()) return;
    setIconShown(*pickUpIconList[objectIndex], state);
}

void playerPickupIconManager::setIconShown(pickUpIconInfo& icon, bool state)
{
    icon.iconActive = state;
    // An icon without a canvas group falls back to activation even when transparency is chosen.
    if (useCanvasGroupOnIcons && icon.mainCanvasGroup) {
        const float alpha = state ? 1.0f : 0.0f;
        if (icon.mainCanvasGroup->alpha() != alpha) icon.mainCanvasGroup->setAlpha(alpha);
    } else if (icon.iconObject && icon.iconObject->activeSelf() != state) {
        icon.iconObject->setActive(state);
    }
}

void playerPickupIconManager::removeIconsOfMissingTargets()
{
    // Runs backwards because a removal shifts the later entries down. Of five icons, removing
    // index 3 moves index 4 into its place, and that one has already been visited.
    for (int i = pickUpIconList.size() - 1; i >= 0; i--) {
        const auto icon = pickUpIconList[i];
        if (icon->target) continue;
        if (icon->iconObject) destroy(icon->iconObject);
        if (mainPickupManager) mainPickupManager->removeElementFromPickupListCalledByPlayer(icon->ID);
        pickUpIconList.removeAt(i);
    }
}

void playerPickupIconManager::onPhysicsStep()
{
    placeIcons();
}

void playerPickupIconManager::placeIcons()
{
    if (!showIconsActive || showIconsPaused || pickUpIconList.empty()) return;

    // A pickup that was destroyed without taking its icon along must not be read below.
    removeIconsOfMissingTargets();
    if (!mainCamera || !mainCameraTransform) return;

    // The mask is copied only when the view changes. Both flags start false, so the first pass
    // always picks one, and a mask edited later takes effect at the next switch of view.
    const bool firstPerson = playerControllerManager && playerControllerManager->isPlayerOnFirstPerson();
    if (firstPerson && !layerForFirstPersonAssigned) {
        currentLayer = layerForFirstPerson;
        layerForFirstPersonAssigned = true;
        layerForThirdPersonAssigned = false;
    } else if (!firstPerson && !layerForThirdPersonAssigned) {
        currentLayer = layer;
        layerForThirdPersonAssigned = true;
        layerForFirstPersonAssigned = false;
    }

    // The size is read once, on the first pass that needs it; updateScreenValues refreshes it
    // after that.
    if (!usingScreenSpaceCamera && !screenResolutionAssigned) {
        updateScreenValues();
        screenResolutionAssigned = true;
    }

    const Vec3 cameraPosition = mainCameraTransform->position();
    const int iconCount = pickUpIconList.size();
    for (int i = 0; i < iconCount; i++) {
        pickUpIconInfo& icon = *pickUpIconList[i];
        // A paused icon keeps both its last position and its visibility.
        if (icon.paused) continue;

        const Vec3 targetPosition = icon.targetTransform->position();
        const auto [screenPoint, onScreen] =
            placeOnScreen(*mainCamera, targetPosition, usingScreenSpaceCamera, screenWidth, screenHeight);
        // Being off screen hides an icon in every mode, always_visible included, and skips the
        // distance and ray tests.
        if (!onScreen) {
            if (icon.iconActive) setIconShown(icon, false);
            continue;
        }

        const float distance = Vec3::distance(cameraPosition, targetPosition);
        bool show = true;
        switch (checkIcontype) {
        case checkIconType::distance: show = distance <= maxDistanceIconEnabled; break;
        case checkIconType::raycast:
            // The distance is compared first, so a pickup too far away costs no ray: with a limit
            // of 30, one at 35 is hidden without a cast. The ray runs from the pickup towards the
            // camera and ends there, so nothing behind the camera can hide the icon.
            show = distance <= maxDistanceIconEnabled &&
                   !Physics::raycast(targetPosition, (cameraPosition - targetPosition).normalized(), distance,
                                     currentLayer);
            break;
        case checkIconType::always_visible:
        case checkIconType::nothing: break;
        }
        // Applied only on a change, and a hidden icon isn't moved.
        if (show != icon.iconActive) setIconShown(icon, show);
        if (!show) continue;

        if (usingScreenSpaceCamera) {
            // The point is a fraction of the canvas, and taking off half the canvas measures it
            // from the centre. On a 1920 by 1080 canvas, (0.75, 0.5) becomes (1440, 540) and then
            // (480, 0).
            if (icon.iconRectTransform)
                icon.iconRectTransform->setAnchoredPosition(
                    Vec2{screenPoint.x * mainCanvasSizeDelta.x, screenPoint.y * mainCanvasSizeDelta.y} -
                    halfMainCanvasSizeDelta);
        } else if (icon.iconObject) {
            icon.iconObject->transform()->setPosition({screenPoint.x, screenPoint.y, 0});
        }
    }
}

}
