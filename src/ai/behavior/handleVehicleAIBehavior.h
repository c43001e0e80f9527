#pragma once
#include "ai/behavior/AIBehaviorInfo.h"

namespace Torvane {

class AINavMesh;
class findObjectivesSystem;

/// Sends a computer-controlled character to the nearest free vehicle it can reach, seats it as the driver, and
/// takes it out again once the vehicle's own driver has followed a target and stopped.
class handleVehicleAIBehavior : public AIBehaviorInfo {
public:
    // Settings
    bool searchVehicleEnabled = true;  ///< Master switch of activation and deactivation.
    bool startGameSearchingForVehicle = false;  ///< Starts searching 0.3 s after the scene starts.
    bool useMaxDistanceToGetVehicle = false;
    float maxDistanceToGetVehicle = 0;
    float minDistanceToGetOnCurrentVehicle = 3.5f;  ///< Gets in this near.
    bool ignoreCheckVehicleIfTargetToAttackFound = false;
    bool stopBehaviorUpdateOnGetOffFromVehicle = true;
    bool stopBehaviorUpdateOnVehicleReached = true;
    bool useEventOnNoVehicleToPickFromScene = false;
    Event<> eventOnNoVehicleToPickFromScene;
    bool showDebugPrint = false;
    Ref<Transform> AITransform;
    Ref<findObjectivesSystem> mainFindObjectivesSystem;
    Ref<AINavMesh> mainAINavmeshManager;

    // State
    bool characterOnVehicle = false;
    bool searchingVehicle = false;
    Ref<Transform> currentVehicleToGet;
    Ref<AINavMesh> currentVehicleAINavMesh;  ///< The vehicle's own driver.
    bool currentVehicleAINavmeshLocated = false;
    bool followingTargetPreviously = false;
    bool getOffFromVehicleOnDestinyReached = false;

    void activateAIBehavior() override;
    void deactivateAIBehavior() override;
    void updateAI() override {}
    void updateAIBehaviorState() override {}
    void updateAIAttackState(bool state) override {}
    void setSystemActiveState(bool state) override {}
    void setWaitToActivateAttackActiveState(bool state) override {}
    using AIBehaviorInfo::updateAIBehaviorState;

    void stopUpdateRoutine();
    void getOffFromVehicle();
    void setGetOffFromVehicleOnDestinyReachedState(bool state) { getOffFromVehicleOnDestinyReached = state; }
    void checkToFindVehicle();

protected:
    void onStart() override;

private:
    Routine updateSystemCoroutine();
    Routine startSearchAfterDelay();
    void updateSystem();
    RoutineHandle updateRoutine;
    RoutineHandle delayedStartRoutine;
};

}
