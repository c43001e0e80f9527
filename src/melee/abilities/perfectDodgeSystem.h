#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class playerController;
class playerComponentsManager;

/// Rewards a dodge made just in time: the other characters slow down for a while, and the owner's own animation too
/// if asked, while the dodge window stays open.
class perfectDodgeSystem : public Component {
public:
    bool perfectDogdeEnabled = true;
    std::string characterStateAffectedName = "Character Slow Down Velocity";
    float slowDownSpeedOnCharacters = 0.2f;
    float slowDownSpeedDurationOnCharacters = 4;  ///< Seconds; also the length of the window.
    bool activateSlowDownOnMainPlayer = false;
    float slowDownSpeedOnPlayer = 0.8f;
    float slowDownSpeedDurationOnPlayer = 2;
    bool useCoolDown = false;
    float coolDownAmount = 0;  ///< Least seconds between two perfect dodges, with `useCoolDown`.
    bool showDebugPrint = false;
    bool perfectDodgeActive = false;  ///< The window is open.
    bool useEventsOnStateChange = false;
    Event<> eventOnPerfectDodgeEnabled;
    Event<> eventOnPerfectDodgeDisabled;
    Ref<playerController> mainPlayerController;
    List<Ref<playerComponentsManager>> AIPlayerControllerList;
    float lastTimePerfectDodgeActive = 0;  ///< Game time.
    bool checkingSingleCharacterActive = false;  ///< The next dodge uses the list as it is.

    void activatePerfectDodge() { checkState(); }
    void activatePerfectDodgeToCharacter(Ref<SceneObject> newCharacter);
    void stopActivatePerfectDodgeCoroutine();
    bool isPerfectDodgeActive() const { return perfectDodgeActive; }

private:
    void checkState();
    void closeWindow();
    Routine perfectDodgeCoroutine();

    RoutineHandle perfectDodgeRoutine;
};

}
