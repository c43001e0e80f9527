/*
 * Keeps track of which weapons the character owns, selects and holds: picking up, equipping,
 * unequipping, pairing, and moving on when ammunition runs out. Ownership is the weaponEnabled
 * flag on the entries of weaponsList, while sub-pockets group weapons that compete for one place,
 * so taking one can push out another. Most paths run in the same order: note what is carried,
 * clear the sub-pocket, enable the weapon, then select it and start a draw or change. The
 * selection lives in shared members such as currentIKWeapon, choosedWeapon and changingWeapon,
 * which the steps overwrite, so their order matters.
 */
#include "camera/rig/playerCamera.h"
#include "character/controller/playerController.h"
#include "inventory/manager/inventoryManager.h"
#include "weapons/firearms/attachments/weaponAttachmentSystem.h"
#include "weapons/firearms/attachments/weaponSystem.h"
#include "weapons/firearms/firing/firearm/playerWeaponSystem.h"
#include "weapons/firearms/firing/launchTrayectory.h"
#include "weapons/firearms/manager/playerWeaponsManager.h"
#include "weapons/firearms/presentation/IKWeaponSystem.h"

namespace Torvane {

namespace {

// Bounds the search in changeToNextWeaponWithAmmo. The key number there wraps round, so without a
// limit the search would never end when no owned weapon has ammunition.
constexpr int maxKeyNumbersToTry = 100;

// Indexes into weaponPocketList and its weaponOnPocketList. Both stay at -1 when nothing is found
// and are set together otherwise, so testing the pocket alone is enough.
struct pocketPlace {
    int pocket = -1;
    int subPocket = -1;
    explicit operator bool() const { return pocket >= 0; }
};

// The first pocket that holds the object, and the last of its sub-pockets that does.
pocketPlace findPocket(const List<Shared<playerWeaponsManager::weaponPocket>>& pockets, const Ref<SceneObject>& weapon)
{
    for (int p = 0; p < pockets.size(); p++) {
        pocketPlace place;
        const List<Shared<playerWeaponsManager::weaponListOnPocket>>& subPockets = pockets[p]->weaponOnPocketList;
        // The loop runs on after a match and overwrites the place. A weapon listed in sub-pockets
        // 0 and 2 of pocket 1 therefore gives {1, 2}.
        for (int s = 0; s < subPockets.size(); s++)
            if (subPockets[s]->weaponList.contains(weapon)) place = {p, s};
        if (place) return place;
    }
    return {};
}

// Zeroes the hand IK target values and weights of a weapon. It runs before a weapon is enabled and
// after one is unequipped, so values left from earlier use do not carry over into the next draw.
void forgetWeapon(IKWeaponSystem& weapon)
{
    weapon.setHandsIKTargetValue(0, 0);
    weapon.setIKWeight(0, 0);
}

}

// Returns false in two cases: no weapon has that name, or the owned weapon in the same sub-pocket
// could not be dropped. Case is ignored by lowering both names, unlike getWeaponIndexByName, which
// compares them exactly.
bool playerWeaponsManager::pickWeapon(std::string weaponName)
{
    const std::string wanted = Strings::lower(weaponName);
    Ref<IKWeaponSystem> picked;
    for (const Ref<IKWeaponSystem>& weapon : weaponsList) {
        if (Strings::lower(weapon->getWeaponSystemName()) == wanted) {
            picked = weapon;
            break;
        }
    }
    if (!picked) return false;
    // Picking up a weapon that is already owned counts as a success and changes neither the
    // selection nor the pockets.
    if (picked->weaponEnabled) return true;

    // Both values are read before the pocket is cleared, because dropping and reselecting below
    // can change what is carried and which weapon is current.
    const bool weaponCarried = isUsingWeapons();
    const Ref<IKWeaponSystem> previousWeapon = currentIKWeapon;

    bool pocketWeaponGivenUp = false;
    bool rememberedWeaponGivenUp = false;
    // A weapon that is in no pocket competes with nothing, so the whole swap is skipped for it.
    if (const pocketPlace place = findPocket(weaponPocketList, picked->object())) {
        const Shared<weaponListOnPocket> subPocket =
            weaponPocketList[place.pocket]->weaponOnPocketList[place.subPocket];
        for (const Ref<SceneObject>& pocketObject : subPocket->weaponList) {
            if (!pocketObject) continue;
            const Ref<IKWeaponSystem> other = pocketObject->getComponent<IKWeaponSystem>();
            if (!other || other == picked || !other->weaponEnabled) continue;

            IKWeaponToDrop = other;
            bool dropped = false;
            bool reselect = false;
            // The weapon to give up is dropped in one of three ways. A carried one goes through
            // dropCurrentWeapon, a selected one that is not carried through dropWeapon, and one
            // that is merely owned through dropCurrentWeapon again. The first and last remember
            // the selection beforehand so that it can be put back afterwards.
            if (other->carrying) {
                currentIKWeaponBeforeCheckPockets = currentIKWeapon;
                dropped = dropCurrentWeapon(other, false, setWeaponWhenPicked, false, false);
                reselect = true;
            } else if (other == currentIKWeapon) {
                dropped = dropWeapon(other, {});
                if (dropped) other->setCurrentWeaponState(false);
            } else {
                currentIKWeaponBeforeCheckPockets = currentIKWeapon;
                dropped = dropCurrentWeapon(other, false, !weaponCarried, false, false);
                reselect = true;
            }
            // A refused drop ends the pick-up before the new weapon has been enabled, so the
            // player keeps what was owned and sees a message naming the weapon in the way.
            if (!dropped) {
                showObjectMessage(other->getWeaponSystemName() + " " + cantPickWeaponMessage, weaponMessageDuration,
                                  weaponsMessageWindow);
                return false;
            }
            pocketWeaponGivenUp = true;
            // Records whether the remembered selection was itself the weapon given up. If it was,
            // the selection has to move to the picked weapon at the end, even when weapons are not
            // selected on pick-up.
            rememberedWeaponGivenUp = other == currentIKWeaponBeforeCheckPockets;
            if (reselect && currentIKWeaponBeforeCheckPockets) setWeaponByElement(currentIKWeaponBeforeCheckPockets);
            break;
        }
    }

    // Asked before the picked weapon is enabled, so that it cannot count itself. The same question
    // is asked again once it is enabled, to refresh anyWeaponAvailable.
    const bool anyOwned = checkIfWeaponsAvailable();
    forgetWeapon(*picked);
    picked->setWeaponEnabledState(true);
    if (isThirdPersonView) picked->enableOrDisableWeaponMesh(true);
    getCurrentWeaponRotation(picked);
    anyWeaponAvailable = checkIfWeaponsAvailable();

    const int pickedIndex = weaponsList.indexOf(picked);
    if (setWeaponWhenPicked) {
        setWeaponByElement(picked);
        // Outside weapons mode the picked weapon is selected but not drawn.
        if (!weaponsModeActive) return true;
        // With a weapon in the hands, the selection goes back to the previous weapon and
        // choosedWeapon names the target, so the change starts from what is really held. Leaving
        // the picked weapon selected would lose track of the one to put away.
        if (weaponCarried) {
            if (previousWeapon) {
                setWeaponByElement(previousWeapon);
                previousWeapon->setCurrentWeaponState(false);
            }
            choosedWeapon = pickedIndex;
            keepingWeapon = false;
            // The quick change is made directly and is limited to third person. Otherwise
            // changingWeapon is raised, and the change is carried out later by whatever reads that
            // flag.
            if (useQuickDrawWeapon && isThirdPersonView)
                quicChangeWeaponThirdPersonAction();
            else
                changingWeapon = true;
        } else {
            if (anyOwned) {
                picked->setCurrentWeaponState(true);
                if (!pocketWeaponGivenUp) setWeaponByElement(picked);
            }
            drawOrKeepWeapon(true);
        }
        return true;
    }

    // Without selection on pick-up, the picked weapon becomes the selected one if nothing was
    // carried or nothing else was owned. A player holding one weapon who picks up another from a
    // different sub-pocket keeps the first selected.
    if (!(weaponCarried && anyOwned)) {
        setWeaponByElement(picked);
    } else if (pocketWeaponGivenUp && rememberedWeaponGivenUp) {
        setWeaponByElement(picked);
        // The selection has just moved to a weapon that is not in the hands, so the carrying state
        // of both views is cleared to match it.
        setCarryingWeaponInFirstPersonState(false);
        setCarryingWeaponInThirdPersonState(false);
    }
    return true;
}

// Works in two modes. With addingOnRunTime the given object is a template that is instantiated
// under weaponsParent, placed and initialized here; otherwise the object itself is registered as
// it stands. In both modes the weapon is tied to this manager and its parts are wired before it
// joins weaponsList.
void playerWeaponsManager::addWeaponToListInRunTime(Ref<SceneObject> newWeaponObject, bool showDebugInfo,
                                                    bool addingOnRunTime, bool weaponEnabledState)
{
    if (!newWeaponObject) {
        Log::warning("WARNING: no weapon object to add to the weapon list of " + object()->name());
        return;
    }

    Ref<SceneObject> weaponObject = newWeaponObject;
    if (addingOnRunTime) {
        // Has to come before the wiring below, which hands temporalWeaponsParent and
        // mainCharacterAnimator to the weapon. Here an earlier result is reused, whereas the other
        // branch clears the flag first to force a fresh look-up.
        getAnimatorElements();
        weaponObject = instantiate(newWeaponObject, transform()->position(), transform()->rotation(), weaponsParent);
        weaponObject->transform()->setLocalPosition(Vec3::zero);
        weaponObject->transform()->setLocalRotation(Quat::identity);
    } else {
        animatorInfoAssigned = false;
        getAnimatorElements();
    }

    const Ref<IKWeaponSystem> weaponRef = weaponObject->getComponent<IKWeaponSystem>();
    if (!weaponRef) {
        Log::warning("WARNING: the object " + weaponObject->name() +
                     " has no weapon presentation component, so it can't be added to the weapon list");
        return;
    }
    IKWeaponSystem& weapon = *weaponRef;
    weapon.player = object();
    weapon.weaponsManager = this;
    weapon.weaponsManagerLocated = true;
    const Ref<playerWeaponSystem> firing = weapon.getWeaponSystemManager();
    const std::string weaponName = weapon.getWeaponSystemName();
    const bool diagnostics = showDebugInfo || showDebugLog;
    // A weapon may have no firing component. It is still added to the list, but the character,
    // hand and parent set-up is skipped.
    if (firing) {
        firing->setCharacter(object(), playerCameraManager ? playerCameraManager->object() : Ref<SceneObject>());
        weapon.setHandTransform(rightHandTransform, leftHandTransform, rightHandMountPoint, leftHandMountPoint);
        firing->setWeaponParent(temporalWeaponsParent, mainCharacterAnimator);

        if (diagnostics) {
            Log::info("Warning: Assign weapon parent into PlayerWeaponSystem inspector of the weapon: " + weaponName);
            if (firing->getWeaponsParent())
                Log::info(firing->getWeaponsParent()->name() +
                          " Assigned by default, change it in the player weapon system inspector");
            else
                Log::info("Parent not assigned or assigned by using Human Bones configuration. Check it in the player "
                          "weapon system inspector if there is any issue");
        }
    }
    weapon.setWeaponSystemManager();
    weapon.checkWeaponBuilder();

    // Inactive children are included because parts of a weapon may be switched off while it is
    // being added, and they would otherwise miss their links to the character and camera.
    if (const Ref<launchTrayectory> trajectory =
            weaponObject->getComponentInChildren<launchTrayectory>(Inactive::include)) {
        trajectory->character = object();
        trajectory->setMainCameraTransform(getMainCameraTransform());
    }

    if (firing) firing->getWeaponComponents();
    for (const Ref<weaponSystem>& attachmentWeapon :
         weaponObject->getComponentsInChildren<weaponSystem>(Inactive::include)) {
        attachmentWeapon->getWeaponComponents(this);
        if (diagnostics)
            Log::info("Weapon attachment " + attachmentWeapon->object()->name() + " found in weapon  " + weaponName +
                      " updated");
    }

    const Ref<weaponAttachmentSystem> attachments =
        weaponObject->getComponentInChildren<weaponAttachmentSystem>(Inactive::include);
    if (attachments)
        weapon.setWeaponAttachmentSystem(attachments);
    else
        weapon.removeAttachmentSystem();
    if (diagnostics) Log::info("\n\n");

    weaponsList.add(weaponRef);
    updateWeaponListCount();

    // Only an instantiated weapon is placed here. Its mesh object takes the keep position of the
    // active view.
    if (addingOnRunTime) {
        const bool firstPerson = isFirstPersonActive();
        const Ref<Transform> keepPosition =
            firstPerson ? weapon.firstPersonWeaponInfo->keepPosition : weapon.thirdPersonWeaponInfo->keepPosition;
        if (weapon.weaponObject && keepPosition) {
            const Ref<Transform> objectTransform = weapon.weaponObject->transform();
            // The parent is set before the local pose, because a local position and rotation have
            // meaning only against the parent they were measured from. In third person that is the
            // parent of the keep position, in first person the weapon itself.
            objectTransform->setParent(firstPerson ? weapon.transform() : keepPosition->parent());
            objectTransform->setLocalPosition(keepPosition->localPosition());
            objectTransform->setLocalRotation(keepPosition->localRotation());
        }
        weapon.setWeaponEnabledState(weaponEnabledState);
        // The pocket entry with this name is exchanged for the new instance. The pocket checks
        // compare objects and not names, so they would not recognise the instance while the entry
        // still held the template.
        addWeaponToPocketByTemplate(weaponObject->name(), weaponObject);
        setWeaponsParent(firstPerson, false, true);
        weapon.initializeComponents();
        if (const Ref<playerWeaponSystem> firing = weapon.getWeaponSystemManager()) firing->initializeComponents();
    } else if (usedByAI) {
        for (int i = 0; i < weaponsList.size(); i++)
            if (const Ref<playerWeaponSystem> listed = weaponsList[i]->getWeaponSystemManager())
                listed->setNumberKey(i + 1);
    }
}

// Overwrites the first pocket entry whose object has the given name and stops there. Empty entries
// are passed over, and the pockets stay as they are when no name matches.
void playerWeaponsManager::addWeaponToPocketByTemplate(std::string newWeaponName, Ref<SceneObject> newWeaponObject)
{
    for (const Shared<weaponPocket>& pocket : weaponPocketList) {
        for (const Shared<weaponListOnPocket>& subPocket : pocket->weaponOnPocketList) {
            for (int i = 0; i < subPocket->weaponList.size(); i++) {
                const Ref<SceneObject>& entry = subPocket->weaponList[i];
                if (entry && entry->name() == newWeaponName) {
                    subPocket->weaponList[i] = newWeaponObject;
                    return;
                }
            }
        }
    }
}

// Looks for the place of weaponToShareName by the names of the objects in the pockets, then adds
// the object of the new weapon beside it. Both look-ups must succeed before anything is changed.
void playerWeaponsManager::addWeaponToSamePocket(std::string newWeaponName, std::string weaponToShareName)
{
    Log::info("Adding weapon  " + newWeaponName + " to same pocket as " + weaponToShareName);

    Shared<weaponListOnPocket> sharedSubPocket;
    for (const Shared<weaponPocket>& pocket : weaponPocketList) {
        // The search ends at the first pocket with a match, but within that pocket a later
        // sub-pocket replaces an earlier one. This is the same choice findPocket makes.
        for (const Shared<weaponListOnPocket>& subPocket : pocket->weaponOnPocketList)
            for (const Ref<SceneObject>& entry : subPocket->weaponList)
                if (entry && entry->name() == weaponToShareName) sharedSubPocket = subPocket;
        if (sharedSubPocket) break;
    }
    if (!sharedSubPocket) {
        Log::info("WARNING: Pocket of weapon " + weaponToShareName + " hasn't been found");
        return;
    }
    const Ref<IKWeaponSystem> newWeapon = weaponByName(newWeaponName);
    if (!newWeapon) {
        Log::info("WARNING: Weapon " + newWeaponName + " not found on weapon list");
        return;
    }
    sharedSubPocket->weaponList.add(newWeapon->object());
    Log::info("Weapon " + newWeaponName + " added to pocket " + sharedSubPocket->Name);
}

// Both weapons must be in one sub-pocket; sharing the pocket is not enough. If pocket 0 holds one
// weapon in sub-pocket 0 and the other in sub-pocket 1, the result is false. An unknown name also
// gives false.
bool playerWeaponsManager::checkIfWeaponIsOnSamePocket(std::string firstWeaponName, std::string secondWeaponName)
{
    const Ref<IKWeaponSystem> first = weaponByName(firstWeaponName);
    const Ref<IKWeaponSystem> second = weaponByName(secondWeaponName);
    if (!first || !second) return false;
    for (const Shared<weaponPocket>& pocket : weaponPocketList)
        for (const Shared<weaponListOnPocket>& subPocket : pocket->weaponOnPocketList)
            if (subPocket->weaponList.contains(first->object()) && subPocket->weaponList.contains(second->object()))
                return true;
    return false;
}

// Returns null for an unknown weapon and the weapon itself otherwise, so the result does not tell
// whether it was selected or drawn. The options decide how far the call goes: own it, select it,
// or bring it to the hands.
Ref<IKWeaponSystem> playerWeaponsManager::equipWeapon(std::string weaponName, bool initializingInventory,
                                                      bool equippingDualWeapon, std::string rightWeaponName,
                                                      std::string leftWeaponName)
{
    checkTypeView();
    // Comes before the look-up by name, since a weapon built from a template cannot be found until
    // it is in weaponsList.
    if (useUsableWeaponTemplateInfoList) instantiateWeaponInRunTime(weaponName);

    const Ref<IKWeaponSystem> weaponToEquip = weaponByName(weaponName);
    if (!weaponToEquip) return nullptr;
    // An owned weapon needs nothing more, unless it is being equipped as half of a pair, in which
    // case the pairing below still has to be done.
    if (weaponToEquip->weaponEnabled && !equippingDualWeapon) return weaponToEquip;

    if (showDebugLog && !initializingInventory) {
        if (equippingDualWeapon)
            Log::info("equip dual weapons: " + rightWeaponName + " and " + leftWeaponName);
        else
            Log::info("equip single weapon: " + weaponName);
    }

    // Read before the pocket swap, which can disable the current weapon and point currentIKWeapon
    // elsewhere. The later branches depend on what the player held when the call began.
    const bool weaponCarried = isUsingWeapons();
    const Ref<IKWeaponSystem> previousWeapon = currentIKWeapon;
    // A pair skips the swap, so its two weapons can come from the same sub-pocket without one
    // pushing out the other.
    const PocketSwap swap =
        equippingDualWeapon ? PocketSwap{} : unequipSamePocketWeapon(weaponToEquip, previousWeapon, weaponName);

    // Taken after the swap and before the new weapon is enabled, so it tells whether the player
    // still owns some other weapon.
    const bool anyOwned = checkIfWeaponsAvailable();
    placeEquippedWeapon(weaponToEquip, initializingInventory, weaponCarried);

    // The quiet path: neither option asks for a change, or the inventory is still being set up. A
    // carried weapon stays selected as long as another is owned; if not, the new weapon or pair
    // takes the selection.
    if ((!changeToNextWeaponWhenEquipped && !drawWeaponWhenPicked) || initializingInventory) {
        if (weaponCarried && anyOwned) return weaponToEquip;
        if (!equippingDualWeapon) {
            setWeaponByElement(weaponToEquip);
            if (!weaponCarried && drawPickedWeaponOnlyItNotPreviousWeaponEquipped) drawOrKeepWeapon(true);
            return weaponToEquip;
        }
        pairDualWeapons(rightWeaponName, leftWeaponName);
        return weaponToEquip;
    }

    // With this option the new weapon is just stored while a different one is in the hands. It is
    // owned and placed by now, but neither the selection nor the hands change.
    if (drawPickedWeaponOnlyItNotPreviousWeaponEquipped && equippingPickedWeaponActive && weaponCarried &&
        previousWeapon != weaponToEquip)
        return weaponToEquip;
    if (!equippingDualWeapon && !swap.carriedDualWeaponRemoved) setWeaponByElement(weaponToEquip);

    if (!weaponsModeActive) {
        if (!equippingDualWeapon) setWeaponByElement(weaponToEquip);
        return weaponToEquip;
    }

    if (equippingDualWeapon) {
        equippingDualWeaponsFromInventoryMenu = true;
        // A previous weapon outside the pair must lose its current state here, while one that
        // already is the right or left weapon keeps it.
        if (previousWeapon && previousWeapon != currentRightIKWeapon && previousWeapon != currentLeftIkWeapon)
            previousWeapon->setCurrentWeaponState(false);
        changeDualWeapons(rightWeaponName, leftWeaponName);
    } else if (!weaponCarried) {
        weaponToEquip->setCurrentWeaponState(true);
        if (anyOwned && !swap.weaponRemoved) setWeaponByElement(weaponToEquip);
        drawOrKeepWeapon(true);
    } else if (usingDualWeapon) {
        leaveDualWeaponsFor(weaponName, swap.carriedDualWeaponRemoved);
    } else {
        changeFromCarriedWeapon(weaponToEquip, previousWeapon);
    }
    return weaponToEquip;
}

// Disables the first other owned weapon in the same sub-pocket and reports what that cost.
// weaponRemoved means one was given up; carriedDualWeaponRemoved means it was also half of the
// pair in use. Unlike pickWeapon, it switches the weapon off without dropping it into the world.
playerWeaponsManager::PocketSwap playerWeaponsManager::unequipSamePocketWeapon(Ref<IKWeaponSystem> weaponToEquip,
                                                                               Ref<IKWeaponSystem> previousWeapon,
                                                                               const std::string& weaponName)
{
    PocketSwap swap;
    const pocketPlace place = findPocket(weaponPocketList, weaponToEquip->object());
    if (!place) return swap;

    const Shared<weaponListOnPocket> subPocket = weaponPocketList[place.pocket]->weaponOnPocketList[place.subPocket];
    for (const Ref<SceneObject>& pocketObject : subPocket->weaponList) {
        if (!pocketObject) continue;
        const Ref<IKWeaponSystem> other = pocketObject->getComponent<IKWeaponSystem>();
        if (!other || other == weaponToEquip || !other->weaponEnabled) continue;

        IKWeaponToDrop = other;
        if (usingDualWeapon) {
            if (other == currentRightIKWeapon || other == currentLeftIkWeapon) {
                // disableCurrentWeapon takes no argument and works on the current weapon, so the
                // half to be removed is made current before the call.
                currentIKWeapon = other;
                currentWeaponSystem = other->getWeaponSystemManager();
                disableCurrentWeapon();
            }
            checkIfCurrentIkWeaponNotNull();
        } else if (other == previousWeapon) {
            disableCurrentWeapon();
        }

        other->setWeaponEnabledState(false);
        other->setCurrentWeaponState(false);
        other->enableOrDisableWeaponMesh(false);
        if (playerInventoryManager) playerInventoryManager->unEquipObjectByName(other->getWeaponSystemName());
        if (showDebugLog)
            Log::info(pocketObject->name() + " is on the same pocket as " + weaponName + " so it will be unequipped");

        if (other->weaponConfiguredAsDualWeapon) {
            unpairUnequippedDualWeapon(*other);
            if (usingDualWeapon &&
                (pocketObject->name() == currentRighWeaponName || pocketObject->name() == currentLeftWeaponName)) {
                swap.carriedDualWeaponRemoved = true;
                if (showDebugLog) Log::info("carrying the weapon to remove " + weaponName + " as dual weapon");
            }
        }
        swap.weaponRemoved = true;
        break;
    }
    return swap;
}

// Breaks the link on both sides, since each half stores the name of the other. The partner stays
// owned and goes back to being a single weapon, which the inventory slot is then updated to show.
void playerWeaponsManager::unpairUnequippedDualWeapon(IKWeaponSystem& weapon)
{
    // Copied first, because the next steps clear the link that holds the partner's name.
    const std::string partnerName = weapon.linkedDualWeaponName;
    if (showDebugLog) Log::info(weapon.getWeaponSystemName() + " was configured as dual weapon with " + partnerName);
    weapon.setWeaponConfiguredAsDualWeaponState(false, "");
    weapon.setUsingDualWeaponState(false);
    if (const Ref<IKWeaponSystem> partner = weaponByName(partnerName)) {
        partner->setWeaponConfiguredAsDualWeaponState(false, "");
        partner->setUsingDualWeaponState(false);
    }
    if (storePickedWeaponsOnInventory && playerInventoryManager) {
        playerInventoryManager->updateSingleWeaponSlotInfoWithoutAddingAnotherSlot(partnerName);
        updateCurrentChoosedDualWeaponIndex();
    }
}

void playerWeaponsManager::placeEquippedWeapon(Ref<IKWeaponSystem> weaponToEquip, bool initializingInventory,
                                               bool weaponCarried)
{
    forgetWeapon(*weaponToEquip);
    weaponToEquip->setWeaponEnabledState(true);
    // A weapon that was not owned waits off the body, where the player stood at the start; owned during play, it is
    // put away on the body, so that the hands reach for it there when it is drawn. At the start each weapon's own
    // set-up places it, as it does for a weapon equipped before that set-up has run.
    if (!initializingInventory && weaponToEquip->weaponTransform) weaponToEquip->setWeaponParent(false);
    // The view has to be settled before the mesh is shown or hidden below, as both decisions
    // depend on isThirdPersonView.
    if (initializingInventory) checkTypeView();
    if (isThirdPersonView && drawWeaponWhenPicked && !weaponToEquip->hideWeaponIfKeptInThirdPerson)
        weaponToEquip->enableOrDisableWeaponMesh(true);
    if (initializingInventory && !isThirdPersonView) weaponToEquip->enableOrDisableWeaponMesh(false);

    // The same test as in equipWeapon: a weapon that will only be stored while another is carried
    // does not get its rotation prepared for drawing.
    if (drawWeaponWhenPicked &&
        !(drawPickedWeaponOnlyItNotPreviousWeaponEquipped && equippingPickedWeaponActive && weaponCarried))
        getCurrentWeaponRotation(weaponToEquip);
    anyWeaponAvailable = checkIfWeaponsAvailable();
}

// The old pair is unlinked while the right and left members still point to it; after they are
// replaced it could not be reached. The new weapons must already be enabled, as the setters skip
// others. With right A and left B, A is linked to B and B to A.
void playerWeaponsManager::pairDualWeapons(const std::string& rightWeaponName, const std::string& leftWeaponName)
{
    if (currentRightIKWeapon) currentRightIKWeapon->setWeaponConfiguredAsDualWeaponState(false, "");
    if (currentLeftIkWeapon) currentLeftIkWeapon->setWeaponConfiguredAsDualWeaponState(false, "");
    currentRighWeaponName = rightWeaponName;
    currentLeftWeaponName = leftWeaponName;
    setCurrentRightIkWeaponByName(rightWeaponName);
    setCurrentLeftIKWeaponByName(leftWeaponName);
    if (currentRightIKWeapon) currentRightIKWeapon->setWeaponConfiguredAsDualWeaponState(true, leftWeaponName);
    if (currentLeftIkWeapon) currentLeftIkWeapon->setWeaponConfiguredAsDualWeaponState(true, rightWeaponName);
}

// Goes from a pair to one weapon by name. The two number-key members are filled before
// changeSingleWeapon, so the change follows the same route as choosing a single weapon by key.
void playerWeaponsManager::leaveDualWeaponsFor(const std::string& weaponName, bool carriedDualWeaponRemoved)
{
    if (carriedDualWeaponRemoved) {
        // IKWeaponToDrop was set by unequipSamePocketWeapon to the half that lost its place, so
        // its hand IK is reset before the change begins.
        if (IKWeaponToDrop) forgetWeapon(*IKWeaponToDrop);
        if (currentRightIKWeapon) currentRightIKWeapon->setWeaponConfiguredAsDualWeaponState(false, "");
        if (currentLeftIkWeapon) currentLeftIkWeapon->setWeaponConfiguredAsDualWeaponState(false, "");
    }
    if (showDebugLog) Log::info("previously using dual weapons");
    settingSingleWeaponFromNumberKeys = true;
    singleWeaponNameToChangeFromNumberkeys = weaponName;
    changeSingleWeapon(weaponName);
}

// equipWeapon has usually selected the new weapon by now. The previous one is selected again so
// that the change puts away what is really held, and choosedWeapon carries the index of the weapon
// to bring out.
void playerWeaponsManager::changeFromCarriedWeapon(Ref<IKWeaponSystem> weaponToEquip,
                                                   Ref<IKWeaponSystem> previousWeapon)
{
    if (previousWeapon) {
        setWeaponByElement(previousWeapon);
        previousWeapon->setCurrentWeaponState(false);
    }
    choosedWeapon = weaponsList.indexOf(weaponToEquip);
    keepingWeapon = false;
    if (useQuickDrawWeapon && isThirdPersonView)
        quicChangeWeaponThirdPersonAction();
    else
        changingWeapon = true;
}

// Takes ownership away, then follows one of two endings. A single weapon may hand over to the next
// one available; a broken pair is put away entirely and the remaining half is equipped again as a
// single weapon, now or later.
void playerWeaponsManager::unequipWeapon(std::string weaponName, bool unequippingDualWeapon,
                                         bool equipSingleWeaponDirectlyIfUsed)
{
    const Ref<IKWeaponSystem> weapon = weaponByName(weaponName);
    if (!weapon) return;
    // A weapon that is not owned needs no change here, but the inventory is still told, so that
    // its slot does not go on showing it as equipped.
    if (!weapon->weaponEnabled) {
        if (playerInventoryManager) playerInventoryManager->unEquipObjectByName(weaponName);
        return;
    }

    // The half that remains when a pair is broken. With right A and left B, unequipping A keeps B
    // and unequipping anything else keeps A. Outside the pair case the name is used for nothing.
    std::string nameToKeep = currentRighWeaponName;
    if (weaponName == currentRighWeaponName) {
        nameToKeep = currentLeftWeaponName;
        setRightWeaponAsCurrentSingleWeapon = false;
        if (showDebugLog)
            Log::info("dual right weapon " + currentRighWeaponName + " is the same to unequip, setting " +
                      currentLeftWeaponName + " as the one to keep as single");
    }
    if (showDebugLog) {
        if (unequippingDualWeapon)
            Log::info("Unequipping Dual Weapon: " + weaponName + " to leave equipped " + nameToKeep);
        else
            Log::info("Unequipping Single Weapon: " + weaponName);
    }

    bool weaponInUse = false;
    if (usingDualWeapon) {
        weaponInUse = weapon == currentRightIKWeapon || weapon == currentLeftIkWeapon;
        if (showDebugLog && weaponInUse) Log::info("setting " + weaponName + "  as the current weapon to disable");
        // As in the pocket swap, the weapon is made current first because disableCurrentWeapon
        // acts on the current one.
        currentIKWeapon = weapon;
        currentWeaponSystem = weapon->getWeaponSystemManager();
        disableCurrentWeapon();
        checkIfCurrentIkWeaponNotNull();
    } else if (weapon == currentIKWeapon) {
        weaponInUse = true;
        disableCurrentWeapon();
    }

    weapon->setWeaponEnabledState(false);
    weapon->setCurrentWeaponState(false);
    weapon->enableOrDisableWeaponMesh(false);
    if (playerInventoryManager) playerInventoryManager->unEquipObjectByName(weaponName);
    forgetWeapon(*weapon);

    if (!unequippingDualWeapon) {
        const bool anyOwned = checkIfWeaponsAvailable();
        const int weaponIndex = weaponsList.indexOf(weapon);
        // The next weapon is looked for only if the one removed was in use and another is still
        // owned. Removing a weapon that was just stored leaves the selection alone.
        if (weaponInUse && anyOwned && setNextWeaponAvailableToIndex(weaponIndex)) {
            weaponChanged();
            if (currentIKWeapon) chooseDualWeaponIndex = currentIKWeapon->getWeaponSystemKeyNumber();
        }
        if (!anyOwned) {
            if (playerInventoryManager) playerInventoryManager->disableCurrentlySelectedIcon();
            anyWeaponAvailable = false;
            return;
        }
        if (!changeToNextWeaponWhenUnequipped || !weaponsModeActive) return;
        if (weaponInUse && currentIKWeapon && !currentIKWeapon->carryingWeapon) drawOrKeepWeapon(true);
        return;
    }

    // The option to change to the next weapon is the single weapon's; a pair that is left is always put away.
    if (!weaponsModeActive) return;

    if (!weaponInUse) {
        if (showDebugLog) Log::info("not carrying current dual weapons to unequip " + weaponName);
        // Kept in a copy because the next call clears the link. A pair that is not in the hands
        // needs only this unlinking on both sides.
        const std::string partnerName = weapon->linkedDualWeaponName;
        weapon->setWeaponConfiguredAsDualWeaponState(false, "");
        if (const Ref<IKWeaponSystem> partner = weaponByName(partnerName))
            partner->setWeaponConfiguredAsDualWeaponState(false, "");
        return;
    }

    if (showDebugLog) Log::info("carrying current dual weapons to unequip " + weaponName);
    usingDualWeaponsPreviously = true;
    // The carrying states are raised for the call that puts the pair away and lowered straight
    // after it, so the steps that follow see no weapon in the hands.
    setCarryingWeaponInFirstPersonState(true);
    setCarryingWeaponInThirdPersonState(true);
    disableCurrentDualWeapon();
    setCarryingWeaponInFirstPersonState(false);
    setCarryingWeaponInThirdPersonState(false);
    disableCurrentWeapon();
    for (const Ref<IKWeaponSystem>& pairWeapon : {currentRightIKWeapon, currentLeftIkWeapon}) {
        if (!pairWeapon) continue;
        pairWeapon->setWeaponConfiguredAsDualWeaponState(false, "");
        pairWeapon->disablingDualWeapon = false;
        pairWeapon->disableWeaponConfiguredAsDualWeaponPreviously();
    }
    // The remaining half is disabled as well, although the player keeps it. equipWeapon returns at
    // once for a weapon that is enabled, so it must be off to go through the full equip again.
    if (const Ref<IKWeaponSystem> toKeep = weaponByName(nameToKeep)) {
        toKeep->setWeaponEnabledState(false);
        toKeep->setCurrentWeaponState(false);
        toKeep->enableOrDisableWeaponMesh(false);
    }
    if (playerInventoryManager) playerInventoryManager->setActivatingDualWeaponSlotState(false);

    if (equipSingleWeaponDirectlyIfUsed) {
        if (playerInventoryManager) playerInventoryManager->equipObjectByNameWithoutCheckIfEquipped(nameToKeep);
    } else {
        // The equip is put off: the name waits here until
        // checkEquipSingleWeaponAfterRemovingDualWeapon is called.
        equipSingleWeaponAfterRemovingDualWeaponActive = true;
        weaponNameToEquipAfterRemovingDualWeapon = nameToKeep;
    }
}

// Carries out the equip that unequipWeapon put off, once. The request is cleared even if there is
// no inventory to serve it, so a second call does nothing.
void playerWeaponsManager::checkEquipSingleWeaponAfterRemovingDualWeapon()
{
    if (equipSingleWeaponAfterRemovingDualWeaponActive && !weaponNameToEquipAfterRemovingDualWeapon.empty() &&
        playerInventoryManager)
        playerInventoryManager->equipObjectByNameWithoutCheckIfEquipped(weaponNameToEquipAfterRemovingDualWeapon);
    equipSingleWeaponAfterRemovingDualWeaponActive = false;
    weaponNameToEquipAfterRemovingDualWeapon.clear();
}

// Needs an enabled weapon with exactly this name; otherwise the right weapon stays as it was. The
// loop does not stop at a match, so the last of several wins. The weapon replaced loses its
// current state, and so does one that is set again.
void playerWeaponsManager::setCurrentRightIkWeaponByName(std::string weaponName)
{
    for (const Ref<IKWeaponSystem>& weapon : weaponsList) {
        if (!weapon->weaponEnabled || weapon->getWeaponSystemName() != weaponName) continue;
        if (currentRightIKWeapon) currentRightIKWeapon->setCurrentWeaponState(false);
        currentRightIKWeapon = weapon;
        currentRightWeaponSystem = weapon->getWeaponSystemManager();
    }
}

// Follows the same rules as the right-hand setter, for the left weapon and its firing system.
void playerWeaponsManager::setCurrentLeftIKWeaponByName(std::string weaponName)
{
    for (const Ref<IKWeaponSystem>& weapon : weaponsList) {
        if (!weapon->weaponEnabled || weapon->getWeaponSystemName() != weaponName) continue;
        if (currentLeftIkWeapon) currentLeftIkWeapon->setCurrentWeaponState(false);
        currentLeftIkWeapon = weapon;
        currentLeftWeaponSystem = weapon->getWeaponSystemManager();
    }
}

// Walks the key numbers upwards from the one after the current weapon and takes the first owned
// weapon with ammunition. With 10 slots and the current weapon on key 9, it tries 10, then 1, 2
// and so on. If nothing is found the selection stays as it is. It does nothing while a pair is in
// use.
void playerWeaponsManager::changeToNextWeaponWithAmmo()
{
    if (usingDualWeapon || !currentIKWeapon) return;

    // With this option the empty weapon is dropped and the search is not run at all.
    if (removeCurrentWeaponAsNotUsableIfAmmoEmptyEnabled) {
        dropWeapon(currentIKWeapon, {.ignoreRagdollCollision = true,
                                     .checkChangeToNextWeapon = true,
                                     .dropOnlyWeaponMesh = true,
                                     .justKeepWeaponWithoutChangeToNext = true});
        return;
    }

    const std::string currentName = currentIKWeapon->getWeaponSystemName();
    int key = currentIKWeapon->getWeaponSystemKeyNumber() + 1;
    if (key > weaponsSlotsAmount) key = 1;
    int found = -1;
    for (int tries = 0; tries < maxKeyNumbersToTry && found < 0; tries++) {
        for (int i = 0; i < weaponsList.size(); i++) {
            IKWeaponSystem& weapon = *weaponsList[i];
            if (!weapon.weaponEnabled || weapon.getWeaponSystemKeyNumber() != key) continue;
            const bool hasAmmo = weapon.getWeaponSystemManager()->hasAnyAmmo();
            // For a pair, ammunition in either half is enough, and the half that has some is the
            // one chosen. If the weapon on this key is empty but its partner is not, the partner's
            // index is taken.
            if (weapon.weaponConfiguredAsDualWeapon) {
                const Ref<IKWeaponSystem> partner = weaponByName(weapon.linkedDualWeaponName);
                const bool partnerHasAmmo = partner && partner->getWeaponSystemManager()->hasAnyAmmo();
                if (!hasAmmo && !partnerHasAmmo) continue;
                found = hasAmmo ? i : weaponsList.indexOf(partner);
                if (showDebugLog)
                    Log::info("Ammo of the weapon " + currentName + " is over. Changing to dual weapon " +
                              weapon.getWeaponSystemName() + " and " + weapon.linkedDualWeaponName);
            } else {
                if (!hasAmmo) continue;
                found = i;
                if (showDebugLog)
                    Log::info("Ammo of the weapon " + currentName + " is over. Changing to weapon " +
                              weapon.getWeaponSystemName());
            }
            break;
        }
        // Moves to the next key and wraps to 1 past the last slot: with 4 slots, key 4 is followed
        // by 1.
        if (found < 0) key = key + 1 > weaponsSlotsAmount ? 1 : key + 1;
    }
    if (found < 0) return;

    choosedWeapon = found;
    // A paired weapon is handed to checkIfChangeWeapon with its index already in choosedWeapon.
    // Only a single weapon uses the direct change below.
    if (weaponsList[found]->weaponConfiguredAsDualWeapon) {
        checkIfChangeWeapon(false);
        return;
    }
    currentIKWeapon->setCurrentWeaponState(false);
    if (useQuickDrawWeapon && isThirdPersonView)
        quicChangeWeaponThirdPersonAction();
    else
        changingWeapon = true;
}

// ---- Messages ----

void playerWeaponsManager::showObjectMessage(std::string message, float messageDuration, Ref<SceneObject> messagePanel)
{
    // The running message is stopped first, so that its routine cannot go on acting on the panel
    // while the new message is shown.
    stopShowObjectMessageRoutine();
    weaponMessageRoutine = startRoutine(showObjectMessageRoutine(std::move(message), messageDuration, messagePanel));
}

void playerWeaponsManager::showCantPickAttacmentMessage(std::string attachmentName)
{
    showObjectMessage(attachmentName + " " + cantPickAttachmentMessage, weaponMessageDuration, weaponsMessageWindow);
}

void playerWeaponsManager::stopShowObjectMessageRoutine()
{
    stopRoutine(weaponMessageRoutine);
}

// ---- Look-ups ----

Ref<playerWeaponSystem> playerWeaponsManager::getWeaponSystemByName(std::string_view weaponName)
{
    const Ref<IKWeaponSystem> weapon = weaponByName(weaponName);
    // An unknown name gives null, and so does a weapon that has no firing system.
    return weapon ? weapon->getWeaponSystemManager() : nullptr;
}

// Gives the first exact match, upper and lower case included, or -1 if there is none.
int playerWeaponsManager::getWeaponIndexByName(std::string_view weaponName)
{
    for (int i = 0; i < weaponsList.size(); i++)
        if (weaponsList[i]->getWeaponSystemName() == weaponName) return i;
    return -1;
}

Ref<IKWeaponSystem> playerWeaponsManager::getIKWeaponSystem(std::string_view weaponName)
{
    return weaponByName(weaponName);
}

// Finds the animator and the transform that weapons hang from, once; later calls return at once
// until animatorInfoAssigned is cleared. An assigned thirdPersonParent comes first, then the chest
// bone, then an ancestor of the head. The flag is raised even if nothing is found.
void playerWeaponsManager::getAnimatorElements()
{
    if (animatorInfoAssigned) return;
    animatorInfoAssigned = true;

    // The animator is looked for under the first child, inactive objects included, before falling
    // back to this object's own, so the order of the children matters.
    const Ref<Transform> firstChild = transform()->childCount() > 0 ? transform()->child(0) : nullptr;
    mainCharacterAnimator = firstChild ? firstChild->getComponentInChildren<Animator>(Inactive::include) : nullptr;
    if (!mainCharacterAnimator) mainCharacterAnimator = getComponent<Animator>();

    temporalWeaponsParent = thirdPersonParent;
    if (temporalWeaponsParent || !mainCharacterAnimator) return;

    chest = mainCharacterAnimator->boneTransform(HumanBone::chest);
    spine = mainCharacterAnimator->boneTransform(HumanBone::spine);
    if (chest) {
        temporalWeaponsParent = chest;
        return;
    }
    // Without a chest bone the parent is found by climbing from the head. In a chain spine, A, B,
    // neck, head, the grandparent is B and its parent A is chosen. In spine, B, neck, head, that
    // parent is the spine itself, so B is used. If the chain is too short, no parent is set.
    const Ref<Transform> head = mainCharacterAnimator->boneTransform(HumanBone::head);
    if (!head || !head->parent()) return;
    const Ref<Transform> headGrandparent = head->parent()->parent();
    if (!headGrandparent) return;
    const Ref<Transform> headGreatGrandparent = headGrandparent->parent();
    temporalWeaponsParent =
        headGreatGrandparent && headGreatGrandparent != spine ? headGreatGrandparent : headGrandparent;
}

// Weapon parts get their own layer in first person and the default layer otherwise, so this has to
// be called again for a part when the view changes.
void playerWeaponsManager::setWeaponPartLayerFromCameraView(Ref<SceneObject> objectToCheck, bool isFirstPerson)
{
    setWeaponsLayer(objectToCheck, isFirstPerson ? weaponsLayer : std::string("Default"));
}

void playerWeaponsManager::setWeaponPartLayer(Ref<SceneObject> objectToCheck)
{
    setWeaponPartLayerFromCameraView(objectToCheck, isFirstPersonActive());
}

Ref<SceneObject> playerWeaponsManager::getPlayerGameObject() const
{
    return playerManager ? playerManager->object() : Ref<SceneObject>();
}

}
