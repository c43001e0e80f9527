#pragma once
#include "ui/menus/customActionOpenMenuSystem.h"

namespace Torvane {

/// Opens the attachment editor of the weapon that the player carries: for a workbench.
class customActionOpenMenuWeaponAttachment : public customActionOpenMenuSystem {
public:
    void openOrCloseMenu(bool state, Ref<SceneObject> currentPlayer) override;
};

}
