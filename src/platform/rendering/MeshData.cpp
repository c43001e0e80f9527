/*
 * Rebuilds vertex normals from the triangle list, after checking that its indices fit the
 * vertices.
 */
#include "platform/rendering/MeshData.h"

#include <algorithm>

namespace Torvane {

void MeshData::recalculateNormals()
{
    // Set before the check, so that broken triangles leave one zero normal for each vertex.
    normals.assign(vertices.size(), Vec3::zero);
    if (!hasValidTriangles()) return;

    for (size_t first = 0; first < triangles.size(); first += 3) {
        const int* corners = &triangles[first];
        const Vec3 origin = vertices[corners[0]];
        // Its length is twice the triangle's area, so larger triangles weigh more in the sum.
        const Vec3 areaNormal = Vec3::cross(vertices[corners[1]] - origin, vertices[corners[2]] - origin);
        for (int corner = 0; corner < 3; ++corner) normals[corners[corner]] += areaNormal;
    }
    // Not `normalized()`, which gives up on the tiny areas of fine detail.
    for (Vec3& normal : normals) normal = normal.length() > 0 ? normal / normal.length() : Vec3::up;
}

bool MeshData::hasValidTriangles() const
{
    const auto isVertex = [&](int index) { return index >= 0 && size_t(index) < vertices.size(); };
    return triangles.size() % 3 == 0 && std::all_of(triangles.begin(), triangles.end(), isVertex);
}

}
