#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// Names the parts of an objective marker's icon, at the root of its template.
class objectiveIconInfo : public Component {
public:
    Ref<SceneObject> onScreenIcon;
    Ref<SceneObject> offScreenIcon;  ///< An arrow that points up.
    Ref<Text> iconText;  ///< The distance.
};

}
