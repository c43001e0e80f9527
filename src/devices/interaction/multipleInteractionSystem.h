#pragma once
#include "core/events/eventParameters.h"

namespace Torvane {

/// Gives one object several named interactions, each on an input of its own: the device user passes the names that
/// the pressed input stands for, and the first matching interaction fires.
class multipleInteractionSystem : public Component {
public:
    struct interactionInfo {
        std::string Name;
        bool interactionEnabled = true;
        Ref<SceneObject> interactionObject;
        bool removeDeviceFromUsingDeviceSystemOnUse = false;
        bool disableDeviceTrigger = false;
        Event<> eventOnInteraction;
        eventParameters::eventToCallWithGameObject eventToSendCharacter;
        bool useRemoteEventsOnCharacter = false;
        List<std::string> remoteEventNameList;
    };

    bool interactionEnabled = true;
    Tag playerTag = "Player";
    List<Shared<interactionInfo>> interactionInfoList;
    bool showDebugPrint = false;
    bool interactionPauseActive = false;
    List<Ref<SceneObject>> playerList;  ///< The characters inside the trigger.
    Ref<SceneObject> mainInteractionObject;  ///< The object in the device lists; this one when empty.
    Ref<Collider> mainCollider;

    void activateInteraction(const List<std::string>& typeNameList, Ref<SceneObject> character);

    void setInteractionPauseActiveState(bool state) { interactionPauseActive = state; }
    void setMainColliderEnabledState(bool state);
    void enableOrDisableInteraction(bool state);
    void removeDeviceFromPlayerList();
    void removeDeviceFromListAndDisableInteraction();

protected:
    void onCreate() override;
    void onTriggerEnter(Ref<Collider> other) override;
    void onTriggerExit(Ref<Collider> other) override;
};

}
