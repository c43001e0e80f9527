#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class grabPhysicalObjectMeleeAttackSystem;
class grabPhysicalObjectSystem;
class grabbedObjectMeleeAttackSystem;
class grabObjects;
class hitCombat;
class playerController;
class staminaSystem;
class BezierSpline;

/// Throws the character's melee weapon, calls it back along a curve, and teleports the character to it.
class meleeCombatThrowReturnWeaponSystem : public Component {
public:
    // Throw
    bool throwObjectEnabled = true;
    bool playerOnGroundToActivateThrow = false;
    ForceMode throwObjectsForceMode = ForceMode::force;
    LayerMask throwObjectsLayerToCheck;
    bool checkIfObjectToFollowOnThrowMeleeWeapon = false;
    float extraWeaponOnAirTimeIfObjectToFollowDetected = 6;
    std::string movingObjectsTag = "moving";
    bool disableDropObjectWhenThrownOrReturning = false;
    bool useStaminaOnThrowObjectEnabled = true;
    std::string throwObjectStaminaState = "Throw Grabbed Object";
    float staminaToUseOnThrowObject = 10;
    float customRefillStaminaDelayAfterThrow = 0;
    std::string actionActiveAnimatorName = "Action Active";
    std::string holdThrowMeleeWeaponAnimatorName = "Action ID";
    int holdThrowMeleeWeaponAnimatorID = 0;  ///< 0: no hold pose.
    bool useStrafeOnHoldThrowWeapon = false;
    bool setNewCameraStateOnThirdPerson = false;
    std::string newCameraStateOnThirdPerson;
    bool returnToPreviuosViewOnEnd = true;
    std::string locatedEnemyIconName = "Melee Located Enemy Icon";
    bool useSoundOnTargetLocatedOnHoldThrowWeapon = false;
    Ref<AudioClip> soundOnTargetLocatedOnHoldThrowWeapon;
    bool useEventsOnHoldThrowWeapon = false;
    Event<> eventOnStartHoldThrowWeapon;
    Event<> eventOnEndHoldThrowWeapon;
    bool useEventOnTargetLocatedOnHoldThrowWeapon = false;
    Event<> eventOnTargetLocatedOnHoldThrowWeapon;
    bool useEventsOnThrowReturnObject = false;
    Event<> eventOnThrowObject;
    Event<> eventOnReturnObject;
    Event<> eventOnDropObjectWhenIsThrown;
    bool showDebugPrint = false;

    // Return and teleport
    bool returnObjectEnabled = true;
    bool applyDamageOnSurfaceDetectedOnReturnEnabled = true;
    bool applyDamageOnObjectReturnPathEnabled = true;
    float generalDamageMultiplierOnObjectReturn = 1;
    float generalDamageMultiplierOnReturnPath = 1;
    float generalDamageOnSurfaceDetectedOnThrow = 1;
    bool useSplineToReturnObject = false;
    Ref<BezierSpline> splineToReturnObject;
    bool useStaminaOnReturnObjectEnabled = true;
    std::string returnObjectStaminaState = "Return Grabbed Object";
    float staminaToUseOnReturnObject = 10;
    float customRefillStaminaDelayAfterReturn = 0;
    bool teleportPlayerOnThrowEnabled = true;
    bool grabMeleeWeaponOnTeleportPositionReached = true;
    float teleportSpeed = 10;
    float cameraFovOnTeleport = 70;
    float cameraFovOnTeleportSpeed = 5;
    float minDistanceToStopTeleport = 1;
    bool teleportInstantlyToPosition = false;
    bool useSmoothCameraFollowStateOnTeleport = true;
    float smoothCameraFollowDuration = 3;
    Event<> eventOnStartTeleport;
    Event<> eventOnEndTeleport;
    Ref<Transform> handPositionReference;
    bool throwObjectInputPausedForStamina = false;
    bool throwWeaponActionPaused = false;  ///< The throw input is refused.

    // State
    bool objectThrown = false;
    bool surfaceNotFound = false;
    bool objectThrownTravellingToTarget = false;
    bool continueObjecThrowActivated = false;
    float lastTimeObjectThrown = 0;  ///< Game time.
    float lastTimeObjectReturn = 0;
    bool returningThrownObject = false;
    bool teleportInProcess = false;
    Vec3 teleportPosition;
    float teleportDistanceOffset = 0;
    Ref<SceneObject> surfaceDetecetedOnObjectThrown;
    bool surfaceDetected = false;
    bool isAttachedToSurface = false;
    bool surfaceDetectedIsDead = false;
    bool objectToFollowFound = false;
    Ref<Transform> objectToFollow;
    Ref<Transform> currentObjectToFollowFromHoldThrowWeapon;
    bool locateObjectstToTrackOnHoldEnabled = false;
    float lastTimeThrowObjectInputPressed = 0;
    List<Ref<Transform>> locatedEnemies;
    List<Ref<Transform>> temporalLocatedEnemies;
    bool targetListToTrackActive = false;
    bool settingNextTargetFromListToTrack = false;
    List<Ref<SceneObject>> detectedObjectsOnThrow;
    List<Ref<SceneObject>> detectedObjectsOnReturn;
    Ref<grabPhysicalObjectSystem> currentGrabPhysicalObjectSystem;
    Ref<grabPhysicalObjectMeleeAttackSystem> currentMeleeWeapon;
    std::string currentGrabbedWeaponInfoName;
    Ref<Transform> currentGrabbedObjectTransform;
    Ref<Rigidbody> currentObjectRigidbody;
    Ref<Transform> objectRotationPoint;
    Ref<Transform> objectRotationPointParent;
    Ref<hitCombat> currentHitCombat;
    Ref<Transform> raycastCheckTransfrom;
    float capsuleCastRadius = 0;
    float capsuleCastDistance = 0;
    bool throwObjectWithRotation = false;
    bool returnObjectWithRotation = false;
    bool useSplineForReturn = false;
    bool ignoreRigidbodiesOnThrow = false;
    Vec3 throwDirection;

    // Links set in the scene
    Ref<grabbedObjectMeleeAttackSystem> mainGrabbedObjectMeleeAttackSystem;
    Ref<playerController> mainPlayerController;
    Ref<grabObjects> mainGrabObjects;
    Ref<staminaSystem> mainStaminaSystem;
    Ref<Transform> mainCameraTransform;

    void setNewGrabPhysicalObjectSystem(Ref<grabPhysicalObjectSystem> newGrabPhysicalObjectSystem)
    {
        currentGrabPhysicalObjectSystem = newGrabPhysicalObjectSystem;
    }
    void setNewGrabPhysicalObjectMeleeAttackSystem(Ref<grabPhysicalObjectMeleeAttackSystem> newMeleeWeapon);
    void removeGrabPhysicalObjectMeleeAttackSystem();
    void setCurrentGrabbedWeaponInfo(std::string weaponInfoName) { currentGrabbedWeaponInfoName = weaponInfoName; }
    void setObjectThrownState(bool state);
    bool isCurrentWeaponThrown() const { return objectThrown; }
    void setSurfacecNotFoundState(bool state) { surfaceNotFound = state; }
    void setThrowWeaponActionPausedState(bool state) { throwWeaponActionPaused = state; }
    void setThrowObjectInputPausedForStaminaState(bool state) { throwObjectInputPausedForStamina = state; }
    void setGeneralDamageOnSurfaceDetectedOnThrowValue(float newValue)
    {
        generalDamageOnSurfaceDetectedOnThrow = newValue;
    }
    bool isObjectThrownTravellingToTarget() const { return objectThrownTravellingToTarget; }
    bool isContinueObjecThrowActivated() const { return continueObjecThrowActivated; }
    float getLastTimeObjectThrown() const { return lastTimeObjectThrown; }
    float getLastTimeObjectReturn() const { return lastTimeObjectReturn; }

    void setObjectThrownTravellingToTargetState(bool state) { objectThrownTravellingToTarget = state; }
    void setReturnObjectEnabledState(bool state) { returnObjectEnabled = state; }
    void setApplyDamageOnSurfaceDetectedOnReturnEnabledState(bool state)
    {
        applyDamageOnSurfaceDetectedOnReturnEnabled = state;
    }
    void setApplyDamageOnObjectReturnPathEnabledState(bool state) { applyDamageOnObjectReturnPathEnabled = state; }
    void setGeneralDamageMultiplierOnObjectReturnValue(float newValue)
    {
        generalDamageMultiplierOnObjectReturn = newValue;
    }
    void setGeneralDamageMultiplierOnReturnPathValue(float newValue) { generalDamageMultiplierOnReturnPath = newValue; }

    void inputThrowOrReturnObject();
    void inputPressDownThrowObject() { setPressDownOrUpOnThrowObject(true); }
    void inputPressUpThrowObject() { setPressDownOrUpOnThrowObject(false); }
    void setPressDownOrUpOnThrowObject(bool state);
    void inputActivateTeleport();
    void activateTeleport();
    void setThrowObjectEnabledState(bool state) { throwObjectEnabled = state; }
    void stopThrowStateOnRemoveMeleeWeapon();
    void cancelThrowObject();
    void cancelHoldToThrowMeleeWeapon();
    void throwObject();
    void continueThrowObject();
    void returnObject();
    void checkEventOnThrowOrReturnObject(bool state);
    void disableStatesFromHoldThrowWeapon();
    void stopThrowRoutine() { stopRoutine(throwRoutine); }
    void stopReturnRoutine() { stopRoutine(returnRoutine); }

private:
    Routine throwCoroutine();
    Routine flightCoroutine();
    Routine returnCoroutine();
    bool gatesOpen() const;
    void setThrownMirrors(bool state);
    /// Lists what the blade's capsule overlaps, into `capsuleHits`.
    int checkSurfacesDetectedRaycast(float radius);
    void landOn(Ref<SceneObject> surface);

    bool holdThrowActive = false;
    bool holdPausedAttackAndBlock = false;
    RoutineHandle throwRoutine;
    RoutineHandle returnRoutine;
    List<RaycastHit> capsuleHits;
};

}
