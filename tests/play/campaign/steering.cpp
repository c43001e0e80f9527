#include "play/campaign/steering.h"

#include "damage/health/health.h"
#include "game/GamePlayManager.h"
#include "support/testing.h"
#include "vehicles/manager/vehicleHUDManager.h"

#include <optional>

namespace Torvane::campaign {

namespace {

/// Mouse pixels a frame for each degree that the view is off, and at most.
constexpr float lookGain = 1.2f;
constexpr float largestLook = 40;
/// Beyond this share of a turn to either side, a walk also presses the key of that side.
constexpr float sideShare = 0.38f;
/// Metres from a point of a walk within which the view stays as it is.
constexpr float nearEnoughToStopTurning = 2;
/// Degrees off the way ahead before the wheel is turned.
constexpr float steerDeadZone = 3;

Vec3 flat(Vec3 v)
{
    return Vec3(v.x, 0, v.z);
}

float flatDistance(Vec3 a, Vec3 b)
{
    return Vec3::distance(flat(a), flat(b));
}

float headingTo(Vec3 forward, Vec3 from, Vec3 to)
{
    return Vec3::signedAngle(flat(forward), flat(to - from), Vec3::up);
}

bool timedOut(float start, TestWorld::Seconds limit)
{
    return Time::unscaledNow() - start > static_cast<float>(limit.count());
}

/// Turns the view by a share of what it is off, and runs the frame that sees it.
void turnView(TestWorld& world, Keys& keys, float degrees)
{
    keys.turn(world, Math::clamp(degrees * lookGain, -largestLook, largestLook));
}

bool padHandsOn = false;

/// How far a gamepad's stick travels past its dead zone to turn the view as much as a mouse pixel does: a pixel is a
/// tenth of a unit of look, times the player's mouse sensitivity of 0.7, and the stick's whole travel 1.4 units a
/// frame.
constexpr float stickTravelPerPixel = 0.1f * 0.7f / 1.4f;
constexpr float stickDeadZone = 0.19f;

/// Where the stick is held to turn the view by that many mouse pixels in a frame, at most all the way over.
float stickFor(float pixels)
{
    if (Math::abs(pixels) < 0.5f) return 0;
    const float travel = Math::min(Math::abs(pixels) * stickTravelPerPixel, 1.f);
    return Math::sign(pixels) * (stickDeadZone + (1 - stickDeadZone) * travel);
}

/// A gamepad's control for the action of a key: a button, or a trigger or the D-pad pushed to that value.
struct PadControl {
    std::optional<GamepadButton> button;
    GamepadAxis axis = GamepadAxis::LeftX;
    float value = 0;
};

std::optional<PadControl> padControlOf(KeyCode key)
{
    switch (key) {
    case KeyCode::Mouse0: return PadControl{.axis = GamepadAxis::RightTrigger, .value = 1};
    case KeyCode::Mouse1: return PadControl{.axis = GamepadAxis::LeftTrigger, .value = 1};
    case KeyCode::F6: return PadControl{.axis = GamepadAxis::LeftTrigger, .value = 1};
    case KeyCode::H: return PadControl{.axis = GamepadAxis::DPadY, .value = 1};  // The D-pad's down.
    case KeyCode::V: return PadControl{.axis = GamepadAxis::DPadY, .value = -1};
    case KeyCode::Q: return PadControl{.axis = GamepadAxis::DPadX, .value = 1};
    case KeyCode::Space: return PadControl{.button = GamepadButton::A};
    case KeyCode::E:
    case KeyCode::B: return PadControl{.button = GamepadButton::Y};
    case KeyCode::C: return PadControl{.button = GamepadButton::B};
    case KeyCode::R: return PadControl{.button = GamepadButton::X};
    case KeyCode::LeftControl: return PadControl{.button = GamepadButton::RightBumper};
    case KeyCode::LeftShift: return PadControl{.button = GamepadButton::LeftStickClick};
    case KeyCode::LeftArrow: return PadControl{.button = GamepadButton::RightStickClick};
    // The spells' Snatch and Stillness.
    case KeyCode::RightArrow: return PadControl{.button = GamepadButton::X};
    case KeyCode::DownArrow: return PadControl{.axis = GamepadAxis::DPadX, .value = 1};
    case KeyCode::Tab: return PadControl{.button = GamepadButton::LeftBumper};
    case KeyCode::I: return PadControl{.button = GamepadButton::Back};
    case KeyCode::Escape: return PadControl{.button = GamepadButton::Start};
    default: break;
    }
    ADD_FAILURE() << "a gamepad has no control for the key " << static_cast<int>(key);
    return std::nullopt;
}

bool isMovementKey(KeyCode key)
{
    return key == KeyCode::W || key == KeyCode::A || key == KeyCode::S || key == KeyCode::D;
}

/// The left stick's way for a movement key held by itself.
Vec2 stickWayOf(KeyCode key)
{
    switch (key) {
    case KeyCode::W: return {0, 1};
    case KeyCode::S: return {0, -1};
    case KeyCode::D: return {1, 0};
    default: return {-1, 0};
    }
}

}

bool onGamepad()
{
    return padHandsOn;
}

PadHands::PadHands(TestUser& user) : user_(user)
{
    user_.plugInGamepad();
    padHandsOn = true;
}

PadHands::~PadHands()
{
    padHandsOn = false;
}

void handDown(TestUser& user, KeyCode key)
{
    if (!onGamepad()) return user.keyDown(key);
    if (isMovementKey(key)) return user.moveLeftStick(stickWayOf(key));
    if (const std::optional<PadControl> control = padControlOf(key))
        control->button ? user.buttonDown(*control->button) : user.moveAxis(control->axis, control->value);
}

void handUp(TestUser& user, KeyCode key)
{
    if (!onGamepad()) return user.keyUp(key);
    if (isMovementKey(key)) return user.moveLeftStick(Vec2::zero);
    if (const std::optional<PadControl> control = padControlOf(key))
        control->button ? user.buttonUp(*control->button) : user.moveAxis(control->axis, 0);
}

void handPress(TestUser& user, KeyCode key)
{
    if (!onGamepad()) return user.press(key);
    if (isMovementKey(key)) {
        handDown(user, key);
        return handUp(user, key);
    }
    const std::optional<PadControl> control = padControlOf(key);
    if (!control) return;
    if (control->button) return user.press(*control->button);
    user.moveAxis(control->axis, control->value);
    user.moveAxis(control->axis, 0);
}

void handLook(TestUser& user, Vec2 pixels)
{
    if (!onGamepad()) return user.moveMouseBy(pixels);
    user.moveRightStick({stickFor(pixels.x), stickFor(pixels.y)});
    user.moveRightStick(Vec2::zero);
}

void closePopup(TestUser& user, std::string_view button)
{
    if (onGamepad())
        user.press(GamepadButton::A);
    else
        user.click(button);
}

Keys::Keys(TestUser& user) : user_(user), touch_(Application::isPhone()), pad_(onGamepad()) {}

void Keys::pushStick()
{
    const Vec2 way(float(held_.contains(KeyCode::D)) - float(held_.contains(KeyCode::A)),
                   float(held_.contains(KeyCode::W)) - float(held_.contains(KeyCode::S)));
    const Vec2 at = way == Vec2::zero ? Vec2::zero : way.normalized();
    if (at != leftStick_) user_.moveLeftStick(at);
    leftStick_ = at;
}

void Keys::move(Vec2 way)
{
    if (pad_) {
        // Pushed the eight ways that the keys go, as a thumb holds it to walk along the view or across it: pushed
        // straight at the point, the walk cut the corners of what stood beside the way.
        const Vec2 keys(float(way.x > sideShare) - float(way.x < -sideShare),
                        float(way.y > sideShare) - float(way.y < -sideShare));
        const Vec2 at = keys == Vec2::zero ? Vec2::zero : keys.normalized();
        if (at != leftStick_) user_.moveLeftStick(at);
        leftStick_ = at;
        return;
    }
    if (!touch_) {
        set(KeyCode::W, way.y > sideShare);
        set(KeyCode::S, way.y < -sideShare);
        set(KeyCode::D, way.x > sideShare);
        set(KeyCode::A, way.x < -sideShare);
        return;
    }
    const Vec2 rest = Vec2(Screen::size()) * stickRest;
    if (way == Vec2::zero) {
        if (stickDown_) user_.fingerUp(0);
        stickDown_ = false;
        return;
    }
    const Vec2 at = rest + way.normalized() * stickPush;
    // A thumb put down again starts at the stick's middle, wherever it was when it came off.
    if (!stickDown_) {
        user_.fingerDown(0, rest);
        stickAt_ = rest;
    }
    stickDown_ = true;
    if (Vec2::distance(at, stickAt_) > 1) user_.fingerMove(0, at);
    stickAt_ = at;
}

void Keys::turn(TestWorld& world, float pixels)
{
    if (pad_) {
        // Held over until the next turn, as the mouse's move is felt in the frame that sees it.
        const float at = stickFor(pixels);
        if (at != rightStick_)
            user_.moveRightStick({at, 0});
        else
            world.step();
        rightStick_ = at;
        return;
    }
    if (!touch_) {
        if (Math::abs(pixels) < 0.5f)
            world.step();
        else
            handLook(user_, {pixels, 0});
        return;
    }
    const float slide = pixels * padPerMousePixel;
    if (Math::abs(slide) < 0.5f) {
        world.step();
        return;
    }
    const Vec2 rest = Vec2(Screen::size()) * padRest;
    if (padDown_ && Math::abs(padAt_.x - rest.x) > padReach) {
        user_.fingerUp(1);
        padDown_ = false;
    }
    if (!padDown_) {
        user_.fingerDown(1, rest);
        padAt_ = rest;
        padDown_ = true;
    }
    padAt_ += Vec2(slide, 0);
    user_.fingerMove(1, padAt_);
}

void Keys::punch()
{
    if (touch_)
        user_.click("Touch Buttons/Close Combat/Punch");
    else
        handPress(user_, KeyCode::Mouse0);
}

void Keys::block(TestWorld& world, TestWorld::Seconds duration)
{
    if (!touch_) {
        handDown(user_, KeyCode::Mouse1);
        world.run(duration);
        handUp(user_, KeyCode::Mouse1);
        return;
    }
    constexpr int blockFinger = 2;
    user_.fingerDown(blockFinger, TestUser::centreOf("Touch Buttons/Close Combat/Block"));
    world.run(duration);
    user_.fingerUp(blockFinger);
}

void Keys::set(KeyCode key, bool down)
{
    if (down == held_.contains(key)) return;
    if (down)
        held_.insert(key);
    else
        held_.erase(key);
    if (pad_ && isMovementKey(key))
        pushStick();
    else if (down)
        handDown(user_, key);
    else
        handUp(user_, key);
}

void Keys::releaseAll()
{
    for (const KeyCode key : std::set<KeyCode>(held_)) set(key, false);
    if (pad_ && leftStick_ != Vec2::zero) user_.moveLeftStick(Vec2::zero);
    if (pad_ && rightStick_ != 0) user_.moveRightStick(Vec2::zero);
    leftStick_ = Vec2::zero;
    rightStick_ = 0;
    if (stickDown_) user_.fingerUp(0);
    if (padDown_) user_.fingerUp(1);
    stickDown_ = padDown_ = false;
}

Ref<Transform> playerBody()
{
    const Ref<GamePlayManager> game = GamePlayManager::Instance;
    return game && game->playercontroller ? game->playercontroller->transform() : nullptr;
}

float viewAngleTo(Vec3 point)
{
    const Ref<Camera> camera = Camera::main();
    if (!camera) return 0;
    return headingTo(camera->transform()->forward(), camera->transform()->position(), point);
}

bool lookAt(TestWorld& world, TestUser& user, Vec3 point, float within, TestWorld::Seconds limit)
{
    Keys keys(user);
    const float start = Time::unscaledNow();
    while (Math::abs(viewAngleTo(point)) > within) {
        if (timedOut(start, limit)) return false;
        turnView(world, keys, viewAngleTo(point));
    }
    return true;
}

void walkStep(TestWorld& world, TestUser& user, Keys& keys, Vec3 point)
{
    const float off = viewAngleTo(point);
    keys.move({Math::sin(off * Math::degToRad), Math::cos(off * Math::degToRad)});
    // Close by, the way swings round with every step: the keys alone finish it.
    const Ref<Transform> body = playerBody();
    if (body && flatDistance(body->position(), point) < nearEnoughToStopTurning)
        world.step();
    else
        turnView(world, keys, off);
}

bool walkThrough(TestWorld& world, TestUser& user, std::initializer_list<Vec3> points, const Walk& walk)
{
    const Ref<Transform> body = playerBody();
    if (!body) {
        ADD_FAILURE() << "there is no player to walk";
        return false;
    }
    Keys keys(user);
    if (walk.crouch) pressKey(user, KeyCode::C);
    const float start = Time::unscaledNow();
    bool arrived = true;
    for (const Vec3 point : points) {
        if (walk.stopWhen && walk.stopWhen()) break;
        while (flatDistance(body->position(), point) > walk.within) {
            if (walk.stopWhen && walk.stopWhen()) break;
            if (timedOut(start, walk.limit)) {
                arrived = false;
                break;
            }
            walkStep(world, user, keys, point);
        }
        if (!arrived) {
            if (walk.mustArrive)
                ADD_FAILURE() << "the walk did not reach " << toText(point) << "; the player is at "
                              << toText(body->position());
            break;
        }
    }
    keys.releaseAll();
    if (walk.crouch) pressKey(user, KeyCode::C);
    return arrived;
}

bool fistFight(TestWorld& world, TestUser& user, const List<Ref<health>>& opponents, TestWorld::Seconds limit,
               const std::function<void()>& eachMove)
{
    const Ref<Transform> player = playerBody();
    const Ref<health> own = player->object()->getComponent<health>();
    const auto nearestStanding = [&] {
        Ref<health> nearest;
        for (const Ref<health>& opponent : opponents) {
            if (!opponent || opponent->dead) continue;
            if (!nearest || Vec3::distance(opponent->transform()->position(), player->position()) <
                                Vec3::distance(nearest->transform()->position(), player->position()))
                nearest = opponent;
        }
        return nearest;
    };

    Keys keys(user);
    const float start = Time::unscaledNow();
    int turnTries = 0;
    int blowsMissed = 0;
    float lastHealth = own->healthAmount;
    while (const Ref<health> opponent = nearestStanding()) {
        if (own->dead) {
            ADD_FAILURE() << "the player was knocked out";
            return false;
        }
        if (timedOut(start, limit)) {
            ADD_FAILURE() << "the fight went on for too long";
            return false;
        }
        if (eachMove) eachMove();
        const Vec3 at = opponent->transform()->position();
        const float distance = flatDistance(at, player->position());
        if (distance > 1.4f) {
            walkStep(world, user, keys, at);
            continue;
        }
        keys.releaseAll();
        // A blow taken: guard up until the flurry is over.
        const float now = own->healthAmount;
        const bool hurt = now < lastHealth;
        lastHealth = now;
        if (hurt) {
            keys.block(world, 0.8s);
            continue;
        }
        // A blow goes where the body faces; a step towards him turns it to him.
        if (Math::abs(headingTo(player->forward(), player->position(), at)) > 20 && turnTries < 3) {
            lookAt(world, user, at, 4, 1s);
            // The step goes his way from where the body stands, not from the eye beside it: at arm's length the view
            // on him and the body's way to him lie far apart.
            const Ref<Camera> camera = Camera::main();
            const float off = camera ? headingTo(camera->transform()->forward(), player->position(), at) : 0;
            keys.move({Math::sin(off * Math::degToRad), Math::cos(off * Math::degToRad)});
            world.run(0.1s);
            keys.move(Vec2::zero);
            turnTries++;
        } else if (blowsMissed >= 8) {
            // Something stands between: step round it.
            keys.move({1, 0});
            world.run(0.5s);
            keys.move(Vec2::zero);
            blowsMissed = 0;
        } else {
            const float before = opponent->healthAmount;
            keys.punch();
            world.run(0.3s);
            blowsMissed = opponent->healthAmount < before ? 0 : blowsMissed + 1;
            turnTries = 0;
        }
    }
    return true;
}

void pressKey(TestUser& user, KeyCode key)
{
    if (!Application::isPhone()) return handPress(user, key);
    if (key == KeyCode::E)
        user.click("Touch Buttons/General/Use");
    else if (key == KeyCode::C)
        user.click("Touch Buttons/On Foot/Crouch");
    else
        ADD_FAILURE() << "a phone has no button for the key " << static_cast<int>(key);
}

bool getIn(TestWorld& world, TestUser& user, Ref<vehicleHUDManager> vehicle)
{
    const Ref<Transform> door = vehicle ? vehicle->transform()->find("Seat Actions/Driver Get In") : nullptr;
    if (!door) {
        ADD_FAILURE() << "there is no driver's door to get in by";
        return false;
    }
    // Out beside the door, up to it, and "Use"; nearer each time that it does not take.
    const Vec3 out = door->position() - vehicle->transform()->right() * 2.2f;
    walkThrough(world, user, {out}, {.within = 0.8f, .limit = 20s, .mustArrive = false});
    for (const float within : {1.2f, 0.6f, 0.3f}) {
        const Vec3 outside = door->position() - vehicle->transform()->right() * 0.8f;
        walkThrough(world, user, {outside}, {.within = within, .limit = 10s, .mustArrive = false});
        lookAt(world, user, vehicle->transform()->position(), 5);
        pressKey(user, KeyCode::E);
        if (world.runUntil([&] { return vehicle->isBeingDriven; }, 5s)) return true;
    }
    ADD_FAILURE() << "the player did not get into the " << vehicle->object()->name();
    return false;
}

bool driveThrough(TestWorld& world, TestUser& user, Ref<Transform> car, std::initializer_list<Vec3> points,
                  const Drive& drive)
{
    const Ref<Rigidbody> body = car ? car->object()->getComponent<Rigidbody>() : nullptr;
    if (!body) {
        ADD_FAILURE() << "there is no car to drive";
        return false;
    }
    Keys keys(user);
    // A phone has no keys, and a gamepad's keys are its stick: the wheel and the pedals, pushed up for throttle and
    // down to brake.
    const bool touch = Application::isPhone() || onGamepad();
    const float start = Time::unscaledNow();
    float stuckFor = 0;
    bool throttled = false;
    bool arrived = true;
    for (const Vec3& point : points) {
        if (drive.stopWhen && drive.stopWhen()) break;
        const bool last = &point == points.end() - 1;
        // The nearest the car has come to the point, and when: one that has come no nearer for a while goes round
        // and round it, its wheel over, too fast to turn inside its circle.
        float nearest = Math::infinity;
        float closerAt = Time::unscaledNow();
        while (car && flatDistance(car->position(), point) > drive.within) {
            if (drive.stopWhen && drive.stopWhen()) break;
            if (timedOut(start, drive.limit)) {
                arrived = false;
                break;
            }
            const float off = headingTo(car->forward(), car->position(), point);
            // A point on the way that the car passes close by, now behind it, is passed: turning back for it would
            // only circle it.
            if (!last && flatDistance(car->position(), point) < drive.within * 2 && Math::abs(off) > 90) break;
            const float speed = Vec3::dot(body->velocity(), car->forward());
            // Stuck against something: back off with the wheel turned the other way, as a driver would.
            const bool throttling = touch ? throttled : keys.held(KeyCode::W);
            stuckFor = Math::abs(speed) < 0.5f && throttling ? stuckFor + Time::unscaledDelta() : 0;
            if (flatDistance(car->position(), point) < nearest - 0.3f) {
                nearest = flatDistance(car->position(), point);
                closerAt = Time::unscaledNow();
            }
            if (stuckFor > 1.5f || Time::unscaledNow() - closerAt > 5) {
                nearest = Math::infinity;
                closerAt = Time::unscaledNow();
                keys.releaseAll();
                if (touch) {
                    keys.move({off > 0 ? -1.f : 1.f, -1});
                    world.run(1.2s);
                    keys.move(Vec2::zero);
                } else {
                    keys.set(off > 0 ? KeyCode::A : KeyCode::D, true);
                    user.hold(KeyCode::S, 1.2s);
                }
                keys.releaseAll();
                throttled = false;
                stuckFor = 0;
                continue;
            }
            // Slower into a sharp turn, as a driver would.
            const float wanted = drive.speed * Math::clamp(1 - Math::abs(off) / 100, 0.35f, 1.f);
            const float steer = off > steerDeadZone ? 1.f : off < -steerDeadZone ? -1.f : 0.f;
            throttled = speed < wanted;
            const bool braking = speed > wanted + 3;
            if (touch) {
                keys.move({steer, throttled ? 1.f : braking ? -1.f : 0.f});
            } else {
                keys.set(KeyCode::D, steer > 0);
                keys.set(KeyCode::A, steer < 0);
                keys.set(KeyCode::W, throttled);
                keys.set(KeyCode::S, braking);
            }
            world.step();
        }
        // A car that is gone, wrecked and cleared away, got nowhere.
        if (!car) arrived = false;
        if (!arrived) {
            ADD_FAILURE() << "the drive did not reach " << toText(point) << "; the car is at "
                          << (car ? toText(car->position()) : std::string("gone"));
            break;
        }
    }
    keys.releaseAll();
    return arrived;
}

}
