#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class playerStatsSystem;

/// Drains named stats out of the characters in front of the camera, in ticks, and adds to the player's own, until the
/// targets run dry or the player lets go. Meanwhile the targets may be pulled toward the player and turned to it.
class drainStatSystem : public Component {
public:
    /// What one tick does.
    struct statsInfo {
        std::string statToIncrease;  ///< The player's stat that gains.
        float increaseStatAmount = 5;
        float drainStatAmount = 5;  ///< Added to each target stat, with its sign: a drain is negative.
        List<std::string> statToDrainList;
    };

    // Settings
    bool drainEnabled = false;
    LayerMask layerToCheck;
    bool useSphereCastAll = false;  ///< Take every character along a sphere cast from the point aimed at.
    float sphereCastAllRadius = 0;  ///< Metres.
    bool drainStatsEnabled = true;  ///< Off, the drain only ends.
    bool startDrainOnTargetFound = false;  ///< Otherwise a designer-wired event starts the ticks.
    float drainStatRate = 0.3f;  ///< Seconds between two ticks.
    float maxDrainDistance = 20;  ///< Metres.
    bool moveObjectCloserToPlayer = false;
    float moveObjectSpeed = 5;  ///< Share of the way per second.
    float lookObjectSpeed = 5;  ///< Share of the turn per second.
    float minDistanceToMove = 3;  ///< Metres; nearer targets are only turned.
    float startDrainDelay = 0;  ///< Seconds before the first tick.
    bool stopDrainDirectly = true;  ///< The input ends a drain at once; otherwise it only fires the end event.
    bool showDebugPrint = false;
    List<Shared<statsInfo>> statsInfoList;
    bool useRemoteEventOnObjectsFound = false;
    List<std::string> remoteEventNameListOnStart;
    List<std::string> remoteEventNameListOnEnd;
    Event<> eventOnStartDrain;
    Event<> envetOnEndDrain;
    Ref<Transform> mainCameraTransform;
    Ref<Transform> playerTransform;
    Ref<playerStatsSystem> mainPlayerStatsSystem;

    // State
    bool drainActive = false;
    bool drainActionPaused = false;
    bool moveObjectActive = false;
    List<Ref<SceneObject>> objectsToDrainList;
    List<Ref<playerStatsSystem>> playerStatsSystemList;  ///< In the order of the targets.
    RaycastHit hit;
    List<RaycastHit> hits;

    void checkTargetToDrain();
    void stopDrain();
    void startDrainRoutine();
    void stopDrainRoutine() { stopRoutine(drainRoutine); }
    void checkRemoteEventOnStart();
    void checkRemoteEventOnEnd();
    void setMoveObjectActiveState(bool state);
    void startMoveObjectRoutine();
    void stopMoveObjectRoutine() { stopRoutine(moveRoutine); }
    void moveObject(Ref<Transform> objectToMove);
    void setDrainActionPausedState(bool state) { drainActionPaused = state; }

private:
    void addTarget(Ref<SceneObject> target);
    void sendRemoteEvents(const List<std::string>& eventNames);
    bool drainTick();
    Routine drainTicks();
    Routine pullTargets();

    RoutineHandle drainRoutine;
    RoutineHandle moveRoutine;
};

}
