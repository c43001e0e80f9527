#pragma once
#include "core/audio/AudioElement.h"
#include "melee/armed/combat/grabbedObjectMeleeAttackSystem.h"

namespace Torvane {

class BezierSpline;
class grabObjects;
class grabPhysicalObjectMeleeAttackSystem;
class grabPhysicalObjectSystem;
class hitCombat;
class playerCamera;
class playerController;
class playerTeleportSystem;
class sliceSystem;
class staminaSystem;

/// Throws the melee weapon that the character carries, and brings it back. A throw flies the weapon along the
/// camera's aim (or homes it onto a target), finds what it meets with a capsule around the blade, damages and pushes
/// it, and leaves the weapon stuck in it, or lets it drop when nothing was met in its time in the air. Holding the
/// throw first can mark targets on screen, which the weapon then visits one after the other. Pressed again, the
/// input calls the weapon back to the hand, straight or along a curve, striking what lies between; a teleport input
/// carries the character to where the weapon is.
///
/// holding.cpp holds the weapon taken over and the throw input with its marking hold; throwing.cpp the throw and its
/// flight; landing.cpp what the weapon does where its flight ends; returning.cpp the recall; teleport.cpp the
/// teleport to the weapon.
class meleeCombatThrowReturnWeaponSystem : public Component {
public:
    // Throw gates
    bool throwObjectEnabled = true;
    bool playerOnGroundToActivateThrow = false;

    // Flight
    ForceMode throwObjectsForceMode = ForceMode::force;  ///< How the throw's force reaches the weapon's body.
    LayerMask throwObjectsLayerToCheck;  ///< The aim rays and the rays ahead of the weapon.
    bool checkIfObjectToFollowOnThrowMeleeWeapon = false;  ///< Home onto the locked-on or the marked target aimed at.
    float extraWeaponOnAirTimeIfObjectToFollowDetected = 6;  ///< Seconds added to the air time when homing.

    // Landing
    std::string movingObjectsTag = "moving";  ///< A weapon stuck in such an object moves with it.
    float generalDamageOnSurfaceDetectedOnThrow = 1;  ///< Factor on the weapon's damage to what it lands in.

    // Grab
    bool disableDropObjectWhenThrownOrReturning = false;  ///< Grab input is paused while the weapon is away.

    // Stamina
    bool useStaminaOnThrowObjectEnabled = true;
    std::string throwObjectStaminaState = "Throw Grabbed Object";
    float staminaToUseOnThrowObject = 10;  ///< Times the combat system's `generalStaminaUseMultiplier`.
    float customRefillStaminaDelayAfterThrow = 0;  ///< Seconds.

    // The hold before a throw
    std::string actionActiveAnimatorName = "Action Active";
    std::string holdThrowMeleeWeaponAnimatorName = "Action ID";
    int holdThrowMeleeWeaponAnimatorID = 0;  ///< The hold pose's action id; 0: no hold pose.
    bool useStrafeOnHoldThrowWeapon = false;
    bool setNewCameraStateOnThirdPerson = false;
    std::string newCameraStateOnThirdPerson;
    bool returnToPreviuosViewOnEnd = true;
    std::string locatedEnemyIconName = "Melee Located Enemy Icon";  ///< On-screen icon of a marked target.
    bool useSoundOnTargetLocatedOnHoldThrowWeapon = false;
    Ref<AudioClip> soundOnTargetLocatedOnHoldThrowWeapon;
    AudioElement onTargetLocatedOnHoldThrowWeaponAudioElement;

    // Events
    bool useEventsOnHoldThrowWeapon = false;
    Event<> eventOnStartHoldThrowWeapon;
    Event<> eventOnEndHoldThrowWeapon;
    bool useEventOnTargetLocatedOnHoldThrowWeapon = false;
    Event<> eventOnTargetLocatedOnHoldThrowWeapon;
    bool useEventsOnThrowReturnObject = false;
    Event<> eventOnThrowObject;  ///< The weapon leaves the hand.
    Event<> eventOnReturnObject;  ///< It is back in the hand.
    Event<> eventOnDropObjectWhenIsThrown;  ///< It is taken away while it is away.

    // Recall
    bool returnObjectEnabled = true;
    bool useSplineToReturnObject = false;
    Ref<BezierSpline> splineToReturnObject;  ///< The curve that a recall can follow.
    bool applyDamageOnSurfaceDetectedOnReturnEnabled = true;  ///< A recall damages what the weapon leaves.
    float generalDamageMultiplierOnObjectReturn = 1;
    bool applyDamageOnObjectReturnPathEnabled = true;  ///< The returning weapon damages what it passes.
    float generalDamageMultiplierOnReturnPath = 1;
    bool useStaminaOnReturnObjectEnabled = true;
    std::string returnObjectStaminaState = "Return Grabbed Object";
    float staminaToUseOnReturnObject = 10;  ///< Times the combat system's `generalStaminaUseMultiplier`.
    float customRefillStaminaDelayAfterReturn = 0;  ///< Seconds.

    // Teleport to the weapon
    bool teleportPlayerOnThrowEnabled = true;
    bool grabMeleeWeaponOnTeleportPositionReached = true;  ///< Call the weapon back when the teleport ends.
    float teleportSpeed = 10;  ///< m/s.
    float cameraFovOnTeleport = 70;  ///< Degrees.
    float cameraFovOnTeleportSpeed = 5;
    float minDistanceToStopTeleport = 1;  ///< Metres from the destination.
    bool teleportInstantlyToPosition = false;
    bool useSmoothCameraFollowStateOnTeleport = true;
    float smoothCameraFollowDuration = 3;  ///< Seconds.
    Event<> eventOnStartTeleport;
    Event<> eventOnEndTeleport;

    // Debug
    bool showDebugPrint = false;
    bool showDebugDraw = false;  ///< Draws the blade's capsule while the weapon flies.
    bool showGizmo = false;
    Color sphereColor = {0, 1, 0, 1};
    Color cubeColor = {0, 0, 1, 1};

    // Links set in the scene
    Ref<grabbedObjectMeleeAttackSystem> mainGrabbedObjectMeleeAttackSystem;
    Ref<playerController> mainPlayerController;
    Ref<SceneObject> playerControllerGameObject;  ///< The character.
    Ref<grabObjects> mainGrabObjects;
    Ref<staminaSystem> mainStaminaSystem;
    Ref<Transform> mainCameraTransform;
    Ref<playerCamera> mainPlayerCamera;
    Ref<sliceSystem> mainSliceSystem;
    Ref<AudioSource> mainAudioSource;
    Ref<Transform> handPositionReference;  ///< Under the hand: where a recall aims.
    Ref<playerTeleportSystem> mainPlayerTeleportSystem;

    // State: the throw
    bool objectThrown = false;  ///< The weapon is away from the hand.
    bool objectThrownTravellingToTarget = false;  ///< The flight routine runs.
    bool continueObjecThrowActivated = false;  ///< The flight itself has begun.
    bool throwWeaponActionPaused = false;  ///< The throw input is refused.
    bool throwObjectInputPausedForStamina = false;
    float lastTimeObjectThrown = 0;  ///< Game time of the release.
    Ref<SceneObject> surfaceDetecetedOnObjectThrown;
    bool surfaceDetected = false;  ///< The flight ended on something.
    bool surfaceNotFound = false;  ///< The flight ended in the air.
    bool isAttachedToSurface = false;
    bool surfaceDetectedIsDead = false;  ///< The character it hit was already dead.
    bool objectToFollowFound = false;
    Ref<Transform> objectToFollow;  ///< The homing target.
    Ref<Transform> currentObjectToFollowFromHoldThrowWeapon;  ///< The marked target being visited.
    bool locateObjectstToTrackOnHoldEnabled = false;  ///< The hold marks targets now.
    float lastTimeThrowObjectInputPressed = 0;
    List<Ref<Transform>> locatedEnemies;  ///< Marked targets still to visit.
    List<Ref<Transform>> temporalLocatedEnemies;  ///< Every target that got an icon.
    bool targetListToTrackActive = false;
    bool settingNextTargetFromListToTrack = false;
    Ref<SceneObject> currentObjectOnUpdateTargets;
    Ref<SceneObject> previousObjectOnUpdateTargets;
    RaycastHit locateTargetHit;
    List<Ref<SceneObject>> detectedObjectsOnThrow;  ///< Bodies already struck during this flight.
    bool throwWeaponQuicklyAndTeleportIfSurfaceFound = false;
    bool surfaceToQuicklyTeleportLocated = false;
    RaycastHit hitToQuicklyTeleport;
    float timeToReachSurfaceOnQuickTeleport = 0;  ///< Seconds from the release.
    float capsuleCastRadius = 0;
    float capsuleCastDistance = 0;
    bool throwObjectWithRotation = false;
    bool returnObjectWithRotation = false;
    bool useSplineForReturn = false;
    Vec3 currentRayOriginPosition;
    Vec3 currentRayTargetPosition;
    Vec3 rayDirection;
    float distanceToTarget = 0;
    Vec3 point1;
    Vec3 point2;
    List<RaycastHit> hits;  ///< What the last capsule test listed.
    std::string previousCameraState;
    bool strafeStateOnHoldWeaponActive = false;
    bool previousStrafeState = false;

    // State: the recall and the teleport
    bool returningThrownObject = false;
    float lastTimeObjectReturn = 0;  ///< Game time of the last catch.
    List<Ref<SceneObject>> detectedObjectsOnReturn;  ///< Objects already struck by this recall.
    bool teleportInProcess = false;
    Vec3 teleportPosition;  ///< Destination of the next teleport; zero: the weapon's position.
    float teleportDistanceOffset = 0;

    // The weapon now held
    Ref<grabPhysicalObjectMeleeAttackSystem> currentMeleeWeapon;
    Ref<Transform> currentGrabbedObjectTransform;
    Ref<Rigidbody> currentObjectRigidbody;
    Ref<Transform> objectRotationPoint;  ///< The pivot inside the weapon that the flight turns.
    Ref<Transform> objectRotationPointParent;
    Ref<dualWieldMeleeWeaponObjectSystem> mainDualWieldMeleeWeaponObjectSystem;
    Ref<hitCombat> currentHitCombat;
    Ref<BoxCollider> currentHitCombatBoxCollider;
    Ref<Transform> raycastCheckTransfrom;  ///< The blade's axis, which the capsule follows.
    Ref<grabPhysicalObjectSystem> currentGrabPhysicalObjectSystem;
    Shared<grabbedObjectMeleeAttackSystem::grabbedWeaponInfo> currentGrabbedWeaponInfo;

    // From the armed combat system
    void setNewGrabPhysicalObjectMeleeAttackSystem(Ref<grabPhysicalObjectMeleeAttackSystem> newMeleeWeapon);
    void removeGrabPhysicalObjectMeleeAttackSystem();
    void setNewGrabPhysicalObjectSystem(Ref<grabPhysicalObjectSystem> newGrabPhysicalObjectSystem)
    {
        currentGrabPhysicalObjectSystem = newGrabPhysicalObjectSystem;
    }
    void setCurrentGrabbedWeaponInfo(Shared<grabbedObjectMeleeAttackSystem::grabbedWeaponInfo> newWeaponInfo)
    {
        currentGrabbedWeaponInfo = newWeaponInfo;
    }
    void stopThrowStateOnRemoveMeleeWeapon();
    void inputPressDownThrowObject() { setPressDownOrUpOnThrowObject(true); }
    void inputPressUpThrowObject() { setPressDownOrUpOnThrowObject(false); }
    void setPressDownOrUpOnThrowObject(bool state);
    void inputThrowOrReturnObject();
    void inputActivateTeleport();
    void setObjectThrownState(bool state);
    void cancelThrowObject();
    void setThrowObjectEnabledState(bool state) { throwObjectEnabled = state; }

    // The throw
    void throwObject();
    void continueThrowObject();
    void cancelHoldToThrowMeleeWeapon();
    void removeLocatedEnemiesIcons();
    void checkRemoteEvents(bool onThrow, Ref<SceneObject> objectToCall);
    void checkSurfaceOnThrowWeapon(Ref<SceneObject> surfaceFound);
    void applyForceOnObjectDetectedOnThrowWeapon(Ref<SceneObject> surfaceFound);
    /// Lists in `hits` what the capsule of that radius around the blade's axis overlaps; the count.
    int checkSurfacesDetectedRaycast(float radius);
    void checkEventOnThrowOrReturnObject(bool state);
    void playSound(AudioElement& soundElement);

    // The recall and the teleport
    void returnObject();
    void activateTeleport();
    float getLastTimeObjectReturn() const { return lastTimeObjectReturn; }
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

    // Plain state
    void setThrowWeaponActionPausedState(bool state) { throwWeaponActionPaused = state; }
    void setThrowObjectInputPausedForStaminaState(bool state) { throwObjectInputPausedForStamina = state; }
    void setObjectThrownTravellingToTargetState(bool state) { objectThrownTravellingToTarget = state; }
    bool isObjectThrownTravellingToTarget() const { return objectThrownTravellingToTarget; }
    bool isContinueObjecThrowActivated() const { return continueObjecThrowActivated; }
    float getLastTimeObjectThrown() const { return lastTimeObjectThrown; }
    bool isCurrentWeaponThrown() const { return objectThrown; }
    void setSurfacecNotFoundState(bool state) { surfaceNotFound = state; }
    void setGeneralDamageOnSurfaceDetectedOnThrowValue(float newValue)
    {
        generalDamageOnSurfaceDetectedOnThrow = newValue;
    }

    // Stopping the routines
    void stopThrowObjectCoroutine() { stopRoutine(throwCoroutine); }
    void stopUpdateLocateTargetsCoroutine() { stopRoutine(locateTargetsCoroutine); }
    void stopReturnObjectCoroutine() { stopRoutine(returnCoroutine); }
    void stopTeleportCoroutine()
    {
        stopRoutine(teleportCoroutine);
        teleportInProcess = false;
    }
    void stopAttachToCharacterCoroutine() { stopRoutine(attachCoroutine); }

protected:
    void onStart() override;

private:
    /// What a flight is about to do next, decided once per physics step.
    struct flightStep {
        bool reached = false;
        bool turningDone = false;
    };

    bool inputGatesOpen() const;
    void setThrownStateOnAllSystems(bool state);
    void endThrowHoldInput();
    void disableStatesFromHoldThrowWeapon();
    void startTargetRun();
    Routine updateLocateTargets();
    void checkTargetToLocate(Ref<SceneObject> objectFound);

    Routine throwObjectRoutine();
    void chooseObjectToFollow();
    void checkQuickThrowSurface();
    Routine flightRoutine();
    void releaseWeapon();
    void turnRotationPoint(float step);
    void checkCapsuleOnFlight(flightStep& stepState);
    void checkAheadOnFlight(flightStep& stepState);
    void checkHomingOnFlight(flightStep& stepState);
    void checkCutOnFlightEnd(flightStep& stepState);
    bool isCharacter(Ref<SceneObject> objectFound) const;
    bool isPartOfWeapon(Ref<SceneObject> objectFound) const;
    void sendPushMessage(Ref<SceneObject> target, Vec3 direction, float multiplier, const std::string& messageName);
    float airTimeOfThisFlight() const;

    void landWeapon();
    void reseatWeaponOnRotationPoint();
    Routine attachToCharacterRoutine();
    void checkNextTargetOrReturn();
    void letGoOfWeaponIfCannotReturn();

    /// Where a recalled weapon goes: its pose in the hand, at the point under the hand or worked out from the hand.
    struct handAim {
        Ref<Transform> hand;
        Ref<Transform> handPoint;
        Vec3 poseInHand;
        Quat turnInHand;
        Vec3 position() const;
        Quat rotation() const;
    };
    /// A recall on its way back.
    struct returnFlight {
        handAim aim;
        bool onCurve = false;
        float duration = 0;  ///< Seconds, from the speed of the part of the way under way.
        float t = 0;
        float progress = 0;  ///< Along the curve.
        float elapsed = 0;
        Vec3 targetPosition;
        Quat targetRotation;
        bool resetRotation = false;
        bool closeEnough = false;
        bool catchStarted = false;
        bool reached = false;
    };

    Routine returnObjectRoutine();
    void leaveSurfaceOnReturn();
    handAim aimAtTheHand();
    void startReturnFlight(returnFlight& flight);
    void stepReturnFlight(returnFlight& flight, float step);
    void turnRotationPointOnReturn(const returnFlight& flight, float step);
    void strikeOnReturnPath(Vec3 targetPosition);
    void catchReturnedWeapon(const handAim& aim);

    Routine teleportRoutine();

    Ref<SceneObject> character() const;

    bool attachedToCharacter = false;
    bool holdStatesActive = false;  ///< A marking hold changed the pose, strafe, camera or paused input.
    Quat restingThrowRotation;
    Vec3 throwDirection;
    float weaponAirTime = 0;
    RoutineHandle throwCoroutine;  ///< The throw routine and, after it, the flight.
    RoutineHandle locateTargetsCoroutine;
    RoutineHandle returnCoroutine;
    RoutineHandle teleportCoroutine;
    RoutineHandle attachCoroutine;
};

}
