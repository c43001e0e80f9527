/*
 * Gathers the triangle primitives of a glTF mesh into one ModelMesh, with a submesh and a material
 * index for each. A PrimitiveReader is made per primitive and appends to the shared MeshData: the
 * shape goes first, since it sets the vertex count that the other arrays are checked against and
 * extends the vertices they are padded to. An optional array stays empty until some primitive
 * brings it, and from then on is kept as long as the vertex array. Blend shapes are named last,
 * when their number is final.
 */
#include "platform/rendering/internal/gltf/GltfFile.h"

#include <numeric>

namespace Torvane {

namespace {

int findAttribute(const std::map<std::string, int>& attributes, const char* name)
{
    const auto found = attributes.find(name);
    return found == attributes.end() ? -1 : found->second;
}

/// Reads one primitive onto the end of a mesh, padding the arrays that earlier primitives did not have.
class PrimitiveReader {
public:
    // firstVertex_ is taken before anything is appended, so it marks where this primitive's
    // vertices will begin in the shared arrays.
    PrimitiveReader(const GltfFile& file, const tinygltf::Primitive& primitive, MeshData& mesh)
        : file_(file), primitive_(primitive), mesh_(mesh), firstVertex_(mesh.vertices.size())
    {}

    void read()
    {
        readShape();
        readUvs();
        readColors();
        readBoneWeights();
        readBlendShapes();
    }

private:
    // Usable only once readShape has set vertexCount_; that is why the positions themselves are
    // looked up with findAttribute instead. An absent attribute gives -1 and passes the check.
    int attribute(const char* name, const std::map<std::string, int>& attributes) const
    {
        const int accessor = findAttribute(attributes, name);
        GltfFile::require(accessor < 0 || size_t(file_.elementCount(accessor)) == vertexCount_,
                          "a mesh's arrays differ in length");
        return accessor;
    }

    /// Empty when the primitive has no such attribute.
    std::vector<float> floats(const char* name, int components) const
    {
        const int accessor = attribute(name, primitive_.attributes);
        return accessor < 0 ? std::vector<float>() : file_.floats(accessor, components);
    }

    std::vector<int> readTriangles() const
    {
        std::vector<int> triangles(vertexCount_);
        std::iota(triangles.begin(), triangles.end(), 0);
        if (primitive_.indices >= 0) {
            triangles.clear();
            // An index outside the vertices becomes -1 instead of being cast, since casting a
            // float that does not fit an int is undefined. readShape then puts the list to
            // hasValidTriangles.
            for (float index : file_.floats(primitive_.indices, 1))
                triangles.push_back(index >= 0 && index < float(vertexCount_) ? int(index) : -1);
        }
        // Reverses the winding, so corners 0, 1, 2 become 0, 2, 1. This must come before readShape
        // works out missing normals, which depend on the corner order.
        for (size_t first = 0; first + 2 < triangles.size(); first += 3)
            std::swap(triangles[first + 1], triangles[first + 2]);
        return triangles;
    }

    void readShape()
    {
        // The primitive is built on its own first, so that the check and any computed normals see
        // indices counted from 0 and no vertices of earlier primitives.
        MeshData part;
        part.vertices = file_.vectors(findAttribute(primitive_.attributes, "POSITION"));
        vertexCount_ = part.vertices.size();
        part.triangles = readTriangles();
        GltfFile::require(part.hasValidTriangles(), "a mesh has broken triangles");

        if (const int normals = attribute("NORMAL", primitive_.attributes); normals >= 0)
            part.normals = file_.vectors(normals);
        else
            part.recalculateNormals();

        // Must come before the triangles are appended: the current length is where this submesh
        // starts.
        mesh_.subMeshes.push_back({int(mesh_.triangles.size()), int(part.triangles.size())});
        mesh_.vertices.insert(mesh_.vertices.end(), part.vertices.begin(), part.vertices.end());
        mesh_.normals.insert(mesh_.normals.end(), part.normals.begin(), part.normals.end());
        // Moves the indices to their place in the shared array: after 24 earlier vertices, index 2
        // becomes 26.
        for (int index : part.triangles) mesh_.triangles.push_back(int(firstVertex_) + index);
    }

    void readUvs()
    {
        const std::vector<float> values = floats("TEXCOORD_0", 2);
        if (values.empty() && mesh_.uvs.empty()) return;

        // Also covers earlier primitives that had no coordinates: with 24 vertices before and 8
        // here, the array grows to 32 and only 24 to 31 are written below.
        mesh_.uvs.resize(mesh_.vertices.size());
        // Flips v, so 0.25 becomes 0.75; glTF counts it from the top of the image.
        for (size_t index = 0; index < values.size() / 2; ++index)
            mesh_.uvs[firstVertex_ + index] = {values[index * 2], 1 - values[index * 2 + 1]};
    }

    void readColors()
    {
        const std::vector<float> values = floats("COLOR_0", 4);
        if (values.empty() && mesh_.colors.empty()) return;

        // White leaves a colour unchanged when multiplied, so vertices without a colour of their
        // own are padded with it.
        mesh_.colors.resize(mesh_.vertices.size(), Color::white);
        for (size_t index = 0; index < values.size() / 4; ++index) {
            const float* color = &values[index * 4];
            mesh_.colors[firstVertex_ + index] = colorFromLinear(color[0], color[1], color[2], color[3]);
        }
    }

    void readBoneWeights()
    {
        const std::vector<float> bones = floats("JOINTS_0", 4);
        const std::vector<float> weights = floats("WEIGHTS_0", 4);
        // This also catches a primitive that has only one of the two arrays, as the absent one has
        // size 0.
        GltfFile::require(bones.size() == weights.size(), "a mesh has bones without weights");
        if (bones.empty() && mesh_.boneWeights.empty()) return;

        mesh_.boneWeights.resize(mesh_.vertices.size());
        // Both arrays are flat, four entries to a vertex: entry 6 belongs to the primitive's
        // vertex 1, slot 2.
        for (size_t index = 0; index < bones.size(); ++index) {
            MeshData::BoneWeights& vertex = mesh_.boneWeights[firstVertex_ + index / 4];
            // A slot without weight gets bone 0, whatever index the file left there. Clamping
            // comes before the cast because a float outside the range of uint16_t has no defined
            // conversion.
            vertex.bones[index % 4] = weights[index] > 0 ? uint16_t(Math::clamp(bones[index], 0.0f, 65535.0f)) : 0;
            vertex.weights[index % 4] = weights[index];
        }
    }

    void readBlendShapes()
    {
        if (mesh_.blendShapes.size() < primitive_.targets.size()) mesh_.blendShapes.resize(primitive_.targets.size());
        // Runs over the mesh's blend shapes, not just this primitive's targets: a primitive with
        // fewer targets must still lengthen the offsets of the rest. Targets with the same index
        // in different primitives share one blend shape.
        for (size_t index = 0; index < mesh_.blendShapes.size(); ++index) {
            readOffsets(index, "POSITION", mesh_.blendShapes[index].vertexOffsets);
            readOffsets(index, "NORMAL", mesh_.blendShapes[index].normalOffsets);
        }
    }

    void readOffsets(size_t target, const char* name, std::vector<Vec3>& offsets) const
    {
        offsets.resize(mesh_.vertices.size());
        const int accessor = target < primitive_.targets.size() ? attribute(name, primitive_.targets[target]) : -1;
        if (accessor < 0) return;

        const std::vector<Vec3> values = file_.vectors(accessor);
        std::copy(values.begin(), values.end(), offsets.begin() + firstVertex_);
    }

    const GltfFile& file_;
    const tinygltf::Primitive& primitive_;
    MeshData& mesh_;
    size_t firstVertex_ = 0;
    size_t vertexCount_ = 0;
};

void nameBlendShapes(const tinygltf::Value& extras, MeshData& mesh)
{
    if (!extras.Has("targetNames")) return;

    const tinygltf::Value& names = extras.Get("targetNames");
    // Surplus names are ignored, and blend shapes beyond the list keep the name they had.
    for (size_t index = 0; index < std::min(names.ArrayLen(), mesh.blendShapes.size()); ++index)
        mesh.blendShapes[index].name = names.Get(int(index)).Get<std::string>();
}

}

ModelMesh readGltfMesh(const GltfFile& file, const tinygltf::Mesh& source)
{
    ModelMesh mesh;
    mesh.name = source.name;
    for (const tinygltf::Primitive& primitive : source.primitives) {
        if (primitive.mode != TINYGLTF_MODE_TRIANGLES) continue;
        if (primitive.material >= 0) GltfFile::at(file.document.materials, primitive.material);

        PrimitiveReader(file, primitive, mesh.data).read();
        // Pushed once per primitive read, in step with subMeshes, so both lists share an index.
        // Primitives skipped above enter neither; -1 stands for no material.
        mesh.materials.push_back(primitive.material);
    }
    nameBlendShapes(source.extras, mesh.data);
    return mesh;
}

}
