#include "platform/rendering/MeshRenderer.h"

#include "platform/base/BlockPool.h"
#include "platform/rendering/internal/frame/RenderQueue.h"

namespace Torvane {
namespace {

constinit BlockPool rendererBlocks(sizeof(MeshRenderer), alignof(MeshRenderer), BlockPool::Reach::fromEach);

}

void* MeshRenderer::operator new(std::size_t size)
{
    return rendererBlocks.allocate(size);
}

void* MeshRenderer::operator new(std::size_t size, std::align_val_t alignment)
{
    return rendererBlocks.allocate(size, alignment);
}

void MeshRenderer::operator delete(void* block, std::size_t size) noexcept
{
    rendererBlocks.deallocate(block, size);
}

void MeshRenderer::operator delete(void* block, std::size_t size, std::align_val_t alignment) noexcept
{
    rendererBlocks.deallocate(block, size, alignment);
}

Bounds MeshRenderer::bounds() const
{
    const Transform& pose = *transform();
    const Mesh* mesh = mesh_.get();
    if (!mesh) return {pose.position(), Vec3::zero};

    if (cached_.mesh != mesh_ || cached_.meshVersion != mesh->version() || cached_.poseVersion != pose.poseVersion())
        cached_ = {mesh_, mesh->version(), pose.poseVersion(), mesh->bounds().transformed(pose.localToWorld())};
    return cached_.bounds;
}

void MeshRenderer::submit(RenderQueue& queue)
{
    if (mesh_) queue.addMesh(*mesh_, transform()->localToWorld());
}

}
