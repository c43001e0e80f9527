#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class AIBehaviorInfo;
class AINavMesh;
class AIPatrolSystem;
class AIViewTriggerSystem;
class characterFactionManager;
class healthManagement;
class noiseReactionData;
class playerController;
class usingDevicesSystem;
class vehicleHUDManager;

/// The brain of a computer-controlled character: what it perceives, whom it fights, and how. It never moves the
/// body: it gives its navigation a target and tells the behaviour of its attack type what to do.
class findObjectivesSystem : public Component {
public:
    enum class AIAttackType { none = 0, weapons = 1, closeCombat = 2, powers = 3, melee = 4 };

    /// One detected enemy; parallel to `enemies`.
    struct enemyInfo {
        std::string Name;
        Ref<SceneObject> enemyObject;
        Ref<Transform> enemyTransform;
        Ref<Transform> placeToShoot;
        Ref<healthManagement> enemeyHealthManagement;
        Ref<playerController> enemyPlayerController;
        float lastTimeEnemyVisible = 0;
        float characterRadius = 0;
        bool isCharacter = false;
        bool isVehicle = false;
        bool isOtherType = false;
        List<Ref<SceneObject>> vehicleParts;  ///< The detected colliders' objects of a vehicle target.
    };

    struct wanderingInfo {
        std::string Name;
        bool isCurrentState = false;
        Event<> eventOnWanderPositionReached;
    };

    // Components on the character
    Ref<SceneObject> AIObject;  ///< The character's root; this object when unset.
    Ref<Transform> AITransform;
    Ref<Transform> rayCastPosition;  ///< The eyes: origin of every sight ray, and what turns to look.
    Ref<SphereCollider> fovTrigger;  ///< The view trigger; its radius is the view range.
    Ref<AIViewTriggerSystem> mainAIViewTriggerSystem;
    Ref<AINavMesh> AINavMeshManager;
    Ref<playerController> playerControllerManager;
    Ref<characterFactionManager> factionManager;
    Ref<usingDevicesSystem> usingDevicesManager;
    Ref<AIPatrolSystem> AIPatrolManager;
    Ref<AIBehaviorInfo> mainWeaponAIBehavior;
    Ref<AIBehaviorInfo> mainPowerAIBehavior;
    Ref<AIBehaviorInfo> mainCloseCombatAIBehavior;
    Ref<AIBehaviorInfo> mainMeleAIBehavior;
    bool useAbilitiesBehavior = false;
    Ref<AIBehaviorInfo> abilitiesAIBehavior;

    // Core settings
    AIAttackType attackType = AIAttackType::none;
    bool avoidEnemies = false;  ///< With no attack type, run from spotted enemies.
    float lookAtTargetSpeed = 10;  ///< Per second.
    bool resetCameraRotationOnStart = false;
    bool activate2_5dModeOnStart = false;
    bool moveInXAxisOn2_5dMode = false;
    float lookAtTargetSpeedOn2_5dMode = 20;
    float cameraVerticalRotationSpeedOn2_5dMode = 0;
    float cameraHorizontalRotationSpeedOn2_5dMode = 0;
    Event<> eventOnEnable2_5dMode;
    Event<> eventOnDisable2_5dMode;
    bool ignoreVisionRangeWhenGetUp = false;
    float timeToIgnoreVisionRange = 1;  ///< Seconds.
    bool searchEnemiesAroundOnGetUpEnabled = true;
    bool showDebugPrint = false;
    bool showGizmo = false;
    Color gizmoColor = Color(1, 0, 0, 1);
    float visionRangeGizmoRadius = 2;

    // Perception settings
    LayerMask layerToCheckTargets;
    LayerMask layerMask;  ///< What the aiming and threat rays hit.
    LayerMask layerToCheckRaycastToViewTarget;
    bool ignoreTriggersOnTargetDetection = true;
    bool avoidLoseTrackOfDetectedTargets = false;
    bool useMaxDistanceRangeToDetectTargets = false;
    float maxDistanceRangeToDetectTargets = 0;  ///< Metres beyond which an attacker is not noticed.
    bool checkThreatsEnabled = true;
    float timeToCheckSuspect = 0;  ///< Seconds.
    bool pauseMovementWhenCheckingThreats = false;
    std::string wonderingCharacterStateName = "Wondering";
    bool canHearNoises = true;
    bool checkNoiseDecibels = false;
    float decibelsDetectionAmount = 0.1f;
    LayerMask layerToCheckNoises;
    float raycastDistanceToCheckNoises = 2;  ///< Metres of the ray down, from 1 m above a noise, to its ground.
    float timeToCheckNoise = 4;  ///< Seconds at the noise once there.
    bool useMaxHearDistance = false;
    float maxHearDistance = 0;  ///< Metres beyond which a noise is not heard.
    bool checkNoisesEvenIfPartnerFound = true;
    bool useEventOnStartCheckNoise = false;
    Event<> eventOnStartCheckNoise;
    bool useNoiseReactionInfo = false;
    bool checkRegularNoiseStateIfReactionInfoNotFound = true;
    Ref<noiseReactionData> mainNoiseReactionData;
    bool alertFactionOnSpotted = false;
    float alertFactionRadius = 10;  ///< Metres around the character within which its faction is alerted on a sighting.
    bool alertFactionFromPlayerOnDeath = false;
    bool canSeeHiddenTargets = false;
    bool canSeeTargetsOnStealthMode = false;
    bool checkRaycastToViewTarget = true;

    // Target settings
    bool useVisionRange = true;
    float visionRange = 90;  ///< Full opening angle of the cone, in degrees.
    float minDistanceToAdquireTarget = 2;  ///< Metres within which a target outside the vision cone is still noticed.
    bool allowDetectionWhenTooCloseEvenNotVisible = false;
    bool useMaxTimeToLoseTargetIfNotVisible = false;
    float maxTimeToLoseTargetIfNotVisible = 4;  ///< Seconds of game time out of sight before a target is lost.
    float extraFieldOfViewRadiusOnSpot = 0;  ///< Metres added to the target's distance for the view radius.
    float delayToEnableViewTriggerAfterTargetLost = 1;  ///< Seconds of game time after a loss until the view works.
    bool useDelayToResumeActivityAfterOnSpottedDisable = false;
    float delayToResumeActivityAfterOnSpottedDisable = 0;  ///< Seconds of game time after a sighting before it goes on.
    std::string surprisedCharacterStateName = "Surprised";
    bool addAndRemoveEnemyAroundToDetectedPlayers = false;
    std::string sendCharacterAroundToAddName = "Add Character Around";
    std::string sendCharacterAroundToRemoveName = "Remove Character Around";
    bool useEventOnSpotted = false;
    Event<> eventOnSpotted;
    bool useEventOnNoEnemies = false;
    Event<> eventOnNoEnemies;
    bool useEventOnAnyTargetDetected = false;
    Event<> eventOnAnyTargetDetected;
    bool sendRemoveEnemyAroundOnDeath = false;

    // Wandering settings
    bool wanderEnabled = false;
    Vec2 delaySecondsToWanderToRandomPositionRange;  ///< Seconds (least, most) before the next wander point.
    Vec2 wanderPositionRange;  ///< Metres (least, most) from the start position to the next wander point.
    bool useMaxDistanceToWanderFromInitialPosition = false;
    float maxDistanceToWanderFromInitialPosition = 0;  ///< Metres from the start position that wandering keeps within.
    bool wanderAlwaysFartherFromInitialPosition = false;
    LayerMask layerMaskToRaycastToWander;
    bool useCustomMovementSpeedOnWonder = false;
    bool useRandomMovementSpeedOnWander = false;
    Vec2 randomRangeMovementSpeedOnWander;
    /// Times the path's velocity while wandering, with `useCustomMovementSpeedOnWonder`: 1 is the usual pace.
    float movementSpeedOnWander = 0;
    bool useEventOnWanderPositionReached = false;
    Event<> eventOnWanderPositionReached;
    bool useEventsOnWanderingInfoListOnPositionReached = false;
    List<Shared<wanderingInfo>> wanderingInfoList;
    bool useEventsOnInterruptWanderState = false;
    Event<> eventsOnInterruptWanderState;

    // Partner settings
    bool followPartnerOnTrigger = true;
    std::string factionToFollowAsPartner = "Player";
    bool removePartnerIfTooFarFromAI = false;
    float minDistanceToRemovePartner = 0;  ///< Metres beyond which the partner is dropped: an upper bound.
    bool removePartnerAfterDelay = false;
    float delayToRemoveCurrentPartner = 0;  ///< Seconds of game time since the partner was found before it is dropped.
    bool removePartnerIfDead = false;
    bool ignoreAttackTargetsIfFollowingPartner = false;
    bool useEventOnPartnerFound = false;
    Event<> eventOnPartnerFound;

    // Returns
    bool returnToPositionWhenNoiseChecked = false;
    Ref<Transform> positionToReturnAfterNoiseChecked;
    bool adjustPlayerRotationAfterNoiseChecked = false;
    bool returnToPositionWhenPartnerRemoved = false;
    Ref<Transform> positionToReturnAfterPartnerRemoved;
    bool adjustPlayerRotationAfterPlayerRemoved = false;
    bool returnToPositionAfterNoEnemiesFound = false;
    Ref<Transform> positionToReturnAfterNoEnemiesFound;
    bool adjustPlayerRotationAfterNoEnemiesFound = false;

    // Attack settings
    float minDistanceToAim = 0;  ///< Path metres within which a drawn firearm aims: an upper bound.
    float minDistanceToShoot = 0;  ///< Path metres within which an aimed firearm fires: an upper bound.
    float minDistanceToEnemyUsingWeapons = 2;  ///< Metres from the enemy at which the walk stops, with firearms.
    float minDistanceToEnemyUsingPowers = 2;  ///< Metres from the enemy at which the walk stops, with powers.
    float minDistanceToEnemyUsingCloseCombat = 1;  ///< Metres from the enemy at which the walk stops, in close combat.
    float minDistanceToMelee = 1.5f;  ///< Path metres within which a melee attack starts: an upper bound.
    float minDistanceToEnemyUsingMelee = 1.5f;  ///< Metres from the enemy at which the walk stops, with a melee weapon.
    float minDistanceToDraw = 0;  ///< Path metres within which a gun is drawn (upper bound); the gun attacks' range.
    float minDistanceToCloseCombat = 1.5f;  ///< Path metres within which a close-combat attack starts: an upper bound.
    float minDistanceToMeleeAtDistance = 4.1f;  ///< Metres: `minDistanceToMelee` for a melee attack at a distance.
    float minDistanceToEnemyUsingMeleeAtDistance = 4;  ///< Metres: the stop distance for a melee attack at a distance.
    float minDistanceToLookAtTarget = 6;  ///< Path metres below which the character turns to its target.
    bool attackAlwaysOnPlace = false;
    float maxRaycastDistanceToAlwaysAttackOnPlace = 200;  ///< Metres of sight line checked by an attack on the spot.
    float minDistanceToAttackOnPlace = 3;  ///< Metres of path past the straight line above which it attacks in place.
    float maxDistanceToAttackOnPlace = 8;  ///< Metres of path past the straight line below which it attacks in place.
    float maxRaycastDistanceToAttackOnPlace = 7;  ///< Metres of sight line checked for an attack on the spot.
    bool useMinAngleToTargetToAttack = true;
    float minAngleToTargetToAttack = 60;  ///< Full angle, in degrees.
    bool strafeModeActive = false;
    float minDistanceToTargetToUseStrafeMode = 0;  ///< Path metres below which the controller strafes toward a target.

    // Core state
    bool AIPaused = false;
    bool AIDead = false;
    bool onSpotted = false;
    bool runningAway = false;
    bool runningAwayFromPosition = false;
    bool checkingNoiseActive = false;
    bool searchingWeapon = false;  ///< The brain wants to pick up a weapon.
    bool searchingObject = false;
    Ref<AIBehaviorInfo> currentAIBehavior;
    bool currentAIBehaviorAssigned = false;
    bool behaviorStatesPaused = false;
    bool checkingIfCanMoveAfterGettingUp = false;
    bool gettingUpActive = false;
    bool ignoreVisionRangeActive = false;
    float lastTimePaused = 0;
    bool targetDetectionActiveOnPausedAIState = false;
    bool checkTargetsOnTriggerPaused = false;
    float checkTargetsOnTriggerPausedDuration = 0;
    float lastTimeCheckTargetsOnTriggerPaused = 0;
    bool locked2_5dModeActive = false;
    float originalLookAtTargetSpeed = 0;
    Ref<Transform> AIParent;
    bool AIParentChecked = false;
    Ref<Transform> emptyTargetPositionTransform;
    float originalRayCastPosition = 0;
    bool resetVerticalCameraRotationActive = false;
    bool onGroundCheck = false;
    bool checkingIfTargetVisibleResult = false;
    float currentTimeCheckingNoise = 0;
    bool checkingThreatVisible = false;
    bool checkingThreatNotVisible = false;
    float longDistance = 100000;
    float speedMultiplier = 1;
    float originalMinDistanceToDraw = 0;
    float originalMinDistanceToAim = 0;
    float originalMinDistanceToShoot = 0;
    float originalMinDistanceToCloseCombat = 0;
    float originalMinDistanceToMelee = 0;
    float originalFOVRadius = 0;
    bool AIPatrolManagerLocated = false;

    // Perception state
    Ref<SceneObject> posibleThreat;
    bool possibleThreatDetected = false;
    bool threatInfoStored = false;
    float timeToCheckThreat = 0;
    float timeWithoutThreatFound = 0;
    bool seeingCurrentThreath = false;
    Ref<Transform> temporalPlaceToShoot;
    Ref<healthManagement> temporalHealthManagementToCheck;
    Vec3 targetToCheckDirection;
    bool targetIsDriving = false;
    Ref<characterFactionManager> characterFactionToCheck;
    Ref<vehicleHUDManager> currentVehicleHUDManager;
    Ref<SceneObject> objectToCheck;
    Vec3 lastPositionBeforeRunningAwayFromPosition;
    float distanceFromRunningAwayPosition = 0;

    // Target lists and choice
    List<Ref<SceneObject>> enemies;
    List<Shared<enemyInfo>> enemyInfoList;
    List<Ref<SceneObject>> notEnemies;
    List<Ref<SceneObject>> fullEnemyList;
    /// Targets other than vehicles dropped for not being seen while still inside the view trigger, which sends no
    /// second enter for them: each is looked for again, and comes back as an enemy once a sight line reaches it.
    List<Ref<SceneObject>> enemiesOutOfSight;
    Ref<SceneObject> targetToAttack;
    Ref<Transform> placeToShoot;
    Ref<SceneObject> previousEnemy;
    bool previousEnemyAssigned = false;
    Shared<enemyInfo> currentEnemyInfo;
    bool currentEnemyInfoStored = false;
    Ref<Transform> currentEnemyTransform;
    Vec3 currentEnemyPosition;
    Vec3 currentPosition;
    float minimumDistance = 0;
    int currentTargetIndex = -1;
    int currentEnemiesCount = 0;
    float currentDistance = 0;
    Ref<SceneObject> temporalEnemy;
    bool targetIsCharacter = false;
    bool targetIsVehicle = false;
    bool targetIsOtherType = false;
    Ref<playerController> currentPlayerController;
    Ref<vehicleHUDManager> currentVehicleToAttack;
    bool seeingCurrentTarget = false;
    float lastTimeEnemyVisible = 0;
    Vec3 targetDirection;
    bool AICanSeeCurrentTarget = false;
    bool AICanDetectCurrentTarget = false;
    bool hasBeenAttacked = false;
    bool enemyAlertActive = false;
    float lastTimeSpotted = 0;
    float currentFovRadius = 0;
    bool checkIfReturnCompleteActive = false;

    // Wandering, partner and vehicle state
    bool wanderStateActive = false;
    bool wanderStatePaused = false;
    bool waitingToCalculateNextWanderPosition = false;
    float lastTimeWanderPositionCalculated = 0;
    float currentWaitTimeToCalculateNextWanderPosition = 0;
    bool checkingIfWanderPositionReached = false;
    float lastWanderPositionDistance = 0;
    Shared<wanderingInfo> currentWanderingInfo;
    bool wanderingInfoAssigned = false;
    bool originalWanderEnabled = false;
    bool randomWalkPositionActive = false;
    Ref<SceneObject> partner;
    Ref<playerController> playerControllerPartner;
    bool partnerFound = false;
    float lastTimePartnerFound = 0;
    bool characterOnVehicle = false;
    Ref<SceneObject> currentVehicle;
    bool followingPartnerDrivingOnFoot = false;
    bool ignoreCheckPartnerOnVehicle = false;
    bool returningToPositionActive = false;
    bool adjustRotationOnReturnToPositionActive = false;
    Ref<Transform> currentPositionToReturn;

    // Attack state
    float currentPathDistanceToTarget = 0;
    float currentDistanceToTarget = 0;
    float distanceDifference = 0;
    bool attackTargetDirectly = false;
    bool targetIsVisible = false;
    bool canUseAttackActive = false;
    bool insideMinDistanceToAttack = false;
    bool minRangeToActivateAttackBehaviorActive = false;
    bool canAttackOnMinimumAngle = false;
    float currentAngleWithTarget = 0;
    Vec3 targetDirectionAngle;
    bool lookingAtTargetPosition = false;
    bool strafeCurrentlyActive = false;
    bool strafeModeOnControllerActiveState = false;
    bool anyTargetToReach = false;
    bool currentMeleeWeaponAtDistance = false;

    // Core (core.cpp)
    void pauseAction(bool state);
    bool isAIPaused() const { return AIPaused; }
    void setTargetDetectionActiveOnPausedAIState(bool state) { targetDetectionActiveOnPausedAIState = state; }
    void setBehaviorStatesPausedState(bool state);
    bool isAIBehaviorAttackInProcess();
    void setWaitToActivateAttackActiveState(bool state);
    void setUseRandomWalkEnabledState(bool state);
    void setOriginalUseRandomWalkEnabledState();
    void setDrawOrHolsterWeaponState(bool state);
    void updateWeaponsAvailableValue();
    void checkNoWeaponsAvailableState();
    void setUseAbilitiesBehaviorState(bool state);
    Ref<AINavMesh> getAINavMesh() const { return AINavMeshManager; }
    bool isActionActive() const;
    bool isAIOnGround() const;
    float getRemainingDistanceToTarget() const;
    void setJumpPower(float value);
    void setOriginalJumpPower();
    void activateJumpExternally(float jumpDistance);
    void setSearchigWeaponState(bool state) { searchingWeapon = state; }
    bool isSearchingWeapon() const { return searchingWeapon; }
    void setSearchingObjectState(bool state) { searchingObject = state; }
    bool isSearchingObject() const { return searchingObject; }
    bool isOnSpotted() const { return onSpotted; }
    Ref<SceneObject> getCurrentTargetToAttack() const { return targetToAttack; }
    void setCheckTargetsOnTriggerPausedState(bool state) { checkTargetsOnTriggerPaused = state; }
    void setPauseTargetDetectionOnTriggerDuration(float duration);
    void forceFovTriggerToDetectAnythingAround();
    void setRayCastPositionOffsetValue(float offset);
    void setOriginalRayCastPositionOffsetValue();
    void enableOrDisable2_5ModeOnAI(bool state);
    void enableOrDisable2_5ModeOnAIWithPivotPositionValues(bool state, Vec3 pivotPosition, bool moveInXAxis);
    void setMoveInXAxisOn2_5dModeState(bool state) { moveInXAxisOn2_5dMode = state; }
    bool isLocked2_5dModeActive() const { return locked2_5dModeActive; }
    void setIgnoreVisionRangeActiveState(bool state) { ignoreVisionRangeActive = state; }
    void setAvoidEnemiesState(bool state) { avoidEnemies = state; }
    Vec3 clampPositionTo2_5dMode(Vec3 position) const;

    // Asset-time setters: each sets its setting and marks the component changed
    void setExtraFieldOfViewRadiusOnSpotFromEditor(float value);
    void setAvoidEnemiesStateFromEditor(bool state);
    void setVisonRangeValueFromEditor(float value);
    void setUseVisionRangeValueFromEditor(bool state);
    void setCanHearNoiseStateFromEditor(bool state);
    void setWanderEnabledStateFromEditor(bool state);
    void setFollowPartnerOnTriggerFromEditor(bool state);
    void setUseNoiseReactionInfoStateFromEditor(bool state);
    void setUseAbilitiesBehaviorStateFromEditor(bool state);
    void updateComponent();

    // Perception (perception.cpp)
    void checkTriggerInfo(Ref<Collider> col, bool isEnter);
    void checkObject(Ref<SceneObject> objectToCheck);
    void setObjectOutOfRange(Ref<SceneObject> objectToCheck);
    bool checkCharacterFaction(Ref<SceneObject> character, bool damageReceived);
    void enemyDetected(Ref<SceneObject> col);
    void enemyAlert(Ref<SceneObject> target);
    void checkShootOrigin(Ref<SceneObject> attacker);
    void checkSuspect(Ref<SceneObject> currentSuspect);
    void cancelCheckSuspect(Ref<SceneObject> currentSuspect);
    bool canCheckSuspect(int suspectLayer) const;
    bool checkIfTargetIsPhysicallyVisible(Ref<SceneObject> targetToCheck, bool checkingSuspect);
    bool checkIfTargetVisible(float raycastDistance);
    void checkPossibleThreatValues(Ref<SceneObject> currentSuspect);
    void cancelCheckPossibleThreatValues(Ref<SceneObject> currentSuspect);
    void checkCurrentThreat();
    void resetCheckThreatValues();
    void checkNoisePosition(Vec3 noisePosition, float noiseDecibels, bool forceNoiseDetection, int noiseID);
    void setUseNoiseReactionInfoState(bool state) { useNoiseReactionInfo = state; }
    Vec3 getPositionFromRaycastAll(Vec3 originPosition, bool useMaxDistance, float maxDistanceToCheck);
    void resetCheckingNoiseState();
    void alertAIFactionFromTargetToAttack(Ref<SceneObject> newTarget);
    void alertAIFactionToSearchAndAttackPlayer();
    void alertAIFactionToSearchAndAttackPlayerOnDeath();

    // Targets (targets.cpp)
    void addEnemy(Ref<SceneObject> enemyToAdd);
    void removeEnemy(Ref<SceneObject> enemyToRemove);
    void enemyLost(Ref<SceneObject> enemyToRemove) { removeEnemy(enemyToRemove); }
    void addNotEnemey(Ref<SceneObject> notEnemy);
    void removeNotEnemy(Ref<SceneObject> notEnemy);
    void closestTarget();
    /// Adds back each of `enemiesOutOfSight` that a sight line reaches again; forgets those dead or gone.
    void lookForEnemiesOutOfSight();
    void targetAdquired();
    void removeTargetInfo();
    void checkCharactersAroundAI();
    void sendSignalToRemoveCharacterAsTarget(Ref<SceneObject> objectToRemove);
    void removeCharacterAsTargetOnSameFaction();
    void searchEnemiesAround();
    void clearFullEnemiesList() { fullEnemyList.clear(); }
    void resetAITargets();
    float getDistanceToTarget() const;
    void checkIfAIDetectsTargetOnRangeOutOfViewWithProbability(int probablityAmount);
    void stopResumeRegularActivityRoutine();
    void stopEnableViewTriggerRoutine();

    // Wandering, partners, vehicles and returns (wandering.cpp)
    void checkWanderState();
    void disableWanderValues();
    void checkIfInterruptWanderState();
    void disableWanderState();
    void setWanderEnabledState(bool state) { wanderEnabled = state; }
    void setOriginalWanderEnabled() { wanderEnabled = originalWanderEnabled; }
    void setWanderStatePaused(bool state);
    void setWanderingInfoState(std::string nameToSearch);
    void setRandomWalkPositionState(float newRandomWalkRadius);
    void addPlayerAsPartner(Ref<SceneObject> objectToCheck);
    void removeCurrentPartner();
    void removePartner();
    bool isPartnerFound() const { return partnerFound; }
    void setRemovePartnerAfterDelayState(bool state) { removePartnerAfterDelay = state; }
    void setDelayToRemoveCurrentPartnerValue(float value) { delayToRemoveCurrentPartner = value; }
    void setFollowPartnerOnTriggerState(bool state);
    void setIgnoreAttackTargetsIfFollowingPartnerState(bool state);
    void checkPartnerState();
    void setAICharacterOnVehicle(Ref<SceneObject> newVehicle);
    void getOffFromVehicle();
    void removeStateOnVehicle();
    void setIgnoreCheckPartnerOnVehicleState(bool state) { ignoreCheckPartnerOnVehicle = state; }
    bool isCharacterOnVehicle() const { return characterOnVehicle; }
    void takeObject(Ref<SceneObject> newObject);
    void dropWeapon();
    void checkIfResumeAfterCheckingNoise();
    void checkIfResumeAfterRemovingPartner();
    void checkIfResumeAfterNoEnemiesFound();

    // Attack decisions (attack.cpp)
    void setWeaponsAttackMode();
    void setPowersAttackMode();
    void setCloseCombatAttackMode();
    void setMeleeAttackMode();
    void disableAttackMode();
    void setMeleeAttackModeAtDistanceState(bool state);
    void setNewMinDistanceToCloseCombat(float value);
    void setNewMinDistanceToMelee(float value);
    void setNewMinDistanceToEnemyUsingCloseCombat(float value) { minDistanceToEnemyUsingCloseCombat = value; }
    void setExtraMinDistanceState(bool state, float extraDistance);
    void checkTargetToAttack();
    void checkTargetToRunAway();
    void setAttackMode(bool attackTargetDirectly, bool targetCurrentlyVisible);
    bool checkIfMinimumAngleToAttack();
    void updateFireWeaponsBehavior();
    void updatePowersBehavior();
    void updateCloseCombatBehavior();
    void updateMeleeBehavior();
    void updateFireWeaponsAttack();
    void updatePowersAttack();
    void updateCloseCombatAttack();
    void updateMeleeAttack();
    void updateFireWeaponsInsideMinRange();
    void updatePowersInsideMinRange();
    void updateCloseCombatInsideMinRange();
    void updateMeleeInsideMinRange();
    void checkStrafeMode(bool state);
    void setStrafeModeActive(bool state) { strafeModeActive = state; }
    void updateStrafeModeActiveState() {}
    void lootAtTarget(Ref<Transform> objective);
    void lootAtDirection(Vec3 direction);
    void lookAtCurrentPlaceToShoot() { lootAtTarget(placeToShoot); }
    void resetLookAtDirection();
    void setLookingAtTargetPositionState(bool state) { lookingAtTargetPosition = state; }
    bool isLookingAtTargetPosition() const { return lookingAtTargetPosition; }
    void setAttackAlwaysOnPlace(bool state) { attackAlwaysOnPlace = state; }
    bool isAttackAlwaysOnPlace() const { return attackAlwaysOnPlace; }

protected:
    void onStart() override;
    void onUpdate() override;
    void onTriggerEnter(Ref<Collider> other) override;
    void onTriggerExit(Ref<Collider> other) override;

private:
    Vec3 cachedZero;
    Vec3 cachedUp = Vec3(0, 1, 0);
    Vec3 startPosition;  ///< Where the character stood at start-up.
    /// Targets at once that a fight is expected to bring, and colliders of a vehicle seen at once: the lists have
    /// room for that many from the start.
    static constexpr int expectedTargets = 4;
    static constexpr int expectedVehicleParts = 8;
    /// Records of enemies since forgotten, kept with their memory for the next ones: spotting a target allocates
    /// nothing once the lists have their size.
    List<Shared<enemyInfo>> spareEnemyInfo;
    /// What the ray down at a noise met, refilled at each noise.
    List<RaycastHit> noiseGroundHits;
    static constexpr int expectedNoiseGroundHits = 8;
    /// What the ray down from a loose body under a wander point met, refilled at each such point.
    List<RaycastHit> wanderGroundHits;
    RoutineHandle enableViewTriggerRoutine;
    RoutineHandle resumeRegularActivityRoutine;

    void checkParentState();
    void checkPartnerRemovalRules();
    void checkReturnToPositionComplete();
    void partnerFoundOnTrigger(Ref<SceneObject> newPartner);
    void resumeRegularActivity();
    void startReturnToPosition(Ref<Transform> position, bool adjustRotation);
    void getOnVehicle(Ref<SceneObject> vehicle);
    void applyTargetExtraDistances();
    // The steps of choosing the closest target (targets.cpp)
    void forgetTargetsWhenNoneLeft();
    bool findClosestEnemy();
    void takeClosestEnemyAsTarget();
    bool dropTargetThatNoLongerCounts();
    bool watchTargetUntilSpotted();
    void chaseOrAvoidTarget();
    void forEachAdapter(const std::function<void(AIBehaviorInfo&)>& action) const;
    /// True when the target hid in stealth and was dropped: the pass that asked stops there.
    bool stealthTestOnVisibleTarget();
    void setStateIcon(const std::string& stateName);
    void removeStateIcon();
    Shared<enemyInfo> newEnemyInfo();
    void keepEnemyInfo(const Shared<enemyInfo>& record);
    Routine enableViewTriggerAfterDelay();
    Routine resumeRegularActivityAfterDelay();
};

}
