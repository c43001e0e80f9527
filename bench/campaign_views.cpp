#include "character/controller/playerController.h"
#include "core/utilities/TVN_Utils.h"
#include "game/GamePlayManager.h"
#include "game/LevelHandler.h"
#include "platform/core.h"
#include "platform/rendering/Display.h"
#include "platform/rendering/QualitySettings.h"
#include "platform/storage/Preferences.h"
#include "ui/map/mapObjectInformation.h"
#include "vehicles/manager/vehicleHUDManager.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace Torvane {
namespace {

constexpr std::string_view campaignScene = "AI to hide and get on vehicles Demo";
constexpr double frameLength = 1.0 / 60;
/// Past every level's opening flight and its objective's popup.
constexpr double openingSeconds = 6;
/// For the camera to come round behind the player once it has been set down.
constexpr double settlingSeconds = 1.5;

enum class View { start, midLevel };

void run(World& world, double seconds)
{
    for (int frame = 0; frame < static_cast<int>(std::lround(seconds / frameLength)); ++frame)
        world.runFrame(frameLength);
}

/// Goals and enemies that a level must have for its middle one to stand for its middle; with fewer, the middle is
/// halfway to the farthest.
constexpr int fewestGoals = 3;
/// How far short of the middle goal the player stands.
constexpr float stepsShort = 5;

/// The level's goals and enemies, as its map marks them, from the nearest to its start to the farthest.
List<Vec3> goalsOf(const LevelHandler& level, Vec3 start)
{
    List<Vec3> goals;
    for (const Ref<mapObjectInformation>& marker : findAllInScene<mapObjectInformation>(Inactive::include))
        if (marker->transform()->isChildOf(level.transform())) goals.add(marker->transform()->position());
    const auto away = [&](Vec3 point) {
        return Vec3::distance(Vec3::scale(point, {1, 0, 1}), Vec3::scale(start, {1, 0, 1}));
    };
    goals.sort([&](Vec3 a, Vec3 b) { return away(a) < away(b); });
    return goals;
}

/// Facing the level's middle goal, on the floor a few steps short of it, coming from the start; or, in a level of
/// few goals, halfway to the farthest. The player is set down there, or the vehicle that the player drives.
void goHalfway(const LevelHandler& level, playerController& player)
{
    const Vec3 start = level.player_pos ? level.player_pos->position() : player.playerTransform->position();
    const List<Vec3> goals = goalsOf(level, start);
    if (goals.empty()) return;

    const bool many = goals.size() >= fewestGoals;
    const Vec3 goal = many ? goals[goals.size() / 2] : goals.last();
    Vec3 halfway = Vec3::lerp(start, goal, 0.5f);
    if (many) {
        Vec3 back = start - goal;
        back.y = 0;
        halfway = goal + (back.lengthSquared() > 0 ? back.normalized() * stepsShort : Vec3::zero);
    } else {
        halfway.y = start.y;
    }
    // A step up or down from there, but not on to a roof above it.
    RaycastHit floor;
    if (Physics::raycast(halfway + Vec3::up * 2.5f, Vec3::down, floor, 5, Physics::defaultLayers, Triggers::ignore))
        halfway = floor.point;
    Vec3 ahead = goal - halfway;
    ahead.y = 0;
    const Quat facing = Quat::lookRotation(ahead.lengthSquared() > 0 ? ahead : Vec3::forward, Vec3::up);

    if (player.isPlayerDriving()) {
        const Ref<SceneObject> vehicle = player.getCurrentVehicle();
        const Ref<vehicleHUDManager> hub = vehicle ? vehicle->getComponent<vehicleHUDManager>() : nullptr;
        if (hub) {
            hub->transform()->setPose(halfway + Vec3::up * 0.1f, facing);
            if (hub->mainRigidbody) {
                hub->mainRigidbody->setVelocity(Vec3::zero);
                hub->mainRigidbody->setAngularVelocity(Vec3::zero);
            }
            return;
        }
    }
    player.playerTransform->setPose(halfway, facing);
    if (player.playerCameraTransform) player.playerCameraTransform->setPose(halfway, facing);
    player.setPlayerVelocityToZero();
}

/// The picture of a campaign level at the lowest quality, as the game shows it headless: from where the level starts,
/// once its opening is over, or from the middle of the way through its goals. Counts, not times: the draw calls and
/// triangles of that picture, shadow passes and widgets included.
void campaignView(benchmark::State& state)
{
    const int levelNumber = static_cast<int>(state.range(0));
    const auto view = static_cast<View>(state.range(1));

    std::string folder = std::filesystem::temp_directory_path() / "torvane-views-XXXXXX";
    if (!mkdtemp(folder.data())) {
        state.SkipWithError("cannot make a data folder");
        return;
    }
    {
        Log::setTerminalLevel(std::nullopt);
        World world({.dataFolder = folder, .headless = true});
        Preferences::setInt("LevelSelected", levelNumber - 1);
        Preferences::setInt("tutorial", 1);
        if (!world.loadSceneNow(campaignScene)) {
            state.SkipWithError("the campaign did not load");
            return;
        }
        run(world, openingSeconds);
        const Ref<GamePlayManager> game = GamePlayManager::Instance;
        if (!game || !game->lh) {
            state.SkipWithError("the campaign has no level controller");
            return;
        }
        game->DisableObjectivePopup();
        QualitySettings::setLevel(0);
        run(world, 1);

        if (view == View::midLevel) {
            const Ref<SceneObject> player = TVN_Utils::findMainPlayerOnScene();
            if (const Ref<playerController> controller = player ? player->getComponent<playerController>() : nullptr)
                goHalfway(*game->lh, *controller);
            run(world, settlingSeconds);
        }

        for (auto _ : state) benchmark::DoNotOptimize(Display::capture());
        const RenderStats drawn = Display::stats();
        state.counters["draw_calls"] = drawn.drawCalls;
        state.counters["triangles"] = drawn.triangles;
    }
    std::filesystem::remove_all(folder);
}

BENCHMARK(campaignView)
    ->ArgsProduct({benchmark::CreateDenseRange(1, 12, 1),
                   {static_cast<int>(View::start), static_cast<int>(View::midLevel)}})
    ->ArgNames({"level", "view"})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}
}
