#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// Marks an object that a player may take control of: it allows or refuses control, can hand it to another object,
/// and names remote events to call on the object and on the player when control starts and ends.
class objectToOverrideSystem : public Component {
public:
    // Settings
    bool canBeOverriden = true;
    Ref<SceneObject> objectToOverride;  ///< What is really controlled; this object when empty.
    bool useRemoteEventsOnObjectOnStart = false;
    List<std::string> remoteEventNameListOnObjectOnStart;
    bool useRemoteEventsOnObjectOnEnd = false;
    List<std::string> remoteEventNameListOnObjectOnEnd;
    bool useRemoteEventsOnPlayerOnStart = false;
    List<std::string> remoteEventNameListOnPlayerOnStart;
    bool useRemoteEventsOnPlayerOnEnd = false;
    List<std::string> remoteEventNameListOnPlayerOnEnd;

    // State
    Ref<SceneObject> currentPlayer;  ///< Who may take control; the scene wires `setCurrentPlayer`.

    bool canBeOverridenActive() const { return canBeOverriden; }
    Ref<SceneObject> getObjectToOverride();
    void setCurrentPlayer(Ref<SceneObject> newPlayer) { currentPlayer = newPlayer; }
    /// The object asks the current player to take (true) or give up (false) control of it.
    void setOverrideControlExternally(bool state);
};

}
