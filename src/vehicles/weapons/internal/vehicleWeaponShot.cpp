#include "vehicles/weapons/internal/vehicleWeaponShot.h"

#include "missions/markers/playerScreenObjectivesSystem.h"

namespace Torvane::vehicleWeaponShot {

namespace {

Vec3 turned(Vec3 direction, Vec3 spread)
{
    return spread == Vec3::zero ? direction : Quat::euler(spread) * direction;
}

}

rayShotPlan rayShot(const aimInfo& aim)
{
    rayShotPlan plan{aim.muzzlePosition, aim.weaponForward};
    if (aim.aimingCorrectly && !aim.fireWeaponForward) plan = {aim.cameraPosition, aim.aimDirection};

    if (!aim.cameraUsesRotationInput) {
        if (!aim.fireWeaponForward) plan = {aim.lookPosition, aim.aimDirection};
        if (!aim.hasBaseRotation) plan.direction = aim.weaponForward;
    }

    plan.direction = turned(plan.direction, aim.spread);
    return plan;
}

rayShotPlan rayPastVehicle(const aimInfo& aim)
{
    rayShotPlan plan;
    if (aim.cameraUsesRotationInput)
        plan = aim.aimingCorrectly ? rayShotPlan{aim.cameraPosition, aim.aimDirection}
                                   : rayShotPlan{aim.muzzlePosition, aim.weaponForward};
    else
        plan = {aim.lookPosition, aim.hasBaseRotation ? aim.aimDirection : aim.cameraForward};

    plan.direction = turned(plan.direction, aim.spread);
    return plan;
}

void fillProjectileInfo(const vehicleWeaponSystem::vehicleWeapons& s, projectileInfo& p)
{
    p.isHommingProjectile = s.isHommingProjectile;
    p.isSeeker = s.isSeeker;
    p.targetOnScreenForSeeker = s.targetOnScreenForSeeker;
    p.waitTimeToSearchTarget = s.waitTimeToSearchTarget;
    p.useRayCastShoot = s.useRayCastShoot;
    p.useRaycastCheckingOnRigidbody = s.useRaycastCheckingOnRigidbody;
    p.customRaycastCheckingRate = s.customRaycastCheckingRate;
    p.customRaycastCheckingDistance = s.customRaycastCheckingDistance;
    p.useRaycastShootDelay = s.useRaycastShootDelay;
    p.raycastShootDelay = s.raycastShootDelay;
    p.getDelayWithDistance = s.getDelayWithDistance;
    p.delayWithDistanceSpeed = s.delayWithDistanceSpeed;
    p.maxDelayWithDistance = s.maxDelayWithDistance;
    p.useFakeProjectileTrails = s.useFakeProjectileTrails;
    p.projectileDamage = s.projectileDamage;
    p.projectileSpeed = s.projectileSpeed;
    p.impactForceApplied = s.impactForceApplied;
    p.forceMode = s.forceMode;
    p.applyImpactForceToVehicles = s.applyImpactForceToVehicles;
    p.impactForceToVehiclesMultiplier = s.impactForceToVehiclesMultiplier;
    p.projectileWithAbility = s.projectileWithAbility;
    p.impactSoundEffect = s.impactSoundEffect;
    p.impactAudioElement = s.impactAudioElement;
    p.scorch = s.scorch;
    p.scorchRayCastDistance = s.scorchRayCastDistance;
    p.projectileParticles = s.projectileParticles;
    p.impactParticles = s.impactParticles;
    p.isExplosive = s.isExplosive;
    p.isImplosive = s.isImplosive;
    p.useExplosionDelay = s.useExplosionDelay;
    p.explosionDelay = s.explosionDelay;
    p.explosionForce = s.explosionForce;
    p.explosionRadius = s.explosionRadius;
    p.explosionDamage = s.explosionDamage;
    p.pushCharacters = s.pushCharacters;
    p.applyExplosionForceToVehicles = s.applyExplosionForceToVehicles;
    p.explosionForceToVehiclesMultiplier = s.explosionForceToVehiclesMultiplier;
    p.killInOneShot = s.killInOneShot;
    p.useDisableTimer = s.useDisableTimer;
    p.noImpactDisableTimer = s.noImpactDisableTimer;
    p.impactDisableTimer = s.impactDisableTimer;
    p.impactDecalIndex = s.impactDecalIndex;
    p.launchProjectile = s.launchProjectile;
    p.adhereToSurface = s.adhereToSurface;
    p.adhereToLimbs = s.adhereToLimbs;
    p.ignoreSetProjectilePositionOnImpact = s.ignoreSetProjectilePositionOnImpact;
    p.useGravityOnLaunch = s.useGravityOnLaunch;
    p.useGraivtyOnImpact = s.useGraivtyOnImpact;
    p.damageTypeID = s.damageTypeID;
    p.damageCanBeBlocked = s.damageCanBeBlocked;
    p.projectileCanBeDeflected = s.projectileCanBeDeflected;

    if (s.breakThroughObjects) {
        p.breakThroughObjects = true;
        p.infiniteNumberOfImpacts = s.infiniteNumberOfImpacts;
        p.numberOfImpacts = s.numberOfImpacts;
        p.canDamageSameObjectMultipleTimes = s.canDamageSameObjectMultipleTimes;
        p.ignoreNewRotationOnProjectileImpact = s.ignoreNewRotationOnProjectileImpact;
    }
    if (s.damageTargetOverTime) {
        p.damageTargetOverTime = true;
        p.damageOverTimeDelay = s.damageOverTimeDelay;
        p.damageOverTimeDuration = s.damageOverTimeDuration;
        p.damageOverTimeAmount = s.damageOverTimeAmount;
        p.damageOverTimeRate = s.damageOverTimeRate;
        p.damageOverTimeToDeath = s.damageOverTimeToDeath;
        p.removeDamageOverTimeState = s.removeDamageOverTimeState;
    }
    if (s.sedateCharacters) {
        p.sedateCharacters = true;
        p.sedateDelay = s.sedateDelay;
        p.useWeakSpotToReduceDelay = s.useWeakSpotToReduceDelay;
        p.sedateDuration = s.sedateDuration;
        p.sedateUntilReceiveDamage = s.sedateUntilReceiveDamage;
    }
    if (s.pushCharacter) {
        p.pushCharacter = true;
        p.pushCharacterForce = s.pushCharacterForce;
        p.pushCharacterRagdollForce = s.pushCharacterRagdollForce;
    }
    if (s.useRemoteEventOnObjectsFound) {
        p.useRemoteEventOnObjectsFound = true;
        p.remoteEventNameList = s.remoteEventNameList;
    }
    if (s.useRemoteEventOnObjectsFoundOnExplosion) {
        p.useRemoteEventOnObjectsFoundOnExplosion = true;
        p.remoteEventNameOnExplosion = s.remoteEventNameOnExplosion;
    }
    if (s.ignoreShield) {
        p.ignoreShield = true;
        p.canActivateReactionSystemTemporally = s.canActivateReactionSystemTemporally;
        p.damageReactionID = s.damageReactionID;
    }
    if (s.sliceObjectsDetected) {
        p.sliceObjectsDetected = true;
        p.layerToSlice = s.layerToSlice;
        p.useBodyPartsSliceList = s.useBodyPartsSliceList;
        p.bodyPartsSliceList = s.bodyPartsSliceList;
        p.maxDistanceToBodyPart = s.maxDistanceToBodyPart;
        p.randomSliceDirection = s.randomSliceDirection;
        p.showSliceGizmo = s.showSliceGizmo;
        p.activateRigidbodiesOnNewObjects = s.activateRigidbodiesOnNewObjects;
        p.useGeneralProbabilitySliceObjects = s.useGeneralProbabilitySliceObjects;
        p.generalProbabilitySliceObjects = s.generalProbabilitySliceObjects;
    }
}

void markLockedTarget(playerScreenObjectivesSystem& markers, Ref<SceneObject> target, const std::string& iconName)
{
    markers.addElementToPlayerList(target,
                                   {
                                       .objectiveIconName = iconName,
                                       .useCloseDistance = false,
                                       .radiusDistance = 0,
                                       .showOffScreen = true,
                                       .showDistanceInfo = false,
                                       .showDistanceOffScreen = false,
                                       .useCustomObjectiveColor = false,
                                       .objectiveColor = Color::white,
                                       .removeCustomObjectiveColor = true,
                                       .iconOffset = 0,
                                   },
                                   {
                                       .addMapIcon = false,
                                       .showMapWindowIcon = false,
                                       .buildingIndex = -1,
                                       .addIconOnRestOfPlayers = false,
                                   });
}

}
