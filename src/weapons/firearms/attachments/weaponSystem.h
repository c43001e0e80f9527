#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class playerWeaponsManager;

/// A smaller firearm fitted to another one, such as a grenade launcher under a rifle.
class weaponSystem : public Component {
public:
    Ref<playerWeaponsManager> weaponsManager;

    // TODO(weapons): take the hub's camera, character and layers as well
    void getWeaponComponents(Ref<playerWeaponsManager> manager) { weaponsManager = manager; }
    // TODO(weapons): give the name of its settings
    std::string getWeaponSystemName() const { return object()->name(); }
};

}
