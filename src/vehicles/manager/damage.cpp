/*
 * Takes health off a vehicle and turns its collisions into damage, to itself, to what it hits and
 * to its passengers. Direct hits, forced destruction and damage over time all end in `setDamage`,
 * which filters repeated hits, applies the weak spot rules, lowers the health and starts the
 * destruction at 0. `onCollisionEnter` instead sends its damage through `applyDamage`, with the
 * vehicle as projectile and owner. The rest keeps the list of ignored objects and passes small
 * requests on to the body, the gravity control and the driving system.
 */
#include "camera/vehicle/vehicleCameraController.h"
#include "core/events/remoteEventSystem.h"
#include "damage/applying/applyDamage.h"
#include "damage/display/damageInScreen.h"
#include "devices/forces/updateRigidbodyStateInsideRigidbodySystem.h"
#include "devices/interaction/usingDevicesSystem.h"
#include "grab_gravity/vehicle/vehicleGravityControl.h"
#include "vehicles/controller/vehicleController.h"
#include "vehicles/manager/vehicleDamageReceiver.h"
#include "vehicles/manager/vehicleHUDManager.h"
#include "vehicles/seats/IKDrivingSystem.h"

namespace Torvane {

namespace {
// Measured along the vehicle's own up, so on a vehicle lying on its roof the point is below it.
constexpr float hitHeightAboveVehicle = 1.5f;
}

// Stands in as the hit position for damage that has no real contact point.
Vec3 vehicleHUDManager::pointAboveVehicle() const
{
    return transform()->position() + transform()->up() * hitHeightAboveVehicle;
}

// The order matters: the repeat check comes first, then the conditions that refuse damage, then
// the weak spot, which may raise `amount`, and only then the health. The spot's own function comes
// last because it depends on whether the vehicle was destroyed by this hit.
void vehicleHUDManager::setDamage(float amount, Vec3 fromDirection, Vec3 damagePos, Ref<SceneObject> bulletOwner,
                                  Ref<SceneObject> projectile, bool damageConstant, bool searchClosestWeakSpot,
                                  bool damageCanBeBlocked)
{
    // A projectile counts once for as long as it stays in the list; constant damage skips the
    // check and is not recorded. The entry is made before the checks below, so a projectile that
    // meets an invincible vehicle is used up as well.
    if (!damageConstant) {
        if (projectile && projectilesReceived.contains(projectile)) return;
        projectilesReceived.add(projectile);
        projectilesListContainsElements = true;
    }
    // Drops projectiles that no longer exist, and the empty entry that a hit without a projectile
    // has just added. Such hits are therefore never taken for repeats.
    projectilesReceived.removeIf([](const Ref<SceneObject>& entry) { return !entry; });
    if (projectilesReceived.empty()) projectilesListContainsElements = false;

    // Once `destroyed` is set nothing gets past here, so the destruction below cannot start a
    // second time from another hit.
    if (invincible || amount <= 0 || destroyed) return;

    if (vehicleCameraManager && vehicleCameraManager->shakeSettings.useDamageShake && isBeingDriven)
        vehicleCameraManager->setDamageCameraShake();

    const bool checkWeakSpots = searchClosestWeakSpot && useWeakSpots;
    Shared<damageReceiverInfo> spot;
    if (checkWeakSpots) {
        lastWeakSpotIndex = getClosesWeakSpotIndex(damagePos);
        // A hit that is lethal anyway skips the spot's rules. The branch at the end still picks
        // the spot, so that its function can fire for the kill.
        if (lastWeakSpotIndex >= 0 && amount < healthAmount) {
            spot = advancedSettings.damageReceiverList[lastWeakSpotIndex];
            // Raising `amount` to the full health makes the hit lethal. With a needed minimum of
            // 20, a hit of 15 stays 15, while one of 25 on a vehicle with 100 health becomes 100.
            if (spot->killedWithOneShoot && (!spot->needMinValueToBeKilled || amount > spot->minValueToBeKilled))
                amount = healthAmount;
            // The spot has a health of its own beside the vehicle's. With 30 on the spot, two hits
            // of 20 leave 10 and then -10: the second calls the event, and the flag keeps later
            // hits from calling it again. The vehicle loses the same amounts too.
            if (spot->useHealthAmountOnSpot && !spot->healthAmountOnSpotEmtpy) {
                spot->healhtAmountOnSpot -= amount;
                if (spot->healhtAmountOnSpot <= 0) {
                    spot->eventOnEmtpyHealthAmountOnSpot();
                    spot->healthAmountOnSpotEmtpy = true;
                    if (spot->killCharacterOnEmtpyHealthAmountOnSpot) amount = healthAmount;
                }
            }
        } else if (lastWeakSpotIndex >= 0)
            spot = advancedSettings.damageReceiverList[lastWeakSpotIndex];
    }

    // Capped so that the health never drops below 0 and the screen and particles get what was
    // really lost: a hit of 50 on 30 health counts as 30.
    const float applied = std::min(amount, healthAmount);
    healthAmount -= applied;
    auxHealthAmount = healthAmount;
    if (isBeingDriven) updateHealthSlider(healthAmount);
    if (damageInScreenManager) damageInScreenManager->showScreenInfo(applied, true, fromDirection, healthAmount, 0);
    if (useDamageParticles) changeDamageParticlesValue(true, applied);
    lastDamageTime = Time::now();

    if (healthAmount <= 0) {
        healthAmount = 0;
        // Set before the call, so that damage arriving while the vehicle is being destroyed is
        // refused above. The call goes to the overload with a position, not to the one below,
        // which leads back into `setDamage`.
        destroyed = true;
        destroyVehicle(damagePos);
    }

    if (checkWeakSpots && spot) {
        // Fires at most once for a hit, even when both conditions hold.
        const bool fire = spot->sendFunctionWhenDamage || (spot->sendFunctionWhenDie && destroyed);
        if (fire && spot->damageFunction.hasListeners()) spot->damageFunction();
    }
    lastWeakSpotIndex = -1;
}

// Deals the whole remaining health as one hit, so the usual effects and events run. An invincible
// vehicle survives it, and one without health left is unaffected.
void vehicleHUDManager::destroyVehicle()
{
    // A kill is never a repeated hit: it counts even right after a collision, which used the same object.
    const bool damageConstant = true, searchClosestWeakSpot = false, damageCanBeBlocked = false;
    setDamage(healthAmount, transform()->forward(), pointAboveVehicle(), object(), object(), damageConstant,
              searchClosestWeakSpot, damageCanBeBlocked);
}

void vehicleHUDManager::damageVehicle(float damageAmount)
{
    // The position is not a real point of impact, so no weak spot is searched for.
    const bool damageConstant = false, searchClosestWeakSpot = false, damageCanBeBlocked = false;
    setDamage(damageAmount, transform()->forward(), pointAboveVehicle(), object(), object(), damageConstant,
              searchClosestWeakSpot, damageCanBeBlocked);
}

void vehicleHUDManager::setDamageWithHealthManagement(const damageInfo& damage)
{
    setDamage(damage.damageAmount, damage.fromDirection, damage.damagePos, damage.attacker, damage.projectile,
              damage.damageConstant, damage.searchClosestWeakSpot, damage.damageCanBeBlocked);
}

// Only one such effect runs at a time: a new call replaces the running one and begins with its own
// delay.
void vehicleHUDManager::setDamageTargetOverTimeState(float damageOverTimeDelay, float damageOverTimeDuration,
                                                     float damageOverTimeAmount, float damageOverTimeRate,
                                                     bool damageOverTimeToDeath, int damageTypeID)
{
    // Must come before the handle is overwritten, or the old routine would go on with no way to
    // stop it.
    stopDamageOverTime();
    damageOverTimeCoroutine = startRoutine(damageOverTime({
        .damageOverTimeDelay = damageOverTimeDelay,
        .damageOverTimeDuration = damageOverTimeDuration,
        .damageOverTimeAmount = damageOverTimeAmount,
        .damageOverTimeRate = damageOverTimeRate,
        .damageOverTimeToDeath = damageOverTimeToDeath,
        .damageTypeID = damageTypeID,
    }));
}

void vehicleHUDManager::setDamageTargetOverTimeStateWithHealthManagement(const damageOverTimeInfo& damage)
{
    setDamageTargetOverTimeState(damage.damageOverTimeDelay, damage.damageOverTimeDuration, damage.damageOverTimeAmount,
                                 damage.damageOverTimeRate, damage.damageOverTimeToDeath, damage.damageTypeID);
}

void vehicleHUDManager::stopDamageOverTime()
{
    if (damageOverTimeCoroutine) stopRoutine(damageOverTimeCoroutine);
    // An empty handle makes a further stop do nothing.
    damageOverTimeCoroutine = {};
}

// The settings are taken by value because the routine outlives the call that started it.
Routine vehicleHUDManager::damageOverTime(damageOverTimeInfo damage)
{
    co_await Wait::seconds(damage.damageOverTimeDelay);
    // Each dose names the vehicle as its projectile, so without constant damage the second dose
    // would count as a repeated hit.
    const bool damageConstant = true, searchClosestWeakSpot = false, damageCanBeBlocked = false;
    float lastDose = Time::now();
    const float start = lastDose;
    // The duration is counted from the end of the delay. Damage to death goes on beyond it until
    // the vehicle is destroyed, and so keeps waiting while the vehicle is invincible.
    while (Time::now() < start + damage.damageOverTimeDuration || (damage.damageOverTimeToDeath && !destroyed)) {
        // The first dose comes one interval after the start, and each next interval runs from the
        // frame of the last dose. A duration of 5 with a rate of 1 therefore gives at most four
        // doses, since the fifth would fall after the end.
        if (Time::now() > lastDose + damage.damageOverTimeRate) {
            lastDose = Time::now();
            setDamage(damage.damageOverTimeAmount, transform()->forward(), pointAboveVehicle(), object(), object(),
                      damageConstant, searchClosestWeakSpot, damageCanBeBlocked);
        }
        co_await Wait::nextFrame();
    }
}

// Returns -1 when no spot can be used, which callers must check before indexing. At equal
// distances the earlier spot wins: distances of 2, 1 and 1 give index 1.
int vehicleHUDManager::getClosesWeakSpotIndex(Vec3 collisionPosition)
{
    int closest = -1;
    float bestDistance = std::numeric_limits<float>::infinity();
    const auto& spots = advancedSettings.damageReceiverList;
    for (int i = 0; i < spots.size(); i++) {
        // An incomplete entry is skipped but keeps its place, so the index returned still fits the
        // full list.
        if (!spots[i] || !spots[i]->spotTransform) {
            Log::warning("WARNING: some damage spot is not configured properly in the vehicle {}", vehicleName);
            continue;
        }
        const float distance = (collisionPosition - spots[i]->spotTransform->position()).length();
        if (distance < bestDistance) {
            bestDistance = distance;
            closest = i;
        }
    }
    if (closest >= 0 && advancedSettings.showGizmo) Log::info("{}", spots[closest]->name);
    return closest;
}

// Ignored objects leave before anything hears of the contact. After that the controllers are told,
// and each kind of damage follows with its own switch and speed limit, so one collision can cause
// several of them.
void vehicleHUDManager::onCollisionEnter(const Collision& collision)
{
    const auto other = collision.object();
    if (objectsToIgnoreOnCollisionsActive && objectsToIgnoreCollisions.contains(other)) return;
    if (useMainUpdateRigidbodyStateInsideRigidbodySystem && mainUpdateRigidbodyStateInsideRigidbodySystem &&
        mainUpdateRigidbodyStateInsideRigidbodySystem->checkIfObjectOnList(other))
        return;

    // Told before the contacts are checked, so a collision without contact points still reaches
    // both controllers.
    if (mainVehicleController) mainVehicleController->setCollisionDetected(collision);
    if (vehicleGravitymanager) vehicleGravitymanager->setCollisionDetected(collision);
    if (collision.contacts.empty()) return;

    // Only the first contact is used for the point and normal of everything below.
    currentContact = collision.contacts[0];
    const float collisionSpeed = collision.relativeVelocity.length();
    const Vec3 contactPoint = currentContact.point;
    const Vec3 position = transform()->position();

    if (passengersOnVehicle && launchDriverOnCollision && collisionSpeed > minCollisionVelocityToLaunch) {
        // The offset is set in the vehicle's axes and turned into world space here. On an unturned
        // vehicle, a contact 2 ahead with an offset of 2 up gives (0, 2, 2), which becomes about
        // (0, 0.71, 0.71).
        const Vec3 offset = transform()->right() * launchDirectionOffset.x +
                            transform()->up() * launchDirectionOffset.y +
                            transform()->forward() * launchDirectionOffset.z;
        Vec3 direction = contactPoint + offset - position;
        direction = direction.length() < 0.00001f ? Vec3::zero : direction.normalized();
        // The direction has length 1 until here, so a force of 5 gives a push of length 5. Values
        // of 1 or less leave it as it is.
        if (extraCollisionForce > 1) direction = direction * extraCollisionForce;
        launchCharacterOnVehicleCollision(direction, collisionSpeed);
    }

    const Vec3 awayFromVehicle = (contactPoint - position).normalized();
    if (receiveDamageFromCollision && collisionSpeed > minVelocityToDamageCollision) {
        float damage = useCurrentVelocityAsDamage ? collisionSpeed : defaultDamageCollision;
        // A multiplier of 0 or less is ignored and does not cancel the damage. A speed of 20 with
        // a multiplier of 0.5 gives 10.
        if (collisionDamageMultiplier > 0) damage *= collisionDamageMultiplier;
        if (showDebugLogCollisions) Log::info("Collision Damage To Apply: {}", damage);
        applyDamage::checkHealth({
            .projectile = object(),
            .objectToDamage = object(),
            .damageAmount = damage,
            .direction = awayFromVehicle,
            .position = contactPoint,
            .projectileOwner = object(),
            .searchClosestWeakSpot = true,
        });
    }

    if (damageObjectsOnCollision && mainRigidbody) {
        const float vehicleSpeed = mainRigidbody->velocity().length();
        if (showDebugLogCollisions) {
            Log::info("Collision Relative Velocity: {}", collisionSpeed);
            Log::info("Vehicle Velocity: {}", vehicleSpeed);
        }
        // Both speeds must pass their limits. A car driving at 20 into a parked vehicle has a high
        // relative speed, but the parked one's own speed of 0 keeps it from dealing damage, as
        // long as its limit is not negative.
        if (collisionSpeed > minCollisionVelocityToDamage && vehicleSpeed > minVehicleVelocityToDamage && other) {
            const float damage = collisionSpeed * damageMultiplierOnCollision;
            if (showDebugLogCollisions) Log::info("Collision Damage To Apply: {}", damage);
            applyDamage::checkHealth({
                .projectile = object(),
                .objectToDamage = collision.collider ? collision.collider->object() : other,
                .damageAmount = damage,
                .direction = currentContact.normal,
                .position = contactPoint,
                .projectileOwner = object(),
                .searchClosestWeakSpot = true,
                .ignoreShield = ignoreShieldOnCollision,
                .damageCanBeBlocked = damageCanBeBlocked,
                .damageTypeID = damageTypeID,
            });
            // The events are looked up on `other`, while the damage goes to the hit collider's own
            // object when there is one.
            if (useRemoteEventOnObjectsFound)
                if (const auto events = other->getComponent<remoteEventSystem>())
                    for (const auto& name : remoteEventNameList) events->callRemoteEvent(name);
        }
    }

    // Needs no minimum speed: light contacts pass a push on too, in proportion to the collision
    // speed.
    if (passengersOnVehicle && IKDrivingManager)
        IKDrivingManager->setCollisionForceDirectionToPassengers(awayFromVehicle * collisionSpeed);
}

// `launchDirection` may be longer than 1, as its length carries the extra force. It serves both as
// the push and as the direction of the damage.
void vehicleHUDManager::launchCharacterOnVehicleCollision(Vec3 launchDirection, float collisionVelocity)
{
    if (!IKDrivingManager) return;

    // Each passenger is thrown out in turn, not the same one once per passenger.
    const List<Ref<SceneObject>> passengers = IKDrivingManager->passengerGameObjectList;
    for (const auto passenger : passengers) {
        if (!passenger) continue;
        // A driver who controls the vehicle remotely is not thrown out.
        if (IKDrivingManager->canBeDrivenRemotely && passenger == getCurrentDriver()) continue;

        currentPassenger = passenger;
        manualStartOrStopVehicle(false, passenger);

        // As a trigger the collider no longer bumps into solid ones, the vehicle's among them.
        if (const auto body = passenger->getComponent<Collider>()) body->setTrigger(true);
        if (const auto user = passenger->getComponent<usingDevicesSystem>()) {
            user->removeVehicleFromList();
            user->removeCurrentVehicle(object());
            user->setIconButtonCanBeShownState(false);
        }
        // These two methods are found by name at run time, so renaming them in the receiver means
        // changing the strings here as well.
        if (ignoreRagdollCollider) passenger->callByName("ignoreCollisionWithBodyColliderList", colliderParts);
        passenger->callByName("pushFullCharacter", launchDirection);
        if (applyDamageToDriver)
            applyDamage::checkHealth({
                .projectile = object(),
                .objectToDamage = passenger,
                .damageAmount = useCollisionVelocityAsDamage ? collisionVelocity : collisionDamageAmount,
                .direction = launchDirection,
                .position = passenger->transform()->position(),
                .projectileOwner = object(),
                .searchClosestWeakSpot = true,
                .ignoreShield = ignoreShieldOnLaunch,
            });
    }
}

// Empty references and duplicates are not added. The flag follows whether the list has entries,
// and `onCollisionEnter` reads it before it searches the list.
void vehicleHUDManager::addObjectToIgnoreCollision(Ref<SceneObject> objectToIgnore)
{
    if (objectToIgnore && !objectsToIgnoreCollisions.contains(objectToIgnore))
        objectsToIgnoreCollisions.add(objectToIgnore);
    objectsToIgnoreCollisions.removeIf([](const Ref<SceneObject>& entry) { return !entry; });
    objectsToIgnoreOnCollisionsActive = !objectsToIgnoreCollisions.empty();
}

void vehicleHUDManager::removeObjectToIgnoreCollision(Ref<SceneObject> objectToRemove)
{
    objectsToIgnoreCollisions.remove(objectToRemove);
    // Objects that no longer exist are cleared out too; otherwise they would keep the flag on
    // after the last living entry is gone.
    objectsToIgnoreCollisions.removeIf([](const Ref<SceneObject>& entry) { return !entry; });
    objectsToIgnoreOnCollisionsActive = !objectsToIgnoreCollisions.empty();
}

// True turns the contacts with each part of the vehicle off, false turns them on again.
void vehicleHUDManager::ignoreCollisionWithSolidVehicleColliderList(Ref<Collider> colliderToIgnore, bool state)
{
    for (const auto part : colliderParts) Physics::ignoreCollision(colliderToIgnore, part, state);
}

// The first test makes an empty reference give false even if the list holds an empty entry.
bool vehicleHUDManager::checkIfDetectSurfaceBelongToVehicle(Ref<Collider> surfaceFound) const
{
    return surfaceFound && colliderParts.contains(surfaceFound);
}

// With several matching parts the order of `colliderParts` decides. The result is null when none
// has a receiver.
Ref<Collider> vehicleHUDManager::getVehicleCollider() const
{
    for (const auto part : colliderParts)
        if (part && part->getComponent<vehicleDamageReceiver>()) return part;
    return nullptr;
}

// Scales the velocity once and sets no lasting limit: 0.5 turns a speed of 20 into 10, and 0 stops
// the vehicle.
void vehicleHUDManager::setReducedVehicleSpeed(float multiplier)
{
    if (mainRigidbody) mainRigidbody->setVelocity(mainRigidbody->velocity() * multiplier);
}

void vehicleHUDManager::setNewVehicleGravityForce(float newGravityForce)
{
    if (vehicleGravitymanager) vehicleGravitymanager->setNewGravityForce(newGravityForce);
}

void vehicleHUDManager::setOriginalGravityForce()
{
    if (vehicleGravitymanager) vehicleGravitymanager->setOriginalGravityForce();
}

void vehicleHUDManager::setVehicleInteractionTriggerState(bool state)
{
    if (IKDrivingManager && IKDrivingManager->mainCollider) IKDrivingManager->mainCollider->setEnabled(state);
    // Recorded even when there is no trigger collider to switch, and with the opposite sense of
    // `state`.
    interactionDisabledOnVehicle = !state;
}

}
