#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// Marks the point that a thrown melee weapon homes in on.
class objectToFollowOnThrowMeleeWeapon : public Component {
public:
    Ref<Transform> mainObjectToFollow;  ///< The object's own transform when not set.
    bool componentedAddedTemporaly = false;  ///< The marker was added for the moment only.

    Ref<Transform> getMainObjectToFollow();
    void setComponentedAddedTemporalyState(bool state) { componentedAddedTemporaly = state; }
};

}
