#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// A volume inside which placing crafted objects is allowed, or paused.
class craftingZoneSystem : public Component {
public:
    Tag tagToCheck;  ///< Of the objects that count.
    bool setCraftingZoneEnabledState = false;  ///< The zone acts.
    bool craftingZoneEnabledState = false;  ///< Placement is allowed inside.
    Ref<SceneObject> currentPlayer;

protected:
    void onTriggerEnter(Ref<Collider> other) override;
    void onTriggerExit(Ref<Collider> other) override;

private:
    void checkTriggerInfo(Ref<Collider> other, bool entering);
};

}
