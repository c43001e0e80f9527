#pragma once
#include "input/actions/inputManager.h"

namespace Torvane {

class overrideCameraController;
class overrideElementControlSystem;
class playerController;
class playerInputManager;

/// On an object that a player can control remotely: the link to that player's input while control lasts. It fires the
/// object's own actions, each bound to an action of the player's action map, and hands the player's movement and
/// look axes to the object's scripts. The start and stop events switch the object's own manual mode.
class overrideInputManager : public Component {
public:
    /// Binds an event to an action of the action map.
    struct Axes {
        std::string actionName = "New Action";  ///< A label.
        std::string Name;  ///< The action's name in the map.
        bool actionEnabled = true;
        bool canBeUsedOnPausedGame = false;
        inputManager::buttonType buttonPressType = inputManager::buttonType::getKey;
        Event<> buttonEvent;

        // Baked
        int axesStringIndex = 0;  ///< The action's position in the map's group; -1 when it has none.
        List<std::string> axesStringList;
        int multiAxesStringIndex = 0;  ///< The position of its group in this component's list.
    };

    /// The bindings to one group of the action map.
    struct multiAxes {
        std::string axesName;
        List<Shared<Axes>> axes;
        Ref<SceneObject> screenActionsGameObject;  ///< For designers: the keys shown for this group.
        bool currentlyActive = true;
        int multiAxesStringIndex = 0;  ///< Baked: the group's position in the map; -1 when it has none.
        List<std::string> multiAxesStringList;
    };

    // Settings: bindings
    List<Shared<multiAxes>> multiAxesList;
    Ref<inputManager> actionMapTemplate;  ///< What the bindings are baked against, outside a scene.
    bool showDebugActions = false;

    // Settings: who reads
    bool isPlayerController = false;  ///< A character with its own player input, set in `playerInput`.
    Ref<playerInputManager> playerInput;  ///< Where buttons and axes are read.
    Ref<overrideCameraController> overrideCameraControllerManager;

    // Settings: events
    Event<> startOverrideFunction;
    Event<> stopOverrideFunction;
    bool usePreOverrideFunctions = false;
    Event<> preStartOverrideFunction;  ///< When the view starts to fly to the object.
    Event<> preStopOverrideFunction;  ///< When it starts to fly back.
    bool activateActionScreen = true;
    std::string actionScreenName;
    bool destroyObjectOnStopOverride = false;
    Event<> eventToDestroy;

    // State
    bool inputEnabled = false;
    Ref<SceneObject> currentPlayer;
    Ref<playerController> playerControllerManager;
    Ref<overrideElementControlSystem> currentOverrideElementControlSystem;
    Ref<inputManager> input;  ///< The scene's, found on demand.
    int currentMultiAxesCount = 0;
    bool playerInputAssigned = false;

    /// A player takes (true) or gives up (false) control.
    void overrideControlState(bool state, Ref<SceneObject> newPlayer);
    void setPreOverrideControlState(bool state);
    void setPlayerInfo(Ref<SceneObject> player);
    void setCustomInputEnabledState(bool state);

    // The axes; zero while nobody is in control
    Vec2 getCustomMovementAxis() const;
    Vec2 getCustomRawMovementAxis() const;
    Vec2 getCustomMouseAxis() const;
    bool isGamePaused() const;

    /// For one of the object's actions: gives control back.
    void stopOverride();
    void removeNewTemporalObjectFromOverrideControlSystem(Ref<SceneObject> newObject);

    // Switches
    void setPlayerInputActionState(bool state, std::string_view multiAxesInputName, std::string_view axesInputName);
    void setPlayerInputMultiAxesState(bool state, std::string_view multiAxesInputName);
    void enablePlayerInputMultiAxes(std::string_view multiAxesInputName)
    {
        setPlayerInputMultiAxesState(true, multiAxesInputName);
    }
    void disablePlayerInputMultiAxes(std::string_view multiAxesInputName)
    {
        setPlayerInputMultiAxesState(false, multiAxesInputName);
    }
    void setMultiAxesEnabledState(bool state);
    void setAllActionsEnabledState(int multiAxesListIndex, bool state);

    Ref<overrideCameraController> getOverrideCameraControllerManager() const { return overrideCameraControllerManager; }
    void findInputManager();

    // Design time

    /// Finds every index from the names. A name that the action map lacks is a fault.
    void updateComponent();
    void addNewAxes();
    void addNewAction(int multiAxesIndex);
    void updateMultiAxesList();
    void updateAxesList(int multiAxesListIndex);
    /// Replaces a group's bindings by one for each action of the map's group.
    void setAllAxesList(int multiAxesListIndex);

private:
    Routine pollInput();
    void checkActions();
    Ref<playerInputManager> controllingPlayerInput() const;
    Ref<inputManager> designTimeMap() const;

    RoutineHandle inputRoutine;
};

}
