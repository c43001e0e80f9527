#pragma once
#include "damage/health/health.h"

namespace Torvane {

/// Sits on a collider of a character's body, and passes what happens to it on to the character's `health`.
class characterDamageReceiver : public healthManagement {
public:
    // Settings
    float damageMultiplier = 1;

    // State
    Ref<SceneObject> character;
    Ref<health> healthManager;
    bool characterAssigned = false;

    void setCharacter(Ref<SceneObject> newCharacter, Ref<health> currentHealth);
    Ref<health> getHealthManager() const { return healthManager; }

    /// A hit on a body part never bypasses the shield.
    void setDamage(damageInfo damage);
    void killCharacter(Ref<SceneObject> projectile, Vec3 direction, Vec3 position, Ref<SceneObject> attacker,
                       bool damageConstant);
    void setDamageTargetOverTimeState(const damageOverTimeInfo& damage)
    {
        healthManager->setDamageTargetOverTimeState(damage);
    }
    void removeDamagetTargetOverTimeState() { healthManager->stopDamageOverTime(); }
    void sedateCharacter(const sedationInfo& sedation) { healthManager->sedateCharacter(sedation); }

    void setHeal(float amount) { healthManager->getHealth(amount); }
    float getMaxHealthAmount() const { return healthManager->maxHealthAmount; }
    float getAuxHealthAmount() const { return healthManager->auxHealthAmount; }
    void addAuxHealthAmount(float amount) { healthManager->addAuxHealthAmount(amount); }
    float getHealthAmountToLimit() const { return healthManager->getHealthAmountToLimit(); }

    void setShield(float amount) { healthManager->setShield(amount); }

    /// -1 when the character has no shield.
    float getShieldAmountToLimit() const;
    void addAuxShieldAmount(float amount);

    bool isCharacterDead() const { return healthManager && healthManager->dead; }
    bool characterIsOnRagdollState() const { return healthManager && healthManager->isCharacterInRagdollState(); }
    int getDecalImpactIndex() const { return healthManager->impactDecalIndex; }
    Ref<Transform> getTransformToAttachWeaponsByClosestPosition(Vec3 positionToCheck) const
    {
        return healthManager->getTransformToAttachWeaponsByClosestPosition(positionToCheck);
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
    void killCharacterWithHealthManagement() override { healthManager->killByButton(); }
    void killCharacterIfCurrentlyDrivingVehicle() override { healthManager->killCharacterIfCurrentlyDrivingVehicle(); }
    void explodeVehicleIfCharacterCurrentlyDriving() override
    {
        healthManager->explodeVehicleIfCharacterCurrentlyDriving();
    }
    bool checkIfDeadWithHealthManagement() const override { return isCharacterDead(); }
    bool checkIfMaxHealthWithHealthManagement() const override
    {
        return healthManager->checkIfMaxHealthWithHealthManagement();
    }
    float getCurrentHealthAmount() const override { return healthManager->healthAmount; }
    float getCurrentHealthAmountWithHealthManagement() const override { return getCurrentHealthAmount(); }
    float getMaxHealthAmountWithHealthManagement() const override { return getMaxHealthAmount(); }
    float getAuxHealthAmountWithHealthManagement() const override { return getAuxHealthAmount(); }
    void addAuxHealthAmountWithHealthManagement(float amount) override { addAuxHealthAmount(amount); }
    float getHealthAmountToPickWithHealthManagement(float amount) override
    {
        return healthManager->getHealthAmountToPick(amount);
    }
    void setHealWithHealthManagement(float healAmount) override { setHeal(healAmount); }
    void setShieldWithHealthManagement(float shieldAmount) override { setShield(shieldAmount); }
    bool isCharacterWithHealthManagement() const override { return true; }
    Ref<SceneObject> getCharacterOrVehicleWithHealthManagement() const override { return character; }
    Ref<SceneObject> getCharacterWithHealthManagement() const override { return character; }
    bool isCharacterInRagdollState() const override { return characterIsOnRagdollState(); }
    Ref<Transform> getCharacterRootMotionTransform() const override
    {
        return healthManager->getCharacterRootMotionTransform();
    }
    int getDecalImpactIndexWithHealthManagement() const override { return getDecalImpactIndex(); }
    Ref<Transform> getPlaceToShootWithHealthManagement() const override { return healthManager->placeToShoot; }
    Ref<SceneObject> getPlaceToShootObjectWithHealthManagement() const override
    {
        return healthManager->getPlaceToShootObjectWithHealthManagement();
    }
    bool characterHasWeakSpotListWithHealthManagement() const override
    {
        return healthManager->characterHasWeakSpotList();
    }
    List<Shared<healthWeakSpot>> getCharacterWeakSpotListWithHealthManagement() const override
    {
        return healthManager->advancedSettings.weakSpots;
    }
    bool checkIfWeakSpotListContainsTransformWithHealthManagement(Ref<Transform> transformToCheck) const override
    {
        return healthManager->checkIfWeakSpotListContainsTransform(transformToCheck);
    }
    bool checkIfDamagePositionIsCloseEnoughToWeakSpotByNameWithHealthManagement(Vec3 position,
                                                                                const List<std::string>& names,
                                                                                float maxDistance) const override
    {
        return healthManager->checkIfDamagePositionIsCloseEnoughToWeakSpotByName(position, names, maxDistance);
    }
    Vec3 getClosestWeakSpotPositionToPositionWithHealthManagement(Vec3 position, const List<std::string>& names,
                                                                  bool checkNames, float maxDistance) const override
    {
        return healthManager->getClosestWeakSpotPositionToPosition(position, names, checkNames, maxDistance);
    }

protected:
    void onCollisionEnter(const Collision& collision) override;
};

}
