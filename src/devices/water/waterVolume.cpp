#include "devices/water/waterVolume.h"

#include "devices/water/FloatingObject.h"

namespace Torvane {

namespace {

/// Metres within which a point counts as on a collider's surface, and so inside it.
constexpr float insideTolerance = 0.0001f;
/// The names under which the surface's material takes the swell, as `water.glsl` declares them.
constexpr const char* waveHeightProperty = "_WaveHeight";
constexpr const char* waveLengthProperty = "_WaveLength";
constexpr const char* waveSpeedProperty = "_WaveSpeed";
constexpr const char* waveDirectionProperty = "_WaveDirection";

}

void waterVolume::onStart()
{
    if (!mainTrigger) mainTrigger = getComponent<Collider>();
    if (!surfaceTransform) surfaceTransform = transform();
    if (!surfaceRenderer) return;

    Material& material = *surfaceRenderer->material();
    material.setFloat(waveHeightProperty, waveHeight);
    material.setFloat(waveLengthProperty, waveLength);
    material.setFloat(waveSpeedProperty, waveSpeed);
    const Vec3 across = waveDirection.withY(0).normalized();
    material.setVector(waveDirectionProperty, Vec4(across.x, 0, across.z, 0));
}

void waterVolume::onUpdate()
{
    // A body destroyed while floating leaves its entry behind; it would otherwise never leave.
    for (int index = floatingObjectsInside.size() - 1; index >= 0; index--)
        if (!floatingObjectsInside[index]) floatingObjectsInside.removeAt(index);
}

// ---- The surface ----

float waterVolume::swellAt(Vec3 worldPoint) const
{
    if (waveHeight <= 0 || waveLength <= 0) return 0;
    const Vec3 across = waveDirection.withY(0).normalized();
    const float phase =
        (Vec3::dot(across, worldPoint.withY(0)) - waveSpeed * Time::now()) * (2 * Math::pi / waveLength);
    return waveHeight / 2 * Math::sin(phase);
}

float waterVolume::GetWaterLevel(Vec3 worldPoint)
{
    if (!containsPoint(worldPoint)) return -1;
    return surfaceTransform->position().y + swellAt(worldPoint);
}

Vec3 waterVolume::GetSurfaceNormal(Vec3 worldPoint)
{
    if (waveHeight <= 0 || waveLength <= 0) return surfaceTransform->up();
    const Vec3 across = waveDirection.withY(0).normalized();
    const float k = 2 * Math::pi / waveLength;
    const float phase = (Vec3::dot(across, worldPoint.withY(0)) - waveSpeed * Time::now()) * k;
    const float slope = waveHeight / 2 * k * Math::cos(phase);
    return Vec3(-across.x * slope, 1, -across.z * slope).normalized();
}

bool waterVolume::containsPoint(Vec3 worldPoint) const
{
    if (!mainTrigger) return false;
    // Open above: a point over the water, in its column, still has a level.
    const Bounds box = mainTrigger->bounds();
    const Vec3 low = box.min();
    const Vec3 high = box.max();
    return worldPoint.x >= low.x && worldPoint.x <= high.x && worldPoint.z >= low.z && worldPoint.z <= high.z &&
           worldPoint.y >= low.y;
}

float waterVolume::CalculateVolume_Mesh(Ref<Mesh> mesh, Ref<Transform> meshTransform)
{
    if (!mesh || !meshTransform) return -1;
    // The signed volumes of the tetrahedra from the origin to each triangle add up to the mesh's.
    const List<Vec3> vertices = mesh->vertices();
    const List<int> triangles = mesh->triangles();
    const Transform& place = *meshTransform;
    float volume = 0;
    for (int index = 0; index + 2 < triangles.size(); index += 3) {
        const Vec3 a = place.transformPoint(vertices[triangles[index]]);
        const Vec3 b = place.transformPoint(vertices[triangles[index + 1]]);
        const Vec3 c = place.transformPoint(vertices[triangles[index + 2]]);
        volume += Vec3::dot(a, Vec3::cross(b, c)) / 6;
    }
    return Math::abs(volume);
}

bool waterVolume::IsPointInsideCollider(Vec3 worldPoint, Ref<Collider> collider, Bounds colliderBounds)
{
    if (!collider || !colliderBounds.contains(worldPoint)) return false;
    return Vec3::distanceSquared(collider->closestPoint(worldPoint), worldPoint) < insideTolerance * insideTolerance;
}

// ---- What floats in it ----

Ref<FloatingObject> waterVolume::floatingObjectOf(Ref<Collider> other) const
{
    if (!other || other->isTrigger()) return nullptr;
    if (const Ref<FloatingObject> own = other->getComponent<FloatingObject>()) return own;
    const Ref<Rigidbody> body = other->attachedRigidbody();
    if (!body) return nullptr;
    if (const Ref<FloatingObjectSocket> socket = body->getComponent<FloatingObjectSocket>())
        return socket->getFloatingObject();
    return body->getComponent<FloatingObject>();
}

void waterVolume::onTriggerEnter(Ref<Collider> other)
{
    const Ref<FloatingObject> floating = floatingObjectOf(other);
    // Each collider of a body reports by itself: the body enters once.
    if (!floating || floatingObjectsInside.contains(floating)) return;
    floatingObjectsInside.add(floating);
    floating->setWaterVolumeState(this, true);
}

void waterVolume::onTriggerExit(Ref<Collider> other)
{
    const Ref<FloatingObject> floating = floatingObjectOf(other);
    if (!floating || !floatingObjectsInside.contains(floating)) return;
    floatingObjectsInside.remove(floating);
    floating->setWaterVolumeState(this, false);
}

}
