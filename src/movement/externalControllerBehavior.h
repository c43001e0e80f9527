#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class playerController;

/// The base of the movement modes (climbing, swimming, flying...), which take over a character's movement for a while.
/// At most one is current at a time; the controller updates it from its physics step.
///
/// A mode's own "set active" operation checks its preconditions, calls `makeWayToStart` when starting, stores its own
/// flag, calls `reportActiveState`, and then does its own work.
class externalControllerBehavior : public Component {
public:
    // Settings
    std::string behaviorName;  ///< How other modes and the manager's table refer to this one.
    bool externalControllerJumpEnabled = false;  ///< While active, the jump input comes here instead.
    bool canBeActivatedIfOthersBehaviorsActive = false;
    bool disableAllOthersBehaviorsOnActive = false;  ///< May displace any mode...
    List<std::string> listOfBehaviorToDisableOnActive;  ///< ...or only these.
    int customActionCategoryID = -1;  ///< The character's action category while active; negative leaves it alone.
    int regularActionCategoryID = -1;  ///< The category put back afterwards.

    // State
    bool behaviorCurrentlyActive = false;

    /// Moves the character. Called once a physics step, before the controller writes the body's velocity.
    virtual void updateControllerBehavior() {}
    virtual bool isCharacterOnGround() { return false; }
    virtual bool isBehaviorActive() { return false; }

    /// Starts or ends the mode, or tells it of a wind zone entered or left.
    virtual void setExternalForceActiveState(bool /*state*/) {}
    /// Allows or forbids the mode as a whole.
    virtual void setExternalForceEnabledState(bool /*state*/) {}
    /// A wind zone's push, each frame.
    virtual void updateExternalForceActiveState(Vec3 /*forceDirection*/, float /*forceAmount*/) {}
    /// Lets the wall-running mode start itself. Called each physics step in the air.
    virtual void checkIfActivateExternalForce() {}
    /// Takes the place of the regular jump.
    virtual void setJumpActiveForExternalForce() {}
    virtual void setExtraImpulseForce(Vec3 /*forceAmount*/, bool /*useCameraDirection*/) {}

    /// Ends the mode at once.
    virtual void disableExternalControllerState() {}
    /// Lets a mode that the jetpack interrupted pick up again.
    virtual void checkIfResumeExternalControllerState() {}

    /// Whether this mode may displace the mode of that name. A nameless one can always be displaced.
    virtual bool checkIfCanEnableBehavior(const std::string& otherBehaviorName);
    virtual void setBehaviorCurrentlyActiveState(bool state) { behaviorCurrentlyActive = state; }
    /// Modes override this with a call to `applyActionCategory`.
    virtual void setCurrentPlayerActionSystemCustomActionCategoryID() {}

    /// The grappling hook suspends a mode that it keeps between these two calls.
    virtual void checkPauseStateDuringExternalForceOrBehavior() {}
    virtual void checkResumeStateAfterExternalForceOrBehavior() {}

protected:
    /// Ends the controller's current mode if this one may displace it. False when this one must not start.
    bool makeWayToStart(playerController& controller);
    /// Becomes, or stops being, the controller's current mode. A mode that was displaced leaves its successor alone.
    void reportActiveState(playerController& controller, bool state);
    void applyActionCategory(playerController& controller) const;
};

}
