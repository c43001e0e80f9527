#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// A device that calls a method by name on another object.
class simpleActionButton : public Component {
public:
    std::string functionName;
    Ref<SceneObject> objectToActive;

    void activateDevice()
    {
        if (objectToActive) objectToActive->callByName(functionName);
    }
};

}
