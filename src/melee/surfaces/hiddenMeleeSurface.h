#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class meleeAttackSurfaceInfo;

/// A point that a downward melee strike may hit though no collider lies in the way: something buried, a spot in the
/// ground. `searchMeleeSurfaceSystem` finds it.
class hiddenMeleeSurface : public Component {
public:
    bool hiddenSurfaceEnabled = true;
    Ref<meleeAttackSurfaceInfo> mainMeleeAttackSurfaceInfo;  ///< For designers' reference.

    bool isSurfaceEnabled() const { return hiddenSurfaceEnabled; }
    void setHiddenSurfaceEnabledState(bool state) { hiddenSurfaceEnabled = state; }
};

}
