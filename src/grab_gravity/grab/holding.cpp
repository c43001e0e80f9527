/*
 * Takes hold of an object, moves it while it floats before the camera, and lets it go again. A
 * grab works out which object is meant, tests its weight, stores the tag, layers and constraints
 * it is about to change, then picks how the object moves: freely, on a rail, as a gear or as a
 * door. An object that can be carried in the hands goes on to its own carry component.
 * dropObject() puts stored values back and clears the hold, so a change made on the grab needs its
 * counterpart there. `objectHeld` links these steps, and the movement helpers use it untested.
 */
#include "camera/rig/playerCamera.h"
#include "character/controller/playerController.h"
#include "core/events/remoteEventSystem.h"
#include "damage/applying/applyDamage.h"
#include "damage/health/characterDamageReceiver.h"
#include "devices/doors/movableDoor.h"
#include "devices/interaction/usingDevicesSystem.h"
#include "devices/mechanisms/railMechanism.h"
#include "devices/mechanisms/rotatoryGear.h"
#include "grab_gravity/grab/grabObjectEventSystem.h"
#include "grab_gravity/grab/grabObjectParent.h"
#include "grab_gravity/grab/grabObjectProperties.h"
#include "grab_gravity/grab/grabObjects.h"
#include "grab_gravity/grab/grabbedObjectState.h"
#include "grab_gravity/grab/internal/shown.h"
#include "grab_gravity/gravity/artificialObjectGravity.h"
#include "grab_gravity/gravity/gravitySystem.h"
#include "grab_gravity/outline/outlineObjectSystem.h"
#include "grab_gravity/place/objectToPlaceSystem.h"
#include "input/player/playerInputManager.h"
#include "inventory/pickups/pickUpObject.h"
#include "melee/armed/combat/grabbedObjectMeleeAttackSystem.h"

namespace Torvane {

using grabbing::setShown;

namespace {

/// Seconds before a floating hold counts as settled.
constexpr float floatingHoldSettleTime = 0.5f;

/// A rail object stays put while the view is this near, in degrees, to the angle it was grabbed at.
constexpr float railDeadAngle = 10;
// Picks the direction only; the wider dead angle decides when movement starts. With a rest angle
// of 90, a view at 84 chooses forwards yet stays put, while one at 80 moves.
constexpr float railDirectionAngle = 5;

/// Degrees a second that a held gear turns.
constexpr float gearTurnSpeed = 150;

// Does nothing when the target is empty or has no remote event component, so callers need not test
// for either.
void sendRemoteEvents(Ref<SceneObject> target, const List<std::string>& names)
{
    const auto events = target ? target->getComponent<remoteEventSystem>() : nullptr;
    if (!events) return;
    for (const auto& name : names) events->callRemoteEvent(name);
}

}

// ---- Grabbing ----

void grabObjects::inputGrabObject()
{
    if (grabObjectsInputPaused || grabObjectsInputDisabled || !canUseInput()) return;
    if (ignoreDropMeleeWeaponIfCarried && isCarryingMeleeWeapon()) return;

    const bool usingDevice = playerControllerManager && playerControllerManager->isUsingDevice();
    // A press needs free hands and either an active aim or an object already offered for carrying.
    if (usingDevice || (!aiming && !currentPhysicalObjectToGrabFound) || objectHeld || !grabObjectsEnabled) return;

    holdingLaunchInputActive = false;
    grabObject();
    lastTimeGrabbedObjectInput = Time::now();
}

// An object offered for carrying wins over whatever the camera looks at. Otherwise the view ray
// must hit something within `maxDistanceGrab` while `objectFocus` is set.
void grabObjects::grabObject()
{
    if (currentPhysicalObjectToGrabFound && grabObjectsPhysicallyEnabled) {
        grabCurrenObject(currentPhysicalObjectToGrabFound);
        return;
    }

    if (!mainCameraTransform) return;
    RaycastHit hit;
    if (Physics::raycast(mainCameraTransform->position(), mainCameraTransform->forward(), hit, maxDistanceGrab,
                         layer) &&
        objectFocus)
        grabCurrenObject(hit.collider->object());
}

// Skips the input checks and the ray, but the object must still pass checkTypeObject() and any
// weight test.
void grabObjects::grabPhysicalObjectExternally(Ref<SceneObject> objectToGrab)
{
    currentPhysicalObjectToGrabFound = objectToGrab;
    grabCurrenObject(objectToGrab);
}

// An object qualifies by its own tag, as a vehicle when those are allowed, as a body part of a
// character with an allowed tag, or by bearing a grabObjectParent marker, whatever its tag.
bool grabObjects::checkTypeObject(Ref<SceneObject> objectToCheck) const
{
    if (!objectToCheck) return false;
    if (ableToGrabTags.contains(Tag(objectToCheck->tag()))) return true;
    if (canGrabVehicles && applyDamage::isVehicle(objectToCheck)) return true;

    if (const auto bodyPart = objectToCheck->getComponent<characterDamageReceiver>()) {
        if (bodyPart->character && ableToGrabTags.contains(Tag(bodyPart->character->tag()))) return true;
    }
    return static_cast<bool>(objectToCheck->getComponent<grabObjectParent>());
}

void grabObjects::grabCurrenObject(Ref<SceneObject> objectToGrab)
{
    if (!objectToGrab) {
        Log::info("trying to grab destroyed object, cancelling");
        return;
    }
    if (!checkTypeObject(objectToGrab)) return;

    enableOrDisableFoundObjectToGrabCursor(false);
    // Starts afresh on each grab, because zooming and extra distance may have changed it during
    // the last hold. The properties may add to it below, and placeFixedHold() then reads the
    // result.
    holdDistance = orignalHoldDistance;
    currentGrabExtraDistance = 0;
    objectIsVehicle = canGrabVehicles && applyDamage::isVehicle(objectToGrab);

    Ref<grabObjectProperties> properties;
    if (!findObjectToHold(objectToGrab, properties)) return;

    if (useRemoteEventOnObjectsFound) sendRemoteEvents(currentCharacterGrabbed, remoteEventNameListOnGrabObject);
    if (properties && !takeHeldObjectWeight(*properties)) return;

    takeHeldObjectPhysics(properties);
    chooseHoldKind();
    if (objectHeld->getComponent<pickUpObject>()) objectHeld->transform()->setParent(nullptr);

    const bool toBeCarried = grabObjectsPhysicallyEnabled && currentGrabPhysicalObjectSystem &&
                             currentGrabPhysicalObjectSystem->grabObjectPhysically;
    if (!toBeCarried && enableTransparency) setHeldObjectTransparency(true);
    showHoldStarted();
    if (regularObject) placeFixedHold();

    currentObjectWasInsideGravityRoom = false;
    if (toBeCarried) takeInHandsIfAllowed();

    checkDisableWeightPanel();
}

/// Who owns the object: a character or a vehicle is held as a whole, a character by its hips; a part of an object
/// stands for the object its marker names. False when a vehicle cannot be moved.
bool grabObjects::findObjectToHold(Ref<SceneObject> objectToGrab, Ref<grabObjectProperties>& properties)
{
    // An empty result means an ordinary object. A character is also kept in
    // `currentCharacterGrabbed`, because `objectHeld` may be narrowed to the hips while events and
    // body layers still concern the whole character.
    objectHeld =
        canGrabVehicles ? applyDamage::getCharacterOrVehicle(objectToGrab) : applyDamage::getCharacter(objectToGrab);
    properties = objectHeld ? objectHeld->getComponent<grabObjectProperties>() : nullptr;
    currentCharacterGrabbed = objectHeld;
    grabbedObjectIsRagdoll = false;

    if (objectHeld && objectIsVehicle) {
        // A vehicle is moved through its force body, so without one, or with a kinematic one, the
        // grab ends before the vehicle has been changed.
        const Ref<Rigidbody> forceBody = applyDamage::applyForce(objectHeld);
        if (!forceBody || forceBody->isKinematic()) {
            objectHeld = nullptr;
            return false;
        }
    } else if (objectHeld) {
        objectHeld = objectToGrab;
        // The hips are found only through an Animator on the grabbed object itself. Failing that,
        // the grabbed object is held as it is and does not count as a ragdoll.
        const auto animator = objectToGrab->getComponent<Animator>();
        if (const Ref<Transform> hips = animator ? animator->boneTransform(HumanBone::hips) : nullptr) {
            objectHeld = hips->object();
            grabbedObjectIsRagdoll = true;
        }
    } else {
        const auto parentMarker = objectToGrab->getComponent<grabObjectParent>();
        objectHeld = parentMarker && parentMarker->objectToGrab ? parentMarker->objectToGrab : objectToGrab;
        currentCharacterGrabbed = objectHeld;
        properties = objectHeld->getComponent<grabObjectProperties>();
    }
    return true;
}

/// False when the object weighs more than the strength allows.
bool grabObjects::takeHeldObjectWeight(grabObjectProperties& properties)
{
    currentObjectWeight = 0;
    if (!useInfiniteStrength) {
        currentObjectWeight = properties.getObjectWeight();
        // A weight equal to the strength is still allowed: with a strength of 10, a weight of 10
        // is taken and 10.5 is refused. Under infinite strength the recorded weight stays 0.
        if (currentObjectWeight > strengthAmount) {
            objectHeld = nullptr;
            return false;
        }
    }
    // The extra is also remembered for the reset move: a base of 3 and an extra of 2 hold at 5,
    // and the reset aims for 3 + 2 as well.
    if (properties.useExtraGrabDistance) {
        currentGrabExtraDistance = properties.extraGrabDistance;
        holdDistance += currentGrabExtraDistance;
    }
    properties.checkEventsOnGrabObject();
    return true;
}

/// The held object's body floats free of gravity and its own artificial one, and its components hear of the grab.
void grabObjects::takeHeldObjectPhysics(const Ref<grabObjectProperties>& properties)
{
    currentGrabPhysicalObjectSystem = objectHeld->getComponentInChildren<grabPhysicalObjectSystem>();

    if (!objectIsVehicle) setHeldObjectTagAndLayer();

    objectHeldRigidbody = objectHeld->getComponent<Rigidbody>();
    if (objectHeldRigidbody) {
        // A regular hold works by setting velocities, which a kinematic body does not follow, so
        // the body is made dynamic first. Its old speed is cleared so that the hold starts from
        // rest.
        objectHeldRigidbody->setKinematic(false);
        objectHeldRigidbody->setUseGravity(false);
        objectHeldRigidbody->setVelocity(Vec3::zero);
    }
    currentArtificialObjectGravity = objectHeld->getComponent<artificialObjectGravity>();
    if (currentArtificialObjectGravity) currentArtificialObjectGravity->active = false;

    if (properties) properties->checkEventToSetPlayer(object());
    if (const auto pickup = objectHeld->getComponent<pickUpObject>()) pickup->activateObjectTrigger();
    if (const auto events = objectHeld->getComponent<grabObjectEventSystem>()) events->callEventOnGrab();
    if (const auto placeable = objectHeld->getComponent<objectToPlaceSystem>())
        placeable->setObjectInGrabbedState(true);

    // Emptied on each grab because realistic mode looks up no marker; otherwise
    // takeInHandsIfAllowed() could write to the marker of an earlier object.
    currentGrabbedObjectState = nullptr;
    currentConfigurableJoint = objectHeld->getComponent<ConfigurableJoint>();
    objectUsesConfigurableJoint = static_cast<bool>(currentConfigurableJoint);
}

// Callers must have tested `objectHeldRigidbody`. The constraints are read before the freeze, or
// the drop would put the frozen rotation back as if it were the object's own.
void grabObjects::freezeHeldBody()
{
    objectHeldRigidbodyConstraints = objectHeldRigidbody->constraints();
    objectHeldRigidbody->setFreezeRotation(true);
}

/// A regular object, a rail, a gear or a door (an object on a joint), by the grab mode.
void grabObjects::chooseHoldKind()
{
    if (currentGrabMode == grabMode::realistic) {
        if (!objectUsesConfigurableJoint && objectHeldRigidbody) {
            regularObject = true;
            if (!objectIsVehicle) freezeHeldBody();
        }
    } else {
        // Outside realistic mode a rail wins over a gear, and a gear over a regular object. A gear
        // whose rotation is off can still be held as a regular object.
        currentRailMechanism = objectHeld->getComponent<railMechanism>();
        const auto gearFound = objectHeld->getComponent<rotatoryGear>();
        if (currentRailMechanism) {
            railAngle = mainCameraTransform
                            ? Vec3::angle(objectHeld->transform()->forward(), mainCameraTransform->forward())
                            : 0;
            rail = true;
            currentRailMechanism->setUsingRailState(true);
            // moveRail() casts a ray against `layer` to see whether the view rests on this object,
            // so the object goes back to the layer it had before the grab.
            objectHeld->setLayer(originalGrabbedObjectLayer);
        } else if (gearFound && gearFound->rotationEnabled) {
            gear = true;
        } else if (!objectUsesConfigurableJoint && objectHeldRigidbody) {
            regularObject = true;
            freezeHeldBody();
        }

        currentGrabbedObjectState = objectHeld->getComponent<grabbedObjectState>();
        if (!currentGrabbedObjectState) currentGrabbedObjectState = objectHeld->addComponent<grabbedObjectState>();
        currentGrabbedObjectState->setCurrentHolder(object());
        currentGrabbedObjectState->setGrabbedState(true);
    }

    // A joint makes the object a door in either mode. The mouse then swings the door, so the
    // camera stops turning until dropObject() allows it again.
    if (objectUsesConfigurableJoint) {
        usingDoor = true;
        currentMovableDoor = objectHeld->getComponent<movableDoor>();
        if (objectHeldRigidbody) freezeHeldBody();
        if (playerCameraManager) playerCameraManager->changeCameraRotationState(false);
    }
}

/// The power bar starts empty, the cursors change, and the powers mode's particles show.
void grabObjects::showHoldStarted()
{
    if (powerSlider) powerSlider->setValue(0);
    holdTimer = 0;
    enableOrDisableGrabObjectCursor(false);
    setShown(grabbedObjectCursor, true);

    if (currentGrabMode == grabMode::powers && useGrabbedParticles) {
        // The fourth particle object is a template: its copy hangs from the held object and stays
        // in `smoke` until the drop destroys it. The first one is simply shown and hidden.
        if (particles.size() > 3 && particles[3]) {
            const Ref<Transform> held = objectHeld->transform();
            smoke = instantiate(particles[3], held->position(), held->rotation(), held);
            setShown(smoke, true);
        }
        if (particles.size() > 0) setShown(particles[0], true);
    }
}

/// A regular object is held at a fixed place before the camera, or within the greatest distance.
void grabObjects::placeFixedHold()
{
    if (!fixedGrabedTransform) fixedGrabedTransform = createObject("Fixed Grabbed Transform")->transform();
    if (grabInFixedPosition && mainCameraTransform) {
        // The anchor hangs from the camera at the object's present place, so the object follows
        // the view without first jumping to the centre.
        fixedGrabedTransform->setParent(mainCameraTransform);
        fixedGrabedTransform->setPose(objectHeld->transform()->position(), mainCameraTransform->rotation());
        // An object 4 away with a hold distance of 3 gets a limit of 7. From here on
        // `holdDistance` is an offset from the anchor, which is why it restarts at 0.
        currentMaxDistanceHeld =
            Vec3::distance(objectHeld->transform()->position(), mainCameraTransform->position()) + holdDistance;
        holdDistance = 0;
    } else {
        currentMaxDistanceHeld = maxDistanceHeld;
    }
}

/// An object carried in the hands is taken so where the view allows it (and a melee weapon where the hands may take
/// one); otherwise it is dropped again.
void grabObjects::takeInHandsIfAllowed()
{
    const grabPhysicalObjectSystem& carried = *currentGrabPhysicalObjectSystem;
    bool allowed = true;
    if (carried.checkViewToGrabObject)
        allowed = isFirstPersonActive() ? carried.canBeGrabbedOnFirstPerson : carried.canBeGrabbedOnThirdPerson;
    const bool meleeWeapon = carried.hasObjectMeleeAttackSystem();
    if (meleeWeapon)
        allowed = allowed && mainGrabbedObjectMeleeAttackSystem &&
                  mainGrabbedObjectMeleeAttackSystem->canGrabMeleeObjectsEnabled;

    if (allowed) {
        currentGrabPhysicalObjectSystem->grabObject(object());
        if (currentGrabbedObjectState) currentGrabbedObjectState->setCarryingObjectPhysicallyState(true);
        if (meleeWeapon) {
            mainGrabbedObjectMeleeAttackSystem->setNewGrabPhysicalObjectSystem(currentGrabPhysicalObjectSystem);
            mainGrabbedObjectMeleeAttackSystem->setNewGrabPhysicalObjectMeleeAttackSystem(
                carried.getMainGrabPhysicalObjectMeleeAttackSystem());
        }
    } else {
        // The hold is already set up at this point, so a refusal has to go through the drop to
        // undo it.
        dropObject();
    }
}

void grabObjects::setHeldObjectTagAndLayer()
{
    originalGrabbedObjectTag = Tag(objectHeld->tag());
    objectHeld->setTag(grabbedObjectTag);
    // Negative when no such layer exists; the layers then stay as they are and only the tag
    // changes.
    const int heldLayer = Layers::indexOf(grabbedObjectLayer);

    if (grabbedObjectIsRagdoll) {
        // Body colliders may each have a different layer, so the list is saved before one layer is
        // put on them all.
        currentObjectGrabbedLayerList = applyDamage::getBodyColliderLayerList(currentCharacterGrabbed);
        if (heldLayer >= 0) applyDamage::setBodyColliderLayerList(currentCharacterGrabbed, heldLayer);
    } else {
        originalGrabbedObjectLayer = objectHeld->layer();
        if (heldLayer >= 0) objectHeld->setLayer(heldLayer);
    }

    if (const auto parentMarker = objectHeld->getComponentInChildren<grabObjectParent>()) {
        secondaryOriginalGrabbedObjectLayer = parentMarker->object()->layer();
        if (heldLayer >= 0) parentMarker->object()->setLayer(heldLayer);
    }
    grabbedObjectTagLayerStored = true;
}

void grabObjects::restoreHeldObjectTagAndLayer()
{
    // The flag keeps values from being restored twice, or onto an object for which none were
    // stored.
    if (!grabbedObjectTagLayerStored) return;

    objectHeld->setTag(originalGrabbedObjectTag);
    if (grabbedObjectIsRagdoll && !currentObjectGrabbedLayerList.empty()) {
        applyDamage::setBodyColliderLayerList(currentCharacterGrabbed, currentObjectGrabbedLayerList);
    } else {
        objectHeld->setLayer(originalGrabbedObjectLayer);
        if (const auto parentMarker = objectHeld->getComponentInChildren<grabObjectParent>())
            parentMarker->object()->setLayer(secondaryOriginalGrabbedObjectLayer);
    }
    currentObjectGrabbedLayerList.clear();
    grabbedObjectTagLayerStored = false;
    grabbedObjectIsRagdoll = false;
}

// ---- The floating hold ----

void grabObjects::updateFloatingHold()
{
    // Call this only while something is held, since `objectHeld` is used below without a test.
    currentHoldTransform = mainCameraTransform;
    if (playerCameraManager &&
        (playerCameraManager->is2_5ViewActive() || playerCameraManager->isTopdownViewEnabled()) &&
        playerCameraManager->lookDirectionTransform) {
        // In these views the object sits on the look transform itself, so any zoom is overridden
        // on each update.
        currentHoldTransform = playerCameraManager->lookDirectionTransform;
        holdDistance = 0;
    }
    if (!currentHoldTransform) return;

    const Ref<Transform> held = objectHeld->transform();
    currentObjectHeldPosition = held->position();
    currentDistanceToGrabbedObject = Vec3::distance(currentObjectHeldPosition, currentHoldTransform->position());

    if (!grabbed) {
        timer += Time::delta();
        // The timer keeps running until the object arrives. A free regular hold settles after half
        // a second once within its limit, say 4 away with a limit of 5; rails, gears, doors and
        // fixed holds settle at whatever distance.
        if (timer > floatingHoldSettleTime && (currentDistanceToGrabbedObject <= currentMaxDistanceHeld || rail ||
                                               gear || usingDoor || grabInFixedPosition)) {
            grabbed = true;
            timer = 0;
        }
    }

    // Only a settled hold breaks by distance, which leaves a far object time to be pulled in. The
    // return is needed because the drop empties `objectHeld`, which the moves below use.
    if (currentDistanceToGrabbedObject > currentMaxDistanceHeld && grabbed && regularObject) {
        dropObject();
        return;
    }

    if (regularObject) moveRegularObject();
    if (rail) moveRail();
    if (gear) held->rotate(Vec3::forward, Time::delta() * gearTurnSpeed);
    if (usingDoor) moveDoor();
    if (currentGrabMode == grabMode::powers) updateSmoke();
}

void grabObjects::moveRegularObject()
{
    const Ref<Transform> held = objectHeld->transform();
    const bool sideView = playerCameraManager && playerCameraManager->is2_5ViewActive();
    const Transform& axes = grabInFixedPosition ? *fixedGrabedTransform : *currentHoldTransform;

    if (grabInFixedPosition) {
        nextObjectHeldPosition = fixedGrabedTransform->position() + fixedGrabedTransform->forward() * holdDistance;
    } else {
        // The object's width is added so that larger ones are held farther off: a distance of 3
        // and a scale of 2 give 5.
        const float depth = holdDistance + (sideView ? 0 : held->localScale().x);
        nextObjectHeldPosition = currentHoldTransform->position() + mainCameraTransform->forward() * depth;
    }

    if (useGrabbedObjectOffsetThirdPerson && !isFirstPersonActive()) {
        const Vec3 offset = grabbedObjectOffsetThirdPerson;
        nextObjectHeldPosition += axes.right() * offset.x + axes.up() * offset.y + axes.forward() * offset.z;
    }

    // Driving the body by velocity lets collisions hold it back. The speed shrinks with the gap:
    // 0.5 away at a `holdSpeed` of 10 gives 5 units a second.
    if (objectHeldRigidbody)
        objectHeldRigidbody->setVelocity((nextObjectHeldPosition - currentObjectHeldPosition) * holdSpeed);

    const bool turnToCamera = grabInFixedPosition ? rotateToCameraInFixedPosition : rotateToCameraInFreePosition;
    // Skipped while the player turns the object, as both would set its rotation. Each update
    // covers a share of the remaining turn: 0.02 seconds at a speed of 10 covers a fifth.
    if (!rotatingObject && turnToCamera)
        held->setRotation(
            Quat::slerp(held->rotation(), mainCameraTransform->rotation(), Time::delta() * rotationSpeed));
}

void grabObjects::moveRail()
{
    const Ref<Transform> held = objectHeld->transform();
    // The view steers the object: looking nearer to its forward axis than at the grab moves it
    // forwards, looking farther from it moves it back.
    const float angle = Vec3::angle(held->forward(), mainCameraTransform->forward());
    float direction = 0;
    if (angle <= railAngle - railDirectionAngle)
        direction = 1;
    else if (angle >= railAngle + railDirectionAngle)
        direction = -1;

    // Looking at the rail object itself takes the present view as the new rest angle.
    RaycastHit hit;
    if (Physics::raycast(currentHoldTransform->position(), mainCameraTransform->forward(), hit, maxDistanceGrab,
                         layer) &&
        hit.collider->object() == objectHeld) {
        railAngle = angle;
        direction = 0;
    }

    const float speed = currentRailMechanism ? currentRailMechanism->displaceRailSpeed : 0;
    const float step = Math::abs(angle - railAngle) < railDeadAngle ? 0 : direction;
    held->translate(held->forward() * (step * Time::delta() * speed), Space::world);
}

void grabObjects::moveDoor()
{
    if (!currentMovableDoor || !currentConfigurableJoint || !playerInput) return;

    const Ref<Transform> held = objectHeld->transform();
    // Vertical mouse movement swings the door, signed by the joint's axis. For an upright door and
    // an axis of 1, a mouse value of 2 adds 2 degrees of yaw and leaves the other angles alone.
    const float push = currentConfigurableJoint->axis().y * playerInput->getPlayerMouseAxis().y;
    const Vec3 euler = held->localEulerAngles();
    const Vec3 up = held->up();
    const Vec2 limits = currentMovableDoor->limitXAxis;

    float yaw = euler.y + push * up.y;
    // Each side of the closed position has its own limit. With limits of 90 and 270, a yaw of 95
    // becomes 90 and 265 becomes 270. A yaw of 0 or less passes unclamped; -1 is the same turn as
    // 359.
    if (yaw > 180)
        yaw = Math::clamp(yaw, limits.y, 360.0f);
    else if (yaw > 0)
        yaw = Math::min(yaw, limits.x);

    const Quat target = Quat::euler(euler.x + push * up.x, yaw, euler.z + push * up.z);
    held->setLocalRotation(
        Quat::slerp(held->localRotation(), target, Time::delta() * currentMovableDoor->rotationSpeed));
}

void grabObjects::updateSmoke()
{
    if (!smoke || !grabZoneTransform) return;

    const Ref<Transform> smokeTransform = smoke->transform();
    // The particles fly towards the grab zone, faster over a longer gap: 4 units give a start
    // speed of 2.
    smokeTransform->lookAt(grabZoneTransform->position());
    if (const auto effect = smoke->getComponent<ParticleSystem>())
        effect->startSpeed = 0.5f * Vec3::distance(smokeTransform->position(), grabZoneTransform->position());
}

// ---- Zoom, reset and turning ----

void grabObjects::inputZoomObject(bool zoomIn)
{
    if (grabObjectsInputPaused || !canUseInput() || !objectHeld || !regularObject || !canUseZoomWhileGrabbed) return;

    // The reset move also writes `holdDistance`, so it has to end before the zoom takes over.
    stopRoutine(resetFixedRoutine);
    holdDistance += (zoomIn ? 1 : -1) * Time::delta() * zoomSpeed;

    if (grabInFixedPosition) {
        holdDistance = Math::min(holdDistance, currentMaxDistanceHeld);
        // The offset may go below 0, but not past the closest distance. An object grabbed 4 away
        // with a base distance of 3 has a limit of 7; with a closest distance of 1, the offset
        // stops at 1 + 3 - 7 = -3, which leaves the object 1 away.
        if (holdDistance < 0 &&
            currentMaxDistanceHeld + holdDistance - orignalHoldDistance <= closestHoldDistanceInFixedPosition)
            holdDistance = orignalHoldDistance - currentMaxDistanceHeld + closestHoldDistanceInFixedPosition;
    } else {
        holdDistance = Math::min(holdDistance, maxZoomDistance);
        holdDistance = Math::max(holdDistance, minZoomDistance);
    }
}

void grabObjects::inputResetFixedGrabedTransformPosition()
{
    if (grabObjectsInputPaused || !canUseInput() || !objectHeld || !regularObject || !canUseZoomWhileGrabbed) return;
    if (!grabInFixedPosition || !fixedGrabedTransform) return;

    restart(resetFixedRoutine, resetFixedGrabedTransformPosition());
}

// Works over several frames in two stages: the anchor slides to its base place before the camera,
// then the zoom offset shrinks to 0. The caller must have made sure that the anchor exists.
Routine grabObjects::resetFixedGrabedTransformPosition()
{
    const Vec3 target{0, 0, orignalHoldDistance + currentGrabExtraDistance};
    const Vec3 cameraPosition = mainCameraTransform ? mainCameraTransform->position() : Vec3::zero;
    const float distance = Vec3::distance(fixedGrabedTransform->position(), cameraPosition + target);
    // Without a speed, or with nowhere to go, the move is over at once rather than never.
    const float duration = zoomSpeed > 0 ? distance / zoomSpeed : 0;

    float t = 0;
    // Runs on through both loops, so they share one time budget: a distance of 6 at a zoom speed
    // of 3 allows about 2 seconds in all.
    float elapsed = 0;
    bool moved = duration <= 0;
    // With a duration of 0, `moved` is already true, so the division inside is not reached.
    while (!moved && t < 1 && fixedGrabedTransform->localPosition() != target) {
        t += Time::delta() / duration;
        fixedGrabedTransform->setLocalPosition(Vec3::lerp(fixedGrabedTransform->localPosition(), target, t));
        elapsed += Time::delta();
        moved = Vec3::distance(fixedGrabedTransform->localPosition(), target) < 0.01f || elapsed > duration;
        if (!moved) co_await Wait::nextFrame();
    }
    if (duration <= 0) fixedGrabedTransform->setLocalPosition(target);

    t = 0;
    while (t < 1 && holdDistance != 0 && duration > 0) {
        t += Time::delta() / duration;
        holdDistance = Math::lerp(holdDistance, 0.0f, t);
        elapsed += Time::delta();
        if (holdDistance < 0.001f || elapsed > duration) break;
        co_await Wait::nextFrame();
    }
    holdDistance = 0;
}

void grabObjects::inputSetRotateObjectState(bool rotationEnabled)
{
    if (grabObjectsInputPaused || !canUseInput() || !objectCanBeRotated || !objectHeld) return;
    // A door hold has its own claim on the camera's rotation, and an object in the hands is not
    // turned this way.
    if (usingDoor || carryingPhysicalObject) return;

    if (playerCameraManager) playerCameraManager->changeCameraRotationState(!rotationEnabled);
    rotatingObject = rotationEnabled;
}

// ---- Dropping ----

void grabObjects::checkIfDropObject(Ref<SceneObject> objectToCheck)
{
    if (objectHeld && objectHeld == objectToCheck) dropObject();
    // Sent for whatever object was asked about, held or not, and after the drop if there was one.
    if (useEventOnCheckIfDropObject) eventOnCheckIfDropObject(objectToCheck);
}

void grabObjects::checkIfDropObject()
{
    // A floating hold is left alone. With nothing held, the call still goes through and clears
    // what remains of the hold state.
    if (!objectHeld || carryingPhysicalObject) dropObject();
}

void grabObjects::checkIfDropObjectIfNotPhysical(bool disableAimState)
{
    if (disableAimState) setAimingState(false);
    if (!carryingPhysicalObject) dropObject();
}

void grabObjects::checkIfDropObjectIfPhysical()
{
    if (carryingPhysicalObject) dropObject();
}

bool grabObjects::checkIfObjectCanBePlaced(Ref<SceneObject> objectToCheck) const
{
    // Refuses a single case: the object is the one in the hands and its carry has not settled yet,
    // the same state in which dropObject() does nothing.
    return !(objectHeld && objectHeld == objectToCheck && carryingPhysicalObject && !grabbed);
}

void grabObjects::computeThrowObjectDirection()
{
    throwObjectDirection = Vec3::zero;
    if (!objectHeld || !mainCameraTransform) return;

    const Vec3 forward = mainCameraTransform->forward();
    // A carried object is thrown at what the camera looks at, so the ray starts from the camera; a
    // floating one looks ahead from its own place.
    const Vec3 origin = carryingPhysicalObject ? mainCameraTransform->position() : objectHeld->transform()->position();
    const auto isOwnOrHeld = [&](const RaycastHit& hit) {
        const Ref<SceneObject> hitObject = hit.collider->object();
        return hitObject == objectHeld || hitObject == object();
    };
    // Aims from the held object, not from the camera: an object at the origin and a point at (3,
    // 0, 4) give (0.6, 0, 0.8). A point on top of the object gives zero, as there is no direction
    // to normalize.
    const auto towards = [&](Vec3 point) {
        const Vec3 offset = point - objectHeld->transform()->position();
        return offset.length() > 0.00001f ? offset.normalized() : Vec3::zero;
    };

    RaycastHit hit;
    if (Physics::raycast(origin, forward, hit, Math::infinity, throwObjectsLayerToCheck)) {
        if (!isOwnOrHeld(hit)) {
            throwObjectDirection = towards(hit.point);
            return;
        }
        // The holder or the held object was in the way, so a second ray goes on from that point.
        // If it finds nothing else, the plain view direction is used.
        RaycastHit beyond;
        if (Physics::raycast(hit.point, forward, beyond, Math::infinity, throwObjectsLayerToCheck) &&
            !isOwnOrHeld(beyond)) {
            throwObjectDirection = towards(beyond.point);
            return;
        }
    }
    throwObjectDirection = forward;
}

void grabObjects::dropObject()
{
    // A carry that has not settled cannot be dropped; the call leaves everything as it is.
    if (carryingPhysicalObject && !grabbed) return;

    // Has to come before the clearing below, because it measures from `objectHeld`.
    if (useThrowObjectsLayer) computeThrowObjectDirection();

    setShown(grabbedObjectCursor, false);
    enableOrDisableFoundObjectToGrabCursor(false);
    if (playerCameraManager) playerCameraManager->changeCameraRotationState(true);
    rotatingObject = false;
    usingDoor = false;
    carryingPhysicalObjectPreviously = false;

    if (objectHeld) {
        restoreHeldObjectTagAndLayer();

        if (currentArtificialObjectGravity) currentArtificialObjectGravity->active = true;

        if (objectHeldRigidbody) {
            // An object with artificial gravity has just got that back, so world gravity stays off
            // and the two do not pull together.
            if (!objectIsVehicle && !currentArtificialObjectGravity) objectHeldRigidbody->setUseGravity(true);
            if (!objectUsesConfigurableJoint) {
                // The order matters: the stored constraints may themselves freeze rotation, and
                // lifting the freeze after restoring them would lose that.
                objectHeldRigidbody->setFreezeRotation(false);
                if (objectHeldRigidbodyConstraints != RigidbodyConstraints::none) {
                    objectHeldRigidbody->setConstraints(objectHeldRigidbodyConstraints);
                    objectHeldRigidbodyConstraints = RigidbodyConstraints::none;
                }
            }
        }

        // Copied out because the object is let go below while the throw values must outlast it.
        // The flag is cleared first, so an object without properties does not inherit the last
        // one's custom mass.
        useCustomMassToThrowActive = false;
        if (const auto properties = objectHeld->getComponent<grabObjectProperties>()) {
            properties->checkEventsOnDropObject();
            useCustomMassToThrowActive = properties->useCustomMassToThrow;
            currentCustomMassToThrow = properties->customMassToThrow;
            currentCustomObjectMassDividerOnThrow = properties->customObjectMassDividerOnThrow;
        }

        setHeldObjectTransparency(false);

        if (useRemoteEventOnObjectsFound) sendRemoteEvents(currentCharacterGrabbed, remoteEventNameListOnDropObject);

        if (const auto state = objectHeld->getComponent<grabbedObjectState>()) {
            // The room is assigned before checkGravityRoomState() reads it. Only an object with a
            // carry component takes the player's room; others keep the one they had.
            if (currentGrabPhysicalObjectSystem && gravityManager && gravityManager->isPlayerInsiderGravityRoom()) {
                state->setInsideZeroGravityRoomState(true);
                state->setCurrentZeroGravityRoom(gravityManager->getCurrentZeroGravityRoom());
            }
            currentObjectWasInsideGravityRoom = state->isInsideZeroGravityRoom();
            state->checkGravityRoomState();
            state->setGrabbedState(false);
            // An object in a room keeps its marker, now set to not grabbed.
            if (!currentObjectWasInsideGravityRoom) state->removeGrabbedObjectComponent();
        }

        if (const auto placeable = objectHeld->getComponent<objectToPlaceSystem>())
            placeable->setObjectInGrabbedState(false);
        if (const auto railFound = objectHeld->getComponent<railMechanism>()) railFound->setUsingRailState(false);
        if (const auto events = objectHeld->getComponent<grabObjectEventSystem>()) events->callEventOnDrop();

        if (carryingPhysicalObject) {
            carryingPhysicalObjectPreviously = true;
            if (currentGrabPhysicalObjectSystem) {
                const bool meleeWeapon = currentGrabPhysicalObjectSystem->hasObjectMeleeAttackSystem();
                currentGrabPhysicalObjectSystem->dropObject();
                if (meleeWeapon && mainGrabbedObjectMeleeAttackSystem)
                    mainGrabbedObjectMeleeAttackSystem->removeGrabPhysicalObjectMeleeAttackSystem();
            }
        }
    }

    // The carried object vanished: let the hands go all the same.
    if (carryingPhysicalObject && !objectHeld) dropPhysicalObject();

    // Reached even when nothing was held. Clearing the focus here and the found objects below
    // means that detection has to find a target again before the next grab by input.
    grabbed = false;
    objectHeld = nullptr;
    objectHeldRigidbody = nullptr;
    currentGrabPhysicalObjectSystem = nullptr;
    currentObjectUsingTransparency = false;
    usingDoor = false;
    objectUsesConfigurableJoint = false;
    currentConfigurableJoint = nullptr;
    currentMovableDoor = nullptr;
    currentRailMechanism = nullptr;
    gear = false;
    rail = false;
    regularObject = false;
    objectFocus = false;
    timer = 0;

    if (particles.size() > 0) setShown(particles[0], false);
    if (particles.size() > 1) setShown(particles[1], false);
    // The copy is a child of the held object and would otherwise stay on it after the drop.
    if (smoke) destroy(smoke);
    smoke = nullptr;

    checkDisableWeightPanel();
    currentObjectToGrabFound = nullptr;
    currentPhysicalObjectToGrabFound = nullptr;
}

void grabObjects::setHeldObjectTransparency(bool state)
{
    if (state) {
        const auto outline = objectHeld ? objectHeld->getComponentInChildren<outlineObjectSystem>() : nullptr;
        if (!outline) return;
        if (!pickableShader) pickableShader = Shader::find(defaultShaderName);
        outline->setTransparencyState(true, pickableShader, alphaTransparency);
        // Set only when an outline component was found, so the way back runs just for objects that
        // were really made transparent. dropObject() clears it.
        currentObjectUsingTransparency = true;
        return;
    }

    if (!currentObjectUsingTransparency || !enableTransparency || !objectHeld) return;
    if (const auto outline = objectHeld->getComponentInChildren<outlineObjectSystem>())
        outline->setTransparencyState(false, pickableShader, alphaTransparency);
}

}
