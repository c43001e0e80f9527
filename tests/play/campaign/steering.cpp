#include "play/campaign/steering.h"

#include "game/GamePlayManager.h"
#include "support/testing.h"
#include "vehicles/hub/vehicleHUDManager.h"

namespace Torvane::campaign {

namespace {

/// Mouse pixels a frame for each degree that the view is off, and at most.
constexpr float lookGain = 1.2f;
constexpr float largestLook = 40;
/// Beyond this share of a turn to either side, a walk also presses the key of that side.
constexpr float sideShare = 0.38f;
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
void turnView(TestWorld& world, TestUser& user, float degrees)
{
    const float pixels = Math::clamp(degrees * lookGain, -largestLook, largestLook);
    if (Math::abs(pixels) < 0.5f)
        world.step();
    else
        user.moveMouseBy({pixels, 0});
}

}

void Keys::set(KeyCode key, bool down)
{
    if (down == held_.contains(key)) return;
    if (down) {
        held_.insert(key);
        user_.keyDown(key);
    } else {
        held_.erase(key);
        user_.keyUp(key);
    }
}

void Keys::releaseAll()
{
    for (const KeyCode key : std::set<KeyCode>(held_)) set(key, false);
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
    const float start = Time::unscaledNow();
    while (Math::abs(viewAngleTo(point)) > within) {
        if (timedOut(start, limit)) return false;
        turnView(world, user, viewAngleTo(point));
    }
    return true;
}

void walkStep(TestWorld& world, TestUser& user, Keys& keys, Vec3 point)
{
    const float off = viewAngleTo(point);
    const float ahead = Math::cos(off * Math::degToRad);
    const float side = Math::sin(off * Math::degToRad);
    keys.set(KeyCode::W, ahead > sideShare);
    keys.set(KeyCode::S, ahead < -sideShare);
    keys.set(KeyCode::D, side > sideShare);
    keys.set(KeyCode::A, side < -sideShare);
    turnView(world, user, off);
}

bool walkThrough(TestWorld& world, TestUser& user, std::initializer_list<Vec3> points, const Walk& walk)
{
    const Ref<Transform> body = playerBody();
    if (!body) {
        ADD_FAILURE() << "there is no player to walk";
        return false;
    }
    Keys keys(user);
    if (walk.crouch) user.press(KeyCode::C);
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
            ADD_FAILURE() << "the walk did not reach " << toText(point) << "; the player is at "
                          << toText(body->position());
            break;
        }
    }
    keys.releaseAll();
    if (walk.crouch) user.press(KeyCode::C);
    return arrived;
}

bool getIn(TestWorld& world, TestUser& user, Ref<vehicleHUDManager> vehicle)
{
    const Ref<Transform> door = vehicle ? vehicle->transform()->find("Seat Actions/Driver Get In") : nullptr;
    if (!door) {
        ADD_FAILURE() << "there is no driver's door to get in by";
        return false;
    }
    const Vec3 outside = door->position() - vehicle->transform()->right() * 0.8f;
    if (!walkThrough(world, user, {outside}, {.within = 0.4f, .limit = 20s})) return false;
    lookAt(world, user, vehicle->transform()->position(), 5);
    user.press(KeyCode::E);
    if (world.runUntil([&] { return vehicle->isBeingDriven; }, 6s)) return true;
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
    const float start = Time::unscaledNow();
    float stuckFor = 0;
    bool arrived = true;
    for (const Vec3 point : points) {
        if (drive.stopWhen && drive.stopWhen()) break;
        while (car && flatDistance(car->position(), point) > drive.within) {
            if (drive.stopWhen && drive.stopWhen()) break;
            if (timedOut(start, drive.limit)) {
                arrived = false;
                break;
            }
            const float off = headingTo(car->forward(), car->position(), point);
            const float speed = Vec3::dot(body->velocity(), car->forward());
            // Stuck against something: back off with the wheel turned the other way, as a driver would.
            stuckFor = Math::abs(speed) < 0.5f && keys.held(KeyCode::W) ? stuckFor + Time::unscaledDelta() : 0;
            if (stuckFor > 1.5f) {
                keys.releaseAll();
                keys.set(off > 0 ? KeyCode::A : KeyCode::D, true);
                user.hold(KeyCode::S, 1.2s);
                keys.releaseAll();
                stuckFor = 0;
                continue;
            }
            // Slower into a sharp turn, as a driver would.
            const float wanted = drive.speed * Math::clamp(1 - Math::abs(off) / 100, 0.35f, 1.f);
            keys.set(KeyCode::D, off > steerDeadZone);
            keys.set(KeyCode::A, off < -steerDeadZone);
            keys.set(KeyCode::W, speed < wanted);
            keys.set(KeyCode::S, speed > wanted + 3);
            world.step();
        }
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
