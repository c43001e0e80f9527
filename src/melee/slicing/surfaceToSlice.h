#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class simpleSliceSystem;

/// Makes an object, or a character and its body parts, sliceable, and holds what a cut of it sets off: the cut
/// particles, an event and slow motion. Every cutter reads it: the melee cutting volume, the slicing blade and the
/// cutting projectile. A cut never divides a mesh: on a character it drops the body and marks the cut, and any other
/// sliceable object stays whole.
class surfaceToSlice : public Component {
public:
    // Cutting
    bool cutSurfaceEnabled = true;
    bool useCustomForceAmount = false;
    float customForceAmount = 0;  ///< Pushes cut pieces instead of the cutter's own force.
    bool useBoxCollider = false;  ///< Cut pieces get boxes instead of convex meshes.
    /// While cutting is off, the cutters neither damage nor push the object.
    bool ignoreRegularDamageIfCutSurfaceNotEnabled = false;
    Ref<Material> crossSectionMaterial;

    // Cut pieces
    bool setNewTagOnCut = false;
    std::string newTagOnCut;
    bool setNewLayerOnCut = false;
    std::string newLayerOnCut;

    // What a cut sets off
    bool useParticlesOnSlice = false;
    Ref<SceneObject> particlesOnSlicePrefab;  ///< Made at the cut point, looking along the cut's centre.
    bool cutMultipleTimesActive = true;  ///< Cut pieces may be cut again.
    bool useLimitedNumberOfCuts = false;
    int limitedNumberOfCuts = 0;  ///< Cuts left; none below 1.

    // Characters
    bool objectIsCharacter = false;  ///< Sliced through the character's `simpleSliceSystem`.
    Ref<simpleSliceSystem> mainSimpleSliceSystem;

    // Slow motion
    bool useTimeBulletOnSliceEnabled = false;
    float timeBulletDuration = 3;  ///< Seconds.
    float timeScale = 0.2f;  ///< Time scale of the slow motion: 1 is normal speed.

    bool showDebugPrint = false;

    // State
    bool mainSimpleSliceSystemAssigned = false;
    bool useEventOnCut = false;
    Event<> eventOnCut;
    float lastTimeSliced = 0;  ///< Game time of the last cut that made pieces.

    /// Whether a cut may come now: cuts are left, and the delay since the last one has passed.
    bool sliceCanBeActivated(float minDelayToSliceSameObject) const;
    void checkEventOnCut();
    void checkTimeBulletOnCut();
    /// Passes this surface's settings on to the surface of a cut piece.
    void copySurfaceInfo(Ref<surfaceToSlice> other);

    void setCutSurfaceEnabledState(bool state);
    bool isCutSurfaceEnabled() const { return cutSurfaceEnabled; }
    void setIgnoreRegularDamageIfCutSurfaceNotEnabledState(bool state)
    {
        ignoreRegularDamageIfCutSurfaceNotEnabled = state;
    }
    bool isIgnoreRegularDamageIfCutSurfaceNotEnabled() const { return ignoreRegularDamageIfCutSurfaceNotEnabled; }
    bool isObjectCharacter() const { return objectIsCharacter; }
    float getLastTimeSliced() const { return lastTimeSliced; }
    void setUseTimeBulletValue(bool state) { useTimeBulletOnSliceEnabled = state; }
    Ref<Material> getCrossSectionMaterial() const { return crossSectionMaterial; }
    void setCrossSectionMaterial(Ref<Material> newMaterial) { crossSectionMaterial = newMaterial; }
    Ref<simpleSliceSystem> getMainSimpleSliceSystem() const { return mainSimpleSliceSystem; }
    /// Takes that object's `simpleSliceSystem` as the character's slice marker.
    void setMainSimpleSliceSystem(Ref<SceneObject> newObject);
    void setDestructionPending(bool state);

    // Design-time tools
    void setCutSurfaceEnabledStateFromEditor(bool state);
    void updateComponent();

protected:
    void onCreate() override;
};

}
