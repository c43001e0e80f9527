/*
 * Prepares the weapon list and the first selection, then drives the weapons through the frame and
 * the physics step. onStart marks a weapon as current before getCurrentWeapon and
 * getCurrentWeaponRotation read it. onUpdate refreshes the movement, ground and view state, serves
 * touch, AI and number key requests, makes the one-time initial selection and then advances a
 * running weapon change. onPhysicsStep uses the state left by the last frame for sway, automatic
 * shooting and the pivot. The lookups and helpers at the end are shared by the other methods of
 * the class.
 */
#include "camera/rig/playerCamera.h"
#include "camera/shake/headBob.h"
#include "character/controller/playerController.h"
#include "character/ik/IKSystem.h"
#include "character/ragdoll/ragdollActivator.h"
#include "core/utilities/TVN_Utils.h"
#include "input/player/playerInputManager.h"
#include "input/touch/touchJoystick.h"
#include "inventory/items/inventoryListManager.h"
#include "inventory/manager/inventoryManager.h"
#include "ui/menus/menuPause.h"
#include "weapons/firearms/firing/firearm/playerWeaponSystem.h"
#include "weapons/firearms/manager/playerWeaponsManager.h"
#include "weapons/firearms/presentation/IKWeaponSystem.h"

namespace Torvane {

namespace {

// The collider that follows the weapon in full-body awareness is paused while looking this steeply down.
constexpr float steepPitchStanding = 40;
// Lower than the standing limit, so the pause sets in 5 degrees earlier.
constexpr float steepPitchCrouching = 35;
// Upper end of the steep range, so a large reading such as 340 does not count as looking down.
constexpr float steepPitchLimit = 100;

}

void playerWeaponsManager::onCreate()
{
    updateWeaponListCount();
}

void playerWeaponsManager::onStart()
{
    // Done before the list is searched, because this setup can remove, add, enable and disable
    // weapons.
    if (usedByAI) initializePlayerWeaponsValues();

    if (checkIfWeaponsAvailable()) {
        anyWeaponAvailable = true;
        setFirstWeaponWithLowerKeyNumber();
    } else {
        // Nothing is enabled at this point, so this succeeds only when loading from a save file is
        // on and a weapon carries the currentWeapon flag.
        anyWeaponAvailable = checkAndSetWeaponsAvailable();
    }

    if (anyWeaponAvailable) {
        // Reads the flag set above and fills currentIKWeapon, which the rotation call needs.
        getCurrentWeapon();
        getCurrentWeaponRotation(currentIKWeapon);
    }

    if (!mainCamera && playerCameraManager) {
        mainCamera = playerCameraManager->getMainCamera();
        if (mainCamera) mainCameraTransform = mainCamera->transform();
    }
    mainCameraAssigned = mainCamera != nullptr;
    originalUseQuickDrawWeapon = useQuickDrawWeapon;
    if (mainCamera) originalFov = mainCamera->fieldOfView;
    touchPlatform = touchJoystick::checkTouchPlatform();
    if (weaponsCamera) {
        weaponsCameraLocated = true;
        originalWeaponsCameraFov = weaponsCamera->fieldOfView;
    }

    // Number keys are read from 0 up to the slot count.
    if (weaponsSlotsAmount <= 9) weaponsSlotsAmount++;

    if (storePickedWeaponsOnInventory) {
        if (!mainInventoryListManager) mainInventoryListManager = findInScene<inventoryListManager>();
        // A missing list manager is created and then searched for again; the null test below
        // covers the case that there is still none.
        if (!mainInventoryListManager) {
            TVN_Utils::instantiateMainManagerOnSceneWithType(mainInventoryManagerName, classOf<inventoryListManager>());
            mainInventoryListManager = findInScene<inventoryListManager>();
        }
        // Weapons already enabled are offered to the inventory as one item each. A weapon whose
        // name has no inventory entry is passed over.
        if (!notActivateWeaponsAtStart && mainInventoryListManager && playerInventoryManager) {
            for (const Ref<IKWeaponSystem>& weapon : weaponsList) {
                if (!weapon->weaponEnabled) continue;
                const Shared<inventoryInfo> item =
                    mainInventoryListManager->getInventoryInfoFromName(weapon->getWeaponSystemName());
                if (!item) continue;
                item->amount = 1;
                playerInventoryManager->tryToPickUpObject(item);
            }
        }
    }

    if (!weaponCursorActive) enableOrDisableGeneralWeaponCursor(false);
}

void playerWeaponsManager::initializePlayerWeaponsValues()
{
    // Has to run first, since it reads the local poses applied to weaponsParent below.
    getComponents();
    if (weaponsParent) {
        // In both views the parent is set before the pose, because local position and rotation are
        // relative to the parent.
        if (isFirstPersonActive()) {
            weaponsParent->setParent(firstPersonParent);
            weaponsParent->setLocalRotation(originalWeaponsRotationFirstPerson);
            weaponsParent->setLocalPosition(originalWeaponsPositionFirstPerson);
        } else {
            weaponsParent->setParent(thirdPersonParent);
            weaponsParent->setLocalPosition(originalWeaponsPositionThirdPerson);
            weaponsParent->setLocalRotation(originalWeaponsRotationThirdPerson);
        }
    }

    // Goes backwards because a removal shifts later entries down. With empty entries at 2 and 3, a
    // forward loop would remove 2, move on to 3 and miss the one that slid into 2. The loops below
    // rely on no empty entry being left.
    for (int i = weaponsList.size() - 1; i >= 0; i--)
        if (!weaponsList[i]) weaponsList.removeAt(i);
    updateWeaponListCount();

    const bool firstPerson = isFirstPersonActive();
    for (const Ref<IKWeaponSystem>& weapon : weaponsList) {
        if (!weapon->weaponObject) continue;
        const Ref<Transform> weaponObjectTransform = weapon->weaponObject->transform();
        if (firstPerson) {
            // In first person the object hangs directly under the weapon and takes the local pose
            // of keepPosition, if there is one.
            const Ref<Transform> keepPosition = weapon->firstPersonWeaponInfo->keepPosition;
            weaponObjectTransform->setParent(weapon->transform());
            if (keepPosition) {
                weaponObjectTransform->setLocalPosition(keepPosition->localPosition());
                weaponObjectTransform->setLocalRotation(keepPosition->localRotation());
            }
        } else {
            // In third person the object becomes a sibling of keepPosition with the same local
            // pose, which puts it exactly there. Without a keepPosition it stays where it is.
            const Ref<Transform> keepPosition = weapon->thirdPersonWeaponInfo->keepPosition;
            if (keepPosition) {
                weaponObjectTransform->setParent(keepPosition->parent());
                weaponObjectTransform->setLocalPosition(keepPosition->localPosition());
                weaponObjectTransform->setLocalRotation(keepPosition->localRotation());
            }
        }
    }

    updateCanMoveValue();

    if (storePickedWeaponsOnInventory) {
        // The inventory enables those it holds.
        for (const Ref<IKWeaponSystem>& weapon : weaponsList) weapon->setWeaponEnabledState(false);
    } else if (useUsableWeaponTemplateInfoList) {
        // The templates are added first; then the whole list is enabled and numbered by position,
        // so index 0 gets key 1 and index 4 gets key 5. Earlier key numbers are replaced.
        for (const Shared<usableWeaponTemplateInfo>& info : usableWeaponTemplateInfoList)
            instantiateWeaponInRunTime(info->Name);
        for (int i = 0; i < weaponsList.size(); i++) {
            weaponsList[i]->setWeaponEnabledState(true);
            weaponsList[i]->getWeaponSystemManager()->setNumberKey(i + 1);
        }
    }
}

// A missing view transform leaves the stored pose for that view unchanged.
void playerWeaponsManager::getComponents()
{
    if (weaponsTransformInThirdPerson) {
        originalWeaponsPositionThirdPerson = weaponsTransformInThirdPerson->localPosition();
        originalWeaponsRotationThirdPerson = weaponsTransformInThirdPerson->localRotation();
    }
    if (weaponsTransformInFirstPerson) {
        originalWeaponsPositionFirstPerson = weaponsTransformInFirstPerson->localPosition();
        originalWeaponsRotationFirstPerson = weaponsTransformInFirstPerson->localRotation();
    }
}

// Without a camera manager the answer is false, so the user is treated as being in third person.
bool playerWeaponsManager::isFirstPersonActive()
{
    return playerCameraManager && playerCameraManager->isFirstPersonActive();
}

// Adds a weapon from its template unless the list already has one of that name, so repeated calls
// add nothing. An unknown name is ignored, and of two templates with the same name the first is
// used.
void playerWeaponsManager::instantiateWeaponInRunTime(std::string weaponName)
{
    if (!useUsableWeaponTemplateInfoList) return;

    Shared<usableWeaponTemplateInfo> info;
    for (const Shared<usableWeaponTemplateInfo>& candidate : usableWeaponTemplateInfoList) {
        if (candidate->Name == weaponName) {
            info = candidate;
            break;
        }
    }
    if (!info || weaponByName(weaponName)) return;

    const bool showDebugInfo = false;
    const bool addingOnRunTime = true;
    // checkIfWeaponCanBePicked depends on a new weapon starting disabled;
    // initializePlayerWeaponsValues enables its own afterwards.
    const bool weaponEnabledState = false;
    addWeaponToListInRunTime(info->usableWeaponTemplate, showDebugInfo, addingOnRunTime, weaponEnabledState);
}

bool playerWeaponsManager::checkIfWeaponsAvailable()
{
    for (const Ref<IKWeaponSystem>& weapon : weaponsList)
        if (weapon && weapon->weaponEnabled) return true;
    return false;
}

// Selects the enabled weapon with the lowest key in two passes. With keys 4, 2 and 7 and the
// weapon on 2 disabled, the first pass finds 4, and the second marks that weapon and clears the
// others.
void playerWeaponsManager::setFirstWeaponWithLowerKeyNumber()
{
    if (weaponsList.empty()) return;

    // Also serves as the sign that nothing was found, so real key numbers have to stay below it.
    int lowestKeyNumber = 10000;
    for (const Ref<IKWeaponSystem>& weapon : weaponsList)
        if (weapon->weaponEnabled) lowestKeyNumber = std::min(lowestKeyNumber, weapon->getWeaponSystemKeyNumber());
    if (lowestKeyNumber == 10000) return;

    for (int i = 0; i < weaponsList.size(); i++) {
        IKWeaponSystem& weapon = *weaponsList[i];
        if (weapon.weaponEnabled && weapon.getWeaponSystemKeyNumber() == lowestKeyNumber) {
            weapon.setCurrentWeaponState(true);
            choosedWeapon = i;
        } else {
            weapon.setCurrentWeaponState(false);
        }
    }
}

bool playerWeaponsManager::checkAndSetWeaponsAvailable()
{
    for (int i = 0; i < weaponsList.size(); i++) {
        IKWeaponSystem& weapon = *weaponsList[i];
        // When loading from a save file the currentWeapon flag decides, even for a weapon that is
        // not enabled. The first match in list order is taken.
        const bool eligible = loadCurrentPlayerWeaponsFromSaveFile ? weapon.currentWeapon : weapon.weaponEnabled;
        if (!eligible) continue;
        weapon.setCurrentWeaponState(true);
        choosedWeapon = i;
        return true;
    }
    return false;
}

// Turns the marks on the weapons into the references the other methods work with. For a pair, or
// during a change to one, it matches the two hand names; otherwise it follows the currentWeapon
// flag. If nothing matches, the old references stay.
void playerWeaponsManager::getCurrentWeapon()
{
    const bool dual = usingDualWeapon || changingDualWeapon;
    for (const Ref<IKWeaponSystem>& weapon : weaponsList) {
        if (dual) {
            const std::string name = weapon->getWeaponSystemName();
            if (name == currentRighWeaponName) {
                currentRightIKWeapon = weapon;
                currentRightWeaponSystem = weapon->getWeaponSystemManager();
                if (!weapon->checkAttachmentsHUD()) setRightWeaponAttachmentPanelState(false);
            }
            if (name == currentLeftWeaponName) {
                currentLeftIkWeapon = weapon;
                currentLeftWeaponSystem = weapon->getWeaponSystemManager();
                if (!weapon->checkAttachmentsHUD()) setLeftWeaponAttachmentPanelState(false);
            }
        } else if (weapon->currentWeapon) {
            currentIKWeapon = weapon;
            currentWeaponSystem = weapon->getWeaponSystemManager();
            checkIfCurrentIkWeaponNotNull();
            currentWeaponName = weapon->getWeaponSystemName();
            if (!weapon->checkAttachmentsHUD()) setAttachmentPanelState(false);
        }
    }
}

// Copies the weapon's rotation, bending and targeting settings into the manager, so it has to be
// called again after a change of weapon. A null weapon leaves the previous settings in place.
void playerWeaponsManager::getCurrentWeaponRotation(Ref<IKWeaponSystem> newWeapon)
{
    if (!newWeapon) return;

    IKWeaponSystem& weapon = *newWeapon;
    currentWeaponObject = weapon.object();
    const bool dual = usingDualWeapon || changingDualWeapon;
    // The || binds tighter than the ?:, so a pair or a one-hand grip gives 0, and only a single
    // weapon without that grip uses its extraRotation.
    targetRotation = dual || weapon.thirdPersonWeaponInfo->usingWeaponAsOneHandWield ? 0 : weapon.extraRotation;

    setUpperBodyBendingMultiplier = weapon.setUpperBodyBendingMultiplier;
    // Copied only when switched on. Otherwise older multipliers remain, so the flag has to be
    // tested before they are used.
    if (setUpperBodyBendingMultiplier) {
        horizontalBendingMultiplier = weapon.horizontalBendingMultiplier;
        verticalBendingMultiplier = weapon.verticalBendingMultiplier;
    }
    followFullRotationPointDirection = weapon.followFullRotationPointDirection;
    if (followFullRotationPointDirection) {
        followFullRotationClampX = weapon.followFullRotationClampX;
        followFullRotationClampY = weapon.followFullRotationClampY;
        followFullRotationClampZ = weapon.followFullRotationClampZ;
    }

    currentWeaponCanMarkTargets = weapon.canWeaponMarkTargets();
    currentWeaponCanAutoShootOnTag = weapon.canWeaponAutoShootOnTag();
    currentWeaponCanWeaponAvoidShootAtTag = weapon.canWeaponAvoidShootAtTag();
}

// Makes the starting selection along one of three routes: the weapon on key 1 when no starting
// weapon is configured, a named single weapon, or a named pair. For the last two,
// startWithFirstWeaponAvailable leaves the selection from onStart in place.
void playerWeaponsManager::checkInitialWeapon()
{
    updateWeaponListCount();

    if (!startGameWithCurrentWeapon) {
        if (initialWeaponChecked) return;
        for (const Ref<IKWeaponSystem>& weapon : weaponsList) {
            // Only key 1 counts here; without an enabled weapon on it, the selection made in
            // onStart stays.
            if (!weapon->weaponEnabled || weapon->getWeaponSystemKeyNumber() != 1) continue;
            setWeaponByName(weapon->getWeaponSystemName());
            getCurrentWeaponRotation(currentIKWeapon);
            updateCurrentChoosedDualWeaponIndex();
            if (playerInventoryManager)
                playerInventoryManager->updateWeaponCurrentlySelectedIcon(chooseDualWeaponIndex, true);
        }
        return;
    }

    if (!startGameWithDualWeapons) {
        if (startWithFirstWeaponAvailable || avaliableWeaponList.empty()) return;
        // With an inventory the named weapon may not be enabled, and setWeaponByName would select
        // it regardless.
        if (storePickedWeaponsOnInventory && !checkIfWeaponIsAvailable(weaponToStartName)) return;

        setWeaponByName(weaponToStartName);
        getCurrentWeaponRotation(currentIKWeapon);
        // Outside weapons mode, or without drawInitialWeaponSelected, the weapon is selected but
        // not drawn.
        if (drawInitialWeaponSelected && weaponsModeActive) {
            drawOrKeepWeapon(true);
            checkShowWeaponSlotsParentWhenWeaponSelected(currentIKWeapon->getWeaponSystemKeyNumber());
        } else {
            updateCurrentChoosedDualWeaponIndex();
            if (playerInventoryManager)
                playerInventoryManager->updateWeaponCurrentlySelectedIcon(chooseDualWeaponIndex, true);
        }
        return;
    }

    // A pair needs at least two available weapons, and this route has no variant that selects it
    // without drawing.
    if (startWithFirstWeaponAvailable || avaliableWeaponList.size() <= 1 || !drawInitialWeaponSelected ||
        !weaponsModeActive)
        return;
    // Comes first because the next two calls read currentRightIKWeapon and the two hand names.
    changeDualWeapons(rightWeaponToStartName, leftWeaponToStartName);
    getCurrentWeaponRotation(currentRightIKWeapon);
    updateWeaponSlotInfo();
}

// A carried object or the open attachment editor counts as busy too, even without a player
// controller.
bool playerWeaponsManager::playerIsBusy()
{
    return (playerManager && playerManager->playerIsBusy()) || carryingPhysicalObject || editingWeaponAttachments;
}

void playerWeaponsManager::checkTypeView()
{
    isThirdPersonView = !isFirstPersonActive();
}

// ---- The frame ----

void playerWeaponsManager::onUpdate()
{
    startInitialized = true;
    // Runs on the first frame only; the second flag goes up whether or not full body awareness was
    // wanted.
    if (!fullBodyAwarenessActiveOnStartInitialized) {
        if (fullBodyAwarenessActiveOnStart) setFullBodyAwarenessWeaponsParentState(true, currentPivotCameraTransform);
        fullBodyAwarenessActiveOnStartInitialized = true;
    }

    // Refreshed before the checks below. The physics step and isPlayerOnGroundForWeapons later
    // read the same stored values.
    updateCanMoveValue();
    if (playerManager) playerOnGround = playerManager->playerOnGround;

    if (weaponsModeActive && canMove) {
        playerCurrentlyBusy = playerIsBusy();
        if (!playerCurrentlyBusy) {
            checkTypeView();
            // For a pair the left weapon stands for both, with the right one as fallback.
            const Ref<IKWeaponSystem> weaponToCheck =
                usingDualWeapon ? (currentLeftIkWeapon ? currentLeftIkWeapon : currentRightIKWeapon) : currentIKWeapon;
            if (anyWeaponAvailable && weaponToCheck && weaponToCheck->currentWeapon) {
                if (isUsingWeapons()) {
                    const bool keepAfterDelay =
                        isThirdPersonView ? keepWeaponAfterDelayThirdPerson : keepWeaponAfterDelayFirstPerson;
                    // Puts the weapon away after a quiet time: last used at 20.0 with a delay of
                    // 5, it goes on the first frame past 25.0. Aiming or firing a single weapon
                    // holds this off.
                    if (keepAfterDelay && !isAimingWeapons() && !shootingSingleWeapon &&
                        Time::now() > lastTimeWeaponUsed + keepWeaponDelay)
                        drawOrKeepWeaponInput();

                    // An aim begun on the ground ends when the player leaves it, unless aiming in
                    // the air is allowed.
                    if (stopAimingOnAirThirdPerson && aimingInThirdPerson && !canAimOnAirThirdPerson && !playerOnGround)
                        aimCurrentWeaponInput();

                    if (isThirdPersonView) checkForDisableFreeFireModeAfterStopFiring();
                    takeUpAimHeldBeforeTheGrip();
                }

                if (!usedByAI && isUsingWeapons() && playerInput && playerInput->isUsingTouchControls())
                    checkTouchSwipe();

                // An AI is served through its request flags and does not reach the number keys.
                if (usedByAI) {
                    serveAIRequests();
                } else if (changeWeaponsWithNumberKeysActive && !reloadingWithAnimationActive &&
                           !(playerInput && playerInput->isUsingTouchControls())) {
                    // A change made with a number key advances from the next frame.
                    if (checkNumberKeysToChangeWeapon()) return;
                }

                if (!initialWeaponChecked) checkInitialWeapon();
            }
        }
        initialWeaponChecked = true;
    }
    // Outside weapons mode the starting weapon is still selected once, but checkInitialWeapon
    // draws nothing there.
    if (!weaponsModeActive && anyWeaponAvailable && !initialWeaponChecked) {
        checkInitialWeapon();
        initialWeaponChecked = true;
    }

    // Stands after the input handling, so a change requested by a swipe begins within the same
    // frame.
    if (changingWeapon) updateWeaponChange();

    updateExtraColliderOnFullBodyAwareness();
}

void playerWeaponsManager::checkTouchSwipe()
{
    const int realTouches = Input::touchCount();
    // Off a touch platform one extra pass lets the mouse act as a finger: with 0 touches the loop
    // still runs once.
    const int touchesToRead = touchPlatform ? realTouches : realTouches + 1;
    for (int i = 0; i < touchesToRead; i++) {
        currentTouch = touchPlatform ? Input::touch(i) : touchJoystick::convertMouseIntoFinger();

        // The starting point is taken once, on the first pass with the panel pressed, and kept
        // until the finger lifts.
        if (fingerPressingTouchPanel && !touching) {
            swipeStartPos = Vec3(currentTouch.position.x, currentTouch.position.y, 0);
            touching = true;
        }
        if (currentTouch.phase != TouchPhase::Ended) continue;

        if (touching) {
            const float difference = currentTouch.position.x - swipeStartPos.x;
            // Only sideways travel counts, and short moves are ignored. With a minimum of 50,
            // going from x 300 to 420 gives +120 and picks the previous weapon; 420 to 300 gives
            // -120 and picks the next.
            if (Math::abs(difference) > minSwipeDist) {
                if (difference >= 0) {
                    if (usingDualWeapon)
                        keepDualWeaponAndDrawSingle(true);
                    else
                        choosePreviousWeapon(false, true);
                } else {
                    if (usingDualWeapon)
                        keepDualWeaponAndDrawSingle(false);
                    else
                        chooseNextWeapon(false, true);
                }
            }
            touching = false;
        }
        fingerPressingTouchPanel = false;
    }
}

// Repeats the matching input on each call until the wanted state is reported and only then lowers
// the flag, so a refused request is tried again. Drawing is served before aiming, so both can be
// requested together.
void playerWeaponsManager::serveAIRequests()
{
    if (drawWhenItIsReady) {
        inputDrawWeapon();
        if (isUsingWeapons()) drawWhenItIsReady = false;
    }
    if (keepWhenItIsReady) {
        inputDrawWeapon();
        if (!isUsingWeapons()) keepWhenItIsReady = false;
    }
    if (aimWhenItIsReady) {
        inputAimWeapon();
        if (isAimingWeapons()) aimWhenItIsReady = false;
    }
    if (stopAimWhenItIsReady) {
        inputAimWeapon();
        if (!isAimingWeapons()) stopAimWhenItIsReady = false;
    }
}

bool playerWeaponsManager::checkNumberKeysToChangeWeapon()
{
    if (!currentIKWeapon || currentIKWeapon->moving || (pauseManager && pauseManager->isGamePaused()) ||
        currentIKWeapon->isReloadingWeapon() || weaponsAreMoving() || !playerInput)
        return false;

    const int key = playerInput->checkNumberInput(weaponsSlotsAmount);
    // A negative key means there is no number to handle. The 0.5 equals changeDelayAfterReload in
    // selection.cpp, so number keys and quick slots wait equally long; change both together.
    if (key < 0 || !canUseInput() || Time::now() <= lastTimeReload + 0.5f) return false;

    updateWeaponListCount();
    for (int i = 0; i < weaponsList.size(); i++) {
        const Ref<IKWeaponSystem>& weapon = weaponsList[i];
        // A repeated press that draws the chosen weapon returns false, so the loop and the rest of
        // the frame go on. True makes onUpdate return early.
        if (weapon->weaponEnabled && weapon->getWeaponSystemKeyNumber() == key &&
            checkWeaponToChangeByIndex(weapon, key, key, i))
            return true;
    }
    return false;
}

// One step of a change that can last several frames: put the old weapon away, wait until nothing
// moves, then switch and draw. keepingWeapon records that the first part has begun, so it is not
// started again while waiting.
void playerWeaponsManager::updateWeaponChange()
{
    // In third person the IK must also have finished with the old weapon before the next one is
    // drawn.
    const bool thirdPersonHandsBusy = isThirdPersonView && IKManager && IKManager->isUsingWeapons();
    const bool previousPairMoving =
        carryingDualWeaponsPreviously && ((previousRightIKWeapon && previousRightIKWeapon->moving) ||
                                          (previousLeftIKWeapon && previousLeftIKWeapon->moving));

    if (usingDualWeapon || changingDualWeapon) {
        if (!keepingWeapon) {
            keepDualWeapons();
            keepingWeapon = true;
        }
        const bool newPairMoving = (currentRightIKWeapon && currentRightIKWeapon->moving) ||
                                   (currentLeftIkWeapon && currentLeftIkWeapon->moving);
        const bool previousSingleMoving =
            carryingSingleWeaponPreviously && previousSingleIKWeapon && previousSingleIKWeapon->moving;
        // Motion in the old or the new weapons postpones the rest to a later frame; changingWeapon
        // stays up, so the test is repeated.
        if (newPairMoving || previousSingleMoving || thirdPersonHandsBusy || previousPairMoving) return;

        if (currentRightIKWeapon) currentRightIKWeapon->disablingDualWeapon = false;
        if (currentLeftIkWeapon) currentLeftIkWeapon->disablingDualWeapon = false;
        if (currentIKWeapon) currentIKWeapon->disablingDualWeapon = false;
        if (previousRightIKWeapon) previousRightIKWeapon->disablingDualWeapon = false;
        // Has to run while changingDualWeapon is still up, because that makes weaponChanged find
        // both hands by name. The flags are lowered only afterwards.
        weaponChanged();
        drawDualWeapons();
        changingWeapon = false;
        keepingWeapon = false;
        changingDualWeapon = false;
        carryingSingleWeaponPreviously = false;
        carryingDualWeaponsPreviously = false;
        return;
    }

    if (!keepingWeapon) {
        drawOrKeepWeapon(false);
        keepingWeapon = true;
    }
    if ((currentIKWeapon && currentIKWeapon->moving) || previousPairMoving || thirdPersonHandsBusy) return;

    if (currentRightIKWeapon) currentRightIKWeapon->disablingDualWeapon = false;
    if (currentLeftIkWeapon) currentLeftIkWeapon->disablingDualWeapon = false;
    if (currentIKWeapon) currentIKWeapon->disablingDualWeapon = false;
    weaponChanged();
    // If the player died during the change, the new weapon is selected but not drawn.
    if (!playerIsDead) drawOrKeepWeapon(true);
    changingWeapon = false;
    keepingWeapon = false;
    // When a pair gives way to a single weapon, its references are dropped. This waits until here
    // because disablingDualWeapon was cleared through them just above.
    if (changingSingleWeapon) {
        currentRightIKWeapon = nullptr;
        currentLeftIkWeapon = nullptr;
        currentRightWeaponSystem = nullptr;
        currentLeftWeaponSystem = nullptr;
        changingSingleWeapon = false;
        carryingDualWeaponsPreviously = false;
    }
}

// Moves the collider along with the weapon, and switches it on or off only when the need changes.
// The paused flag remembers which side it is on, so setActive is not called on every frame.
void playerWeaponsManager::updateExtraColliderOnFullBodyAwareness()
{
    if (!fullBodyAwarenessActive || !carryingWeaponInThirdPerson || !extraColliderOnFireWeaponOnFBAActive ||
        !extraColliderOnFireWeaponOnFBA || !currentIKWeapon || !currentPivotCameraTransform)
        return;

    const float crouchingLimit = isPlayerCrouching() ? steepPitchCrouching : steepPitchStanding;
    const float pitch = currentPivotCameraTransform->localEulerAngles().x;
    // A pitch of 38 is steep when crouching but not when standing; 50 is steep in both cases and
    // 340 in neither.
    const bool steep = pitch > crouchingLimit && pitch < steepPitchLimit;
    const bool mustPause = currentIKWeapon->moving || isActionActiveInPlayer() || reloadingWithAnimationActive ||
                           !canMove || (ragdollManager && ragdollManager->isRagdollActive()) || playerIsDead || steep;

    const Ref<SceneObject> colliderObject = extraColliderOnFireWeaponOnFBA->object();
    if (!extraColliderOnFireWeaponOnFBAActivePaused) {
        if (extraColliderOnFireWeaponOnFBATransform && currentIKWeapon->weaponTransform) {
            extraColliderOnFireWeaponOnFBATransform->setPosition(currentIKWeapon->weaponTransform->position());
            extraColliderOnFireWeaponOnFBATransform->setRotation(currentIKWeapon->weaponTransform->rotation());
        }
        if (mustPause) {
            colliderObject->setActive(false);
            extraColliderOnFireWeaponOnFBAActivePaused = true;
        }
    } else if (!mustPause) {
        colliderObject->setActive(true);
        extraColliderOnFireWeaponOnFBAActivePaused = false;
    }
}

// ---- The physics step ----

void playerWeaponsManager::onPhysicsStep()
{
    if (!weaponsModeActive || !anyWeaponAvailable) return;

    // Sway is left out for an AI, in the attachment editor, while the cursor is not locked, and
    // when aiming in third person.
    if (!usedByAI && ((currentIKWeapon && currentIKWeapon->currentWeapon) || usingDualWeapon) &&
        isPlayerCarringWeapon() && !editingWeaponAttachments && cursorLocked &&
        (!isThirdPersonView || !aimingInThirdPerson))
        setWeaponSway();

    // Starts the weapon's own update again if it is not active; with a pair, each hand is checked
    // separately.
    if (usingDualWeapon) {
        if (currentRightIKWeapon && !currentRightIKWeapon->weaponUpdateActive)
            currentRightIKWeapon->activateWeaponUpdate();
        if (currentLeftIkWeapon && !currentLeftIkWeapon->weaponUpdateActive)
            currentLeftIkWeapon->activateWeaponUpdate();
    } else if (currentIKWeapon && !currentIKWeapon->weaponUpdateActive) {
        currentIKWeapon->activateWeaponUpdate();
    }

    // playerCurrentlyBusy is the answer onUpdate last stored, not a fresh one.
    if (!canMove || playerCurrentlyBusy) return;

    if (aimingInThirdPerson || carryingWeaponInFirstPerson) {
        // These checks run before autoShootOnTagActive is read, so shooting goes by their latest
        // result.
        checkAutoShootOnTag();
        checkAvoidShootOnTag();
        checkIfCanMarkTargets();
        if (autoShootOnTagActive) {
            if (usingDualWeapon)
                shootBothDualWeapons(true);
            else
                shootWeapon(true);
        }
    } else if (autoShootOnTagActive) {
        // Runs once after aiming or first-person carrying ends, since lowering the flag closes
        // this branch.
        resetAutoShootValues();
        autoShootOnTagActive = false;
    }

    updatePivotPointRotation();
}

void playerWeaponsManager::updatePivotPointRotation()
{
    if (usingDualWeapon || !pivotPointRotationActive || !pivotPointRotationActiveOnCurrentWeapon ||
        lockedCameraActive || !carryingWeaponInThirdPerson || checkToKeepWeaponAfterAimingWeaponFromShooting ||
        !currentIKWeapon || !currentIKWeapon->currentWeapon)
        return;
    const Ref<Transform> pivot = currentIKWeapon->thirdPersonWeaponInfo->weaponPivotPoint;
    if (!pivot) return;

    // -180 is the rest yaw. While running in free fire, the angle from the pivot's back to the
    // player's forward direction is added to it: 30 degrees gives -150, and 0 gives the rest yaw
    // again.
    float targetYaw = -180;
    if (usingFreeFireMode && playerManager && running && playerManager->isPlayerMoving(0.1f)) {
        const Vec3 up = transform()->up();
        targetYaw = Vec3::signedAngle(-pivot->forward(), transform()->forward(), up) - 180;
    }
    // Closes part of the remaining angle on each step: with a speed of 10 and a step of 0.02 that
    // is a fifth, so the turn slows down as it nears the target.
    pivot->setLocalRotation(
        Quat::slerp(pivot->localRotation(), Quat::euler(0, targetYaw, 0), Time::delta() * pivotPointRotationSpeed));
}

void playerWeaponsManager::setWeaponSway()
{
    if (canMove && playerInput) {
        movementInput = playerInput->getPlayerMovementAxis();
        cameraInput = playerInput->getPlayerMouseAxis();
        movementHorizontalInput = movementInput.x;
        movementVerticalInput = movementInput.y;
        cameraHorizontalInput = cameraInput.x;
        cameraVerticalInput = cameraInput.y;
    } else {
        // With no usable input the weapon still gets its sway call below, with zeros in place of
        // the last values.
        movementHorizontalInput = 0;
        movementVerticalInput = 0;
        cameraHorizontalInput = 0;
        cameraVerticalInput = 0;
    }

    // The same rule as in isPlayerOnGroundForWeapons; keep the two in step.
    swayCanBeActive =
        playerOnGround || (playerManager && (playerManager->ladderFound || playerManager->wallRunningActive));
    // Silences only the movement part; camera input still sways the weapon.
    if (pauseCurrentWeaponSwayMovementInputActive || isObstacleToAvoidMovementFound()) {
        movementHorizontalInput = 0;
        movementVerticalInput = 0;
    }

    const bool externalShaking = headBobManager && headBobManager->externalShakingActive;
    const bool usingDevice = playerManager && playerManager->usingDevice;
    auto sway = [&](IKWeaponSystem& weapon, bool shooting) {
        // Mind the argument order: camera input goes horizontal then vertical, movement input
        // vertical then horizontal.
        weapon.setWeaponSway(cameraHorizontalInput, cameraVerticalInput, movementVerticalInput, movementHorizontalInput,
                             running, shooting, swayCanBeActive, externalShaking, usingDevice, isThirdPersonView,
                             canMove, fullBodyAwarenessActive);
    };
    if (usingDualWeapon) {
        if (currentRightIKWeapon) sway(*currentRightIKWeapon, shootingRightWeapon);
        if (currentLeftIkWeapon) sway(*currentLeftIkWeapon, shootingLeftWeapon);
    } else if (currentIKWeapon) {
        sway(*currentIKWeapon, shootingSingleWeapon);
    }
}

void playerWeaponsManager::stopAllRoutinesOnDeath()
{
    stopRoutine(weaponMessageRoutine);
    stopRoutine(cameraFovRoutine);
    stopRoutine(disableWeaponHUDRoutine);
    stopRoutine(changeExtraRotation);
    stopRoutine(holdShootWeaponRoutine);
    stopRoutine(holdShootRightWeaponRoutine);
    stopRoutine(holdShootLeftWeaponRoutine);
    // A stopped routine can no longer lower its own flag, so the hold flags are cleared here.
    holdShootActive = false;
    holdRightShootActive = false;
    holdLeftShootActive = false;
}

bool playerWeaponsManager::checkIfUsableWeaponsTemplateListActive()
{
    return useUsableWeaponTemplateInfoList && !usableWeaponTemplateInfoList.empty();
}

// ---- Looking weapons up ----

Ref<IKWeaponSystem> playerWeaponsManager::weaponByName(std::string_view weaponName)
{
    // Finds disabled weapons as well. The first match in list order is returned, or null if there
    // is none.
    for (const Ref<IKWeaponSystem>& weapon : weaponsList)
        if (weapon && weapon->getWeaponSystemName() == weaponName) return weapon;
    return nullptr;
}

Ref<IKWeaponSystem> playerWeaponsManager::enabledWeaponByName(std::string_view weaponName)
{
    // Passes over disabled weapons, so an enabled one with the same name further on is still
    // found.
    for (const Ref<IKWeaponSystem>& weapon : weaponsList)
        if (weapon && weapon->weaponEnabled && weapon->getWeaponSystemName() == weaponName) return weapon;
    return nullptr;
}

// Acts on the selected weapon or pair without asking whether it is actually carried. A missing
// hand is skipped, and with nothing selected the action does not run.
void playerWeaponsManager::forDrawnWeapons(const std::function<void(IKWeaponSystem&)>& action)
{
    if (usingDualWeapon) {
        if (currentRightIKWeapon) action(*currentRightIKWeapon);
        if (currentLeftIkWeapon) action(*currentLeftIkWeapon);
    } else if (currentIKWeapon) {
        action(*currentIKWeapon);
    }
}

void playerWeaponsManager::forDrawnFiringComponents(const std::function<void(playerWeaponSystem&)>& action)
{
    // getCurrentWeapon fills these references together with the weapon ones, so both helpers
    // address the same weapons.
    if (usingDualWeapon) {
        if (currentRightWeaponSystem) action(*currentRightWeaponSystem);
        if (currentLeftWeaponSystem) action(*currentLeftWeaponSystem);
    } else if (currentWeaponSystem) {
        action(*currentWeaponSystem);
    }
}

}
