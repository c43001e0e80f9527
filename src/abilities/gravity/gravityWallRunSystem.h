#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class gravitySystem;
class playerController;
class ragdollActivator;

/// Lets a running character run up walls and across ceilings. Once the run button has been held for half a second,
/// each physics step rays ahead of and below the character look for a surface, and its gravity turns to stand on
/// it. When the run ends the gravity turns back to the normal that it had when the run began. While it lasts, the body
/// can take another material, trails stream from its limbs, and its animations play faster. The wall-running movement
/// mode is another thing: while that runs, this stops.
class gravityWallRunSystem : public Component {
public:
    // ---- Settings ----

    bool wallWalkEnabled = false;  ///< The update routine runs only while on.
    float wallWalkRotationSpeed = 10;  ///< Of the gravity's turn toward a surface found.
    bool setAnimSpeedMultiplierOnWallRun = true;
    /// The controller's `animSpeedMultiplier` during a wall run, with `setAnimSpeedMultiplierOnWallRun`.
    float animSpeedMultiplierOnWallRun = 2;
    bool useExtraRaycastDetectionOnWallWalkEnabled = true;  ///< Also look down and ahead, for slopes and edges.
    bool stopGravityAdherenceWhenStopRun = true;  ///< Turn the gravity back when the wall walk stops.
    bool avoidRigidbodiesOnRaycastEnabled = false;  ///< Surfaces with a rigid body do not count.
    bool rotateToOriginalNormalOnAirEnabled = true;  ///< Turn back when there is no ground below.
    Ref<Material> runMat;
    LayerMask layer;  ///< What the surface rays hit.
    bool trailsActive = true;  ///< In third person.
    bool changePlayerMaterialsOnWallRun = false;  ///< Put `runMat` on the body.
    List<Ref<SceneObject>> bodyObjectList;  ///< Whose own renderer takes `runMat`...
    List<Ref<SceneObject>> bodyObjectListWithChildren;  ///< ...and whose renderers, with their children's, do.
    List<Ref<Renderer>> rendererParts;  ///< Filled at the first wall walk when empty.
    List<Ref<Material>> materialList;  ///< Every slot of every renderer above, in order.
    List<Ref<TrailRenderer>> trails;
    Ref<SceneObject> trailTemplate;  ///< Copied onto each body part by `setMeshesInfo`.
    bool useEventOnWallWalkStart = false;
    Event<> eventOnWallWalkStart;
    bool useEventOnWallWalkEnd = false;
    Event<> eventOnWallWalkEnd;
    Ref<playerController> mainPlayerController;
    Ref<gravitySystem> mainGravitySystem;
    Ref<ragdollActivator> mainRagdollActivator;  ///< Whose body parts carry the trails.
    Ref<Transform> playerTransform;

    // ---- State ----

    bool wallWalkActive = false;
    bool updateCoroutineActive = false;
    float lastTimeRunActivated = 0;  ///< When the run that may start a wall walk began; 0 when none.
    float lastTimeWallWalkActive = 0;  ///< Of the last stop.
    bool resetingSurfaceRotationAfterWallWalkActive = false;  ///< The gravity is turning back.
    float lastTimeResetSurfaceRotationBelow = 0;
    float trailTimer = -1;  ///< -1 idle; above 0 the trails are fading.
    RaycastHit hit;
    bool checkRunGravity = false;  ///< A turn back has been asked for in the air.
    Vec3 originalNormal;  ///< The gravity's normal when the run began.
    bool materialsStored = false;
    float originalAnimSpeedMultiplierOnWallRun = 0;
    bool forceWalkWallActiveExternally = false;  ///< Start as soon as the character moves on the ground.

    // ---- Operations ----

    void setWalkWallEnabledState(bool state);
    void toggleWalkWallEnabledState() { setWalkWallEnabledState(!wallWalkEnabled); }
    void disableWalkWallState();
    void enableOrDisableWalkWallExternally(bool state, bool activateRunAction);
    void setForceWalkWallActiveExternallyState(bool state) { forceWalkWallActiveExternally = state; }
    void setAnimSpeedMultiplierOnWallRunValue(float newValue) { animSpeedMultiplierOnWallRun = newValue; }
    void setOriginalAnimSpeedMultiplierOnWallRunValue()
    {
        animSpeedMultiplierOnWallRun = originalAnimSpeedMultiplierOnWallRun;
    }
    bool isWallWalkActive() const { return wallWalkActive; }
    void clearRendererList() { rendererParts.clear(); }
    void storePlayerRenderer();

    /// Bake: a trail on each of the ragdoll's body parts, then the renderer list.
    void setMeshesInfo();
    void storePlayerRendererFromEditor() { storePlayerRenderer(); }
    void updateComponent() {}

protected:
    void onStart() override;

private:
    Routine updateWallWalk();
    void startUpdateCoroutine();
    void stopUpdateCoroutine();
    void checkIfActivateWallWalk();
    void startRunFromHere();
    void activateWallWalk();
    void stopWallWalk();
    void updateWallWalkState();
    void updateTrails();
    bool isValidHit(const RaycastHit& candidate) const;
    void turnTo(Vec3 newNormal);
    void turnBackToOriginalNormal();
    void setBodyMaterials(bool runMaterials);

    RoutineHandle updateRoutine;
};

}
