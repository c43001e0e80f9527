#include "inventory/places/getInventoryObjectSystem.h"
namespace Torvane {
void getInventoryObjectSystem::removeCurrentPlayer(Ref<SceneObject> player) {}
void getInventoryObjectSystem::giveObjectToPlayer() {}
}
