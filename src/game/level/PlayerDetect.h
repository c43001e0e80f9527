#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// An enemy's sight: it changes its eye when the player stands inside.
class PlayerDetect : public Component {
public:
    Ref<SceneObject> enemyEye;
    Ref<SceneObject> alertEye;

protected:
    void onTriggerStay(Ref<Collider> other) override;
};

}
