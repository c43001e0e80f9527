#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class playerComponentsManager;

/// The base of the components that show a button only while some state of the player holds, and hide it otherwise.
/// Each kind says only what that state is; the button follows it from the component's enabling on, each frame, since
/// the states change by many ways that raise no event here. The component sits on the button's parent, so that it goes
/// on watching while the button is hidden.
class ShownWhile : public Component {
public:
    Ref<SceneObject> button;  ///< What is shown and hidden.

protected:
    void onEnable() override { apply(); }
    void onUpdate() override { apply(); }

    /// Whether the state that shows the button holds now.
    virtual bool shownNow() = 0;
    /// Shows or hides the button; a kind that shows more than the button shows the rest beside it.
    virtual void showAs(bool shown) { show(button, shown); }
    void apply() { showAs(shownNow()); }

    /// Activates `object` or not, and leaves it untouched when it already is as asked.
    static void show(const Ref<SceneObject>& object, bool shown);
    static void show(const List<Ref<SceneObject>>& objects, bool shown);
    /// The main player's components, where each kind finds whatever it watches; empty while no player is on the scene.
    static Ref<playerComponentsManager> playerParts();
};

}
