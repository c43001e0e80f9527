/*
 * Makes a rigid body float by cutting its collider into sample points and pushing up at those
 * under the water. setWaterVolumeState is the way in: it stores the dry drag, cuts the points,
 * works out the full buoyancy and starts a routine that runs updateSystem at each physics step
 * until the body leaves. A driver's pushes and turns are stored as they arrive, then applied and
 * cleared by a later updateSystem.
 */
#include "devices/water/FloatingObject.h"

#include "devices/water/waterSurfaceSystem.h"

namespace Torvane {

// ---- What a driver sends ----

void FloatingObject::updateExternalForces(Vec3 newValues, bool externalForcesActiveValue)
{
    // A second call before the next step replaces the push rather than adding to it, and passing
    // false cancels one still waiting.
    externalForcesValue = newValues;
    externalForcesActive = externalForcesActiveValue;
}

void FloatingObject::updateExternalRotationForces(float rotationAmount, Vec3 rotationAxis,
                                                  Vec3 externalRotationForcePoint_)
{
    externalRotationForce = rotationAmount;
    currentRotationAxis = rotationAxis;
    externalRotationForcePoint = externalRotationForcePoint_;
    externalRotationForceActive = true;
}

// ---- Entering and leaving water ----

void FloatingObject::setWaterVolumeState(Ref<waterSurfaceSystem> water, bool state)
{
    objectOnWaterActive = state;
    if (!state) {
        stopUpdateCoroutine();
        mainWaterSurfaceSystem = nullptr;
        mainWaterSurfaceSystemTransform = nullptr;
        return;
    }
    if (!water || !mainRigidbody || !mainCollider) return;

    Rigidbody& body = *mainRigidbody;
    // The dry drag is read once only: updateSystem later overwrites the body's drag, and a second
    // reading would take a blended value for the dry one.
    if (!initialValuesAssigned) {
        initialDrag = body.drag();
        initialAngularDrag = body.angularDrag();
        if (calculateDensity) {
            if (!mainMeshFilter) mainMeshFilter = getComponent<MeshRenderer>();
            if (mainMeshFilter) {
                const float volume = water->CalculateVolume_Mesh(mainMeshFilter->mesh(), mainMeshFilter->transform());
                // A mesh with no inside gives no volume, and the scene's density stands.
                if (volume > 0) density = body.mass() / volume;
            }
        }
        initialValuesAssigned = true;
    }
    if (updateGravityFroceFromWaterVolume) gravityForce = water->getGravityForce();
    if (updateBoundsValuesFromCollider) bounds = mainCollider->bounds();

    mainWaterSurfaceSystem = water;
    mainWaterSurfaceSystemTransform = water->transform();
    // CutIntoVoxels asks the water about each point, so mainWaterSurfaceSystem has to be set
    // first. The points are in the body's space, so later entries reuse them.
    if (voxels.empty()) voxels = CutIntoVoxels();
    voxelsLength = voxels.size();
    updateMaxBuoyancyForce();

    // Entering again while still in the water restarts the one routine rather than adding a second.
    restart(updateRoutine, updateCoroutine());
}

void FloatingObject::stopUpdateCoroutine()
{
    stopRoutine(updateRoutine);
}

Vec3 FloatingObject::CalculateMaxBuoyancyForce()
{
    // A density of 0 would displace without limit: such a body takes no buoyancy.
    if (density <= 0 || !mainRigidbody || !mainWaterSurfaceSystem) return Vec3();
    // With mass 30 and density 0.75 the body displaces 40; water of density 1 and gravity of -9.8
    // then give 392 upward. Its weight at that gravity is 294, so it rests about three quarters
    // under.
    const float displacedVolume = mainRigidbody->mass() / density;
    return -gravityForce * displacedVolume * mainWaterSurfaceSystem->getDensity();
}

List<Vec3> FloatingObject::CutIntoVoxels()
{
    List<Vec3> points;
    if (!mainCollider || !mainWaterSurfaceSystem || normalizedVoxelSize <= 0) return points;

    Transform& body = *transform();
    const Quat rotation = body.rotation();
    // Unturned, the collider's world box lines up with the body's own axes. The points are taken
    // back to body space in this same pose, so the rotation is restored only after the loop.
    body.setRotation(Quat::identity);

    const Bounds box = mainCollider->bounds();
    voxelSize = box.size() * normalizedVoxelSize;
    // A size of 0.5 gives 2 cells per axis and 8 candidates; a size above 2 would round to none,
    // hence the minimum of 1.
    const int cells = Math::max(Math::roundToInt(1 / normalizedVoxelSize), 1);
    points.reserve(cells * cells * cells);
    const Vec3 start = box.min();
    for (int i = 0; i < cells; i++) {
        for (int j = 0; j < cells; j++) {
            for (int k = 0; k < cells; k++) {
                const Vec3 candidate =
                    start + Vec3((i + 0.5f) * voxelSize.x, (j + 0.5f) * voxelSize.y, (k + 0.5f) * voxelSize.z);
                if (mainWaterSurfaceSystem->IsPointInsideCollider(candidate, mainCollider, box))
                    points.add(body.inverseTransformPoint(candidate));
            }
        }
    }

    body.setRotation(rotation);
    return points;
}

// ---- Each physics step in water ----

Routine FloatingObject::updateCoroutine()
{
    while (objectOnWaterActive) {
        updateSystem();
        co_await Wait::physicsStep();
    }
}

void FloatingObject::updateSystem()
{
    if (!objectOnWaterActive || voxelsLength == 0 || !mainWaterSurfaceSystem || !mainRigidbody) return;
    waterSurfaceSystem& water = *mainWaterSurfaceSystem;
    Rigidbody& body = *mainRigidbody;
    const Transform& self = *transform();

    const float cellHeight = bounds.size().y * normalizedVoxelSize;
    const Vec3 forcePerVoxel = maxBuoyancyForce / static_cast<float>(voxelsLength);
    const Vec3 up = mainWaterSurfaceSystemTransform ? mainWaterSurfaceSystemTransform->up() : Vec3::up;

    float submersionSum = 0;
    for (const Vec3& voxel : voxels) {
        const Vec3 point = self.transformPoint(voxel);
        // With cells 0.5 high, a point 0.1 under the level gives (0.1 + 0.25) / 0.5 = 0.7, and one
        // right at the level gives 0.5.
        const float level = water.GetWaterLevel(point);
        // A flat body has no height to be under by: it counts as under once its centre is.
        const float submersion = cellHeight > 0 ? Math::clamp01((level - point.y + cellHeight / 2) / cellHeight)
                                                : (point.y < level ? 1.0f : 0.0f);
        const Vec3 normal = water.GetSurfaceNormal(point);
        const Quat towardNormal = normal.lengthSquared() > 0 ? Quat::fromTo(up, normal) : Quat::identity;
        // Near the surface the push leans along the water's normal, and it straightens as the
        // point sinks: at a submersion of 0.7, 0.3 of the lean is left.
        const Quat push = Quat::slerp(towardNormal, Quat::identity, submersion);
        const Vec3 force = push * (forcePerVoxel * submersion);
        body.addForceAtPosition(force, point);
        submersionSum += submersion;
    }

    const float meanSubmersion = Math::clamp01(submersionSum / static_cast<float>(voxelsLength));
    // Blended from the stored dry values, not from the body's current drag, so the change does not
    // build up from step to step.
    body.setDrag(Math::lerp(initialDrag, dragInWater, meanSubmersion));
    body.setAngularDrag(Math::lerp(initialAngularDrag, angularDragInWater, meanSubmersion));

    if (externalForcesActive) {
        body.addForce(externalForcesValue, ForceMode::force);
        externalForcesActive = false;
    }
    if (externalRotationForceActive) {
        if (currentRotationAxis.lengthSquared() > 0)
            transform()->rotateAround(externalRotationForcePoint, currentRotationAxis, externalRotationForce);
        externalRotationForceActive = false;
    }
}

}
