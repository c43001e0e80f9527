#pragma once
#include "input/actions/inputManager.h"

namespace Torvane {

class playerInputManager;

/// The input of something that a character drives: a vehicle, a turret, a mount. It fires the object's own events
/// for its driver's actions and gives the driving model its axes, which an AI or a designer can also set.
class inputActionManager : public Component {
public:
    /// Binds an event to an action of the action map.
    struct Axes {
        std::string actionName = "New Action";  ///< A label.
        std::string Name;  ///< The action's name in the map.
        bool actionEnabled = true;
        bool canBeUsedOnPausedGame = false;  ///< Also fires while the driver is in the player menu.
        inputManager::buttonType buttonPressType = inputManager::buttonType::getKey;
        Event<> buttonEvent;
        bool showInControlsMenu = false;

        // Baked
        int axesStringIndex = 0;  ///< The action's position in the map's group.
        List<std::string> axesStringList;
        int multiAxesStringIndex = 0;  ///< The position of its group in this component's list.
        std::string keyButton;
    };

    /// The bindings to one group of the action map.
    struct multiAxes {
        std::string axesName;
        List<Shared<Axes>> axes;
        bool currentlyActive = true;
        int multiAxesStringIndex = 0;  ///< Baked: the group's position in the map.
        List<std::string> multiAxesStringList;
    };

    // Settings: bindings
    List<Shared<multiAxes>> multiAxesList;
    Ref<inputManager> actionMapTemplate;  ///< What the bindings are baked against, outside a scene.
    bool showDebugActions = false;

    // Settings: an axis is the driver's, or else is built from action events at a speed in axis units a second
    bool useAxisAsHorizontalMovementInput = true;
    bool useAxisAsVerticalMovementInput = true;
    float horizontalMovementInputLerpSpeed = 10;
    float verticalMovementInputLerpSpeed = 5;

    // Settings: the driver's touch controls
    bool usingTouchMovementJoystick = true;
    bool enableTouchJoysticks = true;
    bool useExternalVehicleTouchControlsEnabled = false;
    Event<> eventToActivateTouchControlsOnExternalVehicle;
    Event<> eventToDeactivateTouchControlsOnExternalVehicle;
    bool disableTouchJoysticksOnExternalVehicleEnabled = false;

    // Settings: fixed values in place of a driver's, each with its switch
    bool manualControlActive = false;
    float manualHorizontalInput = 0;
    float manualVerticalInput = 0;
    float manualMouseHorizontalInput = 0;
    float manualMouseVerticalInput = 0;
    bool setAutomaticValuesOnHorizontalInput = true;
    bool setAutomaticValuesOnVerticalInput = true;
    bool setAutomaticValuesOnMouseHorizontalInput = true;
    bool setAutomaticValuesOnVerticalVerticalInput = true;

    // State: the driver
    bool inputActivated = false;
    Ref<inputManager> input;
    Ref<SceneObject> currentDriver;
    Ref<playerInputManager> playerInput;
    bool inputCurrentlyActive = true;  ///< False while the driver is in the player menu.
    bool inputPaused = false;
    bool isUsingTouchControls = false;

    // State: the axes
    Vec2 movementAxis;
    Vec2 mouseAxis;
    Vec2 rawMovementAxis;
    int currentHorizontalMovementAxisValue = 0;  ///< What the action events ask for: -1, 0 or 1.
    int currentVerticalMovementAxisValue = 0;
    bool positiveHorizontalPressed = false;
    bool negativeHorizontalPressed = false;
    bool positiveVerticalPressed = false;
    bool negativeVerticalPressed = false;

    // State: an AI driver's values
    bool overrideInputValuesActive = false;
    Vec2 overrideInputAxisValue;
    float footBrake = 0;
    float handBrake = 0;

    /// A driver takes or gives up control.
    void enableOrDisableInput(bool state, Ref<SceneObject> driver);
    void setInputManager();

    // The axes; zero while nobody drives
    Vec2 getPlayerMovementAxis() const;
    Vec2 getPlayerMouseAxis() const;
    /// -1, 0 or 1 on each side, except that an AI driver's values come through as they are.
    Vec2 getPlayerRawMovementAxis() const;

    // AI drivers
    void overrideInputValues(Vec2 newInputValues, float newFootBrake, float newHandBrake, bool overrideState);
    float getFootBrakeValue() const { return footBrake; }
    float getHandBrakeValue() const { return handBrake; }

    // For action events: 1 or -1 on a press, 0 on its release. The side pressed last wins.
    void setPositiveVerticalMovementAxisValue(int newValue);
    void setNegativeVerticalMovementAxisValue(int newValue);
    void setPositiveHorizontalMovementAxisValue(int newValue);
    void setNegativeHorizontalMovementAxisValue(int newValue);

    // Switches. A driver overwrites the first two every frame.
    void pauseOrResumeInput(bool state) { inputPaused = state; }
    void setInputCurrentlyActiveState(bool state) { inputCurrentlyActive = state; }
    void setMultiAxesEnabledState(bool state);
    void setAllActionsEnabledState(int multiAxesListIndex, bool state);

    // Design time

    /// Finds every index from the names. A name that the action map lacks is a fault.
    void bakeBindings();
    void addNewAxes();
    void addNewAction(int multiAxesIndex);
    void updateMultiAxesList();
    void updateAxesList(int multiAxesListIndex);
    /// Replaces a group's bindings by one for each action of the map's group.
    void setAllAxesList(int multiAxesListIndex);
    void setAxesActionName(int multiAxesIndex, int axesIndex);
    void setInputManagerOnEditor() { setInputManager(); }
    /// Only marks the component as changed for an editor; a bake writes the values themselves.
    void updateComponent() {}

private:
    void handOverTouchControls();
    void takeKeysFromMap();
    Routine followDriver();
    void updateInput();
    void pollActions();
    void readAxes();
    bool axesAreLive() const;
    Vec2 withManualMovement(Vec2 axis, Vec2 manual) const;
    Ref<inputManager> designTimeMap() const;

    int multiAxesCount = 0;
    RoutineHandle updateRoutine;
};

}
