#pragma once
#include "movement/externalControllerBehavior.h"

namespace Torvane {

class IKSystem;
class playerCamera;
class playerController;

/// The jetpack. Equipping it makes it the character's movement mode and shows it with its fuel; thrusting, while
/// equipped, lifts him against gravity, steers him across by the movement input and burns fuel, which comes back
/// after a rest where the scene says so and is refilled by pickups and inventory items. A turbo lifts and steers
/// harder, shakes the camera and widens its view; aiming holds it back.
class jetpackSystem : public externalControllerBehavior {
public:
    // Settings
    bool jetpackEnabled = false;
    float jetpackForce = 0;  ///< Lift, in the character's weights.
    float jetpackAirSpeed = 0;  ///< m/s across, per unit of movement input.
    float jetpackAirControl = 0;  ///< A second, the share of the way that the velocity follows the steering.
    bool turboEnabled = true;
    float jetpackTurboHorizontalSpeed = 5;  ///< Factor on the steering during turbo.
    float jetpackTurboVerticalSpeed = 5;  ///< Factor on the lift during turbo.
    bool useForceMode = false;  ///< Lift with `forceMode` rather than a plain force.
    ForceMode forceMode = ForceMode::force;
    bool disableJetpackMeshWhenNotEquipped = true;
    float jetpackHorizontalSpeedOnAimMultiplier = 0.5f;
    float jetpackVerticalSpeedOnAimMultiplier = 0.5f;
    std::string shakeCameraStateName = "Use Jetpack Turbo";
    bool usedByAI = false;  ///< An AI character's: it does nothing.
    float jetpackFuelAmount = 0;  ///< Fuel now; what the scene gives is also the tank's size.
    float jetpackFuelRate = 0;  ///< Fuel burnt a second of thrust.
    float regenerativeSpeed = 0;  ///< Fuel regained a second at rest; 0: none.
    float timeToRegenerate = 0;  ///< Seconds of rest before it comes back.
    bool useJetpackAnimation = true;
    std::string jetpackModeName = "Jetpack Mode";  ///< The body's inverse-kinematics state while thrusting.
    int regularAirID = -1;  ///< The animator's "Air ID" without thrust.
    int jetpackID = 2;  ///< "Air ID" while thrusting.
    bool useIKJetpack = false;
    std::string animationName;  ///< The jetpack's own clip.
    List<Ref<ParticleSystem>> thrustsParticles;
    Event<> eventOnStartUsingJetpack;
    Event<> eventOnStopUsingJetpack;
    Event<> eventOnStateEnabled;
    Event<> eventOnStateDisabled;

    Ref<SceneObject> jetpack;
    Ref<SceneObject> jetpackHUDInfo;
    Ref<Slider> jetpackSlider;  ///< Its maximum is the tank's size.
    Ref<Text> fuelAmountText;
    Ref<playerController> mainPlayerController;
    Ref<playerCamera> mainPlayerCamera;
    Ref<ClipPlayer> jetPackAnimation;
    Ref<IKSystem> IKManager;
    Ref<Transform> playerTransform;
    Ref<Rigidbody> mainRigidbody;

    // State
    bool jetPackEquiped = false;
    bool usingJetpack = false;  ///< Thrusting.
    bool turboActive = false;
    bool jetpackModePaused = false;
    bool hudEnabled = false;  ///< There is fuel to show.
    float lastTimeUsed = 0;  ///< When thrust last stopped; 0: regaining is done.
    Vec3 airMove;
    float currentHorizontalAimSpeedMultipler = 1;
    float currentVerticalAimSpeedMultipler = 1;
    Vec3 totalForce;
    bool playerIsAiming = false;
    bool turboActivePreviously = false;  ///< Turbo held back by aiming.
    bool originalJetpackEnabled = false;
    Ref<externalControllerBehavior> previousExternalControllerBehavior;

    // Equipping and thrust
    void enableOrDisableJetpack(bool state);
    void inputStartOrStopJetpack(bool state);
    void startOrStopJetpack(bool state);
    void inputChangeTurboState(bool state);
    void enableOrDisableTurbo(bool state);
    bool canUseJetpack() const;
    void disableExternalControllerState() override { enableOrDisableJetpack(false); }
    void setCurrentPlayerActionSystemCustomActionCategoryID() override;
    bool isJetpackEquiped() const { return jetPackEquiped; }

    // Fuel
    void getJetpackFuel(float amount);
    float getJetpackFuelAmountToPick() const;

    // The jetpack itself
    void enableOrDisableJetPackMesh(bool state);
    void removeJetpackMesh();
    void setUsedByAIState(bool state) { usedByAI = state; }
    void setJetpackEnabledState(bool state);
    void setOriginalJetpackEnabledState();
    void setJetpackModePausedState(bool state);

    /// Lift, steering and fuel, each physics step.
    void updateControllerBehavior() override;

protected:
    void onStart() override;

private:
    void refreshFuelDisplay();
    void updateThrust();
    void regainFuel();
};

}
