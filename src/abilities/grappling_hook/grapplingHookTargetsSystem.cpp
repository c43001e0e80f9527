/*
 * Keeps a list of targets, each with its own icon instance, and projects them onto the screen once
 * per late update to choose one. Targets are added and removed from outside, while the frame pass
 * first prunes entries whose transform is gone and then picks, so the pick can use each transform
 * without testing it. The choice goes to the hooks and the teleport when it changes, and null goes
 * out when nothing is left to choose. hookTargetsDetected follows whether the list has entries and
 * gates the whole pass.
 */
#include "abilities/grappling_hook/grapplingHookTargetsSystem.h"

#include "abilities/grappling_hook/grapplingHookSystem.h"
#include "abilities/teleport/playerTeleportSystem.h"
#include "camera/rig/playerCamera.h"

namespace Torvane {

void grapplingHookTargetsSystem::onStart()
{
    mainCanvasSizeDelta = mainPlayerCamera->getMainCanvasSizeDelta();
    halfMainCanvasSizeDelta = mainCanvasSizeDelta * 0.5f;
    usingScreenSpaceCamera = mainPlayerCamera->isUsingScreenSpaceCamera();
    if (!mainCamera) mainCamera = mainPlayerCamera->getMainCamera();
}

// ---- Registering ----

void grapplingHookTargetsSystem::addNewGrapplingHookTarget(Ref<Transform> newTarget)
{
    // There is no search for duplicates: a transform added twice gets two entries and two icons,
    // and a removal takes off the first match.
    auto info = makeShared<grapplingHookTargetInfo>();
    const Ref<SceneObject> icon = instantiate(grapplingHookTargetIconPrefab);
    icon->setName(fmt::format("Grappling Hook Target {}", grapplingHookTargetInfoList.size()));
    const Ref<Transform> iconTransform = icon->transform();
    iconTransform->setParent(grapplingHookTargetIconsParent, Keep::localPose);
    iconTransform->setLocalScale(Vec3::one);
    iconTransform->resetLocalPose();

    info->targetTransform = newTarget;
    info->iconCurrentlyEnabled = false;
    info->targetRectTransform = iconTransform.as<RectTransform>();
    grapplingHookTargetInfoList.add(info);
    hookTargetsDetected = true;
}

void grapplingHookTargetsSystem::removeNewGrapplingHookTarget(Ref<Transform> targetToRemove)
{
    // A target that was never registered changes nothing, not even the users' target of an empty list.
    const int index = grapplingHookTargetInfoList.findIndex(
        [&](const Shared<grapplingHookTargetInfo>& info) { return info->targetTransform == targetToRemove; });
    if (index < 0) return;

    const auto& info = grapplingHookTargetInfoList[index];
    // Clearing the flag matters after the entry has left the list: previousClosestTargetInfo may
    // still hold it, and the next pick then skips its destroyed icon.
    info->iconCurrentlyEnabled = false;
    if (info->targetRectTransform) destroy(info->targetRectTransform->object());
    grapplingHookTargetInfoList.removeAt(index);
    if (grapplingHookTargetInfoList.empty()) {
        // With an empty list the late update returns early and could not clear the users' target,
        // so it is done here.
        handTargetToUsers(nullptr);
        hookTargetsDetected = false;
    }
}

// A target destroyed while registered never reports its exit; its entry and icon go here.
void grapplingHookTargetsSystem::pruneDestroyedTargets()
{
    bool pruned = false;
    // Runs backwards so that removeAt does not shift entries still to be visited.
    for (int i = grapplingHookTargetInfoList.size() - 1; i >= 0; --i) {
        const auto info = grapplingHookTargetInfoList[i];
        if (info->targetTransform) continue;
        Log::warning("A hook target was destroyed while registered; it is taken off the list");
        if (info->targetRectTransform) destroy(info->targetRectTransform->object());
        // These handles share ownership and would keep the removed entry alive. A null
        // closestTargetInfo also tells the check after the loop that the chosen target is gone.
        if (info == closestTargetInfo) closestTargetInfo = nullptr;
        if (info == previousClosestTargetInfo) previousClosestTargetInfo = nullptr;
        if (info == currentGrapplingHookTargetInfo) currentGrapplingHookTargetInfo = nullptr;
        grapplingHookTargetInfoList.removeAt(i);
        pruned = true;
    }
    if (!pruned) return;
    if (!closestTargetInfo) {
        closestTarget = nullptr;
        // Forgetting the previous target makes the next pick count as a change, so it is shown and
        // handed out.
        previousClosestTarget = nullptr;
        handTargetToUsers(nullptr);
    }
    hookTargetsDetected = !grapplingHookTargetInfoList.empty();
}

// Null is a valid target and means that there is nothing to lock on to. Empty slots in the hook
// list and an unset teleport are skipped.
void grapplingHookTargetsSystem::handTargetToUsers(Ref<Transform> target)
{
    for (const auto& hook : grapplingHookSystemList)
        if (hook) hook->currentGrapplingHookTarget = target;
    if (mainPlayerTeleportSystem) mainPlayerTeleportSystem->setTeleportHookTarget(target);
}

// Switches the icon and its flag together, because the pick moves only icons whose flag is set.
void grapplingHookTargetsSystem::showIcon(const Shared<grapplingHookTargetInfo>& info, bool state)
{
    if (info->targetRectTransform) info->targetRectTransform->object()->setActive(state);
    info->iconCurrentlyEnabled = state;
}

// ---- Switches ----

void grapplingHookTargetsSystem::setCurrentGrapplingHookTargetState(bool state)
{
    // This is the entry that the pick's loop visited last, which need not be the closest one.
    if (currentGrapplingHookTargetInfo) showIcon(currentGrapplingHookTargetInfo, state);
}

// Acts on the scene objects of the targets themselves, not on those of the icons.
void grapplingHookTargetsSystem::enableOrDisableGrapplingHookTargets(bool state)
{
    for (const auto& info : grapplingHookTargetInfoList) {
        if (!info->targetTransform) continue;
        info->targetTransform->object()->setActive(state);
        info->iconCurrentlyEnabled = state;
    }
}

void grapplingHookTargetsSystem::enableGrapplingHookTargets()
{
    enableOrDisableGrapplingHookTargets(true);
}

void grapplingHookTargetsSystem::disableGrapplingHookTargets()
{
    enableOrDisableGrapplingHookTargets(false);
}

// True pauses. The list still takes additions and removals meanwhile, but no new pick is made, so
// the users keep the target they were last given.
void grapplingHookTargetsSystem::pauseOrResumeShowGrapplingHookTargets(bool state)
{
    showGrapplingHookTargetsPaused = state;
    if (grapplingHookTargetIconsParent) grapplingHookTargetIconsParent->object()->setActive(!state);
}

// ---- The pick ----

void grapplingHookTargetsSystem::onLateUpdate()
{
    if (!showGrapplingHookTargetsActive || showGrapplingHookTargetsPaused || !hookTargetsDetected) return;
    pruneDestroyedTargets();
    // Asked again because pruning may have emptied the list.
    if (!hookTargetsDetected) return;
    pickClosestTarget();
}

void grapplingHookTargetsSystem::pickClosestTarget()
{
    const bool firstPerson = mainPlayerCamera->isFirstPersonActive();
    // The two flags let the mask be copied only when the view changes, so a mask edited during
    // play takes effect at the next switch of view.
    if (firstPerson && !layerForFirstPersonAssigned) {
        currentLayer = layerForFirstPerson;
        layerForFirstPersonAssigned = true;
        layerForThirdPersonAssigned = false;
    } else if (!firstPerson && !layerForThirdPersonAssigned) {
        currentLayer = layerForThirdPerson;
        layerForThirdPersonAssigned = true;
        layerForFirstPersonAssigned = false;
    }

    screenWidth = static_cast<float>(Screen::width());
    screenHeight = static_cast<float>(Screen::height());
    mainCameraPosition = mainCameraTransform->position();
    // Starting at infinity lets the first candidate win whatever its distance.
    minDistanceToTarget = Math::infinity;
    centerScreen = Vec3(screenWidth * 0.5f, screenHeight * 0.5f, 0);

    bool anyCandidate = false;
    grapplingHookTargetInfoListCount = grapplingHookTargetInfoList.size();
    for (int i = 0; i < grapplingHookTargetInfoListCount; ++i) {
        const auto info = grapplingHookTargetInfoList[i];
        currentGrapplingHookTargetInfo = info;
        if (!info->targetCanBeShown) {
            info->targetVisible = false;
            continue;
        }
        currentPosition = info->targetTransform->position();
        currentTargetPosition = currentPosition + info->positionOffset;

        if (usingScreenSpaceCamera) {
            screenPoint = mainCamera->worldToViewportPoint(currentTargetPosition);
            // A point behind the camera can still project to x and y within the bounds, so z has
            // to be positive as well.
            targetOnScreen =
                screenPoint.z > 0 && screenPoint.x > 0 && screenPoint.x < 1 && screenPoint.y > 0 && screenPoint.y < 1;
        } else {
            screenPoint = mainCamera->worldToScreenPoint(currentTargetPosition);
            targetOnScreen = screenPoint.z > 0 && screenPoint.x > 0 && screenPoint.x < screenWidth &&
                             screenPoint.y > 0 && screenPoint.y < screenHeight;
        }
        if (!targetOnScreen) {
            info->targetVisible = false;
            continue;
        }

        if (info->iconCurrentlyEnabled && info->targetRectTransform) {
            if (usingScreenSpaceCamera) {
                // Viewport coordinates run from 0 to 1 across the canvas, while the anchored
                // position is taken from its middle. On a canvas 1920 wide, x = 0.75 gives 1440 -
                // 960 = 480, to the right of the middle.
                iconPosition2d = Vec2(screenPoint.x * mainCanvasSizeDelta.x - halfMainCanvasSizeDelta.x,
                                      screenPoint.y * mainCanvasSizeDelta.y - halfMainCanvasSizeDelta.y);
                info->targetRectTransform->setAnchoredPosition(iconPosition2d);
            } else {
                info->targetRectTransform->setPosition(Vec3(screenPoint.x, screenPoint.y, 0));
            }
        }

        if (checkObstaclesToGrapplingHookTargets) {
            direction = (currentTargetPosition - mainCameraPosition).normalized();
            distanceToMainCamera = Vec3::distance(currentTargetPosition, mainCameraPosition);
            // Cast from the target back to the camera over just the distance between them, so
            // nothing behind the camera can hide the target. Trigger volumes are ignored;
            // otherwise a sphere like the target's own could count as an obstacle.
            if (Physics::raycast(currentTargetPosition, -direction, distanceToMainCamera, currentLayer,
                                 Triggers::ignore)) {
                info->targetVisible = false;
                activeIcon = false;
                continue;
            }
            info->targetVisible = true;
            activeIcon = true;
        } else {
            info->targetVisible = true;
        }

        // Projected again in pixels because centerScreen is in pixels, while screenPoint may hold
        // viewport values. The position is used without positionOffset here. The z of the point
        // counts too: 30 and 40 pixels off the middle with z = 120 gives a distance of 130.
        const Vec3 centrePoint = mainCamera->worldToScreenPoint(currentPosition);
        currentDistanceToTarget = Vec3::distance(centrePoint, centerScreen);
        // On a tie the entry earlier in the list stays chosen.
        if (currentDistanceToTarget < minDistanceToTarget) {
            minDistanceToTarget = currentDistanceToTarget;
            closestTargetInfo = info;
            anyCandidate = true;
        }
    }

    if (anyCandidate) {
        closestTarget = closestTargetInfo->targetTransform;
        // Icons and users are touched only on a change of target, not in each frame.
        if (closestTarget != previousClosestTarget) {
            previousClosestTarget = closestTarget;
            if (previousClosestTargetInfo && previousClosestTargetInfo->iconCurrentlyEnabled)
                showIcon(previousClosestTargetInfo, false);
            previousClosestTargetInfo = closestTargetInfo;
            showIcon(closestTargetInfo, true);
            handTargetToUsers(closestTarget);
        }
        return;
    }

    // Nothing qualifies any more. Setting closestTargetInfo to null makes this run once per loss,
    // and forgetting the previous target lets the same one be shown and handed out again when it
    // returns.
    if (closestTargetInfo && closestTargetInfo->targetRectTransform) {
        showIcon(closestTargetInfo, false);
        closestTargetInfo = nullptr;
        closestTarget = nullptr;
        previousClosestTarget = nullptr;
        handTargetToUsers(nullptr);
    }
}

}
