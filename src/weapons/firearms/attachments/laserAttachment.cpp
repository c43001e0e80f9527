#include "weapons/firearms/attachments/laserAttachment.h"

namespace Torvane {

void laserAttachment::setLaserEnabledState(bool state)
{
    laserEnabled = state;
}
void laserAttachment::initializeComponents() {}
void laserAttachment::onStart() {}
void laserAttachment::onUpdate() {}
void laserAttachment::showDot(bool state) {}
void laserDotOnScreenSystem::setLasetDotIconActiveState(bool state) {}
void laserDotOnScreenSystem::updateLaserDotPosition(Vec3 position) {}

}
