#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// A target of the laser puzzles, powered by a beam of one colour.
class laserReceiver : public Component {
public:
    Color colorNeeded;
    Ref<SceneObject> objectToConnect;
    std::string activeFunctionName;
    bool connected = false;

    // TODO(devices): power the object to connect when the colour is the one needed
    void laserConnected(Color col) {}
};

}
