#pragma once
#include "support/TestUser.h"

#include <functional>
#include <set>

// How a player finds the way in the campaign's city: by looking where to go and pressing the movement keys.
namespace Torvane {
class health;
class vehicleHUDManager;
}

namespace Torvane::campaign {

/// Where the thumbs rest on a phone's screen, as shares of its size, and how far the stick is pushed: as a player
/// holds them, clear of the buttons.
constexpr Vec2 stickRest{0.15f, 0.3f};
constexpr float stickPush = 150;
constexpr Vec2 padRest{0.65f, 0.55f};
/// Camera pad pixels for a mouse pixel, and how far a thumb slides before it is lifted and put back.
constexpr float padPerMousePixel = 0.5f;
constexpr float padReach = 250;

/// Whether the routes play by a gamepad rather than the keyboard and mouse: while a `PadHands` lives.
bool onGamepad();

/// Plugs a gamepad in and puts the routes' hands on it for as long as it lives: the movement keys push the left stick,
/// the mouse's moves the right stick, its buttons the triggers, and each other key the pad's control for the same
/// action (Use is Y, Jump A, Crouch B, Draw Weapon the D-pad's down).
class PadHands {
public:
    explicit PadHands(TestUser& user);
    ~PadHands();
    PadHands(const PadHands&) = delete;
    PadHands& operator=(const PadHands&) = delete;

private:
    TestUser& user_;
};

/// A key held, let go or pressed by the hands that the routes play with: on a gamepad, its control for the same
/// action (a movement key, held by itself, pushes the left stick its way), and a failure for a key that the pad has
/// none for; otherwise the key itself.
void handDown(TestUser& user, KeyCode key);
void handUp(TestUser& user, KeyCode key);
void handPress(TestUser& user, KeyCode key);
/// Turns the view by as much as that many mouse pixels: on a gamepad, the right stick pushed over for a frame.
void handLook(TestUser& user, Vec2 pixels);
/// Presses a popup's button: a click, or on a gamepad A, the popup's button having the focus.
void closePopup(TestUser& user, std::string_view button);

/// A player's hands: on the keyboard and mouse, or on a phone the thumbs on the movement stick and the camera pad.
/// On a gamepad, the sticks and the pad's controls. Each key or finger goes down, moves or comes up only when that
/// changes.
class Keys {
public:
    explicit Keys(TestUser& user);
    ~Keys() { releaseAll(); }

    void set(KeyCode key, bool down);
    bool held(KeyCode key) const { return held_.contains(key); }
    /// The way to go in the view: x to the right, y ahead, each -1 to 1. Zero stands still.
    void move(Vec2 way);
    /// Turns the view by mouse pixels, or by as far on the camera pad, and runs the frame that sees it.
    void turn(TestWorld& world, float pixels);
    /// A punch: the left button, or the "Punch" touch button.
    void punch();
    /// Holds the guard up for a while: the right button, or the "Block" touch button.
    void block(TestWorld& world, TestWorld::Seconds duration);
    void releaseAll();

private:
    /// On a gamepad, the left stick pushed the way that the held movement keys say.
    void pushStick();

    TestUser& user_;
    bool touch_;
    bool pad_;
    std::set<KeyCode> held_;
    Vec2 stickAt_;
    bool stickDown_ = false;
    Vec2 padAt_;
    bool padDown_ = false;
    Vec2 leftStick_;  ///< On a gamepad, where the left stick is held.
    float rightStick_ = 0;  ///< On a gamepad, how far the right stick is held across.
};

/// The player's character in the running gameplay scene.
Ref<Transform> playerBody();

/// Degrees from the main camera's view to the point, about the vertical, positive to the right.
float viewAngleTo(Vec3 point);

/// Turns the view towards the point, a little each frame, until it is within `within` degrees.
bool lookAt(TestWorld& world, TestUser& user, Vec3 point, float within = 3, TestWorld::Seconds limit = 3s);

/// One frame of walking towards the point: the keys follow the way in the view, and the view turns to the way.
void walkStep(TestWorld& world, TestUser& user, Keys& keys, Vec3 point);

struct Walk {
    float within = 0.8f;  ///< Metres from the point that count as there.
    TestWorld::Seconds limit = 30s;
    bool crouch = false;  ///< Sneaks, toggling crouch with C on the way and back after.
    bool mustArrive = true;  ///< Not getting there is a failure of the test.
    /// Checked every frame; the walk ends there when it says so, as if arrived.
    std::function<bool()> stopWhen;
};

/// Walks the player to each point in turn, looking where it goes. False, with a failure, when it did not get there.
bool walkThrough(TestWorld& world, TestUser& user, std::initializer_list<Vec3> points, const Walk& walk = {});

/// Presses a key, or on a phone taps the touch button that stands for it: "Use" for E, "Crouch" for C; on a gamepad,
/// the pad's control for it.
void pressKey(TestUser& user, KeyCode key);

/// Walks to the driver's door of the vehicle, looks at it and presses "Use"; true once the player drives it.
bool getIn(TestWorld& world, TestUser& user, Ref<vehicleHUDManager> vehicle);

/// Fights the characters bare-handed, nearest first: walks up to each, turns to face him and punches until he drops,
/// and puts the guard up for a moment after each blow taken. `eachMove`, when given, comes before each of the
/// player's moves, for what a fight with a weapon asks besides.
/// False, with a failure, when the player is knocked out first or the fight outlasts the limit.
bool fistFight(TestWorld& world, TestUser& user, const List<Ref<health>>& opponents, TestWorld::Seconds limit = 150s,
               const std::function<void()>& eachMove = {});

struct Drive {
    float within = 4;  ///< Metres from a point that count as passing it.
    float speed = 9;  ///< Metres a second, not to be passed.
    TestWorld::Seconds limit = 60s;
    /// Checked every frame; the drive ends there when it says so, as if arrived.
    std::function<bool()> stopWhen;
};

/// Drives the car the player sits in through each point in turn, steering with A and D, with W for throttle and S to
/// brake; on a phone or a gamepad with the stick, pushed to the side to steer, up for throttle and down to brake.
/// False, with a failure, when it did not get there.
bool driveThrough(TestWorld& world, TestUser& user, Ref<Transform> car, std::initializer_list<Vec3> points,
                  const Drive& drive = {});

}
