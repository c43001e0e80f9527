#include "weapons/firearms/firing/weaponShellSystem.h"

namespace Torvane {

void weaponShellSystem::InitializeAudioElements() {}

void weaponShellSystem::setShellValues(Vec3 forceDirection, Ref<Collider> playerCollider,
                                       Shared<AudioElement> clipToUse)
{}

void weaponShellSystem::setExtraColliderToIgnore(Ref<Collider> extraCollider) {}

void weaponShellSystem::onCreate() {}

}
