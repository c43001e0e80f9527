#include "game/scene/ShownForTheDevice.h"

namespace Torvane {

void ShownForTheDevice::onEnable()
{
    const bool onPhone = Application::isPhone();
    if (desktop) desktop->setActive(!onPhone);
    if (phone) phone->setActive(onPhone);
}

}
