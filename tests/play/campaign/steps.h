#pragma once
#include "play/campaign/routes.h"

#include <map>
#include <optional>
#include <set>

namespace Torvane {
class GamePlayManager;
class playerController;
class vehicleHUDManager;
}

namespace Torvane::campaign {

/// Starts the level at that place in the campaign's list, as a player who has had the tutorial, and runs its first
/// frame. Null when the gameplay scene did not come up.
Ref<GamePlayManager> startLevel(TestWorld& world, int level);

/// The same on a phone or a desktop, and on until the level's objective popup has come and been closed by its button.
Ref<GamePlayManager> startLevelInPlay(TestWorld& world, TestUser& user, int level, bool phone);

/// What a player's hands do on the way through a level: look with the mouse, walk with the keys, aim and shoot,
/// drive. Each step runs the world until it is done or its time is up, and says whether it got there; none of them
/// moves anything but by input.
class Steps {
public:
    Steps(TestWorld& world, TestUser& user);
    /// Lets go of whatever is held: keys, buttons and, on a phone, the thumbs on the screen.
    ~Steps();

    Ref<playerController> player() const { return player_; }
    Vec3 position() const;
    bool dead() const;
    /// Whether the running level has reported its win.
    static bool won();
    /// Whether the death menu offers "Continue", which gets the player up again where he fell.
    static bool continueOffered();
    /// Runs until the level reports its win.
    bool awaitWin(TestWorld::Seconds limit = 5s);

    /// The level's own objects, by their path under the level group.
    Ref<SceneObject> find(std::string_view path) const;

    /// Moves the mouse until the centre of the screen is on that point.
    bool lookAt(Vec3 point, float toleranceDegrees = 1.5f, TestWorld::Seconds limit = 4s);

    /// Walks there with W held, keeping the view on the way with the mouse; on a gamepad, the left stick pushed the
    /// way there. The height is ignored.
    bool walkTo(Vec3 point, float radius = 0.8f, TestWorld::Seconds limit = 30s);
    bool walkThrough(std::initializer_list<Vec3> points, float radius = 0.8f, TestWorld::Seconds limit = 30s);

    /// Draws the gun, holds the aim and fires until the character's health is gone.
    bool shootDown(const Ref<SceneObject>& character, TestWorld::Seconds limit = 25s);
    /// Shoots every living character under that path, nearest first; with a range, only those within it.
    bool shootAll(std::string_view group, TestWorld::Seconds limitEach = 25s, float range = Math::infinity);
    /// Fights the characters under that path from where the player stands, nearest first, as one who uses cover
    /// would: whenever the shield is nearly gone and nobody is close, along the way to cover and there until it has
    /// come back, then the same way out again. The player waits at the spot for a target out of the line of fire, and
    /// goes after one who does not show for a while, round what hides him. Badly hurt, he heals with a kit, as often as
    /// he has one in his inventory or one lies a few steps from the spot. A character who only comes later counts once
    /// he shows; with a range, only those within it of the spot.
    bool fightFromCover(std::string_view group, std::initializer_list<Vec3> toCover, float range = Math::infinity,
                        TestWorld::Seconds limit = 120s);
    /// The share of the shield that is left, 0 to 1.
    float shield() const;
    /// Opens the inventory, picks the health kit and uses it, and closes the inventory again. Whether a kit was used:
    /// not when the player has none, or his inventory is off.
    bool useHealthKit();
    /// Walks onto the nearest first-aid kit lying within a few steps of that spot, one that heals at a touch, and back
    /// to the spot. Whether it healed him: not when no such kit lies near.
    bool healAtAKitBy(Vec3 spot);

    /// Drives the vehicle that the player sits in to that point: throttle to a top speed, and steering by the
    /// heading to it. Brakes there when `stop` is set. A car that gets nowhere, pressed against something or going
    /// round the point, backs out with its nose turning towards the point and tries again.
    bool driveTo(Vec3 point, float radius, float topSpeed, bool stop = false, TestWorld::Seconds limit = 40s);
    /// Backs the vehicle that the player sits in round, the wheel over, until that point lies within `within`
    /// degrees of its nose, as a driver turns on a cramped square rather than swinging wide through what stands on
    /// it. Stops short once it has backed `furthest` metres, or against something; false, with a failure, when the
    /// point is still behind then.
    bool backRoundTo(Vec3 point, float within = 60, float furthest = 8, TestWorld::Seconds limit = 8s);
    Ref<vehicleHUDManager> vehicle() const;
    /// Walks to that spot, looks at that point and takes the melee weapon or the bow of that name lying there into
    /// the hands by Grab: whether it is in them. On a phone, Grab's button.
    bool takeWeapon(std::string_view name, Vec3 spot, Vec3 look);
    /// Walks to the driver's door of that vehicle and gets in with the use key.
    bool getIn(const Ref<vehicleHUDManager>& hub);
    /// Turns the view, and with it the vehicle's gun, onto the target and fires bursts until it is down. Says whether
    /// it is; one that the gun cannot reach is the caller's to deal with. While `holdFire` says so, as while the target
    /// is down behind his cover, the gun stays on him without firing.
    bool fireVehicleGunAt(const Ref<SceneObject>& target, TestWorld::Seconds limit = 20s,
                          const std::function<bool()>& holdFire = {});

    /// Holds an on-screen stick, by the mouse or by a finger, pushed that far from its centre (in pixels); a further
    /// call moves it there, and `releaseStick` lets go.
    void holdStick(Vec2 centre, Vec2 offset);
    void releaseStick();
    /// Presses an on-screen button of that path.
    void click(std::string_view widget);

    /// The hands on a keyboard and mouse, or on a phone the thumbs: there the movement keys push the movement stick,
    /// the mouse slides a thumb on the camera pad, and each other key presses or holds its touch button. On a gamepad
    /// (`PadHands`), the movement keys push the left stick, the mouse the right, and each other key the pad's control
    /// for its action.
    void keyDown(KeyCode key);
    void keyUp(KeyCode key);
    void press(KeyCode key);

private:
    /// Fires at the character until it is down, the player dies, the limit passes or `stop` says so; whether it is
    /// down. With `advance`, a target out of the line of fire is gone after; without, waited for where the player
    /// stands.
    bool fireAt(const Ref<SceneObject>& character, TestWorld::Seconds limit, const std::function<bool()>& stop,
                bool advance = true);
    /// The living character under that path nearest to the point, within the range of it.
    Ref<SceneObject> nearestAlive(std::string_view group, float range, Vec3 from) const;
    Vec3 aimOrigin() const;
    /// Walks a few steps round what hides the character, to the nearest place from which he shows. Whether the player
    /// got there: not when no such place is near, nor a second time from the same place.
    bool flank(const Ref<SceneObject>& character);
    /// The rounds in the magazine of the gun in the hands: none while it reloads.
    int roundsInTheGun() const;
    void turnView(Vec3 point, float gain);
    /// How much slower than at the hip the view turns for the same move, across and up: 1 unless aimed.
    Vec2 aimedSlowdown() const;
    void releaseAll();

    void moveView(Vec2 pixels);
    void liftPad();
    /// The touch button of a key that is not a movement key, for what the player does now: on foot or at the wheel.
    std::string touchButtonOf(KeyCode key) const;
    void pushStick();
    /// On a gamepad, with W alone held, the left stick pushed the way of that offset in the view rather than straight
    /// up it: the right stick swings the view round slower than the mouse does, and a walk held up the view went
    /// round in a wide circle past a point that lay off to the side, as a player's thumb does not.
    void pushStickTowards(Vec3 offset);
    /// Whether the key is one of the movement keys, which a phone's or a gamepad's stick stands for.
    bool onTheStick(KeyCode key) const;

    TestWorld& world_;
    TestUser& user_;
    Ref<playerController> player_;
    bool drawn_ = false;
    bool sideStep_ = false;
    bool firstPerson_ = false;
    bool holdingStick_ = false;
    bool fromCover_ = false;
    std::optional<Vec3> flankedFrom_;
    int looks_ = 0;
    bool phone_ = false;
    bool pad_ = false;
    std::set<KeyCode> movementKeys_;  ///< Held, and pushing the stick on a phone.
    bool stickDown_ = false;
    Vec2 stickWay_;  ///< On a gamepad, where the left stick is held.
    bool padDown_ = false;
    Vec2 padAt_;
    std::map<KeyCode, int> heldButtons_;  ///< On a phone, the finger on each held key's touch button.
};

}
