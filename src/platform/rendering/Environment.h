#pragma once
#include "platform/core.h"

namespace Torvane {

/// The sky, the light that comes from it, and the fog. The one that was enabled last holds; with none, these
/// defaults do.
class Environment : public Component {
public:
    Color zenithColor{0.25f, 0.55f, 0.9f};
    Color horizonColor{0.7f, 0.84f, 0.96f};
    float cloudCover = 0.42f;  ///< From 0, clear, to 1, overcast.
    float cloudSpeed = 1;

    Color ambientSkyColor{0.62f, 0.68f, 0.8f};  ///< Falls on what faces up.
    Color ambientGroundColor{0.6f, 0.56f, 0.53f};  ///< Falls on what faces down.
    float ambientIntensity = 1;  ///< Multiplies both ambient colours.

    Color fogColor{0.8f, 0.87f, 0.94f};
    float fogStart = 25;  ///< Metres from the camera.
    float fogDensity = 0.004f;  ///< Per metre; 0 for no fog.

    float exposure = 1;

protected:
    void onEnable() override;
    void onDisable() override;
};

}
