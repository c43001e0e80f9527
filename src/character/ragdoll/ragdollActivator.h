#pragma once
#include "core/audio/AudioElement.h"
#include "platform/gameplay.h"

namespace Torvane {

class checkpointSystem;
class closeCombatSystem;
class footStepManager;
class gravitySystem;
class health;
class IKSystem;
class otherPowers;
class playerCamera;
class playerController;
class playerInputManager;
class playerStatesManager;
class playerWeaponsManager;
class ragdollBuilder;

/// Turns a character into a ragdoll and back: on death, when it is knocked down or sedated, and when it gets up.
///
/// While the body is a ragdoll, its model is taken off the character, and the character's object and camera rig follow
/// the hips. Getting up first blends the fallen pose into an animation, and hands control back `getUpDelay` later.
class ragdollActivator : public Component {
public:
    enum class deathType {
        ragdoll,
        mecanim,  ///< With an animation.
    };
    enum class healthState { alive, dead, fallen };
    enum class ragdollState { animated, ragdolled, blendToAnim };

    struct bodyPart {
        std::string name;
        Ref<Transform> transform;
        Vec3 storedPosition;  ///< These two are the fallen pose, in the world, when the get-up began.
        Quat storedRotation;
    };

    /// The ragdoll of a custom body.
    struct extraRagdollsInfo {
        std::string Name;
        bool isCurrentRagdoll = false;
        Ref<SceneObject> characterBody;
        Ref<Transform> rootMotion;
        Ref<Rigidbody> hipsRigidbody;
        float rotationYOffset = 0;  ///< Degrees added to the body's yaw when the character gets up.
        List<Shared<bodyPart>> bodyParts;
        List<Ref<Collider>> colliderBodyParts;
        List<Ref<Rigidbody>> rigidbodyBodyParts;
    };

    // ---- Links. Those that were missing at the start are skipped. ----

    Ref<playerController> playerControllerManager;
    Ref<playerCamera> cameraManager;
    Ref<Transform> mainCameraTransform;
    Ref<playerWeaponsManager> weaponsManager;
    Ref<playerStatesManager> statesManager;
    Ref<health> healthManager;
    Ref<otherPowers> powersManager;
    Ref<gravitySystem> gravityManager;
    Ref<IKSystem> IKSystemManager;
    Ref<footStepManager> stepsManager;
    Ref<closeCombatSystem> combatManager;
    Ref<playerInputManager> playerInput;
    Ref<Animator> mainAnimator;
    Ref<Collider> mainCollider;
    Ref<Rigidbody> mainRigidbody;

    bool playerControllerLocated = false;
    bool playerCameraLocated = false;
    bool playerWeaponsManagerLocated = false;
    bool closeCombatSystemLocated = false;
    bool otherPowersLocated = false;
    bool playerStatesManagerLocated = false;
    bool footStepManagerLocated = false;
    bool gravitySystemLocated = false;

    // ---- The bones (bones.cpp) ----

    Ref<ragdollBuilder> mainRagdollBuilder;  ///< Fills the next three lists when they are empty.
    List<Shared<bodyPart>> bodyParts;
    List<Ref<Collider>> colliderBodyParts;  ///< Entries of one index here and in the next list are one bone's.
    List<Ref<Rigidbody>> rigidbodyBodyParts;
    List<Shared<extraRagdollsInfo>> extraRagdollsInfoList;
    Ref<SceneObject> characterBody;  ///< The model. Its origin is at the feet.
    Ref<Transform> playerCOM;  ///< The model's parent while it is animated.
    Ref<Transform> rootMotion;  ///< The hips bone.
    Ref<Transform> headTransform;
    Ref<Transform> leftFootTransform;
    Ref<Transform> rightFootTransform;
    Ref<Rigidbody> hipsRigidbody;

    // The current ragdoll is the main one, or the selected extra one.
    bool ragdollAdded = false;
    bool usingExtraRagdollActive = false;
    int currentExtraRagdollActiveIndex = -1;
    Shared<extraRagdollsInfo> currentExtraRagdollsInfo;
    Ref<Rigidbody> currentHipsRigidbody;
    bool currentHipsRigidbodyLocated = false;
    Ref<Transform> currentRootMotion;
    Ref<SceneObject> currentCharacterBody;
    Ref<SceneObject> skeleton;  ///< The hips' parent.
    Ref<Transform> ragdollExternalParent;  ///< What the hips are pinned to, such as a spear.

    Ref<Transform> getRootMotion() const { return currentRootMotion; }
    Ref<Rigidbody> getHipsRigidbody() const { return currentHipsRigidbody; }
    const List<Ref<Collider>>& getBodyColliderList() const;
    const List<Ref<Rigidbody>>& getBodyRigidbodyList() const;
    const List<Shared<bodyPart>>& getBodyPartsList() const;
    /// Always the main ragdoll's.
    List<Ref<Transform>> getBodyPartsTransformList() const;
    void setRagdollOnExternalParent(Ref<Transform> parent) { ragdollExternalParent = parent; }

    /// Registers a custom body's ragdoll, in place of any other of that name.
    void addNewExtraRagdollInfo(Ref<SceneObject> newCharacterBody, const std::string& ragdollName,
                                const List<Ref<Transform>>& bonesList, const List<Ref<Rigidbody>>& rigidbodyList,
                                const List<Ref<Collider>>& colliderList, Ref<Transform> hipsTransform,
                                float rotationYOffsetValue, bool addingRagdollOnEditorTime);
    /// An empty or unknown name selects the main ragdoll.
    void setCurrentRagdollInfo(const std::string& ragdollName);

    // For the builders
    void setCharacterBody(Ref<SceneObject> newCharacterBody, Ref<Animator> currentAnimator);
    void setBodyColliderList();
    void setBodyRigidbodyList();
    void setBodyParts();
    void updateComponent() {}  // Marks the scene as changed for the editor only.

    // ---- The body's physics (bones.cpp) ----

    float extraForceOnRagdoll = 0;  ///< The speed that a push of length 1 gives.
    float maxRagdollVelocity = 0;  ///< The hips never fall faster.
    LayerMask layer;  ///< What counts as ground.
    Tag tagForColliders;  ///< Of a dead AI's parts.
    bool usedByAI = false;
    bool canMoveCharacterOnRagdollState = false;  ///< The movement input drags the hips.
    float moveCharacterOnRagdollStateForceAmount = 0;
    ForceMode moveCharacterOnRagdollStateForceMode = ForceMode::force;

    Vec3 damagePos;
    Vec3 damageDirection;
    Vec3 damageVelocity;
    Vec3 playerVelocity;  ///< The character's, when it fell.
    Ref<Rigidbody> closestPart;
    bool pushAllBodyParts = false;  ///< This and the next hold for one switch of the parts.
    bool forceRegularLayerState = false;
    bool applyForceOnRagdollActive = true;
    bool overrideNotUseGraviytOnRagdollActive = false;
    bool overrideUseGraviytOnRagdollActive = false;

    void enableOrDisableRagdollPhysics(bool state) { setKinematic(!state); }
    void enableOrDisableRagdollGravityState(bool state);
    void setVelocityToRagdollInDirection(Vec3 forceDirection);
    void ignoreCollisionWithBodyColliderList(const List<Ref<Collider>>& colliderList);
    /// Changes the hips' velocity, while the body is a ragdoll.
    void pushHipsRigidobdy(Vec3 direction);
    void setOverrideNotUseGraviytOnRagdollActiveState(bool state) { overrideNotUseGraviytOnRagdollActive = state; }
    void setOverrideUseGraviytOnRagdollActiveState(bool state) { overrideUseGraviytOnRagdollActive = state; }
    void setApplyForceOnRagdollActiveState(bool state) { applyForceOnRagdollActive = state; }
    void setForceRegularLayerState(bool state) { forceRegularLayerState = state; }
    void setUsedByAIState(bool state) { usedByAI = state; }

    // ---- Falling: pushes, sedation and impacts (ragdollActivator.cpp) ----

    Event<> eventOnEnterRagdoll;  ///< On death and on a knock-down.
    Event<> eventOnExitRagdoll;  ///< When control returns after a ragdoll.
    bool ragdollCanReceiveDamageOnImpact = false;
    float minTimeToReceiveDamageOnImpact = 0;  ///< Seconds from the fall.
    float minVelocityToReceiveDamageOnImpact = 0;  ///< m/s of impact at or below which a ragdoll takes no damage.
    float receiveDamageOnImpactMultiplier = 0;  ///< Damage for each unit of speed.
    float minTimToReceiveImpactDamageAgain = 0;  ///< Least seconds between two impacts that hurt.

    ragdollState currentState = ragdollState::animated;
    healthState playerState = healthState::alive;
    bool onGround = false;  ///< The body has come to rest.
    bool canMove = true;
    bool previouslyRagdolled = false;
    bool carryinWeaponsPreviously = false;
    float lastTimeRagdolled = 0;
    float lastTimeDamageOnImpact = 0;
    bool sedateActive = false;
    bool sedateUntilReceiveDamageState = false;
    float currentSedateDuration = 0;
    float lastTimeSedated = 0;

    bool isRagdollActive() const { return currentState == ragdollState::ragdolled; }
    void enableOrDisableRagdoll(bool value);
    // Pushes knock the character down, unless it is dead, already down, or seen in first person.
    void pushCharacter(Vec3 direction);
    void pushFullCharacter(Vec3 direction);
    void pushCharacterOnLastVelocity(float speedMultiplier);
    void pushCharacterWithoutForce();
    /// Keeps it lying for that many seconds.
    void pushCharacterWithoutForceXAmountOfTime(float newValue);
    void sedateCharacter(float sedateDelay, bool sedateUntilReceiveDamage, float sedateDuration);
    void stopSedateStateCoroutine();
    void setImpactReceivedInfo(Vec3 impactVelocity, Ref<Collider> impactCollider);

    // ---- Death (death.cpp) ----

    deathType typeOfDeath = deathType::ragdoll;  ///< A death in mid-air is a ragdoll's either way.
    float timeToShowMenu = 0;  ///< Seconds at rest before a player's `eventOnDeath`.
    Event<> eventOnDeath;
    bool useDeathSound = true;
    Ref<AudioClip> deathSound;
    Ref<AudioSource> mainAudioSource;
    AudioElement deathSoundAudioElement;
    bool activateRagdollAfterDeath = false;  ///< A death animation ends in a ragdoll.
    float delayToActivateRagdollAfterDeath = 0;
    bool enableAnimatorLayerOnDeath = false;
    std::string animatorLayerToEnableName;
    std::string deathAnimatorName = "Dead";
    std::string actionIDAnimatorName = "Action ID";
    int deathAnimationID = 1534;
    bool checkpointManagerStateEnabled = true;
    Ref<checkpointSystem> checkpointManager;  ///< Found when left empty.

    float deadMenuTimer = 0;  ///< Counts down to `eventOnDeath`, or to getting up.
    float lastTimeDeadActive = 0;
    bool ignoreIfRagdollOnGroundToShowDeathMenu = false;
    bool dropCamera = false;  ///< The first-person camera has fallen to the ground.
    Vec3 originalFirtPersonPivotPosition;
    std::string originalTag;

    /// `pos` is where the killing hit landed; give its direction first.
    void die(Vec3 pos);
    void deathDirection(Vec3 dir) { damageDirection = dir; }
    void pushCharacterWithoutForceAfterDeath();
    /// Brings a dead character back: by the checkpoint system if it wants to, or else by getting up where it lies.
    void checkLastCheckpoint() { setcheckToGetUpState(); }
    void checkIfDisableRagdollActivatorComponent();
    void setUseDeathSoundState(bool state) { useDeathSound = state; }
    void setDeathAnimationID(int id) { deathAnimationID = id; }
    void setDeathWithRagdollActiveState(bool state) { typeOfDeath = state ? deathType::ragdoll : deathType::mecanim; }
    void setIgnoreIfRagdollOnGroundToShowDeathMenuState(bool state) { ignoreIfRagdollOnGroundToShowDeathMenu = state; }

    // ---- Getting up (gettingUp.cpp) ----

    float timeToGetUp = 0;  ///< Seconds at rest after a knock-down.
    float maxVelocityToGetUp = 0;  ///< Slower hips are at rest.
    bool checkPlayerOnGroundToGetUp = true;  ///< `eventOnDeath` waits for the body to come to rest.
    float mecanimToGetUpTransitionTime = 0.05f;  ///< Seconds for the animator to reach the get-up's first pose.
    /// Seconds over which the pose goes from the fallen body back to the animation as he gets up.
    float ragdollToMecanimBlendTime = 0.5f;
    float getUpDelay = 2;  ///< Seconds from the end of the blend until control returns.
    std::string getUpFromBellyAnimatorName = "Get Up From Belly";
    std::string getUpFromBackAnimatorName = "Get Up From Back";
    bool useGetUpFromBellyAfterDeathActive = false;  ///< After a death animation.

    bool enableBehaviour = false;  ///< A get-up is finishing.
    float lastTimeStateEnabled = 0;
    float ragdollingEndTime = -1;
    bool checkGetUpPaused = false;
    bool pauseAnimatorStatesToGetUp = false;
    bool usedCustomGetUpTimeActive = false;
    float customGetUpTime = 0;
    Vec3 ragdolledHipPosition;
    Vec3 ragdolledHeadPosition;
    Vec3 ragdolledFeetPosition;

    void getUp();
    /// Back on its feet at once, as for a respawn.
    void quickGetUp();
    /// Keeps the character down. Letting it go starts the count-down afresh.
    void setCheckGetUpPausedState(bool state);
    void disabledCheckGetUpPaused() { checkGetUpPaused = false; }
    void setPauseAnimatorStatesToGetUpState(bool state) { pauseAnimatorStatesToGetUp = state; }

protected:
    void onStart() override;
    void onUpdate() override;
    void onLateUpdate() override;

private:
    void prepareBones();
    bool findBuilder();
    void selectMainRagdoll();
    /// True puts the parts to rest, and false lets them fall.
    void setKinematic(bool state);
    void chooseDamageVelocity();
    Ref<Rigidbody> findClosestPart() const;
    void setPartGravity(Rigidbody& part, bool weightless);
    void markPart(SceneObject& part, bool atRest) const;
    void tagPart(SceneObject& part) const;
    void launchPart(Rigidbody& part) const;
    void followRagdoll();

    bool isFirstPerson() const;
    bool usesGenericModel() const;
    bool areHipsSlow() const;
    bool hasCameraReachedHips() const;
    void setCompanionsDead(bool dead, bool cameraFollowsHips);
    void setControllerDead(bool dead);
    void releaseController();
    void setLimbsActive(bool state);
    void setPlayerInputActive(bool state);
    void enableDeathLayer();
    void setTransitionToRagdoll();
    void stopAnimator();
    void detachModel();
    static Quat yawOf(Quat rotation);
    void damageToFall();
    void updateFallen();
    Routine sedateAfter(float delay, bool untilDamaged, float duration);

    bool canDieAsRagdoll() const;
    void playDeathAnimation();
    void updateDeadPlayer();
    void checkRagdollAfterDeath();
    Ref<checkpointSystem> findCheckpointSystem();
    void setcheckToGetUpState();
    void dropOrPickCamera(bool state);
    Routine dropCameraToGround();
    Routine pickCameraUp();

    void setTransitionToAnimation();
    void unpinHips();
    Vec3 feetPosition() const;
    bool isLyingOnBelly() const;
    void playGetUpAnimation(bool fromBelly);
    void blendToAnimation();
    void placeModelOverRagdoll();
    void setPlayerRotationOnGetUp();
    void returnToRegularState();
    void finishGettingUp();
    void regainControlAfterRagdoll();
    void enableComponentsFromGettingUp(bool isFirstPersonActive);
    void reactivateMainCollider();
    void resetAfterGettingUp();
    void drawWeaponsAgain();

    int getUpFromBellyAnimatorID = 0;
    int getUpFromBackAnimatorID = 0;
    int deathAnimatorID = 0;
    int actionIDAnimatorID = 0;
    bool checkpointSystemSought = false;
    RoutineHandle sedateRoutine;
    RoutineHandle cameraRoutine;
};

}
