#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// Spins its object at a constant rate about its own axes.
class AutoMoveAndRotate : public Component {
public:
    Vec3 value;  ///< Degrees a second.

protected:
    void onUpdate() override
    {
        const Ref<Transform> turned = transform();
        turned->setLocalRotation(turned->localRotation() * Quat::euler(value * Time::delta()));
    }
};

}
