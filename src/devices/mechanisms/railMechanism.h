#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class grabbedObjectState;

/// A grabbable object that slides along a rail while the player holds it. It stops at its stop point, engages at its
/// final point (firing its connected event), moves other objects in step with the slide, and goes back to its start
/// when let go short of its end, when so set.
class railMechanism : public Component {
public:
    // Settings
    Ref<Transform> objectOnRail;  ///< The sliding object: the grabbed object that carries this component.
    Ref<Transform> stopPosition;
    Ref<Transform> finalPosition;
    Ref<Transform> positionToMoveOnFinal;  ///< Beyond the final point: nearer to it than that point is counts as done.
    Ref<Transform> initialPositionTransform;
    Ref<Transform> positionToMoveOnStop;
    bool checkIfFinalPositionReached = true;
    bool usePositionToMoveOnFinal = false;
    bool mechanismCanBeEngaged = true;  ///< When false, reaching the end acts as a stop.
    bool resetToInitialPositionOndrop = false;
    float resetToInitialPositionSpeed = 0;  ///< Metres a second of the way back.
    float displaceRailSpeed = 1;  ///< Metres a second at which a held rail object slides.
    float movementSpeed = 2;  ///< Metres a second of the moves to the stop, final and move-on points.
    float multiplierValue = 1;  ///< Time factor of every automatic move; slow motion lowers it.
    bool moveObjectsWhileRailIsMoving = false;
    List<Ref<Transform>> objectsToMoveList;  ///< Their local z follows the slide.
    Event<> eventOnMechanismConnected;
    Event<> eventOnMechanismStopped;
    bool useEventOnUsingRail = false;
    Event<> eventOnUsingRail;
    bool useEventOnDropRail = false;
    Event<> eventOnDropRail;
    bool showGizmo = false;
    float gizmoRadius = 0.2f;
    float gizmoScale = 0.2f;

    // State
    bool activated = false;  ///< Engaged, for good.
    bool usingRail = false;
    float originalMultiplierValue = 1;
    Vec3 initPos;
    Ref<grabbedObjectState> currentGrabbedObject;
    float distanceToPositionToMoveOnFinal = 0;
    float distanceToFinalPosition = 0;
    float currentDistanceToFinalPosition = 0;
    float currentDistanceToPositionToMoveOnFinal = 0;
    float currentDistanceToStopPosition = 0;
    float currentTimer = 0;

    void setUsingRailState(bool state);
    void resetPosition(Ref<Transform> target, float speed, bool engageAfter);
    void stopResetPosition();
    void engaged();
    void engageRailAutomatically();
    void setReducedVelocity(float newValue);
    void setNormalVelocity() { multiplierValue = originalMultiplierValue; }
    void setMechanismCanBeEngagedState(bool state) { mechanismCanBeEngaged = state; }
    float getDisplaceRailSpeed() const { return displaceRailSpeed; }

protected:
    void onStart() override;
    void onUpdate() override;

private:
    void dropRailObject();
    void watchStop();
    void watchEnd();
    void moveObjectsWithRail();
    Routine moveToTarget(Vec3 target, float speed, bool engageAfter);
    RoutineHandle resetCoroutine;
};

}
