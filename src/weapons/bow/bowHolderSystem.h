#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// Sits on each bow object: the bow's id among the character's arrow types, the arrow types it can switch between,
/// and its own event lists, which the character's `bowSystem` fires.
class bowHolderSystem : public Component {
public:
    int bowWeaponID = 0;  ///< The `bowWeaponID` of the bow that is drawn with this holder's weapon.
    bool canUseMultipleArrowType = false;
    List<int> bowWeaponIDList;  ///< The arrow types that the change input cycles through.

    Event<> eventOnLoadArrow;
    Event<> eventOnFireArrow;
    Event<> eventOnStartAim;
    Event<> eventOnEndAim;
    Event<> eventOnCancelBowAction;
    bool showDebugPrint = false;

    void checkEventOnLoadArrow();
    void checkEventOnFireArrow();
    void checkEventOnStartAim();
    void checkEventOnEndAim();
    void checkEventOnCancelBowAction();
    int getBowWeaponID() const { return bowWeaponID; }
};

}
