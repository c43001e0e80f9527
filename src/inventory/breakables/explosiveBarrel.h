#pragma once
#include "core/audio/AudioElement.h"

namespace Torvane {

/// A barrel that explodes when it is hit hard enough or told to: it damages and pushes what is around it and throws
/// its pieces about. A vehicle weapon that launches one makes the vehicle its owner.
class explosiveBarrel : public Component {
public:
    bool breakInPieces = false;
    bool canDamageToExplosiveBarrelOwner = true;
    float explosionForceToBarrelPieces = 5;
    float explosionRadiusToBarrelPieces = 30;
    ForceMode forceModeToBarrelPieces = ForceMode::impulse;
    float explosionDamage = 0;  ///< Health points taken at the blast's centre.
    bool ignoreShield = false;
    float damageRadius = 0;  ///< Metres within which the blast hurts and pushes.
    float minVelocityToExplode = 0;  ///< m/s of a knock, or of the barrel itself, beyond which it blows up.
    float explosionDelay = 0;
    /// For each kilogram of what it reaches, the blast's push at its centre, fading to nothing at `damageRadius`.
    float explosionForce = 300;
    int damageTypeID = -1;
    bool damageCanBeBlocked = true;
    bool pushCharacters = true;
    bool killObjectsInRadius = false;
    ForceMode explosionForceMode = ForceMode::force;
    bool userLayerMask = false;
    LayerMask layer;
    bool applyExplosionForceToVehicles = true;
    float explosionForceToVehiclesMultiplier = 0.2f;
    bool damageTargetOverTime = false;
    float damageOverTimeDelay = 0;
    float damageOverTimeDuration = 0;
    float damageOverTimeAmount = 0;
    float damageOverTimeRate = 0;
    bool damageOverTimeToDeath = false;
    bool removeDamageOverTimeState = false;
    Ref<AudioClip> explosionSound;
    AudioElement explosionAudioElement;
    bool useRemoteEventOnObjectsFound = false;
    std::string remoteEventName;
    bool fadeBrokenPieces = true;
    bool removeBrokenPiecesEnabled = true;
    float timeToRemove = 3;
    std::string defaultShaderName = "Legacy Shaders/Transparent/Diffuse";
    bool useCustomShader = false;
    Ref<Shader> customShader;
    bool showDebugPrint = false;
    bool canExplode = true;
    bool showGizmo = false;
    Ref<SceneObject> brokenBarrel;  ///< The pieces' template.
    Ref<SceneObject> explosionParticles;
    Ref<Shader> transparentShader;
    Ref<Rigidbody> mainRigidbody;
    bool exploded = false;
    List<Ref<Material>> rendererParts;
    Ref<SceneObject> barrelOwner;

    void explodeBarrel();
    void waitToExplode();
    void canExplodeState(bool state) { canExplode = state; }
    void setExplosiveBarrelOwner(Ref<SceneObject> newOwner) { barrelOwner = newOwner; }
    void setBarrelRigidbody(Ref<Rigidbody> newRigidbody) { mainRigidbody = newRigidbody; }
    Ref<Rigidbody> getBarrelRigidbody() const { return mainRigidbody; }
    void setExplosionValues(float newExplosionForce, float newExplosionRadius);

protected:
    void onStart() override;
    void onCollisionEnter(const Collision& collision) override;

private:
    Routine explodeAfterDelay();
    Routine removeBarrelCoroutine();
    void explode();

    RoutineHandle removeRoutine;
};

}
