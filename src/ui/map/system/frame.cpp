// The map: each frame.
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
#include "ui/map/mapTileBuilder.h"
#include "ui/map/mapUISystem.h"
#include "ui/menus/menuPause.h"

namespace Torvane {

using mapShown::mapPictureSide;

// Runs the map in three stages: a setup on the first enabled frame, then the camera, labels and
// picture whether the map is open or closed, and last either floor tracking for the closed map or
// input for the open one.
void mapSystem::onUpdate()
{
    if (!mapEnabled) return;

    if (!firstFrameDone) {
        firstFrameDone = true;
        if (changeFloorWithTriggers && mapCreatorManager) {
            currentBuildingIndex = mapCreatorManager->getBuldingIndexByName(currentBuildingName);
            if (currentBuildingIndex >= 0) {
                // Comes before updateCurrentBuilding, which picks a floor by the player's height
                // and may overwrite the floor number that is passed here.
                mapCreatorManager->setCurrentFloorByFloorNumber(currentBuildingIndex, currentFloorNumber);
                updateCurrentBuilding(currentBuildingIndex);
                mapCreatorManager->setCurrentBuildingByBuildingIndex(currentBuildingIndex);
            } else {
                if (showWarningMessages)
                    Log::warning("WARNING: Building with name {} not found, make sure it is correctly configured on "
                                 "map creator",
                                 currentBuildingName);
            }
        }
        floorsConfiguredByTriggers = true;
    }

    updateCameraFollow();
    keepLabelsUpright();
    fitMapPictureToScreen();

    // While the map is closed the shown floor follows the player. On the open map the floor is
    // left to the next and previous floor input, which this search would undo in the next frame.
    if (getClosestFloorToPlayerByDistance && !mapOpened) {
        currentFloorIndex = getClosestFloorToPlayer();
        // The search runs in each such frame, but the map creator and the player's information
        // hear of the floor just when it changes.
        if (currentFloorIndex != previousCurrentFloorIndex) {
            previousCurrentFloorIndex = currentFloorIndex;
            updateCurrentFloorEnabledState();
            if (playerMapObjectInformation)
                playerMapObjectInformation->setNewBuildingAndFloorIndex(currentBuildingIndex, currentFloorIndex);
        }
    }

    if (!mapOpened) return;
    updateOpenMapInput();
    if (mainMapUISystemAssigned && mainMapUISystem->currentFloorNumberText)
        mainMapUISystem->currentFloorNumberText->setText(std::to_string(currentFloorNumber));
}

void mapSystem::fitMapPictureToScreen()
{
    // Drawn larger than it is shown, the picture would only cost time: every pixel is drawn each frame, and the
    // minimap shows a window several times smaller than the open map.
    if (!mapRender || !mainMapCamera || !mainMapCamera->targetTexture) return;
    const Ref<RenderTexture> texture = mainMapCamera->targetTexture;

    // The corners run round the rectangle: 0 to 1 is a vertical side and 1 to 2 a horizontal one.
    // Measured in the world, they include the scale of the parents, which the picture's own size
    // would leave out.
    const std::array<Vec3, 4> corners = mapRender->worldCorners();
    const int width = mapPictureSide(Vec3::distance(corners[1], corners[2]));
    const int height = mapPictureSide(Vec3::distance(corners[0], corners[1]));
    // Resized just on a change, since giving a render texture new storage in each frame would be
    // costly.
    if (width != texture->width() || height != texture->height()) texture->resize(width, height);
}

// Works out where the minimap rests from the parent's present rectangle, so that the place stays
// right after the screen changes size. The stored position serves when the parent or window is
// missing.
Vec3 mapSystem::restingMapPosition() const
{
    if (!restingMapParent || !mapWindow) return originalMapPosition;
    const Anchors& anchors = mapWindow->anchors();
    // Finds the anchor point that the anchored position is measured from. Anchors from 0 to 1 with
    // a pivot of 0.5 give 0 + 1 * 0.5 = 0.5, the middle of the parent; when both anchors coincide,
    // the pivot makes no difference.
    const Vec2 anchor = restingMapParent->rect().pointAt(anchors.min + (anchors.max - anchors.min) * anchors.pivot);
    return restingMapParent->transformPoint(Vec3(anchor + restingMapAnchoredPosition));
}

void mapSystem::updateCameraFollow()
{
    if (!mapCamera || !player) return;
    const Ref<Transform> rig = mapCamera->transform();
    const float dt = getDeltaTime();
    // On a fixed map the player's yaw becomes a turn of the icon about z: a yaw of 90 gives -90,
    // or 90 - 90 = 0 when the map camera moves in YZ.
    const float yaw = player->transform()->eulerAngles().y;
    // The player's icon on a map that does not turn with him.
    const Vec3 headingOnFixedMap = {0, 0, mapCameraMovementType == mapCameraMovement::YZ ? yaw - 90 : -yaw};

    if (!mapOpened) {
        newCameraPosition = getCameraPosition();
        // The clamp keeps a long frame from overshooting: 0.2 seconds at a speed of 10 gives 2,
        // which becomes 1 and puts the camera exactly on its target.
        rig->setPosition(Vec3::lerp(rig->position(), newCameraPosition, Math::clamp01(dt * playerIconMovementSpeed)));

        if (rotateMap) {
            // Starts from the rig's own angles so that just the yaw is replaced and the other two
            // are kept.
            mapCameraRotation = rig->eulerAngles();
            mapCameraRotation.y = yaw;
            if (smoothRotationMap) {
                // The map turns under the icon, which points up.
                if (playerMapIcon) playerMapIcon->setLocalRotation(Quat::identity);
                rig->setRotation(Quat::slerp(rig->rotation(), Quat::euler(mapCameraRotation), dt * rotationSpeed));
            } else {
                rig->setEulerAngles(mapCameraRotation);
            }
        } else {
            // Here the map stays still and the icon turns, the reverse of the branch above.
            rig->setEulerAngles(Vec3::zero);
            mapCameraRotation = headingOnFixedMap;
            if (playerMapIcon) playerMapIcon->setEulerAngles(mapCameraRotation);
        }
    } else if (rotateMap && mapViewIn2dActive && !resetingCameraPosition) {
        // The open map lies north up; the icon keeps the turn it had on the minimap.
        rig->setEulerAngles(Vec3::zero);
    }
}

/// The names of the places lie on the map, which turns under the camera: each turns back in its own plane, so that it
/// reads upright on the screen whichever way the player faces.
void mapSystem::keepLabelsUpright()
{
    if (!mapCreatorManager || !mainMapCamera) return;
    const Vec3 screenUp = mainMapCamera->transform()->up();
    for (const auto& building : mapCreatorManager->buildingList) {
        for (const auto& floor : building->buildingFloorsList) {
            for (const auto& part : floor->mapTileBuilderList) {
                if (!part) continue;
                for (const auto& label : part->textMeshList) {
                    // Hidden labels are left as they are; they are set upright in the first frame
                    // that finds them active.
                    if (!label || !label->activeInHierarchy()) continue;
                    const Ref<Transform> turned = label->transform();
                    const Vec3 face = turned->forward();
                    // Removes from the screen's up the part that points along the label's facing.
                    // With a facing of (0, 0, 1) and an up of (0.6, 0, 0.8) this leaves (0.6, 0,
                    // 0), which lies in the label's plane, so the label rolls without turning
                    // away.
                    const Vec3 up = screenUp - face * Vec3::dot(screenUp, face);
                    // A label seen edge on has no up on the screen to take.
                    if (up.lengthSquared() > 1e-6f) turned->setRotation(Quat::lookRotation(face, up));
                }
            }
        }
    }
}

void mapSystem::updateOpenMapInput()
{
    if (!mainMapCamera) return;
    const float dt = getDeltaTime();
    const Ref<Transform> rig = mapCamera ? mapCamera->transform() : nullptr;

    // Touch comes first because it sets movingMap, which the 3D turn in moveMapByAxes reads in the
    // same frame. Likewise the wheel is read before the zoom that uses its flags. The rig may be
    // null, and both methods test it.
    dragMapByTouch(rig);
    moveMapByAxes(rig, dt);
    readMouseWheelZoom();
    zoomMapCamera(dt);
}

/// Fingers, and the mouse as one of them: a press on an icon selects it, and a drag over the picture moves the view.
void mapSystem::dragMapByTouch(Ref<Transform> rig)
{
    const int count = touchJoystick::fingerCount();
    for (int index = 0; index < count; index++) {
        const Touch touch = touchJoystick::finger(index);
        // A press counts just while no drag is running, so a second finger neither restarts the
        // drag nor selects an icon.
        if (touch.phase == TouchPhase::Began && !movingMap) {
            List<WidgetHit> hits;
            Widgets::raycast(touch.position, hits);
            bool iconHit = false;
            for (const auto& hit : hits) {
                // The picture may be hit through an icon, so one press can select the icon and
                // also start a drag.
                if (mapRender && hit.object == mapRender->object()) {
                    movingMap = true;
                    beginTouchPosition = {touch.position.x, touch.position.y, 0};
                }
                for (int recordIndex = 0; recordIndex < mapObjects.size(); recordIndex++) {
                    const auto& record = mapObjects[recordIndex];
                    if (record->mapIcon && record->mapIcon->object() == hit.object) {
                        getMapObjectInfo(recordIndex);
                        checkCurrentIconPressed(true, record->mapIcon);
                        iconHit = true;
                    }
                }
                // Runs for hits that come before an icon is found; once one is found, whatever
                // lies beneath it no longer touches the pressed icon.
                if (!iconHit) checkCurrentMapIconPressedParent();
            }
        } else if ((touch.phase == TouchPhase::Moved || touch.phase == TouchPhase::Stationary) && movingMap) {
            // The finger's movement since the last frame, cut to length 1 when longer: (3, 4)
            // becomes (0.6, 0.8). A fast swipe therefore pans no faster than mouseDragMapSpeed
            // allows, while a movement below one pixel keeps its small length.
            Vec3 d = Vec3(touch.position.x, touch.position.y, 0) - beginTouchPosition;
            if (d.length() > 1)
                d = d.normalized();
            else if (d.length() <= 0.00001f)
                d = Vec3::zero;
            // Moved along with the finger, so that the next difference covers one frame and not
            // the whole drag.
            beginTouchPosition = {touch.position.x, touch.position.y, 0};
            if (mapViewIn2dActive && rig && zoomWhenOpen != 0) {
                // Panning scales with the zoom: a camera size of 40 against a zoomWhenOpen of 20
                // doubles the step, so a wide view moves faster than a close one. The condition
                // above keeps the divisor from being 0.
                zoomAmountMultiplier = currentCameraSize / zoomWhenOpen;
                const Ref<Transform> camera = mainMapCamera->transform();
                // Subtracted, so that the camera goes against the finger and the map appears to
                // follow it.
                rig->setPosition(rig->position() - (camera->up() * d.y + camera->right() * d.x) * mouseDragMapSpeed *
                                                       zoomAmountMultiplier);
            }
        } else if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
            movingMap = false;
        }
    }
}

/// Panning by stick or keys; the 3D view also turns while it is dragged.
void mapSystem::moveMapByAxes(Ref<Transform> rig, float dt)
{
    if (!playerInput) return;
    axisValues = playerInput->getPlayerMovementAxis();
    horizontalInput = axisValues.x;
    verticalInput = axisValues.y;
    // The raw axis decides whether to pan and the other reading decides how far, so panning stops
    // as soon as the raw input is zero.
    if (playerInput->getPlayerRawMovementAxis() != Vec2::zero) {
        if (mapViewIn2dActive && rig) {
            const Ref<Transform> camera = mainMapCamera->transform();
            rig->translate((camera->up() * verticalInput + camera->right() * horizontalInput) * keysDragMapSpeed);
        } else if (!mapViewIn2dActive && mapSystemPivotTransform) {
            mapSystemPivotTransform->translate((Vec3::forward * verticalInput + Vec3::right * horizontalInput) *
                                               map3dPositionSpeed);
        }
    }

    // The 3D view turns while it is dragged.
    if (!mapViewIn2dActive) {
        mouseValues = playerInput->getPlayerMouseAxis();
        horizontalInput = mouseValues.x;
        verticalInput = mouseValues.y;
        if (mouseValues != Vec2::zero && movingMap) {
            // The look angle is named after the mouse axes and the ranges after the axes of
            // rotation, hence the crossed letters: x is the turn about the vertical, limited by
            // rangeAngleY, and y is the tilt, limited by rangeAngleX. At 50 degrees, a mouse value
            // of 15 with a limit of 60 gives 60.
            currentLookAngle.x = Math::clamp(currentLookAngle.x + mouseValues.x, rangeAngleY.x, rangeAngleY.y);
            currentLookAngle.y = Math::clamp(currentLookAngle.y - mouseValues.y, rangeAngleX.x, rangeAngleX.y);
            // The turn goes to the pivot and the tilt to the camera, which keeps the two rotations
            // apart.
            currentPivotRotation = Quat::euler(0, currentLookAngle.x, 0);
            currentCameraRotation = Quat::euler(currentLookAngle.y, 0, 0);
            if (mapSystemPivotTransform)
                mapSystemPivotTransform->setLocalRotation(Quat::slerp(mapSystemPivotTransform->localRotation(),
                                                                      currentPivotRotation, dt * map3dRotationSpeed));
            if (mapSystemCameraTransform)
                mapSystemCameraTransform->setLocalRotation(Quat::slerp(mapSystemCameraTransform->localRotation(),
                                                                       currentCameraRotation, dt * map3dRotationSpeed));
        }
        place3dFigure(true);
    }
}

/// The mouse wheel is the zoom action on the desktop, and a wheel step zooms in the frame it arrives in.
void mapSystem::readMouseWheelZoom()
{
    const float wheel = Input::mouseScroll().y;
    if (wheel > 0)
        inputZoomIn();
    else if (wheel < 0)
        inputZoomOut();

    // The wheel flags last for one pass: they are read here, right after the calls above, and
    // cleared at the end of the method.
    if (currentMouseWheelPositiveValue) {
        zoomingIn = true;
        usingMouseWheelZoomPreviouosly = true;
    }
    usingMouseWheelZoomIn = currentMouseWheelPositiveValue;
    if (currentMouseWheelNegativeValue) {
        zoomingOut = true;
        usingMouseWheelZoomOut = true;
        usingMouseWheelZoomPreviouosly = true;
    } else {
        usingMouseWheelZoomOut = false;
        // The zoom stops on the first pass without a wheel step. The extra flag limits this to a
        // zoom the wheel began, so that one started by other input goes on.
        if (usingMouseWheelZoomPreviouosly && !currentMouseWheelPositiveValue) {
            zoomingIn = false;
            zoomingOut = false;
            usingMouseWheelZoomPreviouosly = false;
        }
    }
    currentMouseWheelPositiveValue = false;
    currentMouseWheelNegativeValue = false;
}

/// Brings the camera's size or field of view towards the zoom asked for, within its limits.
void mapSystem::zoomMapCamera(float dt)
{
    if (changingCameraSize) return;
    const bool view2d = mapViewIn2dActive;
    const float speed = view2d ? zoomSpeed : zoomSpeed3d;
    const float lowest = view2d ? minZoom : minZoom3d;
    const float highest = view2d ? maxZoom : maxZoom3d;
    // Without the scrollbar the target starts from the camera's present value in each frame. While
    // the scrollbar is in use, the target is left as it was set. Setting the bar without notice
    // keeps this display update from counting as the user's own zoom.
    if (!usingScrollbarZoom) {
        currentCameraSize = view2d ? currentOrthographicSize : currentFieldOfView;
        if (mainMapUISystemAssigned && mainMapUISystem->zoomScrollbar && highest != lowest)
            mainMapUISystem->zoomScrollbar->setValueWithoutNotify(currentCameraSize / (highest - lowest));
    }
    // A smaller size or field of view shows less of the map, so zooming in lowers the value and
    // stops at the lowest limit.
    if (zoomingIn) currentCameraSize = std::max(lowest, currentCameraSize - dt * speed);
    if (zoomingOut) currentCameraSize = std::min(highest, currentCameraSize + dt * speed);
    // The camera covers part of the way to the target: from size 20 at speed 30 with a frame of
    // 0.02 the target is 19.4 and the fraction 0.6, so the size becomes 19.64. The clamp prevents
    // overshooting on a long frame.
    if (view2d)
        assignMapCameraOrthographicValue(currentOrthographicSize +
                                         (currentCameraSize - currentOrthographicSize) * Math::clamp01(dt * speed));
    else
        assignMapCameraFovValue(currentFieldOfView +
                                (currentCameraSize - currentFieldOfView) * Math::clamp01(dt * speed));
}

}
