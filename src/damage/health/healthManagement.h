#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class vehicleHUDManager;

/// One hit, as its target receives it.
struct damageInfo {
    float damageAmount = 0;  ///< Before blocks, shields, resistances and weak spots.
    Vec3 fromDirection;  ///< The way that the damage travels.
    Vec3 damagePos;
    Ref<SceneObject> attacker;
    Ref<SceneObject> projectile;  ///< What carried the hit. It counts once, unless the damage is constant.
    bool damageConstant = false;
    bool searchClosestWeakSpot = false;
    bool ignoreShield = false;
    bool ignoreDamageInScreen = false;
    bool damageCanBeBlocked = false;
    bool canActivateReactionSystemTemporally = false;  ///< React even while the target's reactions are off.
    int damageReactionID = -1;  ///< 0 or more: that reaction; -1: the target chooses; less: none.
    int damageTypeID = -1;  ///< Types count from 1. A hit of no amount is ignored when this is -1.
};

/// Poison, fire and the like. Times are seconds of game time.
struct damageOverTimeInfo {
    float damageOverTimeDelay = 0;
    float damageOverTimeDuration = 0;
    float damageOverTimeAmount = 0;
    float damageOverTimeRate = 0;  ///< The time between two doses.
    bool damageOverTimeToDeath = false;
    int damageTypeID = -1;
};

struct sedationInfo {
    Vec3 position;
    float sedateDelay = 0;
    bool useWeakSpotToReduceDelay = false;
    bool sedateUntilReceiveDamage = false;
    float sedateDuration = 0;
};

/// A place on a body where hits count differently; also known as `health::weakSpot`.
struct healthWeakSpot {
    std::string name;
    Ref<Transform> spotTransform;
    float damageMultiplier = 0;
    bool killedWithOneShoot = false;
    bool needMinValueToBeKilled = false;
    float minValueToBeKilled = 0;
    Color weakSpotColor;

    bool sendFunctionWhenDamage = false;
    bool sendFunctionWhenDie = false;
    Event<> damageFunction;

    // A pool of its own
    bool useHealthAmountOnSpot = false;
    float healhtAmountOnSpot = 0;
    bool killCharacterOnEmtpyHealthAmountOnSpot = false;
    Event<> eventOnEmtpyHealthAmountOnSpot;
    bool healthAmountOnSpotEmpty = false;

    // Critical hits
    bool useCriticalDamageSpot = false;
    Vec2 criticalDamageProbability;  ///< A roll of 0 to 100 is critical strictly between these two.
    float damageMultiplierOnCritical = 0;
    bool killTargetOnCritical = false;
    bool removeAllHealthAmountOnSpotOnCritical = false;

    // Where arrows and thrown weapons stick
    Ref<Transform> transformToAttachWeapons;
    bool useBoneTransformToAttachWeapons = false;

    // The armour that hits here wear down
    bool sendValueToArmorClothSystemOnDamage = false;
    std::string armorClothCategoryName;
    float damageMultiplierOnArmorClothPiece = 1;
};

/// What anything that can be hurt answers to: a character, one of its body parts, a vehicle or one of its parts.
/// Most code goes through `applyDamage`, which finds this component on an object.
class healthManagement : public Component {
public:
    /// The answer of a search for a weak spot that finds none.
    static constexpr Vec3 noWeakSpotPosition{-1, -1, -1};

    // A small pool of this receiver's own, spent beside the main health
    bool useHealthAmountOnSpot = false;
    float healhtAmountOnSpot = 0;
    bool killCharacterOnEmtpyHealthAmountOnSpot = false;
    bool removeComponentOnEmptyHealth = false;
    bool ignoreUseHealthAmountOnSpot = false;
    Event<> eventOnEmtpyHealthAmountOnSpot;
    bool healthAmountOnSpotEmpty = false;

    virtual void checkHealthAmountOnSpot(float damageAmount);
    virtual void setUseHealthAmountOnSpotState(bool state) { useHealthAmountOnSpot = state; }
    virtual void setIgnoreUseHealthAmountOnSpot(bool state) { ignoreUseHealthAmountOnSpot = state; }

    // Hurting
    virtual void setDamageWithHealthManagement(const damageInfo& damage) {}
    virtual void setDamageTargetOverTimeStateWithHealthManagement(const damageOverTimeInfo& damage) {}
    virtual void removeDamagetTargetOverTimeStateWithHealthManagement() {}
    virtual void sedateCharacterithHealthManagement(const sedationInfo& sedation) {}
    virtual void killCharacterWithHealthManagement(Ref<SceneObject> projectile, Vec3 direction, Vec3 position,
                                                   Ref<SceneObject> attacker, bool damageConstant)
    {}
    virtual void killCharacterWithHealthManagement() {}
    virtual void killCharacterIfCurrentlyDrivingVehicle() {}
    virtual void explodeVehicleIfCharacterCurrentlyDriving() {}

    // Health. The auxiliary amount also counts what pickups have promised but not yet delivered.
    virtual bool isDead() const { return false; }
    virtual bool checkIfDeadWithHealthManagement() const { return false; }
    virtual bool checkIfMaxHealthWithHealthManagement() const { return false; }
    virtual float getCurrentHealthAmount() const { return -1; }
    virtual float getCurrentHealthAmountWithHealthManagement() const { return 0; }
    virtual float getMaxHealthAmountWithHealthManagement() const { return 0; }
    virtual float getAuxHealthAmountWithHealthManagement() const { return 0; }
    virtual void addAuxHealthAmountWithHealthManagement(float amount) {}
    virtual float getHealthAmountToPickWithHealthManagement(float amount) { return 0; }
    virtual void setHealWithHealthManagement(float healAmount) {}

    // Shield and block
    virtual bool isUseShieldActive() const { return false; }
    virtual float getCurrentShieldAmount() const { return 0; }
    virtual void setShieldWithHealthManagement(float shieldAmount) {}
    virtual void setBlockDamageActiveState(bool state) {}
    virtual void setBlockDamageProtectionAmount(float newValue) {}
    virtual void setBlockDamageRangleAngleState(bool useMaxBlockRangeAngleValue, float maxBlockRangeAngleValue) {}
    virtual void setHitReactionBlockIDValue(int newBlockID) {}
    virtual void setIgnoreParryActiveState(bool state) {}

    // Whose it is
    virtual bool isCharacterWithHealthManagement() const { return false; }
    virtual bool isVehicleWithHealthManagement() const { return false; }
    virtual Ref<SceneObject> getCharacterOrVehicleWithHealthManagement() const { return nullptr; }
    virtual Ref<SceneObject> getCharacterWithHealthManagement() const { return nullptr; }
    virtual Ref<SceneObject> getVehicleWithHealthManagement() const { return nullptr; }
    virtual bool isCharacterInRagdollState() const { return false; }
    virtual Ref<Transform> getCharacterRootMotionTransform() const { return nullptr; }
    virtual int getDecalImpactIndexWithHealthManagement() const { return -1; }

    // The point that others aim at
    virtual Ref<Transform> getPlaceToShootWithHealthManagement() const { return nullptr; }
    virtual Ref<SceneObject> getPlaceToShootObjectWithHealthManagement() const { return nullptr; }
    virtual void changePlaceToShootPosition(bool state) {}
    virtual void setPlaceToShootPositionOffset(float newValue) {}
    virtual void setPlaceToShootLocalPosition(Vec3 newValue) {}

    // Weak spots
    virtual bool characterHasWeakSpotListWithHealthManagement() const { return false; }
    virtual List<Shared<healthWeakSpot>> getCharacterWeakSpotListWithHealthManagement() const { return {}; }
    virtual bool checkIfWeakSpotListContainsTransformWithHealthManagement(Ref<Transform> transformToCheck) const
    {
        return false;
    }
    virtual bool checkIfDamagePositionIsCloseEnoughToWeakSpotByNameWithHealthManagement(
        Vec3 collisionPosition, const List<std::string>& weakSpotNameList, float maxDistanceToWeakSpot) const
    {
        return false;
    }
    virtual Vec3 getClosestWeakSpotPositionToPositionWithHealthManagement(Vec3 positionToCheck,
                                                                          const List<std::string>& weakListNameToCheck,
                                                                          bool checkWeakListName,
                                                                          float maxDistanceToBodyPart) const
    {
        return noWeakSpotPosition;
    }

    // Vehicles
    virtual Ref<vehicleHUDManager> getVehicleHUDManagerWithHealthManagement() const { return nullptr; }
    virtual Ref<SceneObject> getVehicleDriverWithHealthManagement() const { return nullptr; }
    virtual bool isVehicleBeingDrivenWithHealthManagement() const { return false; }
    virtual bool checkIfDetectSurfaceBelongToVehicleWithHealthManagement(Ref<Collider> surfaceFound) const
    {
        return false;
    }
    virtual void setFuelWithHealthManagement(float fuelAmount) {}
    virtual void removeFuelWithHealthManagement(float fuelAmount) {}
    virtual float getCurrentFuelAmountWithHealthManagement() const { return 0; }
    virtual bool checkIfMaxFuelWithHealthManagement() const { return false; }
    virtual void setEnergyWithHealthManagement(float energyAmount) {}
    virtual void removeEnergyWithHealthManagement(float energyAmount) {}
    virtual float getCurrentEnergyAmountWithHealthManagement() const { return 0; }
    virtual bool checkIfMaxEnergyWithHealthManagement() const { return false; }

    // Display
    virtual void updateSliderOffset(float value) {}
    virtual void updateOriginalSliderOffset() {}
    virtual void setPlayerMenuActiveState(bool state) {}
};

}
