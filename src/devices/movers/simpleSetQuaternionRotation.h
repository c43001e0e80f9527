#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// Puts its object back upright in the world when told.
class simpleSetQuaternionRotation : public Component {
public:
    void resetRotation() { transform()->setRotation(Quat::identity); }
};

}
