#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class vehicleHUDManager;
class playerInputManager;

/// An in-vehicle control panel: a canvas of toggles, buttons, scrollbars and sliders through which the driver
/// switches the vehicle's functions and sets its values. The panel knows no setting itself: each entry pairs a widget
/// with event lists that the scene wires to what the widget controls. A press reads the widget, keeps the value,
/// shows it on a text and fires the events. Hiding the panel, as when the vehicle is switched off, returns the flagged
/// switches to how they started. Panels of the canvas may be picked up and moved or turned with the look input.
class vehicleInterface : public Component {
public:
    /// One widget and what its presses fire.
    struct interfaceElement {
        std::string Name;
        Ref<SceneObject> uiElement;
        Event<> eventToCall;  ///< Fired on a press when `eventSendValues` is off.
        bool eventSendValues = false;  ///< The press reads and sends the widget's value.
        bool containsAmount = false;  ///< A scrollbar or slider carries a number.
        bool containsRange = false;  ///< The number is the widget's 0..1 value times `range`.y.
        Vec2 range;  ///< Only y is read, as the top of the range.
        float currentAmountValue = 0;
        bool containsBool = false;  ///< The widget carries an on/off state.
        bool disableWhenVehicleOff = false;  ///< Hiding the panel returns the state to `originalBoolValue`.
        bool originalBoolValue = false;
        bool currentBoolValue = false;
        bool setValueOnText = false;
        Ref<Text> valuetText;
        bool useCustomValueOnText = false;
        std::string boolActiveCustomText;
        std::string boolNoActiveCustomText;
        Event<float> eventToCallAmount;
        Event<bool> eventToCallBool;
    };

    /// A panel that can be picked up, moved, turned and put back.
    struct interfacePanelInfo {
        std::string Name;
        Ref<RectTransform> uiRectTransform;
        Ref<Transform> panelParent;  ///< Where the panel belongs.
        Vec3 originalPosition;  ///< Local, taken before the first frame.
        Quat originalRotation = Quat::identity;
    };

    // Settings
    bool interfaceCanBeEnabled = true;
    bool interfaceEnabled = false;
    Ref<SceneObject> vehicle;  ///< Kept for designers; nothing reads it.
    Ref<SceneObject> interfaceCanvas;
    List<Shared<interfaceElement>> interfaceElementList;
    bool useInterfacePanelInfoList = false;
    Ref<vehicleHUDManager> HUDManager;  ///< Asked for the current driver.
    Ref<RectTransform> interfacePanelParent;  ///< Carries a picked-up panel.
    float movePanelSpeed = 2;  ///< Units per frame per unit of look input.
    float rotatePanelSpeed = 2;  ///< Degrees per frame per unit of look input.
    List<Shared<interfacePanelInfo>> interfacePanelInfoList;

    // State
    bool startInitialized = false;  ///< Set after the first frame; presses before it are ignored.
    Ref<playerInputManager> playerInput;
    Vec2 axisValues;
    Ref<RectTransform> currentInterfacePanelSelected;
    bool interfacePanelSelected = false;
    bool movingPanel = false;
    bool rotatingPanel = false;

    void enableOrDisableInterface(bool state);
    void setInterfaceCanvasState(bool state);
    void setInterfaceCanBeEnabledState(bool state) { interfaceCanBeEnabled = state; }
    void checkPressedUIElememt(Ref<SceneObject> uiElement);
    void setMoveInterfacePanelPressed(Ref<RectTransform> panelToCheck);
    void setRotateInterfacePanelPressed(Ref<RectTransform> panelToCheck);
    void checkInterfacePanelInfoPressed(Ref<RectTransform> panelToCheck);
    void resetInterfacePanelInfoPressed(Ref<RectTransform> panelToCheck);

    // Design time
    void addInterfaceElement();
    void updateComponent();

protected:
    void onStart() override;
    void onUpdate() override;

private:
    void showStoredValue(interfaceElement& element);
    void showBoolState(interfaceElement& element, bool state);
    void setBoolText(interfaceElement& element);
    bool readBoolState(const interfaceElement& element) const;
};

}
