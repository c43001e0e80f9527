/*
 * Gives the player weapon's methods neutral bodies: the void ones change nothing, the queries
 * answer zero, false or an empty value, and the routines finish without waiting. No member is read
 * or written here, so these calls may come in any order and any number and give the same answers
 * each time. Nothing passes from one method to another: an amount given to a setter does not come
 * back from a getter. Callers must therefore cope with empty references, empty text and zero
 * amounts.
 */
#include "weapons/firearms/firing/playerWeaponSystem.h"

namespace Torvane {

void playerWeaponSystem::shootWeapon(bool isThirdPersonView, bool shootAtKeyDown, bool fullbodyAwarenessActive) {}

float playerWeaponSystem::getFireRate()
{
    return 0;
}

void playerWeaponSystem::checkWeaponAbility(bool keyDown) {}

void playerWeaponSystem::checkWeaponAbilityHoldButton() {}

// No random source takes part, so repeated calls give the same vector.
Vec3 playerWeaponSystem::setProjectileSpread()
{
    return {};
}

// An empty Shared holds no record, so a caller has to test it before reading a setting through it.
Shared<projectileInfo> playerWeaponSystem::setProjectileInfo()
{
    return {};
}

// The null reference stands for no target, whatever the position passed in. Test it before use.
Ref<SceneObject> playerWeaponSystem::setSeekerProjectileInfo(Vec3 shootPosition)
{
    return {};
}

// Neither the object nor its body is touched, so both keep the pose and velocity they had before
// the call.
void playerWeaponSystem::launchCurrentProjectile(Ref<SceneObject> currentProjectile, Ref<Rigidbody> projectileRigidbody,
                                                 Vec3 cameraDirection)
{}

// The result is the same for any two points. Equal points need no special case, since no distance
// is computed or divided by.
Vec3 playerWeaponSystem::getParableSpeed(Vec3 origin, Vec3 target, Vec3 cameraDirection)
{
    return {};
}

void playerWeaponSystem::removeLocatedEnemiesIcons() {}

void playerWeaponSystem::useAmmo() {}

// This is a separate overload and not a default argument: useAmmo() and useAmmo(1) resolve to two
// different functions, so a change to one does not reach the other.
void playerWeaponSystem::useAmmo(int amount) {}

// False agrees with the zero from getMagazineCapacity and the blank from getCurrentAmmoText.
// Change the three together, or callers will get answers that contradict each other.
bool playerWeaponSystem::hasAnyAmmo() const
{
    return false;
}

// The text is empty, not "0/0", so a label that shows it goes blank.
std::string playerWeaponSystem::getCurrentAmmoText() const
{
    return {};
}

bool playerWeaponSystem::isUseRemainAmmoFromInventoryActive() const
{
    return false;
}

// Test for zero before dividing by this: a fill ratio of rounds to capacity in whole numbers would
// be undefined behaviour.
int playerWeaponSystem::getMagazineCapacity() const
{
    return 0;
}

void playerWeaponSystem::manualReload() {}

void playerWeaponSystem::reloadWeapon() {}

void playerWeaponSystem::stopReloadRoutine() {}

void playerWeaponSystem::stopReloadAction() {}

bool playerWeaponSystem::canUseReloadAnimation() const
{
    return false;
}

void playerWeaponSystem::checkRemainAmmo() {}

void playerWeaponSystem::reloadSingleProjectile() {}

void playerWeaponSystem::placeMagazineInPlayerHand(bool state) {}

void playerWeaponSystem::setAmmoValues() {}

void playerWeaponSystem::setInitialProjectilesInMagazine(int amount) {}

void playerWeaponSystem::setRemainAmmoAmount(int amount) {}

void playerWeaponSystem::getAmmo(int amount) {}

void playerWeaponSystem::getAndUpdateAmmo(int amount) {}

void playerWeaponSystem::useRemainAmmo(int amount) {}

// No counts are compared for this answer, so it says nothing about how much room is left.
bool playerWeaponSystem::hasMaximumAmmoAmount() const
{
    return false;
}

void playerWeaponSystem::setMagazineSize(int amount) {}

void playerWeaponSystem::setOriginalMagazineSize() {}

void playerWeaponSystem::setCurrentProjectilesInMagazine(int amount) {}

void playerWeaponSystem::checkToUpdateInventoryWeaponAmmoTextFromWeaponSystem() {}

void playerWeaponSystem::checkToUpdateInventoryWeaponAmmoTextByWeaponNumberKey() {}

void playerWeaponSystem::InitializeAudioElements() {}

void playerWeaponSystem::initializeComponents() {}

void playerWeaponSystem::getWeaponComponents() {}

void playerWeaponSystem::setCharacter(Ref<SceneObject> pController, Ref<SceneObject> pCamera) {}

void playerWeaponSystem::setWeaponParent(Ref<Transform> parent, Ref<Animator> animatorToUse) {}

void playerWeaponSystem::activateWeaponUpdate() {}

void playerWeaponSystem::stopActivateWeaponUpdate() {}

void playerWeaponSystem::updateWeaponState() {}

void playerWeaponSystem::setCurrentWeaponState(bool state) {}

void playerWeaponSystem::setWeaponCarryState(bool thirdPersonCarry, bool firstPersonCarry) {}

void playerWeaponSystem::setWeaponCarryStateAtOnce(bool state) {}

void playerWeaponSystem::setWeaponAimState(bool thirdPersonAim, bool firstPersonAim) {}

void playerWeaponSystem::checkParableTrayectory(bool usingThirdPerson, bool usingFirstPerson) {}

void playerWeaponSystem::checkWeaponDrawEvents() {}

void playerWeaponSystem::checkWeaponAimEvents() {}

void playerWeaponSystem::checkWeaponDrawEventsOnFullBodyAwarenessChangeState() {}

void playerWeaponSystem::checkSniperSightUsedOnWeapon() {}

void playerWeaponSystem::setUsingDualWeaponState(bool state) {}

void playerWeaponSystem::setUsingRightHandDualWeaponState(bool state) {}

void playerWeaponSystem::enableHUD(bool state) {}

void playerWeaponSystem::enableHUDTemporarily(bool state) {}

void playerWeaponSystem::changeHUDPosition(bool thirdPerson) {}

void playerWeaponSystem::updateAmmoInfo() {}

void playerWeaponSystem::getImpactListInfo() {}

void playerWeaponSystem::resetWeaponMeshTransform() {}

void playerWeaponSystem::enableOrDisableWeaponMesh(bool state) {}

bool playerWeaponSystem::weaponIsMoving() const
{
    return false;
}

bool playerWeaponSystem::isWeaponOnRecoil() const
{
    return false;
}

void playerWeaponSystem::checkWeaponCameraShake() {}

void playerWeaponSystem::checkMeleeAttackShakeInfo() {}

void playerWeaponSystem::checkWeaponShootNoise() {}

void playerWeaponSystem::playWeaponSoundEffect(bool hasAmmo) {}

// The reference is null, so a caller must test it before playing through it.
Ref<AudioSource> playerWeaponSystem::getAudioSourceFromPool()
{
    return {};
}

// The element comes by reference and no copy is kept, so this call does not prolong its life.
void playerWeaponSystem::playSound(const Shared<AudioElement>& clipSound) {}

void playerWeaponSystem::enableMuzzleFlashLight() {}

void playerWeaponSystem::createMuzzleFlash() {}

void playerWeaponSystem::createShells() {}

void playerWeaponSystem::createShellsWithDelay() {}

void playerWeaponSystem::createShellsAtOnce() {}

void playerWeaponSystem::checkDroppedShellsRemoval() {}

void playerWeaponSystem::setWeaponShootSoundEffect(Ref<AudioClip> clip) {}

void playerWeaponSystem::setWeaponImpactSoundEffect(Ref<AudioClip> clip) {}

void playerWeaponSystem::setBurstModeState(bool state) {}

void playerWeaponSystem::setOriginalBurstMode() {}

void playerWeaponSystem::setOriginalDamageOverTimeAmmoState() {}

void playerWeaponSystem::setRemoveDamageOverTimeAmmoState(bool state) {}

void playerWeaponSystem::setOriginalRemoveDamageOverTimeAmmoState() {}

void playerWeaponSystem::setSedateAmmoState(bool state) {}

void playerWeaponSystem::setOriginalSedateAmmoState() {}

void playerWeaponSystem::resetAmmoState(bool state) {}

void playerWeaponSystem::setOriginalProjectileWithAbilityValue() {}

void playerWeaponSystem::setNumberKey(int value) {}

// The activation methods below do not consult this answer; a caller that wants the check has to
// make it first.
bool playerWeaponSystem::canUseSecondaryAction() const
{
    return false;
}

void playerWeaponSystem::activateSecondaryAction() {}

void playerWeaponSystem::activateSecondaryActionOnDownPress() {}

void playerWeaponSystem::activateSecondaryActionOnUpPress() {}

void playerWeaponSystem::activateSecondaryActionOnUpHold() {}

void playerWeaponSystem::activateForwardAcion() {}

void playerWeaponSystem::activateBackwardAcion() {}

void playerWeaponSystem::checkEventsOnWeaponActivatedOrDeactivated(bool state) {}

void playerWeaponSystem::checkDurabilityOnAttack() {}

void playerWeaponSystem::breakFullDurabilityOnCurrentWeapon() {}

void playerWeaponSystem::initializeDurabilityValue(float newAmount, int currentObjectIndex) {}

void playerWeaponSystem::setInventoryObjectIndex(int index) {}

void playerWeaponSystem::updateDurabilityAmountState() {}

void playerWeaponSystem::repairObjectFully() {}

// Zero comes back even after initializeDurabilityValue or repairObjectFully, since neither stores
// an amount.
float playerWeaponSystem::getDurabilityAmount() const
{
    return 0;
}

void playerWeaponSystem::setWeaponInventorySlotIcon(Ref<Texture> icon) {}

// The text is taken by value, so a caller may pass a temporary and its own string stays unchanged.
void playerWeaponSystem::setWeaponSystemName(std::string value) {}

void playerWeaponSystem::setWeaponSystemAmmoName(std::string value) {}

// Takes a float where setMagazineSize takes an int. Passing the value on would drop the fraction:
// 7.9 becomes 7.
void playerWeaponSystem::setMagazineSizeFromEditor(float value) {}

void playerWeaponSystem::setRemainAmmoAmountFromEditor(int value) {}

void playerWeaponSystem::setInfiniteAmmoValueFromEditor(bool state) {}

void playerWeaponSystem::setFireRateFromEditor(float value) {}

void playerWeaponSystem::setProjectileDamageFromEditor(float value) {}

void playerWeaponSystem::setDurabilityUsedOnAttackValueFromEditor(float value) {}

void playerWeaponSystem::setObjectNameFromEditor(std::string value) {}

void playerWeaponSystem::setDurabilityAmountFromEditor(float value) {}

void playerWeaponSystem::setMaxDurabilityAmountFromEditor(float value) {}

void playerWeaponSystem::setWeaponInventorySlotIconInEditor(Ref<Texture> icon) {}

void playerWeaponSystem::updateComponent() {}

void playerWeaponSystem::onStart() {}

void playerWeaponSystem::onEnable() {}

void playerWeaponSystem::onDisable() {}

// The co_return makes this a coroutine. With an empty body it would be an ordinary function that
// runs off its end without returning a Routine, which is undefined behaviour.
Routine playerWeaponSystem::runWeaponUpdate()
{
    co_return;
}

// Ends without calling finishReload, so code placed there does not run at the end of this routine.
Routine playerWeaponSystem::runReload()
{
    co_return;
}

Routine playerWeaponSystem::runMuzzleFlash()
{
    co_return;
}

// There is no co_await in the body, so no delay passes before it completes.
Routine playerWeaponSystem::runShellDelay()
{
    co_return;
}

void playerWeaponSystem::finishReload() {}

}
