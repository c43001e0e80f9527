/*
 * Looks up an entry by name and applies it to the characters of the scene that its filters let
 * through: each may be given a custom action of the entry's name, a list of remote events, or
 * both.
 */
#include "character/actions/activateActionOnCharactersOnScene.h"

#include "character/actions/playerActionSystem.h"
#include "core/events/remoteEventSystem.h"

namespace Torvane {

void activateActionOnCharactersOnScene::activateActionOnCharacters(std::string entryName)
{
    if (!activateActionEnabled) return;

    // The search goes on past a match, so of two entries with the same name the later one wins.
    for (int index = 0; index < characterActionInfoList.size(); ++index)
        if (characterActionInfoList[index]->Name == entryName) currentCharacterActionInfoIndex = index;

    if (!characterActionInfoList.hasIndex(currentCharacterActionInfoIndex))
        return Log::warning("WARNING: {} has no character action called {}", name(), entryName);

    // Holding a shared pointer keeps the entry alive even if something that it starts changes the
    // list during the loop.
    const Shared<characterActionInfo> entry = characterActionInfoList[currentCharacterActionInfoIndex];
    for (const Ref<playerActionSystem> actionPlayer : findAllInScene<playerActionSystem>()) {
        if (!actionPlayer || skips(*entry, *actionPlayer->playerTransform)) continue;

        if (entry->activateAction) actionPlayer->activateCustomAction(entry->Name);
        if (entry->useRemoteEvents && actionPlayer->mainRemoteEventSystem)
            actionPlayer->mainRemoteEventSystem->callRemoteEvents(entry->remoteEventNameList);
    }
}

bool activateActionOnCharactersOnScene::skips(const characterActionInfo& entry, const Transform& character) const
{
    if (entry.ignoreCharacters) {
        if (entry.characterObjectToIgnoreList.contains(character.object())) return true;
        if (entry.tagsToIgnore.any([&](const Tag& tag) { return character.hasTag(tag); })) return true;
    }
    // A character exactly at the limit is kept: with a maxDistance of 10, one at 10.5 is skipped.
    // playerTransform must be set when useMaxDistance is on.
    return entry.useMaxDistance &&
           Vec3::distance(character.position(), playerTransform->position()) > entry.maxDistance;
}

}
