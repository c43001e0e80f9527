/*
 * Hands the stored settings of a conversion to the shared utility in a single call. The fields are
 * read at the moment of the call, so the target, the partner and the rest must be set before it.
 */
#include "ai/components/brainwashAIState.h"

#include "core/utilities/TVN_Utils.h"

namespace Torvane {

void brainwashAIState::activateState()
{
    // Without a target the request is dropped silently.
    if (!characterToConvert) return;

    // `partnerToSet` goes in as `newPartner`, so the last object stored by setPartnerToSet is the
    // one passed.
    TVN_Utils::activateBrainWashOnCharacter(characterToConvert,
                                            {
                                                .factionToConfigure = factionToConfigure,
                                                .newTag = newTag,
                                                .setNewName = setNewName,
                                                .newName = newName,
                                                .AIIsFriend = AIIsFriend,
                                                .followPartnerOnTriggerEnabled = followPartnerOnTriggerEnabled,
                                                .setPlayerAsPartner = setPlayerAsPartner,
                                                .newPartner = partnerToSet,
                                                .useRemoteEvents = useRemoteEvents,
                                                .remoteEventNameList = remoteEventNameList,
                                            });
}

}
