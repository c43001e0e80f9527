/*
 * Sends meshes and draw lists to the GPU and describes their layout to the shaders. bind() comes
 * first in each entry point, because OpenGL records attribute settings and the index buffer in the
 * bound vertex array. Attributes read from the buffer that is bound to GL_ARRAY_BUFFER when they
 * are described, so each buffer is filled or bound just before its describe calls.
 */
#include "platform/rendering/internal/gl/GpuMesh.h"

#include <cstddef>

namespace Torvane {

namespace {

/// The locations in shaders/include/mesh.glsl.
enum Attribute { positionAttribute, normalAttribute, uvAttribute, colorAttribute, bonesAttribute, weightsAttribute };
// Follows the six locations above, 0 to 5.
constexpr int firstInstanceAttribute = 6;

// Takes 12 + 8 + 8 + 4 = 32 bytes. The fourth normal element is padding that keeps uv on a
// four-byte boundary.
struct PackedVertex {
    Vec3 position;
    int16_t normal[4] = {};
    Vec2 uv;
    uint8_t color[4] = {};
};

PackedVertex packVertex(const MeshData& mesh, size_t index)
{
    // A vertex beyond the end of the normals points up, and one beyond the colours is white.
    const Vec3 normal = index < mesh.normals.size() ? mesh.normals[index].normalized() : Vec3::up;
    const Vec4 color = index < mesh.colors.size() ? mesh.colors[index].toVec4() : Vec4::one;

    PackedVertex vertex;
    vertex.position = mesh.vertices[index];
    if (index < mesh.uvs.size()) vertex.uv = mesh.uvs[index];
    // Unit length keeps each component within 16 bits: 1 becomes 32767, and 0.5 is cut to 16383.
    for (int axis = 0; axis < 3; ++axis) vertex.normal[axis] = int16_t(normal[axis] * INT16_MAX);
    for (int channel = 0; channel < 4; ++channel)
        vertex.color[channel] = uint8_t(Math::clamp01(color[channel]) * UINT8_MAX + 0.5f);
    return vertex;
}

template <class Element> void describe(int attribute, int components, GLenum type, size_t offset)
{
    // Normalized integers reach the shader as fractions, a colour byte of 255 as 1. Unsigned
    // shorts are not among them, so bone indices keep their whole values.
    const bool normalized = type == GL_SHORT || type == GL_UNSIGNED_BYTE;
    glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(attribute, components, type, normalized, sizeof(Element), reinterpret_cast<void*>(offset));
}

}

void GpuMesh::upload(const MeshData& mesh)
{
    // Kept between calls, as some meshes are rebuilt every frame.
    static std::vector<PackedVertex> packed;
    packed.clear();
    for (size_t index = 0; index < mesh.vertices.size(); ++index) packed.push_back(packVertex(mesh, index));

    // Asked before the buffers are filled. A mesh that is uploaded again is taken for one that
    // keeps changing.
    const GLenum usage = exists() ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW;
    bind();
    fillBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_, mesh.triangles, usage);
    fillBuffer(GL_ARRAY_BUFFER, vertices_, packed, usage);
    describe<PackedVertex>(positionAttribute, 3, GL_FLOAT, offsetof(PackedVertex, position));
    describe<PackedVertex>(normalAttribute, 3, GL_SHORT, offsetof(PackedVertex, normal));
    describe<PackedVertex>(uvAttribute, 2, GL_FLOAT, offsetof(PackedVertex, uv));
    describe<PackedVertex>(colorAttribute, 4, GL_UNSIGNED_BYTE, offsetof(PackedVertex, color));
    uploadBoneWeights(mesh);
}

void GpuMesh::upload(const DrawList& list)
{
    bind();
    fillBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_, list.indices(), GL_STREAM_DRAW);
    fillBuffer(GL_ARRAY_BUFFER, vertices_, list.vertices(), GL_STREAM_DRAW);
    describe<DrawVertex>(positionAttribute, 3, GL_FLOAT, offsetof(DrawVertex, position));
    describe<DrawVertex>(uvAttribute, 2, GL_FLOAT, offsetof(DrawVertex, uv));
    describe<DrawVertex>(colorAttribute, 4, GL_FLOAT, offsetof(DrawVertex, color));
}

void GpuMesh::bindInstanced(GLuint instanceBuffer, size_t first)
{
    bind();
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    // An attribute holds at most four floats, so an instance is spread over several. The offset
    // picks the first instance: at 64 bytes each, part 1 of instance 2 starts at 2 * 64 + 16 =
    // 144.
    for (size_t part = 0; part < sizeof(MeshInstance) / sizeof(Vec4); ++part) {
        const int attribute = firstInstanceAttribute + int(part);
        describe<MeshInstance>(attribute, 4, GL_FLOAT, first * sizeof(MeshInstance) + part * sizeof(Vec4));
        // Moves on once per instance instead of once per vertex.
        glVertexAttribDivisor(attribute, 1);
    }
}

void GpuMesh::uploadBoneWeights(const MeshData& mesh)
{
    using BoneWeights = MeshData::BoneWeights;
    // Weights count only if there is one set per vertex. Otherwise the arrays are switched off,
    // since an earlier upload may have left them on.
    if (mesh.boneWeights.size() != mesh.vertices.size()) {
        glDisableVertexAttribArray(bonesAttribute);
        glDisableVertexAttribArray(weightsAttribute);
        return;
    }
    // The attributes described before keep their own buffer when another is bound here.
    fillBuffer(GL_ARRAY_BUFFER, boneWeights_, mesh.boneWeights, GL_STATIC_DRAW);
    describe<BoneWeights>(bonesAttribute, 4, GL_UNSIGNED_SHORT, offsetof(BoneWeights, bones));
    describe<BoneWeights>(weightsAttribute, 4, GL_FLOAT, offsetof(BoneWeights, weights));
}

}
