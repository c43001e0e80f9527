#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class otherPowers;
class playerController;
class remoteEventSystem;

/// A spell-casting mode. While it is on, the cast input picks a spell of the list (in turn, at random or by type),
/// spends its energy from the powers' pool, plays its character action, sends its remote events to the caster, and
/// after a delay fires the spell's event, which makes its effect. The mode has a strafe and crouch style of its own.
class magicSpellActionSystem : public Component {
public:
    /// One spell.
    struct magicSpellActionInfo {
        std::string Name;
        bool magicEnabled = true;  ///< Kept for the designer; casting does not look at it.
        float energyAmountUsed = 0;  ///< Before `generalEnergyUseMultiplier`.
        std::string magicTypeName;  ///< The type that the cast input may name.
        float attackDuration = 0;  ///< Seconds the cast lasts.
        float minDelayBeforeNextAttack = 0;  ///< Seconds from this cast's start before another may start.
        bool useCustomAction = false;
        std::string customActionName;
        bool useRemoteEvent = false;
        List<std::string> remoteEventNameList;  ///< Sent to the caster's own remote events.
        float delayToActiveEvent = 0;  ///< Seconds from the cast to `eventOnMagicUsed`.
        Event<> eventOnMagicUsed;  ///< The spell's effect.
    };

    // Settings
    bool magicSystemEnabled = true;
    bool resetIndexIfNotAttackAfterDelay = false;
    float delayToResetIndexAfterAttack = 0;  ///< Seconds after the last cast ended.
    bool useAttackTypes = false;  ///< The cast input names a spell type.
    bool useRandomAttackIndex = false;
    bool useEnergyOnMagic = false;
    float generalEnergyUseMultiplier = 1;
    bool useStrafeMode = false;
    int strafeIDUsed = 0;
    bool setPreviousStrafeModeOnDisableMagicSystem = false;
    bool activateStrafeModeOnLockOnTargetActive = false;
    bool toggleStrafeModeIfRunningActive = false;
    bool setNewCrouchID = false;
    int crouchIDUsed = 0;
    List<Shared<magicSpellActionInfo>> magicSpellActionInfoList;
    bool showDebugPrint = false;
    bool useEventsOnAttack = false;
    Event<> eventOnAttackStart;
    Event<> eventOnAttackEnd;
    bool useEventsOnEnableDisableMagicSystem = false;
    Event<> eventOnEnableMagicSystem;
    Event<> eventOnDisableMagicSystem;
    Ref<otherPowers> mainOtherPowers;
    Ref<playerController> mainPlayerController;
    Ref<remoteEventSystem> mainRemoteEventSystem;

    // State
    bool magicSystemActive = false;
    bool previousStrafeMode = false;
    int previousStrafeID = -1;  ///< -1: nothing stored.
    Shared<magicSpellActionInfo> currentMagicSpellActionInfo;
    int currentAttackIndex = 0;
    float lastTimeAttackActive = 0;
    bool attackInProcess = false;
    float lastTimeAttackComplete = 0;

    // The mode
    void enableOrDisableMagicSystem(bool state);
    void toggleMagicSystem() { enableOrDisableMagicSystem(!magicSystemActive); }

    // Casting
    void useMagicSpell(std::string magicTypeName);
    bool canUseInput() const { return !playerIsBusy(); }
    bool playerIsBusy() const;
    void setNextAttackIndex();
    void resumeState();

    // Strafing with a locked target
    void checkLookAtTargetActiveState();
    void checkLookAtTargetDeactivateState();

    void checkEventsOnAttack(bool state);
    void checkEventsOnEnableDisableMagicSystem(bool state);
    void stopActivateMagicSpellAction();
    void stopActivateMagicSpellEvent();

private:
    Routine activateMagicSpellAction();
    Routine activateMagicSpellEvent();
    bool chooseSpellOfType(const std::string& magicTypeName);
    void switchModeOn();
    void switchModeOff();
    void print(const std::string& text) const;

    RoutineHandle magicSpellActionRoutine;
    RoutineHandle magicSpellEventRoutine;
};

}
