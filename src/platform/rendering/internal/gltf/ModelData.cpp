/*
 * Builds a `ModelData` from a glTF file: textures, materials and meshes first, then the node tree,
 * skins and animations, and last a pass that takes even scales out of skeletons. Nodes are
 * renumbered so that parents precede children, and `nodeOrder` carries the file's numbers over to
 * the new ones for skins and clips. References are checked while reading, so later steps index
 * without checking again. A failed check throws and no model is returned.
 */
#include "platform/rendering/internal/gltf/GltfFile.h"

namespace Torvane {

namespace {

void readPose(const tinygltf::Node& source, ModelNode& node)
{
    // A matrix is split into its parts first; separate translation, rotation or scale, where
    // present, then replace the matching part.
    if (source.matrix.size() == 16) {
        const std::vector<float> values(source.matrix.begin(), source.matrix.end());
        const Mat4 matrix = mirroredMatrix(values.data());
        node.position = matrix.position();
        node.rotation = matrix.rotation();
        node.scale = matrix.lossyScale();
    }
    if (const auto& offset = source.translation; offset.size() == 3)
        node.position = Vec3(-offset[0], offset[1], offset[2]);
    // Mirroring x keeps turns about x and reverses those about y and z, so only those two
    // components change sign. Scale is the same on either side of the mirror.
    if (const auto& turn = source.rotation; turn.size() == 4)
        node.rotation = Quat(turn[0], -turn[1], -turn[2], turn[3]);
    if (const auto& scale = source.scale; scale.size() == 3) node.scale = Vec3(scale[0], scale[1], scale[2]);
}

/// Lists the nodes parents first, and gives each file node's place in that list.
std::vector<int> readNodes(const GltfFile& file, ModelData& model)
{
    const std::vector<tinygltf::Node>& sources = file.document.nodes;
    std::vector<int> parents(sources.size(), -1);
    for (size_t index = 0; index < sources.size(); ++index) {
        for (int child : sources[index].children) {
            // `at` refuses a child number outside the file. A child listed twice by the same
            // parent fails here too.
            GltfFile::require(GltfFile::at(parents, child) < 0, "a node has two parents");
            parents[child] = int(index);
        }
    }

    std::vector<int> pending;
    // The list is used as a stack, so roots go in backwards to come out in file order; children
    // are pushed backwards for the same reason. A root 0 with children 1 and 2 is visited as 0, 1,
    // 2.
    for (int index = int(sources.size()) - 1; index >= 0; --index)
        if (parents[index] < 0) pending.push_back(index);

    std::vector<int> order(sources.size());
    while (!pending.empty()) {
        const int index = pending.back();
        const tinygltf::Node& source = sources[index];
        pending.pop_back();
        pending.insert(pending.end(), source.children.rbegin(), source.children.rend());

        // Noted before any child is popped, so `order[parents[index]]` is already right when a
        // child asks for it.
        order[index] = int(model.nodes.size());
        ModelNode& node = model.nodes.emplace_back();
        node.name = source.name.empty() ? "Node " + std::to_string(index) : source.name;
        node.parent = parents[index] < 0 ? -1 : order[parents[index]];
        node.mesh = source.mesh;
        // Called only for its check: it throws if the mesh does not exist, which is why meshes
        // must be read before nodes.
        if (node.mesh >= 0) GltfFile::at(model.meshes, node.mesh);
        readPose(source, node);
        if (node.parent < 0 && source.extras.IsObject() && source.extras.Has("group") &&
            source.extras.Get("group").IsString())
            node.group = source.extras.Get("group").Get<std::string>();
    }
    // Nodes in a cycle all have parents, so none is reached from a root and the count falls short:
    // two nodes that hold each other give 0 of 2.
    GltfFile::require(model.nodes.size() == sources.size(), "its nodes form a cycle");
    return order;
}

void readSkin(const GltfFile& file, const tinygltf::Skin& skin, MeshData& mesh)
{
    // Without inverse bind matrices, glTF takes each of them as the identity.
    mesh.bindPoses.assign(skin.joints.size(), Mat4::identity);
    if (skin.inverseBindMatrices >= 0) {
        const std::vector<float> values = file.floats(skin.inverseBindMatrices, 16);
        // Extra matrices are tolerated and ignored; too few would send the loop past the end.
        GltfFile::require(values.size() >= skin.joints.size() * 16, "a skin has too few bind poses");
        for (size_t bone = 0; bone < skin.joints.size(); ++bone)
            mesh.bindPoses[bone] = mirroredMatrix(&values[bone * 16]);
    }
    // Each bone number must have a bind pose, even where its weight is zero, so it can index the
    // list unchecked later.
    for (const MeshData::BoneWeights& vertex : mesh.boneWeights)
        for (uint16_t bone : vertex.bones) GltfFile::at(mesh.bindPoses, bone);
}

void readSkins(const GltfFile& file, const std::vector<int>& nodeOrder, ModelData& model)
{
    for (size_t index = 0; index < nodeOrder.size(); ++index) {
        const tinygltf::Node& source = file.document.nodes[index];
        // `readNodes` has already checked the mesh number. A skin on a mesh without bone weights
        // has nothing to bend and is ignored.
        if (source.skin < 0 || source.mesh < 0 || model.meshes[source.mesh].data.boneWeights.empty()) continue;

        const tinygltf::Skin& skin = GltfFile::at(file.document.skins, source.skin);
        readSkin(file, skin, model.meshes[source.mesh].data);
        // Joints are file node numbers and are stored as model node numbers, in the skin's order,
        // because the vertices' bone numbers count along that order.
        for (int joint : skin.joints) model.nodes[nodeOrder[index]].bones.push_back(GltfFile::at(nodeOrder, joint));
    }
}

bool isUniform(Vec3 scale)
{
    constexpr float tolerance = 1e-4f;
    // The tolerance is relative, so a scale of 0.01 allows differences of 0.000001. Zero and
    // negative scales never count as even, which also keeps the later division by the scale sound.
    return scale.x > 0 && Math::abs(scale.y - scale.x) <= tolerance * scale.x &&
           Math::abs(scale.z - scale.x) <= tolerance * scale.x;
}

/// A skeleton scaled as a whole, as a file converted from centimetres has its armature scaled 0.01, is brought to
/// metres as it loads: each even scale on a bone or on a node above bones moves into the positions below it, into the
/// bind poses and into the clips' keys. The bones, and all that gameplay hangs on them, then have their true size, and
/// the mesh bends as before.
void unscaleSkeletons(ModelData& model)
{
    std::vector<bool> holdsBones(model.nodes.size(), false);
    for (const ModelNode& node : model.nodes)
        for (int bone : node.bones)
            for (int at = bone; at >= 0 && !holdsBones[at]; at = model.nodes[at].parent) holdsBones[at] = true;

    // `carried` is the scale taken out at and above each node, which the positions below it take on.
    std::vector<float> carried(model.nodes.size(), 1);
    // What was taken out of the node alone, needed for its scale keys, whereas `carried`
    // multiplies along the chain.
    std::vector<float> ownScale(model.nodes.size(), 1);
    bool changed = false;
    // A single forward pass is enough because parents come first, so `carried` of the parent is
    // final here.
    for (size_t index = 0; index < model.nodes.size(); ++index) {
        ModelNode& node = model.nodes[index];
        const float above = node.parent < 0 ? 1 : carried[node.parent];
        // Under an armature scaled 0.01, a hip at height 100 moves to height 1.
        node.position *= above;
        // A node that draws an unskinned mesh keeps its scale, because its vertices are not
        // resized here.
        const bool plainMesh = node.mesh >= 0 && node.bones.empty();
        if (holdsBones[index] && !plainMesh && isUniform(node.scale)) {
            ownScale[index] = node.scale.x;
            carried[index] = above * node.scale.x;
            node.scale = Vec3::one;
        } else {
            // The scale from above stops here and joins the node's own. Its `carried` stays 1,
            // since its children now inherit that size through the node itself.
            node.scale *= above;
        }
        changed = changed || carried[index] != 1;
    }
    if (!changed) return;

    std::vector<bool> meshDone(model.meshes.size(), false);
    for (const ModelNode& node : model.nodes) {
        // Nodes may share a mesh, and scaling its bind poses twice would be wrong. A node with
        // bones has a mesh, as `readSkins` ensures.
        if (node.bones.empty() || meshDone[node.mesh]) continue;
        meshDone[node.mesh] = true;
        std::vector<Mat4>& binds = model.meshes[node.mesh].data.bindPoses;
        // The bone's world matrix has lost this factor, so the bind pose takes it on and their
        // product is unchanged: a vertex 100 units from a bone in the file's space now lies 1 unit
        // from it in bone space.
        for (size_t bone = 0; bone < binds.size() && bone < node.bones.size(); ++bone)
            binds[bone] = Mat4::scale(Vec3::one * carried[node.bones[bone]]) * binds[bone];
    }
    for (ModelAnimation& animation : model.animations) {
        for (ModelChannel& channel : animation.channels) {
            const int parent = model.nodes[channel.node].parent;
            float factor = 1;
            // Position keys are measured in the parent's space, so they take the parent's carried
            // scale, just as the rest positions did.
            if (channel.property == ModelChannel::Property::position) factor = parent < 0 ? 1 : carried[parent];
            // A key of 0.01 on an armature whose scale of 0.01 was taken out becomes 1. Rotation
            // keys keep a factor of 1.
            if (channel.property == ModelChannel::Property::scale) factor = 1 / ownScale[channel.node];
            if (factor != 1)
                for (float& value : channel.values) value *= factor;
        }
    }
}

ModelTexture readTexture(const GltfFile& file, const tinygltf::Texture& source)
{
    std::optional<Picture> picture = Picture::decode(GltfFile::at(file.document.images, source.source).image);
    GltfFile::require(picture.has_value(), "one of its images is damaged");

    ModelTexture texture{std::move(*picture)};
    if (source.sampler >= 0) {
        const tinygltf::Sampler& sampler = GltfFile::at(file.document.samplers, source.sampler);
        // Anything but an explicit nearest filter counts as smooth, an unset one included. In the
        // same way mirrored repeating counts as repeating.
        texture.smooth = sampler.magFilter != TINYGLTF_TEXTURE_FILTER_NEAREST;
        texture.repeats = sampler.wrapS != TINYGLTF_TEXTURE_WRAP_CLAMP_TO_EDGE;
    }
    return texture;
}

ModelMaterial readMaterial(const GltfFile& file, const tinygltf::Material& source)
{
    const tinygltf::PbrMetallicRoughness& surface = source.pbrMetallicRoughness;
    ModelMaterial material;
    material.name = source.name;
    if (const auto& color = surface.baseColorFactor; color.size() == 4)
        material.color = colorFromLinear(color[0], color[1], color[2], color[3]);
    if (const auto& color = source.emissiveFactor; color.size() == 3)
        material.emission = colorFromLinear(color[0], color[1], color[2], 1);

    const auto strength = source.extensions.find("KHR_materials_emissive_strength");
    if (strength != source.extensions.end() && strength->second.Has("emissiveStrength"))
        material.emissionStrength = float(strength->second.Get("emissiveStrength").GetNumberAsDouble());

    // Glossiness is roughness turned around: 0.3 becomes 0.7.
    material.glossiness = Math::clamp01(float(1 - surface.roughnessFactor));
    material.metallic = Math::clamp01(float(surface.metallicFactor));
    if (source.alphaMode == "MASK") material.alpha = ModelMaterial::Alpha::cutout;
    if (source.alphaMode == "BLEND") material.alpha = ModelMaterial::Alpha::blend;
    material.cutoff = float(source.alphaCutoff);
    material.twoSided = source.doubleSided;
    material.unlit = source.extensions.contains("KHR_materials_unlit");

    material.texture = surface.baseColorTexture.index;
    material.emissionTexture = source.emissiveTexture.index;
    // A texture number of -1 means none. The others also fit `model.textures`, which holds one
    // entry for each texture of the file in the same order.
    for (int texture : {material.texture, material.emissionTexture})
        if (texture >= 0) GltfFile::at(file.document.textures, texture);
    return material;
}

}

ModelData ModelData::readGltf(std::span<const uint8_t> bytes, const std::string& folder)
{
    const GltfFile file(bytes, folder);
    ModelData model;
    for (const auto& texture : file.document.textures) model.textures.push_back(readTexture(file, texture));
    for (const auto& material : file.document.materials) model.materials.push_back(readMaterial(file, material));
    for (const auto& mesh : file.document.meshes) model.meshes.push_back(readGltfMesh(file, mesh));

    const std::vector<int> nodeOrder = readNodes(file, model);
    readSkins(file, nodeOrder, model);
    for (const auto& animation : file.document.animations)
        model.animations.push_back(readGltfAnimation(file, animation, nodeOrder));
    // Has to come last, because it rewrites node positions, bind poses and animation keys
    // together.
    unscaleSkeletons(model);
    return model;
}

}
