// The map: placing the icons, each physics step.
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

using mapShown::setState;

void mapSystem::onDestroy()
{
    // Run-time assets last as long as the world, so each start of the level would leave its picture behind.
    if (madePicture) destroy(madePicture);
}

void mapSystem::onPhysicsStep()
{
    checkUpdateCompass();
    placeIcons();
}

void mapSystem::placeIconsWhileShown()
{
    if (mapWindow && mapWindow->object()->activeInHierarchy()) placeIcons();
}

void mapSystem::placeIcons()
{
    if (!mapEnabled || (!miniMapWindowEnabledInGame && !mapOpened)) return;
    if (!mainMapCamera || !mapWindow || !mapWindowBorder) return;

    const float dt = getDeltaTime();
    const float sizeFraction = Math::clamp01(dt * changeIconSizeSpeed);
    mapWindowSizeDelta = mapWindow->size();
    mapWindowBorderSizeDelta = mapWindowBorder->size();
    const float W = mapWindowSizeDelta.x;
    const float H = mapWindowSizeDelta.y;

    if (!playerUseMapObjectInformation && player && playerMapIcon) {
        const Vec3 v = mainMapCamera->worldToViewportPoint(player->transform()->position() + playerIconOffset);
        playerMapIcon->setAnchoredPosition({v.x * W - W / 2, v.y * H - H / 2});
        if (playerIconChild)
            playerIconChild->setSizeDelta(Vec2::lerp(
                playerIconChild->sizeDelta(), originalPlayerMapIconSize * currentIconSizeMultiplier, sizeFraction));
    }

    if (showInfoIconInsideCursor) {
        currentMapObjectIndexOnMapCursor = -1;
        currentDistanceToMapCursor = 10000;
    }

    const Vec2 half = mapWindowBorderSizeDelta / 2 - Vec2(borderOffScreen, borderOffScreen);
    const Vec2 centre = mapRender ? mapRender->anchoredPosition() : Vec2::zero;
    const bool view2d = mapViewIn2dActive;
    const float cameraSize = currentCameraSize;
    const float yawOfCamera = mapCamera ? mapCamera->transform()->eulerAngles().y : 0;

    for (int index = 0; index < mapObjects.size(); index++) {
        const auto record = mapObjects[index];
        if (!record->mapObject) {
            removeRecordAt(index);
            index--;
            continue;
        }
        if (!record->mapIcon) {
            Log::info("Map Icon for object {} wasn't found, make sure the map icon is configured correctly in the map "
                      "creator.",
                      record->name);
            continue;
        }
        currentMapIcon = record->mapIcon;
        currentMapTextName = record->textName;

        const bool shownPlace = (record->buildingIndex == currentBuildingIndex || record->visibleAllBuildings) &&
                                ((record->hasFloorAssigned && record->floorNumber == currentFloorNumber) ||
                                 !showIconsByFloor || record->visibleAllFloors || record->canBeShowTemporaly);
        if (!shownPlace) {
            setState(currentMapIcon->object(), false);
            if (currentMapTextName) setState(currentMapTextName->object(), false);
            continue;
        }

        canEnableCurrentIcon =
            view2d ? cameraSize <= zoomToActivateIcons : cameraSize <= zoomToActivateIcons3d && showIconsOn3dView;
        currentIconOffscreen = false;
        if (record->isActivated && canEnableCurrentIcon) {
            setState(currentMapIcon->object(), true);
            const Vec3 p =
                mainMapCamera->worldToViewportPoint(record->mapObject->transform()->position() + record->offset);
            Vec2 position{p.x * W - W / 2, p.y * H - H / 2};
            if (showOffScreenIcons) {
                position.x = Math::clamp(position.x, -half.x, half.x);
                position.y = Math::clamp(position.y, -half.y, half.y);
            }
            if (usingCircleMap && !mapOpened) {
                const float d = Vec2::distance(position, centre);
                if (d > circleMapRadius && d > 0) {
                    position = centre + (position - centre) * (circleMapRadius / d);
                    currentIconOffscreen = true;
                }
            } else {
                currentIconOffscreen = std::abs(position.x) == half.x || std::abs(position.y) == half.y;
            }
            currenIconSize = currentIconOffscreen ? offScreenIconSize : iconSize;
            const float target = currenIconSize * currentIconSizeMultiplier + record->extraIconSizeOnMap;
            currentMapIcon->setAnchoredPosition(position);
            currentMapIcon->setSizeDelta(Vec2::lerp(currentMapIcon->sizeDelta(), {target, target}, sizeFraction));

            if (record->followCameraRotation)
                mapIconRotation = {0, 0, yawOfCamera};
            else if (record->followObjectRotation)
                mapIconRotation = {0, 0, -record->mapObject->transform()->eulerAngles().y};
            else
                mapIconRotation = Vec3::zero;
            currentMapIcon->setLocalEulerAngles(mapIconRotation);

            if (!view2d && currentIconOffscreen && hideOffscreenIconsOn3dView)
                setState(currentMapIcon->object(), false);
            if (mapOpened && useMapCursor && showInfoIconInsideCursor) checkIconInsideCursor(index);
        } else {
            setState(currentMapIcon->object(), false);
        }

        if (currentMapTextName) {
            if (useTextInIcons) {
                if (!mapOpened || changingCameraSize) {
                    setState(currentMapTextName->object(), false);
                } else {
                    const float threshold = view2d ? zoomToActivateTextIcons : zoomToActivateTextIcons3d;
                    const bool show = threshold >= cameraSize && !currentIconOffscreen;
                    setState(currentMapTextName->object(), show);
                    if (show && maxIconSize != 0) {
                        const float s = currentMapIcon->sizeDelta().x / maxIconSize;
                        currentMapTextName->setPosition(currentMapIcon->position() +
                                                        vectorUp * (textIconsOffset.y * s) +
                                                        Vec3::right * (textIconsOffset.x * s));
                    }
                }
            } else if (mapOpened) {
                setState(currentMapTextName->object(), false);
            }
        }
    }

    checkMapCursorSelection();
}

}
