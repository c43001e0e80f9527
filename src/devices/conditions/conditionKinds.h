#pragma once
#include "devices/conditions/TVNConditionInfo.h"

namespace Torvane {

class grabbedObjectMeleeAttackSystem;
class playerWeaponsManager;

/// The player has at least this much money.
class TVNCurrencyConditionSystem : public TVNConditionInfo {
public:
    int amountToCheck = 0;  ///< The least money, in whole units of the currency, that passes.

    void checkIfConditionComplete() override { checkAndReport(true); }
    bool checkIfConditionCompleteAndReturnResult() override { return checkAndReport(true); }

protected:
    bool conditionHolds() override;
};

/// The player carries a firearm, perhaps a named one.
class TVNFireWeaponsConditionSystem : public TVNConditionInfo {
public:
    bool checkIfCarryinWeapon = false;
    bool checkIfCarryingWeaponByName = false;
    std::string weaponCarriedName;
    bool sendConditionResultBothStates = false;  ///< While polling: report each change once.

    // State
    Ref<playerWeaponsManager> mainPlayerWeaponsManager;
    bool conditionCompleteSent = false;
    bool conditionNotCompleteSent = false;

    void checkIfConditionComplete() override { checkAndReport(true); }
    bool checkIfConditionCompleteAndReturnResult() override { return checkAndReport(true); }
    void checkFunctionOnTriggerExit() override;
    void checkConditionOnUpdateState() override;

protected:
    bool conditionHolds() override;
};

/// The player's inventory holds these objects, perhaps equipped.
class TVNInventoryConditionSystem : public TVNConditionInfo {
public:
    struct inventoryConditionInfo {
        std::string inventoryObjectName;
        int inventoryAmount = 0;
        bool inventoryIsEquipped = false;
    };

    List<Shared<inventoryConditionInfo>> inventoryConditionInfoList;
    bool checkIfInventoryIsEmpty = false;
    bool checkIfAnyWeaponIsEquipped = false;
    bool anyWeaponMustBeEquipped = false;

    void checkIfConditionComplete() override { checkAndReport(true); }
    bool checkIfConditionCompleteAndReturnResult() override { return checkAndReport(true); }

protected:
    bool conditionHolds() override;
};

/// The player holds a melee weapon, perhaps a named one.
class TVNMeleeConditionSystem : public TVNConditionInfo {
public:
    bool checkIfCarryinWeapon = false;
    std::string weaponCarriedName;
    bool checkIfWeaponOnHand = false;
    bool checkIfWeaponSecondaryAbilityActive = false;
    bool sendConditionResultBothStates = false;

    // State
    Ref<grabbedObjectMeleeAttackSystem> mainGrabbedObjectMeleeAttackSystem;
    bool conditionCompleteSent = false;
    bool conditionNotCompleteSent = false;

    void checkIfConditionComplete() override { checkAndReport(true); }
    bool checkIfConditionCompleteAndReturnResult() override { return checkAndReport(true); }
    void checkFunctionOnTriggerExit() override;
    void checkConditionOnUpdateState() override;

protected:
    bool conditionHolds() override;
};

/// A vehicle is slow enough to get on or off.
class TVNVehicleConditionSystem : public TVNConditionInfo {
public:
    bool checkMaxSpeedToGetOn = false;
    float maxSpeedToGetOn = 0;
    bool checkMaxSpeedToGetOff = false;
    float maxSpeedToGetOff = 0;
    Ref<Rigidbody> mainVehicleRigidbody;

    void checkIfConditionComplete() override;
    bool checkIfConditionCompleteAndReturnResult() override;

protected:
    bool conditionHolds() override;
};

/// The player can pay for an article that is in stock; a passing check also pays.
class TVNVendorConditionSystem : public TVNConditionInfo {
public:
    int vendorObjectAmount = 0;
    bool useInfiniteVendorAmount = false;
    float vendorObjectPrice = 0;
    float customMoneyChangeSpeed = 20;

    void checkIfConditionComplete() override { checkAndReport(true); }
    bool checkIfConditionCompleteAndReturnResult() override { return checkAndReport(true); }

protected:
    bool conditionHolds() override;
};

class IKWeaponSystem;

/// Tells the aiming and view state of a weapon.
class simpleFireWeaponsConditionSystem : public Component {
public:
    bool conditionCheckEnabled = false;
    bool checkIfCurrentWeapon = false;
    bool checkIfAimingWeapon = false;
    bool checkIfThirdPersonActive = false;
    bool checkIfFirstPersonActive = false;
    bool checkIfFullBodyAwarenessActive = false;
    bool conditionResultCompleteIfAnyConditionTrue = false;
    Event<> eventOnConditionComplete;
    Event<> eventOnConditionNotComplete;
    bool showDebugPrint = false;
    Ref<IKWeaponSystem> mainIKWeaponSystem;

    void checkIfConditionComplete();
};

}
