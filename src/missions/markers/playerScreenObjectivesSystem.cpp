#include "missions/markers/playerScreenObjectivesSystem.h"

#include "camera/rig/playerCamera.h"
#include "core/utilities/TVN_Utils.h"
#include "ui/map/mapCreator.h"
#include "ui/map/objectiveIconInfo.h"

namespace Torvane {

namespace {

using objectiveInfo = screenObjectivesSystem::objectiveInfo;

/// Which of a marker's parts show; those left out hide.
struct MarkerParts {
    bool icon = false;  ///< The icon on the target.
    bool arrow = false;  ///< The arrow at the screen's border.
    bool text = false;  ///< The distance.
};

void showParts(const objectiveInfo& marker, MarkerParts parts)
{
    marker.onScreenIcon->setActive(parts.icon);
    marker.offScreenIcon->setActive(parts.arrow);
    marker.iconText->object()->setActive(parts.text);
}

/// Where a ray from the centre leaves a frame of that half size.
Vec2 pointOnFrame(Vec2 direction, Vec2 halfSize)
{
    const bool leavesBySide = std::abs(direction.x) * halfSize.y > std::abs(direction.y) * halfSize.x;
    if (leavesBySide) return direction * (halfSize.x / std::abs(direction.x));
    return direction.y == 0 ? Vec2::zero : direction * (halfSize.y / std::abs(direction.y));
}

/// As `pointOnFrame`, for a target behind the camera. The middle of the frame's foot lies over the player's legs, and
/// the way round to a target nearly straight behind him leads out there: its arrow goes to the foot's corner on the
/// side that the target lies, the way to turn to it, and still points at it.
Vec2 pointOnFrameBehind(Vec2 direction, Vec2 halfSize)
{
    const bool leavesByFoot = direction.y < 0 && std::abs(direction.x) * halfSize.y <= -direction.y * halfSize.x;
    if (!leavesByFoot) return pointOnFrame(direction, halfSize);
    return Vec2(direction.x < 0 ? -halfSize.x : halfSize.x, -halfSize.y);
}

}

void playerScreenObjectivesSystem::onCreate()
{
    if (!screenObjectivesSystem::Instance())
        TVN_Utils::instantiateMainManagerOnSceneWithTypeOnApplicationPlaying(mainManagerName,
                                                                             classOf<screenObjectivesSystem>(), true);
    screenObjectivesManager = screenObjectivesSystem::Instance();

    if (screenObjectivesManager)
        screenObjectivesManager->addNewPlayer(this);
    else
        showObjectivesActive = false;
}

void playerScreenObjectivesSystem::onStart()
{
    mainCanvasSizeDelta = mainPlayerCamera->mainCanvasSizeDelta;
    halfMainCanvasSizeDelta = mainCanvasSizeDelta / 2;
    usingScreenSpaceCamera = mainPlayerCamera->usingScreenSpaceCamera;
    if (!mainCamera) mainCamera = mainPlayerCamera->getMainCamera();
}

void playerScreenObjectivesSystem::addElementToPlayerList(Ref<SceneObject> obj,
                                                          const screenObjectivesSystem::markerSettings& settings,
                                                          const sharingSettings& sharing)
{
    if (!screenObjectivesManager || objectAlreadyOnList(obj)) return;

    const int ID = screenObjectivesManager->getCurrentID();
    screenObjectivesManager->increaseCurrentID();
    const auto type = screenObjectivesManager->findIconType(settings.objectiveIconName);
    if (!type) return;

    const auto record = screenObjectivesSystem::makeRecord(obj, ID, *type, settings);
    if (sharing.addMapIcon && sharing.showMapWindowIcon) addObjectiveToMap(obj, sharing.buildingIndex);
    addElementToList(record, type->iconInfoElement->object(), ID);
    screenObjectivesManager->addElementFromPlayerList(record, type, player, sharing.addIconOnRestOfPlayers);
}

void playerScreenObjectivesSystem::addObjectiveToMap(Ref<SceneObject> obj, int buildingIndex)
{
    if (!mapCreatorManager) getMapCreatorManagerComponent();
    if (!mapCreatorManager) return;

    mapCreatorManager->addMapObject(obj, {.typeName = "Objective",
                                          .visibleInAllBuildings = true,
                                          .visibleInAllFloors = true,
                                          .buildingIndex = buildingIndex});
}

void playerScreenObjectivesSystem::getMapCreatorManagerComponent()
{
    mapCreatorManager = findInScene<mapCreator>();
}

void playerScreenObjectivesSystem::addElementToList(Shared<objectiveInfo> newObjectiveToAdd,
                                                    Ref<SceneObject> iconTemplate, int objectID)
{
    if (!locateIconParent()) return;

    const Ref<SceneObject> icon = instantiate(iconTemplate, {.parent = objectiveIconParent});
    const auto parts = icon->getComponent<objectiveIconInfo>();

    const auto copy = share(*newObjectiveToAdd);
    copy->ID = objectID;
    copy->materials.clear();
    copy->originalColor.clear();
    copy->iconTransform = icon->getComponent<RectTransform>();
    copy->iconTransform->setLocalScale(Vec3::one);
    copy->iconTransform->setLocalPosition(Vec3::zero);
    copy->onScreenIcon = parts->onScreenIcon;
    copy->offScreenIcon = parts->offScreenIcon;
    copy->iconText = parts->iconText;
    objectiveList.add(copy);
}

bool playerScreenObjectivesSystem::locateIconParent()
{
    if (mainPanelParentChecked) return mainPanelParentLocated;
    mainPanelParentChecked = true;

    if (!objectiveIconParent) {
        if (const Ref<SceneObject> panel = TVN_Utils::getHudElementParent(player->object(), mainPanelName)) {
            objectiveIconParent = panel->transform();
            TVN_Utils::updateCanvasValuesByPlayer(player->object(), nullptr, panel);
        }
    }
    mainPanelParentLocated = static_cast<bool>(objectiveIconParent);
    return mainPanelParentLocated;
}

bool playerScreenObjectivesSystem::objectAlreadyOnList(Ref<SceneObject> objectToCheck) const
{
    return !objectToCheck || objectiveList.any([&](const auto& marker) { return marker->mapObject == objectToCheck; });
}

void playerScreenObjectivesSystem::removeElementFromListByPlayer(Shared<objectiveInfo> objectiveListElement)
{
    removeElementFromList(objectiveListElement->ID);
    if (screenObjectivesManager)
        screenObjectivesManager->removeElementFromObjectiveListCalledByPlayer(objectiveListElement->ID,
                                                                              player->object());
}

void playerScreenObjectivesSystem::removeElementFromListByPlayer(Ref<SceneObject> objectToCheck)
{
    if (!objectToCheck) return;

    const auto marker = objectiveList.find([&](const auto& entry) { return entry->mapObject == objectToCheck; });
    if (marker) removeElementFromListByPlayer(marker);
}

void playerScreenObjectivesSystem::removeElementListFromListByPlayer(const List<Ref<Transform>>& objectToCheckList)
{
    for (Ref<Transform> target : objectToCheckList)
        if (target) removeElementFromListByPlayer(target->object());
}

void playerScreenObjectivesSystem::removeElementFromList(int objectID)
{
    const auto marker = objectiveList.find([&](const auto& entry) { return entry->ID == objectID; });
    if (!marker) return;

    if (marker->iconTransform) destroy(marker->iconTransform->object());
    objectiveList.remove(marker);
}

void playerScreenObjectivesSystem::pauseOrResumeShowObjectives(bool state)
{
    showObjectivesPaused = state;
    if (objectiveIconParent) objectiveIconParent->object()->setActive(!state);
    // Shown again, the markers go where they belong before the frame is drawn: until the next physics step they would
    // stand where they were left, or at the middle of the screen where they were made.
    if (!state) placeMarkers();
}

void playerScreenObjectivesSystem::onPhysicsStep()
{
    placeMarkers();
}

void playerScreenObjectivesSystem::placeMarkers()
{
    if (!showObjectivesActive || showObjectivesPaused || !mainCamera || !player) return;

    // A removal ends the pass, as its events may have changed anything.
    for (const auto& marker : objectiveList) {
        if (!marker->mapObject || !marker->iconTransform) {
            removeElementFromListByPlayer(marker);
            return;
        }

        const Ref<Transform> target = marker->mapObject->transform();
        const Vec3 point = target->position() + target->up() * std::max(marker->iconOffset, 0.0f);
        const float distance = Vec3::distance(player->position(), point);

        if (marker->useCloseDistance && distance < marker->closeDistance) {
            if (screenObjectivesManager) screenObjectivesManager->setPointReached(marker->ID);
            removeElementFromListByPlayer(marker);
            return;
        }
        placeMarker(*marker, point, distance);
    }
}

void playerScreenObjectivesSystem::placeMarker(objectiveInfo& marker, Vec3 point, float distance)
{
    const bool tooFar = hideObjectivesIfMaxDistanceReached && distance > maxDistanceToHideObjectives;
    if (marker.showIconPaused || tooFar) {
        showParts(marker, {});
        return;
    }

    const Vec2 half = halfViewSize();
    const Vec3 projected =
        usingScreenSpaceCamera ? mainCamera->worldToViewportPoint(point) : mainCamera->worldToScreenPoint(point);
    const Vec2 inView = usingScreenSpaceCamera
                            ? Vec2(projected.x * mainCanvasSizeDelta.x, projected.y * mainCanvasSizeDelta.y)
                            : projected.xy();
    const Vec2 fromCenter = inView - half;
    const bool targetOnScreen = projected.z > 0 && std::abs(fromCenter.x) < half.x && std::abs(fromCenter.y) < half.y;

    if (targetOnScreen)
        showOnScreen(marker, fromCenter, distance);
    else if (marker.showOffScreenIcon) {
        const bool behind = projected.z < 0;
        showAtBorder(marker, behind ? -fromCenter : fromCenter, behind, distance);  // Behind, it projects mirrored.
    } else
        showParts(marker, {.arrow = marker.offScreenIcon->activeSelf()});
}

void playerScreenObjectivesSystem::showOnScreen(objectiveInfo& marker, Vec2 fromCenter, float distance)
{
    if (!marker.onScreenIcon->activeSelf()) {
        showParts(marker, {.icon = true, .text = marker.showDistance});
        marker.iconTransform->setRotation(Quat::identity);
        marker.iconText->transform()->setLocalRotation(Quat::identity);
    }
    moveIcon(marker, fromCenter);
    if (marker.showDistance) writeDistance(marker, distance);
}

void playerScreenObjectivesSystem::showAtBorder(objectiveInfo& marker, Vec2 direction, bool behind, float distance)
{
    if (!marker.offScreenIcon->activeSelf()) showParts(marker, {.arrow = true, .text = marker.showDistanceOffScreen});

    // Dead astern there is no side to point to.
    const bool hasDirection = std::isfinite(direction.x) && std::isfinite(direction.y) && direction != Vec2::zero;
    if (!hasDirection) direction = Vec2(1, 0);

    const Vec2 frame = halfViewSize() * iconOffset;
    moveIcon(marker, behind ? pointOnFrameBehind(direction, frame) : pointOnFrame(direction, frame));
    marker.iconTransform->setRotation(Quat::euler(0, 0, std::atan2(direction.y, direction.x) * Math::radToDeg - 90));

    if (!marker.showDistanceOffScreen) return;
    writeDistance(marker, distance);
    marker.iconText->transform()->setRotation(Quat::identity);
}

/// In canvas units on a camera's canvas, and otherwise in pixels.
Vec2 playerScreenObjectivesSystem::halfViewSize() const
{
    return usingScreenSpaceCamera ? halfMainCanvasSizeDelta : Screen::size() / 2;
}

void playerScreenObjectivesSystem::moveIcon(objectiveInfo& marker, Vec2 fromCenter) const
{
    if (usingScreenSpaceCamera)
        marker.iconTransform->setAnchoredPosition(fromCenter);
    else
        marker.iconTransform->setPosition(Vec3(fromCenter + halfViewSize()));
}

void playerScreenObjectivesSystem::writeDistance(objectiveInfo& marker, float distance) const
{
    const float change = std::abs(marker.lastDistance - distance);
    if (marker.lastDistance != 0 && change <= minDifferenceToUpdateDistanceToObject) return;

    marker.lastDistance = distance;
    marker.iconText->setText(toText(Math::roundToInt(distance)));
}

}
