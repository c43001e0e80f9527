/*
 * Turns a start, a collision or an outside call into one noise, which can reach the AI as a signal
 * and show as a growing ring. A collision first leaves its extra radius and speed in fields, which
 * activateNoise then adds and clears. The surface that was hit is looked up on the way, but the
 * answer is only recorded.
 */
#include "character/footsteps/noiseSystem.h"

#include "character/footsteps/noiseMeshSystem.h"
#include "core/utilities/TVN_Utils.h"
#include "damage/applying/applyDamage.h"
#include "damage/decals/decalManager.h"
#include "damage/decals/decalTypeInformation.h"
#include "damage/health/characterDamageReceiver.h"
#include "damage/health/health.h"
#include "vehicles/manager/vehicleDamageReceiver.h"
#include "vehicles/manager/vehicleHUDManager.h"

namespace Torvane {

namespace {

constexpr float ringHeight = 0.3f;

}

void noiseSystem::onStart()
{
    if (activateNoiseAtStart) activateNoise();
}

void noiseSystem::onCollisionEnter(const Collision& collision)
{
    if (!useNoise || !usedOnRigidbody) return;

    impactObject = collision.object();
    // With a multiplier of 0.5 and a cap of 2, an impact at speed 6 gives 3, is cut to 2, and adds
    // 2 to the radius and 4 to the ring's speed.
    if (useRigidbodyCollisionSpeed) {
        const float impact = Math::abs(collision.relativeVelocity.length() * collisionNoiseMultiplier);
        collisionSpeed = Math::min(maxCollisionSpeedValue, impact);
        extraNoiseRadiusValue = collisionSpeed;
        extraNoiseExpandSpeedValue = 2 * collisionSpeed;
    }
    activateNoise();
}

void noiseSystem::activateNoise()
{
    if (!useNoise) return;
    if (impactObject) impactSurfaceUsesNoise = checkImpactSurface();

    const Vec3 position = transform()->position();
    // Taking the extras also zeroes them, so a later noise made on request is not enlarged by an
    // old impact.
    const float radius = noiseRadius + std::exchange(extraNoiseRadiusValue, 0);
    const float expandSpeed = noiseExpandSpeed + std::exchange(extraNoiseExpandSpeedValue, 0);

    if (useNoiseDetection) {
        applyDamage::sendNoiseSignal(radius, position, noiseDetectionLayer, noiseDecibels, forceNoiseDetection,
                                     showNoiseDetectionGizmo, noiseID);
    }
    // The flag is tested first because locate may make a manager: objects without a ring never
    // cause one.
    if (useNoiseMesh && noiseMeshSystem::locate(noiseMeshManager, noiseMeshManagerFound, mainNoiseMeshManagerName))
        noiseMeshManager->addNoiseMesh(radius, position + Vec3::up * ringHeight, expandSpeed);

    if (enableOnlyUsedByPlayer) useNoise = false;
}

// Needs impactObject to be set. One noisy source is enough, and a body or vehicle part is judged
// by the owner it points to.
bool noiseSystem::checkImpactSurface()
{
    if (!impactDecalManager)
        impactDecalManager = TVN_Utils::findOrCreateMainManager<decalManager>(mainDecalManagerName);
    if (!impactDecalManager) return false;

    const auto surface = impactObject->getComponent<decalTypeInformation>();
    const auto bodyPart = impactObject->getComponent<characterDamageReceiver>();
    const auto vehiclePart = impactObject->getComponent<vehicleDamageReceiver>();
    const auto isNoisy = [&](const auto& owner) {
        return owner && impactDecalManager->surfaceUseNoise(owner->impactDecalIndex);
    };

    return (surface && impactDecalManager->surfaceUseNoise(surface->getDecalImpactIndex())) ||
           isNoisy(impactObject->getComponent<health>()) || (bodyPart && isNoisy(bodyPart->healthManager)) ||
           isNoisy(impactObject->getComponent<vehicleHUDManager>()) ||
           (vehiclePart && isNoisy(vehiclePart->hudManager));
}

}
