/*
 * On every update, once given its lists, moves each material from its present colour towards the
 * one at the same index.
 */
#include "core/looks/changeObjectColors.h"

namespace Torvane {

namespace {

constexpr float blendSeconds = 3;

}

void changeObjectColors::setCurrentColors(const List<Ref<Material>>& materialsList,
                                          const List<Color>& originalColorList)
{
    materials = materialsList;
    originalColor = originalColorList;
    changeColors = true;
}

void changeObjectColors::onUpdate()
{
    if (!changeColors) return;

    timer += Time::delta();
    for (int index = 0; index < Math::min(materials.size(), originalColor.size()); ++index) {
        // Starts from the present colour, so the blend runs ahead of a linear one: at 1.5 seconds
        // one update covers half of what is left.
        if (const auto material = materials[index])
            material->setColor(Color::lerp(material->color(), originalColor[index], timer / blendSeconds));
    }
}

}
