/*
 * Plays a weapon's first-person animations by turning requests into cross-fades on an Animator.
 * The setters raise flags and call updateAnimatorValues(), which picks the animations and lowers
 * the flags of one-off requests. Shots, reloads and melee blows also start a timed routine that
 * ends the action and asks for idle or, after a shot or reload, for the aim held before. These
 * routines share one handle, animatorRoutine, so starting one stops the one before. Ammo questions
 * and completion calls go to mainIKWeaponSystem, which may be null during those actions.
 */
#include "weapons/firearms/presentation/weaponAnimatorSystem.h"
#include "weapons/firearms/firing/firearm/playerWeaponSystem.h"
#include "weapons/firearms/presentation/IKWeaponSystem.h"

namespace Torvane {

namespace {

/// Every state change is a cross-fade of this many seconds.
constexpr float crossFadeSeconds = 0.1f;

/// Entering the first-person state poses the bones at once, this far into the animation.
constexpr float firstPoseSeconds = 0.1f;

}

// Hashes the state names once, so later name changes have no effect on the fades. The parts' local
// poses are also recorded now, before first-person use can move them, because leaving first person
// puts the parts back to these values.
void weaponAnimatorSystem::onStart()
{
    idleAnimatorID = Animator::stringToHash(idleAnimatorName);
    walkAnimatorID = Animator::stringToHash(walkAnimatorName);
    runAnimatorID = Animator::stringToHash(runAnimatorName);
    shootAnimatorID = Animator::stringToHash(shootAnimatorName);
    shootAimAnimatorID = Animator::stringToHash(shootAimAnimatorName);
    reloadWithAmmoAnimatorID = Animator::stringToHash(reloadWithAmmoAnimatorName);
    reloadWithoutAmmoAnimatorID = Animator::stringToHash(reloadWithoutAmmoAnimatorName);
    drawAnimatorID = Animator::stringToHash(drawAnimatorname);
    hoslterAnimatorID = Animator::stringToHash(holsterAnimatorName);
    aimInAnimatorID = Animator::stringToHash(aimInAnimatorName);
    aimOutAnimatorID = Animator::stringToHash(aimOutAnimatorName);
    meleeAttackAnimatorID = Animator::stringToHash(meleeAttackAnimatorName);
    reloadProjectileCloseAnimatorID = Animator::stringToHash(reloadProjectileCloseAnimatorName);
    noAmmoAnimatorID = Animator::stringToHash(noAmmoAnimatorName);
    shootLastProjectileAnimatorID = Animator::stringToHash(shootLastProjectileAnimatorName);

    for (const Shared<weaponMeshPartInfo>& part : weaponMeshPartInfoList) {
        if (!part->weaponMeshTransform) continue;
        part->originalWeaponMeshPosition = part->weaponMeshTransform->localPosition();
        part->originalWeaponMeshRotation = part->weaponMeshTransform->localRotation();
    }
}

void weaponAnimatorSystem::print(const char* label, bool state) const
{
    if (showDebugPrint) Log::info("{}{}", label, state ? "True" : "False");
}

void weaponAnimatorSystem::crossFadeTo(int state)
{
    if (weaponAnimator) weaponAnimator->crossFadeInFixedTime(state, crossFadeSeconds);
}

// ---- Applying the requests ----

void weaponAnimatorSystem::updateAnimatorValues()
{
    // The loop requests exclude one another, with idle ahead of walk and walk ahead of run. A
    // request is lowered even if its animation is switched off, so it cannot fire later. Idle also
    // uses up noAmmoActive, which swaps in the no-ammo pose.
    if (idleActive) {
        if (useIdleAnimation) crossFadeTo(noAmmoActive ? noAmmoAnimatorID : idleAnimatorID);
        noAmmoActive = false;
        idleActive = false;
    } else if (walkActive) {
        if (useWalkAnimation) crossFadeTo(walkAnimatorID);
        walkActive = false;
    } else if (runActive) {
        if (useRunAnimation) crossFadeTo(runAnimatorID);
        runActive = false;
    }

    if (drawActive) {
        crossFadeTo(drawAnimatorID);
        drawActive = false;
    }
    if (holsterActive) {
        crossFadeTo(hoslterAnimatorID);
        holsterActive = false;
    }

    if (aimActive) {
        // aimActive is a lasting state, while aimInActive asks for the raising animation once.
        // Without the second flag the animation would start again on every update during aiming.
        if (aimInActive) {
            if (useAimInAnimation) crossFadeTo(aimInAnimatorID);
            aimInActive = false;
        }
    } else if (aimOutActive) {
        if (useAimOutAnimation) crossFadeTo(aimOutAnimatorID);
        aimOutActive = false;
    }

    if (shootActive) {
        if (noAmmoActive) {
            crossFadeTo(shootLastProjectileAnimatorID);
            noAmmoActive = false;
        } else {
            crossFadeTo(aimActive ? shootAimAnimatorID : shootAnimatorID);
        }
        // shootActive stays raised here, for shootRoutine() to lower when the shot is over.
        // Returning now keeps a reload or melee fade from replacing the shot in the same call.
        return;
    }
    if (reloadActive) {
        crossFadeTo(reloadWithoutAmmoActive ? reloadWithoutAmmoAnimatorID : reloadWithAmmoAnimatorID);
        return;
    }
    if (meleeAttackActive) {
        crossFadeTo(meleeAttackAnimatorID);
        meleeAttackActive = false;
    }
}

// ---- Loop states ----

void weaponAnimatorSystem::clearLoopStates()
{
    idleActive = walkActive = runActive = false;
    idleCurrentlyActive = walkCurrentlyActive = runCurrentlyActive = false;
}

// active is the pending request and currentlyActive remembers the loop being played, which is how
// repeated calls are filtered out. Shots, reloads and melee blows take priority, so a loop asked
// for meanwhile is dropped and not queued.
void weaponAnimatorSystem::setLoopState(bool state, bool& active, bool& currentlyActive, const char* label)
{
    if (!weaponAnimatorEnabled || reloadActive || shootActive || meleeAttackCurrentlyActive) return;
    if (state == currentlyActive) return;

    print(label, state);
    if (state) {
        // active and currentlyActive refer to members that this call clears, so they have to be
        // assigned after it.
        clearLoopStates();
        shootActive = false;
        reloadActive = false;
        stopAnimatorRoutine();
    }
    currentlyActive = state;
    active = state;
    updateAnimatorValues();
}

void weaponAnimatorSystem::setIdleState(bool state)
{
    setLoopState(state, idleActive, idleCurrentlyActive, "Set Idle State ");
}

void weaponAnimatorSystem::setWalkState(bool state)
{
    setLoopState(state, walkActive, walkCurrentlyActive, "Set Walk State ");
}

void weaponAnimatorSystem::setRunState(bool state)
{
    setLoopState(state, runActive, runCurrentlyActive, "Set Run State ");
}

// ---- Shots ----

void weaponAnimatorSystem::setShootState(bool state)
{
    if (!weaponAnimatorEnabled) return;
    print("Set Shoot State ", state);

    shootActive = state;
    if (state) {
        clearLoopStates();
        reloadActive = false;
        aimingPreviously = aimActive;
        stopAnimatorRoutine();

        bool emptiesWeapon = false;
        // With no reserve left, a shot empties the weapon if the magazine holds one round or none.
        // The test thus gives the same answer whether or not the round has already been taken from
        // the magazine.
        if (checkIfNoAmmoRemain && mainIKWeaponSystem && mainIKWeaponSystem->isRemainAmmoEmpty()) {
            emptiesWeapon =
                mainIKWeaponSystem->isCurrentMagazineEmpty() || mainIKWeaponSystem->getProjectilesInMagazine() == 1;
        }
        if (emptiesWeapon) noAmmoActive = true;
        // Because the earlier routine was stopped, quick fire leaves a single ending pending. With
        // a duration of 0.3 s and shots at 0 and 0.1 s, only the second routine finishes, at 0.4
        // s.
        animatorRoutine = startRoutine(shootRoutine(emptiesWeapon));
    }
    updateAnimatorValues();
}

Routine weaponAnimatorSystem::shootRoutine(bool emptiesWeapon)
{
    co_await Wait::seconds(emptiesWeapon ? shootDuration * 0.5f : shootDuration);

    if (mainIKWeaponSystem) mainIKWeaponSystem->shootAnimatorStateComplete();
    shootActive = false;
    // aimActive was not lowered for the shot, so the aim goes on without another raising
    // animation. Otherwise idle is marked as playing too, which makes setIdleState(true) a no-op
    // until another state clears it.
    if (aimingPreviously) {
        aimActive = true;
    } else {
        idleActive = true;
        idleCurrentlyActive = true;
    }
    // The shot's own fade has used up this flag, so it is raised again for the idle request that
    // follows. After an aimed shot no idle is requested, and the flag waits for the next one.
    if (emptiesWeapon) noAmmoActive = true;
    updateAnimatorValues();
}

// ---- Reloads ----

void weaponAnimatorSystem::setReloadState(bool state)
{
    if (!weaponAnimatorEnabled) return;
    print("Set Reload State ", state);

    reloadActive = state;
    if (state) {
        // Must be read before aimActive is lowered a few lines on, or reloadRoutine() could not
        // tell that the weapon was aimed.
        aimingPreviously = aimActive;
        clearLoopStates();
        shootActive = false;
        aimActive = false;
        reloadWithoutAmmoActive = mainIKWeaponSystem && mainIKWeaponSystem->isCurrentMagazineEmpty();
        stopAnimatorRoutine();
        animatorRoutine = startRoutine(reloadRoutine());
    }
    updateAnimatorValues();
}

Routine weaponAnimatorSystem::reloadRoutine()
{
    if (!reloadProjectilesOneByOne) {
        co_await Wait::seconds(reloadWithoutAmmoActive ? reloadWithoutAmmoDuration : reloadWithAmmoDuration);
    } else {
        IKWeaponSystem* weapon = mainIKWeaponSystem ? &*mainIKWeaponSystem : nullptr;
        if (pauseRegularReloadSound && weapon) weapon->pauseOrResumePlaySoundOnWeapon(true);
        reloadWithoutAmmoActive = false;

        // One step for every empty place in the magazine; a step without a round in reserve loads nothing.
        int count = 0;
        // A magazine of 8 with 5 rounds left gives 3 steps. The lower limit of 0 covers a magazine
        // holding more than its size, which would otherwise give a negative count and too short a
        // reload time.
        if (weapon && weapon->getWeaponSystemManager())
            count =
                std::max(weapon->getWeaponSystemManager()->getMagazineSize() - weapon->getProjectilesInMagazine(), 0);
        if (showDebugPrint) Log::info("Projectiles to reload {}", count);

        // In this mode reloadWithAmmoDuration is the time for one round. Opening 0.5, three rounds
        // of 0.6 and closing 0.4 add up to 2.7 s, reported before the first wait so that the
        // weapon knows the length in advance.
        if (weapon)
            weapon->setNewReloadTimeFirstPerson(reloadProjectileOpenDuration + reloadWithAmmoDuration * count +
                                                reloadProjectileCloseDuration);
        eventOnReloadProjectileOpen();
        co_await Wait::seconds(reloadProjectileOpenDuration);

        while (count > 0) {
            --count;
            eventOnReloadProjectileOneByone();
            co_await Wait::seconds(reloadWithAmmoDuration);
            // The round is handed over after its wait, so stopping the routine in mid-step keeps
            // the rounds loaded so far and leaves out the one in progress.
            if (weapon) weapon->reloadSingleProjectile();
        }

        if (useReloadProjectileClose) crossFadeTo(reloadProjectileCloseAnimatorID);
        eventOnReloadProjectileClose();
        co_await Wait::seconds(reloadProjectileCloseDuration);
        if (pauseRegularReloadSound && weapon) weapon->pauseOrResumePlaySoundOnWeapon(false);
    }

    if (mainIKWeaponSystem) mainIKWeaponSystem->reloadAnimatorStateComplete();
    reloadActive = false;
    if (aimingPreviously) {
        aimActive = true;
        // Unlike a shot, a reload lowers aimActive, so the raising animation is requested again to
        // bring the weapon back to the aim.
        aimInActive = true;
        aimOutActive = false;
    } else {
        idleActive = true;
        idleCurrentlyActive = true;
    }
    updateAnimatorValues();
}

// ---- Aim, draw and holster ----

void weaponAnimatorSystem::setAimState(bool state)
{
    if (!weaponAnimatorEnabled) return;
    print("Set Aim State ", state);

    aimActive = state;
    aimInActive = state;
    aimOutActive = !state;
    reloadActive = false;
    // Forgets which loop was playing. Otherwise asking for the same loop after the aim would count
    // as a repeat, and setLoopState() would ignore it.
    clearLoopStates();
    updateAnimatorValues();
}

void weaponAnimatorSystem::setDrawState(bool state)
{
    if (!weaponAnimatorEnabled) return;
    print("Set Draw State ", state);

    drawActive = state;
    // Entering the first-person state enables and rebinds the animator, so it comes before the
    // draw fade is requested below.
    if (state) setWeaponInFirstPersonStateActiveState(true);
    updateAnimatorValues();
}

void weaponAnimatorSystem::setHolsterState(bool state)
{
    if (!weaponAnimatorEnabled) return;
    print("Set Holster State ", state);

    holsterActive = state;
    updateAnimatorValues();
}

void weaponAnimatorSystem::setWeaponInFirstPersonStateActiveState(bool state)
{
    if (!weaponAnimatorEnabled) return;

    weaponInFirstPersonStateActive = state;
    if (weaponAnimator) weaponAnimator->setEnabled(state);

    if (state) {
        if (weaponAnimator) {
            // Rebinding and advancing a little poses the bones now, so the mesh does not show its
            // earlier pose until the next animation update.
            weaponAnimator->rebind();
            weaponAnimator->advance(firstPoseSeconds);
        }
        if (mainWeaponMeshParent) mainWeaponMeshParent->setLocalPosition(weaponMeshOffsetAnimatorFirstPerson);
        return;
    }

    if (mainWeaponMeshParent) mainWeaponMeshParent->setLocalPosition(Vec3::zero);
    for (const Shared<weaponMeshPartInfo>& part : weaponMeshPartInfoList) {
        if (part->weaponMeshTransform)
            part->weaponMeshTransform->setLocalPose(part->originalWeaponMeshPosition, part->originalWeaponMeshRotation);
    }
    // The routine is stopped before the flags are cleared. Left running, it would later raise idle
    // or aim again on a weapon that has left first person.
    stopAnimatorRoutine();
    resetActiveStates();
}

// ---- The melee blow ----

bool weaponAnimatorSystem::setMeleeAttackState(bool state)
{
    // The result tells the caller whether the request was accepted. A second blow is refused until
    // meleeAttackRoutine() lowers meleeAttackCurrentlyActive, and a reload cannot be interrupted
    // by a blow.
    if (!weaponAnimatorEnabled || reloadActive || state == meleeAttackCurrentlyActive) return false;
    print("Set Melee Attack State ", state);

    meleeAttackActive = state;
    meleeAttackCurrentlyActive = state;
    if (state) {
        aimActive = false;
        clearLoopStates();
        shootActive = false;
        stopAnimatorRoutine();
        animatorRoutine = startRoutine(meleeAttackRoutine());
    }
    updateAnimatorValues();
    return true;
}

Routine weaponAnimatorSystem::meleeAttackRoutine()
{
    const bool chosen = useMultipleMeleeAttacks && currentWeaponMeleeAttackInfo;
    co_await Wait::seconds(chosen ? currentWeaponMeleeAttackInfo->meleeAttackAnimationDuration
                                  : meleeAttackAnimationDuration);

    // setLoopState() refuses walk and run while this flag is up, so it has to be lowered here. The
    // aim is not resumed after a blow; the weapon goes to idle.
    meleeAttackCurrentlyActive = false;
    idleActive = true;
    idleCurrentlyActive = true;
    updateAnimatorValues();
}

// Picks the attack for the next blow. It has to be called before setMeleeAttackState(true), whose
// routine takes its duration from the choice. With a null choice, the component's own durations
// are used.
void weaponAnimatorSystem::setMeleeAttackInfo()
{
    currentWeaponMeleeAttackInfo = nullptr;
    if (!useMultipleMeleeAttacks || meleeAttackAnimatorNameList.empty()) return;
    currentWeaponMeleeAttackInfo = meleeAttackAnimatorNameList[Random::range(0, meleeAttackAnimatorNameList.size())];
}

float weaponAnimatorSystem::getMeleeAttackStartDuration() const
{
    return useMultipleMeleeAttacks && currentWeaponMeleeAttackInfo
               ? currentWeaponMeleeAttackInfo->meleeAttackStartDuration
               : meleeAttackStartDuration;
}

float weaponAnimatorSystem::getMeleeAttackMiddleDuration() const
{
    return useMultipleMeleeAttacks && currentWeaponMeleeAttackInfo
               ? currentWeaponMeleeAttackInfo->meleeAttackMiddleDuration
               : meleeAttackMiddleDuration;
}

float weaponAnimatorSystem::getMeleeAttackEndDuration() const
{
    return useMultipleMeleeAttacks && currentWeaponMeleeAttackInfo
               ? currentWeaponMeleeAttackInfo->meleeAttackEndDuration
               : meleeAttackEndDuration;
}

// ---- Resets ----

void weaponAnimatorSystem::resetActiveStates()
{
    // Also clears the flags that record what is playing, so the next request for a loop is
    // accepted as new.
    idleActive = walkActive = runActive = shootActive = reloadActive = false;
    drawActive = holsterActive = aimActive = aimInActive = aimOutActive = false;
    reloadWithoutAmmoActive = meleeAttackActive = noAmmoActive = false;
    idleCurrentlyActive = walkCurrentlyActive = runCurrentlyActive = meleeAttackCurrentlyActive = false;
}

void weaponAnimatorSystem::stopAnimatorRoutine()
{
    stopRoutine(animatorRoutine);
}

void weaponAnimatorSystem::enableOrDisableWeaponAnimator(bool state)
{
    if (!mainIKWeaponSystem) return;

    weaponAnimatorEnabled = state;
    mainIKWeaponSystem->useWeaponAnimatorFirstPerson = state;
    // An animator system that is already assigned stays in place; this one fills the member only
    // when it is empty. The search below follows the same rule and also looks at inactive
    // children.
    if (!mainIKWeaponSystem->mainWeaponAnimatorSystem) mainIKWeaponSystem->mainWeaponAnimatorSystem = this;
    if (!weaponAnimator) weaponAnimator = getComponentInChildren<Animator>(Inactive::include);
}

}
