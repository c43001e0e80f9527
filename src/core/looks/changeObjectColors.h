#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// Blends materials back to their colours over three seconds, and holds them there.
class changeObjectColors : public Component {
public:
    bool changeColors = false;
    List<Ref<Material>> materials;
    List<Color> originalColor;  ///< One for each material.
    float timer = 0;

    void setCurrentColors(const List<Ref<Material>>& materialsList, const List<Color>& originalColorList);

protected:
    void onUpdate() override;
};

}
