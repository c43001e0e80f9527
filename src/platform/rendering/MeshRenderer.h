#pragma once
#include "platform/rendering/Mesh.h"
#include "platform/rendering/Renderer.h"

namespace Torvane {

/// Holds a mesh and draws it, each sub-mesh with the material of the same index (or the last one).
/// Renderers that share a mesh and a material are drawn in one call.
class MeshRenderer : public Renderer {
public:
    Ref<Mesh> mesh() const { return mesh_; }
    void setMesh(Ref<Mesh> mesh) { mesh_ = mesh; }

    Bounds bounds() const override;

    // Blocks: a mesh renderer comes from a pool of its own, so that one made in play takes the block of one destroyed
    // before rather than the heap's. A subclass's bigger block comes from the heap.

    static void* operator new(std::size_t size);
    static void* operator new(std::size_t size, std::align_val_t alignment);
    static void operator delete(void* block, std::size_t size) noexcept;
    static void operator delete(void* block, std::size_t size, std::align_val_t alignment) noexcept;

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
