#pragma once
#include "damage/health/healthManagement.h"

namespace Torvane {

class playerController;
class playerWeaponsManager;
class vehicleWeaponSystem;

/// One hit, as its source describes it. `damageInfo` explains the members.
struct damageRequest {
    Ref<SceneObject> projectile;
    Ref<SceneObject> objectToDamage;
    float damageAmount = 0;
    Vec3 direction;
    Vec3 position;
    Ref<SceneObject> projectileOwner;
    bool damageConstant = false;
    bool searchClosestWeakSpot = false;
    bool ignoreShield = false;
    bool ignoreDamageInScreen = false;
    bool damageCanBeBlocked = false;
    bool canActivateReactionSystemTemporally = false;
    int damageReactionID = -1;
    int damageTypeID = -1;
};

struct explosionInfo {
    Vec3 explosionPosition;
    float explosionRadius = 0;
    bool userLayerMask = false;
    LayerMask layerToSearch;
    Ref<SceneObject> explosionOwner;
    bool canDamageProjectileOwner = false;
    Ref<SceneObject> projectile;
    bool killObjectsInRadius = false;
    bool isExplosive = false;
    bool isImplosive = false;
    float explosionDamage = 0;
    bool pushCharacters = false;
    bool applyExplosionForceToVehicles = false;
    float explosionForceToVehiclesMultiplier = 0;
    float explosionForce = 0;  ///< For each unit of a body's mass.
    ForceMode forceMode = ForceMode::force;
    bool checkObjectsInsideExplosionOwner = false;  ///< Spare all that lies under `explosionOwnerTransform`.
    Ref<Transform> explosionOwnerTransform;
    bool ignoreShield = false;
    bool checkForRemoteEventsOnObject = false;
    std::string remoteEventNameToActivate;
    int damageTypeID = -1;
    bool damageTargetOverTime = false;
    float damageOverTimeDelay = 0;
    float damageOverTimeDuration = 0;
    float damageOverTimeAmount = 0;
    float damageOverTimeRate = 0;
    bool damageOverTimeToDeath = false;
    bool removeDamageOverTimeState = false;  ///< Has no effect on an explosion.
    bool damageCanBeBlocked = false;
};

/// What a homing projectile looks for.
struct seekerSearch {
    Vec3 shootPosition;
    const List<Tag>& tagToLocate;
    bool usingScreenSpaceCamera = false;
    bool targetOnScreenForSeeker = false;
    Ref<Camera> mainCamera;
    LayerMask targetToDamageLayer;
    Vec3 attackerPosition;
    bool checkIfAttackerLocatedOnRaycast = false;  ///< Look on past `attackerCollider`.
    Ref<Collider> attackerCollider;
};

/// An inventory object to give, and how to drop it when it cannot be stored.
struct inventoryGift {
    std::string inventoryObjectName;
    int inventoryObjectAmount = 0;
    Ref<Transform> positionToInstantiateInventoryObjectPickup;
    float forceAmount = 0;
    float maxRadiusToInstantiate = 0;
    ForceMode inventoryObjectForceMode = ForceMode::force;
    float forceRadius = 0;
    bool spawnAllInventoryObjects = false;  ///< Drop it even when it could be stored.
};

/// Damages, heals, refills, pushes or asks about any object, whatever it is. It looks for a `healthManagement` on that
/// very object; without one it does nothing, and answers false, 0 or nothing unless a comment says otherwise.
class applyDamage {
public:
    using Target = Ref<SceneObject>;

    // ---- Hurting (applyDamage.cpp, explosion.cpp) ----

    static void checkHealth(const damageRequest& request) { checkCanBeDamaged(request); }

    /// The same; tells whether there was anything to deliver the hit to.
    static bool checkCanBeDamaged(const damageRequest& request);
    static void checkToDamageTVNCharacterExternally(float damageAmount, Target characterToDamage, Target attacker);
    static void killCharacter(Target projectile, Target objectToDamage, Vec3 direction, Vec3 position, Target attacker,
                              bool damageConstant);
    static void killCharacter(Target objectToDamage);
    static void killCharacterIfCurrentlyDrivingVehicle(Target character);
    static void explodeVehicleIfCharacterCurrentlyDriving(Target character);
    static void setDamageTargetOverTimeState(Target target, const damageOverTimeInfo& damage);
    static void removeDamagetTargetOverTimeState(Target target);
    static void sedateCharacter(Target target, const sedationInfo& sedation);
    static void setExplosion(const explosionInfo& explosion);

    // ---- Asking (applyDamage.cpp) ----

    static Ref<healthManagement> getHealthManagement(Target target);
    static bool objectCanBeDamaged(Target target) { return getHealthManagement(target) != nullptr; }
    static bool checkIfDead(Target target);

    /// The one question that also looks among the children.
    static bool checkIfDeadOnObjectChilds(Target target);
    static bool checkIfMaxHealth(Target target);
    static float getCurrentHealthAmount(Target target);
    static float getMaxHealthAmount(Target target);

    static bool isCharacter(Target target);

    /// A mount that is being ridden counts too.
    static bool isVehicle(Target target);
    static Target getVehicleDriver(Target target);
    static Target getCharacterOrVehicle(Target target);
    static Target getCharacter(Target target);
    static Target getVehicle(Target target);
    static Ref<vehicleHUDManager> getVehicleHUDManager(Target target);
    static Ref<Transform> getPlaceToShoot(Target target);
    static Target getPlaceToShootObject(Target target);

    static bool characterHasWeakSpotList(Target target);
    static List<Shared<healthWeakSpot>> getCharacterWeakSpotList(Target target);
    static bool checkIfWeakSpotListContainsTransform(Target target, Ref<Transform> spot);
    static bool checkIfDamagePositionIsCloseEnoughToWeakSpotByName(Target target, Vec3 position,
                                                                   const List<std::string>& names,
                                                                   float maxDistanceToWeakSpot);

    /// `healthManagement::noWeakSpotPosition` when there is none.
    static Vec3 getClosestWeakSpotPositionToPosition(Target target, Vec3 position, const List<std::string>& names,
                                                     bool checkWeakListName, float maxDistanceToBodyPart);

    static bool isCharacterInRagdollState(Target target);
    static bool isRagdollActive(Target bodyPart);
    static Ref<Transform> getCharacterRootMotionTransform(Target target);
    static Ref<playerController> getPlayerControllerComponent(Target target);
    static bool isUsingGenericModelActive(Target target);
    static Ref<AudioSource> getAudioSource(Target target, const std::string& audioSourceName);

    // These two answer -1 for anything else.
    static float getVehicleRadius(Target vehicle);
    static float getCharacterHeight(Target character);

    // ---- Vehicles (applyDamage.cpp) ----

    static void setVehicleInteractionTriggerState(Target vehicle, bool state);
    static void ejectAllPassengersFromVehicle(Target vehicle);
    static void activateSelfDestructionOnVehicleExternally(Target vehicle, float delay);
    static void setNewVehicleGravityForce(Target vehicle, float force);
    static void setOriginalGravityForce(Target vehicle);
    static void setReducedVehicleSpeed(Target vehicle, float multiplier);

    // ---- Giving (resources.cpp). Energy is that of a character's powers, or a vehicle's boost. ----

    static void setHeal(float healAmount, Target target);
    static void setShield(float shieldAmount, Target target);
    static void setStamina(float staminaAmount, Target character, bool refillFullStamina);
    static void setOxygen(float oxygenAmount, Target character);
    static void refillFullOxygen(Target character);
    static void setEnergy(float energyAmount, Target target);
    static void removeEnergy(float energyAmount, Target target);
    static float getCurrentEnergyAmount(Target target);
    static float getMaxEnergyAmount(Target target);
    static bool checkIfMaxEnergy(Target target);
    static void setFuel(float fuelAmount, Target vehicle);
    static void removeFuel(float fuelAmount, Target vehicle);
    static float getCurrentFuelAmount(Target vehicle);
    static float getMaxFuelAmount(Target vehicle);
    static bool checkIfMaxFuel(Target vehicle);

    static void setMoney(float moneyAmount, Target character, bool useMoneyRandomRange, Vec2 moneyRandomRange);
    static void setExperience(float experienceAmount, Target character, Ref<Transform> objectTransform,
                              bool useExperienceRandomRange, Vec2 experienceRandomRange);
    static void setExperienceMultiplier(float experienceMultiplierAmount, Target character,
                                        float experienceMultiplierDuration);
    static void setSkillPoints(float skillPointsAmount, Target character);
    static void increaseInventoryBagWeight(float weightToIncrease, Target character);
    static void increaseStrengthAmountAndUpdateStat(float strengthToIncrease, Target character);

    /// True when the object was stored, and also when there is no character to try again with.
    static bool giveInventoryObjectToCharacter(Target character, const inventoryGift& gift);

    /// True only when there is no character.
    static bool addInventoryExtraSpace(Target character, int extraInventorySlotsAmount);

    // A pickup first asks how much of its amount fits. That much is reserved at once, so that a second pickup in the
    // same moment finds less room, and the pickup then delivers it.
    static float getHealthAmountToPick(Target character, float amount);
    static float getShieldAmountToPick(Target character, float amount);
    static float getStaminaAmountToPick(Target character, float amount);
    static float getOxygenAmountToPick(Target character, float amount);
    static float getEnergyAmountToPick(Target target, float amount);
    static float getFuelAmountToPick(Target vehicle, float amount);
    static int getPlayerWeaponAmmoAmountToPick(Ref<playerWeaponsManager> weapons, std::string_view weaponName,
                                               int ammoAmuntToAdd);
    static int getVehicleWeaponAmmoAmountToPick(Ref<vehicleWeaponSystem> weapons, std::string_view weaponName,
                                                int ammoAmuntToAdd);
    static float getAuxHealthAmount(Target character);
    static void addAuxHealthAmount(Target character, float amount);
    static float getAuxEnergyAmount(Target target);
    static void addAuxEnergyAmount(Target target, float amount);
    static float getAuxFuelAmount(Target vehicle);
    static void addAuxFuelAmount(Target vehicle, float amount);

    // ---- Pushing and sticking (forces.cpp) ----

    /// Whether the object's own body is free to be pushed; those of standing characters are not.
    static bool canApplyForce(Target target);

    /// The body that should take a force aimed at the object.
    static Ref<Rigidbody> applyForce(Target target);
    static void pushCharacter(Target character, Vec3 direction);
    static void pushCharacterWithoutForce(Target character);
    static void pushCharacterWithoutForceAndPauseGetUp(Target character);
    static bool checkIfCharacterCanBePushedOnExplosions(Target character);
    static void pushRagdoll(Target character, Vec3 direction);
    static void pushAnyCharacter(Target target, float pushCharacterForce, float pushCharacterRagdollForce,
                                 Vec3 direction);
    static List<int> getBodyColliderLayerList(Target character);
    static void setBodyColliderLayerList(Target character, const List<int>& layers);
    static void setBodyColliderLayerList(Target character, int newLayer);

    /// Tells whether the object went onto a limb.
    static bool attachObjectToSurfaceFound(Ref<Transform> surfaceFound, Ref<Transform> objectToAttach,
                                           Vec3 positionToCheck, bool checkRagdoll);

    /// Tells whether the surface is of a kind that moves.
    static bool setObjectParentOnDetectedSurface(Ref<Transform> objectToSet, bool attachToLimbs,
                                                 Ref<Transform> surfaceDetected, bool ignoreCollisionsOnObjects);
    static void checkParentToAssign(Ref<Transform> objectToCheck, Ref<Transform> newParent);

    // ---- Being noticed (awareness.cpp) ----

    static void sendNoiseSignal(float noiseRadius, Vec3 noisePosition, LayerMask layer, float noiseDecibels,
                                bool forceNoiseDetection, bool showNoiseDetectionGizmo, int noiseID);

    /// Only to the nearest collider, if that has a brain; answers its object.
    static Target sendNoiseSignalToClosestAI(float noiseRadius, Vec3 noisePosition, LayerMask layer,
                                             float noiseDecibels, bool forceNoiseDetection,
                                             bool showNoiseDetectionGizmo, int noiseID);

    /// What to home in on: the point to aim at of the nearest living target in clear view.
    static Target setSeekerProjectileInfo(const seekerSearch& search);
    static void checkIfPlayerIsLookingAtDeadTarget(Ref<Transform> deadTarget, Ref<Transform> placeToShoot);
    static void sendCharacterAroundToAdd(Target player, Ref<Transform> target, const std::string& eventName);
    static void sendCharacterAroundToRemove(Target player, Ref<Transform> target, const std::string& eventName);
    static void checkGravityRoomForGrabbedObject(Target heldObject, Target player);
};

}
