#pragma once
#include "platform/rendering/Material.h"
#include "platform/rendering/Mesh.h"
#include "platform/rendering/ModelData.h"

namespace Torvane {

/// A glTF file: a tree of nodes with their meshes, materials and clips. It needs no graphics context.
/// A missing or damaged file is one logged fault, and loads as a magenta cube.
class Model : public Asset {
public:
    explicit Model(ModelData data);

    const std::vector<ModelNode>& nodes() const { return data_.nodes; }
    const std::vector<ModelAnimation>& animations() const { return data_.animations; }
    /// Null when there is none.
    const ModelAnimation* findAnimation(std::string_view name) const;

    /// By the name of its node, or else its own; missing when there is none.
    Ref<Mesh> findMesh(std::string_view name) const;
    /// All meshes as one, as the nodes place them, with the materials' colours painted on the vertices.
    MeshData mergedMeshes() const;

    /// Makes the nodes children of `root`, with their renderers.
    void addNodesTo(SceneObject& root) const;

private:
    void addRenderer(const ModelNode& node, Ref<SceneObject> object, const std::vector<Ref<Transform>>& tree) const;
    Ref<Material> material(int index) const;

    ModelData data_;  ///< Its arrays of vertices and pixels have moved into the meshes and textures.
    std::vector<std::unique_ptr<Mesh>> meshes_;
    std::vector<std::unique_ptr<Texture>> textures_;
    mutable std::vector<Ref<Material>> materials_;  ///< Gameplay may change these, so each world makes its own.
};

}
