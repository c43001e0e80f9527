#pragma once
#include "ui/menus/menuPause.h"

/// What the pause menu and the home menu both do with their lists of screens.
namespace Torvane::menuScreens {

using screenList = List<Shared<menuPause::submenuInfo>>;

/// Opens or closes one screen; opening closes the others. `subMenuActive` follows the nested screens.
void show(const screenList& screens, Shared<menuPause::submenuInfo> screen, bool state, bool& subMenuActive);

void hideAll(const screenList& screens);

}
