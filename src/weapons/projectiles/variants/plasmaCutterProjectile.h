#pragma once
#include "weapons/projectiles/projectileSystem.h"

namespace Torvane {

class surfaceToSlice;

/// A shot that cuts what it hits along a plane it carries: a living sliceable character drops, dies and its body is
/// cut; a sliceable object that the cut divides flies apart in two pieces, or, while the shot shatters, in many. It
/// takes its hits by name: the template names `checkObjectDetected` in `abilityFunctionName`. It can go on through
/// several objects in one flight.
class plasmaCutterProjectile : public projectileSystem {
public:
    Ref<Material> defaultSliceMaterial;
    float forceToApplyToCutPart = 0;  ///< Explosion force on cut and shattered pieces.
    ForceMode forceMode = ForceMode::force;
    bool cutMultipleTimesActive = false;  ///< Flies on after a cut, never cutting one object or its pieces twice.
    bool useCutLimit = false;
    int cutLimit = 0;  ///< With `cutMultipleTimesActive`, the shot stops once this many cuts are counted.
    bool activateRigidbodiesOnNewObjects = true;

    // Shattering, switched on by the weapon's special action
    bool shatterObjectActive = false;
    int shatterAmount = 0;  ///< Passes; each shatters every piece again.
    bool applyForceOnShatter = false;
    bool addSliceComponentToPieces = true;

    // Damage to what is hit without being cut
    bool activateDamageOnSlice = false;
    float damageAmountToApplyOnSlice = 0;  ///< Health points taken from what a slice cuts.
    bool ignoreShieldOnDamage = true;
    bool canActivateReactionSystemTemporally = false;
    int damageReactionID = -1;
    int damageTypeID = -1;
    bool updateLastObjectSpeed = false;

    // Push on what is hit without being cut
    bool applyForcesOnObjectsDetected = false;
    float addForceMultiplier = 0;  ///< For each unit of the body's mass.
    bool applyImpactForceToVehicles = false;
    float impactForceToVehiclesMultiplier = 0;
    bool checkObjectLayerAndTagToApplyForces = false;
    LayerMask targetToApplyForceLayer;
    List<Tag> tagetToApplyForceTagList;

    float minDelayToSliceSameObject = 0.01f;  ///< Seconds before one surface is cut again.
    Ref<Transform> cutPositionTransform;  ///< The cut point; its forward axis is the damage's direction.
    Vec3 cutOverlapBoxSize = {5, 0.1f, 5};  ///< Half-extents of the box that finds a dropped character's body.
    bool addRigidbodyToBothSlicedObjects = false;
    bool showGizmo = false;
    Color gizmoColor = {1, 0, 0, 1};
    /// Its up axis is the cut direction, its rotation turns the box, its forward axis the push.
    Ref<Transform> cutDirectionTransform;
    Ref<Transform> planeDefiner1;
    Ref<Transform> planeDefiner2;
    Ref<Transform> planeDefiner3;

    // State
    List<Ref<SceneObject>> objectsDetected;  ///< What was cut, and its pieces.
    Ref<surfaceToSlice> currentSurfaceToSlice;
    int currentNumberOfCuts = 0;
    List<Ref<SceneObject>> objectsToShatter;
    bool objectShattered = false;

    /// The centre of the cut plane.
    Vec3 positionInWorldSpace() const;
    /// The cut plane's normal, not normalised.
    Vec3 normalInWorldSpace() const;

    void checkObjectDetected(Ref<Collider> collider);
    void processObject(Ref<SceneObject> objectToProcess, Ref<Collider> objectCollider, Vec3 slicePosition);
    void sliceCurrentObject(Ref<SceneObject> objectToSlice, Ref<Collider> objectCollider, Ref<Material> material,
                            Vec3 slicePosition);
    void checkForceToApplyOnObject(Ref<SceneObject> objectToPush);
    void shatterObject(Ref<SceneObject> objectToShatter, Ref<Material> material);
    void randomShatter(Ref<Material> material);
    List<Ref<SceneObject>> randomShatterSingle(Ref<SceneObject> objectToShatter, Ref<Material> material);
    void processCharacter(Ref<SceneObject> character);

    void setProjectileSpecialActionActiveState(bool state) override { shatterObjectActive = state; }
    void setShatterObjectActiveState(bool state) { shatterObjectActive = state; }
    void resetProjectile() override;

private:
    void damageObject(Ref<SceneObject> objectToDamage, Vec3 slicePosition);
    void takeOverPieces(Ref<SceneObject> cutObject, Ref<SceneObject> firstPiece, Ref<SceneObject> secondPiece);
    /// One frame long; each character cut gets its own.
    Routine cutCharacter(Ref<SceneObject> character);
};

}
