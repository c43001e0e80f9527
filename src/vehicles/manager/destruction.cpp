/*
 * Turns a vehicle into a wreck and later removes it. destroyVehicle does the one-time work of
 * stopping the body, throwing the pieces and disabling the seats; updateWreck then runs from
 * onUpdate until vehicleDisabled is set, waiting, fading and removing. The two stages are linked
 * by rendererParts, which holds the materials to fade. Self-destruction is a countdown routine
 * that can be cancelled and otherwise ends in destroyVehicle.
 */
#include "camera/vehicle/vehicleCameraController.h"
#include "core/audio/AudioPlayer.h"
#include "devices/interaction/usingDevicesSystem.h"
#include "ui/map/mapObjectInformation.h"
#include "vehicles/manager/vehicleHUDManager.h"
#include "vehicles/seats/IKDrivingSystem.h"
#include "weapons/projectiles/aids/audioClipBip.h"

namespace Torvane {

namespace {
constexpr float explosionUpwardsModifier = 3;
constexpr float fadeSeconds = 5;
}

void vehicleHUDManager::destroyVehicle(Vec3 damagePosition)
{
    callEventOnDestroyed();
    if (useDestroyedParticles && destroyedParticles)
        instantiate(destroyedParticles, transform()->position(), transform()->rotation(), transform());
    AudioPlayer::PlayOneShot(destroyedAudioElement, object());
    if (placeToShoot) placeToShoot->object()->setActive(false);
    if (mainRigidbody) {
        // Speed is cleared before the body turns kinematic, so the main body stays where it was
        // destroyed while the pieces fly off.
        mainRigidbody->setVelocity(Vec3::zero);
        mainRigidbody->setKinematic(true);
    }

    // Gathered before the pieces are prepared, since prepareWreckCollider makes the wreck ignore
    // these colliders. Without that, pieces starting around the seats would collide with the
    // people in them.
    List<Ref<Collider>> passengerColliders;
    if (IKDrivingManager)
        for (const auto passenger : IKDrivingManager->passengerGameObjectList)
            if (passenger) passengerColliders.addAll(passenger->getComponentsInChildren<Collider>());

    for (const auto collider : colliderWithoutMeshesParts)
        if (collider && !colliderWithoutMeshesPartsToIgnore.contains(collider)) collider->setEnabled(false);

    // Both settings are needed: a wreck that is to stay in the scene keeps its materials, even
    // with fading switched on.
    const bool fading = fadeVehiclePiecesOnDestroyed && removePiecesWhenDestroyed;
    if (fadeVehiclePiecesOnDestroyed && !destroyedMeshShader) destroyedMeshShader = Shader::find(defaultShaderName);

    for (const auto& part : vehiclePartInfoList) {
        // Parts that are hidden at this moment are skipped, so they get no force, collider or
        // layer change.
        if (!part || !part->mainRenderer || !part->mainRenderer->enabled()) continue;
        if (fading) {
            for (const auto material : part->mainRenderer->materials()) material->setShader(destroyedMeshShader);
            rendererParts.addAll(part->mainRenderer->materials());
        }
        const auto piece = part->mainRenderer->object();
        piece->setLayer(Layers::ignoreRaycast);
        // With this setting off, a piece still gets the new layer and the fading shader but stays
        // in place without a wreck collider.
        if (!setCollidersOnAllVehicleMeshParts) continue;
        // When custom parts are used, the explosion force goes to those parts in the loop below,
        // and the mesh pieces just get their colliders.
        if (!useCustomVehiclePartsToDestroy) {
            if (!part->mainRigidbody) part->mainRigidbody = piece->getOrAddComponent<Rigidbody>();
            part->mainRigidbody->setKinematic(false);
            part->mainRigidbody->addExplosionForce(vehicleExplosionForce, damagePosition, vehicleExplosionRadius,
                                                   explosionUpwardsModifier, vehicleExplosionForceMode);
        }
        prepareWreckCollider(*part, passengerColliders);
    }

    if (useCustomVehiclePartsToDestroy) {
        if (useEventOnCustomVehicleParts) eventOnCustomVehicleParts();
        for (const auto& part : customVehiclePartsListToDestroy) {
            if (!part || !part->vehiclePartGameObject) continue;
            if (!part->mainRigidbody) part->mainRigidbody = part->vehiclePartGameObject->getOrAddComponent<Rigidbody>();
            part->mainRigidbody->setKinematic(false);
            part->mainRigidbody->addExplosionForce(customVehiclePartsExplosionForce, damagePosition,
                                                   customVehiclePartsExplosionRadius, explosionUpwardsModifier,
                                                   customVehiclePartsExplosionForceMode);
            if (part->addCollider) prepareWreckCollider(*part, passengerColliders);
        }
    }

    if (IKDrivingManager) IKDrivingManager->disableVehicle();
    if (mapInformationManager) mapInformationManager->removeMapObject();
}

// Finds a collider in three steps: the one already stored, then one on the piece's object, then a
// new box. A reused collider loses its physics material. The result joins colliderWithMeshesParts,
// so later layer and collision changes reach the wreck too.
void vehicleHUDManager::prepareWreckCollider(vehiclePartInfo& part, const List<Ref<Collider>>& passengerColliders)
{
    const auto holder = part.mainRenderer ? part.mainRenderer->object() : part.vehiclePartGameObject;
    if (!holder) return;
    if (!part.mainCollider) part.mainCollider = holder->getComponent<Collider>();
    if (!part.mainCollider)
        part.mainCollider = holder->addComponent<BoxCollider>();
    else
        part.mainCollider->setMaterial(nullptr);
    colliderWithMeshesParts.add(part.mainCollider);
    for (const auto collider : passengerColliders) Physics::ignoreCollision(part.mainCollider, collider, true);
}

void vehicleHUDManager::updateWreck()
{
    if (!removePiecesWhenDestroyed) {
        vehicleDisabled = true;
        return;
    }
    if (timeToFadePieces > 0) timeToFadePieces -= Time::delta();
    if (timeToFadePieces > 0) return;
    if (fadeVehiclePiecesOnDestroyed && !fadeWreckPieces()) return;

    if (IKDrivingManager) IKDrivingManager->destroyVehicle();
    vehicleDisabled = true;
}

/// Tells whether nothing is left to see.
bool vehicleHUDManager::fadeWreckPieces()
{
    // Starts as true, so a wreck with no materials collected counts as faded and is removed
    // without delay.
    bool gone = true;
    for (const auto material : rendererParts) {
        if (!material) continue;
        currentMaterial = material;
        // Alpha falls by frame time over fadeSeconds: a frame of 0.02 seconds takes 0.004, so an
        // opaque piece is gone after about 5 seconds.
        material->setColor(material->color().withAlpha(material->color().a - Time::delta() / fadeSeconds));
        gone = gone && material->color().a <= 0;
    }
    return gone;
}

// Skips the event, explosion and wreck. The manager's own object goes last, after the references
// it holds have been used.
void vehicleHUDManager::destroyVehicleAtOnce()
{
    if (IKDrivingManager) destroy(IKDrivingManager->object());
    if (vehicleCameraManager) destroy(vehicleCameraManager->object());
    destroy(object());
}

// Fire burns at or below a share of full health: a maximum of 200 and 30 percent give a threshold
// of 60. There, damage of 10 enlarges the particles by 0.5 and a repair of 10 shrinks them by as
// much. Above the threshold looping is turned off, so the fire burns out instead of vanishing.
void vehicleHUDManager::changeDamageParticlesValue(bool damaging, float amount)
{
    constexpr float sizePerDamage = 0.05f;

    if (!damageParticles) return;
    if (healthAmount <= 0) {
        for (const auto fire : fireParticles)
            if (fire && fire->object()->activeSelf()) fire->object()->setActive(false);
        return;
    }
    const float threshold = maxHealthAmount * healthPercentageDamageParticles / 100;
    for (const auto fire : fireParticles) {
        if (!fire) continue;
        if (healthAmount <= threshold) {
            if (!fire->object()->activeSelf()) {
                fire->object()->setActive(true);
                fire->loop = true;
            }
            if (!fire->isPlaying()) fire->play();
            fire->startSize += (damaging ? amount : -amount) * sizePerDamage;
        } else if (fire->isPlaying())
            fire->loop = false;
    }
}

void vehicleHUDManager::inputSelfDestruct()
{
    if (isBeingDriven && canUseSelfDestruct) activateSelfDestruction();
}

// Works as a switch: a second call during the countdown stops it and resets the sound.
void vehicleHUDManager::activateSelfDestruction()
{
    if (selfDestructionActivated && selfDestructionCoroutine) {
        stopRoutine(selfDestructionCoroutine);
        selfDestructionCoroutine = {};
        selfDestructionActivated = false;
        if (selfDestructAudioClipBipManager) selfDestructAudioClipBipManager->resetBip();
        return;
    }
    selfDestructionCoroutine = startRoutine(selfDestructVehicle());
}

void vehicleHUDManager::activateSelfDestructionOnVehicleExternally(float currentDelay)
{
    canUseSelfDestruct = false;
    selfDestructDelay = currentDelay;
    avoidActivateSelfDestructBipActive = true;
    getOffPassengersOnSelfDestruct = false;
    // Checked because calling activateSelfDestruction during a countdown would cancel it. A
    // countdown already waiting keeps the delay it started with.
    if (!selfDestructionActivated) activateSelfDestruction();
}

Routine vehicleHUDManager::selfDestructVehicle()
{
    selfDestructionActivated = true;
    if (selfDestructDelay > 0 && !avoidActivateSelfDestructBipActive) {
        if (!selfDestructAudioClipBipManager) selfDestructAudioClipBipManager = getComponentInChildren<audioClipBip>();
        if (selfDestructAudioClipBipManager) selfDestructAudioClipBipManager->increasePlayTime(selfDestructDelay);
    }

    if (ejectPassengerOnSelfDestruct)
        ejectFromVehicle();
    else if (getOffPassengersOnSelfDestruct && IKDrivingManager) {
        // Walks a copy, so the loop is not disturbed if useDevice takes a passenger out of the
        // seat system's list.
        const List<Ref<SceneObject>> passengers = IKDrivingManager->passengerGameObjectList;
        for (const auto passenger : passengers)
            if (const auto user = passenger ? passenger->getComponent<usingDevicesSystem>() : nullptr)
                user->useDevice();
    }

    co_await Wait::seconds(std::max(0.0f, selfDestructDelay));
    // The handle is dropped once the wait is over, so activateSelfDestruction does not try to stop
    // a routine that is already finishing. A negative delay was raised to zero above.
    selfDestructionCoroutine = {};
    destroyVehicle();
}

void vehicleHUDManager::callEventOnDestroyed()
{
    if (useEventsOnStateChanged && eventOnDestroyed.hasListeners()) eventOnDestroyed();
}

}
