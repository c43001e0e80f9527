/*
 * Launches whatever the player is holding. Holding the launch input marks a charge,
 * addForceToLaunchObject builds up holdTimer, and the release calls launchObject, which drops the
 * object and then pushes it along the view or a stored direction. These steps share holdTimer as
 * both the length of the charge and the force of the throw. Another path,
 * checkGrabbedObjectAction, throws with a set power in realistic mode, or otherwise gives the
 * object a gravity of its own along the camera's view. The object is copied out of objectHeld
 * before dropObject, because the push comes after the drop.
 */
#include "abilities/powers/launchedObjects.h"
#include "character/footsteps/noiseSystem.h"
#include "grab_gravity/grab/grabObjectParent.h"
#include "grab_gravity/grab/grabObjects.h"
#include "grab_gravity/grab/grabbedObjectState.h"
#include "grab_gravity/grab/internal/shown.h"
#include "grab_gravity/gravity/artificialObjectGravity.h"

namespace Torvane {

using grabbing::isShown;
using grabbing::setShown;

namespace {

/// Seconds after the grab input before the launch input counts, so that the press that grabbed does not throw.
constexpr float launchInputDelay = 0.3f;

}

void grabObjects::inputHoldToLaunchObject()
{
    if (grabObjectsInputPaused || grabObjectsInputDisabled || !canUseInput() || !grabbed) return;
    if (ignoreDropMeleeWeaponIfCarried && isCarryingMeleeWeapon()) return;

    // With a grab at 10.0 s, holding counts from 10.3 s on; earlier calls leave the flag as it
    // was.
    if (Time::now() >= lastTimeGrabbedObjectInput + launchInputDelay) holdingLaunchInputActive = true;
}

void grabObjects::inputReleaseToLaunchObject()
{
    if (grabObjectsInputPaused || grabObjectsInputDisabled || !canUseInput() || !grabbed) return;
    if (Time::now() < lastTimeGrabbedObjectInput + launchInputDelay) return;

    // Cleared before the melee check, so releasing with a carried melee weapon still ends the
    // hold, without a throw.
    holdingLaunchInputActive = false;
    if (ignoreDropMeleeWeaponIfCarried && isCarryingMeleeWeapon()) return;
    launchObject();
}

void grabObjects::addForceToLaunchObject()
{
    if (!regularObject || currentGrabMode != grabMode::powers) return;

    // A visible slider marks that the charge display is already on. Without a slider this branch
    // runs on every call, and the isShown test on the particles keeps it harmless.
    if (holdTimer > minTimeToIncreaseThrowForce && !(powerSlider && isShown(powerSlider->object()))) {
        if (useLoadThrowParticles && particles.size() > 1 && !isShown(particles[1])) setShown(particles[1], true);
        setPowerSliderState(true);
    }

    // Growth stops once the limit is reached, but the last step may pass it: with a limit of 10, a
    // timer at 9.9 and a gain of 0.2, it ends at 10.1. The slider moves by the same gain.
    if (holdTimer < maxThrowForce) {
        const float gain = Time::delta() * increaseThrowForceSpeed;
        holdTimer += gain;
        if (powerSlider) powerSlider->setValue(powerSlider->value() + gain);
    }
}

void grabObjects::setPowerSliderState(bool state)
{
    if (powerSlider) setShown(powerSlider->object(), state);
}

void grabObjects::launchObject()
{
    setPowerSliderState(false);
    currentObjectToThrow = objectHeld;
    // Looked up before the drop, so that nothing below depends on objectHeld. An object without a
    // rigid body is still dropped, but gets no push.
    const Ref<Rigidbody> body = currentObjectToThrow ? currentObjectToThrow->getComponent<Rigidbody>() : nullptr;
    dropObject();

    if (!body) return;

    if (!objectIsVehicle && !currentObjectWasInsideGravityRoom) body->setUseGravity(true);

    // A charged throw. A shorter hold, or another grab mode, falls through to the optional drop
    // force at the end.
    if (currentGrabMode == grabMode::powers && holdTimer > minTimeToIncreaseThrowForce) {
        auto launched = currentObjectToThrow->getComponent<launchedObjects>();
        if (!launched) launched = currentObjectToThrow->addComponent<launchedObjects>();
        launched->setCurrentPlayer(object());

        if (useLoadThrowParticles && particles.size() > 2 && particles[2] && grabZoneTransform && mainCameraTransform) {
            const auto effect =
                instantiate(particles[2], grabZoneTransform->position(), mainCameraTransform->rotation());
            setShown(effect, true);
        }

        // For a jointed object the force goes to the far end of its chain of joints, with the
        // plain charge and without extraThorwForce.
        if (currentObjectToThrow->getComponent<CharacterJoint>()) {
            checkJointsInObject(currentObjectToThrow, holdTimer);
            return;
        }

        // The extra goes into holdTimer itself, which addForceToThrownRigidbody also compares with
        // minTimeToIncreaseThrowForce when it picks a direction.
        holdTimer += extraThorwForce;
        addForceToThrownRigidbody(currentObjectToThrow, holdTimer);
        return;
    }

    if (!useForceWhenObjectDropped) return;
    float force = 0;
    if (isFirstPersonActive()) {
        if (!useForceWhenObjectDroppedOnFirstPerson) return;
        force = forceWhenObjectDroppedOnFirstPerson;
    } else {
        if (!useForceWhenObjectDroppedOnThirdPerson) return;
        force = forceWhenObjectDroppedOnThirdPerson;
    }
    addForceToThrownRigidbody(currentObjectToThrow, force);
}

void grabObjects::checkJointsInObject(Ref<SceneObject> objectToThrow, float force)
{
    // A joint anchored to the world has no connected body, and a ring of joints leads back to where it started: the
    // walk stops at either, and pushes the last body that it reached.
    List<Ref<SceneObject>> visited;
    Ref<SceneObject> current = objectToThrow;
    while (current) {
        visited.add(current);
        const auto joint = current->getComponent<CharacterJoint>();
        const Ref<Rigidbody> next = joint ? joint->connectedBody() : nullptr;
        // With joints A to B to C and back to A, the walk stops at C, because A is already in the
        // list, and C is pushed.
        if (!next || visited.contains(next->object())) break;
        current = next->object();
    }
    addForceToThrownRigidbody(current, force);
}

void grabObjects::addForceToThrownRigidbody(Ref<SceneObject> objectToThrow, float force)
{
    if (!objectToThrow || !mainCameraTransform) return;

    // Every qualifying body under the object, inactive ones included, gets its own push, scaled by
    // its own mass unless a custom mass is in use.
    for (const auto& body : objectToThrow->getComponentsInChildren<Rigidbody>(Inactive::include)) {
        if (body->isKinematic()) continue;
        // A body counts if it has a collider of its own or a grabObjectParent on itself or below
        // it.
        if (!body->getComponent<Collider>() && !body->getComponentInChildren<grabObjectParent>()) continue;

        Vec3 direction = mainCameraTransform->forward();
        if (carryingPhysicalObjectPreviously && !isFirstPersonActive()) {
            if (holdTimer < minTimeToIncreaseThrowForce) {
                direction = transform()->forward();
                throwObjectDirection = direction;
            }
            carryingPhysicalObjectPreviously = false;
        }
        // A stored direction wins over the camera's and the character's forward; zero means that
        // none is stored.
        if (useThrowObjectsLayer && throwObjectDirection != Vec3::zero) direction = throwObjectDirection;

        // By default the push grows with mass: force 10 on a body of mass 2 gives 20. With the
        // mass taken into account and a divider of 1 it is 10 / 2 = 5, so heavy bodies get less. A
        // custom mass replaces the body's own and takes priority over that setting.
        float magnitude = body->mass() * force;
        if (useCustomMassToThrowActive)
            magnitude = force / (currentCustomMassToThrow * currentCustomObjectMassDividerOnThrow);
        else if (takeObjectMassIntoAccountOnThrowEnabled)
            magnitude = force / (body->mass() * objectMassDividerOnThrow);

        const Vec3 push = direction * magnitude;
        // A custom mass or divider of zero would make an infinite push, which the body refuses.
        if (!push.isFinite()) {
            Log::info("WARNING: the throw of {} has no mass to divide by, set its custom mass or divider above zero",
                      objectToThrow->name());
            continue;
        }
        body->addForce(push, powerForceMode);
        checkIfEnableNoiseOnCollision(objectToThrow, push.length());
    }
}

void grabObjects::checkIfEnableNoiseOnCollision(Ref<SceneObject> objectToCheck, float launchSpeed)
{
    if (!launchedObjectsCanMakeNoise || launchSpeed < minObjectSpeedToActivateNoise || !objectToCheck) return;
    // Noise is switched on for objects that already carry a noiseSystem; none is added here.
    if (const auto noise = objectToCheck->getComponent<noiseSystem>()) noise->useNoise = true;
}

void grabObjects::checkGrabbedObjectAction()
{
    if (currentGrabMode == grabMode::realistic) {
        throwRealisticGrabbedObject();
        return;
    }

    if (!changeGravityObjectsEnabled || !objectHeld || !objectHeld->getComponent<Rigidbody>()) return;

    // Both values are kept from before the drop, since the object is needed afterwards and a
    // vehicle is to be dropped without custom gravity.
    const Ref<SceneObject> thrown = objectHeld;
    const bool vehicle = objectIsVehicle;
    dropObject();
    if (vehicle || !thrown) return;

    const int gravityLayer = Layers::indexOf(layerForCustomGravityObject);
    // A negative index means that the layer name was not found, and the object then keeps its
    // layer.
    if (gravityLayer >= 0) thrown->setLayer(gravityLayer);
    auto gravity = thrown->getComponent<artificialObjectGravity>();
    if (!gravity) gravity = thrown->addComponent<artificialObjectGravity>();
    // The camera's forward becomes the direction of the fall, or the world's forward when there is
    // no camera.
    gravity->enableGravity(gravityObjectsLayer, highFrictionMaterial,
                           mainCameraTransform ? mainCameraTransform->forward() : Vec3::forward);
}

void grabObjects::throwRealisticGrabbedObject()
{
    setPowerSliderState(false);
    const Ref<SceneObject> thrown = objectHeld;
    const Ref<Rigidbody> body = thrown ? thrown->getComponent<Rigidbody>() : nullptr;
    const bool wasRegular = regularObject;
    dropObject();

    if (!wasRegular || !body || !mainCameraTransform) return;
    // Scaled by mass: a body of mass 2 with a throwPower of 10 is pushed with 20. The charge in
    // holdTimer plays no part here.
    const Vec3 force = mainCameraTransform->forward() * (body->mass() * throwPower);
    body->addForce(force, realisticForceMode);
    checkIfEnableNoiseOnCollision(thrown, force.length());
}

}
