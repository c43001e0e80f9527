#pragma once
#include "core/events/eventParameters.h"

namespace Torvane {

class TVNConditionInfo;
class moveCameraToDevice;
class moveDeviceToCamera;

/// The generic device: it turns "setCurrentUser" and "activateDevice" from a character's device user into an in-use
/// state with designer-wired events, optional start and stop conditions, a camera or device move while in use, events
/// for its trigger, locking and unlocking, and removal from the players' lists after one use. What the device does is
/// wired to its events in the scene.
class electronicDevice : public Component {
public:
    // How it is used
    bool useOnlyForTrigger = false;  ///< Presence alone: entering sends the player by name, leaving ends the use.
    std::string functionToSetPlayer;  ///< Called with the player on entry, in trigger-only mode.
    bool activateDeviceOnTriggerEnter = false;
    bool useFreeInteraction = false;  ///< Uses while in use fire `freeInteractionEvent` instead of stopping it.
    bool useFreeInteractionEvent = false;
    Event<> freeInteractionEvent;
    bool useMoveCameraToDevice = false;
    bool disableDeviceWhenStopUsing = false;
    bool stopUsingDeviceWhenUnlock = false;
    bool disableAndRemoveDeviceWhenUnlock = false;

    // Events
    Event<> functionToUseDevice;  ///< On every start and stop.
    bool useEventOnStartUsingDevice = false;
    Event<> eventOnStartUsingDevice;
    bool useEventOnStopUsingDevice = false;
    Event<> eventOnStopUsingDevice;
    Event<> unlockFunctionCall;
    Event<> lockFunctionCall;
    bool activateEventOnTriggerEnter = false;
    Event<> triggerEnterEvent;
    bool activateEventOnTriggerExit = false;
    Event<> triggerExitEvent;
    bool sendPlayerOnTriggerEnter = false;
    eventParameters::eventToCallWithGameObject eventToSendPlayerOnTriggerEnter;
    bool sendPlayerOnTriggerExit = false;
    eventParameters::eventToCallWithGameObject eventToSendPlayerOnTriggerExit;
    bool sendCurrentPlayerOnEvent = false;
    eventParameters::eventToCallWithGameObject setCurrentPlayerEvent;
    bool activateEventOnTriggerStay = false;
    Event<> triggerStayEvent;
    float eventOnTriggerStayRate = 0;  ///< Seconds.

    bool deviceCanBeUsed = true;
    bool activateEventIfUnableToUseDevice = false;
    Event<> unableToUseDeviceEvent;
    bool disableDeviceInteractionAfterUsingOnce = false;

    // Conditions
    bool useConditionSystemToStartDevice = false;
    Ref<TVNConditionInfo> mainTVNConditionInfoToStartDevice;
    bool useConditionSystemToStopDevice = false;
    Ref<TVNConditionInfo> mainTVNConditionInfoToStopDevice;

    Ref<moveCameraToDevice> cameraMovementManager;  ///< From this object when empty.
    Ref<moveDeviceToCamera> deviceMovementManager;
    bool showDebugPrint = false;

    // State
    bool usingDevice = false;
    Ref<SceneObject> currentPlayer;  ///< Who is using it now.
    List<Ref<SceneObject>> playerFoundList;  ///< The players inside, in the order they came.
    bool playerInside = false;
    float lastTimeEventOnTriggerStay = 0;

    // From the device user, by name
    void setCurrentUser(Ref<SceneObject> newPlayer);
    void activateDevice();

    void setDeviceState(bool state);
    void setPlayerManually(Ref<SceneObject> player);
    void checkTriggerInfo(Ref<Collider> col, bool isEnter);
    void setUsingDeviceState(bool state) { usingDevice = state; }
    Ref<SceneObject> getCurrentPlayer() const { return currentPlayer; }

    // Locking
    void unlockObject();
    void lockObject();
    void stopUsindDevice();
    void stopUseDeviceToPlayer();
    void cancelUseElectronicDevice();
    void setDeviceCanBeUsedState(bool state) { deviceCanBeUsed = state; }

    // The device lists of the players inside
    void removeDeviceFromList();
    void removeDeviceFromListWithoutDisablingDevice();
    void removeDeviceFromListExternalCall();
    void clearDeviceList();
    void addDeviceToList();
    void reloadDeviceStringActionOnPlayer();

protected:
    void onStart() override;
    void onUpdate() override;
    void onTriggerEnter(Ref<Collider> other) override { checkTriggerInfo(other, true); }
    void onTriggerExit(Ref<Collider> other) override { checkTriggerInfo(other, false); }

private:
    void enterTrigger(Ref<SceneObject> player);
    void exitTrigger(Ref<SceneObject> player);
    template <class Action> void forEachDeviceUser(Action action);
};

}
