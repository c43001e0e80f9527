#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// A character's clothes, armour and build.
class characterCustomizationManager : public Component {
public:
    /// A blend shape's weight, as the save keeps it.
    struct temporalBlendshapeInfo {
        std::string Name;
        float blendShapeValue = 0;
    };
};

}
