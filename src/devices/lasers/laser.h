#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// The base of every visible beam: a textured strip that scrolls and pulses. A subclass decides where the beam starts
/// and ends, starts `laserAnimation` before its first frame and calls `animateLaser` at the end of each of its frames.
class laser : public Component {
public:
    float scrollSpeed = 0.09f;
    float pulseSpeed = 0.28f;
    float noiseSize = 0.19f;  ///< One of the beam's look settings; the pulse and scroll do not read it.
    float maxWidth = 0.1f;  ///< Metres across the beam at the top of its pulse.
    float minWidth = 0.2f;  ///< The lowest pulse, as a share of `maxWidth`.
    bool animateLaserEnabled = true;
    Ref<LineRenderer> lRenderer;
    Ref<Renderer> mainRenderer;  ///< Its material carries the beam's colour and texture.

    // State
    float aniDir = 0;  ///< Scroll direction and rate.
    float laserDistance = 0;  ///< The beam's length now.
    float aniFactor = 0;  ///< The width of the last frame.

    /// One frame of the look.
    void animateLaser();
    /// A little randomness for each beam at start-up.
    Routine laserAnimation();

protected:
    void onCreate() override;
};

}
