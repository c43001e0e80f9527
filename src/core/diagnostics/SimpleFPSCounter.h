#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// Shows the smoothed frame time and frame rate in a text.
class SimpleFPSCounter : public Component {
public:
    // Settings
    bool fpsCounterEnabled = true;
    Ref<Text> fpsText;

    // State
    float deltaTime = 0;  ///< Real seconds a frame, smoothed.
    bool fpsCounterActive = false;

    void enableOrDisableFPSCounter(bool state);

protected:
    void onEnable() override;
    void onStart() override;
    void onUpdate() override;
};

}
