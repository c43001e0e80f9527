#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// A gate of a vehicle race: passing it opens the next.
class Checkpoint : public Component {
public:
    Ref<SceneObject> nextcheckpoint;

protected:
    void onTriggerEnter(Ref<Collider> other) override;
};

}
