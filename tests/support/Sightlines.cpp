/*
 * Answers visibility questions by casting camera rays against a plain list of triangles. The
 * constructor copies the triangles into world space once, so later movement of the objects is not
 * noticed, while the camera is kept by reference: it must outlive this object, and its present
 * view is used for each query. meets tests one ray against the whole list, and the other two
 * queries sample it over a grid or down a column.
 */
#include "support/Sightlines.h"

#include "platform/rendering/SkinnedMeshRenderer.h"
#include "platform/scene/lifetime.h"

namespace Torvane {

namespace {

/// Whether the ray passes through the triangle, from either side.
bool crosses(const Ray& ray, Vec3 a, Vec3 b, Vec3 c)
{
    const Vec3 ab = b - a;
    const Vec3 ac = c - a;
    const Vec3 across = Vec3::cross(ray.direction, ac);
    const float determinant = Vec3::dot(ab, across);
    // A determinant near zero means a ray parallel to the triangle, or a triangle without area,
    // and would spoil the divisions below. Its sign is kept, which is what lets either side count.
    if (Math::abs(determinant) < 1e-9f) return false;
    const Vec3 fromA = ray.origin - a;
    const float u = Vec3::dot(fromA, across) / determinant;
    if (u < 0 || u > 1) return false;
    const Vec3 up = Vec3::cross(fromA, ab);
    const float v = Vec3::dot(ray.direction, up) / determinant;
    if (v < 0 || u + v > 1) return false;
    // The distance along the ray must be positive, so a triangle behind the camera is not met.
    return Vec3::dot(ac, up) / determinant > 0;
}

}

Sightlines::Sightlines(const Camera& camera, const Transform& root) : camera_(camera)
{
    for (const Ref<MeshRenderer>& part : root.getComponentsInChildren<MeshRenderer>()) {
        if (!part->isActiveAndEnabled() || !part->mesh() || !camera.sees(part->object()->layer())) continue;
        if (part->sharedMaterial() && part->sharedMaterial()->color().a < 0.99f) continue;
        const Ref<SkinnedMeshRenderer> skin = part.as<SkinnedMeshRenderer>();
        // A skinned mesh is baked into a temporary copy that must be destroyed below; an ordinary
        // mesh belongs to its renderer and must not be.
        const Ref<Mesh> posed = skin ? skin->bakeMesh() : part->mesh();
        const Mat4 toWorld = part->transform()->localToWorld();
        const List<Vec3> vertices = posed->vertices();
        for (const int index : posed->triangles()) corners_.add(toWorld.transformPoint(vertices[index]));
        if (skin) destroyNow(posed);
    }
}

bool Sightlines::meets(Vec2 viewportPoint) const
{
    const Ray ray = camera_.viewportPointToRay(viewportPoint);
    for (int corner = 0; corner + 2 < corners_.size(); corner += 3)
        if (crosses(ray, corners_[corner], corners_[corner + 1], corners_[corner + 2])) return true;
    return false;
}

int Sightlines::pointsMetWithin(float radius, int steps) const
{
    const int half = steps / 2;
    int met = 0;
    for (int row = -half; row <= half; ++row)
        for (int column = -half; column <= half; ++column) {
            // With 17 steps half is 8, so at radius 0.4 column 4 lies 0.2 from the middle.
            // Dividing by the aspect keeps the area round: at an aspect of 2 that becomes 0.6
            // across the view.
            const Vec2 offset{column * radius / half, row * radius / half};
            if (offset.length() > radius) continue;
            met += meets({0.5f + offset.x / camera_.aspect(), 0.5f + offset.y});
        }
    return met;
}

float Sightlines::coverFromTop(float column) const
{
    // Samples the middle of each row, from 0.995 downwards, and stops at the first gap: 30 covered
    // rows give 0.3, whatever lies below.
    constexpr int rows = 100;
    int covered = 0;
    while (covered < rows && meets({column, 1 - (covered + 0.5f) / rows})) ++covered;
    return float(covered) / rows;
}

}
