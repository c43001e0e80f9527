#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// Something in the world that a character can take.
class pickUpObject : public Component {
public:
    // TODO(inventory): find the pickup's parts
    void getComponents() {}
    // TODO(inventory): handle the character as having entered the trigger
    void checkTriggerInfoByGameObject(Ref<SceneObject> character) {}
};

}
