#pragma once
#include "core/audio/AudioElement.h"

namespace Torvane {

/// A world object that breaks apart when it hits something hard enough or when told to: it hides its intact body,
/// throws its pieces about, may explode, and can fade and remove the pieces after a while. It kills its own health,
/// so that the health's death events (a drop, say) run.
class simpleBreakObject : public Component {
public:
    // Breaking
    bool breakObjectEnabled = true;
    bool canBreakWithCollisionsEnabled = true;
    float minVelocityToBreak = 0;  ///< Speed of its own body above which a collision breaks it.
    Ref<AudioClip> explosionSound;
    AudioElement explosionAudioElement;
    bool breakInPieces = false;
    bool objectIsKinematic = false;  ///< The body's kinematic state while intact.
    bool disableMainObject = false;
    bool disableMainObjectMesh = false;  ///< Hide this object's collider and mesh, rather than `mainObjectToDisable`.
    Ref<SceneObject> mainObjectToDisable;
    bool removePiecesParent = false;

    // Removing the pieces
    bool fadePiecesEnabled = false;
    float fadePiecesSpeed = 5;  ///< Seconds a full fade takes.
    bool destroyObjectAfterFade = false;
    bool destroyFadedPieces = false;
    float timeToRemovePieces = 3;  ///< Seconds before fading or removal starts.
    Ref<Shader> transparentShader;
    std::string defaultShaderName = "Legacy Shaders/Transparent/Diffuse";

    // Explosion
    bool useExplosionAroundEnabled = false;
    float explosionDamage = 0;
    bool ignoreShield = false;
    float damageRadius = 0;
    float explosionDelay = 0;  ///< Seconds before a requested break.
    bool canDamageToObjectOwner = false;
    int damageTypeID = -1;
    bool damageCanBeBlocked = true;
    float explosionForceToPieces = 5;
    float explosionRadiusToPieces = 30;
    ForceMode forceModeToPieces = ForceMode::impulse;
    float explosionForce = 300;
    bool damageTargetOverTime = false;
    float damageOverTimeDelay = 0;
    float damageOverTimeDuration = 0;
    float damageOverTimeAmount = 0;
    float damageOverTimeRate = 0;
    bool damageOverTimeToDeath = false;
    bool removeDamageOverTimeState = false;
    bool pushCharacters = true;
    bool killObjectsInRadius = false;
    ForceMode explosionForceMode = ForceMode::force;
    bool userLayerMask = false;
    LayerMask layer;
    bool applyExplosionForceToVehicles = true;
    float explosionForceToVehiclesMultiplier = 0.2f;
    bool useRemoteEventOnObjectsFound = false;
    std::string remoteEventName;
    bool useEventOnObjectBroken = false;
    Event<> eventOnObjectBroken;

    // State
    bool canBreakStatePaused = false;
    bool broken = false;
    bool fadeInProcess = false;
    bool showGizmo = false;
    Ref<SceneObject> brokenObjectPiecesParent;  ///< The pieces, or their template.
    bool spawnBrokenObjectPiecesEnabled = false;  ///< Make the pieces from `brokenObjectPiecesParent` as a template.
    Ref<SceneObject> explosionParticles;
    Ref<Rigidbody> mainRigidbody;
    Ref<SceneObject> objectOwner;  ///< This object when empty.
    Ref<AudioSource> mainAudioSource;
    List<Ref<Material>> rendererParts;
    List<Ref<SceneObject>> piecesLit;
    float currentTimeToRemovePieces = 0;

    void activateBreakObject();
    void waitToBreak();
    void fixBrokenObject();
    void setCanBreakStatePaused(bool state) { canBreakStatePaused = state; }
    void setObjectOwner(Ref<SceneObject> newOwner) { objectOwner = newOwner; }
    void setExplosionValues(float newExplosionForce, float newExplosionRadius);
    void stopUpdateCoroutine();

protected:
    void onStart() override;
    void onCollisionEnter(const Collision& collision) override;

private:
    Routine breakAfterDelay();
    Routine removePiecesCoroutine();
    void throwPieces(bool fading);
    void explodeAround();
    void finishRemoval();

    RoutineHandle updateCoroutine;
};

}
