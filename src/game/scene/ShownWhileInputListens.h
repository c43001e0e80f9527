#pragma once
#include "game/scene/ShownWhile.h"

namespace Torvane {

class playerInputManager;

/// Shows a panel of a phone's buttons only while one of the groups of the player's input that its buttons press
/// listens: where the spells or the powers take the fists' and the guns' groups away, or a way of moving does, their
/// buttons would stand on the screen and do nothing. It fades the panel by its canvas group rather than switching it
/// off, so that the touch schemes that show and hide the panels and the events that show and hide each button keep
/// their own say; a faded panel lets the thumb through to the view's pad behind it. It sits on the panel itself.
///
/// At a device (a terminal, a padlock, a zipline's carriage) the player's own actions are silent while his groups still
/// listen: a panel that says so gives way there too, unless the device takes its buttons for its own, as a robot
/// driven from afar takes Jump, Sprint, Crouch and Roll, and a puzzle of pieces Rotate.
class ShownWhileInputListens : public ShownWhile {
public:
    List<std::string> inputGroups;  ///< The groups whose actions the panel's buttons press; none is any.
    Ref<playerInputManager> input;  ///< The player's; found on the main player when left empty.
    bool hiddenAtADevice = false;  ///< Gives way while the player uses a device, out of a vehicle.
    /// But not while he drives something from afar or works a puzzle of pieces.
    bool keptWhereTheDeviceTakesIt = false;

    /// Whether any of the groups listens now; true while there is no player to ask, or no group is named.
    bool listens();
    /// Whether it gives way now for a device that the player uses.
    bool atADevice();

protected:
    /// Again after the timed calls, which run after the frame's updates, so that a group that a timed call switches is
    /// seen in the frame that it is drawn.
    void onLateUpdate() override { apply(); }
    bool shownNow() override { return listens() && !atADevice(); }
    void showAs(bool shown) override;
};

}
