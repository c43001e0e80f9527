/*
 * Answers questions about the weapon and passes commands on, mainly to the firing component
 * (weaponSystemManager) or the player's hub (weaponsManager). The helpers at the top pick the view
 * in use and, for a dual weapon, the record of its hand; the draw, recoil and update code chooses
 * poses through them. Some calls also change state kept here, such as whether the weapon is
 * enabled or current, which the update routine and the parenting code read later. The last part
 * carries a local pose through a buffer held by the hub and adds the weapon and its ammo to the
 * inventory catalogue.
 */
#include "core/utilities/TVN_Utils.h"
#include "inventory/items/inventoryInfo.h"
#include "inventory/items/inventoryListManager.h"
#include "weapons/firearms/firing/firearm/playerWeaponSystem.h"
#include "weapons/firearms/manager/playerWeaponsManager.h"
#include "weapons/firearms/presentation/IKWeaponSystem.h"
#include "weapons/firearms/presentation/weaponAnimatorSystem.h"
#include "weapons/firearms/presentation/weaponTransformData.h"

namespace Torvane {

// ---- Views and hand records ----

bool IKWeaponSystem::firstPersonNow() const
{
    // Without a hub the answer is false, so activeView then falls back to the third person data.
    return weaponsManager && weaponsManager->firstPersonActive;
}

bool IKWeaponSystem::hubCrouching() const
{
    return weaponsManager && weaponsManager->isPlayerCrouching();
}

IKWeaponInfo& IKWeaponSystem::activeView() const
{
    // The chosen info object is dereferenced untested, so both must be set before a view is asked
    // for.
    return firstPersonNow() ? *firstPersonWeaponInfo : *thirdPersonWeaponInfo;
}

dualWeaponInfo& IKWeaponSystem::handRecord(const IKWeaponInfo& view) const
{
    // The side comes from usingRightHandDualWeapon and not from the view, so a weapon uses the
    // same hand in first and third person.
    return view.dualInfo(usingRightHandDualWeapon);
}

// The two member pointers name the same kind of pose in both layouts, and the mode decides which
// one is read. Given the two walkPosition members, a dual weapon returns the walk pose in its
// hand's record and a single weapon returns the view's own. A pose that was not set comes back as
// null, which quickDrawWeaponThirdPerson tests for.
Ref<Transform> IKWeaponSystem::poseOf(const IKWeaponInfo& view, Ref<Transform> dualWeaponInfo::*dual,
                                      Ref<Transform> IKWeaponInfo::*single) const
{
    return isUsingDualWeapon() ? handRecord(view).*dual : view.*single;
}

// Reads the third person record whatever view is active. The result may be null, so the quick
// keeps test it before use.
Shared<IKWeaponsPosition> IKWeaponSystem::handRecordHand() const
{
    return handRecord(*thirdPersonWeaponInfo).holdingHand();
}

// ---- Queries ----

bool IKWeaponSystem::isPlayerCrouching() const
{
    return hubCrouching();
}

bool IKWeaponSystem::isPlayerCameraFirstPersonActive() const
{
    return firstPersonNow();
}

// A surface blocks the shot only if surfaceDetected is set, a firing component exists, it is
// aiming in third person and full body awareness is off. With surfaceDetected set but
// aimingInThirdPerson false, the answer is still true.
bool IKWeaponSystem::weaponCanFire() const
{
    return !surfaceDetected || !weaponSystemManager || !weaponSystemManager->aimingInThirdPerson ||
           fullBodyAwarenessActive;
}

void IKWeaponSystem::setWeaponEnabledState(bool state)
{
    // setWeaponParentRoutine reads this flag to choose the weapon's parent, and
    // setInitialWeaponState hides the mesh when it is false.
    weaponEnabled = state;
    if (weaponSystemManager) weaponSystemManager->checkEventsOnWeaponActivatedOrDeactivated(state);
}

// Full body awareness overrides the setting with false. A weapon that was dual before still
// answers from its hand's record, so the single weapon's setting has no say while
// weaponConfiguredAsDualWeaponPreviously is set.
bool IKWeaponSystem::isDeactivateIKIfNotAimingActive() const
{
    if (fullBodyAwarenessActive) return false;
    if (isUsingDualWeapon() || weaponConfiguredAsDualWeaponPreviously)
        return handRecord(*thirdPersonWeaponInfo).deactivateIKIfNotAiming;
    return thirdPersonWeaponInfo->deactivateIKIfNotAiming;
}

// Crouching gives true even with the setting off, but full body awareness is tested first and
// wins, so crouching with it on gives false. updateWeaponState skips the plain third person run
// pose while this is true.
bool IKWeaponSystem::checkIfDeactivateIKIfNotAimingActive() const
{
    if (fullBodyAwarenessActive) return false;
    if (hubCrouching()) return true;
    return isDeactivateIKIfNotAimingActive();
}

// Full body awareness counts as yes whatever the view's setting says, though checkJumpPoses still
// asks the first person setting before it moves the weapon.
bool IKWeaponSystem::weaponUseJumpPositions() const
{
    return (firstPersonNow() ? firstPersonWeaponInfo : thirdPersonWeaponInfo)->useJumpPositions ||
           fullBodyAwarenessActive;
}

bool IKWeaponSystem::isUseReticleOnAimingEnabled() const
{
    // No firing component means no settings to read, and the reticle then counts as off.
    if (!weaponSystemManager) return false;
    const weaponInfo& settings = weaponSystemManager->weaponSettings;
    return firstPersonNow() ? settings.useAimReticleFirstPerson : settings.useAimReticleThirdPerson;
}

bool IKWeaponSystem::isUseReticleEnabled() const
{
    if (!weaponSystemManager) return false;
    const weaponInfo& settings = weaponSystemManager->weaponSettings;
    return firstPersonNow() ? settings.useReticleFirstPerson : settings.useReticleThirdPerson;
}

void IKWeaponSystem::setLastTimeMoved()
{
    lastTimeMoved = Time::now();
}

// One call overwrites the setting of both views, so a difference between them is lost.
void IKWeaponSystem::setUseShotShakeState(bool state)
{
    useShotShakeInFirstPerson = state;
    useShotShakeInThirdPerson = state;
}

void IKWeaponSystem::setWeaponTransformParent(Ref<Transform> parent)
{
    // weaponTransform is set by initializeComponents, so this needs that method to have found the
    // weapon object first.
    weaponTransform->setParent(parent);
}

void IKWeaponSystem::activateCustomAction(std::string actionName)
{
    weaponsManager->activateCustomAction(std::move(actionName));
}

// ---- Forwarded to the firing component ----

int IKWeaponSystem::getWeaponSystemKeyNumber() const
{
    // Apart from getWeaponSystemName, the calls in this section use weaponSystemManager untested,
    // so it must be assigned beforehand, for instance by setWeaponSystemManager.
    return weaponSystemManager->getWeaponNumberKey();
}

bool IKWeaponSystem::isUseRemainAmmoFromInventoryActive() const
{
    return weaponSystemManager->isUseRemainAmmoFromInventoryActive();
}

// An empty string stands for a missing firing component, which lets createInventoryWeapon fall
// back to weaponName.
std::string IKWeaponSystem::getWeaponSystemName() const
{
    return weaponSystemManager ? weaponSystemManager->getWeaponSystemName() : std::string();
}

std::string IKWeaponSystem::getWeaponSystemAmmoName() const
{
    return weaponSystemManager->getWeaponSystemAmmoName();
}

void IKWeaponSystem::setRemainAmmoAmount(int amount)
{
    weaponSystemManager->setRemainAmmoAmount(amount);
}

void IKWeaponSystem::setInitialProjectilesInMagazine(int amount)
{
    weaponSystemManager->setInitialProjectilesInMagazine(amount);
}

int IKWeaponSystem::getProjectilesInMagazine() const
{
    return weaponSystemManager->getProjectilesInMagazine();
}

bool IKWeaponSystem::isCurrentMagazineEmpty() const
{
    return weaponSystemManager->isCurrentMagazineEmpty();
}

bool IKWeaponSystem::isRemainAmmoEmpty() const
{
    return weaponSystemManager->isRemainAmmoEmpty();
}

void IKWeaponSystem::checkWeaponCameraShake()
{
    weaponSystemManager->checkWeaponCameraShake();
}

void IKWeaponSystem::checkMeleeAttackShakeInfo()
{
    weaponSystemManager->checkMeleeAttackShakeInfo();
}

void IKWeaponSystem::enableOrDisableWeaponMesh(bool state)
{
    weaponSystemManager->enableOrDisableWeaponMesh(state);
}

std::string IKWeaponSystem::getAmmoText()
{
    return weaponSystemManager->getCurrentAmmoText();
}

// ---- State ----

void IKWeaponSystem::setCurrentWeaponState(bool state)
{
    currentWeapon = state;
    if (weaponSystemManager) weaponSystemManager->setCurrentWeaponState(state);
    if (state) return;

    // updateWeaponStateRoutine counts its five extra seconds from here. A weapon deselected at 20
    // goes on updating until the first step after 25.
    lastTimeWeaponActive = Time::now();
    IKPausedOnHandsActive = false;
}

// The firing component is told as well, so writing the field directly would leave it uninformed.
void IKWeaponSystem::setFullBodyAwarenessActiveState(bool state)
{
    fullBodyAwarenessActive = state;
    if (weaponSystemManager) weaponSystemManager->setFullBodyAwarenessActiveState(state);
}

void IKWeaponSystem::setPlayerControllerMovementOriginalValues()
{
    weaponsManager->setPlayerControllerMovementOriginalValues();
}

void IKWeaponSystem::setPlayerControllerCurrentIdleIDValue(int newValue)
{
    weaponsManager->setPlayerControllerCurrentIdleIDValue(newValue);
}

void IKWeaponSystem::setCameraPositionMouseWheelEnabledState(bool state)
{
    weaponsManager->setCameraPositionMouseWheelEnabledState(state);
}

// ---- The weapon's own animator ----

void IKWeaponSystem::checkIdleAnimatorState(bool state)
{
    // Both the setting and the component are needed, so a weapon without its own animator ignores
    // the call. The current view is not tested; the caller decides when the state applies.
    if (useWeaponAnimatorFirstPerson && mainWeaponAnimatorSystem) mainWeaponAnimatorSystem->setIdleState(state);
}

void IKWeaponSystem::checkWalkAnimatorState(bool state)
{
    if (useWeaponAnimatorFirstPerson && mainWeaponAnimatorSystem) mainWeaponAnimatorSystem->setWalkState(state);
}

void IKWeaponSystem::checkRunAnimatorState(bool state)
{
    if (useWeaponAnimatorFirstPerson && mainWeaponAnimatorSystem) mainWeaponAnimatorSystem->setRunState(state);
}

void IKWeaponSystem::setNewReloadTimeFirstPerson(float newValue)
{
    weaponSystemManager->setNewReloadTimeFirstPerson(newValue);
}

void IKWeaponSystem::reloadSingleProjectile()
{
    weaponSystemManager->reloadSingleProjectile();
}

void IKWeaponSystem::pauseOrResumePlaySoundOnWeapon(bool state)
{
    weaponSystemManager->playSoundPaused = state;
}

// ---- Durability ----

void IKWeaponSystem::updateDurabilityAmountState()
{
    // The durability calls that go to the firing component do nothing unless useObjectDurability
    // is set, so callers need no test of their own. checkEventOnEmptyDurability goes to the hub
    // and has no such condition.
    if (weaponSystemManager->useObjectDurability) weaponSystemManager->updateDurabilityAmountState();
}

void IKWeaponSystem::initializeDurabilityValue(float newAmount, int currentObjectIndex)
{
    if (weaponSystemManager->useObjectDurability)
        weaponSystemManager->initializeDurabilityValue(newAmount, currentObjectIndex);
}

void IKWeaponSystem::setInventoryObjectIndex(int currentObjectIndex)
{
    if (weaponSystemManager->useObjectDurability) weaponSystemManager->setInventoryObjectIndex(currentObjectIndex);
}

float IKWeaponSystem::getDurabilityAmount() const
{
    // -1 stands for a weapon without durability, so a caller must tell it apart from a real amount
    // before calculating with it.
    return weaponSystemManager->useObjectDurability ? weaponSystemManager->getDurabilityAmount() : -1;
}

void IKWeaponSystem::repairObjectFully()
{
    if (weaponSystemManager->useObjectDurability) weaponSystemManager->repairObjectFully();
}

void IKWeaponSystem::breakFullDurabilityOnCurrentWeapon()
{
    if (weaponSystemManager->useObjectDurability) weaponSystemManager->breakFullDurabilityOnCurrentWeapon();
}

void IKWeaponSystem::checkEventOnEmptyDurability()
{
    weaponsManager->checkEventOnEmptyDurability();
}

// ---- Targeting ----

bool IKWeaponSystem::canWeaponMarkTargets() const
{
    return weaponSystemManager->canMarkTargets;
}

bool IKWeaponSystem::canWeaponAutoShootOnTag() const
{
    return weaponSystemManager->weaponSettings.autoShootOnTag;
}

bool IKWeaponSystem::canWeaponAvoidShootAtTag() const
{
    return weaponSystemManager->weaponSettings.avoidShootAtTag;
}

// ---- The hub's pose buffer ----

void IKWeaponSystem::copyTransformValuesToBuffer(Ref<Transform> source)
{
    const Ref<objectTransformData> buffer = weaponsManager ? weaponsManager->mainObjectTransformData : nullptr;
    if (!buffer || !source) {
        Log::warning("WARNING: The weapons manager has no transform buffer to copy into.");
        return;
    }

    // Local values are stored, so a pasted pose keeps its offset from the parent and not its place
    // in the world. A pose copied at (0, 0.1, 0.3) under one parent lands at (0, 0.1, 0.3) under
    // another.
    auto pose = makeShared<objectTransformInfo>();
    pose->objectPosition = source->localPosition();
    pose->objectRotation = source->localRotation();
    // Clearing first keeps the list at one entry, the one pasteTransformValuesToBuffer takes with
    // first(). Without it a paste would bring back the oldest copy.
    buffer->objectTransformInfoList.clear();
    buffer->objectTransformInfoList.add(pose);
}

void IKWeaponSystem::pasteTransformValuesToBuffer(Ref<Transform> destination)
{
    const Ref<objectTransformData> buffer = weaponsManager ? weaponsManager->mainObjectTransformData : nullptr;
    if (!buffer || !destination || buffer->objectTransformInfoList.empty()) {
        Log::warning("WARNING: The transform buffer is empty; copy a transform into it first.");
        return;
    }

    const objectTransformInfo& pose = *buffer->objectTransformInfoList.first();
    // The buffer is not emptied, so one copy can be pasted onto several transforms.
    destination->setLocalPose(pose.objectPosition, pose.objectRotation);
}

// ---- The inventory's catalogue ----

void IKWeaponSystem::createInventoryWeapon()
{
    const Ref<inventoryListManager> catalogue = weaponsManager ? weaponsManager->mainInventoryListManager : nullptr;
    if (!catalogue) {
        Log::warning("WARNING: No inventory list manager was found to add the weapon {} to.", weaponName);
        return;
    }
    // The firing component's name is preferred. createInventoryWeaponAmmo chooses in the same way,
    // so both use the same weapon name.
    const std::string name = getWeaponSystemName().empty() ? weaponName : getWeaponSystemName();
    // The name works as the key: a second call for the same weapon stops here and leaves the
    // existing entry as it is.
    if (catalogue->existInventoryInfoFromName(name)) {
        Log::info("Weapon inventory object {} already exists", name);
        return;
    }
    const int category = catalogue->getInventoryCategoryIndexByName(inventoryWeaponCategoryName);
    // A negative index means the category is unknown. Stopping before the entry is built leaves
    // the catalogue unchanged.
    if (category < 0) {
        Log::warning("Category {} not found in inventory list manager", inventoryWeaponCategoryName);
        return;
    }

    auto entry = makeShared<inventoryInfo>();
    entry->Name = name;
    entry->inventoryGameObject = inventoryWeaponTemplateObject;
    entry->objectInfo = weaponDescription;
    entry->icon = weaponIconTexture;
    entry->amount = 1;
    entry->isWeapon = true;
    entry->canBeEquiped = true;
    entry->canBeDropped = canBeDropped;
    entry->canBeSold = canBeSold;
    entry->vendorPrice = vendorPrice;
    entry->sellPrice = sellPrice;
    entry->weight = objectWeight;
    entry->useDurability = useDurability;
    entry->durabilityAmount = durabilityAmount;
    entry->maxDurabilityAmount = maxDurabilityAmount;
    entry->mainWeaponObjectInfo = this;
    catalogue->addNewInventoryObject(category, entry);
    catalogue->updateInventoryList();
    updateComponent();
}

void IKWeaponSystem::createInventoryWeaponAmmo()
{
    const std::string name = getWeaponSystemName().empty() ? weaponName : getWeaponSystemName();
    // With no firing component the ammo name is built from the weapon name, so Rifle gives Rifle
    // Ammo. The component is tested first because getWeaponSystemAmmoName uses it untested.
    TVN_Utils::createInventoryWeaponAmmo({.weaponName = name,
                                          .ammoName = weaponSystemManager ? getWeaponSystemAmmoName() : name + " Ammo",
                                          .ammoCategoryName = inventoryAmmoCategoryName,
                                          .mesh = weaponAmmoMesh,
                                          .icon = weaponAmmoIconTexture,
                                          .description = customAmmoDescription,
                                          .amountPerPickup = ammoAmountPerPickup});
    updateComponent();
}

}
