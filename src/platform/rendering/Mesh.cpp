/*
 * Holds mesh data in ordinary memory and derives the GPU copy, bounds and bone reaches from it
 * only when asked. One version counter ties them together: changes go through edit(), which raises
 * it, and each derived result remembers the version it was made from. Meshes loaded by path come
 * from built-in primitives or from a model.
 */
#include "platform/rendering/Mesh.h"

#include "platform/assets/loading.h"
#include "platform/rendering/Model.h"
#include "platform/rendering/internal/gl/GpuMesh.h"
#include "platform/rendering/internal/primitives.h"

namespace Torvane {

namespace {

template <class T> void assign(std::vector<T>& destination, const List<T>& source)
{
    destination.clear();
    for (const T& value : source) destination.push_back(value);
}

template <class T> List<T> toList(const std::vector<T>& source)
{
    List<T> list;
    list.reserve(int(source.size()));
    for (const T& value : source) list.add(value);
    return list;
}

// A primitive's name is tried first, so it wins over a model of that name. "models/x.glb#Arm"
// splits at index 12 into the model's path and the mesh name "Arm".
MeshData readMesh(const std::string& path)
{
    if (std::optional<MeshData> primitive = primitiveNamed(path)) return std::move(*primitive);

    const size_t hash = path.find('#');
    const Ref<Model> model = Assets::load<Model>(path.substr(0, hash));
    if (hash == std::string::npos) return model->mergedMeshes();

    const Ref<Mesh> mesh = model->findMesh(path.substr(hash + 1));
    if (!mesh) throw Fault(fmt::format("There is no mesh {}", path));
    return mesh->data();
}

std::unique_ptr<Asset> loadMesh(const std::string& path)
{
    return std::make_unique<Mesh>(readMesh(path));
}

const AssetLoader loader(classOf<Mesh>, AssetLoader::Lifetime::world, loadMesh);

}

Mesh::Mesh() : Mesh(MeshData()) {}

Mesh::Mesh(MeshData data) : data_(std::move(data)), gpu_(std::make_unique<GpuMesh>()) {}

// Defined here because the header only forward-declares GpuMesh, and unique_ptr needs the complete
// type to delete it.
Mesh::~Mesh() = default;

Ref<Mesh> Mesh::create()
{
    return Assets::create<Mesh>();
}

// The version rises before the caller writes, so writing through a kept reference after the next
// gpu() or measures() call goes unnoticed.
MeshData& Mesh::edit()
{
    ++version_;
    return data_;
}

MeshData::SubMesh Mesh::subMesh(int index) const
{
    if (index < 0 || index >= subMeshCount()) Fault::badIndex(index, subMeshCount());
    // With no sub-meshes listed, index 0 stands for all the triangles.
    return data_.subMeshes.empty() ? MeshData::SubMesh{0, int(data_.triangles.size())} : data_.subMeshes[index];
}

List<Vec3> Mesh::vertices() const
{
    return toList(data_.vertices);
}

List<int> Mesh::triangles() const
{
    return toList(data_.triangles);
}

void Mesh::clear()
{
    // Assigning a copy, unlike moving, keeps the arrays' memory.
    const MeshData nothing;
    edit() = nothing;
}

void Mesh::setVertices(const List<Vec3>& vertices)
{
    assign(edit().vertices, vertices);
}

void Mesh::setNormals(const List<Vec3>& normals)
{
    assign(edit().normals, normals);
}

void Mesh::setUvs(const List<Vec2>& uvs)
{
    assign(edit().uvs, uvs);
}

void Mesh::setColors(const List<Color>& colors)
{
    assign(edit().colors, colors);
}

void Mesh::setTriangles(const List<int>& triangles)
{
    assign(edit().triangles, triangles);
    // The old ranges describe the replaced indices and may reach past the new ones.
    data_.subMeshes.clear();
}

int Mesh::blendShapeIndex(std::string_view name) const
{
    const auto found = std::ranges::find(data_.blendShapes, name, &MeshData::BlendShape::name);
    return found == data_.blendShapes.end() ? -1 : int(found - data_.blendShapes.begin());
}

GpuMesh& Mesh::gpu() const
{
    // The version starts at 1 and the uploaded one at 0, so the first call uploads. A GPU copy
    // that no longer exists is made again even if nothing changed.
    if (uploadedVersion_ != version_ || !gpu_->exists()) gpu_->upload(data_);
    uploadedVersion_ = version_;
    return *gpu_;
}

const Mesh::Measures& Mesh::measures() const
{
    if (measures_.version == version_) return measures_;

    // Starting from a real vertex keeps the origin out of the box; an empty mesh gets a box of no
    // size at zero.
    Vec3 low = data_.vertices.empty() ? Vec3::zero : data_.vertices.front();
    Vec3 high = low;
    for (const Vec3& vertex : data_.vertices) {
        low = Vec3::min(low, vertex);
        high = Vec3::max(high, vertex);
    }
    measures_.bounds = Bounds::fromMinMax(low, high);
    measures_.drawable = !data_.triangles.empty() && data_.hasValidTriangles();
    measureBones();
    measures_.version = version_;
    return measures_;
}

void Mesh::measureBones() const
{
    std::vector<float>& reaches = measures_.boneReaches;
    reaches.assign(data_.bindPoses.size(), -1);
    for (size_t vertex = 0; vertex < std::min(data_.boneWeights.size(), data_.vertices.size()); ++vertex) {
        const MeshData::BoneWeights& influences = data_.boneWeights[vertex];
        for (int slot = 0; slot < 4; ++slot) {
            const size_t bone = influences.bones[slot];
            // Skips slots without influence, and bones that have no bind pose, which would index
            // past the end.
            if (influences.weights[slot] <= 0 || bone >= reaches.size()) continue;
            // A vertex that the bind pose takes to (3, 4, 0) lies 5 from the bone.
            const float distance = data_.bindPoses[bone].transformPoint(data_.vertices[vertex]).length();
            reaches[bone] = std::max(reaches[bone], distance);
        }
    }
}

}
