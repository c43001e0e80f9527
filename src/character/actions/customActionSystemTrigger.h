#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// Starts or stops a custom action on the character that a trigger hands it.
class customActionSystemTrigger : public Component {
public:
    bool activateActionOnEnter = false;
    bool activateActionOnExit = false;
    std::string actionToActivateName;
    bool stopActionActive = false;  ///< Stop the action instead of starting it.

    bool useMinAngleToActivateAction = false;
    float minAngleToActivateAction = 0;  ///< Degrees between the character's forward and the direction's.
    bool checkOppositeAngle = false;  ///< Facing the other way will do too.
    Ref<Transform> actionSystemDirectionTransform;  ///< Its own transform when empty.

    bool setCustomActionSystemTransform = false;  ///< Works only with the action's name in lower case.
    Ref<Transform> customActionSystemTransform;  ///< Becomes the action's `actionTransform`.

    void setPlayerOnEnter(Ref<SceneObject> player);
    void setPlayerOnExit(Ref<SceneObject> player);
    void activateCustomAction(Ref<SceneObject> player);

    /// Whether the character faces the right way.
    bool checkActionCondition(Ref<Transform> playerTransform);
};

}
