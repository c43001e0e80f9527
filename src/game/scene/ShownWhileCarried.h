#pragma once
#include "game/scene/ShownWhile.h"

namespace Torvane {

class inventoryManager;

/// Shows what uses a thing of the player's inventory only while he carries one: a phone's button that throws the hand
/// grenades, say, and the HUD's count of them, which say nothing and do nothing before the first is picked up and
/// after the last is thrown.
class ShownWhileCarried : public ShownWhile {
public:
    std::string objectName;  ///< The inventory's name of the thing.
    List<Ref<SceneObject>> alsoShown;  ///< Shown and hidden with `button`.
    Ref<inventoryManager> inventory;  ///< The player's; found on the main player when left empty.

protected:
    bool shownNow() override;
    void showAs(bool shown) override;
};

}
