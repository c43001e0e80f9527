#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// Reacts to the tagged objects that reach the level's objective zones and goals.
class ObjectiveTrigger : public Component {
public:
    bool stealcar = false;

    void CallLevelCompleteAfterTime();
    void ResetBrake();

protected:
    void onTriggerEnter(Ref<Collider> other) override;
    void onCollisionEnter(const Collision& collision) override;
};

}
