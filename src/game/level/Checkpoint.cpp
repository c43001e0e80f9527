/*
 * Chains the race gates: the one that a vehicle enters switches on its successor, then itself off.
 */
#include "game/level/Checkpoint.h"
#include "game/menus/SoundManager.h"

namespace Torvane {

void Checkpoint::onTriggerEnter(Ref<Collider> other)
{
    if (!other->hasTag("vehicle")) return;
    if (nextcheckpoint) nextcheckpoint->setActive(true);
    object()->setActive(false);
    if (SoundManager::Instance) SoundManager::Instance->CheckpointSound();
}

}
