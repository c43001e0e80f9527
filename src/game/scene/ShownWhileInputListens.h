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
/// driven from afar takes Jump, Sprint, Crouch and Roll, and a puzzle of pieces Rotate. Where the device takes only
/// some of the panel's buttons, the rest give way by their own canvas groups, so that Grab or Slow does not stand
/// beside a robot's Jump doing nothing.
class ShownWhileInputListens : public ShownWhile {
public:
    List<std::string> inputGroups;  ///< The groups whose actions the panel's buttons press; none is any.
    Ref<playerInputManager> input;  ///< The player's; found on the main player when left empty.
    bool hiddenAtADevice = false;  ///< Gives way while the player uses a device, out of a vehicle.
    /// But not while he drives something from afar or works a puzzle of pieces.
    bool keptWhereTheDeviceTakesIt = false;
    /// Of the panel's buttons, those that a thing driven from afar takes; the others give way while he drives it. None
    /// named keeps them all.
    List<Ref<SceneObject>> takenFromAfar;
    /// Those that a puzzle of pieces takes; the others give way while he works it. None named keeps them all.
    List<Ref<SceneObject>> takenByAPuzzle;

    /// Whether any of the groups listens now; true while there is no player to ask, or no group is named.
    bool listens();
    /// Whether it gives way now for a device that the player uses.
    bool atADevice();
    /// The buttons that the device which the player uses now takes, where it takes only some; empty otherwise.
    const List<Ref<SceneObject>>& takenByTheDevice();

protected:
    /// Again after the timed calls, which run after the frame's updates, so that a group that a timed call switches is
    /// seen in the frame that it is drawn.
    void onLateUpdate() override { apply(); }
    bool shownNow() override { return listens() && !atADevice(); }
    void showAs(bool shown) override;

private:
    /// Fades a button in or out by its canvas group, and lets the finger through it while faded.
    static void fade(const Ref<SceneObject>& object, bool shown);
};

}
