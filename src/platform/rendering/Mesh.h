#pragma once
#include "platform/core.h"
#include "platform/rendering/MeshData.h"

namespace Torvane {

class GpuMesh;

/// Triangles, clockwise seen from the front. Its path is one of:
/// - "cube", "sphere" (both 1 m), "capsule", "cylinder" (both 1 m wide, 2 m high), "quad" (1 m, facing -z),
///   "plane" (10 m, facing up);
/// - "models/x.glb#Name", the mesh of that node; or "models/x.glb", all the file's meshes as one.
class Mesh : public Asset {
public:
    Mesh();
    explicit Mesh(MeshData data);
    ~Mesh() override;

    /// An empty mesh to fill at run time; `destroy` it when done.
    static Ref<Mesh> create();

    const MeshData& data() const { return data_; }
    /// For changing the arrays in place. Ask again for each change: the call is what marks the mesh as changed.
    MeshData& edit();
    /// Grows with each change.
    unsigned version() const { return version_; }

    int vertexCount() const { return int(data_.vertices.size()); }
    int subMeshCount() const { return std::max(int(data_.subMeshes.size()), 1); }
    MeshData::SubMesh subMesh(int index) const;
    /// Always up to date.
    const Bounds& bounds() const { return measures().bounds; }

    // Copies of the arrays
    List<Vec3> vertices() const;
    List<int> triangles() const;

    /// Empties it, keeping its memory.
    void clear();
    void setVertices(const List<Vec3>& vertices);
    void setNormals(const List<Vec3>& normals);
    void setUvs(const List<Vec2>& uvs);
    void setColors(const List<Color>& colors);
    /// As one sub-mesh. A mesh whose triangles name vertices that it lacks is not drawn.
    void setTriangles(const List<int>& triangles);
    void recalculateNormals() { edit().recalculateNormals(); }

    int blendShapeCount() const { return int(data_.blendShapes.size()); }
    /// -1 when there is none.
    int blendShapeIndex(std::string_view name) const;

    // For the renderer

    bool isDrawable() const { return measures().drawable; }
    /// For each bone, how far its farthest vertex lies from it; negative when it moves none.
    const std::vector<float>& boneReaches() const { return measures().boneReaches; }
    /// Uploads it first if need be.
    GpuMesh& gpu() const;

private:
    struct Measures {
        unsigned version = 0;
        bool drawable = false;
        Bounds bounds;
        std::vector<float> boneReaches;
    };

    const Measures& measures() const;
    void measureBones() const;

    MeshData data_;
    unsigned version_ = 1;
    mutable Measures measures_;
    mutable unsigned uploadedVersion_ = 0;
    std::unique_ptr<GpuMesh> gpu_;
};

}
