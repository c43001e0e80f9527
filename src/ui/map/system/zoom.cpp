// The map: camera and zoom.
#include "ui/map/system/mapSystem.h"

#include "character/controller/playerController.h"
#include "character/playerComponentsManager.h"
#include "core/utilities/TVN_Utils.h"
#include "input/player/playerInputManager.h"
#include "input/touch/touchJoystick.h"
#include "missions/markers/screenObjectivesSystem.h"
#include "ui/localization/UIElementsLocalizationManager.h"
#include "ui/map/internal/mapShown.h"
#include "ui/map/mapCreator.h"
#include "ui/map/mapObjectInformation.h"
#include "ui/map/mapUISystem.h"
#include "ui/menus/menuPause.h"

namespace Torvane {

// Only notes the request, and only while the map is enabled and open; the camera's size is not
// touched here.
void mapSystem::inputZoomIn()
{
    if (mapEnabled && mapOpened) currentMouseWheelPositiveValue = true;
}

void mapSystem::inputZoomOut()
{
    if (mapEnabled && mapOpened) currentMouseWheelNegativeValue = true;
}

void mapSystem::setZoomByScrollBar(Ref<Scrollbar> mainZoomScrollbar)
{
    if (!mainZoomScrollbar) return;
    // With a maxZoom of 40, a bar at 0.25 asks for 10, which the clamp raises to 15 if that is the
    // 2D view's minZoom. Only the wanted size is stored; the camera is left alone.
    currentCameraSize = mainZoomScrollbar->value() * maxZoom;
    if (mapViewIn2dActive)
        currentCameraSize = Math::clamp(currentCameraSize, minZoom, maxZoom);
    else
        currentCameraSize = Math::clamp(currentCameraSize, minZoom3d, maxZoom3d);
}

// Until the 3D view has been used, the camera's own size is enough. Afterwards the projection is a
// matrix set by hand, so a new size needs a new matrix, and only while the 2D view shows.
void mapSystem::assignMapCameraOrthographicValue(float value)
{
    if (mainMapCamera) {
        if (!viewTo3dHasBeenActive)
            mainMapCamera->orthographicSize = value;
        else if (mapViewIn2dActive && value != currentOrthographicSize)
            mainMapCamera->setProjectionMatrix(orthographicOfSize(value));
    }
    // Stored last, as the test above compares with the old size, and stored in either view.
    currentOrthographicSize = value;
}

// The counterpart for the 3D view: the value is a field of view, and a matrix is written only
// while that view shows.
void mapSystem::assignMapCameraFovValue(float value)
{
    if (mainMapCamera) {
        if (!viewTo3dHasBeenActive)
            mainMapCamera->fieldOfView = value;
        else if (!mapViewIn2dActive && value != currentFieldOfView)
            mainMapCamera->setProjectionMatrix(Mat4::perspective(value, aspect, near, far));
    }
    currentFieldOfView = value;
}

// Without the mini map window the size applies at once; with it, a routine eases towards the size.
// Any earlier easing is stopped first, so that two never pull the size in different directions.
void mapSystem::setCameraSize(float value)
{
    stopRoutine(cameraSizeRoutine);
    changingCameraSize = true;
    if (!miniMapWindowEnabledInGame) {
        if (mapViewIn2dActive)
            assignMapCameraOrthographicValue(value);
        else
            assignMapCameraFovValue(value);
        changingCameraSize = false;
        return;
    }
    cameraSizeRoutine = startRoutine(changeCameraSize(value));
}

Routine mapSystem::changeCameraSize(float value)
{
    float t = 0;
    while (true) {
        t += getDeltaTime();
        const float current = mapViewIn2dActive ? currentOrthographicSize : currentFieldOfView;
        if (current != value) {
            // Each frame covers a growing share of what remains. From 10 to 20 in frames of a
            // quarter second: 12.5, 16.25, 19.06, then 20, since the share is 1 by the last step.
            const float next = current + Math::clamp01(t) * (value - current);
            if (mapViewIn2dActive)
                assignMapCameraOrthographicValue(next);
            else
                assignMapCameraFovValue(next);
        }
        co_await Wait::nextFrame();
        if (t >= 1) break;
    }
    // The wanted size takes the value reached, so that the two agree once the change is over.
    currentCameraSize = mapViewIn2dActive ? currentOrthographicSize : currentFieldOfView;
    changingCameraSize = false;
}

void mapSystem::recenterCameraPosition()
{
    restart(recenterRoutine, recenterCamera());
}

Routine mapSystem::recenterCamera()
{
    if (!player || !mapCamera) co_return;
    const Ref<Transform> rig = mapCamera->transform();
    // In 3D the pivot moves and carries the camera along; in 2D, or without a pivot, the camera's
    // own transform moves.
    const Ref<Transform> moved = mapViewIn2dActive || !mapSystemPivotTransform ? rig : mapSystemPivotTransform;
    // The player's place is read once, so walking on during the move does not shift the target. In
    // 2D it is raised by the offset to keep the camera above him.
    Vec3 target = player->transform()->position();
    if (mapViewIn2dActive) target.y += cameraOffset.y;
    float t = 0;
    // Measured at the rig in either view: in 3D it hangs above the pivot that moves, and the move runs its full second.
    while (Vec3::distance(rig->position(), target) > 0.1f) {
        t += getDeltaTime();
        moved->setPosition(Vec3::lerp(moved->position(), target, Math::clamp01(t * recenterCameraSpeed)));
        co_await Wait::nextFrame();
        if (t >= 1) break;
    }
}

void mapSystem::enableOrDisableMapRotation(Ref<Slider> mapRotationSlider)
{
    if (!mapRotationSlider) return;
    // The slider serves as a switch: 0 is off, anything else on. Switching off also straightens
    // the camera, which would otherwise keep its last angle.
    rotateMap = mapRotationSlider->value() != 0;
    if (!rotateMap && mapCamera) mapCamera->transform()->setLocalEulerAngles(Vec3::zero);
}

// For a player at (5, 2, 7) and an offset of (1, 30, -10), XY gives (5, 2, -10), XZ gives (5, 32,
// 7) and YZ gives (1, 2, 7). Only XZ adds the offset to the player's coordinate; the others take
// it as the coordinate itself. Without a player the origin stands in.
Vec3 mapSystem::getCameraPosition() const
{
    const Vec3 P = player ? player->transform()->position() : Vec3::zero;
    switch (mapCameraMovementType) {
    case mapCameraMovement::XY: return {P.x, P.y, cameraOffset.z};
    case mapCameraMovement::XZ: return {P.x, P.y + cameraOffset.y, P.z};
    case mapCameraMovement::YZ: return {cameraOffset.x, P.y, P.z};
    }
    return P;
}

}
