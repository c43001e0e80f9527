#pragma once
#include "platform/rendering/MeshRenderer.h"

namespace Torvane {

/// Draws a mesh bent by bones and blend shapes. The bones are read when drawing, after the late updates.
class SkinnedMeshRenderer : public MeshRenderer {
public:
    List<Ref<Transform>> bones;  ///< One for each of the mesh's bind poses.

    /// Points each bone at the transform of the same name under `skeleton`, so that several meshes share it.
    void bindTo(Ref<Transform> skeleton);

    /// From 0 to 100. An index that the mesh lacks reads as 0, and setting it does nothing.
    float blendShapeWeight(int index) const;
    void setBlendShapeWeight(int index, float weight);

    /// A run-time mesh of the present pose, in this object's space; `destroy` it when done.
    Ref<Mesh> bakeMesh();

    Bounds bounds() const override;

protected:
    void submit(RenderQueue& queue) override;

private:
    friend Reflection;

    bool isSkinned() const;
    /// From the mesh's space to the world, as that bone carries it.
    Mat4 skinningMatrix(int bone) const;
    /// The mesh with the blend shapes applied.
    const Mesh& shapedMesh();

    STORED List<float> blendShapeWeights_;
    std::unique_ptr<Mesh> shaped_;
    Ref<Mesh> shapedFrom_;
    List<float> shapedWeights_;
};

}
