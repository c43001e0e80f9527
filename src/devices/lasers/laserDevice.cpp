/*
 * Casts the beam as a ray in each frame, draws it up to what it meets and decides what that hit
 * means. An unlinked emitter turns a hit on the player into a force field on the player's shield
 * and remembers how far away it was. `assignLaser` then shortens the ray to just before that
 * distance, so while linked a clear ray is the normal case and a hit means something came between.
 * Such a hit restores the full ray and tells the connector to let go. Damage is decided afterwards
 * from the same hit, linked or not.
 */
#include "devices/lasers/laserDevice.h"

#include "abilities/playerAbilitiesSystem.h"
#include "abilities/powers/playerShieldSystem.h"
#include "character/playerComponentsManager.h"
#include "damage/applying/applyDamage.h"
#include "devices/lasers/laserConnector.h"

namespace Torvane {

namespace {

/// How far a beam that meets nothing is drawn.
constexpr float beamReach = 1000;

/// Metres short of the connecting point at which a linked beam stops, so that whatever still stands there is not
/// taken for something that stepped into the beam.
constexpr float linkPointMargin = 0.02f;

}

void laserDevice::onStart()
{
    startRoutine(laserAnimation());
    // It is 0 until here, which would leave the ray no length.
    rayDistance = Math::infinity;
}

void laserDevice::onUpdate()
{
    // Without a line renderer the whole frame is skipped, so there is no detection and no damage
    // either.
    if (!laserEnabled || !lRenderer) return;

    const Vec3 origin = transform()->position();
    const Vec3 forward = transform()->forward();
    lRenderer->setPositionCount(2);
    lRenderer->setPosition(0, origin);

    if (Physics::raycast(origin, forward, hit, rayDistance, layer)) {
        hittingSurface = true;
        laserDistance = hit.distance;
        hitPointPosition = hit.point;
        const auto target = hit.collider->object();

        if (target != lastObjectDetected) {
            lastObjectDetected = target;
            if (sendMessageOnContact && contantFunctions.hasListeners()) contantFunctions();
            playerDetected = target->tag() == "Player";
        }

        if (!currentPlayer && playerDetected) {
            currentPlayer = target;
            if (const auto components = target->getComponent<playerComponentsManager>()) {
                currentPlayerAbilitiesSystem = components->getPlayerAbilitiesSystem();
                if (currentPlayerAbilitiesSystem)
                    currentPlayerShieldSystem =
                        currentPlayerAbilitiesSystem->getAbilityByName(shieldAbilityName).as<playerShieldSystem>();
            }
        }

        if (assigned) {
            // Whatever steps into the shortened beam cuts the link.
            endForceField();
            rayDistance = Math::infinity;
            breakLink();
        } else {
            // The flag makes this a single step per force field: the shield is given the emitter
            // once, and after that only the hit point below is refreshed in each frame.
            if (playerDetected && !hit.collider->isTrigger() && !forceFieldEnabled) {
                if (currentPlayerShieldSystem)
                    currentPlayerShieldSystem->setLaser(object(), static_cast<int>(lasertype));
                forceFieldEnabled = true;
            }
            if (forceFieldEnabled) {
                // Kept for `assignLaser`, which has no hit of its own to measure.
                hitDistance = hit.distance;
                if (enablePlayerShield && currentPlayerShieldSystem)
                    currentPlayerShieldSystem->activateLaserForceField(hit.point);
                if (!playerDetected) endForceField();
            }
        }

        damageCurrentSurface = canDamageEverything || (canDamagePlayer && playerDetected) ||
                               (canDamageCharacters && applyDamage::isCharacter(target)) ||
                               (canDamageVehicles && applyDamage::isVehicle(target));
        if (damageCurrentSurface) damageSurface();

        lRenderer->setPosition(1, hit.point);
    } else {
        hittingSurface = false;
        playerDetected = false;
        // A linked beam keeps the end it was last drawn to, as its shortened ray is meant to miss.
        if (!assigned) {
            if (forceFieldEnabled) endForceField();
            rayDistance = Math::infinity;
            laserDistance = beamReach;
            lRenderer->setPosition(1, origin + forward * beamReach);
        }
    }
    animateLaser();
}

// Needs a `hit` from a successful cast in this frame. A one-hit kill replaces the ordinary damage,
// and the direction given to both points back along the beam.
void laserDevice::damageSurface()
{
    const auto target = hit.collider->object();
    const Vec3 direction = -transform()->forward();
    if (canKillWithOneHit) {
        applyDamage::killCharacter(object(), target, direction, hit.point, object(), false);
        return;
    }
    applyDamage::checkHealth({
        .projectile = object(),
        .objectToDamage = target,
        .damageAmount = damageAmount,
        .direction = direction,
        .position = hit.point,
        .projectileOwner = object(),
        .damageConstant = true,
        .searchClosestWeakSpot = true,
        .ignoreShield = ignoreShield,
        .ignoreDamageInScreen = false,
        .damageCanBeBlocked = damageCanBeBlocked,
        .canActivateReactionSystemTemporally = false,
        .damageReactionID = -1,
        .damageTypeID = damageTypeID,
    });
}

void laserDevice::endForceField()
{
    forceFieldEnabled = false;
    if (enablePlayerShield && currentPlayerShieldSystem) currentPlayerShieldSystem->deactivateLaserForceField();
}

void laserDevice::breakLink()
{
    // The member hides the class of the same name, hence the namespace on the type below.
    if (!laserConnector) return;
    if (const auto connector = laserConnector->getComponent<Torvane::laserConnector>())
        connector->disableRefractionState();
}

void laserDevice::assignLaser()
{
    assigned = true;
    // With the shield met at 6 m the ray becomes 5.98 m long; a hit at 0.01 m gives 0, not a
    // negative length.
    rayDistance = std::max(hitDistance - linkPointMargin, 0.0f);
    if (enablePlayerShield && currentPlayerShieldSystem) currentPlayerShieldSystem->deactivateLaserForceField();
}

void laserDevice::onDisable()
{
    if (!assigned) return;
    forceFieldEnabled = false;
    if (!currentPlayer) return;
    if (enablePlayerShield && currentPlayerShieldSystem) currentPlayerShieldSystem->deactivateLaserForceField();
    rayDistance = Math::infinity;
    breakLink();
}

void laserDevice::disableLaser()
{
    laserEnabled = false;
    if (lRenderer) lRenderer->setEnabled(false);
}

}
