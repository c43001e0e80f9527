#pragma once

#include "platform/core.h"

namespace Torvane {

/// The ears: 3D sounds are heard from this object's position and rotation. Of several enabled listeners, the one
/// enabled last hears. With none, 3D sounds are silent and the others still play.
class AudioListener : public Component {
public:
    /// Holds every sound where it is, except those of sources that ignore the pause.
    static bool paused();
    static void setPaused(bool paused);

    /// Scales every sound; 0 to 1.
    static float volume();
    static void setVolume(float volume);

protected:
    void onEnable() override;
    void onDisable() override;
};

}
