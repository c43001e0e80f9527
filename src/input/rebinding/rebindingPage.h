#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class inputManager;
class playerInputManager;

/// Ties a page of a player's menus to the scene's rebinding menu, which a player's template cannot refer to. The menu
/// is open while this is active, and each new binding is saved at once.
class rebindingPage : public Component {
public:
    Ref<playerInputManager> playerInput;
    Ref<SceneObject> menu;
    Ref<SceneObject> pageTemplate;
    Ref<SceneObject> pageTitle;

    void showNextGroup();
    void showPreviousGroup();
    void editBinding(Ref<SceneObject> row);

    /// Design time: gives the player the three objects that the action map asks of it.
    void linkToPlayer();

protected:
    void onEnable() override;
    void onUpdate() override;
    void onDisable() override;

private:
    Ref<inputManager> actionMap() const;

    bool capturedButtonHeld = false;
};

}
