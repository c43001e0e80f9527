#include "weapons/firearms/presentation/weaponTransformInfoSystem.h"

namespace Torvane {

void weaponTransformInfoSystem::addNewList()
{}

void weaponTransformInfoSystem::addNewEmptyList()
{}

void weaponTransformInfoSystem::copyTransformValuesToBuffer()
{}

void weaponTransformInfoSystem::pasteTransformValuesToBuffer()
{}

int weaponTransformInfoSystem::getListIndex(std::string listName) const
{ return {}; }

void weaponTransformInfoSystem::cleanPositionsOnScriptable()
{}

void weaponTransformInfoSystem::getMainWeaponPositionChildsThirdPerson()
{}

void weaponTransformInfoSystem::getMainWeaponPositionChildsFirstPerson()
{}

void weaponTransformInfoSystem::setCurrentOffsetParentOnThirdPersonWithOffsetValue(Vec3 newOffset)
{}

void weaponTransformInfoSystem::setCurrentOffsetParentOnFirstPerson()
{}

void weaponTransformInfoSystem::checkMainWeaponTransformNull()
{}

void weaponTransformInfoSystem::adjustDrawKeepPositionToWeaponPosition()
{}

}
