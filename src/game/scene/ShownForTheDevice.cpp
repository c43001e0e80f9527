#include "game/scene/ShownForTheDevice.h"

namespace Torvane {

void ShownForTheDevice::onEnable()
{
    const bool onPhone = Application::isPhone();
    for (const Ref<SceneObject>& shown : desktop)
        if (shown) shown->setActive(!onPhone);
    for (const Ref<SceneObject>& shown : phone)
        if (shown) shown->setActive(onPhone);
}

}
