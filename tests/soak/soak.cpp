#include "soak/soak.h"

#include "character/controller/playerController.h"
#include "core/utilities/TVN_Utils.h"
#include "damage/health/health.h"
#include "game/GamePlayManager.h"
#include "movement/modes/playerSphereModeSystem.h"
#include "platform/app/automation.h"
#include "platform/input/internal/InputSystem.h"
#include "platform/physics/queries/queries.h"
#include "platform/rendering/Display.h"
#include "save/slots/saveGameSystem.h"
#include "ui/menus/menuPause.h"
#include "vehicles/manager/vehicleHUDManager.h"

#include <chrono>
#include <fmt/ranges.h>
#include <malloc.h>
#include <numeric>
#include <optional>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/allocator_interface.h>
#define TORVANE_SOAK_UNDER_SANITIZER 1
#endif
#endif

namespace Torvane::soak {

namespace {

constexpr std::string_view campaignScene = "AI to hide and get on vehicles Demo";
constexpr double frameLength = 1.0 / 60;

/// Below every floor that a scene has: whatever gets here has fallen through the ground.
constexpr float lowestGround = -20;

/// How long the game may stay out of the place (in its menus, say) before it is started again.
constexpr double longestAbsence = 4;

/// How often the player is set back on his place's spot, in frames: 20 s.
constexpr int backToTheSpotFrames = 20 * 60;

/// Time in the place between restarts, so that each restart leaves what play makes behind it.
constexpr double playBetweenRestarts = 1;

/// Keys besides those that walk and fight: using, views, weapons, melee weapons, powers, the hook, the mount, spells,
/// the dive-jump, the sphere, the scanner's visor, the screen effects, menus and the odd key that means nothing.
constexpr std::array otherKeys{KeyCode::E,
                               KeyCode::V,
                               KeyCode::R,
                               KeyCode::H,
                               KeyCode::F,
                               KeyCode::Q,
                               KeyCode::G,
                               KeyCode::X,
                               KeyCode::Z,
                               KeyCode::T,
                               KeyCode::B,
                               KeyCode::I,
                               KeyCode::J,
                               KeyCode::K,
                               KeyCode::L,
                               KeyCode::M,
                               KeyCode::N,
                               KeyCode::O,
                               KeyCode::P,
                               KeyCode::U,
                               KeyCode::Y,
                               KeyCode::Tab,
                               KeyCode::Return,
                               KeyCode::Escape,
                               KeyCode::Semicolon,
                               KeyCode::Alpha1,
                               KeyCode::Alpha2,
                               KeyCode::Alpha3,
                               KeyCode::Alpha4,
                               KeyCode::Alpha5,
                               KeyCode::Alpha6,
                               KeyCode::Alpha7,
                               KeyCode::Alpha8,
                               KeyCode::Alpha9,
                               KeyCode::Alpha0,
                               KeyCode::Space,
                               KeyCode::LeftControl,
                               KeyCode::LeftAlt,
                               KeyCode::Mouse2,
                               KeyCode::CapsLock,
                               KeyCode::Quote,
                               KeyCode::Slash,
                               KeyCode::F6,
                               KeyCode::F7,
                               KeyCode::F8,
                               KeyCode::F9,
                               KeyCode::Insert,
                               KeyCode::Home,
                               KeyCode::End,
                               KeyCode::PageDown,
                               KeyCode::F11,
                               KeyCode::F12,
                               KeyCode::RightBracket,
                               KeyCode::Delete,
                               KeyCode::Keypad0,
                               KeyCode::Keypad1,
                               KeyCode::Keypad4,
                               KeyCode::Keypad5,
                               KeyCode::Keypad6,
                               KeyCode::Keypad7,
                               KeyCode::UpArrow,
                               KeyCode::DownArrow,
                               KeyCode::RightArrow,
                               KeyCode::Mouse3};

/// Vehicles within this of the player, in metres, are as likely to be used as the nearest.
constexpr float nearVehicleDistance = 20;

/// A puzzle's keys, which push its piece only while it is used.
constexpr std::array puzzleKeys{KeyCode::KeypadPlus, KeyCode::KeypadMinus};

void post(DeviceEvent event)
{
    InputSystem::current().post(std::move(event));
}

std::string environment(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

Ref<playerController> mainPlayer()
{
    const Ref<SceneObject> player = TVN_Utils::findMainPlayerOnScene();
    return player ? player->getComponent<playerController>() : Ref<playerController>();
}

bool inPlace(const Place& place)
{
    if (Scenes::activeName() != place.scene) return false;
    if (place.level < 0) return true;
    const Ref<GamePlayManager> game = GamePlayManager::Instance;
    return game && game->levelno == place.level;
}

std::string where(Vec3 point)
{
    return fmt::format("({:.2f}, {:.2f}, {:.2f})", point.x, point.y, point.z);
}

/// A problem with the place of a thing that should stand on the ground.
std::string checkPlace(const Ref<Transform>& transform, std::string_view what)
{
    if (!transform) return "";
    const Vec3 position = transform->position();
    if (!position.isFinite())
        return fmt::format("{} '{}' is at {}", what, transform->object()->path(), where(position));
    if (position.y < lowestGround)
        return fmt::format("{} '{}' fell through the ground to {}", what, transform->object()->path(), where(position));
    return "";
}

/// Restarts whose memory is left out of the comparison while caches fill.
constexpr int warmUpRestarts = 5;
/// Restarts averaged at each end of the comparison.
constexpr int restartsCompared = 10;
/// More than this between the two ends, in megabytes, is a leak.
constexpr double allowedGrowth = 8;

/// The mean memory in use after the restarts at each end of the comparison, once the first few are past.
struct Ends {
    double early = 0;  ///< Megabytes.
    double late = 0;
};

/// Too few restarts say nothing.
std::optional<Ends> comparedEnds(const std::vector<double>& megabytes)
{
    if (megabytes.size() < warmUpRestarts + 2 * restartsCompared) return std::nullopt;
    const auto mean = [](auto first, auto last) { return std::accumulate(first, last, 0.0) / (last - first); };
    return Ends{.early =
                    mean(megabytes.begin() + warmUpRestarts, megabytes.begin() + warmUpRestarts + restartsCompared),
                .late = mean(megabytes.end() - restartsCompared, megabytes.end())};
}

/// Whether the memory in use after each restart grows.
std::string memoryGrowth(const std::vector<double>& megabytes)
{
    const std::optional<Ends> ends = comparedEnds(megabytes);
    if (!ends || ends->late - ends->early <= allowedGrowth) return "";
    return fmt::format("the memory in use grew from {:.1f} MB to {:.1f} MB over {} restarts (MB after each: {:.1f})",
                       ends->early, ends->late, megabytes.size(), fmt::join(megabytes, ", "));
}

}

Settings Settings::fromEnvironment()
{
    Settings settings;
    if (const std::string seed = environment("TORVANE_SOAK_SEED"); !seed.empty()) settings.seed = std::stoull(seed);
    if (const std::string seconds = environment("TORVANE_SOAK_SECONDS"); !seconds.empty())
        settings.seconds = std::stod(seconds);
    if (const std::string restarts = environment("TORVANE_SOAK_RESTARTS"); !restarts.empty())
        settings.restarts = std::stoi(restarts);
    settings.scene = environment("TORVANE_SOAK_SCENE");
    if (const std::string shard = environment("TORVANE_SOAK_SHARD"); !shard.empty()) {
        const size_t slash = shard.find('/');
        settings.shard = std::stoi(shard.substr(0, slash));
        settings.shards = slash == std::string::npos ? 1 : std::max(1, std::stoi(shard.substr(slash + 1)));
    }
    return settings;
}

/// The keys of what a level is for, where it has some that the rest of the campaign lacks: in level 20, Grab for the
/// bow on its table and the grappling hook.
List<KeyCode> keysOfLevel(std::string_view level)
{
    if (level == "Level 20") return {KeyCode::B, KeyCode::F6};
    return {};
}

/// What a level is for that random presses seldom reach: in level 19, the boat boarded with Use from the landing stage
/// behind its stern, which brings the raiders on; in level 20, the bow taken with Grab from beside its table, and the
/// hook thrown up the clock tower from its foot.
List<Use> usesOfLevel(std::string_view level)
{
    if (level == "Level 19") return {{.spot = "Level 19/Start", .presses = {{KeyCode::E, 0.1, 3}}}};
    if (level == "Level 20")
        return {{.spot = "Level 20/Bow Stand", .presses = {{KeyCode::B, 0.1, 1}}},
                {.spot = "Level 20/Hook Stand", .presses = {{KeyCode::F6, 0.1, 2}}}};
    return {};
}

List<Place> campaignLevels(TestWorld& world)
{
    world.loadScene(campaignScene);
    List<Place> levels;
    const Ref<GamePlayManager> game = GamePlayManager::Instance;
    if (!game) return levels;
    const Ref<Transform> list = game->levelsmode[0]->transform();
    for (int level = 0; level < game->levelCount(); ++level)
        levels.add({.name = list->child(level)->object()->name(),
                    .scene = std::string(campaignScene),
                    .level = level,
                    .keys = keysOfLevel(list->child(level)->object()->name()),
                    .uses = usesOfLevel(list->child(level)->object()->name())});
    return levels;
}

List<Place> chosen(const List<Place>& places, const Settings& settings)
{
    List<Place> result;
    for (int index = 0; index < places.size(); ++index) {
        if (!settings.scene.empty() && places[index].name != settings.scene) continue;
        if (settings.scene.empty() && index % settings.shards != settings.shard) continue;
        Place place = places[index];
        place.phone = (index + settings.seed) % 2 == 1;
        result.add(place);
    }
    return result;
}

void start(TestWorld& world, const Place& place)
{
    if (place.level >= 0) Preferences::setInt("LevelSelected", place.level);
    world.loadScene(place.scene);
    if (place.spot.empty()) return;

    // The player's parts are linked in the scene's first frame.
    world.step();
    backToTheSpot(place);
}

namespace {

/// Sets the player on the object of that path, facing as it does, unless he is driving. Whether he was.
bool setOnSpot(std::string_view path)
{
    const Ref<SceneObject> spotObject = findObject(path);
    const Ref<playerController> player = mainPlayer();
    // A driver stays in his seat, and a dead player's body lies where it fell: it follows the ragdoll, which would
    // take it straight back.
    if (!spotObject || !player || player->isPlayerDriving() || player->isPlayerDead()) return false;
    const Ref<Transform> spot = spotObject->transform();
    player->playerTransform->setPose(spot->position(), spot->rotation());
    if (player->playerCameraTransform) player->playerCameraTransform->setPose(spot->position(), spot->rotation());
    player->setPlayerVelocityToZero();
    return true;
}

}

void backToTheSpot(const Place& place)
{
    if (!place.spot.empty()) setOnSpot(place.spot);
}

// Playing

RandomPlayer::RandomPlayer(TestWorld& world, uint64_t seed, List<KeyCode> placeKeys, List<Use> placeUses)
    : world_(world), random_(seed), placeKeys_(std::move(placeKeys)), placeUses_(std::move(placeUses))
{}

int RandomPlayer::framesFor(double shortest, double longest)
{
    return std::max(1, static_cast<int>(std::lround(between(shortest, longest) / frameLength)));
}

void RandomPlayer::playFrame()
{
    if (frame_ >= action_.frames) {
        if (action_.end) action_.end();
        usingPlace_ = false;
        action_ = choose();
        frame_ = 0;
        doing_ = action_.name;
    }
    if (action_.each) action_.each(frame_);
    ++frame_;
    world_.step();
}

/// The death menu's button of that name ("Continue" or "Try Again"), while the main player is dead and the menu shows
/// it; or none.
Ref<Button> deathMenuButton(std::string_view name)
{
    const Ref<playerController> player = mainPlayer();
    if (!player || !player->isPlayerDead()) return nullptr;
    const Ref<menuPause> menus = findInScene<menuPause>();
    if (!menus || !menus->dieMenu || !menus->dieMenu->activeInHierarchy()) return nullptr;
    const Ref<Transform> button = menus->dieMenu->transform()->find("Death Buttons/Retry Buttons/" + std::string(name));
    const Ref<Button> usable = button ? button->object()->getComponent<Button>() : nullptr;
    return usable && usable->isUsable() ? usable : nullptr;
}

RandomPlayer::Action RandomPlayer::choose()
{
    // A dead player gets up, or tries again, from the death menu, as a user would, whatever killed him: random clicks
    // seldom hit its buttons among the others, and he would lie dead for the rest of the run.
    if (deathMenuButton("Continue")) {
        const bool continuing = below(2) == 0;
        if (const Ref<Button> button = deathMenuButton(continuing ? "Continue" : "Try Again"))
            return click(button, continuing ? "continuing after dying" : "trying again after dying", framesFor(0.2, 1));
    }

    // Weights: mostly moving, looking and fighting, now and then the rest. A place's uses come last, and only where
    // it has some, so that elsewhere the same seed makes the same choices.
    struct Choice {
        int weight;
        Action (RandomPlayer::*make)();
    };
    const std::array choices{
        Choice{20, &RandomPlayer::walk},
        Choice{14, &RandomPlayer::look},
        Choice{12, &RandomPlayer::fight},
        Choice{14, &RandomPlayer::pressKey},
        Choice{8, &RandomPlayer::clickButton},
        Choice{8, &RandomPlayer::touch},
        Choice{2, &RandomPlayer::save},
        Choice{1, &RandomPlayer::die},
        Choice{4, &RandomPlayer::useVehicle},
        Choice{6, &RandomPlayer::useGamepad},
        Choice{placeUses_.empty() ? 0 : 6, &RandomPlayer::usePlace},
    };
    int total = 0;
    for (const Choice& choice : choices) total += choice.weight;
    int pick = below(total);
    for (const Choice& choice : choices) {
        if (pick < choice.weight) return (this->*choice.make)();
        pick -= choice.weight;
    }
    return {.name = "waiting", .frames = framesFor(0.2, 2)};
}

RandomPlayer::Action RandomPlayer::walk()
{
    static constexpr std::array directions{KeyCode::W, KeyCode::A, KeyCode::S, KeyCode::D};
    std::vector<KeyCode> keys{directions[below(4)]};
    if (below(3) == 0) keys.push_back(directions[below(4)]);
    if (below(3) == 0) keys.push_back(KeyCode::LeftShift);
    if (below(10) == 0) keys.push_back(KeyCode::C);
    std::string name = "walking with";
    for (KeyCode key : keys) name += " " + std::string(keyCodeName(key));
    return {.name = name,
            .frames = framesFor(0.3, 3),
            .each =
                [keys](int frame) {
                    if (frame == 0)
                        for (KeyCode key : keys) post(KeyEvent{key, true});
                },
            .end =
                [keys] {
                    for (KeyCode key : keys) post(KeyEvent{key, false});
                }};
}

RandomPlayer::Action RandomPlayer::look()
{
    const Vec2 speed{between(-14, 14), between(-6, 6)};
    return {.name = "looking around", .frames = framesFor(0.2, 1.5), .each = [speed](int) {
                post(MouseMoveEvent{speed, std::nullopt});
            }};
}

RandomPlayer::Action RandomPlayer::fight()
{
    const bool aim = below(3) != 0;
    const int shootFrom = below(20);
    const Vec2 sway{between(-3, 3), between(-2, 2)};
    return {.name = aim ? "aiming and shooting" : "shooting from the hip",
            .frames = framesFor(0.3, 2.5),
            .each =
                [=](int frame) {
                    if (frame == 0 && aim) post(KeyEvent{KeyCode::Mouse1, true});
                    if (frame == shootFrom) post(KeyEvent{KeyCode::Mouse0, true});
                    post(MouseMoveEvent{sway, std::nullopt});
                },
            .end =
                [] {
                    post(KeyEvent{KeyCode::Mouse0, false});
                    post(KeyEvent{KeyCode::Mouse1, false});
                }};
}

RandomPlayer::Action RandomPlayer::pressKey()
{
    const int index = below(otherKeys.size() + puzzleKeys.size());
    KeyCode key = index < static_cast<int>(otherKeys.size()) ? otherKeys[index] : puzzleKeys[index - otherKeys.size()];
    if (!placeKeys_.empty() && below(2) == 0) key = placeKeys_[below(placeKeys_.size())];
    const int holdFrames = below(4) == 0 ? framesFor(0.2, 1.5) : 1;
    return {.name = fmt::format("pressing {}", keyCodeName(key)),
            .frames = holdFrames + framesFor(0.1, 0.6),
            .each =
                [=](int frame) {
                    if (frame == 0) post(KeyEvent{key, true});
                    if (frame == holdFrames) post(KeyEvent{key, false});
                },
            .end =
                [key] {
                    post(KeyEvent{key, false});
                }};
}

RandomPlayer::Action RandomPlayer::useGamepad()
{
    // Both gamepads are plugged in at the first use: the first drives the player beside the keyboard, the second
    // whoever joins as the second player.
    if (!gamepadsPluggedIn_) {
        for (int gamepad = 1; gamepad <= 2; ++gamepad)
            post(GamepadConnectionEvent{gamepad, fmt::format("Soak Gamepad {}", gamepad)});
        gamepadsPluggedIn_ = true;
    }
    const int gamepad = 1 + below(2);
    const Vec2 leftStick{between(-1, 1), between(-1, 1)};
    const Vec2 rightStick = below(2) == 0 ? Vec2{between(-1, 1), between(-1, 1)} : Vec2{};
    // A button, a trigger or a step of the D-pad, or only the sticks.
    const int press = below(gamepadButtonCount + 5);
    const int holdFrames = framesFor(0.05, 1);
    const auto pressed = [=](bool down) -> std::optional<DeviceEvent> {
        if (press < gamepadButtonCount) return GamepadButtonEvent{gamepad, static_cast<GamepadButton>(press), down};
        const float value = down ? 1.f : 0.f;
        switch (press - gamepadButtonCount) {
        case 0: return GamepadAxisEvent{gamepad, GamepadAxis::LeftTrigger, value};
        case 1: return GamepadAxisEvent{gamepad, GamepadAxis::RightTrigger, value};
        case 2: return GamepadAxisEvent{gamepad, GamepadAxis::DPadX, down ? (below(2) == 0 ? -1.f : 1.f) : 0.f};
        case 3: return GamepadAxisEvent{gamepad, GamepadAxis::DPadY, down ? (below(2) == 0 ? -1.f : 1.f) : 0.f};
        default: return std::nullopt;
        }
    };
    const std::optional<DeviceEvent> down = pressed(true);
    const std::optional<DeviceEvent> up = pressed(false);
    const auto sticks = [gamepad](Vec2 left, Vec2 right) {
        post(GamepadAxisEvent{gamepad, GamepadAxis::LeftX, left.x});
        post(GamepadAxisEvent{gamepad, GamepadAxis::LeftY, left.y});
        post(GamepadAxisEvent{gamepad, GamepadAxis::RightX, right.x});
        post(GamepadAxisEvent{gamepad, GamepadAxis::RightY, right.y});
    };
    return {.name = fmt::format("using gamepad {}", gamepad),
            .frames = framesFor(0.3, 3),
            .each =
                [=](int frame) {
                    if (frame == 0) {
                        sticks(leftStick, rightStick);
                        if (down) post(*down);
                    }
                    if (frame == holdFrames && up) post(*up);
                },
            .end =
                [=] {
                    sticks({}, {});
                    if (up) post(*up);
                }};
}

RandomPlayer::Action RandomPlayer::usePlace()
{
    // In a menu that stops the game, the keys of a use would do nothing: Escape goes back out of the menus first, and
    // the use keeps its turn.
    if (Time::scale() == 0)
        return {.name = "leaving the menus for a use", .frames = 48, .each = [](int frame) {
                    if (frame % 12 == 0 && Time::scale() == 0) post(KeyEvent{KeyCode::Escape, true});
                    if (frame % 12 == 1) post(KeyEvent{KeyCode::Escape, false});
                }};
    // The uses take turns, so that each comes round as often as the others.
    const Use& use = placeUses_[nextUse_++ % placeUses_.size()];
    usingPlace_ = true;
    // A driver gets out first, the sphere by its own key, and is set on the spot a second later: else the use would
    // wait for a random press to get him out, which may not come for minutes.
    const Ref<playerController> player = mainPlayer();
    const bool driving = player && player->isPlayerDriving();
    const Ref<playerSphereModeSystem> sphere =
        player ? player->object()->getComponentInChildren<playerSphereModeSystem>(Inactive::include) : nullptr;
    const KeyCode out = sphere && sphere->usingSphereMode ? KeyCode::Keypad7 : KeyCode::E;
    // Its times are the game's: in slow motion (a quarter of the pace, say) the player's view and the triggers that he
    // stands in catch up with him so much later in frames, and a vehicle's getting in takes so many frames more.
    const double pace = Time::scale() > 0.05f ? std::min(1.0, static_cast<double>(Time::scale())) : 1.0;
    const auto frames = [pace](double seconds) {
        return std::max(1, static_cast<int>(std::lround(seconds / pace / frameLength)));
    };
    const int onSpot = driving ? frames(1) : 0;
    // Each press's first frame and its last, from half a second after the player is set on the spot: his view and the
    // triggers that he stands in have caught up with him by then.
    struct Span {
        KeyCode key;
        int down;
        int up;
    };
    std::vector<Span> spans;
    if (driving) spans.push_back({out, 0, 1});
    int frame = onSpot + frames(0.5);
    std::string name = fmt::format("{}at '{}', pressing", driving ? "getting out, then " : "", use.spot);
    int last = frame;
    for (const Press& press : use.presses) {
        const int held = frames(press.held);
        spans.push_back({press.key, frame, frame + held});
        last = std::max(last, frame + held);
        frame += frames(press.next);
        name += " " + std::string(keyCodeName(press.key));
    }
    const auto spot = std::make_shared<bool>(false);
    return {.name = name,
            .frames = std::max(frame, last + 1),
            .each =
                [=, this, path = use.spot](int at) {
                    // One still driving, or dead, keeps the use's turn for the next.
                    if (at == onSpot && !(*spot = setOnSpot(path))) --nextUse_;
                    // Away from the spot, he presses nothing there.
                    if (!*spot && at >= onSpot) return;
                    for (const Span& span : spans) {
                        if (at == span.down) post(KeyEvent{span.key, true});
                        if (at == span.up) post(KeyEvent{span.key, false});
                    }
                },
            .end =
                [spans] {
                    for (const Span& span : spans) post(KeyEvent{span.key, false});
                }};
}

RandomPlayer::Action RandomPlayer::clickButton()
{
    List<Ref<Button>> usable;
    for (const Ref<Button>& button : findAllInScene<Button>())
        if (button->isUsable()) usable.add(button);
    const int wait = framesFor(0.2, 1);

    // With no button on screen, the game is paused for a menu to come up.
    if (usable.empty())
        return {.name = "pausing", .frames = wait, .each = [](int frame) {
                    if (frame == 0) post(KeyEvent{KeyCode::Escape, true});
                    if (frame == 1) post(KeyEvent{KeyCode::Escape, false});
                }};

    const Ref<Button> button = usable[below(usable.size())];
    return click(button, fmt::format("clicking '{}'", button->object()->path()), wait);
}

RandomPlayer::Action RandomPlayer::click(const Ref<Button>& button, std::string name, int wait)
{
    const Ref<RectTransform> rectangle = button->object()->getComponent<RectTransform>();
    if (!rectangle) return {.name = "waiting", .frames = wait};
    const Vec2 centre = rectangle->screenCenter();
    return {.name = std::move(name), .frames = wait + 2, .each = [=](int frame) {
                if (frame == 0) postClick(centre);
            }};
}

RandomPlayer::Action RandomPlayer::touch()
{
    const Vec2 screen{static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    const int finger = below(3);
    const Vec2 from{between(0, screen.x), between(0, screen.y)};
    const Vec2 step{between(-12, 12), between(-12, 12)};
    return {.name = fmt::format("touching with finger {}", finger),
            .frames = framesFor(0.05, 1.2),
            .each =
                [=](int frame) {
                    const Vec2 at = Vec2::max(Vec2::min(from + step * static_cast<float>(frame), screen), Vec2{});
                    post(TouchEvent{finger, frame == 0 ? TouchPhase::Began : TouchPhase::Moved, at});
                },
            .end =
                [=] {
                    const std::vector<Touch>& touches = InputSystem::current().devices().touches;
                    const auto down = std::ranges::find(touches, finger, &Touch::fingerId);
                    if (down != touches.end()) post(TouchEvent{finger, TouchPhase::Ended, down->position});
                }};
}

RandomPlayer::Action RandomPlayer::save()
{
    const int slot = below(3);
    return {.name = fmt::format("saving in slot {}", slot), .frames = framesFor(0.2, 0.5), .each = [slot](int frame) {
                if (frame != 0) return;
                for (const Ref<saveGameSystem>& saves : findAllInScene<saveGameSystem>())
                    if (!saves->isPhysicalSaveStation) {
                        saves->saveCurrentGame(slot, false, false, -1, -1, false, true, true);
                        return;
                    }
            }};
}

RandomPlayer::Action RandomPlayer::die()
{
    return {.name = "dying", .frames = framesFor(1, 4), .each = [](int frame) {
                if (frame != 0) return;
                if (const Ref<playerController> player = mainPlayer())
                    if (const Ref<health> life = player->getComponent<health>()) life->killByButton();
            }};
}

RandomPlayer::Action RandomPlayer::useVehicle()
{
    const Ref<playerController> player = mainPlayer();
    if (!player) return {.name = "waiting", .frames = framesFor(0.2, 1)};

    // In a vehicle: drive about for a while, then get out.
    if (player->isPlayerDriving()) {
        // Forward more often than back, as a driver goes: onto the hoverboard's rail, say, from where it is parked.
        static constexpr std::array pedals{KeyCode::W, KeyCode::W, KeyCode::S};
        static constexpr std::array wheel{KeyCode::A, KeyCode::D, KeyCode::None};
        const KeyCode pedal = pedals[below(pedals.size())];
        const KeyCode turn = wheel[below(3)];
        const int frames = framesFor(1, 6);
        return {.name = "driving, then getting out", .frames = frames + 2, .each = [=](int frame) {
                    if (frame == 0) {
                        post(KeyEvent{pedal, true});
                        if (turn != KeyCode::None) post(KeyEvent{turn, true});
                    }
                    if (frame == frames) {
                        post(KeyEvent{pedal, false});
                        if (turn != KeyCode::None) post(KeyEvent{turn, false});
                        post(KeyEvent{KeyCode::E, true});
                    }
                    if (frame == frames + 1) post(KeyEvent{KeyCode::E, false});
                }};
    }

    // On foot: step up to the driver's door of one of the vehicles near by, or of the nearest, and use it. A station
    // with two vehicles side by side, the lake's boat and hovercraft say, gets both used.
    Ref<vehicleHUDManager> nearest;
    float nearestDistance = Math::infinity;
    List<Ref<vehicleHUDManager>> nearBy;
    for (const Ref<vehicleHUDManager>& vehicle : findAllInScene<vehicleHUDManager>()) {
        const float distance = Vec3::distance(vehicle->transform()->position(), player->playerTransform->position());
        if (distance < nearestDistance) nearest = vehicle, nearestDistance = distance;
        if (distance < nearVehicleDistance) nearBy.add(vehicle);
    }
    if (!nearBy.empty()) nearest = nearBy[below(nearBy.size())];
    if (!nearest) return {.name = "looking for a vehicle", .frames = framesFor(0.2, 1)};

    return {.name = fmt::format("getting into '{}'", nearest->object()->path()),
            .frames = framesFor(1.5, 3),
            .each = [player, nearest](int frame) {
                if (!player || !nearest) return;
                if (frame == 0) {
                    const Ref<Transform> hub = nearest->transform();
                    const Ref<Transform> door = hub->find("Seat Actions/Driver Get In");
                    const Vec3 outside = (door ? door->position() : hub->position()) - hub->right() * 1.2f;
                    // Beside a vehicle against a wall, such as the city's unseen edge, that place lies in the wall,
                    // which would push the player out of the world: he stays where he is.
                    constexpr float standingRadius = 0.4f;
                    const Vec3 chest = outside + Vec3::up * (standingRadius + 0.5f);
                    if (Physics::checkSphere(chest, standingRadius, Physics::defaultLayers, Triggers::ignore)) return;
                    const Quat facing = Quat::lookRotation(hub->right(), Vec3::up);
                    player->playerTransform->setPose(outside, facing);
                    if (player->playerCameraTransform) player->playerCameraTransform->setPose(outside, facing);
                    player->setPlayerVelocityToZero();
                }
                if (frame == 12) post(KeyEvent{KeyCode::E, true});
                if (frame == 13) post(KeyEvent{KeyCode::E, false});
            }};
}

// Watching

std::string lookForTrouble(TestWorld& world, bool thorough)
{
    if (const std::vector<std::string> faults = world.takeFaults(); !faults.empty())
        return "a fault was caught: " + faults.front();

    for (const Ref<playerController>& character : findAllInScene<playerController>())
        if (std::string problem = checkPlace(character->transform(), "the character"); !problem.empty()) return problem;
    for (const Ref<vehicleHUDManager>& vehicle : findAllInScene<vehicleHUDManager>())
        if (std::string problem = checkPlace(vehicle->transform(), "the vehicle"); !problem.empty()) return problem;

    if (thorough)
        for (const Ref<Transform>& transform : findAllInScene<Transform>()) {
            if (!transform->position().isFinite() || !transform->rotation().isFinite() ||
                !transform->worldScale().isFinite())
                return fmt::format("the object '{}' is at {}", transform->object()->path(),
                                   where(transform->position()));
        }
    return "";
}

std::size_t bytesInUse()
{
#ifdef TORVANE_SOAK_UNDER_SANITIZER
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 usage = mallinfo2();
    return usage.uordblks + usage.hblkhd;
#endif
}

std::string repeatLine(const Place& place, const Settings& settings)
{
    return fmt::format("repeat it with: tools/soak --seed {} --scene \"{}\" --seconds {} --restarts {}", settings.seed,
                       place.name, settings.seconds, settings.restarts);
}

std::string soak(TestWorld& world, const Place& place, const Settings& settings)
{
    const auto began = std::chrono::steady_clock::now();
    // The wall-clock time that the place has taken so far, for the report.
    const auto took = [&] {
        const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - began);
        return fmt::format("{}:{:02}", seconds.count() / 60, seconds.count() % 60);
    };
    RandomPlayer player(world, settings.seed, place.keys, place.uses);
    double absent = 0;
    int framesPlayed = 0;
    int unpausedFrames = 0;
    int startsAfterLeaving = 0;
    const auto report = [&](std::string_view during, double time, const std::string& problem) {
        return fmt::format("{}: {} at {:.2f} s while {} ({} of wall time): {}\n{}", place.name, during, time,
                           player.doing(), took(), problem, repeatLine(place, settings));
    };
    // Plays for that long, starting the place again whenever the game has left it for too long.
    const auto play = [&](std::string_view during, double seconds) -> std::string {
        const int frames = static_cast<int>(std::lround(seconds / frameLength));
        for (int frame = 0; frame < frames; ++frame) {
            player.playFrame();
            ++framesPlayed;
            if (Time::scale() > 0) ++unpausedFrames;
            absent = inPlace(place) ? 0 : absent + frameLength;
            if (absent > longestAbsence) {
                start(world, place);
                absent = 0;
                ++startsAfterLeaving;
            }
            // A station is small, and a random walk soon leaves it.
            if (frame % backToTheSpotFrames == backToTheSpotFrames - 1 && !player.usingThePlace()) backToTheSpot(place);
            if (std::string problem = lookForTrouble(world, frame % 60 == 59); !problem.empty())
                return report(during, frame * frameLength, problem);
        }
        return "";
    };

    if (place.phone) TestUser::usePhone();
    start(world, place);
    if (std::string problem = play("playing", settings.seconds); !problem.empty()) return problem;

    // The memory a restart leaves in use, after a moment of play.
    std::vector<double> megabytes;
    for (int restart = 0; restart < settings.restarts; ++restart) {
        start(world, place);
        if (std::string problem = play(fmt::format("restart {}", restart + 1), playBetweenRestarts); !problem.empty())
            return problem;
        world.forgetLog();
        // The driver keeps, in its context, copies of what was drawn and the working memory of the last picture: a
        // save's screenshot leaves from a few to some 20 MB there, depending on its view and on the driver's threads.
        // Letting the context go before each reading leaves what the game itself holds, its meshes' and textures' own
        // data included; the next picture makes a new one.
        Display::releaseContext();
        megabytes.push_back(static_cast<double>(bytesInUse()) / (1 << 20));
    }
    if (!megabytes.empty()) {
        fmt::print("{}: {:.0f}% of {} frames unpaused, started again {} times after leaving it; {:.1f} MB in use after "
                   "the first restart, {:.1f} MB after the last of {}",
                   place.name, 100.0 * unpausedFrames / std::max(framesPlayed, 1), framesPlayed, startsAfterLeaving,
                   megabytes.front(), megabytes.back(), megabytes.size());
        if (const std::optional<Ends> ends = comparedEnds(megabytes))
            fmt::print("; {:+.1f} MB from restarts {}-{} to the last {} (at most {:.0f} allowed)",
                       ends->late - ends->early, warmUpRestarts + 1, warmUpRestarts + restartsCompared,
                       restartsCompared, allowedGrowth);
        fmt::print("; {} of wall time\n", took());
    }
    const std::string growth = memoryGrowth(megabytes);
    return growth.empty() ? "" : report("restarting", settings.seconds, growth);
}

}
