/*
 * Parses a glTF file, text or binary, and hands out its arrays as floats whatever number type they
 * are stored in. Array reads go through `floats`, which checks type and length, gets its source
 * from `bytes`, converts, and then lays sparse values on top. Broken references, ranges and
 * numbers end in a `std::runtime_error`. `vectors` and `mirroredMatrix` both flip the x axis, so
 * geometry and transforms must go through them together to stay consistent.
 */
#include "platform/rendering/internal/gltf/GltfFile.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <type_traits>

namespace Torvane {

namespace {

constexpr size_t maxElements = 1 << 24;  ///< Also the last whole number that a float holds exactly.

/// Floats are never normalized.
template <class Number> float readNumber(const uint8_t* source, bool normalized)
{
    Number number;
    // Copied rather than cast, since the source need not be aligned for `Number`.
    std::memcpy(&number, source, sizeof number);
    if (std::is_floating_point_v<Number> || !normalized) return float(number);
    // Signed types reach one step further below zero: an `int8_t` of -128 gives -1.008, which is
    // raised to -1. A `uint8_t` of 255 gives exactly 1.
    return std::max(float(number) / float(std::numeric_limits<Number>::max()), -1.0f);
}

/// Calls `read` with a zero of the type that a glTF component type names.
template <class Read> auto withNumberType(int type, Read read)
{
    switch (type) {
    case TINYGLTF_COMPONENT_TYPE_BYTE: return read(int8_t());
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return read(uint8_t());
    case TINYGLTF_COMPONENT_TYPE_SHORT: return read(int16_t());
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return read(uint16_t());
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return read(uint32_t());
    case TINYGLTF_COMPONENT_TYPE_FLOAT: return read(float());
    default: throw std::runtime_error("it uses an unknown type of number");
    }
}

float readComponent(const uint8_t* source, int type, bool normalized)
{
    return withNumberType(type, [&]<class Number>(Number) { return readNumber<Number>(source, normalized); });
}

size_t componentSize(int type)
{
    const int size = tinygltf::GetComponentSizeInBytes(type);
    // tinygltf answers -1 for an unknown type, which must be caught before it turns into a huge
    // `size_t`.
    GltfFile::require(size > 0, "it uses an unknown type of number");
    return size;
}

// Reads a single element and looks up the number type for each component, which suits the few
// entries of a sparse array.
void readElement(const uint8_t* source, const tinygltf::Accessor& accessor, int components, float* destination)
{
    const int stored = tinygltf::GetNumComponentsInType(accessor.type);
    const size_t size = componentSize(accessor.componentType);
    for (int index = 0; index < components; ++index) {
        destination[index] =
            index < stored ? readComponent(source + index * size, accessor.componentType, accessor.normalized) : 1;
        GltfFile::require(std::isfinite(destination[index]), "it holds a number that is not finite");
    }
}

/// What `readElement` does for a whole array, choosing the type of number once rather than for each.
template <class Number>
void readElements(const uint8_t* source, size_t stride, size_t count, int stored, int components, bool normalized,
                  float* destination)
{
    // Needs `stored` to be no more than `components`, or an element would spill into the next;
    // `floats` checks that first.
    float* element = destination;
    for (size_t index = 0; index < count; ++index, element += components) {
        const uint8_t* start = source + index * stride;
        for (int component = 0; component < stored; ++component)
            element[component] = readNumber<Number>(start + component * sizeof(Number), normalized);
        for (int component = stored; component < components; ++component) element[component] = 1;
    }
    // `element` has moved past the last element by now, so this covers the whole output in one
    // pass.
    GltfFile::require(std::all_of(destination, element, [](float value) { return std::isfinite(value); }),
                      "it holds a number that is not finite");
}

void readElements(const uint8_t* source, size_t stride, const tinygltf::Accessor& accessor, int components,
                  float* destination)
{
    const int stored = tinygltf::GetNumComponentsInType(accessor.type);
    withNumberType(accessor.componentType, [&]<class Number>(Number) {
        readElements<Number>(source, stride, accessor.count, stored, components, accessor.normalized, destination);
    });
}

/// Leaves images encoded, so that `Picture` can decode them within its limits.
bool keepEncoded(tinygltf::Image* image, int, std::string*, std::string*, int, int, const unsigned char* bytes,
                 int size, void*)
{
    // An image inside a buffer is fetched later, once its range has been checked.
    if (image->bufferView < 0) image->image.assign(bytes, bytes + size);
    // Tells the parser that the image was accepted, so that parsing goes on.
    return true;
}

}

GltfFile::GltfFile(std::span<const uint8_t> file, const std::string& folder)
{
    constexpr size_t headerSize = 20;
    // Also guarantees the four bytes that the comparison with `glTF` reads.
    require(file.size() > headerSize, "it is too short");

    tinygltf::TinyGLTF parser;
    parser.SetImageLoader(keepEncoded, nullptr);
    std::string error;
    std::string warning;
    const auto size = unsigned(file.size());
    const auto* text = reinterpret_cast<const char*>(file.data());
    // Binary files start with these four letters; anything else is parsed as JSON text.
    const bool parsed = std::memcmp(text, "glTF", 4) == 0
                            ? parser.LoadBinaryFromMemory(&document, &error, &warning, file.data(), size, folder)
                            : parser.LoadASCIIFromString(&document, &error, &warning, text, size, folder);
    // Keeps the first line of the parser's message, or all of it when it has no line break.
    if (!parsed) throw std::runtime_error(error.substr(0, error.find('\n')));

    // Afterwards `image.image` holds encoded bytes for images inside buffers as well, so readers
    // need not tell the two kinds apart.
    for (tinygltf::Image& image : document.images) {
        if (image.bufferView < 0) continue;
        const size_t length = at(document.bufferViews, image.bufferView).byteLength;
        const uint8_t* start = bytes(image.bufferView, 0, length);
        image.image.assign(start, start + length);
    }
}

std::vector<float> GltfFile::floats(int accessorIndex, int components) const
{
    const tinygltf::Accessor& accessor = at(document.accessors, accessorIndex);
    const int stored = tinygltf::GetNumComponentsInType(accessor.type);
    // Three stored components may fill four, as when colours come without alpha; other mismatches
    // are refused.
    require(stored == components || (stored == 3 && components == 4), "an array has the wrong type");
    // Keeps a short file from asking for a huge allocation, and keeps element numbers exact as
    // floats for the sparse indices.
    require(accessor.count <= maxElements, "an array is too long");

    std::vector<float> values;
    if (accessor.bufferView >= 0 && accessor.count > 0) {
        const size_t elementSize = stored * componentSize(accessor.componentType);
        // A stride of 0 means tightly packed, so the element size takes over.
        const size_t stride = std::max(at(document.bufferViews, accessor.bufferView).byteStride, elementSize);
        // The last element needs no padding after it: three elements of 12 bytes with a stride of
        // 32 take 32 * 2 + 12 = 76 bytes.
        const uint8_t* source =
            bytes(accessor.bufferView, accessor.byteOffset, stride * (accessor.count - 1) + elementSize);
        values.resize(accessor.count * components);
        readElements(source, stride, accessor, components, values.data());
    }
    // An accessor without a buffer view gets all zeros here, which sparse values may then replace.
    // After a normal read the size is already right and nothing changes.
    values.resize(accessor.count * components);
    if (accessor.sparse.isSparse) applySparseValues(accessor, components, values);
    return values;
}

// Negating x turns glTF's right-handed space into a left-handed one.
std::vector<Vec3> GltfFile::vectors(int accessor) const
{
    const std::vector<float> values = floats(accessor, 3);
    std::vector<Vec3> result(values.size() / 3);
    for (size_t index = 0; index < result.size(); ++index)
        result[index] = {-values[index * 3], values[index * 3 + 1], values[index * 3 + 2]};
    return result;
}

const uint8_t* GltfFile::bytes(int viewIndex, size_t offset, size_t size) const
{
    const tinygltf::BufferView& view = at(document.bufferViews, viewIndex);
    const std::vector<uint8_t>& buffer = at(document.buffers, view.buffer).data;
    // Subtracts only after `start <= room` holds, so no sum can overflow and slip through.
    const auto fits = [](size_t start, size_t length, size_t room) { return start <= room && length <= room - start; };
    // The view must lie within its buffer and the range within its view; checking only one would
    // let the other run over. The pointer returned belongs to `document`.
    require(fits(view.byteOffset, view.byteLength, buffer.size()) && fits(offset, size, view.byteLength),
            "an array runs past the end of its data");
    return buffer.data() + view.byteOffset + offset;
}

// Expects `values` to have its full size already, because it overwrites single elements in place.
void GltfFile::applySparseValues(const tinygltf::Accessor& accessor, int components, std::vector<float>& values) const
{
    const auto& sparse = accessor.sparse;
    // Checked before the count is multiplied as a `size_t`, where a negative one would become
    // enormous.
    require(sparse.count >= 0, "an array has a negative length");
    const size_t indexSize = componentSize(sparse.indices.componentType);
    const size_t elementSize = tinygltf::GetNumComponentsInType(accessor.type) * componentSize(accessor.componentType);
    const uint8_t* indices = bytes(sparse.indices.bufferView, sparse.indices.byteOffset, indexSize * sparse.count);
    const uint8_t* elements = bytes(sparse.values.bufferView, sparse.values.byteOffset, elementSize * sparse.count);

    for (int entry = 0; entry < sparse.count; ++entry) {
        const float index = readComponent(indices + entry * indexSize, sparse.indices.componentType, false);
        // An index too big for a float to hold exactly is still refused, because the count never
        // exceeds 2^24 and rounding cannot bring it below that.
        require(index >= 0 && index < float(accessor.count), "an index is out of range");
        readElement(elements + entry * elementSize, accessor, components, &values[size_t(index) * components]);
    }
}

// Applies the sRGB curve to the colours and leaves alpha alone: 0.5 becomes about 0.735. Negative
// input takes the straight branch, so `pow` never sees it.
Color colorFromLinear(float red, float green, float blue, float alpha)
{
    const auto encode = [](float value) {
        return value <= 0.0031308f ? 12.92f * value : 1.055f * std::pow(value, 1 / 2.4f) - 0.055f;
    };
    return {encode(red), encode(green), encode(blue), alpha};
}

Mat4 mirroredMatrix(const float* values)
{
    const Mat4 mirror = Mat4::scale({-1, 1, 1});
    // Mirrors on both sides: the right one undoes the flip of the incoming points, the left one
    // flips the result. A translation of (2, 3, 4) becomes (-2, 3, 4), and products of mirrored
    // matrices stay mirrored products.
    return mirror * Mat4::fromArray(values) * mirror;
}

}
