#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class climbLedgeSystem;

/// An area of special ledges: inside it the character's ledge rays get other lengths, and its ledges may be kept from
/// being caught, climbed, dropped into from the ground, or from being caught by a press in the air. Put on a wall with
/// no trigger, it is read by the ledge ray that hits the wall instead.
class ledgeZoneSystem : public Component {
public:
    // Settings
    Tag tagToCheck;
    bool ledgeZoneActive = true;
    Vec3 checkDownRaycastOffset;  ///< Metres that the downward ledge ray moves inside: right, up and forward.
    float climbLedgeForwardRayDistance = 0;  ///< Metres of the ledge rays inside.
    float climbLedgeDownRayDistance = 0;
    bool ledgeZoneCanBeClimbed = true;  ///< Off, a ledge here is only dropped from or jumped off.
    bool avoidPlayerGrabLedge = false;  ///< No ledge can be caught here.
    bool canCheckForHangFromLedgeOnGround = true;
    bool onlyHangFromLedgeIfPlayerIsNotMoving = true;
    bool canGrabAnySurfaceOnAirActive = true;

    // State
    Ref<climbLedgeSystem> climbLedgeManager;  ///< That of the last character inside.
    Ref<SceneObject> currentPlayer;

protected:
    void onTriggerEnter(Ref<Collider> other) override;
    void onTriggerExit(Ref<Collider> other) override;

private:
    void checkZone(Ref<Collider> other, bool entering);
};

}
