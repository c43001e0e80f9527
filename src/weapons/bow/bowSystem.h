#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class arrowManager;
class bowHolderSystem;
class durabilityInfo;
class grabbedObjectMeleeAttackSystem;
class headTrack;
class playerActionSystem;
class playerCamera;
class playerController;
class simpleWeaponSystem;
class upperBodyRotationSystem;

/// The character's bow, one per character. The bow object itself is carried like a melee weapon, by the character's
/// armed melee combat; this component turns aim and fire input into the bow's states (drawn, loaded and aimed, pulled,
/// fired, cancelled), plays the character's draw, holster, load and fire actions, turns the upper body, switches the
/// camera state, can slow time while aiming in the air, and fires each arrow through the light firearm of the selected
/// arrow type, its damage and drop scaled by how long the string was held. Its timings are real time, so slow motion
/// does not stretch them.
///
/// Input, melee-weapon and animation events reach it from the scene. They expect this order: aim, load, pull, the
/// fire action, `fireCurrentBowWeapon`, the release of the pull.
class bowSystem : public Component {
public:
    /// What an arrow does on one kind of surface, by the surface's name.
    struct arrowSurfaceTypeInfo {
        std::string Name;
        bool isObstacle = false;
        bool arrowBounceOnSurface = false;
        bool dropArrowPickupOnBounce = false;
        bool addExtraForceOnBounce = false;
        float extraForceOnBounce = 0;
    };

    /// One arrow type, with the light firearm that fires it.
    struct bowWeaponSystemInfo {
        std::string Name;
        int bowWeaponID = 0;  ///< The number by which a bow holder's `bowWeaponID` picks this bow.
        bool isCurrentBowWeapon = false;
        bool checkArrowsOnInventory = false;  ///< Counts the inventory's `arrowInventoryObjectName`; else infinite.
        std::string arrowInventoryObjectName;
        bool checkSurfaceTypeDetected = false;
        List<Shared<arrowSurfaceTypeInfo>> arrowSurfaceTypeInfoList;
        Ref<simpleWeaponSystem> mainSimpleWeaponSystem;
        bool showArrowTypeIcon = true;
        Ref<Texture> bowIcon;
        bool usePullBowMultipliers = false;
        float pullBowForceRateMultiplier = 0.1f;  ///< Seconds of pull that take one off the drop factor.
        float initialPullBowForceRateMultiplier = 30;  ///< Drop factor of an arrow let go at once.
        float pullBowDamageRateMultiplier = 0.1f;  ///< Damage factor gained per second of pull.
        float maxPullBowDamageRateMultiplier = 10;
        bool useEventOnBowSelected = false;
        Event<> eventOnBowSelected;
        Event<> eventOnBowUnselected;
    };

    // Movement while the bow is out
    int regularBowMovementID = 0;  ///< The controller's strafe set while not loaded.
    int loadedBowMovementID = 0;  ///< And while loaded.
    bool activateStrafeOnlyWhenAimingBow = false;

    // Character actions
    bool useDrawHolsterActionAnimations = true;
    std::string drawBowActionName = "Draw Bow";
    std::string holsterBowActionName = "Holster Bow";
    std::string loadArrowActionName = "Load Arrow";
    std::string fireArrowActionName = "Fire Arrow";

    // Aiming and firing
    float extraUpperBodyRotation = 90;  ///< Degrees the upper body turns while loaded.
    float targetRotation = 0;  ///< The upper body's present turn, in degrees.
    float minTimeToShootArrows = 2;  ///< Seconds of real time between two arrows.
    float minTimeToAimBow = 1.5f;  ///< Seconds of real time between aiming and firing.
    bool arrowsManagedByInventory = false;  ///< Arrows are inventory items, counted by `arrowManager`.
    bool activateBowCollisionWhenAiming = false;
    bool stopAimBowOnLanding = false;
    bool resetArrowIndexOnBowStateChangeEnabled = true;  ///< Drawing goes back to the first arrow type.
    bool activateAimingStateOnPlayerControllerEnabled = true;
    bool useCustomIgnoreTags = false;
    List<Tag> customTagsToIgnoreList;

    // Camera states while aiming
    bool setNewCameraStateOnThirdPerson = false;
    std::string newCameraStateOnThirdPerson;
    bool setNewCameraStateOnFBA = false;
    std::string newCameraStateOnFBA = "Full Body Awareness Aim Bow";

    // Firing without aiming
    bool canFireBowWithoutAimEnabled = false;  ///< A fire press without aiming aims and fires by itself.
    float delayToFireBowWithoutAim = 0;  ///< Seconds of game time from that press to the shot.
    bool autoFireArrowsWithoutAim = false;  ///< Keeps firing while fire is held.
    float waitTimeToStopAutoFire = 0.5f;  ///< Seconds after such a shot before the aim ends.

    // Arrow types
    List<Shared<bowWeaponSystemInfo>> bowWeaponSystemInfoList;
    int currentBowWeaponID = 0;

    // Slow motion while aiming in the air
    bool activateBulletTimeOnAir = false;
    float bulletTimeScale = 0;
    float animationSpeedOnBulletTime = 1;  ///< The controller's speed meanwhile; 1 leaves it.
    bool reduceGravityMultiplerOnBulletTimeOnAir = false;
    float gravityMultiplerOnBulletTimeOnAir = 0;

    // Upper body while loaded
    bool setNewUpperBodyRotationValues = false;
    float horizontalBendingMultiplier = 1;
    float verticalBendingMultiplier = 1;

    bool canMoveWhileUsingBowEnabled = true;  ///< Off: aiming on the ground pauses the movement input.
    float cancelBowStateOnEmptyArrowsWaitDelay = 0.5f;  ///< Seconds of real time after the last arrow is gone.
    bool ignoreDurability = false;
    float generalAttackDurabilityMultiplier = 1;
    bool showDebugPrint = false;

    // State
    bool bowActive = false;  ///< Drawn.
    bool bowLoadedActive = false;
    bool arrowIsFired = false;
    bool aimingBowActive = false;
    bool arrowsAvailableToFire = true;
    bool checkArrowsOnInventory = false;
    bool aimInputPressedDown = false;
    bool bulletTimeOnAirActive = false;
    int currentMultipleArrowTypeIndex = 0;
    bool aimInputPressedOnFireArrowWithoutAim = false;
    bool fireArrowWithoutAimActive = false;
    bool cancelBowStatePending = false;
    float lastTimePullBow = 0;  ///< Real time the string was pulled; 0 while it is not.

    Event<> eventOnBowEnabled;
    Event<> eventOnBowDisabled;
    Event<> eventOnStartAim;
    Event<> eventOnEndAim;
    Event<> eventOnFireArrow;

    // The character's parts
    Ref<playerActionSystem> mainPlayerActionSystem;
    Ref<playerController> mainPlayerController;
    Ref<playerCamera> mainPlayerCamera;
    Ref<upperBodyRotationSystem> mainUpperBodyRotationSystem;
    Ref<headTrack> mainHeadTrack;
    Ref<simpleWeaponSystem> currentSimpleWeaponSystem;
    Ref<SceneObject> positionToPlaceArrow;  ///< The hand socket, shown while an arrow is in the hand.
    Ref<Transform> arrowPositionReference;
    Ref<grabbedObjectMeleeAttackSystem> mainGrabbedObjectMeleeAttackSystem;
    Ref<bowHolderSystem> currentBowHolderSystem;
    Ref<SceneObject> arrowPrefab;  ///< Template of the arrow shown in the hand.
    Ref<SceneObject> arrowMesh;  ///< The arrow made from it.
    Ref<arrowManager> mainArrowManager;

    float lastTimeShootArrow = 0;
    Shared<bowWeaponSystemInfo> currentBowWeaponSystemInfo;
    Ref<durabilityInfo> currentBowDurabilityInfo;
    float lastTimeAimBow = 0;
    bool onGroundState = false;
    std::string previousCameraState;
    float lastTimeCheckFireArrowWithoutAim = 0;  ///< Game time.
    bool pauseMoveInputActive = false;
    bool ignoreUseDrawHolsterActionAnimations = false;
    bool mainPlayerCameraLocated = false;
    bool stopAimAfterFiringArrowWithoutAimActive = false;

    // Input, from the scene
    void inputSetAimBowState(bool state);
    void inputFireArrow();
    void inputStopFireArrowWithoutAim();
    void inputChangeArrowType();
    bool canUseWeaponsInput() const;

    // Melee weapon events: drawing and keeping
    void setBowActiveState(bool state);
    void setIgnoreUseDrawHolsterActionAnimationsState(bool state) { ignoreUseDrawHolsterActionAnimations = state; }
    void cancelBowLoadedStateIfActive();
    void cancelBowState();

    // Animation events of the bow's actions
    void activateLoadBowAction();
    void checkBowHolderLoadArrow();
    void setPositionToPlaceArrowActiveState(bool state);
    void setPullBowState(bool state);
    void fireCurrentBowWeapon();
    void checkBowHolderFireArrow();

    // Arrow count, from `arrowManager`'s events
    void setArrowsAvailableToFireState(bool state) { arrowsAvailableToFire = state; }

    // Arrow types
    void setCurrentBowWeaponSystemByID(int id);

    // States
    void setAimState(bool state);
    void setBowLoadedState(bool state);
    void setAimBowState(bool state);
    void fireLoadedArrow();

    bool isBowActive() const { return bowActive; }
    bool isBowLoaded() const { return bowLoadedActive; }
    bool isAimingBow() const { return aimingBowActive; }

protected:
    void onStart() override;
    void onDisable() override;

private:
    // Drawing and keeping
    void drawBow();
    void keepBow();
    void endLoadedStateOnKeep();
    bool drawHolsterActionAllowed(float lastTimeOfThrowOrReturn) const;

    // Pieces shared by the states
    bool inventoryArrowsUsed() const;
    void checkArrowsOnManager();
    void updateArrowsOnManager();
    void placeArrowInHand();
    void setArrowSocketVisible(bool state);
    void setStrafeForLoadedState(bool state);
    void applyCameraStateOnAim(bool state);
    void endBulletTimeOnAir();
    void locateBowHolder();
    bool inTwoAndHalfView() const;
    void debugPrint(std::string_view text) const;

    // Routines
    Routine updateBowState();
    Routine turnUpperBody(bool loading);
    Routine waitForGround(bool withBulletTime);
    Routine cancelBowStateAfterDelay();
    void checkGroundState();
    void checkMoveInputPause();
    void checkFireArrowWithoutAim();

    RoutineHandle stateRoutine;
    RoutineHandle turnRoutine;
    RoutineHandle groundRoutine;
    RoutineHandle cancelRoutine;
    float originalHorizontalBendingMultiplier = 1;
    float originalVerticalBendingMultiplier = 1;
};

}
