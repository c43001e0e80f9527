#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class inventoryManager;

/// The character's two-step grenade input: the start checks that a grenade is in the inventory and starts the
/// throw, the confirm lets it go. The throw itself is whatever the two event lists are wired to. It also keeps an
/// on-screen grenade counter.
class throwGrenadeSystem : public Component {
public:
    // Settings
    bool throwGrenadeEnabled = true;
    std::string grenadeInventoryObjectName = "Grenade";
    bool checkInventoryInfo = true;  ///< Off: a throw is always possible.
    Event<> eventOnStartThrowGrenade;
    Event<> eventOnConfirmThrowGrenade;
    bool showDebugPrint = false;
    Ref<SceneObject> grenadeInfoPanel;
    Ref<Text> grenadeAmountText;
    Ref<inventoryManager> mainInventoryManager;

    // State
    bool canConfirmThrowGrenade = false;
    int currentGrenadeAmount = 0;

    void checkGrenadesInfo();
    void updateGrenadeAmountText();
    void inputStartThrowGrenade();
    void inputConfirmThrowGrenade();

protected:
    void onStart() override;

private:
    int grenadesInInventory() const;
};

}
