/*
 * Turns glTF data into meshes, textures and materials, and places a model's node tree in a scene.
 * `loadModel` is registered with the asset loader; it takes data parsed ahead when there is some,
 * and otherwise reads the file at once. The `Model` constructor moves vertices and pixels out of
 * its `ModelData`, whose nodes, names and material lists stay behind as the plan that `addNodesTo`
 * and `mergedMeshes` follow. Materials wait until a renderer first needs them. The top objects of
 * skinned models are also noted in a program-wide table, which leads from an object back to its
 * model's file.
 */
#include "platform/rendering/Model.h"
#include "platform/rendering/modelFiles.h"

#include "platform/assets/internal/FileReadAhead.h"
#include "platform/assets/loading.h"
#include "platform/base/PerWorld.h"
#include "platform/rendering/SkinnedMeshRenderer.h"
#include "platform/rendering/internal/primitives.h"

#include <set>

namespace Torvane {

namespace {

ModelData placeholder()
{
    // Built from the same indices as a file's data: the node points at mesh 0, whose one material
    // is number 0, the magenta one.
    ModelData model;
    model.nodes.push_back({.name = "Missing Model", .mesh = 0});
    model.meshes.push_back({.data = *primitiveNamed("cube"), .materials = {0}});
    model.materials.push_back({.color = Color::magenta});
    return model;
}

using ModelReadAhead = FileReadAhead<ModelData>;

/// Models are kept for the program's life, so a later world reads ahead only those that no world has read.
std::set<std::string>& modelsRead()
{
    static std::set<std::string> paths;
    return paths;
}

PerWorld<std::shared_ptr<ModelReadAhead>> modelReadAhead;

std::string folderOf(const std::string& location)
{
    // "models/npc/a.glb" gives "models/npc", the folder handed to `readGltf` along with the bytes.
    return location.substr(0, location.rfind('/'));
}

void readModelsAhead()
{
    // Fewer than for YAML, which is wanted first.
    constexpr int threads = 2;

    std::vector<ModelReadAhead::File> files;
    for (auto& [path, location] : Assets::listOnDisk("models", {".glb", ".gltf"}))
        if (!modelsRead().contains(path)) files.push_back({path, location});
    *modelReadAhead = std::make_shared<ModelReadAhead>([](const ModelReadAhead::File& file, const std::string& bytes) {
        // Stops at plain `ModelData`; the meshes and textures are made later, when `loadModel`
        // wraps the result in a `Model`.
        return ModelData::readGltf({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()},
                                   folderOf(file.location));
    });
    (*modelReadAhead)->start(std::move(files), threads);
}

const ReadAhead modelsAhead(readModelsAhead);

/// What was read ahead, unless a text stands for the file.
std::optional<ModelData> takeReadAhead(const std::string& path)
{
    // The pointer is null until `readModelsAhead` has run in this world, so it is tested before
    // use.
    if (!*modelReadAhead || Assets::isAdded(path)) return std::nullopt;
    return (*modelReadAhead)->take(path);
}

std::unique_ptr<Asset> loadModel(const std::string& path)
{
    // Noted before the attempt, so a model that fails to load is not read ahead again either.
    modelsRead().insert(path);
    try {
        if (std::optional<ModelData> readAhead = takeReadAhead(path))
            return std::make_unique<Model>(std::move(*readAhead));
        const std::string file = Assets::readFile(path);
        const std::string location = Assets::locate(path);
        const std::span bytes(reinterpret_cast<const uint8_t*>(file.data()), file.size());
        return std::make_unique<Model>(ModelData::readGltf(bytes, folderOf(location)));
    } catch (const std::exception& problem) {
        Log::fault("The model {} cannot be read: {}", path, problem.what());
        // The caller still gets a model it can place, so one damaged file does not stop what is
        // loading it.
        return std::make_unique<Model>(placeholder());
    }
}

void expandModel(SceneObject& root, const std::string& path)
{
    Assets::load<Model>(path)->addNodesTo(root);
}

const AssetLoader loader(classOf<Model>, AssetLoader::Lifetime::program, loadModel);
// The variable exists for its initializer, which installs the hook during static initialization.
[[maybe_unused]] const auto modelExpansion = Assets::expandModel = expandModel;

const char* shaderFor(const ModelMaterial& material)
{
    // Blending is decided first, then cutout, and `unlit` matters last: an unlit cutout material
    // still gets "cutout".
    if (material.alpha == ModelMaterial::Alpha::blend) return material.unlit ? "sprite" : "transparent";
    if (material.alpha == ModelMaterial::Alpha::cutout) return "cutout";
    return material.unlit ? "unlit" : "lit";
}

/// Appends one sub-mesh with vertices of its own, so that they can take its colour.
void appendSubMesh(MeshData& merged, const MeshData& source, MeshData::SubMesh part, const Mat4& pose, Color color)
{
    // Under uneven scale a normal turned by the pose itself would no longer stand upright on its
    // surface; the inverse transpose keeps it so.
    const Mat4 normalPose = pose.inverse().transposed();
    // Maps a source vertex to its place in `merged`, with -1 for one not copied yet. For triangles
    // 5 6 7, 5 7 8 appended to 100 merged vertices, the places are 100 101 102, 100 102 103: the
    // shared corners are copied once.
    std::vector<int> placeOfVertex(source.vertices.size(), -1);
    for (int vertex : std::span(source.triangles).subspan(part.firstIndex, part.indexCount)) {
        if (placeOfVertex[vertex] < 0) {
            placeOfVertex[vertex] = int(merged.vertices.size());
            merged.vertices.push_back(pose.transformPoint(source.vertices[vertex]));
            merged.normals.push_back(normalPose.transformVector(source.normals[vertex]).normalized());
            merged.uvs.push_back(source.uvs.empty() ? Vec2::zero : source.uvs[vertex]);
            merged.colors.push_back(source.colors.empty() ? color : source.colors[vertex] * color);
        }
        merged.triangles.push_back(placeOfVertex[vertex]);
    }
    // A mirroring pose turns triangles inside out. Reversing the whole run of new indices flips
    // each one back: a b c, d e f becomes f e d, c b a. The order of the triangles changes too,
    // which does not matter within one merged mesh.
    if (pose.determinant() < 0) std::reverse(merged.triangles.end() - part.indexCount, merged.triangles.end());
}

}

// `data_` is declared before `materials_`, so its count can be read here after the move. The
// material slots start empty and `material` fills them.
Model::Model(ModelData data) : data_(std::move(data)), materials_(data_.materials.size())
{
    for (ModelMesh& source : data_.meshes) {
        meshes_.push_back(std::make_unique<Mesh>(std::move(source.data)));
        meshes_.back()->setName(source.name);
    }
    for (ModelTexture& source : data_.textures) {
        textures_.push_back(std::make_unique<Texture>(std::move(source.picture)));
        textures_.back()->setFilter(source.smooth ? Texture::Filter::trilinear : Texture::Filter::point);
        textures_.back()->setWrap(source.repeats ? Texture::Wrap::repeat : Texture::Wrap::clamp);
    }
}

const ModelAnimation* Model::findAnimation(std::string_view name) const
{
    const auto found = std::ranges::find(data_.animations, name, &ModelAnimation::name);
    return found == data_.animations.end() ? nullptr : &*found;
}

Ref<Mesh> Model::findMesh(std::string_view name) const
{
    // Node names go first, over the whole tree, so a node's name wins over a mesh of the same
    // name. The first match is taken when names repeat.
    for (const ModelNode& node : data_.nodes)
        if (node.mesh >= 0 && node.name == name) return meshes_[node.mesh].get();
    for (const std::unique_ptr<Mesh>& mesh : meshes_)
        if (mesh->name() == name) return mesh.get();
    return nullptr;
}

MeshData Model::mergedMeshes() const
{
    MeshData merged;
    std::vector<Mat4> poses;
    for (const ModelNode& node : data_.nodes) {
        const Mat4 local = Mat4::trs(node.position, node.rotation, node.scale);
        // Gets an entry for nodes without a mesh too, so that `poses` can be indexed by node
        // number. A parent comes earlier in the list, so its pose in the model's space is ready by
        // now.
        poses.push_back(node.parent < 0 ? local : poses[node.parent] * local);
        if (node.mesh < 0) continue;

        const Mesh& mesh = *meshes_[node.mesh];
        const std::vector<int>& materials = data_.meshes[node.mesh].materials;
        for (size_t part = 0; part < materials.size(); ++part) {
            // A part without a material is painted white, which leaves its own vertex colours as
            // they are.
            const Color color = materials[part] < 0 ? Color::white : data_.materials[materials[part]].color;
            appendSubMesh(merged, mesh.data(), mesh.subMesh(int(part)), poses.back(), color);
        }
    }
    return merged;
}

namespace {

/// The top nodes of each skinned model made, by their objects' ids, with the model's file. Their objects are few, one
/// or two for each character, and the ids are never used again, so that an entry outliving its object does no harm.
std::unordered_map<uint64_t, std::string>& skinnedModelFiles()
{
    static std::unordered_map<uint64_t, std::string> files;
    return files;
}

}

Ref<Transform> skinnedModelTopOf(const Transform& node)
{
    // Starts at the node itself and climbs, so the nearest noted object wins when one skinned
    // model hangs under another.
    for (Ref<Transform> at(&node); at; at = at->parent())
        if (skinnedModelFiles().contains(at->object()->handle().id())) return at;
    return nullptr;
}

std::string skinnedModelFileOf(const Transform& node)
{
    const Ref<Transform> top = skinnedModelTopOf(node);
    return top ? skinnedModelFiles().at(top->object()->handle().id()) : std::string();
}

void Model::addNodesTo(SceneObject& root) const
{
    // One node with bones makes the whole model count as skinned, and then each object put
    // directly under `root` is noted.
    const bool skinned = std::ranges::any_of(data_.nodes, [](const ModelNode& node) { return !node.bones.empty(); });
    std::vector<Ref<Transform>> tree;
    std::unordered_map<std::string, Ref<Transform>> groups;
    const auto add = [&](const std::string& name, Ref<Transform> parent) {
        const Ref<SceneObject> object = createObject(name, parent);
        object->setLayer(root.layer());
        // With a group, the group's object is noted and not the nodes inside it, as their parent
        // is no longer `root`.
        if (skinned && parent == root.transform()) skinnedModelFiles()[object->handle().id()] = assetPath();
        return object->transform();
    };
    for (const ModelNode& node : data_.nodes) {
        Ref<Transform> parent = node.parent < 0 ? root.transform() : tree[node.parent];
        if (!node.group.empty()) {
            Ref<Transform>& group = groups[node.group];
            // Made when the first node names it; later nodes with the same group share that
            // object.
            if (!group) group = add(node.group, root.transform());
            parent = group;
        }
        const Ref<Transform> placed = add(node.name, parent);
        placed->setLocalPose(node.position, node.rotation);
        placed->setLocalScale(node.scale);
        tree.push_back(placed);
    }
    // A second pass, because a node's bones may come later in the list than the node:
    // `addRenderer` looks them up in the finished `tree`.
    for (size_t index = 0; index < tree.size(); ++index)
        if (data_.nodes[index].mesh >= 0) addRenderer(data_.nodes[index], tree[index]->object(), tree);
}

void Model::addRenderer(const ModelNode& node, Ref<SceneObject> object, const std::vector<Ref<Transform>>& tree) const
{
    Ref<MeshRenderer> renderer;
    // Blend shapes need the skinned renderer even when there are no bones.
    if (node.bones.empty() && meshes_[node.mesh]->blendShapeCount() == 0) {
        renderer = object->addComponent<MeshRenderer>();
    } else {
        const Ref<SkinnedMeshRenderer> skin = object->addComponent<SkinnedMeshRenderer>();
        for (int bone : node.bones) skin->bones.add(tree[bone]);
        renderer = skin;
    }

    List<Ref<Material>> materials;
    // A null entry keeps the place of a sub-mesh without a material, so the later ones still line
    // up with theirs.
    for (int index : data_.meshes[node.mesh].materials) materials.add(index < 0 ? nullptr : material(index));
    renderer->setMesh(meshes_[node.mesh].get());
    renderer->setMaterials(materials);
}

Ref<Material> Model::material(int index) const
{
    // A reference to the slot, so the material made below is kept. Objects placed from this model
    // share it, and a change made through one of them shows on the others.
    Ref<Material>& material = materials_[index];
    if (material) return material;

    const ModelMaterial& source = data_.materials[index];
    material = Material::create(Shader::find(shaderFor(source)));
    material->setName(source.name);
    material->setColor(source.color);
    material->setTwoSided(source.twoSided);
    material->setColor("_EmissionColor", source.emission);
    material->setFloat("_EmissionStrength", source.emissionStrength);
    material->setFloat("_Glossiness", source.glossiness);
    material->setFloat("_Metallic", source.metallic);
    material->setFloat("_Cutoff", source.cutoff);
    // An index of -1 means that the file gives no picture, and the shader's property is left
    // unset.
    if (source.texture >= 0) material->setMainTexture(textures_[source.texture].get());
    if (source.emissionTexture >= 0) material->setTexture("_EmissionMap", textures_[source.emissionTexture].get());
    return material;
}

}
