/*
 * Rebuilds a fan-shaped mesh in the late update by casting rays across the view angle and joining
 * their end points to the component's position. Starting up makes the mesh, or switches the object
 * off when the view is inactive. Where two neighbouring rays disagree about an obstacle, a
 * bisection adds points close to its edge, which sharpens the outline without more rays
 * everywhere. Points are gathered in world space and become local only when the vertices are
 * written.
 */
#include "ai/view/fieldOfViewMeshSystem.h"

namespace Torvane {

void fieldOfViewMeshSystem::onStart()
{
    if (!fieldOfViewActive) {
        setEnabled(false);
        if (object()->activeSelf()) object()->setActive(false);
        return;
    }
    viewMesh = madeMesh = Mesh::create();
    viewMesh->setName("View Mesh");
    if (viewMeshFilter) viewMeshFilter->setMesh(viewMesh);
    setRegularColor();
}

void fieldOfViewMeshSystem::onDestroy()
{
    // Goes through madeMesh, so another mesh put into the public viewMesh is left alone.
    if (madeMesh) destroy(madeMesh);
}

void fieldOfViewMeshSystem::onLateUpdate()
{
    if (fieldOfViewActive) drawFieldOfView();
}

void fieldOfViewMeshSystem::setActiveState(bool state)
{
    if (fieldOfViewActive && object()->activeSelf() != state) object()->setActive(state);
}

void fieldOfViewMeshSystem::setMaterialColor(Color newColor)
{
    if (mainMeshRenderer) mainMeshRenderer->material()->setColor(newColor);
}

// Angles run from +z towards +x: 0 gives (0, 0, 1) and 90 gives (1, 0, 0).
Vec3 fieldOfViewMeshSystem::dirFromAngle(float angleInDegrees) const
{
    const float radians = angleInDegrees * Math::degToRad;
    return Vec3(std::sin(radians), 0, std::cos(radians));
}

fieldOfViewMeshSystem::viewCastInfo fieldOfViewMeshSystem::viewCast(float globalAngle)
{
    viewCastDirection = dirFromAngle(globalAngle);
    const Vec3 origin = transform()->position();
    if (Physics::raycast(origin, viewCastDirection, hit, viewRadius, obstacleMask) && useObstacleRaycast)
        return {.hit = true, .point = hit.point, .dst = hit.distance, .angle = globalAngle};
    return {.hit = false, .point = origin + viewCastDirection * viewRadius, .dst = viewRadius, .angle = globalAngle};
}

// Halves the angle between two disagreeing rays. Between 10 and 20 degrees the first middle ray is
// at 15; if it matches the lower ray, the search goes on from 15 to 20. A side that no step moved
// stays zero, which the caller takes as no point.
fieldOfViewMeshSystem::edgeInfo fieldOfViewMeshSystem::findEdge(viewCastInfo minViewCast, viewCastInfo maxViewCast)
{
    float minAngle = minViewCast.angle;
    float maxAngle = maxViewCast.angle;
    minPoint = Vec3::zero;
    maxPoint = Vec3::zero;
    for (int i = 0; i < edgeResolveIterations; i++) {
        const float angle = (minAngle + maxAngle) / 2;
        newViewCast2 = viewCast(angle);
        const bool thresholdExceeded = std::abs(minViewCast.dst - newViewCast2.dst) > edgeDstThreshold;
        if (newViewCast2.hit == minViewCast.hit && !thresholdExceeded) {
            minAngle = angle;
            minPoint = newViewCast2.point;
        } else {
            maxAngle = angle;
            maxPoint = newViewCast2.point;
        }
    }
    return {.pointA = minPoint, .pointB = maxPoint};
}

void fieldOfViewMeshSystem::drawFieldOfView()
{
    // Nearest whole number, a half going to the even neighbour.
    stepCount = static_cast<int>(std::nearbyint(viewAngle * meshResolution));
    if (stepCount < 1) {
        // Too few rays for a fan: show nothing rather than divide by zero.
        if (viewMesh) viewMesh->clear();
        return;
    }
    // 90 degrees at 0.1 rays per degree give 9 steps of 10 degrees, and so 10 rays, since the loop
    // includes both ends.
    stepAngleSize = viewAngle / stepCount;
    viewPoints.clear();

    const float yaw = transform()->eulerAngles().y;
    viewCastInfo oldViewCast;
    for (int i = 0; i <= stepCount; i++) {
        const float angle = yaw - viewAngle / 2 + stepAngleSize * i;
        const viewCastInfo newViewCast = viewCast(angle);
        if (i > 0) {
            const bool edgeDstThresholdExceeded = std::abs(oldViewCast.dst - newViewCast.dst) > edgeDstThreshold;
            // Two hits at clearly different depths count as an edge too, as when a near obstacle
            // stands before a far wall.
            if (oldViewCast.hit != newViewCast.hit ||
                (oldViewCast.hit && newViewCast.hit && edgeDstThresholdExceeded)) {
                const edgeInfo edge = findEdge(oldViewCast, newViewCast);
                if (edge.pointA != Vec3::zero) viewPoints.add(edge.pointA);
                if (edge.pointB != Vec3::zero) viewPoints.add(edge.pointB);
            }
        }
        viewPoints.add(newViewCast.point);
        oldViewCast = newViewCast;
    }

    // The extra vertex is the apex at index 0. Ten points give 11 vertices and 9 triangles, as the
    // last point starts none.
    vertexCount = viewPoints.size() + 1;
    vertices = List<Vec3>();
    triangles = List<int>();
    vertices.add(Vec3::zero);
    const Vec3 cutaway = Vec3::forward * maskCutawayDst;
    for (int i = 0; i < vertexCount - 1; i++) {
        vertices.add(transform()->inverseTransformPoint(viewPoints[i]) + cutaway);
        if (i < vertexCount - 2) {
            triangles.add(0);
            triangles.add(i + 1);
            triangles.add(i + 2);
        }
    }

    if (!viewMesh) return;
    viewMesh->clear();
    viewMesh->setVertices(vertices);
    viewMesh->setTriangles(triangles);
    viewMesh->recalculateNormals();
}

}
