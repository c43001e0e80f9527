/*
 * Hides body parts by setting their scale to zero, which takes their children along. The overloads
 * that take a part store it as the current one and hand over to the version without arguments, so
 * a later call without arguments acts on that part again.
 */
#include "core/looks/hideBodyPartOnCharacterSystem.h"

#include "core/utilities/TVN_Utils.h"

namespace Torvane {

void hideBodyPartOnCharacterSystem::hideBodyPart()
{
    if (useTimeBullet) TVN_Utils::activateTimeBulletXSeconds(timeBulletDuration, timeScale);
    hideBodyPartWithoutBulletTimeCheck();
}

void hideBodyPartOnCharacterSystem::hideBodyPart(Ref<Transform> bodyPart)
{
    currentBodyPartToHide = bodyPart;
    hideBodyPart();
}

void hideBodyPartOnCharacterSystem::hideBodyPartFromMountPoint(std::string_view mountPointName)
{
    // A failed lookup ends here: the current part stays as it was and no slow motion starts.
    if (const auto bone = TVN_Utils::getHumanoBoneMountPointTransformByName(mountPointName, characterTransform))
        hideBodyPart(bone);
}

void hideBodyPartOnCharacterSystem::hideBodyPartWithoutBulletTimeCheck()
{
    // The enabled flag is tested here, where every path ends, so it holds for the calls with slow
    // motion too.
    if (hideBodyPartEnabled && currentBodyPartToHide) currentBodyPartToHide->setLocalScale(Vec3::zero);
}

void hideBodyPartOnCharacterSystem::hideBodyPartWithoutBulletTimeCheck(Ref<Transform> bodyPart)
{
    currentBodyPartToHide = bodyPart;
    hideBodyPartWithoutBulletTimeCheck();
}

void hideBodyPartOnCharacterSystem::hideBodyPartFromMountPointWithoutBulletTimeCheck(std::string_view mountPointName)
{
    if (!characterTransform) return;
    hideBodyPartWithoutBulletTimeCheck(
        TVN_Utils::getHumanoBoneMountPointTransformByName(mountPointName, characterTransform));
}

}
