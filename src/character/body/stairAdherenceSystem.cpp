/*
 * Passes one stairway's step limits and pull speed to the character controller that it is given.
 */
#include "character/body/stairAdherenceSystem.h"

#include "character/controller/playerController.h"

namespace Torvane {

void stairAdherenceSystem::setStairsValuesOnPlayer(Ref<playerController> newPlayerController) const
{
    newPlayerController->setStairsValues(stairsMinValue, stairsMaxValue, stairsGroundAdherence);
}

}
