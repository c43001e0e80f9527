/*
 * Gives the IKWeaponSystem members defined here bodies that do no work, so callers link and run
 * without moving a weapon or changing its state. Actions return at once, queries hand back a
 * value-initialised result, and the coroutines finish without awaiting anything. activeView() and
 * handRecord() differ because they return references and so need an existing object. As no body
 * writes a member, the order of calls among them has no effect. setWeaponSway(), getSwayPosition()
 * and the sway reset members also have bodies in sway.cpp, and a program can link only one
 * definition of each.
 */
#include "weapons/firearms/presentation/IKWeaponSystem.h"

namespace Torvane {

void IKWeaponSystem::initializeComponents()
{}

void IKWeaponSystem::checkWeaponRotationPointHolderInitialized()
{}

// The argument is dropped and currentSwayInfo keeps its value. setWeaponSway() in sway.cpp returns
// early while that member is null, so it has to be assigned elsewhere before the weapon can sway.
void IKWeaponSystem::setCurrentSwayInfo(bool state)
{}

void IKWeaponSystem::activateWeaponUpdate()
{}

void IKWeaponSystem::stopActivateWeaponUpdate()
{}

void IKWeaponSystem::updateWeaponState()
{}

void IKWeaponSystem::setInitialWeaponState()
{}

void IKWeaponSystem::setWeaponSystemManager()
{}

void IKWeaponSystem::checkWeaponBuilder()
{}

// Empty braces value-initialise the declared return type, which gives false for a bool. The answer
// is therefore tied to the signature, and no player state is consulted.
bool IKWeaponSystem::isPlayerCrouching() const
{ return {}; }

bool IKWeaponSystem::isPlayerCameraFirstPersonActive() const
{ return {}; }

bool IKWeaponSystem::weaponCanFire() const
{ return {}; }

void IKWeaponSystem::setWeaponEnabledState(bool state)
{}

// False keeps two paths in sway.cpp open: setWeaponSway() does not stop in plain third person, and
// updateSwayIdleState() does not cancel the idle motion of a crouching player. Returning true
// changes both.
bool IKWeaponSystem::isDeactivateIKIfNotAimingActive() const
{ return {}; }

bool IKWeaponSystem::checkIfDeactivateIKIfNotAimingActive() const
{ return {}; }

bool IKWeaponSystem::weaponUseJumpPositions() const
{ return {}; }

bool IKWeaponSystem::isUseReticleOnAimingEnabled() const
{ return {}; }

bool IKWeaponSystem::isUseReticleEnabled() const
{ return {}; }

// Leaves lastTimeMoved alone. updateSwayIdleState() writes that member from the input and measures
// the idle delay from it, so a call here does not postpone the idle motion.
void IKWeaponSystem::setLastTimeMoved()
{}

void IKWeaponSystem::setUseShotShakeState(bool state)
{}

void IKWeaponSystem::setWeaponTransformParent(Ref<Transform> parent)
{}

void IKWeaponSystem::activateCustomAction(std::string actionName)
{}

int IKWeaponSystem::getWeaponSystemKeyNumber() const
{ return {}; }

bool IKWeaponSystem::isUseRemainAmmoFromInventoryActive() const
{ return {}; }

// The result is an empty string held by value, so a caller can measure, compare or print it
// without a null check.
std::string IKWeaponSystem::getWeaponSystemName() const
{ return {}; }

std::string IKWeaponSystem::getWeaponSystemAmmoName() const
{ return {}; }

void IKWeaponSystem::setRemainAmmoAmount(int amount)
{}

void IKWeaponSystem::setInitialProjectilesInMagazine(int amount)
{}

// With 0, the round-by-round reload in weaponAnimatorSystem::reloadRoutine() counts the whole
// magazine as empty places: a size of 8 gives max(8 - 0, 0) = 8 steps. That count is taken once,
// so the loop ends although this value does not rise.
int IKWeaponSystem::getProjectilesInMagazine() const
{ return {}; }

// False makes weaponAnimatorSystem::setReloadState() choose the reload with ammo, even though
// getProjectilesInMagazine() returns 0. The two results are separate constants, and changing one
// does not change the other.
bool IKWeaponSystem::isCurrentMagazineEmpty() const
{ return {}; }

// weaponAnimatorSystem::setShootState() looks at the magazine only after this has returned true.
// With false no shot counts as the one that empties the weapon, and the no-ammo animations are not
// requested from there.
bool IKWeaponSystem::isRemainAmmoEmpty() const
{ return {}; }

void IKWeaponSystem::checkWeaponCameraShake()
{}

void IKWeaponSystem::checkMeleeAttackShakeInfo()
{}

void IKWeaponSystem::enableOrDisableWeaponMesh(bool state)
{}

void IKWeaponSystem::checkIfAddFBAWalkPositionOffset()
{}

void IKWeaponSystem::checkIfAddFBAWalkRecoilPositionOffset()
{}

void IKWeaponSystem::checkIfAddFBAAimPositionOffset()
{}

void IKWeaponSystem::checkIfAddFBAAimRecoilPositionOffset()
{}

void IKWeaponSystem::checkIfAddFBACrouchPositionOffset()
{}

void IKWeaponSystem::checkIfAddFBACrouchRecoilPositionOffset()
{}

void IKWeaponSystem::checkIfAddFBAJumpStartPositionOffset()
{}

void IKWeaponSystem::checkIfAddFBAJumpEndPositionOffset()
{}

void IKWeaponSystem::updateWeaponWalkPositionToFullBodyAwarenessState(bool state)
{}

void IKWeaponSystem::updateFBAValues(bool useRifleValues)
{}

void IKWeaponSystem::resetFBAValues()
{}

void IKWeaponSystem::setNewExtraColliderOnFireWeaponOnFBAValues(Vec3 newScaleValues, Vec3 newCenterValues)
{}

void IKWeaponSystem::walkOrSurfaceCollision(bool state)
{}

void IKWeaponSystem::walkOrRunWeaponPosition(bool state)
{}

void IKWeaponSystem::setCrouchStatetWeaponPosition(bool state)
{}

void IKWeaponSystem::setJumpStatetWeaponPosition(bool isJumpStart, bool isJumpEnd)
{}

void IKWeaponSystem::stopWeaponMovement()
{}

void IKWeaponSystem::activateMoveWeaponToPositionRoutine(float movementSpeed)
{}

void IKWeaponSystem::setWeaponRegularCursorState(bool firstPersonActive)
{}

void IKWeaponSystem::checkCursorState(bool firstPersonActive)
{}

void IKWeaponSystem::drawOrKeepWeaponThirdPerson(bool state)
{}

void IKWeaponSystem::checkIfSetNewAnimatorWeaponID()
{}

void IKWeaponSystem::setPlayerControllerMovementValues()
{}

void IKWeaponSystem::resetOtherWeaponsStates()
{}

void IKWeaponSystem::disableOtherWeaponsStates()
{}

bool IKWeaponSystem::isUseDrawKeepWeaponAnimationActive() const
{ return {}; }

void IKWeaponSystem::checkWeaponSidePosition()
{}

void IKWeaponSystem::setWeaponParent(bool state)
{}

void IKWeaponSystem::setHandDeactivateIKStateToDisable()
{}

void IKWeaponSystem::placeWeaponDirectlyOnDrawHand(bool state)
{}

void IKWeaponSystem::aimOrDrawWeaponThirdPerson(bool state)
{}

// Starts no routine and does not touch resetingWeaponSwayValue, so a call from
// checkIfResetWeaponSway() does not suspend setWeaponSway().
void IKWeaponSystem::resetSwayValue()
{}

void IKWeaponSystem::walkOrMeleeAttackWeaponPosition()
{}

void IKWeaponSystem::checkMeleeAttackDamage()
{}

void IKWeaponSystem::checkMeleeAttackExternally()
{}

void IKWeaponSystem::setHandsIKTargetValue(float leftValue, float rightValue)
{}

void IKWeaponSystem::setElbowsIKTargetValue(float leftValue, float rightValue)
{}

void IKWeaponSystem::setIKWeight(float leftValue, float rightValue)
{}

void IKWeaponSystem::resetElbowIKPositions()
{}

void IKWeaponSystem::checkDeactivateIKIfNotAiming()
{}

void IKWeaponSystem::adjustWeaponPositionToDeactivateIKOnHands()
{}

bool IKWeaponSystem::isWeaponHandsOnPositionToAim() const
{ return {}; }

bool IKWeaponSystem::isRightWeaponHandOnPositionToAim() const
{ return {}; }

bool IKWeaponSystem::isLeftWeaponHandOnPositionToAim() const
{ return {}; }

void IKWeaponSystem::enableOrDisableIKOnWeaponsDuringAction(bool state)
{}

void IKWeaponSystem::stopEnableOrDisableIKOnWeaponsDuringActionRoutine()
{}

void IKWeaponSystem::enableOrDisableIKOnHands(bool state)
{}

void IKWeaponSystem::setActionActiveState(bool state)
{}

void IKWeaponSystem::setReloadingWithAnimationActiveState(bool state)
{}

void IKWeaponSystem::setDeactivateIKIfNotAimingState(bool state)
{}

void IKWeaponSystem::placeMagazineInPlayerHand(Ref<Transform> magazineTransform, Ref<Transform> magazineInHandTransform)
{}

void IKWeaponSystem::setHandTransform(Ref<Transform> rightHand, Ref<Transform> leftHand, Ref<Transform> newRightHandMountPoint, Ref<Transform> newLeftHandMountPoint)
{}

void IKWeaponSystem::quickDrawWeaponThirdPerson()
{}

void IKWeaponSystem::quickKeepWeaponThirdPerson()
{}

void IKWeaponSystem::quickKeepWeaponThirdPersonAction()
{}

void IKWeaponSystem::quickKeepWeaponFirstPerson()
{}

void IKWeaponSystem::stopSetWeaponParentRoutine()
{}

void IKWeaponSystem::aimOrDrawWeaponFirstPerson(bool state)
{}

void IKWeaponSystem::drawOrKeepWeaponFirstPerson(bool state)
{}

void IKWeaponSystem::resetWeaponPositionInFirstPerson()
{}

void IKWeaponSystem::reloadWeaponFirstPerson()
{}

bool IKWeaponSystem::isReloadingWeapon() const
{ return {}; }

void IKWeaponSystem::checkReloadAnimatorState(bool state)
{}

// weaponAnimatorSystem::reloadRoutine() calls this while its reloadActive is still raised, and
// lowers the flag afterwards. A body that asked for idle, walk or run from here would be refused
// by setLoopState().
void IKWeaponSystem::reloadAnimatorStateComplete()
{}

void IKWeaponSystem::startRecoil(bool isThirdPersonView)
{}

void IKWeaponSystem::startRecoilFromExternalFunction()
{}

void IKWeaponSystem::endRecoil(bool isThirdPersonView)
{}

void IKWeaponSystem::setWeaponHasRecoilState(bool state)
{}

void IKWeaponSystem::checkShootAnimatorState(bool state)
{}

void IKWeaponSystem::shootAnimatorStateComplete()
{}

void IKWeaponSystem::setShotCameraNoise()
{}

void IKWeaponSystem::setWeaponSway(float mouseX, float mouseY, float vertical, float horizontal, bool running, bool shooting, bool onGround, bool externalShakingActive, bool usingDevice, bool isThirdPersonView, bool canMove, bool isFullBodyAwarenessActive)
{}

Vec3 IKWeaponSystem::getSwayPosition(float speedX, float speedY, float speedZ, float amountX, float amountY, float amountZ, float multiplier)
{ return {}; }

void IKWeaponSystem::stopResetSwayValue()
{}

void IKWeaponSystem::checkIfResetWeaponSway()
{}

void IKWeaponSystem::setWeaponMeshPositionRotation(Ref<Transform> referenceTransform)
{}

void IKWeaponSystem::stopSetWeaponMeshPositionRotation()
{}

void IKWeaponSystem::enableOrDisableFirstPersonArms(bool state)
{}

void IKWeaponSystem::enableOrDisableFirstPersonArmsDualWeapons(bool state)
{}

void IKWeaponSystem::resetWeaponMeshTransform()
{}

void IKWeaponSystem::enableOrDisableEditAttachment(bool state)
{}

void IKWeaponSystem::quickEnableOrDisableEditAttachment(bool state)
{}

void IKWeaponSystem::stopEditAttachment()
{}

bool IKWeaponSystem::checkIfIKHandsIsActive() const
{ return {}; }

void IKWeaponSystem::moveHandForAttachment()
{}

Ref<Transform> IKWeaponSystem::getThirdPersonAttachmentCameraPosition() const
{ return {}; }

void IKWeaponSystem::setUsingSecondPositionHandState(bool state)
{}

void IKWeaponSystem::setNewSecondPositionHandTransformFirstPerson(Ref<Transform> newTransform)
{}

void IKWeaponSystem::setNewSecondPositionHandTransformThirdPerson(Ref<Transform> newTransform)
{}

void IKWeaponSystem::checkHandsPosition()
{}

bool IKWeaponSystem::pickupAttachment(std::string attachmentName)
{ return {}; }

bool IKWeaponSystem::isAttachmentAlreadyActiveOnWeapon(std::string attachmentName) const
{ return {}; }

void IKWeaponSystem::setWeaponAttachmentSystem(Ref<weaponAttachmentSystem> attachmentSystem)
{}

bool IKWeaponSystem::checkAttachmentsHUD()
{ return {}; }

void IKWeaponSystem::enableAllAttachments()
{}

void IKWeaponSystem::checkSniperSightUsedOnWeapon(bool state)
{}

void IKWeaponSystem::checkIfWeaponAttachmentAssigned()
{}

void IKWeaponSystem::setUsingDualWeaponState(bool state)
{}

void IKWeaponSystem::setUsingRightHandDualWeaponState(bool state)
{}

bool IKWeaponSystem::isQuickDrawKeepDualWeaponActive() const
{ return {}; }

void IKWeaponSystem::setWeaponConfiguredAsDualWeaponState(bool state, std::string newWeaponName)
{}

void IKWeaponSystem::setCurrentWeaponAsOneHandWield()
{}

void IKWeaponSystem::setCurrentWeaponAsTwoHandsWield()
{}

void IKWeaponSystem::setCurrentWeaponState(bool state)
{}

void IKWeaponSystem::setFullBodyAwarenessActiveState(bool state)
{}

void IKWeaponSystem::setPlayerControllerMovementOriginalValues()
{}

void IKWeaponSystem::setPlayerControllerCurrentIdleIDValue(int newValue)
{}

void IKWeaponSystem::setCameraPositionMouseWheelEnabledState(bool state)
{}

void IKWeaponSystem::checkIdleAnimatorState(bool state)
{}

void IKWeaponSystem::checkWalkAnimatorState(bool state)
{}

void IKWeaponSystem::checkRunAnimatorState(bool state)
{}

// reloadRoutine() passes the summed length of a round-by-round reload before its first wait.
// Dropping the value does not alter that routine, which waits on its own durations.
void IKWeaponSystem::setNewReloadTimeFirstPerson(float newValue)
{}

void IKWeaponSystem::reloadSingleProjectile()
{}

// True means pause and false means resume: reloadRoutine() passes true before the first round and
// false after the closing step.
void IKWeaponSystem::pauseOrResumePlaySoundOnWeapon(bool state)
{}

void IKWeaponSystem::updateDurabilityAmountState()
{}

void IKWeaponSystem::initializeDurabilityValue(float newAmount, int currentObjectIndex)
{}

void IKWeaponSystem::setInventoryObjectIndex(int currentObjectIndex)
{}

// Returns 0 whatever was set before, because initializeDurabilityValue() stores nothing: after
// initializeDurabilityValue(50, 2) the answer is still 0.
float IKWeaponSystem::getDurabilityAmount() const
{ return {}; }

void IKWeaponSystem::repairObjectFully()
{}

void IKWeaponSystem::breakFullDurabilityOnCurrentWeapon()
{}

void IKWeaponSystem::checkEventOnEmptyDurability()
{}

bool IKWeaponSystem::canWeaponMarkTargets() const
{ return {}; }

bool IKWeaponSystem::canWeaponAutoShootOnTag() const
{ return {}; }

bool IKWeaponSystem::canWeaponAvoidShootAtTag() const
{ return {}; }

std::string IKWeaponSystem::getAmmoText()
{ return {}; }

void IKWeaponSystem::copyTransformValuesToBuffer(Ref<Transform> source)
{}

void IKWeaponSystem::pasteTransformValuesToBuffer(Ref<Transform> destination)
{}

// No set-up takes place, so members keep the values they already have. That includes
// thirdPersonWeaponInfo, which activeView() dereferences.
void IKWeaponSystem::onStart()
{}

void IKWeaponSystem::onEnable()
{}

void IKWeaponSystem::onDisable()
{}

// A reference cannot be made from empty braces, hence the dereference. thirdPersonWeaponInfo must
// point to an object before the call, since nothing checks it here. The same view is returned
// whatever firstPersonNow() says, and meshGlideDuration() in sway.cpp takes aimMovementSpeed from
// it.
IKWeaponInfo& IKWeaponSystem::activeView() const
{ return *thirdPersonWeaponInfo; }

// The last two parameters are pointers to members: the caller names a Ref<Transform> field in each
// of the two record types without supplying a record for it. Neither is dereferenced here.
Ref<Transform> IKWeaponSystem::poseOf(const IKWeaponInfo& view, Ref<Transform> dualWeaponInfo::*dual, Ref<Transform> IKWeaponInfo::*single) const
{ return {}; }

// The hand is chosen by usingRightHandDualWeapon at the moment of the call, so a caller that
// changes the flag has to ask again.
dualWeaponInfo& IKWeaponSystem::handRecord(const IKWeaponInfo& view) const
{ return view.dualInfo(usingRightHandDualWeapon); }

Shared<IKWeaponsPosition> IKWeaponSystem::handRecordHand() const
{ return {}; }

// checkIfResetWeaponSway() in sway.cpp tests the negation of this, so with false its outcome
// depends on aiming alone.
bool IKWeaponSystem::firstPersonNow() const
{ return {}; }

bool IKWeaponSystem::hubCrouching() const
{ return {}; }

void IKWeaponSystem::setPoseTarget(Ref<Transform> target)
{}

void IKWeaponSystem::applyFBAOffsets(Vec3 position, Vec3 rotation)
{}

void IKWeaponSystem::applyFBAOffsetsToTransform(Vec3 position, Vec3 rotation)
{}

void IKWeaponSystem::applyWalkOrCrouchFBAOffsets()
{}

// position and rotation select fields of an IKWeaponInfo, while currentPosition and
// currentRotation are the caller's own variables taken by reference. Nothing is written to them,
// so they keep the values they had before the call.
void IKWeaponSystem::loadFBAOffsets(Vec3 IKWeaponInfo::*position, Vec3 IKWeaponInfo::*rotation, Vec3& currentPosition, Vec3& currentRotation, bool asWalkInPair, bool keepJumpPlace)
{}

Ref<Transform> IKWeaponSystem::mountPointOf(const IKWeaponsPosition& hand, bool rightHand) const
{ return {}; }

void IKWeaponSystem::parentWeaponToDrawingHand()
{}

void IKWeaponSystem::parentWeaponToHand(IKWeaponsPosition& hand, bool rightHand)
{}

// found and skipped are passed by reference and left unwritten. The caller must initialise both
// first, because reading an uninitialised bool is undefined behaviour.
void IKWeaponSystem::surfaceRay(const IKWeaponInfo& view, bool& found, bool& skipped)
{}

// The co_return is what makes this a coroutine, so that the Routine is built through its promise
// type. With empty braces it would be an ordinary function that ends without returning a value,
// which is undefined behaviour when called. The statement can go once the body holds a co_await.
Routine IKWeaponSystem::updateWeaponStateRoutine()
{ co_return; }

Routine IKWeaponSystem::moveWeaponToPositionRoutine(float movementSpeed)
{ co_return; }

Routine IKWeaponSystem::weaponEndJumpRoutine(float movementSpeed, float delayAtJumpEnd)
{ co_return; }

// Contains no wait, so duration and patience add no time to a routine that awaits it, and the pose
// stays where it was.
Routine IKWeaponSystem::glideTo(Vec3 position, Quat rotation, float duration, float patience)
{ co_return; }

Routine IKWeaponSystem::drawOrKeepWeaponThirdPersonRoutine()
{ co_return; }

Routine IKWeaponSystem::placeWeaponDirectlyOnDrawHandRoutine()
{ co_return; }

Routine IKWeaponSystem::aimOrDrawWeaponThirdPersonRoutine()
{ co_return; }

Routine IKWeaponSystem::weaponStartMeleeAttack(float movementSpeed, float delayEndMeleeAttack)
{ co_return; }

Routine IKWeaponSystem::enableOrDisableIKOnWeaponsDuringActionRoutine(bool state)
{ co_return; }

Routine IKWeaponSystem::setWeaponParentRoutine(bool state)
{ co_return; }

Routine IKWeaponSystem::aimOrDrawWeaponFirstPersonRoutine()
{ co_return; }

Routine IKWeaponSystem::drawOrKeepWeaponFirstPersonRoutine()
{ co_return; }

Routine IKWeaponSystem::reloadWeaponFirstPersonRoutine()
{ co_return; }

Routine IKWeaponSystem::recoilMovementBack(bool isThirdPersonView)
{ co_return; }

Routine IKWeaponSystem::recoilMovementForward()
{ co_return; }

Routine IKWeaponSystem::resetSwayValueRoutine()
{ co_return; }

// The reference transform is taken by value, so the coroutine frame owns a copy of the handle. A
// parameter taken by C++ reference could dangle once the body suspends.
Routine IKWeaponSystem::setWeaponMeshPositionRotationRoutine(Ref<Transform> referenceTransform)
{ co_return; }

Routine IKWeaponSystem::enableOrDisableEditAttachmentRoutine(bool state)
{ co_return; }

Routine IKWeaponSystem::moveHandForAttachnmentRoutine()
{ co_return; }

Routine IKWeaponSystem::setCurrentWeaponAsOneHandWieldRoutine(bool rightSide)
{ co_return; }

Routine IKWeaponSystem::setCurrentWeaponAsTwoHandWieldRoutine()
{ co_return; }

}
