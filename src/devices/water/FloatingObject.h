#pragma once
#include "devices/water/objectOnWater.h"

namespace Torvane {

class waterSurfaceSystem;

/// A body that floats. Its collider is cut once into a few sample points; each physics step in water, every point
/// under the surface pushes the body up by how deep it lies, so that it rights itself and rocks, and its drag grows
/// with how much of it is under.
class FloatingObject : public objectOnWater {
public:
    // Settings
    bool calculateDensity = false;  ///< From the mass and the mesh's volume, on first entering water.
    float density = 0.75f;  ///< Of the body, against the water's.
    float normalizedVoxelSize = 0.5f;  ///< A sample cell's edge, as a share of the collider's size on each axis.
    float dragInWater = 1;  ///< Drag when wholly under.
    float angularDragInWater = 1;  ///< Angular drag when wholly under: the share of the spin lost in a second.
    bool updateBoundsValuesFromCollider = true;
    Bounds bounds;  ///< Its height sets the cells' height.
    bool updateGravityFroceFromWaterVolume = true;
    Vec3 gravityForce = {0, -9.8f, 0};
    bool showGizmo = false;
    Ref<Collider> mainCollider;
    Ref<Rigidbody> mainRigidbody;
    Ref<MeshRenderer> mainMeshFilter;  ///< Found on the object when needed.

    // State
    bool objectOnWaterActive = false;
    bool externalForcesActive = false;
    Vec3 externalForcesValue;
    bool externalRotationForceActive = false;
    float externalRotationForce = 0;  ///< Degrees.
    Vec3 externalRotationForcePoint;
    Vec3 currentRotationAxis;
    bool initialValuesAssigned = false;
    float initialDrag = 0;
    float initialAngularDrag = 0;
    Vec3 voxelSize;
    List<Vec3> voxels;  ///< In the body's space.
    int voxelsLength = 0;
    Ref<waterSurfaceSystem> mainWaterSurfaceSystem;
    Ref<Transform> mainWaterSurfaceSystemTransform;
    Vec3 maxBuoyancyForce;

    // What a driver sends
    void updateExternalForces(Vec3 newValues, bool externalForcesActiveValue) override;
    bool isObjectOnWaterActive() override { return objectOnWaterActive; }
    void updateExternalRotationForces(float rotationAmount, Vec3 rotationAxis,
                                      Vec3 externalRotationForcePoint) override;
    float getDensity() override { return density; }
    void setNewDensity(float newValue) override { density = newValue; }
    void addOrRemoveDensity(float amount) override { density += amount; }

    /// The water's volume tells the body it entered or left.
    void setWaterVolumeState(Ref<waterSurfaceSystem> water, bool state);
    void updateMaxBuoyancyForce() { maxBuoyancyForce = CalculateMaxBuoyancyForce(); }
    void setNewGravityForce(Vec3 newValue) { gravityForce = newValue; }
    List<Vec3> CutIntoVoxels();
    Vec3 CalculateMaxBuoyancyForce();
    void stopUpdateCoroutine();

private:
    Routine updateCoroutine();
    void updateSystem();

    RoutineHandle updateRoutine;
};

/// Lets the other parts of a compound object find its floating body.
class FloatingObjectSocket : public Component {
public:
    Ref<FloatingObject> mainFloatingObject;

    Ref<FloatingObject> getFloatingObject() const { return mainFloatingObject; }
};

}
