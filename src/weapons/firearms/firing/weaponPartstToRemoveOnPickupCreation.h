#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// Parts of a weapon that are left out when a pickup is made from it.
class weaponPartstToRemoveOnPickupCreation : public Component {
public:
    List<Ref<SceneObject>> objectListToRemove;

    void removeWeaponObjects();
};

}
