#include "inventory/pickups/pickUpsScreenInfo.h"

namespace Torvane {

void pickUpsScreenInfo::recieveInfo(std::string info) {}

void pickUpsScreenInfo::recieveInfo(std::string info, Ref<Texture> infoIcon) {}

void pickUpsScreenInfo::setPickUpScreenInfoEnabledFromEditor(bool state) {}

void pickUpsScreenInfo::addTextFromEditor() {}

void pickUpsScreenInfo::addTextAndIconFromEditor() {}

void pickUpsScreenInfo::onPhysicsStep() {}

bool pickUpsScreenInfo::canShowInfo() const
{
    return false;
}

Ref<RectTransform> pickUpsScreenInfo::addTextLine(const std::string& info, float offsetX)
{
    return {};
}

}
