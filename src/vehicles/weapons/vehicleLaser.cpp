#include "vehicles/weapons/vehicleLaser.h"

#include "camera/vehicle/vehicleCameraController.h"
#include "damage/applying/applyDamage.h"
#include "vehicles/manager/vehicleHUDManager.h"

namespace Torvane {

namespace {

/// How far a beam that meets nothing is drawn.
constexpr float beamReach = 1000;
/// The hit effect sits this share of the way back towards the beam's start, clear of the surface.
constexpr float particlesLift = 0.02f;
/// A hit lands this deep behind the surface, so that it finds the body under a thin collider.
constexpr float hitDepth = 0.25f;

}

void vehicleLaser::onStart()
{
    changeLaserState(false);
}

void vehicleLaser::setEffectsActive(bool state)
{
    if (hitSparks) hitSparks->setActive(state);
    if (hitParticles) hitParticles->setActive(state);
}

void vehicleLaser::changeLaserState(bool state)
{
    if (lRenderer) lRenderer->setEnabled(state);
    laserActive = state;
    if (!state) {
        setEffectsActive(false);
        return;
    }
    startRoutine(laserAnimation());
    lastTimeDamageActive = 0;
    currentDriver = vehicleHUD ? vehicleHUD->getCurrentDriver() : nullptr;
}

void vehicleLaser::onUpdate()
{
    if (!laserActive) return;

    mainCameraTransform = vehicleCameraManager ? vehicleCameraManager->getCurrentCameraTransform() : nullptr;
    if (!mainCameraTransform) return;
    const Vec3 cameraForward = mainCameraTransform->forward();
    const Ref<Transform> beam = transform();

    if (Physics::raycast(mainCameraTransform->position(), cameraForward, hit, Math::infinity, layer)) {
        beam->lookAt(hit.point);
        const float now = Time::now();
        if (now > lastTimeDamageActive + laserDamageRate) {
            applyDamage::checkHealth({
                .projectile = object(),
                .objectToDamage = hit.collider->object(),
                .damageAmount = laserDamage,
                .direction = -beam->forward(),
                .position = hit.point - hit.normal * hitDepth,
                .projectileOwner = currentDriver,
                .damageConstant = true,
                .searchClosestWeakSpot = true,
                .ignoreShield = ignoreShield,
                .ignoreDamageInScreen = false,
                .damageCanBeBlocked = damageCanBeBlocked,
                .canActivateReactionSystemTemporally = false,
                .damageReactionID = -1,
                .damageTypeID = damageTypeID,
            });
            lastTimeDamageActive = now;
        }

        laserDistance = hit.distance;
        if (hitSparks && !hitSparks->activeSelf()) hitSparks->setActive(true);
        if (hitParticles && !hitParticles->activeSelf()) hitParticles->setActive(true);
        if (hitParticles) {
            hitParticles->transform()->setPosition(hit.point + (beam->position() - hit.point) * particlesLift);
            hitParticles->transform()->setRotation(Quat::identity);
        }
        if (hitSparks) hitSparks->transform()->setRotation(Quat::lookRotation(hit.normal, beam->up()));
        laserPosition = hit.point;
    } else {
        if ((hitSparks && hitSparks->activeSelf()) || (hitParticles && hitParticles->activeSelf()))
            setEffectsActive(false);
        laserDistance = beamReach;
        beam->setRotation(Quat::lookRotation(cameraForward));
        // The far end is the beam's direction scaled by its reach, not offset from where the beam starts.
        laserPosition = beam->forward() * beamReach;
    }

    if (lRenderer) {
        lRenderer->setPositionCount(2);
        lRenderer->setPosition(0, beam->position());
        lRenderer->setPosition(1, laserPosition);
    }
    animateLaser();
}

}
