#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// A melee shield's object.
class meleeShieldObjectSystem : public Component {
public:
    Ref<SceneObject> currentCharacter;  ///< Who holds it.
};

}
