/*
 * Gives out the material in each of a renderer's slots, either as shared or as a private copy made
 * on first request. Reads go through `sharedMaterial`, which fills gaps with the virtual default,
 * and writes end in `hold`, which keeps run-time instances alive. Being enabled or disabled puts
 * the renderer in the current `RenderWorld` or takes it out.
 */
#include "platform/rendering/Renderer.h"

#include "platform/rendering/RenderWorld.h"

namespace Torvane {

Ref<Material> Renderer::material(int index)
{
    const Ref<Material> current = sharedMaterial(index);
    // An instance owned by another renderer is copied again, so a change here never reaches that
    // one.
    if (current->owner_ == this) return current;

    const auto instance = std::make_shared<Material>();
    instance->copyFrom(*current);
    instance->owner_ = this;
    // The slot itself does not own the instance; `hold`, called inside, keeps it alive once the
    // local pointer goes.
    setMaterialAt(index, instance.get());
    return instance.get();
}

const List<Ref<Material>>& Renderer::materials()
{
    // The count is at least 1, so an empty list still yields an instance of the default.
    for (int index = 0; index < materialCount(); ++index) material(index);
    return materials_;
}

Ref<Material> Renderer::sharedMaterial(int index) const
{
    if (index < 0 || index >= materialCount()) Fault::badIndex(index, materialCount());
    return materials_.hasIndex(index) && materials_[index] ? materials_[index] : defaultMaterial();
}

List<Ref<Material>> Renderer::sharedMaterials() const
{
    List<Ref<Material>> result;
    for (int index = 0; index < materialCount(); ++index) result.add(sharedMaterial(index));
    return result;
}

void Renderer::setMaterialAt(int index, Ref<Material> material)
{
    if (index >= materials_.size()) materials_.resize(index + 1);
    materials_[index] = material;
    hold(material);
}

void Renderer::setMaterials(List<Ref<Material>> materials)
{
    materials_ = std::move(materials);
    for (Ref<Material> material : materials_) hold(material);
}

void Renderer::onCreate()
{
    // The copy of a live object starts out pointing at the original's instances.
    for (int index = 0; index < materials_.size(); ++index)
        if (materials_[index] && materials_[index]->owner_) material(index);
}

void Renderer::onEnable()
{
    RenderWorld::current().add(*this);
}

void Renderer::onDisable()
{
    RenderWorld::current().remove(*this);
}

Ref<Material> Renderer::defaultMaterial() const
{
    return RenderWorld::current().stockMaterial(StockMaterial::lit);
}

void Renderer::hold(Ref<Material> material)
{
    // The lock gives null for a material that no `shared_ptr` owns, and such a material is not
    // held.
    std::shared_ptr<Material> instance = material ? material->weak_from_this().lock() : nullptr;
    if (instance && std::ranges::find(heldInstances_, instance) == heldInstances_.end())
        heldInstances_.push_back(std::move(instance));
}

}
