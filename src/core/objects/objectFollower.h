#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// What the components that copy another transform's pose share. Each of them chooses when in the frame to do it.
class objectFollower : public Component {
public:
    // Settings
    bool followObjectActive = true;
    Ref<Transform> objectToFollow;
    bool followPosition = true;
    bool followRotation = true;
    Ref<Transform> mainTransform;  ///< What moves; this object when empty.

    // State
    bool objectToFollowLocated = false;  ///< Decided before the first frame: without a target then, it never follows.
    bool initialized = false;

    void setObjectToFollow(Ref<Transform> target) { objectToFollow = target; }
    void setObjectToFollowFromEditor(Ref<Transform> target) { setObjectToFollow(target); }
    void setFollowObjectActiveState(bool state) { followObjectActive = state; }
    void setEnabledState(bool state) { setEnabled(state); }
    void updatePositionOnce();

protected:
    void onStart() override;
    bool isFollowing() const { return followObjectActive && objectToFollowLocated; }
};

}
