#pragma once
#include "core/events/eventParameters.h"
#include "weapons/projectiles/projectileInfo.h"

namespace Torvane {

class audioClipBip;
class fakeProjectileTrailSystem;
class healthManagement;
class mapObjectInformation;
class projectileImpactSystem;

/// Every fired shot: a bullet, rocket, grenade, arrow, spear or mine. A shooter takes one from the pool, hands it a
/// fresh `projectileInfo` and launches it as a flying body (`initializeProjectile`) or as a hit-scan shot
/// (`rayCastShoot`). It flies, homes and sweeps for hits; `checkSurface` applies each hit in a fixed order; and
/// `destroyProjectile` parks a pooled projectile for its next shot.
///
/// The template's first child is the visible mesh, its optional second the mesh shown once it lies on the ground.
class projectileSystem : public Component {
public:
    // Settings
    bool setContinuousSpeculativeIngame = false;  ///< Once a life, the first time the body is stopped.
    std::string abilityFunctionNameAtStart;  ///< Called by name at launch, with `projectileWithAbility`.
    std::string abilityFunctionName;  ///< Called by name with each hit collider, instead of the standard impact.
    bool useCustomValues = false;  ///< Keeps the template's own record: `setProjectileInfo` is ignored.
    Shared<projectileInfo> currentProjectileInfo;
    std::string armorSurfaceLayer = "Armor Surface";
    bool disableProjectileMeshOnImpact = true;

    // Impact events
    bool useLayerMaskImpact = false;
    LayerMask layerMaskImpact;
    bool useEventOnImpact = false;
    Event<> eventOnImpact;
    bool sendObjectDetectedOnImpactEvent = false;
    eventParameters::eventToCallWithGameObject objectDetectedOnImpactEvent;
    bool useEventOnExplosion = false;
    Event<> evenOnExplosion;

    // Parts of the template, looked up on first need when empty
    Ref<TrailRenderer> mainTrailRenderer;
    Ref<Collider> mainCollider;
    Ref<MeshCollider> secondaryBulletMeshCollider;
    Ref<mapObjectInformation> mainMapObjectInformation;
    Ref<audioClipBip> audioClipBipManager;
    Ref<Rigidbody> mainRigidbody;
    Ref<SceneObject> bulletMesh;
    Ref<SceneObject> secondaryBulletMesh;
    Ref<projectileImpactSystem> mainProjectileImpactSystem;
    Ref<fakeProjectileTrailSystem> fakeProjectileTrail;

    // Homing
    float rotationSpeed = 10;  ///< Doubles while the projectile circles its target.
    float targetPositionOffset = 0.1f;  ///< Aims this far up the target's up axis.

    bool useEventOnAdhereToSurface = false;
    eventParameters::eventToCallWithGameObject eventOnAdhereToSurface;
    bool useEventOnProjectileFiredExternally = false;
    Event<> eventOnProjectileFiredExternally;

    // State
    Ref<SceneObject> objectToDamage;  ///< The object last hit.
    RaycastHit hit;
    bool projectileUsed = false;  ///< Its impacts are spent: no more hits.
    bool projectilePaused = false;  ///< Held by an armor, or stuck: no hits, no lifetime.
    Vec3 projectileLocalRotation;  ///< Euler angles for the mesh, stored by the shooter.
    bool explosionActivated = false;
    float currentRotationSpeed = 0;
    Quat currentRotation;
    Vec3 velocityDirection;  ///< The last velocity of a thrown projectile that was not zero.
    Vec3 currentTargetDirection;
    Vec3 currentTargetPosition;
    float currentAngleWithTarget = 0;
    float currentDistanceToTarget = 0;
    float currentDistance = 0;
    bool projectileCaptured = false;  ///< Caught by an armor, and perhaps sent back.
    bool impactParticlesCreated = false;
    Ref<healthManagement> mainHealthManagement;  ///< Of the body it sticks in.
    bool projectileAttachedToSurface = false;
    int currentNumberOfImpacts = 0;
    List<Ref<SceneObject>> objectsHit;  ///< The character or vehicle that owns each counted hit, or the object.
    List<Ref<Collider>> collidersHit;
    float orbitingTargetTime = 0;
    Vec3 currentProjectilePosition;
    Vec3 originalProjectilePosition;  ///< The muzzle of a hit-scan shot.
    Vec3 movementThisStep;
    float movementSqrMagnitude = 0;
    float movementMagnitude = 0;
    float minimumExtent = 0;
    float sqrMinimumExtent = 0;
    Vec3 previousPosition;
    float lastTimeRaycastCheckingActive = 0;
    int loop = 0;  ///< Impact passes since the last reset.
    bool collisionDetectionChecked = false;
    bool pauseCheckTriggerActive = false;  ///< While a delayed hit-scan impact is pending.
    bool projectileRemovedPreviously = false;  ///< Returned to the pool since its last reset.
    bool projectileInitialized = false;
    Ref<Transform> currentTargetTransform;
    Vec3 targetPosition;
    float lastTimeFired = -1;  ///< Game time of `setProjectileInfo`.
    bool ignoreProjectileWithAbilityState = false;  ///< The next hits take the standard impact.

    // Launch, in the order shooters call these
    void checkToResetProjectile();
    virtual void setProjectileSpecialActionActiveState(bool state) {}
    void setProjectileInfo(Shared<projectileInfo> info);
    void setEnemy(Ref<SceneObject> enemy);
    void initializeProjectile();
    void rayCastShoot(Ref<Collider> surface, Vec3 position, Vec3 forwardDirection);

    // Changing the record in flight
    void setProjectileOnwer(Ref<SceneObject> owner);
    void setTargetToDamageLayer(LayerMask layer);
    void setUseCustomIgnoreTags(bool state, const List<Tag>& tags);
    void setNewProjectileDamage(float damage);
    void setProjectileDamageMultiplier(float multiplier);

    // End of life
    /// Hides it after an impact; it is removed `time` later, or when its impact sound ends.
    void disableBullet(float time);
    void destroyProjectile();
    /// Clears the run-time state for reuse. Overrides call this first.
    virtual void resetProjectile();

    // Fake trails
    void creatFakeProjectileTrail(Vec3 targetPosition);
    void setDestroyTrailAfterTimeState(bool state);
    void setFakeProjectileTrailSpeedMultiplier(float multiplier);

    // Events
    void checkEventOnProjectileFiredExternally();
    void checkRemoteEventOnProjectile(std::string remoteEventName);
    void checkRemoteEventsOnProjectile(const List<std::string>& remoteEventNames);

    // The body
    void checkProjectilesParent();
    void setProjectileParent(Ref<Transform> parent);
    void setKinematicState(bool state);
    void setUseGravityState(bool state);
    void enableOrDisableSecondaryMeshCollider(bool state);
    void enableOrDisableProjectileCollider(bool state);
    void checkCollisionDetectionMode();
    void getProjectileComponents(bool markChanged);

    void setProjectileLocalRotation(Vec3 rotation) { projectileLocalRotation = rotation; }
    void setIgnoreProjectileWithAbilityState(bool state) { ignoreProjectileWithAbilityState = state; }
    void setProjectileUsedState(bool state) { projectileUsed = state; }
    bool isProjectileUsed() const { return projectileUsed; }
    Ref<Rigidbody> getProjectileRigibody() { return findRigidbody(); }

    // Impacts
    /// Whether a collider counts as a hit at all.
    bool canActivateEffect(Ref<Collider> collider);

    /// One impact pass, in its fixed order.
    void checkSurface(Ref<Collider> collider);
    void checkExplodeProjectile();
    void explodeProjectileFunction();
    void explodeProjectile();
    void attachProjectileToSurface();
    void setProjectileScorch();
    void creatImpactParticles();
    void createImpactSound(AudioElement& impactSoundEffect);
    void checkRemoteEvents(Ref<SceneObject> objectToCheck);
    void projectimeImpactState(Ref<SceneObject> objectDetected);
    void callEventOnImpact();

    /// Sends a caught projectile away, at `position` or back at its shooter.
    void returnBullet(Vec3 position, Ref<SceneObject> newOwner, bool ignoreProjectileOwner);

    /// Leaves a dead body it was stuck in: falls off, or is removed.
    void parentDestroyed();

protected:
    void onCreate() override;
    void onUpdate() override;
    void onPhysicsStep() override;
    void onTriggerEnter(Ref<Collider> other) override;

    Ref<Rigidbody> findRigidbody();
    Ref<Collider> findCollider();
    void findMeshes();
    void checkMapIcon();
    void setMeshVisible(bool visible);

private:
    Routine missileWaiting(Ref<SceneObject> enemy);
    Routine delayedRaycastShoot(Ref<Collider> surface);
    Routine explodeAfterDelay();

    void updateHoming();
    bool updateLifetime();
    void checkRaycastOnRigidbody();
    void findNewTargetWhenCaptured();
    void countImpact(Ref<Collider> collider, bool& hitCounted);
    void applyDirectEffects(bool hitCounted);
    void applyImpactForce();
    void chainRaycastShoot();
    void sliceObjectDetected(Ref<Collider> collider);

    RoutineHandle raycastShootDelayCoroutine;
    RoutineHandle explosionCoroutine;

    /// The record a template carries for itself, as it was before any flight changed it.
    Shared<projectileInfo> templateProjectileInfo;
};

}
