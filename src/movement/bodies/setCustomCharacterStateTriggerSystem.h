#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// Puts the character that a trigger reports into a named custom body, or back into its regular one. Wire
/// `checkCustomCharacterToActivate` to the trigger's enter event.
class setCustomCharacterStateTriggerSystem : public Component {
public:
    // Settings
    bool triggerEnabled = true;
    bool setRegularCharacter = false;  ///< Back to the regular body instead.
    std::string customCharacterNameToConfigure;

    void checkCustomCharacterToActivate(Ref<SceneObject> newCharacterGameObject);
};

}
