#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// An area of walls to slide down and jump off: inside it the character's wall-slide mode watches for a wall, at
/// this zone's speed.
class wallSlideJumpZoneSystem : public Component {
public:
    // Settings
    Tag tagToCheck;
    bool slideZoneActive = true;
    float slideDownSpeedMultiplier = 1;  ///< Times the mode's own speed down the wall.
    bool forceSlowDownOnSurfaceActive = false;  ///< Always slide down, whatever the input.

    // State
    Ref<SceneObject> currentPlayer;

protected:
    void onTriggerEnter(Ref<Collider> other) override;
    void onTriggerExit(Ref<Collider> other) override;

private:
    void checkZone(Ref<Collider> other, bool entering);
};

}
