#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class climbRopeSystem;

/// The volume around a rope or pole. It holds the rope's two ends, starts the player's climb on entering and ends it
/// on leaving.
class climbRopeTriggerSystem : public Component {
public:
    // Settings
    Tag tagToCheck;  ///< The player object's tag.
    bool movementZoneActive = true;
    Ref<Transform> bottomTransform;
    Ref<Transform> topTransform;
    bool checkOnTriggerEnter = true;
    bool checkOnTriggerExit = true;
    bool setPlayerAsChild = true;  ///< The climber becomes a child of the rope, so that a moving rope carries him.
    Ref<Transform> playerParentTransform;  ///< None: this object.
    bool setNewClimbActionID = false;  ///< Give the climb this rope's own "Action ID".
    int newClimbActionID = 0;
    bool useRemoteEvents = false;
    bool useRemoteEventOnStart = false;
    List<std::string> remoteEventNameListOnStart;
    bool useRemoteEventOnEnd = false;
    List<std::string> remoteEventNameListOnEnd;

    // State
    Ref<SceneObject> currentPlayer;  ///< The last player seen.

    /// Sends the start or end remote events to the player.
    void checkRemoteEvents(bool state);

protected:
    void onTriggerEnter(Ref<Collider> other) override;
    void onTriggerExit(Ref<Collider> other) override;

private:
    Ref<climbRopeSystem> findClimber(Ref<Collider> other);
};

}
