#include "weapons/firearms/firing/weaponBuilder.h"

namespace Torvane {

void weaponBuilder::buildWeapon() {}

void weaponBuilder::checkWeaponBuilder(Ref<playerWeaponsManager> weaponsManager) {}

void weaponBuilder::moveTransformsToNewMesh() {}

void weaponBuilder::swapParts() {}

void weaponBuilder::swapArms() {}

void weaponBuilder::applySettings() {}

void weaponBuilder::nameAndRegisterWeapon() {}

}
