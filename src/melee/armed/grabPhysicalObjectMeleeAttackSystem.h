#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// A melee weapon that can be picked up and carried.
class grabPhysicalObjectMeleeAttackSystem : public Component {
public:
    Ref<SceneObject> currentCharacter;
};

}
