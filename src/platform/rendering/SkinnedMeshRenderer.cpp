/*
 * Poses a mesh in two stages: blend shapes are added to a cached copy on the CPU, then bones bend
 * the result. For drawing, the shaped mesh and its bone matrices go to the queue; `bakeMesh` does
 * the bending here instead and returns a plain mesh. Both use the same skinning matrices, and both
 * treat the mesh as rigid unless `isSkinned` finds that bones, bind poses and weights match.
 */
#include "platform/rendering/SkinnedMeshRenderer.h"

#include "platform/rendering/internal/frame/RenderQueue.h"

namespace Torvane {

namespace {

constexpr float fullWeight = 100;

void addOffsets(std::vector<Vec3>& values, const std::vector<Vec3>& offsets, float amount)
{
    // Offsets may be shorter than the values or empty, as for a shape without normals; the rest
    // stays unchanged.
    for (size_t index = 0; index < std::min(values.size(), offsets.size()); ++index)
        values[index] += offsets[index] * amount;
}

void skinVertex(MeshData& mesh, size_t vertex, const std::vector<Mat4>& matrices)
{
    const MeshData::BoneWeights& influences = mesh.boneWeights[vertex];
    const bool hasNormal = vertex < mesh.normals.size();
    // Summed apart from the mesh, since every slot must read the unbent vertex. With weights 0.75
    // and 0.25 on bones that take it to x = 2 and x = 6, the sum is 1.5 + 1.5 = 3.
    Vec3 position;
    Vec3 normal;
    for (int slot = 0; slot < 4; ++slot) {
        const Mat4& matrix = matrices.at(influences.bones[slot]);
        position += matrix.transformPoint(mesh.vertices[vertex]) * influences.weights[slot];
        if (hasNormal) normal += matrix.transformVector(mesh.normals[vertex]) * influences.weights[slot];
    }
    mesh.vertices[vertex] = position;
    // A weighted sum of unit vectors in different directions is shorter than one.
    if (hasNormal) mesh.normals[vertex] = normal.normalized();
}

}

void SkinnedMeshRenderer::bindTo(Ref<Transform> skeleton)
{
    for (Ref<Transform>& bone : bones) {
        if (!bone) continue;
        const Ref<Transform> match =
            skeleton->name() == bone->name() ? skeleton : skeleton->findDescendant(bone->name());
        // A bone without a match keeps its old transform.
        if (match) bone = match;
    }
}

float SkinnedMeshRenderer::blendShapeWeight(int index) const
{
    return blendShapeWeights_.hasIndex(index) ? blendShapeWeights_[index] : 0;
}

void SkinnedMeshRenderer::setBlendShapeWeight(int index, float weight)
{
    // Checked before the list grows, so it never gets longer than the mesh's count of shapes
    // through this call.
    if (!mesh() || index < 0 || index >= mesh()->blendShapeCount()) return;

    if (index >= blendShapeWeights_.size()) blendShapeWeights_.resize(index + 1);
    blendShapeWeights_[index] = weight;
}

Ref<Mesh> SkinnedMeshRenderer::bakeMesh()
{
    const Ref<Mesh> baked = Mesh::create();
    if (!mesh()) return baked;

    // Copies the shaped data into the new mesh, so that the bending below leaves the source alone.
    MeshData& data = baked->edit() = shapedMesh().data();
    if (isSkinned()) {
        const Mat4 worldToLocal = transform()->localToWorld().inverse();
        std::vector<Mat4> matrices;
        // Skinning matrices lead to the world; the inverse brings the result back into this
        // object's space.
        for (int bone = 0; bone < bones.size(); ++bone) matrices.push_back(worldToLocal * skinningMatrix(bone));
        for (size_t vertex = 0; vertex < data.vertices.size(); ++vertex) skinVertex(data, vertex, matrices);
    }
    // The pose is now in the vertices, and bones or shapes left in the mesh could apply it a
    // second time.
    data.boneWeights.clear();
    data.bindPoses.clear();
    data.blendShapes.clear();
    return baked;
}

Bounds SkinnedMeshRenderer::bounds() const
{
    if (!isSkinned()) return MeshRenderer::bounds();

    std::optional<Bounds> whole;
    const std::vector<float>& reaches = mesh()->boneReaches();
    for (int index = 0; index < bones.size(); ++index) {
        const Transform* bone = bones[index].get();
        // A negative reach leaves the bone out of the bounds.
        if (!bone || reaches[index] < 0) continue;

        const Vec3 scale = Vec3::abs(bone->worldScale());
        // A cube, so that it holds however the bone is turned. A reach of 0.5 under a scale of (1,
        // 2, 1) gives an edge of 2, or 1 to each side.
        const Bounds around(bone->position(), Vec3::one * (2 * reaches[index] * Math::max(scale.x, scale.y, scale.z)));
        if (!whole) whole = around;
        whole->encapsulate(around);
    }
    return whole ? *whole : MeshRenderer::bounds();
}

void SkinnedMeshRenderer::submit(RenderQueue& queue)
{
    if (!mesh()) return;
    if (!isSkinned()) return queue.addMesh(shapedMesh(), transform()->localToWorld());

    queue.addSkinnedMesh(shapedMesh(), transform()->localToWorld());
    // Sent in list order, since the vertices name their bones by index.
    for (int bone = 0; bone < bones.size(); ++bone) queue.addBone(skinningMatrix(bone));
}

bool SkinnedMeshRenderer::isSkinned() const
{
    if (!mesh() || bones.empty()) return false;

    const MeshData& data = mesh()->data();
    // Callers rely on this to index bind poses by bone and weights by vertex without further
    // checks.
    return data.bindPoses.size() == size_t(bones.size()) && data.boneWeights.size() == data.vertices.size();
}

Mat4 SkinnedMeshRenderer::skinningMatrix(int bone) const
{
    const Transform* carrier = bones[bone].get();
    // The bind pose is applied first, then the bone's own transform. A missing bone moves its
    // vertices rigidly with the object.
    return carrier ? carrier->localToWorld() * mesh()->data().bindPoses[bone] : transform()->localToWorld();
}

const Mesh& SkinnedMeshRenderer::shapedMesh()
{
    if (!blendShapeWeights_.any([](float weight) { return weight != 0; })) return *mesh();
    // The copy is reused while the mesh and the weights equal those that it was made from.
    if (shapedFrom_ == mesh() && shapedWeights_ == blendShapeWeights_) return *shaped_;

    if (!shaped_) shaped_ = std::make_unique<Mesh>();
    // Starts again from the unshaped mesh, or the offsets would pile up from one change to the
    // next.
    MeshData& data = shaped_->edit() = mesh()->data();
    for (size_t index = 0; index < data.blendShapes.size(); ++index) {
        // A weight of 25 adds a quarter of the shape's offsets.
        const float amount = blendShapeWeight(int(index)) / fullWeight;
        addOffsets(data.vertices, data.blendShapes[index].vertexOffsets, amount);
        addOffsets(data.normals, data.blendShapes[index].normalOffsets, amount);
    }
    shapedFrom_ = mesh();
    shapedWeights_ = blendShapeWeights_;
    return *shaped_;
}

}
