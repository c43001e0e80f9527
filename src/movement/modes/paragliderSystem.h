#pragma once
#include "movement/externalControllerBehavior.h"

namespace Torvane {

class playerCamera;
class playerController;

/// The paraglider. The open input in the air opens it after a short wait; while open, gravity is lowered and the
/// character drifts by the movement input, keeping his vertical speed, lifted where the scene says so and carried by
/// the wind of the zones he is in. Landing, swimming, wall running or aiming close it.
class paragliderSystem : public externalControllerBehavior {
public:
    // Settings
    bool paragliderModeEnabled = true;
    float gravityForce = -9.8f;  ///< Gravity handed to the controller while open, if weaker than its own.
    float gravityMultiplier = 0;  ///< Gravity multiplier handed to the controller while open, if smaller.
    float minWaitTimeToActivateParaglider = 0.6f;  ///< Seconds between the input and opening.
    float airSpeed = 25;  ///< m/s across, per unit of movement input.
    float airControl = 10;  ///< A second, the share of the way that the velocity follows.
    bool addExtraUpForce = false;
    float extraUpForceAmount = 5;  ///< m/s up added to the glide.
    bool removeExtraUpForceAfterDelay = false;
    float delayToRemoveExtraUpForce = 0;  ///< Seconds of lift after opening.
    int regularAirID = -1;  ///< The animator's "Air ID" afterwards.
    int paragliderID = 1;  ///< "Air ID" while gliding.
    bool showDebugPrint = false;
    Event<> eventOnStateEnabled;
    Event<> eventOnStateDisabled;

    Ref<playerController> mainPlayerController;
    Ref<playerCamera> mainPlayerCamera;
    Ref<Rigidbody> mainRigidbody;
    Ref<Transform> playerTransform;

    // State
    bool paragliderModePaused = false;
    bool paragliderModeActive = false;
    bool playerIsMoving = false;
    bool externalForceActive = false;
    Vec3 externaForceDirection;  ///< The wind's.
    float externalForceAmount = 0;
    bool checkingToActivateParaglider = false;  ///< The wait before opening runs.
    int externalForcesCounter = 0;  ///< Wind zones he is in.
    bool useLastTimeParagliderPauseActive = false;
    float lastTimeParagliderPauseActive = 0;
    float useLastTimeParagliderPauseActiveDuration = 0;
    float previousGravityForce = -1000;  ///< -1000: nothing saved.
    float previousGravityMultiplier = -1000;
    bool originalParagliderModeEnabled = true;
    float lastTimeParagliderActive = 0;

    // Opening and closing
    void inputToggletParagliderActiveState();
    void inputSetParagliderActiveState(bool state);
    void stopCheckingToActivateParagliderCoroutine();
    void enableOrDisableParagliderMode(bool state);
    void setParagliderModePausedState(bool state);
    void setUseLastTimeParagliderPauseActive(float duration);
    void setParagliderModeEnabledState(bool state);
    void setOriginalParagliderModeEnabledState();
    void disableExternalControllerState() override;
    void setCurrentPlayerActionSystemCustomActionCategoryID() override;

    /// The glide, each physics step.
    void updateControllerBehavior() override;
    bool isCharacterOnGround() override;
    bool isBehaviorActive() override { return paragliderModeActive; }

    // Wind
    void setExternalForceActiveState(bool state) override;
    void updateExternalForceActiveState(Vec3 forceDirection, float forceAmount) override;

protected:
    void onStart() override;

private:
    bool canOpenHere() const;
    void swapGravity(bool opening);
    void landCleanly();
    Routine checkingToActivateParagliderCoroutine();

    RoutineHandle openingRoutine;
};

}
