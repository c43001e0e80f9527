#pragma once
#include "platform/rendering/Material.h"

namespace Torvane {

class RenderQueue;

/// Draws something at its object while enabled: the base of mesh, line, trail, sprite and particle renderers.
class Renderer : public Component {
public:
    enum class Shadows { off, on, only };

    /// Multiplies the colour of all its materials. Unlike a change of material, it costs no extra draw call.
    Color tint = Color::white;
    Shadows castShadows = Shadows::on;  ///< Only opaque meshes cast any.
    bool receiveShadows = true;
    int sortingOrder = 0;  ///< Higher is drawn later, among the transparent things or among the opaque.

    // Its own instances, copied from the shared materials on first use. Changing one changes only this renderer.
    // They last as long as any renderer that has been given them.

    Ref<Material> material(int index = 0);
    const List<Ref<Material>>& materials();

    // What it draws with now, shared or its own. A slot without a material gets the renderer's default.

    int materialCount() const { return std::max(materials_.size(), 1); }
    Ref<Material> sharedMaterial(int index = 0) const;
    List<Ref<Material>> sharedMaterials() const;

    void setMaterial(Ref<Material> material) { setMaterialAt(0, material); }
    void setMaterialAt(int index, Ref<Material> material);
    void setMaterials(List<Ref<Material>> materials);

    /// In the world.
    virtual Bounds bounds() const = 0;

protected:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;

    virtual Ref<Material> defaultMaterial() const;
    virtual bool canCastShadows() const { return false; }
    /// Called for each camera that may see it or its shadow.
    virtual void submit(RenderQueue& queue) = 0;

private:
    friend Reflection;
    friend RenderQueue;
    friend class RenderWorld;

    void hold(Ref<Material> material);

    STORED List<Ref<Material>> materials_;
    std::vector<std::shared_ptr<Material>> heldInstances_;
    size_t worldSlot_ = 0;
};

}
