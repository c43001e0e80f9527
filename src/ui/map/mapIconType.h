#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// One kind of map icon, requested by its name.
struct mapIconType {
    std::string typeName;
    Ref<SceneObject> icon;  ///< The icon's template; its image is also the glossary's picture.
    bool showIconPreview = false;
    bool enabled = true;
    bool useCompassIcon = false;  ///< Icons of this type also get a compass icon.
    Ref<SceneObject> compassIconPrefab;
    float verticalOffset = 0;  ///< Of the compass icon.
};

}
