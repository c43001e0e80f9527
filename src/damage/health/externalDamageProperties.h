#pragma once
#include "core/events/eventParameters.h"

namespace Torvane {

/// Remembers who last pushed this object with a projectile, so that the harm it then does can be put down to them.
class externalDamageProperties : public Component {
public:
    eventParameters::eventToCallWithGameObject eventToSetDamageOwner;
    Ref<SceneObject> currentDamageOwner;

    void setDamageOwner(Ref<SceneObject> newOwner)
    {
        currentDamageOwner = newOwner;
        eventToSetDamageOwner(newOwner);
    }
};

}
