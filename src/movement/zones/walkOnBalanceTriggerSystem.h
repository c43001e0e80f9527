#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class simpleWaypointSystem;

/// A balance beam's volume: walking in hands the beam's path to the character's beam mode and starts it, walking out
/// ends it.
class walkOnBalanceTriggerSystem : public Component {
public:
    // Settings
    Tag tagToCheck;
    bool movementZoneActive = true;
    Ref<simpleWaypointSystem> mainSimpleWaypointSystem;
    bool checkOnTriggerEnter = true;
    bool checkOnTriggerExit = true;
    bool setPlayerAsChild = true;  ///< The walker rides along as a child of `playerParentTransform`.
    Ref<Transform> playerParentTransform;  ///< When empty, this trigger.
    bool setJumpOnEndState = false;  ///< Hand `jumpOnEndState` to the mode on entry.
    bool jumpOnEndState = false;
    bool useRemoteEvents = false;
    bool useRemoteEventOnStart = false;
    List<std::string> remoteEventNameListOnStart;
    bool useRemoteEventOnEnd = false;
    List<std::string> remoteEventNameListOnEnd;

    // State
    Ref<SceneObject> currentPlayer;

protected:
    void onTriggerEnter(Ref<Collider> other) override;
    void onTriggerExit(Ref<Collider> other) override;

private:
    void checkZone(Ref<Collider> other, bool entering);
};

}
