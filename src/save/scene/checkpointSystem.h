#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class ragdollActivator;

/// Remembers the last checkpoint, and brings a dead player back to it.
class checkpointSystem : public Component {
public:
    bool checkpointSystemEnabled = true;

    // TODO(save): tell whether death means respawning
    bool isDeathLoadCheckpointRespawnActivee() const { return false; }
    // TODO(save): reload, respawn or get up
    bool checkCheckpointStateOnCharacterGetUp(Ref<ragdollActivator> activator, Ref<SceneObject> character)
    {
        return false;
    }
};

}
