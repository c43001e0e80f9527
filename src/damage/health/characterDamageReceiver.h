/*
 * Lets a body collider answer the healthManagement interface on behalf of its character. Many
 * overrides go through the plain methods above them, which test healthManager and forward the
 * call, while the others make that test themselves. Health values are read from the owner at the
 * moment of asking, so no copy here can go stale. Without an owner, actions do nothing and queries
 * give a fixed fallback such as 0, -1, false, null or an empty list.
 */
#pragma once
#include "damage/health/health.h"

namespace Torvane {

/// Sits on a collider of a character's body, and passes what happens to it on to the character's `health`. Until
/// that owner is assigned it passes on nothing, and answers as a bare receiver would.
class characterDamageReceiver : public healthManagement {
public:
    // Settings
    float damageMultiplier = 1;

    // State
    Ref<SceneObject> character;
    // Tested before each use, because it stays null until setCharacter runs and may be given as
    // null even then.
    Ref<health> healthManager;
    // Says that setCharacter has run, not that healthManager is set; onCollisionEnter tests both.
    bool characterAssigned = false;

    // Stores both references without checking them. The character is what the interface returns as
    // the owner object, and the health is what receives the forwarded calls.
    void setCharacter(Ref<SceneObject> newCharacter, Ref<health> currentHealth);
    Ref<health> getHealthManager() const { return healthManager; }

    /// A hit on a body part never bypasses the shield.
    void setDamage(damageInfo damage);
    // The owner takes the same values in another order, with the projectile after the attacker, so
    // keep the two lists apart when changing either.
    void killCharacter(Ref<SceneObject> projectile, Vec3 direction, Vec3 position, Ref<SceneObject> attacker,
                       bool damageConstant);
    // Goes to the owner as it is: damageMultiplier scales direct hits in setDamage, not these
    // doses. The owner holds one such effect at a time, so a second one started through any body
    // part replaces the first.
    void setDamageTargetOverTimeState(const damageOverTimeInfo& damage)
    {
        if (healthManager) healthManager->setDamageTargetOverTimeState(damage);
    }
    // Ends the effect for the whole character, whichever body part started it.
    void removeDamagetTargetOverTimeState()
    {
        if (healthManager) healthManager->stopDamageOverTime();
    }
    void sedateCharacter(const sedationInfo& sedation)
    {
        if (healthManager) healthManager->sedateCharacter(sedation);
    }

    // Heals through the owner's getHealth, which adds health despite its name. The body part's
    // multiplier plays no part in it.
    void setHeal(float amount)
    {
        if (healthManager) healthManager->getHealth(amount);
    }
    // A 0 here can mean that there is no owner, so do not divide by it unchecked.
    float getMaxHealthAmount() const { return healthManager ? healthManager->maxHealthAmount : 0; }
    float getAuxHealthAmount() const { return healthManager ? healthManager->auxHealthAmount : 0; }
    void addAuxHealthAmount(float amount)
    {
        if (healthManager) healthManager->addAuxHealthAmount(amount);
    }
    float getHealthAmountToLimit() const { return healthManager ? healthManager->getHealthAmountToLimit() : 0; }

    // Unlike the two shield methods below, this does not look at useShield first and leaves the
    // matter to the owner.
    void setShield(float amount)
    {
        if (healthManager) healthManager->setShield(amount);
    }

    /// -1 when the character has no shield.
    float getShieldAmountToLimit() const;
    void addAuxShieldAmount(float amount);

    // False without an owner, so an unassigned receiver counts as alive.
    bool isCharacterDead() const { return healthManager && healthManager->dead; }
    bool characterIsOnRagdollState() const { return healthManager && healthManager->isCharacterInRagdollState(); }
    // Falls back to -1 rather than 0, so a missing owner cannot be mistaken for index 0.
    int getDecalImpactIndex() const { return healthManager ? healthManager->impactDecalIndex : -1; }
    Ref<Transform> getTransformToAttachWeaponsByClosestPosition(Vec3 positionToCheck) const
    {
        return healthManager ? healthManager->getTransformToAttachWeaponsByClosestPosition(positionToCheck) : nullptr;
    }

    // What the owner answers for
    void setDamageWithHealthManagement(const damageInfo& damage) override { setDamage(damage); }
    void setDamageTargetOverTimeStateWithHealthManagement(const damageOverTimeInfo& damage) override
    {
        setDamageTargetOverTimeState(damage);
    }
    void removeDamagetTargetOverTimeStateWithHealthManagement() override { removeDamagetTargetOverTimeState(); }
    void sedateCharacterithHealthManagement(const sedationInfo& sedation) override { sedateCharacter(sedation); }
    void killCharacterWithHealthManagement(Ref<SceneObject> projectile, Vec3 direction, Vec3 position,
                                           Ref<SceneObject> attacker, bool damageConstant) override
    {
        killCharacter(projectile, direction, position, attacker, damageConstant);
    }
    // With no attacker or direction to pass on, this uses the owner's killByButton instead of its
    // killCharacter.
    void killCharacterWithHealthManagement() override
    {
        if (healthManager) healthManager->killByButton();
    }
    void killCharacterIfCurrentlyDrivingVehicle() override
    {
        if (healthManager) healthManager->killCharacterIfCurrentlyDrivingVehicle();
    }
    void explodeVehicleIfCharacterCurrentlyDriving() override
    {
        if (healthManager) healthManager->explodeVehicleIfCharacterCurrentlyDriving();
    }
    bool checkIfDeadWithHealthManagement() const override { return isCharacterDead(); }
    // False without an owner, so false does not prove that there is health left to restore.
    bool checkIfMaxHealthWithHealthManagement() const override
    {
        return healthManager && healthManager->checkIfMaxHealthWithHealthManagement();
    }
    // Falls back to -1, while the longer-named query below falls back to 0. Callers that tell a
    // missing owner from an empty health bar depend on this difference.
    float getCurrentHealthAmount() const override { return healthManager ? healthManager->healthAmount : -1; }
    float getCurrentHealthAmountWithHealthManagement() const override
    {
        return healthManager ? healthManager->healthAmount : 0;
    }
    float getMaxHealthAmountWithHealthManagement() const override { return getMaxHealthAmount(); }
    float getAuxHealthAmountWithHealthManagement() const override { return getAuxHealthAmount(); }
    void addAuxHealthAmountWithHealthManagement(float amount) override { addAuxHealthAmount(amount); }
    // The owner works out the share of the offered amount; without one the answer is 0, so nothing
    // is to be picked up.
    float getHealthAmountToPickWithHealthManagement(float amount) override
    {
        return healthManager ? healthManager->getHealthAmountToPick(amount) : 0;
    }
    void setHealWithHealthManagement(float healAmount) override { setHeal(healAmount); }
    void setShieldWithHealthManagement(float shieldAmount) override { setShield(shieldAmount); }
    // True even before an owner is assigned, so it does not promise that the two getters below
    // return an object.
    bool isCharacterWithHealthManagement() const override { return true; }
    // Returns the stored character, and so does the next getter; no vehicle is looked up here.
    Ref<SceneObject> getCharacterOrVehicleWithHealthManagement() const override { return character; }
    Ref<SceneObject> getCharacterWithHealthManagement() const override { return character; }
    bool isCharacterInRagdollState() const override { return characterIsOnRagdollState(); }
    Ref<Transform> getCharacterRootMotionTransform() const override
    {
        return healthManager ? healthManager->getCharacterRootMotionTransform() : nullptr;
    }
    int getDecalImpactIndexWithHealthManagement() const override { return getDecalImpactIndex(); }
    Ref<Transform> getPlaceToShootWithHealthManagement() const override
    {
        return healthManager ? healthManager->placeToShoot : nullptr;
    }
    Ref<SceneObject> getPlaceToShootObjectWithHealthManagement() const override
    {
        return healthManager ? healthManager->getPlaceToShootObjectWithHealthManagement() : nullptr;
    }
    bool characterHasWeakSpotListWithHealthManagement() const override
    {
        return healthManager && healthManager->characterHasWeakSpotList();
    }
    // The entries are Shared, so a spot reached through this list is the owner's own object, and a
    // change to it affects later hits.
    List<Shared<healthWeakSpot>> getCharacterWeakSpotListWithHealthManagement() const override
    {
        return healthManager ? healthManager->advancedSettings.weakSpots : List<Shared<healthWeakSpot>>();
    }
    bool checkIfWeakSpotListContainsTransformWithHealthManagement(Ref<Transform> transformToCheck) const override
    {
        return healthManager && healthManager->checkIfWeakSpotListContainsTransform(transformToCheck);
    }
    bool checkIfDamagePositionIsCloseEnoughToWeakSpotByNameWithHealthManagement(Vec3 position,
                                                                                const List<std::string>& names,
                                                                                float maxDistance) const override
    {
        return healthManager &&
               healthManager->checkIfDamagePositionIsCloseEnoughToWeakSpotByName(position, names, maxDistance);
    }
    // Without an owner the result is noWeakSpotPosition, which callers have to tell apart from a
    // real position before aiming at it.
    Vec3 getClosestWeakSpotPositionToPositionWithHealthManagement(Vec3 position, const List<std::string>& names,
                                                                  bool checkNames, float maxDistance) const override
    {
        return healthManager
                   ? healthManager->getClosestWeakSpotPositionToPosition(position, names, checkNames, maxDistance)
                   : noWeakSpotPosition;
    }

protected:
    // Hands the impact velocity to the owner, for its ragdoll and for collision damage separately;
    // either, both or neither may be enabled.
    void onCollisionEnter(const Collision& collision) override;
};

}
