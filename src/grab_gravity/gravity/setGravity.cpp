/*
 * Sorts what crosses the zone into characters, vehicles and other bodies, and gives each the
 * zone's gravity. Trigger events, the start list and calls from outside meet in
 * `checkObjectOnGravitySystem`, which records the object in `objectToChangeGravity` before it
 * branches, because `getGravityDirection` measures from that object. That direction is the way
 * things fall, so calls that want a surface normal get it negated. The lists of vehicles and
 * object gravities outlive the event: one filters repeated entries, the other lets
 * `reverseGravityDirection` reach the bodies later.
 */
#include "grab_gravity/gravity/setGravity.h"

#include "character/controller/playerController.h"
#include "character/playerComponentsManager.h"
#include "character/states/playerStatesManager.h"
#include "core/utilities/TVN_Utils.h"
#include "damage/applying/applyDamage.h"
#include "grab_gravity/grab/grabbedObjectState.h"
#include "grab_gravity/gravity/artificialObjectGravity.h"
#include "grab_gravity/gravity/gravitySystem.h"
#include "grab_gravity/gravity/objectToUseArtificialGravitySystem.h"
#include "grab_gravity/vehicle/vehicleGravityControl.h"

namespace Torvane {

void setGravity::onStart()
{
    if (useAnimation && !mainAnimation) mainAnimation = getComponent<ClipPlayer>();
    // Without a player the option goes off, which is what lets `onUpdate` use `mainAnimation`
    // unchecked.
    if (!mainAnimation) useAnimation = false;
    if (!centerPoint) centerPoint = transform();
}

void setGravity::onUpdate()
{
    if (useAnimation) mainAnimation->play(animationName);
    if (initialObjectLisChecked) return;

    // The start list goes around both `typeOfTrigger` and the collider test, so its objects count
    // as entering even in a zone that reacts to exits.
    if (useInitialObjectsOnGravityList)
        for (const Ref<SceneObject>& initialObject : initialObjectsOnGravityList)
            if (initialObject) checkObjectOnGravitySystem(initialObject, true);
    // Set even when the list is switched off, so turning the option on after the first update does
    // nothing.
    initialObjectLisChecked = true;
}

// ---- What enters and leaves ----

void setGravity::onTriggerEnter(Ref<Collider> other)
{
    // The filter sits on the physics events alone; `checkObjectGravityOnEnter` and
    // `checkObjectGravityOnExit` work whatever `typeOfTrigger` says.
    if (typeOfTrigger != triggerType::exit) checkTriggerType(other, true);
}

void setGravity::onTriggerExit(Ref<Collider> other)
{
    if (typeOfTrigger != triggerType::enter) checkTriggerType(other, false);
}

void setGravity::checkTriggerType(Ref<Collider> col, bool isEnter)
{
    if (!col) return;

    if (!col->isTrigger()) {
        checkObjectOnGravitySystem(col->object(), isEnter);
        return;
    }
    if (showDebugPrint)
        Log::info("{}: ignored the trigger {}, which is {}a vehicle's", name(), col->object()->name(),
                  applyDamage::isVehicle(col->object()) ? "" : "not ");
}

void setGravity::checkObjectGravityOnEnter(Ref<SceneObject> objectToCheck)
{
    if (objectToCheck) checkTriggerType(objectToCheck->getComponent<Collider>(), true);
}

void setGravity::checkObjectGravityOnExit(Ref<SceneObject> objectToCheck)
{
    if (objectToCheck) checkTriggerType(objectToCheck->getComponent<Collider>(), false);
}

void setGravity::checkObjectOnGravitySystem(Ref<SceneObject> objectToCheck, bool isEnter)
{
    if (!objectToCheck) return;

    objectToChangeGravity = objectToCheck;
    if (showDebugPrint) Log::info("Checking gravity on {}", objectToCheck->name());

    // A character whose option is off is not skipped: it goes on as an ordinary body and is judged
    // by its `Rigidbody`.
    if (isCharacter(*objectToCheck))
        checkCharacter(*objectToCheck, isEnter);
    else
        checkRigidbody(*objectToCheck, isEnter);
}

bool setGravity::isCharacter(const SceneObject& candidate) const
{
    return (useWithPlayer && candidate.hasTag(playerTag)) ||
           (useWithNPC && (candidate.hasTag(friendTag) || candidate.hasTag(enemyTag)));
}

// ---- The direction ----

Vec3 setGravity::getGravityDirection(Vec3 objectPosition)
{
    if (useCustomGravityDirection) return customGravityDirection;
    // The zone's up axis is the way things fall, not the normal they stand on: a zone left
    // unrotated makes them fall upward.
    if (!useCenterPoint) return transform()->up();

    Ref<Transform> center = centerPoint;
    if (useCenterPointList) {
        // Empty entries are passed over, and of two equally near points the earlier wins. If
        // nothing is found the distance stays infinite, so the test after the loop fails too and
        // `centerPoint` is kept.
        Ref<Transform> closest;
        float closestDistance = Math::infinity;
        for (const Ref<Transform>& point : *centerPointList) {
            if (!point) continue;
            const float distance = Vec3::distance(objectPosition, point->position());
            if (distance < closestDistance) {
                closestDistance = distance;
                closest = point;
            }
        }
        if (closest) center = closest;
        // With a list point 4 m away and `centerPoint` 10 m away, `centerPoint` is taken; with the
        // list point at 12 m, the list point stays.
        if (useCenterIfPointListTooClose && centerPoint &&
            closestDistance < Vec3::distance(objectPosition, centerPoint->position()))
            center = centerPoint;
    }
    if (!center) center = transform();

    // The argument picks the closest centre, but the direction starts from the object last
    // handled, if there is one. An object at (0, 4, 0) with its centre at (0, 10, 0) falls along
    // (0, 1, 0). At the centre itself the result is zero, which callers test for.
    const Vec3 from = objectToChangeGravity ? objectToChangeGravity->transform()->position() : objectPosition;
    return (center->position() - from).normalized();
}

void setGravity::reverseGravityDirection()
{
    useInverseDirectionToCenterPoint = !useInverseDirectionToCenterPoint;
    // Bodies configured later get the new value in `checkObjectGravity`.
    for (const Ref<artificialObjectGravity>& gravity : artificialObjectGravityList)
        if (gravity) gravity->setUseInverseDirectionToCenterPointState(useInverseDirectionToCenterPoint);
}

// ---- Characters ----

void setGravity::checkCharacter(SceneObject& character, bool isEnter)
{
    const auto controller = character.getComponent<playerController>();
    const auto gravity = character.getComponent<gravitySystem>();
    // The controller is optional, hence its separate tests, but without a `gravitySystem` there is
    // nothing to change. A driver is left alone.
    if ((controller && controller->driving) || !gravity) return;

    if (storeSetGravityManager) {
        if (gravity->getCurrentSetGravityManager() == Ref<setGravity>(this)) return;
        // Entering takes the character over from whichever zone held it, so that zone will act
        // again when the character comes back to it.
        gravity->setCurrentSetGravityManager(isEnter ? Ref<setGravity>(this) : nullptr);
    }

    // Each probe has a pair of flags: the first says whether the zone touches the setting, the
    // second is the value. Both entering and leaving apply it.
    if (setCheckSurfaceInFrontState) gravity->setCheckSurfaceInFrontState(checkSurfaceInFrontState);
    if (setCheckSurfaceBelowLedgeState) gravity->setCheckSurfaceBelowLedgeState(checkSurfaceBelowLedgeState);
    if (setCircumnavigateSurfaceState) gravity->setCircumnavigateSurfaceState(circumnavigateSurfaceState);

    if (setGravityMode) changeCharacterGravity(character);

    // Independent of `setGravityMode`, so a zone can change the strength of gravity and leave its
    // direction alone.
    if (setCustomGravityForceOnCharactersEnabled && setCustomGravityForce && controller) {
        if (isEnter)
            controller->setGravityForceValue(false, customGravityForce);
        else
            controller->setOriginalGravityForceValue();
    }
}

void setGravity::changeCharacterGravity(SceneObject& character)
{
    // Relies on `checkCharacter` having found the component.
    gravitySystem& gravity = *character.getComponent<gravitySystem>();
    if (setRegularGravity) {
        if (gravity.isZeroGravityModeOn())
            gravity.setZeroGravityModeOnState(false);
        else
            gravity.deactivateGravityPower();
        return;
    }
    if (setZeroGravity) {
        gravity.setZeroGravityModeOnState(true);
        return;
    }
    if (movePlayerToGravityPosition) {
        // With no probe, or a probe that hits nothing, the character keeps its gravity; the
        // direction settings below are not a fallback.
        if (!raycastPositionToGetGravityPosition) return;
        const Transform& probe = *raycastPositionToGetGravityPosition;
        RaycastHit surface;
        if (Physics::raycast(probe.position(), probe.forward(), surface, Math::infinity, layermaskToGetGravityPosition))
            gravity.teleportPlayer(surface.point, teleportSpeed, surface.normal, rotationSpeed);
        return;
    }

    // Comes before the test for a zero direction, so zero gravity ends even for a character at the
    // centre.
    if (disableZeroGravity) gravity.setZeroGravityModeOnStateWithOutRotation(false);
    const Vec3 fall = getGravityDirection(character.transform()->position());
    // At the centre itself there is no way to fall, and a flight along nothing would never land.
    if (fall == Vec3::zero) return;
    if (changeGravityDirectionActive) {
        // A fall of (0, -1, 0) means a normal of (0, 1, 0). If the character already has that
        // normal it is not turned again, but the parent below is still set.
        if (-fall != gravity.getCurrentNormal()) gravity.changeGravityDirectionDirectly(-fall, preservePlayerVelocity);
        if (setTargetParent) gravity.addParent(targetParent);
        return;
    }

    const auto registry = character.getComponent<playerComponentsManager>();
    // A character without this registry skips the step and still gets its new direction.
    if (registry && registry->mainPlayerStatesManager) {
        registry->mainPlayerStatesManager->checkPlayerStates({
            .weapons = true,
            .aimMode = true,
            .grabMode = true,
            .scannerMode = true,
            .animatorState = true,
            .gravityPower = false,
            .powers = true,
            .playerModes = true,
        });
    }
    if (rotateToSurfaceSmoothly)
        gravity.changeOnTrigger(fall, transform()->right());
    else
        // A normal is the character's up, the reverse of the way it falls.
        gravity.setNormal(-fall);
}

// ---- Vehicles and other bodies ----

void setGravity::checkRigidbody(SceneObject& candidate, bool isEnter)
{
    bool eligible = static_cast<bool>(candidate.getComponent<Rigidbody>());

    Ref<SceneObject> vehicle;
    // The member outlives the call, so without this reset a plain body handled after a vehicle
    // would be treated as that vehicle.
    currentVehicleGravityControl = nullptr;
    if (useWithVehicles) {
        if (showDebugPrint) Log::info("Checking if object has vehicle gravity control {}", candidate.name());
        currentVehicleGravityControl = candidate.getComponent<vehicleGravityControl>();
        vehicle = &candidate;
        if (!currentVehicleGravityControl) {
            // The collider may belong to a part of the vehicle, so the whole vehicle is looked up
            // from it.
            vehicle = applyDamage::getVehicle(&candidate);
            if (vehicle) currentVehicleGravityControl = vehicle->getComponent<vehicleGravityControl>();
        }
        if (currentVehicleGravityControl) {
            if (showDebugPrint) Log::info("Vehicle located {}", vehicle->name());
            // A vehicle can enter once per solid collider. With four of them, the first entry
            // lists the vehicle and the other three stop here. Leaving is not filtered, and a
            // vehicle needs no `Rigidbody` on the part that was hit.
            eligible = !isEnter || !vehicleGameObjectList.contains(vehicle);
        }
    }
    if (!eligible) return;

    // The holder has to let go before the body gets its new gravity and parent.
    dropIfHeld(candidate);

    if (currentVehicleGravityControl) {
        if (showDebugPrint) Log::info("VEHICLE LOCATED, SETTING NEW GRAVITY {}", vehicle->name());
        checkVehicle(*vehicle, isEnter);
        return;
    }
    if (useWithAnyRigidbody || checkOnlyForArtificialGravitySystem) checkObjectGravity(candidate);
}

void setGravity::dropIfHeld(SceneObject& candidate)
{
    const auto held = candidate.getComponent<grabbedObjectState>();
    if (!held || !dropObjectIfGabbed) return;
    if (dropObjectOnlyIfNotGrabbedPhysically && held->carryingObjectPhysically) return;

    currentGrabbedObject = &candidate;
    TVN_Utils::dropObject(held->currentHolder, &candidate);
}

void setGravity::checkVehicle(SceneObject& vehicle, bool isEnter)
{
    vehicleGravityControl& control = *currentVehicleGravityControl;
    if (!control.gravityControlEnabled) return;

    // Kept up to date ahead of the early returns below, so the entry filter also works in zones
    // that set regular gravity. A vehicle whose control is disabled is never listed.
    if (isEnter)
        vehicleGameObjectList.addOnce(&vehicle);
    else
        vehicleGameObjectList.remove(&vehicle);

    if (setRegularGravity) {
        control.deactivateGravityPower();
        return;
    }
    // Leaving passes false, which switches the centre off again.
    if (useCenterPoint && useCenterPointOnVehicle) control.setUseCenterPointActiveState(isEnter, centerPoint);

    const Vec3 fall = getGravityDirection(vehicle.transform()->position());
    if (fall == Vec3::zero) return;
    if (!rotateVehicleToGravityDirection)
        control.activateGravityPower(fall, transform()->right());
    else if (useCenterPoint)
        control.rotateVehicleToRaycastDirection(fall);
    else
        control.rotateVehicleToLandSurface(-fall);
}

void setGravity::checkObjectGravity(SceneObject& body)
{
    Ref<artificialObjectGravity> gravity = body.getComponent<artificialObjectGravity>();
    // Tested before the component is added, since an added one would make the body qualify by
    // itself from then on.
    if (checkOnlyForArtificialGravitySystem && !gravity && !body.getComponent<objectToUseArtificialGravitySystem>())
        return;
    if (!gravity) gravity = body.addComponent<artificialObjectGravity>();

    if (setRegularGravity) {
        // Off the list, the body is no longer reached by `reverseGravityDirection`.
        artificialObjectGravityList.remove(gravity);
        gravity->removeGravity();
        if (setRigidbodiesParent) body.transform()->setParent(nullptr);
        return;
    }

    artificialObjectGravityList.addOnce(gravity);
    if (useCenterPointForRigidbodies && centerPoint) {
        gravity->currentCenterPoint = centerPoint;
        gravity->useCenterPointActive = true;
    }
    if (useCenterPointListForRigidbodies) {
        gravity->centerPointList = centerPointList;
        gravity->useCenterPointListForRigidbodies = true;
    }
    gravity->useInverseDirectionToCenterPoint = useInverseDirectionToCenterPoint;
    gravity->setCurrentGravity(getGravityDirection(body.transform()->position()));
    if (setCustomGravityForce) gravity->gravityForce = customGravityForce;
    setRigidbodyParent(body);
}

void setGravity::setRigidbodyParent(SceneObject& body)
{
    // A body that had another parent loses it here, even when `setRigidbodiesParent` is off.
    body.transform()->setParent(setRigidbodiesParent && targetParent ? targetParent->transform() : nullptr);
}

}
