#pragma once
#include "platform/rendering/MeshData.h"
#include "platform/rendering/Picture.h"

#include <string>
#include <variant>
#include <vector>

namespace Torvane {

/// One object of a model's tree.
struct ModelNode {
    std::string name;
    int parent = -1;  ///< Always earlier in the list of nodes; -1 for a root.
    Vec3 position;
    Quat rotation;
    Vec3 scale = Vec3::one;
    int mesh = -1;
    std::vector<int> bones;  ///< The nodes that bend the mesh; empty unless it is skinned.
    /// For a node at the top of its file, the group that it is put under, from its extras: skinned meshes lie at the
    /// top of a file, as the format asks, and a group such as the player's `Body` shows or hides them together.
    std::string group;
};

/// The keys of one property of one node.
struct ModelChannel {
    enum class Property { position, rotation, scale, blendShapes };

    int node = 0;
    Property property = Property::position;
    bool stepped = false;  ///< Otherwise linear; cubic splines are read as their key values.
    std::vector<float> times;
    int valuesPerKey = 3;  ///< Four for a rotation (x, y, z, w); one for each blend shape, in 0..1.
    std::vector<float> values;
};

struct ModelEvent {
    float time = 0;
    std::string call;
    std::variant<std::monostate, bool, int, float, std::string> argument;
};

struct ModelAnimation {
    std::string name;
    float length = 0;  ///< Seconds.
    std::vector<ModelChannel> channels;

    // From the clip's "extras".
    bool loop = false;
    std::vector<ModelEvent> events;
};

struct ModelMaterial {
    enum class Alpha { opaque, cutout, blend };

    std::string name;
    Color color = Color::white;
    Color emission = Color::black;
    float emissionStrength = 1;
    float glossiness = 0;
    float metallic = 0;
    Alpha alpha = Alpha::opaque;
    float cutoff = 0.5f;
    bool twoSided = false;
    bool unlit = false;
    int texture = -1;
    int emissionTexture = -1;
};

struct ModelTexture {
    Picture picture;
    bool smooth = true;
    bool repeats = true;
};

struct ModelMesh {
    std::string name;
    MeshData data;
    std::vector<int> materials;  ///< For each sub-mesh; -1 for the default one.
};

/// All that a glTF file holds, in the engine's terms: mirrored in x, clockwise, sRGB, textures from the bottom left.
struct ModelData {
    /// Reads a .glb or .gltf file. Throws std::runtime_error, saying why, when it is damaged.
    static ModelData readGltf(std::span<const uint8_t> file, const std::string& folder);

    std::vector<ModelNode> nodes;
    std::vector<ModelMesh> meshes;
    std::vector<ModelMaterial> materials;
    std::vector<ModelTexture> textures;
    std::vector<ModelAnimation> animations;
};

}
