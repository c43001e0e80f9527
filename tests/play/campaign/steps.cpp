#include "play/campaign/steps.h"

#include "abilities/magic/magicSpellActionSystem.h"
#include "camera/rig/playerCamera.h"
#include "character/controller/playerController.h"
#include "core/utilities/TVN_Utils.h"
#include "damage/health/health.h"
#include "damage/shields/shieldSystem.h"
#include "devices/interaction/usingDevicesSystem.h"
#include "game/GamePlayManager.h"
#include "game/LevelHandler.h"
#include "grab_gravity/grab/grabObjects.h"
#include "inventory/manager/inventoryManager.h"
#include "inventory/pickups/kinds/healthPickup.h"
#include "melee/armed/combat/grabbedObjectMeleeAttackSystem.h"
#include "melee/armed/grabPhysicalObjectMeleeAttackSystem.h"
#include "play/campaign/steering.h"
#include "support/testing.h"
#include "vehicles/manager/vehicleHUDManager.h"
#include "weapons/firearms/firing/firearm/playerWeaponSystem.h"
#include "weapons/firearms/manager/playerWeaponsManager.h"

namespace Torvane::campaign {

namespace {

/// The signed angle, in degrees, from one heading to another about the up axis; positive turns right.
float headingError(Vec3 from, Vec3 to)
{
    const float wanted = Math::atan2(to.x, to.z) * Math::radToDeg;
    const float current = Math::atan2(from.x, from.z) * Math::radToDeg;
    float error = wanted - current;
    while (error > 180) error -= 360;
    while (error < -180) error += 360;
    return error;
}

float pitchOf(Vec3 direction)
{
    return Math::asin(Math::clamp(direction.normalized().y, -1.f, 1.f)) * Math::radToDeg;
}

Vec3 flat(Vec3 value)
{
    return {value.x, 0, value.z};
}

/// The chest of a character, where a shot is sure to land; the middle of anything else, such as a turret.
Vec3 chestOf(const Ref<SceneObject>& target)
{
    const float height = target->getComponent<playerController>() ? 1.25f : 0.75f;
    return target->transform()->position() + Vec3(0, height, 0);
}

Ref<health> healthOf(const Ref<SceneObject>& object);

/// Whether what lies under the reticle is that character.
bool clearShot(const Ref<SceneObject>& character)
{
    const Ref<Camera> camera = Camera::main();
    if (!camera) return false;
    RaycastHit hit;
    if (!Physics::raycast(camera->transform()->position(), camera->transform()->forward(), hit, 80)) return false;
    return hit.collider->getComponentInParent<health>() == healthOf(character);
}

Ref<health> healthOf(const Ref<SceneObject>& object)
{
    if (!object) return nullptr;
    if (const Ref<health> own = object->getComponent<health>()) return own;
    return object->getComponentInChildren<health>();
}

/// Runs its work on the way out of a scope, however it is left.
struct OnLeaving {
    std::function<void()> work;
    ~OnLeaving() { work(); }
};

bool alive(const Ref<SceneObject>& object)
{
    const Ref<health> life = healthOf(object);
    return life && !life->dead;
}

}

Ref<GamePlayManager> startLevel(TestWorld& world, int level)
{
    Preferences::setInt("tutorial", 1);
    Preferences::setInt("LevelSelected", level);
    world.loadScene("AI to hide and get on vehicles Demo");
    world.step();
    return GamePlayManager::Instance;
}

Ref<GamePlayManager> startLevelInPlay(TestWorld& world, TestUser& user, int level, bool phone)
{
    if (phone) TestUser::usePhone();
    const Ref<GamePlayManager> game = startLevel(world, level);
    if (!game) return nullptr;
    world.runUntil([&] { return game->objectivescreen->activeSelf(); }, 20s);
    // The popup frees the cursor for its button at its first update.
    world.run(0.5s);
    user.click("Objective/OK");
    world.run(1s);
    return game;
}

Steps::Steps(TestWorld& world, TestUser& user)
    : world_(world), user_(user), phone_(Application::isPhone()), pad_(onGamepad())
{
    if (const Ref<SceneObject> found = TVN_Utils::findMainPlayerOnScene())
        player_ = found->getComponent<playerController>();
}

Vec3 Steps::position() const
{
    return player_ ? player_->playerTransform->position() : Vec3();
}

bool Steps::dead() const
{
    const Ref<health> life = player_ ? player_->getComponent<health>() : nullptr;
    return life && life->dead;
}

bool Steps::won()
{
    return GamePlayManager::Instance && GamePlayManager::Instance->levelWon();
}

bool Steps::continueOffered()
{
    const Ref<SceneObject> button = findObject("Die Menu/Death Buttons/Retry Buttons/Continue", Inactive::include);
    return button && button->activeInHierarchy();
}

bool Steps::awaitWin(TestWorld::Seconds limit)
{
    const bool winning = world_.runUntil([] { return won(); }, limit);
    if (!winning) ADD_FAILURE() << "the level did not report its win";
    return winning;
}

Ref<SceneObject> Steps::find(std::string_view path) const
{
    const Ref<GamePlayManager> game = GamePlayManager::Instance;
    if (!game || !game->lh) return nullptr;
    const Ref<Transform> found = game->lh->transform()->find(path);
    return found ? found->object() : nullptr;
}

bool Steps::flank(const Ref<SceneObject>& character)
{
    // The nearest place a few steps away that the player can walk to in a straight line, with ground under it, from
    // which his eyes see the target's chest. Tried once from each place he stands at.
    const Vec3 here = position();
    if (flankedFrom_ && Vec3::distance(flat(*flankedFrom_), flat(here)) < 0.5f) return false;
    flankedFrom_ = here;
    const Ref<health> life = healthOf(character);
    const Vec3 chest = chestOf(character);
    const Vec3 eyes(0, 1.5f, 0);
    std::optional<Vec3> best;
    for (const float radius : {1.5f, 3.0f, 4.5f}) {
        for (int step = 0; step < 12 && !best; ++step) {
            const float angle = step * 30 * Math::degToRad;
            const Vec3 direction(Math::sin(angle), 0, Math::cos(angle));
            const Vec3 place = here + direction * radius;
            // The way there is clear at the knees and at the chest, from just outside the player's own body.
            const Vec3 out = here + direction * 0.45f;
            RaycastHit hit;
            if (Physics::linecast(out + Vec3(0, 0.5f, 0), place + Vec3(0, 0.5f, 0), hit, Physics::defaultLayers,
                                  Triggers::ignore) ||
                Physics::linecast(out + eyes, place + eyes, hit, Physics::defaultLayers, Triggers::ignore))
                continue;
            if (!Physics::raycast(place + Vec3(0, 1, 0), Vec3::down, hit, 1.5f, Physics::defaultLayers,
                                  Triggers::ignore))
                continue;
            if (!Physics::linecast(place + eyes, chest, hit, Physics::defaultLayers, Triggers::ignore)) continue;
            if (hit.collider->getComponentInParent<health>() == life) best = place;
        }
        if (best) break;
    }
    if (!best) return false;
    keyUp(KeyCode::Mouse1);
    const bool there = walkTo(*best, 0.5f, 5s);
    keyDown(KeyCode::Mouse1);
    world_.run(0.4s);
    return there;
}

int Steps::roundsInTheGun() const
{
    const Ref<playerWeaponsManager> weapons = player_ ? player_->getComponent<playerWeaponsManager>() : nullptr;
    const Ref<playerWeaponSystem> gun = weapons ? weapons->getCurrentWeaponSystem() : nullptr;
    return gun ? gun->getWeaponClipSize() : 0;
}

Vec3 Steps::aimOrigin() const
{
    const Ref<Camera> camera = Camera::main();
    return camera ? camera->transform()->position() : position();
}

void Steps::turnView(Vec3 point, float gain)
{
    const Ref<Camera> camera = Camera::main();
    if (!camera) return;
    const Vec3 forward = camera->transform()->forward();
    const Vec3 wanted = point - camera->transform()->position();
    const float yaw = headingError(forward, wanted);
    const float pitch = pitchOf(wanted) - pitchOf(forward);
    // A few pixels a degree, capped, so that the camera's smoothing never overshoots; further while aimed, where the
    // same move turns the view slower, as a hand that sees it turn slower moves further.
    const Vec2 slower = aimedSlowdown();
    const float maximum = 60;
    moveView({Math::clamp(yaw * gain * slower.x, -maximum, maximum),
              Math::clamp(pitch * gain * slower.y, -maximum, maximum)});
}

Vec2 Steps::aimedSlowdown() const
{
    // The hands were set for a view that turned at 4 across and up while aimed, faster than at the hip; the player's
    // guns turn it slower now, and the hands move that much further.
    constexpr float handsSetFor = 4;
    const Ref<playerWeaponsManager> weapons = player_ ? player_->getComponent<playerWeaponsManager>() : nullptr;
    const Ref<playerCamera> rig = weapons ? weapons->playerCameraManager : nullptr;
    if (!rig || vehicle() || !weapons->isAimingWeapons()) return Vec2(1, 1);
    const bool first = rig->firstPersonActive;
    const float across = first ? rig->firstPersonHorizontalRotationSpeed : rig->thirdPersonHorizontalRotationSpeed;
    const float up = first ? rig->firstPersonVerticalRotationSpeed : rig->thirdPersonVerticalRotationSpeed;
    const auto ratio = [](float now) { return now > 0 ? Math::max(1.0f, handsSetFor / now) : 1.0f; };
    return Vec2(ratio(across), ratio(up));
}

bool Steps::lookAt(Vec3 point, float toleranceDegrees, TestWorld::Seconds limit)
{
    // On a phone the thumb comes off the camera pad when done, leaving it to the other hands' moves.
    const OnLeaving lifted{[this] { liftPad(); }};
    const double end = Time::realNow() + limit.count();
    int settled = 0;
    while (Time::realNow() < end) {
        const Ref<Camera> camera = Camera::main();
        if (!camera) return false;
        const Vec3 forward = camera->transform()->forward();
        const Vec3 wanted = point - camera->transform()->position();
        const float yaw = headingError(forward, wanted);
        const float pitch = pitchOf(wanted) - pitchOf(forward);
        if (Math::abs(yaw) < toleranceDegrees && Math::abs(pitch) < toleranceDegrees) {
            if (++settled >= 3) return true;
            world_.step();
            continue;
        }
        settled = 0;
        turnView(point, 1.6f);
    }
    return false;
}

bool Steps::walkTo(Vec3 point, float radius, TestWorld::Seconds limit)
{
    // On a phone the thumb comes off the camera pad when done, leaving it to the other hands' moves.
    const OnLeaving lifted{[this] { liftPad(); }};
    const double end = Time::realNow() + limit.count();
    keyDown(KeyCode::W);
    bool arrived = false;
    // One who walks into something low, such as a body on the floor, steps round it: to the right first, then to the
    // left, each time a little further. Time that stands still, as for a hint, is no time spent stuck.
    Vec3 lastPlace = position();
    float lastMoved = Time::now();
    int detours = 0;
    while (Time::realNow() < end && !dead()) {
        const Vec3 offset = flat(point - position());
        // A goal wins as soon as it is touched.
        if (offset.length() < radius || won()) {
            arrived = true;
            break;
        }
        if (Vec3::distance(flat(position()), flat(lastPlace)) > 0.3f) {
            lastPlace = position();
            lastMoved = Time::now();
        } else if (Time::now() > lastMoved + 1.2f) {
            const KeyCode aside = detours % 2 ? KeyCode::A : KeyCode::D;
            keyDown(aside);
            world_.run(std::chrono::duration<double>(0.5 + 0.3 * detours));
            keyUp(aside);
            detours++;
            lastPlace = position();
            lastMoved = Time::now();
            continue;
        }
        if (pad_) pushStickTowards(offset);
        // Look a little above the ground ahead, so that the view stays level.
        turnView(position() + offset.normalized() * 10 + Vec3(0, 1.4f, 0), 1.5f);
    }
    keyUp(KeyCode::W);
    if (!arrived) ADD_FAILURE() << "did not reach " << toText(point) << ", stopped at " << toText(position());
    if (!arrived && std::getenv("TORVANE_SCREENSHOTS"))
        TestUser::screenshot(std::string(std::getenv("TORVANE_SCREENSHOTS")) + "/stopped.png");
    return arrived;
}

bool Steps::walkThrough(std::initializer_list<Vec3> points, float radius, TestWorld::Seconds limit)
{
    for (const Vec3& point : points)
        if (!walkTo(point, radius, limit)) return false;
    return true;
}

bool Steps::shootDown(const Ref<SceneObject>& character, TestWorld::Seconds limit)
{
    const bool down = fireAt(character, limit, nullptr);
    if (!down)
        ADD_FAILURE() << character->path() << " is still standing, at " << toText(character->transform()->position())
                      << (dead() ? ": the player died" : "") << "; the player is at " << toText(position());
    if (!down && std::getenv("TORVANE_SCREENSHOTS"))
        TestUser::screenshot(std::string(std::getenv("TORVANE_SCREENSHOTS")) + "/standing.png");
    return down;
}

bool Steps::fireAt(const Ref<SceneObject>& character, TestWorld::Seconds limit, const std::function<bool()>& stop,
                   bool advance)
{
    // On a phone the thumb comes off the camera pad when done, leaving it to the other hands' moves.
    const OnLeaving lifted{[this] { liftPad(); }};
    if (!alive(character)) return true;
    if (!drawn_) {
        // A level in shooting mode starts with the gun in the hands already.
        const Ref<playerWeaponsManager> weapons = player_ ? player_->getComponent<playerWeaponsManager>() : nullptr;
        if (!weapons || !weapons->isPlayerCarringWeapon()) {
            press(KeyCode::H);
            world_.run(1s);
        }
        drawn_ = true;
    }
    const double end = Time::realNow() + limit.count();
    keyDown(KeyCode::Mouse1);
    world_.run(0.4s);
    int blocked = 0;
    // Rounds fired with the reticle on him since his health last went down.
    const Ref<health> life = healthOf(character);
    float lastHealth = life->getCurrentHealthAmount();
    int missed = 0;
    int asides = 0;
    while (Time::realNow() < end && alive(character) && !dead() && !(stop && stop())) {
        // One who holds his ground backs off from a target at arm's length: the muzzle would be past him.
        if (!advance && Vec3::distance(flat(chestOf(character)), flat(position())) < 2.5f) {
            keyDown(KeyCode::S);
            world_.run(0.35s);
            keyUp(KeyCode::S);
        }
        // The shot goes where the reticle is: fire whenever it is on the target, however the view still sways. The
        // round leaves from the muzzle, though, beside and below the view: a post that stands between the gun and him
        // and not between the eyes and him takes every round. One whose rounds all miss moves, as when he is hidden.
        if (life->getCurrentHealthAmount() < lastHealth) missed = 0;
        lastHealth = life->getCurrentHealthAmount();
        const bool missing = missed >= 5;
        if (clearShot(character) && !missing) {
            blocked = 0;
            if (roundsInTheGun() > 0) missed++;
            press(KeyCode::Mouse0);
            world_.run(0.15s);
            continue;
        }
        if (missing) {
            missed = 0;
            blocked = 0;
            if (flank(character)) continue;
            // Aside, to the right first and then as far again past the spot to the left, each time a little further.
            const KeyCode aside = asides % 2 ? KeyCode::A : KeyCode::D;
            keyDown(aside);
            world_.run(std::chrono::duration<double>(0.3 + 0.3 * asides));
            keyUp(aside);
            asides++;
            continue;
        }
        // One who holds his ground counts a view that cannot settle, as on a target at arm's length, as blocked too.
        // From cover, every other look goes lower, at one who crouches behind something.
        const Vec3 aim = fromCover_ && (looks_++ % 2) ? chestOf(character) - Vec3(0, 0.5f, 0) : chestOf(character);
        // A view that cannot settle, as when a pillar stands close between, counts as blocked for one who fights
        // from cover: he steps on to look past it.
        if ((!lookAt(aim, 1.2f, 1s) && advance && !fromCover_) || ++blocked < 3) continue;
        // Something stands between: a few steps round it, to where he shows, when there is such a place.
        blocked = 0;
        if (advance && flank(character)) continue;
        // Otherwise step towards the target, or back and aside when close, and look again. Close by, the player's own
        // shoulder can hide the target from the view over it: the view from the eyes cannot.
        const bool near = Vec3::distance(chestOf(character), position()) < 5;
        if (near && !firstPerson_) {
            press(KeyCode::V);
            world_.run(0.8s);
            firstPerson_ = true;
            continue;
        }
        if (!advance && !near) {
            world_.run(0.3s);
            continue;
        }
        const KeyCode step = near ? (sideStep_ ? KeyCode::D : KeyCode::S) : KeyCode::W;
        keyDown(step);
        world_.run(0.4s);
        keyUp(step);
        if (near) sideStep_ = !sideStep_;
    }
    keyUp(KeyCode::Mouse1);
    if (std::exchange(firstPerson_, false)) {
        press(KeyCode::V);
        world_.run(0.8s);
    }
    return !alive(character);
}

Ref<SceneObject> Steps::nearestAlive(std::string_view group, float range, Vec3 from) const
{
    const Ref<SceneObject> root = find(group);
    if (!root) return nullptr;
    Ref<SceneObject> nearest;
    float nearestDistance = Math::infinity;
    for (const Ref<Transform>& child : root->transform()->children()) {
        const Ref<health> life = healthOf(child->object());
        if (!life || life->dead) continue;
        const float distance = Vec3::distance(life->transform()->position(), from);
        if (distance < nearestDistance && distance <= range) {
            nearestDistance = distance;
            nearest = life->object();
        }
    }
    return nearest;
}

float Steps::shield() const
{
    const Ref<health> life = player_ ? player_->getComponent<health>() : nullptr;
    if (!life || !life->mainShieldSystem || life->mainShieldSystem->maxShieldAmount <= 0) return 1;
    return life->mainShieldSystem->shieldAmount / life->mainShieldSystem->maxShieldAmount;
}

bool Steps::useHealthKit()
{
    const Ref<inventoryManager> inventory = player_ ? player_->getComponent<inventoryManager>() : nullptr;
    if (!inventory || !inventory->inventoryEnabled) return false;
    int slot = -1;
    for (int index = 0; index < inventory->inventoryList.size(); ++index)
        if (inventory->inventoryList[index]->Name == "Health Kit" && inventory->inventoryList[index]->amount > 0)
            slot = index;
    if (slot < 0) return false;
    if (pad_) {
        ADD_FAILURE() << "the inventory's slots are not walked by a gamepad's D-pad here";
        return false;
    }
    const int kits = inventory->getInventoryObjectAmountByName("Health Kit");
    press(KeyCode::I);
    world_.step(2);
    if (inventory->inventoryOpened) {
        user_.click(fmt::format("Inventory Menu/Slots/Viewport/Content/Inventory Object-{}", slot + 1));
        user_.click("Inventory Menu/Actions/Use");
        world_.step(2);
        // A phone's Inventory button goes with the touch controls while it is open: the menu's own button shuts it.
        if (phone_)
            user_.click("Inventory Menu/Close");
        else
            press(KeyCode::I);
        world_.step(2);
    }
    return inventory->getInventoryObjectAmountByName("Health Kit") < kits;
}

bool Steps::healAtAKitBy(Vec3 spot)
{
    const Ref<GamePlayManager> game = GamePlayManager::Instance;
    const Ref<health> own = player_ ? player_->getComponent<health>() : nullptr;
    if (!game || !game->lh || !own) return false;
    // Within a few steps, so that the walk there and back leaves the fight's spot for no more than a moment.
    constexpr float reach = 5;
    Ref<healthPickup> nearest;
    for (const Ref<healthPickup>& kit : game->lh->object()->getComponentsInChildren<healthPickup>(Inactive::skip))
        if (!kit->storePickupOnInventory && Vec3::distance(flat(kit->transform()->position()), flat(spot)) < reach &&
            (!nearest || Vec3::distance(flat(kit->transform()->position()), flat(position())) <
                             Vec3::distance(flat(nearest->transform()->position()), flat(position()))))
            nearest = kit;
    if (!nearest) return false;
    const float before = own->getCurrentHealthAmount();
    keyUp(KeyCode::Mouse1);
    walkTo(nearest->transform()->position(), 0.3f, 5s);
    world_.run(0.3s);
    const bool healed = own->getCurrentHealthAmount() > before;
    walkTo(spot, 0.6f, 5s);
    return healed;
}

bool Steps::fightFromCover(std::string_view group, std::initializer_list<Vec3> toCover, float range,
                           TestWorld::Seconds limit)
{
    const std::vector<Vec3> way(toCover);
    struct Aiming {
        bool& flag;
        ~Aiming() { flag = false; }
    } aiming{fromCover_ = true};
    if (!find(group)) {
        ADD_FAILURE() << "the level has no " << group;
        return false;
    }
    const Vec3 firing = position();
    const double end = Time::realNow() + limit.count();
    const Ref<health> own = player_->getComponent<health>();
    // Cover is no use against one who has come up close: he is fought out where the player stands.
    const auto worn = [&] {
        const Ref<SceneObject> nearest = nearestAlive(group, 8, position());
        if (nearest && Vec3::distance(nearest->transform()->position(), position()) < 8) return false;
        return shield() < 0.2f || (shield() < 0.6f && own->getCurrentHealthAmount() < own->getMaxHealthAmount() * 0.4f);
    };
    // Badly hurt, the player breaks off to heal with a kit, as often as he has one: from his inventory, or one that
    // lies a few steps from the spot.
    bool outOfKits = false;
    const auto hurt = [&] { return !outOfKits && own->getCurrentHealthAmount() < own->getMaxHealthAmount() * 0.4f; };
    const auto breakOff = [&] { return hurt() || worn(); };
    // Once the level reports its win there is nobody left worth the walk back to cover.
    while (Time::realNow() < end && !dead() && !won()) {
        if (hurt()) outOfKits = !useHealthKit() && !healAtAKitBy(firing);
        if (worn()) {
            keyUp(KeyCode::Mouse1);
            if (!walkTo(firing, 0.6f, 10s)) return false;
            for (const Vec3& point : way)
                if (!walkTo(point, 0.6f, 10s)) return false;
            // Out of sight the shield comes back by itself; one who is still hit there goes back out to fight.
            const float arrived = own->getCurrentHealthAmount();
            world_.runUntil([&] { return shield() > 0.95f || own->getCurrentHealthAmount() < arrived - 8 || dead(); },
                            15s);
            for (auto point = way.rbegin() + 1; point < way.rend(); ++point)
                if (!walkTo(*point, 0.6f, 10s)) return false;
            if (!walkTo(firing, 0.6f, 10s)) return false;
        }
        const Ref<SceneObject> target = nearestAlive(group, range, firing);
        if (!target) {
            // The next may still be on his way.
            world_.run(1.5s);
            if (!nearestAlive(group, range, firing)) return true;
            continue;
        }
        // Waited for a while, one who does not show is gone after; once he is down, back to the spot, out of the open.
        if (!fireAt(target, 8s, breakOff, false) && !breakOff() && !dead() && fireAt(target, 17s, breakOff, true) &&
            !dead() && Vec3::distance(flat(position()), flat(firing)) > 1 && !walkTo(firing, 0.6f, 10s))
            return false;
    }
    const Ref<SceneObject> standing = nearestAlive(group, range, firing);
    if (standing)
        ADD_FAILURE() << standing->path() << " is still standing, at " << toText(standing->transform()->position())
                      << (dead() ? ": the player died" : "") << "; the player is at " << toText(position());
    if (standing && std::getenv("TORVANE_SCREENSHOTS"))
        TestUser::screenshot(std::string(std::getenv("TORVANE_SCREENSHOTS")) + "/standing.png");
    return !standing;
}

bool Steps::shootAll(std::string_view group, TestWorld::Seconds limitEach, float range)
{
    const Ref<SceneObject> root = find(group);
    if (!root) {
        ADD_FAILURE() << "the level has no " << group;
        return false;
    }
    while (true) {
        Ref<SceneObject> nearest;
        float nearestDistance = Math::infinity;
        for (const Ref<Transform>& child : root->transform()->children()) {
            const Ref<SceneObject> character = child->object();
            const Ref<health> life = healthOf(character);
            if (!life || life->dead) continue;
            const float distance = Vec3::distance(life->transform()->position(), position());
            if (distance < nearestDistance && distance <= range) {
                nearestDistance = distance;
                nearest = life->object();
            }
        }
        if (!nearest) return true;
        if (!shootDown(nearest, limitEach)) return false;
    }
}

Ref<vehicleHUDManager> Steps::vehicle() const
{
    const Ref<SceneObject> current = player_ ? player_->getCurrentVehicle() : nullptr;
    return current ? current->getComponent<vehicleHUDManager>() : nullptr;
}

bool Steps::driveTo(Vec3 point, float radius, float topSpeed, bool stop, TestWorld::Seconds limit)
{
    const Ref<vehicleHUDManager> hub = vehicle();
    if (!hub) {
        ADD_FAILURE() << "the player is not in a vehicle";
        return false;
    }
    const Ref<Rigidbody> body = hub->getComponent<Rigidbody>();
    const Ref<Transform> car = hub->transform();
    const double end = Time::realNow() + limit.count();
    bool arrived = false;
    KeyCode throttle = KeyCode::None, steering = KeyCode::None;
    const auto change = [&](KeyCode& held, KeyCode wanted) {
        if (wanted == held) return;
        if (held != KeyCode::None) keyUp(held);
        if (wanted != KeyCode::None) keyDown(wanted);
        held = wanted;
    };
    // Whether the car is getting anywhere: the nearest it has come to the point and when, and since when it has crept
    // with the throttle down.
    float nearest = Math::infinity;
    double closerAt = Time::now(), creepingSince = Time::now();
    while (Time::realNow() < end && !dead()) {
        const Vec3 offset = flat(point - car->position());
        // A goal that wins, or a zone that takes the driver out, ends the drive there.
        if (offset.length() < radius || won() || !vehicle()) {
            arrived = true;
            break;
        }
        const float speed = body ? flat(body->velocity()).length() : 0;
        const float error = headingError(car->forward(), offset);
        if (offset.length() < nearest - 0.3f) {
            nearest = offset.length();
            closerAt = Time::now();
        }
        if (throttle != KeyCode::W || speed > 1.2f) creepingSince = Time::now();
        // Pressed against a wall, caught on something, or going round and round the point: back out, turning the
        // nose towards it (in reverse the wheels turn it the other way), and try again from there.
        if (Time::now() - creepingSince > 1.5 || Time::now() - closerAt > 4) {
            change(throttle, KeyCode::S);
            change(steering, error < 0 ? KeyCode::D : KeyCode::A);
            const Vec3 from = car->position();
            world_.runUntil(
                [&] { return dead() || !vehicle() || Vec3::distance(flat(car->position()), flat(from)) > 4; }, 2.5s);
            change(throttle, KeyCode::None);
            change(steering, KeyCode::None);
            nearest = Math::infinity;
            closerAt = creepingSince = Time::now();
            continue;
        }
        // Slow down into sharp turns, so that the tyres keep their grip.
        // and come up to the point no faster than can turn for the next one.
        float wantedSpeed = Math::min(topSpeed, 4 + offset.length() * 0.5f);
        if (Math::abs(error) > 35) wantedSpeed = Math::min(wantedSpeed, 3.f);
        const KeyCode wantedThrottle =
            speed < wantedSpeed ? KeyCode::W : (speed > wantedSpeed + 2 ? KeyCode::Space : KeyCode::None);
        const KeyCode wantedSteering = error > 4 ? KeyCode::D : (error < -4 ? KeyCode::A : KeyCode::None);
        change(throttle, wantedThrottle);
        change(steering, wantedSteering);
        world_.step();
    }
    change(throttle, KeyCode::None);
    change(steering, KeyCode::None);
    if (stop && arrived) {
        keyDown(KeyCode::Space);
        world_.runUntil([&] { return !body || flat(body->velocity()).length() < 0.5f; }, 6s);
        keyUp(KeyCode::Space);
    }
    if (!arrived) ADD_FAILURE() << "did not drive to " << toText(point) << ", stopped at " << toText(car->position());
    return arrived;
}

bool Steps::backRoundTo(Vec3 point, float within, float furthest, TestWorld::Seconds limit)
{
    const Ref<vehicleHUDManager> hub = vehicle();
    if (!hub) {
        ADD_FAILURE() << "the player is not in a vehicle";
        return false;
    }
    const Ref<Rigidbody> body = hub->getComponent<Rigidbody>();
    const Ref<Transform> car = hub->transform();
    const Vec3 from = car->position();
    const auto error = [&] { return headingError(car->forward(), flat(point - car->position())); };
    // In reverse the wheels turn the nose the other way.
    keyDown(error() < 0 ? KeyCode::D : KeyCode::A);
    bool throttle = false;
    double movingSince = Time::now();
    const double end = Time::realNow() + limit.count();
    while (Time::realNow() < end && !dead() && vehicle() && Math::abs(error()) > within &&
           Vec3::distance(flat(car->position()), flat(from)) < furthest) {
        const float speed = body ? flat(body->velocity()).length() : 0;
        // Crept for a while with the throttle down: backed onto something.
        if (!throttle || speed > 0.5f) movingSince = Time::now();
        if (Time::now() - movingSince > 1) break;
        // Slowly, for what may stand behind.
        if (throttle != speed < 2.5f) {
            throttle = !throttle;
            if (throttle)
                keyDown(KeyCode::S);
            else
                keyUp(KeyCode::S);
        }
        world_.step();
    }
    if (throttle) keyUp(KeyCode::S);
    keyUp(KeyCode::D);
    keyUp(KeyCode::A);
    keyDown(KeyCode::Space);
    world_.runUntil([&] { return !body || flat(body->velocity()).length() < 0.5f; }, 3s);
    keyUp(KeyCode::Space);
    const bool behind = Math::abs(error()) > 90;
    if (behind)
        ADD_FAILURE() << "did not back round to " << toText(point) << ", which lies " << error()
                      << " degrees off the nose at " << toText(car->position());
    return !behind;
}

void Steps::holdStick(Vec2 centre, Vec2 offset)
{
    if (Application::isPhone()) {
        if (!holdingStick_) user_.fingerDown(0, centre);
        user_.fingerMove(0, centre + offset);
    } else {
        if (!holdingStick_) {
            user_.moveMouseTo(centre);
            keyDown(KeyCode::Mouse0);
        }
        user_.moveMouseTo(centre + offset);
    }
    holdingStick_ = true;
}

void Steps::releaseStick()
{
    if (!holdingStick_) return;
    if (Application::isPhone())
        user_.fingerUp(0);
    else
        keyUp(KeyCode::Mouse0);
    holdingStick_ = false;
}

void Steps::click(std::string_view widget)
{
    // A gamepad presses the button that has the focus, as the objective popup gives its OK.
    if (pad_ && widget == "Objective/OK") return closePopup(user_, widget);
    if (pad_) ADD_FAILURE() << "a gamepad has no way to press " << widget;
    user_.click(widget);
}

bool Steps::takeWeapon(std::string_view name, Vec3 spot, Vec3 look)
{
    const Ref<grabObjects> hands = player_->getComponent<grabObjects>();
    const Ref<grabbedObjectMeleeAttackSystem> held = player_->getComponent<grabbedObjectMeleeAttackSystem>();
    if (!walkTo(spot, 0.3f)) return false;
    lookAt(look, 3);
    const bool inReach = world_.runUntil(
        [&] {
            return hands->currentPhysicalObjectToGrabFound && hands->currentPhysicalObjectToGrabFound->name() == name;
        },
        2s);
    if (!inReach) {
        ADD_FAILURE() << name << " is not within reach at " << toText(position());
        return false;
    }
    press(KeyCode::B);
    const auto inTheHands = [&] {
        const Ref<grabPhysicalObjectMeleeAttackSystem> weapon = held->getCurrentGrabPhysicalObjectMeleeAttackSystem();
        return held->carryingObject && weapon && weapon->object()->name() == name;
    };
    if (world_.runUntil(inTheHands, 2s)) return true;
    ADD_FAILURE() << "Grab did not take " << name << " into the hands";
    return false;
}

bool Steps::getIn(const Ref<vehicleHUDManager>& hub)
{
    const Ref<Transform> door = hub ? hub->transform()->find("Seat Actions/Driver Get In") : nullptr;
    if (!door) {
        ADD_FAILURE() << "the vehicle has no driver's door";
        return false;
    }
    // A step out from the door, on the driver's side, and nearer once more where its prompt does not come up: a thumb
    // on the stick stops a little further off than the keys, and one on a gamepad's stick, let go, further still, out
    // of the vehicle's reach. "Use" once its prompt is up: the vehicle is found a few frames after the player stops by
    // it.
    const Ref<usingDevicesSystem> devices = player_->getComponent<usingDevicesSystem>();
    const auto found = [&] { return !devices || devices->objectToUse == hub->object(); };
    for (const auto [out, within] : {std::pair{0.9f, 0.5f}, {0.9f, 0.25f}, {0.6f, 0.25f}}) {
        if (!walkTo(door->position() - hub->transform()->right() * out, within)) return false;
        if (world_.runUntil(found, 2s)) break;
    }
    press(KeyCode::E);
    const bool seated = world_.runUntil([&] { return hub->isBeingDriven; }, 5s);
    if (!seated) ADD_FAILURE() << "did not get into " << hub->object()->name();
    return seated;
}

bool Steps::fireVehicleGunAt(const Ref<SceneObject>& target, TestWorld::Seconds limit,
                             const std::function<bool()>& holdFire)
{
    const double end = Time::realNow() + limit.count();
    while (Time::realNow() < end && alive(target) && !dead()) {
        lookAt(chestOf(target), 1, 1s);
        world_.run(0.5s);  // The ring and the cradle catch up with the view.
        if (holdFire && holdFire()) continue;
        keyDown(KeyCode::Mouse0);
        world_.run(0.5s);
        keyUp(KeyCode::Mouse0);
    }
    return !alive(target);
}

namespace {

/// The fingers: the stick's and the pad's, and from there on one for each touch button held.
constexpr int stickFinger = 5;
constexpr int padFinger = 6;
constexpr int firstButtonFinger = 7;

bool isMovementKey(KeyCode key)
{
    return key == KeyCode::W || key == KeyCode::A || key == KeyCode::S || key == KeyCode::D;
}

}

bool Steps::onTheStick(KeyCode key) const
{
    return (phone_ || pad_) && isMovementKey(key);
}

Steps::~Steps()
{
    // A finger that the game has let go of already, as a scene's load does, is not there to lift.
    try {
        for (const KeyCode key : std::vector<KeyCode>(movementKeys_.begin(), movementKeys_.end())) keyUp(key);
        while (!heldButtons_.empty()) keyUp(heldButtons_.begin()->first);
        liftPad();
    } catch (const Fault&) {
    }
}

std::string Steps::touchButtonOf(KeyCode key) const
{
    const bool driving = static_cast<bool>(vehicle());
    // Where the spells are up, their buttons take the place of the guns'.
    const Ref<magicSpellActionSystem> spells = player_->getComponent<magicSpellActionSystem>();
    if (spells && spells->magicSystemActive) {
        switch (key) {
        case KeyCode::Mouse0: return "Touch Buttons/On Foot/Cast Stone";
        case KeyCode::Mouse1: return "Touch Buttons/On Foot/Laser Eyes";
        case KeyCode::UpArrow: return "Touch Buttons/On Foot/Cast Spray";
        case KeyCode::RightArrow: return "Touch Buttons/On Foot/Cast Snatch";
        case KeyCode::DownArrow: return "Touch Buttons/On Foot/Cast Stillness";
        default: break;
        }
    }
    switch (key) {
    case KeyCode::Mouse0: return driving ? "Touch Buttons/Vehicle/Vehicle Shoot" : "Touch Buttons/Weapons/Shoot";
    case KeyCode::Mouse1: return "Touch Buttons/Weapons/Aim";
    case KeyCode::Space: return driving ? "Touch Buttons/Vehicle/Brake" : "Touch Buttons/On Foot/Jump";
    case KeyCode::H: return "Touch Buttons/Weapons/Draw Weapon";
    case KeyCode::V: return "Touch Buttons/General/Change View";
    case KeyCode::E: return "Touch Buttons/General/Use";
    case KeyCode::I: return "Touch Buttons/General/Inventory";
    case KeyCode::C: return "Touch Buttons/On Foot/Crouch";
    case KeyCode::B: return "Touch Buttons/On Foot/Grab";
    case KeyCode::LeftControl: return "Touch Buttons/On Foot/Roll";
    case KeyCode::F6: return "Touch Buttons/On Foot/Hook";
    default: break;
    }
    ADD_FAILURE() << "a phone has no button for the key " << static_cast<int>(key);
    return {};
}

void Steps::pushStick()
{
    const Vec2 way(float(movementKeys_.contains(KeyCode::D)) - float(movementKeys_.contains(KeyCode::A)),
                   float(movementKeys_.contains(KeyCode::W)) - float(movementKeys_.contains(KeyCode::S)));
    if (pad_) {
        stickWay_ = way == Vec2::zero ? Vec2::zero : way.normalized();
        user_.moveLeftStick(stickWay_);
        stickDown_ = way != Vec2::zero;
        return;
    }
    const Vec2 rest = Vec2(Screen::size()) * stickRest;
    if (way == Vec2::zero) {
        if (std::exchange(stickDown_, false)) user_.fingerUp(stickFinger);
        return;
    }
    if (!std::exchange(stickDown_, true)) user_.fingerDown(stickFinger, rest);
    user_.fingerMove(stickFinger, rest + way.normalized() * stickPush);
}

void Steps::pushStickTowards(Vec3 offset)
{
    const Ref<Camera> camera = Camera::main();
    if (!camera || movementKeys_ != std::set{KeyCode::W}) return;
    // Each move of the stick takes a frame to be felt: it moves once the way has swung a few degrees.
    const float off = headingError(camera->transform()->forward(), offset) * Math::degToRad;
    const Vec2 way(Math::sin(off), Math::cos(off));
    if (Vec2::distance(way, stickWay_) < 0.1f) return;
    user_.moveLeftStick(way);
    stickWay_ = way;
}

void Steps::keyDown(KeyCode key)
{
    if (!onTheStick(key) && !phone_) return handDown(user_, key);
    if (isMovementKey(key)) {
        if (movementKeys_.insert(key).second) pushStick();
        return;
    }
    if (heldButtons_.contains(key)) return;
    const std::string button = touchButtonOf(key);
    if (button.empty() || !findObject(button)) return;
    int finger = firstButtonFinger;
    for (const auto& [held, used] : heldButtons_) finger = Math::max(finger, used + 1);
    heldButtons_[key] = finger;
    user_.fingerDown(finger, user_.centreOf(button));
}

void Steps::keyUp(KeyCode key)
{
    if (!onTheStick(key) && !phone_) return handUp(user_, key);
    if (isMovementKey(key)) {
        if (movementKeys_.erase(key)) pushStick();
        return;
    }
    const auto held = heldButtons_.find(key);
    if (held == heldButtons_.end()) return;
    const int finger = held->second;
    heldButtons_.erase(held);
    user_.fingerUp(finger);
    // A phone's Aim is tapped on and tapped off again: the aim held by the mouse's button is let go by a second tap.
    const Ref<playerWeaponsManager> weapons = player_ ? player_->getComponent<playerWeaponsManager>() : nullptr;
    if (key == KeyCode::Mouse1 && weapons && weapons->aimModeInputPressed && findObject(touchButtonOf(key))) {
        world_.step();
        user_.fingerDown(finger, user_.centreOf(touchButtonOf(key)));
        world_.step();
        user_.fingerUp(finger);
    }
}

void Steps::press(KeyCode key)
{
    if (!onTheStick(key) && !phone_) return handPress(user_, key);
    if (isMovementKey(key)) {
        keyDown(key);
        keyUp(key);
        return;
    }
    const std::string button = touchButtonOf(key);
    if (!button.empty() && findObject(button)) user_.click(button);
}

void Steps::liftPad()
{
    if (std::exchange(padDown_, false)) user_.fingerUp(padFinger);
}

void Steps::moveView(Vec2 pixels)
{
    if (!phone_) return handLook(user_, pixels);
    const Vec2 slide = pixels * padPerMousePixel;
    // A view on its mark: the thumb comes off the pad, which leaves it free for the other hands' moves.
    if (Math::abs(slide.x) < 0.5f && Math::abs(slide.y) < 0.5f) {
        if (std::exchange(padDown_, false))
            user_.fingerUp(padFinger);
        else
            world_.step();
        return;
    }
    const Vec2 rest = Vec2(Screen::size()) * padRest;
    if (padDown_ && (Math::abs(padAt_.x - rest.x) > padReach || Math::abs(padAt_.y - rest.y) > padReach / 2)) {
        user_.fingerUp(padFinger);
        padDown_ = false;
    }
    if (!padDown_) {
        user_.fingerDown(padFinger, rest);
        padAt_ = rest;
        padDown_ = true;
    }
    padAt_ += slide;
    user_.fingerMove(padFinger, padAt_);
}

}
