/*
 * Hands the controller's single current-mode slot from one movement mode to the next. A starting
 * mode first has makeWayToStart end the old one, then takes the slot through reportActiveState,
 * which also empties it when the mode ends.
 */
#include "movement/externalControllerBehavior.h"

#include "character/controller/playerController.h"

namespace Torvane {

bool externalControllerBehavior::checkIfCanEnableBehavior(const std::string& otherBehaviorName)
{
    return otherBehaviorName.empty() || disableAllOthersBehaviorsOnActive ||
           listOfBehaviorToDisableOnActive.contains(otherBehaviorName);
}

bool externalControllerBehavior::makeWayToStart(playerController& controller)
{
    const Ref<externalControllerBehavior> current = controller.currentExternalControllerBehavior;
    if (!current || current == this) return true;
    // The permission flag alone is not enough: the current mode must also be nameless, listed, or
    // covered by disableAllOthersBehaviorsOnActive.
    if (!canBeActivatedIfOthersBehaviorsActive || !checkIfCanEnableBehavior(current->behaviorName)) return false;

    current->disableExternalControllerState();
    return true;
}

void externalControllerBehavior::reportActiveState(playerController& controller, bool state)
{
    // Read before the setter overwrites it, so that a mode which was not active cannot empty the
    // slot when told to stop.
    const bool wasActive = behaviorCurrentlyActive;
    setBehaviorCurrentlyActiveState(state);
    setCurrentPlayerActionSystemCustomActionCategoryID();

    const Ref<externalControllerBehavior> current = controller.currentExternalControllerBehavior;
    if (state)
        controller.setExternalControllerBehavior(this);
    else if (wasActive && (!current || current == this))
        controller.setExternalControllerBehavior(nullptr);
}

void externalControllerBehavior::applyActionCategory(playerController& controller) const
{
    const int categoryID = behaviorCurrentlyActive ? customActionCategoryID : regularActionCategoryID;
    if (categoryID >= 0) controller.setCurrentCustomActionCategoryID(categoryID);
}

}
