#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class playerController;

/// Watches a character, and fires an event once it has gone without weapons for a while.
class checkIfCharacterUsingWeaponsToChangeMode : public Component {
public:
    // Settings
    bool checkStateEnabled = true;
    bool checkStateAtStartEnabled = false;
    float minTimeToCallEventsOnNoCarryingWeapons = 0;  ///< Seconds of game time.
    bool checkStateIfNotAimingFireWeapons = false;  ///< A firearm counts only while it is aimed.
    bool checkStateIfNotUsingMeleeAttack = false;  ///< A melee weapon counts only while it is thrown.
    bool showDebugPrint = false;
    Event<> eventOnNotCarryingWeapons;
    Ref<playerController> mainPlayerController;

    // State
    bool carryingWeapons = false;
    bool carryingWeaponsResult = false;  ///< What the check before found.
    bool notCarryingWeaponsEventCalled = false;
    bool coroutineActive = false;
    bool firstTimeCheck = false;  ///< There has been a check.
    float lastTimeNotCarryingWeapons = 0;

    /// Checks every physics step from now on.
    void activateCheck();
    void stopCheck();
    void updateCheck();

protected:
    void onStart() override;
    void onDisable() override;

private:
    bool isCarryingWeapons() const;
    Routine checkEveryStep();
    void stopWatching();

    RoutineHandle mainUpdateCoroutine;
};

}
