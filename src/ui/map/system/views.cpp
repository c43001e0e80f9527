// The map: the 2D and 3D views.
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

// The size is half the height that the camera sees, and aspect widens it: a size of 10 at an
// aspect of 1.5 shows 20 units from bottom to top and 30 from side to side.
Mat4 mapSystem::orthographicOfSize(float size) const
{
    return Mat4::orthographic(-aspect * size, aspect * size, -size, size, near, far);
}

// The position is copied once for each call, so the figure stands where the player was when the
// view changed. It is also written when the figure was active already.
void mapSystem::place3dFigure(bool state)
{
    if (!use3dMeshForPlayer || !player3dMesh) return;
    if (player3dMesh->activeSelf() != state) player3dMesh->setActive(state);
    if (state && player) player3dMesh->transform()->setPosition(player->transform()->position());
}

// A state of true asks for the 2D view, false for the 3D one; asking for the view already shown
// changes nothing. The two directions run their steps in opposite order: towards 2D the rig turns
// back first and the projection blends after it, towards 3D the projection blends first and the
// rig tilts at its end.
void mapSystem::set2dOr3ddMapView(bool state)
{
    if (!map3dEnabled || state == mapViewIn2dActive) return;
    // From here on the zoom methods write whole projection matrices in place of the camera's own
    // size and field of view.
    viewTo3dHasBeenActive = true;
    mapViewIn2dActive = state;
    if (mapCreatorManager) {
        mapCreatorManager->enableOrDisabled2dMap(state, currentBuildingIndex);
        mapCreatorManager->enableOrDisabled3dMap(!state, currentBuildingIndex);
    }

    if (state) {
        // This must be set before the turn starts, because turnCameraBack blends to ortho when it
        // ends.
        ortho = orthographicOfSize(zoomWhenOpen);
        resetCameraPivotRotation(Vec3::zero, Vec3::zero, true);
        updateCurrentFloorNumber();
    } else {
        perspective = Mat4::perspective(zoomWhenOpen3d, aspect, near, far);
        BlendToMatrix(perspective, maxTimeBetweenTransition);
        if (mapCreatorManager) mapCreatorManager->setFloorActiveState(currentBuildingIndex, currentFloorIndex, false);
    }

    if (setColorOnCurrent3dMapPart && mapCreatorManager)
        mapCreatorManager->set3dMapPartMeshColor(colorOnCurrent3dMapPart, state, currentBuildingIndex,
                                                 currentFloorIndex, currentMapPartIndex);
    enableOrDisableAllFloorsFoundMapIcon(!mapViewIn2dActive);
    place3dFigure(!mapViewIn2dActive);
}

// The blend starts from whatever matrix the camera has now, so one that replaces a running blend
// goes on from the picture on screen without a jump.
void mapSystem::BlendToMatrix(Mat4 targetMatrix, float duration)
{
    if (!mainMapCamera) return;
    restart(blendRoutine, LerpFromTo(mainMapCamera->projectionMatrix(), targetMatrix, duration));
}

// Each of the 16 elements is blended by itself: from 2 to 4 at a time of 0.25 gives 2.5. The clamp
// keeps a time beyond 1 at the target.
Mat4 mapSystem::MatrixLerp(const Mat4& from, const Mat4& to, float time)
{
    const float t = Math::clamp01(time);
    Mat4 result = from;
    for (int row = 0; row < 4; row++)
        for (int column = 0; column < 4; column++)
            result(row, column) = from(row, column) + t * (to(row, column) - from(row, column));
    return result;
}

// Here t is both the clock and the blend's fraction. With a duration of 1 and a transtionTo3dSpeed
// of 2, the blend takes half a second.
Routine mapSystem::LerpFromTo(Mat4 src, Mat4 dest, float duration)
{
    changingCameraSize = true;
    float t = 0;
    while (t < duration) {
        t += getDeltaTime() * transtionTo3dSpeed;
        mainMapCamera->setProjectionMatrix(MatrixLerp(src, dest, t));
        co_await Wait::nextFrame();
    }
    // The last step seldom falls exactly on the end, so the target is set outright; a duration of
    // 0 comes straight here.
    mainMapCamera->setProjectionMatrix(dest);
    if (!mapViewIn2dActive && mapCamera && mapSystemPivotTransform) {
        // The pivot goes below the camera before the camera is hung on the rig, keeping its world
        // pose, so the picture does not jump. With the camera at a height of 30 and an offset of
        // 20, the pivot lands at 10.
        mapSystemPivotTransform->setPosition(mapCamera->transform()->position() - Vec3::up * cameraOffset.y);
        if (mapSystemCameraTransform) mapCamera->transform()->setParent(mapSystemCameraTransform, Keep::worldPose);
        // The turn is split: the pivot takes only the heading about y, the camera's transform only
        // the tilt about x.
        resetCameraPivotRotation({0, inital3dCameraRotation.y, 0}, {inital3dCameraRotation.x, 0, 0}, false);
    }
    currentCameraSize = mapViewIn2dActive ? currentOrthographicSize : currentFieldOfView;
    changingCameraSize = false;
}

void mapSystem::resetCameraPivotRotation(Vec3 pivotEulerRotation, Vec3 cameraEulerRotation, bool resetCameraValues)
{
    restart(turnBackRoutine, turnCameraBack(pivotEulerRotation, cameraEulerRotation, resetCameraValues));
}

// Both transforms turn from where they stand, by a fraction that grows with t, for at least half a
// second and until both have arrived. Only then are the look angles and the projection settled.
Routine mapSystem::turnCameraBack(Vec3 pivotEulerRotation, Vec3 cameraEulerRotation, bool resetCameraValues)
{
    resetingCameraPosition = true;
    const Quat pivotTarget = Quat::euler(pivotEulerRotation);
    const Quat tiltTarget = Quat::euler(cameraEulerRotation);
    const auto reached = [](Ref<Transform> turned, Quat target) {
        // A quaternion and its negative are the same rotation, hence the absolute value. The limit
        // leaves about 0.16 degrees. A missing transform counts as arrived, or the loop would
        // never end.
        return !turned || std::abs(Quat::dot(turned->localRotation(), target)) > 0.999999f;
    };
    float t = 0;
    while (true) {
        t += getDeltaTime();
        if (mapSystemPivotTransform)
            mapSystemPivotTransform->setLocalRotation(
                Quat::slerp(mapSystemPivotTransform->localRotation(), pivotTarget, t * reset3dCameraSpeed));
        if (mapSystemCameraTransform)
            mapSystemCameraTransform->setLocalRotation(
                Quat::slerp(mapSystemCameraTransform->localRotation(), tiltTarget, t * reset3dCameraSpeed));
        co_await Wait::nextFrame();
        if (t >= 0.5f && reached(mapSystemPivotTransform, pivotTarget) && reached(mapSystemCameraTransform, tiltTarget))
            break;
    }
    // Heading first, then tilt: a pivot turned 45 degrees about y and a camera tilted 30 about x
    // give (45, 30). The reset below overwrites this with zero.
    currentLookAngle = {pivotEulerRotation.y, cameraEulerRotation.x};
    if (resetCameraValues) resetMapCamera3dValues();
    if (mapViewIn2dActive) BlendToMatrix(ortho, maxTimeBetweenTransition);
    resetingCameraPosition = false;
}

void mapSystem::resetMapCamera3dValues()
{
    if (mapCamera) {
        mapCamera->transform()->setRotation(Quat::identity);
        // The camera leaves the rig before the rig's rotations are cleared below; still hanging on
        // it, it would be swung along with them.
        if (mapCreatorManager) mapCamera->transform()->setParent(mapCreatorManager->transform(), Keep::worldPose);
    }
    currentLookAngle = Vec2::zero;
    currentPivotRotation = Quat::identity;
    currentCameraRotation = Quat::identity;
    if (mapSystemPivotTransform) mapSystemPivotTransform->setLocalRotation(Quat::identity);
    if (mapSystemCameraTransform) mapSystemCameraTransform->setLocalRotation(Quat::identity);
}

// Reaches the 2D view within this call, with no turn or blend to wait for, and at zoomWhenClose
// where the gradual switch uses zoomWhenOpen.
void mapSystem::setQuick2dMap()
{
    if (mapViewIn2dActive) return;
    mapViewIn2dActive = true;
    if (mapCreatorManager) mapCreatorManager->enableOrDisabled3dMap(false, currentBuildingIndex);
    ortho = orthographicOfSize(zoomWhenClose);
    if (mapSystemPivotTransform) mapSystemPivotTransform->setLocalRotation(Quat::identity);
    if (mapSystemCameraTransform) mapSystemCameraTransform->setLocalRotation(Quat::identity);
    // A blend still running would write its own matrix over the one set next.
    stopRoutine(blendRoutine);
    if (mainMapCamera) mainMapCamera->setProjectionMatrix(ortho);
    resetMapCamera3dValues();
    enableOrDisableAllFloorsFoundMapIcon(false);
    place3dFigure(false);
}

void mapSystem::setMapOrientation(int mapCameraMovementTypeIndex, Ref<Transform> mapOrientationTransform)
{
    if (mapCameraMovementTypeIndex == static_cast<int>(mapCameraMovementType)) return;
    // An index out of range is brought to the nearest end, so 5 becomes 2. The movement type
    // changes even when no orientation transform is given.
    mapCameraMovementType = static_cast<mapCameraMovement>(Math::clamp(mapCameraMovementTypeIndex, 0, 2));
    if (!mapOrientationTransform) return;
    // The offset comes first, since getCameraPosition reads both it and the new movement type.
    cameraOffset = mapOrientationTransform->position();
    if (mapCamera) mapCamera->transform()->setPosition(getCameraPosition());
    if (!mainMapCameraTransform && mainMapCamera) mainMapCameraTransform = mainMapCamera->transform();
    if (mainMapCameraTransform) mainMapCameraTransform->setEulerAngles(mapOrientationTransform->eulerAngles());
}

}
