#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class playerInputManager;

/// Teaches the first-play tutorial to a player on the keyboard or a gamepad. The tutorial's steps move on through the
/// touch controls' hooks; this gives them the same calls from the other devices: moving the character stands for the
/// stick's drag, and the player's own "Draw Weapon", "Next Weapon", number, "Aim" and "Shoot" actions, wired to the
/// operations below, stand for the slot and the on-screen buttons. While touch controls are in use it stays out of
/// the way, so that no step is taken twice.
///
/// On every device it also keeps the aim step's zone from stopping the player while the pistol is still coming up into
/// both hands: one who walks on at once from the draw would otherwise reach it with the draw half done, time would
/// stop there, and the first aim press, which the weapon does not take while it is still being drawn, would be lost
/// while the step moved on to the shoot hint. The zone and its mark show as the slot is pressed; only its trigger
/// waits. And one who has drawn before the draw step's zone stops him is not told to draw what he holds: the step is
/// taken as he meets it, as it is when he draws there by the touch controls' Draw button rather than by the slot.
class TutorialInput : public Component {
public:
    // Settings
    Ref<playerInputManager> playerInput;
    float moveThreshold = 0.2f;  ///< How far the movement axis must go, from 0 to 1, to count as a drag.

    /// A weapon chosen by its key, its number or the gamepad, as a press on its slot would.
    void WeaponPressed();
    void AimPressed();
    void ShootPressed();
    /// The game goes on after a pause: a step whose zone stopped time stops it again, or its hint would stay up
    /// while the game runs, and the draw step, which is taken only with time stopped, could never be taken.
    void GameResumed();

protected:
    void onUpdate() override;

private:
    void holdTheAimZoneWhileTheWeaponComesUp();
    void passTheDrawStepWithTheWeaponInHand();
    bool usingTouch() const;
    bool paused() const;
};

}
