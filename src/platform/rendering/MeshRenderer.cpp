/*
 * Gives a mesh's bounds in world space and queues it for drawing with its transform.
 */
#include "platform/rendering/MeshRenderer.h"

#include "platform/rendering/internal/frame/RenderQueue.h"

namespace Torvane {
Bounds MeshRenderer::bounds() const
{
    const Transform& pose = *transform();
    const Mesh* mesh = mesh_.get();
    if (!mesh) return {pose.position(), Vec3::zero};

    // Any of the three can change alone; a fresh cache has no mesh, so the first call fills it.
    if (cached_.mesh != mesh_ || cached_.meshVersion != mesh->version() || cached_.poseVersion != pose.poseVersion())
        cached_ = {mesh_, mesh->version(), pose.poseVersion(), mesh->bounds().transformed(pose.localToWorld())};
    return cached_.bounds;
}

void MeshRenderer::submit(RenderQueue& queue)
{
    if (mesh_) queue.addMesh(*mesh_, transform()->localToWorld());
}

}
