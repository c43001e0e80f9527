#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class surfaceToSlice;

/// The cutting volume that blades, thrown weapons and the laser vision carry: a flat box that, at each cut, finds
/// what it overlaps. A living sliceable character drops into its ragdoll and dies, and its nearest body part is cut;
/// a dead one shows the surface's cut particles; what cannot be cut now is damaged and pushed. Callers that aim a
/// cut of their own set it up once with `setCustomCutTransformValues` and then call `activateCutExternally`.
class sliceSystem : public Component {
public:
    /// A named cut set-up, used through `setCustomSliceTransformValues`.
    struct sliceTransformValuesInfo {
        std::string Name;
        bool sliceInfoEnabled = false;
        /// Metres: half the size, on each axis, of the box that finds what the cut reaches.
        Vec3 cutOverlapBoxSize = {5, 0.1f, 5};
        Ref<Transform> cutPositionTransform;
        Ref<Transform> cutDirectionTransform;
        Ref<Transform> planeDefiner1;
        Ref<Transform> planeDefiner2;
        Ref<Transform> planeDefiner3;
    };

    // The box
    Vec3 cutOverlapBoxSize = {5, 0.1f, 5};  ///< Half-extents, in metres.
    float minDelayToSliceSameObject = 0.3f;  ///< Seconds before one surface is cut again.
    LayerMask targetToDamageLayer;
    bool useObjectsToIgnoreList = false;
    List<Ref<SceneObject>> objectsToIgnoreList;

    // Damage to what is not cut
    bool activateDamageOnSlice = false;
    float damageAmountToApplyOnSlice = 0;
    bool ignoreShieldOnDamage = true;
    bool canActivateReactionSystemTemporally = false;
    int damageReactionID = -1;
    int damageTypeID = -1;
    bool updateLastObjectSpeed = false;

    // Push on what is not cut
    bool applyForcesOnObjectsDetected = false;
    float addForceMultiplier = 0;  ///< For each unit of the body's mass.
    ForceMode forceMode = ForceMode::force;
    bool applyImpactForceToVehicles = false;
    float impactForceToVehiclesMultiplier = 0;
    bool checkObjectLayerAndTagToApplyForces = false;
    LayerMask targetToApplyForceLayer;
    List<Tag> tagetToApplyForceTagList;

    List<Shared<sliceTransformValuesInfo>> sliceTransformValuesInfoList;
    bool ignoreTimeBulletOnRegularSlice = false;  ///< No slow motion on cuts not started from outside.

    bool showGizmo = false;
    Color gizmoColor = {1, 0, 0, 1};
    bool showDebugPrint = false;

    Ref<SceneObject> playerGameObject;  ///< Named as the owner of the damage.
    Ref<Material> defaultSliceMaterial;
    /// Gives the cut's position, rotation, up and forward axes.
    Ref<Transform> cutPositionTransform;
    Ref<Transform> cutDirectionTransform;  ///< Its right axis is the cut direction.
    Ref<Transform> planeDefiner1;
    Ref<Transform> planeDefiner2;
    Ref<Transform> planeDefiner3;

    // State
    bool usingCustomCutValues = false;
    Ref<surfaceToSlice> currentSurfaceToSlice;
    List<Ref<Collider>> hits;  ///< What the last cut found.
    List<Ref<SceneObject>> hitsGameObjectList;
    bool collidersListSent = false;  ///< The last cut's objects were handed out.
    Vec3 currentCutPosition;
    Quat currentCutRotation;
    Vec3 currentCutUp;
    Vec3 currentCutForward;
    Vec3 currentCutDirection;
    Vec3 currentPlaneDefiner1;
    Vec3 currentPlaneDefiner2;
    Vec3 currentPlaneDefiner3;
    Vec3 currentCutOverlapBoxSize;
    bool objectsDetectedOnLastSlice = false;
    float lastTimeSliceActivated = 0;
    bool currentSliceActivatedExternally = false;

    /// The centre of the cut plane.
    Vec3 positionInWorldSpace() const;
    /// The cut plane's normal, not normalised.
    Vec3 normalInWorldSpace() const;

    void activateCut();
    /// A set-up for the next cut only, in place of the component's own transforms.
    void setCustomCutTransformValues(Vec3 newCutOverlapBoxSize, Ref<Transform> newCutPositionTransform,
                                     Ref<Transform> newCutDirectionTransform, Ref<Transform> newPlaneDefiner1,
                                     Ref<Transform> newPlaneDefiner2, Ref<Transform> newPlaneDefiner3);
    void activateCutExternally();
    /// Cuts with the named set-up, when it is enabled.
    void setCustomSliceTransformValues(std::string sliceInfoName);
    /// The objects of the last cut, handed out once: a second call without a new cut gives none.
    const List<Ref<SceneObject>>& getLastCollidersListDetected();
    bool anyObjectDetectedOnLastSlice() const { return objectsDetectedOnLastSlice; }
    void processCharacter(Ref<SceneObject> character);

    // Steps of a cut
    void setCurrentCutTransformValues();
    void processObject(Ref<SceneObject> objectToProcess, Ref<Collider> objectCollider, Vec3 slicePosition);
    void sliceCurrentObject(Ref<SceneObject> objectToSlice, Ref<Collider> objectCollider, Ref<Material> material,
                            Vec3 slicePosition);

private:
    void damageObject(Ref<SceneObject> objectToDamage);
    void pushObject(Ref<SceneObject> objectToPush);
    /// One frame long; each character cut gets its own.
    Routine cutCharacter(Ref<SceneObject> character);
};

}
