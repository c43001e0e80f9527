/*
 * Builds the built-in meshes on request, in two ways. Flat shapes are put together from squares by
 * addSquare, and round ones are described as a profile that lathe turns about the y axis. Both
 * ways give vertices, normals and texture coordinates together and make their triangles through
 * addQuadIndices, so all shapes share one winding.
 */
#include "platform/rendering/internal/primitives.h"

#include <cmath>
#include <numbers>

namespace Torvane {

namespace {

constexpr float radius = 0.5f;
constexpr int segmentsAround = 24;
constexpr int ringsPerHemisphere = 8;

/// A point of the profile that a round shape is turned from: x outwards, y up.
struct ProfilePoint {
    Vec2 position;
    Vec2 normal;
};

// The corners must go round the quad in this order, or the faces turn the other way. Corners 4, 5,
// 6, 7 give the triangles 4, 5, 6 and 4, 6, 7.
void addQuadIndices(MeshData& mesh, int bottomLeft, int topLeft, int topRight, int bottomRight)
{
    mesh.triangles.insert(mesh.triangles.end(), {bottomLeft, topLeft, topRight, bottomLeft, topRight, bottomRight});
}

// `normal` and `up` must be perpendicular unit vectors, since their cross product serves as the
// third axis without being normalized. The corners are listed in the order that addQuadIndices
// expects.
void addSquare(MeshData& mesh, Vec3 center, Vec3 normal, Vec3 up, float size)
{
    const Vec3 right = Vec3::cross(normal, up);
    const int first = int(mesh.vertices.size());
    for (Vec2 uv : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
        mesh.vertices.push_back(center + (right * (uv.x - 0.5f) + up * (uv.y - 0.5f)) * size);
        mesh.normals.push_back(normal);
        mesh.uvs.push_back(uv);
    }
    addQuadIndices(mesh, first, first + 1, first + 2, first + 3);
}

MeshData square(Vec3 normal, Vec3 up, float size)
{
    MeshData mesh;
    addSquare(mesh, Vec3::zero, normal, up, size);
    return mesh;
}

MeshData cube()
{
    MeshData mesh;
    for (Vec3 side : {Vec3::back, Vec3::right, Vec3::forward, Vec3::left}) addSquare(mesh, side / 2, side, Vec3::up, 1);
    // The ends need another up direction: crossing Vec3::up with itself gives zero and would
    // flatten the square. Faces share no vertices, which keeps the edges sharp, at 6 * 4 = 24
    // vertices.
    for (Vec3 end : {Vec3::up, Vec3::down}) addSquare(mesh, end / 2, end, Vec3::forward, 1);
    return mesh;
}

/// Turns a profile, given from bottom to top, about the y axis.
MeshData lathe(const std::vector<ProfilePoint>& profile)
{
    // One more vertex than segments: the last lies on the first but has u = 1 instead of 0, so the
    // texture does not run backwards across the closing segment.
    constexpr int ringSize = segmentsAround + 1;
    const float bottom = profile.front().position.y;
    const float top = profile.back().position.y;

    MeshData mesh;
    for (size_t ring = 0; ring < profile.size(); ++ring) {
        const auto& [position, normal] = profile[ring];
        // Two successive profile points at one position make a hard edge: both rings are added,
        // each with its own normal, but no empty quads between them.
        const bool joinsRingBelow = ring > 0 && position != profile[ring - 1].position;
        for (int segment = 0; segment < ringSize; ++segment) {
            const float turn = float(segment) / segmentsAround;
            const float angle = 2 * std::numbers::pi_v<float> * turn;
            const Vec3 outwards(std::cos(angle), 0, std::sin(angle));
            const int vertex = int(mesh.vertices.size());
            mesh.vertices.push_back(outwards * position.x + Vec3::up * position.y);
            mesh.normals.push_back(outwards * normal.x + Vec3::up * normal.y);
            mesh.uvs.push_back({turn, Math::inverseLerp(bottom, top, position.y)});
            if (joinsRingBelow && segment > 0)
                addQuadIndices(mesh, vertex - ringSize - 1, vertex - 1, vertex, vertex - ringSize);
        }
    }
    return mesh;
}

/// Two hemispheres with their centres `halfLength` above and below the origin.
MeshData capsule(float halfLength)
{
    // placeholder
    std::vector<ProfilePoint> profile;
    // The lower half runs from latitude -90 to 0 degrees, the upper from 0 to 90, so the equator
    // comes twice. With a half length of 0.5 the two equators lie at y = -0.5 and 0.5, and lathe
    // joins them into the straight wall; with 0 they coincide and the result is a sphere.
    for (int half : {-1, 1}) {
        for (int ring = 0; ring <= ringsPerHemisphere; ++ring) {
            const float quarterTurns = float(ring) / ringsPerHemisphere - (half < 0 ? 1 : 0);
            const float latitude = quarterTurns * std::numbers::pi_v<float> / 2;
            const Vec2 normal(std::cos(latitude), std::sin(latitude));
            profile.push_back({normal * radius + Vec2(0, half * halfLength), normal});
        }
    }
    return lathe(profile);
}

MeshData cylinder()
{
    // Each rim point comes twice, first with one face's normal and then with the next one's, which
    // gives flat caps and a smooth wall with a sharp edge between. The wall reaches from y = -1 to
    // 1, so the cylinder is 2 high and 1 across.
    return lathe({
        {{0, -1}, {0, -1}},
        {{radius, -1}, {0, -1}},
        {{radius, -1}, {1, 0}},
        {{radius, 1}, {1, 0}},
        {{radius, 1}, {0, 1}},
        {{0, 1}, {0, 1}},
    });
}

}

std::optional<MeshData> primitiveNamed(std::string_view name)
{
    if (name == "cube") return cube();
    if (name == "sphere") return capsule(0);
    if (name == "capsule") return capsule(0.5f);
    if (name == "cylinder") return cylinder();
    if (name == "quad") return square(Vec3::back, Vec3::up, 1);
    if (name == "plane") return square(Vec3::up, Vec3::forward, 10);
    return std::nullopt;
}

}
