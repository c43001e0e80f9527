#pragma once
#include "platform/math/Color.h"
#include "platform/math/Mat4.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Torvane {

/// The arrays of a mesh. Each per-vertex array is either empty or as long as `vertices`.
struct MeshData {
    /// A run of `triangles` that is drawn with one material.
    struct SubMesh {
        int firstIndex = 0;
        int indexCount = 0;
    };

    struct BoneWeights {
        uint16_t bones[4] = {};
        float weights[4] = {1, 0, 0, 0};
    };

    struct BlendShape {
        std::string name;
        std::vector<Vec3> vertexOffsets;
        std::vector<Vec3> normalOffsets;
    };

    std::vector<Vec3> vertices;
    std::vector<Vec3> normals;
    std::vector<Vec2> uvs;
    std::vector<Color> colors;
    std::vector<int> triangles;  ///< Three vertex indices each, clockwise seen from the front.
    std::vector<SubMesh> subMeshes;  ///< Empty: all triangles are one.

    std::vector<BoneWeights> boneWeights;
    std::vector<Mat4> bindPoses;  ///< For each bone, from the mesh's space to the bone's at rest.
    std::vector<BlendShape> blendShapes;

    /// Averages the normals of the triangles around each vertex.
    void recalculateNormals();
    bool hasValidTriangles() const;
};

}
