#pragma once
#include "platform/rendering/DrawList.h"
#include "platform/rendering/MeshData.h"
#include "platform/rendering/internal/gl/GlContext.h"

namespace Torvane {

/// What differs between the copies of a mesh in one draw call.
struct MeshInstance {
    Vec4 rows[3];  ///< Of the local-to-world matrix. When skinned, `rows[0].x` is the first bone in the palette.
    Color color = Color::white;
};

/// A mesh's or a draw list's arrays in the driver's memory.
class GpuMesh {
public:
    bool exists() const { return vertexArray_.exists(); }
    void upload(const MeshData& mesh);
    void upload(const DrawList& list);

    void bind() { glBindVertexArray(vertexArray_.name()); }
    /// Binds it, with its copies described from `first` on in a buffer of `MeshInstance`.
    void bindInstanced(GLuint instanceBuffer, size_t first);

private:
    void uploadBoneWeights(const MeshData& mesh);

    GlObject vertexArray_{GlObject::Kind::vertexArray};
    GlObject vertices_{GlObject::Kind::buffer};
    GlObject boneWeights_{GlObject::Kind::buffer};
    GlObject indices_{GlObject::Kind::buffer};
};

template <class Element>
void fillBuffer(GLenum target, GlObject& buffer, const std::vector<Element>& data, GLenum usage)
{
    glBindBuffer(target, buffer.name());
    glBufferData(target, GLsizeiptr(data.size() * sizeof(Element)), data.data(), usage);
}

}
