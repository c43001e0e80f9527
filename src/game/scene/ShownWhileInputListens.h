#pragma once
#include "game/scene/ShownWhile.h"

namespace Torvane {

class playerInputManager;

/// Shows a panel of a phone's buttons only while one of the groups of the player's input that its buttons press
/// listens: where the spells or the powers take the fists' and the guns' groups away, or a way of moving does, their
/// buttons would stand on the screen and do nothing. It fades the panel by its canvas group rather than switching it
/// off, so that the touch schemes that show and hide the panels and the events that show and hide each button keep
/// their own say; a faded panel lets the thumb through to the view's pad behind it. It sits on the panel itself.
class ShownWhileInputListens : public ShownWhile {
public:
    List<std::string> inputGroups;  ///< The groups whose actions the panel's buttons press.
    Ref<playerInputManager> input;  ///< The player's; found on the main player when left empty.

    /// Whether any of the groups listens now; true while there is no player to ask.
    bool listens();

protected:
    /// Again after the timed calls, which run after the frame's updates, so that a group that a timed call switches is
    /// seen in the frame that it is drawn.
    void onLateUpdate() override { apply(); }
    bool shownNow() override { return listens(); }
    void showAs(bool shown) override;
};

}
