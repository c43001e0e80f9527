/*
 * Finds, holds, throws and drops physics objects along the camera's line of sight. While nothing
 * is held, checkAim() keeps objectFocus up to date; a grab needs that focus, picks the object or
 * bone to hold, stores what it will change and switches gravity off. holdObject() then steers the
 * body by velocity and, after a short settling time, sets `grabbed`, which the throw inputs wait
 * for. Throws and drops go through dropObject(), which restores the object and clears the held
 * references, so callers copy what they still need first. The camera comes from
 * initializeComponents(), which runs when the weapon's state is set.
 */
#include "weapons/tools/gravityGun.h"

#include "abilities/powers/launchedObjects.h"
#include "camera/rig/playerCamera.h"
#include "character/controller/playerController.h"
#include "character/footsteps/noiseSystem.h"
#include "character/playerComponentsManager.h"
#include "core/events/remoteEventSystem.h"
#include "core/looks/simpleAnimationSystem.h"
#include "core/utilities/TVN_Utils.h"
#include "damage/applying/applyDamage.h"
#include "damage/health/characterDamageReceiver.h"
#include "grab_gravity/grab/grabObjectEventSystem.h"
#include "grab_gravity/grab/grabObjectParent.h"
#include "grab_gravity/grab/grabObjectProperties.h"
#include "grab_gravity/grab/grabbedObjectState.h"
#include "grab_gravity/gravity/artificialObjectGravity.h"
#include "grab_gravity/outline/outlineObjectSystem.h"
#include "grab_gravity/place/objectToPlaceSystem.h"
#include "grab_gravity/vehicle/vehicleGravityControl.h"
#include "inventory/pickups/pickUpObject.h"
#include "weapons/firearms/firing/firearm/playerWeaponSystem.h"
#include "weapons/firearms/manager/playerWeaponsManager.h"

namespace Torvane {

namespace {

/// Seconds of holding before a grab can settle.
constexpr float settleTime = 0.5f;

/// Metres past the limit at which a settled object is let go.
constexpr float lossMargin = 2;

/// Metres added to the free hold's limit.
constexpr float freeHoldSlack = 0.5f;

/// The hold-reset routine's speed, in metres per second, and its tolerance.
constexpr float anchorResetSpeed = 10;
constexpr float anchorResetTolerance = 0.01f;

void sendRemoteEvents(Ref<SceneObject> target, const List<std::string>& names)
{
    if (const auto remote = target ? target->getComponent<remoteEventSystem>() : nullptr)
        remote->callRemoteEvents(names);
}

}

void gravityGun::onStart()
{
    // Kept because the flat views and the fixed hold set holdDistance to 0; each new grab starts
    // again from this value.
    orignalHoldDistance = holdDistance;
    if (powerSlider) {
        powerSlider->setMaxValue(maxThrowForce);
        powerSlider->setValue(maxThrowForce);
    }
}

void gravityGun::debugPrint(std::string_view text) const
{
    if (showDebugPrint) Log::info("{}", text);
}

void gravityGun::initializeComponents()
{
    // The flag is set before the checks, so the links are looked up once and a missing weapon is
    // warned of once. While mainCameraTransform is null, onUpdate() and grabObject() return at
    // once.
    if (componentsInitialized) return;
    componentsInitialized = true;
    if (!mainPlayerWeaponSystem || !mainPlayerWeaponSystem->weaponsManager) {
        Log::warning("WARNING: the gravity gun on {} has no weapon with a weapons manager; link its "
                     "mainPlayerWeaponSystem.",
                     object()->name());
        return;
    }
    const auto components = mainPlayerWeaponSystem->weaponsManager->getComponent<playerComponentsManager>();
    if (!components) return;
    playerControllerManager = components->mainPlayerController;
    playerCameraManager = components->mainPlayerCamera;
    if (playerCameraManager) mainCameraTransform = playerCameraManager->mainCameraTransform;
}

Ray gravityGun::aimRay() const
{
    return {mainCameraTransform->position(), mainCameraTransform->forward()};
}

// ---- Input ----

void gravityGun::inputGrabObject()
{
    if (!weaponActive) return;
    const bool usingDevice = playerControllerManager && playerControllerManager->usingDevice;
    if (!usingDevice && !objectHeld && canUseWeapon) grabObject();
}

void gravityGun::inputHoldToLaunchObject()
{
    if (weaponActive && grabbed) addForceToLaunchObject();
}

// A release means two things. While the object is still settling, it just reports the grab and the
// object stays in hand; once holdObject() has set `grabbed`, it launches the object.
void gravityGun::inputReleaseToLaunchObject()
{
    if (!weaponActive) return;
    if (grabbed) {
        launchObject();
        if (useEventOnObjectGrabbedDropped) eventOnObjectDropped();
    } else if (objectHeld) {
        if (useEventOnObjectGrabbedDropped) eventOnObjectGrabbed();
    }
}

void gravityGun::inputResetFixedGrabedTransformPosition()
{
    if (weaponActive && objectHeld) resetFixedGrabedTransformPosition();
}

void gravityGun::activateSecondaryFunctionPressDown()
{
    if (weaponActive) secondaryFunctionEventPressDown();
}

void gravityGun::activateSecondaryFunctionPress()
{
    if (weaponActive) secondaryFunctionEventPress();
}

void gravityGun::activateSecondaryFunctionPressUp()
{
    if (weaponActive) secondaryFunctionEventPressUp();
}

// ---- States ----

void gravityGun::setWeaponActiveState(bool state)
{
    weaponActive = state;
    initializeComponents();
    dropObject();
    if (!useEventOnChangeGravityGunActiveState) return;
    if (state)
        eventOnGravityGunActive();
    else
        eventOnGravityGunDeactivate();
}

void gravityGun::setCanUseWeaponState(bool state)
{
    canUseWeapon = state;
    initializeComponents();
    if (state) return;
    if (objectHeld) dropObject();
    // dropObject() has already cleared objectFocus, so this runs just when something was aimed at
    // but not held.
    if (objectFocus) setFocus(false);
}

// Plays the animation and fires the events on each call, even if the state is unchanged, so
// callers compare with objectFocus first.
void gravityGun::setFocus(bool state)
{
    if (animationSystem) {
        if (state)
            animationSystem->playForwardAnimation();
        else
            animationSystem->playBackwardAnimation();
    }
    objectFocus = state;
    if (!useEventOnObjectFound) return;
    if (state)
        eventOnObjectFound();
    else
        eventOnObjectLost();
}

// ---- Each frame ----

void gravityGun::onUpdate()
{
    if (!mainCameraTransform) return;
    if (weaponActive && !objectHeld && canUseWeapon) checkAim();
    if (objectHeld) holdObject();
    // A held object destroyed since the last frame.
    if (grabbed && !objectHeld) dropObject();
}

void gravityGun::checkAim()
{
    RaycastHit aimHit;
    if (Physics::raycast(aimRay(), aimHit, maxDistanceGrab, layer)) {
        const auto found = aimHit.collider->object();
        // An object is judged when the ray moves onto it, not in each frame the ray stays there,
        // which spares the component lookups of checkTypeObject().
        if (found == currentObjectToGrabFound) return;
        currentObjectToGrabFound = found;
        const bool accepted = checkTypeObject(found);
        if (accepted && !objectFocus)
            setFocus(true);
        else if (!accepted && objectFocus)
            setFocus(false);
        return;
    }
    if (objectFocus) {
        setFocus(false);
        currentObjectToGrabFound = nullptr;
    }
}

// One of four signs is enough: the object's own tag, being a vehicle, the tag of the character its
// damage receiver belongs to, or a grabObjectParent. The third lets a hit on a body part count for
// the whole character.
bool gravityGun::checkTypeObject(Ref<SceneObject> objectToCheck) const
{
    if (!objectToCheck) return false;
    if (ableToGrabTags.contains(objectToCheck->tag())) return true;
    if (applyDamage::isVehicle(objectToCheck)) return true;
    if (const auto receiver = objectToCheck->getComponent<characterDamageReceiver>())
        if (receiver->character && ableToGrabTags.contains(receiver->character->tag())) return true;
    return static_cast<bool>(objectToCheck->getComponent<grabObjectParent>());
}

void gravityGun::holdObject()
{
    if (useRotor) rotateRotor(chargingThrowObject ? rotorRotationSpeedOnThrowCharge : rotorRotationSpeed);

    const bool flatView =
        playerCameraManager && (playerCameraManager->is2_5ViewActive() || playerCameraManager->useTopDownView);
    currentHoldTransform = mainCameraTransform;
    if (flatView && playerCameraManager->lookCameraDirection) {
        currentHoldTransform = playerCameraManager->lookCameraDirection;
        holdDistance = 0;
    }

    currentDistanceToGrabbedObject =
        TVN_Utils::distance(objectHeld->transform()->position(), currentHoldTransform->position());
    if (!grabbed) {
        timer += Time::delta();
        // The free hold settles once the object is within its limit, so one caught far away is
        // first pulled in. The fixed hold has its anchor where the object was and settles on time
        // alone.
        if (timer > settleTime && (currentDistanceToGrabbedObject <= currentMaxDistanceHeld || grabInFixedPosition)) {
            grabbed = true;
            timer = 0;
        }
    }
    // Tested for settled objects alone, since one still being pulled in may be farther off. With a
    // limit of 9.5 m the object is dropped beyond 11.5 m, for instance when a wall holds it back.
    if (grabbed && currentDistanceToGrabbedObject > currentMaxDistanceHeld + lossMargin) {
        dropObject();
        return;
    }

    nextObjectHeldPosition = holdPoint();
    currentObjectHeldPosition = objectHeld->transform()->position();
    // The speed shrinks with the gap, so the object slows as it arrives: at a holdSpeed of 10, a
    // gap of 0.5 m gives 5 m/s and one of 0.1 m gives 1 m/s.
    if (objectHeldRigidbody)
        objectHeldRigidbody->setVelocity((nextObjectHeldPosition - currentObjectHeldPosition) * holdSpeed);

    const bool turnToCamera = grabInFixedPosition ? rotateToCameraInFixedPosition : rotateToCameraInFreePosition;
    if (turnToCamera) {
        const auto held = objectHeld->transform();
        held->setRotation(
            Quat::slerp(held->rotation(), mainCameraTransform->rotation(), Time::delta() * rotationSpeed));
    }
}

// The fixed hold follows its anchor. The free hold goes out along the camera's view and adds the
// object's x scale, so larger things stay farther off: a holdDistance of 3 and a scale of 2 give 5
// m.
Vec3 gravityGun::holdPoint() const
{
    if (grabInFixedPosition && fixedGrabedTransform)
        return fixedGrabedTransform->position() + fixedGrabedTransform->forward() * holdDistance;
    const bool flatView = playerCameraManager && playerCameraManager->is2_5ViewActive();
    const float scaleTerm = flatView ? 0 : objectHeld->transform()->localScale().x;
    return currentHoldTransform->position() + mainCameraTransform->forward() * (holdDistance + scaleTerm);
}

void gravityGun::rotateRotor(float speed)
{
    if (useRotor && rotor) rotor->rotate(Vec3::forward * (speed * Time::delta()));
}

// ---- Grabbing ----

void gravityGun::grabObject()
{
    if (!mainCameraTransform) return;
    RaycastHit aimHit;
    if (Physics::raycast(aimRay(), aimHit, maxDistanceGrab, layer) && objectFocus)
        grabCurrenObject(aimHit.collider->object());
}

void gravityGun::grabCurrenObject(Ref<SceneObject> objectToGrab)
{
    if (!checkTypeObject(objectToGrab)) return;
    holdDistance = orignalHoldDistance;
    currentGrabExtraDistance = 0;
    objectIsVehicle = applyDamage::isVehicle(objectToGrab);
    grabbedObjectIsRagdoll = false;

    Ref<grabObjectProperties> properties;
    if (!chooseObjectToHold(objectToGrab, properties)) return;

    objectHeldRigidbody = objectHeld->getComponent<Rigidbody>();
    // Without a body nothing can be steered, so the choice is undone here, before the tag, layer
    // or gravity is touched and before the grab events fire.
    if (!objectHeldRigidbody) {
        grabbed = false;
        objectHeld = nullptr;
        currentCharacterGrabbed = nullptr;
        objectFocus = false;
        return;
    }
    if (showDebugPrint) Log::info("grabbed {}", objectHeld->name());

    if (useRemoteEventOnObjectsFound) sendRemoteEvents(currentCharacterGrabbed, remoteEventNameListOnGrabObject);
    if (properties) {
        if (properties->useExtraGrabDistance) {
            currentGrabExtraDistance = properties->getExtraGrabDistance();
            // Has to come before placeHoldAnchor(), which works holdDistance into the limit. An
            // own distance of 2 and an extra of 1 make 3.
            holdDistance += currentGrabExtraDistance;
        }
        properties->checkEventsOnGrabObject();
    }
    if (!objectIsVehicle) storeTagAndLayer();

    takeBodyOutOfGravity();
    if (properties && playerControllerManager) properties->checkEventToSetPlayer(playerControllerManager->object());
    if (const auto pickup = objectHeld->getComponent<pickUpObject>()) pickup->activateObjectTrigger();
    if (const auto events = objectHeld->getComponent<grabObjectEventSystem>()) events->callEventOnGrab();
    if (const auto place = objectHeld->getComponent<objectToPlaceSystem>()) place->setObjectInGrabbedState(true);

    markAsHeld();
    placeHoldAnchor();
}

// Sets objectHeld, the object that is moved, and currentCharacterGrabbed, the owner whose
// properties and remote events count. They are the same for plain objects and vehicles, but differ
// for a character held by its hips. Returns false, with both cleared, for a vehicle that cannot be
// moved.
bool gravityGun::chooseObjectToHold(Ref<SceneObject> objectToGrab, Ref<grabObjectProperties>& properties)
{
    currentCharacterGrabbed = applyDamage::getCharacterOrVehicle(objectToGrab);
    if (currentCharacterGrabbed) properties = currentCharacterGrabbed->getComponent<grabObjectProperties>();
    const bool character = applyDamage::isCharacter(objectToGrab);

    if (!character && !objectIsVehicle) {
        const auto parent = objectToGrab->getComponent<grabObjectParent>();
        objectHeld = parent && parent->objectToGrab ? parent->objectToGrab : objectToGrab;
        currentCharacterGrabbed = objectHeld;
        properties = objectHeld->getComponent<grabObjectProperties>();
        return true;
    }
    if (!objectIsVehicle) {
        objectHeld = objectToGrab;
        if (const auto animator = objectToGrab->getComponent<Animator>()) {
            // The hips are the usual root of a ragdoll's bodies, so the rest follows through the
            // joints. Without an Animator or a hips bone, the character's own object is held and
            // its tag and layer are handled like a plain object's.
            if (const auto hips = animator->boneTransform(HumanBone::hips)) {
                objectHeld = hips->object();
                grabbedObjectIsRagdoll = true;
            }
        }
        return true;
    }

    const auto body = applyDamage::applyForce(currentCharacterGrabbed);
    // A kinematic body does not respond to velocity. Other objects are made non-kinematic by
    // takeBodyOutOfGravity(), but a kinematic vehicle is refused.
    if (!body || body->isKinematic()) {
        objectHeld = nullptr;
        currentCharacterGrabbed = nullptr;
        return false;
    }
    objectHeld = currentCharacterGrabbed;
    return true;
}

void gravityGun::storeTagAndLayer()
{
    originalGrabbedObjectTag = objectHeld->tag();
    grabbedObjectTagLayerStored = true;
    const int heldLayer = Layers::indexOf(grabbedObjectLayer);
    // The colliders of a ragdoll may lie on different layers, so a list is kept for them; a single
    // object needs one number.
    if (grabbedObjectIsRagdoll) {
        currentObjectGrabbedLayerList = applyDamage::getBodyColliderLayerList(currentCharacterGrabbed);
        applyDamage::setBodyColliderLayerList(currentCharacterGrabbed, heldLayer);
    } else {
        originalGrabbedObjectLayer = objectHeld->layer();
    }
    objectHeld->setTag(grabbedObjectTag);
    if (heldLayer >= 0) objectHeld->setLayer(heldLayer);
}

void gravityGun::takeBodyOutOfGravity()
{
    objectHeldRigidbody->setKinematic(false);
    objectHeldRigidbody->setUseGravity(false);
    objectHeldRigidbody->setVelocity(Vec3::zero);
    currentArtificialObjectGravity = objectHeld->getComponent<artificialObjectGravity>();
    // Its own pull would work against the hold; dropObject() switches it back on.
    if (currentArtificialObjectGravity) currentArtificialObjectGravity->active = false;
}

void gravityGun::markAsHeld()
{
    if (currentGrabMode == grabMode::powers) {
        // Read before the rotation is frozen, since freezing changes the constraints and
        // dropObject() would otherwise put the frozen ones back.
        objectHeldRigidbodyConstraints = objectHeldRigidbody->constraints();
        objectHeldRigidbody->setFreezeRotation(true);
        currentGrabbedObjectState = objectHeld->getComponent<grabbedObjectState>();
        if (!currentGrabbedObjectState) currentGrabbedObjectState = objectHeld->addComponent<grabbedObjectState>();
        currentGrabbedObjectState->currentHolder =
            playerControllerManager ? playerControllerManager->object() : nullptr;
        currentGrabbedObjectState->setGrabbedState(true);
    } else if (!objectIsVehicle) {
        objectHeldRigidbodyConstraints = objectHeldRigidbody->constraints();
        objectHeldRigidbody->setFreezeRotation(true);
    }

    if (objectHeld->getComponent<pickUpObject>()) objectHeld->transform()->setParent(nullptr);
    if (enableTransparency)
        if (const auto outline = objectHeld->getComponentInChildren<outlineObjectSystem>())
            outline->setTransparencyState(true, pickableShader, alphaTransparency);
    if (powerSlider) {
        powerSlider->setValue(0);
        powerSlider->setMaxValue(maxThrowForce);
    }
    // This is the throw force gathered so far, on the scale of maxThrowForce, not seconds. It is
    // cleared here and not in dropObject(), because launchObject() reads it after the drop.
    holdTimer = 0;
}

void gravityGun::placeHoldAnchor()
{
    if (!fixedGrabedTransform) {
        const auto anchor = createObject("Fixed Grabbed Transform");
        fixedGrabedTransform = anchor->transform();
    }
    if (grabInFixedPosition) {
        // As a child of the camera the anchor swings with the view. It starts at the object's own
        // position, so the object does not jump when grabbed.
        fixedGrabedTransform->setParent(mainCameraTransform);
        fixedGrabedTransform->setPosition(objectHeld->transform()->position());
        fixedGrabedTransform->setRotation(mainCameraTransform->rotation());
        // The limit needs holdDistance before that is set to 0. An object grabbed 6 m away with a
        // holdDistance of 3 gets a limit of 9 m.
        currentMaxDistanceHeld =
            TVN_Utils::distance(objectHeld->transform()->position(), mainCameraTransform->position()) + holdDistance;
        holdDistance = 0;
    } else {
        // With a maxDistanceHeld of 4, an own distance of 2 and an extra of 1, this is 4 + 3 + 2 +
        // 0.5 = 9.5 m.
        currentMaxDistanceHeld = maxDistanceHeld + holdDistance + orignalHoldDistance + freeHoldSlack;
    }
    // dropObject() writes this only for an object with a grabbedObjectState, so the value of an
    // earlier drop must not linger.
    currentObjectWasInsideGravityRoom = false;
}

// ---- Throwing and dropping ----

void gravityGun::addForceToLaunchObject()
{
    if (currentGrabMode != grabMode::powers || holdTimer >= maxThrowForce) return;
    // At 50 a second and 0.02 s a frame each call adds 1; the charge stops growing once it has
    // reached maxThrowForce.
    holdTimer += Time::delta() * increaseThrowForceSpeed;
    if (powerSlider) powerSlider->setValue(holdTimer);
    chargingThrowObject = true;
}

void gravityGun::launchObject()
{
    if (powerSlider) powerSlider->setValue(0);
    // Copied now, together with the body and the vehicle flag, since dropObject() clears the held
    // references.
    currentObjectToThrow = objectHeld;
    const auto body = objectHeldRigidbody;
    const bool vehicle = objectIsVehicle;
    dropObject();

    // Uses the room flag as dropObject() has just set it: for a body let go inside a zero gravity
    // room, gravity is not switched on here.
    if (body && currentObjectToThrow && !vehicle && !currentObjectWasInsideGravityRoom) body->setUseGravity(true);

    // The minimum is compared with the gathered force, not with a time. At a minimum of 10 and a
    // gain of 50 a second, the charge must last more than 0.2 s. A weaker charge, or the other
    // grab mode, gives just the optional drop push.
    if (currentObjectToThrow && currentGrabMode == grabMode::powers && holdTimer > minTimeToIncreaseThrowForce) {
        auto launched = currentObjectToThrow->getComponent<launchedObjects>();
        if (!launched) launched = currentObjectToThrow->addComponent<launchedObjects>();
        launched->currentPlayer = object();

        if (const auto joint = currentObjectToThrow->getComponent<CharacterJoint>()) {
            // A ragdoll's part: push from the body that no joint holds, down through the whole ragdoll.
            Ref<Rigidbody> root = joint->connectedBody();
            // Climbs from joint to joint, for example hand, arm, chest, hips, and stops at a body
            // that has no joint or whose joint is tied to no other body.
            while (root) {
                const auto parentJoint = root->getComponent<CharacterJoint>();
                if (!parentJoint || !parentJoint->connectedBody()) break;
                root = parentJoint->connectedBody();
            }
            addForceToThrownRigidbody(root ? root->object() : currentObjectToThrow, holdTimer);
        } else {
            // A charge of 40 with an extra of 10 throws with 50; the ragdoll branch above uses the
            // charge alone.
            holdTimer += extraThorwForce;
            addForceToThrownRigidbody(currentObjectToThrow, holdTimer);
        }
        if (useEventOnLaunchObjects) eventOnLaunchObjects();
    } else if (currentObjectToThrow) {
        pushWithDropForce();
    }
    chargingThrowObject = false;
}

// Each view has its own switch and force. Without a camera manager the third-person pair is used.
void gravityGun::pushWithDropForce()
{
    if (!useForceWhenObjectDropped) return;
    const bool firstPerson = playerCameraManager && playerCameraManager->isFirstPersonActive();
    if (firstPerson && useForceWhenObjectDroppedOnFirstPerson)
        addForceToThrownRigidbody(currentObjectToThrow, forceWhenObjectDroppedOnFirstPerson);
    else if (!firstPerson && useForceWhenObjectDroppedOnThirdPerson)
        addForceToThrownRigidbody(currentObjectToThrow, forceWhenObjectDroppedOnThirdPerson);
}

void gravityGun::addForceToThrownRigidbody(Ref<SceneObject> objectToThrow, float force)
{
    if (!objectToThrow || !mainCameraTransform) return;
    Vec3 direction = mainCameraTransform->forward();
    // This direction was worked out by dropObject() while the object was still held. A zero vector
    // means there is none, and the camera's forward stands.
    if (useThrowObjectsLayer && throwObjectDirection != Vec3::zero) direction = throwObjectDirection;

    for (const auto& body : objectToThrow->getComponentsInChildren<Rigidbody>()) {
        if (body->isKinematic() || !body->getComponent<Collider>()) continue;
        // Multiplying by mass makes light and heavy bodies gain the same speed under an impulse:
        // with a force of 30, a 2 kg body gets 60 and a 10 kg body 300.
        const Vec3 push = direction * (body->mass() * force);
        body->addForce(push, powerForceMode);
        checkNoise(body->object(), push.length());
    }
}

void gravityGun::checkNoise(Ref<SceneObject> thrownObject, float forceMagnitude) const
{
    // The threshold is held against the length of the push, mass included, so a heavy body reaches
    // it with less force.
    if (!launchedObjectsCanMakeNoise || forceMagnitude < minObjectSpeedToActivateNoise || !thrownObject) return;
    if (const auto noise = thrownObject->getComponent<noiseSystem>()) noise->useNoise = true;
}

bool gravityGun::acceptsThrowHit(const RaycastHit& throwHit) const
{
    const auto hitObject = throwHit.collider->object();
    const bool player = playerControllerManager && hitObject == playerControllerManager->object();
    return hitObject != objectHeld && !player;
}

// Must run while objectHeld is still set, as both the ray's start and acceptsThrowHit() need it.
// With nothing held the direction stays zero.
void gravityGun::computeThrowDirection()
{
    throwObjectDirection = Vec3::zero;
    if (!objectHeld || !mainCameraTransform) return;

    const Vec3 forward = mainCameraTransform->forward();
    const Vec3 from = objectHeld->transform()->position();
    RaycastHit throwHit;
    if (Physics::raycast(from, forward, throwHit, Math::infinity, throwObjectsLayerToCheck)) {
        if (acceptsThrowHit(throwHit)) {
            throwObjectDirection = (throwHit.point - from).normalized();
        } else {
            RaycastHit behind;
            // The first ray starts at the held object's position and may meet that object or the
            // player. This second one starts from the point it hit, to look for what lies behind.
            if (Physics::raycast(throwHit.point, forward, behind, Math::infinity, throwObjectsLayerToCheck) &&
                acceptsThrowHit(behind))
                throwObjectDirection = (behind.point - from).normalized();
        }
    }
    if (throwObjectDirection == Vec3::zero) throwObjectDirection = forward;
    if (showDebugPrint)
        Log::info("throw direction {} camera forward {}", toText(throwObjectDirection), toText(forward));
}

void gravityGun::restoreTagAndLayer()
{
    if (!grabbedObjectTagLayerStored) return;
    objectHeld->setTag(originalGrabbedObjectTag);
    if (grabbedObjectIsRagdoll && !currentObjectGrabbedLayerList.empty())
        applyDamage::setBodyColliderLayerList(currentCharacterGrabbed, currentObjectGrabbedLayerList);
    else
        objectHeld->setLayer(originalGrabbedObjectLayer);
    currentObjectGrabbedLayerList.clear();
    grabbedObjectTagLayerStored = false;
    grabbedObjectIsRagdoll = false;
}

// Can be called with nothing held or after the held object was destroyed: the restoring and the
// drop events are skipped, while the state is still cleared and the animation played backward.
// Otherwise the held references stay set until the events have fired, because the steps above them
// read both the object and its owner.
void gravityGun::dropObject()
{
    if (useThrowObjectsLayer) computeThrowDirection();

    if (objectHeld) {
        restoreTagAndLayer();

        const auto gravity = objectHeld->getComponent<artificialObjectGravity>();
        if (gravity) gravity->active = true;
        if (objectHeldRigidbody) {
            // An object with artificial gravity is pulled by that, so normal gravity is not
            // switched on here; a vehicle's setting is left alone.
            if (!objectIsVehicle && !gravity) objectHeldRigidbody->setUseGravity(true);
            // Unfreezing comes first, because it also lifts rotation locks the body had before the
            // grab; the stored constraints then bring those back.
            objectHeldRigidbody->setFreezeRotation(false);
            if (objectHeldRigidbodyConstraints != RigidbodyConstraints::none) {
                objectHeldRigidbody->setConstraints(objectHeldRigidbodyConstraints);
                objectHeldRigidbodyConstraints = RigidbodyConstraints::none;
            }
        }

        // The drop events are those of what was taken: a character held by its hips carries them on its own object.
        if (currentCharacterGrabbed)
            if (const auto properties = currentCharacterGrabbed->getComponent<grabObjectProperties>())
                properties->checkEventsOnDropObject();
        if (enableTransparency)
            if (const auto outline = objectHeld->getComponentInChildren<outlineObjectSystem>())
                outline->setTransparencyState(false, pickableShader, alphaTransparency);
        if (useRemoteEventOnObjectsFound) {
            if (showDebugPrint)
                for (const auto& name : remoteEventNameListOnDropObject) Log::info("remote event on drop {}", name);
            sendRemoteEvents(currentCharacterGrabbed, remoteEventNameListOnDropObject);
        }

        if (const auto state = objectHeld->getComponent<grabbedObjectState>()) {
            // Read before the component may be removed below, and used by launchObject() after the
            // drop. Inside the room the component stays on the object.
            currentObjectWasInsideGravityRoom = state->insideZeroGravityRoom;
            state->checkGravityRoomState();
            state->setGrabbedState(false);
            if (!currentObjectWasInsideGravityRoom) state->removeGrabbedObjectComponent();
        }
        if (const auto place = objectHeld->getComponent<objectToPlaceSystem>()) place->setObjectInGrabbedState(false);
        if (const auto events = objectHeld->getComponent<grabObjectEventSystem>()) events->callEventOnDrop();
    }

    grabbed = false;
    objectHeld = nullptr;
    objectHeldRigidbody = nullptr;
    currentCharacterGrabbed = nullptr;
    currentGrabbedObjectState = nullptr;
    if (animationSystem) animationSystem->playBackwardAnimation();
    objectFocus = false;
}

void gravityGun::checkIfDropObject(Ref<SceneObject> objectToCheck)
{
    if (objectToCheck && objectToCheck == objectHeld) dropObject();
}

// Pushes the one held body along the camera's forward with a set power, without a charge. A
// throwPower of 20 and a mass of 3 give a push of 60.
void gravityGun::throwRealisticGrabbedObject()
{
    const auto thrown = objectHeld;
    const auto body = objectHeldRigidbody;
    dropObject();
    if (!body || !mainCameraTransform) return;
    const Vec3 push = mainCameraTransform->forward() * (throwPower * body->mass());
    body->addForce(push, realisticForceMode);
    checkNoise(thrown, push.length());
}

void gravityGun::setNewGravityToGrabbedObject()
{
    if (!changeGravityObjectsEnabled || !objectHeld || !objectHeldRigidbody || !mainCameraTransform) return;
    const auto held = objectHeld;
    // The drop comes first, since it writes the old layer back and would undo the custom one set
    // below. `held` keeps the object, as objectHeld is null afterwards.
    dropObject();

    // A vehicle gets its new gravity through its own control, so its layer stays and no artificial
    // gravity is added.
    if (const auto vehicleGravity = held->getComponent<vehicleGravityControl>()) {
        currentVehicleGravityControl = vehicleGravity;
        vehicleGravity->activateGravityPower(mainCameraTransform->forward(), mainCameraTransform->right());
        return;
    }
    const int customLayer = Layers::indexOf(layerForCustomGravityObject);
    if (customLayer >= 0) held->setLayer(customLayer);
    auto gravity = held->getComponent<artificialObjectGravity>();
    if (!gravity) gravity = held->addComponent<artificialObjectGravity>();
    gravity->enableGravity(gravityObjectsLayer, highFrictionMaterial, mainCameraTransform->forward());
}

// ---- The fixed hold's anchor ----

void gravityGun::resetFixedGrabedTransformPosition()
{
    restart(holdResetRoutine, resetFixedGrabedTransformRoutine());
}

void gravityGun::stopResetFixedGrabedTransformPosition()
{
    stopRoutine(holdResetRoutine);
}

Routine gravityGun::resetFixedGrabedTransformRoutine()
{
    if (!fixedGrabedTransform || !mainCameraTransform) co_return;
    // A position local to the camera, the anchor's parent in the fixed hold. holdDistance is 0
    // there, so the anchor itself has to carry the whole distance: 2 and an extra of 1 put it 3 m
    // ahead.
    const Vec3 target = Vec3::forward * (orignalHoldDistance + currentGrabExtraDistance);
    const float duration =
        TVN_Utils::distance(fixedGrabedTransform->position(), mainCameraTransform->position() + target) /
        anchorResetSpeed;
    // A zero distance leaves nothing to move.
    if (duration <= 0) co_return;

    float t = 0;
    float elapsed = 0;
    // The anchor is tested again after each wait, since it may be destroyed between frames.
    while (t < 1 && fixedGrabedTransform && fixedGrabedTransform->localPosition() != target) {
        t += Time::delta() / duration;
        elapsed += Time::delta();
        // Each step starts from where the anchor is now and takes a growing share: with a duration
        // of 0.5 s and 0.1 s a frame, the first covers 0.2 of the way and the second 0.4 of what
        // is left. The loop ends within 1 cm of the target or when the time is used up.
        fixedGrabedTransform->setLocalPosition(
            Vec3::lerp(fixedGrabedTransform->localPosition(), target, Math::clamp01(t)));
        if (Vec3::distance(fixedGrabedTransform->localPosition(), target) < anchorResetTolerance || elapsed > duration)
            break;
        co_await Wait::nextFrame();
    }
}

}
