#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class playerWeaponsManager;

/// Shows the button of the drawn gun's attachment editor, a phone's gear, only while the editor can open or shut by
/// it: the gun's draw and keep want it or not, and it stays hidden while the player aims, when the editor does not
/// open. It is shown by the state each frame rather than by the last event: a gun kept while aimed ends its aim after
/// its keep, so that an event that showed the button again as the aim ended would bring it back with no gun drawn. It
/// sits on the button's parent, so that it goes on watching while the button is hidden.
class ShownWhileAttachmentsEditable : public Component {
public:
    Ref<SceneObject> button;  ///< What is shown and hidden.
    Ref<playerWeaponsManager> weaponsManager;  ///< The player's; found on the main player when left empty.

    /// Whether the drawn gun wants the button; it shows only while the editor can open or shut as well.
    void setShown(bool state);
    bool isWanted() const { return wanted; }

protected:
    void onUpdate() override { apply(); }
    /// Again after the timed calls, which run after the frame's updates, so that an aim that a timed call begins or
    /// ends is seen in the frame that it is drawn.
    void onLateUpdate() override { apply(); }

private:
    bool editable();
    void apply();

    bool wanted = false;
};

}
