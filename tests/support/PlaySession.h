#pragma once
#include "character/controller/playerController.h"
#include "support/TestUser.h"

namespace Torvane {

class playerWeaponSystem;

/// "Training Ground", started and ready for input, with its player at hand.
class PlaySession {
public:
    /// On a phone, the game starts with its touch controls, as `--touch` does. Another scene of the town, such as
    /// "Training Ground Stand-in", may be named.
    explicit PlaySession(double framesPerSecond = 60, bool phone = false, std::string_view scene = "Training Ground");
    /// With `prepare` run in the new world before the scene loads, such as to add files that stand for its templates.
    PlaySession(double framesPerSecond, bool phone, std::string_view scene, const std::function<void()>& prepare);

    /// Sets the player and the camera down at a point of a station's lot, facing the lot's +z turned by `heading`.
    void goTo(int lot, Vec3 position, float heading = 0);
    /// The same at a point of any object's frame, such as a station that lies outside the lots.
    void goTo(std::string_view frame, Vec3 position, float heading = 0);

    /// In the frame of the lot or place last gone to; before that, in the world's.
    Vec3 position() const;

    /// Turns the view with the mouse until its centre rests on the point; false when it never gets there.
    bool aimAt(Vec3 point);

    /// Chooses the gun by its number key, takes it out by H unless another is out, and aims it in third person by the
    /// right mouse button, which stays down.
    void drawAndAim(KeyCode key, std::string_view gun);

    /// Runs until the gun, another's, has fired, the player's health kept full meanwhile; false when it never does.
    bool runUntilFired(const playerWeaponSystem& gun, TestWorld::Seconds within);

    /// Steers the gamepad's cursor onto a point of the screen with the right stick, as a player would: held while far,
    /// then in short pushes, each letting the cursor settle. The cursor moves at one speed whatever the stick's lean.
    void steerCursorTo(Vec2 target);

    /// Runs for that long, and gives the player's mean speed over the ground.
    float measureSpeed(TestWorld::Seconds duration = 1s);

    TestWorld world;
    TestUser user{world};
    Ref<playerController> player;

private:
    Ref<Transform> lot_;
};

/// The body stands as a man does: the head over the chest, over the hips, over the feet.
void expectUpright(const Animator& animator);

}
