#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// A clock face whose hands, its children "seconds", "minutes" and "hours", turn with the time it counts from the
/// time set in the scene.
class clock : public Component {
public:
    // Settings
    int seconds = 0;  ///< These three are the time it starts at: seconds from 0 to 59,
    int minutes = 0;  ///< minutes from 0 to 59
    int hours = 0;  ///< and hours from 0 to 23.
    float speed = 1;  ///< Clock seconds for each second of game time; one at most each frame.
    Ref<SceneObject> needleSeconds;
    Ref<SceneObject> needleMinutes;
    Ref<SceneObject> needleHours;

    // State
    float secInterval = 0;  ///< The part of the current clock second gone by.

protected:
    void onStart() override;
    void onUpdate() override;

private:
    void countTime();
    void turnNeedles();
};

}
