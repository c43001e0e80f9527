/*
 * Declares the central state and interface of a vehicle: three pools (health, boost, fuel), the
 * people in it, the HUD it writes to and its destruction. Damage and pickups come in through the
 * healthManagement overrides, which are mostly thin adapters over the class's own pool and damage
 * methods, and body parts call those methods directly. The destroyed flag decides how the vehicle
 * answers other systems as a target. Each pool has a current amount, a maximum and an auxiliary
 * total that also counts pickups on their way, and the three must be kept consistent by whoever
 * writes them. Lasting effects run as routines whose handles are stored at the end of the class.
 */
#pragma once
#include "core/audio/AudioElement.h"
#include "core/audio/audioSourceInfo.h"
#include "damage/health/healthManagement.h"
#include "vehicles/hud/playerHUDManager.h"

namespace Torvane {

// These types are used here through references alone, so declaring them keeps their headers out of
// each file that includes this one.
class vehicleCameraController;
class vehicleGravityControl;
class vehicleController;
class vehicleWeaponSystem;
class vehicleDamageReceiver;
class IKDrivingSystem;
class playerCamera;
class damageInScreen;
class mapObjectInformation;
class useInventoryObject;
class updateRigidbodyStateInsideRigidbodySystem;
class vehicleAINavMesh;
class audioClipBip;
class decalManager;

/// The hub of a vehicle: the one component that every other system talks to. It holds health, boost (shown as
/// "Energy") and fuel, takes damage and wrecks the vehicle, seats and ejects passengers through the seats, shows
/// the pools on the driver's HUD and passes the driver's input on to the driving model.
class vehicleHUDManager : public healthManagement {
public:
    /// One weak spot of the vehicle.
    struct damageReceiverInfo {
        std::string name;
        Ref<Transform> spotTransform;
        // The receiver multiplies by its own copy at run time, so a change made here alone does
        // not alter the damage until it is copied over again.
        float damageMultiplier = 0;  ///< Copied into the spot's receiver at design time.
        bool killedWithOneShoot = false;
        bool needMinValueToBeKilled = false;
        float minValueToBeKilled = 0;
        bool sendFunctionWhenDamage = false;
        bool sendFunctionWhenDie = false;
        Event<> damageFunction;
        bool useHealthAmountOnSpot = false;
        float healhtAmountOnSpot = 0;
        bool killCharacterOnEmtpyHealthAmountOnSpot = false;
        Event<> eventOnEmtpyHealthAmountOnSpot;
        bool healthAmountOnSpotEmtpy = false;
        // The receiver on this spot's collider. It holds a reference back to the hub, so a hit
        // travels from the receiver to the hub and not through this entry.
        Ref<vehicleDamageReceiver> vehicleDamageReceiverManager;
    };

    struct advancedSettingsClass {
        List<Shared<damageReceiverInfo>> damageReceiverList;
        bool showGizmo = false;
        Color gizmoLabelColor;
        float alphaColor = 0;
        float gizmoRadius = 0;
    };

    /// One piece that flies off the wreck.
    struct vehiclePartInfo {
        Ref<SceneObject> vehiclePartGameObject;
        Ref<Renderer> mainRenderer;
        Ref<Rigidbody> mainRigidbody;
        Ref<Collider> mainCollider;
        bool addCollider = false;  ///< Custom parts only.
    };

    // Identity and pools
    std::string vehicleName;
    // Live value as well as start value: it changes during play, so the starting amount cannot be
    // read back from it later. The same holds for boostAmount and fuelAmount.
    float healthAmount = 0;  ///< Health points at the start; also the maximum when `maxHealthAmount` is 0.
    float maxHealthAmount = 100;  ///< 0 takes the health at the start.
    float boostAmount = 0;  ///< Boost points at the start; also the maximum when `maxBoostAmount` is 0.
    float maxBoostAmount = 0;  ///< 0 takes the boost at the start.
    // When false, hasFuel reports true whatever fuelAmount says, so an empty tank does not count
    // against a vehicle that needs no fuel.
    bool vehicleUseFuel = false;
    float fuelAmount = 0;  ///< Fuel points at the start; also the maximum when `maxFuelAmount` is 0.
    float maxFuelAmount = 100;  ///< 0 takes the fuel at the start.
    bool startWithGasTankEmpty = false;
    // Once true, the vehicle reports itself as dead to the damage system, and
    // isVehicleWithHealthManagement turns false although the object may still exist as a wreck.
    bool destroyed = false;

    // Regeneration: continuous (per second) or by steps, each after its delay in seconds
    bool regenerateHealth = false;
    // Chooses between the two kinds of regeneration. With true, a regenerateHealthSpeed of 5 gives
    // back 5 points for each second; with false, health returns in steps.
    bool constantHealthRegenerate = false;
    float regenerateHealthSpeed = 0;
    float regenerateHealthTime = 0;
    float regenerateHealthAmount = 0;
    bool regenerateBoost = false;
    bool constantBoostRegenerate = false;
    float regenerateBoostSpeed = 0;  ///< Boost points a second regained while the regeneration is constant.
    float regenerateBoostTime = 0;  ///< Seconds of game time after the last use before the boost regenerates.
    float regenerateBoostAmount = 0;
    bool vehicleUseBoost = true;  ///< The boost bar is shown.
    bool infiniteBoost = false;
    // With a rate of 5, a boost of 100 lasts 20 seconds of boosting while moving, if nothing is
    // regained meanwhile.
    float boostUseRate = 0;  ///< Per second while boosting and moving.
    bool infiniteFuel = false;
    // With a rate of 2, a tank of 100 lasts 50 seconds of movement. Time spent standing still does
    // not count.
    float fuelUseRate = 0;  ///< Per second while moving.
    bool regenerateFuel = false;
    bool constantFuelRegenerate = false;
    float regenerateFuelSpeed = 0;
    float regenerateFuelTime = 0;
    float regenerateFuelAmount = 0;
    Ref<SceneObject> gasTankGameObject;  ///< Where the tank is filled.
    bool invincible = false;
    bool canSetTurnOnState = false;
    bool autoTurnOnWhenGetOn = false;
    bool useHornEvent = false;
    Event<> hornEvent;
    bool showVehicleHUD = true;
    bool showVehicleSpeed = true;
    float vehicleRadius = 0;  ///< Added by AI characters that walk to the vehicle.
    List<Shared<audioSourceInfo>> audioSourceList;
    Ref<Transform> placeToShoot;

    // Run-time pool values
    float lastDamageTime = 0;
    // Kept apart from healthAmount so that several pickups in flight do not promise more than the
    // vehicle can hold. Code that changes healthAmount directly has to keep this total in step, or
    // getHealthAmountToLimit gives a wrong answer.
    float auxHealthAmount = 0;  ///< Health plus what pickups on their way have promised.
    float lastBoostTime = 0;
    // The boost pool's counterpart of auxHealthAmount, under a different name: the aux energy
    // methods read and write this field.
    float auxPowerAmount = 0;
    float lastFuelTime = 0;
    float auxFuelAmount = 0;
    // Separate from vehicleUseFuel, so use can be paused without changing what kind of vehicle
    // this is. hasFuel does not look at this flag.
    bool pauseVehicleUseFuel = false;
    bool mainRigidbodyLocated = false;
    bool mainVehicleControllerFound = false;
    bool mainVehicleGravityControlFound = false;

    // The driver's HUD, bound by `getHUDBars`
    Ref<Slider> vehicleHealth;
    Ref<Slider> vehicleBoost;
    Ref<Slider> vehicleAmmo;
    Ref<Slider> vehicleFuel;
    Ref<Text> ammoAmountText;
    Ref<Text> weaponNameText;
    Ref<Text> currentSpeed;
    // Held by value, and a nested type cannot be forward declared, which is why the full
    // playerHUDManager header is included above.
    playerHUDManager::vehicleHUDElements currentHUDElements;
    Ref<playerHUDManager> currentVehicleHUDInfo;

    // Neighbours
    Ref<IKDrivingSystem> IKDrivingManager;
    Ref<vehicleWeaponSystem> weaponsManager;
    Ref<Rigidbody> mainRigidbody;
    Ref<damageInScreen> damageInScreenManager;
    Ref<mapObjectInformation> mapInformationManager;
    Ref<vehicleCameraController> vehicleCameraManager;
    Ref<useInventoryObject> gasTankManager;
    Ref<vehicleGravityControl> vehicleGravitymanager;
    Ref<vehicleController> mainVehicleController;
    Ref<vehicleAINavMesh> mainVehicleAINavMesh;

    std::string healthStatName = "Health";
    std::string energyStatName = "Energy";
    std::string fuelStatName = "Fuel";
    Event<float> eventToSendCurrentFuelAmount;
    Event<float> eventToSendCurrentHealthAmount;
    Event<float> eventToSendCurrentBoostAmount;

    // Damage, weak spots and collisions
    advancedSettingsClass advancedSettings;
    bool useWeakSpots = false;
    bool damageObjectsOnCollision = true;
    // At a multiplier of 0.5, a collision at speed 30 deals 15 points to the object that is hit.
    float damageMultiplierOnCollision = 1;  ///< Damage to what is hit, per unit of collision speed.
    float minVehicleVelocityToDamage = 20;
    float minCollisionVelocityToDamage = 20;
    bool ignoreShieldOnCollision = true;
    int damageTypeID = -1;
    bool damageCanBeBlocked = false;
    bool useRemoteEventOnObjectsFound = false;
    List<std::string> remoteEventNameList;
    bool launchDriverOnCollision = false;
    float minCollisionVelocityToLaunch = 0;
    // Because the offset is in the vehicle's axes, it turns with the vehicle and has to be
    // converted before it is combined with a world-space direction.
    Vec3 launchDirectionOffset;  ///< In the vehicle's axes.
    float extraCollisionForce = 1.2f;
    bool ignoreRagdollCollider = false;
    bool applyDamageToDriver = false;
    bool useCollisionVelocityAsDamage = false;
    float collisionDamageAmount = 0;
    float collisionDamageMultiplier = 0;  ///< Multiplier of a collision's damage; 0 or less leaves it as it is.
    bool ignoreShieldOnLaunch = true;
    bool receiveDamageFromCollision = false;
    float minVelocityToDamageCollision =
        0;  ///< m/s of the collision's relative speed above which a collision damages the vehicle.
    bool useCurrentVelocityAsDamage = false;
    float defaultDamageCollision = 0;
    bool projectilesListContainsElements = false;
    List<Ref<SceneObject>> projectilesReceived;
    std::string mainDecalManagerName = "Decal Manager";
    Ref<decalManager> impactDecalManager;
    List<std::string> impactDecalList;
    // Body parts hand out this value through their own getter, where -1 is reserved for a part
    // without a hub.
    int impactDecalIndex = 0;
    std::string impactDecalName;
    bool useImpactSurface = false;
    // -1 is not a valid list index, so it has to be ruled out before the value is used to look up
    // a weak spot.
    int lastWeakSpotIndex = -1;
    ContactPoint currentContact;
    bool showDebugLogCollisions = false;
    bool objectsToIgnoreOnCollisionsActive = false;
    List<Ref<SceneObject>> objectsToIgnoreCollisions;
    bool useMainUpdateRigidbodyStateInsideRigidbodySystem = false;
    Ref<updateRigidbodyStateInsideRigidbodySystem> mainUpdateRigidbodyStateInsideRigidbodySystem;
    List<Ref<Collider>> colliderParts;
    List<Ref<vehicleDamageReceiver>> vehicleDamageReceiverList;
    float healthAmountToTakeOnEditor = 0;
    Ref<Transform> debugLaunchCharacterPosition;  ///< Design time: where a test throw aims.
    float debugLaunchCharacterSpeed = 0;

    // Passengers
    LayerMask layer;  ///< Ground and obstacles, for the places to get off.
    LayerMask layerForPassengers;
    bool usedByAI = false;
    Ref<Transform> passengersParent;
    bool isBeingDriven = false;
    bool passengersOnVehicle = false;
    bool canEjectFromVehicle = false;
    bool useHornToCallFriends = false;
    bool callOnlyFoundFriends = false;
    float radiusToCallFriends = 0;
    bool canUnlockCursor = false;
    bool cursorUnlocked = false;
    bool useEventsOnStateChanged = false;
    Event<> eventOnGetOn;
    Event<> eventOnGetOff;
    bool useJumpPlatformEvents = true;
    Event<Vec3> jumpPlatformEvent;
    Event<Vec3> jumpPlatformParableEvent;
    Event<float> setNewJumpPowerEvent;
    Event<> setOriginalJumpPowerEvent;
    Event<> passengerGettingOnOffEvent;
    Event<> changeVehicleStateEvent;
    bool useEventsToCheckIfVehicleUsedByAIOnPassengerEnterExit = false;
    Event<> eventToCheckIfVehicleUsedByAIOnPassengerEnter;
    Event<> eventToCheckIfVehicleUsedByAIOnPassengerExit;
    bool useEventToSendPassenger = false;
    Event<Ref<SceneObject>> eventToSendPassengerOnGetOn;
    Event<Ref<SceneObject>> eventToSentPassengerOnGetOff;
    // Entries stay after a passenger has left, so being in this list does not mean that a
    // character is in the vehicle now.
    List<Ref<SceneObject>> previousPassengerGameObjectList;  ///< Everyone ever ejected.
    Ref<SceneObject> currentPassenger;  ///< Set by the device user of the character that uses the vehicle.
    bool ignoreSettingPassengerStateActive = false;
    bool vehicleSetAsChildOfParent = false;
    bool interactionDisabledOnVehicle = false;
    bool stealingVehicleActive = false;
    List<int> colliderLayerIndexParts;

    // Destruction and the wreck
    Ref<AudioClip> destroyedSound;
    AudioElement destroyedAudioElement;
    Ref<AudioSource> destroyedSource;
    bool useDamageParticles = true;
    Ref<SceneObject> damageParticles;
    bool useDestroyedParticles = true;
    Ref<SceneObject> destroyedParticles;
    // A percentage, not a number of points: at 30 with a maximum health of 200, the particles show
    // below 60 points.
    float healthPercentageDamageParticles =
        0;  ///< Percent (0-100) of the maximum health below which the damage particles show.
    bool removePiecesWhenDestroyed = true;
    bool fadeVehiclePiecesOnDestroyed = true;
    // The countdown uses up the configured value, so after the blast this holds the time left and
    // not the original setting. Copy it beforehand if the full duration is needed again.
    float timeToFadePieces = 3;  ///< Seconds before the fade (or the removal); counted down in place.
    Ref<Shader> destroyedMeshShader;
    std::string defaultShaderName = "Legacy Shaders/Transparent/Diffuse";
    bool canUseSelfDestruct = false;
    bool canStopSelfDestruction = false;  ///< Kept for designers; a second press always cancels.
    // The default of 0 leaves no waiting time between the order and the blast.
    float selfDestructDelay = 0;  ///< Seconds of game time from the self-destruct order to the blast.
    bool ejectPassengerOnSelfDestruct = false;
    float ejectPassengerFoce = 0;
    bool getOffPassengersOnSelfDestruct = false;
    Event<> eventOnDestroyed;
    float vehicleExplosionForce = 500;  ///< Push on each wreck piece at the blast, in `vehicleExplosionForceMode` (an
                                        ///< impulse, N·s, by default), fading to 0 at the radius.
    float vehicleExplosionRadius =
        50;  ///< Metres from the blast at which the push on the wreck's pieces fades to nothing.
    ForceMode vehicleExplosionForceMode = ForceMode::impulse;
    bool useCustomVehiclePartsToDestroy = false;
    List<Shared<vehiclePartInfo>> customVehiclePartsListToDestroy;
    bool useEventOnCustomVehicleParts = false;
    Event<> eventOnCustomVehicleParts;
    float customVehiclePartsExplosionForce = 500;
    float customVehiclePartsExplosionRadius = 50;
    ForceMode customVehiclePartsExplosionForceMode = ForceMode::impulse;
    List<Ref<Material>> rendererParts;
    List<Ref<ParticleSystem>> fireParticles;
    List<Ref<Collider>> colliderWithoutMeshesParts;
    List<Ref<Collider>> colliderWithoutMeshesPartsToIgnore;
    List<Ref<Collider>> colliderWithMeshesParts;
    List<Ref<SceneObject>> vehiclePartsToIgnore;
    List<Ref<Renderer>> vehicleRendererList;
    List<Shared<vehiclePartInfo>> vehiclePartInfoList;
    bool vehicleDisabled = false;
    bool selfDestructionActivated = false;
    Ref<audioClipBip> selfDestructAudioClipBipManager;
    bool avoidActivateSelfDestructBipActive = false;
    Ref<Material> currentMaterial;
    bool setCollidersOnAllVehicleMeshParts = true;

    // Pools
    void getHealth(float amount);
    void getEnergy(float amount);
    void getFuel(float amount);
    void removeEnergy(float amount);
    void removeFuel(float amount);
    bool useBoost(bool moving);
    bool useFuel();
    // An amount of 0 gives false on a vehicle that uses fuel and true on one that does not.
    // Neither infiniteFuel nor pauseVehicleUseFuel is consulted, so callers that care about those
    // have to test them as well.
    bool hasFuel() const { return fuelAmount > 0 || !vehicleUseFuel; }
    // Uses >= because the plain setters do not cap the value: a health of 120 with a maximum of
    // 100 still counts as full.
    bool checkIfMaxHealth() const { return healthAmount >= maxHealthAmount; }
    // With both boost fields at their default of 0 this returns true, so a vehicle without boost
    // reads as full and not as empty.
    bool checkIfMaxEnergy() const { return boostAmount >= maxBoostAmount; }
    bool checkIfMaxFuel() const { return fuelAmount >= maxFuelAmount; }
    float getCurrentHealthAmount() const override { return healthAmount; }
    float getMaxHealthAmount() const { return maxHealthAmount; }
    float getAuxHealthAmount() const { return auxHealthAmount; }
    float getCurrentEnergyAmount() const { return boostAmount; }
    float getMaxEnergyAmount() const { return maxBoostAmount; }
    float getAuxEnergyAmount() const { return auxPowerAmount; }
    float getCurrentFuelAmount() const { return fuelAmount; }
    float getMaxFuelAmount() const { return maxFuelAmount; }
    float getAuxFuelAmount() const { return auxFuelAmount; }
    // Room left after promised pickups. With a maximum of 100, a health of 60 and 25 points on
    // their way, the auxiliary total is 85 and this returns 15, not 40. There is no clamp: a total
    // of 110 gives -10, so callers have to handle negative results.
    float getHealthAmountToLimit() const { return maxHealthAmount - auxHealthAmount; }
    float getEnergyAmountToLimit() const { return maxBoostAmount - auxPowerAmount; }
    float getFuelAmountToLimit() const { return maxFuelAmount - auxFuelAmount; }
    // Adds without a cap and leaves healthAmount alone, so this reserves health but does not heal.
    // A negative amount takes a reservation back.
    void addAuxHealthAmount(float amount) { auxHealthAmount += amount; }
    void addAuxEnergyAmount(float amount) { auxPowerAmount += amount; }
    void addAuxFuelAmount(float amount) { auxFuelAmount += amount; }
    float getHealthAmountToPick(float amount);
    // A raw write: no limit is applied, no event is sent, and neither the slider nor the auxiliary
    // total follows. Callers have to bring those up to date themselves. The boost and fuel
    // versions below work the same way.
    void setRemainHealth(float newAmount) { healthAmount = newAmount; }
    void setRemainBoost(float newAmount) { boostAmount = newAmount; }
    void setRemainFuel(float newAmount) { fuelAmount = newAmount; }
    // Has the same effect as setRemainHealth, including the lack of a limit against
    // maxHealthAmount.
    void setHealthAmount(float newValue) { healthAmount = newValue; }
    // Changes the flag and nothing else: lost health is not restored, and a damage-over-time
    // routine already running is not stopped by this call.
    void setInvencibleState(bool state) { invincible = state; }
    void setInfiniteEnergyState(bool state) { infiniteBoost = state; }
    void setInfiniteFuelState(bool state) { infiniteFuel = state; }
    void setVehicleUseFuelState(bool state) { vehicleUseFuel = state; }
    void setPauseVehicleUseFuelState(bool state) { pauseVehicleUseFuel = state; }
    // Sends the present level on request, so a listener that was attached late can catch up
    // without waiting for the pool to change. The pool itself is left as it is.
    void activateEventToSendCurrentFuelAmount() { eventToSendCurrentFuelAmount(fuelAmount); }
    void activateEventToSendCurrentHealthAmount() { eventToSendCurrentHealthAmount(healthAmount); }
    void activateEventToSendCurrentBoostAmount() { eventToSendCurrentBoostAmount(boostAmount); }
    void setGasTankState(bool state);
    void refillFuelTank();
    void refillFuelTankByInventoryObject();
    void inputRefillFuelTankByInventoryObject() { refillFuelTankByInventoryObject(); }

    // HUD
    void getHUDBars(Ref<playerHUDManager> hudInfo, const playerHUDManager::vehicleHUDElements& hudElements,
                    bool drivingState);
    void updateHealthSlider(float value);
    void updateEnergySlider(float value);
    void updateFuelSlider(float value);
    void setFuelInfo();
    void getSpeed(float speed, float maxSpeed);
    /// The player's vehicle panel is shown and bound to this vehicle, as through the driver's way out.
    bool showsItsPanelToADriver() const;
    void setWeaponName(std::string name, int ammoPerClip, int clipSize);
    void useAmmo(int clipSize, int remainAmmo);
    void getAmmo(std::string ammoName, int amount);
    void setWeaponState(bool state);
    bool showVehicleHUDActive() const { return showVehicleHUD; }
    const playerHUDManager::vehicleHUDElements& getCurrentHUDElements() const { return currentHUDElements; }
    Ref<playerHUDManager> getCurrentVehicleHUDInfo() const { return currentVehicleHUDInfo; }
    void activateHorn();

    // Accessors and forwarders
    const std::string& getVehicleName() const { return vehicleName; }
    float getVehicleRadius() const { return vehicleRadius; }
    Ref<Transform> getPlaceToShoot() const { return placeToShoot; }
    Ref<vehicleCameraController> getVehicleCameraController() const { return vehicleCameraManager; }
    Ref<IKDrivingSystem> getIKDrivingSystem() const { return IKDrivingManager; }
    Ref<vehicleGravityControl> getVehicleGravityControl() const { return vehicleGravitymanager; }
    Ref<vehicleAINavMesh> getAIVehicleNavmesh() const { return mainVehicleAINavMesh; }
    bool isVehicleBeingDriven() const { return isBeingDriven; }
    bool vehicleIsDestroyed() const { return destroyed; }
    Ref<AudioSource> getAudioSourceElement(std::string_view sourceName) const;
    Vec3 currentVehicleVelocity() const;
    float getCurrentSpeed() const;
    bool isVehicleOnGround() const;
    void passengerGettingOnOff();
    void startBrakeVehicleToStopCompletely();
    void endBrakeVehicleToStopCompletely();
    float getHorizontalAxis() const;
    float getVerticalAxis() const;
    void setVehicleName(std::string newName);

    // Damage
    void setDamage(float amount, Vec3 fromDirection, Vec3 damagePos, Ref<SceneObject> bulletOwner,
                   Ref<SceneObject> projectile, bool damageConstant, bool searchClosestWeakSpot,
                   bool damageCanBeBlocked);
    // The version used by the kill requests, which drop their position and direction. Callers that
    // know where the damage happened have the overload that takes a position.
    void destroyVehicle();
    void damageVehicle(float damageAmount);
    void takeHealth(float damageAmount) { damageVehicle(damageAmount); }
    // Takes the same route as a kill request from the damage system, with no check of its own for
    // invincible.
    void killByButton() { destroyVehicle(); }
    void setDamageTargetOverTimeState(float damageOverTimeDelay, float damageOverTimeDuration,
                                      float damageOverTimeAmount, float damageOverTimeRate, bool damageOverTimeToDeath,
                                      int damageTypeID);
    // Reached from the hub's own override and from the body parts, so asking one part to stop the
    // effect stops it for the vehicle as a whole.
    void stopDamageOverTime();
    int getClosesWeakSpotIndex(Vec3 collisionPosition);
    void launchCharacterOnVehicleCollision(Vec3 launchDirection, float collisionVelocity);
    void addObjectToIgnoreCollision(Ref<SceneObject> objectToIgnore);
    void removeObjectToIgnoreCollision(Ref<SceneObject> objectToRemove);
    void ignoreCollisionWithSolidVehicleColliderList(Ref<Collider> colliderToIgnore, bool state);
    bool checkIfDetectSurfaceBelongToVehicle(Ref<Collider> surfaceFound) const;
    Ref<Collider> getVehicleCollider() const;
    void setReducedVehicleSpeed(float multiplier);
    void setNewVehicleGravityForce(float newGravityForce);
    void setOriginalGravityForce();
    void setVehicleInteractionTriggerState(bool state);
    int getDecalImpactIndex() const { return impactDecalIndex; }

    // Passengers and driving
    void setCurrentPassenger(Ref<SceneObject> passenger) { currentPassenger = passenger; }
    void activateDevice();
    void addOrRemovePassengerToVehicle();
    void setPassengerState(bool passengerOnDriverSeat);
    void manualStartOrStopVehicle(bool state, Ref<SceneObject> passenger);
    void updatePassengersInVehicleCheckState();
    void checkEventsToSendPassengerOnStateChange(Ref<SceneObject> passenger, bool state);
    void setIgnoreSettingPassengerStateActiveState(bool state) { ignoreSettingPassengerStateActive = state; }
    void callEventOnGetOn();
    void callEventOnGetOff();
    void changeVehicleState();
    bool isInteractionDisabledOnVehicle() const { return interactionDisabledOnVehicle; }
    void activateAutoBrakeOnGetOff();
    Ref<SceneObject> getCurrentDriver() const;
    bool isVehicleFull() const;
    bool currentDriverIsAI() const;
    void getOffFromVehicleToDriverAI();

    // Ejection
    void ejectFromVehicle();
    void ejectFromVehicleWithFreeFloatingMode();
    void checkIgnorPassengersCollidersState();
    void changeIgnorePassengerCollidersState(bool state);
    void ignoreCollisionWithVehicleColliderList(const List<Ref<Collider>>& colliders, bool state);
    void ignoreCollisionWithVehicleColliderList(Ref<Collider> colliderToIgnore, bool state);
    void setVehiceColliderWithMeshListLayer(std::string layerName);
    void setVehiceColliderListLayer(std::string layerName);
    void setVehicleOriginalListLayer();

    // AI driving
    void setUsedByAIState(bool state);
    // Changes the flag alone. Use it when the vehicle must count as AI-driven without the other
    // work that setUsedByAIState is there to do.
    void setUsedByAIStateWithoutActivatingDrvingState(bool state) { usedByAI = state; }
    void activaAIVehicle();

    // Horn, platforms, parenting and camera hooks
    void callToFriends();
    void useJumpPlatform(Vec3 direction);
    void useJumpPlatformParable(Vec3 direction);
    void useJumpPlatformWithKeyButton(bool state, float newJumpPower);
    void setVehicleAndCameraParent(Ref<Transform> newParent);
    bool isVehicletAsChildOfParent() const { return vehicleSetAsChildOfParent; }
    // Records the state without moving anything in the hierarchy; setVehicleAndCameraParent is the
    // call that takes an actual parent. Setting one without the other lets the flag and the scene
    // disagree.
    void setVehicletAsChildOfParentState(bool state) { vehicleSetAsChildOfParent = state; }
    void setPlayerCameraParentAndPosition(Ref<Transform> mainCameraTransform, Ref<playerCamera> playerCameraManager);
    void setNewMainCameraTransform(Ref<Transform> newTransform);
    void setNewPlayerCameraTransform(Ref<Transform> newTransform);
    void setUseForwardDirectionForCameraDirectionState(bool state);
    void setUseRightDirectionForCameraDirectionState(bool state);
    void setAddExtraRotationPausedState(bool state);

    // Driver input
    void inputShowControlsMenu();
    void inputEject();
    void inputEjectWithFreeFloatingMode();
    void inputUnLockCursor();
    void inputHoldOrReleaseSecondaryButton(bool holdingButton);
    void inputGetOffFromVehicle();
    void inputJump();
    void inputHoldOrReleaseJump(bool holdingButton);
    void inputHoldOrReleaseTurbo(bool holdingButton);
    void inputSetTurnOnState();
    void inputHorn();
    void inputHoldOrReleaseBrake(bool holdingButton);
    void inputSelfDestruct();
    void setUnlockCursorState(bool state);
    void disableUnlockedCursor();

    // Destruction
    void destroyVehicle(Vec3 damagePosition);
    void destroyVehicleAtOnce();
    void changeDamageParticlesValue(bool damaging, float amount);
    void activateSelfDestruction();
    // The delay comes from the caller here, so an outside system can choose a different countdown
    // from the one configured on the vehicle.
    void activateSelfDestructionOnVehicleExternally(float currentDelay);
    void callEventOnDestroyed();

    // Design time
    void setVehicleParts();
    void setVehiclePartsInfoList();
    void setVehicleRendererParts();
    void setCustomVehiclePartsListToDestroy();
    void setVehicleParticleSystemList();
    void setVehicleInput();
    void setVehicleWeaponsComponents();
    void getAllDamageReceivers();
    void setVehicleDamageReceivers();
    void setColliderList();
    void setColliderWithoutMeshesPartsToIgnore(const List<Ref<Transform>>& transforms);
    void getImpactListInfo();
    void updateVehicleDamageReceivers();
    void debugLaunchCharacterOnVehicleCollision();

    // What the damage hub asks of any target
    void setDamageWithHealthManagement(const damageInfo& damage) override;
    // Vehicles have no shield pool, so this and the amount below are fixed, and shield logic in
    // the damage system finds nothing to drain.
    bool isUseShieldActive() const override { return false; }
    float getCurrentShieldAmount() const override { return 0; }
    // Follows the flag and not the health value, so a vehicle whose health was set to 0 by a plain
    // setter is not reported as dead until destroyed is set.
    bool checkIfDeadWithHealthManagement() const override { return destroyed; }
    bool checkIfMaxHealthWithHealthManagement() const override { return checkIfMaxHealth(); }
    void setDamageTargetOverTimeStateWithHealthManagement(const damageOverTimeInfo& damage) override;
    void removeDamagetTargetOverTimeStateWithHealthManagement() override { stopDamageOverTime(); }
    void setHealWithHealthManagement(float healAmount) override { getHealth(healAmount); }
    float getCurrentHealthAmountWithHealthManagement() const override { return healthAmount; }
    float getMaxHealthAmountWithHealthManagement() const override { return maxHealthAmount; }
    float getAuxHealthAmountWithHealthManagement() const override { return auxHealthAmount; }
    void addAuxHealthAmountWithHealthManagement(float amount) override { addAuxHealthAmount(amount); }
    float getHealthAmountToPickWithHealthManagement(float amount) override { return getHealthAmountToPick(amount); }
    // None of the arguments are used: a kill request destroys the vehicle whatever its health, the
    // direction of the hit or the attacker.
    void killCharacterWithHealthManagement(Ref<SceneObject> projectile, Vec3 direction, Vec3 position,
                                           Ref<SceneObject> attacker, bool damageConstant) override
    {
        destroyVehicle();
    }
    void killCharacterWithHealthManagement() override { destroyVehicle(); }
    Ref<Transform> getPlaceToShootWithHealthManagement() const override { return placeToShoot; }
    Ref<SceneObject> getPlaceToShootObjectWithHealthManagement() const override;
    // More than a type test: a wreck answers false, so systems that look for a vehicle to use or
    // attack stop treating it as one.
    bool isVehicleWithHealthManagement() const override { return !destroyed; }
    // Returns the vehicle's own object and not the driver, who is available through
    // getVehicleDriverWithHealthManagement.
    Ref<SceneObject> getCharacterOrVehicleWithHealthManagement() const override { return object(); }
    Ref<SceneObject> getVehicleWithHealthManagement() const override { return object(); }
    void setFuelWithHealthManagement(float amount) override { getFuel(amount); }
    void removeFuelWithHealthManagement(float amount) override { removeFuel(amount); }
    float getCurrentFuelAmountWithHealthManagement() const override { return fuelAmount; }
    bool checkIfMaxFuelWithHealthManagement() const override { return checkIfMaxFuel(); }
    Ref<vehicleHUDManager> getVehicleHUDManagerWithHealthManagement() const override;
    Ref<SceneObject> getVehicleDriverWithHealthManagement() const override { return getCurrentDriver(); }
    bool isVehicleBeingDrivenWithHealthManagement() const override { return isBeingDriven; }
    bool checkIfDetectSurfaceBelongToVehicleWithHealthManagement(Ref<Collider> surfaceFound) const override
    {
        return checkIfDetectSurfaceBelongToVehicle(surfaceFound);
    }
    void setEnergyWithHealthManagement(float amount) override { getEnergy(amount); }
    void removeEnergyWithHealthManagement(float amount) override { removeEnergy(amount); }
    float getCurrentEnergyAmountWithHealthManagement() const override { return boostAmount; }
    bool checkIfMaxEnergyWithHealthManagement() const override { return checkIfMaxEnergy(); }
    int getDecalImpactIndexWithHealthManagement() const override { return impactDecalIndex; }
    bool isDead() const override { return destroyed; }

protected:
    void onStart() override;
    void onUpdate() override;
    void onCollisionEnter(const Collision& collision) override;
    void onTriggerEnter(Ref<Collider> other) override;
    void onTriggerExit(Ref<Collider> other) override;

private:
    void InitializeAudioElements();
    // Shared by the pools, which is why everything about a pool is a parameter. currentAmount is a
    // copy, so writing to it would not change the pool; lastTime is a reference, so a new time
    // stored in it lands in the caller's lastDamageTime, lastBoostTime or lastFuelTime.
    void manageBarInfo(std::string_view statName, bool regenerate, bool constantRegenerate, float regenerateSpeed,
                       float regenerateTime, float regenerateAmount, float currentAmount, float maxAmount,
                       float& lastTime);
    void updateWreck();
    bool fadeWreckPieces();
    void prepareWreckCollider(vehiclePartInfo& part, const List<Ref<Collider>>& passengerColliders);
    Vec3 pointAboveVehicle() const;

    // Takes its data by value because a routine goes on after the call that started it has
    // returned, when a reference to the caller's data could already be dangling.
    Routine damageOverTime(damageOverTimeInfo damage);
    Routine selfDestructVehicle();
    Routine ignorePassengersCollidersForAWhile();

    // Kept so that a running routine can still be reached and stopped later. Starting a second one
    // over the same handle without stopping the first would leave the first running with no way to
    // reach it from here.
    RoutineHandle damageOverTimeCoroutine;
    RoutineHandle selfDestructionCoroutine;
    RoutineHandle collidersStateCoroutine;
    damageOverTimeInfo currentDamageOverTime;
};

}
