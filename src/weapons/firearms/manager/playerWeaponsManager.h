/*
 * Gathers a character's firearm state in plain fields and spreads the operations on it over
 * several source files that share those fields. Requests from input, the AI and other components
 * leave their mark in flags such as `changingWeapon` or `aimWhenItIsReady`, and the private frame
 * steps and routines near the end carry on work that outlasts one call. Much of the state is kept
 * per view (first or third person) and per hand (right or left of a pair), so a change to one case
 * tends to have a counterpart. Some fields restate others, as `weaponListCount` does for
 * `weaponsList` and `currentIKWeaponLocated` for `currentIKWeapon`; they agree again once the
 * method that refreshes them has run.
 */
#pragma once
#include "missions/markers/playerScreenObjectivesSystem.h"
#include "platform/gameplay.h"
#include "weapons/firearms/presentation/IKWeaponSystem.h"

namespace Torvane {

// These names are declared without their headers, which is enough for the `Ref` fields and for
// inline bodies that just copy a `Ref`. A body that calls a member of one of them needs the full
// type, so such a method belongs in a source file that includes the matching header.
class IKSystem;
// This class needs more than a declaration: `setHeadBobShotShakeState` takes an
// `IKWeaponSystem::weaponShotShakeInfo`, and a nested type can be named once its enclosing class
// is complete. The include at the top supplies that, so this line can't replace it.
class IKWeaponSystem;
class grabObjects;
class headBob;
class headTrack;
class inventoryListManager;
class inventoryManager;
class menuPause;
class objectTransformData;
class playerCamera;
class playerController;
class playerInputManager;
class playerWeaponSystem;
class ragdollActivator;
class simpleSniperSightSystem;
class upperBodyRotationSystem;
class usingDevicesSystem;
class weaponAttachmentSystem;
class weaponListManager;

/// A character's firearms: which is carried, and drawing, aiming, firing, reloading, changing, picking up and
/// dropping them. Each firearm is an `IKWeaponSystem` (how it is held) over a `playerWeaponSystem` (how it fires);
/// designer-wired input actions call the `input...` operations, the AI brain calls the rest.
class playerWeaponsManager : public Component {
public:
    /// A place on the body that several weapons share: owning one of them gives up the others.
    struct weaponListOnPocket {
        std::string Name;
        // These weapons exclude one another. With a rifle and a shotgun in one list and a pistol
        // in another, equipping the shotgun costs the rifle but not the pistol. The entries are
        // scene objects, not `IKWeaponSystem` references, so they can't be compared directly with
        // the entries of `weaponsList`.
        List<Ref<SceneObject>> weaponList;
    };
    struct weaponPocket {
        std::string Name;
        Ref<Transform> pocketTransform;  ///< For the designer; not read.
        // There are two levels: a pocket holds several lists, and weapons compete within one list,
        // not across the whole pocket. The editing methods follow the same nesting, with a pocket
        // index first and a sub-pocket index second.
        List<Shared<weaponListOnPocket>> weaponOnPocketList;
    };
    /// A weapon made at run time, under that name, instead of one placed in the scene.
    struct usableWeaponTemplateInfo {
        // Callers ask for a weapon by name, as in `instantiateWeaponInRunTime`, so this text is
        // the link between the request and the template. Renaming one side alone breaks the link
        // without a compile error.
        std::string Name;
        Ref<SceneObject> usableWeaponTemplate;
    };

    // ---- What every frame reads, first: a crowd's men each read it anew every frame ----

    Ref<playerController> playerManager;
    // Fields stay close together in memory when they are declared together, so the frame's reads
    // touch fewer cache lines. A new field read in each frame belongs in this block; a rarely read
    // one placed here pushes the others apart.
    Ref<playerInputManager> playerInput;
    Ref<ragdollActivator> ragdollManager;
    bool anyWeaponAvailable = false;
    // Describes the single weapon, while a pair is held in `currentRightIKWeapon` and
    // `currentLeftIkWeapon`. After assigning it, call `checkIfCurrentIkWeaponNotNull`, because
    // `currentIKWeaponLocated` is a stored answer and doesn't follow by itself.
    Ref<IKWeaponSystem> currentIKWeapon;
    // Together with `keepingWeapon` this decides `weaponsAreMoving`: either one set is enough. A
    // path that sets it and returns early without clearing it leaves that query true.
    bool changingWeapon = false;
    bool initialWeaponChecked = false;
    bool startInitialized = false;
    // Carrying is recorded per view, and `isUsingWeapons` is true when either flag is set. When
    // the view changes with a weapon out, the old view's flag has to be cleared as well as the new
    // one set, or the character still counts as carrying after the weapon is put away.
    bool carryingWeaponInThirdPerson = false;
    bool carryingWeaponInFirstPerson = false;
    // The partner flag is `aimingInFirstPerson`, declared further down. `isAimingWeapons` joins
    // the two, so code that ends an aim has to clear the flag of the view in which the aim began.
    bool aimingInThirdPerson = false;
    // Covers the single weapon. The pair has `shootingRightWeapon` and `shootingLeftWeapon`, so
    // one hand can stop firing while the other goes on.
    bool shootingSingleWeapon = false;
    bool reloadingWithAnimationActive = false;
    // A moment on the game clock, not a duration. Elapsed time comes from subtracting it: a shot
    // at 10.0 seen at 10.5 is 0.5 seconds old. The starting 0 reads like a shot at time zero,
    // which matters to checks made in the first moments of play.
    float lastTimeFired = 0;
    float lastTimeWeaponUsed = 0;
    // Records the button, not the pose. It can be true while both aiming flags are false, for
    // instance while an aim is being refused, so don't use it as proof that the weapon is raised.
    bool aimModeInputPressed = false;
    /// The aim was pressed, and is held, while the hands were still on their way to the gun's grip, as they are for a
    /// moment after a draw: the aim, refused then, is taken up once they are on it.
    bool aimHeldBeforeTheGrip = false;
    // Counts as free fire too: `isUsingFreeFireMode` returns true when this is set even if
    // `usingFreeFireMode` is already false. Clearing just the other flag therefore doesn't end the
    // mode for callers of that query.
    bool checkToKeepWeaponAfterAimingWeaponFromShooting = false;
    // Kept apart from the flag above and not consulted by `isUsingFreeFireMode`, so setting this
    // one alone leaves that query false.
    bool checkToKeepWeaponAfterAimingWeaponFromShooting2_5d = false;
    bool weaponsModeActive = false;
    // The override methods write this with opposite meanings: `startOverride` clears it and
    // `stopOverride` sets it. Read it as "the AI is in charge", not as "an override is running".
    bool usedByAI = false;
    bool keepWeaponAfterDelayThirdPerson = false;
    bool keepWeaponAfterDelayFirstPerson = false;
    // The wait is counted from the last use, so using the weapon starts it again. With 5 here and
    // a last use at 20.0, the weapon is due to be put away at 25.0, and a use at 23.0 moves that
    // to 28.0.
    float keepWeaponDelay = 0;  ///< Seconds idle before a drawn weapon is put away.
    // Counted from the latest shot, not the first. Shots at 10.0 and 10.5 put the end of the aim
    // at 11.35, since 10.5 + 0.85 = 11.35.
    float timeToStopAimAfterStopFiring = 0.85f;  ///< Seconds after the last free-fire shot.
    bool canAimOnAirThirdPerson = true;
    bool stopAimingOnAirThirdPerson = false;
    bool changeWeaponsWithNumberKeysActive = true;
    bool cursorLocked = true;
    bool canMove = false;
    bool playerIsDead = false;
    bool playerOnGround = false;
    bool playerCurrentlyBusy = false;
    bool isThirdPersonView = false;
    bool carryingPhysicalObject = false;
    bool editingWeaponAttachments = false;
    // This and the next three flags remember a request until the weapon can obey it. They are
    // independent booleans, so nothing in their types stops a draw and a keep from waiting at
    // once; code that sets one has to consider its opposite.
    bool drawWhenItIsReady = false;
    bool keepWhenItIsReady = false;
    bool aimWhenItIsReady = false;
    bool stopAimWhenItIsReady = false;
    bool autoShootOnTagActive = false;
    bool fullBodyAwarenessActive = false;
    bool fullBodyAwarenessActiveOnStart = false;
    bool fullBodyAwarenessActiveOnStartInitialized = false;
    Ref<Transform> currentPivotCameraTransform;
    Ref<Transform> extraColliderOnFireWeaponOnFBATransform;
    Ref<BoxCollider> extraColliderOnFireWeaponOnFBA;
    bool extraColliderOnFireWeaponOnFBAActive = false;
    bool extraColliderOnFireWeaponOnFBAActivePaused = false;
    // Chooses which set of fields describes the hands: the single current weapon when false, the
    // right and left ones when true. Changing it by itself moves no weapon, so those references
    // need to be right for the new value as well.
    bool usingDualWeapon = false;
    // Right and left are separate references, so during a change one may already be assigned while
    // the other isn't. Test the hand you are about to use rather than inferring it from the other.
    Ref<IKWeaponSystem> currentRightIKWeapon;
    Ref<IKWeaponSystem> currentLeftIkWeapon;
    bool keepingWeapon = false;
    bool aimingInFirstPerson = false;

    // ---- The character (set in the scene) ----

    Ref<playerCamera> playerCameraManager;
    Ref<IKSystem> IKManager;
    Ref<upperBodyRotationSystem> upperBodyRotationManager;
    Ref<headTrack> headTrackManager;
    Ref<headBob> headBobManager;
    Ref<grabObjects> grabObjectsManager;
    Ref<inventoryManager> playerInventoryManager;
    Ref<inventoryListManager> mainInventoryListManager;
    std::string mainInventoryManagerName = "Main Inventory Manager";  ///< Made under this name when missing.
    Ref<usingDevicesSystem> usingDevicesManager;
    Ref<playerScreenObjectivesSystem> playerScreenObjectivesManager;
    Ref<menuPause> pauseManager;
    Ref<weaponListManager> mainWeaponListManager;
    Ref<simpleSniperSightSystem> mainSimpleSniperSightSystem;
    Ref<Collider> mainCollider;
    Ref<objectTransformData> mainObjectTransformData;
    Ref<Animator> mainCharacterAnimator;
    bool animatorInfoAssigned = false;
    Ref<Transform> chest;
    Ref<Transform> spine;
    Ref<Camera> mainCamera;  ///< Taken from the player camera at start when unset.
    Ref<Transform> mainCameraTransform;
    bool mainCameraAssigned = false;
    Ref<Camera> weaponsCamera;  ///< Draws the first-person weapons.
    bool weaponsCameraLocated = false;
    Ref<Transform> cameraController;  ///< Kept for the scene; not read.

    // Folds of the designer's inspector; nothing reads them.
    bool showMainSettings = false;
    bool showElementSettings = false;
    bool showWeaponsList = false;
    bool showDebugSettings = false;

    // ---- Weapons ----
    List<Ref<IKWeaponSystem>> weaponsList;  ///< In the designer's order; the index is the weapon index.
    // A stored copy of the list's size, refreshed by `updateWeaponListCount`. After an insertion
    // or removal the old count would make an index loop miss the new weapon or run past the end,
    // so refresh it before looping.
    int weaponListCount = 0;
    // A setting of 9 becomes 10 at start, while a setting of 10 stays 10. Code that runs before
    // start therefore sees the designer's number and later code may see one more.
    int weaponsSlotsAmount = 0;  ///< Number keys; raised by one at start when at most 9.
    Ref<playerWeaponSystem> currentWeaponSystem;
    // Stores the result of a null test on `currentIKWeapon`. It is as recent as the last call to
    // `checkIfCurrentIkWeaponNotNull`, so a direct assignment to the reference leaves it stale.
    bool currentIKWeaponLocated = false;
    // Text kept beside the weapon reference, not read through it. `getCurrentWeaponName` returns
    // this field, so a change of weapon that forgets it reports the former name.
    std::string currentWeaponName;
    Ref<SceneObject> currentWeaponObject;
    int choosedWeapon = 0;
    // Starts at -1 while `choosedWeapon` starts at 0. It holds a key number and must not be used
    // as an index into `weaponsList`.
    int chooseDualWeaponIndex = -1;  ///< Key number last selected, single or dual.
    bool changingDualWeapon = false;
    bool changingSingleWeapon = false;
    bool useUsableWeaponTemplateInfoList = false;
    List<Shared<usableWeaponTemplateInfo>> usableWeaponTemplateInfoList;
    Ref<IKWeaponSystem> currentIKWeaponToCheck;

    // ---- The weapon to start with ----
    bool startGameWithCurrentWeapon = false;
    bool startWithFirstWeaponAvailable = false;
    // The starting weapon is described by a name and by an index. A name still finds its weapon
    // after a list is reordered, whereas an index then points at whichever entry took its place,
    // so recheck the index after reordering.
    std::string weaponToStartName;
    int weaponToStartIndex = 0;
    List<std::string> avaliableWeaponList;
    bool drawInitialWeaponSelected = true;
    bool startGameWithDualWeapons = false;
    std::string rightWeaponToStartName;
    std::string leftWeaponToStartName;
    int rightWeaponToStartIndex = 0;
    int leftWeaponToStartIndex = 0;
    bool notActivateWeaponsAtStart = false;  ///< With inventory storage: leave the enabled weapons out of it.
    bool loadCurrentPlayerWeaponsFromSaveFile = false;
    bool saveCurrentPlayerWeaponsToSaveFile = false;
    bool loadWeaponAttachmentsInfoFromSaveFile = false;
    bool saveWeaponAttachmentsInfoToSaveFile = false;

    // ---- Carrying, aiming and firing ----
    bool shootingRightWeapon = false;
    // With the right-hand flag this allows the four states of a pair: neither firing, either one
    // alone, or both. `shootingSingleWeapon` isn't derived from the two, so a switch between
    // single and dual has to settle it separately.
    bool shootingLeftWeapon = false;
    float lastTimeReload = 0;
    float lastTimeDrawWeapon = 0;
    bool usingFreeFireMode = false;
    bool aimingWeaponFromShooting = false;
    bool running = false;
    bool runningPreviouslyAiming = false;
    bool playerRunningWithNewFov = false;
    bool usingQuickDrawWeapon = false;
    bool carryWeaponInLowerPositionActive = false;
    // The hold flags for the single, right and left triggers are separate, and each has its own
    // setter and its own update routine. Releasing one hand of a pair must clear that hand's flag
    // and leave the other alone.
    bool holdShootActive = false;
    bool holdRightShootActive = false;
    bool holdLeftShootActive = false;

    // ---- Rules and input gates ----
    bool generalWeaponsInputActive = true;
    bool fireWeaponsInputActive = true;
    bool shootWeaponEnabled = true;
    bool canFireWeaponsWithoutAiming = false;
    bool useAimCameraOnFreeFireMode = false;
    bool drawWeaponIfFireButtonPressed = false;
    bool drawAndAimWeaponIfFireButtonPressed = false;
    bool useQuickDrawWeapon = false;
    // The value that `setOriginalUseQuickDrawWeaponState` puts back. It has to be recorded before
    // the first temporary change to `useQuickDrawWeapon`; recorded afterwards, the restore would
    // keep the temporary value.
    bool originalUseQuickDrawWeapon = false;
    bool forceWeaponToUseQuickDrawKeepWeaponActive = false;
    bool canJumpWhileAimingThirdPerson = true;
    bool canGrabObjectsCarryingWeapons = false;
    bool ignoreCrouchWhileWeaponActive = false;
    bool runWhenAimingWeaponInThirdPerson = false;
    bool stopRunIfPreviouslyNotRunning = false;
    bool runAlsoWhenFiringWithoutAiming = false;
    bool changeWeaponsWithMouseWheelActive = true;
    bool changeWeaponsWithKeysActive = true;
    bool changeToWeaponWithoutDoubleSelectionActive = false;
    bool activateDualWeaponsEnabled = true;
    bool canMarkTargets = false;
    bool drawWeaponsPaused = false;
    bool pauseCurrentWeaponSwayMovementInputActive = false;
    bool pauseUpperBodyRotationSystemActive = false;
    bool pauseRecoilOnWeaponActive = false;
    bool pauseWeaponReloadActive = false;
    bool pauseWeaponAimMovementActive = false;
    bool ignoreUpperBodyRotationSystem = false;  ///< Head tracking instead of spine bending when aiming.
    bool ignoreNewAnimatorWeaponIDSettings = true;
    bool ignoreUseDrawKeepWeaponAnimation = false;
    bool activateWaitOnDrawWeaponWithAnimationOnThirdPerson = false;
    bool useCameraShakeOnShootEnabled = false;
    bool showDebugLog = false;

    // ---- The character's state, copied each frame ----
    bool firstPersonActive = false;
    // A copy held by this component. Writing it through `setLockedCameraActiveState` changes what
    // this class believes, not the camera, and `isCameraTypeFree` answers with its inverse.
    bool lockedCameraActive = false;
    bool touchPlatform = false;

    // ---- Requests of the AI, retried each frame until they take ----

    // ---- Aim assist, auto-shooting and marking ----
    bool useAimAssistInThirdPerson = false;
    bool useAimAssistInFirstPerson = false;
    bool useMaxDistanceToCameraCenterAimAssist = false;
    float maxDistanceToCameraCenterAimAssist = 0;
    bool useAimAssistInLockedCamera = true;
    float aimAssistLookAtTargetSpeed = 4;
    bool keepLookAtTargetActiveWhenFiringWithoutAiming = true;
    bool checkAimAssistState = false;
    bool currentWeaponCanMarkTargets = false;
    bool currentWeaponCanAutoShootOnTag = false;
    bool currentWeaponCanWeaponAvoidShootAtTag = false;
    Ref<SceneObject> previousTargetDetectedOnAutoShootOnTag;
    // Kept beside the previous target so that a change of target shows as a difference between the
    // two. When the detection is reset, both have to be dealt with, or the next comparison is made
    // against an old object.
    Ref<SceneObject> currentTargetDetectedOnAutoShootOnTag;
    bool avoidShootCurrentlyActive = false;
    bool avoidShootPreviouslyActive = false;
    Ref<SceneObject> previousObjectToMarkTargetDetected;
    Ref<SceneObject> currentObjectToMarkTargetDetected;
    RaycastHit hit;

    // ---- Weapons parent, views and full-body awareness ----
    Ref<Transform> weaponsParent;
    Ref<Transform> weaponsTransformInThirdPerson;
    Ref<Transform> weaponsTransformInFirstPerson;
    Ref<Transform> thirdPersonParent;
    Ref<Transform> firstPersonParent;
    Vec3 originalWeaponsPositionThirdPerson;
    Quat originalWeaponsRotationThirdPerson;
    Vec3 originalWeaponsPositionFirstPerson;
    Quat originalWeaponsRotationFirstPerson;
    Quat originalWeaponsParentRotation;  ///< Kept; not read.
    std::string weaponsLayer;  ///< Layer of the weapon meshes in first person.
    float originalWeaponsCameraFov = 0;
    float originalFov = 0;
    float extraRotation = 0;  ///< Degrees of yaw the weapon turns while aiming.
    float targetRotation = 0;
    bool setUpperBodyBendingMultiplier = false;
    float horizontalBendingMultiplier = -1;
    float verticalBendingMultiplier = -1;
    bool followFullRotationPointDirection = false;
    Vec2 followFullRotationClampX;
    Vec2 followFullRotationClampY;
    Vec2 followFullRotationClampZ;
    bool pivotPointRotationActive = false;
    float pivotPointRotationSpeed = 2;
    bool pivotPointRotationActiveOnCurrentWeapon = false;
    Vec3 fullBodyAwarenessWeaponsParentOffsetPosition{-0.0941f, -1.68f, 0};
    bool useExtraColliderOnFireWeaponOnFBA = false;
    Vec3 currentOffsetParentThirdPerson;  ///< Kept; not read.
    bool ignoreParentWeaponOutsidePlayerBodyWhenNotActive = false;
    Ref<Transform> temporalParentForWeapons;
    Ref<Transform> temporalWeaponsParent;
    bool ignoreCheckSurfaceCollisionThirdPerson = false;
    bool ignoreCheckSurfaceCollisionFirstPerson = false;

    // ---- Sway input ----
    Vec2 movementInput;
    Vec2 cameraInput;
    float movementHorizontalInput = 0;
    float movementVerticalInput = 0;
    float cameraHorizontalInput = 0;
    float cameraVerticalInput = 0;
    bool swayCanBeActive = false;

    // ---- Touch swipe ----
    float minSwipeDist = 0;  ///< Pixels.
    bool touching = false;
    // The reference point for a swipe. `minSwipeDist` is in pixels, so the same setting asks for a
    // shorter finger movement on a denser screen.
    Vec3 swipeStartPos;
    Touch currentTouch;
    bool fingerPressingTouchPanel = false;

    // ---- Dual weapons ----
    bool usingDualWeaponsPreviously = false;
    std::string currentRighWeaponName;
    std::string currentLeftWeaponName;
    Ref<playerWeaponSystem> currentRightWeaponSystem;
    Ref<playerWeaponSystem> currentLeftWeaponSystem;
    Ref<IKWeaponSystem> previousSingleIKWeapon;
    Ref<IKWeaponSystem> previousRightIKWeapon;
    Ref<IKWeaponSystem> previousLeftIKWeapon;
    bool carryingSingleWeaponPreviously = false;
    bool carryingDualWeaponsPreviously = false;
    bool equippingDualWeaponsFromInventoryMenu = false;
    bool setRightWeaponAsCurrentSingleWeapon = true;
    bool settingSingleWeaponFromNumberKeys = false;
    // Kept as a member because the change is finished after the call that asked for it has
    // returned. The name has meaning while `settingSingleWeaponFromNumberKeys` is set; at other
    // times it may be left over from an earlier change.
    std::string singleWeaponNameToChangeFromNumberkeys;
    bool equipSingleWeaponAfterRemovingDualWeaponActive = false;
    // Belongs to `equipSingleWeaponAfterRemovingDualWeaponActive`: write the name before or
    // together with the flag, so that `checkEquipSingleWeaponAfterRemovingDualWeapon` doesn't find
    // a request with an earlier name.
    std::string weaponNameToEquipAfterRemovingDualWeapon;

    // ---- HUD, cursors and messages ----
    Ref<SceneObject> weaponsHUD;
    Ref<SceneObject> singleWeaponHUD;
    Ref<SceneObject> dualWeaponHUD;
    bool weaponsHUDCanBeActive = true;
    // Three separate flags follow one another here: whether the HUD may be shown, whether it is
    // enabled, and whether it is active. `isWeaponsHUDActive` reports the third alone, so a false
    // answer doesn't say which of the other two is the cause.
    bool weaponsHUDEnabled = true;
    bool weaponsHUDActive = false;
    bool disableWeaponsHUDAfterDelayEnabled = false;
    float delayToDisableWeaponsHUD = 3;
    Ref<Text> currentWeaponNameText;
    Ref<Text> currentWeaponAmmoText;
    Ref<Text> currentRightWeaponAmmoText;
    Ref<Text> currentLeftWeaponAmmoText;
    Ref<Slider> ammoSlider;
    Ref<RawImage> currentWeaponIcon;
    Ref<SceneObject> attachmentPanel;
    Ref<SceneObject> rightAttachmentPanel;
    Ref<SceneObject> leftAttachmentPanel;
    Ref<Text> attachmentAmmoText;
    Ref<Text> rigthAttachmentAmmoText;
    Ref<Text> leftAttachmentAmmoText;
    Ref<RawImage> currentAttachmentIcon;
    Ref<RawImage> currentRightAttachmentIcon;
    Ref<RawImage> currentLeftAttachmentIcon;
    bool showRemainAmmoText = true;
    bool weaponCursorActive = true;
    bool useWeaponCursorUnableToShootThirdPerson = true;
    bool useWeaponCursorUnableToShootFirstPerson = false;
    Ref<SceneObject> weaponCursor;
    Ref<SceneObject> weaponCursorRegular;
    Ref<SceneObject> weaponCursorAimingInFirstPerson;
    Ref<SceneObject> weaponCursorUnableToShoot;
    Ref<SceneObject> weaponCustomReticle;
    Ref<RectTransform> cursorRectTransform;
    bool weaponCursorRegularPreviouslyEnabled = false;
    bool weaponCursorAimingInFirstPersonPreviouslyEnabled = false;
    Ref<SceneObject> weaponsMessageWindow;  ///< A panel with a text under it.
    std::string cantDropCurrentWeaponMessage;
    std::string cantPickWeaponMessage;
    std::string cantPickAttachmentMessage;
    float weaponMessageDuration = 0;  ///< Seconds of game time.

    // ---- Damage layers and stats read by the weapons ----
    LayerMask targetToDamageLayer;
    LayerMask targetForScorchLayer;
    bool useCustomLayerToCheck = false;
    LayerMask customLayerToCheck;
    bool useCustomIgnoreTags = false;
    List<Tag> customTagsToIgnoreList;
    float damageMultiplierStat = 1;
    // An amount added on top, so its neutral value is 0, unlike the multipliers around it, whose
    // neutral value is 1. Resetting the whole group to one number would therefore change the
    // damage.
    float extraDamageStat = 0;
    float spreadMultiplierStat = 1;
    float fireRateMultiplierStat = 1;
    // Starts at 1 although it is named like the extra damage stat, which starts at 0. Treat 1 as
    // its resting value when initializing or resetting it.
    float extraReloadSpeedStat = 1;
    // The one whole-number stat of the group. The methods that write it take a float and cut off
    // the fraction, so bonuses smaller than one round leave it unchanged.
    int magazineExtraSizeStat = 0;

    // ---- Picking up, dropping, pockets, inventory and attachments ----
    List<Shared<weaponPocket>> weaponPocketList;
    bool dropCurrentWeaponWhenDie = false;
    bool dropAllWeaponsWhenDie = false;
    bool drawWeaponWhenResurrect = false;
    bool dropWeaponsOnlyIfUsing = false;
    bool changeToNextWeaponWhenDrop = false;
    bool canDropWeapons = false;
    bool holdDropButtonToIncreaseForce = false;
    bool holdingDropButtonToIncreaseForce = false;
    bool dropWeaponInventoryObjectsPickups = false;
    bool ignoreInstantiateDroppedWeaponActive = false;
    bool setWeaponWhenPicked = false;
    bool drawWeaponWhenPicked = false;
    bool drawPickedWeaponOnlyItNotPreviousWeaponEquipped = false;
    bool changeToNextWeaponWhenUnequipped = false;
    bool changeToNextWeaponWhenEquipped = false;
    bool changeToNextWeaponIfAmmoEmpty = false;
    bool removeCurrentWeaponAsNotUsableIfAmmoEmptyEnabled = false;
    bool storePickedWeaponsOnInventory = false;
    bool canStoreAnyNumberSameWeapon = true;
    bool useAmmoFromInventoryInAllWeapons = false;
    bool equippingPickedWeaponActive = false;
    bool drawKeepWeaponWhenModeChanged = false;
    bool checkDurabilityOnObjectEnabled = false;
    bool useEventOnDurabilityEmptyOnMeleeWeapon = false;
    bool weaponsCanBeStolenFromCharacter = true;
    bool useEventOnWeaponStolen = false;
    bool useEventsOnStateChange = false;
    bool openWeaponAttachmentsMenuEnabled = true;
    bool openWeaponAttachmentsMenuPaused = false;
    bool setFirstPersonForAttachmentEditor = false;
    bool useUniversalAttachments = false;
    bool ignoreCheckUsingDevicesOnWeaponAttachmentsActive = false;
    bool useForwardDirectionOnLaserAttachments = false;
    /// Newtons, for one step, that throw a dropped weapon ahead in third person.
    float dropWeaponForceThirdPerson = 0;
    // The force acts for one physics step, so the resulting speed is force × step ÷ mass. With a
    // step of 0.02 seconds, 500 N gives a 2 kg weapon 500 × 0.02 ÷ 2 = 5 m/s. Changing the step
    // length or the weapon's mass changes the throw.
    float dropWeaponForceFirstPerson = 0;  ///< The same along the view in first person.
    // The growth depends on time, not on frames: at 200 a second, holding the button for half a
    // second adds 100. Scale it by the time elapsed, or the throw would vary with the frame rate.
    float dropIncreaseForceSpeed = 0;  ///< Force a second while the drop button is held.
    float maxDropForce = 0;
    float currentDropForce = 0;
    float lastTimeHoldDropButton = 0;
    float lastTimeDropWeapon = 0;
    Ref<Transform> rightHandTransform;
    Ref<Transform> leftHandTransform;
    Ref<Transform> rightHandMountPoint;
    Ref<Transform> leftHandMountPoint;
    Ref<IKWeaponSystem> IKWeaponToDrop;
    Ref<IKWeaponSystem> currentIKWeaponBeforeCheckPockets;
    Ref<SceneObject> lastWeaponDroppedObject;
    Ref<weaponAttachmentSystem> currentWeaponAttachmentSystem;
    Ref<weaponAttachmentSystem> currentRightWeaponAttachmentSystem;
    Ref<weaponAttachmentSystem> currentLeftWeaponAttachmentSystem;
    // Serves as the hidden argument of the attachment setters. Call
    // `setCurrentWeaponSystemWithAttachment` before using them; otherwise a magazine or fire rate
    // change lands on the weapon chosen earlier. With a pair, it has to be set again between the
    // two hands.
    Ref<playerWeaponSystem> currentWeaponSystemWithAttachment;  ///< The weapon the attachment setters act on.
    Event<> eventOnDurabilityEmptyOnMeleeWeapon;
    Event<> eventOnWeaponStolen;
    Event<> evenOnStateEnabled;
    Event<> eventOnStateDisabled;

    // ==== Start-up and the frame (start.cpp) ====
    void initializePlayerWeaponsValues();
    void getComponents();
    // Don't confuse this with `checkIfFirstPersonActiveExternally`, whose body simply returns the
    // stored `firstPersonActive`. This one is defined in a source file and isn't const, so it
    // can't be called from a const method here.
    bool isFirstPersonActive();
    void instantiateWeaponInRunTime(std::string weaponName);
    bool checkIfWeaponsAvailable();
    void setFirstWeaponWithLowerKeyNumber();
    bool checkAndSetWeaponsAvailable();
    void getCurrentWeapon();
    void getCurrentWeaponRotation(Ref<IKWeaponSystem> newWeapon);
    void checkInitialWeapon();
    // Call this after changing `weaponsList` and before reading `weaponListCount`. The call copies
    // the size once and has no link to later changes: a list of 3 that grows to 4 still counts as
    // 3 until this runs again.
    void updateWeaponListCount() { weaponListCount = weaponsList.size(); }
    bool playerIsBusy();
    void checkTypeView();
    void setWeaponSway();
    void stopAllRoutinesOnDeath();
    bool checkIfUsableWeaponsTemplateListActive();

    // ==== Fire input and shooting (firing.cpp) ====
    void inputHoldOrReleaseShootWeapon(bool holdingButton);
    // Used together with the hold-or-release input, which takes the button's state. A release has
    // to arrive as well as the press, because the hold flags stay set until something clears them.
    void inputHoldShootWeapon();
    void setHoldShootWeaponState(bool state);
    void inputHoldOrReleaseShootRightWeapon(bool holdingButton);
    void inputHoldOrReleaseShootLeftWeapon(bool holdingButton);
    void inputHoldShootRightWeapon();
    void inputHoldShootLeftWeapon();
    // Gathers the work of the right and left inputs, with `isRightWeapon` choosing the hand. A
    // rule that concerns both hands belongs here rather than in the two input methods, where the
    // copies could drift apart.
    void holdOrReleaseShootRightOrLeftDualWeapon(bool holdingButton, bool isRightWeapon);
    void holdShootRightOrLeftDualWeapon(bool isRightWeapon);
    void setHoldRightShootWeaponState(bool state);
    void setHoldLeftShootWeaponState(bool state);
    void stopUpdateHoldRightShootWeaponRoutine();
    void stopUpdateHoldLeftShootWeaponRoutine();
    void shootWeapon(bool state);
    void shootDualWeapon(bool state, bool rightWeapon, bool shootBothWeapons);
    void checkAutoShootOnTag();
    void checkAvoidShootOnTag();
    void checkIfCanMarkTargets();
    void resetAutoShootValues();
    // This setter and the next two describe the weapon in use but store the answer on the
    // character. They have to be written again when the weapon changes, or the new weapon inherits
    // the former one's abilities.
    void setCurrentWeaponCanMarkTargetsState(bool state) { currentWeaponCanMarkTargets = state; }
    void setCurrentWeaponCanAutoShootOnTagState(bool state) { currentWeaponCanAutoShootOnTag = state; }
    void setCurrentWeaponCanWeaponAvoidShootAtTagState(bool state) { currentWeaponCanWeaponAvoidShootAtTag = state; }
    void checkForDisableFreeFireModeAfterStopFiring();
    void disableFreeFireModeAfterStopFiring();
    void enableFreeFireModeState();
    void disableFreeFireModeState();
    void resetWeaponFiringAndAimingIfPlayerDisabled();
    void setLastTimeFired();
    float getLastTimeFired() const { return lastTimeFired; }
    // Restarts the idle clock by stamping the current time. It writes `lastTimeWeaponUsed` alone
    // and leaves `lastTimeFired` untouched, so using a weapon this way doesn't count as a shot.
    void setLastTimeUsed() { lastTimeWeaponUsed = Time::now(); }
    void setGamePausedState(bool state);
    void setUsingDeviceState(bool state);
    void setShootingState(bool state);
    bool isCharacterShooting() const;
    // Both settings parameters are nested types, which is why the screen objectives header is
    // included at the top instead of a forward declaration. They arrive by const reference, so a
    // call that needs them after it returns must keep copies.
    void addElementToPlayerList(Ref<SceneObject> obj, const screenObjectivesSystem::markerSettings& settings,
                                const playerScreenObjectivesSystem::sharingSettings& sharing);
    void removeLocatedEnemiesIcons(Ref<SceneObject> obj);
    void inputReloadWeapon();
    void inputWeaponMeleeAttack();
    void useMeleeAttack();
    void checkMeleeAttackExternally();
    void setReloadingWithAnimationActiveState(bool state);
    // Stamps the time of the reload but doesn't touch `reloadingWithAnimationActive`. The time and
    // the animation state are separate facts and need separate calls.
    void setLastTimeReload() { lastTimeReload = Time::now(); }
    float getLastTimeReload() const { return lastTimeReload; }
    // Reports the animated reload alone. A false answer therefore isn't a statement about reloads
    // that run without that flag; `reloadingActionNotActive` is the separate query for the action.
    bool isReloadingWithAnimationActive() const { return reloadingWithAnimationActive; }
    bool reloadingActionNotActive();
    void checkWeaponCameraShake(bool usingRightHandDualWeapon);
    void setHeadBobShotShakeState(const IKWeaponSystem::weaponShotShakeInfo& shot);

    // ==== Selection and change (selection.cpp) ====
    void chooseNextWeapon(bool isDroppingWeapon, bool checkIfMoreThanOneWeaponAvailable);
    void choosePreviousWeapon(bool isDroppingWeapon, bool checkIfMoreThanOneWeaponAvailable);
    void checkIfChangeWeapon(bool isDroppingWeapon);
    // Key number, slot index and weapon index are neighbouring integers with different meanings,
    // and the compiler accepts them in the wrong order. Check the order at the call: key first,
    // then slot, then position in the weapon list.
    bool checkWeaponToChangeByIndex(Ref<IKWeaponSystem> weaponToCheck, int keyNumberToCheck, int weaponSlotIndex,
                                    int weaponIndex);
    bool checkWeaponToSelectOnQuickAccessSlots(std::string weaponName, bool changeToWeaponWithoutDoubleSelection);
    void inputNextOrPreviousWeaponByButton(bool setNextWeapon);
    void inputNextOrPreviousWeapnByMouse(bool setNextWeapon);
    void setNextOrPreviousWeapon(bool setNextWeapon);
    bool moreThanOneWeaponAvailable();
    void setWeaponByName(std::string weaponName);
    // The same operation as `setWeaponByName` under another name. The text is moved on instead of
    // copied, so nothing may read `weaponName` after the call.
    void setWeaponToStartGame(std::string weaponName) { setWeaponByName(std::move(weaponName)); }
    void setWeaponByElement(Ref<IKWeaponSystem> weaponToCheck);
    bool setNextWeaponAvailableToIndex(int currentIndex);
    void setFirstWeaponAvailable();
    void weaponChanged();
    void quicChangeWeaponThirdPersonAction();
    void checkShowWeaponSlotsParentWhenWeaponSelected(int weaponSlotIndex);
    void updateCurrentChoosedDualWeaponIndex();
    void updateWeaponSlotInfo();
    // Named like a question but returns nothing: it refreshes `currentIKWeaponLocated`. Run it
    // after assigning or clearing `currentIKWeapon`, then read the flag.
    void checkIfCurrentIkWeaponNotNull() { currentIKWeaponLocated = currentIKWeapon != nullptr; }
    bool checkPlayerIsNotCarringWeapons();
    // True during a change or while a weapon is being put away. With `changingWeapon` false and
    // `keepingWeapon` true the answer is still true, so waiting for the change flag alone would
    // let a caller in too early.
    bool weaponsAreMoving() const { return changingWeapon || keepingWeapon; }
    bool canUseInput();
    // The lookup borrows the text through a `string_view`, so callers can pass a literal or a
    // string without a copy. The view owns nothing: an implementation that stored it for later
    // would depend on text the caller may have destroyed.
    bool checkIfWeaponEnabledByName(std::string_view weaponName);
    bool checkIfWeaponExists(std::string_view weaponName);
    bool checkIfWeaponIsAvailable(std::string_view weaponName);
    bool checkIfWeaponCanBePicked(std::string weaponName);
    // Despite the ending of its name this is a query: it returns the setting and changes nothing.
    bool canStoreAnyNumberSameWeaponState() const { return canStoreAnyNumberSameWeapon; }
    std::string getWeaponNameByAmmoName(std::string_view ammoName);
    std::string getCurrentWeaponName() const { return currentWeaponName; }
    void enableWeaponByName(std::string weaponName);
    void setChangeWeaponsWithNumberKeysActiveState(bool state) { changeWeaponsWithNumberKeysActive = state; }
    // Separate from the number-key gate set just above. Turning off one leaves the other as it
    // was, so blocking weapon changes from the keyboard takes both calls, and the mouse wheel has
    // a flag of its own.
    void setChangeWeaponsWithKeysActive(bool state) { changeWeaponsWithKeysActive = state; }

    // ==== Drawing and keeping (drawing.cpp) ====
    void drawOrKeepWeaponInput();
    void inputDrawWeapon();
    void drawOrKeepWeapon(bool state);
    void drawOrKeepWeaponThirdPerson(bool state);
    void drawOrKeepWeaponFirstPerson(bool state);
    void quickDrawWeaponThirdPersonAction();
    void quickKeepWeaponThirdPersonAction();
    void setCarryingWeaponInThirdPersonState(bool state);
    void setCarryingWeaponInFirstPersonState(bool state);
    void weaponReadyToMove();
    void weaponReadyToMoveDirectlyOnDrawHand();
    void grabWeaponWithNoDrawHand();
    void enableOrDisableIKOnHands(bool state);
    void checkIfWeaponUseAmmoFromInventory();
    void drawWeaponAIInput();
    void keepWeaponAIInput();
    void drawCurrentWeaponWhenItIsReady(bool state);
    void keepCurrentWeaponWhenItIsReady(bool state);
    void lockCursorAgain();

    // ==== Aiming and the field of view (aiming.cpp) ====
    void inputAimWeapon();
    void inputStartOrStopAimWeapon(bool aimingWeapon);
    void setAimWeaponState(bool aimingWeapon);
    void aimCurrentWeaponInput();
    void aimCurrentWeapon(bool state);
    void aimOrDrawWeaponThirdPerson(bool state);
    void aimOrDrawWeaponFirstPerson(bool state);
    void activateOrDeactivateAimMode(bool state);
    // Covers both views but not free fire, which has its own query in `isUsingFreeFireMode`. A
    // caller that wants to know whether the weapon is raised for any reason needs to ask both.
    bool isAimingWeapons() const { return aimingInFirstPerson || aimingInThirdPerson; }
    void checkPlayerCanJumpWhenAimingState();
    void enableOrDisableGrabObjectsManager(bool state);
    void checkIfStopAimIfPlayerCantGetUpFromCrouch();
    void setAimAssistInThirdPersonState();
    void setAimAssistInFirstPersonState();
    void aimCurrentWeaponWhenItIsReady(bool state);
    void stopAimCurrentWeaponWhenItIsReady(bool state);
    void changeCameraFov(bool increaseFov);
    void changeWeaponsCameraFov(bool increaseFov, float targetFov, float speed);
    // The counterpart of the field-of-view change, which runs as a routine over time. A new change
    // has to end the one in progress first, or two routines would pull the same camera towards
    // different values.
    void stopChangeWeaponsCameraFovRoutine();
    void setPlayerRunningState(bool state, Ref<IKWeaponSystem> IKWeaponToUse);
    void disablePlayerRunningState();
    void resetPlayerRunningState();
    // Tells whether the running field of view is in effect, not whether the character runs.
    // `isPlayerRunning` reads the separate `running` flag, so the two answers can differ.
    bool isPlayerRunningWithNewFov() const { return playerRunningWithNewFov; }

    // ==== Dual weapons (dual.cpp) ====
    void changeDualWeapons(std::string rightWeaponName, std::string lefWeaponName);
    void drawDualWeapons();
    void keepDualWeapons();
    void drawRightWeapon();
    void drawLeftWeapon();
    void drawCurrentDualWeaponSelected(bool isRightWeapon);
    void keepDualWeaponAndDrawSingle(bool drawRightWeaponActive);
    void changeSingleWeapon(std::string singleWeaponName);
    void inputDrawRightWeapon();
    void inputDrawLeftWeapon();
    void inputKeepDualWeapons();
    void dualWeaponReadyToMove(bool isRightWeapon);
    void dualWeaponReadyToMoveDirectlyOnDrawHand(bool isRightWeapon);
    bool currentDualWeaponWithHandsInPosition(bool isRightWeapon);
    // Writes the flag and nothing else. Assign the right and left weapons as well, since code that
    // sees true will look at those fields and not at the single weapon.
    void setUsingDualWeaponsState(bool state) { usingDualWeapon = state; }
    // Writes `usingDualWeapon`, exactly as the setter above does, although its name speaks of
    // selecting. Passing false here takes the character out of dual mode for callers of
    // `isUsingDualWeapons`.
    void setSelectingWeaponState(bool state) { usingDualWeapon = state; }
    bool isUsingDualWeapons() const { return usingDualWeapon; }

    // ==== Weapons parent, views and full-body awareness (views.cpp) ====
    void setCurrentWeaponsParent(bool isFirstPerson);
    // Three booleans in a row can be swapped without a compile error. The first chooses the view;
    // the other two tell where the call comes from, the editor or a weapon added during play.
    void setWeaponsParent(bool isFirstPerson, bool settingInEditor, bool addingOnRunTime);
    void enableOrDisableWeaponsCamera(bool state);
    void setFullBodyAwarenessActiveState(bool state, bool settingInEditor, Ref<Transform> pivotCameraTransform);
    void setFullBodyAwarenessWeaponsParentState(bool state, Ref<Transform> pivotCameraTransform);
    bool isFullBodyAwarenessActive() const { return fullBodyAwarenessActive; }
    void checkExtraColliderOnFireWeaponOnFBA(bool state);
    void setOriginalCameraBodyWeightValue();
    void setLastTimeMoved();
    // Changes the stored view flag without moving the weapons to the other parent. A real change
    // of view also needs `setCurrentWeaponsParent`, or the flag and the weapons' place in the
    // scene would disagree.
    void setFirstPersonViewActiveState(bool state) { firstPersonActive = state; }
    bool checkIfFirstPersonActiveExternally() const { return firstPersonActive; }
    void enableOrDisableWeaponsMesh(bool state);
    void enableOrDisableCurrentWeaponsMesh(bool state);
    void enableOrDisableAllWeaponsMeshes(bool state);
    void enableOrDisableEnabledWeaponsMesh(bool state);
    void updateFBAValues();
    void updateComponent() {}  // Marks the scene as changed for the editor only.

    // ==== HUD, cursors and messages (hud.cpp) ====
    void enableOrDisableWeaponsHUD(bool state);
    void updateWeaponHUDInfo();
    void updateAmmo();
    void updateElementsEnabledOnHUD();
    void enableOrDisableHUD(bool state);
    bool isWeaponsHUDActive() const { return weaponsHUDActive; }
    void checkDisableWeaponsHUDAfterDelay(bool state);
    void stopDisableWeaponsHUDAfterDelay();
    void setAttachmentPanelState(bool state);
    void setRightWeaponAttachmentPanelState(bool state);
    void setLeftWeaponAttachmentPanelState(bool state);
    void enableOrDisableGeneralWeaponCursor(bool state);
    void enableOrDisableWeaponCursor(bool value);
    void checkToUpdateInventoryWeaponAmmoText();
    void checkToUpdateInventoryWeaponAmmoTextByWeaponNumberKey(int currentWeaponNumberKey);
    void inputLockOrUnLockCursor();

    // ==== Queries, setters, AI and other inputs, ammunition (queries.cpp) ====
    bool isPlayerCarringWeapon() const;
    // Built from the two carrying flags alone, so it ignores whether a change is under way.
    // Combine it with `weaponsAreMoving` when the weapon must be both out and settled.
    bool isUsingWeapons() const { return carryingWeaponInFirstPerson || carryingWeaponInThirdPerson; }
    bool currentWeaponIsMoving() const;
    // Empty hands count as busy: with nothing moving and nothing carried, the second half is true
    // and so is the result. Use it to ask "may the carried weapon act now?", not "is an animation
    // running?".
    bool checkIfWeaponStateIsBusy() const { return currentWeaponIsMoving() || !isPlayerCarringWeapon(); }
    bool currentWeaponWithHandsInPosition() const;
    // Returns the same flag as `isWeaponsModeActive`, so the answer concerns the mode alone and
    // says nothing about a weapon being available or in the hands.
    bool canUseWeapons() const { return weaponsModeActive; }
    bool isCameraTypeFree() const { return !lockedCameraActive; }
    bool isPlayerCrouching() const;
    bool isActionActiveInPlayer() const;
    bool isPlayerOnGround() const { return playerOnGround; }
    bool isPlayerOnGroundForWeapons() const;
    bool isPlayerMoving() const;
    bool isObstacleToAvoidMovementFound() const;
    bool isPlayerRunning() const { return running; }
    bool canWeaponsBeStolenFromCharacter() const { return weaponsCanBeStolenFromCharacter; }
    bool hasAmmoLimit(std::string_view weaponName);
    bool hasMaximumAmmoAmount(std::string_view weaponName);
    int getAmmoAmountToMaximumLimit(std::string_view weaponName);
    void setRunningState(bool state) { running = state; }
    void activateCrouch();
    void setTouchingMenuPanelState(bool state) { fingerPressingTouchPanel = state; }
    void setPauseCurrentWeaponSwayMovementInputActiveState(bool state)
    {
        // A gate, not a reset: the sway input already stored in the movement and camera fields
        // keeps its values when this is set.
        pauseCurrentWeaponSwayMovementInputActive = state;
    }
    void setIgnoreUpperBodyRotationSystem(bool state) { ignoreUpperBodyRotationSystem = state; }
    void setCanWeaponsBeStolenFromCharacter(bool state) { weaponsCanBeStolenFromCharacter = state; }
    void checkEventOnWeaponStolen();
    void setUsingNewWeaponID(bool state);
    void setCurrentWeaponID(int newValue);
    void setCurrentCrouchID(int newValue);
    void activateCustomAction(std::string actionName);
    void setWeaponsJumpStartPositionState(bool state);
    void setWeaponsJumpEndPositionState(bool state);
    void disableWeaponJumpState();
    void enableOrDisableIKOnWeaponsDuringAction(bool state);
    void setActionActiveState(bool state);
    void enableAllAttachmentsInCurrentWeapon();
    void setKillInOneShootToAllWeaponsState(bool state);
    void AddAmmo(int amount, std::string weaponName);
    // Takes a float and the weapon in use, whereas `AddAmmo` takes a whole number and a weapon's
    // name. Since the literal 5 fits either amount, it is the name argument that tells the two
    // apart at the call.
    void addAmmoToCurrentWeapon(float amount);
    void addAmmoForAllWeapons(float amount);
    void inputPressDownOrReleaseDropWeapon(bool holdingButton);
    void inputHoldDropWeapon();
    void inputActivateSecondaryAction();
    void inputActivateSecondaryActionOnPressDown();
    void inputActivateSecondaryActionOnPressUp();
    void inputActivateSecondaryActionOnPressHold();
    void inputEditWeaponAttachments();
    void inputSetCurrentWeaponAsOneOrTwoHandsWield();

    // ==== Picking up, equipping and pockets (pickingUp.cpp) ====
    bool pickWeapon(std::string weaponName);
    // Position carries the meaning of the three trailing booleans: debug output, adding during
    // play, and the weapon's enabled state. After the list has grown, `weaponListCount` has to be
    // refreshed too.
    void addWeaponToListInRunTime(Ref<SceneObject> newWeaponObject, bool showDebugInfo, bool addingOnRunTime,
                                  bool weaponEnabledState);
    void addWeaponToPocketByTemplate(std::string newWeaponName, Ref<SceneObject> newWeaponObject);
    void addWeaponToSamePocket(std::string newWeaponName, std::string weaponToShareName);
    bool checkIfWeaponIsOnSamePocket(std::string firstWeaponName, std::string secondWeaponName);
    Ref<IKWeaponSystem> equipWeapon(std::string weaponName, bool initializingInventory, bool equippingDualWeapon,
                                    std::string rightWeaponName, std::string leftWeaponName);
    void unequipWeapon(std::string weaponName, bool unequippingDualWeapon, bool equipSingleWeaponDirectlyIfUsed);
    void checkEquipSingleWeaponAfterRemovingDualWeapon();
    void setCurrentRightIkWeaponByName(std::string weaponName);
    void setCurrentLeftIKWeaponByName(std::string weaponName);
    void changeToNextWeaponWithAmmo();
    void showObjectMessage(std::string message, float messageDuration, Ref<SceneObject> messagePanel);
    void showCantPickAttacmentMessage(std::string attachmentName);
    void stopShowObjectMessageRoutine();
    Ref<playerWeaponSystem> getWeaponSystemByName(std::string_view weaponName);
    int getWeaponIndexByName(std::string_view weaponName);
    Ref<IKWeaponSystem> getIKWeaponSystem(std::string_view weaponName);
    void getAnimatorElements();
    void setWeaponPartLayerFromCameraView(Ref<SceneObject> objectToCheck, bool isFirstPerson);
    void setWeaponPartLayer(Ref<SceneObject> objectToCheck);
    Ref<SceneObject> getPlayerGameObject() const;
    // Marks that a picked-up weapon is being equipped. It starts no equipping itself, and it has
    // to be cleared when the equipping ends or later equips would be taken for pick-ups.
    void setEquippingPickedWeaponActiveState(bool state) { equippingPickedWeaponActive = state; }
    Ref<SceneObject> getLastWeaponDroppedObject() const { return lastWeaponDroppedObject; }
    bool isDrawWeaponWhenResurrectActive() const { return drawWeaponWhenResurrect; }

    // ==== The attachment editor (attachmentEditor.cpp) ====
    void editWeaponAttachmentsByCheckingBusyState();
    void editWeaponAttachments();
    void openOrCloseWeaponAttachmentEditor(bool state, bool disableHUDWhenEditingAttachments);
    void cancelWeaponAttachmentEditor(bool disableHUDWhenEditingAttachments);
    void checkPressedAttachmentButton(Ref<Button> pressedButton);
    void setChangeTypeOfViewState();
    bool isEditinWeaponAttachments() const { return editingWeaponAttachments; }
    void setOpenWeaponAttachmentsMenuPausedState(bool state) { openWeaponAttachmentsMenuPaused = state; }
    void setIgnoreCheckUsingDevicesOnWeaponAttachmentsActiveState(bool state)
    {
        ignoreCheckUsingDevicesOnWeaponAttachmentsActive = state;
    }

    // ==== Attachment setters, stats, ammunition and durability (hooks.cpp) ====
    void setCurrentWeaponSystemWithAttachment(Ref<playerWeaponSystem> weaponSystem)
    {
        // The first step of changing a weapon through its attachments. The reference stays after
        // the setters have run, so a later setter call acts on the same weapon until another is
        // chosen here.
        currentWeaponSystemWithAttachment = weaponSystem;
    }
    void setNumberKey(int newValue);
    void setMagazineSize(int newValue);
    // Many of the setters that follow have such a partner, which returns the weapon to its
    // original value when an attachment is taken off. The silencer and sight setters have no
    // partner and are undone by passing the opposite state, so an attachment's removal must use
    // the matching way.
    void setOriginalMagazineSize();
    void setSilencerState(bool state);
    void setAutomaticFireMode(bool state);
    void setOriginalAutomaticFireMode();
    void setFireRate(float newValue);
    void setOriginalFireRate();
    void setProjectileDamage(float newValue);
    void setOriginalProjectileDamage();
    void setProjectileDamageMultiplier(float multiplier);
    void setBurstModeState(bool state);
    void setOriginalBurstMode();
    void setUsingSightState(bool state);
    void setSpreadState(bool state);
    void setOriginalSpreadState();
    void setExplosiveAmmoState(bool state);
    void setOriginalExplosiveAmmoState();
    void setDamageOverTimeAmmoState(bool state);
    void setOriginalDamageOverTimeAmmoState();
    void setRemoveDamageOverTimeAmmoState(bool state);
    void setOriginalRemoveDamageOverTimeAmmoState();
    void setSedateAmmoState(bool state);
    void setOriginalSedateAmmoState();
    void setPushCharacterState(bool state);
    void setOriginalPushCharacterState();
    void setNewWeaponProjectile(Ref<SceneObject> projectile);
    void setOriginalWeaponProjectile();
    void setProjectileWithAbilityState(bool state);
    void setOriginalProjectileWithAbilityValue();
    bool pickupAttachment(std::string weaponName, std::string attachmentName);
    void setAttachmentIcon(Ref<Texture> attachmentIcon);
    void setAttachmentPanelAmmoText(std::string ammoText);
    void enableOrDisableInfiniteAmmoOnAllWeapons(bool state);
    void checkSniperSightUsedOnWeapon(bool state);
    bool isUseForwardDirectionOnLaserAttachmentsActive() const { return useForwardDirectionOnLaserAttachments; }
    void setWeaponRemainAmmoFromInventory(Ref<playerWeaponSystem> weaponToCheck);
    void useAmmoFromInventory(std::string weaponName, int amountToUse);
    bool isUseAmmoFromInventoryInAllWeaponsActive() const { return useAmmoFromInventoryInAllWeapons; }
    // The stat getters return the value at the moment of the call. A weapon that stores the result
    // won't notice a later increase, so read it again where the damage, spread or fire rate is
    // worked out.
    float getDamageMultiplierStat() const { return damageMultiplierStat; }
    float getExtraDamageStat() const { return extraDamageStat; }
    float getSpreadMultiplierStat() const { return spreadMultiplierStat; }
    float getFireRateMultiplierStat() const { return fireRateMultiplierStat; }
    float getExtraReloadSpeedStat() const { return extraReloadSpeedStat; }
    int getMagazineExtraSizeStat() const { return magazineExtraSizeStat; }
    // Bonuses are added to the multiplier, not multiplied with it. Two bonuses of 0.2 on the
    // starting 1 give 1.4, not 1.44, and passing 1.2 to mean "twenty percent more" would give 2.2.
    void weaponStatIncreaseDamageMultiplierStat(float amount) { damageMultiplierStat += amount; }
    void weaponStatIncreaseExtraDamageStat(float amount) { extraDamageStat += amount; }
    void weaponStatIncreaseFireRateMultiplierStat(float amount) { fireRateMultiplierStat += amount; }
    void weaponStatIncreaseExtraReloadSpeedStat(float amount) { extraReloadSpeedStat += amount; }
    // Takes a positive amount and subtracts it: 0.25 turns the starting 1 into 0.75. There is no
    // lower limit in this step, and a negative amount widens the spread.
    void weaponStatDecreaseSpreadMultiplierStat(float amount) { spreadMultiplierStat -= amount; }
    // The fraction is cut from each amount before adding, not from the total. Two calls with 1.5
    // add 1 each and give 2, where summing first would have given 3. An amount of 0.9 adds
    // nothing.
    void weaponStatIncreaseMagazineExtraSizeStat(float amount) { magazineExtraSizeStat += static_cast<int>(amount); }
    // The initialize methods replace the value, unlike the increase methods, which add to it. Run
    // them before bonuses are applied: 1 raised to 1.5 and then initialized with 1 is 1 again, and
    // the bonus is gone.
    void initializeDamageMultiplierStatAmount(float value) { damageMultiplierStat = value; }
    void initializeExtraDamageStatAmount(float value) { extraDamageStat = value; }
    void initializeSpreadMultiplierStatAmount(float value) { spreadMultiplierStat = value; }
    void initializeFireRateMultiplierStatAmount(float value) { fireRateMultiplierStat = value; }
    void initializeExtraReloadSpeedStatAmount(float value) { extraReloadSpeedStat = value; }
    // Cuts the fraction towards zero, so 2.9 is stored as 2 and -0.5 as 0. A value written out
    // from this stat and read back is whole already and survives unchanged.
    void initializeMagazineExtraSizeStatAmount(float value) { magazineExtraSizeStat = static_cast<int>(value); }
    bool isCheckDurabilityOnObjectEnabled() const { return checkDurabilityOnObjectEnabled; }
    void updateDurabilityAmountStateOnAllObjects();
    void updateDurabilityAmountStateOnObjectByName(std::string weaponName);
    float getDurabilityAmountStateOnObjectByName(std::string weaponName);
    void initializeDurabilityValue(float newAmount, std::string weaponName, int inventoryObjectIndex);
    void setInventoryObjectIndex(std::string weaponName, int inventoryObjectIndex);
    void repairObjectFully(std::string weaponName);
    void breakFullDurabilityOnCurrentWeapon();
    void checkEventOnEmptyDurability();

    // ==== Weapons mode, actions, upper body, cursor and queries (modes.cpp) ====
    void setWeaponsModeActive(bool state);
    void checkIfDrawSingleOrDualWeapon();
    void checkIfKeepSingleOrDualWeapon();
    void checkIfDisableCurrentWeapon();
    void checkEventsOnStateChange(bool state);
    void checkIfDrawWeaponWithAnimationAfterAction();
    void selectWeaponByName(std::string_view weaponName, bool drawSelectedWeapon);
    void changeCurrentWeaponByName(std::string weaponName);
    void changeCurrentWeaponByNameCheckingIfReady(std::string weaponName);
    void drawDualWeaponsIfNotCarryingWeapons();
    void removeWeaponConfiguredAsDualWeaponState(int keyNumberToCheck);
    void separateDualWeapons();
    void updateSingleWeaponSlotInfo();
    void activateSecondaryAction();
    void activateSecondaryActionOnDownPress();
    void activateSecondaryActionOnUpPress();
    void activateSecondaryActionOnUpHold();
    void activateForwardAcion();
    void activateBackwardAcion();
    void checkSetExtraRotationRoutine(bool state);
    void stopSetExtraRotationRoutine();
    void checkShakeUpperBodyRotationRoutine(float extraAngleValue, float speedValue);
    void checkDualWeaponShakeUpperBodyRotationRoutine(float extraAngleValue, float speedValue, bool isRightWeapon);
    void checkUpperBodyRotationSystemValues(bool state);
    void enableOrDisableIKUpperBodyExternally(bool state);
    void setHorizontalMaxAngleDifference(float value);
    void setVerticalMaxAngleDifference(float value);
    void setOriginalHorizontalMaxAngleDifference();
    void setOriginalVerticalMaxAngleDifference();
    void checkUseCustomCameraStateOnAim();
    void enableOrDisableRegularWeaponCursor(bool state);
    void checkRegularCustomWeaponReticle(Ref<SceneObject> cursor, bool state, bool weaponReticleActive);
    void checkIfAnyReticleActive();
    void checkUpdateReticleActiveState(bool state);
    void enableOrDisableWeaponCursorUnableToShoot(bool state);
    void lockOrUnlockCursor(bool state);
    bool canUseCarriedWeaponsInput();
    bool canUseWeaponsInput();
    bool playerCanAIm();
    // Free fire counts as active in two cases: during the mode itself, and while the weapon is
    // still waiting to be lowered after it. That second case matters after the last shot, when
    // `usingFreeFireMode` alone could already be false.
    bool isUsingFreeFireMode() const { return usingFreeFireMode || checkToKeepWeaponAfterAimingWeaponFromShooting; }
    void stopFreeFireOnDrawWeaponWithAnimation();
    void stopUpdateHoldShootWeaponRoutine();
    void setCurrentWeaponAsOneHandWield();
    void setCurrentWeaponAsTwoHandsWield();
    void setPlayerControllerMovementValues(bool useNewCarrySpeed, float newCarrySpeed);
    void setPlayerControllerCanRunValue(bool canRun);
    void setPlayerControllerMovementOriginalValues();
    void setPlayerControllerCurrentIdleIDValue(int idleID);
    // Starting an override means someone other than the AI takes control, so the flag goes to
    // false. `stopOverride` hands control back by setting it to true.
    void startOverride() { usedByAI = false; }
    void stopOverride() { usedByAI = true; }
    // Inverts its argument: true gives the same result as `startOverride`, false the same as
    // `stopOverride`. Don't swap it for `setUsedByAIState`, which stores the argument as it comes.
    void overrideTurretControlState(bool state) { usedByAI = !state; }
    void setUsedByAIState(bool state) { usedByAI = state; }

    // Closes or opens the gate for later fire input. The call itself releases no trigger, so a
    // shot already being held has to be ended separately.
    void setFireWeaponsInputActiveState(bool state) { fireWeaponsInputActive = state; }
    void setGeneralWeaponsInputActiveState(bool state) { generalWeaponsInputActive = state; }
    void setDrawWeaponsPausedState(bool state) { drawWeaponsPaused = state; }
    // Sets the flag without starting or cancelling a change of weapon. Since `weaponsAreMoving`
    // reads it, setting it also makes the character appear to be in the middle of a change.
    void setChangingWeaponState(bool state) { changingWeapon = state; }
    void setCarryingPhysicalObjectState(bool state) { carryingPhysicalObject = state; }
    void setLockedCameraActiveState(bool state) { lockedCameraActive = state; }
    void setIgnoreCrouchWhileWeaponActiveState(bool state) { ignoreCrouchWhileWeaponActive = state; }
    void setPivotPointRotationActiveOnCurrentWeaponState(bool state)
    {
        pivotPointRotationActiveOnCurrentWeapon = state;
    }
    void setPauseUpperBodyRotationSystemActiveState(bool state) { pauseUpperBodyRotationSystemActive = state; }
    void setPauseRecoilOnWeaponActiveState(bool state) { pauseRecoilOnWeaponActive = state; }
    void setPauseWeaponReloadActiveState(bool state) { pauseWeaponReloadActive = state; }
    void setPauseWeaponAimMovementActiveState(bool state) { pauseWeaponAimMovementActive = state; }
    void setCarryWeaponInLowerPositionActiveState(bool state) { carryWeaponInLowerPositionActive = state; }
    // Records the button state without raising or lowering the weapon.
    // `disableAimModeInputPressedState` is the same write with false, for callers that pass no
    // argument.
    void setAimModeInputPressedState(bool state) { aimModeInputPressed = state; }
    // A temporary setting as far as `originalUseQuickDrawWeapon` is concerned: that field isn't
    // updated here, so the original can still be restored afterwards.
    void setUseQuickDrawWeaponState(bool state) { useQuickDrawWeapon = state; }
    void setForceWeaponToUseQuickDrawKeepWeaponActiveState(bool state)
    {
        forceWeaponToUseQuickDrawKeepWeaponActive = state;
    }
    void setIgnoreUseDrawKeepWeaponAnimationState(bool state) { ignoreUseDrawKeepWeaponAnimation = state; }
    void setActivateWaitOnDrawWeaponWithAnimationOnThirdPersonState(bool state)
    {
        activateWaitOnDrawWeaponWithAnimationOnThirdPerson = state;
    }
    void disableAimModeInputPressedState() { aimModeInputPressed = false; }
    // Goes back to the recorded setting, not simply to false. If the original was true, quick
    // drawing is on again after this call.
    void setOriginalUseQuickDrawWeaponState() { useQuickDrawWeapon = originalUseQuickDrawWeapon; }
    bool isIgnoreCrouchWhileWeaponActive() const { return ignoreCrouchWhileWeaponActive; }
    bool isIgnoreNewAnimatorWeaponIDSettings() const { return ignoreNewAnimatorWeaponIDSettings; }
    bool isPauseRecoilOnWeaponActive() const { return pauseRecoilOnWeaponActive; }
    bool isPauseWeaponReloadActive() const { return pauseWeaponReloadActive; }
    bool isPauseWeaponAimMovementActive() const { return pauseWeaponAimMovementActive; }
    bool isCarryWeaponInLowerPositionActive() const { return carryWeaponInLowerPositionActive; }
    bool isAimModeInputPressed() const { return aimModeInputPressed; }
    bool isForceWeaponToUseQuickDrawKeepWeaponActive() const { return forceWeaponToUseQuickDrawKeepWeaponActive; }
    bool isCheckToKeepWeaponAfterAimingWeaponFromShooting() const
    {
        return checkToKeepWeaponAfterAimingWeaponFromShooting;
    }
    bool isWeaponsModeActive() const { return weaponsModeActive; }
    bool isActivateDualWeaponsEnabled() const { return activateDualWeaponsEnabled; }
    // Answers for third person alone, so it is false while a weapon is carried in first person.
    // Use `isUsingWeapons` when the view doesn't matter.
    bool isCarryingWeaponInThirdPerson() const { return carryingWeaponInThirdPerson; }
    bool isAimingInThirdPerson() const { return aimingInThirdPerson; }
    bool isCursorLocked() const { return cursorLocked; }
    // Returns the stored `canMove` and works nothing out. `updateCanMoveValue` is the method that
    // refreshes it, so an answer can be older than the character's present state.
    bool canPlayerMove() const { return canMove; }
    void updateCanMoveValue();
    void resetWeaponHandIKWeight();
    void setVisibleToAIState(bool state);
    void externalForce(Vec3 direction);
    void setShotCameraNoise(Vec2 noise);
    void setCameraPositionMouseWheelEnabledState(bool state);
    void changeCameraStateInPauseManager(bool state);
    Ref<Transform> getRightHandTransform() const { return rightHandTransform; }
    Ref<Transform> getLeftHandTransform() const { return leftHandTransform; }
    Ref<Transform> getRightHandMountPoint() const { return rightHandMountPoint; }
    Ref<Transform> getLeftHandMountPoint() const { return leftHandMountPoint; }
    Ref<Transform> getTemporalParentForWeapons() const { return temporalParentForWeapons; }
    Ref<Transform> getWeaponsParent() const { return weaponsParent; }
    Ref<IKSystem> getIKSystem() const { return IKManager; }
    Ref<playerScreenObjectivesSystem> getPlayerScreenObjectivesManager() const { return playerScreenObjectivesManager; }
    // Hands out the live list, not a copy. Weapons added or removed later show through the
    // reference, and changing the list while a caller loops over it can invalidate the loop; copy
    // it first if the loop may equip or remove weapons.
    const List<Ref<IKWeaponSystem>>& getPlayerWeaponList() const { return weaponsList; }
    // Gives the firing half of the single weapon. It is a separate field from `currentIKWeapon`,
    // so a change of weapon has to update both; for a pair, read the right and left fields
    // instead.
    Ref<playerWeaponSystem> getCurrentWeaponSystem() const { return currentWeaponSystem; }
    Ref<BoxCollider> getExtraColliderOnFireWeaponOnFBA() const { return extraColliderOnFireWeaponOnFBA; }
    Ref<objectTransformData> getMainObjectTransformData() const { return mainObjectTransformData; }
    Ref<Camera> getMainCamera();
    Ref<Transform> getMainCameraTransform();
    Ref<Transform> getPlayerManagersParentObject();
    bool isUsingScreenSpaceCamera();
    bool isCameraPlacedInFirstPerson();
    Vec2 getMainCanvasSizeDelta();
    Vec3 getCurrentNormal();
    bool isPlayerOnZeroGravityMode();
    Ref<SceneObject> getPlayerObject();
    Ref<Transform> getCurrentWeaponTransform();
    int getNumberOfWeaponsAvailable();
    bool isPlayerUsingWeapon(std::string_view weaponName) const;
    bool currentWeaponUsesHeadLookWhenAiming() const;
    float getCurrentWeaponHeadLookSpeed() const;
    Vec3 getCurrentHeadLookTargetPosition() const;
    void checkTypeViewBeforeStart() { checkTypeView(); }

    // ==== Putting away at once and dropping (dropping.cpp) ====
    void disableCurrentWeapon();
    void disableCurrentDualWeapon();
    void dropWeapon();
    bool dropWeaponCheckingMinDelay();
    // `DropWay` lists these four booleans in the same order, so the two forms must be kept in
    // step. Called directly, the booleans have no names at the call site and a swapped pair still
    // compiles.
    bool dropCurrentWeapon(Ref<IKWeaponSystem> weaponToDrop, bool ignoreRagdollCollision, bool checkChangeToNextWeapon,
                           bool dropOnlyWeaponMesh, bool justKeepWeaponWithoutChangeToNext);
    bool dropCurrentDualWeapon(Ref<IKWeaponSystem> weaponToDrop, bool ignoreRagdollCollision,
                               bool checkChangeToNextWeapon);
    void launchWeaponRigidbodyWhenDropWeapon(Ref<IKWeaponSystem> weaponToDrop, bool dropOnlyWeaponMesh,
                                             bool ignoreRagdollCollision);
    void setDeadState(bool state);
    void dropWeaponWhenPlayerDies();
    void dropAllWeaponsExternally();
    void dropCurrentWeaponExternally();
    void dropCurrentWeaponExternallyWithoutResultAndDestroyIt();
    // Goes through the version that checks the minimum delay and ignores its result, so a refused
    // drop isn't reported to the caller.
    void dropWeaponByBebugButton() { dropWeaponCheckingMinDelay(); }
    void disableDualWeaponStateOnWeapons();
    void resetCurrentWeaponRotation(Ref<IKWeaponSystem> weaponToReset);

    // ==== The weapon list and pockets, for setting a character up (listTools.cpp) ====
    void setWeaponList();
    void getAvailableWeaponListString();
    void getWeaponListString();
    void instantiateUsableWeaponTemplateInfoListFromEditor();
    // The number is a position in `weaponsList`. Removing an entry moves the later ones down, so
    // when removing several, go from the highest index to the lowest and refresh `weaponListCount`
    // afterwards.
    void removeWeaponFromList(int weaponIndex);
    void clearWeaponList();
    void enableOrDisableWeaponObjectList(bool state);
    void removeWeaponsFromPlayerBody();
    void enableOrDisableWeaponsList(bool state);
    void addPocket();
    void addSubPocket(int pocketIndex);
    void removePocket(int pocketIndex);
    void removeSubPocket(int pocketIndex, int subPocketIndex);
    // The indices go from the outside in: 1, 0, 2 means entry 2 of list 0 in pocket 1. The last
    // one counts within that short list and isn't the weapon's index in `weaponsList`.
    void removeWeaponFromSubPocket(int pocketIndex, int subPocketIndex, int weaponIndex);
    void removeAllWeaponsFromPocketList();
    void removeAllNullWeaponsFromPocketList();
    void setCheckDurabilityOnObjectEnabledValueFromEditor(bool state) { checkDurabilityOnObjectEnabled = state; }
    void setThirdPersonParent(Ref<Transform> parent) { thirdPersonParent = parent; }
    void setRightHandTransform(Ref<Transform> hand) { rightHandTransform = hand; }
    void setLeftHandTransform(Ref<Transform> hand) { leftHandTransform = hand; }
    void saveCurrentWeaponListToFile();
    void setCustomIgnoreTagsForCharacterFromEditor();
    void setCurrentOffsetParentOnThirdPersonOnAllWeapons();
    void getPlayerWeaponsManagerComponents(bool isFirstPerson);

protected:
    // These four hooks are reached through the `Component` base. `override` makes the compiler
    // reject a signature that no longer matches the base, which would otherwise become a new
    // method that the base doesn't call.
    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    // Kept apart from `onUpdate` because physics steps and drawn frames don't come one for one.
    // Work that depends on the step length belongs here, while input that lasts a single frame
    // could be missed here.
    void onPhysicsStep() override;

private:
    // The frame's steps
    bool checkNumberKeysToChangeWeapon();
    void checkTouchSwipe();
    void serveAIRequests();
    // The second half of `noteAimHeldBeforeTheGrip`: that step remembers a refused aim in
    // `aimHeldBeforeTheGrip`, and this one tries it again in a later frame. Letting go of the
    // button in between must clear the flag, or the weapon would rise with no button held.
    void takeUpAimHeldBeforeTheGrip();
    void updateWeaponChange();
    void updateExtraColliderOnFullBodyAwareness();
    void updatePivotPointRotation();
    bool weaponChangeIsPossible();

    // Shared steps
    void noteAimHeldBeforeTheGrip();
    bool fireButtonGatePasses();
    // `firstPersonView` is passed by reference, so the call may change the caller's variable. Use
    // its value after the call for the steps that follow, not a copy taken before.
    bool raiseWeaponForFreeFire(bool& firstPersonView, bool drawAtOnce);
    bool shotIsAllowed(bool firstPersonView, int side);
    // `shootingFlag` refers to the caller's own flag, so one step can serve the single, right and
    // left weapons. Pass the flag that belongs to the given weapon; with the wrong one, the other
    // hand would be marked as firing.
    void pullTrigger(Ref<IKWeaponSystem> weapon, Ref<playerWeaponSystem> weaponSystem, bool& shootingFlag,
                     bool refreshInventory);
    // Must be given the same flag as the matching `pullTrigger`. Otherwise the flag set by the
    // press stays set after the button is released.
    void releaseTrigger(Ref<playerWeaponSystem> weaponSystem, bool& shootingFlag);
    Ref<IKWeaponSystem> enabledWeaponByName(std::string_view weaponName);
    Ref<IKWeaponSystem> weaponByName(std::string_view weaponName);
    // The action receives a reference, not a `Ref`, so an unset weapon has to be skipped before
    // the action runs. The action shouldn't replace the current weapon fields, since they decide
    // what is being visited.
    void forDrawnWeapons(const std::function<void(IKWeaponSystem&)>& action);
    void forDrawnFiringComponents(const std::function<void(playerWeaponSystem&)>& action);
    bool dropFromWeaponInput();

    /// How `dropWeapon` lets a weapon go, in `dropCurrentWeapon`'s terms.
    struct DropWay {
        // With nothing filled in, the four choices are false. Naming them in a struct keeps calls
        // readable, but values given in plain braces still go by position, so keep this order when
        // adding a field.
        bool ignoreRagdollCollision = false;
        bool checkChangeToNextWeapon = false;
        bool dropOnlyWeaponMesh = false;
        bool justKeepWeaponWithoutChangeToNext = false;
    };
    // An overload of the public `dropWeapon()`, told apart by its arguments. `DropWay` has to be
    // declared above it, because a parameter type must be known where the method is declared.
    bool dropWeapon(Ref<IKWeaponSystem> weaponToDrop, DropWay way);
    /// Presses (or releases) the trigger of both weapons of the pair.
    void shootBothDualWeapons(bool state);

    // Equipping, a step each
    /// What equipping did to the weapon that shared the new one's pocket.
    struct PocketSwap {
        // Both flags start false, which stands for a pocket in which nothing had to give way. The
        // second adds to this one: a weapon can be unequipped without having been in the hands.
        bool weaponRemoved = false;  ///< It was unequipped.
        bool carriedDualWeaponRemoved = false;  ///< It was one of the pair in the hands.
    };
    // Reports its effect instead of leaving it to be worked out later, because the removed
    // weapon's state has changed by then. `leaveDualWeaponsFor` takes the
    // `carriedDualWeaponRemoved` half, so this step has to come first.
    PocketSwap unequipSamePocketWeapon(Ref<IKWeaponSystem> weaponToEquip, Ref<IKWeaponSystem> previousWeapon,
                                       const std::string& weaponName);
    // Takes a reference, so the caller must already know that the weapon exists; there is no null
    // to test for inside.
    void unpairUnequippedDualWeapon(IKWeaponSystem& weapon);
    void placeEquippedWeapon(Ref<IKWeaponSystem> weaponToEquip, bool initializingInventory, bool weaponCarried);
    void pairDualWeapons(const std::string& rightWeaponName, const std::string& leftWeaponName);
    void leaveDualWeaponsFor(const std::string& weaponName, bool carriedDualWeaponRemoved);
    void changeFromCarriedWeapon(Ref<IKWeaponSystem> weaponToEquip, Ref<IKWeaponSystem> previousWeapon);

    // Changing view with weapons drawn, a step each
    void keepThirdPersonWeaponsForFirstPerson();
    // Each direction has a step that puts weapons away in the old view and one that draws them in
    // the new. Going from first to third person pairs this with `redrawWeaponsInThirdPerson`. The
    // carrying flags are kept per view, so what was carried has to be known before the old view's
    // flag is cleared.
    void keepFirstPersonWeaponsForThirdPerson();
    void redrawWeaponsInThirdPerson();
    void redrawWeaponsInFirstPerson();
    void setWeaponsLayer(Ref<SceneObject> objectToCheck, const std::string& layerName);

    // The single, right and left triggers have a routine apiece, so the two hands of a pair can be
    // held and released at different times without one ending the other's fire.
    Routine updateHoldShootWeaponRoutine();
    Routine updateHoldShootRightWeaponRoutine();
    Routine updateHoldShootLeftWeaponRoutine();
    // The parameters are taken by value, so a routine that runs on after its starter returns keeps
    // its own target and speed.
    Routine changeWeaponsCameraFovRoutine(bool increaseFov, float targetFov, float speed);
    Routine setExtraRotation(bool state);
    Routine drawOrKeepWeaponThirdPersonRoutine();
    Routine disableWeaponsHUDAfterDelayRoutine();
    // The text is a copy for the same reason: the message stays up longer than the call that
    // started it, and a reference to the caller's string could outlive that string.
    Routine showObjectMessageRoutine(std::string info, float messageDuration, Ref<SceneObject> messagePanel);

    // A handle is what lets another method stop a running routine. It tracks one run: starting a
    // second and overwriting the handle without stopping the first leaves the first running with
    // no way to reach it.
    RoutineHandle holdShootWeaponRoutine;
    RoutineHandle holdShootRightWeaponRoutine;
    RoutineHandle holdShootLeftWeaponRoutine;
    RoutineHandle cameraFovRoutine;
    // Tracks the `setExtraRotation` routine, whose name it doesn't share. Turning the rotation on
    // and off uses this one handle, so a quick release can stop the turn still in progress before
    // the return begins.
    RoutineHandle changeExtraRotation;
    RoutineHandle drawWeaponRoutine;
    RoutineHandle disableWeaponHUDRoutine;
    // One handle serves the messages, so a new message has to end the earlier one first. Otherwise
    // the earlier routine's end could hide the new text before its time is up.
    RoutineHandle weaponMessageRoutine;
};

}
