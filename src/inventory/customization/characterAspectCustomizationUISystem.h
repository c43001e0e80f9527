#pragma once
#include "ui/menus/ingameMenuPanel.h"

namespace Torvane {

class characterAspectCustomizationTemplateData;
class characterCustomizationManager;
class headTrack;
class mouseCursorController;
class playerController;

/// The pause menu's panel in which the player changes the character's looks: buttons, toggles and sliders switch
/// pieces and accessories, set blend shapes and apply whole aspects; sub-panels group them and may move the camera
/// to a close-up; the player can turn the character while it is open.
///
/// Its options switch meshes only, and change no stats. The armor and cloth system equips through it when the
/// character has an inventory.
class characterAspectCustomizationUISystem : public ingameMenuPanel {
public:
    /// One control of the menu.
    struct characterCustomizationButtonInfo {
        std::string Name;  ///< The option.
        Ref<SceneObject> buttonObject;  ///< A button, a toggle or a slider.
        bool canBePressedMultipleTimes = false;
        bool setObjectActiveState = false;  ///< The option shows or hides by `setObjectActive`.
        bool setObjectActive = false;
        bool isToggle = false;
        std::string toggleName;  ///< The option, for a toggle.
        bool disableOtherObjects = false;
        std::string categoryOfObjectsToDisable;
        bool isSlider = false;
        std::string sliderName;  ///< The blend shape.
        bool useRandomFloatValue = false;
        bool setInitialValueFromBlendshape = false;  ///< The slider starts at the blend shape's weight.
        bool isFullSet = false;  ///< A whole aspect replaces everything.
    };

    struct characterCustomizationTypeButtonInfo {
        std::string Name;
        List<Shared<characterCustomizationButtonInfo>> characterCustomizationButtonInfoList;
    };

    /// A sub-panel of options, with its button.
    struct panelInfo {
        std::string Name;
        bool panelButtonEnabled = true;  ///< Its button is offered.
        Ref<SceneObject> panelButton;
        Ref<SceneObject> panelObject;
        bool setCameraPositionOnPanel = false;
        Vec3 cameraPositionOffset;  ///< Relative to the character.
        Vec3 cameraEulerOffset;  ///< Euler degrees.
        bool isCurrentPanel = false;
        bool useEventsOnSelectPanel = false;
        Event<> eventOnSelectPanel;
    };

    struct panelCategoryInfo {
        std::string Name;
        List<Shared<panelInfo>> panelInfoList;
    };

    // Settings
    bool setNewAnimatorIdle = false;
    int animatorIdle = 0;
    bool setUnscaledTimeOnAnimator = false;
    Ref<characterAspectCustomizationTemplateData> mainCharacterAspectCustomizationTemplateData;
    List<Shared<characterCustomizationTypeButtonInfo>> characterCustomizationTypeButtonInfoList;
    List<Shared<panelCategoryInfo>> panelCategoryInfoList;
    bool rotateCharacterEnabled = true;
    float characterRotationSpeed = 10;  ///< Times the input and pi/180, the degrees the character turns each frame.
    bool showDebugPrint = false;

    // State
    bool characterCustomizationManagerAssigned = false;
    bool menuOpened = false;
    bool keepAllCharacterMeshesDisabledActive = false;  ///< Kept equal to the manager's.
    Ref<characterCustomizationManager> currentCharacterCustomizationManager;
    Ref<mouseCursorController> mainMouseCursorController;
    Ref<Transform> mainCameraTransform;
    Ref<Transform> mainCharacterTransform;
    Ref<playerController> mainPlayerController;
    Ref<headTrack> mainHeadTrack;
    Ref<Transform> originalCameraParent;
    bool componentsAssigned = false;
    int previousIdleID = -1;  ///< -1: nothing to restore.
    Ref<SceneObject> currentButtonObjectPressed;
    bool rotationInputActive = false;
    Vec2 axisValues;
    bool mainMouseCursorControllerAssigned = false;
    bool previousKeepAllCharacterMeshesDisabledActiveValue = false;

    // The panel
    void openOrCloseMenuPanel(bool state) override;
    void initializeMenuPanel() override;

    // Controls
    /// Nothing when it is the control pressed last.
    void checkButtonPressed(Ref<SceneObject> buttonObject);
    void checkButtonPressedWithoutCheckIfPreviouslyPressed(Ref<SceneObject> buttonObject);
    void checkButton(Ref<SceneObject> buttonObject);
    void openPanelInfo(Ref<SceneObject> buttonObject);
    void closeAllPanelInfo();
    void setSliderValuesFromBlendShapes();
    void setCustomizationOnCharacterFromOption(std::string optionName, float floatValue, bool boolValue,
                                               bool setObjectActiveState, std::string sliderName, bool isSlider,
                                               bool useRandomFloatValue, float sliderMaxValue, bool isToggle,
                                               bool disableOtherObjects, std::string categoryOfObjectsToDisable,
                                               bool isFullSet);

    // Turning the character
    void inputSetRotationInputActive(bool state);
    void inputToggleRotationInputActive();
    void stopMenuCoroutineUpdate();

    // For the armor and cloth system
    void enableOrDisableHeadTemporaly(bool state);
    void checkCameraViewToFirstOrThirdPerson(bool state);
    bool equipOrUnequipObject(bool state, std::string objectName, std::string categoryName);
    bool checkIfObjectAlreadyOnCurrentPiecesList(std::string pieceName) const;
    std::string getArmorClothPieceByName(std::string categoryName) const;
    std::string getArmorClothCategoryByName(std::string objectName) const;

    // Design time
    void checkCameraViewToFirstOrThirdPersonOnEditor(bool state);

protected:
    void onStart() override;

private:
    void offerOnlyWhatTheModelHas();

    void checkCharacterComponents();
    void restoreIdle();
    void setFirstPersonMeshesOnMenu(bool state);
    Shared<characterCustomizationButtonInfo> findControl(const Ref<SceneObject>& buttonObject) const;

    Routine menuCoroutineUpdate();
    RoutineHandle menuCoroutine;
};

}
