#include "ai/hiding/hideFromEnemiesSystem.h"

namespace Torvane {

void hideFromEnemiesSystem::onUpdate() {}

void hideFromEnemiesSystem::onTriggerEnter(Ref<Collider> other) {}

void hideFromEnemiesSystem::onTriggerExit(Ref<Collider> other) {}

void hideFromEnemiesSystem::hideCharacter(const Shared<hiddenCharacterInfo>& info) {}

void hideFromEnemiesSystem::setIcon(const Shared<hiddenCharacterInfo>& info, const std::string& stateName) {}

bool hideFromEnemiesSystem::isDiscovered(const Shared<hiddenCharacterInfo>& info)
{
    return false;
}

}
