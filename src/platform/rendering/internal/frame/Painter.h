#pragma once
#include "platform/rendering/Display.h"
#include "platform/rendering/internal/frame/RenderQueue.h"
#include "platform/rendering/internal/frame/ViewUniforms.h"
#include "platform/rendering/internal/gl/Framebuffer.h"
#include "platform/rendering/internal/gl/ShaderProgram.h"

namespace Torvane {

/// Turns materials, steps and batches into OpenGL state and draw calls, and counts them.
class Painter {
public:
    /// What follows stays inside the area.
    void setTarget(Framebuffer& target, const PixelRect& area);
    void setView(const ViewUniforms& view);
    void clearColor(Color color);
    /// And the masks.
    void clearDepth();

    void upload(const RenderQueue& queue);
    void upload(const DrawList& list);

    void drawMeshes(const DrawStep& step, ShaderPass pass);
    /// Of the list that was uploaded last.
    void drawBatch(const DrawList::Batch& batch, ShaderPass pass);
    /// Covers the area with a screen pass.
    void drawFullScreen(const Material& material, const Texture* source = nullptr);

    RenderStats stats;

private:
    /// Null when its shader does not compile.
    const ShaderProgram* useMaterial(const Material& material, VertexKind vertices, ShaderPass pass,
                                     const Texture* mainTexture = nullptr);
    void uploadBones(const std::vector<Vec4>& rows);
    void copyBackground();
    void drawTriangles(size_t firstIndex, int indexCount, int copies = 1);

    Framebuffer* target_ = nullptr;
    PixelRect area_;
    Framebuffer background_;
    GpuMesh geometry_;
    GlObject noVertices_{GlObject::Kind::vertexArray};
    GlObject view_{GlObject::Kind::buffer};
    GlObject instances_{GlObject::Kind::buffer};
    GlObject bonePalette_{GlObject::Kind::texture};
    std::vector<Vec4> paddedBones_;
};

}
