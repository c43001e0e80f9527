#pragma once
#include "platform/rendering/Mesh.h"
#include "platform/rendering/Renderer.h"

namespace Torvane {

/// Holds a mesh and draws it, each sub-mesh with the material of the same index (or the last one).
/// Renderers that share a mesh and a material are drawn in one call.
class MeshRenderer : public Renderer, public BlocksOf<MeshRenderer> {
public:
    Ref<Mesh> mesh() const { return mesh_; }
    void setMesh(Ref<Mesh> mesh) { mesh_ = mesh; }

    Bounds bounds() const override;

protected:
    bool canCastShadows() const override { return true; }
    void submit(RenderQueue& queue) override;

private:
    friend Reflection;

    struct CachedBounds {
        Ref<Mesh> mesh;
        unsigned meshVersion = 0;
        uint32_t poseVersion = 0;
        Bounds bounds;
    };

    STORED Ref<Mesh> mesh_;
    mutable CachedBounds cached_;
};

}
