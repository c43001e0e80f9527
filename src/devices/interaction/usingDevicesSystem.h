#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class deviceStringAction;
class grabObjects;
class menuPause;
class multipleInteractionSystem;
class playerCamera;
class playerController;
class playerInputManager;

/// The device user of a character: it keeps the usable objects whose triggers the character stands in, picks one each
/// physics step, shows its prompt, and on the use input tells it who uses it ("setCurrentUser") and to activate
/// ("activateDevice"). Doors, terminals, pickups and vehicle entries are all reached this way.
class usingDevicesSystem : public Component {
public:
    /// One detected device.
    struct deviceInfo {
        Ref<SceneObject> deviceGameObject;
        Ref<Transform> deviceTransform;
        Ref<Transform> positionToIcon;  ///< Where the prompt's icon stands.
        bool useTransformForStringAction = false;
        bool useSeparatedTransformForEveryView = false;
        float actionOffset = 0;
        bool useLocalOffset = false;
        Ref<SceneObject> deviceIcon;  ///< Its own marker, when markers are on.
        Ref<RectTransform> deviceIconRectTransform;
        bool useCustomMinDistanceToUseDevice = false;
        float customMinDistanceToUseDevice = 0;
        bool useCustomMinAngleToUse = false;
        float customMinAngleToUseDevice = 0;
        bool useRelativeDirectionBetweenPlayerAndObject = false;
        bool ignoreUseOnlyDeviceIfVisibleOnCamera = false;
        bool useCustomDeviceTransformPosition = false;
        Ref<Transform> customDeviceTransformPosition;
        bool useFixedDeviceIconPosition = false;
        bool checkIfObstacleBetweenDeviceAndPlayer = false;
    };

    /// Something designers wire to every use press.
    struct interactionActionInfo {
        std::string Name;
        Event<> eventOnInteraction;
        bool canBeUsedOnGamePaused = false;  ///< When set, it fires only while the game runs and no menu is open.
    };

    /// The interactions that one named input stands for.
    struct multipleInteractionInfo {
        std::string inputName;
        List<std::string> multipleInteractionNameList;
    };

    /// One layout of the prompt, chosen by name for each device.
    struct iconButtonInfo {
        std::string Name;
        Ref<SceneObject> iconButtonPanel;
        Ref<Text> keyText;
        Ref<Text> actionText;
        Ref<Text> objectNameText;
        Ref<SceneObject> touchButtonIcon;
        std::string extraTextStartActionKey = "[";
        std::string extraTextEndActionKey = "]";
        Ref<RawImage> objectImage;
        Ref<Text> objectDescriptionText;
        bool useFixedPosition = false;
        Ref<Transform> fixedPositionTransform;
        bool setNewTouchButtonRawImageIcon = false;
        Ref<Texture> newTouchButtonRawImageIcon;
        bool useMultipleInteractionInfo = false;
        List<Ref<Text>> keyTextList;  ///< One key and one action text for each named interaction.
        List<Ref<Text>> actionTextList;
        Ref<Image> holdInteractionSlider;  ///< A fill image.
        bool showHoldInteractionTimer = false;
        Ref<Text> holdInteractionTimerText;
    };

    // ---- Detecting and choosing ----

    bool canUseDevices = false;  ///< Without it nothing is detected or used.
    List<Tag> tagsForDevices;
    bool useDeviceToIgnoreList = false;
    List<Ref<SceneObject>> deviceToIgnoreList;
    bool usedByAI = false;  ///< Detection and the choice are off; the brain drives the list.
    std::string useDeviceFunctionName = "activateDevice";
    std::string setCurrentUserOnDeviceFunctionName = "setCurrentUser";
    bool useDeviceButtonEnabled = true;
    bool getClosestDeviceToCameraCenter = false;  ///< Choose by screen distance from the centre, depth included.
    bool useMaxDistanceToCameraCenter = false;
    float maxDistanceToCameraCenter = 20;
    bool useMinDistanceToUseDevices = false;
    /// Metres from the character within which a device can be used, unless it sets its own.
    float minDistanceToUseDevices = 4;
    bool useOnlyDeviceIfVisibleOnCamera = false;
    bool ignoreCheckIfObstacleBetweenDeviceAndPlayer = true;
    LayerMask layer;  ///< Of the obstacle ray and of the view ray that finds device parts.
    float raycastDistance = 0;  ///< Metres of the obstacle ray and of the view ray.
    bool removeInactiveDevicesFromList = false;
    bool holdButtonToTakePickupsAround = false;
    float holdButtonTime = 0.5f;  ///< Seconds.
    bool holdInteractionButtonEnabled = false;
    bool ignoreIfUsingDeviceActiveState = false;
    bool ignoreIfPlayerMenuActiveState = false;

    // Outline of the chosen device
    bool useDeviceFoundShader = false;
    Ref<Shader> deviceFoundShader;
    float shaderOutlineWidth = 0;  ///< Width of the outline, in pixels of a 720-pixel-high picture.
    Color shaderOutlineColor;

    bool useInteractionActions = false;
    List<Shared<interactionActionInfo>> interactionActionInfoList;
    List<Shared<multipleInteractionInfo>> multipleInteractionInfoList;

    // Links
    Ref<Camera> mainCamera;  ///< Taken from the camera rig when empty.
    Ref<Transform> mainCameraTransform;  ///< Where the view ray starts.
    Ref<Collider> mainCollider;
    Ref<playerController> playerControllerManager;
    Ref<playerCamera> playerCameraManager;
    Ref<playerInputManager> playerInput;
    Ref<grabObjects> grabObjectsManager;
    Ref<menuPause> pauseManager;
    Ref<Camera> examinateDevicesCamera;
    Ref<Camera> examineObjectRenderCamera;
    Ref<SceneObject> examineObjectRenderTexturePanel;
    Ref<Transform> examineObjectBlurPanelParent;

    // ---- The prompt ----

    bool showUseDeviceIconEnabled = true;
    Ref<SceneObject> iconButton;
    Ref<RectTransform> iconButtonRectTransform;
    Ref<Text> actionText;
    Ref<Text> keyText;
    Ref<Text> objectNameText;
    Ref<RawImage> objectImage;
    Ref<Text> objectDescriptionText;
    std::string extraTextStartActionKey = "[";
    std::string extraTextEndActionKey = "]";
    std::string useDevicesActionName = "Activate Device";  ///< The input whose key the prompt shows.
    int defaultDeviceNameFontSize = 17;
    Ref<SceneObject> touchButton;
    Ref<SceneObject> touchButtonIcon;
    Ref<RawImage> touchButtonRawImage;
    Ref<Texture> originalTouchButtonRawImage;
    bool keepInteractionTouchButtonAlwaysActive = false;
    bool disableInteractionTouchButtonIfNotDevicesDetected = false;
    bool useFixedDeviceIconPosition = false;
    bool deviceOnScreenIfUseFixedIconPosition = false;
    bool useFixedDeviceIconPositionOnFBA = false;
    bool followDeviceIconPositionOnFBAIfObjectOnScreen = false;
    bool showInteractionPanelIfObjectNotOnScreen = false;
    bool showCurrentDeviceAmount = true;
    bool usePickUpAmountIfEqualToOne = false;
    Ref<SceneObject> currentDeviceAmountTextPanel;
    Ref<Text> currentDeviceAmountText;
    bool showDetectedDevicesIconOnScreen = false;
    Ref<SceneObject> detectedDeviceIconPrefab;  ///< A marker made for every detected device.
    Ref<Transform> detectedDevicesIconParent;
    bool useIconButtonInfoList = false;
    List<Shared<iconButtonInfo>> iconButtonInfoList;
    std::string defaultIconButtonName = "Default";
    Ref<SceneObject> interactionMessagePanel;
    Ref<Text> interactionMessageText;

    // ---- State ----

    List<Shared<deviceInfo>> deviceList;
    List<Ref<SceneObject>> deviceGameObjectList;  ///< The same devices, in the same order.
    bool deviceListContainsElements = false;
    int deviceListCount = 0;
    Ref<SceneObject> objectToUse;
    Shared<deviceInfo> currentDeviceInfo;
    Ref<deviceStringAction> deviceStringManager;
    Ref<SceneObject> currentDeviceToUseFound;  ///< The outlined one.
    Shared<deviceInfo> secondaryDeviceInfo;  ///< A part found by the view ray, used in the device's place.
    Ref<deviceStringAction> secondaryDeviceStringManager;
    Ref<SceneObject> currentRaycastFoundObject;
    bool secondaryDeviceFound = false;
    bool searchingDevicesWithRaycast = false;
    Ref<SceneObject> currentVehicle;
    bool driving = false;
    bool examiningObject = false;
    bool currentDeviceIsPickup = false;
    bool holdingButton = false;
    float lastTimePressedButton = 0;
    bool holdingInteractionButtonActive = false;
    Ref<SceneObject> currentDeviceToUseHoldInteraction;
    float currentHoldInteractionButtonDuration = 0;
    bool usingDevicePreviously = false;
    Ref<SceneObject> objectToRemoveAferStopUse;
    bool checkMultipleInteractionActive = false;
    std::string currentMultipleInteractionName;
    Ref<multipleInteractionSystem> currentMultipleInteractionSystem;
    bool firstPersonActive = false;
    bool isFullBodyAwarenessActive = false;
    float screenWidth = 0;
    float screenHeight = 0;
    bool pauseVehicleGetOffInput = false;  ///< While driving, the Use input does not get him off.

    // The closest-device scan's working values
    float minDistanceToTarget = 0;
    int currentTargetIndex = -1;
    float currentDistanceToTarget = 0;
    bool deviceCloseEnoughToScreenCenter = false;
    float currentAngleWithTarget = 0;
    bool targetOnScreen = false;
    Vec3 screenPoint;
    Vec3 centerScreen;
    Vec3 devicePosition;
    Vec3 currentPosition;

    // The prompt's state
    bool iconButtonCanBeShown = true;
    bool iconButtonActive = false;
    Vec3 originalDeviceIconPosition;
    Vec2 mainCanvasSizeDelta;
    Vec2 halfMainCanvasSizeDelta;
    bool usingScreenSpaceCamera = false;
    bool touchButtonLocated = false;
    bool cameraViewChecked = false;
    Shared<iconButtonInfo> currentIconButtonInfo;
    Ref<Text> currentKetText;
    Ref<Text> currentActionText;
    Ref<Text> currentObjectNameText;
    Ref<RawImage> currentObjectImage;
    Ref<Text> currentObjectDescriptionText;
    Ref<SceneObject> currentTouchButtonIcon;
    List<Ref<Text>> currentKeyTextList;
    bool keyTextShown = false;  ///< The prompt names the key of its action,
    bool keyTextNamesGamepadButton = false;  ///< and it names a gamepad's button for it.
    List<Ref<Text>> currentActionTextList;
    bool useMultipleInteractionInfo = false;
    std::string currentDeviceActionText;
    std::string currenDeviceActionName;
    int currentDeviceNameTextFontSize = 0;
    Ref<Texture> currentDeviceIconTexture;
    std::string currentDeviceDescription;
    int currentDeviceDescriptionFontSize = 0;
    bool usingNewTouchButtonRawImageIcon = false;
    Ref<Image> currentHoldInteractionSlider;
    bool showHoldInteractionTimer = false;
    Ref<Text> holdInteractionTimerText;

    // ---- Inputs ----

    void inputActivateDevice();
    void inputActivateDeviceByName(std::string interactionName);
    void inputHoldToPickObjectsAround();
    void inputReleaseToPickObjectsAround();
    void checkIfStopUseDevice();

    // ---- Using ----

    void useDevice();
    void useCurrentDevice(Ref<SceneObject> device);
    int getclosestDevice(bool activeDevicesIcons, bool checkForCameraDistance);
    bool hasDeviceToUse() const { return objectToUse != nullptr; }
    bool isCurrentDeviceToUseFound(Ref<SceneObject> device) const
    {
        return device && currentDeviceToUseFound == device;
    }
    std::string getCurrentDeviceActionText() const { return currentDeviceActionText; }
    void takeObjectsAround();

    // ---- The list ----

    void addDeviceToList(Ref<SceneObject> device);
    void removeDeviceFromList(Ref<SceneObject> device);
    bool existInDeviceList(Ref<SceneObject> device) const;
    void clearDeviceList();
    void clearDeviceListButOne(Ref<SceneObject> device);
    void removeDeviceFromListUsingParent(Ref<SceneObject> parent);
    void removeDeviceFromListExternalCall(Ref<SceneObject> deviceToRemove);
    void updateClosestDeviceList() { getclosestDevice(false, false); }
    void setObjectToRemoveAferStopUse(Ref<SceneObject> device) { objectToRemoveAferStopUse = device; }

    /// As if the collider had entered or left the character's trigger.
    void checkTriggerInfo(Ref<Collider> col, bool isEnter);

    // ---- Vehicles ----

    void setDrivingState(bool state);
    void setCurrentVehicle(Ref<SceneObject> vehicle) { currentVehicle = vehicle; }
    void setCurrentVehicleGameObject(Ref<SceneObject> vehicle) { currentVehicle = vehicle; }
    void removeCurrentVehicle(Ref<SceneObject> vehicle);
    void removeVehicleFromList();
    void disableIcon();
    void setPauseVehicleGetOffInputState(bool state) { pauseVehicleGetOffInput = state; }
    bool ispauseVehicleGetOffInputActive() const { return pauseVehicleGetOffInput; }

    // ---- Locks ----

    void setUseDeviceButtonEnabledState(bool state);
    void setPauseUseDeviceButtonForDurationState(float duration);
    void stopSetPauseUseDeviceButtonForDurationState() { stopRoutine(pauseUseButtonCoroutine); }
    void setCanUseDevicesState(bool state) { canUseDevices = state; }
    void setUsedByAIState(bool state) { usedByAI = state; }
    void setUseMinDistanceToUseDevicesState(bool state) { useMinDistanceToUseDevices = state; }
    void setUseDeviceFoundShaderState(bool state) { useDeviceFoundShader = state; }
    void setUseDeviceFoundShaderStateFromEditor(bool state) { useDeviceFoundShader = state; }  ///< A bake call.
    void setIgnoreIfPlayerMenuActiveState(bool state) { ignoreIfPlayerMenuActiveState = state; }
    void setIgnoreIfUsingDeviceActiveState(bool state) { ignoreIfUsingDeviceActiveState = state; }

    // ---- Examining ----

    void setExamineteDevicesCameraState(bool state, bool useBlurUIPanel);
    bool isExaminingObject() const { return examiningObject; }
    Ref<Camera> getExaminateDevicesCamera() const { return examinateDevicesCamera; }
    Ref<SceneObject> getExamineObjectRenderTexturePanel() const { return examineObjectRenderTexturePanel; }
    Ref<Transform> getExamineObjectBlurPanelParent() const { return examineObjectBlurPanelParent; }

    // ---- Outline ----

    void checkIfSetNewShaderToDeviceFound(Ref<SceneObject> device);
    void checkIfSetOriginalShaderToPreviousDeviceFound(Ref<SceneObject> device);

    // ---- The prompt (prompt.cpp) ----

    void setCurrentDeviceStringManagerInfo(Shared<deviceInfo> info);
    void checkDeviceName();
    void updateUIInfo() { checkDeviceName(); }
    void reloadDeviceStringActionOnPlayer(Ref<SceneObject> device);
    void setInteractionButtonName();
    void setActionAndNameText(std::string actionName, std::string deviceName);
    void setIconButtonState(bool state);
    void enableOrDisableIconButton(bool state);
    void setIconButtonCanBeShownState(bool state) { iconButtonCanBeShown = state; }
    bool getCurrentIconButtonState() const { return iconButtonActive; }
    void enableOrDisableTouchButton(bool state);
    void checkShowObjectMessage(std::string message, float waitTime);
    void stopShowObjectMessage();
    std::string getInteractionActionName(std::string interactionName) const;

protected:
    void onStart() override;
    void onPhysicsStep() override;
    void onTriggerEnter(Ref<Collider> other) override;
    void onTriggerExit(Ref<Collider> other) override;

private:
    // Choosing
    bool isDeviceCandidate(Ref<SceneObject> object) const;
    void fillDeviceInfo(deviceInfo& info, Ref<deviceStringAction> prompt) const;
    Ref<Transform> iconTransformFor(Ref<deviceStringAction> prompt) const;
    bool choosingByScreenCentre() const;
    float distanceTo(const deviceInfo& info, bool byScreen);
    bool passesUseTests(const deviceInfo& candidate, bool checkForCameraDistance);
    void searchDevicePartsWithRaycast();
    void forgetDevicePart();
    void removeEntryAt(int index);
    void onListEmptied();

    // Using
    Ref<SceneObject> deviceBeingUsed() const;
    void fireInteractionActions();
    void startHoldInteraction(Ref<SceneObject> device);
    void cancelHoldInteraction();
    void refreshTriggersAround();
    Routine holdInteraction();
    Routine removeDeviceAfterDelay(Ref<SceneObject> device);
    Routine pauseUseButtonForDuration(float duration);

    // The prompt
    void setKeyText(bool showKey);
    bool namesGamepadButtons() const;
    void setPictureAndDescription(Ref<Texture> picture, std::string description, int fontSize);
    void placeIconButton();
    void placeDetectedDeviceIcons();
    void resetHoldDisplay();
    std::string translated(std::string text) const;
    Routine showObjectMessage(std::string message, float waitTime);

    bool firstPhysicsStepDone = false;
    RoutineHandle holdInteractionCoroutine;
    RoutineHandle pauseUseButtonCoroutine;
    RoutineHandle showMessageCoroutine;
};

}
