#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class surfaceToSlice;

/// A slicing blade: a trigger on a weapon or a moving object that, while active, cuts what enters it, damages and
/// pushes what it cannot cut, and switches itself off half a second after what first entered. A weapon's events
/// switch it on and off.
class sliceObject : public Component {
public:
    // State settings
    bool sliceActive = false;
    bool disableSliceAfterFirstCutEnabled = true;

    // The cut
    Ref<Material> defaultSliceMaterial;
    Vec3 cutOverlapBoxSize = {5, 0.1f, 5};  ///< Half-extents of the box that finds a dropped character's body.
    float minDelayToSliceSameObject = 0.3f;  ///< Seconds before one surface is cut again.
    bool cutMultipleTimesActive = true;  ///< Skips what it already cut, unless `ignoreObjectsAlreadySlice`.
    bool ignoreObjectsAlreadySlice = false;
    float minWaitTimeToActivateSlice = 0.4f;  ///< Least seconds between two cuts of this blade.
    bool ignoreTimeBulletOnRegularSlice = false;  ///< No slow motion from this blade's cuts.
    bool updateLastObjectSpeed = false;
    LayerMask targetToDamageLayer;

    // Damage to what is not cut
    bool activateDamageOnSlice = false;
    float damageAmountToApplyOnSlice = 0;
    bool ignoreShieldOnDamage = true;
    bool canActivateReactionSystemTemporally = false;
    int damageReactionID = -1;
    int damageTypeID = -1;

    // Push along the cut on what is not cut
    bool applyForcesOnObjectsDetected = false;
    float addForceMultiplier = 0;  ///< For each unit of the body's mass.
    ForceMode forceMode = ForceMode::force;
    bool applyImpactForceToVehicles = false;
    float impactForceToVehiclesMultiplier = 0;
    bool checkObjectLayerAndTagToApplyForces = false;
    LayerMask targetToApplyForceLayer;
    List<Tag> tagetToApplyForceTagList;

    float disableTimeAfterCollision = 0;  ///< Seconds added to the half second before it switches off.

    // Cut pieces
    bool activateRigidbodiesOnNewObjects = true;
    float forceToApplyToCutPart = 0;
    float forceRadius = 0;
    float forceUp = 0;

    Ref<Collider> mainCollider;  ///< The solid collider, off while the blade cuts.
    Ref<Collider> triggerCollider;
    Ref<Transform> cutPositionTransform;
    Ref<Transform> cutDirectionTransform;  ///< Its right axis is the cut direction.
    Ref<Transform> planeDefiner1;
    Ref<Transform> planeDefiner2;
    Ref<Transform> planeDefiner3;

    bool showDebugPrint = false;
    bool showGizmo = false;
    Color gizmoColor = {1, 0, 0, 1};

    // State
    List<Ref<SceneObject>> objectsDetected;
    List<Ref<Collider>> collidersToIgnoreList;
    Ref<surfaceToSlice> currentSurfaceToSlice;
    Ref<Collider> currentColliderFound;
    float lastTimeSlice = 0;  ///< Game time of the last cut; 0 before the first.
    Vec3 currentCutPosition;
    Quat currentCutRotation;
    Vec3 currentCutUp;
    Vec3 currentCutForward;
    Vec3 currentCutDirection;
    Vec3 currentPlaneDefiner1;
    Vec3 currentPlaneDefiner2;
    Vec3 currentPlaneDefiner3;
    Vec3 currentCutOverlapBoxSize;

    /// The centre of the cut plane.
    Vec3 positionInWorldSpace() const;
    /// The cut plane's normal, not normalised.
    Vec3 normalInWorldSpace() const;

    void setSliceActiveState(bool state);
    void disableSliceActiveWithDelay();
    void stopDisableSliceActiveWithDelay();
    void disableIgnoreCollisionList();
    void processCharacter(Ref<SceneObject> character);

    // Steps of a cut
    void checkObjectDetected(Ref<Collider> objectCollider);
    void setCurrentCutTransformValues();
    void processObject(Ref<SceneObject> objectToProcess, Ref<Collider> objectCollider, Vec3 slicePosition);
    void sliceCurrentObject(Ref<SceneObject> objectToSlice, Ref<Collider> objectCollider, Ref<Material> material,
                            Vec3 slicePosition);

protected:
    void onTriggerEnter(Ref<Collider> other) override;

private:
    void damageObject(Ref<SceneObject> objectToDamage);
    void pushObject(Ref<SceneObject> objectToPush);
    void takeOverPieces(Ref<SceneObject> cutObject, Ref<SceneObject> firstPiece, Ref<SceneObject> secondPiece);
    Routine disableSliceAfterDelay();
    /// One frame long; each character cut gets its own.
    Routine cutCharacter(Ref<SceneObject> character);
    RoutineHandle disableSliceRoutine;
};

}
