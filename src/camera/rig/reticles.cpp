// Which reticle shows, and where a point of the world lies on the HUD.

#include "camera/rig/playerCamera.h"

namespace Torvane {

// Decides which reticle shows and turns points of the world into places on the HUD. Switching a
// custom reticle sets two opposite flags, from which the camera's own reticle is then updated, so
// that one gives way to the other. What setCanvasInfo stores is used by the projections further
// down: the flag for a canvas drawn by a camera decides whether points are tested in viewport
// fractions or in screen pixels.
void playerCamera::checkUpdateReticleActiveState(bool state)
{
    if (!updateReticleActiveState) return;

    externalReticleCurrentlyActive = state;
    cameraReticleCurrentlyActive = !state;
    updateReticleActive();
}

void playerCamera::updateReticleActive()
{
    if (!updateReticleActiveState || !cameraReticleGameObject) return;

    const bool viewUsesReticle = firstPersonActive ? useCameraReticleFirstPerson : useCameraReticleThirdPerson;
    // All three must hold, so a locked camera hides this reticle whatever the view's own setting
    // says.
    cameraReticleGameObject->setActive(isCameraTypeFree() && viewUsesReticle && cameraReticleCurrentlyActive);
}

void playerCamera::enableOrDisableMainCameraReticle(bool state)
{
    if (mainCameraReticleGameObject) mainCameraReticleGameObject->setActive(state);
}

void playerCamera::enableOrDisableCustomReticle(bool state, std::string_view reticleName)
{
    if (state) centreCustomReticles();

    // Turning off without a name applies to the whole list. A name that is not in the list leaves
    // every reticle as it was.
    const bool hideAll = !state && reticleName.empty();
    const Shared<customReticleInfo> named = hideAll ? nullptr : customReticleInfoList.findByName(reticleName);
    if (!hideAll && !named) return;

    for (const Shared<customReticleInfo>& reticle : customReticleInfoList) {
        // With `state` false this is false for each entry, so turning off one known name hides the
        // others as well.
        reticle->isCurrentReticle = state && reticle == named;
        if (reticle->customReticleObject) reticle->customReticleObject->setActive(reticle->isCurrentReticle);
    }
    checkUpdateReticleActiveState(state);
}

/// On the screen; under a locked camera, on the lock-on icon.
void playerCamera::centreCustomReticles()
{
    if (!mainCustomReticleParent || !lookAtTargetIconRectTransform) return;

    const Ref<Transform> icon = lookAtTargetIconRectTransform;
    // The parent is set first, because the anchored position below counts from it.
    mainCustomReticleParent->setParent(isCameraTypeFree() ? icon->parent() : icon);
    mainCustomReticleParent->setAnchoredPosition(Vec2::zero);
}

// Points on the screen

void playerCamera::setCanvasInfo(Vec2 newMainCanvasSizeDelta, bool newUsingScreenSpaceCamera,
                                 bool creatingCharactersOnEditor)
{
    mainCanvasSizeDelta = newMainCanvasSizeDelta;
    halfMainCanvasSizeDelta = newMainCanvasSizeDelta / 2;
    usingScreenSpaceCamera = newUsingScreenSpaceCamera;
}

Vec2 playerCamera::getScreenCenter() const
{
    const Vec2 half(static_cast<float>(Screen::width() / 2), static_cast<float>(Screen::height() / 2));
    if (!usingScreenSpaceCamera) return half;

    const Rect& viewport = mainCamera->viewport;
    // A camera that fills the right half of a screen 1920 wide has x 0.5 and width 0.5, so its
    // centre is 960 * 0.5 + 0.5 * 1920 = 1440.
    return half * Vec2(viewport.width, viewport.height) + Vec2(viewport.x, viewport.y) * Screen::size();
}

Vec2 playerCamera::getIconPosition(Vec3 worldPosition)
{
    iconPositionViewPoint = mainCamera->worldToViewportPoint(worldPosition);
    // Viewport fractions start in a corner, anchored positions here in the canvas's middle. On a
    // canvas of 1920 by 1080, the point (0.75, 0.5) gives (1440, 540) - (960, 540) = (480, 0).
    iconPosition2d = iconPositionViewPoint.xy() * mainCanvasSizeDelta - halfMainCanvasSizeDelta;
    return iconPosition2d;
}

bool playerCamera::isPointOnScreen(Vec3 worldPosition) const
{
    const Vec3 projected = usingScreenSpaceCamera ? mainCamera->worldToViewportPoint(worldPosition)
                                                  : mainCamera->worldToScreenPoint(worldPosition);
    const Vec2 size = usingScreenSpaceCamera ? Vec2::one : Screen::size();
    // z is the depth in front of the camera; without that test a point behind it could pass as on
    // screen. A point exactly on the border counts as off.
    return projected.z > 0 && projected.x > 0 && projected.x < size.x && projected.y > 0 && projected.y < size.y;
}

bool playerCamera::checkTargetOnScreen(Vec3 worldPosition)
{
    screenPoint = usingScreenSpaceCamera ? mainCamera->worldToViewportPoint(worldPosition)
                                         : mainCamera->worldToScreenPoint(worldPosition);
    targetOnScreen = isPointOnScreen(worldPosition);
    return targetOnScreen;
}

void playerCamera::placeIconOnPoint(Ref<RectTransform> icon, Vec3 worldPosition)
{
    if (!icon) return;

    if (usingScreenSpaceCamera) {
        icon->setAnchoredPosition(getIconPosition(worldPosition));
        return;
    }
    screenPoint = mainCamera->worldToScreenPoint(worldPosition);
    // The z of a screen point is its depth, which must not move the icon off the plane of the HUD.
    icon->setPosition(screenPoint.withZ(0));
}

}
