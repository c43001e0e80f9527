/*
 * Shows one player's markers for objects in the world, as an icon over a target in view or an
 * arrow at the screen's border for one outside it. Adding an object makes a record, a widget and
 * an entry in the player's own list, and passes the record to the shared manager under the same
 * ID. Each physics step then measures, projects and places the markers one by one. The current
 * marker's position, distance and screen point are kept in members that the placing methods read,
 * so those methods rely on placeMarkers having set them first.
 */
#include "missions/markers/playerScreenObjectivesSystem.h"

#include "camera/rig/playerCamera.h"
#include "core/utilities/TVN_Utils.h"
#include "core/utilities/onScreen.h"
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

// Sets all three parts in one go, so a part that is not named is switched off and an empty set
// hides the whole marker.
void showParts(const objectiveInfo& marker, MarkerParts parts)
{
    marker.onScreenIcon->setActive(parts.icon);
    marker.offScreenIcon->setActive(parts.arrow);
    marker.iconText->object()->setActive(parts.text);
}

}

void playerScreenObjectivesSystem::onCreate()
{
    if (!screenObjectivesSystem::Instance())
        TVN_Utils::instantiateMainManagerOnSceneWithTypeOnApplicationPlaying(mainManagerName,
                                                                             classOf<screenObjectivesSystem>(), true);
    // Read again after the creation above, and it may still be missing. Without a manager the
    // markers are switched off, which makes placeMarkers return at once.
    screenObjectivesManager = screenObjectivesSystem::Instance();

    if (screenObjectivesManager)
        screenObjectivesManager->addNewPlayer(this);
    else
        showObjectivesActive = false;
}

void playerScreenObjectivesSystem::onStart()
{
    mainCanvasSizeDelta = mainPlayerCamera->mainCanvasSizeDelta;
    // Canvas positions are counted from the centre, so half the size is what has to be subtracted:
    // 960 by 540 for a canvas of 1920 by 1080.
    halfMainCanvasSizeDelta = mainCanvasSizeDelta / 2;
    usingScreenSpaceCamera = mainPlayerCamera->usingScreenSpaceCamera;
    if (!mainCamera) mainCamera = mainPlayerCamera->getMainCamera();
}

void playerScreenObjectivesSystem::addElementToPlayerList(Ref<SceneObject> obj,
                                                          const screenObjectivesSystem::markerSettings& settings,
                                                          const sharingSettings& sharing)
{
    // A null object counts as already listed, so this one test turns away both null and
    // duplicates.
    if (!screenObjectivesManager || objectAlreadyOnList(obj)) return;

    // The number is used up even if the icon type turns out to be unknown. IDs may therefore have
    // gaps, but the same one is not handed out twice here.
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
    // Looked up on first need; while no map is found, each later request searches again and adds
    // nothing.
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
    // Without a panel to hold it no widget is made, and the marker does not join this player's
    // list.
    if (!locateIconParent()) return;

    const Ref<SceneObject> icon = instantiate(iconTemplate, {.parent = objectiveIconParent});
    const auto parts = icon->getComponent<objectiveIconInfo>();

    // The list gets a copy, because the widget parts and the last written distance belong to this
    // player alone; the record passed in stays as it was.
    const auto copy = share(*newObjectiveToAdd);
    copy->ID = objectID;
    copy->materials.clear();
    copy->originalColor.clear();
    copy->iconTransform = icon->getComponent<RectTransform>();
    // Scale and position are reset under the new parent, so that the template's own placing does
    // not carry over.
    copy->iconTransform->setLocalScale(Vec3::one);
    copy->iconTransform->setLocalPosition(Vec3::zero);
    copy->onScreenIcon = parts->onScreenIcon;
    copy->offScreenIcon = parts->offScreenIcon;
    copy->iconText = parts->iconText;
    objectiveList.add(copy);
}

bool playerScreenObjectivesSystem::locateIconParent()
{
    // The search is made once and its outcome kept, failure included: after a failed search, later
    // calls return false without looking again.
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
    // Null is reported as listed, which makes the caller refuse it.
    return !objectToCheck || objectiveList.any([&](const auto& marker) { return marker->mapObject == objectToCheck; });
}

void playerScreenObjectivesSystem::removeElementFromListByPlayer(Shared<objectiveInfo> objectiveListElement)
{
    // The marker leaves this list before the manager is told. Should the same ID be removed here a
    // second time, it is no longer found and nothing happens.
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

    // The widget may already be gone, which is one of the reasons placeMarkers removes a marker.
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
    // The count is fixed for the whole pass, so going on after a removal would read past the end
    // of the shortened list.
    objectiveListCount = objectiveList.size();
    if (!showObjectivesActive || showObjectivesPaused || objectiveListCount == 0 || !mainCamera || !player) return;

    // Pixels matter only for an overlay; a camera's canvas is measured by the size read at the
    // start.
    if (!usingScreenSpaceCamera) {
        screenWidth = static_cast<float>(Screen::width());
        screenHeight = static_cast<float>(Screen::height());
    }
    currenPlayerPosition = player->position();

    // A removal ends the pass, as its events may have changed anything.
    for (int index = 0; index < objectiveListCount; ++index) {
        currentObjective = objectiveList[index];
        // Either the target or the widget has been destroyed, so there is nothing left to follow
        // or to move.
        if (!currentObjective->mapObject || !currentObjective->iconTransform) {
            removeElementFromListByPlayer(currentObjective);
            return;
        }

        const Ref<Transform> target = currentObjective->mapObject->transform();
        currentMapObjectPosition = target->position();
        // The offset follows the target's own up direction and so tilts with it; zero or less has
        // no effect. The distance is then measured to the raised point: a target 3 away and raised
        // by 4 reads as 5.
        if (currentObjective->iconOffset > 0) currentMapObjectPosition += target->up() * currentObjective->iconOffset;
        currentDistace = Vec3::distance(currenPlayerPosition, currentMapObjectPosition);

        if (currentObjective->useCloseDistance && currentDistace < currentObjective->closeDistance) {
            // The arrival is reported before the removal, which asks the manager to drop this ID.
            if (screenObjectivesManager) screenObjectivesManager->setPointReached(currentObjective->ID);
            removeElementFromListByPlayer(currentObjective);
            return;
        }
        placeMarker(*currentObjective);
    }
}

void playerScreenObjectivesSystem::placeMarker(objectiveInfo& marker)
{
    if (marker.showIconPaused) {
        hideMarker(marker);
        return;
    }

    const ScreenPlace place =
        placeOnScreen(*mainCamera, currentMapObjectPosition, usingScreenSpaceCamera, screenWidth, screenHeight);
    // The form depends on the canvas: for a camera's canvas x and y are fractions of the screen,
    // scaled later by its size, while for an overlay they are used as pixels.
    screenPoint = place.point;
    targetOnScreen = place.onScreen;

    // Beyond the maximum distance neither icon nor arrow shows, wherever the target lies. Exactly
    // at the maximum the marker still shows.
    ignoreCurrentIconState = hideObjectivesIfMaxDistanceReached && currentDistace > maxDistanceToHideObjectives;
    if (ignoreCurrentIconState) {
        hideMarker(marker);
        return;
    }

    // A target out of view gets the arrow if its marker allows one. If not, the icon and text left
    // from when it was in view are hidden, and the arrow keeps its state.
    if (targetOnScreen)
        showOnScreen(marker);
    else if (marker.showOffScreenIcon)
        showAtBorder(marker);
    else if (marker.onScreenIcon->activeSelf() || marker.iconText->object()->activeSelf())
        showParts(marker, {.arrow = marker.offScreenIcon->activeSelf()});
}

void playerScreenObjectivesSystem::hideMarker(objectiveInfo& marker) const
{
    // Parts are switched only when something shows, so a marker that stays hidden costs no
    // repeated calls.
    if (marker.offScreenIcon->activeSelf() || marker.onScreenIcon->activeSelf()) showParts(marker, {});
}

void playerScreenObjectivesSystem::showOnScreen(objectiveInfo& marker)
{
    // Runs only on the change to the icon. The widget was turned as a whole to aim the arrow, so
    // that turn has to be undone too.
    if (!marker.onScreenIcon->activeSelf()) {
        showParts(marker, {.icon = true, .text = marker.showDistance});
        marker.iconTransform->setRotation(Quat::identity);
        // The text was turned against the arrow's turn; upright again with the icon.
        marker.iconText->transform()->setLocalRotation(Quat::identity);
    }

    if (usingScreenSpaceCamera) {
        // From fractions to canvas units around the centre: 0.75 and 0.5 on 1920 by 1080 give 1440
        // and 540, less 960 and 540, which is 480 and 0.
        iconPosition2d = Vec2(screenPoint.x * mainCanvasSizeDelta.x, screenPoint.y * mainCanvasSizeDelta.y) -
                         halfMainCanvasSizeDelta;
        marker.iconTransform->setAnchoredPosition(iconPosition2d);
    } else {
        marker.iconTransform->setPosition(Vec3(screenPoint.x, screenPoint.y, 0));
    }
    if (marker.showDistance) writeDistance(marker, currentDistace);
}

/// The two kinds of canvas turn the point of a target behind the camera round at different moments: a camera's canvas
/// after centring it, an overlay before.
void playerScreenObjectivesSystem::showAtBorder(objectiveInfo& marker)
{
    if (!marker.offScreenIcon->activeSelf()) showParts(marker, {.arrow = true, .text = marker.showDistanceOffScreen});

    if (usingScreenSpaceCamera) {
        iconPosition2d = Vec2(screenPoint.x * mainCanvasSizeDelta.x, screenPoint.y * mainCanvasSizeDelta.y) -
                         halfMainCanvasSizeDelta;
        if (screenPoint.z < 0) iconPosition2d = -iconPosition2d;
        // This factor is the system's own, not the marker's height offset. It draws the frame in
        // from the edge: 0.9 makes 960 by 540 into 864 by 486.
        screenBounds = Vec3(halfMainCanvasSizeDelta * iconOffset, 0);
    } else {
        // For a screen of 1920 by 1080, a point of 1000, 500 behind the camera becomes -1000,
        // -500, and after centring -1960, -1040.
        if (screenPoint.z < 0) screenPoint = -screenPoint;
        screenCenter = Vec3(screenWidth, screenHeight, 0) / 2;
        iconPosition2d = screenPoint.xy() - screenCenter.xy();
        screenBounds = screenCenter * iconOffset;
    }

    // The quarter turn is taken off so that 0 means straight up, the way the arrow is turned
    // below. It also swaps the two functions: cos now holds the upward share of the direction and
    // sin, with its sign changed, the rightward share.
    angle = std::atan2(iconPosition2d.y, iconPosition2d.x) - 1.5707964f;
    cos = std::cos(angle);
    sin = -std::sin(angle);
    // This is the slope, height over width, of the ray: at 45 degrees both shares are about 0.707
    // and the slope is 1.
    m = cos / sin;

    // Where the ray from the centre towards the target leaves the frame.
    iconPosition2d.y = cos > 0 ? screenBounds.y : -screenBounds.y;
    // The top or foot is tried first, and the sides only if that point lies too far out. With
    // bounds of 864 by 486, a slope of 1 leaves at 486, 486. A slope of 0.364 would reach the top
    // at about 1335, so it is cut at the right side, 864, with a height of about 314.
    iconPosition2d.x = iconPosition2d.y / m;
    if (iconPosition2d.x > screenBounds.x) {
        iconPosition2d = Vec2(screenBounds.x, m * screenBounds.x);
    } else if (iconPosition2d.x < -screenBounds.x) {
        iconPosition2d = Vec2(-screenBounds.x, m * -screenBounds.x);
    }
    // Straight up or down there is no slope: the ray leaves by the middle of the top or the foot.
    if (!std::isfinite(iconPosition2d.x)) iconPosition2d.x = 0;
    if (!std::isfinite(iconPosition2d.y)) iconPosition2d.y = cos > 0 ? screenBounds.y : -screenBounds.y;

    if (usingScreenSpaceCamera)
        marker.iconTransform->setAnchoredPosition(iconPosition2d);
    else
        marker.iconTransform->setPosition(
            Vec3(screenCenter.x + iconPosition2d.x, screenCenter.y + iconPosition2d.y, 0));
    // The angle is in radians and the rotation wants degrees. A target straight to the right gives
    // -90, a clockwise quarter turn from up.
    marker.iconTransform->setRotation(Quat::euler(vector3Forward * (angle * 57.29578f)));

    if (marker.showDistanceOffScreen) writeDistance(marker, currentDistace);
    // This sets the world rotation, and after the widget has turned; set earlier, the text would
    // be tilted along with the arrow.
    marker.iconText->transform()->setRotation(Quat::identity);
}

void playerScreenObjectivesSystem::writeDistance(objectiveInfo& marker, float distance)
{
    const float change = std::abs(marker.lastDistance - distance);
    // Zero means nothing has been written yet, so the first distance goes through. With a minimum
    // of 0.5 and 12.0 last written, 12.4 is skipped and 12.6 is written as 13.
    if (marker.lastDistance != 0 && change <= minDifferenceToUpdateDistanceToObject) return;

    // Only written distances are remembered, so small steps add up until they pass the minimum
    // instead of being lost one by one.
    marker.lastDistance = distance;
    stringField = toText(Math::roundToInt(distance));
    marker.iconText->setText(stringField);
}

}
