#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// The interaction prompt of a usable object: what the device user shows for it and which limits it tests. Devices
/// change it as they run (a door shows its second action while open), then ask the players to reload it.
class deviceStringAction : public Component {
public:
    // Texts
    std::string deviceName;
    std::string deviceAction;
    std::string currentDeviceAction;  ///< The one shown; `deviceAction` before the first frame.
    std::string secondaryDeviceAction;  ///< Shown while `showingSecondaryAction`.
    bool showingSecondaryAction = false;

    // Named interactions
    bool useMultipleInteraction = false;
    List<std::string> multipleInteractionNameList;

    // After a use
    bool reloadDeviceActionOnPress = false;
    bool hideIconOnPress = false;
    bool disableIconOnPress = false;  ///< The object leaves the device list.

    // Showing the prompt
    bool showIcon = false;
    bool iconEnabled = true;  ///< Devices switch it at run time.
    bool showTouchIconButton = false;
    bool hideIconOnUseDevice = false;
    bool showIconOnStopUseDevice = false;
    bool setUsingDeviceState = false;  ///< The prompt keeps its own in-use flag, toggled on each use.
    bool usingDevice = false;

    // Where the icon stands
    bool useTransformForStringAction = false;
    Ref<Transform> transformForStringAction;
    bool useSeparatedTransformForEveryView = false;  ///< Only with `useTransformForStringAction`.
    Ref<Transform> transformForThirdPerson;
    Ref<Transform> transformForFirstPerson;
    bool useLocalOffset =
        true;  ///< Without an icon transform, `actionOffset` is along the object's up, else the world's.
    float actionOffset = 1;  ///< Metres the prompt stands above its anchor.

    bool setTextFontSizeActive = false;
    int textFontSize = 17;
    bool useRaycastToDetectDeviceParts = false;

    // Limits for using it
    bool useCustomMinDistanceToUseDevice = false;
    float customMinDistanceToUseDevice =
        0;  ///< Metres, with `useCustomMinDistanceToUseDevice`, in place of the user's own limit.
    bool useCustomMinAngleToUse = false;
    float customMinAngleToUseDevice = 0;  ///< Degrees from the character's forward direction.
    bool useRelativeDirectionBetweenPlayerAndObject = false;
    bool useCustomIconButtonInfo = false;
    std::string customIconButtonInfoName;
    bool ignoreUseOnlyDeviceIfVisibleOnCamera = true;
    bool useCustomDeviceTransformPosition = false;
    Ref<Transform> customDeviceTransformPosition;  ///< The point that must be on screen.
    bool useFixedDeviceIconPosition = false;
    bool checkIfObstacleBetweenDeviceAndPlayer = false;

    // Picture and description
    Ref<Texture> iconTexture;
    std::string objectDescription;
    int descriptionFontSize = 14;

    bool useHoldInteractionButton = false;
    float holdInteractionButtonDuration = 0;  ///< Seconds the use input must be held.

    // Kept with the prompt; nothing reads them while the game runs.
    bool showIconTexture = false;
    bool useObjectDescription = false;
    bool showObjectAmount = false;
    int objectAmount = 0;

    // Design-time markers
    bool showGizmo = false;
    Color gizmoLabelColor{0, 1, 0, 1};
    Color gizmoColor{1, 1, 1, 1};
    float gizmoRadius = 0.3f;

    std::string getDeviceAction() const { return currentDeviceAction; }
    void setDeviceAction(std::string newDeviceAction)
    {
        deviceAction = newDeviceAction;
        currentDeviceAction = std::move(newDeviceAction);
    }

    /// Shows the second action text, when there is one, or the first.
    void changeActionName(bool state);

    std::string getDeviceName() const { return deviceName; }
    void setNewDeviceName(std::string newName) { deviceName = std::move(newName); }

    /// 0 leaves the device user's default size.
    int getTextFontSize() const { return setTextFontSizeActive ? textFontSize : 0; }

    void setIconEnabledState(bool state) { iconEnabled = state; }
    void enableIcon() { iconEnabled = true; }
    void disableIcon() { iconEnabled = false; }

    void checkSetUsingDeviceState()
    {
        if (setUsingDeviceState) usingDevice = !usingDevice;
    }
    void checkSetUsingDeviceState(bool state)
    {
        if (setUsingDeviceState) usingDevice = state;
    }

    Ref<Transform> getRegularTransformForIcon() const;
    bool useSeparatedTransformForEveryViewEnabled() const
    {
        return useTransformForStringAction && useSeparatedTransformForEveryView;
    }
    Ref<Transform> getTransformForIconThirdPerson() const { return transformForThirdPerson; }
    Ref<Transform> getTransformForIconFirstPerson() const { return transformForFirstPerson; }

protected:
    void onStart() override;
};

}
