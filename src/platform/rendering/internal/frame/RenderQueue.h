#pragma once
#include "platform/rendering/Mesh.h"
#include "platform/rendering/Renderer.h"
#include "platform/rendering/internal/frame/Ribbon.h"
#include "platform/rendering/internal/frame/ShadowCascades.h"
#include "platform/rendering/internal/gl/GpuMesh.h"

namespace Torvane {

class Camera;

/// What one instanced draw call has in common.
struct MeshCall {
    const Material* material = nullptr;
    const Mesh* mesh = nullptr;
    int firstIndex = 0;
    int indexCount = 0;
    bool skinned = false;
    bool mirrored = false;
    bool receivesShadows = false;

    auto operator<=>(const MeshCall&) const = default;
};

/// One step of a pass: copies of a mesh, or else a group of the draw list.
struct DrawStep {
    MeshCall call;
    int firstInstance = 0;
    int instanceCount = 0;
    int group = -1;
    bool transparent = false;
};

/// Works out what a camera draws: culls the world's renderers, sorts what they submit, and batches it into steps.
/// It touches no graphics state, and keeps its memory from picture to picture.
class RenderQueue {
public:
    void build(const Camera& camera, const Eye& eye, const ShadowCascades& cascades);

    /// The opaque steps come first.
    const std::vector<DrawStep>& viewSteps() const { return viewSteps_; }
    const std::vector<DrawStep>& shadowSteps(int cascade) const { return shadowSteps_[cascade]; }
    const std::vector<MeshInstance>& instances() const { return instances_; }
    /// Three rows of a matrix for each bone.
    const std::vector<Vec4>& boneRows() const { return boneRows_; }
    const DrawList& geometry() const { return geometry_; }

    // For the renderer that is submitting

    const Eye& eye() const { return eye_; }
    void addMesh(const Mesh& mesh, const Mat4& localToWorld);
    /// Follow it with its bones.
    void addSkinnedMesh(const Mesh& mesh, const Mat4& localToWorld);
    void addBone(const Mat4& meshToWorld);
    /// For triangles in world space, drawn with the renderer's first material.
    DrawList& beginGeometry(const Texture* texture = nullptr);
    Ribbon& emptyRibbon();

private:
    /// A bit for each cascade, and this one for the camera itself.
    static constexpr unsigned viewPass = 1 << QualityPreset::maxCascades;

    struct Entry {
        int queue = 0;
        int sortingOrder = 0;
        float distance = 0;
        MeshCall call;
        int index = 0;  ///< Of its instance in `submitted_`, or of its group when there is no mesh.
        unsigned passes = 0;
        int firstOfCall = 0;  ///< The place, as submitted, of the first entry with the same call; see `numberCalls`.
    };

    void clear();
    void collectRenderers(const Camera& camera, const ShadowCascades& cascades);
    bool isTooSmall(const Bounds& bounds, float smallestDetail) const;
    void addSubMeshes(MeshCall call, const MeshInstance& instance);
    void addCaster(MeshCall call, int instance);
    void addGroups();
    static void numberCalls(std::vector<Entry>& entries);
    void makeSteps(const std::vector<Entry>& entries, unsigned pass, std::vector<DrawStep>& steps);

    Eye eye_;
    const Material* plainShadow_ = nullptr;

    // The renderer that is submitting
    const Renderer* renderer_ = nullptr;
    Vec3 center_;
    unsigned passes_ = 0;

    std::vector<Entry> visible_;
    std::vector<Entry> casters_;
    std::vector<MeshInstance> submitted_;
    std::vector<Bounds> bounds_;  ///< Of each renderer of the world, in its order; not finite when left out.
    Ribbon ribbon_;

    std::vector<DrawStep> viewSteps_;
    std::vector<DrawStep> shadowSteps_[QualityPreset::maxCascades];
    std::vector<MeshInstance> instances_;
    std::vector<Vec4> boneRows_;
    DrawList geometry_;
};

}
