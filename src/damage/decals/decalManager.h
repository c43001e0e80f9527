#pragma once
#include "core/audio/AudioElement.h"

namespace Torvane {

/// The table of surface types, and what an impact on each looks and sounds like. A projectile asks
/// `checkIfHasDecalImpact` for the surface, calls `setImpactDecal`, and uses effects of its own if that gives false.
class decalManager : public Component {
public:
    /// One surface type; its place in the list is its index.
    struct impactInfo {
        std::string name;
        bool decalEnabled = true;
        std::string surfaceName;
        Ref<AudioClip> impactSound;
        AudioElement impactAudioElement;
        bool useNoise = true;

        Ref<SceneObject> scorch;
        bool useRandomScorch = false;
        List<Ref<SceneObject>> randomScorchList;
        float scorchScale = 0;  ///< Of the scorch mark left where a projectile struck.
        bool fadeScorch = false;
        float timeToFade = 0;  ///< Opacity lost a second.

        Ref<SceneObject> impactParticles;
        bool useRandomImpactParticles = false;
        List<Ref<SceneObject>> randomImpactParticlesList;

        bool checkTerrain = false;
        int terrainTextureIndex = 0;
    };

    static constexpr int noSurface = -1;
    static constexpr int terrainSurface = -2;

    // Settings
    bool disableFullDecallSystem = false;
    bool decalsPlacedOnSurfacesEnabled = true;
    bool particlesPlacedOnSurfaceEnabled = true;
    bool soundsPlacedOnSurfaceEnabled = true;
    bool fadeDecals = false;  ///< This and the speed are for the projectiles' own marks.
    float fadeSpeed = 0;
    List<Shared<impactInfo>> impactListInfo;
    Ref<SceneObject> projectileImpactSoundPrefab;

    void InitializeAudioElements();
    bool surfaceUseNoise(int surfaceIndex) const;

    /// The names of the surface types, and an empty one for none.
    List<std::string> surfaceChoices() const;

    // These use the manager that started last.

    static int checkIfHasDecalImpact(Ref<SceneObject> objectToCheck);
    static bool setImpactDecal(int surfaceIndex, Ref<Transform> projectile, Ref<SceneObject> objectHit, float rayLength,
                               LayerMask layer, bool useScorch, bool usePool);

    /// A projectile's own mark; never on a character.
    static void setScorch(Quat rotation, Ref<SceneObject> scorch, const RaycastHit& hit, Ref<SceneObject> objectHit,
                          bool usePool);
    static void setScorchFromList(Quat rotation, Ref<SceneObject> scorch, const RaycastHit& hit,
                                  Ref<SceneObject> objectHit, float scorchScale, bool fadeScorch, float timeToFade,
                                  bool usePool);
    static void setScorchParent(Ref<Transform> transformHit, Ref<SceneObject> mark, Vec3 impactPosition);
    static bool placeProjectileInSurface(Quat rotation, Ref<Transform> projectile, const RaycastHit& hit,
                                         Ref<SceneObject> objectHit, bool attachToLimbs, bool keepPosition);
    static void setImpactSoundParent(Ref<Transform> sound) { sound->setParent(decalParent()); }
    static Ref<SceneObject> getImpactSoundPrefab() { return current ? current->projectileImpactSoundPrefab : nullptr; }

    /// The terrain's strongest layer at that place.
    static int GetMainTexture(Vec3 position, Ref<Terrain> terrain);

protected:
    void onStart() override;

private:
    static Ref<Transform> decalParent();
    static Shared<impactInfo> findSurface(int surfaceIndex, Vec3 position, Ref<SceneObject> objectHit);
    static void placeParticles(Ref<SceneObject> prefab, const RaycastHit& hit, Vec3 heading, Ref<SceneObject> objectHit,
                               bool usePool);

    static inline Ref<decalManager> current;
    static inline Ref<Transform> sharedParent;
};

}
