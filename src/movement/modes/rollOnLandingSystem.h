#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class playerController;

/// A roll when the character lands: the roll input while falling starts a check that watches for the ground close
/// below him, and fires the designer's events when it comes near. The fall-to-ragdoll test waits meanwhile.
class rollOnLandingSystem : public Component {
public:
    // Settings
    bool rollOnlandingEnabled = true;
    float rollOnLandingCheckDuration = 0;  ///< Seconds that the check lasts after the input.
    float eventsOnRollLandingDelay = 0;  ///< Seconds after the input before the events may fire.
    float distanceFromGroundToActivateRollOnLanding = 1;  ///< Metres that the ground probe reaches down.
    float minWaitToActivateRollOnLandingInput = 0.5f;  ///< Seconds between two inputs taken.
    LayerMask raycastLayermask;
    bool useMaxTimeOnAirToActivateRollOnLanding = false;
    float maxTimeOnAirToActivateRollOnLanding = 0;  ///< Seconds.
    bool showDebugPrint = false;
    Event<> eventsOnRollOnLandingThirdPerson;
    Event<> eventsOnRollOnLandingFirstPerson;

    Ref<playerController> mainPlayerController;
    Ref<Transform> playerTransform;

    // State
    bool rollOnLandingCheckActive = false;
    float lastTimeRollOnLandingActive = 0;
    bool eventsActivated = false;
    float lastTimeRollOnLandingInputActive = 0;
    bool cancelCheckRollOnLandingOnceActive = false;
    float lastTimeCancelCheckRoll = 0;

    void inputActivateRollOnLanding();
    void inputDeactivateRollOnLanding();
    /// While set, inputs within 0.7 s are ignored.
    void setCancelCheckRollOnLandingOnceActive(bool state);
    void stopCheckRollOnLandingCoroutine();

private:
    Routine checkRollOnLandingCoroutine();
    RoutineHandle checkRollOnLandingHandle;
};

}
