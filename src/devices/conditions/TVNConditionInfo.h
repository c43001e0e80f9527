#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// A question about a character or an object (enough money? this weapon in hand? these objects in the inventory?),
/// answered through two designer-wired events. Devices gate their start and stop with one; it can also watch its own
/// trigger and answer whenever a player enters, or keep asking in each physics step while the player stays.
class TVNConditionInfo : public Component {
public:
    bool conditionCheckEnabled = false;  ///< The trigger does nothing while off.
    bool searchPlayerOnSceneIfNotAssigned = false;
    LayerMask layermaskToCheck;
    bool checkConditionCompleteOnTriggerEnterEnabled = true;
    bool checkConditionOnUpdate = false;  ///< Keep asking in each physics step, not once on entering.
    bool stopCheckOnUpdateIfConditionComplete = false;
    bool stopCheckOnUpdateIfConditionNotComplete = false;
    Event<> eventOnConditionComplete;
    Event<> eventOnConditionNotComplete;
    bool useEventOnTriggerEnter = false;
    Event<> eventOnTriggerEnter;
    bool useEventOnTriggerExit = false;
    Event<> eventOnTriggerExit;
    bool showDebugPrint = false;

    // State
    bool checkConditionPaused = false;
    Ref<SceneObject> currentPlayer;
    bool playerAssignedProperly = false;
    bool checkConditionOnUpdateInProcess = false;

    virtual void setCurrentPlayer(Ref<SceneObject> player);
    virtual void checkIfConditionComplete() {}
    virtual bool checkIfConditionCompleteAndReturnResult() { return false; }
    virtual void checkFunctionOnTriggerExit();
    virtual void checkConditionOnUpdateState() {}

    void setConditionResult(bool state);
    bool checkIfPlayerAssigned();
    void findPlayerOnScene();
    void setCheckConditionPausedState(bool state) { checkConditionPaused = state; }
    void stopCheckConditionOnUpdate();

protected:
    void onTriggerEnter(Ref<Collider> other) override;
    void onTriggerExit(Ref<Collider> other) override;

    /// Answers, reports and returns; false without a player when the kind needs one.
    bool checkAndReport(bool needsPlayer);
    virtual bool conditionHolds() { return false; }

private:
    Routine checkConditionOnUpdateRoutine();

    RoutineHandle updateCoroutine;
};

/// The condition the player entered last.
class TVNConditionSystem : public Component {
public:
    bool conditionSystemEnabled = true;
    Ref<TVNConditionInfo> currentTVNConditionInfo;

    void setCurrentTVNConditionInfo(Ref<TVNConditionInfo> condition)
    {
        if (conditionSystemEnabled) currentTVNConditionInfo = condition;
    }
    void checkIfConditionComplete();
    void refreshConditionSystemCheckStatus() { checkIfConditionComplete(); }
};

}
