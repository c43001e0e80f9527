#pragma once
#include "core/audio/AudioElement.h"
#include "save/records/persistanceWeaponInfo.h"
#include "weapons/firearms/attachments/weaponsAttachmentUIManager.h"

namespace Torvane {

class Button;
class IKWeaponSystem;
class RawImage;
class Text;
class playerWeaponSystem;
class playerWeaponsManager;

/// A firearm's attachment places, the attachments chosen on them, and their editor. Selecting an attachment
/// deselects the others of its place; its events, wired to the hub's attachment setters, are what change the gun.
class weaponAttachmentSystem : public Component {
public:
    /// One attachment that a place can hold.
    struct attachmentInfo {
        std::string Name;
        bool attachmentEnabled = true;  ///< Owned: picked up, loaded or given.
        bool attachmentActive = false;  ///< The selected one of its place.
        bool currentlyActive = false;  ///< Its activate event is applied now.
        bool attachmentUseHUD = false;  ///< Brings an attachment firearm with a HUD of its own.
        bool onlyEnabledWhileCarrying = false;  ///< Applied only while the weapon is drawn.
        Ref<SceneObject> attachmentObject;  ///< Its model on the weapon, shown while selected.
        Event<> activateEvent;
        Event<> deactivateEvent;
        Shared<attachmentSlot> attachmentSlotManager;  ///< Its button, once the menu is built.
        Ref<AudioClip> selectAttachmentSound;
        Shared<AudioElement> selectAttachmentAudioElement = makeShared<AudioElement>();
        bool useEventOnPress = false;
        Event<> eventOnPress;
        bool useEventOnPressDown = false;
        Event<> eventOnPressDown;
        bool useEventOnPressUp = false;
        Event<> eventOnPressUp;
        bool useEventHandPosition = false;
        Event<> activateEventHandPosition;
        Event<> deactivateEventHandPosition;
        bool useAttachmentHoverInfo = false;
        std::string attachmentHoverInfo;
    };

    /// A place on the weapon, such as the sight or the barrel.
    struct attachmentPlace {
        std::string Name;
        bool attachmentPlaceEnabled = true;
        std::string noAttachmentText;  ///< The none button's text; empty keeps the button's own.
        List<Shared<attachmentInfo>> attachmentPlaceInfoList;  ///< In menu order.
        Ref<Transform> attachmentPlaceTransform;
        Ref<Transform> offsetAttachmentPlaceTransform;  ///< Where the panel goes when panels are offset.
        Ref<Transform> dualWeaponOffsetAttachmentPlaceTransform;
        Ref<Transform> offsetAttachmentPointTransform;  ///< The point the panel's line points at.
        List<Ref<SceneObject>> objectToReplace;  ///< Parts hidden while the place has a selection.
        Shared<attachmentIcon> attachmentIconManager;  ///< Its panel, once the menu is built.
        int currentAttachmentSelectedIndex = 0;  ///< 0 none, k the k-th attachment.
    };

    // Links, set by `assignWeaponToAttachment`
    Ref<playerWeaponsManager> weaponsManager;
    Ref<playerWeaponSystem> weaponSystem;
    Ref<IKWeaponSystem> IKWeaponManager;
    Ref<AudioSource> mainAudioSource;

    // The character's editor widgets
    Ref<SceneObject> attachmentInfoObject;
    Ref<SceneObject> attachmentSlotObject;
    Ref<SceneObject> weaponAttachmentsMenu;
    Ref<RectTransform> attachmentHoverInfoPanelObject;
    Ref<Text> attachmentHoverInfoText;
    Ref<Camera> weaponsCamera;

    // Settings
    List<Shared<attachmentPlace>> attachmentInfoList;
    float thirdPersonCameraMovementSpeed = 0.8f;  ///< Units per second of the camera's move to the editing view.
    bool canChangeAttachmentWithNumberKeys = true;
    bool useSmoothTransitionFreeCamera = true;
    bool useSmoothTransitionLockedCamera = true;
    bool useOffsetPanels = false;
    bool canEditWeaponWithoutAttchments = true;
    bool setPickedAttachments = true;  ///< A picked-up attachment is selected at once.
    /// Height scale of a line for each canvas unit between a panel and its marker.
    float UILinesScaleMultiplier = 0.1f;
    float dualWeaponOffsetScale = 0.5f;
    bool disableHUDWhenEditingAttachments = false;
    bool showCurrentAttachmentHoverInfo = false;
    bool showDebugPrint = false;
    Ref<AudioClip> removeAttachmentSound;
    Shared<AudioElement> removeAttachmentAudioElement = makeShared<AudioElement>();
    Ref<AudioClip> startEditWeaponSound;
    Shared<AudioElement> startEditWeaponAudioElement = makeShared<AudioElement>();
    Ref<AudioClip> stopEditWeaponSound;
    Shared<AudioElement> stopEditWeaponAudioElement = makeShared<AudioElement>();

    // Editor display only
    bool showElementSettings = false;
    bool showGizmo = false;
    bool showDualWeaponsGizmo = false;

    // State
    bool editingAttachments = false;
    bool attachmentsActiveInWeapon = false;
    Shared<attachmentPlace> currentAttachmentPlace;
    Shared<attachmentInfo> currentAttachmentInfo;
    bool weaponsManagerFound = false;
    bool touchPlatform = false;
    Ref<Camera> mainCamera;
    Ref<Transform> mainCameraTransform;
    Vec2 mainCanvasSizeDelta;
    Vec2 halfMainCanvasSizeDelta;
    bool usingScreenSpaceCamera = false;
    bool usingDualWeapon = false;
    Ref<weaponAttachmentSystem> secondaryWeaponAttachmentSystem;
    bool adjustThirdPersonCameraActive = true;  ///< Only the right weapon of a pair moves the camera.

    // State: the editor
    Ref<SceneObject> currentWeaponAttachmentsMenu;
    List<Ref<SceneObject>> attachmentIconObjectList;
    int currentAmountAttachments = 0;
    bool chechAttachmentPlaces = false;  ///< Panels still to be placed.
    bool previouslyOnFirstPerson = false;
    bool currentlyOnFirstPerson = false;
    bool movingToFirstPerson = false;
    bool setFirstPersonForAttachmentEditor = false;
    Ref<Camera> currentCamera;
    Ref<Transform> cameraParentTransform;
    Vec3 mainCameraTargetPosition;
    Quat mainCameraTargetRotation;
    bool movingCamera = false;
    Shared<attachmentInfo> currentHoverAttachmentInfo;
    float lastTimeAttachmentsActive = 0;
    List<WidgetHit> captureRaycastResults;
    Vec2 currentTouch;
    Vec3 screenPoint;
    Vec2 iconPosition2d;
    Ref<Transform> currentOffsetAttachmentPlaceTransform;

    // Start-up and state
    void InitializeAudioElements();
    void setAttachmentInitialState();
    void setAttachmentState(bool state, int attachmentInfoListIndex, int attachmentPlaceListIndex,
                            std::string attachmentName);
    void setAttachmentsState(bool state);
    void checkAttachmentsOnDrawWeapon() { setAttachmentsState(true); }
    void checkAttachmentsOnKeepWeapon() { setAttachmentsState(false); }
    void checkAttachmentsHUD();
    bool isAttachmentAlreadyActiveOnWeapon(std::string attachmentName) const;
    bool pickupAttachment(std::string attachmentName);
    void enableAllAttachments();
    void useEventOnPress();
    void useEventOnPressDown();
    void useEventOnPressUp();

    // Links
    void assignWeaponToAttachment(Ref<IKWeaponSystem> weapon);
    void assignWeaponAttachmentUI();
    void removeWeaponFromAttachment();
    void setSecondaryWeaponAttachmentSystem(Ref<weaponAttachmentSystem> system)
    {
        secondaryWeaponAttachmentSystem = system;
    }
    void setUsingDualWeaponState(bool state) { usingDualWeapon = state; }
    void setAdjustThirdPersonCameraActiveState(bool state) { adjustThirdPersonCameraActive = state; }

    // Saved state
    List<Shared<persistanceWeaponAttachmentPlaceInfo>> getPersistanceAttachmentWeaponInfoList() const;
    void initializeAttachmentValues(const List<Shared<persistanceWeaponAttachmentPlaceInfo>>& savedPlaces);

    // The editor (editor.cpp)
    bool canBeOpened() const { return canEditWeaponWithoutAttchments || attachmentsActiveInWeapon; }
    void openOrCloseWeaponAttachmentEditor(bool state);
    void cancelWeaponAttachmentEditor();
    void checkPressedAttachmentButton(Ref<Button> pressedButton);
    void instantiateAttachmentIcons();
    void activateAttachmentUIPanels();
    void updateSystem();
    void updateEditingAttachmentState();
    void stopUpdateRoutine();
    void adjustThirdPersonCamera();
    bool canUseSmoothTransition() const;
    void playSound(const Shared<AudioElement>& sound);

    // Set-up tools, run by bake calls
    void enableOrDisableAllAttachmentPlaces(bool value);
    void enableOrDisableAllAttachment(bool value, int attachmentPlaceIndex);
    void updateComponent() {}

protected:
    void onStart() override;
    void onUpdate() override;

private:
    int numberKeysDown() const;
    void applyAttachment(const Shared<attachmentInfo>& attachment);
    void fireActivateEvents(const Shared<attachmentInfo>& attachment);
    void removeAttachment(const Shared<attachmentInfo>& attachment);
    /// One event list of an attachment, on this weapon's firing component.
    void fireEvent(const Event<>& event);
    void showAttachmentModel(const Shared<attachmentInfo>& attachment, bool state);
    void showReplacedParts(const Shared<attachmentPlace>& place, bool state);
    void setWeaponPartLayer(Ref<SceneObject> part);
    bool weaponCarried() const;
    void placePanelOnScreen(Ref<RectTransform> panel, Vec3 worldPoint, Ref<Camera> camera);
    Routine initialStateAfterDelay();
    Routine updateRoutineSteps();
    Routine moveCamera(Ref<Transform> newParent);
    RoutineHandle updateRoutine;
    RoutineHandle mainCameraMovement;
    RoutineHandle initialStateRoutine;

    // A number key goes down for one frame, and a frame can pass without a physics step: the frame update keeps
    // such a press for the next step, and a frame with two steps hands its presses to the first one only.
    int pendingNumberKeys = 0;
    int numberKeysReadFrame = -1;
};

}
