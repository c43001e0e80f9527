#pragma once
#include "core/audio/audioSourceInfo.h"
#include "platform/gameplay.h"

namespace Torvane {

class AINavMesh;
class closeCombatSystem;
class damageInScreen;
class findObjectivesSystem;
class footStepManager;
class grabObjects;
class gravitySystem;
class headBob;
class IKSystem;
class menuPause;
class otherPowers;
class overrideElementControlSystem;
class oxygenSystem;
class playerAbilitiesSystem;
class playerCamera;
class playerComponentsManager;
class playerController;
class playerWeaponsManager;
class ragdollActivator;
class scannerSystem;
class upperBodyRotationSystem;
class usingDevicesSystem;

/// Keeps a character's player mode (weapons, powers, fists...) and its control mode (on foot, flying...), and forces
/// the character back to a neutral state when something takes it over. A mode is only a name: its events do the work.
class playerStatesManager : public Component {
public:
    struct playerMode {
        std::string nameMode;
        bool modeEnabled = true;
        bool isCurrentState = false;
        Event<> activatePlayerModeEvent;
        Event<> deactivatePlayerModeEvent;
    };

    struct playerControl {
        std::string Name;
        bool modeEnabled = true;
        bool isCurrentState = false;
        Event<> activateControlModeEvent;
        Event<> deactivateControlModeEvent;
        Ref<Texture> modeTexture;  ///< Its icon on the HUD.
        bool avoidToSetRegularModeWhenActive = false;  ///< It outlasts `checkPlayerStates`.
    };

    struct playerStateInfo {
        std::string Name;
        bool stateEnabled = true;
        bool stateActive = false;
        Event<> eventOnState;
    };

    /// What `checkPlayerStates` ends, in this order.
    struct statesToReset {
        bool weapons = true;
        bool aimMode = true;
        bool grabMode = true;
        bool scannerMode = true;
        bool animatorState = true;
        bool gravityPower = true;
        bool powers = true;
        bool playerModes = true;
    };

    // ---- Links. A character may lack any but its controller. ----

    Ref<playerController> playerManager;
    Ref<playerCamera> playerCameraManager;
    Ref<menuPause> pauseManager;
    Ref<otherPowers> powersManager;
    Ref<grabObjects> grabManager;
    Ref<scannerSystem> scannerManager;
    Ref<gravitySystem> gravityManager;
    Ref<playerWeaponsManager> weaponsManager;
    Ref<closeCombatSystem> combatManager;
    Ref<IKSystem> IKSystemManager;
    Ref<usingDevicesSystem> usingDevicesManager;
    Ref<overrideElementControlSystem> overrideElementManager;
    Ref<headBob> headBobManager;
    Ref<damageInScreen> damageInScreenManager;
    Ref<oxygenSystem> mainOxygenSystem;
    Ref<playerAbilitiesSystem> mainPlayerAbilitiesSystem;

    // Found when left empty
    Ref<ragdollActivator> mainRagdollActivator;
    Ref<footStepManager> mainFootStepManager;
    Ref<upperBodyRotationSystem> mainUpperBodyRotationSystem;
    Ref<findObjectivesSystem> mainFindObjectivesSystem;
    Ref<AINavMesh> mainAINavMesh;

    // ---- Player modes ----

    List<Shared<playerMode>> playersMode;
    bool useDefaultPlayersMode = false;  ///< Otherwise the first mode is the one marked `isCurrentState`.
    std::string defaultPlayersModeName = "Weapons";
    bool changeModeEnabled = true;
    bool changeModeByInputEnabled = true;
    Ref<Text> currentPlayerModeText;

    int currentStateIndex = -1;
    std::string currentPlayersModeName;
    bool originalChangeModeByInputEnabledValue = false;

    void inputChangeMode();
    /// Despite its name, applies the mode at `currentStateIndex`. Ignored while a weapon or power is out.
    void setNextPlayerMode();
    /// Goes on to the next enabled mode.
    void setModeIndex();
    void setPlayerModeByName(const std::string& modeName);
    void updateCurrentPlayerMode() { setNextPlayerMode(); }
    /// Applies the current mode again if it has that name.
    void updateCurrentPlayerModeByName(const std::string& modeName);
    const std::string& getCurrentPlayersModeName() const { return currentPlayersModeName; }
    void setInitialPlayersModeOnStart(std::string modeName);
    void setInitialPlayersMode(std::string modeName) { setInitialPlayersModeOnStart(std::move(modeName)); }
    void setChangeModeByInputEnabledState(bool state) { changeModeByInputEnabled = state; }
    void setOriginalChangeModeByInputEnabledState()
    {
        changeModeByInputEnabled = originalChangeModeByInputEnabledValue;
    }
    bool canUseInput() const;

    // ---- Control modes ----

    List<Shared<playerControl>> playerControlList;
    std::string defaultControlStateName = "Regular Mode";
    bool changePlayerControlEnabled = true;
    bool openPlayerModeMenuEnabled = true;
    bool switchBetweenPlayerControlsEnabled = false;  ///< The menu's input cycles the modes instead.
    bool closeMenuWhenModeSelected = true;
    bool useBlurUIPanel = true;
    bool useEventIfSystemDisabled = false;  ///< Fired at the start when the menu is off.
    Event<> eventIfSystemDisabled;
    Ref<RawImage> currentPlayerControlModeImage;
    Ref<SceneObject> playerControlModeMenu;

    int currentControlIndex = -1;
    std::string currentControlStateName;
    bool canSetRegularModeActive = true;
    bool menuOpened = false;

    void inputChangePlayerControlMode();
    void inputSetNextPlayerControl();
    void setCurrentControlMode(std::string modeName);
    /// That mode, or the default one when that is current already.
    void toogleCurrentControlMode(const std::string& modeName);
    void setDefaultControlState() { setCurrentControlMode(defaultControlStateName); }
    void setNextPlayerControl();
    void openOrCloseControlMode(bool state);
    void openOrCLoseControlModeMenuFromTouch() { openOrCloseControlMode(!menuOpened); }
    void setOpenPlayerModeMenuEnabledState(bool state) { openPlayerModeMenuEnabled = state; }
    void checkEventOnSystemDisabled();

    // ---- Named states and sounds ----

    List<Shared<playerStateInfo>> playerStateInfoList;
    List<Shared<audioSourceInfo>> audioSourceList;

    void setPlayerStateByName(const std::string& stateName);
    Ref<AudioSource> getAudioSourceElement(const std::string& sourceName) const;

    // ---- Back to neutral (neutralState.cpp) ----

    Event<> eventToEnableComponents;
    Event<> eventToDisableComponents;

    void checkPlayerStates() { checkPlayerStates(statesToReset{}); }
    void checkPlayerStates(const statesToReset& reset);
    void disableWeapons();
    void disableAimMode();
    void disableGrabMode();
    void disableScannerMode();
    /// Also ends the current movement mode.
    void resetAnimatorState();
    void disableGravityPower();
    /// Ends the sprint and every ability.
    void disablePowers();
    void disablePlayerModes();
    void disableVehicleDrivenRemotely();
    /// Switches all the character's main components on or off.
    void setAllControllerComponentsState(bool state);

    // ---- Bake calls, which do nothing in play (baking.cpp) ----

    void setInitialPlayerModeByNameFromEditor(const std::string& modeName);
    void enableOrDisablePlayerModeByNameFromEditor(const std::string& modeName, bool state);
    void enablePlayerModeByNameFromEditor(const std::string& modeName);
    void disablePlayerModeByNameFromEditor(const std::string& modeName);
    /// From inside the body when the camera rig has full-body awareness enabled.
    void setFirstPersonEditor();
    void setThirdPersonEditor();
    void setThirdPersonStateOnEditor(bool thirdPerson);
    void updateComponent() {}  // Marks the scene as changed for the editor only.

protected:
    void onStart() override;

private:
    void chooseFirstPlayerMode();
    bool isModeChangeBlocked() const;
    void pauseVehicleCamera(bool paused);
    void findMissingComponents(const playerComponentsManager& registry);
    void updateCameraComponents(bool firstPerson);
};

}
