#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// Marks an object (a crate, a vehicle, a character) that the grappling hook pulls in, or that pulls the character to
/// itself. It gives the hook its own stop distance, lift and tip offset, turns its gravity off while pulled, and after
/// a pull that ended by arrival can hold it slow for a while before giving back part of its speed.
class objectToAttractWithGrapplingHook : public Component {
public:
    // Settings
    bool attractObjectEnabled = true;
    bool attractPlayerEnabled = false;  ///< The hook pulls the character here instead.
    bool enableGravityOnDeactivateAttract = true;
    bool useReducedVelocityOnDisableAttract = false;
    float maxReducedSpeed = 0;  ///< m/s while held slow.
    float reducedSpeedDuration = 0;  ///< Seconds.
    /// Times the speed it had before it was slowed, the speed it goes on at afterwards.
    float newSpeedAfterReducedDurationMultiplier = 1;
    bool ignoreApplySpeedOnHookStopOnPlayer = false;
    bool resetPlayerSpeedOnHookStop = false;
    bool autoGrabObjectOnCloseDistance = false;
    float minDistanceToAutoGrab = 0;  ///< Metres.
    bool activateInteractionActionWithObject = false;
    float minDistanceToActivateInteractionActionWithObject = 0;
    Ref<SceneObject> objectToActivate;
    bool useHookTargetPostionOffset = false;
    Vec3 hookTargetPositionOffset;  ///< Metres from the hook's tip that the pull heads for, in world axes.
    Ref<Rigidbody> mainRigidbody;
    bool useRigidbodyList = false;
    List<Ref<Rigidbody>> rigidbodyList;
    bool useCustomForceAttractionValues = false;
    float customMinDistanceToStopAttractObject = 5;
    bool customAddUpForceForAttraction = false;
    float customUpForceForAttraction = 0;
    float customAddUpForceForAttractionDuration = 0;
    bool useEventsOnAttractState = false;
    Event<> eventOnActivateAttract;
    Event<> eventOnDeactivateAttract;
    bool useEventAfterReduceSpeed = false;
    Event<> eventAfterReduceSpeed;
    bool useRemoteEventsOnStateChange = false;
    List<std::string> remoteEventNameListOnStart;
    List<std::string> remoteEventNameListOnEnd;
    Ref<Transform> mainTransform;
    bool showGizmo = false;
    Color gizmoLabelColor{0, 1, 0, 1};
    Color gizmoColor{1, 1, 1, 1};
    float gizmoRadius = 0.3f;

    // State
    bool attractingObjectActive = false;
    bool attractionHookRemovedByDistance = false;
    bool reducedSpeedInProcess = false;
    Vec3 speedDirection;
    float previousSpeed = 0;
    Vec3 previousAngularVelocity;

    /// Answers whether the object is now being pulled.
    bool setAttractObjectState(bool state);
    Ref<Rigidbody> getRigidbodyToAttract() const { return mainRigidbody; }
    void setAttractionHookRemovedByDistanceState(bool state) { attractionHookRemovedByDistance = state; }
    void stopCheckToReduceSpeed();
    void stopGrapplingHookAndResumeValues();
    void stopGrapplingHookAndResumeValuesWithoutForce();
    void stopGrapplingHookIfActiveOnGrabObject();
    void resumeSpeed();
    void searchRigidbodyElements();

private:
    template <class F> void forEachBody(F&& action);
    Routine reduceSpeedCoroutine();
    RoutineHandle reduceSpeedRoutine;
};

}
