/*
 * Translates between layer names and their indices in the project's list, and builds masks from
 * names.
 */
#include "platform/scene/Layers.h"

#include "platform/assets/Project.h"

namespace Torvane {

LayerMask LayerMask::named(std::initializer_list<std::string_view> names)
{
    LayerMask mask;
    // An unknown name gives -1, which becomes an empty mask; a layer at index 2 adds the bit 4.
    for (const std::string_view name : names) mask = mask | only(Layers::indexOf(name));
    return mask;
}

int Layers::indexOf(std::string_view name)
{
    const std::vector<std::string>& layers = Project::get().layers;
    const auto found = std::ranges::find(layers, name);
    return found != layers.end() ? static_cast<int>(found - layers.begin()) : -1;
}

const std::string& Layers::nameOf(int layer)
{
    static const std::string unnamed;
    const std::vector<std::string>& layers = Project::get().layers;
    return layer >= 0 && layer < static_cast<int>(layers.size()) ? layers[layer] : unnamed;
}

}
