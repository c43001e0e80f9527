/*
 * Passes the effect's switch, with its pause priority, to the shared helper that pauses or resumes
 * a character.
 */
#include "character/effects/freezeCharacterState.h"

#include "core/utilities/TVN_Utils.h"

namespace Torvane {

void freezeCharacterState::activateStateAffected(bool state)
{
    TVN_Utils::pauseOrResumeCharacter(state, mainPlayerController, pauseCharacterPriority);
}

}
