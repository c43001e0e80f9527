#pragma once
#include "character/actions/inputToPauseOnActionIfo.h"
#include "platform/gameplay.h"

namespace Torvane {

class externalControllerBehavior;
class playerInputManager;
class playerWeaponsManager;

/// Does what goes with each movement mode: pauses inputs, fires events, and puts weapons away and back. The
/// controller tells it, by name, when a mode starts and ends.
class externalControllerBehaviorManager : public Component {
public:
    struct externalControllerInfo {
        std::string Name;  ///< The mode's `behaviorName`.
        Ref<externalControllerBehavior> mainExternalControllerBehavior;  ///< Only for the designer's reference.
        bool keepWeaponsDuringAction = true;  ///< Put the firearm away...
        bool disableIKWeaponsDuringAction = true;  ///< ...or else only take the hands off it.
        bool drawWeaponsAfterAction = false;
        bool keepMeleeWeaponGrabbed = true;
        bool drawMeleeWeaponGrabbedOnActionEnd = true;
        List<Shared<inputToPauseOnActionIfo>> customInputToPauseOnActionInfoList;
        bool useEventsOnStateChange = false;
        Event<> eventOnStateActive;
        Event<> eventOnStatDeactive;
    };

    // Settings
    List<Shared<externalControllerInfo>> externalControllerInfoList;
    bool showDebugPrint = false;
    Ref<playerInputManager> mainPlayerInputManager;
    Ref<playerWeaponsManager> mainPlayerWeaponsManager;
    Ref<Transform> playerTransform;

    // How things stood when the last mode started
    bool carryingWeaponsPreviously = false;
    bool aimingWeaponsPrevously = false;

    void setExternalControllerActive(std::string nameToCheck) { setExternalControllerState(nameToCheck, true); }
    void setExternalControllerDeactive(std::string nameToCheck) { setExternalControllerState(nameToCheck, false); }
    void setExternalControllerState(const std::string& nameToCheck, bool state);
    /// Switches the input groups off (true), or back on where they were on before.
    void checkInputListToPauseDuringAction(const List<Shared<inputToPauseOnActionIfo>>& inputList, bool state);

private:
    void putFirearmAway(const externalControllerInfo& info);
    void takeFirearmBack(const externalControllerInfo& info);
};

}
