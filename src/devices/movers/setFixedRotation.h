#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// Keeps its object at a world rotation, whatever its parent does.
class setFixedRotation : public Component {
public:
    Vec3 rotationValue;  ///< Euler degrees.

protected:
    void onUpdate() override { transform()->setEulerAngles(rotationValue); }
};

}
