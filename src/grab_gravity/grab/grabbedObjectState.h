#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// Marks an object as held, and says by whom.
class grabbedObjectState : public Component {
public:
    Ref<SceneObject> currentHolder;
};

}
