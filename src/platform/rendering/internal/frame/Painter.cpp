/*
 * Translates materials, mesh steps and geometry batches into OpenGL calls. A caller sets the
 * target and view, uploads a queue or list, and then draws from whatever was uploaded last. Draws
 * pass through useMaterial, which sets the program, culling, blending, depth use and textures
 * afresh; mesh and batch draws then adjust that state, so the adjustments must come after it.
 * State that useMaterial does not set, such as scissor, stencil and the culled face, has to be put
 * back by the draw that changed it.
 */
#include "platform/rendering/internal/frame/Painter.h"

#include "platform/rendering/RenderWorld.h"

namespace Torvane {

namespace {

/// As `boneRows` in shaders/include/mesh.glsl reads it: 256 bones a row, three texels each.
constexpr int bonePaletteWidth = 256 * 3;

const int mainTextureId = Shader::propertyId("_MainTex");

void setEnabled(GLenum feature, bool enabled)
{
    enabled ? glEnable(feature) : glDisable(feature);
}

void setScissor(const PixelRect& area)
{
    glEnable(GL_SCISSOR_TEST);
    glScissor(area.x, area.y, area.width, area.height);
}

void setBlending(ShaderSource::Blend blend)
{
    using enum ShaderSource::Blend;
    setEnabled(GL_BLEND, blend != off);
    // Alpha has factors of its own so that coverage builds up: 0.5 drawn over 0.5 gives 0.5 + 0.5
    // * 0.5 = 0.75, where the colour's factors would give 0.5.
    if (blend == alpha) glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    if (blend == add) glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
    if (blend == keep) glBlendFunc(GL_ZERO, GL_ONE);
}

void setDepthUse(ShaderSource::Depth depth)
{
    setEnabled(GL_DEPTH_TEST, depth != ShaderSource::Depth::off);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(depth == ShaderSource::Depth::write);
}

void setMasking(const DrawState& state)
{
    // The stencil counts the masks over a pixel, and a draw passes only where the count equals
    // maskDepth. A push drawn at depth 1 raises the count to 2 inside its shape, content at depth
    // 2 then shows only there, and a pop drawn at depth 2 lowers it to 1 again. A first push has
    // depth 0, so the action alone must also switch the test on.
    const MaskAction action = state.maskAction;
    setEnabled(GL_STENCIL_TEST, state.maskDepth > 0 || action != MaskAction::None);
    glStencilFunc(GL_EQUAL, state.maskDepth, 0xff);
    glStencilOp(GL_KEEP, GL_KEEP, action == MaskAction::Push ? GL_INCR : action == MaskAction::Pop ? GL_DECR : GL_KEEP);
}

const Material& materialOf(const DrawState& state)
{
    if (state.maskAction != MaskAction::None) return *RenderWorld::current().stockMaterial(StockMaterial::mask);
    return state.material ? *state.material : *RenderWorld::current().stockMaterial(StockMaterial::sprite);
}

}

void Painter::setTarget(Framebuffer& target, const PixelRect& area)
{
    // The pointer is kept for copyBackground, so the framebuffer must outlive the draws made to
    // it.
    target_ = &target;
    area_ = area;
    target.bind();
    glViewport(area.x, area.y, area.width, area.height);
    // The viewport does not limit glClear; the scissor does, and so keeps clears inside the area.
    setScissor(area);
}

void Painter::setView(const ViewUniforms& view)
{
    // This also binds the buffer to the general GL_UNIFORM_BUFFER target, which the next call
    // fills.
    glBindBufferBase(GL_UNIFORM_BUFFER, ShaderProgram::viewBlockBinding, view_.name());
    glBufferData(GL_UNIFORM_BUFFER, sizeof view, &view, GL_STREAM_DRAW);
}

void Painter::clearColor(Color color)
{
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

void Painter::clearDepth()
{
    // glClear obeys the depth mask, which the last material may have switched off; the old depths
    // would then survive.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void Painter::upload(const RenderQueue& queue)
{
    fillBuffer(GL_ARRAY_BUFFER, instances_, queue.instances(), GL_STREAM_DRAW);
    if (!queue.boneRows().empty()) uploadBones(queue.boneRows());
    upload(queue.geometry());
}

void Painter::upload(const DrawList& list)
{
    if (!list.indices().empty()) geometry_.upload(list);
}

void Painter::drawMeshes(const DrawStep& step, ShaderPass pass)
{
    const MeshCall& call = step.call;
    const ShaderProgram* program =
        useMaterial(*call.material, call.skinned ? VertexKind::skinned : VertexKind::mesh, pass);
    if (!program) return;

    program->setReceivesShadows(call.receivesShadows);
    // A mirroring matrix reverses the winding of the triangles, so the front face is swapped to
    // match, or culling would remove the wrong side.
    glFrontFace(call.mirrored ? GL_CCW : GL_CW);
    call.mesh->gpu().bindInstanced(instances_.name(), step.firstInstance);
    drawTriangles(call.firstIndex, call.indexCount, step.instanceCount);

    const int backPasses = call.material->shaderSource().backPasses;
    if (backPasses == 0 || pass == ShaderPass::shadow) return;

    // The front has been drawn; now the same triangles are drawn again with only their back faces.
    // Two back passes make three draws of the step in all.
    glEnable(GL_CULL_FACE);
    glCullFace(GL_FRONT);
    for (int backPass = 1; backPass <= backPasses; ++backPass) {
        program->setBackPass(backPass);
        drawTriangles(call.firstIndex, call.indexCount, step.instanceCount);
    }
    program->setBackPass(0);
    // useMaterial switches culling on or off but does not choose the face, so later draws rely on
    // this.
    glCullFace(GL_BACK);
}

void Painter::drawBatch(const DrawList::Batch& batch, ShaderPass pass)
{
    const DrawState& state = batch.state;
    const Material& material = materialOf(state);
    // This must come before the clip is applied, as it ends up in setTarget, which resets the
    // scissor to the whole area.
    if (material.shaderSource().readsBackground) copyBackground();
    const ShaderProgram* program = useMaterial(material, VertexKind::geometry, pass, state.texture);
    if (!program) return;

    program->setReceivesShadows(true);
    // Batches show both sides, whatever the material says.
    glDisable(GL_CULL_FACE);
    if (!state.depthTest) glDisable(GL_DEPTH_TEST);
    if (state.clipped) setScissor(PixelRect::covering(state.clip.intersection(area_.toRect())));
    setMasking(state);

    geometry_.bind();
    drawTriangles(batch.firstIndex, int(batch.indexCount));

    // A mask or clip left on would cut into the draws that follow.
    glDisable(GL_STENCIL_TEST);
    if (state.clipped) setScissor(area_);
}

void Painter::drawFullScreen(const Material& material, const Texture* source)
{
    if (!useMaterial(material, VertexKind::mesh, ShaderPass::color, source)) return;

    // No vertex data is supplied: the draw runs the vertex shader for three bare vertices, which
    // form a single triangle.
    glBindVertexArray(noVertices_.name());
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++stats.drawCalls;
    ++stats.triangles;
}

const ShaderProgram* Painter::useMaterial(const Material& material, VertexKind vertices, ShaderPass pass,
                                          const Texture* mainTexture)
{
    ShaderVariants& shader = material.shader()->variants();
    const ShaderProgram* program = shader.use(vertices, pass);
    if (!program) return nullptr;

    // Shadows come from both sides, so that open meshes leak no light.
    setEnabled(GL_CULL_FACE, shader.source.cullsBackFaces && !material.twoSided() && pass != ShaderPass::shadow);
    setBlending(shader.source.blend);
    setDepthUse(shader.source.depth);

    for (const auto& [property, location, textureUnit] : program->uniforms()) {
        using Type = ShaderSource::Property::Type;
        if (property->type == Type::number) {
            glUniform1f(location, material.getFloat(property->id));
        } else if (property->type == Type::vector) {
            const Vec4 value = material.getVector(property->id);
            glUniform4f(location, value.x, value.y, value.z, value.w);
        } else {
            // A texture passed in replaces only _MainTex; the material's other textures stay.
            // Where there is none, white is bound, so that the unit does not keep a texture from
            // an earlier draw.
            const bool replaced = mainTexture && property->id == mainTextureId;
            const Texture* texture = replaced ? mainTexture : material.getTexture(property->id).get();
            glActiveTexture(GL_TEXTURE0 + textureUnit);
            (texture ? *texture : *RenderWorld::current().whiteTexture()).bind();
        }
    }
    // Later texture work then lands on the scratch unit and does not displace what was just bound.
    glActiveTexture(GL_TEXTURE0 + scratchUnit);
    return program;
}

void Painter::uploadBones(const std::vector<Vec4>& rows)
{
    // Rounds up to whole texture rows: 300 bones are 900 texels, and (900 + 767) / 768 gives 2
    // rows. The copy is padded to 1536 texels because glTexImage2D reads the full rectangle.
    const int height = (int(rows.size()) + bonePaletteWidth - 1) / bonePaletteWidth;
    paddedBones_ = rows;
    paddedBones_.resize(size_t(height) * bonePaletteWidth);

    glActiveTexture(GL_TEXTURE0 + bonePaletteUnit);
    glBindTexture(GL_TEXTURE_2D, bonePalette_.name());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA32F, bonePaletteWidth, height, 0, GL_RGBA, GL_FLOAT, paddedBones_.data());
    // The default filter expects mipmaps, without which the texture would be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glActiveTexture(GL_TEXTURE0 + scratchUnit);
}

void Painter::copyBackground()
{
    const PixelRect whole = target_->area();
    background_.prepare(whole.width, whole.height);
    target_->copyTo(background_, whole);
    setTarget(*target_, area_);

    glActiveTexture(GL_TEXTURE0 + backgroundUnit);
    glBindTexture(GL_TEXTURE_2D, background_.colorTexture());
    // The smaller levels are remade from each copy, or they would still show an earlier
    // background.
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glActiveTexture(GL_TEXTURE0 + scratchUnit);
}

void Painter::drawTriangles(size_t firstIndex, int indexCount, int copies)
{
    // With an index buffer bound, this pointer is a byte offset: index 6 starts at byte 24.
    const auto* offset = reinterpret_cast<const void*>(firstIndex * sizeof(uint32_t));
    glDrawElementsInstanced(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, offset, copies);
    ++stats.drawCalls;
    stats.triangles += indexCount / 3 * copies;
}

}
