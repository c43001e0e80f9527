#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// Makes the character see-through while the camera is close to it.
class playerCullingSystem : public Component {
public:
    List<Ref<SceneObject>> playerGameObjectList;

    // TODO(camera): gather the renderers of the listed objects
    void storePlayerRendererFromEditor() {}
};

}
