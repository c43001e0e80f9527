#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// Carried by a weapon, projectile or zone: starts one status effect on each character that it is told of.
class setCharacterAffectedState : public Component {
public:
    bool affectStateEnabled = true;
    std::string characterStateAffectedName;
    float stateDuration = 0;  ///< Seconds.
    float stateAmount = 0;

    void checkObjectDetected(Ref<SceneObject> objectToDamage);
};

}
