/*
 * Rebuilds a vehicle's cached part lists by searching one hierarchy and storing what is found in
 * the manager. setVehicleParts runs the steps in a fixed order, since the part entries are built
 * from the renderer list, and ends by handing the same root to the vehicle controller. The lists
 * hold references taken at that moment, so they go stale when parts are added or removed until the
 * steps run again. Destruction, layer changes and collision rules elsewhere in the class walk
 * these lists instead of searching again.
 */
#include "core/utilities/TVN_Utils.h"
#include "damage/decals/decalManager.h"
#include "grab_gravity/vehicle/vehicleGravityControl.h"
#include "input/actions/inputActionManager.h"
#include "vehicles/controller/vehicleController.h"
#include "vehicles/manager/vehicleDamageReceiver.h"
#include "vehicles/manager/vehicleHUDManager.h"
#include "vehicles/seats/IKDrivingSystem.h"
#include "vehicles/weapons/vehicleWeaponSystem.h"

// The parts lists that a vehicle's template bakes: receivers, colliders, pieces, fire, input and weapons.

namespace Torvane {

namespace {
// The searches below start here, so they cover the same hierarchy. With a seat system that is its
// object; without one, parts outside the manager's own object are not found.
Ref<SceneObject> vehicleRoot(const vehicleHUDManager& hub)
{
    return hub.IKDrivingManager ? hub.IKDrivingManager->object() : hub.object();
}
}

void vehicleHUDManager::setVehicleParts()
{
    getAllDamageReceivers();
    setVehicleDamageReceivers();
    setColliderList();
    getImpactListInfo();
    // Has to come before the next step, which makes one entry per renderer in this list. The other
    // way round, the entries would describe the previous set of renderers.
    setVehicleRendererParts();
    setVehiclePartsInfoList();
    setCustomVehiclePartsListToDestroy();
    setVehicleParticleSystemList();
    setVehicleInput();
    setVehicleWeaponsComponents();
    if (mainVehicleController) {
        mainVehicleController->getVehicleComponents(vehicleRoot(*this));
        if (const auto gravity = mainVehicleController->mainVehicleGravityControl)
            gravity->mainVehicleController = mainVehicleController;
    }
    Log::info("Vehicle list for damage receivers, colliders, renderer,  particles, input and vehicle weapons have "
              "been updated");
}

// An entry's rigidbody and collider are looked up on the renderer's own object and may be null;
// destroyVehicle adds what is missing when the pieces have to fly.
void vehicleHUDManager::setVehiclePartsInfoList()
{
    vehiclePartInfoList.clear();
    for (const auto renderer : vehicleRendererList) {
        if (!renderer) continue;
        auto part = makeShared<vehiclePartInfo>();
        part->vehiclePartGameObject = renderer->object();
        part->mainRenderer = renderer;
        part->mainRigidbody = renderer->getComponent<Rigidbody>();
        part->mainCollider = renderer->getComponent<Collider>();
        vehiclePartInfoList.add(part);
    }
}

// Renderers that share an object with a particle system are left out, so smoke and fire are not
// treated as solid pieces. The ignore list is matched object by object: ignoring a parent does not
// exclude its children.
void vehicleHUDManager::setVehicleRendererParts()
{
    vehicleRendererList.clear();
    for (const auto renderer : vehicleRoot(*this)->getComponentsInChildren<Renderer>())
        if (!vehiclePartsToIgnore.contains(renderer->object()) && !renderer->getComponent<ParticleSystem>())
            vehicleRendererList.add(renderer);
}

// Keeps the entries and refreshes just their two component references, so the choice of objects
// survives a rebuild.
void vehicleHUDManager::setCustomVehiclePartsListToDestroy()
{
    for (const auto& part : customVehiclePartsListToDestroy) {
        if (!part || !part->vehiclePartGameObject) continue;
        part->mainRigidbody = part->vehiclePartGameObject->getComponent<Rigidbody>();
        part->mainCollider = part->vehiclePartGameObject->getComponent<Collider>();
    }
}

void vehicleHUDManager::setVehicleParticleSystemList()
{
    fireParticles.clear();
    if (damageParticles) fireParticles = damageParticles->getComponentsInChildren<ParticleSystem>();
}

void vehicleHUDManager::setVehicleInput()
{
    if (IKDrivingManager && IKDrivingManager->actionManager) IKDrivingManager->actionManager->setInputManager();
}

void vehicleHUDManager::setVehicleWeaponsComponents()
{
    if (weaponsManager) weaponsManager->setVehicleWeaponsComponents();
}

void vehicleHUDManager::getAllDamageReceivers()
{
    auto& spots = advancedSettings.damageReceiverList;
    spots.clear();
    int number = 1;
    for (const auto receiver : vehicleRoot(*this)->getComponentsInChildren<vehicleDamageReceiver>()) {
        auto spot = makeShared<damageReceiverInfo>();
        // Spots are numbered from 1 in search order, so three receivers become Spot 1, Spot 2 and
        // Spot 3.
        spot->name = fmt::format("Spot {}", number++);
        spot->spotTransform = receiver->transform();
        spot->damageMultiplier = receiver->damageMultiplier;
        spot->vehicleDamageReceiverManager = receiver;
        spots.add(spot);
    }
}

void vehicleHUDManager::setVehicleDamageReceivers()
{
    vehicleDamageReceiverList = vehicleRoot(*this)->getComponentsInChildren<vehicleDamageReceiver>();
    for (const auto receiver : vehicleDamageReceiverList) {
        receiver->setVehicle(object(), this);
        receiver->setIgnoreUseHealthAmountOnSpot(ignoreUseHealthAmountOnSpot);
    }
}

// colliderParts and colliderLayerIndexParts run in parallel: index i in both belongs to one
// collider, and setVehicleOriginalListLayer depends on that. Call this while the parts are on
// their own layers, because the layers found here count as the original ones.
void vehicleHUDManager::setColliderList()
{
    colliderParts.clear();
    colliderLayerIndexParts.clear();
    colliderWithoutMeshesParts.clear();
    for (const auto collider : vehicleRoot(*this)->getComponentsInChildren<Collider>()) {
        if (collider->isTrigger()) continue;
        colliderParts.add(collider);
        colliderLayerIndexParts.add(collider->object()->layer());
        if (!collider->getComponent<Renderer>()) colliderWithoutMeshesParts.add(collider);
    }
}

// Takes colliders on the given transforms themselves, not on their children. destroyVehicle leaves
// these enabled when it switches off the other colliders without a mesh.
void vehicleHUDManager::setColliderWithoutMeshesPartsToIgnore(const List<Ref<Transform>>& transforms)
{
    colliderWithoutMeshesPartsToIgnore.clear();
    for (const auto place : transforms)
        if (place)
            for (const auto collider : place->object()->getComponents<Collider>())
                colliderWithoutMeshesPartsToIgnore.add(collider);
}

void vehicleHUDManager::getImpactListInfo()
{
    if (!impactDecalManager)
        impactDecalManager = TVN_Utils::findOrCreateMainManager<decalManager>(mainDecalManagerName);
    impactDecalList.clear();
    if (!impactDecalManager) return;
    for (const auto& impact : impactDecalManager->impactListInfo)
        if (impact) impactDecalList.add(impact->name);
}

void vehicleHUDManager::setVehicleName(std::string newName)
{
    vehicleName = std::move(newName);
    Log::info("Update Vehicle Name");
}

void vehicleHUDManager::updateVehicleDamageReceivers()
{
    setVehicleDamageReceivers();
    Log::info("Update Vehicle Parts");
}

void vehicleHUDManager::debugLaunchCharacterOnVehicleCollision()
{
    if (!debugLaunchCharacterPosition) return;
    // Normalizing drops the distance, so the marker sets just the direction: an offset of (0, 3,
    // 4) gives (0, 0.6, 0.8).
    const Vec3 direction = (debugLaunchCharacterPosition->position() - transform()->position()).normalized();
    launchCharacterOnVehicleCollision(direction, debugLaunchCharacterSpeed);
}

}
