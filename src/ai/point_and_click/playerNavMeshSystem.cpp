/*
 * Walks the player along a navigation path to whatever was tapped. While the mode is on, a routine
 * runs the tick, which turns taps into a target and then walks towards it, sending a move to the
 * player controller. Choosing a target places transformToFollow at the point and makes it
 * targetToReach; arriving, aiming or switching off clears it again. A tap on a device may only
 * fill its panel or show its buttons. Waypoint lists use the same route as taps, with rays cast
 * straight down. The agent's enabled state is shared: a failed path or a pause turns it off, and
 * the walk then stands still.
 */
#include "ai/point_and_click/playerNavMeshSystem.h"

#include "ai/navigation/internal/navigationSteps.h"
#include "ai/point_and_click/pointAndClickElement.h"
#include "camera/rig/playerCamera.h"
#include "character/controller/playerController.h"
#include "core/utilities/TVN_Utils.h"
#include "damage/applying/applyDamage.h"
#include "devices/interaction/deviceStringAction.h"
#include "devices/interaction/usingDevicesSystem.h"
#include "input/gamepad/mouseCursorController.h"
#include "input/touch/touchJoystick.h"
#include "ui/localization/pointAndClickLocalizationManager.h"
#include "ui/menus/menuPause.h"

namespace Torvane {

namespace {

// A partial path ends short of the target, so the usual stopping distance might never be met.
// Walking stops this close to the path's last corner instead.
constexpr float partialPathStopDistance = 2;
// Seconds after a jump before standing on the ground counts as landing, because the player can
// still be on the ground just after the jump is asked for.
constexpr float jumpGroundTime = 0.6f;
const Color invalidPathColor{1, 0, 0, 1};
const Color partialPathColor{1, 0.92156863f, 0.015686275f, 1};

/// For obstacles nearer than 3, 2 and 1.
constexpr Vec3 fixedTurnAngles{45, 65, 85};

}

// Start-up and switching

void playerNavMeshSystem::onStart()
{
    // The controller's transform is preferred, and this object's own is the last resort. The line
    // renderer below is added to the result, so this has to come first.
    if (!playerTransform && playerControllerManager) playerTransform = playerControllerManager->transform();
    if (!playerTransform) playerTransform = transform();
    if (showPathRenderer && !lineRenderer) {
        lineRenderer = playerTransform->object()->addComponent<LineRenderer>();
        lineRenderer->setMaterial(Material::create(Shader::find("Sprites/Default")));
        lineRenderer->startWidth = 0.5f;
        lineRenderer->endWidth = 0.5f;
        lineRenderer->setEnabled(false);
    }
    touchPlatform = touchJoystick::checkTouchPlatform();
    if (!transformToFollow) transformToFollow = createObject("Transform To Follow (Nav Mesh)")->transform();
    // Hidden until setPlayerNavMeshEnabledState turns the mode on.
    transformToFollow->object()->setActive(false);
    originalUseDynamicObstacleDetection = useDynamicObstacleDetection;
}

// The part shared by both ways of switching the mode. It stops the running tick and leaves
// starting it again to the caller, so switching on twice does not leave two ticks running.
void playerNavMeshSystem::switchAgentAndController(bool state)
{
    playerNavMeshEnabled = state;
    if (state && !mainCamera && playerCameraManager) mainCamera = playerCameraManager->getMainCamera();

    stopRoutine(tickRoutine);
    if (agent) agent->setEnabled(state);
    if (playerControllerManager) playerControllerManager->setPlayerNavMeshEnabledState(state);
    if (playerCameraManager) playerCameraManager->playerNavMeshEnabled = state;
}

// The arrival at the end of a waypoint list calls this from inside the tick, so code that runs
// after arrive has to check whether the mode is still on.
void playerNavMeshSystem::setPlayerNavMeshEnabledState(bool state)
{
    switchAgentAndController(state);
    if (pauseManager) {
        pauseManager->usingPointAndClick = state;
        if (!showCursorPaused) {
            pauseManager->showOrHideCursor(state);
            pauseManager->changeCursorState(!state);
            pauseManager->showOrHideMouseCursorController(state);
        }
    }
    if (!state) removeTarget();
    if (transformToFollow) transformToFollow->object()->setActive(state);
    if (state) restart(tickRoutine, updateRoutine());
}

// Switches the walk without touching the cursor, the pause menu's state or the marker's object.
void playerNavMeshSystem::enablePlayerNavmeshWithoutPointAndClick(bool state)
{
    switchAgentAndController(state);
    if (!state) removeTarget();
    if (state) restart(tickRoutine, updateRoutine());
}

Routine playerNavMeshSystem::updateRoutine()
{
    while (true) {
        tick();
        co_await Wait::seconds(0.00001f);
    }
}

// The tick

void playerNavMeshSystem::tick()
{
    if (!playerNavMeshEnabled) return;
    // An open menu or a paused game holds back everything, taps as well as walking.
    if (playerControllerManager && (playerControllerManager->gamePaused || playerControllerManager->playerMenuActive))
        return;

    // When the walk is driven from elsewhere, taps, hovering and the panel are left out and only
    // the walking runs.
    if (!usingPlayerNavmeshExternally) {
        checkDeviceStateChange();
        keepGamepadCursorShown();

        // Forgets a first click that got no second in time. With timeBetweenClicks at 0.5, a click
        // at 10.0 is forgotten after 10.5, and a click at 10.6 counts as a first one again.
        if (useDoubleClickToMoveTowardDevices && lastTimePressed > 0 &&
            Time::now() > lastTimePressed + timeBetweenClicks) {
            previousElementToUse = nullptr;
            lastTimePressed = 0;
        }

        if (touchPlatform) {
            for (int i = 0; i < Input::touchCount(); i++) {
                const Touch touch = Input::touch(i);
                if (tapOnPanel(touch.position, touch.phase == TouchPhase::Began)) return;
                // If handling the touch has ended the routine, the remaining touches and the walk
                // are skipped.
                if (!tickRoutine) return;
            }
        } else if (tapOnPanel(Input::mousePosition(), Input::mouseButtonDown(0))) {
            return;
        }
    }

    walk();
}

void playerNavMeshSystem::checkDeviceStateChange()
{
    playerIsUsingDevice = playerControllerManager && playerControllerManager->usingDevice;
    if (playerIsUsingDevice == playerIsUsingDeviceChecked) return;
    // Recorded before the panel is looked at, so each change is handled once, even when there is
    // no element or panel to act on.
    playerIsUsingDeviceChecked = playerIsUsingDevice;
    if (!currentPointAndClickElement || !usePointAndClickPanel || !pointAndClickPanel) return;

    if (playerIsUsingDevice && currentPointAndClickElement->disablePanelAfterUse) showPanel(false);
    if (!playerIsUsingDevice && currentPointAndClickElement->activePanelAfterStopUse) showPanel(true);
}

/// The cursors are the walk's while it is on, and a gamepad's shows only while a gamepad is in use. The pause menu and
/// the player menus hide both as they close, so whenever a gamepad is in use here and its cursor is hidden (one taken
/// up after the keys or the mouse switched the walk on, or a menu just shut), both are given again.
void playerNavMeshSystem::keepGamepadCursorShown()
{
    if (!pauseManager || showCursorPaused || !pauseManager->usingPointAndClick || playerIsUsingDevice) return;
    const auto cursor = pauseManager->mouseCursorControllerManager;
    if (!pauseManager->isUsingGamepad() || !cursor || cursor->cursorCurrentlyActive) return;

    if (!menuPause::isCursorVisible()) pauseManager->showOrHideCursor(true);
    pauseManager->showOrHideMouseCursorController(true);
}

/// Handles one touch; true when it is a tap on the panel's own widgets, which ends the tick.
bool playerNavMeshSystem::tapOnPanel(Vec2 position, bool began)
{
    if (!mainCamera) return false;
    currentTouchPosition = position;
    const Ray ray = mainCamera->screenPointToRay(position);

    // Runs before the press is tested, since hovering has to follow the pointer between presses
    // too.
    if (useCheckHoverPointAndClickElements && !playerIsUsingDevice) checkHover(ray);
    if (!began) return false;

    List<WidgetHit> widgets;
    Widgets::raycast(position, widgets);
    captureRaycastResults.clear();
    for (const WidgetHit& widget : widgets) {
        captureRaycastResults.add(widget.object);
        if (!widget.object) continue;
        // The tap belongs to the panel.
        if (pointAndClickPanel && widget.object->transform()->isChildOf(pointAndClickPanel->transform())) return true;
    }

    vRay = ray;
    chooseTargetFromRay(ray);
    return false;
}

// Tells elements when the pointer enters and leaves them. The object under it is remembered even
// without an element component, so holding still costs no new lookup and sends no repeated calls.
// The old element is told off before the new one is told on, and a ray that hits nothing clears
// both.
void playerNavMeshSystem::checkHover(Ray ray)
{
    RaycastHit hover;
    if (Physics::raycast(ray, hover, Math::infinity, layerForElements, Triggers::ignore)) {
        const auto hovered = hover.collider->object();
        if (hovered == currentHoveredObject) return;
        previousHoveredObject = currentHoveredObject;
        currentHoveredObject = hovered;
        if (currentHoverPointAndClickElement)
            currentHoverPointAndClickElement->setHoveringPointAndClickElementState(false);
        currentHoverPointAndClickElement = hovered->getComponent<pointAndClickElement>();
        if (currentHoverPointAndClickElement)
            currentHoverPointAndClickElement->setHoveringPointAndClickElementState(true);
    } else if (currentHoveredObject) {
        currentHoveredObject = nullptr;
        previousHoveredObject = nullptr;
        if (currentHoverPointAndClickElement)
            currentHoverPointAndClickElement->setHoveringPointAndClickElementState(false);
        currentHoverPointAndClickElement = nullptr;
    }
}

// Choosing the target

void playerNavMeshSystem::checkRaycastPositionWithVector3(Vec3 raycastPosition)
{
    // Whatever lies below the point is treated as if it had been tapped, so the point should lie
    // above the ground it stands for.
    chooseTargetFromRay(Ray{raycastPosition, Vec3::down});
}

/// A tap on the ground at that point, without the tap's ray or the test of the surface's slope.
void playerNavMeshSystem::setPlayerTargetPosition(Vec3 targetPosition)
{
    positionToReach = targetPosition;
    if (!groundTapAllowed()) return;
    takeGroundTap();
    walkToPositionToReach();
}

void playerNavMeshSystem::chooseTargetFromRay(Ray ray)
{
    // A ray that hits nothing leaves the present target alone.
    if (!Physics::raycast(ray, hit, Math::infinity, layerToPress, Triggers::ignore)) return;
    if (playerControllerManager && playerControllerManager->usingDevice) return;

    positionToReach = hit.point;
    currentObjectPressed = hit.collider->object();

    if (hit.rigidbody || applyDamage::isVehicle(currentObjectPressed)) {
        // Walk to the ground under a body that can be pushed or a vehicle.
        for (const RaycastHit& below :
             Physics::raycastAll(hit.point + Vec3::up, Vec3::down, 100, layerToPress, Triggers::ignore)) {
            if (applyDamage::applyForce(below.collider->object())) continue;
            positionToReach = below.point + below.normal * 0.1f;
            currentObjectPressed = below.collider->object();
            break;
        }
    }

    // The layer is read after that replacement, so a tap on a vehicle parked on the ground is
    // handled as a tap on the ground.
    const int layer = currentObjectPressed->layer();
    if (layerForGround.contains(layer)) {
        if (!groundTapAllowed()) return;
        if (showDebugPrint) Log::info("pressed surface");
        const Vec3 up = playerTransform->up();
        // With a limit of 60 degrees a wall at 90 is too steep for an upright player. The tap is
        // then refused, or the floor below is searched from 0.4 above the point: a tap 2 units up
        // the wall starts a ray at 2.4. If that ray finds nothing, the point on the wall is kept.
        if (Vec3::angle(up, hit.normal) >= maxSurfaceAngle) {
            if (!searchCorrectSurfaceOnHighAngle) {
                if (showDebugPrint) Log::info("not valid surface");
                return;
            }
            if (showDebugPrint) Log::info("search for correct position");
            RaycastHit ground;
            if (Physics::raycast(positionToReach + Vec3::up * 0.4f, Vec3::down, ground, Math::infinity,
                                 layerToFindGround, Triggers::ignore))
                positionToReach = ground.point;
        }
        takeGroundTap();
    } else if (layerForElements.contains(layer)) {
        if (showDebugPrint) Log::info("pressed element");
        // An object on neither layer, or without the component, is simply walked to, with the
        // target type left from before.
        if (const auto element = currentObjectPressed->getComponent<pointAndClickElement>())
            if (refusedByElement(*element)) return;
    }

    walkToPositionToReach();
}

/// A tap on the ground drops what a tapped device left; it is ignored while the character aims.
bool playerNavMeshSystem::groundTapAllowed()
{
    lastTimePressed = Time::now();
    previousElementToUse = nullptr;
    useCustomElementMinDistance = false;
    // Tested last, so even a tap refused here has cancelled a pending double click and the
    // device's own stopping distance.
    if (playerControllerManager && playerControllerManager->isPlayerAiming()) {
        if (showDebugPrint) Log::info("player is aiming, so he can't move");
        return false;
    }
    return true;
}

void playerNavMeshSystem::takeGroundTap()
{
    if (disablePointAndClickPanelOnSurfacePressed) showPanel(false);
    const bool isFriendly = false, isObject = false, isSurface = true;
    setTargetType(isFriendly, isObject, isSurface);
    if (!usingPlayerNavmeshExternally) switchMarkerEffectOn();
}

/// The marker goes to the point once a path leads there; without one the agent is switched off again. The new walk
/// steers round what it meets from its own way: an obstacle still being avoided from the last one, such as the wall
/// by a device just used, would keep the player turned from the way the last walk went, away from the new point.
void playerNavMeshSystem::walkToPositionToReach()
{
    if (!agent) return;
    // The agent is switched on before it is asked for a path, and a failure undoes that. An
    // earlier targetToReach is not cleared then, but the walk stands still for as long as the
    // agent is off.
    agent->setEnabled(true);
    pathCorners.clear();
    if (agent->calculatePath(positionToReach, currentNavMeshPath)) {
        targetSelected = true;
        transformToFollow->setPosition(positionToReach);
        targetToReach = transformToFollow;
        obstacleDetected = false;
    } else {
        agent->setEnabled(false);
    }
}

// Gives true when the tap ends here and no walk should start. Enemies and friends differ only in
// the target type, which decides the stopping distance. The walk goes to the point that was hit,
// so a character who moves away is not followed.
bool playerNavMeshSystem::refusedByElement(pointAndClickElement& element)
{
    currentPointAndClickElement = &element;
    switch (element.elementType) {
    case pointAndClickElement::typeOfObject::enemy:
    case pointAndClickElement::typeOfObject::friend_: {
        lastTimePressed = Time::now();
        previousElementToUse = nullptr;
        useCustomElementMinDistance = false;
        const bool isObject = false, isSurface = false;
        setTargetType(element.isFriend(), isObject, isSurface);
        return false;
    }
    // Keeps the target type of the last tap.
    case pointAndClickElement::typeOfObject::vehicle: return false;
    case pointAndClickElement::typeOfObject::device: return refusedByDevice(element);
    }
    return false;
}

// Works through a tap on a device in a fixed order: the place to stand, the click time, the info
// panel, then buttons or double click, and last the walk. The panel is filled even for a first
// click that starts no walk. True ends the tap, false lets the caller walk to positionToReach.
bool playerNavMeshSystem::refusedByDevice(pointAndClickElement& element)
{
    targetIsFriendly = false;
    targetIsObject = true;
    targetIsSurface = false;

    const auto standingPoint = element.getPositionForNavMesh(playerTransform->position());
    if (!standingPoint) {
        if (showDebugPrint) Log::info("WARNING: navmesh position not configured in point and click element");
        return true;
    }

    // Measured on the flat: a standing point 1.5 higher and 0.3 to the side is 0.3 away, so a
    // difference in height alone never calls for a walk.
    const float distance =
        TVN_Utils::distance(standingPoint->position().withY(0), playerTransform->position().withY(0));
    if (showDebugPrint) Log::info("Distance to target {}", distance);
    const bool mustWalk = distance > minDistanceToObjects;
    if (mustWalk) {
        RaycastHit ground;
        // The ground below the standing point is the goal, or the point itself when no ground is
        // found.
        positionToReach = Physics::raycast(standingPoint->position(), Vec3::down, ground, Math::infinity,
                                           layerToFindGround, Triggers::ignore)
                              ? ground.point
                              : standingPoint->position();
        if (!usingPlayerNavmeshExternally) switchMarkerEffectOn();
    }

    currentElementToUse = element.getElementToUse();
    // Only a different device starts the click time anew. A second tap on the same one keeps the
    // time of the first, which the double click test below compares with.
    if (currentElementToUse != previousElementToUse) {
        previousElementToUse = currentElementToUse;
        lastTimePressed = Time::now();
        if (showDebugPrint) Log::info("new element pressed");
    }

    if (element.useElementTextInfo) {
        if (useElementInfoText && elementInfoText) elementInfoText->setText(translated(element.elementTextInfo));
        showPanel(true);
        if (useElementNameText && elementNameText) {
            // The device's own name wins over the custom name set on the element.
            const auto prompt = currentElementToUse ? currentElementToUse->getComponent<deviceStringAction>() : nullptr;
            if (prompt)
                elementNameText->setText(translated(prompt->getDeviceName()));
            else if (element.useCustomElementName)
                elementNameText->setText(translated(element.customElementName));
        }
    } else if (elementInfoText) {
        elementInfoText->setText("");
    }

    const bool atDevice =
        devicesManager && currentElementToUse && devicesManager->existInDeviceList(currentElementToUse);
    // A device missing from the manager's list cannot be used from here, so its buttons are hidden
    // and the tap may lead to a walk. One on the list gets its buttons at once and needs no walk.
    if (!atDevice) {
        showButton(startUseDeviceButton, false);
        showButton(stopToUseDeviceButton, false);
        if (useDoubleClickToMoveTowardDevices) {
            // Equal times mean that the click time was set during this very call, so this is the
            // first click. With timeBetweenClicks at 0.5, clicks at 10.0 and 10.3 pass this test
            // and the next, and the walk begins.
            if (lastTimePressed == Time::now()) {
                if (showDebugPrint) Log::info("first presss");
                return true;
            }
            if (Time::now() > lastTimePressed + timeBetweenClicks) {
                if (showDebugPrint) Log::info("too slow press or different element");
                previousElementToUse = nullptr;
                lastTimePressed = 0;
                return true;
            }
        }
    } else if (useDeviceButtons) {
        showDeviceButtons();
        return true;
    }

    // Written only after the click and button tests. The walk reads these values for whatever
    // target is current, so setting them on a first click would change the stopping distance of a
    // walk still under way.
    useCustomElementMinDistance = element.useCustomElementMinDistance;
    customElementMinDistance = element.customElementMinDistance;
    // Within reach there is nothing to walk, unless the element has its own distance. With
    // minDistanceToObjects at 2 and a custom distance of 0.5, a player 1 unit away still walks on.
    return !mustWalk && !useCustomElementMinDistance;
}

// Used both by a tap on a device within reach and by the arrival at one. The caller must have
// checked devicesManager, which is read here without a test.
void playerNavMeshSystem::showDeviceButtons()
{
    if (showDebugPrint && currentElementToUse) Log::info("device: {}", currentElementToUse->name());
    if (startUseDeviceButtonText)
        startUseDeviceButtonText->setText(translated(devicesManager->getCurrentDeviceActionText()));
    // Remembered for startToUseDevice, which decides by it whether the stop button takes over.
    currentElementUseOnOffDeviceState = currentPointAndClickElement && currentPointAndClickElement->useOnOffDeviceState;
    showButton(startUseDeviceButton, true);
    showButton(stopToUseDeviceButton, false);
    showPanel(true);
}

void playerNavMeshSystem::switchMarkerEffectOn()
{
    if (particlesInTransformToFollow && useParticlesToTargetPosition && canUseTargetParticles &&
        !particlesInTransformToFollow->activeSelf())
        particlesInTransformToFollow->setActive(true);
}

std::string playerNavMeshSystem::translated(std::string text) const
{
    return pointAndClickLocalizationManager::translate(text);
}

// The panel and the device buttons

void playerNavMeshSystem::showPanel(bool state)
{
    if (!usePointAndClickPanel || !pointAndClickPanel || pointAndClickPanel->activeSelf() == state) return;
    pointAndClickPanel->setActive(state);
}

void playerNavMeshSystem::showButton(Ref<SceneObject> button, bool state)
{
    if (button && button->activeSelf() != state) button->setActive(state);
}

// Uses the tapped device from the start button. A device with an on and off state swaps the start
// button for the stop button; other devices keep the start button and have their action text read
// again.
void playerNavMeshSystem::startToUseDevice()
{
    if (!currentElementToUse || !devicesManager) return;

    // Set before useDevice, so that the manager works on the tapped device.
    devicesManager->objectToUse = currentElementToUse;
    devicesManager->useDevice();
    if (currentElementUseOnOffDeviceState) {
        showButton(stopToUseDeviceButton, true);
        showButton(startUseDeviceButton, false);
        if (stopToUseDeviceButtonText) stopToUseDeviceButtonText->setText(translated(cancelActionName));
    } else {
        devicesManager->checkDeviceName();
        if (stopToUseDeviceButtonText)
            stopToUseDeviceButtonText->setText(translated(devicesManager->getCurrentDeviceActionText()));
    }

    if (!currentPointAndClickElement) return;
    if (currentPointAndClickElement->disablePanelAfterUse) showPanel(false);
    // The panel is emptied before the element goes, and the pointer is cleared afterwards so that
    // a later change of device state does not reach a removed element.
    if (currentPointAndClickElement->checkIfRemove()) {
        disablePanelInfo();
        currentPointAndClickElement->removeElement();
        currentPointAndClickElement = nullptr;
    }
}

void playerNavMeshSystem::stopToUseDevice()
{
    // Stopping is the same call as starting, made a second time. The buttons change back even when
    // there is no device to use.
    if (devicesManager && devicesManager->hasDeviceToUse()) devicesManager->useDevice();
    showButton(startUseDeviceButton, true);
    showButton(stopToUseDeviceButton, false);
}

void playerNavMeshSystem::disablePanelInfo()
{
    showPanel(false);
    showButton(startUseDeviceButton, false);
    showButton(stopToUseDeviceButton, false);
}

// Targets

void playerNavMeshSystem::removeTarget()
{
    // Without a target the next walk sends a zero move, which brings the player to a stop.
    targetToReach = nullptr;
    followingTarget = false;
    targetSelected = false;
    targetIsFriendly = targetIsObject = targetIsSurface = false;
    showPathLine(false);
    if (particlesInTransformToFollow) particlesInTransformToFollow->setActive(false);
    canUseTargetParticles = true;
}

void playerNavMeshSystem::setTargetType(bool isFriendly, bool isObject, bool isSurface)
{
    targetIsFriendly = isFriendly;
    targetIsObject = isObject;
    targetIsSurface = isSurface;
    // A friendly target starts with the attack, follow, wait and hide states all off; other
    // targets leave those states alone.
    if (isFriendly) {
        const bool attacking = false, following = false, waiting = false, hiding = false;
        setCharacterStates(attacking, following, waiting, hiding);
    }
}

void playerNavMeshSystem::setCharacterStates(bool attackValue, bool followValue, bool waitValue, bool hideValue)
{
    attacking = attackValue;
    following = followValue;
    waiting = waitValue;
    hiding = hideValue;
}

// Starts a walk through the list at the waypoint nearest to the player; those before it are left
// out. With index 2 nearest, the walk heads there first, and the arrival reads index 2 once more
// before going on to 3. An empty list ends the waypoint walk.
void playerNavMeshSystem::setNewWaypointList(List<Ref<Transform>> newList)
{
    waypointList = std::move(newList);
    waypointListActive = !waypointList.empty();
    currentWayPoint = nullptr;
    if (!waypointListActive) return;

    float closest = Math::infinity;
    for (int i = 0; i < waypointList.size(); i++) {
        if (!waypointList[i]) continue;
        const float distance = TVN_Utils::distance(playerTransform->position(), waypointList[i]->position());
        if (distance < closest) {
            closest = distance;
            currentWayPoint = waypointList[i];
            currentPointIndex = i;
        }
    }
    if (currentWayPoint) checkRaycastPositionWithVector3(currentWayPoint->position());
}

void playerNavMeshSystem::enableCustomNavMeshSpeed(float newValue)
{
    useCustomNavMeshSpeed = true;
    customNavMeshSpeed = newValue;
}

void playerNavMeshSystem::enableCustomMinDistance(float newValue)
{
    useCustomMinDistance = true;
    customMinDistance = newValue;
}

// Walking

void playerNavMeshSystem::walk()
{
    if (navMeshPaused) {
        stopWalking();
        return;
    }

    onGround = playerControllerManager && playerControllerManager->playerOnGround;
    // The wait keeps the moment of take-off, when the player still touches the ground, from ending
    // the jump.
    if (onGround && lookingPathAfterJump && Time::now() > lastTimeJumpDetected + jumpGroundTime) {
        lookingPathAfterJump = false;
        jumpEnded();
    }

    // Set after a pause. The agent stays stopped until the player is on the ground, and the walk
    // itself goes on from the following tick.
    if (checkingToResumeNavmesh) {
        if (onGround) {
            if (agent) agent->setStopped(false);
            checkingToResumeNavmesh = false;
        }
        return;
    }

    // Also reached when no path was found, since that switches the agent off. The view turns back
    // to straight ahead and a zero move replaces the last input.
    if (!targetToReach || !agent || !agent->enabled()) {
        lootAtTarget(nullptr);
        const bool crouch = false, jump = false;
        moveNavMesh(Vec3::zero, crouch, jump);
        stopWalking();
        return;
    }
    if (playerControllerManager && playerControllerManager->isPlayerAiming()) {
        removeTarget();
        return;
    }

    currentPosition = playerTransform->position();
    targetCurrentPosition = targetToReach->position();
    currentDistanceToTarget = TVN_Utils::distance(currentPosition, targetCurrentPosition);
    // The first match wins, and a target with no type set counts as an enemy. A custom minimum
    // distance, applied afterwards, overrides them all.
    currentMinDistance = useCustomElementMinDistance ? customElementMinDistance
                         : targetIsObject            ? minDistanceToObjects
                         : targetIsSurface           ? minDistanceToSurface
                         : targetIsFriendly          ? minDistanceToFriend
                                                     : minDistanceToEnemy;
    if (useCustomMinDistance) currentMinDistance = customMinDistance;

    if (currentDistanceToTarget > currentMinDistance) {
        currentTargetPosition = targetCurrentPosition + targetToReach->up() * positionOffset;
        // The speed falls within 20 units of the target: 0.25 at a distance of 5, and no lower
        // than 0.1 from a distance of 2 inwards.
        navSpeed = smoothSpeedWhenCloseToTarget ? Math::clamp(currentDistanceToTarget / 20, 0.1f, 1.0f) : 1;
        followingTarget = true;
        lootAtTarget(targetToReach);
    } else {
        arrive();
        // The arrival may have switched the mode off or cleared the target. Only a next waypoint
        // lets the tick go on, and this tick still heads for the previous position; the new one is
        // taken up in the next.
        if (!playerNavMeshEnabled || !targetToReach) return;
    }

    // Happens when the target was already within reach before any walking began.
    if (!followingTarget) {
        showPathLine(false);
        return;
    }

    // From here on the later rule wins: slowing down applies only to friendly targets that are no
    // objects, a custom speed replaces it, and a jump sets full speed.
    if (!targetIsFriendly || targetIsObject) navSpeed = 1;
    if (useCustomNavMeshSpeed) navSpeed = customNavMeshSpeed;
    if (lookingPathAfterJump) {
        navSpeed = 1;
        // In a jump the goal is the far end of the link, not the target beyond it.
        currentTargetPosition = currentNavmeshOffLinkEndPos;
    }

    setAgentDestination(currentTargetPosition);
    currentDestinationPosition = currentTargetPosition;
    updateCurrentNavMeshPath(currentDestinationPosition);
    followPathByStatus();
    // Comes after the path has been followed, so that a jump's move is the last one sent in this
    // tick and replaces the plain one.
    checkOffMeshLink();

    if (showPathRenderer && lineRenderer) {
        showPathLine(true);
        lineRenderer->startColor = currentLineRendererColor;
        lineRenderer->endColor = currentLineRendererColor;
        lineRenderer->positions = pathCorners;
    }
}

void playerNavMeshSystem::arrive()
{
    // Shown first, before the target is cleared, because reaching the device is what makes its
    // buttons useful.
    if (currentElementToUse && devicesManager && devicesManager->existInDeviceList(currentElementToUse) &&
        useDeviceButtons)
        showDeviceButtons();

    if (waypointListActive) {
        // The list is used up. The flag for external driving, the mode and the list are all reset,
        // and the zero move is sent here because the tick has been stopped and will send no more.
        if (currentPointIndex >= waypointList.size()) {
            usingPlayerNavmeshExternally = false;
            setPlayerNavMeshEnabledState(false);
            setNewWaypointList({});
            const bool crouch = false, jump = false;
            moveNavMesh(Vec3::zero, crouch, jump);
            removeTarget();
            return;
        }
        currentWayPoint = waypointList[currentPointIndex];
        currentPointIndex++;
        // Chooses the next target like a tap from above, so the waypoint must have something
        // pressable below it.
        if (currentWayPoint) checkRaycastPositionWithVector3(currentWayPoint->position());
        return;
    }

    const bool crouch = false, jump = false;
    moveNavMesh(Vec3::zero, crouch, jump);
    removeTarget();
}

void playerNavMeshSystem::stopWalking()
{
    // The path is reset only on the change from walking to standing, not again on each idle tick.
    if (followingTarget) {
        if (agent && agent->enabled()) agent->resetPath();
        followingTarget = false;
    }
    showPathLine(false);
}

void playerNavMeshSystem::followPathByStatus()
{
    const bool crouch = false, jump = false;
    switch (currentNavMeshPathStatus) {
    case NavPathStatus::invalid:
        currentLineRendererColor = invalidPathColor;
        if (showDebugPrint) Log::info("Can't reach");
        break;
    case NavPathStatus::partial:
        currentLineRendererColor = partialPathColor;
        if (showDebugPrint) Log::info("Can get close");
        // Walks on while the end of the path is more than 2 units away, then stops there. A path
        // without corners gives no end to walk to, so the player stands.
        if (!pathCorners.empty() && TVN_Utils::distance(currentPosition, pathCorners.last()) > partialPathStopDistance)
            moveNavMesh(agent->desiredVelocity() * navSpeed, crouch, jump);
        else
            moveNavMesh(Vec3::zero, crouch, jump);
        break;
    case NavPathStatus::complete:
        desiredVelocity = agent->desiredVelocity();
        moveNavMesh(desiredVelocity * navSpeed, crouch, jump);
        currentLineRendererColor = Color::white;
        break;
    }
}

void playerNavMeshSystem::checkOffMeshLink()
{
    // The jump flag lets a link start only one jump; until the landing this returns at once.
    if (!checkOffMeshLinkJumpsEnabled || !agent || lookingPathAfterJump || !agent->isOnOffMeshLink()) return;

    const OffMeshLinkData link = agent->currentOffMeshLink();
    currentNavmeshOffLinkEndPos = link.endPosition;
    const navigationSteps::LinkSize size = navigationSteps::measure(link);
    if (showDebugPrint) Log::info("{} {} {}", size.length, size.heightDifference, size.horizontalLength);
    if (navigationSteps::jumpRefused(*this, size)) return;

    if (showDebugPrint) Log::info("jump detected");
    lookingPathAfterJump = true;
    desiredVelocity = agent->desiredVelocity();
    // The player makes the jump himself, so the agent must not cross the link on its own.
    // jumpEnded completes the link once he has landed.
    agent->autoTraverseOffMeshLink = false;
    if (adjustJumpPowerToDistance && playerControllerManager)
        playerControllerManager->setJumpPower(navigationSteps::jumpPowerFor(*this, size.length));
    const bool crouch = false, jump = true;
    moveNavMesh(desiredVelocity * navSpeed, crouch, jump);
    lastTimeJumpDetected = Time::now();
}

void playerNavMeshSystem::jumpEnded()
{
    lookingPathAfterJump = false;
    navMeshPaused = false;
    if (!agent) return;
    agent->setEnabled(true);
    agent->completeOffMeshLink();
    agent->setStopped(false);
    // Comes last: the player may have landed beside the link's end, and the agent has to continue
    // from where he really stands.
    agent->warp(playerTransform->position());
}

/// Never warps the agent: the player's agent stands where the player is.
void playerNavMeshSystem::setAgentDestination(Vec3 targetPosition)
{
    // The destination is sent again once the target has moved far enough or enough time has
    // passed. With limits of 1 unit and 0.5 seconds, a shift of 0.3 is held back after 0.2 seconds
    // and sent after 0.6. The distance is taken from the last position sent, so small shifts add
    // up.
    if (TVN_Utils::distance(targetPosition, lastTargetPosition) <= maxDistanceToRecalculatePath &&
        Time::now() - lastTimeUpdateNavMeshPosition <= updateNavMeshPositionRate)
        return;

    lastTargetPosition = targetPosition;
    if (agent) agent->setDestination(targetPosition);
    lastTimeUpdateNavMeshPosition = Time::now();
}

bool playerNavMeshSystem::updateCurrentNavMeshPath(Vec3 targetPosition)
{
    return navigationSteps::keepOrRecalculatePath(*this, targetPosition);
}

void playerNavMeshSystem::lootAtTarget(Ref<Transform> objective)
{
    // Turns the look point gradually towards the target, or back to the player's forward direction
    // when there is none. moveNavMesh hands its direction to the camera, so this also steers the
    // view.
    if (!rayCastPosition) return;

    const Vec3 up = playerTransform->up();
    const Vec3 direction = objective ? objective->position() - rayCastPosition->position() : playerTransform->forward();
    const Quat wanted = Quat::lookRotation(direction, up);
    rayCastPosition->setRotation(Quat::slerp(rayCastPosition->rotation(), wanted, lookAtTargetSpeed * Time::delta()));
}

void playerNavMeshSystem::moveNavMesh(Vec3 moveInput, bool crouch, bool jump)
{
    Vec3 move = navMeshPaused ? Vec3::zero : moveInput;
    // A zero move skips the steering, so stopping is immediate and is not blended out over several
    // ticks.
    if (useDynamicObstacleDetection && move.lengthSquared() >= 1e-10f) move = avoidObstacles(move);
    if (move.length() < 0.01f) move = Vec3::zero;
    currentMovementDirection = move;

    AIMoveInput.moveInput = move;
    AIMoveInput.crouchInput = crouch;
    AIMoveInput.jumpInput = jump;
    // With this flag off the move is still worked out and stored, but the controller does not
    // receive it.
    if (debugMoveEnabled && playerControllerManager) playerControllerManager->Move(AIMoveInput);
    if (playerCameraManager && rayCastPosition) playerCameraManager->navMeshCurrentLookPos = rayCastPosition->forward();
}

/// The character's own steering round obstacles, with fixed turn angles.
Vec3 playerNavMeshSystem::avoidObstacles(Vec3 requested)
{
    currentUp = playerTransform->up();
    currentForward = playerTransform->forward();
    const Vec3 position = playerTransform->position();

    const bool avoiding =
        obstacleDetected || navigationSteps::detectObstacle(*this, position + currentUp, requested.normalized());
    // With the way to the path's end clear, the walk takes its path again at once. Held in the last turned
    // direction, the character would go on facing what it turned from, find it ahead again and never turn back.
    if (!avoiding || navigationSteps::probeAroundObstacle(*this, position, requested, fixedTurnAngles) == 0)
        newMoveDirection = requested;

    // Only the direction is kept, so the blended result tends towards length 1. At a frame time of
    // 0.02 and an avoiding speed of 5, each call turns a tenth of the remaining way.
    newMoveDirection = newMoveDirection.normalized();
    currentMoveDirection =
        Vec3::lerp(currentMoveDirection, newMoveDirection, Math::clamp(Time::delta() * dynamicAvoidSpeed, 0.0f, 1.0f));
    return currentMoveDirection;
}

// Pause

void playerNavMeshSystem::pauseAI(bool state)
{
    navMeshPaused = state;
    if (state) {
        if (agent && agent->enabled()) {
            // The stop is set while the agent is still enabled, and the switch-off follows.
            agent->setStopped(true);
            agent->setEnabled(false);
        }
    } else if (agent && !agent->enabled()) {
        agent->setEnabled(true);
        // Resuming takes three steps: the agent is enabled here, its stop is lifted after a short
        // wait, and the walk then holds until the player is on the ground. Restarting the routine
        // keeps repeated calls from running it twice.
        restart(resumeRoutine, resumeAfterPause());
    }
    if (showPathRenderer) showPathLine(!state);
}

Routine playerNavMeshSystem::resumeAfterPause()
{
    co_await Wait::seconds(0.0001f);
    // A new pause may have switched the agent off during the wait, hence the second test.
    if (agent && agent->enabled()) agent->setStopped(false);
    checkingToResumeNavmesh = true;
}

void playerNavMeshSystem::recalculatePath()
{
    // Lifts the agent's stop and plans no path itself; new paths come from the walk as it updates
    // its destination.
    if (agent && agent->enabled()) agent->setStopped(false);
}

void playerNavMeshSystem::showPathLine(bool state)
{
    if (lineRenderer && lineRenderer->enabled() != state) lineRenderer->setEnabled(state);
}

}
