// Aiming under a locked camera: the cursor, and the plain camera under which the player moves it across the screen.

#include "camera/rig/playerCamera.h"
#include "character/controller/playerController.h"
#include "core/utilities/TVN_Utils.h"
#include "weapons/firearms/manager/playerWeaponsManager.h"

namespace Torvane {

namespace {

constexpr float manualAimAssistReach = 100;  ///< Pixels from the middle of the screen.
constexpr float cursorStartDistance = 3;  ///< Metres ahead of a character that faces nothing on the screen.
// Given to the top-down movement limits whenever the cursor is shown without aiming.
constexpr Vec2 idleCursorLimitsX{-9, 9};
constexpr Vec2 idleCursorLimitsY{-7, 7};

}

// Picks one way of aiming for the current view. Side view and cursor aiming return early, so
// targetToFollowForward is refreshed only at rest or from above.
void playerCamera::updateLockedAim(const cameraAxis& camera)
{
    if (!playerAiming) {
        restAim(camera);
    } else if (using2_5ViewActive) {
        aimInSideView(camera);
        return;
    } else if (useTopDownView) {
        aimFromAbove(camera);
    } else {
        aimWithCursor(camera);
        return;
    }
    targetToFollowForward = targetToFollow->forward();
}

/// The look input, as a step of the cursor or the aim point.
Vec2 playerCamera::aimStep(const cameraAxis& camera) const
{
    // On a fixed target the look input must not pull the aim away, so the step is zero.
    if (!currentLockedCameraCursor || !cameraCanBeUsed || lookingAtFixedTarget) return Vec2::zero;
    return readLookAxes() * camera.moveCameraCursorSpeed;
}

void playerCamera::restAim(const cameraAxis& camera)
{
    // setLookDirection still being set means that aiming has just stopped. It is cleared below, so
    // the aim point is put away once and not on each frame at rest.
    if (setLookDirection) putAimPointAway(camera);
    currentCameraMovementPosition = Vec3::zero;
    setLookDirection = false;

    // While the camera is still moving to its place, the resting direction is left alone.
    if (lockedCameraMoving) return;
    if (using2_5ViewActive)
        faceAsCharacter();
    else if (useTopDownView)
        restAimFromAbove(camera);
}

void playerCamera::putAimPointAway(const cameraAxis& camera)
{
    if (using2_5ViewActive) {
        lookCameraDirection->setLocalPosition(Vec3::zero);
        faceAsCharacter();
    } else if (useTopDownView && camera.showCameraCursorWhenNotAiming) {
        returnToCursor();
    } else if (useTopDownView) {
        // Keeps the height and drops the rest: (3, 1.2, 4) becomes (0, 1.2, 0).
        lookCameraDirection->setLocalPosition(Vec3::up * lookCameraDirection->localPosition().y);
    }
}

void playerCamera::faceAsCharacter()
{
    playerCameraTransform->setRotation(targetToFollow->rotation());
}

// The stored angles and the pivot's rotation are reset together so that they agree.
void playerCamera::levelLook()
{
    lookAngle = Vec2::zero;
    pivotCameraTransform->setLocalRotation(Quat::identity);
}

// Under a plain camera

void playerCamera::aimWithCursor(const cameraAxis& camera)
{
    // Runs on the first frame of aiming only, since it sets setLookDirection. With nav mesh
    // control the cursor goes to the pointer instead and needs no starting place.
    if (!playerNavMeshEnabled && !setLookDirection) startAimingWithCursor();
    if (!currentLockedCameraCursor) return;

    Vec2 position = cursorScreenPosition();
    if (!playerNavMeshEnabled)
        position += aimStep(camera);
    else if (cameraCanBeUsed)
        position = pointerPosition().value_or(position);
    // The cursor stays its own size away from each edge: 40 pixels wide on a screen of 1920, it
    // moves between 40 and 1880.
    moveCursorTo({Math::clamp(position.x, currentLockedCameraCursorSize.x, horizontaLimit),
                  Math::clamp(position.y, currentLockedCameraCursorSize.y, verticalLimit)});

    RaycastHit aimed;
    // The ray goes through the cursor, so the cursor has to be moved first. When nothing is hit,
    // pointTargetPosition keeps its last value.
    if (Physics::raycast(getCameraRaycastDirection(), aimed, Math::infinity, layerToLook, Triggers::ignore))
        pointTargetPosition = aimed.point;
    else
        Log::info("look at screen point in work position");
}

void playerCamera::startAimingWithCursor()
{
    setLookDirection = true;
    faceAsCharacter();
    // With a target the cursor keeps the place that the lock gave it.
    if (targetToLook) return;

    const Transform& character = *targetToFollow;
    RaycastHit aimed;
    // Starts one unit above the character's position, along its up direction. A hit outside the
    // screen is no use as a starting place, so it counts as facing nothing.
    const bool facesSomething = Physics::raycast(character.position() + character.up(), character.forward(), aimed,
                                                 Math::infinity, layerToLook, Triggers::ignore) &&
                                isPointOnScreen(aimed.point);
    placeCursorOnPoint(facesSomething ? aimed.point : character.position() + character.forward() * cursorStartDistance);
    levelLook();
}

/// Of the last finger that counts, or else of the mouse.
std::optional<Vec2> playerCamera::pointerPosition() const
{
    // Without a finger on a touch platform there is no position, and aimWithCursor leaves the
    // cursor where it is.
    if (Input::touchCount() == 0) return touchPlatform ? std::nullopt : std::optional(Input::mousePosition());

    std::optional<Vec2> position;
    for (int index = 0; index < Input::touchCount(); ++index) {
        const Touch touch = Input::touch(index);
        // On a touch platform a finger counts only in the frame it lands, so dragging does not
        // move the cursor. Elsewhere any touch counts. The last match wins.
        if (!touchPlatform || touch.phase == TouchPhase::Began) position = touch.position;
    }
    return position;
}

// The cursor

void playerCamera::setCurrentLockedCameraCursor(Ref<RectTransform> currentCursor)
{
    // The old cursor is put back on its anchor before it is let go, as nothing here can reach it
    // afterwards.
    if (!currentCursor && currentLockedCameraCursor) currentLockedCameraCursor->setAnchoredPosition(Vec2::zero);
    currentLockedCameraCursor = currentCursor;
    if (!currentCursor) return;

    currentLockedCameraCursorSize = currentCursor->sizeDelta();
    // Worked out once, from the resolution at the time the cursor is handed over.
    const Vec2 limits = TVN_Utils::getScreenResolution() - currentLockedCameraCursorSize;
    horizontaLimit = limits.x;
    verticalLimit = limits.y;
}

// Without a weapons manager this amounts to giving up the cursor.
void playerCamera::borrowWeaponsCursor()
{
    setCurrentLockedCameraCursor(weaponsManager ? weaponsManager->cursorRectTransform : nullptr);
}

// Needs a cursor. Under a screen space camera the anchored position counts from the canvas centre,
// so half the canvas is added before dividing by its size: on 1600 by 900, (0, 0) becomes (800,
// 450) and then (0.5, 0.5) of the viewport.
Vec2 playerCamera::cursorScreenPosition() const
{
    if (!usingScreenSpaceCamera) return currentLockedCameraCursor->position().xy();

    const Vec2 onCanvas = currentLockedCameraCursor->anchoredPosition() + halfMainCanvasSizeDelta;
    return mainCamera->viewportToScreenPoint(Vec3::unscale(Vec3(onCanvas), Vec3(mainCanvasSizeDelta))).xy();
}

void playerCamera::moveCursorTo(Vec2 screenPosition)
{
    if (!usingScreenSpaceCamera) {
        currentLockedCameraCursor->setPosition(Vec3(screenPosition));
        return;
    }
    const Vec2 inViewport = mainCamera->screenToViewportPoint(Vec3(screenPosition)).xy();
    // The reverse of cursorScreenPosition: on a canvas of 1600 by 900, viewport (0.75, 0.5) gives
    // (1200, 450) and, less half the canvas, (400, 0).
    currentLockedCameraCursor->setAnchoredPosition(inViewport * mainCanvasSizeDelta - halfMainCanvasSizeDelta);
}

void playerCamera::placeCursorOnPoint(Vec3 worldPosition)
{
    placeIconOnPoint(currentLockedCameraCursor, worldPosition);
}

// Through the cursor under a locked camera, or straight ahead when the camera is free or has no
// cursor.
Ray playerCamera::getCameraRaycastDirection() const
{
    if (!isCameraTypeFree() && currentLockedCameraCursor) return mainCamera->screenPointToRay(cursorScreenPosition());
    return {mainCameraTransform->position(), mainCameraTransform->forward()};
}

void playerCamera::activateShowCameraCursorWhenNotAimingState()
{
    activateIconWhenNotAiming = true;
    // The cursor and the search flag must be in place before the lock starts: the flag leads
    // setLookAtTargetState into lockOnUnderLockedCamera, which may put the cursor on a target.
    borrowWeaponsCursor();
    searchingToTargetOnLockedCamera = true;
    setLookAtTargetState(true, nullptr);
    moveCameraLimitsXTopDown = idleCursorLimitsX;
    moveCameraLimitsYTopDown = idleCursorLimitsY;
}

/// The same, without taking a target that happens to be near.
void playerCamera::returnToCursor()
{
    settingShowCameraCursorWhenNotAimingBackToActive = true;
    activateShowCameraCursorWhenNotAimingState();
    // Left raised, this would keep later locks from moving the cursor to their targets.
    settingShowCameraCursorWhenNotAimingBackToActive = false;
}

// Aiming without a weapon or power

void playerCamera::setManualAimStateOnLockedCamera(bool state)
{
    if (!isCameraTypeFree()) setManualAimState(state);
}

void playerCamera::setManualAimState(bool state)
{
    // Borrowed before the lock below starts, because a target found there has the cursor placed on
    // it.
    if (state)
        borrowWeaponsCursor();
    else
        setCurrentLockedCameraCursor(nullptr);

    // Set when aiming ends too, but the release two steps below then restores the original values.
    setMaxDistanceToCameraCenter(true, manualAimAssistReach);
    if (state && !isCameraTypeFree()) setLookAtTargetOnLockedCameraState();
    setLookAtTargetState(state, nullptr);
    playerControllerManager->enableOrDisableAiminig(state);
}

}
