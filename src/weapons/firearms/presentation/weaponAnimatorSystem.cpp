#include "weapons/firearms/presentation/weaponAnimatorSystem.h"

namespace Torvane {

void weaponAnimatorSystem::setIdleState(bool state)
{}

void weaponAnimatorSystem::setWalkState(bool state)
{}

void weaponAnimatorSystem::setRunState(bool state)
{}

void weaponAnimatorSystem::setShootState(bool state)
{}

void weaponAnimatorSystem::setReloadState(bool state)
{}

void weaponAnimatorSystem::setAimState(bool state)
{}

void weaponAnimatorSystem::setDrawState(bool state)
{}

void weaponAnimatorSystem::setHolsterState(bool state)
{}

void weaponAnimatorSystem::setWeaponInFirstPersonStateActiveState(bool state)
{}

bool weaponAnimatorSystem::setMeleeAttackState(bool state)
{ return {}; }

void weaponAnimatorSystem::setMeleeAttackInfo()
{}

float weaponAnimatorSystem::getMeleeAttackStartDuration() const
{ return {}; }

float weaponAnimatorSystem::getMeleeAttackMiddleDuration() const
{ return {}; }

float weaponAnimatorSystem::getMeleeAttackEndDuration() const
{ return {}; }

void weaponAnimatorSystem::resetActiveStates()
{}

void weaponAnimatorSystem::stopAnimatorRoutine()
{}

void weaponAnimatorSystem::enableOrDisableWeaponAnimator(bool state)
{}

void weaponAnimatorSystem::onStart()
{}

void weaponAnimatorSystem::setLoopState(bool state, bool& active, bool& currentlyActive, const char* label)
{}

void weaponAnimatorSystem::clearLoopStates()
{}

void weaponAnimatorSystem::crossFadeTo(int state)
{}

void weaponAnimatorSystem::updateAnimatorValues()
{}

void weaponAnimatorSystem::print(const char* label, bool state) const
{}

Routine weaponAnimatorSystem::shootRoutine(bool emptiesWeapon)
{ co_return; }

Routine weaponAnimatorSystem::reloadRoutine()
{ co_return; }

Routine weaponAnimatorSystem::meleeAttackRoutine()
{ co_return; }

}
