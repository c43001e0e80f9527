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

// Puts the icons on the map window at each physics step, or on request while the window is shown,
// and destroys the run-time picture at the end. placeIcons measures the window and camera once
// into an iconPlacing, then walks mapObjects. For each record it sets currentMapIcon and
// currentMapTextName, which placeRecordIcon, placeIconText and checkIconInsideCursor read instead
// of taking them as arguments. The nearest-to-cursor fields are reset before the walk and used by
// checkMapCursorSelection after it, so that order must hold.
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

// Each extra call also moves the icon sizes one more fraction towards their targets.
void mapSystem::placeIconsWhileShown()
{
    if (mapWindow && mapWindow->object()->activeInHierarchy()) placeIcons();
}

/// What every icon of one placing shares: the window's size and the camera's.
struct mapSystem::iconPlacing {
    float width = 0;
    float height = 0;
    float sizeFraction = 0;  ///< How far an icon's size goes towards its target in this step.
    Vec2 half;  ///< Half the border, less the margin that off-screen icons keep.
    Vec2 centre;  ///< The picture's centre, for the circular minimap.
    bool view2d = false;
    float cameraSize = 0;
    float yawOfCamera = 0;

    // Turns viewport coordinates, 0 to 1 across the picture, into offsets from the window's
    // centre. In a window of 400 by 200, (0.5, 0.5) gives (0, 0) and (1, 0.25) gives (200, -50).
    Vec2 onWindow(Vec3 viewport) const { return {viewport.x * width - width / 2, viewport.y * height - height / 2}; }
};

void mapSystem::placeIcons()
{
    if (!mapEnabled || (!miniMapWindowEnabledInGame && !mapOpened)) return;
    if (!mainMapCamera || !mapWindow || !mapWindowBorder) return;

    const float dt = getDeltaTime();
    mapWindowSizeDelta = mapWindow->size();
    mapWindowBorderSizeDelta = mapWindowBorder->size();
    // The size fraction is held to 1, so a long step lands on the target size instead of passing
    // it: 0.02 s at speed 10 gives 0.2. A border of 300 by 200 with a margin of 10 gives a half of
    // (140, 90).
    const iconPlacing placing{
        .width = mapWindowSizeDelta.x,
        .height = mapWindowSizeDelta.y,
        .sizeFraction = Math::clamp01(dt * changeIconSizeSpeed),
        .half = mapWindowBorderSizeDelta / 2 - Vec2(borderOffScreen, borderOffScreen),
        .centre = mapRender ? mapRender->anchoredPosition() : Vec2::zero,
        .view2d = mapViewIn2dActive,
        .cameraSize = currentCameraSize,
        .yawOfCamera = mapCamera ? mapCamera->transform()->eulerAngles().y : 0,
    };

    if (!playerUseMapObjectInformation && player && playerMapIcon) placePlayerIcon(placing);

    // An index of -1 means that no icon has been measured in this placing.
    if (showInfoIconInsideCursor) {
        currentMapObjectIndexOnMapCursor = -1;
        currentDistanceToMapCursor = 10000;
    }

    for (int index = 0; index < mapObjects.size(); index++) {
        const auto record = mapObjects[index];
        if (!record->mapObject) {
            removeRecordAt(index);
            // The next record has moved into this index, so stepping back keeps it from being
            // skipped: after removing 3, the former 4 is visited as 3.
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

        // The building must match, or the record be visible in all buildings, whatever the floor
        // says; canBeShowTemporaly lifts only the floor rule. With showIconsByFloor on, a record
        // without an assigned floor needs visibleAllFloors or that flag to show.
        const bool shownPlace = (record->buildingIndex == currentBuildingIndex || record->visibleAllBuildings) &&
                                ((record->hasFloorAssigned && record->floorNumber == currentFloorNumber) ||
                                 !showIconsByFloor || record->visibleAllFloors || record->canBeShowTemporaly);
        if (!shownPlace) {
            setState(currentMapIcon->object(), false);
            if (currentMapTextName) setState(currentMapTextName->object(), false);
            continue;
        }

        // The icon goes first, because the text is placed from the icon's new position, size and
        // off-screen state.
        placeRecordIcon(index, *record, placing);
        if (currentMapTextName) placeIconText(placing);
    }

    checkMapCursorSelection();
}

void mapSystem::placePlayerIcon(const iconPlacing& placing)
{
    const Vec3 viewport = mainMapCamera->worldToViewportPoint(player->transform()->position() + playerIconOffset);
    playerMapIcon->setAnchoredPosition(placing.onWindow(viewport));
    if (playerIconChild)
        playerIconChild->setSizeDelta(Vec2::lerp(
            playerIconChild->sizeDelta(), originalPlayerMapIconSize * currentIconSizeMultiplier, placing.sizeFraction));
}

/// Over its object, held at the window's border (or the circular minimap's rim) when it is off the picture, larger
/// or smaller as the zoom allows, and turned with the camera or its object.
void mapSystem::placeRecordIcon(int index, const mapObjectInfo& record, const iconPlacing& placing)
{
    // showIconsOn3dView belongs to the 3D branch alone; in 2D the camera size decides by itself.
    canEnableCurrentIcon = placing.view2d ? placing.cameraSize <= zoomToActivateIcons
                                          : placing.cameraSize <= zoomToActivateIcons3d && showIconsOn3dView;
    // The field is shared by all icons, so the previous icon's result must be cleared before the
    // early return.
    currentIconOffscreen = false;
    if (!record.isActivated || !canEnableCurrentIcon) {
        setState(currentMapIcon->object(), false);
        return;
    }

    setState(currentMapIcon->object(), true);
    const Vec3 viewport =
        mainMapCamera->worldToViewportPoint(record.mapObject->transform()->position() + record.offset);
    Vec2 position = placing.onWindow(viewport);
    const Vec2 half = placing.half;
    if (showOffScreenIcons) {
        position.x = Math::clamp(position.x, -half.x, half.x);
        position.y = Math::clamp(position.y, -half.y, half.y);
    }
    // Runs after the rectangular clamp. With radius 100 and centre (0, 0), a position of (120, 90)
    // is 150 away and is pulled in to (80, 60).
    if (usingCircleMap && !mapOpened) {
        const float d = Vec2::distance(position, placing.centre);
        if (d > circleMapRadius && d > 0) {
            position = placing.centre + (position - placing.centre) * (circleMapRadius / d);
            currentIconOffscreen = true;
        }
    } else {
        // Exact comparison works because a clamped coordinate is the bound itself: 200 held to 140
        // equals half.x.
        currentIconOffscreen = std::abs(position.x) == half.x || std::abs(position.y) == half.y;
    }
    currenIconSize = currentIconOffscreen ? offScreenIconSize : iconSize;
    // The record's extra size is added after the multiplier, so it does not grow with the open
    // map. Size 20, multiplier 1.5 and extra 4 give 34; an icon now at 24 with a fraction of 0.2
    // moves to 26.
    const float target = currenIconSize * currentIconSizeMultiplier + record.extraIconSizeOnMap;
    currentMapIcon->setAnchoredPosition(position);
    currentMapIcon->setSizeDelta(Vec2::lerp(currentMapIcon->sizeDelta(), {target, target}, placing.sizeFraction));

    // Following the camera takes precedence over following the object. A heading about the
    // vertical axis becomes a turn about z on the flat icon, negated for an object: 90 gives -90.
    if (record.followCameraRotation)
        mapIconRotation = {0, 0, placing.yawOfCamera};
    else if (record.followObjectRotation)
        mapIconRotation = {0, 0, -record.mapObject->transform()->eulerAngles().y};
    else
        mapIconRotation = Vec3::zero;
    currentMapIcon->setLocalEulerAngles(mapIconRotation);

    if (!placing.view2d && currentIconOffscreen && hideOffscreenIconsOn3dView)
        setState(currentMapIcon->object(), false);
    // Measured after the icon has its new position, or the cursor would be compared with the last
    // placing.
    if (mapOpened && useMapCursor && showInfoIconInsideCursor) checkIconInsideCursor(index);
}

/// The icon's name shows beside it on the open map, once zoomed in far enough.
void mapSystem::placeIconText(const iconPlacing& placing)
{
    if (!useTextInIcons) {
        if (mapOpened) setState(currentMapTextName->object(), false);
        return;
    }
    // Names stay hidden while the zoom is still changing.
    if (!mapOpened || changingCameraSize) {
        setState(currentMapTextName->object(), false);
        return;
    }
    const float threshold = placing.view2d ? zoomToActivateTextIcons : zoomToActivateTextIcons3d;
    // A smaller camera size means a closer view: with a threshold of 30, names show at size 25 but
    // not at 35.
    const bool show = threshold >= placing.cameraSize && !currentIconOffscreen;
    setState(currentMapTextName->object(), show);
    if (show && maxIconSize != 0) {
        // The offset shrinks with the icon. A width of 30 against a maxIconSize of 60 gives 0.5,
        // so an offset of (40, 10) becomes 20 to the right and 5 along vectorUp. A maxIconSize of
        // 0 leaves the text where it was, avoiding the division.
        const float s = currentMapIcon->sizeDelta().x / maxIconSize;
        currentMapTextName->setPosition(currentMapIcon->position() + vectorUp * (textIconsOffset.y * s) +
                                        Vec3::right * (textIconsOffset.x * s));
    }
}

}
