#pragma once
#include "core/audio/AudioElement.h"

namespace Torvane {

class mapObjectInformation;

/// A prop that can be destroyed once: its meshes fly apart as loose pieces, it may explode, and then it fades away.
/// Wire its health's death event to `destroyObject`.
class destroyableObject : public Component {
public:
    bool explosionEnabled = true;  ///< While off, it cannot be destroyed at all.
    Ref<SceneObject> destroyedParticles;
    Ref<AudioClip> destroyedSound;
    AudioElement destroyedAudioElement;

    // The explosion
    bool useExplosionForceWhenDestroyed = false;
    Ref<Transform> explosionCenter;
    float explosionRadius = 0;  ///< Metres.
    float explosionForce = 0;  ///< Newtons for each kilogram of a body in reach; vehicles take a share of it.
    float explosionDamage = 0;  ///< Health points to each one in reach.
    bool ignoreShield = false;
    int damageTypeID = -1;
    bool damageCanBeBlocked = true;
    bool killObjectsInRadius = false;
    ForceMode forceMode = ForceMode::force;
    bool applyExplosionForceToVehicles = true;
    float explosionForceToVehiclesMultiplier = 0.2f;
    bool pushCharactersOnExplosion = true;
    bool damageTargetOverTime = false;
    float damageOverTimeDelay = 0;
    float damageOverTimeDuration = 0;
    float damageOverTimeAmount = 0;
    float damageOverTimeRate = 0;
    bool damageOverTimeToDeath = false;
    bool removeDamageOverTimeState = false;
    bool userLayerMask = false;
    LayerMask layer;
    bool useRemoteEventOnObjectsFound = false;
    std::string removeEventName;

    // The pieces
    bool storeRendererParts = true;
    bool useExtraParts = false;
    List<Ref<SceneObject>> extraParts;
    bool disableColliders = true;  ///< Those that belong to no piece.
    /// Push of each broken piece away from the centre, fading out at `meshesExplosionRadius`, in its mode's units.
    float meshesExplosionForce = 500;
    float meshesExplosionRadius = 50;  ///< Metres from the centre at which the push on the pieces has faded to nothing.
    ForceMode meshesExplosionForceMode = ForceMode::force;
    bool destroyObjectAfterFacePieces = true;
    bool fadePiecesEnabled = true;
    float timeToFadePieces = 0;  ///< Seconds before they begin to fade; counted down in place.
    Ref<Shader> transparentShader;
    std::string defaultShaderName = "Legacy Shaders/Transparent/Diffuse";

    // Events
    bool useEventOnObjectBeforeDestroyed = false;
    Event<> eventOnObjectBeforeDestroyed;
    bool useEventOnObjectDestroyed = false;
    Event<> eventOnObjectDestroyed;

    // Found at the start when empty
    Ref<Rigidbody> mainRigidbody;
    Ref<mapObjectInformation> mapInformationManager;
    Ref<AudioSource> destroyedSource;

    // State
    bool destroyed = false;
    bool objectDisabled = false;
    List<Ref<Material>> rendererParts;

    void destroyObject();

protected:
    void onStart() override;
    void onUpdate() override;

private:
    void breakIntoPieces();
    void breakOff(MeshRenderer& piece);
    void explode();
    bool fadePieces();
};

}
