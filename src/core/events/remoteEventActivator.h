#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// Sends a remote event, or a batch of them, to one object.
class remoteEventActivator : public Component {
public:
    /// One event of a batch.
    struct removeEventInfo {
        std::string Name;  ///< Only a label.
        std::string remoteEventToCall;
        bool useAmount = false;
        float amountValue = 0;
        bool useBool = false;
        bool boolValue = false;
        bool useGameObject = false;
        Ref<SceneObject> gameObjectToUse;
        bool useTransform = false;
        Ref<Transform> transformToUse;
    };

    // The event. It carries the first value that is switched on.
    std::string remoteEventToCall;
    bool useAmount = false;
    float amountValue = 0;
    bool useBool = false;
    bool boolValue = false;
    bool useGameObject = false;
    Ref<SceneObject> gameObjectToUse;
    bool useTransform = false;
    Ref<Transform> transformToUse;

    // A batch in its place
    bool useRemoveEventInfoList = false;
    bool useSameRemoteEvenToCall = true;  ///< The batch gives only the values; the name is `remoteEventToCall`.
    List<Shared<removeEventInfo>> removeEventInfoList;

    // A fixed receiver
    bool assignObjectManually = false;
    Ref<SceneObject> objectToAssign;
    bool searchPlayerOnSceneIfNotAssigned = false;

    bool showDebugPrint = false;

    // State
    Ref<SceneObject> currentObjectToCall;

    void callRemoteEvent(Ref<SceneObject> target);
    void setObjectToCall(Ref<SceneObject> target) { currentObjectToCall = target; }
    void callEvent();
    void findPlayerOnScene();
};

}
