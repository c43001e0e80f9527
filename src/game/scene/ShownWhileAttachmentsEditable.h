#pragma once
#include "game/scene/ShownWhile.h"

namespace Torvane {

class playerWeaponsManager;

/// Shows the button of the drawn gun's attachment editor, a phone's gear, only while the editor can open or shut by
/// it: the gun's draw and keep want it or not, and it stays hidden while the player aims, when the editor does not
/// open. It is shown by the state each frame rather than by the last event: a gun kept while aimed ends its aim after
/// its keep, so that an event that showed the button again as the aim ended would bring it back with no gun drawn.
class ShownWhileAttachmentsEditable : public ShownWhile {
public:
    Ref<playerWeaponsManager> weaponsManager;  ///< The player's; found on the main player when left empty.

    /// Whether the drawn gun wants the button; it shows only while the editor can open or shut as well.
    void setShown(bool state);
    bool isWanted() const { return wanted; }

protected:
    /// Again after the timed calls, which run after the frame's updates, so that an aim that a timed call begins or
    /// ends is seen in the frame that it is drawn.
    void onLateUpdate() override { apply(); }
    bool shownNow() override { return wanted && editable(); }

private:
    bool editable();

    bool wanted = false;
};

}
