// The map: compass and minimap window.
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

// The letters are registered when the compass is first enabled, not before; later calls merely
// show or hide the window.
void mapSystem::updateCompassCurrentEnabledState()
{
    enableOrDisableCompass(compassEnabled);
    if (compassEnabled) initializeMainCompassElements();
}

void mapSystem::setCompassEnabledStateAndUpdateState(bool state)
{
    compassEnabled = state;
    updateCompassCurrentEnabledState();
    // Shown again, as after a cut-scene, its letters and marks are placed in the frame that shows them, and not left
    // one over another in its middle until the next physics step.
    checkUpdateCompass();
}

// Changes the window and leaves compassEnabled alone, so a window hidden for a while does not turn
// the compass off as a setting.
void mapSystem::enableOrDisableCompass(bool state)
{
    if (mainMapUISystemAssigned && mainMapUISystem->compassWindow)
        setState(mainMapUISystem->compassWindow->object(), state);
}

void mapSystem::initializeMainCompassElements()
{
    // A second pass would add the letters to compassIconList again, and two records would then
    // move the same letter.
    if (compassInitialized) return;
    compassInitialized = true;
    if (!mainMapUISystemAssigned) return;

    const auto& panel = mainMapUISystem;
    if (!showIntermediateDirections) panel->disableMainCompassDirections();
    const auto add = [&](Ref<SceneObject> target, Ref<RectTransform> letter) {
        // The letters already exist in the panel and share the list with the object icons, but
        // they are not clamped: a letter far from the heading slides on past the limits, while an
        // object's icon stops there.
        if (target && letter) addCompassIcon(target, letter->object(), compassOffset, false);
    };
    add(northGameObject, panel->north);
    add(southGameObject, panel->south);
    add(eastGameObject, panel->east);
    add(westGameObject, panel->west);
    if (showIntermediateDirections) {
        add(northEastGameObject, panel->northEast);
        add(southWestGameObject, panel->southWest);
        add(southEastGameObject, panel->southEast);
        add(northwestGameObject, panel->northWest);
    }
}

// Ties an existing icon to an object to follow and returns the record, or null if either is
// missing. It creates no icon: the letters come from the panel, and giveRecordCompassIcon
// instantiates those of map objects.
Shared<mapSystem::compassIconInfo> mapSystem::addCompassIcon(Ref<SceneObject> objectToFollow,
                                                             Ref<SceneObject> newCompassIcon, float verticalOffset,
                                                             bool useCompassClamp)
{
    if (!objectToFollow || !newCompassIcon) return nullptr;
    auto record = makeShared<compassIconInfo>();
    record->Name = objectToFollow->name();
    record->iconGameObject = newCompassIcon;
    record->iconTransform = newCompassIcon->transform();
    record->iconRectTransform = newCompassIcon->getComponent<RectTransform>();
    record->iconTargetTransform = objectToFollow->transform();
    record->verticalOffset = verticalOffset;
    record->useCompassClamp = useCompassClamp;
    compassIconList.add(record);
    return record;
}

// Takes the record out of the list and leaves the icon object itself to the caller, unlike
// removeRecordCompassIcon, which also destroys it.
void mapSystem::removeCompassIcon(Ref<SceneObject> iconToRemove)
{
    const int index = compassIconList.findIndex([&](const auto& icon) { return icon->iconGameObject == iconToRemove; });
    if (index >= 0) compassIconList.removeAt(index);
}

// The index counts in mapObjects, not in compassIconList.
void mapSystem::checkCompassIcon(int index)
{
    if (index < 0 || index >= mapObjects.size()) return;
    removeRecordCompassIcon(mapObjects[index]);
}

void mapSystem::checkUpdateCompass()
{
    if (compassEnabled && !mapOpened) updateCompassIcons();
}

// Places the icons along the strip by the signed angle between a heading and the direction to
// their targets. The heading comes from the player, the vehicle or a camera, depending on the
// view.
void mapSystem::updateCompassIcons()
{
    if (!player) return;
    const Vec3 P = player->transform()->position();
    // Kept on the player without rotation, so that anything placed under it holds its world
    // direction however the player turns.
    if (compassDirections) {
        compassDirections->setPosition(P);
        compassDirections->setRotation(Quat::identity);
    }

    Ref<Transform> heading;
    if (playerControllerManager) {
        // First person is tested before the locked camera, so its setting decides when both states
        // are active.
        const bool usePlayer = playerControllerManager->isPlayerOnFirstPerson()
                                   ? usePlayerTransformOrientationOnCompassOnFirstPerson
                               : playerControllerManager->isLockedCameraStateActive()
                                   ? usePlayerTransformOrientationOnCompassOnLockedCamera
                                   : usePlayerTransformOrientationOnCompassOnThirdPerson;
        // While driving, the vehicle stands in for the player and the vehicle's camera controller
        // for the player's camera. That controller also serves when the vehicle itself is missing.
        if (playerControllerManager->isPlayerDriving()) {
            if (usePlayer && playerControllerManager->getCurrentVehicle())
                heading = playerControllerManager->getCurrentVehicle()->transform();
            else
                heading = playerControllerManager->currentVehicleCameraControllerTransform;
        } else if (usePlayer) {
            heading = player->transform();
        } else if (playerControllerManager->getPlayerCameraGameObject()) {
            heading = playerControllerManager->getPlayerCameraGameObject()->transform();
        }
    }
    // Covers a missing controller as well as a vehicle or camera that gave no transform.
    if (!heading) heading = player->transform();
    const Vec3 F = heading->forward();

    const int count = compassIconList.size();
    for (int index = 0; index < count && index < compassIconList.size(); index++) {
        const auto icon = compassIconList[index];
        // An icon whose target is gone leaves the list and is destroyed. The pass ends there
        // because the indices have shifted; the icons after it are updated on the next call.
        if (!icon->iconTargetTransform) {
            compassIconList.removeAt(index);
            if (icon->iconGameObject) destroy(icon->iconGameObject);
            return;
        }
        const Vec3 target = icon->iconTargetTransform->position();
        // The height is dropped, so a target on another floor has the same bearing as one on the
        // player's level.
        const Vec3 D = Vec3(target.x - P.x, 0, target.z - P.z).normalized();
        const float change = Vec3::distance(D, F);
        if (std::abs(icon->lastIconAngle - change) <= 0.01f) continue;
        icon->lastIconAngle = change;

        float a = 0;
        const float lengths = D.length() * F.length();
        // Guards the division for a target directly above or below the player, which has no
        // horizontal direction; the angle then stays 0, the middle of the strip.
        if (lengths >= 1e-15f) {
            a = std::acos(Math::clamp(Vec3::dot(D, F) / lengths, -1.f, 1.f)) * Math::radToDeg;
            // The cross product gives the side. For a heading of (0, 0, 1) and a target towards
            // (1, 0, 0) its y is -1, so the angle becomes -90, and with a compassScale of 2 the
            // icon goes to x = 180, on the right.
            if (Vec3::dot(Vec3::up, Vec3::cross(D, F)) < 0) a = -a;
        }
        if (std::abs(std::abs(a) - icon->currentCompassTargetRotation) > minDifferenceToUpdateDistanceToObject ||
            !icon->firstValueAssigned) {
            icon->currentCompassTargetRotation = std::abs(a);
            icon->firstValueAssigned = true;
            float x = -compassScale * a;
            // With limits of -150 and 150 an x of 180 ends at 150, so the icon of an object behind
            // the player waits at the edge. The left limit has to be the smaller number.
            if (icon->useCompassClamp) {
                if (x < maximumLeftDistance)
                    x = maximumLeftDistance;
                else if (x > maximumRightDistance)
                    x = maximumRightDistance;
            }
            if (icon->iconRectTransform)
                icon->iconRectTransform->setAnchoredPosition({x, compassScale * icon->verticalOffset});
        }
    }
}

void mapSystem::enableOrDisableMapWindow(bool state)
{
    if (mainMapUISystemAssigned && mapWindow) setState(mapWindow->object(), state);
}

// Stores the choice as well as applying it, because enableOrDisableMiniMap and moveMapWindow read
// the flag later.
void mapSystem::setMiniMapWindowEnabledInGameStateAndUpdateState(bool state)
{
    miniMapWindowEnabledInGame = state;
    enableOrDisableMapWindow(state);
    // Shown again, as after a cut-scene, its icons are placed in the frame that shows them, and not left where they
    // lay, or in the window's middle for those added meanwhile, until the next physics step.
    placeIconsWhileShown();
}

void mapSystem::enableOrDisableMiniMap(bool state)
{
    if (state) {
        // With the minimap switched off for the game, a request to show it ends here, before the
        // compass. Hiding has no such condition.
        if (!miniMapWindowEnabledInGame) return;
        enableOrDisableMapWindow(true);
        if (compassEnabled) enableOrDisableCompass(true);
    } else {
        enableOrDisableMapWindow(false);
        if (compassEnabled) enableOrDisableCompass(false);
    }
}

void mapSystem::enableOrDisableHUD(bool state)
{
    if (mapEnabled) enableOrDisableMiniMap(state);
    // The compass is switched here again because the call above may be skipped, or may return
    // early when the minimap is off.
    if (compassEnabled) enableOrDisableCompass(state);
}

void mapSystem::assignMapWindowBorder()
{
    if (!mainMapUISystemAssigned) return;
    // The mask takes the place of the window while a masked map is open, so the choice has to be
    // made again when mapOpened changes.
    mapWindowBorder = miniMapWindowWithMask && mapOpened && mainMapUISystem->mapWindowMask
                          ? mainMapUISystem->mapWindowMask
                          : mapWindow;
}

void mapSystem::beginWindowMove()
{
    // moveMapWindow uses the panel and the window without testing them, so both are tested before
    // it starts.
    if (!mainMapUISystemAssigned || !mapWindow) return;
    restart(windowMoveRoutine, moveMapWindow());
}

// Brings the window and its picture to targetMapPosition and targetScale, which must be set
// beforehand, as must mapOpened, which selects the parents.
Routine mapSystem::moveMapWindow()
{
    const auto& panel = mainMapUISystem;
    const auto reparent = [&] {
        if (mapOpened) {
            // The world pose is kept, so that the window does not jump on the screen when its
            // parent changes. A missing target parent leaves it where it is.
            if (panel->mapWindowTargetPosition && panel->mapWindowTargetPosition->parent())
                mapWindow->setParent(panel->mapWindowTargetPosition->parent(), Keep::worldPose);
        } else if (panel->mapMenu && panel->mapMenu->transform()->parent()) {
            mapWindow->setParent(panel->mapMenu->transform()->parent(), Keep::worldPose);
        }
    };

    // A round minimap holds the picture inside its circle; the open map takes it out so that the
    // whole window can show it, and closing puts it back.
    if (usingCircleMap && mapRender) {
        if (mapOpened)
            mapRender->setParent(mapWindow, Keep::worldPose);
        else if (panel->mapCircleTransform)
            mapRender->setParent(panel->mapCircleTransform, Keep::worldPose);
        // Siblings are drawn in order, so as the first one the picture lies behind the icons that
        // share its parent.
        mapRender->setAsFirstSibling();
    }

    if (miniMapWindowEnabledInGame) {
        if (miniMapWindowSmoothOpening) {
            float t = 0;
            while (true) {
                t += getDeltaTime();
                const float f = Math::clamp01(t);
                // Each step starts from where the window is now, not from where the move began, so
                // it speeds up towards the end: from 0 to 100 in steps of 0.1 it reaches 10, 28,
                // then 49.6.
                const Vec3 from = mapWindow->position();
                mapWindow->setPosition(
                    {Math::lerp(from.x, targetMapPosition.x, f), Math::lerp(from.y, targetMapPosition.y, f), 0});
                mapWindow->setSizeDelta(Vec2::lerp(mapWindow->sizeDelta(), targetScale, f));
                if (mapRender) mapRender->setSizeDelta(Vec2::lerp(mapRender->sizeDelta(), targetScale, f));
                co_await Wait::nextFrame();
                // Tested after the step, so the last one has run with a fraction of 1 and the
                // window lies exactly on the target.
                if (t >= 1) break;
            }
        } else {
            mapWindow->setPosition(targetMapPosition);
            mapWindow->setSizeDelta(targetScale);
            if (mapRender) mapRender->setSizeDelta(targetScale);
            if (miniMapWindowWithMask) reparent();
        }
    } else {
        // With the minimap off during the game, the window is visible just while the map is open,
        // and it takes its place without the gradual move.
        enableOrDisableMapWindow(mapOpened);
        mapWindow->setPosition(targetMapPosition);
        mapWindow->setSizeDelta(targetScale);
        if (mapRender) mapRender->setSizeDelta(targetScale);
        reparent();
    }
}

}
