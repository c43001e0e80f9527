#pragma once
#include "camera/shake/externalShakeInfoListElement.h"
#include "weapons/firearms/presentation/IKWeaponSystem.h"

namespace Torvane {

class playerController;

/// Sways the camera that it sits on: a bob for each way of moving, a tilt on jumps, a kick on shots, and shakes sent
/// from outside. The controller and the camera rig name the state to bob in; a shake takes over while it lasts.
class headBob : public Component {
public:
    enum class bobTransformType { onlyPosition, onlyRotation, both, none };
    enum class viewTypes { firstPerson, thirdPerson, both };

    struct bobStates {
        std::string Name;
        bobTransformType bobTransformStyle = bobTransformType::onlyPosition;  ///< `none` returns the camera to rest.
        viewTypes enableBobIn = viewTypes::firstPerson;
        Vec3 posAmount;  ///< Amplitude in metres.
        Vec3 posSpeed;  ///< Radians a second.
        float posSmooth = 0;  ///< How closely the camera follows the wave, per second.
        Vec3 eulAmount;  ///< Amplitude in degrees.
        Vec3 eulSpeed;  ///< Radians a second.
        float eulSmooth = 0;  ///< How closely the camera follows the wave, per second.
        bool isCurrentState = false;

        // Written by the shake that is playing.
        bool repeatShake = false;
        int numberOfRepeats = 0;
        float delayBetweenRepeats = 0;

        bool useUnscaledTime = false;
    };

    // ---- Bobbing (headBob.cpp) ----

    bool headBobEnabled = false;  ///< The master switch.
    bool shakeCameraInLockedMode = false;
    List<Shared<bobStates>> bobStatesList;
    std::string currentState;  ///< The state to start in, and then the current one.
    std::string staticIdleName;
    bool useDynamicIdle = false;
    std::string dynamicIdleName;
    float timeToActiveDynamicIdle = 0;  ///< Seconds without movement.
    float resetSpeed = 0;  ///< Of the return to rest: 2 takes half a second.
    Ref<playerController> playerControllerManager;

    Ref<Transform> mainCameraTransform;
    Shared<bobStates> playerBobState = makeShared<bobStates>();
    std::string defaultState;
    bool headBobCanBeUsed = true;
    bool headBobCanBePlayed = false;  ///< States are refused for the first second of play.
    bool firstPersonMode = false;  ///< The view that the head bob works for.
    bool firstPersonActive = false;  ///< The view that the rig is in.
    bool cameraTypeFree = false;
    bool headBobPaused = false;  ///< A jump tilt has the camera.
    bool stateChanged = false;  ///< The return to rest has been started.
    bool dead = false;
    bool stopHeadMovementsActive = false;
    Vec3 initialTargetEul;
    Vec3 initialTargetPos;
    Vec3 posTarget;
    Vec3 eulTarget;
    float currentTimeTime = 0;
    float currentDeltaTime = 0;

    /// Ignored during a shake. An unknown name leaves the state as it is.
    void setState(std::string_view stateName);
    void setDefaultState();

    /// Whether the current state bobs in the present view.
    bool canBeUsed() const;
    bool cameraLockedAllowsShake() const { return cameraTypeFree || shakeCameraInLockedMode; }

    void playOrPauseHeadBob(bool state) { headBobCanBeUsed = state; }
    void playerAliveOrDead(bool isDead);
    void stopAllHeadbobMovements();
    /// Stops everything, and holds the camera still for that many seconds.
    void pauseHeadBodWithDelay(float delayAmount);

    void setFirstOrThirdHeadBobView(bool state);
    void setFirstOrThirdMode(bool state) { firstPersonMode = state; }
    void setFirstPersonViewActiveState(bool state) { firstPersonActive = state; }
    void setCameraTypeFreeState(bool state) { cameraTypeFree = state; }

    // The return to rest
    void stopBobTransform();
    void stopBobRotation();

    // ---- Jump tilts, in first person (headBob.cpp) ----

    std::string jumpStartStateName = "Jump Start";
    std::string jumpEndStateName = "Jump End";
    Vec3 jumpStartMaxIncrease;  ///< Degrees taken off the camera's angles.
    float jumpStartSpeed = 0;  ///< Whole tilts a second as the jump starts.
    Vec3 jumpEndMaxDecrease;  ///< Degrees added to them on landing.
    float jumpEndSpeed = 0;  ///< Whole tilts a second on landing.
    float jumpResetSpeed = 0;  ///< Whole ways a second back to the usual angles.

    void jumpStarted();
    void jumpEnded();

    // ---- Shakes (shakes.cpp) ----

    bool externalShakeEnabled = false;
    std::string externalForceStateName;  ///< The bob state that shakes write their values into.
    List<Shared<externalShakeInfoListElement>> externalShakeInfoList;  ///< Left empty, it takes the manager's.
    std::string mainManagerName = "External Shake List Manager";

    bool externalShakingActive = false;
    bool damageShakeActive = false;  ///< The shake was started by name.
    Shared<externalShakeInfo> currentExternalShakeInfo;
    float externalShakeDuration = 0;
    float externalShakeDelay = 0;
    bool decreaseShakeInTime = false;
    float decreaseShakeSpeed = 0;
    bool useDelayBeforeStartDecrease = false;
    float delayBeforeStartDecrease = 0;
    int currentNumberOfRepeatShake = 0;
    bool useShakeEvent = false;
    Event<> currentEventAtStart;
    Event<> currentEventAtEnd;

    /// The kick of a weapon or power.
    void setShotShakeState(const IKWeaponSystem::weaponShotShakeInfo& shot);

    /// `multiplier` scales the amplitudes and speeds. Nothing shakes while the character drives.
    void setExternalShakeStateByName(std::string_view shakeName, float multiplier);
    void setExternalShakeStateByIndex(int index, bool isFirstPerson);
    void setExternalShakeState(Shared<externalShakeInfo> shake);
    void setExternalShakeStateToRepeat(Shared<externalShakeInfo> shake);
    void setExternalShakeDuration();
    void checkDecreaseShake();
    void stopExternalShake();
    bool isExternalShakingActive() const { return externalShakingActive; }

    /// Events to fire as the next shake starts and ends.
    void setCurrentExternalCameraShakeSystemEvents(const Event<>& atStart, const Event<>& atEnd);
    void disableUseShakeEventState() { useShakeEvent = false; }

    // Design time
    void updateExternalShakeInfoList(const List<Shared<externalShakeInfoListElement>>& shakes);
    /// Writes this component's entry over the manager's.
    void setShakeInManagerList(int index);

protected:
    void onCreate() override;
    void onStart() override;
    void onUpdate() override;

private:
    bool acceptsState(std::string_view stateName);
    void movementBob(const bobStates& state);
    Routine returnToRest();
    Routine turnTo(Vec3 localAngles, float speed);
    Routine tiltOnJump();
    Routine tiltOnLanding();
    Routine holdStill(float seconds);

    bool enterShakeState(Vec3 rotation, Vec3 position, float positionSmooth);
    bool hasRepeatsLeft() const;
    Routine timeShake();
    Routine fadeShakeOut();

    RoutineHandle restRoutine;
    RoutineHandle jumpStartRoutine;
    RoutineHandle jumpEndRoutine;
    RoutineHandle shakeRoutine;
    RoutineHandle fadeRoutine;
    RoutineHandle holdRoutine;
};

}
