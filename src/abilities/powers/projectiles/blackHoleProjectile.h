#pragma once
#include "weapons/projectiles/projectileSystem.h"

namespace Torvane {

/// A power shot that, once its ability is triggered, stops in mid-air and opens a black hole: it gathers the
/// characters, vehicles and bodies of `tagToLocate` around it, holds the gathered characters' brains, pulls them in
/// and hurts them every `damageRate`, then throws them out with an explosion and a tenfold hit. It destroys itself
/// `blackHoleDuration` after opening. Its frame update and trigger handling replace the projectile's; the
/// projectile's physics step still runs.
struct damageRequest;

class blackHoleProjectile : public projectileSystem {
public:
    // Settings
    float getObjectsRadius = 40;  ///< Metres of the gathering sphere.
    float blackHoleAttractionForce = 150;  ///< Pull for each kilogram, in the projectile's `forceMode`.
    Ref<SceneObject> openingBlackHoleParticles;  ///< A template; once opened, the copy made of it.
    Ref<SceneObject> closingBlackHoleParticles;  ///< A template; once closing, the copy made of it.
    List<Tag> tagToLocate;  ///< What is gathered.
    float minDistanceToStopAttraction = 4;  ///< Metres: bodies closer float still, without gravity.
    float damageRate = 0.5f;  ///< Seconds between hits on what is gathered.
    float stopBulletTimer = 1;  ///< Seconds from the trigger to the opening.
    float blackHoleDuration = 10;  ///< Seconds from the opening to the projectile's end.
    float timeToOpenBlackHoleAfterShoot = 0.5f;  ///< Seconds from the opening to the gathering.
    float timeToActivateOpenParticles = 3.5f;  ///< Seconds from the opening: hidden opening particles show again.
    float timeToActivateCloseParticles = 4;  ///< Seconds from the opening to the closing particles.
    float timeToCloseBlackHole = 0.5f;  ///< Seconds from the opening to the throw-out.
    float timeToDestroyParticles = 10;  ///< Seconds each particle copy lives.

    // State
    List<Ref<SceneObject>> elementsToAbsorve;
    List<Ref<Rigidbody>> rigidbodiesToAbsorve;  ///< Same order as `elementsToAbsorve`; an entry may be missing.
    List<Ref<Collider>> colliders;  ///< The last gathering query.
    Ref<Rigidbody> currentRigidbody;
    Vec3 currentPosition;
    Vec3 blackHoleDirection;
    Vec3 blackHoleScale;
    bool abilityActivated = false;
    bool stopBullet = false;
    float lastTimeProjectileFired = 0;
    bool blackHoleActivated = false;
    float lastTimeBlackHoleActive = 0;
    bool objectsStored = false;
    bool openingBlackHoleParticlesCreated = false;
    bool openParticlesActivated = false;
    bool closingBlackHoleParticlesCreated = false;
    bool blackHoleCloseActivated = false;
    bool canDamage = false;
    float lastTimeDamage = 0;

    /// Triggers the black hole: every other one lets go and ends, and this one falls, then stops and opens.
    void activateProjectileAbility();
    void stopBlackHole() { stopBullet = true; }
    /// Lets go of everything gathered, with a push out and their brains running again.
    void dropBlackHoleObjects();
    /// A copy of the template here, destroyed after the seconds.
    Ref<SceneObject> createParticles(Ref<SceneObject> particlesTemplate, float timeToDestroy);
    void resetProjectile() override;

protected:
    void onCreate() override;
    void onUpdate() override;
    void onTriggerEnter(Ref<Collider> other) override;

private:
    // The steps of the frame update
    void gatherObjects();
    void pullObjects();
    void updateParticlesAndThrowOut();
    void throwOutObjects();
    void openWhenStopped();
    damageRequest hitOn(Ref<SceneObject> target, Vec3 position, float amount, bool overTime) const;
    void restoreOpeningSettings();

    // What the trigger changed, to put back on reset
    float originalColliderRadius = -1;
    float originalTrailStartWidth = 0;
    float originalTrailTime = 0;
    float originalTrailEndWidth = 0;
    bool originalUseGravity = false;
    bool captivesHeld = false;  ///< Gathered and not yet let go.
    Ref<SceneObject> openingParticlesTemplate;
    Ref<SceneObject> closingParticlesTemplate;
};

}
