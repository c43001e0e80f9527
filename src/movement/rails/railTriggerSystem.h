#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class BezierSpline;
class railSystem;

/// The volume around a rail. It hands the player's rail mode the rail's path and its travel time on entering, and
/// ends the slide on leaving.
class railTriggerSystem : public Component {
public:
    // Settings
    Tag tagToCheck;
    bool railZoneActive = true;
    float bezierDuration = 0;  ///< Seconds to travel the whole rail.
    Ref<BezierSpline> railSpline;
    bool checkOnTriggerEnter = true;
    bool checkOnTriggerExit = true;
    bool setCanChangeDirectionEnabled = false;  ///< Whether the slide may turn round follows this rail.
    bool canChangeDirectionEnabled = false;
    bool useRemoteEvents = false;
    bool useRemoteEventOnStart = false;
    List<std::string> remoteEventNameListOnStart;
    bool useRemoteEventOnEnd = false;
    List<std::string> remoteEventNameListOnEnd;

    // State
    Ref<SceneObject> currentPlayer;

    void checkRemoteEvents(bool state);

protected:
    void onTriggerEnter(Ref<Collider> other) override;
    void onTriggerExit(Ref<Collider> other) override;

private:
    Ref<railSystem> findRider(Ref<Collider> other);
};

}
