#pragma once
#include "platform/rendering/ModelData.h"

#include <stdexcept>
#include <tiny_gltf.h>

namespace Torvane {

/// A parsed glTF file whose indices and byte ranges are checked as they are followed.
class GltfFile {
public:
    GltfFile(std::span<const uint8_t> file, const std::string& folder);

    /// An accessor's elements as floats, `components` for each. A missing fourth component reads as 1.
    std::vector<float> floats(int accessor, int components) const;
    /// Positions or directions, mirrored.
    std::vector<Vec3> vectors(int accessor) const;
    int elementCount(int accessor) const { return int(at(document.accessors, accessor).count); }

    static void require(bool condition, const char* problem)
    {
        if (!condition) throw std::runtime_error(problem);
    }
    template <class T> static const T& at(const std::vector<T>& list, int index)
    {
        require(index >= 0 && size_t(index) < list.size(), "it refers to something that it does not hold");
        return list[index];
    }

    tinygltf::Model document;

private:
    const uint8_t* bytes(int view, size_t offset, size_t size) const;
    void applySparseValues(const tinygltf::Accessor& accessor, int components, std::vector<float>& values) const;
};

/// glTF's colours are linear.
Color colorFromLinear(float red, float green, float blue, float alpha);
Mat4 mirroredMatrix(const float* values);

ModelMesh readGltfMesh(const GltfFile& file, const tinygltf::Mesh& mesh);
/// `nodeOrder` maps the file's node numbers to the model's.
ModelAnimation readGltfAnimation(const GltfFile& file, const tinygltf::Animation& animation,
                                 const std::vector<int>& nodeOrder);

}
