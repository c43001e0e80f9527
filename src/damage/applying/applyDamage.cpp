/*
 * Turns calls about an arbitrary object into calls on the component that can answer them, mostly
 * its healthManagement. Hits and kills go straight to that receiver, simple questions go through
 * askHealth, and vehicle commands first ask the receiver for the vehicleHUDManager. Nothing is
 * stored here, so each call finds its component anew. Since a missing component yields a neutral
 * answer instead of an error, callers who must tell "no" from "nobody to ask" should call
 * objectCanBeDamaged first.
 */
#include "damage/applying/applyDamage.h"

#include "character/controller/playerController.h"
#include "character/states/playerStatesManager.h"
#include "damage/applying/internal/askHealth.h"
#include "damage/health/characterDamageReceiver.h"
#include "devices/interaction/usingDevicesSystem.h"
#include "vehicles/manager/vehicleHUDManager.h"
#include "vehicles/seats/IKDrivingSystem.h"
#include "vehicles/seats/TVNRiderSocketSystem.h"
#include "vehicles/seats/TVNSimpleRiderSystem.h"

namespace Torvane {

namespace {

using Target = applyDamage::Target;

/// A mount of its own, or else the one that a socket names; either counts only while it is ridden.
Ref<mainRiderSystem> riddenMount(Target target)
{
    if (!target) return nullptr;

    Ref<mainRiderSystem> mount = target->getComponentInChildren<TVNSimpleRiderSystem>();
    // The socket is tried only when the object has no mount of its own. An own mount that nobody
    // rides therefore gives null, even if a socket names another that is ridden.
    if (!mount) {
        const auto socket = target->getComponentInChildren<TVNRiderSocketSystem>();
        mount = socket ? socket->riderSystem : nullptr;
    }
    return mount && mount->isBeingDriven ? mount : nullptr;
}

}

Ref<healthManagement> applyDamage::getHealthManagement(Target target)
{
    return componentOn<healthManagement>(target);
}

bool applyDamage::checkCanBeDamaged(const damageRequest& request)
{
    const Ref<healthManagement> receiver = getHealthManagement(request.objectToDamage);
    if (!receiver) return false;

    // Designated initialisers must keep the order in which the target struct declares its members.
    // A member left out silently takes its default, so a new field in damageRequest reaches the
    // receiver only once it is added here as well.
    receiver->setDamageWithHealthManagement({
        .damageAmount = request.damageAmount,
        .fromDirection = request.direction,
        .damagePos = request.position,
        .attacker = request.projectileOwner,
        .projectile = request.projectile,
        .damageConstant = request.damageConstant,
        .searchClosestWeakSpot = request.searchClosestWeakSpot,
        .ignoreShield = request.ignoreShield,
        .ignoreDamageInScreen = request.ignoreDamageInScreen,
        .damageCanBeBlocked = request.damageCanBeBlocked,
        .canActivateReactionSystemTemporally = request.canActivateReactionSystemTemporally,
        .damageReactionID = request.damageReactionID,
        .damageTypeID = request.damageTypeID,
    });
    return true;
}

void applyDamage::checkToDamageTVNCharacterExternally(float damageAmount, Target characterToDamage, Target attacker)
{
    // The position is read from the character while the request is built, so the null test cannot
    // be left to checkCanBeDamaged.
    if (!characterToDamage) return;
    // The caller gives no place or direction, so the hit lands at the character's own position
    // with a fixed direction, and the receiver is asked to look for the closest weak spot. With no
    // projectile named, that reference stays null, and both IDs keep their default of -1.
    checkHealth({.objectToDamage = characterToDamage,
                 .damageAmount = damageAmount,
                 .direction = Vec3::forward,
                 .position = characterToDamage->transform()->position(),
                 .projectileOwner = attacker,
                 .searchClosestWeakSpot = true,
                 .damageCanBeBlocked = true});
}

void applyDamage::killCharacter(Target projectile, Target objectToDamage, Vec3 direction, Vec3 position,
                                Target attacker, bool damageConstant)
{
    // Goes past checkCanBeDamaged: no damage amount, shield flag or blocking flag is passed along.
    if (const auto receiver = getHealthManagement(objectToDamage))
        receiver->killCharacterWithHealthManagement(projectile, direction, position, attacker, damageConstant);
}

void applyDamage::killCharacter(Target objectToDamage)
{
    if (const auto receiver = getHealthManagement(objectToDamage)) receiver->killCharacterWithHealthManagement();
}

void applyDamage::killCharacterIfCurrentlyDrivingVehicle(Target character)
{
    const Ref<playerController> controller = getPlayerControllerComponent(character);
    if (!controller || !controller->driving) return;

    // Comes before the kill, so the device is used ahead of the death and not after it. A driver
    // without a usingDevicesSystem is killed all the same.
    if (const auto deviceUser = character->getComponent<usingDevicesSystem>()) deviceUser->useDevice();
    killCharacter(character);
}

void applyDamage::explodeVehicleIfCharacterCurrentlyDriving(Target character)
{
    const Ref<playerController> controller = getPlayerControllerComponent(character);
    // The vehicle is tested before anything changes. One that has no health management keeps its
    // eject setting and is not killed.
    if (!controller || !controller->driving || !objectCanBeDamaged(controller->currentVehicle)) return;

    const Target vehicle = controller->currentVehicle;
    // Has to precede the kill, because the setting concerns what happens to the player when the
    // vehicle is destroyed. Only the vehicle is killed here; the driver gets no kill call from
    // this method.
    if (const auto seats = vehicle->getComponent<IKDrivingSystem>()) seats->setEjectPlayerWhenDestroyedState(false);
    killCharacter(vehicle);
}

bool applyDamage::checkIfDeadOnObjectChilds(Target target)
{
    // One receiver answers for the whole object: if several lie below it, the others are not
    // asked. False can also mean that none was found.
    const auto receiver = target ? target->getComponentInChildren<healthManagement>() : nullptr;
    return receiver && receiver->checkIfDeadWithHealthManagement();
}

bool applyDamage::isVehicle(Target target)
{
    const auto receiver = getHealthManagement(target);
    // A receiver has the last word. If it says no, the mount is not looked at, so a ridden mount
    // counts by way of riddenMount only when the object has no health management.
    return receiver ? receiver->isVehicleWithHealthManagement() : riddenMount(target) != nullptr;
}

Target applyDamage::getVehicleDriver(Target target)
{
    // Same precedence as in isVehicle: when there is a receiver its answer is returned, even if
    // that is null, and the mount is not tried.
    if (const auto receiver = getHealthManagement(target)) return receiver->getVehicleDriverWithHealthManagement();

    const Ref<mainRiderSystem> mount = riddenMount(target);
    return mount ? mount->getCurrentDriver() : nullptr;
}

Vec3 applyDamage::getClosestWeakSpotPositionToPosition(Target target, Vec3 position, const List<std::string>& names,
                                                       bool checkWeakListName, float maxDistanceToBodyPart)
{
    const auto receiver = getHealthManagement(target);
    // A position cannot be null, so callers must compare the result with this marker before they
    // aim at it or measure from it.
    if (!receiver) return healthManagement::noWeakSpotPosition;
    return receiver->getClosestWeakSpotPositionToPositionWithHealthManagement(position, names, checkWeakListName,
                                                                              maxDistanceToBodyPart);
}

bool applyDamage::isRagdollActive(Target bodyPart)
{
    // Asks the characterDamageReceiver on the body part itself, whereas isCharacterInRagdollState
    // goes through healthManagement. An object that has only one of the two components can thus
    // get different answers.
    const auto part = componentOn<characterDamageReceiver>(bodyPart);
    return part && part->characterIsOnRagdollState();
}

Ref<playerController> applyDamage::getPlayerControllerComponent(Target target)
{
    return componentOn<playerController>(target);
}

bool applyDamage::isUsingGenericModelActive(Target target)
{
    const Ref<playerController> controller = getPlayerControllerComponent(target);
    return controller && controller->usingGenericModelActive;
}

Ref<AudioSource> applyDamage::getAudioSource(Target target, const std::string& audioSourceName)
{
    // An object with a playerStatesManager is settled here. If that finds no source of this name,
    // the vehicle's hub is not tried as well.
    if (const auto states = componentOn<playerStatesManager>(target))
        return states->getAudioSourceElement(audioSourceName);

    const auto hub = componentOn<vehicleHUDManager>(target);
    return hub ? hub->getAudioSourceElement(audioSourceName) : nullptr;
}

float applyDamage::getVehicleRadius(Target vehicle)
{
    // Looks for the hub directly, without the detour through health management that
    // getVehicleHUDManager takes, so it also works for a vehicle that cannot be damaged.
    const auto hub = componentOn<vehicleHUDManager>(vehicle);
    return hub ? hub->vehicleRadius : -1;
}

float applyDamage::getCharacterHeight(Target character)
{
    const Ref<playerController> controller = getPlayerControllerComponent(character);
    // The height comes from playerController alone. A character without one gives -1, even where
    // isCharacter is true, so test the sign before using the value as a length.
    return controller ? controller->originalHeight : -1;
}

void applyDamage::setDamageTargetOverTimeState(Target target, const damageOverTimeInfo& damage)
{
    // askHealth takes the receiver's method as a pointer to member, followed by that method's
    // arguments. To add another plain question or command, follow this pattern, so that the
    // missing receiver is handled in one place.
    askHealth(target, &healthManagement::setDamageTargetOverTimeStateWithHealthManagement, damage);
}

void applyDamage::removeDamagetTargetOverTimeState(Target target)
{
    askHealth(target, &healthManagement::removeDamagetTargetOverTimeStateWithHealthManagement);
}

void applyDamage::sedateCharacter(Target target, const sedationInfo& sedation)
{
    askHealth(target, &healthManagement::sedateCharacterithHealthManagement, sedation);
}

bool applyDamage::checkIfDead(Target target)
{
    // False covers both a living target and one with no health at all.
    return askHealth(target, &healthManagement::checkIfDeadWithHealthManagement);
}

bool applyDamage::checkIfMaxHealth(Target target)
{
    return askHealth(target, &healthManagement::checkIfMaxHealthWithHealthManagement);
}

float applyDamage::getCurrentHealthAmount(Target target)
{
    // An object without health gives 0, just as a receiver with no health left may.
    return askHealth(target, &healthManagement::getCurrentHealthAmountWithHealthManagement);
}

float applyDamage::getMaxHealthAmount(Target target)
{
    // Also 0 without a receiver, so check it before dividing by it to get a share of health.
    return askHealth(target, &healthManagement::getMaxHealthAmountWithHealthManagement);
}

bool applyDamage::isCharacter(Target target)
{
    return askHealth(target, &healthManagement::isCharacterWithHealthManagement);
}

Target applyDamage::getCharacterOrVehicle(Target target)
{
    // Null when the target has no receiver, even if the target is itself a character or a vehicle.
    // The same goes for the two methods that follow.
    return askHealth(target, &healthManagement::getCharacterOrVehicleWithHealthManagement);
}

Target applyDamage::getCharacter(Target target)
{
    return askHealth(target, &healthManagement::getCharacterWithHealthManagement);
}

Target applyDamage::getVehicle(Target target)
{
    return askHealth(target, &healthManagement::getVehicleWithHealthManagement);
}

Ref<vehicleHUDManager> applyDamage::getVehicleHUDManager(Target target)
{
    // The vehicle commands at the end of the class all start here. They therefore need a
    // healthManagement on the object they are given, and a hub lying beside it is not enough.
    return askHealth(target, &healthManagement::getVehicleHUDManagerWithHealthManagement);
}

Ref<Transform> applyDamage::getPlaceToShoot(Target target)
{
    return askHealth(target, &healthManagement::getPlaceToShootWithHealthManagement);
}

Target applyDamage::getPlaceToShootObject(Target target)
{
    return askHealth(target, &healthManagement::getPlaceToShootObjectWithHealthManagement);
}

bool applyDamage::characterHasWeakSpotList(Target target)
{
    return askHealth(target, &healthManagement::characterHasWeakSpotListWithHealthManagement);
}

List<Shared<healthWeakSpot>> applyDamage::getCharacterWeakSpotList(Target target)
{
    // Without a receiver there are no spots to return, and characterHasWeakSpotList is false too.
    return askHealth(target, &healthManagement::getCharacterWeakSpotListWithHealthManagement);
}

bool applyDamage::checkIfWeakSpotListContainsTransform(Target target, Ref<Transform> spot)
{
    return askHealth(target, &healthManagement::checkIfWeakSpotListContainsTransformWithHealthManagement, spot);
}

bool applyDamage::checkIfDamagePositionIsCloseEnoughToWeakSpotByName(Target target, Vec3 position,
                                                                     const List<std::string>& names,
                                                                     float maxDistanceToWeakSpot)
{
    // False does not prove that the position is too far away: a target without health management
    // gives the same answer.
    return askHealth(target, &healthManagement::checkIfDamagePositionIsCloseEnoughToWeakSpotByNameWithHealthManagement,
                     position, names, maxDistanceToWeakSpot);
}

bool applyDamage::isCharacterInRagdollState(Target target)
{
    return askHealth(target, &healthManagement::isCharacterInRagdollState);
}

Ref<Transform> applyDamage::getCharacterRootMotionTransform(Target target)
{
    return askHealth(target, &healthManagement::getCharacterRootMotionTransform);
}

void applyDamage::setVehicleInteractionTriggerState(Target vehicle, bool state)
{
    // The hub is tested because both a missing receiver and a receiver without a vehicle lead to
    // null. The command is then dropped, and the caller is not told. The other vehicle commands do
    // likewise.
    if (const auto hub = getVehicleHUDManager(vehicle)) hub->setVehicleInteractionTriggerState(state);
}

void applyDamage::ejectAllPassengersFromVehicle(Target vehicle)
{
    if (const auto hub = getVehicleHUDManager(vehicle)) hub->ejectFromVehicle();
}

void applyDamage::activateSelfDestructionOnVehicleExternally(Target vehicle, float delay)
{
    if (const auto hub = getVehicleHUDManager(vehicle)) hub->activateSelfDestructionOnVehicleExternally(delay);
}

void applyDamage::setNewVehicleGravityForce(Target vehicle, float force)
{
    if (const auto hub = getVehicleHUDManager(vehicle)) hub->setNewVehicleGravityForce(force);
}

void applyDamage::setOriginalGravityForce(Target vehicle)
{
    // Takes no force, so a caller of setNewVehicleGravityForce need not remember the earlier
    // value; the hub has to supply it.
    if (const auto hub = getVehicleHUDManager(vehicle)) hub->setOriginalGravityForce();
}

void applyDamage::setReducedVehicleSpeed(Target vehicle, float multiplier)
{
    // The multiplier is handed on as it is, with no range check here.
    if (const auto hub = getVehicleHUDManager(vehicle)) hub->setReducedVehicleSpeed(multiplier);
}

}
