/*
 * Keeps a list of objects and switches each one as it crosses its distance limit. `onStart`
 * settles which camera to measure from, and the physics step does nothing more until a short
 * start-up wait is over. Each pass then compares an entry's wanted state with its recorded one and
 * acts only on a difference, telling the object's manager as well.
 */
#include "core/distance/enableOrDisableObjectsOnDistanceSystem.h"

#include "camera/rig/playerCamera.h"
#include "core/distance/enableOrDisableObjectOnDistanceManager.h"
#include "core/utilities/TVN_Utils.h"

namespace Torvane {

namespace {

constexpr float startUpSeconds = 0.1f;

}

void enableOrDisableObjectsOnDistanceSystem::onStart()
{
    // A camera set by hand skips this search, so `usingScreenSpaceCamera` is then read from a
    // player camera only if that was set too.
    if (!mainCamera) {
        mainPlayerCamera = TVN_Utils::findMainPlayerCameraOnScene();
        if (mainPlayerCamera) mainCamera = mainPlayerCamera->getMainCamera();
    }
    // Having no camera turns checking off, and `addObject` then switches off whatever registers
    // afterwards.
    if (!mainCamera) {
        checkObjectsActive = false;
        return;
    }

    mainCameraTransform = mainCamera->transform();
    if (mainPlayerCamera) usingScreenSpaceCamera = mainPlayerCamera->usingScreenSpaceCamera;
}

void enableOrDisableObjectsOnDistanceSystem::onPhysicsStep()
{
    // A pause leaves each object in the state it had.
    if (!checkObjectsActive || showObjectsPaused) return;
    if (!isManagerInitialized) {
        waitForStartUp();
        return;
    }
    if (objectInfoList.empty() || !mainCameraTransform) return;
    // Pixel sizes matter only for screen points, and are read once until `updateScreenValues` is
    // called again.
    if (!usingScreenSpaceCamera && !screenResolutionAssigned) updateScreenValues();

    const Vec3 cameraPosition = mainCameraTransform->position();
    for (int index = 0; index < objectInfoList.size(); ++index) {
        const auto entry = objectInfoList[index];
        if (!entry->objectTransform) {
            if (!checkForNullObjects) continue;
            // Removal shifts the later entries down, so the pass ends here and the rest wait for
            // the next step. Three destroyed objects therefore take three steps to clear.
            objectInfoList.removeAt(index);
            return;
        }

        const bool inRange = isInRange(*entry, cameraPosition);
        if (inRange == entry->objectActive) continue;

        enableOrDisableObject(inRange, index);
        // Recorded here because `enableOrDisableObject` leaves the entry's flag alone.
        entry->objectActive = inRange;
    }
}

void enableOrDisableObjectsOnDistanceSystem::waitForStartUp()
{
    // Zero means the wait has not begun. If the first step comes at 2.0 seconds, the wait ends on
    // the first step after 2.1, and checking begins on the one after that.
    if (lastTimeGameStarted == 0)
        lastTimeGameStarted = Time::now();
    else if (Time::now() > lastTimeGameStarted + startUpSeconds)
        isManagerInitialized = true;
}

bool enableOrDisableObjectsOnDistanceSystem::isOnScreen(Vec3 position) const
{
    // Viewport points run from 0 to 1, screen points in pixels, so the size to compare with
    // changes along with the call. A depth of zero or less lies behind the camera.
    const Vec3 point =
        usingScreenSpaceCamera ? mainCamera->worldToViewportPoint(position) : mainCamera->worldToScreenPoint(position);
    const Vec2 size = usingScreenSpaceCamera ? Vec2(1, 1) : Vec2(screenWidth, screenHeight);
    return point.z > 0 && point.x > 0 && point.x < size.x && point.y > 0 && point.y < size.y;
}

bool enableOrDisableObjectsOnDistanceSystem::isInRange(const objectInfo& entry, Vec3 cameraPosition) const
{
    const Vec3 position = entry.objectTransform->position();
    // Takes either an entry or the system itself, since both name their two limits alike. With
    // limits of 50 on screen and 20 off it, an object 30 away is on while in view and off once out
    // of view.
    const auto limitOf = [onScreen = isOnScreen(position)](const auto& settings) {
        return onScreen ? settings.maxDistanceObjectEnabledOnScreen : settings.maxDistanceObjectEnableOutOfScreen;
    };
    return Vec3::distance(position, cameraPosition) <= (entry.useCustomDistance ? limitOf(entry) : limitOf(*this));
}

void enableOrDisableObjectsOnDistanceSystem::updateScreenValues()
{
    screenWidth = Screen::size().x;
    screenHeight = Screen::size().y;
    screenResolutionAssigned = true;
}

void enableOrDisableObjectsOnDistanceSystem::addObject(Ref<enableOrDisableObjectOnDistanceManager> manager)
{
    // The limits are copied, so later changes to the manager's settings do not reach the entry.
    objectInfoList.add(share(objectInfo{
        .objectTransform = manager->mainTransform,
        .useCustomDistance = manager->useCustomDistance,
        .maxDistanceObjectEnabledOnScreen = manager->maxDistanceObjectEnabledOnScreen,
        .maxDistanceObjectEnableOutOfScreen = manager->maxDistanceObjectEnableOutOfScreen,
        .objectActive = checkObjectsActive,
        .mainEnableOrDisableObjectOnDistanceManager = manager,
    }));

    if (!checkObjectsActive && manager->mainTransform) manager->mainTransform->object()->setActive(false);
}

void enableOrDisableObjectsOnDistanceSystem::removeObject(Ref<Transform> newTransform)
{
    if (!newTransform) return;

    const int index =
        objectInfoList.findIndex([&](const auto& entry) { return entry->objectTransform == newTransform; });
    if (index >= 0) objectInfoList.removeAt(index);
}

void enableOrDisableObjectsOnDistanceSystem::enableOrDisableObject(bool state, int index)
{
    if (!objectInfoList.hasIndex(index)) return;

    const auto entry = objectInfoList[index];
    if (entry->objectTransform) entry->objectTransform->object()->setActive(state);
    if (const auto manager = entry->mainEnableOrDisableObjectOnDistanceManager) manager->setActiveState(state);
}

}
